#include "playbackform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

PlayBackForm::PlayBackForm(int nPlayArea, QWidget* parent) : PageForm(parent), m_nPlayArea(nPlayArea)
{
    setObjectName(QStringLiteral("PlayBackForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Playback"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
