// Frame: its pages and module buttons (created, offered and opened from the
// page table), the auxiliary windows that host pages, and the attendance
// program a module button starts.

#include "frame.h"

#include "auxiliarymonitorform.h"
#include "auxiliarytitleform.h"
#include "ccustomtabwidget.h"
#include "pagetable.h"
#include "pagetitle.h"

#include "alarms/alarmrecordform.h"
#include "widgets/pop_info.h"
#include "core/deferred_polish.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "download/taskwindow.h"
#include "emap/mapform.h"
#include "framework/pageform.h"
#include "framework/sessionwork.h"
#include "live/liveform.h"
#include "login/logindlg.h"
#include "sysconfig/sysconfigdlg.h"
#include "framestatue.h"
#include "core/screenplace.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QCursor>

#include <algorithm>

namespace {

const char* const kFramePagesLog = "UI/frame";
// A window made from a dropped tab comes up with its own tab under the
// pointer: this far right of its left edge, in the middle of its title.
const QPoint kDroppedTabGrip(60, 18);

} // namespace

PageForm* Frame::CreatePage(TAB_PAGE_E id)
{
    const PageDescriptor* desc = FindPage(id);
    if (!desc)
        return nullptr;
    PageForm* page = desc->pfnCreate(*this, id);
    if (page && desc->bFullScreen)
        connect(page, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen, Qt::UniqueConnection);
    return page;
}

int Frame::IsModuleAvailable(int nBtn)
{
    const ModuleRule* rule = FindModuleRule(nBtn);
    if (!rule) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFramePagesLog, __LINE__, QStringLiteral("Invalid btn [%1]").arg(nBtn));
        return 0;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return 0;
    const int capability = svc->GetUiCapability(rule->nCapability);
    if (rule->vecPermission.empty() && rule->nLowestLevel >= USER_LEVEL_OPERATOR)
        return capability;
    if (capability == 0)
        return 0;
    if (rule->nLowestLevel < USER_LEVEL_OPERATOR) {
        CUserBean user;
        if (svc->SessionQueryUserInfo(user) != 0 || user.nUserLevel > rule->nLowestLevel)
            return 0;
        if (rule->vecPermission.empty())
            return 1;
    }
    // The access-control button asks all its permissions before deciding.
    if (nBtn == PAGE_BTN_ACCESS_CONTROL) {
        bool held = false;
        for (int perm : rule->vecPermission)
            held = svc->SessionQueryUserPermission(perm) != 0 || held;
        return held ? 1 : 0;
    }
    for (int perm : rule->vecPermission)
        if (svc->SessionQueryUserPermission(perm) != 0)
            return 1;
    return 0;
}

int Frame::IsPageAvailable(int nPage)
{
    const PageDescriptor* desc = FindPage(nPage);
    if (!desc) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFramePagesLog, __LINE__, QStringLiteral("Invalid tab page [%1]").arg(nPage));
        return 0;
    }
    const int available = IsModuleAvailable(desc->eButton);
    if (!desc->bNeedsDisk)
        return available;
    if (available != 1)
        return 0;
    int diskMode = 0;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetDiskMode(false, diskMode), SvcWhy::Unasked);
    return diskMode != 0 ? 1 : 0;
}

void Frame::ReportProgress(int nStep)
{
    if (m_pLoginDlg)
        m_pLoginDlg->ReportLoginProgress(nStep);
}

namespace {

// Built on the capability alone; permissions decide later whether the
// page's button is offered.
bool PageOffered(const PageDescriptor& desc)
{
    CServiceManager* svc = Svc();
    const ModuleRule* rule = FindModuleRule(desc.eButton);
    return svc && rule && svc->GetUiCapability(rule->nCapability) != 0;
}

// The home and first live page are what the window shows at once; the
// others wait for their turn after the login, so the first login does not
// build two dozen pages before the window appears.
bool BuiltAtLogin(const PageDescriptor& desc) { return desc.eId <= TAB_PAGE_LIVE_1; }

} // namespace

// Pages that only reset themselves and load what they show for the user
// logged in: their InitPage waits until the page is first asked for, so a
// login does not load walls, maps and trees no one looks at. Pages that
// gather records while hidden (alarm records, the face, vehicle and mixed
// detection pages), and the first live page the session restores and
// gives its history, init at once.
bool Frame::InitsOnFirstUse(TAB_PAGE_E id)
{
    switch (id) {
    case TAB_PAGE_LIVE_2:
    case TAB_PAGE_LIVE_3:
    case TAB_PAGE_LIVE_4:
    case TAB_PAGE_PLAYBACK:
    case TAB_PAGE_EMAP:
    case TAB_PAGE_VIDEO_WALL:
    case TAB_PAGE_WALL_CONFIG:
    case TAB_PAGE_VIEW:
    case TAB_PAGE_ALARM_CONFIG:
    case TAB_PAGE_SEQUENCE:
    case TAB_PAGE_AUDIO:
    case TAB_PAGE_PEOPLE_COUNTING:
    case TAB_PAGE_ALARM_PANEL:
    case TAB_PAGE_DOOR_ACCESS:
    case TAB_PAGE_FACE_ACCESS:
    case TAB_PAGE_BEHAVIOR:
    case TAB_PAGE_DEVICES:
    case TAB_PAGE_USERS:
    case TAB_PAGE_RECORD_PLAN:
    case TAB_PAGE_OPERATION_LOG: return true;
    default: return false;
    }
}

void Frame::BuildPage(const PageDescriptor& desc, bool bInSteps)
{
    const TAB_PAGE_E id = desc.eId;
    if (PageOffered(desc) && !m_arrPages[id]) {
        PageParts::Collect parts;
        if (PageForm* page = CreatePage(id)) {
            page->AddParts(parts.Take());
            m_arrPages[id] = page;
            page->m_ePageId = id;
            // A screen reader's region, and the name of a table or tree on it
            // that has no label or tab of its own.
            page->setAccessibleName(PageTitle::PageName(id));
            // A page behind the current one keeps no style rules.
            DeferredPolish::TrimWhenHidden(page);
            m_arrUnfinished[id] = true;
            if (!bInSteps)
                FinishPage(id);
        }
    } else if (!PageOffered(desc) && m_arrPages[id]) {
        delete m_arrPages[id];
        m_arrPages[id] = nullptr;
        m_arrUnfinished[id] = false;
        m_arrInitPending[id] = false;
    }
}

void Frame::FinishPage(TAB_PAGE_E id)
{
    if (!m_arrUnfinished[id] || !m_arrPages[id])
        return;
    m_arrPages[id]->FinishBuilding();
    CompletePage(id);
}

void Frame::CompletePage(TAB_PAGE_E id)
{
    m_arrUnfinished[id] = false;
    PageForm* page = m_arrPages[id];
    if (!page || !m_bSessionPages)
        return;
    if (InitsOnFirstUse(id))
        m_arrInitPending[id] = true;
    else
        page->InitPage();
    auto pending = m_mapPendingViews.find(id);
    if (pending != m_mapPendingViews.end()) {
        CViewBean view = pending->second;
        m_mapPendingViews.erase(pending);
        if (auto* live = qobject_cast<LiveForm*>(page))
            live->OnPlayView(view);
    }
}

PageForm* Frame::EnsurePage(TAB_PAGE_E id)
{
    if (id < 0 || id >= TAB_PAGE_NONE)
        return nullptr;
    BuildDeferredPage(id);
    FinishPage(id);
    InitPendingPage(id);
    return m_arrPages[id];
}

void Frame::InitPendingPage(TAB_PAGE_E id)
{
    if (!m_arrInitPending[id])
        return;
    m_arrInitPending[id] = false;
    if (m_bSessionPages && m_arrPages[id])
        m_arrPages[id]->InitPage();
}

void Frame::BuildDeferredPage(TAB_PAGE_E id)
{
    auto it = std::find(m_vecDeferredPages.begin(), m_vecDeferredPages.end(), id);
    if (it == m_vecDeferredPages.end())
        return;
    m_vecDeferredPages.erase(it);
    if (const PageDescriptor* desc = FindPage(id))
        BuildPage(*desc, true);
}

PageForm* Frame::Page(int id)
{
    return EnsurePage(static_cast<TAB_PAGE_E>(id));
}

bool Frame::PagesStillBuilding() const
{
    return !m_vecDeferredPages.empty() || std::find(m_arrUnfinished.begin(), m_arrUnfinished.end(), true) != m_arrUnfinished.end();
}

void Frame::BuildNextDeferredPage()
{
    // Paused while no one is logged in; the next login carries on.
    if (!m_bSessionPages)
        return;
    // One short piece a turn: a step of the page being made, what follows
    // once it is whole, or the next page made without its steps.
    auto unfinished = std::find(m_arrUnfinished.begin(), m_arrUnfinished.end(), true);
    if (unfinished != m_arrUnfinished.end()) {
        const auto id = static_cast<TAB_PAGE_E>(unfinished - m_arrUnfinished.begin());
        if (!m_arrPages[id] || !m_arrPages[id]->Step())
            CompletePage(id);
    } else if (!m_vecDeferredPages.empty()) {
        BuildDeferredPage(m_vecDeferredPages.front());
    } else {
        return;
    }
    // Not a zero timer nor a posted call: either may run again in the same
    // pass of the event loop, and what waits for the GUI thread (input, its
    // timers) would wait for every step of that pass.
    QTimer::singleShot(1, Qt::PreciseTimer, this, &Frame::BuildNextDeferredPage);
}

void Frame::InitPages()
{
    m_vecDeferredPages.clear();
    int step = -1;
    for (const PageDescriptor& desc : PageTable()) {
        if (desc.nBuildStep != step) {
            step = desc.nBuildStep;
            ReportProgress(step);
        }
        if (BuiltAtLogin(desc) || !PageOffered(desc) || m_arrPages[desc.eId]) {
            BuildPage(desc);
            // A page the last session left half made is finished while the
            // service prepares the session.
            FinishPage(desc.eId);
            QCoreApplication::processEvents();
        } else {
            m_vecDeferredPages.push_back(desc.eId);
        }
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
    EnsurePage(id);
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
        SYS_LOG_AT(LOG_LEVEL_INVALID, kFramePagesLog, __LINE__, QStringLiteral("Invalid btn [%1]").arg(nBtn));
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
            ShowNotice(MSG_KIND_INFO, tr("The attendance management program is running."));
            return;
        }
        // Started without waiting: a failure to start arrives as errorOccurred.
        m_pAttendance->start(path, QStringList{path}, QIODevice::ReadWrite);
        return;
    }
    default: OpenTab(PageOfButton(nBtn)); return;
    }
}

void Frame::OnShowLive()
{
    for (int id = TAB_PAGE_LIVE_1; id <= TAB_PAGE_LIVE_4; ++id) {
        PageForm* page = EnsurePage(static_cast<TAB_PAGE_E>(id));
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
    ShowNotice(MSG_KIND_INFO, tr("Please check if the attendance management program is properly installed."));
}

AuxiliaryMonitorForm* Frame::NewAuxWindow()
{
    auto* aux = new AuxiliaryMonitorForm(m_arrPages, nullptr, this);
    aux->TitleBar()->GetTabWidget()->SetPageSource([this](TAB_PAGE_E id) { return EnsurePage(id); });
    m_listAux.append(aux);
    connect(aux, &AuxiliaryMonitorForm::delete_aux_screen, this, &Frame::OnDeleteAuxScreen);
    connect(aux, &AuxiliaryMonitorForm::dragTab_out, this, &Frame::OnDragTabOut);
    return aux;
}

void Frame::OnDragTabOut(TAB_PAGE_E id)
{
    // The signal comes as the drag ends, so the pointer is still where the
    // tab was dropped.
    DropTabAt(id, QCursor::pos());
}

void Frame::DropTabAt(TAB_PAGE_E id, const QPoint& drop)
{
    if (!EnsurePage(id))
        return;
    AuxiliaryMonitorForm* aux = NewAuxWindow();
    aux->OpenTab(id);
    QScreen* screen = ScreenPlace::ScreenAt(drop);
    aux->move(ScreenPlace::FitInto(ScreenPlace::AvailableRect(screen), drop - kDroppedTabGrip, aux->size()));
    ScreenPlace::KeepOnScreen(aux, screen);
    aux->ShowWhereMoved(screen);
    aux->raise();
    aux->activateWindow();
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
    // A page that leaves full screen as its session ends (which closed the
    // page's window) brings no window back: the end hides them all.
    if (!bFull && SessionWork::Ending())
        return;
    for (AuxiliaryMonitorForm* aux : m_listAux) {
        if (aux->GetCurrentPage() != id)
            continue;
        aux->OnVideoFullScreen(bFull);
        // The keyboard goes back with the page: a tool window takes none
        // when it shows.
        if (!bFull)
            aux->activateWindow();
    }
    if (!TabBar()->GetTabList().contains(id))
        return;
    if (bFull) {
        m_setFullScreenPages.insert(id);
        hide();
    } else {
        m_setFullScreenPages.remove(id);
        show();
        activateWindow();
    }
}

void Frame::OnLocateChnOnMap(CHN_ID lChnId)
{
    // The whole 64-bit id: channel ids carry their kind and index above 32 bits.
    auto* map = qobject_cast<MapForm*>(EnsurePage(TAB_PAGE_EMAP));
    if (map && map->LocateChannel(lChnId))
        OpenTab(TAB_PAGE_EMAP);
}

void Frame::resetAlarmRecordTab()
{
    OpenTab(TAB_PAGE_ALARM_RECORD);
    if (auto* records = qobject_cast<AlarmRecordForm*>(EnsurePage(TAB_PAGE_ALARM_RECORD)))
        records->SetCurrentTab(0);
    activateWindow();
}

void Frame::CloseAllTabs()
{
    m_pStatus->GetTaskWindow()->StopAllDownloads();
    // The downloads listed are the leaving user's.
    m_pStatus->GetTaskWindow()->EndSession();
    CCustomTabWidget* tabs = TabBar();
    const QList<TAB_PAGE_E> list = tabs->GetTabList();
    for (int i = list.size() - 1; i >= 1; --i)
        tabs->CloseTab(list[i], true);
}


void Frame::CollectDiskPages(QList<TAB_PAGE_E>& listMain, QMap<TAB_PAGE_E, AuxiliaryMonitorForm*>& mapAux)
{
    auto closesOnDiskLoss = [](TAB_PAGE_E id) {
        const PageDescriptor* desc = FindPage(id);
        return desc && desc->bClosesOnDiskLoss;
    };
    for (TAB_PAGE_E id : TabBar()->GetTabList())
        if (closesOnDiskLoss(id))
            listMain << id;
    for (AuxiliaryMonitorForm* aux : m_listAux)
        for (TAB_PAGE_E id : aux->GetTabList())
            if (closesOnDiskLoss(id))
                mapAux.insert(id, aux);
}
