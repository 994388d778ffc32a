/*
 * Runs the mapping tables of the network-keyboard page. KeyboardMapTab holds the common flow,
 * while its subclasses supply the service calls, the dialogs and the column layout. Each subclass
 * constructor ends in Init, which takes the model, loads the list through Fetch and then
 * subscribes to change events. The model works on m_lstInfo through a pointer, so every change to
 * the list has to be followed by RefreshAll. Events travel through the queued signal sendRefresh
 * and end in Reload on the GUI thread. Add, edit and delete go to the service first and touch the
 * list only after its answer.
 */
#include "admin/keyboardtabs.h"
#include "core/notice.h"
#include "core/childsignals.h"
#include "core/service_events.h"

#include "admin/keyboardeditdlg.h"
#include "admin/keyboardpickdlg.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

// Builds the controls only; there is no model yet. OnAdd, OnEdit and OnDelete use m_pModel
// unchecked, so a subclass has to call Init in its own constructor, before the user can reach the
// buttons.
KeyboardMapTab::KeyboardMapTab(QWidget* parent, const Names& names) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* toolFrame = new QFrame(this);
    toolFrame->setObjectName(QStringLiteral("ToolPanelFrame"));
    auto* toolLayout = new QVBoxLayout(toolFrame);
    toolLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    toolLayout->setSpacing(0);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* tools = new QFrame(toolFrame);
    tools->setObjectName(QStringLiteral("ToolPanel"));
    tools->setLineWidth(0);
    auto* row = new QHBoxLayout(tools);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(20, 0, 10, 0);
    m_pAdd = MakeToolbarButton(tools, names.szAdd, tr("Add"), 12, 13, 14);
    m_pDel = MakeToolbarButton(tools, names.szDel, tr("Delete"), 18, 19, 20);
    for (CustomIconBtn* btn : {m_pAdd, m_pDel}) {
        btn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        row->addWidget(btn);
    }
    row->addStretch();
    m_pSearch = new SearchEdit(tools);
    m_pSearch->setObjectName(QLatin1String(names.szSearch));
    m_pSearch->setFixedWidth(140);
    m_pSearch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(m_pSearch);
    toolLayout->addWidget(tools);
    outer->addWidget(toolFrame);
    m_pView = new TableViewEx(this);
    m_pView->setObjectName(QLatin1String(names.szTable));
    m_pView->setFrameShape(QFrame::NoFrame);
    // QAbstractItemView emits entered only while mouse tracking is on; without it mouseEnterView
    // would not follow the pointer and the hover row would stay put.
    m_pView->setMouseTracking(true);
    outer->addWidget(m_pView, 1);
    connect(m_pAdd, &QAbstractButton::clicked, this, &KeyboardMapTab::OnAdd);
    connect(m_pDel, &QAbstractButton::clicked, this, &KeyboardMapTab::OnDelete);
}

KeyboardMapTab::~KeyboardMapTab()
{
    // Detach comes first, so that the service stops calling OnNotify before the model and the list
    // go. m_bAttached is set only after a successful attach, so a tab on the sequence feed skips
    // this.
    if (CServiceManager* svc = Svc(); svc && m_bAttached)
        SvcCodeNotShown(svc->NetKBDetachDeviceUpdateEvent(this), SvcWhy::Teardown);
    // The view lets go of the model before it is deleted. The model must go here and not with the
    // child widgets: it points to m_lstInfo, a member that is destroyed before QWidget deletes the
    // children.
    m_pView->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// Must run from the subclass constructor: LoadList calls the pure virtual Fetch, which exists only
// once the object is of the subclass type. The tab owns pModel from here on and deletes it in its
// destructor.
void KeyboardMapTab::Init(KeyboardMapModel* pModel, int nEditColumn, const QList<int>& listWidth, Feed eFeed,
                          const QList<long long>& listReloadOn)
{
    m_pModel = pModel;
    m_eFeed = eFeed;
    // Stored before the feed is attached and not changed later, because OnNotify reads it on a
    // service thread without a lock.
    m_listReloadOn = listReloadOn;
    // Every later refresh keeps the name order until the user sorts otherwise.
    m_pModel->sort(2, Qt::AscendingOrder);
    m_pView->SetOperateList({OPERAT_EDIT}, nEditColumn);
    m_pView->setModel(m_pModel);
    // The header has sections to size only after setModel. With widths {25, 100, 200, 150, 150}
    // column 0, the check column, keeps its 25 pixels; the loop below then stretches columns 1 to
    // 4 over the remaining width, which overrides their own figures.
    for (int column = 0; column < listWidth.size(); ++column)
        m_pView->setColumnWidth(column, listWidth.at(column));
    for (int column = 1; column < listWidth.size(); ++column)
        m_pView->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    m_pView->setItemDelegate(new NoFocusDelegate(m_pView, this));
    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pView, &QAbstractItemView::entered, this, &KeyboardMapTab::mouseEnterView);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &KeyboardMapTab::onHeaderClicked);
    connect(m_pView, &TableViewEx::sigDevEdit, this, &KeyboardMapTab::OnEdit);
    connect(m_pSearch, &SearchEdit::input_changed, this, &KeyboardMapTab::onFilter);
    // Queued on purpose: OnNotify emits this on a service thread, and the queue moves the reload
    // to the thread of the tab, where widgets and m_lstInfo may be touched.
    connect(this, &KeyboardMapTab::sendRefresh, this, &KeyboardMapTab::refreshSlot, Qt::QueuedConnection);
    LoadList();
    // The sequence tab listens to the general service events; the others register as observers of
    // the keyboard feed. When there is no service, or the attach returns something other than 0,
    // m_bAttached stays false and no feed event reloads the tab.
    if (m_eFeed != FeedKeyboard)
        ServiceEvents::Connect(this, {EVENT_GROUP_SEQUENCE}, &KeyboardMapTab::OnServiceEvent);
    else if (CServiceManager* svc = Svc())
        m_bAttached = svc->NetKBAttachDeviceUpdateEvent(this) == 0;
}

// The keyboards' own feed, on a thread of the service: only the code is read.
void KeyboardMapTab::OnNotify(CEventBean* pEvent)
{
    // A null event is ignored. The slot gets no event data, so pEvent need not outlive this call.
    if (pEvent && m_listReloadOn.contains(pEvent->lParam3))
        emit sendRefresh();
}

// Compares the event type, where OnNotify compares lParam3; both use the same list and the same
// signal, so both kinds of event end in refreshSlot.
void KeyboardMapTab::OnServiceEvent(const SvcEvent& ev)
{
    if (m_listReloadOn.contains(ev.Type()))
        emit sendRefresh();
}

// Appends to m_lstInfo and does not clear it, which is why Reload empties the list first. After an
// error the model is refreshed all the same, so the table shows what Fetch delivered, if anything.
void KeyboardMapTab::LoadList()
{
    QList<KeyboardMapping> found;
    const int rc = Fetch(found);
    if (rc != 0)
        ShowSvcError(rc);
    m_lstInfo << found;
    m_pModel->RefreshAll();
}

void KeyboardMapTab::Reload()
{
    // Without this a list of 5 mappings would show 10 rows after the next event.
    m_lstInfo.clear();
    LoadList();
}

void KeyboardMapTab::refreshSlot()
{
    Reload();
}

void KeyboardMapTab::OnAdd()
{
    const bool accepted = RunAddDialog();
    if (accepted) {
        // The service gave the new mappings their keyboard numbers, so the rows cannot be built
        // here and the whole list is read again.
        m_lstInfo.clear();
        QList<KeyboardMapping> found;
        Fetch(found);
        m_lstInfo << found;
        m_pModel->RefreshAll();
    }
    // Also reached when the dialog was cancelled. No RefreshAll has run in that case, so the
    // viewport is repainted explicitly to remove the old check marks.
    if (ClearsChecksAfterAdd()) {
        m_pModel->ClearChecked();
        m_pModel->SyncHeaderCheck();
        m_pView->viewport()->update();
    }
}

// Works on the checked number and not on a row index. The edited mapping replaces the old one in
// place, which saves a round trip to the service; the check marks are dropped whatever the
// outcome.
void KeyboardMapTab::OnEdit()
{
    const QList<int> checked = m_pModel->CheckedNumbers();
    if (checked.size() != 1) {
        ShowNotice(MSG_KIND_INFO, tr("Please select an item."));
        return;
    }
    QList<int> used;
    KeyboardMapping current;
    // -1 stands for "no such mapping" and remains when the checked number is not in the list;
    // position then stays -1 too.
    current.nKeyboardNo = -1;
    int position = -1;
    // Runs to the end even after a match, since the dialog needs every number in use. With numbers
    // 3, 7, 9 and 7 checked, used becomes 3, 7, 9 and position 1; the mapping's own number is part
    // of used.
    for (int i = 0; i < m_lstInfo.size(); ++i) {
        used << m_lstInfo.at(i).nKeyboardNo;
        if (m_lstInfo.at(i).nKeyboardNo == checked.front()) {
            current = m_lstInfo.at(i);
            position = i;
        }
    }
    KeyboardMapping edited;
    if (RunEditDialog(current, used, edited)) {
        const int rc = Modify(edited);
        // An accepted change without a row to put it in (position -1) also takes the else branch:
        // no error is shown, but the list is read again.
        if (rc == 0 && position >= 0) {
            m_lstInfo[position] = edited;
            m_pModel->RefreshAll();
        } else {
            // Refused: show what the service holds.
            if (rc != 0)
                ShowSvcError(rc);
            Reload();
        }
    }
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
    m_pView->viewport()->update();
}

QString KeyboardMapTab::DeleteQuestion() const
{
    return tr("Are you sure you want to delete it?");
}

void KeyboardMapTab::OnDelete()
{
    const QList<int> checked = m_pModel->CheckedNumbers();
    if (checked.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more items."));
        return;
    }
    // ShowMessage returns 1 for consent; any other result leaves the list and the check marks as
    // they are.
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, DeleteQuestion(), QString(), QString()) != 1)
        return;
    // The matches are copied first because the next loop removes from m_lstInfo, which must not
    // happen while it is being iterated. A checked number that is no longer in the list finds no
    // match and is passed over.
    QList<KeyboardMapping> doomed;
    for (int number : checked)
        for (const KeyboardMapping& mapping : qAsConst(m_lstInfo))
            if (mapping.nKeyboardNo == number)
                doomed << mapping;
    // Stops at the first refusal. With 3, 5 and 8 to delete and 5 refused, 3 is gone from service
    // and list, while 5 and 8 stay in both; the check marks are cleared for all.
    for (const KeyboardMapping& mapping : qAsConst(doomed)) {
        const int rc = Remove(mapping.nKeyboardNo);
        if (rc != 0) {
            ShowSvcError(rc);
            break;
        }
        m_lstInfo.removeAll(mapping);
    }
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
    m_pModel->RefreshAll();
}

// Section 0 is the check column, so a press on its header toggles all marks; presses on other
// sections are left alone here.
void KeyboardMapTab::onHeaderClicked(int nSection)
{
    if (nSection == 0)
        m_pModel->ToggleAllChecked();
}

void KeyboardMapTab::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
    // Filtering alters the rows on show, so the header's check state is brought into line with
    // them.
    m_pModel->SyncHeaderCheck();
}

void KeyboardMapTab::mouseEnterView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

// ---- cameras

KeyboardCameraCfg::KeyboardCameraCfg(QWidget* parent)
    : KeyboardMapTab(parent, Names{"oAddCameraInfo", "oDelCameraInfo", "oCameraInfoSearch", "cameraTableView"})
{
    setObjectName(QStringLiteral("KeyboardCameraCfg"));
    resize(802, 549);
    // The model receives the address of the tab's own list, which already exists here because the
    // base class is constructed first. The Edit button sits in column 4, the last one.
    Init(new CameraInfoModelEx(m_pView, &m_lstInfo), 4, {25, 100, 200, 150, 150}, FeedKeyboard, {2});
}

// Converts the service's records to the common KeyboardMapping, with the channel id as lTargetId.
// Without a service the local list stays empty, nothing is appended and kSvcMissing goes back to
// the caller as an error code.
int KeyboardCameraCfg::Fetch(QList<KeyboardMapping>& listOut)
{
    CServiceManager* svc = Svc();
    std::list<CNetKBCameraInfo> list;
    const int rc = svc ? svc->NetKBGetCamera(list) : kSvcMissing;
    for (const CNetKBCameraInfo& info : list)
        listOut << KeyboardMapping{info.nKeyboardNo, info.nStreamType, info.lChnId};
    return rc;
}

int KeyboardCameraCfg::Modify(const KeyboardMapping& oMapping)
{
    CNetKBCameraInfo info;
    info.nKeyboardNo = oMapping.nKeyboardNo;
    info.nStreamType = oMapping.nStreamType;
    info.lChnId = oMapping.lTargetId;
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBModifyCamera(info) : kSvcMissing;
}

int KeyboardCameraCfg::Remove(int nKeyboardNo)
{
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBRemoveCamera(nKeyboardNo) : kSvcMissing;
}

bool KeyboardCameraCfg::RunAddDialog()
{
    Keyboard_Device_Dlg dialog(this);
    return dialog.exec() == QDialog::Accepted;
}

// The result comes in two parts: the dialog's signal fills oEdited and exec tells whether it
// counts. OnEdit reads oEdited only when this returns true.
bool KeyboardCameraCfg::RunEditDialog(const KeyboardMapping& oCurrent, const QList<int>& listUsed, KeyboardMapping& oEdited)
{
    KeyboardCamModifyDlg dialog(this);
    // Capturing oEdited by reference is sound because the dialog is local: the connection ends
    // with it, before the caller's variable does.
    connect(&dialog, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, [&oEdited](CNetKBCameraInfo info) {
        oEdited = KeyboardMapping{info.nKeyboardNo, info.nStreamType, info.lChnId};
    });
    CNetKBCameraInfo info;
    // When OnEdit found no mapping, the dialog gets a default-constructed record instead of the -1
    // marker.
    if (oCurrent.nKeyboardNo != -1) {
        info.nKeyboardNo = oCurrent.nKeyboardNo;
        info.nStreamType = oCurrent.nStreamType;
        info.lChnId = oCurrent.lTargetId;
    }
    dialog.SetCurrentCamInfo(info, listUsed);
    return dialog.exec() == QDialog::Accepted;
}

// ---- video walls

KeyboardHVWallCfg::KeyboardHVWallCfg(QWidget* parent)
    : KeyboardMapTab(parent, Names{"btn_AddHVWallInfo", "btn_DelHVWallInfo", "frame_HVWallInfoSearch", "HVWallTableView"})
{
    setObjectName(QStringLiteral("KeyboardHVWallCfg"));
    resize(719, 542);
    // Column 3 holds the Edit button. Either of the two listed lParam3 values triggers a reload.
    Init(new HVWallInfoModelEx(m_pView, &m_lstInfo), 3, {25, 100, 200, 100}, FeedKeyboard, {32768, 128});
}

int KeyboardHVWallCfg::Fetch(QList<KeyboardMapping>& listOut)
{
    CServiceManager* svc = Svc();
    std::list<CNetKBHVWallInfo> list;
    const int rc = svc ? svc->NetKBGetHVWall(list) : kSvcMissing;
    // The middle field is the stream type, which walls do not have, so it is 0 here and Modify
    // does not send it.
    for (const CNetKBHVWallInfo& info : list)
        listOut << KeyboardMapping{info.nKeyboardNo, 0, info.lWallId};
    return rc;
}

int KeyboardHVWallCfg::Modify(const KeyboardMapping& oMapping)
{
    CNetKBHVWallInfo info;
    info.lWallId = oMapping.lTargetId;
    info.nKeyboardNo = oMapping.nKeyboardNo;
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBModifyHVWall(info) : kSvcMissing;
}

int KeyboardHVWallCfg::Remove(int nKeyboardNo)
{
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBRemoveHVWall(nKeyboardNo) : kSvcMissing;
}

bool KeyboardHVWallCfg::RunAddDialog()
{
    Keyboard_HVWall_Dlg dialog(this);
    return dialog.exec() == QDialog::Accepted;
}

// Same exchange as for cameras, with the wall id as target and 0 as stream type.
bool KeyboardHVWallCfg::RunEditDialog(const KeyboardMapping& oCurrent, const QList<int>& listUsed, KeyboardMapping& oEdited)
{
    KeyboardHVWallModDlg dialog(this);
    connect(&dialog, &KeyboardHVWallModDlg::sendCurrentWallInfo, this, [&oEdited](CNetKBHVWallInfo& info) {
        oEdited = KeyboardMapping{info.nKeyboardNo, 0, info.lWallId};
    });
    CNetKBHVWallInfo info;
    info.lWallId = oCurrent.lTargetId;
    info.nKeyboardNo = oCurrent.nKeyboardNo;
    dialog.SetCurrentWallInfo(info, listUsed);
    return dialog.exec() == QDialog::Accepted;
}

// ---- sequence resources

KeyboardSeqResCfg::KeyboardSeqResCfg(QWidget* parent)
    : KeyboardMapTab(parent, Names{"btn_AddSeqSourceInfo", "btn_DelSeqSourceInfo", "oSeqSourceSearch", "seqresTableView"})
{
    setObjectName(QStringLiteral("KeyboardSeqResCfg"));
    resize(698, 426);
    // With FeedSequences the last argument lists event types, not lParam3 values.
    Init(new SeqResInfoModelEx(m_pView, &m_lstInfo), 3, {25, 100, 100, 100}, FeedSequences, {SVC_EVENT_SEQUENCES_CHANGED});
}

// lTargetId carries the sequence resource id on this tab; Modify and RunEditDialog map it back the
// same way.
int KeyboardSeqResCfg::Fetch(QList<KeyboardMapping>& listOut)
{
    CServiceManager* svc = Svc();
    std::list<CNetKBSeqResInfo> list;
    const int rc = svc ? svc->NetKBGetSeqRes(list) : kSvcMissing;
    for (const CNetKBSeqResInfo& info : list)
        listOut << KeyboardMapping{info.nKeyboardNo, 0, info.lSeqResId};
    return rc;
}

int KeyboardSeqResCfg::Modify(const KeyboardMapping& oMapping)
{
    CNetKBSeqResInfo info;
    info.lSeqResId = oMapping.lTargetId;
    info.nKeyboardNo = oMapping.nKeyboardNo;
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBModifySeqRes(info) : kSvcMissing;
}

int KeyboardSeqResCfg::Remove(int nKeyboardNo)
{
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBRemoveSeqRes(nKeyboardNo) : kSvcMissing;
}

bool KeyboardSeqResCfg::RunAddDialog()
{
    Keyboard_SeqRes_Dlg dialog(this);
    return dialog.exec() == QDialog::Accepted;
}

bool KeyboardSeqResCfg::RunEditDialog(const KeyboardMapping& oCurrent, const QList<int>& listUsed, KeyboardMapping& oEdited)
{
    KeyboardSeqResModDlg dialog(this);
    connect(&dialog, &KeyboardSeqResModDlg::sendCurrentSeqResInfo, this, [&oEdited](CNetKBSeqResInfo& info) {
        oEdited = KeyboardMapping{info.nKeyboardNo, 0, info.lSeqResId};
    });
    CNetKBSeqResInfo info;
    info.lSeqResId = oCurrent.lTargetId;
    info.nKeyboardNo = oCurrent.nKeyboardNo;
    dialog.SetCurrentSeqResInfo(info, listUsed);
    return dialog.exec() == QDialog::Accepted;
}

QString KeyboardSeqResCfg::DeleteQuestion() const
{
    return tr("Do you want to delete it?");
}
