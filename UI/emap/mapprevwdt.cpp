/*
 * Draws the map thumbnail with the view's rectangle over it and turns mouse drags into scroll
 * requests. The rectangle is kept in widget coordinates: drawRectSlot stores what the view
 * reports, a drag moves it, and painting uses it directly. Only a drag emits moveMapSig, with the
 * margin around the centred thumbnail taken off.
 */
#include "emap/mapprevwdt.h"

#include "emap/maplogic.h"
#include "core/style_sheet.h"

#include "CommonUtil.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyleOption>

namespace {
}

QString MapPrevWdt::ThumbnailPath()
{
    return CCommonUtil::GetPicTempDir() + QStringLiteral("/temp.jpg");
}

MapPrevWdt::MapPrevWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPrevWdt"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // Mouse presses belong to the navigator, not to the frame over it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(frame);
    frame->setObjectName(QStringLiteral("PreWdtFrame"));
    setAutoFillBackground(true);
}

void MapPrevWdt::drawRectSlot(double x, double y, double width, double height)
{
    // No signal is sent from here, so a view that reports its position does not get it back as a
    // scroll request.
    m_rect = QRectF(x, y, width, height);
    update();
}

void MapPrevWdt::mousePressEvent(QMouseEvent* event)
{
    // Drags are measured from here; without it the first move would jump from where the last drag
    // ended.
    m_ptLast = event->pos();
    event->accept();
}

void MapPrevWdt::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = event->pos() - m_ptLast;
    const QSizeF thumb(dThumbWidth, dThumbHeight);
    m_rect = MapLogic::MoveNavigatorRect(m_rect, delta.x(), delta.y(), thumb);
    update();
    // Half the space left beside the thumbnail. If kNavWidth exceeds dThumbWidth by 40, mx is 20
    // and a rectangle at x 50 is reported as 30.
    const double mx = (MapLogic::kNavWidth - dThumbWidth) * 0.5;
    const double my = (MapLogic::kNavHeight - dThumbHeight) * 0.5;
    emit moveMapSig(m_rect.x() - mx, m_rect.y() - my, m_rect.width(), m_rect.height());
    QWidget::mouseMoveEvent(event);
    // Each step starts where the last one ended, so delta covers one move and not the whole drag.
    m_ptLast = event->pos();
}

void MapPrevWdt::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent has to draw this primitive for style sheet
    // backgrounds to appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QPixmap thumb(ThumbnailPath());
    // Without a readable picture the rectangle is still drawn.
    if (!thumb.isNull())
        painter.drawPixmap((width() - thumb.width()) / 2, (height() - thumb.height()) / 2, thumb);
    DrawViewRect(painter, m_rect.x(), m_rect.y(), m_rect.width(), m_rect.height());
}

void MapPrevWdt::DrawViewRect(QPainter& painter, double x, double y, double w, double h)
{
    const QColor color = StyleSheet::GetInstance()->GetColor(STYLE_MAP_PREVIEW_RECT);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    const QPointF outline[4] = {QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)};
    painter.drawPolygon(outline, 4);
    const double mx = (MapLogic::kNavWidth - dThumbWidth) * 0.5;
    const double my = (MapLogic::kNavHeight - dThumbHeight) * 0.5;
    // With right at 200, a rectangle at x 150 and 80 wide would end at 230, so its fill is cut to
    // 50.
    const double right = mx + dThumbWidth;
    const double bottom = my + dThumbHeight;
    // The dots stop at the thumbnail's right and bottom edges; the outline may not.
    const double fillW = right < x + w ? right - x : w;
    const double fillH = bottom < y + h ? bottom - y : h;
    painter.fillRect(QRectF(x, y, fillW, fillH), QBrush(color, Qt::Dense4Pattern));
}
