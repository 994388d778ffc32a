#include "access/exportattendancerecordthread.h"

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
    CServiceManager* svc = Svc();
    if (!svc) {
        emit sig_ShowErrMsg(kSvcMissing);
        return;
    }
    PagedExport paged;
    paged.listHeader = HeaderTexts();
    paged.nPerQuery = kAttendanceExportPage;
    paged.strPageFailLog = QStringLiteral("get attendance record fail [startNum:%1][per page:%2]");
    paged.fnCount = [this, svc](quint32& nTotal) {
        CAlarmQueryCond cond = m_oCond;
        cond.nPageSize = 1;
        cond.nStartIndex = 0;
        std::list<CAttendanceRecord> rows;
        unsigned int total = 0;
        const int rc = svc->AcsQueryAttendanceRecord(cond, total, rows);
        nTotal = total;
        return rc;
    };
    paged.fnPage = [this, svc](quint32 nStart, quint32 nCount) {
        CAlarmQueryCond cond = m_oCond;
        cond.nPageSize = static_cast<int>(nCount);
        cond.nStartIndex = static_cast<int>(nStart);
        std::list<CAttendanceRecord> rows;
        unsigned int total = 0;
        const int rc = svc->AcsQueryAttendanceRecord(cond, total, rows);
        if (rc != SVC_OK) {
            // Stops the export with the error; what was written stays.
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("get attendance record fail [startNum:%1][per page:%2]").arg(nStart).arg(nCount));
            emit sig_ShowErrMsg(rc);
            return rc;
        }
        for (const CAttendanceRecord& r : rows) {
            QStringList values;
            for (int c = 0; c < 8; ++c)
                values << CAttendanceModelEx::CellText(r, c);
            if (!WriteRow(values))
                break;
        }
        return 0;
    };
    SetCsvUtf8Bom(true);
    RunPagedExport(paged);
}
