#include "access/inoutrecordexportthread.h"
#include "core/txt_rc.h"
#include "framework/csvwriter.h"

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
            TxtRc::GetEventTimeText(oRecord.lDoorId, oRecord.nPassTime, QStringLiteral("yyyy/MM/dd HH:mm:ss")),
            QString::fromStdString(oRecord.strPhone),
            QString::fromStdString(oRecord.strDepartment),
            QString(),
            QString()};
}

void InoutRecordExportThread::DoExport()
{
    PagedExport paged;
    paged.listHeader = HeaderTexts();
    paged.nPerQuery = kInoutExportPage;
    paged.strPageFailLog = QStringLiteral("get inout record fail [startNum:%1][per page:%2]");
    RunSearchExport<CAcsPersonInoutRrecord>(
        paged, m_oCond,
        [](CServiceManager* svc, CAlarmQueryCond& cond, std::list<CAcsPersonInoutRrecord>& rows, unsigned int& nTotal) {
            return svc->AcsFindInoutRecord(cond, rows, nTotal);
        },
        [this](const CAcsPersonInoutRrecord& r) {
            QStringList texts = RecordTexts(r);
            texts[5] = CsvWriter::DigitsAsText(texts.at(5)); // the phone number's leading zeros stay
            return WriteRow(texts);
        });
}
