#pragma once
// The dark layer laid over a wall column while a window sequence or a scene
// plan runs: pause / resume and stop in its centre. It only reports the
// presses; its owner runs the sequence and says whether it is paused. While
// it shows, the covered widget cannot be closed.

#include <QtWidgets/QPushButton>

class PauseAndResumeBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PauseAndResumeBtn(QWidget* parent = nullptr) : QPushButton(parent) {}

signals:
    // A left press: true asks to pause, false to resume. The button's own
    // checked state changes only through its owner.
    void btn_left_clicked(bool bPause);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class WallPatrolProgress : public QWidget
{
    Q_OBJECT
public:
    explicit WallPatrolProgress(QWidget* pCovered);

    void SetPaused(bool bPaused);
    void SetPauseDisabled(bool bDisabled);

    PauseAndResumeBtn* PauseButton() const { return m_pBtnPause; }
    QPushButton* StopButton() const { return m_pBtnStop; }

signals:
    void pause_progress(bool bPause);
    void stop_progress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pCovered = nullptr;
    PauseAndResumeBtn* m_pBtnPause = nullptr;
    QPushButton* m_pBtnStop = nullptr;
};
