#pragma once
// Writes every attendance row of the attendance page's last search to a CSV
// file (RFC 4180, UTF-8 with a byte-order mark, formulas neutralised), 20
// rows a query, eight values under eight names. A query that fails stops
// the export with its error: the file keeps the rows before it and the
// export reports a failure, never a file with a silent gap.

#include "framework/superexportthread.h"

#include "beans/Common.h"

class ExportAttendanceRecordThread : public SuperExportThread
{
    Q_OBJECT
public:
    ExportAttendanceRecordThread();
    ~ExportAttendanceRecordThread() override;

    // Set before start(); the thread works on its own copy.
    void SetQueryCond(const CAlarmQueryCond& oCond) { m_oCond = oCond; }

    static QStringList HeaderTexts();

protected:
    void DoExport() override;

private:
    CAlarmQueryCond m_oCond;
};
