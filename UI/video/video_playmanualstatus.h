#pragma once
// The central-recording overlay at the top left of a video window.

#include <QtWidgets/QWidget>

class QLabel;

class video_playmanualstatus : public QWidget
{
    Q_OBJECT
public:
    explicit video_playmanualstatus(QWidget* parent);

    void SetCentralRecord(bool bOn);
    bool IsCentralRecord() const { return bCentral; }

signals:
    void size_changed();
    void setCtrlPanel();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QLabel* labelCentral;
    bool bCentral = false;
};
