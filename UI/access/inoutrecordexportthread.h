#pragma once
// Writes every entry and exit record of the record page's last search to a
// CSV file (RFC 4180, UTF-8 with a byte-order mark, formulas neutralised),
// 20 records a query. A query that fails stops the export with its error:
// the file keeps the records before it and the export reports a failure,
// never a file with a silent gap.

#include "framework/superexportthread.h"

#include "beans/Common.h"

class CAcsPersonInoutRrecord;

class InoutRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    InoutRecordExportThread();
    ~InoutRecordExportThread() override;

    // Set before start(); the thread works on its own copy.
    void SetQueryCond(const CAlarmQueryCond& oCond) { m_oCond = oCond; }

    // The header and one record's values, as the file has them.
    static QStringList HeaderTexts();
    static QStringList RecordTexts(const CAcsPersonInoutRrecord& oRecord);

protected:
    void DoExport() override;

private:
    CAlarmQueryCond m_oCond;
};
