/*
 * Shows a picture and a text in one frame and expresses its condition through the frame's "state"
 * property. The side bar decides which entry is current by calling SetChecked or SetNormal; hover
 * and press, caught by a filter on the frame, only change the look of an entry that is not
 * current. A press is passed on after that, so it reaches the bar's own filter on this widget.
 */
#include "sidebaritem.h"

#include "core/accessible_names.h"
#include "widgets/focusoutline.h"
#include "widgets/repolish.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

SidebarItem::SidebarItem(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SidebarItem"));
    resize(151, 41);
    setWindowTitle(QStringLiteral("SidebarItem"));
    // A switch among the page's resource panels: a tab, the shown one
    // selected.
    AccessibleNames::SetRole(this, QAccessible::PageTab);
    AccessibleNames::SetSelected(this, false);

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("barItemFrame"));
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    m_pFrame->setLineWidth(1);
    outer->addWidget(m_pFrame);

    auto* row = new QHBoxLayout(m_pFrame);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pItemBtn = new QLabel(m_pFrame);
    m_pItemBtn->setObjectName(QStringLiteral("itemBtn"));
    m_pItemBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Two pixels narrower at the least: the checked mark on the left takes
    // them from a collapsed bar.
    m_pItemBtn->setMinimumSize(37, 39);
    m_pItemBtn->setMaximumSize(39, 60);
    row->addWidget(m_pItemBtn);
    m_pItemLbl = new QLabel(m_pFrame);
    m_pItemLbl->setTextFormat(Qt::PlainText);
    m_pItemLbl->setObjectName(QStringLiteral("itemLbl"));
    m_pItemLbl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_pItemLbl->setMinimumSize(110, 39);
    m_pItemLbl->setMaximumSize(QWIDGETSIZE_MAX, 60);
    row->addWidget(m_pItemLbl);

    // Replaces the name set above: a lookup or style rule by object name has to use this one.
    m_pFrame->setObjectName(QStringLiteral("SidebarItem"));
    SetState("normal");
    m_pFrame->installEventFilter(this);
    // Only a checked entry can be reached by Tab, which gives the bar a single stop instead of one
    // for each category.
    setFocusPolicy(Qt::NoFocus);
    FocusOutline::Attach(this, m_pFrame, 1);
}

SidebarItem::~SidebarItem() = default;

// Leaves the checked mark and state alone, so texts and pictures can be reloaded under a current
// entry. A path that loads no picture gives a null pixmap, and the label keeps its minimum of 37 x
// 39.
void SidebarItem::SetItem(const QString& strText, const QString& strPicture)
{
    const QPixmap picture(strPicture);
    m_pItemBtn->setPixmap(picture);
    m_pItemBtn->resize(picture.size());
    m_pItemLbl->setText(strText);
}

void SidebarItem::ShowText(bool bShow)
{
    // A hidden label takes no room in the row, so its 110 px minimum does not stand against the
    // collapsed width.
    m_pItemLbl->setVisible(bShow);
}

void SidebarItem::SetNormal()
{
    m_bChecked = false;
    setFocusPolicy(Qt::NoFocus);
    AccessibleNames::SetSelected(this, false);
    SetState("normal");
}

void SidebarItem::SetChecked()
{
    m_bChecked = true;
    setFocusPolicy(Qt::TabFocus);
    AccessibleNames::SetSelected(this, true);
    SetState("checked");
}

// The look, not the selection: after a press it can read "checked" while IsChecked() is still
// false.
QString SidebarItem::State() const
{
    return m_pFrame->property("state").toString();
}

void SidebarItem::SetState(const char* szState)
{
    m_pFrame->setProperty("state", QString::fromLatin1(szState));
    // Changing a property does not by itself make Qt apply style sheet rules that select on it.
    Repolish(m_pFrame);
}

bool SidebarItem::eventFilter(QObject* watched, QEvent* event)
{
    // A current entry ignores hover, or leaving it with the pointer would wipe out its checked
    // look.
    if (watched == m_pFrame && !m_bChecked) {
        switch (event->type()) {
        case QEvent::Enter:
            SetState("enter");
            break;
        case QEvent::Leave:
            SetState("leave");
            break;
        case QEvent::MouseButtonPress:
            // Marked as current only by the side bar.
            SetState("checked");
            break;
        default:
            break;
        }
    }
    // Nothing is consumed in the switch, so the frame still gets its event and an unused press
    // goes up to this widget.
    return QWidget::eventFilter(watched, event);
}
