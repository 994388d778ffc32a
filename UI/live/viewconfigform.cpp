/*
 * Feeds the table page of saved views with its rows, its batch delete and its editor.
 * ViewConfigModel keeps no records: it reads through a pointer the list that ViewConfigForm owns
 * and QueryRecords refills.
 */
#include "live/viewconfigform.h"
#include "core/svc.h"
#include "shared/viewconfig_dlg.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QCoreApplication>

ViewConfigModel::ViewConfigModel(QTableView* pView, QList<CViewBean>* pViews, QObject* pParent)
    : IdCheckModel(pView, pParent), m_pViews(pViews)
{
    headerList << QStringLiteral("\u221A") << QCoreApplication::translate("ViewConfigModel", "Name")
               << QCoreApplication::translate("ViewConfigModel", "Remarks");
}

QString ViewConfigModel::CellText(int nRow, int nColumn) const
{
    const CViewBean& view = m_pViews->at(nRow);
    // Column 1 is the name; any other column asked for gives the remarks.
    return QString::fromUtf8((nColumn == 1 ? view.strName : view.strDesc).c_str());
}

ViewConfigForm::ViewConfigForm(QWidget* parent) : IdCheckTablePage(parent, EVENT_GROUP_VIEW, SVC_EVENT_VIEWS_CHANGED)
{
    setObjectName(QStringLiteral("ViewConfigForm"));
    Build(tr("The views could not be read."), [this](QTableView* pView) { return new ViewConfigModel(pView, &m_listViews, this); }, 155, false, {28, 300});
}

int ViewConfigForm::QueryRecords()
{
    std::list<CViewBean> listRead;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->ViewQueryElement(listRead, 1) : kSvcMissing;
    // Returning before the clear keeps the previous rows when the read fails.
    if (rc != SVC_OK)
        return rc;
    m_listViews.clear();
    // Only kind 1 enters the list, whatever else the query returned.
    for (const CViewBean& view : listRead)
        if (view.nKind == 1)
            m_listViews.append(view);
    return SVC_OK;
}

int ViewConfigForm::DeleteRecords(std::list<CBatchTaskResult>& listBatch)
{
    CServiceManager* svc = Svc();
    return svc ? svc->ViewDelElements(listBatch) : kSvcMissing;
}

void ViewConfigForm::OpenEditor(COMMON_ID lId)
{
    // A negative id asks for a new view, so the dialog gets no record.
    if (lId < 0) {
        ViewConfigDlg dialog(nullptr, this);
        dialog.Run();
        return;
    }
    for (const CViewBean& view : m_listViews) {
        if (view.lId != lId)
            continue;
        // The dialog gets a copy, because a reload clears m_listViews and would leave a reference
        // into it dangling.
        CViewBean copy = view;
        ViewConfigDlg dialog(&copy, this);
        dialog.Run();
        return;
    }
}
