#include "accessible_names.h"

#include "accessible_table.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QAccessible>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace {

// The name this module gave, kept to tell it from one set in code.
const char kGivenName[] = "corvaneGivenAccessibleName";
const char kRole[] = "corvaneAccessibleRole";
const char kSelected[] = "corvaneAccessibleSelected";

// Qt's own combo box reads its current value as its name on this platform,
// leaving the label to a relation some readers skip: "Rule", not "Processing
// Mode". This one is named as any field (its own name, else its label) and
// carries the value as its value.
class ComboAccessible : public QAccessibleWidget
{
public:
    explicit ComboAccessible(QComboBox* pCombo) : QAccessibleWidget(pCombo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const auto* combo = static_cast<const QComboBox*>(widget());
        return combo->isEditable() && combo->lineEdit() ? combo->lineEdit()->text() : combo->currentText();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = static_cast<const QComboBox*>(widget())->isEditable();
        s.expandable = true;
        return s;
    }
    QStringList actionNames() const override { return QStringList(showMenuAction()) << QAccessibleWidget::actionNames(); }
    void doAction(const QString& strAction) override
    {
        if (strAction == showMenuAction() || strAction == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(strAction);
    }
};

// A widget that draws a kind of control of its own (a tab of the module
// bar), announced in that role.
class RoleAccessible : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget* pWidget, QAccessible::Role eRole) : QAccessibleWidget(pWidget, eRole) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant selected = widget()->property(kSelected);
        if (selected.isValid()) {
            s.selectable = true;
            s.selected = selected.toBool();
        }
        return s;
    }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* pObject)
{
    if (!pObject || !pObject->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(pObject);
    const QVariant role = widget->property(kRole);
    if (role.isValid())
        return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return new ComboAccessible(combo);
    return AccessibleTable::InterfaceFor(widget);
}

// The current cell of a table gains or loses the keyboard with its table:
// a reader that keeps states hears of it.
void TellCellFocus(QWidget* pWidget)
{
    auto* view = qobject_cast<QTableView*>(pWidget);
    if (!view || !view->model() || !QAccessible::isActive() || !view->currentIndex().isValid())
        return;
    const QModelIndex current = view->currentIndex();
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent event(view, changed);
    // The child numbering of tables (accessible_table.h).
    event.setChild((current.row() + 1) * (view->model()->columnCount(view->rootIndex()) + 1) + current.column() + 1);
    QAccessible::updateAccessibility(&event);
}

QString PlainTip(const QString& strTip)
{
    const QString plain = Qt::mightBeRichText(strTip) ? QTextDocumentFragment::fromHtml(strTip).toPlainText() : strTip;
    return plain.simplified();
}

// "~" between two dates or ":" names nothing.
bool HasWord(const QString& strText)
{
    return std::any_of(strText.cbegin(), strText.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The tab a widget is shown on, when it is inside a tab widget's page.
QString TabTextOf(const QWidget* pWidget)
{
    for (const QWidget* w = pWidget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* stack = w->parentWidget();
        auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && qobject_cast<const QStackedWidget*>(stack)) {
            const int index = tabs->indexOf(const_cast<QWidget*>(w));
            return index >= 0 ? tabs->tabText(index).remove(QLatin1Char('&')).simplified() : QString();
        }
    }
    return QString();
}

QString NamedHolder(const QWidget* pWidget)
{
    for (const QWidget* w = pWidget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
    return QString();
}

bool IsItemView(const QWidget* w)
{
    // Not the list a combo box pops up: that one is read as the box's.
    return qobject_cast<const QAbstractItemView*>(w) && w->window()->windowType() != Qt::Popup;
}

bool IsNamedField(const QWidget* w)
{
    if (IsItemView(w))
        return true;
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) && !qobject_cast<const QComboBox*>(edit->parentWidget());
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QComboBox*>(w);
}

// The layout that holds the widget itself, searched from its parent's.
QLayout* HoldingLayout(QLayout* pLayout, const QWidget* pWidget)
{
    if (!pLayout)
        return nullptr;
    if (pLayout->indexOf(const_cast<QWidget*>(pWidget)) >= 0)
        return pLayout;
    for (int i = 0; i < pLayout->count(); ++i)
        if (QLayout* inner = pLayout->itemAt(i)->layout())
            if (QLayout* found = HoldingLayout(inner, pWidget))
                return found;
    return nullptr;
}

// The nearest widget before (step -1) or after (+1) in a box layout,
// spacers skipped.
QWidget* Neighbour(QBoxLayout* pBox, int nIndex, int nStep)
{
    for (int i = nIndex + nStep; i >= 0 && i < pBox->count(); i += nStep) {
        QLayoutItem* item = pBox->itemAt(i);
        if (item->spacerItem())
            continue;
        return item->widget();
    }
    return nullptr;
}

// The layout that holds pInner as an item, searched from pLayout.
QLayout* LayoutAround(QLayout* pLayout, const QLayout* pInner)
{
    for (int i = 0; pLayout && i < pLayout->count(); ++i)
        if (QLayout* inner = pLayout->itemAt(i)->layout()) {
            if (inner == pInner)
                return pLayout;
            if (QLayout* found = LayoutAround(inner, pInner))
                return found;
        }
    return nullptr;
}

// The widget in pLayout next to its item nIndex: on its left (or above it
// in a column), or on its right.
QWidget* ItemBeside(QLayout* pLayout, int nIndex, bool bAfter)
{
    if (auto* grid = qobject_cast<QGridLayout*>(pLayout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(nIndex, &row, &column, &rowSpan, &columnSpan);
        const int next = bAfter ? column + columnSpan : column - 1;
        QLayoutItem* item = next >= 0 ? grid->itemAtPosition(row, next) : nullptr;
        return item ? item->widget() : nullptr;
    }
    if (auto* box = qobject_cast<QBoxLayout*>(pLayout))
        return Neighbour(box, nIndex, bAfter ? 1 : -1);
    return nullptr;
}

bool FirstInRow(QLayout* pLayout, int nIndex)
{
    auto* box = qobject_cast<QBoxLayout*>(pLayout);
    if (!box || (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft))
        return false;
    for (int i = 0; i < nIndex; ++i)
        if (!box->itemAt(i)->spacerItem())
            return false;
    return true;
}

// The widget before (or after) another in its layout: on its left, or
// above it in a column. A field first in a row of its own ("[type] [...]")
// has the one before that row.
QWidget* WidgetBeside(QWidget* pWidget, bool bAfter)
{
    QWidget* parent = pWidget->parentWidget();
    QLayout* root = parent ? parent->layout() : nullptr;
    QLayout* layout = HoldingLayout(root, pWidget);
    if (!layout)
        return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout))
        return bAfter ? nullptr : form->labelForField(pWidget);
    const int index = layout->indexOf(pWidget);
    if (QWidget* beside = ItemBeside(layout, index, bAfter))
        return beside;
    if (bAfter || layout == root || !FirstInRow(layout, index))
        return nullptr;
    QLayout* around = LayoutAround(root, layout);
    return around ? ItemBeside(around, around->indexOf(layout), false) : nullptr;
}

bool IsPlainLabel(const QLabel* pLabel)
{
    // Rich text or a picture names nothing; an ampersand would turn into a
    // shortcut of the label's buddy.
    return pLabel && !pLabel->text().contains(QLatin1Char('&')) && pLabel->textFormat() != Qt::RichText
           && !(pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(pLabel->text()));
}

// The label a field or check box is read with: for a field the one before
// it; for a text-less check box the caption after it. One that already
// names another control or says no word is left alone.
QLabel* LabelBeside(QWidget* pWidget, bool bAfter)
{
    auto* label = qobject_cast<QLabel*>(WidgetBeside(pWidget, bAfter));
    if (!IsPlainLabel(label) || label->buddy() || !HasWord(label->text()))
        return nullptr;
    return label;
}

QString SwitchBeside(QWidget* pField)
{
    QWidget* beside = WidgetBeside(pField, false);
    if (auto* button = qobject_cast<QAbstractButton*>(beside))
        return (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) ? button->text().remove(QLatin1Char('&')).simplified() : QString();
    // A check box drawn as a box and a caption of its own.
    if (beside && beside->findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* caption = beside->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly); caption && HasWord(caption->text()))
            return caption->text().simplified();
    return QString();
}

// The end field of a range ("Time [start] ~ [end]"): named after the
// start's label, as its end.
QString RangeEndName(QWidget* pField)
{
    auto* separator = qobject_cast<QLabel*>(WidgetBeside(pField, false));
    if (!separator || separator->text().trimmed().isEmpty() || HasWord(separator->text()))
        return QString();
    QWidget* start = WidgetBeside(separator, false);
    auto* label = start && IsNamedField(start) ? qobject_cast<QLabel*>(WidgetBeside(start, false)) : nullptr;
    if (!IsPlainLabel(label) || (label->buddy() && label->buddy() != start) || !HasWord(label->text()))
        return QString();
    return QCoreApplication::translate("AccessibleNames", "%1 (to)").arg(label->text().simplified());
}

bool HasOwnName(const QWidget* w)
{
    return !w->accessibleName().isEmpty() && w->property(kGivenName).toString() != w->accessibleName();
}

// Picture-only buttons the style sheets draw by their object name, in
// many places, without a tip: what each one is called.
struct PictureButton
{
    const char* szObjectName;
    const char* szName;
};
const PictureButton kPictureButtons[] = {
    {"MoreTabBtn", QT_TRANSLATE_NOOP("AccessibleNames", "More Pages")},
    {"btnYearPrevious", QT_TRANSLATE_NOOP("AccessibleNames", "Previous Year")},
    {"btnYearNext", QT_TRANSLATE_NOOP("AccessibleNames", "Next Year")},
    {"btnMonthPrevious", QT_TRANSLATE_NOOP("AccessibleNames", "Previous Month")},
    {"btnMonthNext", QT_TRANSLATE_NOOP("AccessibleNames", "Next Month")},
    {"btnCalendarInSelectWgt", QT_TRANSLATE_NOOP("AccessibleNames", "Choose Dates")},
    {"btnTimeInCalendar", QT_TRANSLATE_NOOP("AccessibleNames", "Choose Time")},
    {"BtnAlarmType", QT_TRANSLATE_NOOP("AccessibleNames", "Choose Alarm Types")},
    {"btnEmapPre", QT_TRANSLATE_NOOP("AccessibleNames", "Map Preview")},
    {"btnAddWallgroud", QT_TRANSLATE_NOOP("AccessibleNames", "Add Video Wall")},
    {"btnWallOperategrond1", QT_TRANSLATE_NOOP("AccessibleNames", "Video Walls")},
    {"btnScreen1", QT_TRANSLATE_NOOP("AccessibleNames", "1-Window")},
    {"btnScreen4", QT_TRANSLATE_NOOP("AccessibleNames", "4-Window")},
    {"btnScreen9", QT_TRANSLATE_NOOP("AccessibleNames", "9-Window")},
    {"btnScreen16", QT_TRANSLATE_NOOP("AccessibleNames", "16-Window")},
    {"btnPrevInPlay", QT_TRANSLATE_NOOP("AccessibleNames", "Previous")},
    {"btnNextInPlay", QT_TRANSLATE_NOOP("AccessibleNames", "Next")},
    {"FaceLiveHideBtn", QT_TRANSLATE_NOOP("AccessibleNames", "Show or Hide the Panel")},
    {"DeviceLiveHideBtn", QT_TRANSLATE_NOOP("AccessibleNames", "Show or Hide the Panel")},
    {"btnHideVertical", QT_TRANSLATE_NOOP("AccessibleNames", "Show or Hide the Panel")},
    {"btnHideVertical_Left", QT_TRANSLATE_NOOP("AccessibleNames", "Show or Hide the Panel")},
    {"btnHideMenu", QT_TRANSLATE_NOOP("AccessibleNames", "More Items")},
};

QString PictureButtonName(const QAbstractButton* pButton)
{
    const QString name = pButton->objectName();
    for (const PictureButton& b : kPictureButtons)
        if (name == QLatin1String(b.szObjectName))
            return QCoreApplication::translate("AccessibleNames", b.szName);
    return QString();
}

void NameButtonByTip(QAbstractButton* pButton)
{
    if (!pButton->text().isEmpty() || HasOwnName(pButton))
        return;
    QString tip = PlainTip(pButton->toolTip());
    if (tip.isEmpty())
        tip = PictureButtonName(pButton);
    if (tip.isEmpty() && pButton->accessibleName().isEmpty())
        return;
    pButton->setAccessibleName(tip);
    pButton->setProperty(kGivenName, tip);
}

// Of two factories for a class the last installed answers, and the
// application installs its own at the end of its constructor, after this
// library's start-up function: ours is installed at the first polish.
void AnswerFirst()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    QAccessible::installFactory(&InterfaceFor);
}

// A combo box given items before the first widget was polished may have
// Qt's interface already (its value change asks for one): replaced before
// the box is first shown, when nothing holds it yet.
void TakeOwnInterface(QComboBox* pCombo)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pCombo);
    if (iface && !dynamic_cast<ComboAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

class NameOnPolish : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type type = pEvent->type();
        if (!pWatched->isWidgetType())
            return false;
        if (type == QEvent::Polish) {
            AnswerFirst();
            if (auto* combo = qobject_cast<QComboBox*>(pWatched))
                TakeOwnInterface(combo);
            AccessibleNames::Fill(static_cast<QWidget*>(pWatched));
        } else if (type == QEvent::ToolTipChange) {
            if (auto* button = qobject_cast<QAbstractButton*>(pWatched))
                NameButtonByTip(button);
        } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            TellCellFocus(static_cast<QWidget*>(pWatched));
        } else if (type == QEvent::Show && IsItemView(static_cast<QWidget*>(pWatched))) {
            // A view is often polished while its page is still being put
            // together, before it is on its tab: named again when it shows.
            AccessibleNames::Fill(static_cast<QWidget*>(pWatched));
        }
        return false;
    }
};

void InstallAccessibleNames()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    qApp->installEventFilter(new NameOnPolish(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallAccessibleNames)

namespace AccessibleNames {

void Fill(QWidget* pWidget)
{
    auto* button = qobject_cast<QAbstractButton*>(pWidget);
    const bool textlessCheck = (qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget)) && button->text().isEmpty();
    if (button && !textlessCheck) {
        NameButtonByTip(button);
        return;
    }
    // A name this module gave may be bettered (a view shown on its tab by now).
    if ((!textlessCheck && !IsNamedField(pWidget)) || HasOwnName(pWidget))
        return;
    QString given;
    if (QLabel* label = LabelBeside(pWidget, textlessCheck)) {
        // Qt's tables and trees read no buddy: they take the label's text.
        if (!IsItemView(pWidget)) {
            label->setBuddy(pWidget);
            return;
        }
        given = label->text().simplified();
    }
    if (given.isEmpty() && !textlessCheck)
        given = RangeEndName(pWidget);
    // A field a check box before it turns on ("[x] Turn On At [08:00]").
    if (given.isEmpty() && !textlessCheck)
        given = SwitchBeside(pWidget);
    // A table, tree or list without a label is called by the tab it shows
    // on, else by the page or panel holding it.
    if (given.isEmpty() && IsItemView(pWidget))
        given = TabTextOf(pWidget);
    if (given.isEmpty() && IsItemView(pWidget))
        given = NamedHolder(pWidget);
    if (!given.isEmpty()) {
        pWidget->setAccessibleName(given);
        pWidget->setProperty(kGivenName, given);
    }
}

void SetRole(QWidget* pWidget, QAccessible::Role eRole)
{
    pWidget->setProperty(kRole, int(eRole));
}

void SetSelected(QWidget* pWidget, bool bSelected)
{
    if (pWidget->property(kSelected).toBool() == bSelected && pWidget->property(kSelected).isValid())
        return;
    pWidget->setProperty(kSelected, bSelected);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(pWidget, changed);
    QAccessible::updateAccessibility(&event);
}

QString NameOf(QWidget* pWidget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pWidget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace AccessibleNames
