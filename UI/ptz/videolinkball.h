#pragma once
// The box-dome link pop-up of a window's toolbar: four link types; a choice
// hides the pop-up and is reported.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class QPushButton;

class VideoLinkBall : public QWidget
{
    Q_OBJECT
public:
    explicit VideoLinkBall(QWidget* parent);

    QPushButton* btnAuto;
    QPushButton* btnManual;
    QPushButton* btnRect;
    QPushButton* btnClick;

signals:
    void sig_SelLinkType(VIDEO_LINK_BALL_E enType);

public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(VIDEO_LINK_BALL_E enType);
};
