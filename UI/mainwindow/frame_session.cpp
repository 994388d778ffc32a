// Frame: the session of the logged-in user: after-login set-up, what is saved
// at the end of a session and restored at the next login (pages, windows, the
// live screen file), switching user, locking and leaving.

#include "frame.h"
#include "windowkeys.h"

#include <QtCore/QTimer>

#include "auxiliarymonitorform.h"
#include "ccustomtabwidget.h"
#include "customform.h"
#include "framecentral.h"
#include "framepop.h"
#include "framestatue.h"
#include "frametitle.h"
#include "guideadddev.h"
#include "pictransferthread.h"
#include "sessionstate.h"

#include "alarms/alarmviewwidget.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/settingsfile.h"
#include "core/svc.h"
#include "download/taskwindow.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "framework/pinyin_manager.h"
#include "core/screenplace.h"
#include "live/liveform.h"
#include "login/logindlg.h"

#include "CommonUtil.h"
#include "StartupReport.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QStackedLayout>

#include <memory>

namespace {

const int kPermExit = USER_PERM_EXIT;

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
    CServiceManager* svc = Svc();
    if (svc && svc->SessionQueryUserInfo(user) == 0) {
        SessionUser() = user;
        return true;
    }
    user = SessionUser();
    return !user.strUserName.empty();
}

bool PaneRecordingOn()
{
    CCustomizedInfo custom;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom), SvcWhy::Unasked);
    return custom.nPaneRecording == 1;
}

// The screen a live page's view is kept under; -1 for other pages.
int LiveScreenOf(int nPageId)
{
    if (nPageId < TAB_PAGE_LIVE_1 || nPageId > TAB_PAGE_LIVE_4)
        return -1;
    return nPageId == TAB_PAGE_LIVE_1 ? 0 : nPageId;
}

const int kPlayNone = 0;
const int kPlayLive = 2;
const int kPlaySequence = 6;

} // namespace

void Frame::ShowFrame(bool bShow)
{
    if (bShow) {
        if (isVisible())
            return;
        ReportProgress(27);
        InitAfterLogin();
        ReportProgress(28);
        showMax(true);
        // The main window comes up last: the windows restored beside it stay
        // in front of it where they share its monitor.
        for (AuxiliaryMonitorForm* aux : m_listAux)
            aux->raise();
        // The keyboard starts in the page, not on the title bar's first button.
        m_pKeys->FocusPage();
    } else {
        // Hidden for a page's full screen, the window is still the session's.
        if (!isVisible() && m_setFullScreenPages.isEmpty())
            return;
        m_setFullScreenPages.clear();
        // Whatever a page still holds unsaved belongs to the session that
        // ends here, never to the next one.
        SettleUnsavedChanges(false);
        hide();
        m_bSessionPages = false;
        SaveSession();
        m_mapPendingViews.clear();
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

    CServiceManager* svc = Svc();
    CUserBean user;
    if (svc)
        SvcCodeNotShown(svc->SessionQueryUserInfo(user), SvcWhy::Unasked);
    QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
    ini.beginGroup(SessionGroup());
    const QString detector = ini.value(QStringLiteral("DetectorAlarm")).toString();
    const QString access = ini.value(QStringLiteral("AccessCtrlAlarm")).toString();
    const QString history = ini.value(QStringLiteral("HistoryId")).toString();
    ini.endGroup();

    if (auto* home = qobject_cast<CustomForm*>(m_arrPages[TAB_PAGE_HOME]))
        home->LoadUserButtons();

    // The service's history is replaced by the stored one that follows.
    if (svc)
        SvcCodeNotShown(svc->HisDelHistoryAllItems(), SvcWhy::Unasked);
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
        SvcCodeNotShown(svc->InitAlarmSubType(detectorIds, accessIds), SvcWhy::Unasked);

    auto* worker = new PicTransferThread(m_pTransferMutex, user, this);
    m_vecTransfer.push_back(worker);
    connect(worker, &QThread::finished, this, &Frame::OnTransferFinished);
    worker->start(QThread::InheritPriority);

    m_pStatus->UpdateUserName();
    m_pTitle->InitMenus();
    for (int id = 0; id < TAB_PAGE_NONE; ++id) {
        PageForm* page = m_arrPages[id];
        m_arrInitPending[id] = false;
        // A page still being made inits once it is whole.
        if (!page || m_arrUnfinished[id])
            continue;
        if (InitsOnFirstUse(static_cast<TAB_PAGE_E>(id)))
            m_arrInitPending[id] = true;
        else
            page->InitPage();
    }
    m_bSessionPages = true;
    // As each later piece is: a zero timer is a posted call, run in the pass
    // that lays out and paints the window just shown.
    QTimer::singleShot(1, Qt::PreciseTimer, this, &Frame::BuildNextDeferredPage);
    m_pFramePop->ClearAlarms();
    m_pAlarmView->ResetView();
    m_pAlarmView->hide();
    RestoreSession();
    TellCutRecordings();
}

void Frame::TellCutRecordings()
{
    static bool told = false;
    if (told)
        return;
    told = true;
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (const CCutRecording& r : CStartupReport::Get().vecCutRecordings) {
        const QString path = QString::fromUtf8(r.strPath.c_str());
        const QDateTime begin = QDateTime::fromMSecsSinceEpoch(r.nBeginMs);
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(r.nEndMs);
        // The times first: a notice shows one line, Open Folder the file.
        const QString text = tr("Recording cut off by an unexpected end kept, %1 to %2: %3")
                                 .arg(begin.toString(format), end.toString(begin.date() == end.date() ? QStringLiteral("HH:mm:ss") : format),
                                      QFileInfo(path).fileName());
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, text, QFileInfo(path).absolutePath(), -1, path));
    }
}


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
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_STARTUP, &startup), SvcWhy::Unasked);
    return startup.nScreenRestore;
}

void Frame::WritePageState(QSettings& ini)
{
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
    ini.setValue(QStringLiteral("LastOpenPage"), strings.strLastOpenPage);
    ini.setValue(QStringLiteral("CurrentPage"), strings.strCurrentPage);
    ini.setValue(QStringLiteral("LastScreenPos"), strings.strLastScreenPos);
}

void Frame::SaveSession()
{
    const QString group = SessionGroup();
    if (group.isEmpty())
        return;
    CServiceManager* svc = Svc();
    auto join = [](const std::list<long long>& ids, QChar sep) {
        QStringList parts;
        for (long long id : ids)
            parts << QString::number(id);
        return parts.join(sep);
    };
    std::list<long long> detector;
    std::list<long long> access;
    std::list<long long> history;
    // Without the service there is nothing to save: what the last session
    // left stays as it is.
    // A list that could not be read keeps what the last session stored: an
    // empty one written over it would lose it. The history is cleared only
    // once it has been read.
    bool detectorRead = false, accessRead = false, historyRead = false;
    // The save is the client's own, on the way out: a list it could not read
    // is logged and left as stored.
    auto read = [](int nCode) {
        SvcCodeNotShown(nCode, SvcWhy::Unasked);
        return nCode == SVC_OK;
    };
    if (svc) {
        detectorRead = read(svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, detector));
        accessRead = read(svc->GetAlarmType(ALARM_GROUP_DOOR_ACCESS, access));
        historyRead = read(svc->HisGetHistoryList(history));
        if (historyRead)
            SvcCodeNotShown(svc->HisDelHistoryAllItems(), SvcWhy::Cleanup);
    }
    // One write of the file for all of the session's part of it: each write
    // is two syncs to the disk, and the end of a session waited for six.
    SettingsFile::Write(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), [&](QSettings& ini) {
        ini.beginGroup(group);
        WritePageState(ini);
        if (auto* home = qobject_cast<CustomForm*>(m_arrPages[TAB_PAGE_HOME]))
            home->WriteUserButtons(ini);
        if (detectorRead)
            ini.setValue(QStringLiteral("DetectorAlarm"), join(detector, QLatin1Char('%')));
        if (accessRead)
            ini.setValue(QStringLiteral("AccessCtrlAlarm"), join(access, QLatin1Char('%')));
        if (historyRead)
            ini.setValue(QStringLiteral("HistoryId"), join(history, QLatin1Char('_')));
        ini.endGroup();
    });
    SaveLiveScreens();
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
        // Moved before it is shown, the window is mapped where it was
        // (the window manager takes a position it is given at the start);
        // maximised, it is maximised on its own screen once mapped there.
        AuxiliaryMonitorForm* aux = NewAuxWindow();
        if (w.bPlace)
            aux->move(w.topLeft);
        aux->show();
        for (int id : w.listPages)
            aux->OpenTab(static_cast<TAB_PAGE_E>(id));
        aux->ShowOpenTab(static_cast<TAB_PAGE_E>(w.nCurrent), true, false);
        if (w.bMax)
            aux->MaximiseWhenPlaced(ScreenPlace::ScreenByNumber(w.nScreen));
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
        if (auto* live = qobject_cast<LiveForm*>(BuiltPage(id))) {
            CViewBean view;
            live->GetCurView(view);
            views[live->GetScreenId()] = view;
        }
    }
    for (const auto& pending : m_mapPendingViews)
        if (!BuiltPage(pending.first))
            views[LiveScreenOf(pending.first)] = pending.second;
    WriteScreenIni(views);
}

void Frame::RestoreLiveScreens()
{
    const QSet<int> auxPages = AuxPageIds();
    const bool screenRestore = ScreenRestoreFlag() != 0;
    std::map<int, CViewBean> views;
    ReadScreenIni(views);
    m_mapPendingViews.clear();
    for (int id = 0; id < TAB_PAGE_NONE; ++id) {
        if (!screenRestore && auxPages.contains(id))
            continue;
        // A live page still waiting for its turn plays its view once built:
        // building every live page here would hold up the first login.
        const int screen = LiveScreenOf(id);
        if (screen >= 0 && !BuiltPage(id) && views.count(screen)) {
            m_mapPendingViews[id] = views[screen];
            continue;
        }
        if (auto* live = qobject_cast<LiveForm*>(BuiltPage(id))) {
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
    SettingsFile::Write(path, [&](QSettings& ini) {
        ini.clear();
        for (const auto& entry : mapView) {
            ini.beginGroup(QStringLiteral("screen%1").arg(entry.first));
            WriteScreenView(entry.second, &ini);
            ini.endGroup();
        }
    });
}

void Frame::ReadScreenIni(std::map<int, CViewBean>& mapView)
{
    mapView.clear();
    const QString path = ScreenIniPath();
    std::unique_ptr<QSettings> ini;
    if (!path.isEmpty())
        ini.reset(new QSettings(path, QSettings::IniFormat));
    for (int screen : {0, 2, 3, 4}) {
        CViewBean view;
        if (ini)
            ReadScreenView(screen, view, ini.get());
        mapView[screen] = view;
    }
}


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
    CServiceManager* svc = Svc();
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
                if (svc->GroupGetElement(high, group) == SVC_ERR_OBJECT_NOT_FOUND)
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
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    CCustomizedInfo custom;
    SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom), SvcWhy::Unasked);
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


bool Frame::HasActiveDownload() const
{
    return m_pStatus->GetTaskWindow()->HasActiveDownload();
}

void Frame::SettleUnsavedChanges(bool bSessionOpen)
{
    for (PageForm* page : m_arrPages)
        if (page)
            page->OnSessionEnding(bSessionOpen);
}

void Frame::OnSwitchUser()
{
    if (HasActiveDownload()
        && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("All current recording download task(s) will stop. Continue?")) != 1)
        return;
    // Asked now, of the user who made the changes and under his session.
    SettleUnsavedChanges(true);
    m_pLoginDlg->Relogin(1, -1);
}

void Frame::OnSwitchCloudDev()
{
    if (HasActiveDownload()
        && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("All current recording download task(s) will stop. Continue?")) != 1)
        return;
    SettleUnsavedChanges(true);
    m_pLoginDlg->Relogin(2, -1);
}

void Frame::OnLockUser()
{
    m_pLoginDlg->Relogin(3, -1);
}

bool Frame::ConfirmExit()
{
    // Both ways end the program, not only the session: the question says so.
    const QString question = HasActiveDownload() ? tr("All current recording download task(s) will stop. Continue?")
                                                 : tr("Exit?");
    return MyMessagBox::ShowMessage(MSGBOX_YES_NO, question, QString(), QString()) == 1;
}

void Frame::OnExit()
{
    CServiceManager* svc = Svc();
    if (!svc || svc->SessionQueryUserPermission(kPermExit) == 0) {
        ShowNotice(MSG_KIND_INFO, tr("You do not have permission for this operation."));
        return;
    }
    if (!ConfirmExit())
        return;
    SettleUnsavedChanges(true);
    SaveAndQuit();
}

void Frame::SaveAndQuit()
{
    HideAll();
    // Leaving ends the session: its dialogs close and its tasks stop (also
    // under a termination signal) before it is saved and the loops end.
    if (m_pLoginDlg)
        m_pLoginDlg->EndSessionWork();
    SaveSession();
    CloseAuxWindows();
    CloseAllTabs();
    QCoreApplication::exit(0);
}

void Frame::closeEvent(QCloseEvent* event)
{
    // Closing from the system is an exit like any other: it needs the right
    // to leave the client as much as the title bar's close button.
    CServiceManager* svc = Svc();
    if (!svc || svc->SessionQueryUserPermission(kPermExit) == 0) {
        ShowNotice(MSG_KIND_INFO, tr("You do not have permission for this operation."));
        event->ignore();
        return;
    }
    if (!ConfirmExit()) {
        event->ignore();
        return;
    }
    event->ignore(); // the window stays for the session save; the loop ends instead
    SettleUnsavedChanges(true);
    SaveAndQuit();
}
