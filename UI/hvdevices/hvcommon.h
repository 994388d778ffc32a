#pragma once
// What the HV device pages share: the codes of protocol, transport, device
// type and PTZ support as the dialogs and tables show them, the limit of 128
// encoding devices, the remembered login of "EncoderUserInfo" and the
// pop-up notes.

#include "beans/Device.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <list>

class HvDev
{
    Q_DECLARE_TR_FUNCTIONS(HvDev)
public:
    static constexpr int kEncoderLimit = 128;
    enum
    {
        kOnvif = 0,
        kPrivate = 1,
        kGb28181 = 2
    };

    // "ONVIF", "Private" (translated), "GB28181"; empty for another code.
    static QString ProtocolText(int nProtocol);
    // 1 "NVR", 2 "IPC" (not translated); empty otherwise.
    static QString SubTypeText(int nSubType);
    // The type shown in the device list: an encoder's sub-type, or the kind
    // of a decoding or access device (translated).
    static QString DeviceTypeText(int nDevType, int nSubType, int nFaceCapability);
    // Adding nBatch more encoders to the nHeld the site has would pass the limit.
    static bool PassesLimit(int nHeld, int nBatch) { return nHeld >= kEncoderLimit || nHeld + nBatch > kEncoderLimit; }
    // The encoding devices the site holds; false (the error shown) when the
    // list cannot be read.
    static bool CountEncoders(int& nCount);
    // After a batch: empty when every device was added, else "Added %1 of %2
    // devices." and each refused device's address (or device ID) with the
    // reason, the first refusal's code read for the devices the service
    // left without an id.
    static QString BatchSummary(const std::list<CDeviceBean>& listDev, int nCode);

    // The remembered login of the encoder dialogs: the user name only. The
    // device password is never written to config.ini.
    static QString LoadUser();
    static void SaveUser(const QString& strUser);
};
