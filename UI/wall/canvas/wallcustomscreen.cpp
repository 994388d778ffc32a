/*
 * Draws a one-pixel dark outline over whatever lies beneath. The screen widget owns a grid frame
 * that fills it through a layout with zero margins, so sizing the screen sizes the outline. Each
 * resize records the geometry that BringToFront later restores.
 */
#include "wall/canvas/wallcustomscreen.h"

#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

WallCustomGrid::WallCustomGrid(QWidget* parent) : QFrame(parent) {}

void WallCustomGrid::paintEvent(QPaintEvent* event)
{
    // geometry() is relative to the parent, while the painter works in the frame's own
    // coordinates. The two agree because the zero margins keep the frame at (0, 0). At 389 x 281
    // the far lines fall on x = 388 and y = 280, the last visible pixels.
    m_rcOutline = geometry();
    QPainter painter(this);
    painter.setPen(QPen(QColor(QStringLiteral("#333333")), 1, Qt::SolidLine));
    const QRect& r = m_rcOutline;
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    QWidget::paintEvent(event);
}

WallCustomScreen::WallCustomScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCustomScreen"));
    resize(389, 281);
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new WallCustomGrid(this);
    m_pGrid->setObjectName(QStringLiteral("frame"));
    m_pGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pGrid->setMouseTracking(true);
    m_pGrid->setFrameShape(QFrame::NoFrame);
    m_pGrid->setFrameShadow(QFrame::Plain);
    auto* inner = new QVBoxLayout(m_pGrid);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The canvas under it keeps its mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WallCustomScreen::BringToFront()
{
    // Read before minimizing, which would overwrite the maximized flag tested below.
    const Qt::WindowStates noted = windowState();
    setWindowState(Qt::WindowMinimized);
    setWindowState((noted & Qt::WindowMaximized) ? (Qt::WindowMaximized | Qt::WindowActive) : Qt::WindowActive);
    setGeometry(m_rcSaved);
    raise();
}

void WallCustomScreen::resizeEvent(QResizeEvent* event)
{
    // A move without a resize is not recorded here.
    m_rcSaved = geometry();
    QWidget::resizeEvent(event);
}
