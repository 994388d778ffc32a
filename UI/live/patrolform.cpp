/*
 * Connects the generic checkable table page to the sequence resources: the form holds the records,
 * and the model reads and reorders that same list through a pointer. The page's hooks read, delete
 * and edit records, and each service call has a fallback code for a missing service.
 */
#include "live/patrolform.h"
#include "core/svc.h"
#include "shared/patroldlg.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QCoreApplication>

PatrolModel::PatrolModel(QTableView* pView, QList<CPatrolBean>* pRecords, QObject* pParent)
    : IdCheckModel(pView, pParent), m_pRecords(pRecords)
{
    headerList << QStringLiteral("\u221A") << QCoreApplication::translate("PatrolModel", "Name")
               << QCoreApplication::translate("PatrolModel", "Remarks");
}

QString PatrolModel::CellText(int nRow, int nColumn) const
{
    const CPatrolBean& record = m_pRecords->at(nRow);
    return QString::fromUtf8((nColumn == 1 ? record.strName : record.strDesc).c_str());
}

PatrolForm::PatrolForm(QWidget* parent) : IdCheckTablePage(parent, EVENT_GROUP_SEQUENCE, SVC_EVENT_SEQUENCES_CHANGED)
{
    setObjectName(QStringLiteral("PatrolForm"));
    Build(tr("The sequences could not be read."), [this](QTableView* pView) { return new PatrolModel(pView, &m_listRecords, this); }, 180, true, {28, 300, 200});
}

int PatrolForm::QueryRecords()
{
    std::list<CPatrolBean> listRead;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PatrolQueryElement(listRead, 1) : kSvcMissing;
    // The rows are replaced only after a successful read; on failure the old ones stay and the
    // code goes back to the caller.
    if (rc == SVC_OK)
        m_listRecords = QList<CPatrolBean>(listRead.begin(), listRead.end());
    return rc;
}

int PatrolForm::DeleteRecords(std::list<CBatchTaskResult>& listBatch)
{
    CServiceManager* svc = Svc();
    return svc ? svc->PatrolDelElements(listBatch) : kSvcMissing;
}

void PatrolForm::OpenEditor(COMMON_ID lId)
{
    // A negative id opens the editor for a new record; an id not in the list opens nothing.
    if (lId < 0) {
        PatrolDlg dialog(nullptr, this, true);
        dialog.Run();
        return;
    }
    for (const CPatrolBean& record : m_listRecords) {
        if (record.lId != lId)
            continue;
        // The dialog gets a pointer to a copy, which stays valid even if a reload replaces the
        // list while the dialog is open.
        CPatrolBean copy = record;
        PatrolDlg dialog(&copy, this, true);
        dialog.Run();
        return;
    }
}
