#include "accessible_names.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QAccessible>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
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
#include <QtWidgets/QTextEdit>

namespace {

// The name this module gave, kept to tell it from one set in code.
const char kGivenName[] = "corvaneGivenAccessibleName";

QString PlainTip(const QString& strTip)
{
    const QString plain = Qt::mightBeRichText(strTip) ? QTextDocumentFragment::fromHtml(strTip).toPlainText() : strTip;
    return plain.simplified();
}

bool IsNamedField(const QWidget* w)
{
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

// The label a field or check box is read with: for a field the one before
// it (on its left, or above it in a column); for a text-less check box the
// caption after it.
QLabel* LabelBeside(QWidget* pWidget, bool bAfter)
{
    QWidget* parent = pWidget->parentWidget();
    QLayout* layout = parent ? HoldingLayout(parent->layout(), pWidget) : nullptr;
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(pWidget);
    QWidget* beside = nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        beside = form->labelForField(pWidget);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        const int next = bAfter ? column + columnSpan : column - 1;
        if (QLayoutItem* item = next >= 0 ? grid->itemAtPosition(row, next) : nullptr)
            beside = item->widget();
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        beside = Neighbour(box, index, bAfter ? 1 : -1);
    }
    auto* label = qobject_cast<QLabel*>(beside);
    // A label that already names another control, shows rich text or a
    // picture, or carries an ampersand (which as a buddy's label would
    // turn into a shortcut) is left alone.
    if (!label || label->buddy() || label->text().trimmed().isEmpty() || label->text().contains(QLatin1Char('&'))
        || label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return nullptr;
    return label;
}

bool HasOwnName(const QWidget* w)
{
    return !w->accessibleName().isEmpty() && w->property(kGivenName).toString() != w->accessibleName();
}

void NameButtonByTip(QAbstractButton* pButton)
{
    if (!pButton->text().isEmpty() || HasOwnName(pButton))
        return;
    const QString tip = PlainTip(pButton->toolTip());
    if (tip.isEmpty() && pButton->accessibleName().isEmpty())
        return;
    pButton->setAccessibleName(tip);
    pButton->setProperty(kGivenName, tip);
}

class NameOnPolish : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type type = pEvent->type();
        if ((type == QEvent::Polish || type == QEvent::ToolTipChange) && pWatched->isWidgetType()) {
            if (type == QEvent::Polish)
                AccessibleNames::Fill(static_cast<QWidget*>(pWatched));
            else if (auto* button = qobject_cast<QAbstractButton*>(pWatched))
                NameButtonByTip(button);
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
    if ((!textlessCheck && !IsNamedField(pWidget)) || !pWidget->accessibleName().isEmpty())
        return;
    if (QLabel* label = LabelBeside(pWidget, textlessCheck))
        label->setBuddy(pWidget);
}

QString NameOf(QWidget* pWidget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pWidget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace AccessibleNames
