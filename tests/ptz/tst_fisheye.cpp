/*
 * Checks the fisheye control window alone, then together with a live picture. The first class
 * clicks the window's buttons or refills it as its owner would, and reads the outcome from button
 * states and the reported signal. The second starts the fisheye camera in pane 0 of a
 * LiveVideoManager, chooses modes through the window or the manager, and judges the result by the
 * darkness of grabbed pixels. Mounts appear as 0 ceiling, 1 table and 2 wall. Mode 0 is the
 * undewarped circle, and the other modes are tied to the buttons by the expected values.
 */
#include "testenv.h"
#include "testmain.h"

#include "../video/videotest.h"

#include "video/cfisheyeex.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "video/videoplaystatusbean.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const long long kFisheyeCam = 4;

// The two lists must hold the exact object names of the window's buttons: Btn() returns null for a
// name it can't find, and the callers use its result without a check.
const char* const kRoundModes[] = {"btn360_1PTZ", "btn180", "btnFish_3PTZ", "btnFish_LEFT_4PTZ", "btn360_6PTZ", "btnFish_8PTZ"};
const char* const kWallModes[] = {"btnPanorama", "btnPr_3PTZ", "btnPr_4PTZ", "btnPr_8PTZ"};

QPushButton* Btn(const CFisheyeEx& w, const char* szName)
{
    return w.findChild<QPushButton*>(QLatin1String(szName));
}

// The buttons that show their active picture.
QStringList ActiveButtons(const CFisheyeEx& w)
{
    // Hidden buttons are counted too, since findChildren() ignores visibility. The names come back
    // sorted, so an expected list has to be in alphabetical order whatever the order of the
    // clicks.
    QStringList names;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->objectName() != QLatin1String("MiniCloseBtn") && CFisheyeEx::IsActive(b))
            names << b->objectName();
    names.sort();
    return names;
}

// Asks isHidden() and not isVisible(), because the window itself isn't shown in these tests and
// isVisible() would be false for each button. With bWall false, a hidden round button gives true
// == true and fails, as does a wall button that isn't hidden.
bool OnlyMountButtonsShown(const CFisheyeEx& w, bool bWall)
{
    for (const char* name : kRoundModes)
        if (Btn(w, name)->isHidden() == !bWall)
            return false;
    for (const char* name : kWallModes)
        if (Btn(w, name)->isHidden() == bWall)
            return false;
    return !Btn(w, "btnOriginal")->isHidden();
}

using Choice = std::tuple<int, int, int, bool>;

} // namespace

class TestFisheyeWindow : public QObject
{
    Q_OBJECT
private slots:
    void mountsAndModes()
    {
        CFisheyeEx w;
        QList<Choice> chosen;
        // The enum values land in a tuple of ints as pane, mount, mode and flag. In the expected
        // choices the flag is false exactly where the mode is 0.
        connect(&w, &CFisheyeEx::fisheye_fixptzmode, this,
                [&chosen](int i, FISHEYE_FIX_MODE_E f, FISHEYE_PTZ_MODE_E m, bool b) { chosen << Choice(i, f, m, b); });
        QCOMPARE(ActiveButtons(w), (QStringList{"btnCeil", "btnOriginal"}));
        QVERIFY(OnlyMountButtonsShown(w, false));
        // Before the owner names a pane the window reports -1.
        Btn(w, "btn180")->click();
        QCOMPARE(chosen.takeFirst(), Choice(-1, 0, 1, true));

        w.SetWndInfo(3, QStringLiteral("<b>Hall</b>"));
        QCOMPARE(w.GetTitle(), QStringLiteral("<b>Hall</b>"));
        // takeFirst() above emptied the list, so the isEmpty() check below proves that neither
        // repeated choice was reported.
        Btn(w, "btn180")->click();  // the current mode
        Btn(w, "btnCeil")->click(); // the current mount
        QVERIFY(chosen.isEmpty());
        Btn(w, "btnFish_8PTZ")->click();
        QCOMPARE(ActiveButtons(w), (QStringList{"btnCeil", "btnFish_8PTZ"}));
        Btn(w, "btnOriginal")->click();
        Btn(w, "btnFish_3PTZ")->click();
        // A new mount resets the mode to the undewarped picture.
        Btn(w, "btnWall")->click();
        // One entry for each of the four clicks since the list was last empty. The last one shows
        // the reset: mode 4 was active, and the click on btnWall reports mount 2 with mode 0 in a
        // single signal, not in two.
        QCOMPARE(chosen, (QList<Choice>{Choice(3, 0, 8, true), Choice(3, 0, 0, false), Choice(3, 0, 4, true), Choice(3, 2, 0, false)}));
        QCOMPARE(ActiveButtons(w), (QStringList{"btnOriginal", "btnWall"}));
        QVERIFY(OnlyMountButtonsShown(w, true));
        QCOMPARE(int(w.GetPtzMode()), 0);
        chosen.clear();
        Btn(w, "btnPr_4PTZ")->click();
        Btn(w, "btnTable")->click();
        // Leaving the wall for the table drops mode 11 to 0 in the same way, and the table mount
        // offers the same round buttons as the ceiling.
        QCOMPARE(chosen, (QList<Choice>{Choice(3, 2, 11, true), Choice(3, 1, 0, false)}));
        QVERIFY(OnlyMountButtonsShown(w, false));
    }

    // The owner's refill: stored as given, the mode's button active even when
    // the mount hides it, nothing reported.
    void ownerRefill()
    {
        CFisheyeEx w;
        QSignalSpy reported(&w, &CFisheyeEx::fisheye_fixptzmode);
        // Mode 2 belongs to btn360_1PTZ, a round button that mount 2 hides. It still has to count
        // as active, which ActiveButtons() can tell because it includes hidden buttons.
        w.SetFixPtzMode(2, 2);
        QCOMPARE(int(w.GetFixMode()), 2);
        QCOMPARE(int(w.GetPtzMode()), 2);
        QCOMPARE(ActiveButtons(w), (QStringList{"btn360_1PTZ", "btnWall"}));
        QVERIFY(OnlyMountButtonsShown(w, true));
        // A mode without a button leaves none active; the next one lights alone.
        w.SetFixPtzMode(0, 5);
        QCOMPARE(ActiveButtons(w), QStringList{"btnCeil"});
        w.SetFixPtzMode(0, 7);
        QCOMPARE(ActiveButtons(w), (QStringList{"btnCeil", "btnFish_LEFT_4PTZ"}));
        // The same refill twice must leave the button active; an implementation that toggled it
        // would switch it off here.
        w.SetFixPtzMode(0, 7);
        QCOMPARE(ActiveButtons(w), (QStringList{"btnCeil", "btnFish_LEFT_4PTZ"}));
        QCOMPARE(reported.count(), 0);
    }

    void closeAndDrag()
    {
        CFisheyeEx w;
        w.bWanted = true;
        w.move(100, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* head = w.findChild<QWidget*>(QStringLiteral("PopWindTitle"));
        QVERIFY(head);
        // From the edge of the window nothing moves; from the head it does.
        const QPoint origin = w.pos();
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
        // Built by hand to fix both the global position and the held left button. A move reports
        // its button as NoButton and carries the held one in the buttons argument.
        QMouseEvent edgeMove(QEvent::MouseMove, QPointF(40, 40), QPointF(w.mapToGlobal(QPoint(40, 40))), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &edgeMove);
        QCOMPARE(w.pos(), origin);
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
        // The global target is the press point plus (30, 20), so the window has to travel by
        // exactly that offset. The local point (40, 25) is the same shift applied to (10, 5).
        const QPoint to = w.mapToGlobal(QPoint(10, 5)) + QPoint(30, 20);
        QMouseEvent headMove(QEvent::MouseMove, QPointF(40, 25), QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &headMove);
        QCOMPARE(w.pos(), origin + QPoint(30, 20));

        // bWanted was set by hand above; the close button has to clear it as well as hide the
        // window.
        w.findChild<QPushButton*>(QStringLiteral("MiniCloseBtn"))->click();
        QVERIFY(w.isHidden());
        QVERIFY(!w.bWanted);
    }
};

// The fisheye camera's picture as the window shows it, through the window
// and its manager: a circle at first, dewarped views after a choice.
class TestFisheyeVideo : public QObject
{
    Q_OBJECT
private:
    // Owns the manager through Qt's parent link, so resetting it deletes the manager too. m_mgr is
    // usable only between init() and that reset.
    std::unique_ptr<QWidget> m_top;
    LiveVideoManager* m_mgr = nullptr;

    // Grabs what the pane's surface draws. The fixed RGB32 format lets two grabs be compared
    // directly, and a pane without a surface gives a null image.
    QImage Shown(int nPane)
    {
        QWidget* surface = m_mgr->GetPane(nPane)->findChild<QWidget*>(QStringLiteral("CorvaneSimSurface"));
        return surface ? surface->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }

    // The limit is on the sum of the channels: (9, 10, 10) is dark at 29, (10, 10, 10) at 30 is
    // not.
    static bool Dark(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 30; }
    // Samples every second pixel in both directions, about a quarter of the picture. A null image
    // counts as fully dark, 1.0, so a failed grab can't pass as a dewarped view.
    static double DarkShare(const QImage& img)
    {
        int dark = 0, all = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2, ++all)
                dark += Dark(img.pixel(x, y)) ? 1 : 0;
        return all ? static_cast<double>(dark) / all : 1.0;
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_top.reset(new QWidget);
        m_top->resize(900, 600);
        auto* box = new QVBoxLayout(m_top.get());
        m_mgr = new LiveVideoManager(m_top.get());
        box->addWidget(m_mgr);
        m_top->show();
        m_mgr->Init(1, true, 0);
        m_mgr->SetSelPane(0);
    }
    void cleanup()
    {
        if (m_mgr && m_mgr->GetPane(0))
            m_mgr->GetPane(0)->StopPlay();
        m_top.reset();
    }

    void modesChangeThePicture()
    {
        VideoPlay* pane = m_mgr->GetPane(0);
        pane->StartLive(VideoTest::Channel(kFisheyeCam), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetPlayStatus().nPlayType == 2 && pane->GetCapability().bFisheye, 10000);
        QImage first;
        // The frame itself isn't used; its arrival shows that the surface has a picture before the
        // first grab.
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::SurfaceFrame(pane->GetPlayWnd(), first), 10000);
        // The lens circle: black corners round a lit middle.
        QImage circle = Shown(0);
        QVERIFY(!circle.isNull());
        const QPoint corner(2, circle.height() / 2); // left of the circle, clear of the text lines
        const QPoint middle(circle.width() / 2, circle.height() / 2);
        QVERIFY(Dark(circle.pixel(corner)));
        QVERIFY(!Dark(circle.pixel(middle)));

        m_mgr->onShowFisheye(0);
        CFisheyeEx* window = m_mgr->GetFisheye();
        QVERIFY(window->isVisible());
        QCOMPARE(window->nWndIndex, 0);
        // The mount comes first: btnPanorama is a wall button, and a later click on btnWall would
        // reset the mode to 0.
        Btn(*window, "btnWall")->click();
        Btn(*window, "btnPanorama")->click();
        // The service hands back the mode first and the mount second, the reverse of the window's
        // signal. Panorama on the wall reads as 9 and 2.
        int ptz = -1, fix = -1;
        QCOMPARE(CServiceManager::GetInstance()->AvGetFishEyePtzFixMode(pane->GetPlayWnd(), ptz, fix), 0);
        QCOMPARE(ptz, 9);
        QCOMPARE(fix, 2);
        tagVideoAreaStatus area = static_cast<tagVideoAreaStatus>(0);
        QCOMPARE(CServiceManager::GetInstance()->AvGetVideoAreaStatus(pane->GetPlayWnd(), area), 0);
        QCOMPARE(int(area), 8);
        // The panorama fills the picture to its corners.
        const QImage panorama = Shown(0);
        QVERIFY(!Dark(panorama.pixel(corner)));
        QVERIFY(panorama != circle);

        // A snapshot keeps the dewarped picture and the whole circle.
        QString name;
        QCOMPARE(CServiceManager::GetInstance()->AvSnapshot(pane->GetPlayWnd(), 0, name), 0);
        // The second file carries the suffix before the extension: shot.jpg goes with
        // shot_fisheye.jpg. Searching for the last dot keeps dots earlier in the path out of it.
        QString whole = name;
        whole.insert(whole.lastIndexOf(QLatin1Char('.')), QLatin1String("_fisheye"));
        const QImage snap(name), snapCircle(whole);
        QVERIFY(!snap.isNull() && !snapCircle.isNull());
        QVERIFY(!Dark(snap.pixel(2, snap.height() / 2)));
        QVERIFY(Dark(snapCircle.pixel(2, snapCircle.height() / 2)));
        QFile::remove(name);
        QFile::remove(whole);

        // Every mode dewarps: far less of the picture is the black outside
        // of the lens circle.
        const double circleDark = DarkShare(circle);
        // The circle must be dark enough to leave room for the margin below: at 0.35, each
        // dewarped view has to stay under 0.20.
        QVERIFY2(circleDark > 0.3, qPrintable(QString::number(circleDark)));
        // Mount first, mode second. Each pair is grabbed straight after the call, with no wait, so
        // the surface must draw the new mode at the next grab.
        const std::pair<int, int> modes[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 7}, {0, 8}, {1, 2}, {2, 10}, {2, 11}, {2, 12}};
        for (const auto& m : modes) {
            m_mgr->OnSetFisheyeFixPtzMode(0, static_cast<FISHEYE_FIX_MODE_E>(m.first), static_cast<FISHEYE_PTZ_MODE_E>(m.second), true);
            const double dark = DarkShare(Shown(0));
            QVERIFY2(dark < circleDark - 0.15, qPrintable(QStringLiteral("mount %1 mode %2: %3").arg(m.first).arg(m.second).arg(dark)));
        }
        // Back to the circle: the tool mode ends.
        m_mgr->OnSetFisheyeFixPtzMode(0, static_cast<FISHEYE_FIX_MODE_E>(0), static_cast<FISHEYE_PTZ_MODE_E>(0), false);
        QCOMPARE(CServiceManager::GetInstance()->AvGetVideoAreaStatus(pane->GetPlayWnd(), area), 0);
        QCOMPARE(int(area), 0);
        QVERIFY(Dark(Shown(0).pixel(corner)));
    }
};

CORVANE_TEST(TestFisheyeWindow)
CORVANE_TEST(TestFisheyeVideo)
#include "tst_fisheye.moc"
