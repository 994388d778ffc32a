#include "alarmviewwidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

AlarmViewWidget::AlarmViewWidget(int nLayout, QWidget* parent) : QWidget(parent), m_nLayout(nLayout)
{
    setObjectName(QStringLiteral("AlarmViewWidget"));
    setWindowTitle(tr("Alarm Live View"));
    resize(960, 600);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Alarm Live View"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
