/*
 * Shows the recording plan of the camera picked in a tree and lets the user switch it on or off,
 * edit it, save it and copy it to other cameras. A new selection first offers to save the old
 * camera's edits, then reads the new plan into m_saved and m_working. Table edits stay in the plan
 * editor until PullPlan fetches them, so comparing, saving and copying all pull first. Copies
 * finish later: service events number each batch and report its cameras one by one, and m_copies
 * holds the tally until the last has answered.
 */
#include "recplanform.h"

#include "recplan_edit.h"
#include "recplan_logic.h"
#include "recplancopyto.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"

#include "SvcEvents.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {
// Kinds of the background-task event of a schedule copy.
const int kCopyStarted = 2;
const int kCopyResult = 3;

// Registered while the program loads, before any page exists. Qt needs the type registered before
// a queued signal can carry it.
const int g_noticeType = qRegisterMetaType<RecPlanCopyNotice>("RecPlanCopyNotice");
} // namespace

// ---- RecPlanChnPanel -----------------------------------------------------------

RecPlanChnPanel::RecPlanChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("RecPlanChnPanel"));
    InitTree(false, false, false, false);
}

void RecPlanChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, RecPlanLogic::kScheduleChannelMask, mapChn) : kSvcMissing;
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

void RecPlanChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, RecPlanLogic::kScheduleChannelMask, listChn) : kSvcMissing;
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

// ---- RecPlanForm ---------------------------------------------------------------

RecPlanForm::RecPlanForm(QWidget* parent) : PageForm(parent)
{
    Q_UNUSED(g_noticeType);
    setObjectName(QStringLiteral("RecPlanForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(1);
    outer->addWidget(splitter);

    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("frameRecPlanSptLeft"));
    left->setMinimumWidth(150);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(10, 10, 0, 0);
    auto* title = new QLabel(tr("Camera"), left);
    title->setObjectName(QStringLiteral("label_3"));
    title->setFixedHeight(25);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    leftLayout->addWidget(title);
    m_pTree = new RecPlanChnPanel(left);
    m_pTree->setObjectName(QStringLiteral("groupPanelWidget"));
    leftLayout->addWidget(m_pTree);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("rpf_group1"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(10, 0, 10, 10);
    auto* top = new QFrame(right);
    top->setObjectName(QStringLiteral("s2lBotTopFrame"));
    top->setFixedHeight(40);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setSpacing(6);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_pEnable = new CustomCheck(top);
    m_pEnable->setObjectName(QStringLiteral("openCheckBox"));
    topLayout->addWidget(m_pEnable);
    m_pStorage = new QPushButton(tr("Storage Capacity"), top);
    m_pStorage->setObjectName(QStringLiteral("localStorageBtn"));
    topLayout->addWidget(m_pStorage);
    topLayout->addStretch();
    rightLayout->addWidget(top);
    m_pUnread = new UnreadNote(tr("The recording schedule could not be read."), right);
    rightLayout->addWidget(m_pUnread);
    m_pPlan = new RecPlanEdit(right);
    m_pPlan->setObjectName(QStringLiteral("oLocalPlan"));
    m_pPlan->setMinimumHeight(500);
    rightLayout->addWidget(m_pPlan, 1);
    auto* buttons = new QHBoxLayout;
    m_pSave = new CustomMainBtn(right);
    m_pSave->setObjectName(QStringLiteral("oLocalSaveBtn"));
    m_pSave->setText(tr("Save"));
    m_pSave->setFixedHeight(30);
    m_pCopy = new CustomSecBtn(right);
    m_pCopy->setObjectName(QStringLiteral("oLocalCopyBtn"));
    m_pCopy->setText(tr("Copy To"));
    m_pCopy->setFixedHeight(30);
    buttons->addWidget(m_pSave);
    buttons->addWidget(m_pCopy);
    buttons->addStretch();
    rightLayout->addLayout(buttons);
    // A cleared plan must not pass for the camera's schedule.
    m_pUnread->Guard({m_pEnable, m_pStorage, m_pPlan, m_pSave, m_pCopy});
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // Must run after the widgets are named and before the renames below:
    // on_localStorageBtn_clicked is found through the name localStorageBtn, which the button loses
    // a few lines on.
    QMetaObject::connectSlotsByName(this);
    m_pEnable->SetText(tr("Enable"));
    left->setObjectName(QStringLiteral("PanelBackgroud1InRecplan"));
    title->setObjectName(QStringLiteral("PanelCtrl1"));
    right->setObjectName(QStringLiteral("PanelBackgroud1"));
    m_pStorage->setObjectName(QStringLiteral("CommandLinkBtn"));
    m_pStorage->setCursor(Qt::PointingHandCursor);
    // The tree panel built above has polished the page's widgets under
    // their first names; the style sheet addresses the new ones.
    for (QWidget* w : {static_cast<QWidget*>(left), static_cast<QWidget*>(title), static_cast<QWidget*>(right),
                       static_cast<QWidget*>(m_pStorage)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    // Sized only now: a layout run earlier would polish the widgets under
    // their old object names, and the style sheet would miss them.
    splitter->setSizes({260, 1000});
    // No camera is chosen yet, so there is nothing to edit or save.
    SetControlsEnabled(false);
    m_pPlan->SetPlan(m_working.oPlan);
    m_pTree->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PLAN_TREE_BACKGROUND));
    connect(m_pTree, &DevicePanel::sel_changed, this, &RecPlanForm::OnSelChanged);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI, EVENT_GROUP_TASK}, &RecPlanForm::onEventReport);
}

RecPlanForm::~RecPlanForm() = default;

QPushButton* RecPlanForm::SaveButton() const { return m_pSave; }
QPushButton* RecPlanForm::CopyButton() const { return m_pCopy; }

void RecPlanForm::InitPage()
{
    m_pTree->DelayRefresh();
    // Goes through LoadCamera, so edits still open when the page is initialised again are offered
    // for saving before it is blanked.
    LoadCamera(-1);
}

void RecPlanForm::OnSessionEnding(bool bSessionOpen)
{
    if (bSessionOpen) {
        AskSaveChanges();
        // The session goes on until the next login: the camera shows what is
        // stored now, the answer's save or the plan without the edits.
        ShowCamera(m_lCurChn);
        return;
    }
    // Once the session is closed the edits are dropped without a question, as ShowCamera, unlike
    // LoadCamera, does not ask.
    ShowCamera(-1);
}

void RecPlanForm::showEvent(QShowEvent* event)
{
    PageForm::showEvent(event);
    TxtRc::SetDefaultBtn(m_pSave);
}

// Sets the whole group in one go, including whether the storage button is visible. A caller that
// wants an exception for one control must make it after this call, or it is overwritten.
void RecPlanForm::SetControlsEnabled(bool bEnabled)
{
    m_pCopy->setEnabled(bEnabled);
    m_pSave->setEnabled(bEnabled);
    m_pStorage->setVisible(bEnabled);
    m_pEnable->SetEnabled(bEnabled);
    m_pPlan->SetEditEnabled(bEnabled);
}

void RecPlanForm::OnSelChanged()
{
    // A negative id means no channel is selected, for instance when another kind of node is, and
    // the page is then blanked.
    const qint64 id = m_pTree->GetCurItemId(TREE_NODE_CHANNEL);
    LoadCamera(id >= 0 ? id : -1);
}

void RecPlanForm::PullPlan()
{
    // Replaces only the plan part of m_working; the enable flag and the other fields are changed
    // directly by this page.
    m_pPlan->GetPlan(m_working.oPlan);
}

// Not a pure query: it pulls the table into m_working first, and AskSaveChanges relies on that
// when it sends m_working. Only the five parts compared here count as a change.
bool RecPlanForm::IsChanged()
{
    PullPlan();
    return m_working.nEnable != m_saved.nEnable || m_working.nStorageSupport != m_saved.nStorageSupport
           || m_working.nHolidaySupport != m_saved.nHolidaySupport || m_working.oStoreSrc != m_saved.oStoreSrc
           || m_working.oPlan != m_saved.oPlan;
}

void RecPlanForm::AskSaveChanges()
{
    // ShowCamera enables Save only after a plan has been read. For a camera that is offline or
    // failed to load, m_working still holds the plan of the one before, and without this test that
    // plan could be offered for saving to the wrong camera.
    if (!m_pSave->isEnabled() || m_lCurChn < 0 || !IsChanged())
        return;
    // On any answer but 1 the stored plan stays as it is, and both callers go on to ShowCamera,
    // which discards the edits.
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("The recording schedule has been changed. Save the settings?")) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->CameraSetLocalRecordPlan(m_lCurChn, m_working) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    else
        ShowNotice(MSG_KIND_INFO, tr("Configuration succeeded"));
}

void RecPlanForm::LoadCamera(long long lChnId)
{
    // Must come first: the save goes to m_lCurChn, which ShowCamera overwrites.
    AskSaveChanges();
    ShowCamera(lChnId);
}

void RecPlanForm::ShowCamera(long long lChnId)
{
    // Blanking and locking come before anything that can fail, so each early return below leaves
    // an empty, locked page instead of the last camera's plan.
    m_pEnable->SetChecked(false);
    SetControlsEnabled(false);
    m_pPlan->ClearPlan();
    m_lCurChn = lChnId;
    if (lChnId == -1) {
        // With no camera there is no failed read to tell of, so the note is given a success.
        m_pUnread->Take(SVC_OK);
        return;
    }
    m_lCurDev = SvcDeviceOfChannel(lChnId);
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    int rc = svc ? svc->DevGetElement(m_lCurDev, dev) : kSvcMissing;
    // This has to stop on kSvcMissing too, since svc is used without a check further down.
    if (!m_pUnread->Take(rc))
        return;
    // An offline device is not an error: the page stays blank and locked, with no message.
    if (!SvcStatusIsOnline(dev.nStatus))
        return;
    CLocalRecordPlanBean record;
    rc = svc->CameraGetLocalRecordPlan(lChnId, record);
    // A camera without recording plans has not failed to answer, so the note is given a success.
    // The branch below then shows the record as it came, locked.
    if (!m_pUnread->Take(rc == SVC_ERR_NOT_SUPPORTED ? SVC_OK : rc))
        return;
    // Both copies start out equal, so IsChanged reports only what happens from here on.
    m_saved = record;
    m_working = record;
    if (rc == SVC_ERR_NOT_SUPPORTED) {
        m_pPlan->SetPlan(record.oPlan);
        SetControlsEnabled(false);
        return;
    }
    m_pPlan->SetHolidayEnabled(record.nHolidaySupport != 0);
    m_pPlan->SetPlan(record.oPlan);
    SetControlsEnabled(true);
    if (record.nEnable) {
        m_pEnable->SetChecked(true);
        // Has to follow SetControlsEnabled(true), which shows the button whatever the camera
        // supports.
        m_pStorage->setVisible(record.nStorageSupport != 0);
    } else {
        m_pEnable->SetChecked(false);
        // A plan that is off is locked as a whole, then Save, the check box and Copy are released,
        // so it can still be switched on, saved or copied. The storage button stays hidden.
        SetControlsEnabled(false);
        m_pSave->setEnabled(true);
        m_pEnable->SetEnabled(true);
        m_pCopy->setEnabled(true);
    }
}

void RecPlanForm::on_openCheckBox_clicked()
{
    if (!m_pEnable->IsChecked()) {
        // Switching off touches only the page: nothing reaches the camera until Save is pressed.
        m_working.nEnable = 0;
        SetControlsEnabled(false);
        m_pPlan->ClearPlan();
        m_pSave->setEnabled(true);
        m_pEnable->SetEnabled(true);
        m_pCopy->setEnabled(true);
        return;
    }
    SetControlsEnabled(true);
    CServiceManager* svc = Svc();
    CLocalRecordPlanBean record;
    const int rc = svc ? svc->CameraGetDefaultLocalRecordPlan(m_lCurChn, record) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // Switching on starts from the default plan, not from the stored one. The whole record is
    // replaced, so the source type and the enable flag must be set after this copy or they would
    // be lost.
    m_working = record;
    m_working.oStoreSrc.nSrcType = 0;
    m_working.nEnable = 1;
    m_pStorage->setVisible(m_working.nStorageSupport != 0);
    m_pPlan->SetHolidayEnabled(m_working.nHolidaySupport != 0);
    m_pPlan->SetPlan(m_working.oPlan);
}

void RecPlanForm::on_oLocalSaveBtn_clicked()
{
    // Without this pull the camera would get the plan as it was last fetched, without the newest
    // table edits.
    PullPlan();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->CameraSetLocalRecordPlan(m_lCurChn, m_working) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Configuration succeeded"));
    // Only a successful save moves the reference copy. After a failed one the edits still count as
    // changed, and leaving the camera asks about them again.
    m_saved = m_working;
}

void RecPlanForm::on_oLocalCopyBtn_clicked()
{
    // The dialog is given the camera's device, not the camera, because its tree offers the cameras
    // of that device.
    RecPlanCopyTo dlg(std::list<long long>{m_lCurDev}, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    std::list<long long> cameras;
    dlg.GetCheckedChannels(cameras);
    // The copy takes what the table shows now, including edits not yet saved to this camera.
    PullPlan();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->CopyRecplan(cameras, m_working, 0) : kSvcMissing;
    // A refused copy is said at once; each camera's result comes with the batch.
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // Remembers the cameras in the order they were sent. The batch has no number yet, and the
    // start event is matched to this entry by comparing the whole list, so the order must be kept.
    CopyWatch watch;
    watch.listCameras = QList<qint64>(cameras.begin(), cameras.end());
    m_copies.append(watch);
}

void RecPlanForm::on_localStorageBtn_clicked()
{
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    if (const int rc = svc ? svc->DevGetElement(m_lCurDev, dev) : kSvcMissing)
        ShowSvcError(rc);
}

void RecPlanForm::onEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED) {
        m_pTree->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PLAN_TREE_BACKGROUND));
        return;
    }
    if (ev.Type() != SVC_EVENT_BACKGROUND_TASK)
        return;
    RecPlanCopyNotice notice;
    notice.nKind = static_cast<int>(ev.Param3());
    // The kind decides which payload is read: a start brings the batch number and the camera list,
    // a result brings one camera's outcome with its own batch number. An event of another kind, or
    // without its payload, is dropped.
    if (const std::list<long long>* cameras = ev.BatchDevices(); notice.nKind == kCopyStarted && cameras) {
        notice.nBatch = static_cast<int>(ev.Param1());
        for (long long id : *cameras)
            notice.listCameras.append(id);
    } else if (const CNewSubRecplanBean* result = ev.BatchResult(); notice.nKind == kCopyResult && result) {
        notice.nBatch = result->nBatchId;
        notice.lCamera = result->lDevId;
        notice.nResult = result->nResult;
    } else {
        return;
    }
    OnCopyNotice(notice);
}

void RecPlanForm::OnCopyNotice(RecPlanCopyNotice notice)
{
    if (notice.nKind == kCopyStarted) {
        for (CopyWatch& watch : m_copies)
            if (watch.nBatch == 0 && watch.listCameras == notice.listCameras) {
                watch.nBatch = notice.nBatch;
                break;
            }
        return;
    }
    for (int i = 0; i < m_copies.size(); ++i) {
        CopyWatch& watch = m_copies[i];
        // An entry still at 0 is waiting for its start event and must not match a result, even one
        // that carries batch 0.
        if (watch.nBatch == 0 || watch.nBatch != notice.nBatch)
            continue;
        (notice.nResult == SVC_OK ? watch.nSucceeded : watch.nFailed)++;
        // Nothing is shown until the last camera answers. For three cameras the first two results
        // return here; the third, with one failure among them, gives "2 succeeded, 1 failed" as an
        // error.
        if (watch.nSucceeded + watch.nFailed < watch.listCameras.size())
            return;
        const QString text = tr("Recording schedule copied: %1 succeeded, %2 failed.").arg(watch.nSucceeded).arg(watch.nFailed);
        ShowNotice(watch.nFailed ? MSG_KIND_ERROR : MSG_KIND_INFO, text);
        // watch refers to an element of m_copies, so the text is built before the removal and
        // watch must not be used after it.
        m_copies.removeAt(i);
        return;
    }
}
