#include "access/accessselectlibdlg.h"
#include "core/notice.h"
#include "core/form_parts.h"
#include "access/accessfacelist.h"
#include "framework/treemodel.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "widgets/custombtn.h"
#include "recognition/duplicatetext.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <list>

AccessSelectLibDlg::AccessSelectLibDlg(COMMON_ID lLibId, int nMode, QWidget* parent)
    : DialogEx(parent), m_nMode(nMode)
{
    if (lLibId != 0 && lLibId != -1)
        m_listToTick.append(lLibId);
    setObjectName(QStringLiteral("AccessSelectLibDlg"));
    setWindowTitle(tr("Select Library"));
    SetMaximizable(false);
    resize(360, 480);
    auto* outer = Boxes::V(this, 0, QMargins(0, 40, 0, 0));
    auto* body = Named<QFrame>("PanelBackgroud8", this);
    auto* bodyLayout = Boxes::V(body, Boxes::kStyleSpacing, QMargins(10, 10, 10, 10));
    m_pTree = new AccessFaceLibList(body);
    m_pTree->SetMode(true, true, false, false, false);
    m_pTree->SetStyleMode(0);
    bodyLayout->addWidget(m_pTree);
    m_pHint = Named<QLabel>("TipText", body);
    m_pHint->setWordWrap(true);
    m_pHint->hide();
    bodyLayout->addWidget(m_pHint);
    outer->addWidget(body, 1);
    auto* bar = Named<QFrame>("BottomFrame", this);
    auto* buttons = Boxes::H(bar, Boxes::kStyleSpacing, QMargins(10, 8, 10, 8));
    buttons->addStretch();
    btnPre = Named<CustomSecBtn>("btnPre", bar);
    btnPre->setText(tr("Previous"));
    btnOK = Named<CustomMainBtn>("btnOK", bar);
    btnOK->setText(tr("OK"));
    btnCancel = Named<CustomComBtn>("btnCancel", bar);
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnPre);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(bar);
    btnPre->setVisible(m_nMode == 1);

    connect(btnOK, &QPushButton::clicked, this, &AccessSelectLibDlg::slotBtnOKClicked);
    connect(btnPre, &QPushButton::clicked, this, &AccessSelectLibDlg::slotBtnPreClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pTree, &AccessFaceLibList::tree_refresh, this, &AccessSelectLibDlg::slotTreeRefresh);
    // A tick answers the hint.
    connect(m_pTree->Model(), &TreeModel::check_changed, m_pHint, [this] {
        QList<COMMON_ID> libs;
        GetCheckedLibIds(libs);
        if (!libs.isEmpty())
            m_pHint->hide();
    });
}

AccessSelectLibDlg::~AccessSelectLibDlg() = default;

void AccessSelectLibDlg::slotTreeRefresh()
{
    // The given libraries are checked once, when the tree has loaded.
    if (m_bChecked || m_listToTick.isEmpty())
        return;
    m_bChecked = true;
    m_pTree->SetCheckedLibIds(QList<qint64>(m_listToTick.begin(), m_listToTick.end()));
}

void AccessSelectLibDlg::SetCheckedLibIds(const QList<COMMON_ID>& listLib)
{
    for (COMMON_ID id : listLib)
        if (!m_listToTick.contains(id))
            m_listToTick.append(id);
    // A tree already loaded takes them now.
    if (m_pTree->Model()->rowCount() > 0)
        m_pTree->SetCheckedLibIds(QList<qint64>(m_listToTick.begin(), m_listToTick.end()));
}

void AccessSelectLibDlg::ShowHint(const QString& strText)
{
    m_pHint->setText(strText);
    m_pHint->show();
}

void AccessSelectLibDlg::AddFaceInfo(const CFaceInfo& oFace)
{
    m_listFace.append(oFace);
}

void AccessSelectLibDlg::GetCheckedLibIds(QList<COMMON_ID>& listLib) const
{
    QList<qint64> ids;
    m_pTree->GetCheckedLibIds(ids);
    listLib.clear();
    for (qint64 id : ids)
        listLib.append(id);
}

void AccessSelectLibDlg::slotBtnOKClicked()
{
    QList<COMMON_ID> libs;
    GetCheckedLibIds(libs);
    if (libs.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one face library."));
        ShowHint(tr("Please select at least one face library."));
        return;
    }
    m_pHint->hide();
    if (m_nMode == 1 && !AddToLibraries(libs))
        return;
    accept();
}

QString AccessSelectLibDlg::PersonFault(const CBatchTaskResult& oResult, COMMON_ID lLibId) const
{
    // Names may repeat in a library; the number the person is known by may
    // not, and that is what the service's "name exists" stands for here.
    if (oResult.nResult == SVC_ERR_NAME_EXISTS) {
        QString number;
        for (const CFaceInfo& f : m_listFace)
            if (f.lIndex == oResult.lIndex)
                number = f.strPersonCode;
        CFaceLibInfo lib;
        CServiceManager* svc = Svc();
        // Without the library's name the service's own text says it.
        if ((svc ? svc->GetAccessLibInfo(lLibId, lib) : kSvcMissing) == SVC_OK)
            return DuplicateText::PersonNo(number, lib.strName);
    }
    return TxtErrCode::GetInstance()->GetErrText(oResult.nResult);
}

bool AccessSelectLibDlg::AddToLibraries(const QList<COMMON_ID>& listLib)
{
    CServiceManager* svc = Svc();
    // Each person's place in the batch, echoed by its result.
    for (int i = 0; i < m_listFace.size(); ++i)
        m_listFace[i].lIndex = i;
    std::list<CFaceInfo> persons(m_listFace.begin(), m_listFace.end());
    QString fault;
    QList<qint64> pending;
    for (COMMON_ID lib : listLib) {
        std::list<CBatchTaskResult> results;
        const int rc = svc ? svc->AccessBatchAddFace(lib, persons, results) : kSvcMissing;
        if (rc != 0) {
            // The libraries after it are not tried: the same would refuse them.
            fault = TxtErrCode::GetInstance()->GetErrText(rc);
            for (COMMON_ID rest : listLib.mid(listLib.indexOf(lib)))
                pending.append(rest);
            break;
        }
        const auto failed = std::find_if(results.begin(), results.end(), [](const CBatchTaskResult& r) { return r.nResult != 0; });
        if (failed == results.end())
            continue;
        if (fault.isEmpty())
            fault = PersonFault(*failed, lib);
        pending.append(lib);
    }
    if (fault.isEmpty())
        return true;
    // What failed stays before the user: the libraries still to do stay
    // ticked, those that took the person(s) are unticked, and Previous
    // brings the person dialog back with what was typed.
    ShowNotice(MSG_KIND_ERROR, fault);
    m_pTree->SetCheckedLibIds(pending);
    return false;
}

void AccessSelectLibDlg::slotBtnPreClicked()
{
    CFaceInfo last = m_listFace.isEmpty() ? CFaceInfo() : m_listFace.last();
    reject();
    emit sigBtnPreClicked(last);
}
