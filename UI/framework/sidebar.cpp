/*
 * Builds a column of picture entries from two fixed tables and steers them through one event
 * filter, set on the frame and on each entry. Pointer and focus events widen or narrow the bar,
 * while a press or an arrow key ends in SetCurItem, which marks the entry and emits
 * sigSidebarMousePress. Entries start hidden, so the owner calls SetItemVisible before there is
 * anything to choose. The widgets in m_mapFormItem are made once, in the constructor; m_mapEntry,
 * with texts and visibility, is filled anew by each InitItems.
 */
#include "sidebar.h"

#include "core/style_sheet.h"
#include "framework/sidebaritem.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

// The text stays untranslated here: InitItems passes it through tr() on each run, so ReloadItems
// picks up a changed language.
struct Category
{
    SIDEBAR_BTN_E eValue;
    const char* szText;
    const char* szObjectName;
    int nStyleId;
};

// In value order.
const Category kCategories[] = {
    {SIDEBAR_BTN_VIDEO_CHANNEL, QT_TRANSLATE_NOOP("Sidebar", "Video Channel"), "itemGroup", 490},
    {SIDEBAR_BTN_FAVORITES, QT_TRANSLATE_NOOP("Sidebar", "Favorites"), "itemCollect", 491},
    {SIDEBAR_BTN_HISTORY, QT_TRANSLATE_NOOP("Sidebar", "History"), "itemHistory", 492},
    {SIDEBAR_BTN_VIEW, QT_TRANSLATE_NOOP("Sidebar", "View"), "itemView", 493},
    {SIDEBAR_BTN_SEQUENCE_RESOURCE, QT_TRANSLATE_NOOP("Sidebar", "Sequence Resource"), "itemPatrol", 494},
    {SIDEBAR_BTN_VIEW_SEQUENCE, QT_TRANSLATE_NOOP("Sidebar", "View Sequence"), "itemViewPlan", 495},
    {SIDEBAR_BTN_ALARM_INPUT, QT_TRANSLATE_NOOP("Sidebar", "Alarm Input"), "itemAlarmInput", 496},
    {SIDEBAR_BTN_DEVICE, QT_TRANSLATE_NOOP("Sidebar", "Device"), "itemDevice", 498},
    {SIDEBAR_BTN_DOOR, QT_TRANSLATE_NOOP("Sidebar", "Door Access Control"), "itemDoor", 499},
    {SIDEBAR_BTN_SIGNAL_SOURCE, QT_TRANSLATE_NOOP("Sidebar", "Signal Source"), "itemSignalSource", 500},
    {SIDEBAR_BTN_SCENE, QT_TRANSLATE_NOOP("Sidebar", "Scene"), "itemScene", 501},
    {SIDEBAR_BTN_SCENE_SEQUENCE, QT_TRANSLATE_NOOP("Sidebar", "Scene Sequence"), "itemScenePlan", 502},
    {SIDEBAR_BTN_ALARM_OUTPUT, QT_TRANSLATE_NOOP("Sidebar", "Alarm Output"), "itemAlarmOutput", 497},
};

// Top to bottom on screen.
const SIDEBAR_BTN_E kScreenOrder[] = {
    SIDEBAR_BTN_VIDEO_CHANNEL,
    SIDEBAR_BTN_FAVORITES,
    SIDEBAR_BTN_HISTORY,
    SIDEBAR_BTN_VIEW,
    SIDEBAR_BTN_SIGNAL_SOURCE,
    SIDEBAR_BTN_SEQUENCE_RESOURCE,
    SIDEBAR_BTN_VIEW_SEQUENCE,
    SIDEBAR_BTN_ALARM_INPUT,
    SIDEBAR_BTN_ALARM_OUTPUT,
    SIDEBAR_BTN_DOOR,
    SIDEBAR_BTN_DEVICE,
    SIDEBAR_BTN_SCENE,
    SIDEBAR_BTN_SCENE_SEQUENCE,
};

// Indexes by value, so a new category needs its row at the position its enum value gives:
// SIDEBAR_BTN_DOOR is 8 and finds row 8, "itemDoor". SIDEBAR_BTN_NONE (-1) must not be passed.
const Category& CategoryOf(SIDEBAR_BTN_E eValue)
{
    return kCategories[int(eValue)];
}

const int kCollapsedWidth = 40;
const int kExpandedWidth = 200;
// Longest text shown uncut: beside the picture label, at most 39 px wide, it makes 194 px and fits
// the expanded width.
const int kTextWidth = 155;

} // namespace

Sidebar::Sidebar(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<SIDEBAR_BTN_E>("SIDEBAR_BTN_E");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Sidebar"));
    resize(151, 509);
    setWindowTitle(QStringLiteral("Sidebar"));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pBarFrame = new QFrame(this);
    m_pBarFrame->setObjectName(QStringLiteral("barFrame"));
    m_pBarFrame->setFrameShape(QFrame::StyledPanel);
    m_pBarFrame->setFrameShadow(QFrame::Raised);
    m_pBarFrame->setMinimumSize(39, 0);
    m_pBarFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    outer->addWidget(m_pBarFrame);
    // Takes the spare height, so that the entries stay together at the top.
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* column = new QVBoxLayout(m_pBarFrame);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // A category must stand in kScreenOrder as well as in kCategories, since InitItems expects to
    // find a widget here for each row of that table.
    for (SIDEBAR_BTN_E value : kScreenOrder) {
        auto* item = new SidebarItem(m_pBarFrame);
        item->setObjectName(QLatin1String(CategoryOf(value).szObjectName));
        item->setMinimumSize(39, 39);
        item->setMaximumHeight(60);
        if (value == SIDEBAR_BTN_ALARM_OUTPUT)
            item->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        else
            item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        column->addWidget(item);
        m_mapFormItem.insert(int(value), item);
    }

    setParent(parent);
    // Both flags are hints without a window type, so a bar with a parent stays a child widget
    // inside it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedWidth(kCollapsedWidth);
    // Before ShowItemText, which walks the m_mapEntry filled here.
    InitItems();
    ShowItemText(false);
}

Sidebar::~Sidebar() = default;

// Runs at construction and on each reload. Every entry is replaced with visible = false before the
// closing loop hides the widgets, so SetItemVisible finds no other entry to move to. A reload
// therefore emits no selection and keeps m_eCurrent and its mark, but the page has to show its
// categories again.
void Sidebar::InitItems()
{
    const QFontMetrics metrics(QLabel().font());
    for (const Category& category : kCategories) {
        const QString text = tr(category.szText);
        QString shown = text;
        // A text of exactly 155 px stays whole; a wider one ends in an ellipsis. The entry keeps
        // the full text either way.
        if (metrics.horizontalAdvance(text) > kTextWidth)
            shown = metrics.elidedText(text, Qt::ElideRight, kTextWidth);
        SidebarItem* item = m_mapFormItem.value(int(category.eValue));
        const QString picture = StyleSheet::GetInstance()->GetStyle(category.nStyleId);
        item->SetItem(shown, picture);
        // Read out whole, also while the bar shows pictures only.
        item->setAccessibleName(text);
        SidebarEntry entry;
        entry.item = item;
        entry.text = text;
        entry.picture = picture;
        entry.visible = false;
        m_mapEntry.insert(int(category.eValue), entry);
    }
    // Installing the same filter again does not double it in Qt, so after a reload each event is
    // still handled once.
    m_pBarFrame->installEventFilter(this);
    for (auto it = m_mapEntry.begin(); it != m_mapEntry.end(); ++it) {
        it->item->installEventFilter(this);
        SetItemVisible(SIDEBAR_BTN_E(it.key()), false);
    }
}

void Sidebar::ReloadItems()
{
    InitItems();
    ShowItemText(false);
}

// The map walks its keys upwards, so after each step the first rows hold the lowest values in
// order. Signal Source (9) thus moves from the fifth row to the tenth. Hidden entries are moved
// too and take their right place when shown later.
void Sidebar::SetValueOrder()
{
    auto* column = qobject_cast<QBoxLayout*>(m_pBarFrame->layout());
    if (!column)
        return;
    int index = 0;
    for (auto it = m_mapFormItem.cbegin(); it != m_mapFormItem.cend(); ++it) {
        column->removeWidget(it.value());
        column->insertWidget(index++, it.value());
    }
}

void Sidebar::ShowItemText(bool bShow)
{
    for (const SidebarEntry& entry : qAsConst(m_mapEntry))
        entry.item->ShowText(bShow);
}

void Sidebar::SetItemVisible(SIDEBAR_BTN_E eCategory, bool bVisible)
{
    auto it = m_mapEntry.find(int(eCategory));
    if (it == m_mapEntry.end())
        return;
    it->item->setVisible(bVisible);
    it->visible = bVisible;
    if (bVisible || eCategory != m_eCurrent)
        return;
    // The current entry went away: the first visible one by value takes over, not the topmost on
    // screen. With Sequence Resource (4) and Signal Source (9) left, 4 is chosen although 9 stands
    // above it by default. With none left, m_eCurrent keeps its value.
    for (auto other = m_mapEntry.cbegin(); other != m_mapEntry.cend(); ++other) {
        if (other->visible) {
            SetCurItem(SIDEBAR_BTN_E(other.key()));
            return;
        }
    }
}

// Emits on every call, also from code or for the entry already current, so a page's handler must
// cope with a repeated category.
void Sidebar::SetCurItem(SIDEBAR_BTN_E eCategory)
{
    for (auto it = m_mapEntry.begin(); it != m_mapEntry.end(); ++it) {
        if (it.key() == int(eCategory)) {
            it->item->SetChecked();
            m_eCurrent = eCategory;
        } else {
            it->item->SetNormal();
        }
    }
    emit sigSidebarMousePress(m_eCurrent);
}

void Sidebar::Expand(bool bExpand)
{
    ShowItemText(bExpand);
    setFixedWidth(bExpand ? kExpandedWidth : kCollapsedWidth);
}

bool Sidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBarFrame) {
        // Going from the frame onto an entry inside it is no Leave in Qt, so the bar stays wide
        // across the whole column.
        if (event->type() == QEvent::Leave) {
            m_bChosen = false;
            Expand(false);
            return false;
        }
        if (event->type() == QEvent::Enter) {
            if (!m_bChosen)
                Expand(true);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* item = qobject_cast<SidebarItem*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys of the number pad carry KeypadModifier, which is masked out. With Ctrl, Shift
        // or Alt held, the key is left to normal handling.
        if (item && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && MoveByKey(item, key->key()))
            return true;
    } else if (event->type() == QEvent::FocusIn && qobject_cast<SidebarItem*>(watched)) {
        // Read as well as seen: the names stand beside the pictures while
        // the keyboard is on the bar, when a key brought it there (not a
        // window coming up with its first stop).
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
            Expand(true);
    } else if (event->type() == QEvent::FocusOut && qobject_cast<SidebarItem*>(watched)) {
        // Losing the keyboard narrows the bar, unless the pointer still holds it open.
        if (!m_pBarFrame->underMouse() || m_bChosen)
            Expand(false);
    } else if (event->type() == QEvent::MouseButtonPress) {
        for (auto it = m_mapEntry.cbegin(); it != m_mapEntry.cend(); ++it) {
            if (it->item == watched) {
                // Chosen: the wide bar gets out of the way of the panel's
                // first rows beside it, which the pointer goes to next.
                m_bChosen = true;
                Expand(false);
                // After the narrowing, because directly connected receivers run inside this call
                // and so lay out beside the narrow bar.
                SetCurItem(SIDEBAR_BTN_E(it.key()));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QList<SidebarItem*> Sidebar::ShownItems() const
{
    // Top to bottom as the column stands.
    QList<SidebarItem*> items;
    // Reads the layout rather than a table, so it also follows SetValueOrder. isHidden() asks
    // about the entry itself: isVisible() would be false for all while the page is not on screen.
    if (QLayout* column = m_pBarFrame->layout())
        for (int i = 0; i < column->count(); ++i)
            if (auto* item = qobject_cast<SidebarItem*>(column->itemAt(i)->widget()); item && !item->isHidden())
                items << item;
    return items;
}

bool Sidebar::MoveByKey(SidebarItem* pFrom, int nKey)
{
    const QList<SidebarItem*> items = ShownItems();
    const int at = items.indexOf(pFrom);
    if (at < 0)
        return false;
    int to = at;
    switch (nKey) {
    case Qt::Key_Up:
        to = at - 1;
        break;
    case Qt::Key_Down:
        to = at + 1;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = items.size() - 1;
        break;
    default:
        return false;
    }
    // At either end the key is used up without wrapping: with three entries shown, Down on index 2
    // gives 3 and nothing moves. Returning false would let the key travel on to the parent.
    if (to < 0 || to >= items.size() || to == at)
        return true;
    for (auto it = m_mapEntry.cbegin(); it != m_mapEntry.cend(); ++it) {
        if (it->item == items.at(to)) {
            SetCurItem(SIDEBAR_BTN_E(it.key()));
            // The tab reason matters: the old entry's FocusOut may narrow the bar, and the FocusIn
            // branch widens it again only for a keyboard reason.
            it->item->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}
