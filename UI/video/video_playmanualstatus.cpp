#include "video_playmanualstatus.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

video_playmanualstatus::video_playmanualstatus(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("video_playmanualstatus"));
    setAttribute(Qt::WA_StyledBackground);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    labelCentral = new QLabel(tr("Central Recording"), this);
    labelCentral->setObjectName(QStringLiteral("labelCentralRecord"));
    pLayout->addWidget(labelCentral);
    setFixedSize(80, 16);
    hide();
}

void video_playmanualstatus::SetCentralRecord(bool bOn)
{
    if (bCentral == bOn)
        return;
    bCentral = bOn;
    setVisible(bOn);
    emit size_changed();
}

void video_playmanualstatus::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    emit setCtrlPanel();
}

void video_playmanualstatus::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    emit setCtrlPanel();
}

void video_playmanualstatus::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    emit setCtrlPanel();
}
