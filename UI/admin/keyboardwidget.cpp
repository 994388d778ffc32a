#include "keyboardwidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("oPageKeybard"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Network Keyboard"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
