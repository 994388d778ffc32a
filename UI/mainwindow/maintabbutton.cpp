#include "maintabbutton.h"

#include "ccustomtabwidget.h"
#include "pagetitle.h"
#include "windowkeys.h"

#include "core/accessible_names.h"
#include "core/style_sheet.h"
#include "core/syslog.h"
#include "widgets/focusoutline.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace {

// The window's tab keys, named on every tab.
QString TabKeysTip(TAB_PAGE_E id)
{
    QString tip = PageTitle::PageName(id);
    tip += QLatin1Char('\n') + MainTabButton::tr("Next tab: %1").arg(WindowKeys::Named(WindowKeys::NextTabKeys()));
    tip += QLatin1Char('\n') + MainTabButton::tr("Previous tab: %1").arg(WindowKeys::Named(WindowKeys::PreviousTabKeys()));
    if (id != TAB_PAGE_HOME)
        tip += QLatin1Char('\n') + MainTabButton::tr("Close tab: %1").arg(WindowKeys::CloseTabKey().toString(QKeySequence::NativeText));
    return tip;
}

} // namespace

MainTabButton::MainTabButton(TAB_PAGE_E id, QWidget* parent) : QWidget(parent), m_eId(id)
{
    setObjectName(QStringLiteral("MainTabButton"));
    resize(116, 36);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    m_pMiddle = new QFrame(this);
    m_pMiddle->setObjectName(QStringLiteral("middle"));
    m_pMiddle->setMinimumSize(112, 36);
    m_pMiddle->setFixedHeight(36);
    m_pMiddle->setFrameShape(QFrame::NoFrame);
    m_pMiddle->setLineWidth(0);
    // Its inner spacer must not make the whole tab grow with the strip.
    m_pMiddle->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* inner = new QHBoxLayout(m_pMiddle);
    // Keeps the close mark off the title of the narrowest tab.
    inner->setSpacing(6);
    inner->setContentsMargins(32, 0, 16, 0);
    m_pTitle = new QLabel(m_pMiddle);
    m_pTitle->setObjectName(QStringLiteral("MainMenuLabel"));
    m_pTitle->setFixedHeight(36);
    m_pTitle->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_pTitle);
    inner->addStretch();
    m_pClose = new QPushButton(m_pMiddle);
    m_pClose->setObjectName(QStringLiteral("OneLevelClose"));
    m_pClose->setFixedSize(10, 10);
    m_pClose->setFocusPolicy(Qt::NoFocus);
    m_pClose->setToolTip(tr("Close Tab (%1)").arg(WindowKeys::CloseTabKey().toString(QKeySequence::NativeText)));
    inner->addWidget(m_pClose);
    m_pBlank = new QLabel(m_pMiddle);
    m_pBlank->setObjectName(QStringLiteral("labelblank"));
    m_pBlank->setFixedSize(10, 10);
    inner->addWidget(m_pBlank);
    row->addWidget(m_pMiddle);

    m_pBlank2 = new QLabel(this);
    m_pBlank2->setObjectName(QStringLiteral("labelblank_2"));
    m_pBlank2->setFixedSize(1, 18);
    row->addWidget(m_pBlank2, 0, Qt::AlignVCenter);
    m_pRight = new QFrame(this);
    m_pRight->setObjectName(QStringLiteral("right"));
    m_pRight->setFixedSize(1, 18);
    m_pRight->setLineWidth(0);
    row->addWidget(m_pRight, 0, Qt::AlignVCenter);

    m_pClose->hide();
    m_pBlank2->hide();
    m_pBlank->show();
    m_pRight->show();
    m_pTitle->setText(PageTitle::PageName(id));
    // A tab, read as one with its page's name, not as the label inside.
    AccessibleNames::SetRole(this, QAccessible::PageTab);
    setAccessibleName(m_pTitle->text());
    setToolTip(TabKeysTip(id));
    // Only the bar's current tab is a Tab stop (RefreshState); a click
    // leaves the keyboard where it was.
    setFocusPolicy(Qt::NoFocus);
    FocusOutline::Attach(this, m_pMiddle, 2);
    connect(m_pClose, &QPushButton::clicked, this, &MainTabButton::OnClose);
}

int MainTabButton::GetState() const
{
    // Not in a strip (closed, or in the overflow menu): never the current tab.
    if (!m_pContainer)
        return m_bHover ? 1 : 0;
    if (m_pContainer->m_nCurPage == m_eId)
        return 2;
    return m_bHover ? 1 : 0;
}

void MainTabButton::ApplyStateStyle(int nState)
{
    static const int kIds[] = {STYLE_TAB_MIDDLE, STYLE_TAB_MIDDLE_HOVER, STYLE_TAB_MIDDLE_CURRENT};
    StyleSheet* styles = StyleSheet::GetInstance();
    m_pMiddle->setStyleSheet(styles->GetStyle(kIds[nState]));
    if (nState == 1 || nState == 2) {
        m_pClose->setProperty("enState", nState == 1 ? QStringLiteral("hover") : QStringLiteral("normal"));
        m_pClose->style()->unpolish(m_pClose);
        m_pClose->style()->polish(m_pClose);
    }
}

void MainTabButton::RefreshState()
{
    const int state = GetState();
    AccessibleNames::SetSelected(this, state == 2);
    setFocusPolicy(state == 2 ? Qt::TabFocus : Qt::NoFocus);
    m_pRight->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_TAB_LINE));
    const bool showClose = m_bHover && m_eId != TAB_PAGE_HOME;
    m_pClose->setVisible(showClose);
    m_pBlank->setVisible(!showClose);
    if (state != m_nState) {
        ApplyStateStyle(state);
        m_nState = state;
    }
    adjustSize();
}

void MainTabButton::RefreshStyle()
{
    m_pRight->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_TAB_LINE));
    ApplyStateStyle(GetState());
}

void MainTabButton::SetLineVisible(bool bVisible)
{
    m_pRight->setVisible(bVisible);
    m_pBlank2->setVisible(!bVisible);
}

bool MainTabButton::IsLineVisible() const { return !m_pRight->isHidden(); }
bool MainTabButton::IsCloseVisible() const { return !m_pClose->isHidden(); }

void MainTabButton::OnClose()
{
    emit closeClicked(m_eId);
}

void MainTabButton::mousePressEvent(QMouseEvent* event)
{
    raise();
    m_pressPos = QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
    emit clicked(m_eId);
    emit sigRefreshLineVisible(m_eId, false);
}

void MainTabButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_eId == TAB_PAGE_HOME)
        return;
    const QPoint local(qRound(event->localPos().x()), qRound(event->localPos().y()));
    move(x() + (local.x() - m_pressPos.x()), y());
    m_bMoved = true;
    // Leaving the bar up or down turns the move into a drag of the page.
    if (local.y() < 0 || local.y() >= height()) {
        // The page drag takes the pointer: no release reaches this button.
        m_bMoved = false;
        emit drag_start(m_eId);
    }
}

void MainTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bMoved)
        return;
    m_bMoved = false;
    emit drag_completed(x() + qRound(event->localPos().x()));
}

void MainTabButton::enterEvent(QEvent*)
{
    m_bHover = true;
    RefreshState();
    if (GetState() != 2)
        emit sigRefreshLineVisible(m_eId, false);
}

void MainTabButton::leaveEvent(QEvent*)
{
    m_bHover = false;
    RefreshState();
    if (GetState() != 2)
        emit sigRefreshLineVisible(m_eId, true);
}

void MainTabButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit keyMove(m_eId, event->key());
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}
