// The map view over the simulated site: opening the root map, zoom limits
// and the position remembered per map, the picture drawn at every zoom
// step, sub maps and back, the navigator,
// the four live windows of a map, hot spots following their devices and
// alarms, a map that cannot be read, and the hot spot's dialogs and menus.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "core/Store.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "emap/mapalarmdlg.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapplaybackdlg.h"
#include "emap/mappointedit.h"
#include "emap/mappreviewpanel.h"
#include "emap/mapprevwdt.h"
#include "emap/mapwidget.h"
#include "video/widgetform.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTextEdit>
#include <QtTest/QtTest>

#include <cmath>
#include <functional>

namespace MapViewTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

MapGraphicsItem* ItemNamed(MapWidget& view, const char* szName)
{
    for (MapGraphicsItem* item : view.Items())
        if (item->oPoint.strName == szName)
            return item;
    return nullptr;
}

CEmapBean StoredMap(COMMON_ID lId)
{
    CEmapBean map;
    if (const int rc = svc()->EmapGetElement(lId, map); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("EmapGetElement answered %1").arg(rc)), __FILE__, __LINE__);
    return map;
}

void Wheel(MapWidget& view, int nDelta)
{
    const QPoint at = view.viewport()->rect().center();
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

// Runs fn on the next pop-up menu once it is open (gives up after 5 s).
void AnswerPopup(std::function<void(QMenu*)> fn)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, tries = 0]() mutable {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(menu);
        } else if (++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

QStringList Texts(const QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->text();
    return out;
}

// A move with the left button held (QTest's own move only sets the cursor).
void DragTo(QWidget* pWidget, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, at, pWidget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(pWidget, &move);
}

void RightClick(MapWidget& view, MapGraphicsItem* item)
{
    const QPoint at = view.mapFromScene(item->scenePos()) + QPoint(4, 4);
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
}

class TestMapView : public QObject
{
    Q_OBJECT
    QStringList m_popped;
    QWidget m_host;

    QString Offline() const { return QStringLiteral("Camera offline."); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<WidgetForm*>();
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }

    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_popped.clear();
    }
    void cleanup()
    {
        Svc::Store::FailReads(std::string());
        SimControl::ClearFaults();
    }

    void theRootMapOpensWithItsElements()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        const CEmapBean& map = view.CurrentMap();
        QCOMPARE(QString::fromStdString(map.strName), QStringLiteral("Campus"));
        QCOMPARE(view.Items().size(), int(map.lstPoints.size()));
        int zones = 0;
        for (MapGraphicsItem* item : view.Items())
            zones += item->IsHotZone();
        QCOMPARE(zones, 3);
        QCOMPARE(view.sceneRect(), QRectF(-800, -500, 1600, 1000));
        MapGraphicsItem* zoneA = ItemNamed(view, "Building A");
        QVERIFY(zoneA);
        QCOMPARE(zoneA->pos(), QPointF(-410, -200));
        QTRY_VERIFY_WITH_TIMEOUT(view.IsPictureShown(), 20000);
        QCOMPARE(QImage(MapPrevWdt::ThumbnailPath()).size(), QSize(280, 175));
        QVERIFY(view.ZoomPanel()->isVisible());
        QVERIFY(!view.AddMapButton()->isVisible());
    }

    // The slider keeps to 300..450; the wheel moves it by a tenth of its
    // delta; every value is stored with the map and comes back with it.
    void zoomIsLimitedAndRememberedPerMap()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        const COMMON_ID root = view.CurrentMap().lId;
        QSlider* slider = view.ZoomSlider();
        slider->setValue(430);
        view.OnZoomin();
        QCOMPARE(slider->value(), 450);
        view.OnZoomin();
        QCOMPARE(slider->value(), 450);
        Wheel(view, -120);
        QCOMPARE(slider->value(), 438);
        Wheel(view, 5);
        QCOMPARE(slider->value(), 438);
        QVERIFY(qAbs(view.transform().m11() - std::pow(1.02, 38)) < 1e-3);
        // Stored once the wheel rests.
        QTRY_COMPARE(StoredMap(root).nZoom, 438);
        for (int i = 0; i < 5; ++i)
            view.OnZoomout();
        QCOMPARE(slider->value(), 300);

        slider->setValue(420);
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum() + 37);
        const int scrolled = view.horizontalScrollBar()->value();
        QTRY_COMPARE(StoredMap(root).nScrollX, scrolled);
        MapWidget again(nullptr);
        again.resize(1000, 640);
        again.show();
        QVERIFY(again.LoadRootMap());
        QCOMPARE(again.ZoomSlider()->value(), 420);
        QCOMPARE(again.horizontalScrollBar()->value(), scrolled);
        QVERIFY(qAbs(again.transform().m11() - std::pow(1.02, 20)) < 1e-3);
    }

    // What the view shows at each zoom step, zoomed out past the picture's
    // edges and in: every sampled pixel where no element lies is the
    // picture's pixel under it at that scale, or the colour around the map.
    void thePictureIsDrawnAtEveryZoomStep()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        QTRY_VERIFY_WITH_TIMEOUT(view.IsPictureShown(), 20000);
        const QImage picture = view.Picture().toImage().convertToFormat(QImage::Format_RGB32);
        const int kStyleAroundMap = 565; // the view's colour around and under a map
        const QColor around = StyleSheet::GetInstance()->GetColor(kStyleAroundMap);
        // A pixel whose neighbours as far as one pixel of the view reaches are
        // alike: a scaled drawing may take any of them.
        const auto uniformAt = [&picture](const QPoint& at, int nReach) {
            const QRect near = QRect(at - QPoint(nReach, nReach), at + QPoint(nReach, nReach)) & picture.rect();
            for (int y = near.top(); y <= near.bottom(); ++y)
                for (int x = near.left(); x <= near.right(); ++x)
                    if (picture.pixel(x, y) != picture.pixel(at))
                        return false;
            return true;
        };
        for (int zoom : {300, 341, 384, 400, 423, 450}) {
            view.ZoomSlider()->setValue(zoom);
            view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 3);
            const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QTransform toScene = view.viewportTransform().inverted();
            const int reach = static_cast<int>(std::ceil(1 / view.transform().m11())) + 1;
            int onPicture = 0, offPicture = 0;
            for (int y = 5; y < shown.height(); y += 9) {
                for (int x = 5; x < shown.width(); x += 9) {
                    if (!view.items(QRect(x, y, 1, 1), Qt::IntersectsItemBoundingRect).isEmpty())
                        continue;
                    const QPointF scene = toScene.map(QPointF(x + 0.5, y + 0.5));
                    const QPointF inPicture = scene - view.sceneRect().topLeft();
                    const QPoint pixel(static_cast<int>(std::floor(inPicture.x())), static_cast<int>(std::floor(inPicture.y())));
                    const QString where = QStringLiteral("zoom %1 at %2,%3").arg(zoom).arg(x).arg(y);
                    if (!QRect(QPoint(0, 0), picture.size()).adjusted(-2, -2, 1, 1).contains(pixel)) {
                        QVERIFY2(QColor(shown.pixel(x, y)) == around, qPrintable(where));
                        ++offPicture;
                    } else if (QRect(QPoint(1, 1), picture.size() - QSize(2, 2)).contains(pixel) && uniformAt(pixel, reach)) {
                        QVERIFY2(shown.pixel(x, y) == picture.pixel(pixel), qPrintable(where));
                        ++onPicture;
                    }
                }
            }
            QVERIFY2(onPicture > 50, qPrintable(QString::number(zoom)));
            if (zoom <= 341) // the whole picture is on view, with room around it
                QVERIFY2(offPicture > 50, qPrintable(QString::number(zoom)));
        }
    }

    void subMapsOpenFromTheirZonesAndGoBack()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        const COMMON_ID root = view.CurrentMap().lId;
        view.ZoomSlider()->setValue(410);
        MapGraphicsItem* zone = ItemNamed(view, "Building A");
        QVERIFY(zone);
        const QPoint at = view.mapFromScene(zone->scenePos()) + QPoint(4, 4);
        const COMMON_ID zoneId = zone->oPoint.lId;
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(QString::fromStdString(view.CurrentMap().strName), QStringLiteral("Building A"));
        QCOMPARE(view.CurrentMap().nLayer, 1);
        QVERIFY(ItemNamed(view, "A-Cam 01"));
        QCOMPARE(view.sceneRect(), QRectF(-700, -450, 1400, 900));
        QCOMPARE(view.ZoomSlider()->value(), StoredMap(zoneId).nZoom); // its own position
        view.ZoomSlider()->setValue(330);

        view.backParentMapSlot(root);
        QCOMPARE(view.CurrentMap().lId, root);
        QCOMPARE(view.ZoomSlider()->value(), 410);
        QVERIFY(ItemNamed(view, "Gate LPR Camera"));
        QCOMPARE(StoredMap(zoneId).nZoom, 330);
    }

    // Dragging the navigator's rectangle scrolls the view and stores the
    // position, without the view drawing the rectangle back meanwhile; the
    // view's own scrolling moves the rectangle.
    void theNavigatorAndTheViewFollowEachOther()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        MapPrevWdt* nav = view.PreviewPanel()->Navigator();
        view.ZoomSlider()->setValue(440);
        QScrollBar* h = view.horizontalScrollBar();
        h->setValue(h->minimum());
        const QRectF start = nav->ViewRect();
        QCOMPARE(start.x(), 0.0);
        QVERIFY(start.width() < 280);

        QSignalSpy drawn(&view, &MapWidget::drawRectSig);
        QTest::mousePress(nav, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
        QMouseEvent move(QEvent::MouseMove, QPoint(60, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(nav, &move);
        QCOMPARE(nav->ViewRect().x(), 40.0);
        QCOMPARE(drawn.count(), 0);
        const int expected = h->minimum() + static_cast<int>((h->maximum() - h->minimum()) * 40.0 / (280 - start.width()));
        QVERIFY(qAbs(h->value() - expected) <= 1);
        QTRY_COMPARE(StoredMap(view.CurrentMap().lId).nScrollX, h->value());

        h->setValue(h->maximum());
        QVERIFY(drawn.count() > 0);
        QVERIFY(qAbs(nav->ViewRect().right() - 280) < 0.5);
    }

    // Four live windows on a map; the fifth is refused, and once one is
    // closed another opens.
    void aMapOpensAtMostFourLiveWindows()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        view.goToSelfMap(ItemNamed(view, "Building A")->oPoint.lId);
        view.SetReviewMode(true);
        QList<MapGraphicsItem*> cameras;
        for (MapGraphicsItem* item : view.Items()) {
            CChannelBean chn;
            chn.nChnType = item->oPoint.nChnType;
            if (item->nCurChnType == 0 && svc()->GetChnInfo(item->oPoint.lLinkId, chn) == 0 && SvcStatusIsOnline(chn.nStatus))
                cameras << item;
        }
        QVERIFY(cameras.size() >= 5);
        QSignalSpy opened(&view, &MapWidget::openVideo);
        for (int i = 0; i < 4; ++i)
            cameras[i]->preview();
        QCOMPARE(view.GetLiveWndCount(), 4);
        QCOMPARE(opened.count(), 4);
        cameras[4]->preview();
        QCOMPARE(view.GetLiveWndCount(), 4);
        QVERIFY(!cameras[4]->pLiveWnd);
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Up to 4 channels of live video are allowed.")));

        cameras[0]->preview(); // its own window again, not a fifth
        QCOMPARE(view.GetLiveWndCount(), 4);
        cameras[1]->wdtClosedSlot(cameras[1]->pLiveWnd);
        cameras[4]->preview();
        QVERIFY(cameras[4]->pLiveWnd);
        QCOMPARE(view.GetLiveWndCount(), 4);
        view.closeAllLiveWdtSlot();
        QCOMPARE(view.GetLiveWndCount(), 0);
    }

    // A camera whose device goes off line shows its off-line icon after the
    // page's channel refresh, and opens no live window.
    void aHotSpotFollowsItsDeviceGoingOffline()
    {
        MapForm page;
        page.resize(1100, 760);
        page.show();
        MapWidget& view = *page.View();
        MapGraphicsItem* gate = ItemNamed(view, "Gate LPR Camera");
        QVERIFY(gate);
        auto iconNow = [&] {
            CChannelBean chn;
            chn.nChnType = gate->oPoint.nChnType;
            if (const int rc = svc()->GetChnInfo(gate->oPoint.lLinkId, chn); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("GetChnInfo answered %1").arg(rc)), __FILE__, __LINE__);
            return QPixmap(TxtRc::GetChnIcon(chn)).toImage();
        };
        const QImage online = iconNow();
        QCOMPARE(gate->pixIcon.toImage(), online);

        QCOMPARE(SimControl::SetDeviceStatus(TestEnv::DeviceId("Gate LPR Camera"), 2005), 0);
        const QImage offline = iconNow();
        QVERIFY(offline != online);
        QTRY_COMPARE(ItemNamed(view, "Gate LPR Camera")->pixIcon.toImage(), offline);
        gate = ItemNamed(view, "Gate LPR Camera");
        gate->preview();
        QVERIFY(!gate->pLiveWnd);
        QTRY_VERIFY(m_popped.contains(Offline()));
    }

    // An alarm of a hot spot's camera makes it blink in review mode only;
    // clearing it on the map stops it.
    void alarmsBlinkInReviewModeUntilCleared()
    {
        MapForm page;
        page.resize(1100, 760);
        page.show();
        QVERIFY(page.IsReviewMode());
        MapWidget& view = *page.View();
        // The site's history may hold open alarms of the dome: cleared first.
        MapGraphicsItem* dome = ItemNamed(view, "Lobby PTZ Dome");
        QVERIFY(dome);
        QCOMPARE(svc()->EmapClearAlarm(dome->oPoint.lId), 0);
        QTRY_VERIFY(!ItemNamed(view, "Lobby PTZ Dome")->bAlarm);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, dome->oPoint.lLinkId, 1) > 0);
        QTRY_VERIFY(ItemNamed(view, "Lobby PTZ Dome")->bAlarm);
        dome = ItemNamed(view, "Lobby PTZ Dome");
        QVERIFY(dome->pBlinkTimer->isActive());
        QTRY_VERIFY(dome->bDotVisible);

        page.EditButton()->click();
        QVERIFY(!dome->bAlarm);
        QVERIFY(!dome->bDotVisible);
        page.ReviewButton()->click();
        QVERIFY(dome->bAlarm);

        view.clearAlarmSlot(dome, true);
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Alarm cleared successfully.")));
        QTRY_VERIFY(!ItemNamed(view, "Lobby PTZ Dome")->bAlarm);
    }

    // A clear the service refuses, from the hot spot's menu or from the
    // page's button: the refusal is told, nothing claims the alarm cleared,
    // and the hot spot blinks on.
    void aRefusedClearClaimsNothing_data()
    {
        QTest::addColumn<bool>("fromButton");
        QTest::newRow("hot spot's menu") << false;
        QTest::newRow("Clear Alarm button") << true;
    }
    void aRefusedClearClaimsNothing()
    {
        QFETCH(bool, fromButton);
        MapForm page;
        page.resize(1100, 760);
        page.show();
        MapWidget& view = *page.View();
        MapGraphicsItem* dome = ItemNamed(view, "Lobby PTZ Dome");
        QVERIFY(dome);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, dome->oPoint.lLinkId, 1) > 0);
        QTRY_VERIFY(ItemNamed(view, "Lobby PTZ Dome")->bAlarm);
        dome = ItemNamed(view, "Lobby PTZ Dome");
        SimControl::FailNext("EmapClearAlarm", SVC_ERR_NO_DEVICE_PERMISSION);
        if (fromButton) {
            dome->setSelected(true);
            view.OnClearAlarm();
        } else {
            view.clearAlarmSlot(dome, true);
        }
        const QString refusal = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_DEVICE_PERMISSION);
        QTRY_VERIFY(m_popped.contains(refusal));
        // A claim would have come right after the refusal.
        QVERIFY(TestWait::TimersArmedBefore(50));
        QVERIFY2(!m_popped.contains(QStringLiteral("Alarm cleared successfully.")), qPrintable(m_popped.join(QStringLiteral(" | "))));
        QVERIFY(ItemNamed(view, "Lobby PTZ Dome")->bAlarm);
        SimControl::ClearFaults();
    }

    // Twelve open alarms give ten lines, the newest on top; closing the
    // dialog stops its reading, hiding it does not.
    void theAlarmTextsShowTheTenNewest()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        MapGraphicsItem* fisheye = ItemNamed(view, "Hall Fisheye");
        QVERIFY(fisheye);
        QList<long long> ids;
        for (int i = 0; i < 12; ++i)
            ids << SimControl::InjectAlarm(i % 2 ? ALARM_TYPE_MOTION_START : ALARM_TYPE_DEVICE_OFFLINE, fisheye->oPoint.lLinkId, 1);
        CAlarmBean newest;
        QCOMPARE(svc()->AlarmGetElement(ids.last(), newest), 0);
        view.showAlarmDlg(fisheye->oPoint.lId);
        MapAlarmDlg* dlg = view.AlarmDialog();
        QVERIFY(dlg->isVisible());
        QTRY_COMPARE(dlg->Text()->document()->blockCount(), 10);
        const QString top = dlg->Text()->document()->firstBlock().text();
        QVERIFY2(top.startsWith(QString::fromStdString(newest.strAlarmTime) + QStringLiteral("  ")), qPrintable(top));
        QVERIFY(!top.endsWith(QLatin1Char(' ')));

        view.hide();
        QVERIFY(dlg->Refreshing());
        view.show();
        view.closeAlarmDlg();
        QVERIFY(!dlg->Refreshing());
    }

    // The frameless alarm text window can be closed by the user, with its
    // button or Esc: it stops reading and does not come back with the map
    // page. A press on the map closes it on the second press after it was
    // opened, as before.
    void theAlarmTextsCloseWhenTheUserAsks()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.LoadRootMap());
        MapGraphicsItem* fisheye = ItemNamed(view, "Hall Fisheye");
        QVERIFY(fisheye);
        MapAlarmDlg* dlg = view.AlarmDialog();
        const auto closesWith = [&](const std::function<void()>& how) {
            view.showAlarmDlg(fisheye->oPoint.lId);
            QVERIFY(dlg->isVisible() && dlg->Refreshing());
            QVERIFY(dlg->CloseButton()->isVisible());
            how();
            QTRY_VERIFY(!dlg->isVisible());
            QVERIFY(!dlg->Refreshing());
            view.hide();
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QVERIFY(!dlg->isVisible());
        };
        closesWith([&] { QTest::mouseClick(dlg->CloseButton(), Qt::LeftButton); });
        closesWith([&] { QTest::keyClick(dlg, Qt::Key_Escape); });

        const QPoint empty = view.viewport()->rect().topLeft() + QPoint(5, 5);
        closesWith([&] {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
            QVERIFY(dlg->isVisible());
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        });
    }

    // A map whose record cannot be read shows no map and says why; a sub
    // map whose picture file is gone leaves the map on show as it was.
    void aMapThatCannotBeReadShowsNothingStale()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        const COMMON_ID root = view.CurrentMap().lId;
        const COMMON_ID parking = ItemNamed(view, "Parking")->oPoint.lId;
        const COMMON_ID buildingB = ItemNamed(view, "Building B")->oPoint.lId;

        CEmapPic pic;
        QCOMPARE(svc()->PicGetElement(StoredMap(parking).lLinkId, pic), 0);
        QVERIFY(QFile::remove(pic.strLocalFileName));
        QVERIFY(!view.LoadMap(parking, false));
        QCOMPARE(view.CurrentMap().lId, root);
        QVERIFY(!view.Items().isEmpty());

        Svc::Store::FailReads("FROM maps");
        view.goToSelfMap(buildingB);
        Svc::Store::FailReads(std::string());
        QCOMPARE(view.CurrentMap().lId, COMMON_ID(-1));
        QVERIFY(view.Items().isEmpty());
        QVERIFY(!view.ZoomPanel()->isVisible());
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Failed to operate database.")));
    }

    // A large map opens with its elements where they belong before its
    // picture is decoded: the GUI thread goes on meanwhile, and the pixels
    // that come later lie under the elements. A map left before its
    // picture came keeps the picture of the map that replaced it.
    void aLargeMapOpensBeforeItsPictureIsDecoded()
    {
        QTemporaryDir dir;
        const QSize size(8000, 6000);
        const QPoint mark(6100, 1300); // in the picture's pixels
        const QString file = dir.filePath(QStringLiteral("large.png"));
        {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkGray);
            QPainter painter(&image);
            painter.fillRect(QRect(mark - QPoint(4, 4), QSize(9, 9)), Qt::red);
            painter.end();
            QVERIFY(image.save(file, "PNG"));
        }
        CEmapPic pic;
        pic.strName = "Large site";
        pic.strLocalFileName = file;
        QCOMPARE(svc()->PicAddElement(pic), 0);

        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        const COMMON_ID root = view.CurrentMap().lId;
        QTRY_VERIFY_WITH_TIMEOUT(view.IsPictureShown(), 20000);
        CEmapPointBean zone;
        zone.nPointType = 1;
        zone.lMapId = root;
        zone.strName = "Large site";
        zone.lLinkId = pic.lId;
        QCOMPARE(svc()->EmapAddElement(zone), 0);
        CEmapPointBean spot;
        spot.lMapId = zone.lId;
        spot.lLinkId = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        spot.strName = "Marked camera";
        spot.nPosX = mark.x() - size.width() / 2;
        spot.nPosY = mark.y() - size.height() / 2;
        QCOMPARE(svc()->EmapAddElement(spot), 0);

        // Queued before the map opens: it runs before a picture decoded
        // after that can be taken.
        bool shownWhenTheQueueRan = true;
        QMetaObject::invokeMethod(
            this, [&] { shownWhenTheQueueRan = view.IsPictureShown(); }, Qt::QueuedConnection);
        QSignalSpy shown(&view, &MapWidget::pictureShown);
        view.goToSelfMap(zone.lId);
        QCOMPARE(view.CurrentMap().lId, zone.lId);
        QVERIFY(!view.IsPictureShown());
        QCOMPARE(view.sceneRect(), QRectF(-4000, -3000, 8000, 6000));
        MapGraphicsItem* item = ItemNamed(view, "Marked camera");
        QVERIFY(item);
        QCOMPARE(item->pos(), QPointF(2100, -1700));
        QVERIFY(shown.wait(60000));
        QVERIFY(!shownWhenTheQueueRan);
        QVERIFY(view.IsPictureShown());
        QCOMPARE(view.Picture().size(), size);
        QCOMPARE(view.sceneRect(), QRectF(-4000, -3000, 8000, 6000));
        const QPointF pixel = item->scenePos() - view.sceneRect().topLeft();
        QCOMPARE(QColor(view.Picture().toImage().pixel(pixel.toPoint())), QColor(Qt::red));
        QCOMPARE(QImage(MapPrevWdt::ThumbnailPath()).size(), QSize(280, 210));

        // Left while decoding: the root map's picture stays.
        view.goToSelfMap(zone.lId);
        QVERIFY(view.IsPictureShown()); // the same picture is not read again
        view.backParentMapSlot(root);
        view.ClearMap();
        view.goToSelfMap(zone.lId);
        QVERIFY(!view.IsPictureShown());
        view.backParentMapSlot(root);
        QTRY_VERIFY_WITH_TIMEOUT(view.IsPictureShown(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 60000);
        QCoreApplication::processEvents();
        QCOMPARE(view.CurrentMap().lId, root);
        QCOMPARE(view.Picture().size(), QSize(1600, 1000));
        QCOMPARE(QImage(MapPrevWdt::ThumbnailPath()).size(), QSize(280, 175));
    }

    void theHotSpotInfoDialogRenamesAndRecolours()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        QVERIFY(view.LoadRootMap());
        const CEmapPointBean gate = ItemNamed(view, "Gate LPR Camera")->oPoint;
        {
            MapPointEdit dlg(gate, nullptr);
            QCOMPARE(dlg.ChannelEdit()->text(), QStringLiteral("Gate LPR Camera"));
            QCOMPARE(dlg.ColorCombo()->count(), 7);
            QCOMPARE(dlg.ColorCombo()->itemText(6), QStringLiteral("Black"));
            dlg.NameEdit()->clear();
            dlg.OkButton()->click();
            QTRY_VERIFY(m_popped.contains(QStringLiteral("Please enter the hot spot name.")));
            QCOMPARE(dlg.result(), 0);

            dlg.NameEdit()->setText(QStringLiteral("Gate lane 1"));
            dlg.ColorCombo()->setCurrentIndex(6);
            SimControl::FailNext("EmapModifyElement", SVC_ERR_NO_DEVICE_PERMISSION);
            dlg.OkButton()->click();
            QCOMPARE(dlg.result(), 0);
            QTRY_VERIFY(m_popped.size() >= 2);
            dlg.OkButton()->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        CEmapPointBean stored;
        QCOMPARE(svc()->EmapGetElement(gate.lId, stored), 0);
        QCOMPARE(stored.strName, std::string("Gate lane 1"));
        QCOMPARE(stored.nColor, 6);
        QCOMPARE(QList<long long>({stored.lLinkId, stored.nPosX, stored.nPosY, stored.nChnType}),
                 QList<long long>({gate.lLinkId, gate.nPosX, gate.nPosY, gate.nChnType}));

        // A colour out of range leaves none chosen; OK then stores 0.
        CEmapPointBean odd = stored;
        odd.nColor = 9;
        MapPointEdit dlg(odd, nullptr);
        QCOMPARE(dlg.ColorCombo()->currentIndex(), -1);
        dlg.OkButton()->click();
        QCOMPARE(svc()->EmapGetElement(gate.lId, stored), 0);
        QCOMPARE(stored.nColor, 0);
    }

    // A hot spot's name is text from outside: its tool tip shows markup as typed.
    void aHotSpotsToolTipIsPlainText()
    {
        MapWidget view(nullptr);
        QVERIFY(view.LoadRootMap());
        CEmapPointBean named = ItemNamed(view, "Gate LPR Camera")->oPoint;
        named.strName = "<b>Gate</b> <img src=x>";
        MapGraphicsItem item(named);
        QVERIFY(item.toolTip().contains(QStringLiteral("&lt;b&gt;Gate&lt;/b&gt;")));
        QVERIFY(!item.toolTip().contains(QStringLiteral("<img")));
    }

    // The review menus: a camera's four entries; an output's one switch,
    // named after the output's state and switching it the other way.
    void reviewMenusFollowTheResource()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        view.show();
        QVERIFY(view.LoadRootMap());
        view.SetReviewMode(true);
        view.ZoomSlider()->setValue(400);
        MapGraphicsItem* dome = ItemNamed(view, "Lobby PTZ Dome");
        QStringList texts;
        AnswerPopup([&](QMenu* m) { texts = Texts(m); m->close(); });
        RightClick(view, dome);
        QCOMPARE(texts, QStringList({"Live View", "Playback", "Show Alarm Info", "Clear Alarm"}));

        MapGraphicsItem* output = nullptr;
        for (MapGraphicsItem* item : view.Items())
            if (item->oPoint.nChnType == 3)
                output = item;
        QVERIFY(output);
        QCOMPARE(Texts(output->pReviewMenu), QStringList({"Unknown"}));
        AnswerPopup([&](QMenu* m) { texts = Texts(m); m->actions().first()->trigger(); m->close(); });
        RightClick(view, output);
        QCOMPARE(texts, QStringList({"Trigger"}));
        CChannelBean state;
        state.lChnId = output->oPoint.lLinkId;
        std::list<CChannelBean> list{state};
        QCOMPARE(svc()->GetAlarmOutputStatus(list), 0);
        QCOMPARE(list.front().oAlarmOutStatus.nOutState, 0);
        AnswerPopup([&](QMenu* m) { texts = Texts(m); m->close(); });
        RightClick(view, output);
        QCOMPARE(texts, QStringList({"Clear"}));

        // Playback from the camera's menu opens the map's playback dialog.
        dome->playback();
        QVERIFY(view.PlaybackDialog() && view.PlaybackDialog()->isVisible());
        // 1100 x 700, or what the screen holds (800 x 600 offscreen).
        const QSize size = QSize(1100, 700).boundedTo(view.PlaybackDialog()->screen()->availableGeometry().size());
        QVERIFY(view.PlaybackDialog()->width() >= size.width() && view.PlaybackDialog()->height() >= size.height());
        view.ClosePlaybackSlot();
        QVERIFY(!view.PlaybackDialog()->isVisible());
    }

    // A colour chosen in edit mode is stored; refused, it is still painted
    // and the refusal is shown.
    void theColourMenuStoresTheColour()
    {
        MapWidget view(nullptr);
        view.resize(1000, 640);
        QVERIFY(view.LoadRootMap());
        MapGraphicsItem* gate = ItemNamed(view, "Gate LPR Camera");
        gate->onChangeColor(gate->pActColors[3]);
        CEmapPointBean stored;
        SVC_VERIFY(svc()->EmapGetElement(gate->oPoint.lId, stored));
        QCOMPARE(stored.nColor, 3);
        SimControl::FailNext("EmapModifyElement", SVC_ERR_NO_DEVICE_PERMISSION);
        gate->onChangeColor(gate->pActColors[6]);
        QCOMPARE(gate->oPoint.nColor, 6);
        SVC_VERIFY(svc()->EmapGetElement(gate->oPoint.lId, stored));
        QCOMPARE(stored.nColor, 3);
        QTRY_VERIFY(!m_popped.isEmpty());
    }

    // In edit mode every click stores the marker's place once, moved or not;
    // with Shift held a drag moves nothing; dragged past the picture's right
    // edge the icon's right side stops on it.
    void markersAreDraggedInEditModeOnly()
    {
        MapWidget view(nullptr);
        view.resize(1280, 760);
        view.show();
        QVERIFY(view.LoadRootMap());
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        MapGraphicsItem* gate = ItemNamed(view, "Gate LPR Camera");
        const COMMON_ID id = gate->oPoint.lId;
        const QPointF start = gate->pos();
        const QPoint at = view.mapFromScene(gate->scenePos()) + QPoint(4, 4);
        auto writes = [] {
            int n = 0;
            for (const SimControl::CallRecord& call : SimControl::CallLog())
                n += call.strOp == "EmapModifyElement";
            return n;
        };
        SimControl::ClearCallLog();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(writes(), 1);
        QCOMPARE(gate->pos(), start);

        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
        DragTo(view.viewport(), at + QPoint(-120, 40), Qt::ShiftModifier);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, at + QPoint(-120, 40));
        QCOMPARE(gate->pos(), start);

        const QPoint beyond(view.mapFromScene(QPointF(view.sceneRect().right(), 0)).x() + 30, at.y() + 10);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        DragTo(view.viewport(), beyond);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, beyond);
        QCOMPARE(gate->pos().x(), view.sceneRect().right() - gate->rcIcon.width());
        CEmapPointBean stored;
        QCOMPARE(svc()->EmapGetElement(id, stored), 0);
        QCOMPARE(stored.nPosX, int(gate->pos().x()));

        view.SetReviewMode(true);
        const QPointF before = gate->pos();
        SimControl::ClearCallLog();
        const QPoint now = view.mapFromScene(gate->scenePos()) + QPoint(4, 4);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, now);
        DragTo(view.viewport(), now + QPoint(-100, 0));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, now + QPoint(-100, 0));
        QCOMPARE(gate->pos(), before);
        QCOMPARE(writes(), 0);
    }

    // The navigator sits in the view's bottom-right corner; where the view
    // runs past its screen it sits in the screen's corner instead, whole.
    void theNavigatorStaysOnTheScreen()
    {
        MapWidget view(nullptr);
        const QRect area = view.screen()->availableGeometry();
        view.move(area.topLeft() + QPoint(20, 20));
        view.resize(area.width() - 100, area.height() - 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.LoadRootMap());
        MapPreviewPanel* panel = view.PreviewPanel();
        QTRY_VERIFY(panel->isVisible());
        QTRY_COMPARE(panel->geometry().bottomRight(), view.rect().bottomRight());

        // The window's right part off the screen, then larger than it.
        const auto wholeOnScreen = [&] {
            const QRect global(panel->mapToGlobal(QPoint(0, 0)), panel->size());
            return area.contains(global);
        };
        view.move(area.right() - view.width() / 2, area.top());
        QTRY_VERIFY2(wholeOnScreen(), qPrintable(QStringLiteral("%1,%2").arg(panel->x()).arg(panel->y())));
        view.move(area.topLeft());
        view.resize(area.width() + 300, area.height() + 200);
        QTRY_VERIFY(wholeOnScreen());
        QCOMPARE(panel->size(), QSize(292, 210));
        panel->ToggleButton()->click();
        QTRY_VERIFY(wholeOnScreen());
        panel->ToggleButton()->click();
        QTRY_VERIFY(wholeOnScreen());
    }

    void thePreviewPanelFolds()
    {
        QWidget host;
        MapPreviewPanel panel(&host);
        host.show();
        QSignalSpy resized(&panel, &MapPreviewPanel::resize_signal);
        panel.ToggleButton()->click();
        QCOMPARE(panel.size(), QSize(12, 210));
        QVERIFY(!panel.Navigator()->isVisible());
        panel.ToggleButton()->click();
        QCOMPARE(panel.size(), QSize(292, 210));
        QVERIFY(panel.Navigator()->isVisible());
        QCOMPARE(resized.count(), 2);
        resized.clear();
        panel.hide();
        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.first(), QVariantList({12, 210, false}));
        panel.show();
        panel.hide();
        QCOMPARE(resized.count(), 1);
    }
};

CORVANE_TEST(TestMapView)

} // namespace MapViewTests

#include "tst_mapview.moc"
