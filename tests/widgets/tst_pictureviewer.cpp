/*
 * Drives CShowPictureWidget through its buttons, wheel and mouse and checks which picture, zoom
 * and offset result. Helpers write small pictures of known width to a temporary directory, so
 * SourcePicture().width() identifies the one on show and 0 means that nothing could be loaded. The
 * viewer is fed in two ways: a map from channel to picture list that it walks itself, or single
 * rows whose bytes the caller hands in. Signal spies tell apart the steps that announce a new
 * picture and those that stay silent. Each test builds its own viewer, and the directory is
 * shared.
 */
#include "pickertest.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/cshowpicturewidget.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace PickerTest;

// Lets a QVariant carry a CHN_ID, which reading the channel out of a recorded picture_changed
// relies on.
Q_DECLARE_METATYPE(CHN_ID)

// The picture viewer over a small set of real picture files, one of them broken.
class TestPictureViewer : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object and deletes its files with it. Tests may reuse file names,
    // as each call writes the file again.
    QTemporaryDir m_dir;

    // A picture whose size tells which one is shown.
    QString Picture(const QString& name, int width, const char* format = "PNG")
    {
        const QString path = m_dir.filePath(name);
        // The width serves as the mark because it survives JPEG compression, while exact colours
        // would not.
        QImage image(width, 60, QImage::Format_RGB32);
        // The modulo keeps the red part within 40..239, valid for any positive width: 91 gives
        // 131.
        image.fill(QColor(40 + width % 200, 90, 160));
        // A failed save returns an empty path, so the viewer finds no picture and the width checks
        // fail.
        if (!image.save(path, format))
            return QString();
        return path;
    }
    QString Broken(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // Plain text under a picture's name: the file exists and can be read, but decoding gives a
        // null image.
        f.write("this is no picture at all");
        return path;
    }
    static CSnapBean Snap(CHN_ID chn, const QString& path)
    {
        CSnapBean snap;
        // Splits the 64-bit id into the two 32-bit halves that the record stores; for ids such as
        // 5 or 9 the high half is 0.
        snap.nChnIdLow = int(chn & 0xffffffff);
        snap.lChnIdHigh = (long long)(chn >> 32);
        snap.strPicPath = path.toStdString();
        return snap;
    }
    // Channels 5 (two pictures) and 9 (a picture, a broken file, a picture).
    std::map<CHN_ID, SNAP_LIST> TwoChannels()
    {
        std::map<CHN_ID, SNAP_LIST> map;
        // Channel 9 is filled in first on purpose of order: std::map sorts by key, so a walk still
        // begins at channel 5.
        map[9] = {Snap(9, Picture(QStringLiteral("9a.png"), 91)), Snap(9, Broken(QStringLiteral("9b.jpg"))),
                  Snap(9, Picture(QStringLiteral("9c.jpg"), 93, "JPG"))};
        map[5] = {Snap(5, Picture(QStringLiteral("5a.png"), 51)), Snap(5, Picture(QStringLiteral("5b.png"), 52))};
        return map;
    }

private slots:
    void initTestCase()
    {
        // Registered before any spy is made, so QSignalSpy can store the channel argument.
        qRegisterMetaType<CHN_ID>("CHN_ID");
        QVERIFY(m_dir.isValid());
        QCOMPARE(TestEnv::FreshService(), 0);
    }

    void nextAndPrevWithinOneChannel()
    {
        CShowPictureWidget view(nullptr);
        view.resize(300, 200);
        std::map<CHN_ID, SNAP_LIST> map;
        map[3] = {Snap(3, Picture(QStringLiteral("a.png"), 10)), Snap(3, Picture(QStringLiteral("b.png"), 20)),
                  Snap(3, Picture(QStringLiteral("c.png"), 30))};
        // Created before SetPictureMap(), so the signal for the first picture is counted as well.
        QSignalSpy changed(&view, &CShowPictureWidget::picture_changed);
        view.SetPictureMap(map);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(view.CurrentIndex(), 0);
        QCOMPARE(view.SourcePicture().width(), 10);
        view.NextButton()->click();
        view.NextButton()->click();
        QCOMPARE(view.SourcePicture().width(), 30);
        // From index 2, the last one, Next wraps to 0, since there is no other channel to go on
        // to.
        view.NextButton()->click();
        QCOMPARE(view.CurrentIndex(), 0);
        QCOMPARE(view.SourcePicture().width(), 10);
        QCOMPARE(changed.last().at(0).value<CHN_ID>(), CHN_ID(3));
        QCOMPARE(changed.last().at(1).toInt(), 0);
        // The opposite wrap: Previous at index 0 goes to the last picture, index 2.
        view.PrevButton()->click();
        QCOMPARE(view.CurrentIndex(), 2);
        QCOMPARE(view.SourcePicture().width(), 30);
        // One signal from SetPictureMap(), three from Next and one from Previous.
        QCOMPARE(changed.count(), 5);
    }

    void walkAcrossChannelsAndABrokenFile()
    {
        CShowPictureWidget view(nullptr);
        view.resize(300, 200);
        view.show();
        std::map<CHN_ID, SNAP_LIST> map = TwoChannels();
        QSignalSpy changed(&view, &CShowPictureWidget::picture_changed);
        view.SetPictureMap(map);
        // Channels in ascending order: 5 first.
        QCOMPARE(view.CurrentChannel(), CHN_ID(5));
        // Picture 51 is already on show, so the first click gives 52. The walk then enters channel
        // 9, stops at the broken file with width 0 instead of skipping it, and wraps from the end
        // of 9 to the start of 5.
        const QList<QPair<CHN_ID, int>> expected = {{5, 52}, {9, 91}, {9, 0}, {9, 93}, {5, 51}};
        for (const auto& step : expected) {
            view.NextButton()->click();
            QCOMPARE(view.CurrentChannel(), step.first);
            QCOMPARE(view.SourcePicture().width(), step.second);
            // The broken file is announced like the others.
            QCOMPARE(changed.last().at(0).value<CHN_ID>(), step.first);
            // A broken file paints the background only, and nothing divides by its size.
            QVERIFY(!view.grab().isNull());
        }
        // Previous from picture 0 of 5 shows the last picture of 9.
        view.PrevButton()->click();
        QCOMPARE(view.CurrentChannel(), CHN_ID(9));
        QCOMPARE(view.CurrentIndex(), 2);
        QCOMPARE(view.SourcePicture().width(), 93);
        // Zooming a null picture is bounded like any other.
        view.PrevButton()->click();
        QVERIFY(view.SourcePicture().isNull());
        SendWheel(&view, QPoint(150, 100), 120);
        // One wheel notch of 120 adds 0.5 to the starting zoom of 1.0.
        QCOMPARE(view.ZoomFactor(), 1.5);
        QVERIFY(!view.grab().isNull());
    }

    void rowsAreReportedEvenWithoutPictures()
    {
        CShowPictureWidget view(nullptr);
        QSignalSpy rows(&view, &CShowPictureWidget::linkPictureRow);
        QSignalSpy changed(&view, &CShowPictureWidget::picture_changed);
        view.NextButton()->click();
        // Without pictures Next reports row 0 and, below, Previous reports -2 on another viewer.
        // Both fit a starting row of -1.
        QCOMPARE(rows.last().at(0).toInt(), 0);
        // A second, untouched viewer, so the Next click above cannot influence the row reported.
        CShowPictureWidget other(nullptr);
        QSignalSpy otherRows(&other, &CShowPictureWidget::linkPictureRow);
        other.PrevButton()->click();
        QCOMPARE(otherRows.last().at(0).toInt(), -2);
        QCOMPARE(changed.count(), 0);

        // Row mode: the page loads the row's bytes itself.
        QFile f(Picture(QStringLiteral("row.png"), 77));
        QVERIFY(f.open(QIODevice::ReadOnly));
        view.SetPictureData(4, f.readAll());
        QCOMPARE(view.GetPictureRow(), 4);
        QCOMPARE(view.SourcePicture().width(), 77);
        view.NextButton()->click();
        // Row 4 plus one. In this mode the viewer just asks for a row; the caller answers with
        // SetPictureData().
        QCOMPARE(rows.last().at(0).toInt(), 5);
        // Bytes that cannot be decoded still move the row to 6, so stepping on from a broken row
        // works.
        view.SetPictureData(6, QByteArray("broken bytes"));
        QVERIFY(view.SourcePicture().isNull());
        // ClearPicture() drops the picture but keeps the row, while ResetPictures() sets the row
        // to 0.
        view.ClearPicture();
        QCOMPARE(view.GetPictureRow(), 6);
        view.ResetPictures();
        QCOMPARE(view.GetPictureRow(), 0);
    }

    void emptyMapClearsThePicture()
    {
        CShowPictureWidget view(nullptr);
        std::map<CHN_ID, SNAP_LIST> map = TwoChannels();
        view.SetPictureMap(map);
        QVERIFY(!view.SourcePicture().isNull());
        std::map<CHN_ID, SNAP_LIST> empty;
        view.SetPictureMap(empty);
        QVERIFY(view.SourcePicture().isNull());
        QSignalSpy changed(&view, &CShowPictureWidget::picture_changed);
        // With the pictures gone, both buttons must do nothing that counts as a change.
        view.NextButton()->click();
        view.PrevButton()->click();
        QCOMPARE(changed.count(), 0);
        // A channel with no pictures shows nothing.
        std::map<CHN_ID, SNAP_LIST> hollow;
        // operator[] creates key 1 with an empty list: the map is not empty, yet there is no index
        // 0 to show.
        hollow[1];
        view.SetPictureMap(hollow);
        QCOMPARE(changed.count(), 0);
    }

    void previewWithAnUnknownChannel()
    {
        CShowPictureWidget view(nullptr);
        std::map<CHN_ID, SNAP_LIST> map = TwoChannels();
        view.SetPictureMap(map);
        QSignalSpy changed(&view, &CShowPictureWidget::picture_changed);
        view.PicturePreview(9, 2);
        QCOMPARE(view.CurrentChannel(), CHN_ID(9));
        QCOMPARE(view.SourcePicture().width(), 93);
        // The unknown channel is ignored but the index still counts: the viewer stays on channel 9
        // and goes to its picture 0, width 91.
        view.PicturePreview(1234, 0);
        QCOMPARE(view.CurrentChannel(), CHN_ID(9));
        QCOMPARE(view.SourcePicture().width(), 91);
        // Channel 5 exists but has two pictures, so index 7 is out of range and the picture on
        // show stays.
        view.PicturePreview(5, 7);
        QCOMPARE(view.SourcePicture().width(), 91);
        // A preview comes from the caller and is not announced back through picture_changed.
        QCOMPARE(changed.count(), 0);
    }

    void zoomIsBounded()
    {
        CShowPictureWidget view(nullptr);
        view.resize(400, 300);
        view.show();
        std::map<CHN_ID, SNAP_LIST> map = TwoChannels();
        view.SetPictureMap(map);
        for (int i = 0; i < 10; ++i)
            SendWheel(&view, QPoint(200, 150), 120);
        // Eight notches of 0.5 lead from 1.0 to 5.0; the last two have no effect.
        QCOMPARE(view.ZoomFactor(), 5.0);
        // 400x300 times 5. Keeping the point (200, 150) under the cursor needs an offset of 200 -
        // 1000 = -800 and 150 - 750 = -600.
        QCOMPARE(view.ShownSize(), QSize(2000, 1500));
        // Zoomed around the cursor: the centre stays the centre (give or take the truncation of each step).
        QVERIFY(qAbs(view.DrawOffset().x() + 800) <= 5);
        QVERIFY(qAbs(view.DrawOffset().y() + 600) <= 5);
        for (int i = 0; i < 10; ++i)
            SendWheel(&view, QPoint(10, 10), -120);
        QCOMPARE(view.ZoomFactor(), 1.0);
        QCOMPARE(view.ShownSize(), QSize(400, 300));
        // At zoom 1.0 the picture fills the widget, so the offset must return to zero although the
        // cursor was near a corner.
        QCOMPARE(view.DrawOffset(), QPoint(0, 0));
    }

    void dragIsClamped()
    {
        CShowPictureWidget view(nullptr);
        view.resize(400, 300);
        view.show();
        std::map<CHN_ID, SNAP_LIST> map = TwoChannels();
        view.SetPictureMap(map);
        // Zooming at the top left corner keeps the offset at (0, 0), which gives the drags below a
        // known start with an 800x600 picture.
        SendWheel(&view, QPoint(0, 0), 120);
        SendWheel(&view, QPoint(0, 0), 120);
        QCOMPARE(view.ZoomFactor(), 2.0);
        QCOMPARE(view.DrawOffset(), QPoint(0, 0));
        QSignalSpy moves(&view, &CShowPictureWidget::mouse_move);
        // Upward until the bottom edges meet.
        SendPress(&view, QPoint(200, 250));
        SendMove(&view, QPoint(200, -500), Qt::LeftButton);
        // The drag asks for -750, but below 300 - 600 = -300 the bottom of the widget would be
        // uncovered.
        QCOMPARE(view.DrawOffset(), QPoint(0, 300 - 600));
        QCOMPARE(view.cursor().shape(), Qt::ClosedHandCursor);
        // Down and right never uncover the top or left.
        SendMove(&view, QPoint(900, 900), Qt::LeftButton);
        QCOMPARE(view.DrawOffset(), QPoint(0, 0));
        SendRelease(&view, QPoint(900, 900));
        QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
        SendMove(&view, QPoint(10, 10));
        // Two moves with the button down and one without: the signal is sent for all of them, but
        // the last must not drag.
        QCOMPARE(moves.count(), 3);
        QCOMPARE(view.DrawOffset(), QPoint(0, 0));

        // A resize forgets zoom and drag.
        SendPress(&view, QPoint(200, 200));
        SendMove(&view, QPoint(100, 100), Qt::LeftButton);
        // Within the limits of -400..0 and -300..0, so the drag is followed exactly.
        QCOMPARE(view.DrawOffset(), QPoint(-100, -100));
        view.resize(500, 300);
        QCOMPARE(view.ZoomFactor(), 1.0);
        QCOMPARE(view.DrawOffset(), QPoint(0, 0));
        QCOMPARE(view.ShownSize(), QSize(500, 300));
    }

    void buttonsAndNames()
    {
        CShowPictureWidget view(nullptr);
        QCOMPARE(view.PrevButton()->objectName(), QStringLiteral("btnPrevInPlay"));
        QCOMPARE(view.NextButton()->objectName(), QStringLiteral("btnNextInPlay"));
        view.SetPrevNextButtons(false, false);
        QVERIFY(!view.PrevButton()->isEnabled());
        // isHidden() is used because the viewer itself is never shown here, which would make
        // isVisible() false in any case. The two buttons react differently: Previous is disabled,
        // Next is hidden.
        QVERIFY(view.NextButton()->isHidden());
    }
};

CORVANE_TEST(TestPictureViewer)
#include "tst_pictureviewer.moc"
