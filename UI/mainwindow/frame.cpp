#include "frame.h"

#include "auxiliarymonitorform.h"
#include "auxiliarytitleform.h"
#include "ccustomtabwidget.h"
#include "customform.h"
#include "framecentral.h"
#include "framepop.h"
#include "framestatue.h"
#include "frametitle.h"
#include "guideadddev.h"
#include "pictransferthread.h"
#include "playsoundhandle.h"
#include "sessionstate.h"

#include "access/accessctrlform.h"
#include "access/accessform.h"
#include "admin/logform.h"
#include "admin/userform.h"
#include "alarmconfig/alarmcfgpageform.h"
#include "alarms/alarmhostform.h"
#include "alarms/alarmrecordform.h"
#include "alarms/alarmviewwidget.h"
#include "analytics/behaviorform.h"
#include "analytics/mixdetectionform.h"
#include "analytics/passengerform.h"
#include "core/pop_info.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "devices/devmanageform.h"
#include "download/taskwindow.h"
#include "emap/mapform.h"
#include "face/faceform.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "framework/pinyin_manager.h"
#include "intercom/audioform.h"
#include "live/liveform.h"
#include "live/patrolform.h"
#include "live/viewconfigform.h"
#include "login/logindlg.h"
#include "playback/playbackform.h"
#include "recplan/recplanform.h"
#include "sysconfig/sysconfigdlg.h"
#include "vehicle/vehicleform.h"
#include "wall/wallconfigform.h"
#include "wall/wallform.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtCore/QStandardPaths>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kPermExit = 36;
const char* const kLogSource = "UI/frame";

const std::list<tagEventGroup> kEventGroups = {EVENT_GROUP_MAIN_5, EVENT_GROUP_MAIN_23, EVENT_GROUP_MAIN_3};

// The module buttons: capability, permissions of which one suffices
// (none: the capability alone decides).
struct ModuleRule
{
    int nCapability;
    std::vector<int> vecPermission;
};
const ModuleRule kModules[PAGE_BTN_COUNT] = {
    {0, {}},           {1, {0}},          {4, {1}},          {15, {3, 4}},      {7, {7, 8}},
    {3, {9}},          {8, {2}},          {9, {}},           {13, {35}},        {2, {11}},
    {11, {5, 6}},      {12, {13}},        {10, {14, 15}},    {14, {16, 17, 18, 19}},
    {18, {20, 21, 22, 23, 24}},           {19, {25, 26, 27, 28}},               {5, {31}},
    {6, {32}},         {16, {}},          {17, {}},          {23, {38, 39, 40, 41}},
    {24, {}},          {20, {}},          {21, {37}},        {22, {29, 30}},
};

// The module button of each page.
const int kPageButton[TAB_PAGE_NONE] = {0, 1, 1, 1, 1, 2, 3, 4, 22, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 23, 16, 17, 18, 19, 24, 20};

// The page each module button opens; -1 where it opens no page.
const int kButtonPage[PAGE_BTN_COUNT] = {0, -1, 5, 6, 7, 9, 10, 11, -1, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 25, -1, 8, 19, 24};

// The login-time build: progress step, then the pages with their capability.
struct BuildStep
{
    int nStep;
    std::vector<std::pair<TAB_PAGE_E, int>> vecPages;
};
const BuildStep kBuild[] = {
    {1, {{TAB_PAGE_HOME, 0}}},
    {2, {{TAB_PAGE_LIVE_1, 1}, {TAB_PAGE_LIVE_2, 1}, {TAB_PAGE_LIVE_3, 1}, {TAB_PAGE_LIVE_4, 1}}},
    {3, {{TAB_PAGE_PLAYBACK, 4}}},
    {4, {{TAB_PAGE_ALARM_CONFIG, 8}}},
    {5, {{TAB_PAGE_ALARM_RECORD, 9}}},
    {6, {{TAB_PAGE_EMAP, 15}}},
    {7, {{TAB_PAGE_VIEW, 3}}},
    {8, {{TAB_PAGE_VIDEO_WALL, 7}, {TAB_PAGE_WALL_CONFIG, 20}}},
    {9, {{TAB_PAGE_SEQUENCE, 2}}},
    {10, {{TAB_PAGE_AUDIO, 11}, {TAB_PAGE_PEOPLE_COUNTING, 12}}},
    {12, {{TAB_PAGE_ALARM_PANEL, 10}}},
    {13, {{TAB_PAGE_DOOR_ACCESS, 14}}},
    {14, {{TAB_PAGE_FACE, 18}}},
    {15, {{TAB_PAGE_FACE_ACCESS, 23}}},
    {16, {{TAB_PAGE_VEHICLE, 19}, {TAB_PAGE_MIX_DETECTION, 22}, {TAB_PAGE_BEHAVIOR, 21}, {TAB_PAGE_DEVICES, 5},
          {TAB_PAGE_USERS, 6}, {TAB_PAGE_RECORD_PLAN, 16}, {TAB_PAGE_OPERATION_LOG, 17}}},
};

// "a_b__c" -> a, b: the saved live history ends at the first empty part.
std::list<CHN_ID> ParseHistory(const QString& text)
{
    std::list<CHN_ID> ids;
    for (const QString& part : text.split(QLatin1Char('_'), Qt::KeepEmptyParts)) {
        if (part.isEmpty())
            break;
        ids.push_back(part.toLongLong());
    }
    return ids;
}

// "a%%c" -> a, 0, c.
std::list<long long> ParseSubTypes(const QString& text)
{
    std::list<long long> ids;
    for (const QString& part : text.split(QLatin1Char('%'), Qt::KeepEmptyParts))
        ids.push_back(part.toLongLong());
    return ids;
}

QRect AvailableArea(const QWidget* w)
{
    QScreen* scr = w->screen();
    if (!scr)
        scr = QGuiApplication::primaryScreen();
    return scr ? scr->availableGeometry() : QRect(0, 0, 1280, 800);
}

} // namespace

Frame::Frame(QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    BuildForm();
    setObjectName(QStringLiteral("CustomTabPane"));
    m_normalPos = QPoint(0, 0);
    m_normalRect = QRect(0, 0, 1280, 800);
    m_nLastLivePage = TAB_PAGE_LIVE_1;

    m_pTransferMutex = new QMutex(QMutex::Recursive);
    m_pLoginDlg = LoginDlg::GetInstance();
    m_pGuide = new GuideAddDev(nullptr);
    m_pAttendance = new QProcess(nullptr);

    for (PageForm*& page : m_arrPages)
        page = nullptr;
    CCustomTabWidget* tabs = TabBar();
    tabs->SetPageArea(m_pBody->GetPageLayout(), this);
    tabs->InitTabs(m_arrPages, true);
    tabs->InitMenuActions();

    m_pClearTimer = new QTimer(this);
    m_pClearTimer->setSingleShot(true);
    connect(m_pClearTimer, &QTimer::timeout, this, &Frame::slotClearTimerOut);
    m_pClearTimer->start(1000);
    m_bMax = false;

    m_pFramePop = new FramePop(nullptr);
    m_pFramePop->hide();
    m_pFramePop->setParent(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    m_pFramePop->SetFrame(this);
    m_pCelebrate = new Celebrate;
    m_pCelebrate->SetHost(this);
    m_pCelebrate->hide();

    PlacePopPanel();
    m_pAlarmView = new AlarmViewWidget(5, nullptr);
    connect(m_pStatus->AlarmPageButton(), &QPushButton::clicked, this, &Frame::OnShowAlarmPage);
    m_pAlarmView->hide();
    m_bFirstAlarmView = true;
    connect(m_pFramePop, &FramePop::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_pStatus->AlarmButton(), &QPushButton::clicked, this, &Frame::slotPopShow);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    CCustomizedInfo custom;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetSysConfig(900, &custom);
    setWindowTitle(QString::fromUtf8(custom.strAppName.c_str()) + QStringLiteral("            "));

    m_pSound = new PlaySoundHandle(nullptr);
    connect(m_pAttendance, &QProcess::errorOccurred, this, QOverload<QProcess::ProcessError>::of(&Frame::slotStartFailed));

    connect(m_pTitle, &FrameTitle::showMax, this, &Frame::showMax);
    connect(m_pTitle, &FrameTitle::showMin, this, &Frame::showMin);
    connect(m_pTitle, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(m_pTitle, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(m_pTitle, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    connect(m_pTitle, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    connect(m_pTitle, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(m_pTitle, &FrameTitle::sigShowConfigGuide, this, &Frame::slotShowConfigGuide);
    connect(m_pTitle, &FrameTitle::sigFrameTitleGotoLive, this, &Frame::slotConfigGuideLive);
    connect(m_pBody, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &Frame::OnDragTabOut);
    connect(m_pTitle->GetMenuButtonGroup(), QOverload<int>::of(&QButtonGroup::buttonClicked), this, &Frame::showTab_slot);
    connect(m_pStatus, &FrameStatue::hide_frame_pop, this, &Frame::OnHideFramePop);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_view, this, &Frame::showAlarmViewSlot, Qt::QueuedConnection);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_pAlarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
    connect(m_pFramePop, &FramePop::showViewSig, this, &Frame::showViewSlot);
    connect(this, &Frame::report_event, this, &Frame::OnReportEvent, Qt::QueuedConnection);
    connect(this, &Frame::sendSoundText, m_pSound, &PlaySoundHandle::OnPlayAlarmSound);

    PinyinManager::GetInstance();

    const QRect area = AvailableArea(this);
    setGeometry(area);
    const int width = area.right() - area.left() + 1;
    MyMessagBox* box = MyMessagBox::GetInstance();
    box->pMainFrame = this;
    box->nScreenWidth = width;
    PopInfo* pop = PopInfo::GetInstance();
    pop->pMainFrame = this;
    pop->nScreenWidth = width;

    if (CServiceManager* svc = CServiceManager::GetInstance())
        for (tagEventGroup group : kEventGroups)
            svc->AttachServiceEvent(this, group);
}

Frame::~Frame()
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        for (tagEventGroup group : kEventGroups)
            svc->DetachServiceEvent(this, group);
    // The guide waits for a device add still running and stops listening
    // before the service goes.
    delete m_pGuide;
    m_pGuide = nullptr;
    // Pages still hosted by an auxiliary window come back first, so each
    // page is deleted once, by the table.
    for (AuxiliaryMonitorForm* aux : m_listAux) {
        aux->TitleBar()->GetTabWidget()->CloseAllPages();
        delete aux;
    }
    m_listAux.clear();
    for (PageForm*& page : m_arrPages) {
        delete page;
        page = nullptr;
    }
    delete m_pCelebrate;
    delete m_pAlarmView;
    delete m_pFramePop;
    m_pFramePop = nullptr;
    delete m_pTitle;
    m_pTitle = nullptr;
    delete m_pBody;
    m_pBody = nullptr;
    delete m_pStatus;
    m_pStatus = nullptr;
    delete m_pSound;
    m_pSound = nullptr;
    for (QThread* worker : m_vecTransfer) {
        worker->requestInterruption();
        worker->quit();
        worker->wait();
        delete worker;
    }
    m_vecTransfer.clear();
    delete m_pTransferMutex;
    PopInfo::DestroyInstance();
    MyMessagBox::DestroyInstance();
    TxtErrCode::DestroyInstance();
}

void Frame::BuildForm()
{
    setObjectName(QStringLiteral("Frame"));
    resize(1280, 800);
    setMinimumSize(1280, 800);
    setMaximumSize(16777215, 16777215);
    setWindowIcon(QIcon(QStringLiteral("pic/custom/app.png")));
    m_pVerticalLayout = new QVBoxLayout(this);
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 1);
    m_pVerticalLayout->addLayout(m_pMainLayout);
    m_pTitle = new FrameTitle(this);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pTitle->setMinimumSize(0, 60);
    m_pTitle->setMaximumSize(16777215, 60);
    m_pBody = new FrameCentral(this);
    m_pBody->setObjectName(QStringLiteral("body"));
    m_pBody->setMinimumSize(0, 0);
    m_pStatus = new FrameStatue(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_pStatus->setMinimumSize(0, 40);
    m_pStatus->setMaximumSize(16777215, 40);
    m_pMainLayout->addWidget(m_pTitle);
    m_pMainLayout->addWidget(m_pBody);
    m_pMainLayout->addWidget(m_pStatus);
    setWindowTitle(QString());
}

CCustomTabWidget* Frame::TabBar() const
{
    return m_pTitle->GetTabWidget();
}

// ---- Pages and modules

PageForm* Frame::CreatePage(TAB_PAGE_E id)
{
    PageForm* page = nullptr;
    switch (id) {
    case TAB_PAGE_HOME: {
        auto* home = new CustomForm(nullptr);
        for (QButtonGroup* group : {home->CommonGroup(), home->BasicGroup(), home->SmartGroup()})
            connect(group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &Frame::showTab_slot);
        connect(home, &CustomForm::sigBasicBtnClicked, this, &Frame::showTab_slot);
        page = home;
        break;
    }
    case TAB_PAGE_LIVE_1:
    case TAB_PAGE_LIVE_2:
    case TAB_PAGE_LIVE_3:
    case TAB_PAGE_LIVE_4: {
        auto* live = new LiveForm(id == TAB_PAGE_LIVE_1 ? 0 : static_cast<int>(id), nullptr);
        if (id == TAB_PAGE_LIVE_1)
            connect(m_pGuide, &GuideAddDev::sigGuideGotoPlayLive, live, &LiveForm::sigGuidePlayLive);
        page = live;
        break;
    }
    case TAB_PAGE_PLAYBACK: page = new PlayBackForm(1, nullptr); break;
    case TAB_PAGE_EMAP: page = new MapForm(nullptr); break;
    case TAB_PAGE_VIDEO_WALL: page = new WallForm(nullptr); break;
    case TAB_PAGE_WALL_CONFIG: page = new WallConfigForm(nullptr); break;
    case TAB_PAGE_VIEW: page = new ViewConfigForm(nullptr); break;
    case TAB_PAGE_ALARM_CONFIG: page = new AlarmCfgPageForm(nullptr); break;
    case TAB_PAGE_ALARM_RECORD: page = new AlarmRecordForm(nullptr); break;
    case TAB_PAGE_SEQUENCE: page = new PatrolForm(nullptr); break;
    case TAB_PAGE_AUDIO: page = new AudioForm(nullptr); break;
    case TAB_PAGE_PEOPLE_COUNTING: page = new PassengerForm(nullptr); break;
    case TAB_PAGE_ALARM_PANEL: page = new AlarmHostForm(nullptr); break;
    case TAB_PAGE_DOOR_ACCESS: page = new AccessCtrlForm(nullptr); break;
    case TAB_PAGE_FACE: page = new FaceForm(nullptr); break;
    case TAB_PAGE_VEHICLE: page = new VehicleForm(nullptr); break;
    case TAB_PAGE_BEHAVIOR: page = new BehaviorForm(nullptr); break;
    case TAB_PAGE_DEVICES: page = new DevManageForm(nullptr); break;
    case TAB_PAGE_USERS: page = new UserForm(nullptr); break;
    case TAB_PAGE_RECORD_PLAN: page = new RecPlanForm(nullptr); break;
    case TAB_PAGE_OPERATION_LOG: page = new LogForm(nullptr); break;
    case TAB_PAGE_MIX_DETECTION: page = new MixDetectionForm(nullptr); break;
    case TAB_PAGE_FACE_ACCESS: page = new AccessForm(nullptr); break;
    default: return nullptr;
    }
    switch (id) {
    case TAB_PAGE_LIVE_1:
    case TAB_PAGE_LIVE_2:
    case TAB_PAGE_LIVE_3:
    case TAB_PAGE_LIVE_4:
    case TAB_PAGE_PLAYBACK:
    case TAB_PAGE_PEOPLE_COUNTING:
    case TAB_PAGE_BEHAVIOR:
        connect(page, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen, Qt::UniqueConnection);
        break;
    default: break;
    }
    return page;
}

int Frame::IsModuleAvailable(int nBtn)
{
    if (nBtn < 0 || nBtn >= PAGE_BTN_COUNT) {
        SYS_LOG_AT(4, kLogSource, __LINE__, QStringLiteral("Invalid btn [%1]").arg(nBtn));
        return 0;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return 0;
    const ModuleRule& rule = kModules[nBtn];
    const int capability = svc->GetUiCapability(rule.nCapability);
    if (rule.vecPermission.empty())
        return capability;
    if (capability == 0)
        return 0;
    // The access-control button asks all its permissions before deciding.
    if (nBtn == PAGE_BTN_ACCESS_CONTROL) {
        bool held = false;
        for (int perm : rule.vecPermission)
            held = svc->SessionQueryUserPermission(perm) != 0 || held;
        return held ? 1 : 0;
    }
    for (int perm : rule.vecPermission)
        if (svc->SessionQueryUserPermission(perm) != 0)
            return 1;
    return 0;
}

int Frame::IsPageAvailable(int nPage)
{
    if (nPage < 0 || nPage >= TAB_PAGE_NONE) {
        SYS_LOG_AT(4, kLogSource, __LINE__, QStringLiteral("Invalid tab page [%1]").arg(nPage));
        return 0;
    }
    const int available = IsModuleAvailable(kPageButton[nPage]);
    if (nPage != TAB_PAGE_DOOR_ACCESS && nPage != TAB_PAGE_FACE && nPage != TAB_PAGE_VEHICLE)
        return available;
    if (available != 1)
        return 0;
    int diskMode = 0;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetDiskMode(false, diskMode);
    return diskMode != 0 ? 1 : 0;
}

void Frame::ReportProgress(int nStep)
{
    if (m_pLoginDlg)
        m_pLoginDlg->ReportLoginProgress(nStep);
}

void Frame::BuildPage(TAB_PAGE_E id, int nCapability)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool offered = svc && svc->GetUiCapability(nCapability) != 0;
    if (offered && !m_arrPages[id]) {
        if (PageForm* page = CreatePage(id)) {
            m_arrPages[id] = page;
            page->m_ePageId = id;
        }
    } else if (!offered && m_arrPages[id]) {
        delete m_arrPages[id];
        m_arrPages[id] = nullptr;
    }
    QCoreApplication::processEvents();
}

void Frame::InitPages()
{
    for (const BuildStep& step : kBuild) {
        ReportProgress(step.nStep);
        for (const auto& page : step.vecPages)
            BuildPage(page.first, page.second);
    }
    if (m_arrPages[TAB_PAGE_HOME]) {
        TabBar()->AddPage(TAB_PAGE_HOME, m_arrPages[TAB_PAGE_HOME]);
        TabBar()->ShowTab(TAB_PAGE_HOME, false, true, false);
    }
}

void Frame::OpenTab(TAB_PAGE_E id)
{
    if (id < 0 || id >= TAB_PAGE_NONE)
        return;
    for (AuxiliaryMonitorForm* aux : m_listAux) {
        if (aux->ShowOpenTab(id, false, true)) {
            aux->show();
            aux->raise();
            aux->activateWindow();
            return;
        }
    }
    CCustomTabWidget* tabs = TabBar();
    if (tabs->GetTabList().contains(id)) {
        tabs->ShowOpenTab(id, false, true);
        return;
    }
    tabs->OpenTab(id, false, false);
}

void Frame::showTab_slot(int nBtn)
{
    if (nBtn < 0 || nBtn >= PAGE_BTN_COUNT) {
        SYS_LOG_AT(3, kLogSource, __LINE__, QStringLiteral("Invalid btn [%1]").arg(nBtn));
        return;
    }
    switch (nBtn) {
    case PAGE_BTN_LIVE: OnShowLive(); return;
    case PAGE_BTN_SYS_CONFIG: {
        SysConfigDlg dlg(0, this);
        dlg.exec();
        return;
    }
    case PAGE_BTN_ATTENDANCE: {
        QString path;
        if (!GetAttendanceProgramPath(path)) {
            slotStartFailed();
            return;
        }
        if (m_pAttendance->state() != QProcess::NotRunning || GetProcessState(path) == QProcess::Running) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The attendance management program is running.")));
            return;
        }
        // Started without waiting: a failure to start arrives as errorOccurred.
        m_pAttendance->start(path, QStringList{path}, QIODevice::ReadWrite);
        return;
    }
    default: OpenTab(static_cast<TAB_PAGE_E>(kButtonPage[nBtn])); return;
    }
}

void Frame::OnShowLive()
{
    for (int id = TAB_PAGE_LIVE_1; id <= TAB_PAGE_LIVE_4; ++id) {
        PageForm* page = m_arrPages[id];
        if (page && !page->m_bOpened) {
            m_nLastLivePage = id;
            OpenTab(static_cast<TAB_PAGE_E>(id));
            return;
        }
    }
    OpenTab(static_cast<TAB_PAGE_E>(m_nLastLivePage));
}

bool Frame::GetAttendanceProgramPath(QString& strPath)
{
    // Where Windows names the program through the attendance service's
    // registration, this system reads a setting of its own.
    strPath.clear();
    QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
    const QString value = ini.value(QStringLiteral("Attendance/ProgramPath")).toString().trimmed();
    if (value.isEmpty())
        return false;
    const QFileInfo info(value);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    strPath = info.canonicalFilePath();
    return !strPath.isEmpty();
}

QProcess::ProcessState Frame::GetProcessState(QString strAppName)
{
    // The process list of this system: a running process whose program is
    // the given file (by path, or by name when a bare name is given).
    const QString wanted = QFileInfo(strAppName).isAbsolute() ? QFileInfo(strAppName).canonicalFilePath() : QString();
    const QString name = QFileInfo(strAppName).fileName();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool number = false;
        pid.toLongLong(&number);
        if (!number)
            continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        if (exe.isEmpty())
            continue;
        if (!wanted.isEmpty() ? exe == wanted : QFileInfo(exe).fileName() == name)
            return QProcess::Running;
    }
    return QProcess::NotRunning;
}

void Frame::slotStartFailed(QProcess::ProcessError error)
{
    // Only a start that failed; a program that ended is no installation fault.
    if (error == QProcess::FailedToStart)
        slotStartFailed();
}

void Frame::slotStartFailed()
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please check if the attendance management program is properly installed.")));
}

AuxiliaryMonitorForm* Frame::NewAuxWindow()
{
    auto* aux = new AuxiliaryMonitorForm(m_arrPages, nullptr, this);
    m_listAux.append(aux);
    connect(aux, &AuxiliaryMonitorForm::delete_aux_screen, this, &Frame::OnDeleteAuxScreen);
    connect(aux, &AuxiliaryMonitorForm::dragTab_out, this, &Frame::OnDragTabOut);
    return aux;
}

void Frame::OnDragTabOut(TAB_PAGE_E id)
{
    if (id < 0 || id >= TAB_PAGE_NONE || !m_arrPages[id])
        return;
    AuxiliaryMonitorForm* aux = NewAuxWindow();
    aux->OpenTab(id);
    aux->show();
}

void Frame::OnDeleteAuxScreen(WId wid)
{
    for (auto it = m_listAux.begin(); it != m_listAux.end();) {
        AuxiliaryMonitorForm* aux = *it;
        if (aux->winId() == wid) {
            // The window may be inside its own signal: it goes once that returned.
            aux->hide();
            aux->deleteLater();
            it = m_listAux.erase(it);
        } else {
            ++it;
        }
    }
}

void Frame::CloseAuxWindows()
{
    const QList<AuxiliaryMonitorForm*> windows = m_listAux;
    for (AuxiliaryMonitorForm* aux : windows)
        aux->close_slot();
}

QSet<int> Frame::AuxPageIds() const
{
    QSet<int> ids;
    for (AuxiliaryMonitorForm* aux : m_listAux)
        for (TAB_PAGE_E id : aux->GetTabList())
            ids.insert(id);
    return ids;
}

void Frame::OnVideoFullScreen(TAB_PAGE_E id, bool bFull)
{
    for (AuxiliaryMonitorForm* aux : m_listAux)
        if (aux->GetCurrentPage() == id)
            aux->OnVideoFullScreen(bFull);
    if (!TabBar()->GetTabList().contains(id))
        return;
    if (bFull)
        hide();
    else
        show();
}

void Frame::OnLocateChnOnMap(int lChnId)
{
    auto* map = qobject_cast<MapForm*>(m_arrPages[TAB_PAGE_EMAP]);
    if (map && map->LocateChannel(static_cast<qint64>(lChnId)))
        OpenTab(TAB_PAGE_EMAP);
}

void Frame::resetAlarmRecordTab()
{
    OpenTab(TAB_PAGE_ALARM_RECORD);
    if (auto* records = qobject_cast<AlarmRecordForm*>(m_arrPages[TAB_PAGE_ALARM_RECORD]))
        records->SetCurrentTab(0);
    activateWindow();
}

// ---- Session

void Frame::ShowFrame(bool bShow)
{
    if (bShow) {
        if (isVisible())
            return;
        ReportProgress(27);
        InitAfterLogin();
        ReportProgress(28);
        showMax(true);
    } else {
        if (!isVisible())
            return;
        hide();
        SaveSession();
        CloseAuxWindows();
        CloseAllTabs();
    }
}

void Frame::InitAfterLogin()
{
    CCustomTabWidget* tabs = TabBar();
    if (m_arrPages[TAB_PAGE_HOME]) {
        tabs->AddPage(TAB_PAGE_HOME, m_arrPages[TAB_PAGE_HOME]);
        tabs->ShowTab(TAB_PAGE_HOME, false, true, false);
    }

    CServiceManager* svc = CServiceManager::GetInstance();
    CUserBean user;
    if (svc)
        svc->SessionQueryUserInfo(user);
    QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
    ini.beginGroup(SessionGroup());
    const QString detector = ini.value(QStringLiteral("DetectorAlarm")).toString();
    const QString access = ini.value(QStringLiteral("AccessCtrlAlarm")).toString();
    const QString history = ini.value(QStringLiteral("HistoryId")).toString();
    ini.endGroup();

    if (auto* home = qobject_cast<CustomForm*>(m_arrPages[TAB_PAGE_HOME]))
        home->LoadUserButtons();

    if (svc)
        svc->HisDelHistoryAllItems();
    std::list<CHN_ID> historyIds = ParseHistory(history);
    // At a login no live page is in the page area (the last logout closed
    // it): the history then goes to the first live page there is, not lost.
    LiveForm* historyPage = nullptr;
    QStackedLayout* area = m_pBody->GetPageLayout();
    for (int i = 0; i < area->count() && !historyPage; ++i)
        historyPage = qobject_cast<LiveForm*>(area->widget(i));
    for (int id = TAB_PAGE_LIVE_1; id <= TAB_PAGE_LIVE_4 && !historyPage; ++id)
        historyPage = qobject_cast<LiveForm*>(m_arrPages[id]);
    if (historyPage)
        historyPage->RecoverHistory(historyIds);

    std::list<long long> detectorIds;
    std::list<long long> accessIds;
    if (!detector.isEmpty())
        detectorIds = ParseSubTypes(detector);
    if (!access.isEmpty())
        accessIds = ParseSubTypes(access);
    if (svc)
        svc->InitAlarmSubType(detectorIds, accessIds);

    auto* worker = new PicTransferThread(m_pTransferMutex, user, this);
    m_vecTransfer.push_back(worker);
    connect(worker, &QThread::finished, this, &Frame::OnTransferFinished);
    worker->start(QThread::InheritPriority);

    m_pStatus->UpdateUserName();
    m_pTitle->InitMenus();
    for (PageForm* page : m_arrPages)
        if (page)
            page->InitPage();
    m_pFramePop->ClearAlarms();
    m_pAlarmView->ResetView();
    m_pAlarmView->hide();

    RestoreSession();
}

namespace {
// The user of the window's session, kept from login: a forced re-login ends
// the service's session before the window saves what it shows, and that
// save must still know whose it is.
CUserBean& SessionUser()
{
    static CUserBean user;
    return user;
}

bool CurrentUser(CUserBean& user)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc && svc->SessionQueryUserInfo(user) == 0) {
        SessionUser() = user;
        return true;
    }
    user = SessionUser();
    return !user.strUserName.empty();
}
} // namespace

QString Frame::SessionGroup()
{
    CUserBean user;
    if (!CurrentUser(user))
        return QString();
    return SessionState::LoginGroup(QString::fromUtf8(user.strServer.c_str()), QString::fromUtf8(user.strUserName.c_str()));
}

QString Frame::ScreenIniPath()
{
    CUserBean user;
    if (!CurrentUser(user))
        return QString();
    return SessionState::ScreenFilePath(CCommonUtil::GetDefaultDataPath(), QString::fromUtf8(user.strUserName.c_str()));
}

int Frame::ScreenRestoreFlag() const
{
    CStartupParam startup;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetSysConfig(100, &startup);
    return startup.nScreenRestore;
}

void Frame::SavePageState()
{
    const QString group = SessionGroup();
    if (group.isEmpty())
        return;
    QDesktopWidget* desk = QApplication::desktop();
    QList<SessionState::WindowState> windows;
    CCustomTabWidget* tabs = TabBar();
    windows.append({{}, tabs->m_nCurPage, desk->screenNumber(this), pos(), m_bMax});
    for (TAB_PAGE_E id : tabs->GetTabList())
        windows.last().listPages << id;
    for (AuxiliaryMonitorForm* aux : m_listAux) {
        windows.append({{}, aux->GetCurrentPage(), desk->screenNumber(aux), aux->pos(), aux->IsMaxState()});
        for (TAB_PAGE_E id : aux->GetTabList())
            windows.last().listPages << id;
    }
    const SessionState::Strings strings = SessionState::Format(windows);
    {
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        ini.beginGroup(group);
        ini.setValue(QStringLiteral("LastOpenPage"), strings.strLastOpenPage);
        ini.setValue(QStringLiteral("CurrentPage"), strings.strCurrentPage);
        ini.setValue(QStringLiteral("LastScreenPos"), strings.strLastScreenPos);
        ini.endGroup();
    }
    SaveLiveScreens();
}

void Frame::SaveSession()
{
    const QString group = SessionGroup();
    if (group.isEmpty())
        return;
    SavePageState();
    if (auto* home = qobject_cast<CustomForm*>(m_arrPages[TAB_PAGE_HOME]))
        home->SaveUserButtons();
    CServiceManager* svc = CServiceManager::GetInstance();
    auto join = [](const std::list<long long>& ids, QChar sep) {
        QStringList parts;
        for (long long id : ids)
            parts << QString::number(id);
        return parts.join(sep);
    };
    std::list<long long> detector;
    std::list<long long> access;
    std::list<long long> history;
    svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, detector);
    svc->GetAlarmType(ALARM_GROUP_DOOR_ACCESS, access);
    svc->HisGetHistoryList(history);
    svc->HisDelHistoryAllItems();
    {
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        ini.beginGroup(group);
        ini.setValue(QStringLiteral("DetectorAlarm"), join(detector, QLatin1Char('%')));
        ini.setValue(QStringLiteral("AccessCtrlAlarm"), join(access, QLatin1Char('%')));
        ini.setValue(QStringLiteral("HistoryId"), join(history, QLatin1Char('_')));
        ini.endGroup();
    }
    PinyinManager::GetInstance()->ClearCache();
}

void Frame::RestoreSession()
{
    const QString group = SessionGroup();
    if (group.isEmpty())
        return;
    const bool screenRestore = ScreenRestoreFlag() != 0;
    SessionState::Strings strings;
    {
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        ini.beginGroup(group);
        strings.strLastOpenPage = ini.value(QStringLiteral("LastOpenPage")).toString();
        strings.strCurrentPage = ini.value(QStringLiteral("CurrentPage")).toString();
        strings.strLastScreenPos = ini.value(QStringLiteral("LastScreenPos")).toString();
        ini.endGroup();
    }
    QList<QRect> screens;
    for (QScreen* scr : QGuiApplication::screens())
        screens << scr->availableGeometry();
    const int primary = qMax(0, QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()));
    const SessionState::RestorePlan plan = SessionState::PlanRestore(
        strings, screenRestore, screens, primary, size(), QSize(1024, 768), [](int id) { return IsPageAvailable(id) != 0; });

    for (const SessionState::RestoreWindow& w : plan.listWindows) {
        if (w.bMain) {
            CCustomTabWidget* tabs = TabBar();
            for (int id : w.listPages)
                tabs->OpenTab(static_cast<TAB_PAGE_E>(id), true, false);
            tabs->AppendTab(static_cast<TAB_PAGE_E>(w.nCurrent));
            if (w.bPlace)
                move(w.topLeft);
            if (w.bMax) {
                showMax(true);
                tabs->slotRefreshLineVisible(static_cast<TAB_PAGE_E>(w.nCurrent), false);
            }
            continue;
        }
        AuxiliaryMonitorForm* aux = NewAuxWindow();
        aux->show();
        for (int id : w.listPages)
            aux->OpenTab(static_cast<TAB_PAGE_E>(id));
        aux->ShowOpenTab(static_cast<TAB_PAGE_E>(w.nCurrent), true, false);
        if (w.bPlace)
            aux->move(w.topLeft);
        if (w.bMax)
            aux->showMax(true);
    }
    RestoreLiveScreens();
}

// ---- Live screen file

void Frame::SaveLiveScreens()
{
    const QSet<int> auxPages = AuxPageIds();
    const bool screenRestore = ScreenRestoreFlag() != 0;
    std::map<int, CViewBean> views;
    for (int id = 0; id < TAB_PAGE_NONE; ++id) {
        if (!screenRestore && auxPages.contains(id))
            continue;
        if (auto* live = qobject_cast<LiveForm*>(m_arrPages[id])) {
            CViewBean view;
            live->GetCurView(view);
            views[live->GetScreenId()] = view;
        }
    }
    WriteScreenIni(views);
}

void Frame::RestoreLiveScreens()
{
    const QSet<int> auxPages = AuxPageIds();
    const bool screenRestore = ScreenRestoreFlag() != 0;
    std::map<int, CViewBean> views;
    ReadScreenIni(views);
    for (int id = 0; id < TAB_PAGE_NONE; ++id) {
        if (!screenRestore && auxPages.contains(id))
            continue;
        if (auto* live = qobject_cast<LiveForm*>(m_arrPages[id])) {
            auto it = views.find(live->GetScreenId());
            if (it != views.end())
                live->OnPlayView(it->second);
        }
    }
}

void Frame::WriteScreenIni(const std::map<int, CViewBean>& mapView)
{
    const QString path = ScreenIniPath();
    if (path.isEmpty())
        return;
    auto* ini = new QSettings(path, QSettings::IniFormat);
    ini->clear();
    for (const auto& entry : mapView) {
        ini->beginGroup(QStringLiteral("screen%1").arg(entry.first));
        WriteScreenView(entry.second, ini);
        ini->endGroup();
    }
    delete ini;
}

void Frame::ReadScreenIni(std::map<int, CViewBean>& mapView)
{
    mapView.clear();
    const QString path = ScreenIniPath();
    auto* ini = path.isEmpty() ? nullptr : new QSettings(path, QSettings::IniFormat);
    for (int screen : {0, 2, 3, 4}) {
        CViewBean view;
        if (ini)
            ReadScreenView(screen, view, ini);
        mapView[screen] = view;
    }
    delete ini;
}

namespace {

bool PaneRecordingOn()
{
    CCustomizedInfo custom;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetSysConfig(900, &custom);
    return custom.nPaneRecording == 1;
}

const int kPlayNone = 0;
const int kPlayLive = 2;
const int kPlaySequence = 6;

} // namespace

void Frame::WriteScreenView(const CViewBean& oView, QSettings* pSettings)
{
    const bool record = PaneRecordingOn();
    for (int i = 0; i < 64; ++i) {
        auto it = oView.mapRes.find(i);
        if (it == oView.mapRes.end())
            continue;
        const CViewRes& res = it->second;
        const QString n = QString::number(i);
        auto key = [&n](const char* what) { return QStringLiteral("live%1%2").arg(n, QLatin1String(what)); };
        if (res.nType != 0) {
            pSettings->setValue(key("ResId"), static_cast<qint64>(res.nPatrolId));
            pSettings->setValue(key("RegCode"), QString());
            pSettings->setValue(key("PlayType"), kPlaySequence);
            pSettings->setValue(key("Stream"), 0);
        } else if (res.lChnId >= 1) {
            pSettings->setValue(key("ResId"), static_cast<qint64>(res.lChnId));
            pSettings->setValue(key("RegCode"), QString::fromUtf8(res.strDevCode.c_str()));
            pSettings->setValue(key("PlayType"), kPlayLive);
            pSettings->setValue(key("Stream"), res.nStream);
            if (record)
                pSettings->setValue(key("EnableRecord"), res.nRecord != 0);
        } else {
            pSettings->setValue(key("ResId"), static_cast<qint64>(-1));
            pSettings->setValue(key("RegCode"), QString());
            pSettings->setValue(key("PlayType"), kPlayNone);
            pSettings->setValue(key("Stream"), 255);
            if (record)
                pSettings->setValue(key("EnableRecord"), false);
        }
    }
    pSettings->setValue(QStringLiteral("layout"), oView.nLayout);
}

void Frame::ReadScreenView(int nScreenId, CViewBean& oView, QSettings* pSettings)
{
    const bool record = PaneRecordingOn();
    CServiceManager* svc = CServiceManager::GetInstance();
    pSettings->beginGroup(QStringLiteral("screen%1").arg(nScreenId));
    if (pSettings->childKeys().isEmpty()) {
        pSettings->endGroup();
        return;
    }
    for (int i = 0; i < 64; ++i) {
        const QString n = QString::number(i);
        auto key = [&n](const char* what) { return QStringLiteral("live%1%2").arg(n, QLatin1String(what)); };
        const qint64 resId = pSettings->value(key("ResId")).toLongLong();
        const std::string regCode = pSettings->value(key("RegCode")).toString().toUtf8().toStdString();
        const int playType = pSettings->value(key("PlayType")).toInt();
        const int stream = pSettings->value(key("Stream")).toInt();
        const bool enableRecord = record ? pSettings->value(key("EnableRecord")).toBool() : false;
        if (playType == kPlaySequence) {
            CViewRes res;
            res.nType = 1;
            res.nPatrolId = static_cast<int>(resId);
            oView.mapRes[i] = res;
        } else if (playType == kPlayLive) {
            qint64 chnId = resId;
            const qint64 high = static_cast<qint64>(static_cast<quint64>(resId) >> 32);
            // Our channel ids carry their kind and index above the device id,
            // so the upper half names a group only when the id is no channel.
            CChannelBean chn;
            if (high != 0 && svc && svc->GetChnInfo(resId, chn) != 0) {
                CGroupBean group;
                if (svc->GroupGetElement(high, group) == 8)
                    chnId = static_cast<qint32>(static_cast<quint32>(resId & 0xffffffffLL));
            }
            CViewRes res;
            res.nType = 0;
            res.lChnId = chnId;
            res.nStream = stream;
            res.strDevCode = regCode;
            res.nRecord = enableRecord ? 1 : 0;
            oView.mapRes[i] = res;
        }
    }
    oView.nLayout = pSettings->value(QStringLiteral("layout")).toInt();
    pSettings->endGroup();
}

void Frame::OnTransferFinished()
{
    // Only finished workers are touched, so a worker that still runs never
    // holds up the GUI thread here.
    for (auto it = m_vecTransfer.begin(); it != m_vecTransfer.end();) {
        QThread* worker = *it;
        if (worker->isFinished()) {
            disconnect(worker, &QThread::finished, this, &Frame::OnTransferFinished);
            delete worker;
            it = m_vecTransfer.erase(it);
        } else {
            ++it;
        }
    }
}

void Frame::ShowAddDevGuide()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return;
    CCustomizedInfo custom;
    svc->GetSysConfig(900, &custom);
    if (!custom.nAddDeviceGuide)
        return;
    // Only a list the service really gave counts: a failed query says
    // nothing about the encoders there are.
    std::list<long long> devices;
    if (svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices) != 0 || !devices.empty())
        return;
    slotShowConfigGuide();
}

void Frame::slotShowConfigGuide()
{
    m_pGuide->SetWaitPlayLive(true);
    if (m_pGuide->exec() == QDialog::Accepted)
        OpenTab(TAB_PAGE_LIVE_1);
}

void Frame::slotConfigGuideLive()
{
    OpenTab(TAB_PAGE_LIVE_1);
}

void Frame::HideAll()
{
    hide();
    m_pAlarmView->hide();
    m_pFramePop->hide();
    for (AuxiliaryMonitorForm* aux : m_listAux)
        aux->hide();
}

void Frame::CloseAllTabs()
{
    m_pStatus->GetTaskWindow()->StopAllDownloads();
    CCustomTabWidget* tabs = TabBar();
    const QList<TAB_PAGE_E> list = tabs->GetTabList();
    for (int i = list.size() - 1; i >= 1; --i)
        tabs->CloseTab(list[i], true);
}

bool Frame::HasActiveDownload() const
{
    return m_pStatus->GetTaskWindow()->HasActiveDownload();
}

void Frame::OnSwitchUser()
{
    if (HasActiveDownload()
        && MyMessagBox::ShowMessage(1, tr("All current recording download task(s) will stop. Continue?")) != 1)
        return;
    m_pLoginDlg->Relogin(1, -1);
}

void Frame::OnSwitchCloudDev()
{
    if (HasActiveDownload()
        && MyMessagBox::ShowMessage(1, tr("All current recording download task(s) will stop. Continue?")) != 1)
        return;
    m_pLoginDlg->Relogin(2, -1);
}

void Frame::OnLockUser()
{
    m_pLoginDlg->Relogin(3, -1);
}

bool Frame::ConfirmExit()
{
    const QString question = HasActiveDownload() ? tr("All current recording download task(s) will stop. Continue?")
                                                 : tr("Are you sure you want to log out?");
    return MyMessagBox::ShowMessage(1, question, QString(), QString()) == 1;
}

void Frame::OnExit()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc || svc->SessionQueryUserPermission(kPermExit) == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("You do not have permission for this operation.")));
        return;
    }
    if (!ConfirmExit())
        return;
    SaveAndQuit();
}

void Frame::SaveAndQuit()
{
    HideAll();
    SaveSession();
    CloseAuxWindows();
    CloseAllTabs();
    QCoreApplication::exit(0);
}

void Frame::closeEvent(QCloseEvent* event)
{
    // Closing from the system is an exit like any other: it needs the right
    // to leave the client as much as the title bar's close button.
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc || svc->SessionQueryUserPermission(kPermExit) == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("You do not have permission for this operation.")));
        event->ignore();
        return;
    }
    if (!ConfirmExit()) {
        event->ignore();
        return;
    }
    event->ignore(); // the window stays for the session save; the loop ends instead
    SaveAndQuit();
}

// ---- Window

void Frame::showMax(bool bMax)
{
    m_bMax = bMax;
    if (bMax) {
        m_normalRect = QRect(0, 0, width(), height());
        m_normalPos = pos();
        showMaximized();
        const QRect area = AvailableArea(this);
        setGeometry(area);
        setFixedSize(area.size());
    } else {
        showNormal();
        setMinimumSize(0, 0);
        setMaximumSize(16777215, 16777215);
        resize(m_normalRect.size());
        setFixedSize(1280, 800);
        move(m_normalPos);
    }
    m_pTitle->SetMaxState(bMax);
}

void Frame::showMin()
{
    if (m_pFramePop->IsShown())
        m_pFramePop->hide();
    setWindowFlags(windowFlags() & Qt::WindowTitleHint);
    showMinimized();
    setWindowFlags((windowFlags() & ~(Qt::WindowTitleHint | Qt::FramelessWindowHint | Qt::WindowType_Mask))
                   | Qt::FramelessWindowHint);
    show();
}

void Frame::PlacePopPanel()
{
    if (!m_pFramePop || !m_pStatus)
        return;
    m_pFramePop->resize(m_pStatus->width(), m_pFramePop->height());
    m_pFramePop->move(mapToGlobal(QPoint(0, m_pStatus->y() - m_pFramePop->height())));
}

void Frame::slotPopShow()
{
    PlacePopPanel();
    m_pFramePop->showAlarmWin_slot();
}

void Frame::OnHideFramePop()
{
    if (m_pFramePop->isVisible())
        m_pFramePop->showAlarmWin_slot();
}

void Frame::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_bMax && !isMaximized() && isVisible()) {
        showMaximized();
        setGeometry(AvailableArea(this));
    }
    m_pCelebrate->setGeometry(0, 0, width(), height());
    if (auto* home = qobject_cast<CustomForm*>(m_arrPages[TAB_PAGE_HOME]))
        home->AdjustToWindow(m_bMax, width(), height());
    PlacePopPanel();
}

void Frame::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    PlacePopPanel();
}

void Frame::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc && svc->SessionGetLoginStatus() == 0) {
        m_pLoginDlg->Relogin(4, 3);
        return;
    }
    if (m_pFramePop->IsShown()) {
        PlacePopPanel();
        m_pFramePop->show();
    }
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->key() == Qt::Key_C && (event->modifiers() & all) == all) {
        if (QDate::currentDate().month() == 7)
            m_pCelebrate->show();
        return;
    }
    // Other keys go on to the parent handling, so shortcuts keep working.
    WaitTaskWidget::keyPressEvent(event);
}

// ---- Alarm view

void Frame::ShowAlarmView()
{
    m_pAlarmView->show();
    if (m_bFirstAlarmView) {
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        m_pAlarmView->move(topLeft.x() + (width() - m_pAlarmView->width()) / 2,
                           topLeft.y() + (height() - m_pAlarmView->height()) / 2);
        m_bFirstAlarmView = false;
    }
}

void Frame::OnShowAlarmPage()
{
    if (m_pAlarmView->isVisible()) {
        m_pAlarmView->hide();
        return;
    }
    ShowAlarmView();
}

void Frame::showAlarmViewSlot()
{
    if (!m_pFramePop->IsShowLinkView() || m_pLoginDlg->isVisible())
        return;
    ShowAlarmView();
    m_pAlarmView->raise();
    if (!m_pAlarmView->m_bFullScreen)
        m_pAlarmView->setWindowState((m_pAlarmView->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void Frame::showViewSlot(bool bShow)
{
    m_pAlarmView->m_bLinkView = bShow;
    m_pAlarmView->hide();
}

// ---- Upgrade package clean-up

void Frame::slotClearTimerOut()
{
    const QString folder = QDir(CCommonUtil::GetModulePath()).filePath(QStringLiteral("UpgradeBag"));
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Regular files directly inside the folder only; a link is never
    // followed, so nothing outside the folder can be removed.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().contains(QLatin1String("Corvane_")))
            continue;
        if (entry.isSymLink() || !entry.isFile())
            continue;
        QFile::remove(entry.absoluteFilePath());
        return;
    }
}

// ---- Service events

void Frame::OnNotify(CEventBean* pEvent)
{
    // Library thread: copy what the main window handles and hand it over.
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case 13:
    case 14:
    case 101:
    case 107: emit report_event(new CEventBean(*pEvent)); break;
    case 43: {
        auto* copy = new CEventBean(*pEvent);
        const auto* alarm = reinterpret_cast<const CAlarmBean*>(pEvent->lParam1);
        const auto* texts = reinterpret_cast<const std::list<std::string>*>(pEvent->lParam2);
        copy->lParam1 = reinterpret_cast<long long>(alarm ? new CAlarmBean(*alarm) : nullptr);
        copy->lParam2 = reinterpret_cast<long long>(texts ? new std::list<std::string>(*texts) : nullptr);
        emit report_event(copy);
        break;
    }
    default: break;
    }
}

void Frame::OnReportEvent(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    auto errorNote = [](const QString& text) { PopInfo::GetInstance()->ShowMsg(PopMsg(0, text)); };
    const int code = static_cast<int>(pEvent->lParam2 & 0xffffffffLL);
    switch (pEvent->nType) {
    case 13:
    case 14: {
        CDeviceBean dev;
        QString name;
        if (CServiceManager::GetInstance()->DevGetElement(pEvent->lParam1, dev) == 0)
            name = QString::fromUtf8(dev.strName.c_str());
        else
            name = QString::number(pEvent->lParam1); // the device is gone: name it by its id
        const QString reason = TxtErrCode::GetInstance()->GetErrTextInSentence(code);
        errorNote(pEvent->nType == 13 ? tr("Failed to go to the alarm-triggered preset of %1(%2).").arg(name, reason)
                                      : tr("Failed to trigger alarm output of %1(%2).").arg(name, reason));
        break;
    }
    case 43: {
        auto* alarm = reinterpret_cast<CAlarmBean*>(pEvent->lParam1);
        auto* texts = reinterpret_cast<std::list<std::string>*>(pEvent->lParam2);
        if (alarm && texts)
            SendAlarmSoundText(*alarm, *texts);
        delete alarm;
        delete texts;
        break;
    }
    case 101: {
        if (pEvent->lParam2 != 1)
            break;
        QList<TAB_PAGE_E> mainPages;
        QMap<TAB_PAGE_E, AuxiliaryMonitorForm*> auxPages;
        CollectDiskPages(mainPages, auxPages);
        if (mainPages.isEmpty() && auxPages.isEmpty())
            break;
        MyMessagBox::ShowMessage(2, tr("The system detected that a disk has been removed. The following functions (if in use) "
                                       "will stop: face recognition, vehicle recognition, access control."),
                                 QString(), QString());
        for (TAB_PAGE_E id : mainPages)
            TabBar()->CloseTab(id, true);
        for (auto it = auxPages.begin(); it != auxPages.end(); ++it)
            if (m_listAux.contains(it.value())) // the question may have outlived the window
                it.value()->CloseTab(it.key());
        break;
    }
    case 107: errorNote(TxtErrCode::GetInstance()->GetErrText(code)); break;
    default: break;
    }
    delete pEvent;
}

void Frame::CollectDiskPages(QList<TAB_PAGE_E>& listMain, QMap<TAB_PAGE_E, AuxiliaryMonitorForm*>& mapAux)
{
    auto needsDisk = [](TAB_PAGE_E id) {
        return id == TAB_PAGE_DOOR_ACCESS || id == TAB_PAGE_FACE || id == TAB_PAGE_VEHICLE || id == TAB_PAGE_MIX_DETECTION;
    };
    for (TAB_PAGE_E id : TabBar()->GetTabList())
        if (needsDisk(id))
            listMain << id;
    for (AuxiliaryMonitorForm* aux : m_listAux)
        for (TAB_PAGE_E id : aux->GetTabList())
            if (needsDisk(id))
                mapAux.insert(id, aux);
}

QString Frame::ComposeSoundText(QString strText, const QString& strTypeName, const QString& strOrgName,
                                const QString& strDevName, const QString& strTime, const QString& strSource)
{
    const QLatin1Char blank(' ');
    strText.replace(QStringLiteral("${4}"), blank + strTypeName + blank);
    strText.replace(QStringLiteral("${0}"), blank + strOrgName + blank);
    strText.replace(QStringLiteral("${1}"), blank + strDevName + blank);
    strText.replace(QStringLiteral("${3}"), blank + strTime + blank);
    strText.replace(QStringLiteral("${2}"), blank + strSource + blank);
    return strText;
}

void Frame::SendAlarmSoundText(const CAlarmBean& oAlarm, const std::list<std::string>& listText)
{
    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(200, &param);
    if (param.nSoundOn != 1)
        return;
    QString typeName, orgName, devName, time, source;
    if (const int rc = GetAlarmSoundValues(oAlarm, typeName, orgName, devName, time, source)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    for (const std::string& text : listText)
        emit sendSoundText(ComposeSoundText(QString::fromUtf8(text.c_str()), typeName, orgName, devName, time, source));
}

int Frame::GetAlarmSoundValues(const CAlarmBean& oAlarm, QString& strTypeName, QString& strOrgName, QString& strDevName,
                               QString& strTime, QString& strSource)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    long long devId = oAlarm.lSourceId;
    if (svc->IsDeviceAlarm(static_cast<tagAlarmType>(oAlarm.nAlarmType), oAlarm.lSourceId) == 0) {
        CChannelBean chn;
        if (const int rc = svc->GetChnInfo(oAlarm.lSourceId, chn))
            return rc;
        devId = chn.lDevId;
    }
    CDeviceBean dev;
    if (const int rc = svc->DevGetElement(devId, dev))
        return rc;
    COrgBean org;
    if (const int rc = svc->OrgGetOrgBean(dev.lOrgId, org))
        return rc;
    strTypeName = AlarmRecordForm::GetAlarmTypeName(1, oAlarm.nAlarmType, -1);
    strOrgName = QString::fromUtf8(org.strOrgName.c_str());
    strDevName = QString::fromUtf8(dev.strName.c_str());
    strTime = QString::fromUtf8(oAlarm.strAlarmTime.c_str());
    strSource = QString::fromUtf8(oAlarm.strSourceName.c_str());
    return 0;
}

