/*
 * Hides the contents of the application's windows behind opaque child widgets while one exempt
 * dialog stays usable. Engage covers the windows already visible and then filters the whole
 * application's events, so windows shown later are covered too. The filter also keeps each cover
 * at its window's size and on top, and passes activation back to the exempt dialog. Release undoes
 * this, and the destructor calls it.
 */
#include "lockcover.h"

#include "core/style_sheet.h"
#include "framework/mymessagbox.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

LockCover::LockCover(QObject* parent) : QObject(parent) {}

LockCover::~LockCover()
{
    Release();
}

// A second call while engaged is ignored, its pExempt included. The pointer is stored before the
// loop because IsExempt reads it.
void LockCover::Engage(QWidget* pExempt)
{
    if (m_bEngaged)
        return;
    m_bEngaged = true;
    m_pExempt = pExempt;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !IsExempt(window))
            Cover(window);
    qApp->installEventFilter(this);
}

void LockCover::Release()
{
    if (!m_bEngaged)
        return;
    // Cleared first, so that events caused by deleting the covers return early from eventFilter
    // and do not touch m_covers during the loop.
    m_bEngaged = false;
    if (qApp)
        qApp->removeEventFilter(this);
    // A cover that died with its window has a null QPointer, and deleting null does nothing.
    for (auto it = m_covers.begin(); it != m_covers.end(); ++it)
        delete it.value().data();
    m_covers.clear();
    m_pExempt = nullptr;
}

bool LockCover::IsCovered(QWidget* pWindow) const
{
    auto it = m_covers.find(pWindow);
    return it != m_covers.end() && it.value() && it.value()->isVisible();
}

bool LockCover::IsExempt(QWidget* pWindow) const
{
    if (!pWindow || pWindow->objectName() == QLatin1String("LockCover"))
        return true;
    // The unlock dialog answers with message boxes of its own.
    if (qobject_cast<MyMessagBox*>(pWindow))
        return true;
    // Walks up the parents, so dialogs opened by the exempt one are exempt too.
    for (QWidget* w = pWindow; w; w = w->parentWidget())
        if (w == m_pExempt)
            return true;
    return false;
}

void LockCover::Cover(QWidget* pWindow)
{
    QPointer<QWidget>& cover = m_covers[pWindow];
    // Null for a new window, and also when an old entry's cover was destroyed with its window.
    if (!cover) {
        cover = new QWidget(pWindow);
        cover->setObjectName(QStringLiteral("LockCover"));
        // Native, so that it also lies over the native video panes.
        cover->setAttribute(Qt::WA_NativeWindow);
        cover->setAttribute(Qt::WA_DontCreateNativeAncestors);
        cover->setAttribute(Qt::WA_StyledBackground);
        cover->setAutoFillBackground(true);
        QPalette palette = cover->palette();
        palette.setColor(QPalette::Window, StyleSheet::GetInstance()->GetColor(STYLE_DIALOG_BACKGROUND));
        cover->setPalette(palette);
        pWindow->installEventFilter(this);
    }
    // A child's coordinates start at its parent's corner: an 800 by 600 window gives 0, 0, 800,
    // 600.
    cover->setGeometry(pWindow->rect());
    cover->show();
    cover->raise();
}

bool LockCover::eventFilter(QObject* watched, QEvent* event)
{
    // Release leaves the filters on the single windows installed; this test makes them inert.
    if (!m_bEngaged || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Resize: {
        auto it = m_covers.find(widget);
        if (it != m_covers.end() && it.value())
            it.value()->setGeometry(widget->rect());
        break;
    }
    case QEvent::WindowActivate:
        // A covered window (the covers are native windows of their own, and
        // a notification comes up) hands the focus back to the dialog.
        if (widget->isWindow() && m_covers.contains(widget) && m_pExempt && m_pExempt->isVisible()) {
            // The delay lets the current activation finish first. The dialog may be gone by then,
            // hence the QPointer.
            QPointer<QWidget> exempt = m_pExempt;
            QTimer::singleShot(0, this, [this, exempt] {
                // Not over a question the dialog asks meanwhile.
                QWidget* modal = QApplication::activeModalWidget();
                if (m_bEngaged && exempt && exempt->isVisible() && (!modal || modal == exempt))
                    exempt->activateWindow();
            });
        }
        break;
    case QEvent::Show:
        if (widget->isWindow()) {
            if (!IsExempt(widget))
                Cover(widget);
        } else if (widget->objectName() != QLatin1String("LockCover")) {
            // Something new inside a covered window stays underneath.
            auto it = m_covers.find(widget->window());
            if (it != m_covers.end() && it.value())
                it.value()->raise();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
