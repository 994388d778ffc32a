#pragma once
// The box-dome linkage pop-up of a window's toolbar: four linkage types; a
// choice is reported and hides the pop-up, as does a click elsewhere.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class QFrame;
class QPushButton;

class VideoLinkBall : public QWidget
{
    Q_OBJECT
public:
    explicit VideoLinkBall(QWidget* parent);

    // Manual tracking is offered while the window tracks.
    void SetManualVisible(bool bVisible);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPushButton* btnAuto;
    QPushButton* btnManual;
    QPushButton* btnRect;
    QPushButton* btnClick;

signals:
    void sig_SelLinkType(VIDEO_LINK_BALL_E enType);

private slots:
    void on_btnAuto_clicked();
    void on_btnManual_clicked();
    void on_btnRect_clicked();
    void on_btnClick_clicked();

private:
    void Choose(int nType);
};
