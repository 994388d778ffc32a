#include "videoplaydlg.h"

#include <QtGui/QResizeEvent>

VideoPlayDlg::VideoPlayDlg(bool bFlag, QWidget* parent) : QDialog(parent), m_bFlag(bFlag)
{
    // Without a window type: inside a holder it is an ordinary child.
    setWindowFlags(Qt::FramelessWindowHint);
    setAcceptDrops(false);
    m_pVideo = new QWidget(this);
    m_pVideo->setObjectName(QStringLiteral("VideoPlay"));
    m_pVideo->setAcceptDrops(false);
    m_pVideo->setGeometry(rect());
}

VideoPlayDlg::~VideoPlayDlg() = default;

void VideoPlayDlg::StopPlay()
{
    // Nothing plays in the empty pane.
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    m_pVideo->setGeometry(0, 0, event->size().width(), event->size().height());
    QDialog::resizeEvent(event);
}
