/*
 * Drives the code that turns live views into QSettings groups "screen<n>" and back, with real INI
 * files. The first class checks single keys, then the round trip through Frame's write and read
 * calls, for one view and for the per-user file. The second repeats the write and read with
 * recording switched off, and the third runs a whole Frame through two logins to follow one saved
 * view. Each class builds a fresh service and logs in as admin before its tests, because the file
 * name and the lookup of ids depend on them.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "live/liveform.h"
#include "mainwindow/frame.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtTest/QtTest>

namespace {

// Channels of the workspace site: NVR (device 1) cameras 1..4, the lobby
// camera (device 2); group 1 is the camera group "Front".
long long Chn(long long dev, int index) { return (static_cast<long long>(index) << 32) | dev; }

// The live page's report: all 64 panes, the first four as given.
CViewBean FourPaneView()
{
    CViewBean view;
    view.nLayout = 3;
    for (int i = 0; i < 64; ++i)
        view.mapRes[i] = CViewRes();
    // Panes 0 and 1 hold channels and leave nType at its default. Pane 0 alone asks for recording
    // and pane 1 alone sets a stream, so a value that lands in the wrong pane shows up.
    view.mapRes[0].lChnId = Chn(1, 1);
    view.mapRes[0].strDevCode = "REG-1";
    view.mapRes[0].nRecord = 1;
    view.mapRes[1].lChnId = Chn(1, 2);
    view.mapRes[1].nStream = 1;
    // With nType 1 the pane's resource is the patrol id, not a channel. It is stored as play type
    // 6 with resource id 7.
    view.mapRes[2].nType = 1;
    view.mapRes[2].nPatrolId = 7;
    return view;
}

} // namespace

// The live screen file: what a live page's view becomes in "<user>_screen.ini"
// and what comes back from it.
class TestLiveScreenFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void aFourPaneViewIsWrittenPaneByPane()
    {
        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("screen0"));
        Frame::WriteScreenView(FourPaneView(), &ini);
        // Expected play types of panes 0 to 3: 2 for the two channels, 6 for the patrol, 0 for the
        // empty pane.
        const QList<int> types = {2, 2, 6, 0};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ini.value(QStringLiteral("live%1PlayType").arg(i)).toInt(), types[i]);
        // Empty panes are written out too, with type 0, stream 255 and id -1. A save into a group
        // that already has keys therefore replaces what a pane held before.
        for (int i = 4; i < 64; ++i) {
            QCOMPARE(ini.value(QStringLiteral("live%1PlayType").arg(i)).toInt(), 0);
            QCOMPARE(ini.value(QStringLiteral("live%1Stream").arg(i)).toInt(), 255);
            QCOMPARE(ini.value(QStringLiteral("live%1ResId").arg(i)).toLongLong(), -1LL);
        }
        QCOMPARE(ini.value(QStringLiteral("live0ResId")).toLongLong(), Chn(1, 1));
        QCOMPARE(ini.value(QStringLiteral("live0RegCode")).toString(), QStringLiteral("REG-1"));
        QCOMPARE(ini.value(QStringLiteral("live0EnableRecord")).toBool(), true);
        QCOMPARE(ini.value(QStringLiteral("live1Stream")).toInt(), 1);
        QCOMPARE(ini.value(QStringLiteral("live2ResId")).toLongLong(), 7LL);
        // The patrol pane keeps stream 0; 255 is the mark of an empty pane.
        QCOMPARE(ini.value(QStringLiteral("live2Stream")).toInt(), 0);
        QCOMPARE(ini.value(QStringLiteral("layout")).toInt(), 3);
        // The writer fills whatever group is open, while the reader is given the screen number and
        // opens "screen0" itself. With the group still open the reader would look under
        // "screen0/screen0".
        ini.endGroup();

        CViewBean back;
        Frame::ReadScreenView(0, back, &ini);
        QCOMPARE(back.nLayout, 3);
        // The size is compared before the panes are indexed, because operator[] would add a
        // missing pane and change the count.
        QCOMPARE(int(back.mapRes.size()), 3); // the empty panes stay empty
        QCOMPARE(back.mapRes[0].lChnId, Chn(1, 1));
        QCOMPARE(back.mapRes[0].strDevCode, std::string("REG-1"));
        QCOMPARE(back.mapRes[0].nRecord, 1);
        QCOMPARE(back.mapRes[1].lChnId, Chn(1, 2));
        QCOMPARE(back.mapRes[1].nStream, 1);
        QCOMPARE(back.mapRes[2].nType, 1);
        QCOMPARE(back.mapRes[2].nPatrolId, 7);
        QCOMPARE(back.nKind, CViewBean().nKind);
    }

    void groupQualifiedIdsComeBackAsTheServiceSays_data()
    {
        QTest::addColumn<qlonglong>("saved");
        QTest::addColumn<qlonglong>("restored");
        QTest::newRow("a channel keeps its whole id") << qlonglong(Chn(1, 3)) << qlonglong(Chn(1, 3));
        // (99 << 32) | 2 is 425201762306. The site has no group 99, so the upper half is dropped
        // and 2 remains.
        QTest::newRow("no such group: the low half") << qlonglong((99LL << 32) | 2) << qlonglong(2);
        // Group 1 exists, so 4294967373 comes back whole, although its low half 77 is not looked
        // at further here.
        QTest::newRow("a real group: unchanged") << qlonglong((1LL << 32) | 77) << qlonglong((1LL << 32) | 77);
        // The low half 0xFFFFFFFE is taken as a signed 32-bit number, which gives -2 and not
        // 4294967294.
        QTest::newRow("low half sign-extended") << qlonglong((99LL << 32) | 0xFFFFFFFELL) << qlonglong(-2);
    }
    void groupQualifiedIdsComeBackAsTheServiceSays()
    {
        QFETCH(qlonglong, saved);
        QFETCH(qlonglong, restored);
        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        // The keys are set by hand, so the reader is tested without the writer. Play type 2 marks
        // the pane as a channel; at(5) below throws if the pane was not restored.
        ini.setValue(QStringLiteral("screen2/live5ResId"), saved);
        ini.setValue(QStringLiteral("screen2/live5PlayType"), 2);
        ini.setValue(QStringLiteral("screen2/layout"), 5);
        CViewBean view;
        Frame::ReadScreenView(2, view, &ini);
        QCOMPARE(qlonglong(view.mapRes.at(5).lChnId), restored);
    }

    void theFileIsPerUserAndRewrittenWhole()
    {
        const QString path = Frame::ScreenIniPath();
        QCOMPARE(path, CCommonUtil::GetDefaultDataPath() + QStringLiteral("admin_screen.ini"));
        std::map<int, CViewBean> views;
        views[0] = FourPaneView();
        views[3] = CViewBean();
        Frame::WriteScreenIni(views);
        // The second save holds screen 4 alone. The groups of screens 0 and 3 from the first save
        // must be gone afterwards, which shows that a save replaces the file instead of merging
        // into it.
        Frame::WriteScreenIni({{4, FourPaneView()}});
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.childGroups(), QStringList{QStringLiteral("screen4")});

        std::map<int, CViewBean> back;
        Frame::ReadScreenIni(back);
        // Four views come back although the file has one group. The count is taken first, since
        // indexing the map below can add entries.
        QCOMPARE(int(back.size()), 4);
        QCOMPARE(int(back[4].mapRes.size()), 3);
        QVERIFY(back[0].mapRes.empty()); // a screen without a group: a fresh record
        QCOMPARE(back[0].nLayout, CViewBean().nLayout);
    }

    void noFileGivesFreshViews()
    {
        // Earlier tests leave a file for this user, so it is removed first; remove() just returns
        // false if there is none.
        QFile::remove(Frame::ScreenIniPath());
        std::map<int, CViewBean> back;
        Frame::ReadScreenIni(back);
        QCOMPARE(int(back.size()), 4);
        for (const auto& entry : back)
            QVERIFY(entry.second.mapRes.empty());
    }
};

// With the customisation's pane-recording flag at 0 the recording flags are
// neither written nor read.
class TestLiveScreenNoRecording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("workspace-norecord"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CCustomizedInfo custom;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(900, &custom), 0);
        // Confirms the site's flag really is 0; otherwise the missing keys below would have
        // another cause.
        QCOMPARE(custom.nPaneRecording, 0);
    }
    void recordingFlagsAreLeftOut()
    {
        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("screen0"));
        Frame::WriteScreenView(FourPaneView(), &ini);
        // childKeys() lists the open group, so this loop has to run before endGroup().
        for (const QString& key : ini.childKeys())
            QVERIFY2(!key.endsWith(QLatin1String("EnableRecord")), qPrintable(key));
        ini.setValue(QStringLiteral("live0EnableRecord"), true); // left by an older save
        ini.endGroup();
        CViewBean back;
        Frame::ReadScreenView(0, back, &ini);
        // The file now says true for pane 0, yet the flag must read as 0: the setting outranks
        // what is stored.
        QCOMPARE(back.mapRes[0].nRecord, 0);
    }
};

// Live pages past the first are built in their turn after the window shows:
// the view kept for one is played once it is built, and a session that ends
// before its turn keeps the view in the file.
class TestLiveScreenDeferred : public QObject
{
    Q_OBJECT
private:
    // Built pages wait unparented until a tab shows them.
    static LiveForm* LivePage(int screen)
    {
        // Searching all widgets of the application finds pages without a parent, which a search
        // below the frame would miss. The result is null until the page is built.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* page = qobject_cast<LiveForm*>(widget))
                if (page->GetScreenId() == screen)
                    return page;
        return nullptr;
    }
    static CHN_ID FirstPane(LiveForm* page)
    {
        // Returns 0 for an empty first pane; count() and at() look it up without adding an entry.
        CViewBean shown;
        page->GetCurView(shown);
        return shown.mapRes.count(0) ? shown.mapRes.at(0).lChnId : 0;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void aKeptViewWaitsForItsPage()
    {
        CViewBean view;
        view.nLayout = 3;
        view.mapRes[0].lChnId = Chn(1, 2);
        // The file must be in place before ShowFrame(true), which starts the restore.
        Frame::WriteScreenIni({{3, view}});

        std::unique_ptr<Frame> frame(new Frame);
        frame->InitPages();
        frame->ShowFrame(true);
        // No event loop has been run by the test since the window was shown, so page 3 has not had
        // its turn. Waiting here would let it be built and defeat the check.
        QVERIFY(!LivePage(3));
        // Ends the first session with the page unbuilt. The save made on hiding must take screen 3
        // from the kept view, or Chn(1, 2) would be lost from the file.
        frame->ShowFrame(false);
        std::map<int, CViewBean> kept;
        Frame::ReadScreenIni(kept);
        QCOMPARE(kept[3].mapRes[0].lChnId, Chn(1, 2));

        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        frame->InitPages();
        frame->ShowFrame(true);
        // This time the wait runs the event loop, so the deferred page gets built. Its view may
        // start later still, hence the second wait on its first pane.
        QTRY_VERIFY_WITH_TIMEOUT(LivePage(3), 20000);
        LiveForm* page = LivePage(3);
        QTRY_COMPARE_WITH_TIMEOUT(FirstPane(page), Chn(1, 2), 10000);
        // Pages built before the restore play theirs there and then.
        QVERIFY(LivePage(0));
        // Now the page exists when the session ends, and the same channel must again reach the
        // file.
        frame->ShowFrame(false);
        Frame::ReadScreenIni(kept);
        QCOMPARE(kept[3].mapRes[0].lChnId, Chn(1, 2));
    }
};

CORVANE_TEST(TestLiveScreenFile)
CORVANE_TEST(TestLiveScreenNoRecording)
CORVANE_TEST(TestLiveScreenDeferred)
#include "tst_livescreen.moc"
