#include "devcloud.h"

#include "framework/placeholderpage.h"

DevCloud::DevCloud(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("oPageCloud"));
    FillPlaceholderPage(this, tr("Cloud Device"));
}

void DevCloud::InitPage()
{
}
