#pragma once
// The vehicle CSV files: the export of a library's vehicles (the tab's
// current filter) with their photos in "VehicleImage/" beside the file, run
// on a task thread. Fields are quoted and guarded by CsvWriter (UTF-8 with a
// byte-order mark); photo names from the service are cleaned, kept inside
// the photo folder and made unique within the export. A vehicle the service
// cannot deliver is asked for a few times, then left out and counted, so the
// export always ends.

#include "framework/waitingdlg.h"

#include "SvcTypes.h"

#include <QtCore/QSet>
#include <QtCore/QString>

class CVehicleInfo;
class CsvWriter;

class ExportVehicleInfoThread : public TaskThread
{
    Q_OBJECT
public:
    ExportVehicleInfoThread(const QString& strFilePath, int nCount, COMMON_ID lLibId);

    // How often one vehicle is asked for before it is left out.
    static const int kTries = 3;

    // The export itself (RunTask runs it): 0, or the reason nothing usable
    // was written (the file could not be written).
    int ExportVehicleInfo();

    int Written() const { return m_nWritten; }
    int Missing() const { return m_nMissing; }
    QString Error() const { return m_strError; }
    QString FilePath() const { return m_strFilePath; }

    // The photo's file in strFolder (empty when it has none or it could not
    // be written).
    QString SaveImage(const CVehicleInfo& oVehicle, const QString& strFolder);
    static QStringList Record(const CVehicleInfo& oVehicle, const QString& strImagePath);
    static QStringList Header();

protected:
    int RunTask() override;

private:
    QString m_strFilePath;
    int m_nCount = 0;
    COMMON_ID m_lLibId = -1;
    int m_nWritten = 0;
    int m_nMissing = 0;
    QString m_strError;
    QSet<QString> m_usedNames;
};
