#pragma once
// Static helpers of the service library: paths, time conversions, layouts,
// permissions and the encryption of stored secrets.
//
// Declarations between the operation markers are turned into default
// definitions by tools/gen_unsupported.py (see ServiceManager.h).

#include "SvcTypes.h"
#include "Beans.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <string>

class CORVANE_SVC_EXPORT CCommonUtil
{
public:
    // @operations-begin

    // ---- Paths
    // The application folder holding "res/" and "lang/", ending with a separator.
    static QString GetModulePath();
    // The client's data folder ($CORVANE_DATA_DIR when set), ending with a separator.
    static QString GetDefaultDataPath();
    static void ConvertFolderPath(const QString& strPath, QString& strOut);
    static void SelectAssignedFile(const QString& strPath);

    // ---- Secrets: reversible encryption for stored credentials
    static std::string ClearTextEncrypt(const std::string& strPlain);
    // Empty when the stored text is damaged or was written by another installation.
    static std::string ClearTextDecrypt(const std::string& strStored);

    // ---- Network
    static unsigned int ToULongIp(const std::string& strIp);

    // @operations-end
};
