#include "keyboardwidget.h"

#include "framework/placeholderpage.h"

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("oPageKeybard"));
    FillPlaceholderPage(this, tr("Network Keyboard"));
}
