/*
 * Builds a small frameless pop-up with a column of four buttons, one for each linkage type. The
 * by-name slots all lead to Choose, which reports the type and then hides the pop-up. The pop-up
 * also filters its own events, to hide when its window loses activation. One button can be left
 * out before showing, and the pop-up then shrinks to fit.
 */
#include "video/videolinkball.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

VideoLinkBall::VideoLinkBall(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoLinkBall"));
    resize(38, 104);
    setWindowTitle(QString());
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    auto make = [&](const char* szName, const QString& strTip) {
        auto* b = new QPushButton(frame);
        b->setObjectName(QLatin1String(szName));
        b->setToolTip(strTip);
        b->setFixedSize(24, 24);
        column->addWidget(b);
        return b;
    };
    btnAuto = make("btnAuto", tr("Auto-Track"));
    btnManual = make("btnManual", tr("Track"));
    btnRect = make("btnRect", tr("Drag to Zoom"));
    btnClick = make("btnClick", tr("Link"));
    // Binds the on_btn..._clicked slots by object name, so it has to run before the buttons are
    // renamed below; afterwards no name would match and clicks would do nothing.
    QMetaObject::connectSlotsByName(this);
    // Makes the pop-up a window of its own despite its parent: it is placed in screen coordinates
    // and receives WindowDeactivate.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    // The style sheet gives the buttons their pictures by these names.
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    btnAuto->setObjectName(QStringLiteral("LinkAuto"));
    btnManual->setObjectName(QStringLiteral("LinkManual"));
    btnRect->setObjectName(QStringLiteral("LinkRect"));
    btnClick->setObjectName(QStringLiteral("LinkClick"));
    adjustSize();
}

void VideoLinkBall::on_btnAuto_clicked() { Choose(0); }
void VideoLinkBall::on_btnManual_clicked() { Choose(1); }
// The numbers do not follow the column: the third button reports 3 and the fourth 2.
void VideoLinkBall::on_btnRect_clicked() { Choose(3); }
void VideoLinkBall::on_btnClick_clicked() { Choose(2); }

void VideoLinkBall::Choose(int nType)
{
    emit sig_SelLinkType(static_cast<VIDEO_LINK_BALL_E>(nType));
    hide();
}

void VideoLinkBall::SetManualVisible(bool bVisible)
{
    btnManual->setVisible(bVisible);
    // Hidden between uses: the layouts are brought up to date before sizing.
    QWidget* frame = btnManual->parentWidget();
    frame->layout()->invalidate();
    frame->updateGeometry();
    layout()->invalidate();
    // From the layout figures, four buttons need 4*24 + 3*2 + 2*2 = 106 px in height, and three
    // need 80.
    adjustSize();
}

bool VideoLinkBall::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
