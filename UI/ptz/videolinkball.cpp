/*
 * Builds a frameless column of four fixed-size buttons, each tied to one link type. A click goes
 * through Choose, which hides the widget before it emits the type, while losing the activation
 * hides it with nothing emitted. The widget filters its own events to notice that loss.
 */
#include "videolinkball.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

VideoLinkBall::VideoLinkBall(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoLinkBall"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PopWindBackgroud"));
    pOuter->addWidget(pFrame);
    auto* pLayout = new QVBoxLayout(pFrame);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->setSpacing(2);
    auto make = [&](const char* szName, const QString& strTip, VIDEO_LINK_BALL_E enType) {
        auto* pBtn = new QPushButton(pFrame);
        pBtn->setObjectName(QLatin1String(szName));
        pBtn->setToolTip(strTip);
        pBtn->setFixedSize(24, 24);
        pLayout->addWidget(pBtn);
        // The inner lambda copies enType, because the parameter of make is gone by the time of a
        // click.
        connect(pBtn, &QPushButton::clicked, this, [this, enType] { Choose(enType); });
        return pBtn;
    };
    btnAuto = make("LinkAuto", tr("Auto-Track"), static_cast<VIDEO_LINK_BALL_E>(0));
    btnManual = make("LinkManual", tr("Track"), static_cast<VIDEO_LINK_BALL_E>(1));
    // Type 3 stands above type 2 on screen, so a button's position does not give its type.
    btnRect = make("LinkRect", tr("Drag to Zoom"), static_cast<VIDEO_LINK_BALL_E>(3));
    btnClick = make("LinkClick", tr("Link"), static_cast<VIDEO_LINK_BALL_E>(2));
    installEventFilter(this);
    adjustSize();
}

void VideoLinkBall::Choose(VIDEO_LINK_BALL_E enType)
{
    hide();
    emit sig_SelLinkType(enType);
}

bool VideoLinkBall::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}
