// A whole session by the keyboard alone, as a user without a mouse has it:
// log in, open Live View from the home page and play a camera, go to
// Playback by the tab keys, search a camera's recordings of today, page
// through the windows, download a recording, lock and unlock, switch user.
// Every key goes where the user's would, to the widget with the keyboard;
// no mouse event is sent. CTest runs it under a window manager too.
#include "../login/logintest.h"
#include "../playback/downloadtasks.h"
#include "answermodal.h"
#include "tabwalk.h"
#include "testcodes.h"
#include "testmain.h"

#include "download/recorddownload.h"
#include "framework/customtablewdt.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "live/liveform.h"
#include "live/livevideochnpanel.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "mainwindow/frametitle.h"
#include "mainwindow/modulebtn.h"
#include "mainwindow/windowkeys.h"
#include "playback/playbackform.h"
#include "video/livevideomanager.h"
#include "video/playbackchnpanel.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "widgets/calendardate.h"
#include "widgets/custom_calendar.h"
#include "widgets/pop_info.h"

#include "SvcEvents.h"

#include <QtWidgets/QApplication>

using namespace LoginTest;

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }

// Where a key goes: the widget with the keyboard, else its window (once a
// window has it: a dialog just closed gives it back to its parent).
QWidget* KeyTarget()
{
    if (!QTest::qWaitFor([] { return Focus() || QApplication::activeWindow(); }, 15000 * TestEnv::kSlowFactor))
        return nullptr;
    return Focus() ? Focus() : QApplication::activeWindow();
}

void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (QWidget* to = KeyTarget())
        QTest::keyClick(to, key, mods);
}

void Type(const QString& text)
{
    if (QWidget* to = KeyTarget())
        QTest::keyClicks(to, text);
}

bool Within(const QWidget* pRoot, const QWidget* w) { return pRoot && w && (pRoot == w || pRoot->isAncestorOf(w)); }

// Down the tree until its current node is the named channel.
bool DownToChannel(TreeViewEx* pTree, const QString& strName)
{
    for (int i = 0; i < 40; ++i) {
        auto* model = qobject_cast<TreeModel*>(pTree->model());
        TreeItem* item = model ? model->ItemOf(pTree->currentIndex()) : nullptr;
        if (item && item->bean.nodeType == TREE_NODE_CHANNEL && item->bean.name == strName)
            return true;
        Press(Qt::Key_Down);
    }
    return false;
}

// F6 until the keyboard is in the title bar (its buttons, not the tabs).
bool ToTitleBar(Frame* pFrame)
{
    for (int i = 0; i < 6; ++i) {
        QWidget* w = Focus();
        if (Within(pFrame->TitleBar(), w) && !Within(pFrame->TabBar(), w))
            return true;
        Press(Qt::Key_F6);
    }
    return false;
}

bool Active(QWidget* pWindow)
{
    return QTest::qWaitFor([pWindow] { return QApplication::activeWindow() == pWindow; }, 15000 * TestEnv::kSlowFactor);
}

// A window that closed gave the keyboard back to the main window, also
// offscreen; there the notice that came meanwhile may have it (offscreen
// activates every window it shows, unlike X).
bool BackIn(QWidget* pWindow)
{
    const auto offscreen = [] {
        return QGuiApplication::platformName() == QLatin1String("offscreen") && qobject_cast<PopInfo*>(QApplication::activeWindow());
    };
    if (!QTest::qWaitFor([pWindow] { return QApplication::activeWindow() == pWindow; }, 2000) && offscreen())
        pWindow->activateWindow();
    return Active(pWindow);
}

const QString kCamera = QStringLiteral("Lobby PTZ Dome");

} // namespace

class TestKeyboardWalk : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;

private slots:
    void init() { m_boxes.Install(); }
    void cleanup() { LoginDlg::DeleteInstance(); }

    void aSessionByKeysAlone()
    {
        LoginDlg* login = FreshDialog();
        QVERIFY(login);
        login->show();
        QVERIFY(QTest::qWaitForWindowActive(login));
        Type(QStringLiteral("admin"));
        Press(Qt::Key_Tab);
        Type(PasswordOf("admin"));
        Press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([login] { return login->Main() && login->MainWindow()->isVisible() && !login->Progress()->isVisible(); },
                                15000 * TestEnv::kSlowFactor));
        Frame* frame = login->MainWindow();
        QVERIFY(Active(frame));
        CCustomTabWidget* tabs = frame->TabBar();

        // The home page has the keyboard, on its first tile: Live View.
        QTRY_VERIFY(qobject_cast<ModuleBtn*>(Focus()));
        QCOMPARE(int(qobject_cast<ModuleBtn*>(Focus())->Id()), 1);
        Press(Qt::Key_Return);
        QTRY_COMPARE(tabs->m_nCurPage, int(TAB_PAGE_LIVE_1));
        auto* live = qobject_cast<LiveForm*>(frame->Page(TAB_PAGE_LIVE_1));
        QVERIFY(live);

        // A camera played from the channel tree.
        TreeViewEx* liveTree = live->GetChannelPanel()->GetTreeView();
        QString walked = TabWalk::PressTabUntil([liveTree](QWidget* w) { return w == liveTree; });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        QVERIFY(DownToChannel(liveTree, kCamera));
        Press(Qt::Key_Return);
        VideoPlay* livePane = live->GetVideoManager()->GetPane(0);
        QTRY_COMPARE(livePane->GetPlayStatus().nPlayType, 2);

        // Playback, from the home page by the tab keys; then between the two pages.
        Press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->m_nCurPage, int(TAB_PAGE_HOME));
        QCOMPARE(int(qobject_cast<ModuleBtn*>(Focus())->Id()), 1);
        Press(Qt::Key_Right);
        QCOMPARE(int(qobject_cast<ModuleBtn*>(Focus())->Id()), 2);
        Press(Qt::Key_Return);
        QTRY_COMPARE(tabs->m_nCurPage, int(TAB_PAGE_PLAYBACK));
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs->m_nCurPage, int(TAB_PAGE_LIVE_1));
        QVERIFY(Within(live, Focus()));
        Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->m_nCurPage, int(TAB_PAGE_PLAYBACK));
        auto* playback = qobject_cast<PlayBackForm*>(frame->Page(TAB_PAGE_PLAYBACK));
        QVERIFY(Within(playback, Focus()));

        // Today's recordings of the camera: ticked in the tree, the day
        // picked on the calendar, Search.
        TreeViewEx* pbTree = playback->GetChannelPanel()->GetTreeView();
        walked = TabWalk::PressTabUntil([pbTree](QWidget* w) { return w == pbTree; });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        QVERIFY(DownToChannel(pbTree, kCamera));
        Press(Qt::Key_Space);
        QCOMPARE(pbTree->currentIndex().data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        CalendarDate* days = playback->GetCalendar()->DayGrid();
        walked = TabWalk::PressTabUntil([days](QWidget* w) { return w == days; });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        QCOMPARE(days->CursorDate(), QDate::currentDate());
        Press(Qt::Key_Return);
        QPushButton* search = playback->GetQueryButton();
        walked = TabWalk::PressTabUntil([search](QWidget* w) { return w == search; });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        Press(Qt::Key_Space);
        VideoManager* windows = playback->GetVideoManager();
        QTRY_COMPARE(windows->GetPane(0)->GetPlayStatus().lChnId, livePane->GetPlayStatus().lChnId);
        QTRY_VERIFY(windows->GetPane(0)->GetPlayStatus().nPlayType >= 3);

        // Through the windows: the first alone, the next one, all again.
        walked = TabWalk::PressTabUntil([windows](QWidget* w) { return w == windows; });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        Press(Qt::Key_Return);
        QVERIFY(windows->IsSinglePane());
        Press(Qt::Key_Right);
        QCOMPARE(windows->GetSelPaneId(), 1);
        Press(Qt::Key_Left);
        Press(Qt::Key_Enter);
        QVERIFY(!windows->IsSinglePane());
        QCOMPARE(windows->GetSelPaneId(), 0);

        // A recording downloaded: the dialog's first file ticked by Space on
        // its box, Return for the dialog's default button.
        DownloadTasks created;
        SVC_VERIFY(Svc()->AttachServiceEvent(&created, EVENT_GROUP_TASK));
        walked = TabWalk::PressTabUntil([](QWidget* w) { return w->objectName() == QLatin1String("btnDownload"); });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        QString fault = QStringLiteral("the download dialog did not come");
        AnswerModal<RecordDownload>([&fault](RecordDownload* dialog) {
            QWidget* first = dialog->Table(RecordDownload::PAGE_FILE)->cellWidget(0, 0);
            // The keyboard comes with the dialog.
            if (!Active(dialog))
                fault = QStringLiteral("the dialog did not take the keyboard");
            else
                fault = first ? TabWalk::PressTabUntil([first](QWidget* w) { return Within(first, w); })
                              : QStringLiteral("no file listed");
            if (fault.isEmpty()) {
                Press(Qt::Key_Space);
                Press(Qt::Key_Return);
                if (dialog->isVisible())
                    fault = QStringLiteral("Return left the dialog open, the keyboard on ") + Focus()->objectName();
            }
            // Never left open: the walk must not hang on it.
            if (dialog->isVisible())
                dialog->reject();
        });
        Press(Qt::Key_Space);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(BackIn(frame));
        QTRY_VERIFY(!created.Created().empty());
        QCOMPARE(created.Created().front().lChnId, livePane->GetPlayStatus().lChnId);
        SVC_VERIFY(Svc()->DetachServiceEvent(&created, EVENT_GROUP_TASK));

        // Locked from the title bar, unlocked with the password.
        QVERIFY(ToTitleBar(frame));
        QPushButton* lock = frame->TitleBar()->Button("lockBtn");
        walked = TabWalk::PressTabUntil([lock](QWidget* w) { return w == lock; });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        Press(Qt::Key_Space);
        QTRY_VERIFY(login->isVisible() && login->IsLocked());
        QVERIFY(Active(login));
        QCOMPARE(Focus(), static_cast<QWidget*>(PasswordEdit(login)));
        Type(PasswordOf("admin"));
        Press(Qt::Key_Return);
        QTRY_VERIFY(!login->isVisible() && !login->IsLocked());
        QVERIFY(BackIn(frame));
        QCOMPARE(tabs->m_nCurPage, int(TAB_PAGE_PLAYBACK));

        // Another user, from the title bar (a download still running is asked
        // about, and answered Yes).
        QVERIFY(ToTitleBar(frame));
        QPushButton* change = frame->TitleBar()->Button("changeBtn");
        walked = TabWalk::PressTabUntil([change](QWidget* w) { return w == change; });
        QVERIFY2(walked.isEmpty(), qPrintable(walked));
        m_boxes.nAnswer = 1;
        Press(Qt::Key_Space);
        QTRY_VERIFY(login->isVisible() && login->LoginMode() == 1);
        QVERIFY(Active(login));
        QCOMPARE(Focus(), static_cast<QWidget*>(UserEdit(login)));
        Type(QStringLiteral("operator"));
        Press(Qt::Key_Tab);
        Type(PasswordOf("operator"));
        Press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([login, frame] { return !login->isVisible() && frame->isVisible() && !login->Progress()->isVisible(); },
                                15000 * TestEnv::kSlowFactor));
        CUserBean user;
        SVC_VERIFY(Svc()->SessionQueryUserInfo(user));
        QCOMPARE(user.strUserName, std::string("operator"));
        QVERIFY(BackIn(frame));
        QTRY_VERIFY(Within(frame->Page(TAB_PAGE_HOME), Focus()));
    }
};

CORVANE_TEST(TestKeyboardWalk)
#include "tst_keyboardwalk.moc"
