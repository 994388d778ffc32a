#include "liveform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

LiveForm::LiveForm(int nScreenId, QWidget* parent) : PageForm(parent), m_nScreenId(nScreenId)
{
    setObjectName(QStringLiteral("LiveForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Live View"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    connect(this, &LiveForm::recover_history, this, [this](std::list<CHN_ID>& listChnId) { m_listHistory = listChnId; });
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& listChnId)
{
    emit recover_history(listChnId);
}
