/*
 * Builds the alarm-to-wall task editor and moves a scene between the service, the canvas and the
 * stored task. The constructor makes the form, puts the canvas into local mode, fills the wall
 * combo and then loads the stored task or the wall it was given. From then on the canvas holds the
 * only working copy of the layout: wall changes, splices, sorting and channel playback act on it,
 * and the OK handler reads it back, adds name and remarks and sends it to the service. The toolbar
 * is bound to the canvas again after a wall change or a splice loads a new scene. The channel
 * panel supplies the channels to play and follows the pane selection.
 */
#include "alarmconfig_walldlg.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "framework/treemodel.h"
#include "video/playselectstream.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/config/wallsplitdlg.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const char kWallDlgLogSource[] = "UI/alarmconfig_walldlg";
// Channel lists of the task editor: video channels (capability mask 1).
const unsigned int kTaskChnMask = CHN_FLAG_VIDEO;
// Longest task name, given to the name field's input rule in BuildForm; on_btnOK_clicked itself
// tests only for an empty name.
const int kTaskNameMax = 64;
const int kTaskRemarksMax = 128;

// Decodes by the string's length, not up to a terminator. The way back is toStdString in
// on_btnOK_clicked, which also uses UTF-8, so names and remarks survive a load and store
// unchanged.
QString TaskUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

} // namespace

// ---- WallTaskChnPanel

WallTaskChnPanel::WallTaskChnPanel(QWidget* parent) : DevicePanel(parent)
{
    setObjectName(QStringLiteral("WallTaskChnPanel"));
}

// Passes the node kind together with the id. Without a model the call does nothing.
void WallTaskChnPanel::SelectChannel(CHN_ID lChnId)
{
    if (m_model)
        m_model->SetCurItem(QVariant::fromValue<qint64>(lChnId), TREE_NODE_CHANNEL);
}

bool WallTaskChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // Encoding devices only: the recorders and cameras a wall can decode.
    if (oDev.nDevType != 0 && oDev.nDevType != 4 && oDev.nDevType != 5)
        return false;
    // A device of type 0, 4 or 5 still has to pass the base filter, which also decides on
    // bKeepNode. For a type refused above, bKeepNode stays as the caller set it.
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

// Adds video channels for the given devices. Without a service the map is left as it came and no
// error is shown; a nonzero result of the read is reported.
void WallTaskChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int rc = svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, kTaskChnMask, mapChn))
        ShowLoadError(rc);
}

void WallTaskChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    // Cleared first, so a missing service leaves an empty list rather than the caller's old
    // entries.
    listChn.clear();
    CServiceManager* svc = Svc();
    ShowLoadError(svc ? svc->OrgGetExtChnList(lOrgId, CHN_TYPE_VIDEO, kTaskChnMask, listChn) : kSvcMissing);
}

// ---- AlarmConfigWallDlg

AlarmConfigWallDlg::AlarmConfigWallDlg(COMMON_ID lTaskId, WALL_ID lWallId, QWidget* parent)
    : DialogEx(parent), m_lTaskId(lTaskId), m_bAdd(lTaskId == -1)
{
    // Creates every widget the lines below use, so it has to come first.
    BuildForm();
    // Before anything is loaded: from here on nothing the operator does on
    // the canvas is sent to a wall.
    m_pCanvas->SetOperateMode(WallScene::OperateLocal);
    // Must run before a task is loaded or a wall preselected: both look the wall up among the
    // combo's items, and an empty combo would find none.
    LoadWallList();
    if (m_bAdd) {
        // A combo selects its first item as it is filled. Clearing that makes the operator choose,
        // and on_btnOK_clicked refuses to store while the index is negative.
        m_pWalls->setCurrentIndex(-1);
        if (lWallId != -1) {
            // A wall that LoadWallList did not offer gives -1 here, and the new task then opens
            // with no wall chosen.
            const int index = m_pWalls->findData(QVariant::fromValue<qlonglong>(lWallId));
            if (index >= 0) {
                m_pWalls->setCurrentIndex(index);
                // Called directly because setCurrentIndex does not emit activated, the signal
                // OnSelWall is connected to.
                OnSelWall(index);
            }
        }
    } else {
        // Only an existing task can turn the flag false; a new one keeps the member's initial
        // true, so exec() opens the dialog.
        m_bLoaded = LoadTask();
    }
    // Bound after the scene is loaded, for both the new and the stored task; ShowScene does not
    // touch the toolbar.
    m_pToolBar->SetCurScene(m_pCanvas);
    m_pToolBar->HideLed();
    SetCurPane(nullptr);
}

AlarmConfigWallDlg::~AlarmConfigWallDlg() = default;

// Lays out, from top to bottom, the name and wall row, the channel tree beside the canvas and its
// toolbar, the remarks and the buttons. Signals are connected at the end, when every widget they
// need exists.
void AlarmConfigWallDlg::BuildForm()
{
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AlarmConfigWallDlg"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    resize(1100, 756);
    setWindowTitle(tr("Alarm to Video Wall Task Info"));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(10, 50, 10, 10);
    outer->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_top"));
    top->setSpacing(10);
    auto* nameLabel = new QLabel(tr("Name"), this);
    nameLabel->setObjectName(QStringLiteral("labName"));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("editName"));
    m_pName->setFixedWidth(200);
    m_pName->SetInputRule(1, kTaskNameMax, 1);
    auto* wallLabel = new QLabel(tr("Video Wall"), this);
    wallLabel->setObjectName(QStringLiteral("labWall"));
    m_pWalls = new CustomBaseComboBox(this);
    m_pWalls->setObjectName(QStringLiteral("cbxWall"));
    m_pWalls->setMinimumWidth(200);
    m_pWalls->setView(new QListView(m_pWalls));
    top->addWidget(nameLabel);
    top->addWidget(m_pName);
    top->addSpacing(20);
    top->addWidget(wallLabel);
    top->addWidget(m_pWalls);
    top->addStretch();
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_middle"));
    middle->setSpacing(10);
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("PanelBackgroud"));
    left->setFixedWidth(250);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    auto* title = new QPushButton(tr("Video Channel"), left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    // This button serves as a caption: nothing is connected to it, and it stays out of the tab
    // order.
    title->setFocusPolicy(Qt::NoFocus);
    leftLayout->addWidget(title);
    auto* playRow = new QHBoxLayout;
    playRow->setContentsMargins(10, 6, 10, 6);
    playRow->setSpacing(6);
    m_pPlayToScreen = new CustomComBtn(left);
    m_pPlayToScreen->setText(tr("Play on Screen"));
    m_pPlayToScreen->setObjectName(QStringLiteral("btnPlayToScreen"));
    m_pPlayToScreen->setToolTip(tr("Play on Screen"));
    m_pPlayToWall = new CustomComBtn(left);
    m_pPlayToWall->setText(tr("Play on Wall"));
    m_pPlayToWall->setObjectName(QStringLiteral("btnPlayToWall"));
    m_pPlayToWall->setToolTip(tr("Play on Wall"));
    playRow->addWidget(m_pPlayToScreen);
    playRow->addWidget(m_pPlayToWall);
    leftLayout->addLayout(playRow);
    m_pTree = new WallTaskChnPanel(left);
    m_pTree->InitTree(true, true, true, false);
    leftLayout->addWidget(m_pTree, 1);
    middle->addWidget(left);

    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    // Created without a parent; adding it to the layout of the right frame below makes that frame
    // its owner.
    m_pCanvas = new WallScene(true);
    m_pCanvas->setObjectName(QStringLiteral("oWallArea"));
    m_pCanvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The wall stays big enough to lay windows out on in a dialog made small.
    m_pCanvas->setMinimumSize(480, 270);
    rightLayout->addWidget(m_pCanvas, 1);
    m_pToolBar = new WallCtrlPanel(right);
    m_pToolBar->bSpliceOffered = true;
    rightLayout->addWidget(m_pToolBar);
    middle->addWidget(right, 1);
    outer->addLayout(middle, 1);

    auto* remarksRow = new QHBoxLayout;
    remarksRow->setObjectName(QStringLiteral("horizontalLayout_remarks"));
    remarksRow->setSpacing(10);
    auto* remarksLabel = new QLabel(tr("Remarks"), this);
    remarksLabel->setObjectName(QStringLiteral("labRemarks"));
    remarksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pRemarks = new MulitLineEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("editRemarks"));
    m_pRemarks->setFixedHeight(60);
    m_pRemarks->SetLengthRange(kTaskRemarksMax, 0);
    // Formatting is dropped on paste, which matches the plain text that on_btnOK_clicked stores.
    m_pRemarks->setAcceptRichText(false);
    remarksRow->addWidget(remarksLabel);
    remarksRow->addWidget(m_pRemarks, 1);
    outer->addLayout(remarksRow);

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    m_pOk = new CustomMainBtn(buttons);
    m_pOk->setObjectName(QStringLiteral("btnOK"));
    m_pOk->setText(tr("OK"));
    m_pCancel = new CustomComBtn(buttons);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pCancel->setText(tr("Cancel"));
    buttonRow->addWidget(m_pOk);
    buttonRow->addWidget(m_pCancel);
    buttonRow->addStretch();
    outer->addWidget(buttons);

    // Connected by hand: the toolbar has OK and Cancel buttons of the same
    // names for its window check mode.
    connect(m_pOk, &QPushButton::clicked, this, &AlarmConfigWallDlg::on_btnOK_clicked);
    connect(m_pCancel, &QPushButton::clicked, this, &AlarmConfigWallDlg::on_btnCancel_clicked);
    TxtRc::SetDefaultBtn(m_pOk);
    connect(m_pCanvas, &WallScene::select_changed, this, &AlarmConfigWallDlg::OnSelChanged);
    connect(m_pCanvas, &WallScene::sel_chn, this, &AlarmConfigWallDlg::OnSelCamera);
    connect(m_pPlayToScreen, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToSelScreen);
    connect(m_pPlayToWall, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToWall);
    // The signal activated fires only when the operator picks an item. LoadTask and
    // SelectShownWall can therefore set the index without reloading a wall and replacing the scene
    // on the canvas.
    connect(m_pWalls, QOverload<int>::of(&QComboBox::activated), this, &AlarmConfigWallDlg::OnSelWall);
    // In this dialog splicing and renumbering act on the task.
    connect(m_pToolBar->SplitJointButton(), &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSplitJoint);
    connect(m_pToolBar->SortButton(), &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSortByPos);
}

// The reason for a refusal was already shown by LoadTask during construction, so nothing is said
// again here.
int AlarmConfigWallDlg::exec()
{
    if (!m_bLoaded)
        return QDialog::Rejected;
    return DialogEx::exec();
}

// Refills the combo with walls whose capability was read and allows client operation, each item
// carrying its wall id. One failed wall does not stop the loop, and at most one error is shown,
// after it.
void AlarmConfigWallDlg::LoadWallList()
{
    m_pWalls->clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<CVideoWallInfo> walls;
    int rc = svc->VideoWallGetList(walls);
    for (CVideoWallInfo& wall : walls) {
        CADUCapability cap;
        // A wall whose capability was not read is not offered.
        const int capRc = svc->VideoWallGetCap(wall, cap);
        // Keeps the first error only. With three walls where the second and third fail, the first
        // is offered and the second's code is the one shown.
        if (rc == SVC_OK)
            rc = capRc;
        if (capRc == SVC_OK && cap.cClientOperate)
            m_pWalls->addItem(TaskUtf8(wall.strName), QVariant::fromValue<qlonglong>(wall.lWallId));
    }
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// Reads the task, then the wall the task names, then that wall's capability, each step only if the
// one before succeeded. The widgets are touched after all three, so a failure leaves the form as
// it was built.
bool AlarmConfigWallDlg::LoadTask()
{
    CServiceManager* svc = Svc();
    if (!svc) {
        ShowSvcError(SVC_ERR_FAILED);
        return false;
    }
    CVideoWallScene scene;
    CVideoWallInfo wall;
    CADUCapability cap;
    int rc = svc->AlarmGetTask(m_lTaskId, scene);
    if (rc == 0)
        rc = svc->VideoWallGetWall(scene.lWallId, wall);
    if (rc == 0)
        rc = svc->VideoWallGetCap(wall, cap);
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    m_pName->setText(TaskUtf8(scene.strName));
    m_pRemarks->setPlainText(TaskUtf8(scene.strRemarks));
    // If LoadWallList left this wall out, the index becomes -1 and on_btnOK_clicked asks for a
    // wall.
    m_pWalls->setCurrentIndex(m_pWalls->findData(QVariant::fromValue<qlonglong>(scene.lWallId)));
    // The same adjustment OnSelWall makes, so a stored task and a freshly picked wall give the
    // canvas the same capability.
    if (wall.nWallType == VIDEO_WALL_JN && !cap.nLayerSupport)
        cap.nSplitMode = 0;
    // LED entries are not handed to the canvas, in line with the toolbar's hidden LED controls.
    scene.listLed.clear();
    ShowScene(wall, cap, scene);
    return true;
}

// The wall and its capability go in before the scene that is laid out on them; sorting comes last
// because it works on the loaded windows.
void AlarmConfigWallDlg::ShowScene(const CVideoWallInfo& oWall, const CADUCapability& oCap, const CVideoWallScene& oScene)
{
    m_pCanvas->SetWall(oWall, oCap);
    m_pCanvas->LoadScene(oScene);
    m_pCanvas->SortByPos();
}

// Uses setCurrentIndex, which does not emit activated, so resetting the combo does not run
// OnSelWall again. An id of zero or less means that the canvas shows no wall.
void AlarmConfigWallDlg::SelectShownWall()
{
    const WALL_ID shown = m_pCanvas->GetWallInfo().lWallId;
    m_pWalls->setCurrentIndex(shown > 0 ? m_pWalls->findData(QVariant::fromValue<qlonglong>(shown)) : -1);
}

// Starts a new layout on the wall now selected in the combo; the index argument is ignored because
// the combo itself is read. The layout shown before is replaced once all reads succeed.
void AlarmConfigWallDlg::OnSelWall(int nIndex)
{
    Q_UNUSED(nIndex);
    if (m_pWalls->currentIndex() < 0)
        return;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const WALL_ID wallId = m_pWalls->currentData().toLongLong();
    CVideoWallInfo wall;
    CADUCapability cap;
    CVideoWallScene scene;
    // The results go into locals, so a failure in any of the three reads leaves the canvas and its
    // scene untouched.
    int rc = svc->VideoWallGetWall(wallId, wall);
    if (rc == 0)
        rc = svc->VideoWallGetCap(wall, cap);
    if (rc == 0)
        rc = svc->VideoWallGetCurScene(wallId, wall.nWallType, scene);
    if (rc != 0) {
        ShowSvcError(rc);
        // The combo goes back to the wall the canvas still shows, so that OK
        // never stores one wall's layout under another's name.
        SelectShownWall();
        return;
    }
    // Set by hand because on_btnOK_clicked does not fill the wall id in; it stores the one the
    // canvas scene carries.
    scene.lWallId = wallId;
    scene.oGroupWnd = CVideoWallSceneGroupWndBean();
    if (cap.nLayerSupport) {
        // Free placement: the task starts empty and windows are drawn.
        scene.listWnd.clear();
    } else {
        // Without layer support the windows of the wall's current scene are kept with their places
        // and numbers. Their split, sub-windows, patrol binding and pause state are reset, so
        // those parts of what the wall is running now do not enter the task.
        for (CVideoWallSceneWndBean& wnd : scene.listWnd) {
            wnd.nLayout = VIDEO_LAYOUT_1;
            wnd.mapSubWnd.clear();
            wnd.lPatrolBindId = 0;
            wnd.bSeqPaused = 0;
        }
        if (wall.nWallType == VIDEO_WALL_JN)
            cap.nSplitMode = 0;
    }
    scene.listLed.clear();
    // Wall first, then its scene, then the toolbar, which has to refer to the newly loaded scene;
    // renumbering comes at the end.
    m_pCanvas->SetWall(wall, cap);
    m_pCanvas->LoadScene(scene);
    m_pToolBar->SetCurScene(m_pCanvas);
    m_pToolBar->HideLed();
    m_pToolBar->HideWindowBar();
    m_pCanvas->SortByPos();
}

// The canvas's selected pane may itself be null when no window is selected, and the toolbar is
// then given null.
void AlarmConfigWallDlg::SetCurPane(WallPane* pPane)
{
    m_pToolBar->SetCurPane(pPane ? pPane : m_pCanvas->GetSelPane());
}

void AlarmConfigWallDlg::OnSelChanged()
{
    SetCurPane(nullptr);
}

// An id of zero or less is no channel, and the tree keeps its current node.
void AlarmConfigWallDlg::OnSelCamera(CHN_ID lChnId)
{
    if (lChnId <= 0)
        return;
    m_pTree->SelectChannel(lChnId);
}

// Plays one channel in the selected pane. With no selection this goes to the log only, whereas
// PlayChannels tells the operator.
void AlarmConfigWallDlg::OnPlayStream(CHN_ID lChnId, int nStream)
{
    WallPane* pane = m_pCanvas->GetSelPane();
    if (!pane) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kWallDlgLogSource, __LINE__, QStringLiteral("pSelPane is null"));
        return;
    }
    pane->PlayLive(lChnId, nStream, 0);
    // Hands the pane to the toolbar again after its content has changed.
    SetCurPane(pane);
}

// Tests for checked channels and a selected pane before asking for the stream, so the operator is
// not asked for a choice that could not be used.
void AlarmConfigWallDlg::PlayChannels(bool bScreen)
{
    QList<CHN_ID> listChn;
    if (!m_pTree->GetCheckedChnList(listChn, true))
        return;
    WallPane* pane = m_pCanvas->GetSelPane();
    if (!pane) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a window."));
        return;
    }
    PlaySelectStream dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    pane->BatchPlay(listChn, dlg.GetStreamType(), bScreen);
    // Reached only after playing: cancelling the stream dialog or having no window selected keeps
    // the checks for another try.
    m_pTree->ClearChecked();
}

void AlarmConfigWallDlg::OnPlayToSelScreen()
{
    PlayChannels(true);
}

void AlarmConfigWallDlg::OnPlayToWall()
{
    PlayChannels(false);
}

// Runs the splice dialog on the canvas's scene and rebuilds the window list from its answer.
// Cancelling changes nothing, since the canvas is loaded only after acceptance.
void AlarmConfigWallDlg::OnSplitJoint()
{
    CVideoWallScene scene = m_pCanvas->GetCurScene();
    WallSplitDlg dlg(scene, 2, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const std::list<CVideoWallSceneWndInfo> spliced = dlg.GetSpliceWnds();
    scene.listLed.clear();
    scene.listWnd.clear();
    // Rebuilt windows get distinct negative ids counting down: three windows become -1, -2 and -3.
    int nextId = -1;
    for (const CVideoWallSceneWndInfo& from : spliced) {
        // Only the fields copied below survive. Sub-windows and patrol binding keep the bean's
        // defaults, and the layout is set to VIDEO_LAYOUT_1, so a window that was split comes back
        // unsplit.
        CVideoWallSceneWndBean wnd;
        wnd.nWndId = nextId--;
        wnd.nWndNo = from.nWndNo;
        wnd.bLocked = from.bLocked;
        wnd.strName = from.strName;
        wnd.nLayer = from.nLayer;
        wnd.nLeft = from.nLeft;
        wnd.nTop = from.nTop;
        wnd.nRight = from.nRight;
        wnd.nBottom = from.nBottom;
        wnd.lChnId = from.lChnId;
        wnd.bMaximized = from.bMaximized;
        wnd.nFullScreenState = from.nFullScreenState;
        wnd.nFullScreenPane = from.nFullScreenPane;
        wnd.nLayout = VIDEO_LAYOUT_1;
        scene.listWnd.push_back(wnd);
    }
    // Replaces the windows on the canvas, so the toolbar is bound again right after.
    m_pCanvas->LoadScene(scene);
    m_pToolBar->SetCurScene(m_pCanvas);
}

void AlarmConfigWallDlg::OnSortByPos()
{
    m_pCanvas->SortByPos();
}

// Checks name and wall, then completes the canvas's scene and stores it. The dialog closes only on
// result 0; any other result is shown and the canvas keeps its layout for another try.
void AlarmConfigWallDlg::on_btnOK_clicked()
{
    if (m_pName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the task name."));
        return;
    }
    if (m_pWalls->currentIndex() < 0) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a video wall."));
        return;
    }
    CVideoWallScene scene = m_pCanvas->GetCurScene();
    // For a new task this is -1, and m_bAdd below selects the add call.
    scene.lTaskId = m_lTaskId;
    scene.strName = m_pName->text().toStdString();
    scene.strRemarks = m_pRemarks->toPlainText().toStdString();
    // std::list::sort is stable: windows of one number keep their order.
    scene.listWnd.sort([](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) { return a.nWndNo < b.nWndNo; });
    CServiceManager* svc = Svc();
    // A missing service counts as a failed store. The cast gives both branches of the conditional
    // the type int.
    const int rc = !svc ? int(SVC_ERR_FAILED) : m_bAdd ? svc->AlarmAddTask(scene)
                                                       : svc->AlarmModifyTask(scene);
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

// Nothing has to be undone: the edits live only in this dialog until OK stores them.
void AlarmConfigWallDlg::on_btnCancel_clicked()
{
    reject();
}
