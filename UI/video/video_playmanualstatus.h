#pragma once
// The central-recording overlay at the top left of a video window.

#include <QtWidgets/QWidget>

class QLabel;
class QMovie;

class video_playmanualstatus : public QWidget
{
    Q_OBJECT
public:
    explicit video_playmanualstatus(QWidget* parent);
    ~video_playmanualstatus() override;

    void SetCentralRecord(bool bOn);
    bool IsCentralRecord() const { return bCentralRecord; }

    QLabel* labelManualStaus;
    QLabel* labelManualExplain;

signals:
    void size_changed();
    void setCtrlPanel();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Relayout();

    QMovie* pMovie;
    bool bCentralRecord = false;
};
