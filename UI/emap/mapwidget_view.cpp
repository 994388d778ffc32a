// The map view: zoom, panning, the navigator link, resizing and painting.
#include "emap/mapwidget.h"

#include "emap/mapalarmdlg.h"
#include "emap/maplogic.h"
#include "emap/mappreviewpanel.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>

#include <cmath>

namespace {

MapLogic::Scroll ScrollOf(const QScrollBar* bar)
{
    MapLogic::Scroll s;
    s.value = bar->value();
    s.min = bar->minimum();
    s.max = bar->maximum();
    return s;
}
} // namespace

void MapWidget::sliderValueChanged(int nValue)
{
    const double factor = std::pow(1.02, nValue - m_dAppliedZoom);
    scale(factor, factor);
    m_dAppliedZoom = nValue;
    if (m_oMap.lId == -1)
        return;
    // While a map opens its fitting is no choice of the user's: the position
    // remembered with the map is put back right after.
    if (!m_bBusy) {
        m_oMap.nZoom = nValue;
        SaveMapPos();
    }
    UpdateViewRect();
}

void MapWidget::SaveMapPos()
{
    m_bPosPending = true;
    if (!m_pPosTimer->isActive())
        m_pPosTimer->start(kSavePosMs);
}

void MapWidget::FlushMapPos()
{
    m_pPosTimer->stop();
    if (!m_bPosPending || m_oMap.lId == -1)
        return;
    m_bPosPending = false;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->EmapModifyMapPos(m_oMap.lId, m_oMap.nScrollX, m_oMap.nScrollY, m_oMap.nZoom), SvcWhy::Unasked);
}

void MapWidget::OnZoomin()
{
    m_pSlider->setValue(m_pSlider->value() + MapLogic::kZoomStep);
}

void MapWidget::OnZoomout()
{
    m_pSlider->setValue(m_pSlider->value() - MapLogic::kZoomStep);
}

void MapWidget::wheelEvent(QWheelEvent* event)
{
    m_pSlider->setValue(m_pSlider->value() + event->angleDelta().y() / 10);
    event->accept();
}

void MapWidget::OnReset()
{
    m_dPicWidth = m_sizePic.width();
    m_dPicHeight = m_sizePic.height();
    // At least one step below scale 1: a small picture keeps a margin.
    ComputeFit(1);
    ApplySceneRect();
    m_pSlider->setValue(m_nFitZoom);
}

void MapWidget::hScrollBarValueChanged(int nValue)
{
    if (m_bBusy)
        return;
    if (m_oMap.lId == -1) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, "UI/mapwidget", __LINE__, QStringLiteral("Invalid hot point [%1]").arg(QString::fromUtf8(m_oMap.strName.c_str())));
        return;
    }
    m_oMap.nScrollX = nValue;
    SaveMapPos();
    UpdateViewRect();
}

void MapWidget::vScrollBarValueChanged(int nValue)
{
    if (m_bBusy || m_oMap.lId == -1)
        return;
    m_oMap.nScrollY = nValue;
    SaveMapPos();
    UpdateViewRect();
}

void MapWidget::UpdateViewRect()
{
    if (m_bNavigating)
        return;
    const QRectF r = MapLogic::NavigatorRect(m_dAppliedZoom, m_nFitZoom, QSizeF(m_dThumbWidth, m_dThumbHeight),
                                             QSizeF(m_dFitWidth, m_dFitHeight), QSizeF(width(), height()),
                                             ScrollOf(horizontalScrollBar()), ScrollOf(verticalScrollBar()));
    emit drawRectSig(r.x(), r.y(), r.width(), r.height());
}

void MapWidget::moveMapSlot(double dStartX, double dStartY, double dWidth, double dHeight)
{
    m_bNavigating = true;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(MapLogic::ScrollFromNavigator(dStartX, m_dThumbWidth, dWidth, h->minimum(), h->maximum()));
    v->setValue(MapLogic::ScrollFromNavigator(dStartY, m_dThumbHeight, dHeight, v->minimum(), v->maximum()));
    m_bNavigating = false;
}

void MapWidget::resetPos(int nWidth, int nHeight, bool bShow)
{
    if (nWidth == 0 || nHeight == 0) {
        nWidth = m_pPreviewPanel->width();
        nHeight = m_pPreviewPanel->height();
    }
    if (m_bFitPending) {
        ComputeFit(0);
        UpdateViewRect();
    }
    m_bFitPending = false;
    PlacePreviewPanel(nWidth, nHeight);
    if (m_pPreviewPanel->isVisible())
        m_bNavExpanded = bShow;
}

void MapWidget::PlacePreviewPanel(int nWidth, int nHeight)
{
    // A main window larger than its screen (or moved partly off it) runs
    // the view past the screen's edge: the corner then is the screen's, so
    // the navigator stays whole and can be dragged.
    int right = width();
    int bottom = height();
    if (QScreen* shown = screen()) {
        const QRect area = shown->availableGeometry();
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        right = qMin(right, area.right() + 1 - origin.x());
        bottom = qMin(bottom, area.bottom() + 1 - origin.y());
    }
    m_pPreviewPanel->move(qMax(0, right - nWidth), qMax(0, bottom - nHeight));
}

bool MapWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlacePreviewPanel(m_pPreviewPanel->width(), m_pPreviewPanel->height());
    return QGraphicsView::eventFilter(watched, event);
}

void MapWidget::resizeEvent(QResizeEvent* event)
{
    PlacePreviewPanel(m_pPreviewPanel->width(), m_pPreviewPanel->height());
    PlaceOverlays();
    m_pZoomPanel->move(25, 40);
    UpdateViewRect();
    QGraphicsView::resizeEvent(event);
}

void MapWidget::PlaceOverlays()
{
    const int W = width(), H = height();
    m_pBtnAddMap->resize(m_pBtnAddMap->sizeHint());
    const int picH = m_pEmptyPic->height();
    const int btnH = m_pBtnAddMap->height();
    m_pEmptyPic->move((W - m_pEmptyPic->width()) / 2, (H - btnH - picH) / 2 - 10);
    m_pBtnAddMap->move((W - m_pBtnAddMap->width()) / 2, (H - btnH - picH) / 2 + picH);
    m_pUnread->move((W - m_pUnread->width()) / 2, (H - m_pUnread->height()) / 2);
}

void MapWidget::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, StyleSheet::GetInstance()->GetColor(kStyleBackground));
    if (m_pixMap.isNull())
        return; // still decoding
    const QRectF scene = sceneRect();
    if (m_pixMap.size() == m_sizePic)
        painter->drawPixmap(static_cast<int>(scene.left()), static_cast<int>(scene.top()), m_pixMap);
    else
        painter->drawPixmap(scene, m_pixMap, QRectF(m_pixMap.rect()));
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    m_pBtnAddMap->raise();
    m_pEmptyPic->raise();
    m_pZoomPanel->raise();
    m_pPreviewPanel->raise();
    m_pAlarmDlg->close();
    if (m_bAlarmDlgOpened) {
        m_pAlarmDlg->ResumeRefresh();
        m_pAlarmDlg->show();
    } else {
        m_bAlarmDlgShown = false;
    }
    m_bAlarmDlgOpened = false;
    QGraphicsView::mousePressEvent(event);
}

void MapWidget::showEvent(QShowEvent* event)
{
    // The window's moves change what of the view the screen shows.
    window()->removeEventFilter(this);
    window()->installEventFilter(this);
    PlacePreviewPanel(m_pPreviewPanel->width(), m_pPreviewPanel->height());
    if (m_bAlarmDlgShown) {
        m_pAlarmDlg->ResumeRefresh();
        m_pAlarmDlg->show();
    }
    if (m_pPreviewPanel->isVisible())
        m_pPreviewPanel->SetExpanded(m_bNavExpanded);
    emit show_video(true);
    QGraphicsView::showEvent(event);
}

void MapWidget::hideEvent(QHideEvent* event)
{
    m_pAlarmDlg->hide();
    emit show_video(false);
    QGraphicsView::hideEvent(event);
}
