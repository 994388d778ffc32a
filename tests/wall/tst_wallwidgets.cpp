// The window's panes, title bar and marks, the pane's strips and grid, and
// the Window Configuration dialog, on their own.
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "video/wallpanestatus.h"
#include "wall/canvas/wallscreeninfo.h"
#include "wall/canvas/wallscreenstatus.h"

#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace WallTest;

// Each test builds its own widget and calls its methods and slots directly, so no canvas or
// service takes part. Window records come from WindowRecord, whose QRect carries the corner
// coordinates of the window.
class TestWallWidgets : public QObject
{
    Q_OBJECT
private:
    // Handed to WallScreen by address, as is m_cap, so these live in the test object, which
    // outlasts the windows that a test creates on its local host.
    int m_maxX = 2 * kUnits;
    int m_maxY = kUnits;
    CADUCapability m_cap = Capability(3);

    // The host goes in as the parent widget, so a test never deletes the window itself; it goes
    // when the local host does.
    WallScreen* Screen(QWidget* host, const CVideoWallSceneWndBean& rec, int nWallType = VIDEO_WALL_JN)
    {
        return new WallScreen(&m_maxX, &m_maxY, 5, rec, &m_cap, nWallType, 2, host);
    }

private slots:
    void splittingIntoPanes()
    {
        QWidget host;
        WallScreen* wnd = Screen(&host, WindowRecord(-1, 1, QRect(QPoint(0, 0), QPoint(9000, 9000)), VIDEO_LAYOUT_16));
        QCOMPARE(wnd->GetPanes().size(), 16);
        // Pane 9 is picked because only panes 0 to 3 outlive the split to four, so the selected
        // pane is one of those dropped.
        wnd->onPaneSelected(wnd->GetPanes().at(9), false);
        QCOMPARE(wnd->GetSelPane(), wnd->GetPanes().at(9));
        // These are pointers, so comparing the lists later proves that the same pane objects were
        // reused and not replaced by equal ones.
        const QList<WallPane*> kept = wnd->GetPanes().mid(0, 4);
        // Attached after the selection above, so it counts only what the split itself reports: one
        // signal, with false as its second argument.
        QSignalSpy selected(wnd, &WallScreen::ScreenSelected);
        wnd->SplitScreen(VIDEO_LAYOUT_4);
        QCOMPARE(wnd->GetPanes().size(), 4);
        QCOMPARE(wnd->GetPanes(), kept);
        QVERIFY(!wnd->GetSelPane());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(1).toBool(), false);

        // The same layout again keeps every pane.
        wnd->SplitScreen(VIDEO_LAYOUT_4);
        QCOMPARE(wnd->GetPanes(), kept);

        // A layout without a placement shows its first pane alone.
        wnd->SplitScreen(5);
        QVERIFY(wnd->GetPanes().front()->isVisibleTo(wnd));
        QCOMPARE(wnd->GetPanes().size(), 1);
    }

    void aWindowRunningASequenceShowsOnePane()
    {
        QWidget host;
        CVideoWallSceneWndBean rec = WindowRecord(-2, 1, QRect(QPoint(0, 0), QPoint(9000, 9000)), VIDEO_LAYOUT_9);
        rec.lPatrolBindId = 7;
        WallScreen* wnd = Screen(&host, rec);
        QCOMPARE(wnd->GetPanes().size(), 9);
        // The host is never shown, so isVisible would be false for both panes; isVisibleTo asks
        // whether the pane would show together with its window.
        QVERIFY(wnd->GetPanes().at(0)->isVisibleTo(wnd));
        QVERIFY(!wnd->GetPanes().at(1)->isVisibleTo(wnd));
        // The sequence's play type is put on the first pane, while the other eight still exist but
        // stay hidden.
        QCOMPARE(wnd->GetPanes().at(0)->GetWndInfo().nPlayType, 6);
    }

    void recordKeepsItsOwnLockAndMaximise()
    {
        QWidget host;
        WallScreen* wnd = Screen(&host, WindowRecord(-3, 1, QRect(QPoint(0, 0), QPoint(9000, 9000))));
        CVideoWallSceneWndBean changed = wnd->GetWndRecord();
        changed.bLocked = 1;
        changed.bMaximized = 1;
        changed.nWndNo = 8;
        wnd->SetWndInfo(changed);
        // The new number proves that the record was applied, so the two flags below were left out
        // on purpose and not because the call did nothing.
        QCOMPARE(wnd->GetWndRecord().nWndNo, 8);
        QVERIFY(!wnd->GetWndRecord().bLocked);
        QVERIFY(!wnd->GetWndRecord().bMaximized);
    }

    void moveThreshold_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("emitted");
        // The rows stand on both sides of the limit: a shift of 99 is dropped and a shift of
        // exactly 100 already counts.
        QTest::newRow("99 units") << 99 << false;
        QTest::newRow("100 units") << 100 << true;
    }
    void moveThreshold()
    {
        QFETCH(int, step);
        QFETCH(bool, emitted);
        QWidget host;
        WallScreen* wnd = Screen(&host, WindowRecord(-4, 1, QRect(QPoint(1000, 1000), QPoint(9000, 9000))));
        int moved = 0;
        connect(wnd, &WallScreen::screen_moved, this, [&moved](CVideoWallSceneWndInfo&) { ++moved; });
        // Both corners move by the same step, so the size stays as it was and only the position
        // differs. With a step of 99 the area runs from 1099 to 9099.
        QRect area(QPoint(1000 + step, 1000 + step), QPoint(9000 + step, 9000 + step));
        wnd->OnScreenMoved(area);
        QCOMPARE(moved, emitted ? 1 : 0);
    }

    void titleBarAndMarks()
    {
        QWidget host;
        host.resize(800, 600);
        CVideoWallSceneWndBean rec = WindowRecord(-5, 12, QRect(QPoint(0, 0), QPoint(9000, 9000)));
        rec.bLocked = 1;
        WallScreen* wnd = Screen(&host, rec);
        // Needed for the isVisible checks below, which are false for any widget whose ancestors
        // are not shown.
        host.show();
        WallScreenStatus* title = wnd->findChild<WallScreenStatus*>(QStringLiteral("oTitle"));
        QVERIFY(title);
        wnd->onPaneSelected(wnd->GetPanes().front(), false);
        QVERIFY(title->ui->btnLock->isVisible());
        QVERIFY(title->ui->btnEdit->isVisible());
        QVERIFY(wnd->IsFixed());
        // Called on a window whose record came locked, this unlocks it: the lock mark goes and
        // IsFixed turns false.
        wnd->SetLocked();
        QVERIFY(!title->ui->btnLock->isVisible());
        QVERIFY(!wnd->IsFixed());

        // While a window is typed in pixels, the bar shows the rectangle only.
        wnd->OnShowCoord(true);
        QVERIFY(title->ui->labelArea->isVisible());
        QVERIFY(!title->ui->btnClose->isVisible());
        wnd->OnShowCoord(false);
        QVERIFY(title->ui->btnClose->isVisible());

        // Only direct children are searched, so a label of the same name deeper in the window
        // can't be taken for the window's own.
        QLabel* number = wnd->findChild<QLabel*>(QStringLiteral("labelWndNo"), Qt::FindDirectChildrenOnly);
        QVERIFY(number);
        QCOMPARE(number->text(), QStringLiteral("12"));
        // A decoder wall's windows carry no number and no check box.
        WallScreen* plain = Screen(&host, WindowRecord(-6, 3, QRect(QPoint(0, 0), QPoint(9000, 9000))), VIDEO_WALL_DECODER);
        QVERIFY(!plain->findChild<QLabel*>(QStringLiteral("labelWndNo"), Qt::FindDirectChildrenOnly));
        // The call is made although there is no box to tick, and IsChecked staying false shows
        // that it has no effect here.
        plain->SetChecked(true);
        QVERIFY(!plain->IsChecked());
    }

    void paneStripWidth()
    {
        WallPaneStatus strip(nullptr);
        // SetShow answers how many marks are on. With none the strip keeps a width of 1 instead of
        // 0; with all four it is 76 wide.
        QCOMPARE(strip.SetShow(false, false, false, false), 0);
        QCOMPARE(strip.width(), 1);
        QCOMPARE(strip.SetShow(true, true, true, true), 4);
        QCOMPARE(strip.width(), 76);
    }

    void gridPattern()
    {
        // An odd width has a true middle column: 200 pixels lie on each side of x = 200. The check
        // at 199 shows that the line is one pixel wide and not shifted to the left.
        QImage image(401, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        WallGrid::DrawPattern(&painter, QRect(0, 0, 401, 60), VIDEO_LAYOUT_2);
        painter.end();
        QCOMPARE(QColor(image.pixel(200, 30)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(199, 30)), QColor(Qt::white));

        // These layouts must draw nothing. The painter keeps its default black pen, and the points
        // at a half and a quarter of the side are where an even division would leave a line.
        QImage none(100, 100, QImage::Format_RGB32);
        none.fill(Qt::white);
        QPainter p2(&none);
        for (int layout : {0, 5, 18, 21})
            WallGrid::DrawPattern(&p2, QRect(0, 0, 100, 100), layout);
        p2.end();
        QCOMPARE(none.pixel(50, 50), QColor(Qt::white).rgb());
        QCOMPARE(none.pixel(25, 25), QColor(Qt::white).rgb());
    }

    // The pane's frame in each look: its ring of pixels, the background
    // just inside it, on a pane of odd size.
    void paneFrameLooks_data()
    {
        // The border travels as an int, so the enum needs no metatype for the data table; the test
        // casts it back.
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<QColor>("background");
        QTest::newRow("idle") << int(WallGrid::BorderNormal) << false << 1 << QColor(Qt::black) << QColor(0x33, 0x33, 0x33);
        QTest::newRow("playing") << int(WallGrid::BorderNormal) << true << 1 << QColor(Qt::black) << QColor(0x22, 0x22, 0x22);
        QTest::newRow("selected") << int(WallGrid::BorderSelected) << false << 2 << QColor(0xFF, 0xB9, 0x4B)
                                  << QColor(0x33, 0x33, 0x33);
    }

    void paneFrameLooks()
    {
        QFETCH(int, border);
        QFETCH(bool, playing);
        QFETCH(int, width);
        QFETCH(QColor, frame);
        QFETCH(QColor, background);
        WallGrid grid(nullptr);
        // Both sides are odd, so (20, 15) is the exact centre and the probes at 20 and 15 sit in
        // the middle of the edges.
        grid.resize(41, 31);
        grid.SetLook(static_cast<WallGrid::Border>(border), playing);
        // grab() paints the widget without showing it. The far edges are taken from the image,
        // here 40 and 30.
        const QImage image = grid.grab().toImage();
        const int right = image.width() - 1, bottom = image.height() - 1;
        // Walks inwards through the frame's thickness. For the selected look, d = 1 probes (1,
        // 15), (39, 15), (20, 1), (20, 29), (1, 1) and (39, 29).
        for (int d = 0; d < width; ++d)
            for (const QPoint& p : {QPoint(d, 15), QPoint(right - d, 15), QPoint(20, d), QPoint(20, bottom - d), QPoint(d, d),
                                    QPoint(right - d, bottom - d)})
                QCOMPARE(QColor(image.pixel(p)), frame);
        // The first pixel inside the frame must already be background, which rules out a frame
        // thicker than the row says.
        for (const QPoint& p : {QPoint(width, 15), QPoint(right - width, 15), QPoint(20, width), QPoint(20, bottom - width),
                                QPoint(20, 15)})
            QCOMPARE(QColor(image.pixel(p)), background);
    }

    void windowConfigurationDialog()
    {
        // The dialog receives the addresses of these, so they are declared before it and outlive
        // it.
        const int minW = 320, minH = 180, wallW = 3840, wallH = 2160;
        WallScreenInfo dialog(&minW, &minH, &wallW, &wallH, nullptr);
        QList<QRect> changed;
        connect(&dialog, &WallScreenInfo::sig_AreaChanged, this, [&changed](QRect& area) { changed << area; });
        // The corners are edge coordinates: 3840 - 1920 makes a width of 1920, while
        // QRect::width() would say 1921.
        dialog.SetArea(QRect(QPoint(1920, 0), QPoint(3840, 1080)));
        QRect area;
        dialog.GetArea(area);
        QCOMPARE(area, QRect(QPoint(1920, 0), QPoint(3840, 1080)));
        QCOMPARE(changed.last(), area);
        changed.clear();
        dialog.ui.edit_Y->clear();
        QCOMPARE(changed.size(), 1);
        // One empty field turns the whole reported area into zeros, not just its own coordinate.
        QCOMPARE(changed.first(), QRect(QPoint(0, 0), QPoint(0, 0)));

        dialog.show();
        dialog.ui.edit_Y->setText(QStringLiteral("0"));
        dialog.on_btnOk_clicked();
        QVERIFY(dialog.result() == QDialog::Accepted);
        // The accepted result would otherwise remain and hide a refusal. The dialog is shown again
        // because accepting closed it.
        dialog.setResult(0);
        dialog.show();
        // One too many: 1920 + 1921 = 3841, past the wall's 3840, so OK must leave the dialog open
        // and without a result.
        dialog.ui.edit_Width->setText(QStringLiteral("1921"));
        dialog.on_btnOk_clicked();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);

        // The width a start of 3000 leaves: 320 to 840.
        dialog.ui.edit_X->setText(QStringLiteral("3000"));
        // Called by hand because setText does not emit editingFinished. The limits of the width
        // follow from the start: 3840 - 3000 = 840 at most, and the minimum of 320 stays.
        dialog.OnStartXEditFinished();
        dialog.ui.edit_Width->setText(QStringLiteral("900"));
        dialog.ui.edit_Width->OnEditEnd();
        QCOMPARE(dialog.ui.edit_Width->text(), QStringLiteral("840"));
        dialog.ui.edit_Width->setText(QStringLiteral("100"));
        dialog.ui.edit_Width->OnEditEnd();
        QCOMPARE(dialog.ui.edit_Width->text(), QStringLiteral("320"));
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, as done below.
CORVANE_TEST(TestWallWidgets)
#include "tst_wallwidgets.moc"
