#include "dialogex.h"
#include "dialogtitle.h"

#include "core/style_sheet.h"
#include "core/screenplace.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

namespace {
// The title bar's margins and the gap between its title and its buttons.
const int kTitleMargins = 40;
} // namespace

DialogEx::DialogEx(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    // A window the window manager knows (a dialog, transient for its parent
    // and modal where it is), so that what it opens stacks above it; it
    // draws its own frame and title.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setContentsMargins(m_nBorder, m_nBorder, m_nBorder, m_nBorder);
    m_pTitle = new DialogTitle(this);
    m_pTitle->move(m_nBorder, m_nBorder);
    connect(m_pTitle, &DialogTitle::maxWdtSig, this, &DialogEx::OnMaxWindow);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &DialogEx::OnCloseWindow);
}

DialogEx::~DialogEx()
{
    delete m_pTitle;
    m_pTitle = nullptr;
}

void DialogEx::SetTitle(const QString& strTitle)
{
    m_pTitle->SetTitle(strTitle);
}

void DialogEx::SetMaximizable(bool bMaximizable)
{
    m_bMaximizable = bMaximizable;
    m_pTitle->SetMaxBtnVisible(false);
}

void DialogEx::SetCloseBtnHidden(bool bHidden)
{
    m_pTitle->SetCloseBtnHidden(bHidden);
}

void DialogEx::OnMaxWindow()
{
    if (m_bMaximizable) {
        if (!m_bMaximized) {
            m_rcNormal = geometry();
            setContentsMargins(0, 0, 0, 0);
            showMaximized();
        } else {
            setContentsMargins(m_nBorder, m_nBorder, m_nBorder, m_nBorder);
            showNormal();
            setGeometry(m_rcNormal);
        }
        m_bMaximized = !m_bMaximized;
        m_pTitle->SetMaximized(m_bMaximized);
    }
    update();
}

void DialogEx::OnCloseWindow()
{
    // Restored first, so that the next show starts from the normal geometry.
    if (m_bMaximized)
        OnMaxWindow();
    emit sigCloseGuideDialog();
    reject();
}

void DialogEx::showEvent(QShowEvent* event)
{
    // A dialog nobody placed opens over the middle of its parent window (or
    // of the screen when it has none), as every Qt dialog does.
    QDialog::showEvent(event);
    // The bar shows the window's title; a dialog that only gave its bar a
    // title takes that one.
    m_pTitle->SetTitle(windowTitle().isEmpty() ? m_pTitle->Title() : windowTitle());
    KeepTitleWidth();
    // Whole on its screen, so that its buttons can be reached (a large
    // dialog on a small or scaled screen, or a parent near an edge).
    ScreenPlace::KeepOnScreen(this);
    activateWindow();
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed || minimumSize() == maximumSize()) {
        m_bMaximizable = false;
        m_pTitle->SetMaxBtnVisible(false);
    }
}

bool DialogEx::event(QEvent* event)
{
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        KeepTitleWidth();
    return done;
}

// The title bar lies outside the dialog's layout: the dialog may not be
// made narrower than its title and buttons, nor than its layout needs.
void DialogEx::KeepTitleWidth()
{
    int width = 2 * m_nBorder + kTitleMargins;
    for (const QWidget* part : m_pTitle->findChildren<QWidget*>())
        if ((part->inherits("QLabel") || part->inherits("QPushButton")) && part->isVisibleTo(m_pTitle))
            width += part->sizeHint().width();
    if (layout())
        width = qMax(width, layout()->totalMinimumSize().width());
    // Never wider than the screen holds: its buttons stay within reach.
    width = ScreenPlace::LeastSizeOn(ScreenPlace::ScreenOf(this), QSize(width, 0)).width();
    if (minimumWidth() < width && maximumWidth() >= width)
        setMinimumWidth(width);
}

void DialogEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bLeftDown = true;
        m_ptLast = event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void DialogEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bLeftDown = false;
    QDialog::mouseReleaseEvent(event);
}

void DialogEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pTitle->IsMaximized())
        return;
    if (!m_bLeftDown)
        UpdateEdge(event->globalPos());
    else
        ResizeFromEdge(event->globalPos());
}

void DialogEx::UpdateEdge(const QPoint& ptGlobal)
{
    const QRect rc = frameGeometry();
    const int b = m_nBorder;
    const int x = ptGlobal.x();
    const int y = ptGlobal.y();
    const bool nearLeft = x >= rc.left() + b - 3 && x <= rc.left() + b + 3;
    const bool nearRight = x >= rc.right() - b - 3 && x <= rc.right() - b + 3;
    const bool nearTop = y >= rc.top() + b - 3 && y <= rc.top() + b + 3;
    const bool nearBottom = y >= rc.bottom() - b - 3 && y <= rc.bottom() - b + 3;

    Qt::CursorShape shape = Qt::ArrowCursor;
    int edge = EDGE_NONE;
    if (nearTop && nearLeft) {
        edge = 4;
        shape = Qt::SizeFDiagCursor;
    } else if (nearBottom && nearRight) {
        edge = 7;
        shape = Qt::SizeFDiagCursor;
    } else if (nearBottom && nearLeft) {
        edge = 5;
        shape = Qt::SizeBDiagCursor;
    } else if (nearTop && nearRight) {
        edge = 6;
        shape = Qt::SizeBDiagCursor;
    } else if (nearLeft) {
        edge = 2;
        shape = Qt::SizeHorCursor;
    } else if (nearRight) {
        edge = 3;
        shape = Qt::SizeHorCursor;
    } else if (nearTop) {
        edge = 0;
        shape = Qt::SizeVerCursor;
    } else if (nearBottom) {
        edge = 1;
        shape = Qt::SizeVerCursor;
    }
    if (minimumSize() == maximumSize() || !m_bMaximizable) {
        edge = EDGE_NONE;
        shape = Qt::ArrowCursor;
    }
    m_nResizeEdge = edge;
    setCursor(shape);
}

void DialogEx::ResizeFromEdge(const QPoint& ptGlobal)
{
    if (m_nResizeEdge == EDGE_NONE)
        return;
    const QRect old = frameGeometry();
    const int b = m_nBorder;
    int left = old.left(), top = old.top(), right = old.right(), bottom = old.bottom();
    const bool moveLeft = m_nResizeEdge == 2 || m_nResizeEdge == 4 || m_nResizeEdge == 5;
    const bool moveRight = m_nResizeEdge == 3 || m_nResizeEdge == 6 || m_nResizeEdge == 7;
    const bool moveTop = m_nResizeEdge == 0 || m_nResizeEdge == 4 || m_nResizeEdge == 6;
    const bool moveBottom = m_nResizeEdge == 1 || m_nResizeEdge == 5 || m_nResizeEdge == 7;
    if (moveLeft)
        left = ptGlobal.x() - b;
    if (moveRight)
        right = ptGlobal.x() + b;
    if (moveTop)
        top = ptGlobal.y() - b;
    if (moveBottom)
        bottom = ptGlobal.y() + b;

    // At a limit the moving edge stops instead of pushing the opposite one.
    const int w = right + 1 - left;
    if (w >= maximumWidth() || w <= minimumWidth())
        left = old.left();
    const int h = bottom + 1 - top;
    if (h >= maximumHeight() || h <= minimumHeight())
        top = old.top();
    resize(right + 1 - left, bottom + 1 - top);
    move(left, top);
}

void DialogEx::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QDialog::leaveEvent(event);
}

void DialogEx::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (m_bMaximized)
        path.addRect(rect());
    else
        path.addRect(m_nBorder, m_nBorder, width() - 2 * m_nBorder, height() - 2 * m_nBorder);
    painter.fillPath(path, StyleSheet::GetInstance()->GetColor(STYLE_DIALOG_BACKGROUND));
}

void DialogEx::resizeEvent(QResizeEvent* event)
{
    if (m_bMaximized)
        m_pTitle->setGeometry(0, 0, width(), 30);
    else
        m_pTitle->setGeometry(m_nBorder, m_nBorder, width() - 2 * m_nBorder, 30);
    QDialog::resizeEvent(event);
}
