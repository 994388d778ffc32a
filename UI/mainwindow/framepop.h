#pragma once
// The pop-up panel above the main window's status bar: page 0 the latest
// alarms, page 1 the history of notification messages. So far it carries
// the page switching the notification pop-up needs; the alarm list, the
// message list and the alarm-sound controls come with their subsystems.

#include <QtWidgets/QDialog>

class QLabel;
class QStackedWidget;

class FramePop : public QDialog
{
    Q_OBJECT
public:
    explicit FramePop(QWidget* parent = nullptr);

    // True while the panel is meant to be open.
    bool IsShown() const { return m_bShown; }
    // 0 the alarm page, 1 the message page, anything else hides the panel.
    void ShowPage(int nPage);
    int CurrentPage() const;

public slots:
    // Opens the alarm page, or closes it when it is open.
    void showAlarmWin_slot();
    // Opens the message page unless it is open already.
    void OnShowHistoryMsg();

private slots:
    void on_pushButton_clicked();

private:
    bool m_bShown = false;
    QLabel* m_pTitle = nullptr;
    QStackedWidget* m_pStack = nullptr;
};
