#include "video_playmanualstatus.h"

#include <QtGui/QMovie>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

video_playmanualstatus::video_playmanualstatus(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("video_playmanualstatus"));
    resize(400, 16);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    labelManualStaus = new QLabel(this);
    labelManualStaus->setObjectName(QStringLiteral("labelManualStaus"));
    labelManualStaus->setFixedSize(16, 16);
    horizontalLayout->addWidget(labelManualStaus);
    labelManualExplain = new QLabel(this);
    labelManualExplain->setObjectName(QStringLiteral("labelManualExplain"));
    labelManualExplain->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    labelManualExplain->setMinimumSize(64, 16);
    labelManualExplain->setMaximumHeight(16);
    horizontalLayout->addWidget(labelManualExplain);
    labelManualStaus->hide();
    labelManualExplain->hide();
    pMovie = new QMovie(QStringLiteral(":/piccommon/gif/recording.gif"));
    labelManualStaus->setMovie(pMovie);
    pMovie->start();
    labelManualExplain->setText(tr("Central Recording"));
}

video_playmanualstatus::~video_playmanualstatus() { delete pMovie; }

void video_playmanualstatus::SetCentralRecord(bool bOn)
{
    bCentralRecord = bOn;
    Relayout();
}

void video_playmanualstatus::Relayout()
{
    if (bCentralRecord) {
        labelManualStaus->show();
        labelManualExplain->show();
        show();
        resize(80, height());
    } else {
        labelManualStaus->hide();
        labelManualExplain->hide();
        hide();
        resize(1, height());
    }
    repaint();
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
