#include "access/inoutrecordexportthread.h"

#include "access/accessctrl_inoutrecord.h"
#include "core/svc.h"
#include "core/syslog.h"

#include <QtCore/QDateTime>

namespace {

const quint32 kInoutExportPage = 20;

} // namespace

InoutRecordExportThread::InoutRecordExportThread() = default;

InoutRecordExportThread::~InoutRecordExportThread()
{
    // The export reads this object's condition: it ends before that goes.
    OnSetExportStop(true);
    wait();
}

QStringList InoutRecordExportThread::HeaderTexts()
{
    return {tr("Door"), tr("Direction"), tr("Name"), tr("Type"), tr("Entry/Exit Time"), tr("Phone No."), tr("Department"),
            tr("Captured Photo"), tr("Registered Photo")};
}

// Nine values under nine names: the two picture columns stay empty.
QStringList InoutRecordExportThread::RecordTexts(const CAcsPersonInoutRrecord& oRecord)
{
    QString direction;
    QString type;
    AccessCtrlInoutRecord::GetDirectionText(oRecord.nDirection, direction);
    AccessCtrlInoutRecord::GetPersonTypeText(oRecord.nPersonType, type);
    return {QString::fromStdString(oRecord.strDoorName),
            direction,
            QString::fromStdString(oRecord.strPersonName),
            type,
            QDateTime::fromSecsSinceEpoch(oRecord.nPassTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
            QString::fromStdString(oRecord.strPhone),
            QString::fromStdString(oRecord.strDepartment),
            QString(),
            QString()};
}

void InoutRecordExportThread::DoExport()
{
    CServiceManager* svc = Svc();
    if (!svc) {
        emit sig_ShowErrMsg(kSvcMissing);
        return;
    }
    PagedExport paged;
    paged.listHeader = HeaderTexts();
    paged.nPerQuery = kInoutExportPage;
    paged.strPageFailLog = QStringLiteral("get inout record fail [startNum:%1][per page:%2]");
    paged.fnCount = [this, svc](quint32& nTotal) {
        CAlarmQueryCond cond = m_oCond;
        cond.nPageSize = 1;
        cond.nStartIndex = 0;
        std::list<CAcsPersonInoutRrecord> list;
        unsigned int total = 0;
        const int rc = svc->AcsFindInoutRecord(cond, list, total);
        nTotal = total;
        return rc;
    };
    paged.fnPage = [this, svc](quint32 nStart, quint32 nCount) {
        CAlarmQueryCond cond = m_oCond;
        cond.nPageSize = static_cast<int>(nCount);
        cond.nStartIndex = static_cast<int>(nStart);
        std::list<CAcsPersonInoutRrecord> list;
        unsigned int total = 0;
        const int rc = svc->AcsFindInoutRecord(cond, list, total);
        if (rc != SVC_OK) {
            // Stops the export with the error; what was written stays.
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("get inout record fail [startNum:%1][per page:%2]").arg(nStart).arg(nCount));
            emit sig_ShowErrMsg(rc);
            return rc;
        }
        for (const CAcsPersonInoutRrecord& r : list)
            if (!WriteRow(RecordTexts(r)))
                break;
        return 0;
    };
    SetCsvUtf8Bom(true);
    RunPagedExport(paged);
}
