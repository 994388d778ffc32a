#include "devcloud.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

DevCloud::DevCloud(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("oPageCloud"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Cloud Device"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}

void DevCloud::InitPage()
{
}
