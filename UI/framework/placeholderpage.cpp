#include "placeholderpage.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

void FillPlaceholderPage(QWidget* pPage, const QString& strTitle)
{
    auto* layout = new QVBoxLayout(pPage);
    layout->addStretch(1);
    auto* title = new QLabel(strTitle, pPage);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* text = new QLabel(QCoreApplication::translate("PlaceholderPage", "This module is not available in this version yet."), pPage);
    text->setObjectName(QStringLiteral("PagePlaceholderText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch(1);
}
