#include "access/exportattendancerecordthread.h"
#include "framework/csvwriter.h"

#include "access/accessctrl_attendance.h"
#include "core/svc.h"
#include "core/syslog.h"

namespace {

const quint32 kAttendanceExportPage = 20;

} // namespace

ExportAttendanceRecordThread::ExportAttendanceRecordThread() = default;

ExportAttendanceRecordThread::~ExportAttendanceRecordThread()
{
    // The export reads this object's condition: it ends before that goes.
    OnSetExportStop(true);
    wait();
}

QStringList ExportAttendanceRecordThread::HeaderTexts()
{
    return {tr("Date"), tr("Name"), tr("Person ID"), tr("Department"), tr("Door"), tr("First In"), tr("Last Out"), tr("Duration")};
}

void ExportAttendanceRecordThread::DoExport()
{
    PagedExport paged;
    paged.listHeader = HeaderTexts();
    paged.nPerQuery = kAttendanceExportPage;
    paged.strPageFailLog = QStringLiteral("get attendance record fail [startNum:%1][per page:%2]");
    RunSearchExport<CAttendanceRecord>(
        paged, m_oCond,
        [](CServiceManager* svc, CAlarmQueryCond& cond, std::list<CAttendanceRecord>& rows, unsigned int& nTotal) {
            return svc->AcsQueryAttendanceRecord(cond, nTotal, rows);
        },
        [this](const CAttendanceRecord& r) {
            QStringList values;
            for (int c = 0; c < 8; ++c)
                values << CAttendanceModelEx::CellText(r, c);
            values[2] = CsvWriter::DigitsAsText(values.at(2)); // a person ID keeps its digits
            return WriteRow(values);
        });
}
