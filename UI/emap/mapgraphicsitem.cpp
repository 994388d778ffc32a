#include "emap/mapgraphicsitem.h"

#include "emap/maplogic.h"
#include "emap/mappointedit.h"
#include "emap/mapwidget.h"
#include "core/notice.h"
#include "core/plain_text.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "video/videoplaydlg.h"
#include "video/widgetform.h"
#include "widgets/custommenu.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtCore/QtMath>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <cmath>

namespace {

const char kHotZoneIcon[] = ":/piccommon/minibtn/hot_area.png";
const char kHotSpotIcon[] = ":/piccommon/minibtn/hot_point.png";
const char kAlarmDot[] = ":/piccommon/status/alarm_dot.png";
const char kCloudBadge[] = ":/piccommon/status/cloud_sign.png";
const int kOutTriggered = 0;
const int kOutCleared = 1;
const int kCameraOffline = 2019;

// The resource behind an element, looked up with its type: 0 or the code.
int LookUp(const CEmapPointBean& oPoint, CChannelBean& chn)
{
    chn.nChnType = oPoint.nChnType;
    CServiceManager* svc = Svc();
    return svc ? svc->GetChnInfo(oPoint.lLinkId, chn) : kSvcMissing;
}

// The marker drawn once for each shape, size and colour: an antialiased
// path per element each frame held every zoom step of a map with hundreds
// of elements over a 60 Hz frame. Markers of one shape and colour are alike,
// so the pictures are shared and few; the key is looked up for every element
// in every frame, so it is made of plain numbers, not text.
struct MarkerKey
{
    bool bZone;
    int nWidth;
    int nHeight;
    QRgb pen;
    QRgb brush;
    qreal dpr;

    bool operator==(const MarkerKey& o) const
    {
        return bZone == o.bZone && nWidth == o.nWidth && nHeight == o.nHeight && pen == o.pen && brush == o.brush
               && dpr == o.dpr;
    }
};

uint qHash(const MarkerKey& k, uint seed = 0)
{
    return ::qHash((quint64(k.pen) << 32) | k.brush, seed) ^ ::qHash((k.nWidth << 16) ^ k.nHeight ^ (int(k.bZone) << 31), seed)
           ^ ::qHash(k.dpr, seed);
}

QPixmap MarkerPicture(const QPainterPath& marker, bool bZone, const QSize& icon, const QColor& pen, const QColor& brush,
                      qreal dpr, QPointF& topLeft)
{
    static QHash<MarkerKey, QPixmap> pictures;
    const QRectF bounds = marker.boundingRect().adjusted(-1, -1, 1, 1);
    topLeft = QPointF(std::floor(bounds.left()), std::floor(bounds.top()));
    const MarkerKey key{bZone, icon.width(), icon.height(), pen.rgba(), brush.rgba(), dpr};
    auto it = pictures.constFind(key);
    if (it != pictures.constEnd())
        return *it;
    QPixmap picture(qCeil((bounds.right() - topLeft.x()) * dpr), qCeil((bounds.bottom() - topLeft.y()) * dpr));
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-topLeft);
    p.setPen(QPen(pen));
    p.setBrush(QBrush(brush));
    p.drawPath(marker);
    p.end();
    pictures.insert(key, picture);
    return picture;
}

} // namespace

MapGraphicsItem::MapGraphicsItem(const CEmapPointBean& oRecord) : QObject(nullptr), QGraphicsItem(nullptr)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIgnoresTransformations);
    nCurChnType = kNoChannelType;
    oPoint = oRecord;
    UpdateIcon();
    setToolTip(PlainText::ToolTip(QString::fromUtf8(oPoint.strName.c_str())));
    BuildMenus();
    pixAlarmDot = QPixmap(QString::fromLatin1(kAlarmDot));
    pBlinkTimer = new QTimer(this);
    connect(pBlinkTimer, &QTimer::timeout, this, &MapGraphicsItem::ShowHideDot);
}

MapGraphicsItem::~MapGraphicsItem()
{
    delete pEditMenu;
    delete pReviewMenu;
    if (pLiveWnd) {
        pLiveWnd->hide();
        delete pLiveWnd;
        pLiveWnd = nullptr;
    }
}

void MapGraphicsItem::BuildMenus()
{
    pEditMenu = new CustomMenu(nullptr);
    pColorMenu = pEditMenu->addMenu(tr("Color"));
    pColorMenu->setWindowFlags(pColorMenu->windowFlags() | Qt::NoDropShadowWindowHint);
    pColorGroup = new QActionGroup(this);
    for (int code = 0; code < MapPointEdit::kColorCount; ++code) {
        pActColors[code] = pColorMenu->addAction(MapPointEdit::GetColorName(code));
        pColorGroup->addAction(pActColors[code]);
    }
    connect(pColorGroup, &QActionGroup::triggered, this, &MapGraphicsItem::onChangeColor);
    pActDelete = pEditMenu->addAction(tr("Delete"));
    // Queued: the view deletes the item only after its menu has closed.
    connect(pActDelete, &QAction::triggered, this, &MapGraphicsItem::deleteActionTriggered, Qt::QueuedConnection);
    if (!IsHotZone())
        BuildReviewMenu();
}

void MapGraphicsItem::BuildReviewMenu()
{
    pReviewMenu = new CustomMenu(nullptr);
    CChannelBean chn;
    const int rc = LookUp(oPoint, chn);
    if (rc == SVC_OK && chn.nChnType == CHN_TYPE_VIDEO) {
        pActLive = pReviewMenu->addAction(tr("Live View"));
        pActPlayback = pReviewMenu->addAction(tr("Playback"));
        connect(pActLive, &QAction::triggered, this, &MapGraphicsItem::preview);
        connect(pActPlayback, &QAction::triggered, this, &MapGraphicsItem::playback);
    }
    pActShowAlarm = pReviewMenu->addAction(tr("Show Alarm Info"));
    pActClearAlarm = pReviewMenu->addAction(tr("Clear Alarm"));
    connect(pActShowAlarm, &QAction::triggered, this, &MapGraphicsItem::showAlarmActionTriggered);
    connect(pActClearAlarm, &QAction::triggered, this, &MapGraphicsItem::clearAlarmActionTriggered);
    const int type = rc == SVC_OK ? chn.nChnType : oPoint.nChnType;
    if (type == CHN_TYPE_ALARM_OUT) {
        pReviewMenu->clear();
        pActLive = pActPlayback = pActShowAlarm = pActClearAlarm = nullptr;
        pActAlarmOut = pReviewMenu->addAction(tr("Unknown"));
        connect(pActAlarmOut, &QAction::triggered, this, &MapGraphicsItem::slotAlarmOutputControl);
    }
}

void MapGraphicsItem::UpdateIcon()
{
    nCurChnType = kNoChannelType;
    lstBadges.clear();
    if (IsHotZone()) {
        pixIcon = QPixmap(QString::fromLatin1(kHotZoneIcon));
    } else {
        CChannelBean chn;
        if (LookUp(oPoint, chn) != SVC_OK) {
            pixIcon = QPixmap(QString::fromLatin1(kHotSpotIcon));
        } else {
            nCurChnType = chn.nChnType;
            pixIcon = QPixmap(TxtRc::GetChnIcon(chn));
            if (oPoint.nCloudFlag)
                lstBadges << QPixmap(QString::fromLatin1(kCloudBadge));
        }
    }
    prepareGeometryChange();
    rcIcon = QRect(QPoint(0, 0), pixIcon.size());
    UpdateMarker();
    update();
}

void MapGraphicsItem::UpdateMarker()
{
    const double x = rcIcon.x(), y = rcIcon.y(), w = rcIcon.width(), h = rcIcon.height();
    QPainterPath marker;
    if (!IsHotZone()) {
        const QRectF e(x - 3, y - 3, w + 6, h + 6);
        const QPointF c = e.center();
        marker.addEllipse(e);
        QPolygonF pin;
        pin << c << QPointF(c.x() + e.width() / 2.828, c.y() + e.height() / 2.828) << QPointF(c.x(), c.y() + e.height() / 1.414)
            << QPointF(c.x() - e.width() / 2.828, c.y() + e.height() / 2.828) << c;
        QPainterPath pinPath;
        pinPath.addPolygon(pin);
        marker = marker.united(pinPath);
    } else {
        const QRectF r(x - 3, y - 2, w + 6, h + 4);
        const double m = r.x() + r.width() / 2, b = r.y() + r.height();
        marker.addRect(r);
        QPolygonF pointer;
        pointer << QPointF(m + 6, b - 1) << QPointF(m, b + 5) << QPointF(m - 6, b - 1) << QPointF(m + 6, b - 1);
        QPainterPath pointerPath;
        pointerPath.addPolygon(pointer);
        marker = marker.united(pointerPath);
    }
    m_marker = marker;
    const QFontMetrics metrics(QApplication::font());
    m_shownName = QStaticText(metrics.elidedText(QString::fromUtf8(oPoint.strName.c_str()), Qt::ElideRight, static_cast<int>(w) + 40));
    m_shownName.setTextFormat(Qt::PlainText);
    m_shownName.prepare(QTransform(), QApplication::font());
    m_label = QPixmap();
}

QRectF MapGraphicsItem::boundingRect() const
{
    return QRectF(-20, -20, rcIcon.width() + 40, rcIcon.height() + 50);
}

QPainterPath MapGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(rcIcon, 5, 5, Qt::RelativeSize);
    return path;
}

void MapGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QColor border, fill, selBorder, selFill;
    MapPointEdit::GetItemColors(oPoint.nColor, border, fill, selBorder, selFill);
    const bool selected = isSelected();
    const QPen pen(selected ? selBorder : border);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPointF markerAt;
    const QPixmap marker = MarkerPicture(m_marker, IsHotZone(), rcIcon.size(), pen.color(), selected ? selFill : fill, dpr, markerAt);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPixmap(markerAt, marker);
    const double w = rcIcon.width(), h = rcIcon.height();
    painter->drawPixmap(rcIcon, pixIcon);
    for (const QPixmap& badge : lstBadges)
        painter->drawPixmap(rcIcon, badge);
    if (bDotVisible)
        painter->drawPixmap(QPointF(w, -5), pixAlarmDot);
    // Centred in (-20, h + 10, w + 40, 15), on a halo of the opposite
    // lightness so that the name reads on any map picture.
    const QSizeF text = m_shownName.size();
    const QPointF at(-20 + (w + 40 - text.width()) / 2, h + 10 + (15 - text.height()) / 2);
    if (m_label.isNull() || m_labelInk != pen.color().rgba() || m_labelFont != painter->font()
        || !qFuzzyCompare(m_label.devicePixelRatioF(), dpr))
        RenderLabel(pen.color(), painter->font(), dpr);
    painter->drawPixmap(at - QPointF(1, 1), m_label);
}

void MapGraphicsItem::RenderLabel(const QColor& ink, const QFont& font, qreal dpr)
{
    const QSizeF text = m_shownName.size();
    m_label = QPixmap(qCeil((text.width() + 2) * dpr), qCeil((text.height() + 2) * dpr));
    m_label.setDevicePixelRatio(dpr);
    m_label.fill(Qt::transparent);
    m_labelInk = ink.rgba();
    m_labelFont = font;
    QPainter p(&m_label);
    p.setFont(font);
    p.setPen(ink.lightness() < 128 ? QColor(255, 255, 255, 220) : QColor(0, 0, 0, 220));
    const QPointF at(1, 1);
    for (const QPointF& step : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(-1, -1), QPointF(1, 1),
                                QPointF(-1, 1), QPointF(1, -1)})
        p.drawStaticText(at + step, m_shownName);
    p.setPen(ink);
    p.drawStaticText(at, m_shownName);
}

void MapGraphicsItem::RunMenu(QMenu* pMenu)
{
    pMenu->exec(QCursor::pos());
}

void MapGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!shape().contains(event->pos())) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit closeAlarmSig();
    else
        emit selectOne(this);
    const bool right = event->button() == Qt::RightButton;
    if (right && (!bReviewMode || !IsHotZone())) {
        // As a left press would: the item under the menu is the selected one.
        if (!isSelected() && scene()) {
            scene()->clearSelection();
            setSelected(true);
        }
        update();
        if (!bReviewMode) {
            RunMenu(pEditMenu);
        } else {
            RefreshAlarmOutState();
            RunMenu(pReviewMenu);
        }
        QGraphicsItem::mousePressEvent(event);
        update();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
    update();
}

void MapGraphicsItem::RefreshAlarmOutState()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    CChannelBean out;
    out.nChnType = CHN_TYPE_ALARM_OUT_STATUS;
    out.lChnId = oPoint.lLinkId;
    out.strChnName = oPoint.strName;
    std::list<CChannelBean> list{out};
    ShowSvcFailure(svc->GetAlarmOutputStatus(list));
    oPoint.oAlarmOutStatus.lStatusData = list.front().oAlarmOutStatus.lStatusData;
    oPoint.oAlarmOutStatus.nOutState = list.front().oAlarmOutStatus.nOutState;
    if (!pActAlarmOut)
        return;
    if (oPoint.oAlarmOutStatus.nOutState == kOutTriggered)
        pActAlarmOut->setText(tr("Clear"));
    else if (oPoint.oAlarmOutStatus.nOutState == kOutCleared)
        pActAlarmOut->setText(tr("Trigger"));
}

void MapGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (bReviewMode || (event->modifiers() & Qt::ShiftModifier))
        return;
    // The cursor's offset in scene units: markers ignore the view's scale,
    // so their own coordinates are screen pixels, not map units.
    QPointF newPos;
    if (scene() && MapLogicDrag(scene()->sceneRect(), event->scenePos() - pos(), newPos)) {
        setPos(newPos);
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

bool MapGraphicsItem::MapLogicDrag(const QRectF& sceneRect, const QPointF& cursor, QPointF& newPos) const
{
    return MapLogic::DragOutside(sceneRect, rcIcon.size(), pos(), cursor, newPos);
}

void MapGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!bReviewMode) {
        oPoint.nPosX = static_cast<int>(pos().x());
        oPoint.nPosY = static_cast<int>(pos().y());
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->EmapModifyElement(oPoint) : kSvcMissing;
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return;
        }
    }
    QGraphicsItem::mouseReleaseEvent(event);
    update();
    if (event->button() == Qt::LeftButton)
        emit selectOrignals();
}

void MapGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (IsHotZone()) {
        emit backToSlefMap(oPoint.lId);
        return;
    }
    if (bReviewMode && pReviewMenu && !pReviewMenu->actions().isEmpty())
        pReviewMenu->actions().first()->trigger();
}

QVariant MapGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    return QGraphicsItem::itemChange(change, value);
}

void MapGraphicsItem::deleteActionTriggered()
{
    emit deleteItemSelf(this);
}

void MapGraphicsItem::setReviewMode(bool isReviewMode)
{
    bReviewMode = isReviewMode;
    if (isReviewMode) {
        std::list<long long> ids;
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->EmapGetRelatedAlarm(oPoint.lId, ids));
        SetAlarmState(!ids.empty());
    } else {
        SetAlarmState(false);
    }
}

void MapGraphicsItem::SetAlarmState(bool bOn)
{
    bAlarm = bOn;
    if (bOn) {
        if (!pBlinkTimer->isActive())
            pBlinkTimer->start(kBlinkMs);
        return;
    }
    pBlinkTimer->stop();
    bDotVisible = false;
    update();
}

void MapGraphicsItem::ShowHideDot()
{
    bDotVisible = !bDotVisible;
    update();
}

void MapGraphicsItem::clearAlarmActionTriggered()
{
    emit clearAlarmSig(this, true);
}

void MapGraphicsItem::showAlarmActionTriggered()
{
    emit showAlarmDlgSig(oPoint.lId);
}

void MapGraphicsItem::slotAlarmOutputControl()
{
    const int state = oPoint.oAlarmOutStatus.nOutState;
    if (state != kOutTriggered && state != kOutCleared)
        return;
    CChannelBean out;
    out.lChnId = oPoint.lLinkId;
    out.strChnName = oPoint.strName;
    out.oAlarmOutStatus.lStatusData = oPoint.oAlarmOutStatus.lStatusData;
    out.oAlarmOutStatus.nOutState = state;
    std::list<CChannelBean> list{out};
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->SetAlarmOutputStatus(state == kOutTriggered ? ALARM_OUT_CLEAR : ALARM_OUT_TRIGGER, list));
}

void MapGraphicsItem::slot_liveView2TVWall()
{
    emit sig_playLiveToTVWall(oPoint.lLinkId);
}

void MapGraphicsItem::preview()
{
    CChannelBean chn;
    if (LookUp(oPoint, chn) != SVC_OK || chn.nChnType != CHN_TYPE_VIDEO)
        return;
    if (!SvcStatusIsOnline(chn.nStatus)) {
        if (pLiveWnd)
            wdtClosedSlot(pLiveWnd);
        ShowSvcError(kCameraOffline);
        return;
    }
    if (!pLiveWnd) {
        if (pView && pView->GetLiveWndCount() >= kMaxLiveWindows) {
            ShowNotice(MSG_KIND_ERROR, tr("Up to %1 channels of live video are allowed.").arg(kMaxLiveWindows));
            return;
        }
        pLiveWnd = new WidgetForm(true, pView, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        connect(pLiveWnd, &WidgetForm::wdtClosedSelf, this, &MapGraphicsItem::wdtClosedSlot);
        connect(pLiveWnd, &WidgetForm::closePlayView, this, &MapGraphicsItem::closePlayView);
    }
    pLiveWnd->SetTitle(QString::fromUtf8(oPoint.strName.c_str()));
    pLiveWnd->GetVideoPlayDlg()->PlayLive(oPoint.lLinkId);
    emit openVideo(pLiveWnd, this);
    bLiveHidden = false;
    emit wdtStatusChanged();
}

void MapGraphicsItem::playback()
{
    emit playbackSig(oPoint.lLinkId);
}

void MapGraphicsItem::wdtClosedSlot(WidgetForm*)
{
    if (!pLiveWnd)
        return;
    WidgetForm* wnd = pLiveWnd;
    pLiveWnd = nullptr;
    wnd->hide();
    // The window may be inside its own close handling: deleted once it left it.
    wnd->deleteLater();
    bLiveHidden = true;
    emit wdtStatusChanged();
}

void MapGraphicsItem::showVideoSlot(bool bShow)
{
    if (!pLiveWnd)
        return;
    if (!bShow) {
        pLiveWnd->hide();
        bLiveHidden = true;
    } else if (bLiveHidden) {
        pLiveWnd->show();
        bLiveHidden = false;
    }
}

void MapGraphicsItem::onChangeColor(QAction* pAction)
{
    int code = -1;
    for (int i = 0; i < MapPointEdit::kColorCount; ++i)
        if (pActColors[i] == pAction)
            code = i;
    if (code < 0)
        return;
    oPoint.nColor = code;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->EmapModifyElement(oPoint) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    update();
}

void MapGraphicsItem::closePlayView()
{
    if (!pLiveWnd)
        return;
    ShowNotice(MSG_KIND_INFO, tr("%1 is disconnected from the network.").arg(QString::fromUtf8(oPoint.strName.c_str())));
    pLiveWnd->close();
}
