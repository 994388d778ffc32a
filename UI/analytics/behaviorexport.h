#pragma once
// Writes the records of a behaviour search into "Behavior Records.csv" with
// the event pictures in an "Image" folder beside it, on its own thread. The
// pictures join the folder only with the file: an export that could not
// write one of them fails and leaves neither.
// An online device's search is fetched again from the service 12 records at
// a time; for a device that is not online only the records of the page
// shown can be written, and the end report says so (sig_pageOnly).

#include "framework/superexportthread.h"

#include "analytics/behaviorviews.h"

class BehaviorExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    BehaviorExportThread() = default;
    ~BehaviorExportThread() override;

    void SetExportParam(unsigned int nSearchId, int nAlarmType, int nDevStatus, const std::string& strDevName,
                        const BehaviorRecords& records);

    // The picture of a record in the folder: its full path, or empty when it
    // has no picture or could not be written (then *pFailed). A file of that
    // name already there is used as it is.
    static QString SavePicture(const CPicFile& oPic, const QString& strFolder, bool* pFailed = nullptr);
    // The CSV's header cells.
    static QStringList Header();

signals:
    // The device was not online: only these records of the page shown were written.
    void sig_pageOnly(int nWritten);

protected:
    void DoExport() override;

private:
    int GetPageData(int nOffset, int nCount, BehaviorRecords& out);
    bool WriteRecords(const BehaviorRecords& records, const QString& strImages);

    unsigned int m_nSearchId = 0;
    int m_nAlarmType = 0;
    int m_nDevStatus = 0;
    std::string m_strDevName;
    BehaviorRecords m_records;
};
