/*
 * Holds the decision rules of the alarm configuration page as free functions without state: they
 * map device types, ids and alarm types to lists, flags or texts. Most rest on two facts, the
 * device's sub type and whether the id is a camera's, so a new device type has to be considered in
 * several of them.
 */
#include "alarmconfig_logic.h"
#include "beans/Device.h"
#include "SvcResult.h"

#include <QtCore/QStringList>

namespace AlarmCfgLogic {

QList<int> CameraOnlineTypes()
{
    return {ALARM_TYPE_DEVICE_ONLINE, ALARM_TYPE_DEVICE_OFFLINE};
}

QList<int> CameraVcaTypes()
{
    return {ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE, ALARM_TYPE_FACE_DETECTION, ALARM_TYPE_FACE_MATCH,
            ALARM_TYPE_FACE_NOT_MATCH, ALARM_TYPE_DEFOCUS_START, ALARM_TYPE_SCENE_CHANGE, ALARM_TYPE_AUTO_TRACKING,
            ALARM_TYPE_AUTO_TRACKING_CLEARED, ALARM_TYPE_OBJECT_LEFT, ALARM_TYPE_OBJECT_REMOVED, ALARM_TYPE_HUMAN_BODY};
}

QList<int> CameraEventTypes(bool bVideoLoss)
{
    QList<int> types{ALARM_TYPE_MOTION_START, ALARM_TYPE_MOTION_END, ALARM_TYPE_TAMPERING_START,
                     ALARM_TYPE_TAMPERING_END, ALARM_TYPE_MANUAL_ALARM, ALARM_TYPE_AUDIO_DETECTION_START,
                     ALARM_TYPE_AUDIO_DETECTION_END};
    if (bVideoLoss)
        types << ALARM_TYPE_VIDEO_LOSS_START << ALARM_TYPE_VIDEO_LOSS_END;
    return types;
}

// The site's recorders lose their cameras' video as well.
bool CameraReportsVideoLoss(int nDevType)
{
    return nDevType == DEV_SUB_TYPE_CLOUD_GROUP || nDevType == DEV_SUB_TYPE_CLOUD_36871 || nDevType == DEV_SUB_TYPE_NVR;
}

// An empty list has two meanings: wall controllers return one with bFromDevice set, unknown types
// return one with bKnown false. Callers have to read the flags and not the list's size. All three
// are set before the switch, so each return leaves them defined.
QList<int> DeviceTypes(int nDevType, bool& bKnown, bool& bInputs, bool& bFromDevice)
{
    bKnown = true;
    bInputs = false;
    bFromDevice = false;
    switch (nDevType) {
    case DEV_SUB_TYPE_NVR:
    case DEV_SUB_TYPE_CLOUD_NVR:
        bInputs = true;
        return {ALARM_TYPE_DEVICE_ONLINE, ALARM_TYPE_DEVICE_OFFLINE, ALARM_TYPE_DISK_ONLINE, ALARM_TYPE_DISK_OFFLINE,
                ALARM_TYPE_DISK_ABNORMAL_2, ALARM_TYPE_ARRAY_DAMAGED, ALARM_TYPE_ARRAY_DEGRADED, ALARM_TYPE_ARRAY_NORMAL_AGAIN};
    case DEV_SUB_TYPE_IPC:
    case DEV_SUB_TYPE_CLOUD_IPC:
        return {ALARM_TYPE_HIGH_TEMPERATURE, ALARM_TYPE_LOW_TEMPERATURE, ALARM_TYPE_TEMPERATURE_CLEARED,
                ALARM_TYPE_DEVICE_ONLINE, ALARM_TYPE_DEVICE_OFFLINE};
    case DEV_SUB_TYPE_WALL_CONTROLLER:
    case DEV_SUB_TYPE_WALL_CONTROLLER_2: bFromDevice = true; return {};
    default: bKnown = false; return {};
    }
}

// A camera of the site reads as its device (a recorder or a camera), so a
// camera id is what makes the row a camera's.
RowChoosers ChoosersOf(long long lResId, int nDevType)
{
    // For example, an NVR with id 5 is the recorder itself and gets no chooser, while id (7 << 32)
    // | 5 with the same type is a camera and gets all three.
    RowChoosers c;
    const bool camera = IsCameraId(lResId);
    switch (nDevType) {
    case -1:
    case DEV_SUB_TYPE_ACCESS:
    case DEV_SUB_TYPE_CLOUD_36867:
    case DEV_SUB_TYPE_CLOUD_IPC:
    case DEV_SUB_TYPE_CLOUD_NVR: c.bLive = false; break;
    case DEV_SUB_TYPE_NVR:
    case DEV_SUB_TYPE_IPC: c.bLive = camera; break;
    default: c.bLive = true; break;
    }
    c.bPreset = camera || nDevType == DEV_SUB_TYPE_CLOUD_GROUP || nDevType == DEV_SUB_TYPE_CLOUD_36866
                || nDevType == DEV_SUB_TYPE_CLOUD_36870 || nDevType == DEV_SUB_TYPE_CLOUD_36871;
    // The range compares numeric values, so a type later defined between the two bounds loses the
    // wall chooser as well. It applies to camera ids too; only NVR and IPC are let through by a
    // camera id.
    const bool noWall = nDevType == -1 || nDevType == DEV_SUB_TYPE_ACCESS
                        || (nDevType >= DEV_SUB_TYPE_CLOUD_36867 && nDevType <= DEV_SUB_TYPE_CLOUD_36871)
                        || ((nDevType == DEV_SUB_TYPE_NVR || nDevType == DEV_SUB_TYPE_IPC) && !camera);
    c.bWall = !noWall;
    return c;
}

bool SourceOffered(long long lId, const CDeviceBean& oDev, const QList<long long>& listInTable)
{
    const int t = oDev.nDevSubType;
    // Cameras read as their device; the excluded types are devices'.
    if (!IsCameraId(lId)
        && (t == DEV_SUB_TYPE_IPC || t == DEV_SUB_TYPE_WALL_CONTROLLER || t == DEV_SUB_TYPE_WALL_CONTROLLER_2
            || t == DEV_SUB_TYPE_CLOUD_IPC))
        return false;
    if (!SvcStatusIsOnline(oDev.nStatus))
        return false;
    return !listInTable.contains(lId);
}

// For the two sub types tested here, online and offline linkage belongs to the parent device:
// element 12 under parent 4 gives 4 for those types and 12 for the others.
long long LinkIdOf(int nType, long long lElementId, const CDeviceBean& oDev)
{
    const bool onlineType = nType == ALARM_TYPE_DEVICE_ONLINE || nType == ALARM_TYPE_DEVICE_OFFLINE;
    if (onlineType && (oDev.nDevSubType == DEV_SUB_TYPE_CLOUD_36866 || oDev.nDevSubType == DEV_SUB_TYPE_CLOUD_36870))
        return oDev.lParentDevId;
    return lElementId;
}

QString FormatResourceText(const QString& strNumber, const QString& strName)
{
    return QStringLiteral("%1[%2]").arg(strNumber, strName);
}

// Reads "3[Gate]" as the parts "3" and "Gate]" and cuts the second at its first "]". Without a
// closing bracket the rest is taken whole. A name comes back unchanged only if it has no brackets
// of its own.
void ParseResourceText(const QString& strText, QString& strNumber, QString& strName)
{
    strNumber.clear();
    strName.clear();
    const QStringList parts = strText.split(QLatin1Char('['), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return;
    strNumber = parts.at(0);
    const int close = parts.at(1).indexOf(QLatin1Char(']'));
    strName = close < 0 ? parts.at(1) : parts.at(1).left(close);
}

} // namespace AlarmCfgLogic
