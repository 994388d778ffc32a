// Painting of the wall canvas and the right-drag that opens a window.
#include "wall/canvas/wall_scene.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_screen.h"

#include "core/notice.h"
#include "core/plain_text.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QStaticText>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

namespace {

const QColor kCaptionColor(0xa6, 0xa6, 0xa6);
// Room kept between a screen's caption and its edges.
const int kCaptionMargin = 4;

// Looks the colour up on each call, so a redraw uses the style sheet's current value.
QColor StyleColor(int nId)
{
    return QColor(StyleSheet::GetInstance()->GetStyle(nId));
}

} // namespace

// Reads the service on each call, which is why painting uses the captions ReadScreenStates has
// stored. A channel that cannot be read gives an empty string.
QString WallScene::GetScreenCaption(CHN_ID lChnId) const
{
    if (lChnId == -1)
        return tr("Not Bound");
    CServiceManager* svc = Svc();
    CChannelBean chn;
    chn.nChnType = CHN_TYPE_DECODE_OUT;
    if (!svc || svc->GetChnInfo(lChnId, chn) != 0)
        return QString();
    if (!SvcStatusIsOnline(chn.nStatus))
        return tr("Channel Offline");
    CDeviceBean dev;
    // Without its device the channel is still named, just without the "device:" part.
    if (svc->DevGetElement(chn.lDevId, dev) != 0)
        return QString::fromStdString(chn.strChnName);
    return QStringLiteral("%1:%2").arg(QString::fromStdString(dev.strName), QString::fromStdString(chn.strChnName));
}

QString WallScene::GetDragHint() const
{
    return m_nShowType == 1 ? tr("Right-click and drag to create virtual LED") : tr("Right-click and drag to open a window");
}

// Reads each bound channel once, so that painting and tooltips need no service calls. It has to
// run again when bindings or channel states change.
void WallScene::ReadScreenStates()
{
    // Dropping the layer is what makes the next paintEvent draw the screens again, since an empty
    // pixmap never matches the widget's size.
    m_oScreenLayer = QPixmap();
    m_mapScreenState.clear();
    CServiceManager* svc = Svc();
    for (const WallScreenArea& area : m_lstScreenArea) {
        // Unbound screens have no state to read, and a channel bound to several screens is read
        // once.
        if (area.lBindChnId <= 0 || m_mapScreenState.count(area.lBindChnId))
            continue;
        ScreenState state;
        CChannelBean chn;
        chn.nChnType = CHN_TYPE_DECODE_OUT;
        if (svc && svc->GetChnInfo(area.lBindChnId, chn) == 0)
            state.bOnline = SvcStatusIsOnline(chn.nStatus);
        // An offline channel needs no stored caption, because ScreenCellCaption supplies that text
        // itself.
        state.strCaption = state.bOnline ? GetScreenCaption(area.lBindChnId) : QString();
        m_mapScreenState[area.lBindChnId] = state;
    }
}

// Screens, grid and surroundings come from a cached pixmap. What changes with the scene or the
// mouse is painted over it each time: LED grid, hint and drag rectangle.
void WallScene::paintEvent(QPaintEvent* event)
{
    if (m_oWallInfo.nColumns > 0 && m_oWallInfo.nRows > 0 && !m_bWallUnread) {
        const qreal ratio = devicePixelRatioF();
        // The layer is kept in device pixels so that it stays sharp on scaled displays. At ratio
        // 1.5, a canvas of 800 by 600 needs 1200 by 900, and a resize or another ratio triggers a
        // redraw.
        if (m_oScreenLayer.size() != size() * ratio) {
            m_oScreenLayer = QPixmap(size() * ratio);
            m_oScreenLayer.setDevicePixelRatio(ratio);
            m_oScreenLayer.fill(palette().color(QPalette::Window));
            QPainter layer(&m_oScreenLayer);
            // A painter on a pixmap does not take over the widget's font. The tooltip code
            // measures captions with font(), so both must use the same one to agree on which
            // captions are cut.
            layer.setFont(font());
            // The order matters: grid lines go over the cells' fills, and the surroundings come
            // last.
            DrawScreens(layer);
            DrawGrid(layer);
            DrawOutside(layer);
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_oScreenLayer);
        if (m_nShowType == 1)
            DrawLedGrid(painter);
        if (m_nOperateMode != OperateView && m_oCapability.nLayerSupport != 0 && !m_bCheckMode) {
            DrawDragHint(painter);
            if (m_bDrawRect)
                DrawDragRect(painter);
        }
    }
    if (m_bSceneUnread || m_bWallUnread) {
        // On a plate of the note's colours in the skin: the screens are dark
        // in both.
        if (!m_pNoteLook) {
            // Never shown, this label only lends its palette, which the skin sets through the
            // object name. It is created once and belongs to the scene.
            m_pNoteLook = new QLabel(this);
            m_pNoteLook->setObjectName(QStringLiteral("lblLoadFailed"));
            m_pNoteLook->hide();
        }
        // A hidden widget has not been styled yet. Without this the palette would still hold the
        // default colours.
        m_pNoteLook->ensurePolished();
        const QPalette look = m_pNoteLook->palette();
        // The painter above ended with its block, as a widget can have only one active painter at
        // a time.
        QPainter note(this);
        // Measured with the same flags as drawText uses below, so the wrapped text fits the plate.
        const QRect text = note.fontMetrics().boundingRect(rect().adjusted(20, 0, -20, 0), Qt::AlignCenter | Qt::TextWordWrap,
                                                           NoteText());
        note.fillRect(text.adjusted(-12, -8, 12, 8), look.color(QPalette::Window));
        note.setPen(look.color(QPalette::WindowText));
        note.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, NoteText());
    }
    WaitTaskWidget::paintEvent(event);
}

// Shared by painting and the tooltip's hit test, so both agree on where a screen lies.
QRect WallScene::ScreenCell(const WallScreenArea& area) const
{
    return QRect(QPoint(PosToScreenX(area.rcArea.left()), PosToScreenY(area.rcArea.top())),
                 QPoint(PosToScreenX(area.rcArea.right()), PosToScreenY(area.rcArea.bottom())));
}

// A bound channel that was not read counts as offline.
bool WallScene::IsScreenOnline(const WallScreenArea& area) const
{
    auto it = m_mapScreenState.find(area.lBindChnId);
    return area.lBindChnId > 0 && it != m_mapScreenState.end() && it->second.bOnline;
}

QString WallScene::ScreenCellCaption(const WallScreenArea& area) const
{
    // at() cannot throw here, as IsScreenOnline has just found the entry.
    if (IsScreenOnline(area))
        return m_mapScreenState.at(area.lBindChnId).strCaption;
    return area.lBindChnId > 0 ? tr("Channel Offline") : tr("Not Bound");
}

// Used for drawing and, in event(), to find out whether a caption was cut. A cell 120 wide leaves
// 112 for the text, and one narrower than both margins leaves 0, not a negative width.
QString WallScene::ShownScreenCaption(const QString& strCaption, const QFontMetrics& fm, const QRect& rcCell)
{
    // Device and output names run long; the middle goes, so that the
    // device's start and the output's number stay readable.
    return fm.elidedText(strCaption, Qt::ElideMiddle, qMax(0, rcCell.width() - 2 * kCaptionMargin));
}

void WallScene::DrawScreens(QPainter& painter)
{
    painter.save();
    const QColor online = StyleColor(STYLE_WALL_CANVAS);
    const QColor offline = StyleColor(STYLE_WALL_SCREEN_OFF);
    const QFontMetrics fm = painter.fontMetrics();
    // A wall of 1296 screens: cells and frames are filled strips (a pen's
    // lines are drawn pixel by pixel, ten times slower), and each caption is
    // laid out once per cell width ("Not Bound" and "Channel Offline"
    // repeat over most of a big wall), not once per cell.
    const QColor frame(Qt::black);
    for (const WallScreenArea& area : m_lstScreenArea) {
        const QRect cell = ScreenCell(area);
        // The fill and the frame a one-pixel pen around it gives.
        painter.fillRect(cell, IsScreenOnline(area) ? online : offline);
        painter.fillRect(QRect(cell.left(), cell.top(), cell.width() + 1, 1), frame);
        // bottom() is the last row inside the cell, so the strip lies just below it. For a cell at
        // (0, 0) of 100 by 50 it is at y 50 and 101 wide, covering the corner.
        painter.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + 1, 1), frame);
        painter.fillRect(QRect(cell.left(), cell.top(), 1, cell.height() + 1), frame);
        painter.fillRect(QRect(cell.right() + 1, cell.top(), 1, cell.height() + 1), frame);
    }
    painter.setPen(kCaptionColor);
    QHash<QPair<QString, int>, QStaticText> laidOut;
    // Captions get a pass of their own, so that no neighbouring cell's fill or frame is painted
    // over them.
    for (const WallScreenArea& area : m_lstScreenArea) {
        const QRect cell = ScreenCell(area);
        const QString caption = ScreenCellCaption(area);
        // The width belongs to the key because the cut depends on it, and rounding can make cells
        // differ by a pixel.
        auto it = laidOut.find(qMakePair(caption, cell.width()));
        if (it == laidOut.end()) {
            QStaticText text(ShownScreenCaption(caption, fm, cell));
            // Left to detect the format, QStaticText would treat a device name containing tags as
            // rich text.
            text.setTextFormat(Qt::PlainText);
            text.setPerformanceHint(QStaticText::AggressiveCaching);
            // Lays the text out for this painter's transform and font now, so that drawing it need
            // not do so again.
            text.prepare(painter.transform(), painter.font());
            it = laidOut.insert(qMakePair(caption, cell.width()), text);
        }
        const QSizeF size = it->size();
        // Centred in the cell as a single line of text is.
        const QPointF at(cell.x() + (cell.width() - size.width()) / 2.0, cell.y() + (cell.height() - fm.height()) / 2.0);
        // drawStaticText takes the top left corner, not the baseline. In a cell 50 high with a
        // font 16 high, the text starts 17 pixels down.
        painter.drawStaticText(at, *it);
    }
    painter.restore();
}

bool WallScene::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return WaitTaskWidget::event(event);
    // A caption cut to fit its screen shows in full under the pointer.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QFontMetrics fm(font());
    for (const WallScreenArea& area : m_lstScreenArea) {
        const QRect cell = ScreenCell(area);
        if (!cell.contains(help->pos()))
            continue;
        const QString caption = ScreenCellCaption(area);
        // If the shortened text equals the full one, a tooltip would add nothing, so none is
        // shown.
        if (ShownScreenCaption(caption, fm, cell) != caption) {
            // Passing the cell makes Qt hide the tooltip once the pointer leaves this screen.
            QToolTip::showText(help->globalPos(), PlainText::ToolTip(caption), this, cell);
            return true;
        }
        break;
    }
    // Reached with the pointer outside the screens or over a caption that fits. A tooltip left
    // from another screen has to go.
    QToolTip::hideText();
    event->ignore();
    return true;
}

// Both loops include the closing line, so three rows give four lines, at 0, 1, 2 and 3 times
// kWallUnits.
void WallScene::DrawGrid(QPainter& painter)
{
    // One-pixel strips, as the screens' frames are.
    const QColor line(Qt::black);
    const int w = GetDrawnWidth(), h = GetDrawnHeight();
    for (int i = 0; i <= m_oWallInfo.nRows; ++i)
        painter.fillRect(QRect(0, PosToScreenY(i * kWallUnits), w + 1, 1), line);
    for (int j = 0; j <= m_oWallInfo.nColumns; ++j)
        painter.fillRect(QRect(PosToScreenX(j * kWallUnits), 0, 1, h + 1), line);
}

void WallScene::DrawOutside(QPainter& painter)
{
    const int w = GetDrawnWidth(), h = GetDrawnHeight();
    painter.fillRect(QRect(QPoint(w, 0), QPoint(width(), height())), Qt::black);
    painter.fillRect(QRect(QPoint(0, h), QPoint(width(), height())), Qt::black);
}

// Draws the scene's windows, not the LEDs, as plain boxes, so LEDs can be placed in relation to
// them.
void WallScene::DrawLedGrid(QPainter& painter)
{
    painter.save();
    const QColor fill = StyleColor(STYLE_WALL_SCREEN_OFF);
    for (const CVideoWallSceneWndBean& rec : m_oCurScene.listWnd) {
        const QRect rc = PosRectToScreen(rec.Area());
        painter.setPen(QColor(Qt::black));
        painter.setBrush(fill);
        painter.drawRect(rc);
        // While the LED editor is open, each box also shows its corners in wall pixels.
        if (m_bShowLedCoord) {
            const QRect px = PosToPixel(rec.Area());
            painter.setPen(kCaptionColor);
            painter.drawText(rc, Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)").arg(px.left()).arg(px.top()).arg(px.right()).arg(px.bottom()));
        }
    }
    painter.restore();
}

void WallScene::DrawDragHint(QPainter& painter)
{
    painter.save();
    const QPixmap icon(QStringLiteral(":/piccommon/status/right-click-icon.png"));
    const QString text = GetDragHint();
    const int iw = icon.width(), ih = icon.height();
    const int tw = painter.fontMetrics().boundingRect(text).width();
    const int left = (GetDrawnWidth() - (tw + iw + 40)) / 2;
    painter.setBrush(QColor(0x44, 0x44, 0x44));
    painter.drawRoundedRect(QRect(left, 0, tw + iw + 41, ih + 1), 3, 3, Qt::AbsoluteSize);
    painter.drawPixmap(left + 16, 0, icon);
    painter.setPen(QColor(Qt::white));
    painter.drawText(QRect(left + 16 + iw, 0, tw + 9, ih + 1), Qt::AlignCenter, text);
    painter.restore();
}

void WallScene::DrawDragRect(QPainter& painter)
{
    painter.save();
    painter.setBrush(QColor(Qt::black));
    painter.setPen(QPen(QColor(0x64, 0x64, 0x64), 1, Qt::DotLine));
    // The pointer may move up or left of the press point, which would give a negative size without
    // normalized().
    painter.drawRect(QRect(m_oPressPoint, m_oCurPoint).normalized());
    painter.restore();
}

// While the button is down the child windows ignore events, so the drag stays with the scene. Each
// press must be matched by a call with false, or the windows remain blocked.
void WallScene::SetRightPressed(bool bPressed)
{
    m_bRightPressed = bPressed;
    for (WallScreen* screen : m_lstScreens)
        screen->SetEventsBlocked(bPressed);
    setCursor(bPressed && m_nShowType == 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}

// Expects m_oStartPoint and m_oMovePoint to be up to date. A start outside the drawn wall is
// refused without a message.
bool WallScene::CanStartDrag()
{
    if (m_oCapability.nOpenWndMode == 0) {
        ShowNotice(MSG_KIND_ERROR, tr("Window opening is not supported."));
        return false;
    }
    const QRect drawn(0, 0, GetDrawnWidth(), GetDrawnHeight());
    if (!drawn.contains(m_oStartPoint))
        return false;
    if (m_oCapability.nOverlapSupport)
        return true;
    // Without overlap support, neither the start nor the current pointer position may lie on an
    // open window.
    for (WallScreen* screen : Screens()) {
        if (screen->geometry().contains(m_oStartPoint) || screen->geometry().contains(m_oMovePoint)) {
            ShowNotice(MSG_KIND_ERROR, tr("Overlapping windows is not supported."));
            return false;
        }
    }
    return true;
}

void WallScene::mousePressEvent(QMouseEvent* event)
{
    m_oPressPoint = m_oStartPoint = event->pos();
    m_bDragging = false;
    // buttons() lists all buttons held, so a right press while another button is down starts no
    // drag.
    if (m_nOperateMode != OperateView && event->buttons() == Qt::RightButton)
        SetRightPressed(true);
    WaitTaskWidget::mousePressEvent(event);
}

void WallScene::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    const int d = (p - m_oStartPoint).manhattanLength();
    // Set before CanStartDrag, which tests this point against the windows.
    m_oMovePoint = p;
    // The distance is measured from the press, as horizontal plus vertical movement. The check
    // runs again on later moves, so going onto a window can still switch the drag off, and a
    // release there opens nothing.
    if (d >= QApplication::startDragDistance() && (m_nShowType == 0 || m_nShowType == 1) && m_bRightPressed)
        m_bDragging = CanStartDrag();
    if (m_bDragging) {
        m_bDrawRect = true;
        // Kept inside the drawn wall: at a drawn width of 800, x stops at 799.
        m_oCurPoint = QPoint(qBound(0, p.x(), GetDrawnWidth() - 1), qBound(0, p.y(), GetDrawnHeight() - 1));
    }
    repaint();
    WaitTaskWidget::mouseMoveEvent(event);
}

void WallScene::mouseReleaseEvent(QMouseEvent* event)
{
    // The end of the drag is the last clamped point, not the release position. It must be saved
    // before m_oCurPoint is reset below.
    m_oMovePoint = m_oCurPoint;
    // Cleared before anything opens. The LED editor runs modally from here, and repaints behind it
    // would still show the rectangle.
    m_bDrawRect = false;
    m_oPressPoint = m_oCurPoint = QPoint(0, 0);
    if (m_bDragging) {
        // Sorts the two points into top left and bottom right, whichever way the drag went.
        const QPoint tl(std::min(m_oStartPoint.x(), m_oMovePoint.x()), std::min(m_oStartPoint.y(), m_oMovePoint.y()));
        const QPoint br(std::max(m_oStartPoint.x(), m_oMovePoint.x()), std::max(m_oStartPoint.y(), m_oMovePoint.y()));
        if (m_nShowType == 1)
            CreateLedFromDrag(tl, br);
        else if (m_nShowType == 0 && !m_bCheckMode)
            CreateWindowFromDrag(tl, br);
    }
    repaint();
    m_bDragging = false;
    SetRightPressed(false);
    WaitTaskWidget::mouseReleaseEvent(event);
}

// Unlike the LED path, the area is clamped to the wall first, and no window opens if
// ResolveOpenArea refuses it.
void WallScene::CreateWindowFromDrag(const QPoint& ptTopLeft, const QPoint& ptBottomRight)
{
    QRect area(QPoint(ScreenToPosX(ptTopLeft.x()), ScreenToPosY(ptTopLeft.y())),
               QPoint(ScreenToPosX(ptBottomRight.x()), ScreenToPosY(ptBottomRight.y())));
    ClampToWall(area);
    qint64 output = -1;
    if (ResolveOpenArea(area, output))
        OpenWindow(area, output, false);
}
