/*
 * Edits one saved view: its name, remarks, layout and the channel or sequence resource bound to
 * each pane. The panes hold the working state while the dialog is open; m_oView is filled from
 * them only when OK is pressed. Resources reach a pane through a single bind, a drag of several
 * channels or the batch button, and AddResItem and DelResItem update the bound marks in the two
 * resource trees to match. The list under the panes shows the selected pane's resource and sends
 * stream and preset changes back to that pane. The panes and the layout manager must exist before
 * LoadView runs.
 */
#include "shared/viewconfig_dlg.h"
#include "shared/patrol_panel.h"
#include "video/patrollist.h"
#include "shared/viewconfigpane.h"
#include "shared/viewconfigpanel.h"
#include "shared/viewlayout.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "video/layout_manager.h"
#include "video/playctrllayout.h"
#include "video/playselectstream.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// While these are null the real dialogs run; a function set here answers in their place.
int (*g_runViewConfigDlg)(ViewConfigDlg*) = nullptr;
int (*g_chooseViewStream)(int&) = nullptr;

void ViewEditorError(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}

bool HoldsRight(int nPermission)
{
    CServiceManager* svc = Svc();
    // Without a service no right is held, so the controls that depend on one stay hidden.
    return svc && svc->SessionQueryUserPermission(nPermission) != 0;
}

} // namespace

// A null pView starts an empty view to be added. Otherwise the view is copied, and the caller's
// object is not changed by the editing.
ViewConfigDlg::ViewConfigDlg(CViewBean* pView, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("ViewConfigDlg"));
    setWindowTitle(tr("View Info"));
    resize(1180, 760);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 40, 20, 10);
    outer->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new QLabel(tr("Name"), this));
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    oNameEdit->setFixedWidth(200);
    top->addWidget(oNameEdit);
    top->addStretch();
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(10);
    auto* left = new QFrame(this);
    left->setFixedWidth(280);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* chnRow = new QHBoxLayout;
    chnRow->setContentsMargins(0, 0, 10, 0);
    btnChnTitle = new QPushButton(tr("Video Channel"), left);
    chnRow->addWidget(btnChnTitle, 1);
    btnToAll = new CustomIconBtn(left);
    btnToAll->setObjectName(QStringLiteral("btnToAll"));
    btnToAll->setToolTip(tr("Batch Add"));
    btnToAll->setIconSize(QSize(24, 24));
    btnToAll->SetIconIds(24, 25, 26);
    chnRow->addWidget(btnToAll);
    leftColumn->addLayout(chnRow);
    oChn = new ViewConfigPanel(left);
    oChn->setObjectName(QStringLiteral("oChn"));
    leftColumn->addWidget(oChn, 3);
    auto* seqRow = new QHBoxLayout;
    seqRow->setContentsMargins(0, 0, 10, 0);
    seqRow->setSpacing(10);
    btnPatrolTitle = new QPushButton(tr("Sequence Resource"), left);
    seqRow->addWidget(btnPatrolTitle, 1);
    struct SeqButton
    {
        CustomTranPicBtn** ppBtn;
        const char* szName;
        QString strTip;
        int nFirstId;
    };
    const SeqButton seqButtons[] = {
        {&btnAdd, "btnAdd", tr("Add"), 12},
        {&btnEdit, "btnEdit", tr("Edit"), 15},
        {&btnDel, "btnDel", tr("Delete"), 18},
    };
    // Each button takes three consecutive style ids, so 15 for Edit means 15, 16 and 17.
    for (const SeqButton& def : seqButtons) {
        auto* btn = new CustomTranPicBtn(left);
        btn->setObjectName(QLatin1String(def.szName));
        btn->setToolTip(def.strTip);
        btn->SetIconIds(def.nFirstId, def.nFirstId + 1, def.nFirstId + 2);
        seqRow->addWidget(btn);
        *def.ppBtn = btn;
    }
    leftColumn->addLayout(seqRow);
    oPatrol = new PatrolPanel(left);
    oPatrol->setObjectName(QStringLiteral("oPatrol"));
    leftColumn->addWidget(oPatrol, 2);
    middle->addWidget(left);

    auto* centre = new QVBoxLayout;
    centre->setSpacing(0);
    auto* paneArea = new QWidget(this);
    paneArea->setObjectName(QStringLiteral("paneArea"));
    // The panes keep room for their names in a dialog made small.
    paneArea->setMinimumSize(480, 320);
    auto* grid = new QGridLayout(paneArea);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(paneArea, 1);
    oLayoutCtrl = new ViewLayout(this);
    oLayoutCtrl->setObjectName(QStringLiteral("oLayoutCtrl"));
    oLayoutCtrl->setFixedHeight(42);
    centre->addWidget(oLayoutCtrl);
    oPatrolList = new PatrolList(this);
    oPatrolList->setFixedHeight(150);
    centre->addWidget(oPatrolList);
    middle->addLayout(centre, 1);
    outer->addLayout(middle, 1);

    auto* editFrame = new QFrame(this);
    auto* remarks = new QHBoxLayout(editFrame);
    remarks->setContentsMargins(0, 0, 0, 0);
    remarks->addWidget(new QLabel(tr("Remarks:"), editFrame), 0, Qt::AlignTop);
    oDescEdit = new MulitLineEdit(editFrame);
    oDescEdit->setObjectName(QStringLiteral("oDescEdit"));
    oDescEdit->setFixedHeight(60);
    remarks->addWidget(oDescEdit, 1);
    outer->addWidget(editFrame);

    outer->addLayout(DialogButtons::MakeOkCancelRow(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));

    oNameEdit->SetInputRule(1, 64, 1);
    oDescEdit->SetLengthRange(128, 0);
    oPatrolList->setObjectName(QStringLiteral("oPatrolList"));
    oPatrolList->SetEditable(false, 0);
    // Slots bound by the form's names; the style names are set after.
    QMetaObject::connectSlotsByName(this);
    btnChnTitle->setObjectName(QStringLiteral("PatrolVideoBtn"));
    btnPatrolTitle->setObjectName(QStringLiteral("PatrolVideoBtn"));
    left->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    editFrame->setObjectName(QStringLiteral("PatrolDlgEdit"));
    // The slot on_btnOK_clicked is matched by the exact name btnOK, so setting this differently
    // spelled style name before the binding would leave the button without its slot.
    btnOK->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);
    oChn->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
    oPatrol->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));

    // Sequence resources are offered with their right; changing them needs
    // the editing right, here as on the panel's own bar.
    const bool seqShown = HoldsRight(USER_PERM_SEQUENCE_PLAN);
    const bool seqEditable = HoldsRight(USER_PERM_EDIT_SEQUENCE);
    btnPatrolTitle->setVisible(seqShown);
    oPatrol->setVisible(seqShown);
    oPatrol->ShowOperateButtons(seqEditable);
    // The panel's own bar would double the three buttons above the tree, which are connected to
    // the same panel slots.
    oPatrol->HideButtonBar(true);
    // These buttons need both rights: the editing right alone does not show them while the
    // sequence list itself is hidden.
    for (QWidget* btn : SequenceButtons())
        btn->setVisible(seqShown && seqEditable);
    connect(btnAdd, &QAbstractButton::clicked, oPatrol, &PatrolPanel::OnAdd);
    connect(btnEdit, &QAbstractButton::clicked, oPatrol, &PatrolPanel::OnEdit);
    connect(btnDel, &QAbstractButton::clicked, oPatrol, &PatrolPanel::OnDelete);

    QList<QWidget*> panes;
    // The full set of panes is created once and starts hidden. A layout change only alters which
    // of them are shown, so panes are never destroyed while the dialog lives.
    for (int i = 0; i < kPanes; ++i) {
        auto* pane = new ViewConfigPane(paneArea);
        // The pane's number equals its index in m_listPane and its key in mapRes; filling, layout
        // changes and saving rely on that.
        pane->SetNumber(i);
        pane->hide();
        connect(pane, &ViewConfigPane::bind_res, this, &ViewConfigDlg::OnBindRes);
        connect(pane, &ViewConfigPane::sel_pane, this, &ViewConfigDlg::OnSelPane);
        connect(pane, &ViewConfigPane::del_res, this, &ViewConfigDlg::DelResItem);
        connect(pane, &ViewConfigPane::batch_add, this, &ViewConfigDlg::OnDragAdd);
        m_listPane.append(pane);
        panes.append(pane);
    }
    m_pLayout.reset(new LayoutManager(grid));
    m_pLayout->SetPaneList(panes);

    connect(oLayoutCtrl, &ViewLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(oLayoutCtrl->Popup(), &PlayCtrlLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(oPatrolList, &PatrolList::change_stream, this, &ViewConfigDlg::OnChangeStream);
    connect(oPatrolList, &PatrolList::change_preset, this, &ViewConfigDlg::OnChangePreset);
    connect(oPatrolList, &PatrolList::delete_all, this, &ViewConfigDlg::OnDeleteAll);
    connect(btnToAll, &QAbstractButton::clicked, this, &ViewConfigDlg::OnBatchAdd);

    if (pView) {
        // Makes OK modify the existing view instead of adding a new one.
        m_bAdd = false;
        m_oView = *pView;
    }
    // Loading needs the panes, the layout manager and both resource panels, so it comes after all
    // of them have been set up.
    LoadView();
    oPatrol->DelayResetModel();
}

ViewConfigDlg::~ViewConfigDlg() = default;

int ViewConfigDlg::Run()
{
    // Gives back the result of exec, or that of the installed test function.
    return g_runViewConfigDlg ? g_runViewConfigDlg(this) : exec();
}

void ViewConfigDlg::SetRunnerForTest(int (*fnRun)(ViewConfigDlg*))
{
    g_runViewConfigDlg = fnRun;
}

void ViewConfigDlg::SetStreamChooserForTest(int (*fnChoose)(int&))
{
    g_chooseViewStream = fnChoose;
}

int ViewConfigDlg::CurrentLayout() const
{
    return m_pLayout->nCurLayout;
}

int ViewConfigDlg::ShownPanes() const
{
    // The cap keeps any number below this count a valid index into m_listPane, even if the layout
    // reports more panes than were created.
    return qMin(m_pLayout->nShowPaneCount, int(kPanes));
}

QList<QWidget*> ViewConfigDlg::SequenceButtons() const
{
    return {btnAdd, btnEdit, btnDel};
}

void ViewConfigDlg::LoadView()
{
    oNameEdit->setText(QString::fromUtf8(m_oView.strName.c_str()));
    oDescEdit->setPlainText(QString::fromUtf8(m_oView.strDesc.c_str()));
    // The layout comes from the stored view and is set before the panes receive their resources.
    m_pLayout->SetLayout(static_cast<VIDEO_LAYOUT_E>(m_oView.nLayout), false);
    CServiceManager* svc = Svc();
    for (auto& entry : m_oView.mapRes) {
        // Keys outside the pane range have no pane to go to and are passed over.
        if (entry.first < 0 || entry.first >= kPanes)
            continue;
        CViewRes& res = entry.second;
        if (res.nType != 0) {
            // Only the mark in the resource tree depends on this test and on the channel check
            // below; the pane receives its stored resource in either case.
            if (res.nPatrolId > 0)
                AddResItem(res);
        } else if (res.lChnId > 0 && svc && svc->ViewCheckLinkChannel(false, res.strDevCode, res.lChnId) != 0) {
            AddResItem(res);
        }
        m_listPane.at(entry.first)->SetRes(res);
    }
}

void ViewConfigDlg::OnSetLayout(VIDEO_LAYOUT_E enLayout)
{
    // As unsigned, a negative value turns into a very large one, so this single comparison rejects
    // values below zero as well as those from VIDEO_LAYOUT_INVALID upwards.
    if (static_cast<unsigned>(enLayout) >= static_cast<unsigned>(VIDEO_LAYOUT_INVALID)) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid layout [%1]").arg(int(enLayout)));
        return;
    }
    m_pLayout->SetLayout(enLayout, false);
    // A selected pane that the new layout no longer shows hands the selection to the first pane.
    // With pane 9 selected, a change from 16 panes to 4 selects pane 0. Panes out of view keep
    // their resources, so a larger layout brings them back as long as the dialog is open.
    if (m_pSelPane && m_pSelPane->GetNumber() >= ShownPanes())
        OnSelPane(m_listPane.first());
}

void ViewConfigDlg::OnSelPane(ViewConfigPane* pPane)
{
    if (!pPane)
        return;
    // Done before the check for the same pane, so clicking the selected pane again still leads the
    // tree back to its resource.
    if (pPane->IsBound()) {
        const CViewRes res = pPane->GetRes();
        if (res.nType != 0)
            oPatrol->SetCurPatrol(res.nPatrolId);
        else
            oChn->SelectChannel(res.lChnId);
    }
    // The list below the panes is not reloaded in this case. Callers that changed the resource of
    // the selected pane must therefore call SetViewRes themselves.
    if (pPane == m_pSelPane)
        return;
    if (m_pSelPane)
        m_pSelPane->SetSelected(false);
    m_pSelPane = pPane;
    m_pSelPane->SetSelected(true);
    oPatrolList->SetViewRes(pPane, pPane->GetRes());
}

bool ViewConfigDlg::AdaptRes(CViewRes& oRes)
{
    CServiceManager* svc = Svc();
    CChannelBean chn;
    // The order of the calls matters, since the device id comes from the channel just read.
    CDeviceBean dev;
    // The channel's own device, by its full id; the key that finds it again
    // is its code, or its id for a device without one.
    if (!svc || svc->GetChnInfo(oRes.lChnId, chn) != SVC_OK || svc->DevGetElement(chn.lDevId, dev) != SVC_OK)
        return false;
    // A device without a code and with the id 57 gets the key "57".
    oRes.strDevCode = dev.strDevCode.empty() ? std::to_string(dev.lDevId) : dev.strDevCode;
    // A failed stream adaptation is not an error for the caller: the stream becomes 255 and the
    // result is still true. False means that the service, the channel or its device could not be
    // read.
    if (svc->StreamTypeAdapt(oRes.lChnId, oRes.strDevCode, CurrentLayout(), oRes.nStream) != SVC_OK)
        oRes.nStream = 255;
    return true;
}

void ViewConfigDlg::OnBindRes(ViewConfigPane* pPane, CViewRes oViewRes)
{
    if (!pPane)
        return;
    // Only channels have a device code and a stream to adapt; a sequence resource is bound as it
    // came.
    if (oViewRes.nType == 0 && oViewRes.lChnId > 0)
        AdaptRes(oViewRes);
    // The pane must hold the new resource first, because OnSelPane reads it back to select the
    // matching tree node and to fill the list.
    pPane->SetRes(oViewRes);
    OnSelPane(pPane);
    AddResItem(oViewRes);
    // Needed when the pane was already selected, as OnSelPane then returns before it updates the
    // list.
    oPatrolList->SetViewRes(pPane, oViewRes);
}

// Binds the channels to consecutive panes from nFirstPane and stops at the last shown pane. With 4
// panes shown, a start at 2 and 5 channels, panes 2 and 3 are filled and the other 3 channels are
// left out.
void ViewConfigDlg::FillPanes(const QList<CHN_ID>& listChn, int nStream, int nFirstPane)
{
    // A negative start counts as the first pane.
    int k = qMax(0, nFirstPane);
    for (CHN_ID lChnId : listChn) {
        if (k >= ShownPanes())
            break;
        ViewConfigPane* pane = m_listPane.at(k);
        // The old resource's mark is taken away while the pane still holds it; after SetRes it
        // could no longer be looked up there.
        if (pane->IsBound())
            DelResItem(pane->GetRes());
        CViewRes res;
        res.nType = 0;
        res.lChnId = lChnId;
        res.nStream = nStream;
        if (!AdaptRes(res)) {
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Get DeviceBean fail."));
            break;
        }
        pane->SetRes(res);
        pane->SetBound(true);
        AddResItem(res);
        ++k;
    }
}

void ViewConfigDlg::OnDragAdd(QList<CHN_ID>& oChnList, int lStream, int lPaneId)
{
    // Works on a separate list, so changes to the sender's list do not reach the loop in
    // FillPanes.
    const QList<CHN_ID> copy = oChnList;
    FillPanes(copy, lStream, lPaneId);
    oChn->ClearChecked();
    OnSelPane(Pane(lPaneId));
    // If the drop landed on the pane that was already selected, OnSelPane left the list alone, so
    // it is reloaded here.
    if (m_pSelPane)
        oPatrolList->SetViewRes(m_pSelPane, m_pSelPane->GetRes());
}

void ViewConfigDlg::OnBatchAdd()
{
    QList<CHN_ID> listChn;
    if (!oChn->GetCheckedChnList(listChn, true))
        return;
    // Filling starts at the selected pane, so one is required. This is checked before the stream
    // question, to spare the user a pointless choice.
    if (!m_pSelPane) {
        ViewEditorError(tr("Please select a window."));
        return;
    }
    int stream = 0;
    int chosen = 0;
    if (g_chooseViewStream) {
        chosen = g_chooseViewStream(stream);
    } else {
        PlaySelectStream chooser(this);
        chosen = chooser.exec();
        stream = chooser.GetStreamType();
    }
    // Both branches count 1 as confirmed, which is the value of QDialog::Accepted. After anything
    // else the panes and the ticks in the channel tree stay as they are.
    if (chosen != 1)
        return;
    FillPanes(listChn, stream, m_pSelPane->GetNumber());
    oChn->ClearChecked();
    // The selection has not moved, yet its pane has a new resource, so the list has to be reloaded
    // explicitly.
    oPatrolList->SetViewRes(m_pSelPane, m_pSelPane->GetRes());
}

void ViewConfigDlg::OnChangeStream(void* pPane, int nStream)
{
    auto* pane = static_cast<ViewConfigPane*>(pPane);
    // The pointer arrives as void* and is only compared with the known panes here. It is not
    // dereferenced unless it is one of them, which also rules out null.
    if (!m_listPane.contains(pane))
        return;
    // The resource is copied, changed in one field and set again, so the pane's other values
    // survive.
    CViewRes res = pane->GetRes();
    res.nStream = nStream;
    pane->SetRes(res);
}

void ViewConfigDlg::OnChangePreset(void* pPane, CHN_ID lChnId, int nPreset)
{
    auto* pane = static_cast<ViewConfigPane*>(pPane);
    if (!m_listPane.contains(pane))
        return;
    CViewRes res = pane->GetRes();
    // The channel is stored together with the preset, so the two stay matched in the pane.
    res.lChnId = lChnId;
    res.nPreset = nPreset;
    pane->SetRes(res);
}

void ViewConfigDlg::OnDeleteAll(void* pPane)
{
    auto* pane = static_cast<ViewConfigPane*>(pPane);
    if (!m_listPane.contains(pane))
        return;
    // The mark goes first, because the next line replaces the resource that tells which mark to
    // remove.
    DelResItem(pane->GetRes());
    pane->SetRes(CViewRes());
}

void ViewConfigDlg::AddResItem(CViewRes oViewRes)
{
    // Type 1 is a sequence resource, identified by nPatrolId. Other types count as channels and
    // need a positive channel id, so a resource with neither changes no marks.
    if (oViewRes.nType == 1) {
        oPatrol->AddBindPatrol(oViewRes.nPatrolId);
        oPatrol->DelayResetModel();
    } else if (oViewRes.lChnId > 0) {
        oChn->AddBindChn(oViewRes.lChnId);
        oChn->DelayRefresh();
    }
}

void ViewConfigDlg::DelResItem(CViewRes oViewRes)
{
    // Mirrors the tests in AddResItem. A change to one must be made in the other, or marks would
    // stay behind in the trees.
    if (oViewRes.nType == 1) {
        oPatrol->RemoveBindPatrol(oViewRes.nPatrolId);
        oPatrol->DelayResetModel();
    } else if (oViewRes.lChnId > 0) {
        oChn->RemoveBindChn(oViewRes.lChnId);
        oChn->DelayRefresh();
    }
}

void ViewConfigDlg::CollectPanes()
{
    // Panes beyond the layout are written as empty resources instead of being skipped. With 4
    // panes shown, keys 0 to 3 take the panes' resources and the remaining ones are cleared, so
    // entries from a larger layout are not saved again.
    for (int i = 0; i < kPanes; ++i)
        m_oView.mapRes[i] = i < ShownPanes() ? m_listPane.at(i)->GetRes() : CViewRes();
}

void ViewConfigDlg::UpdateBean()
{
    CollectPanes();
    // Both texts are stored as UTF-8, which is how LoadView reads them back.
    m_oView.strName = oNameEdit->text().toStdString();
    m_oView.strDesc = oDescEdit->toPlainText().toStdString();
    m_oView.nLayout = CurrentLayout();
}

void ViewConfigDlg::on_btnOK_clicked()
{
    if (oNameEdit->text().isEmpty()) {
        ViewEditorError(tr("Please enter the view name."));
        return;
    }
    // The view must be brought up to date from the controls before it is sent, since nothing else
    // copies the name, remarks and layout into it.
    UpdateBean();
    CServiceManager* svc = Svc();
    const int rc = m_bAdd ? svc->ViewAddElement(m_oView) : svc->ViewModifyElement(m_oView);
    // On failure the dialog stays open with the user's entries, so that they can be changed and
    // sent again.
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void ViewConfigDlg::on_btnCancel_clicked()
{
    // Nothing needs to be undone, as the edits were made to the dialog's own copy of the view and
    // to its panes.
    reject();
}
