/*
 * Tests the widgets that show pictures: the snapshot view with its full screen window, the fitting
 * arithmetic, several labels and the table of face tiles. Widgets are built directly, sent
 * synthetic mouse, key and enter or leave events, and read back through accessors, signal spies
 * and style sheets. Expected sizes are exact pixels, so rounding is part of what is checked. The
 * theme is the state shared between tests: SetTheme() changes it in the service and waits until
 * the widgets have heard of it. FakeTile replaces a real card where a test needs to see how the
 * table treats its cells.
 */
#include "pickertest.h"
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "widgets/clickedlabel.h"
#include "widgets/custombtn.h"
#include "widgets/customheightlabel.h"
#include "widgets/customlabel.h"
#include "access/accesslibmemberdlg.h"
#include "answermodal.h"

#include <QtWidgets/QLineEdit>
#include "widgets/fitpicture.h"
#include "widgets/pictablewidget.h"
#include "widgets/facesnapinfowdt.h"
#include "recognition/faceshowpictruewdt.h"
#include "widgets/picture_enlarge.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGraphicsPixmapItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using namespace PickerTest;

// A face tile as the table sees it: a face id, a selected look and maybe a check box.
class FakeTile : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qlonglong faceId MEMBER m_lId)
public:
    // The check box is created as a child, so it is deleted with the tile; without one, box stays
    // null.
    FakeTile(qlonglong id, bool withBox, QWidget* parent = nullptr) : QWidget(parent), m_lId(id)
    {
        if (withBox)
            box = new QCheckBox(this);
    }
    // Readable from outside as the Qt property faceId. It is 64 bits wide, as the ids in the tests
    // go beyond 32 bits.
    qlonglong m_lId = 0;
    QCheckBox* box = nullptr;
    bool selected = false;
    // Counts every call, including those that repeat the current state, so a needless second call
    // shows up.
    int selectCalls = 0;
public slots:
    // A slot, so it can be invoked by its name on a plain QWidget, without the caller knowing the
    // class.
    void SetSelected(bool b)
    {
        selected = b;
        ++selectCalls;
    }
};

class TestPictureWidgets : public QObject
{
    Q_OBJECT
private:
    // The order matters: the setting is stored, the style sheets are loaded again, and then the
    // event tells the widgets to fetch their style. A failed check leaves just this helper, but
    // the test is still marked as failed.
    static void SetTheme(int n)
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(1100, &n), 0);
        StyleSheet::GetInstance()->InitStyle();
        SimControl::RaiseEvent(EVENT_GROUP_UI, CEventBean(134, 0, 0, -1));
        // Waits for the event to be handled, then lets the GUI thread process what was queued for
        // the widgets.
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
    }
    static QPixmap Solid(int w, int h)
    {
        QPixmap p(w, h);
        p.fill(Qt::darkCyan);
        return p;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SetTheme(0);
    }
    // Restores theme 0 even when a test failed between its two SetTheme() calls.
    void cleanupTestCase() { SetTheme(0); }

    // ---- snapshot view --------------------------------------------------------------

    void fixedWidthKeepsTheRatio_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("label");
        // 1080 * 300 / 1920 is 168.75, and the fraction is cut off.
        QTest::newRow("1920x1080 at 300") << QSize(1920, 1080) << 300 << QSize(300, 168);
        QTest::newRow("portrait") << QSize(100, 400) << 50 << QSize(50, 200);
        // A picture without a width must not lead to a division by zero; the label keeps the
        // wanted width and gets height 0.
        QTest::newRow("null picture") << QSize(0, 0) << 300 << QSize(300, 0);
    }
    void fixedWidthKeepsTheRatio()
    {
        QFETCH(QSize, picture);
        QFETCH(int, width);
        QFETCH(QSize, label);
        PictureEnlarge view(nullptr);
        const QPixmap pixmap = picture.isEmpty() ? QPixmap() : Solid(picture.width(), picture.height());
        view.SetPixMapFixedWidth(pixmap, width);
        // Equal minimum and maximum sizes mean that a layout cannot stretch the label away from
        // the picture's ratio.
        QCOMPARE(view.Label()->minimumSize(), label);
        QCOMPARE(view.Label()->maximumSize(), label);
        // The picture is kept unscaled, so the full screen does not enlarge the small copy.
        QCOMPARE(view.KeptPicture().size(), pixmap.size());
        // QSize(300, 0) counts as empty: the null picture leaves no pixmap whose pixels could be
        // read.
        if (!label.isEmpty()) {
            const QImage shown = view.Label()->pixmap(Qt::ReturnByValue).toImage();
            QCOMPARE(shown.size(), label);
            // A light frame along the edges.
            QCOMPARE(shown.pixelColor(0, label.height() / 2), QColor(210, 210, 210));
        }
    }

    void fullScreenIsOfferedUntilThePlaceholder()
    {
        QWidget host;
        auto* view = new PictureEnlarge(&host);
        host.resize(400, 300);
        host.show();
        view->SetPixmap(Solid(100, 80));
        SendEnter(view);
        QVERIFY(view->FullScreenButton()->isVisible());
        // The button sits in the bottom right corner of the label.
        QCOMPARE(view->FullScreenButton()->pos(),
                 QPoint(view->Label()->width() - view->FullScreenButton()->width(),
                        view->Label()->height() - view->FullScreenButton()->height()));
        SendLeave(view);
        QVERIFY(!view->FullScreenButton()->isVisible());

        // The placeholder switches full screen off, and a real picture set afterwards does not
        // switch it on again.
        view->SetDefaultPicture(0);
        QVERIFY(view->IsPlaceholderShown());
        QVERIFY(!view->Label()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(view->Label()->pixmap(Qt::ReturnByValue).width(), 200);
        SendEnter(view);
        QVERIFY(!view->FullScreenButton()->isVisible());
        view->SetPixmap(Solid(100, 80));
        SendEnter(view);
        QVERIFY(!view->FullScreenButton()->isVisible());
        QVERIFY(!view->Label()->m_bDoubleClick);
        // Setting the flag by hand brings the button back, but the double click is governed by the
        // label's own m_bDoubleClick, which stays false.
        view->m_bFullScreen = true;
        SendEnter(view);
        QVERIFY(view->FullScreenButton()->isVisible());
        // The double click stays off for the life of the widget.
        QSignalSpy dbl(view->Label(), &EnlargeLabel::double_clicked);
        QTest::mouseDClick(view->Label(), Qt::LeftButton);
        QCOMPARE(dbl.count(), 0);
    }

    void callerCanTurnFullScreenOff()
    {
        PictureEnlarge view(nullptr);
        // Set before the picture, to show that SetPixmap() leaves the caller's choice alone. The
        // flag turns off both ways in, the button and the double click.
        view.m_bFullScreen = false;
        view.SetPixmap(Solid(100, 80));
        view.show();
        SendEnter(&view);
        QVERIFY(!view.FullScreenButton()->isVisible());
        QSignalSpy dbl(view.Label(), &EnlargeLabel::double_clicked);
        QTest::mouseDClick(view.Label(), Qt::LeftButton);
        QCOMPARE(dbl.count(), 0);
        QVERIFY(!view.FullScreenWindow()->isVisible());
    }

    void doubleClickOpensFullScreen()
    {
        PictureEnlarge view(nullptr);
        // The first picture is for the label, the second is the large one kept for full screen.
        view.SetPixmaps(Solid(40, 30), Solid(1920, 1080));
        QCOMPARE(view.KeptPicture().size(), QSize(1920, 1080));
        QTest::mouseDClick(view.Label(), Qt::LeftButton);
        PictureFullScreen* full = view.FullScreenWindow();
        QVERIFY(full->isVisible());
        QVERIFY(full->isFullScreen());
        QVERIFY(full->isWindow());
        // The window closes when Escape is released, so a press alone would not do here.
        QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(full, &esc);
        QVERIFY(!full->isVisible());
        // The next full screen reuses the window.
        view.FullScreenButton()->pressed();
        // The same pointer as before: closing just hides the window, and it is shown again instead
        // of being built anew.
        QCOMPARE(view.FullScreenWindow(), full);
        QVERIFY(full->isVisible());
        full->hide();
    }

    void fullScreenFitsTheHeight_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        // One pixel is left free on each side, so the height is 1080 - 2 = 1078, and the width
        // 1078 * 1920 / 1080 = 1916.4 is cut to 1916.
        QTest::newRow("1080 high") << QSize(1920, 1080) << QSize(1920, 1080) << QSize(1916, 1078);
        // 1078 * 1080 / 1920 = 606.4 is cut to 606; the rest of the window's width stays black.
        QTest::newRow("portrait") << QSize(1920, 1080) << QSize(1080, 1920) << QSize(606, 1078);
        QTest::newRow("null picture") << QSize(1920, 1080) << QSize() << QSize(0, 0);
        // A height of 1 minus the 2 free pixels is negative and must end as an empty size, not a
        // negative one.
        QTest::newRow("tiny window") << QSize(1, 1) << QSize(1920, 1080) << QSize(0, 0);
    }
    void fullScreenFitsTheHeight()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        PictureFullScreen full(true, nullptr);
        full.resize(window);
        // QSize() is invalid, with both sides -1, so it is turned into a null pixmap.
        full.SetPixmap(picture.isValid() ? Solid(picture.width(), picture.height()) : QPixmap());
        QCOMPARE(full.ShownSize(), shown);
        QCOMPARE(full.styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0)"));
        QCOMPARE(full.View()->scene()->sceneRect().size().toSize(), shown.isEmpty() ? QSize(0, 0) : shown);
        // A null or vanished picture leaves the scene without any item, not with an empty one.
        QCOMPARE(full.View()->scene()->items().size(), shown.isEmpty() ? 0 : 1);
    }

    void fullScreenCloseButton()
    {
        PictureFullScreen full(false, nullptr);
        full.resize(640, 480);
        full.show();
        SendEnter(&full);
        QVERIFY(full.CloseButton()->isVisible());
        QCOMPARE(full.CloseButton()->pos(), QPoint(640 - full.CloseButton()->width(), 1));
        QCOMPARE(full.CloseButton()->objectName(), QStringLiteral("VideoCloseBtn"));
        full.SetPixmap(Solid(100, 100));
        // With false in the constructor the ratio is not kept: a square picture fills 640x480 less
        // 2 pixels each way.
        QCOMPARE(full.ShownSize(), QSize(638, 478));
        full.CloseButton()->click();
        QVERIFY(!full.isVisible());
    }

    void fitPicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("drawn");
        // A picture is not enlarged. It is centred with (200 - 64) / 2 = 68 and (100 - 64) / 2 =
        // 18.
        QTest::newRow("room to spare: own size, centred") << QSize(64, 64) << QRect(0, 0, 200, 100) << QRect(68, 18, 64, 64);
        QTest::newRow("exactly its size") << QSize(64, 64) << QRect(10, 10, 64, 64) << QRect(10, 10, 64, 64);
        // The height of 40 limits the picture to 40x40. Half of the 97 spare pixels is 48.5, which
        // comes out as 49.
        QTest::newRow("too low") << QSize(64, 64) << QRect(0, 0, 137, 40) << QRect(49, 0, 40, 40);
        // Halved to 32x16 by the width, then centred in the height: (100 - 16) / 2 = 42.
        QTest::newRow("too narrow, wide picture") << QSize(64, 32) << QRect(0, 0, 32, 100) << QRect(0, 42, 32, 16);
        // Without room or without a picture the result is a null rectangle, so there is nothing to
        // draw and no division by zero.
        QTest::newRow("no room") << QSize(64, 64) << QRect(0, 0, 0, 50) << QRect();
        QTest::newRow("no picture") << QSize() << QRect(0, 0, 100, 100) << QRect();
    }
    void fitPicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, room);
        QFETCH(QRect, drawn);
        QCOMPARE(FitPicture::Fit(picture, room), drawn);
    }

    void placeholderFollowsTheTheme()
    {
        PictureEnlarge view(nullptr);
        view.SetDefaultPicture(1);
        // Read while theme 0 is active, and compared again at the end, once the theme is back.
        const QString light615 = StyleSheet::GetInstance()->GetStyle(STYLE_ENLARGED_LABEL);
        QCOMPARE(view.Label()->styleSheet(), light615);
        QCOMPARE(view.Label()->pixmap(Qt::ReturnByValue).size(), QSize(102, 108));
        const QImage lightPicture = view.Label()->pixmap(Qt::ReturnByValue).toImage();
        SetTheme(1);
        QVERIFY(StyleSheet::GetInstance()->GetStyle(STYLE_ENLARGED_LABEL) != light615);
        QCOMPARE(view.Label()->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_ENLARGED_LABEL));
        QCOMPARE(view.Label()->pixmap(Qt::ReturnByValue).size(), QSize(102, 108));
        // Both placeholders measure 102x108, so the size cannot tell them apart and the pixels are
        // compared.
        QVERIFY(view.Label()->pixmap(Qt::ReturnByValue).toImage() != lightPicture);
        // Without a placeholder only the label's style comes back.
        PictureEnlarge plain(nullptr);
        plain.SetPixmap(Solid(10, 10));
        SetTheme(0);
        QCOMPARE(plain.Label()->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
        // The theme change must not put a placeholder over a real picture.
        QCOMPARE(plain.Label()->pixmap(Qt::ReturnByValue).size(), QSize(10, 10));
        QCOMPARE(view.Label()->styleSheet(), light615);
    }

    // ---- labels -----------------------------------------------------------------------

    void customLabelAddBar_data()
    {
        // Types 2, 3, 8 and 9 get the bar; 1 and 10 lie just outside and do not.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("bar");
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("8") << 8 << true;
        QTest::newRow("9") << 9 << true;
        QTest::newRow("10") << 10 << false;
    }
    void customLabelAddBar()
    {
        QFETCH(int, type);
        QFETCH(bool, bar);
        QWidget host;
        auto* label = new CustomLabel(&host);
        label->resize(200, 150);
        label->SetLabelType(type);
        host.show();
        SendEnter(label);
        QCOMPARE(label->HoverFrame()->isVisible(), bar);
        // The bar has the label's width and a height of 30 even while it is hidden. When shown it
        // sits at the bottom: 150 - 30 = 120.
        QCOMPARE(label->HoverFrame()->size(), QSize(200, 30));
        if (bar)
            QCOMPARE(label->HoverFrame()->pos(), QPoint(0, 120));
        SendLeave(label);
        QVERIFY(!label->HoverFrame()->isVisible());
        QCOMPARE(label->AddButton()->toolTip(), QStringLiteral("Add To Face Lib"));
    }

    void customLabelHandsThePictureOver()
    {
        CPicFile pic;
        pic.strFileName = QStringLiteral("snap.jpg");
        // The length is given explicitly: two bytes from the escapes plus the six characters of "
        // bytes".
        pic.baData = QByteArray("\xff\xd8 bytes", 8);
        pic.strPath = "/pictures/snap.jpg";

        CustomLabel face(nullptr);
        face.SetPicFile(pic);
        face.SetLabelType(8);
        // The signal has two overloads with the same name. In the normal mode the button hands
        // over the bare picture file.
        QSignalSpy pictures(&face, QOverload<CPicFile&>::of(&CustomLabel::sigBtnAddFaceToLibClick));
        face.AddButton()->click();
        QCOMPARE(pictures.count(), 1);

        CustomLabel access(nullptr);
        access.SetPicFile(pic);
        access.SetLabelType(9);
        // Access mode switches the button to the other overload, which wraps the picture in a
        // CFaceInfo.
        access.SetAccessMode(true);
        CFaceInfo received;
        int count = 0;
        // The signal passes a reference, so the lambda keeps a copy. It runs within click(), as
        // sender and receiver share a thread.
        connect(&access, QOverload<CFaceInfo&>::of(&CustomLabel::sigBtnAddFaceToLibClick),
                [&](CFaceInfo& info) { received = info, ++count; });
        access.AddButton()->click();
        QCOMPARE(count, 1);
        QCOMPARE(received.oPic, pic);
        // Face id 0 marks a person who is not stored yet.
        QCOMPARE(received.lFaceId, 0LL);
    }

    void accessRecordIsPreparedForThePersonDialog_data()
    {
        QTest::addColumn<long long>("faceId");
        QTest::addColumn<QString>("personCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("libs");
        // Ids 0 and -1 both count as new. Without a person code the name is cleared, although the
        // record came in as "Ann".
        QTest::newRow("new, no No.") << 0LL << ""
                                     << "" << 0;
        // A person code is enough to keep the name of a new record.
        QTest::newRow("new with No.") << -1LL << "P-7"
                                      << "Ann" << 0;
        // A known face whose library list is empty gets the record's own library, 77, as its one
        // entry.
        QTest::newRow("known, no library") << 12LL << ""
                                           << "Ann" << 1;
    }
    void accessRecordIsPreparedForThePersonDialog()
    {
        QFETCH(long long, faceId);
        QFETCH(QString, personCode);
        QFETCH(QString, name);
        QFETCH(int, libs);
        CustomLabel label(nullptr);
        label.SetAccessMode(true);
        CFaceInfo info;
        info.lFaceId = faceId;
        info.lLibId = 77;
        info.strPersonCode = personCode;
        info.strName = "Ann";
        // The person dialog opens on the prepared record; cancelled here.
        QString shownName;
        // Has to be set up before slotAddFaceToLib(), which does not return while the dialog is
        // open.
        AnswerModal<AccessLibMemberDlg>([&](AccessLibMemberDlg* dlg) {
            shownName = dlg->NameEdit()->text();
            dlg->reject();
        });
        // The record is changed in place, so the same object is checked for its name and libraries
        // afterwards.
        label.slotAddFaceToLib(info);
        QCOMPARE(shownName, name);
        QCOMPARE(QString::fromStdString(info.strName), name);
        QCOMPARE(int(info.listLibId.size()), libs);
        if (libs)
            QCOMPARE(info.listLibId.front(), 77LL);
    }

    void heightLabel()
    {
        CustomHeightLabel label(nullptr);
        label.SetText(QStringLiteral("Hello"));
        QCOMPARE(label.text(), QStringLiteral("<p style= \"line-height:24px\"> Hello"));
        // Placeholders in the text are text.
        label.SetText(QStringLiteral("50% off %1"));
        // A "%1" inside the text must survive, so the text may not be treated as a format in a
        // later replacement.
        QCOMPARE(label.text(), QStringLiteral("<p style= \"line-height:24px\"> 50% off %1"));
        label.resize(100, 30);
        QSignalSpy clicked(&label, &CustomHeightLabel::sigLabelClicked);
        SendRelease(&label, QPoint(10, 10));
        // x = 150 is outside the label, which is 100 wide: a release there does not count as a
        // click.
        SendRelease(&label, QPoint(150, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void clickedLabel()
    {
        QWidget host;
        auto* label = new ClickedLabel(&host);
        label->resize(120, 90);
        host.show();
        QCOMPARE(label->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
        QSignalSpy clicked(label, &ClickedLabel::Clicked);
        QSignalSpy closed(label, &ClickedLabel::sig_Close);
        QSignalSpy deleted(label, &ClickedLabel::sigDeletePic);
        SendPress(label, QPoint(5, 5));
        // The right button is reserved for the context menu and must not send Clicked.
        SendPress(label, QPoint(5, 5), Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        SendEnter(label);
        QCOMPARE(label->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL_SELECTED));
        QVERIFY(!label->CloseButton()->isVisible());
        SendLeave(label);
        QCOMPARE(label->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));

        // From here on the label reacts the other way round: no click and no selected look on
        // hover, but a close button.
        label->m_bClickable = false;
        label->m_bShowClose = true;
        SendPress(label, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
        SendEnter(label);
        QCOMPARE(label->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
        QVERIFY(label->CloseButton()->isVisible());
        QCOMPARE(label->CloseButton()->pos(), QPoint(120 - label->CloseButton()->width(), 1));
        label->CloseButton()->click();
        QCOMPARE(closed.count(), 1);
        SendLeave(label);
        QVERIFY(!label->CloseButton()->isVisible());

        // Right click offers "Delete" whatever the label allows.
        QTimer::singleShot(0, [] {
            // Queued before the event is sent, because sendEvent() returns only after the menu has
            // closed; the timer fires inside the menu's own event loop.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QCOMPARE(menu->actions().size(), 1);
                QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Delete"));
                menu->actions().at(0)->trigger();
                menu->close();
            }
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &menuEvent);
        QCOMPARE(deleted.count(), 1);
    }

    // ---- tile table --------------------------------------------------------------------

    void tileTableChecks()
    {
        PicTableWidget table(nullptr);
        // An empty table counts as all checked, as no box contradicts it.
        QVERIFY(table.IsAllChecked());
        QList<COMMON_ID> ids{5, 9};
        table.UpdateCheckedIds(ids);
        // Ids without a tile on show are left as they are, so checks made on another page are not
        // lost.
        QCOMPARE(ids, (QList<COMMON_ID>{5, 9}));

        table.setRowCount(2);
        table.setColumnCount(2);
        auto* t9 = new FakeTile(9, true);
        auto* t7 = new FakeTile(7, true);
        // More than 32 bits long, so an id cut to an int anywhere would no longer match.
        auto* big = new FakeTile(0x123456789LL, true);
        table.setCellWidget(0, 0, t9);
        table.setCellWidget(0, 1, t7);
        table.setCellWidget(1, 1, big);
        // Tile 9 on show but unchecked: only 5 stays.
        table.UpdateCheckedIds(ids);
        QCOMPARE(ids, (QList<COMMON_ID>{5}));
        t7->box->setChecked(true);
        table.UpdateCheckedIds(ids);
        // A checked tile that is missing from the list is added at its end, while 5 is still kept
        // without a tile.
        QCOMPARE(ids, (QList<COMMON_ID>{5, 7}));
        QVERIFY(!table.IsAllChecked());

        table.SetCheckedIds({9, 0x123456789LL});
        // SetCheckedIds() adds checks and takes none away: 7 is not in the list but stays checked.
        QVERIFY(t9->box->isChecked() && big->box->isChecked() && t7->box->isChecked());
        // The empty cell at (1, 0) does not stand in the way.
        QVERIFY(table.IsAllChecked());
        QList<COMMON_ID> checked{1};
        table.GetCheckedIds(checked);
        // Checked ids are appended row by row after the 1 already in the list, which is why the
        // list is cleared before the next call.
        QCOMPARE(checked, (QList<COMMON_ID>{1, 9, 7, 0x123456789LL}));
        table.SetAllChecked(false);
        checked.clear();
        table.GetCheckedIds(checked);
        QVERIFY(checked.isEmpty());

        // A tile without a check box: never all checked.
        table.SetAllChecked(true);
        QVERIFY(table.IsAllChecked());
        table.setCellWidget(1, 0, new FakeTile(3, false));
        QVERIFY(!table.IsAllChecked());

        table.SetCurrentById(0x123456789LL);
        QCOMPARE(table.currentRow(), 1);
        QCOMPARE(table.currentColumn(), 1);
    }

    void tileTableHighlight()
    {
        PicTableWidget table(nullptr);
        table.setRowCount(1);
        table.setColumnCount(3);
        auto* a = new FakeTile(1, true);
        auto* b = new FakeTile(2, true);
        table.setCellWidget(0, 0, a);
        table.setCellWidget(0, 1, b);
        table.OnCellClicked(0, 0);
        QVERIFY(a->selected);
        QCOMPARE(table.HighlightColumn(), 0);
        table.OnCellClicked(0, 0);
        // A second click on the highlighted tile must not call SetSelected() again.
        QCOMPARE(a->selectCalls, 1);
        table.OnCellClicked(0, 1);
        QVERIFY(!a->selected);
        QVERIFY(b->selected);
        QCOMPARE(table.HighlightColumn(), 1);
        // An empty cell takes the highlight off but keeps the position.
        table.OnCellClicked(0, 2);
        QVERIFY(!b->selected);
        // The old column stays in place even though no tile is highlighted any more.
        QCOMPARE(table.HighlightColumn(), 1);
        QVERIFY(table.horizontalHeader()->isHidden());
        QCOMPARE(table.selectionMode(), QAbstractItemView::NoSelection);
    }

    // The table marks the client's own cards, not only a stand-in: each
    // card kind it holds takes the selection by name.
    void tileTableMarksEveryCardKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("face record card") << "snap";
        QTest::newRow("face picture tile") << "picture";
    }
    void tileTableMarksEveryCardKind()
    {
        QFETCH(QString, kind);
        PicTableWidget table(nullptr);
        table.setRowCount(1);
        table.setColumnCount(2);
        // Hides the difference between the two card classes, each of which has its own
        // IsSelected().
        std::function<bool(int)> selected;
        for (int c = 0; c < 2; ++c) {
            if (kind == QLatin1String("snap")) {
                auto* card = new FaceSnapInfoWdt(&table);
                card->SetPaneType(1);
                table.setCellWidget(0, c, card);
            } else {
                table.setCellWidget(0, c, new FaceShowPictrueWdt(c + 1, true, false, false, 0, &table));
            }
        }
        selected = [&](int c) {
            QWidget* w = table.cellWidget(0, c);
            if (auto* card = qobject_cast<FaceSnapInfoWdt*>(w))
                return card->IsSelected();
            return qobject_cast<FaceShowPictrueWdt*>(w)->IsSelected();
        };
        // Column 1 is clicked first, then column 0, so each card is seen selected once and
        // unselected once.
        table.OnCellClicked(0, 1);
        QVERIFY(selected(1));
        QVERIFY(!selected(0));
        table.OnCellClicked(0, 0);
        QVERIFY(selected(0));
        QVERIFY(!selected(1));
    }
};

// The .moc include must come after both Q_OBJECT classes, FakeTile and the test, because its code
// needs their full definitions.
CORVANE_TEST(TestPictureWidgets)
#include "tst_picturewidgets.moc"
