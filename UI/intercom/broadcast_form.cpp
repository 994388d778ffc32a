/*
 * Builds a broadcast page: a channel tree on the left, the list of chosen channels and a control
 * bar on the right. Changes to the list go through one gate, which either asks the service to
 * modify a running broadcast or rebuilds the table locally when none runs. The service's answers
 * come back as voice states, and each of these is stored first and then redrawn as table rows and
 * control bar. The table and m_lstChnId are refilled together, so a channel the service cannot
 * look up leaves both. Service events are gathered for 500 ms before a refresh.
 */
#include "broadcast_form.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "intercomplayctrl.h"
#include "voicestate.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const char* const kBroadcastSource = "UI/broadcast_form";
// The service's filter of the channels that can broadcast.
const unsigned int kBroadcastChannelMask = 32;
const int kRowHeight = 36;
// The order is shared with the header labels and the widths array in the BroadcastForm
// constructor, so a new column must be added in all three places.
enum Column
{
    ColCheck,
    ColNo,
    ColName,
    ColType,
    ColStatus,
    ColAudio,
    ColOperation,
    ColumnCount
};
// Registered while the program's statics are initialised, so the pointer type is known to Qt's
// meta-object system before a form exists.
const int g_broadcastEventType = qRegisterMetaType<CEventBean*>("CEventBean*");

// Converts to the list type the service's broadcast calls take, keeping the order of the ids.
std::list<long long> IdList(const QList<CHN_ID>& listChn)
{
    return std::list<long long>(listChn.begin(), listChn.end());
}

// Wraps bare ids as result entries so that RebuildTable can take them. Just lId is filled in;
// nResult keeps its default, and InsertRow reads it only while a broadcast runs.
std::list<CBatchTaskResult> EntriesOf(const QList<CHN_ID>& listChn)
{
    std::list<CBatchTaskResult> entries;
    for (CHN_ID id : listChn) {
        CBatchTaskResult entry;
        entry.lId = id;
        entries.push_back(entry);
    }
    return entries;
}

// SVC_OK stays silent. Callers pass kSvcMissing when there is no service object, so that case is
// reported through the same path as a failed call.
void ShowError(int nCode)
{
    if (nCode != SVC_OK)
        ShowSvcError(nCode);
}

} // namespace

// ---- BroadcastPanel ------------------------------------------------------------

BroadcastPanel::BroadcastPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("BroadcastPanel"));
    InitTree(true, false, false, false);
}

// Narrows the tree to device categories 0, 4 and 5 before the general filter has its say. A device
// rejected here leaves bKeepNode as the caller set it.
bool BroadcastPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    const int cls = oDev.nDevCategory;
    if (cls != 0 && cls != 4 && cls != 5)
        return false;
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

// The same channel type and mask are used here and in the two loaders below, so the tree offers
// the same kind of channel whichever way it is filled.
void BroadcastPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    LoadChannels(setDev, CHN_TYPE_AUDIO, kBroadcastChannelMask, mapChn);
}

void BroadcastPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    // Emptied before the service is looked up, so the caller gets an empty list, not earlier
    // entries, when the service is missing.
    listChn.clear();
    CServiceManager* svc = Svc();
    ShowLoadError(svc ? svc->OrgGetExtChnList(lOrgId, CHN_TYPE_AUDIO, kBroadcastChannelMask, listChn) : kSvcMissing);
}

void BroadcastPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    ShowLoadError(svc ? svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_AUDIO, kBroadcastChannelMask, listChn) : kSvcMissing);
}

// ---- BroadcastForm -------------------------------------------------------------

BroadcastForm::BroadcastForm(QWidget* parent) : QWidget(parent)
{
    // Refers to the constant once so that the compiler does not report it as unused.
    Q_UNUSED(g_broadcastEventType);
    setObjectName(QStringLiteral("BroadcastForm"));
    resize(661, 419);
    // Must be filled before the loop at the end of the constructor, which subscribes to each group
    // listed here.
    m_lstEventGroup = {EVENT_GROUP_BROADCAST, EVENT_GROUP_DEVICE};

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    frame2->setFrameShape(QFrame::NoFrame);
    frame2->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame2);
    auto* frame2Layout = new QVBoxLayout(frame2);
    frame2Layout->setObjectName(QStringLiteral("verticalLayout_5"));
    frame2Layout->setSpacing(0);
    frame2Layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, frame2);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(0);
    frame2Layout->addWidget(splitter);

    // Left: the tree and "Add".
    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("oLeftPanel"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* treeFrame = new QFrame(left);
    treeFrame->setObjectName(QStringLiteral("frame"));
    treeFrame->setFrameShape(QFrame::NoFrame);
    treeFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    leftLayout->addWidget(treeFrame, 1);
    auto* treeLayout = new QVBoxLayout(treeFrame);
    treeLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    treeLayout->setSpacing(0);
    treeLayout->setContentsMargins(10, 0, 1, 0);
    auto* btnGroup = new QPushButton(tr("Audio Channel"), treeFrame);
    btnGroup->setObjectName(QStringLiteral("btnGroup"));
    btnGroup->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    treeLayout->addWidget(btnGroup);
    oGroup = new BroadcastPanel(treeFrame);
    treeLayout->addWidget(oGroup);
    auto* addRow = new QHBoxLayout;
    addRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    addRow->setSpacing(0);
    addRow->setContentsMargins(14, 9, 14, 5);
    btnAdd = new CustomMainBtn(left);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(tr("Add"));
    btnAdd->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    btnAdd->setFixedHeight(30);
    addRow->addWidget(btnAdd);
    leftLayout->addLayout(addRow);

    // Right: the list and the control bar.
    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("oRightPanel_2"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("oRightPanel"));
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* listHead = new QFrame(right);
    listHead->setObjectName(QStringLiteral("horizontalFrame"));
    auto* listHeadLayout = new QHBoxLayout(listHead);
    listHeadLayout->setObjectName(QStringLiteral("horizontalLayout"));
    listHeadLayout->setSpacing(0);
    listHeadLayout->setContentsMargins(10, 0, 0, 1);
    btnList = new QPushButton(tr("Broadcast List"), listHead);
    btnList->setObjectName(QStringLiteral("btnList"));
    listHeadLayout->addWidget(btnList);
    rightLayout->addWidget(listHead);
    auto* toolFrame = new QFrame(right);
    toolFrame->setObjectName(QStringLiteral("horizontalFrame1"));
    auto* toolLayout = new QHBoxLayout(toolFrame);
    toolLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    toolLayout->setContentsMargins(9, 5, 0, 5);
    btnDel = new CustomIconBtn(toolFrame);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(tr("Delete"));
    btnDel->setIconSize(QSize(24, 24));
    toolLayout->addWidget(btnDel);
    toolLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    oSearchEdit = new SearchEdit(toolFrame);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->setMinimumWidth(180);
    toolLayout->addWidget(oSearchEdit);
    rightLayout->addWidget(toolFrame);
    tableWidget = new CustomTableWdt(right);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFrameShape(QFrame::NoFrame);
    rightLayout->addWidget(tableWidget, 1);
    oPlayCtrl = new IntercomPlayCtrl(right);
    rightLayout->addWidget(oPlayCtrl);

    // Binds on_btnAdd_clicked and on_btnDel_clicked by object name, so it has to run after the
    // children exist and while the button is still called "btnAdd". Renaming that button first, as
    // happens just below, would leave its slot unconnected.
    QMetaObject::connectSlotsByName(this);

    frame2->setObjectName(QStringLiteral("AudioFrame"));
    treeFrame->setObjectName(QStringLiteral("BehPanelBackgroud"));
    btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    btnAdd->setObjectName(QStringLiteral("BroadAddBtn"));
    right->setObjectName(QStringLiteral("BehTopRightFrame"));
    listHead->setObjectName(QStringLiteral("BroadTopRightFrame"));
    btnList->setObjectName(QStringLiteral("BroadPanelCtrl"));
    toolFrame->setObjectName(QStringLiteral("BroadTopRightFrameNoLine"));
    btnDel->SetIconIds(18, 19, 20);

    oPlayCtrl->SetBroadcastSkin(1);
    oPlayCtrl->m_bIntercomMode = false;
    // Extra width goes to the right side when the window grows. The sizes act as proportions: 300
    // to 900 gives the tree about a quarter of whatever width is available.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});

    tableWidget->SetCheckAllEnabled(true);
    tableWidget->setColumnCount(ColumnCount);
    tableWidget->SetHeaderLabels({QStringLiteral("√"), tr("No."), tr("Name"), tr("Type"), tr("Status"), tr("Audio"), tr("Operation")});
    // One width for each column from ColCheck (0) to ColAudio (5), six in all. The loop stops
    // before ColOperation (6), which has no entry here, so reading on would run past the array.
    const int widths[] = {30, 80, 220, 95, 200, 150};
    for (int c = 0; c < ColOperation; ++c)
        tableWidget->setColumnWidth(c, widths[c]);
    // The vertical header sets the row height even though it is hidden below.
    tableWidget->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // "No." numbers the rows already.
    tableWidget->verticalHeader()->hide();

    connect(oSearchEdit, &SearchEdit::input_changed, this, &BroadcastForm::onFilter);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_mute, this, &BroadcastForm::OnSetMute);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_silent, this, &BroadcastForm::OnSetSilent);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &BroadcastForm::OnSetMicVolTimer);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &BroadcastForm::OnSetSpeakerVol);
    connect(oPlayCtrl, &IntercomPlayCtrl::ctrl_broadcast, this, &BroadcastForm::OnCtrlBroadcast);
    for (tagEventGroup group : m_lstEventGroup)
        ServiceEvents::Connect(this, {group}, &BroadcastForm::OnReportEvent);
    // Brings the control bar in line with the initial voice state before the first one arrives
    // from the service.
    oPlayCtrl->RefreshState(m_oVoiceState);
}

BroadcastForm::~BroadcastForm()
{
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// Judged from the last state SetVoiceState stored, not by asking the service. A start or stop
// requested here therefore counts once a new voice state has come in.
bool BroadcastForm::BroadcastRunning() const { return VoiceState::BroadcastRunning(m_oVoiceState); }

// Refills the table and m_lstChnId in one pass. An id is kept just when InsertRow could give it a
// row, so channels that no longer exist drop out of the list that the next start or change would
// send.
void BroadcastForm::RebuildTable(const std::list<CBatchTaskResult>& listEntries)
{
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    tableWidget->slotAllCheckedChanged(0, true);
    m_lstChnId.clear();
    for (const CBatchTaskResult& entry : listEntries)
        if (InsertRow(entry))
            m_lstChnId.append(entry.lId);
}

// EntriesOf copies the ids before RebuildTable clears m_lstChnId; clearing first would lose the
// list.
void BroadcastForm::RebuildFromOwnList() { RebuildTable(EntriesOf(m_lstChnId)); }

// Adds a row for the channel or updates the one it already has, and returns whether the channel
// has a row afterwards. Rows are matched by the id stored in the "No." item, not by their
// position. A channel the service cannot look up loses its existing row and yields false.
bool BroadcastForm::InsertRow(CBatchTaskResult oBroadcastChn)
{
    int row = -1;
    for (int r = 0; r < tableWidget->rowCount() && row < 0; ++r) {
        QTableWidgetItem* item = tableWidget->item(r, ColNo);
        if (item && item->data(Qt::UserRole).toLongLong() == oBroadcastChn.lId)
            row = r;
    }
    CChannelBean chn;
    chn.nChnType = CHN_TYPE_AUDIO;
    CServiceManager* svc = Svc();
    if (!svc || svc->GetChnInfo(oBroadcastChn.lId, chn) != SVC_OK) {
        if (row >= 0)
            tableWidget->removeRow(row);
        return false;
    }
    if (row < 0) {
        row = tableWidget->rowCount();
        tableWidget->insertRow(row);
        // Hidden until all its cells are set; the last step of this block then shows the row if it
        // passes the filter.
        tableWidget->setRowHidden(row, true);
        auto* check = new QCheckBox;
        // The table is the connection's context object, so the lambda is disconnected when the
        // table is destroyed and cannot run on it afterwards.
        connect(check, &QCheckBox::stateChanged, tableWidget, [this](int state) { tableWidget->slotAllCheckedChanged(state); });
        tableWidget->SetCellWidget(row, ColCheck, check, false);
        auto* no = new TableWidgetItemEx;
        no->SetText(QString::number(row + 1));
        // The channel id travels with the row. Deleting and switching audio read it from here,
        // because the visible number is just the position plus one and says nothing about the
        // channel.
        no->setData(Qt::UserRole, QVariant(qlonglong(oBroadcastChn.lId)));
        tableWidget->setItem(row, ColNo, no);
        auto* name = new TableWidgetItemEx;
        name->SetText(VoiceState::ChannelName(chn));
        name->setData(Qt::UserRole, QVariant(qlonglong(oBroadcastChn.lId)));
        tableWidget->setItem(row, ColName, name);
        auto* type = new TableWidgetItemEx;
        type->SetText(chn.oAudioChn.nCamAudio != 0 ? tr("IPC") : tr("NVR"));
        tableWidget->setItem(row, ColType, type);
        auto* status = new TableWidgetItemEx;
        tableWidget->setItem(row, ColStatus, status);
        auto* combo = new CustomBaseComboBox(nullptr);
        combo->setEditable(false);
        combo->setView(new QListView(this));
        // The item data, 1 for on and 0 for off, is what findData looks up below and what
        // OnComboxSelChanged sends to the service.
        combo->addItem(tr("On"), 1);
        combo->addItem(tr("Off"), 0);
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &BroadcastForm::OnComboxSelChanged);
        tableWidget->SetCellWidget(row, ColAudio, combo, true);
        auto* cell = new QWidget;
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(20, 0, 10, 0);
        cellLayout->setAlignment(Qt::AlignLeft);
        auto* del = new CustomTranPicBtn(cell);
        del->SetIconIds(18, 19, 20);
        del->setToolTip(tr("Delete"));
        connect(del, &QPushButton::clicked, this, &BroadcastForm::OnDelChn);
        cellLayout->addWidget(del);
        tableWidget->SetCellWidget(row, ColOperation, cell, false);
        // Same test as onFilter, so a channel added while a search is active obeys it. With the
        // filter "lob", "Lobby 1" is shown and "Gate" stays hidden; an empty filter matches all
        // names.
        tableWidget->setRowHidden(row, !VoiceState::ChannelName(chn).contains(m_strFilter, Qt::CaseInsensitive));
    }
    // The status follows the service's list while a broadcast runs.
    if (QTableWidgetItem* status = tableWidget->item(row, ColStatus)) {
        QString text;
        // With no broadcast running the text stays empty, which also wipes the status left in an
        // existing row.
        if (BroadcastRunning())
            text = oBroadcastChn.nResult == SVC_OK ? tr("Broadcast in use")
                                                   : TxtErrCode::GetInstance()->GetErrTextInSentence(oBroadcastChn.nResult);
        // The cast holds because the items of this column are created above as TableWidgetItemEx.
        static_cast<TableWidgetItemEx*>(status)->SetText(text);
    }
    if (auto* combo = qobject_cast<QComboBox*>(tableWidget->GetCellWidget(row, ColAudio))) {
        // "On" needs three things: a running broadcast, a channel that joined without error, and
        // its audio flag set. Otherwise the box shows no choice (-1), not "Off". Setting the index
        // from code does not emit activated, so nothing is sent to the service here.
        const bool on = BroadcastRunning() && oBroadcastChn.nResult == SVC_OK && chn.bBroadcastAudio != 0;
        combo->setCurrentIndex(on ? combo->findData(1) : -1);
        combo->setEnabled(false);
    }
    return true;
}

// The single way in for adding and deleting. While a broadcast runs, only the service is asked and
// the table stays untouched, also when the call fails; the rows change when the next voice state
// reaches SetVoiceState. With no broadcast the new list takes effect at once.
void BroadcastForm::ApplyList(const QList<CHN_ID>& listChn)
{
    if (BroadcastRunning()) {
        std::list<long long> ids = IdList(listChn);
        CServiceManager* svc = Svc();
        ShowError(svc ? svc->AvModifyBroadcast(ids) : kSvcMissing);
        return;
    }
    RebuildTable(EntriesOf(listChn));
}

void BroadcastForm::on_btnAdd_clicked()
{
    QList<CHN_ID> checked;
    if (!oGroup->GetCheckedChnList(checked, true, true))
        return;
    bool overflow = false;
    const QList<CHN_ID> list = VoiceState::AddChannels(m_lstChnId, checked, overflow);
    // The notice does not cancel the addition: the list AddChannels returned is applied either
    // way.
    if (overflow)
        ShowNotice(MSG_KIND_ERROR, tr("Up to %1 channels are allowed.").arg(VoiceState::kMaxBroadcastChannels));
    ApplyList(list);
    oGroup->ClearChecked();
}

// Finds the row by geometry, as a widget in a cell does not know its row and rows shift when
// others are removed. The position is mapped to the viewport, the system rowAt expects.
// Unscrolled, with no row hidden and rows 36 high, a cell starting at y = 72 is row 2. Returns -1
// for null or where there is no row.
int BroadcastForm::RowOfCellWidget(QWidget* pWidget) const
{
    if (!pWidget)
        return -1;
    const QPoint pos = pWidget->mapTo(tableWidget->viewport(), QPoint(0, 0));
    return tableWidget->rowAt(pos.y());
}

void BroadcastForm::OnDelChn()
{
    // sender() is the clicked button, and its parent is the cell container made in InsertRow. A
    // call that does not come from a signal has no sender, ends with row -1 and is logged.
    auto* btn = qobject_cast<QWidget*>(sender());
    const int row = RowOfCellWidget(btn ? btn->parentWidget() : nullptr);
    if (row < 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kBroadcastSource, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* item = tableWidget->item(row, ColNo);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kBroadcastSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Works on a copy, because m_lstChnId must keep matching the table until ApplyList or a later
    // voice state rebuilds both.
    QList<CHN_ID> list = m_lstChnId;
    list.removeAll(static_cast<CHN_ID>(item->data(Qt::UserRole).toLongLong()));
    ApplyList(list);
}

// Collects the ids of the checked rows and hands over the shortened list in a single call, so a
// running broadcast is modified once, not once for each row. An empty table is ignored silently,
// while a table with nothing checked gets a notice.
void BroadcastForm::on_btnDel_clicked()
{
    if (tableWidget->rowCount() == 0)
        return;
    QList<CHN_ID> list = m_lstChnId;
    bool any = false;
    for (int row = tableWidget->rowCount() - 1; row >= 0; --row) {
        auto* check = qobject_cast<QCheckBox*>(tableWidget->GetCellWidget(row, ColCheck));
        QTableWidgetItem* item = tableWidget->item(row, ColNo);
        if (check && check->isChecked() && item) {
            list.removeAll(static_cast<CHN_ID>(item->data(Qt::UserRole).toLongLong()));
            any = true;
        }
    }
    if (!any) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one record."));
        return;
    }
    ApplyList(list);
}

// Filtering hides rows and leaves m_lstChnId alone, so hidden channels still take part when a
// broadcast starts. The text is kept for rows that InsertRow adds later.
void BroadcastForm::onFilter(QString str)
{
    m_strFilter = str;
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        QTableWidgetItem* item = tableWidget->item(row, ColName);
        if (!item)
            continue;
        tableWidget->setRowHidden(row, !item->text().contains(str, Qt::CaseInsensitive));
    }
    tableWidget->slotAllCheckedChanged(0, false);
}

// Stopping is sent at once without any checks, which lets InitForm and the closing page call it
// whether or not a broadcast runs. Starting first passes the two checks below.
void BroadcastForm::OnCtrlBroadcast(bool bStart)
{
    CServiceManager* svc = Svc();
    if (!bStart) {
        ShowError(svc ? svc->AvStopBroadcast() : kSvcMissing);
        return;
    }
    // The pending check comes first, so the user is not asked to stop two-way audio while an
    // earlier request is still being processed.
    if (IsVoiceRequestPending() || !ConfirmStopTwoWayAudio())
        return;
    if (m_lstChnId.isEmpty()) {
        // Nothing to broadcast: no request is sent, and the control bar is set back to the stored
        // state.
        oPlayCtrl->RefreshState(m_oVoiceState);
        return;
    }
    std::list<long long> ids = IdList(m_lstChnId);
    ShowError(svc ? svc->AvStartBroadcast(ids) : kSvcMissing);
}

// True means the start must be given up. States 1 and 3 count as pending, the first while audio is
// being opened and the second while it is being closed. A missing service gives false, so that the
// caller goes on and reports kSvcMissing itself.
bool BroadcastForm::IsVoiceRequestPending()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CVoiceOpenState state;
    state.nState = 0;
    state.nChnId = -1;
    // A state not read stops the broadcast as a pending request would.
    if (const int rc = svc->QueryVoiceStatus(state)) {
        ShowSvcError(rc);
        return true;
    }
    if (state.nState != 1 && state.nState != 3)
        return false;
    CChannelBean chn;
    // The lookup serves the message alone. If the channel cannot be named the request still counts
    // as pending, and the start is dropped without a box.
    if (svc->GetChnInfo(state.nChnId, chn) == SVC_OK) {
        const QString text = state.nState == 1
                                 ? tr("Still processing the request to start audio from %1. Please wait.").arg(VoiceState::ChannelName(chn))
                                 : tr("Still processing the request to close audio from %1. Please wait.").arg(VoiceState::ChannelName(chn));
        MyMessagBox::ShowMessage(MSGBOX_OK, text);
    }
    return true;
}

// True means the start may go on: no talk is running, the user agreed, or the talking channel
// cannot be looked up and so cannot be named in the question.
bool BroadcastForm::ConfirmStopTwoWayAudio()
{
    if (!VoiceState::TalkRunning(m_oVoiceState))
        return true;
    CChannelBean chn;
    chn.nChnType = CHN_TYPE_AUDIO;
    CServiceManager* svc = Svc();
    if (!svc || svc->GetChnInfo(m_oVoiceState.lTalkChnId, chn) != SVC_OK)
        return true;
    return MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Two-way audio is in use with channel %1. Stop now?").arg(VoiceState::ChannelName(chn))) == 1;
}

void BroadcastForm::SetVoiceState(const CVoiceStateInfo& oState)
{
    // Stored before the rebuild, because InsertRow decides status and audio through
    // BroadcastRunning, which reads this copy.
    m_oVoiceState = oState;
    // A broadcast handle makes the service's list, with its results, the one shown. Without a
    // handle, a non-empty list just redraws the form's own channels: with 5 and 7 in m_lstChnId
    // and only 5 in the state, both rows stay. With neither, the table and m_lstChnId are emptied.
    if (oState.hBroadcast != 0)
        RebuildTable(oState.lstBroadcastChn);
    else if (!oState.lstBroadcastChn.empty())
        RebuildFromOwnList();
    else
        RebuildTable({});
    RefreshStatus();
}

void BroadcastForm::RefreshStatus() { oPlayCtrl->RefreshState(m_oVoiceState); }

void BroadcastForm::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_BROADCAST_CHANGED && ev.Type() != SVC_EVENT_CHANNELS_CHANGED)
        return;
    // One timer at a time: events that arrive during the 500 ms wait do not start another. The
    // refresh slot that runs lowers the flag.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    if (ev.Type() == SVC_EVENT_CHANNELS_CHANGED)
        QTimer::singleShot(500, this, &BroadcastForm::OnRefreshChnList);
    else
        QTimer::singleShot(500, this, &BroadcastForm::OnRefreshBroadcast);
}

void BroadcastForm::OnRefreshBroadcast()
{
    // Lowered before the service is called, so an event raised during the call can schedule the
    // next refresh.
    m_bRefreshPending = false;
    // What it finds comes as the service's broadcast event.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvRefreshBroadcastStatus(), SvcWhy::Event);
}

// Looks up each listed channel and rebuilds at the first one that is gone; if all are found, the
// table is left as it is.
void BroadcastForm::OnRefreshChnList()
{
    m_bRefreshPending = false;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (CHN_ID id : m_lstChnId) {
        CChannelBean chn;
        if (svc->GetChnInfo(id, chn) != SVC_OK) {
            RebuildFromOwnList();
            // The loop must end here, since the rebuild has just cleared and refilled the list it
            // walks over.
            return;
        }
    }
}

void BroadcastForm::OnSetMute(bool bMute)
{
    CServiceManager* svc = Svc();
    ShowError(svc ? (bMute ? svc->AvMicClose() : svc->AvMicOpen()) : kSvcMissing);
}

void BroadcastForm::OnSetSilent(bool bSilent)
{
    CServiceManager* svc = Svc();
    ShowError(svc ? (bSilent ? svc->AvSpeakerClose() : svc->AvSpeakerOpen()) : kSvcMissing);
}

// A dragged slider sends at most one volume per 200 ms, always the latest.
void BroadcastForm::OnSetMicVolTimer(int nVolume)
{
    // Stored before the gate is tested, so moves made during the wait still count. With 10, 40 and
    // 70 inside 200 ms, the 10 starts the timer and 70 is what gets sent. A single move is also
    // sent after the wait, not at once.
    m_nMicVol = nVolume;
    if (!m_bCanSetMicVol)
        return;
    m_bCanSetMicVol = 0;
    QTimer::singleShot(200, this, &BroadcastForm::OnSetMicVol);
}

void BroadcastForm::OnSetMicVol()
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvSetMicVolume(m_nMicVol) : kSvcMissing;
    // Reopened whatever the result and before the error is shown, so a failed send does not block
    // later slider moves.
    m_bCanSetMicVol = 1;
    ShowError(rc);
}

// Unlike the microphone volume, each change goes straight to the service without a delay.
void BroadcastForm::OnSetSpeakerVol(int nVolume)
{
    CServiceManager* svc = Svc();
    ShowError(svc ? svc->AvSetSpeakerVolume(nVolume) : kSvcMissing);
}

void BroadcastForm::OnComboxSelChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    auto* combo = qobject_cast<QComboBox*>(sender());
    const int row = RowOfCellWidget(combo ? combo->parentWidget() : nullptr);
    // Passing this test also proves that combo is not null, as a null one gives row -1; the call
    // at the end relies on that.
    if (row < 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kBroadcastSource, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* item = tableWidget->item(row, ColNo);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kBroadcastSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    CServiceManager* svc = Svc();
    ShowError(svc ? svc->AvCtrlBroadcastVoice(item->data(Qt::UserRole).toLongLong(), combo->currentData().toInt()) : kSvcMissing);
}

// Called by the audio page each time it is initialised. The stop request goes out first, then the
// tree is reloaded. With m_lstChnId empty, a start sends nothing until channels are added or a
// voice state brings some.
void BroadcastForm::InitForm()
{
    OnCtrlBroadcast(false);
    oGroup->ReloadTree();
    m_lstChnId.clear();
}
