// Every full screen of the client, on a desktop: a bare X server, and under
// Openbox and KWin (see tests/CMakeLists.txt). Closing the full-screen
// window as the user does through the window manager (a task bar's close,
// Alt+F4) ends full screen as Escape does: what went full screen is back in
// the window that held it (a window of its own back as it was), that window
// and the main window are shown, nothing is left empty, no window is left
// that the manager does not know, and the keys go to the page again. The
// entries are found in the sources (every call into FullScreenWindow), so
// that a new one cannot be left out. A second launch shows a main window
// hidden for a page's full screen, with the page back in it. Every state is
// read from the X server.

#include "testenv.h"
#include "testmain.h"
#include "xwindows.h"

#include "access/accessform.h"
#include "access/accessliveform.h"
#include "access/accessrecorddetail.h"
#include "alarms/alarmrecord_linkpicture.h"
#include "alarms/alarmviewwidget.h"
#include "analytics/behaviorform.h"
#include "analytics/passengerform.h"
#include "analytics/passengerreal.h"
#include "core/notice.h"
#include "core/single_application.h"
#include "core/window_stacking.h"
#include "face/face_liveform.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "live/liveform.h"
#include "mainwindow/auxiliarymonitorform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "mainwindow/framepop.h"
#include "playback/playbackform.h"
#include "widgets/picture_enlarge.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"

#include <QtCore/QBuffer>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Every way into full screen, each a row below.
enum EntryKind
{
    LiveInMain,
    LiveInOwnWindow,
    PlaybackInMain,
    PlaybackInOwnWindow,
    FaceMonitoring,
    PeopleCounting,
    BehaviourPicture,
    BehaviourPlayback,
    FaceAccessMonitoring,
    AlarmTriggeredView,
    AlarmPicturePanel,
    RecordPicture,
    PassRecordPicture
};

// The table of the entries: the source file is where the entry calls
// FullScreenWindow (relative to UI/).
struct EntryRow
{
    const char* szName;
    EntryKind kind;
    const char* szSource;
};
const EntryRow kEntries[] = {
    {"live in the main window", LiveInMain, "live/liveform_commands.cpp"},
    {"live in a window of its own", LiveInOwnWindow, "live/liveform_commands.cpp"},
    {"playback in the main window", PlaybackInMain, "playback/playbackform_fullscreen.cpp"},
    {"playback in a window of its own", PlaybackInOwnWindow, "playback/playbackform_fullscreen.cpp"},
    // Its full screen leaves the main window up.
    {"face monitoring", FaceMonitoring, "face/face_liveform.cpp"},
    {"people counting, realtime statistics", PeopleCounting, "analytics/passengerreal.cpp"},
    {"behaviour analysis, the picture", BehaviourPicture, "analytics/behaviorform_fullscreen.cpp"},
    {"behaviour analysis, the playback", BehaviourPlayback, "analytics/behaviorform_fullscreen.cpp"},
    {"face access, realtime monitoring", FaceAccessMonitoring, "access/accessliveform.cpp"},
    {"the alarm-triggered view", AlarmTriggeredView, "alarms/alarmviewwidget.cpp"},
    {"an alarm's picture", AlarmPicturePanel, "alarms/alarmrecord_linkpicture.cpp"},
    {"a record's picture", RecordPicture, "widgets/picture_enlarge.cpp"},
    {"a pass-through record's scene picture", PassRecordPicture, "widgets/picture_enlarge.cpp"},
};

// The widget whose window has the X server's keyboard focus.
QString FocusName()
{
    const unsigned long id = XWindows::FocusWindow();
    QWidget* widget = QWidget::find(static_cast<WId>(id));
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("window %1").arg(id, 0, 16);
}

// A picture with something on it, as a record or an alarm brings one.
QImage SomePicture()
{
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    QPainter painter(&picture);
    painter.fillRect(200, 100, 240, 160, QColor(230, 200, 40));
    return picture;
}

// One way into full screen, set up on the running client: what goes full
// screen, the window it is back in afterwards, the user's full-screen
// button and what the part says about itself.
struct Entry
{
    QWidget* part = nullptr;
    QWidget* holder = nullptr;
    std::function<void()> fnToggle;
    std::function<bool()> fnIsFull;
    // A window of its own that goes full screen itself and stays up after
    // (the alarm-triggered view), or one that only ever shows full screen
    // and goes again (a picture viewer); otherwise a part of its holder.
    enum Kind
    {
        Part,
        OwnWindow,
        Viewer
    } kind = Part;
    // The holder is hidden while the part is full screen in its place.
    bool bHolderHides = false;
};

} // namespace

class TestFullScreenWindows : public QObject
{
    Q_OBJECT
private:
    Frame* m_pFrame = nullptr;
    QTemporaryDir m_dir;
    QStringList m_notes;
    // Windows made by a test case for a part that no page of the main
    // window holds (a record's picture in its dialog).
    std::vector<std::unique_ptr<QWidget>> m_hosts;

    // A window of the test's own holding a widget, shown over the main
    // window as the dialogs that hold it are.
    QWidget* Host(QWidget* pContent)
    {
        auto host = std::make_unique<QWidget>(m_pFrame, Qt::Dialog);
        host->resize(600, 500);
        auto* box = new QVBoxLayout(host.get());
        box->addWidget(pContent);
        m_hosts.push_back(std::move(host));
        return m_hosts.back().get();
    }
    QWidget* OpenPage(TAB_PAGE_E id)
    {
        m_pFrame->OpenTab(id);
        PageForm* page = m_pFrame->Page(id);
        if (page)
            page->FinishBuilding();
        return page;
    }
    // The tab made current in its page's tabs.
    static bool MakeCurrent(QWidget* pPage, QWidget* pTab)
    {
        for (QTabWidget* tabs : pPage->findChildren<QTabWidget*>()) {
            if (tabs->indexOf(pTab) >= 0) {
                tabs->setCurrentWidget(pTab);
                return true;
            }
        }
        return false;
    }
    // A page's tab dropped out into a window of its own.
    QWidget* OwnWindowOf(TAB_PAGE_E id)
    {
        m_pFrame->OpenTab(id);
        m_pFrame->TabBar()->CloseTab(id, false);
        m_pFrame->OnDragTabOut(id);
        if (m_pFrame->AuxWindows().size() != 1)
            return nullptr;
        QWidget* window = m_pFrame->AuxWindows().first();
        return QTest::qWaitForWindowExposed(window, 15000) ? window : nullptr;
    }
    static std::function<void()> Slot(QObject* pObject, const char* szSlot)
    {
        return [pObject, szSlot] { QVERIFY(QMetaObject::invokeMethod(pObject, szSlot)); };
    }

    Entry Make(EntryKind kind)
    {
        Entry e;
        switch (kind) {
        case LiveInMain:
        case LiveInOwnWindow: {
            const TAB_PAGE_E id = kind == LiveInMain ? TAB_PAGE_LIVE_1 : TAB_PAGE_LIVE_2;
            e.holder = kind == LiveInMain ? m_pFrame : OwnWindowOf(id);
            auto* live = qobject_cast<LiveForm*>(OpenPage(id));
            e.part = live;
            e.fnToggle = Slot(live, "OnFullScreen");
            e.fnIsFull = [live] { return live->IsFullScreen(); };
            e.bHolderHides = true;
            break;
        }
        case PlaybackInMain:
        case PlaybackInOwnWindow: {
            e.holder = kind == PlaybackInMain ? m_pFrame : OwnWindowOf(TAB_PAGE_PLAYBACK);
            auto* playback = qobject_cast<PlayBackForm*>(OpenPage(TAB_PAGE_PLAYBACK));
            e.part = playback;
            e.fnToggle = Slot(playback, "OnFullScreen");
            e.fnIsFull = [playback] { return playback->IsFullScreen(); };
            e.bHolderHides = true;
            break;
        }
        case FaceMonitoring: {
            QWidget* page = OpenPage(TAB_PAGE_FACE);
            auto* face = page ? page->findChild<FaceLiveForm*>() : nullptr;
            if (!face || !MakeCurrent(page, face))
                return e;
            e.part = face;
            e.holder = m_pFrame;
            e.fnToggle = Slot(face, "OnFullScreen");
            e.fnIsFull = [face] { return face->IsFullScreen(); };
            break;
        }
        case PeopleCounting: {
            auto* page = qobject_cast<PassengerForm*>(OpenPage(TAB_PAGE_PEOPLE_COUNTING));
            PassengerReal* real = page ? page->RealTab() : nullptr;
            if (!real || !MakeCurrent(page, real))
                return e;
            e.part = real;
            e.holder = m_pFrame;
            e.fnToggle = Slot(real, "OnFullScreen");
            e.fnIsFull = [real] { return real->IsFullScreen(); };
            e.bHolderHides = true;
            break;
        }
        case BehaviourPicture:
        case BehaviourPlayback: {
            auto* page = qobject_cast<BehaviorForm*>(OpenPage(TAB_PAGE_BEHAVIOR));
            if (!page)
                return e;
            e.part = page;
            e.holder = m_pFrame;
            e.fnToggle = Slot(page, kind == BehaviourPicture ? "OnBtnPicFullScreenClicked" : "OnBtnBackFullScreenClicked");
            e.fnIsFull = [page] { return page->IsFullScreen(); };
            e.bHolderHides = true;
            break;
        }
        case FaceAccessMonitoring: {
            auto* page = qobject_cast<AccessForm*>(OpenPage(TAB_PAGE_FACE_ACCESS));
            AccessLiveForm* live = page ? page->LivePage() : nullptr;
            if (!live || !MakeCurrent(page, live))
                return e;
            e.part = live;
            e.holder = m_pFrame;
            e.fnToggle = Slot(live, "slotFullScreen");
            e.fnIsFull = [live] { return live->IsFullScreen(); };
            break;
        }
        case AlarmTriggeredView: {
            AlarmViewWidget* view = m_pFrame->AlarmView();
            view->show();
            e.part = e.holder = view;
            e.kind = Entry::OwnWindow;
            e.fnToggle = Slot(view, "OnFullScreen");
            e.fnIsFull = [view] { return view->m_bFullScreen; };
            break;
        }
        case AlarmPicturePanel: {
            const QString file = m_dir.filePath(QStringLiteral("alarm.jpg"));
            if (!SomePicture().save(file, "JPG"))
                return e;
            auto* pictures = new AlarmRecordLinkPicture;
            e.holder = Host(pictures);
            AlarmRecordLinkPicturePanel* panel = pictures->Panel(0);
            panel->SetPicture({file}, 0);
            e.part = panel;
            e.fnToggle = Slot(panel, "OnFullScreen");
            e.fnIsFull = [panel] { return panel->IsFullScreen(); };
            break;
        }
        case RecordPicture: {
            auto* picture = new PictureEnlarge(nullptr);
            e.holder = Host(picture);
            picture->SetPixmap(QPixmap::fromImage(SomePicture()));
            PictureFullScreen* viewer = picture->FullScreenWindow();
            e.part = viewer;
            e.kind = Entry::Viewer;
            e.fnToggle = Slot(picture, "OnFullScreen");
            e.fnIsFull = [viewer] { return viewer->isVisible(); };
            break;
        }
        case PassRecordPicture: {
            auto detail = std::make_unique<AccessRecordDetail>(m_pFrame);
            // A stranger's pass, as the live page received it.
            CFaceRecordLogInfo record;
            QBuffer jpeg(&record.oScenePic.baData);
            jpeg.open(QIODevice::WriteOnly);
            if (!SomePicture().save(&jpeg, "JPG"))
                return e;
            detail->SetRecordInfo(record, 2);
            auto* viewer = detail->findChild<PictureFullScreen*>();
            e.part = viewer;
            e.holder = detail.get();
            e.kind = Entry::Viewer;
            e.fnToggle = Slot(detail.get(), "slotShowOrgPicClicked");
            e.fnIsFull = [viewer] { return viewer && viewer->isVisible(); };
            m_hosts.push_back(std::move(detail));
            break;
        }
        }
        if (e.holder && e.holder != m_pFrame) {
            e.holder->show();
            if (!QTest::qWaitForWindowExposed(e.holder, 15000))
                e.holder = nullptr;
        }
        return e;
    }

    // Turns full screen on and waits until the window manager shows it.
    void EnterFullScreen(const Entry& e)
    {
        e.fnToggle();
        QTRY_VERIFY(e.fnIsFull() && e.part->isWindow());
        QTRY_VERIFY(XWindows::IsViewable(e.part));
        if (XWindows::WindowManagerRunning())
            QTRY_VERIFY(XWindows::IsManaged(e.part));
        if (e.bHolderHides)
            QTRY_VERIFY(!XWindows::IsViewable(e.holder));
    }
    // Back where it was: the part in its window, which the X server shows,
    // the main window shown, nothing of the client outside the window
    // manager's care, and nothing empty.
    void CheckBackIn(const Entry& e)
    {
        QTRY_VERIFY(!e.fnIsFull());
        QTRY_VERIFY(XWindows::IsViewable(e.holder));
        QTRY_VERIFY2(XWindows::IsViewable(m_pFrame), "the main window is not shown");
        if (XWindows::WindowManagerRunning())
            QTRY_VERIFY2(XWindows::UnmanagedWindows().isEmpty(), qPrintable(XWindows::UnmanagedWindows().join(QLatin1Char(' '))));
        switch (e.kind) {
        case Entry::Part:
            QTRY_VERIFY(!e.part->isWindow());
            QCOMPARE(e.part->window(), e.holder);
            // A part without a native window of its own lies in its native parent's.
            QTRY_VERIFY2(XWindows::IsInside(e.part->internalWinId() ? e.part : e.part->nativeParentWidget(), e.holder)
                             || e.part->nativeParentWidget() == e.holder,
                         "the part is not inside its window on the X server");
            QVERIFY2(e.part->isVisible() && !e.part->size().isEmpty(), "the part is hidden or empty in its window");
            break;
        case Entry::OwnWindow:
            // Qt hears of the window manager's answer a moment later.
            QTRY_VERIFY(e.part->isWindow() && !e.part->isFullScreen());
            QTRY_VERIFY(XWindows::Geometry(e.part).size() != e.part->screen()->geometry().size() * e.part->devicePixelRatioF());
            break;
        case Entry::Viewer:
            QTRY_VERIFY(!XWindows::IsViewable(e.part));
            break;
        }
        // The keyboard: the X server's focus in the part's window, and Qt's
        // focus inside the part, so that Escape and the page's keys reach
        // it. (A viewer leaves the keys to whatever has them in its holder.)
        if (e.kind == Entry::Viewer)
            return;
        QTRY_VERIFY2(XWindows::FocusWindow() == static_cast<unsigned long>(e.holder->winId()),
                     qPrintable(QStringLiteral("the keyboard is with %1").arg(FocusName())));
        QTRY_VERIFY2(QApplication::focusWidget() && (QApplication::focusWidget() == e.part || e.part->isAncestorOf(QApplication::focusWidget())),
                     qPrintable(QStringLiteral("focus with %1 in the active window %2 (Qt's focus window %3)")
                                    .arg(QLatin1String(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing"),
                                         QLatin1String(QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none"),
                                         QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName() : QStringLiteral("none"))));
    }
    void CloseAuxWindows()
    {
        for (AuxiliaryMonitorForm* aux : m_pFrame->AuxWindows())
            aux->close_slot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(m_pFrame->AuxWindows().isEmpty());
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server");
        if (qEnvironmentVariableIsSet("CORVANE_TEST_WINDOW_MANAGER"))
            QVERIFY2(XWindows::WindowManagerRunning(), "no window manager manages the screen");
        QVERIFY(m_dir.isValid());
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_notes << msg.strText; });
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame, 20000 * TestEnv::kSlowFactor));
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        m_hosts.clear();
        delete m_pFrame;
    }
    void init() { m_notes.clear(); }
    void cleanup()
    {
        m_hosts.clear();
        if (m_pFrame) {
            m_pFrame->AlarmView()->hide();
            CloseAuxWindows();
        }
    }

    void closingTheFullScreenWindowEndsFullScreen_data()
    {
        QTest::addColumn<int>("entry");
        for (const EntryRow& row : kEntries)
            QTest::newRow(row.szName) << int(row.kind);
    }
    void closingTheFullScreenWindowEndsFullScreen()
    {
        QFETCH(int, entry);
        const Entry e = Make(static_cast<EntryKind>(entry));
        QVERIFY2(e.part && e.holder, "the entry could not be set up");
        if (e.kind == Entry::Part)
            QCOMPARE(e.part->window(), e.holder);

        EnterFullScreen(e);
        QVERIFY(XWindows::CloseAsTaskBar(e.part));
        CheckBackIn(e);

        // Full screen again, left with the user's Escape this time.
        EnterFullScreen(e);
        QTRY_COMPARE(XWindows::FocusWindow(), static_cast<unsigned long>(e.part->winId()));
        QTRY_COMPARE(QApplication::activeWindow(), e.part);
        QVERIFY(XWindows::PressEscape());
        CheckBackIn(e);
        // And nothing said that something went wrong.
        QVERIFY2(m_notes.isEmpty(), qPrintable(m_notes.join(QLatin1Char('\n'))));
    }

    // Every call into FullScreenWindow in the client's sources is an entry
    // of the table above, with as many rows for a file as it has calls: a
    // new way into full screen joins the table or fails here. (A window
    // shown full screen past FullScreenWindow fails core.OneWay.)
    void everyFullScreenEntryIsInTheTable()
    {
        const QString ui = QStringLiteral(CORVANE_SOURCE_DIR "/UI/");
        const QRegularExpression entry(QStringLiteral("\\bFullScreenWindow::(?:Detach|Enter)\\s*\\("));
        const QRegularExpression comment(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
        QMap<QString, int> calls;
        QDirIterator it(ui, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = path.mid(ui.size());
            if (name.startsWith(QLatin1String("core/fullscreenwindow.")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll()).remove(comment);
            int count = 0;
            for (auto m = entry.globalMatch(text); m.hasNext(); m.next())
                ++count;
            if (count)
                calls[name] = count;
        }
        QVERIFY2(!calls.isEmpty(), "no call into FullScreenWindow found in the sources");
        QMap<QString, int> rows;
        for (const EntryRow& row : kEntries)
            ++rows[QLatin1String(row.szSource)];
        for (auto c = calls.cbegin(); c != calls.cend(); ++c)
            QVERIFY2(rows.value(c.key()) >= c.value(),
                     qPrintable(QStringLiteral("%1 goes full screen in %2 places, the table has %3").arg(c.key()).arg(c.value()).arg(rows.value(c.key()))));
        for (auto r = rows.cbegin(); r != rows.cend(); ++r)
            QVERIFY2(calls.contains(r.key()), qPrintable(QStringLiteral("%1 no longer goes full screen").arg(r.key())));
    }

    // The Latest Alarm panel stands over the main window's status bar, above
    // every window: it goes with the main window (hidden for a page's full
    // screen, minimised through the window manager) and comes back with it,
    // rather than standing alone on the screen.
    void theLatestAlarmPanelGoesWithTheMainWindow()
    {
        FramePop* panel = m_pFrame->PopPanel();
        m_pFrame->slotPopShow();
        QTRY_VERIFY(panel->IsShown() && XWindows::IsViewable(panel));

        const Entry e = Make(LiveInMain);
        QVERIFY(e.part);
        EnterFullScreen(e);
        QTRY_VERIFY2(!XWindows::IsViewable(panel), "the panel stands alone over the full-screen page");
        QVERIFY(XWindows::CloseAsTaskBar(e.part));
        CheckBackIn(e);
        QTRY_VERIFY(XWindows::IsViewable(panel));

        // Minimised as a task bar does it; back with a second launch.
        if (WindowStacking::RequestIconic(m_pFrame)) {
            QTRY_VERIFY(!XWindows::IsViewable(m_pFrame));
            QTRY_VERIFY2(!XWindows::IsViewable(panel), "the panel stands alone without the main window");
            QCOMPARE(SingleApplication::BringToFront(m_pFrame), static_cast<QWidget*>(m_pFrame));
            QTRY_VERIFY(XWindows::IsViewable(m_pFrame));
            QTRY_VERIFY(XWindows::IsViewable(panel));
        }
        panel->ShowPage(-1);
        QTRY_VERIFY(!XWindows::IsViewable(panel));
    }

    // The main window hidden for a page's full screen comes back when the
    // client is launched again, and takes the page back.
    void aSecondLaunchBringsBackTheMainWindow()
    {
        const Entry e = Make(LiveInMain);
        QVERIFY(e.part);
        EnterFullScreen(e);
        // The user works in it a while before launching again.
        QTRY_COMPARE(XWindows::FocusWindow(), static_cast<unsigned long>(e.part->winId()));
        QTRY_COMPARE(QApplication::activeWindow(), e.part);
        // A note is up meanwhile: it is not what a second launch brings.
        ShowNotice(MSG_KIND_INFO, QStringLiteral("A note"));
        QTRY_VERIFY(PopInfo::GetInstance()->isVisible());

        QWidget* front = SingleApplication::BringToFront(m_pFrame);
        QVERIFY2(front == m_pFrame, front ? front->metaObject()->className() : "nothing");
        CheckBackIn(e);
    }
};

CORVANE_TEST(TestFullScreenWindows)
#include "tst_fullscreenwindows.moc"
