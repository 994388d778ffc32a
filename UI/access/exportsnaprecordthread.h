#pragma once
// Exports every pass record of one terminal that matches the pass-record
// page's last search, 12 a page, as CSV (RFC 4180, UTF-8 with a byte-order
// mark, formulas neutralised), with or without pictures. With pictures the
// snapshot of every record goes to "Image/SnapPic/" and the library photo of
// every matched person to "Image/LibPic/" beside the CSV, once per person;
// the saved files' paths go into the record's line. The pictures join the
// folder only with the CSV: an export that could not write one fails and
// leaves neither. Two persons whose photos
// carry one picture name get a file each.
//
// Also the column list and texts the page's table shares with the file.

#include "framework/superexportthread.h"

#include "beans/Common.h"

#include <QtCore/QHash>

class CFaceInfo;
class CFaceRecordLogInfo;

// Column ids of a pass record: 0 time .. 7 device name, 8 snapshot and 9
// library photo (with pictures only).
void GetPassRecordColumns(bool bWithPictures, QList<int>& listColumns);
QString GetPassRecordColumnName(int nColumn, bool bCentigrade);
// 2 "Mask", 1 "No Mask", 0 "Unknown"; any other value "Unknown", logged.
QString GetMaskTypeText(int nMaskType);
// The temperature as shown: in the unit, cut (not rounded) to one decimal,
// without trailing zeros (36.5, 37, 0).
QString PassTemperatureText(float fCelsius, bool bCentigrade);
// The values of a record's text columns (0 .. 7).
QStringList PassRecordTexts(const CFaceRecordLogInfo& oRecord, const QString& strDevice, bool bCentigrade);

// The picture files of one export, in "<folder>/SnapPic/" and
// "<folder>/LibPic/"; written into strFolder and named as in strNamedFolder,
// where they will be once the export commits (the same one by default).
class PassPictureFolder
{
public:
    explicit PassPictureFolder(const QString& strFolder, const QString& strNamedFolder = QString());
    // A picture could not be written (its path); the export then fails.
    bool Failed() const { return !m_strFailed.isEmpty(); }
    const QString& FailedPath() const { return m_strFailed; }

    // The record's snapshot as "<time>_<name>_<temperature><unit>.jpg", a
    // number added when that name is taken; the file's path, empty when not saved.
    QString SaveSnapshot(const CFaceRecordLogInfo& oRecord, bool bCentigrade);
    // The person's library photo under its own picture name, once per
    // person; another person's photo of the same name gets a number.
    QString SaveLibraryPhoto(const CFaceInfo& oPerson);

private:
    QString WriteNew(const QString& strSub, const QString& strStem, const QByteArray& data);

    QString m_strFolder;
    QString m_strNamedFolder;
    QString m_strFailed;
    QHash<long long, QString> m_personFiles;
};

class ExportSnapRecordThread : public SuperExportThread
{
    Q_OBJECT
public:
    ExportSnapRecordThread();
    ~ExportSnapRecordThread() override;

    void SetDeviceId(long long lDevId) { m_lDevId = lDevId; }
    void SetQueryCond(const CAlarmQueryCond& oCond) { m_oCond = oCond; }
    void SetExportPicture(bool bPictures) { m_bPictures = bPictures; }

signals:
    // false: the file is open (the page shows its progress); true: the
    // export ended with the message, or the code's text when it is empty.
    void sigHideProgressDlgExport(bool bHide, QString strText, int nCode);

protected:
    void DoExport() override;

private:
    CAlarmQueryCond m_oCond;
    long long m_lDevId = 0;
    bool m_bPictures = false;
};
