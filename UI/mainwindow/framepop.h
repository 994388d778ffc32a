#pragma once
// The pop-up panel just above the main window's status bar: page 0 the
// latest alarms, page 1 the history of notification messages, with the
// alarm-sound switch and the "Display Link Video" option.

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtWidgets/QDialog>

#include <atomic>

class CustomCheck;
class Frame;
class PopAlarmList;
class PopInfoList;
class QLabel;
class QPushButton;
class QStackedWidget;

class FramePop : public QDialog, public IObserver<int>
{
    Q_OBJECT
public:
    explicit FramePop(QWidget* parent = nullptr);
    ~FramePop() override;

    void OnNotify(int* pState) override;

    void SetFrame(Frame* pFrame);
    void ClearAlarms();
    // True while the panel is meant to be open.
    bool IsShown() const { return m_bShown; }
    // The "Display Link Video" option: alarms may open the alarm view.
    bool IsShowLinkView() const { return m_bLinkView; }
    bool IsSoundOn() const { return m_bSound.load(); }
    // 0 the alarm page, 1 the message page, anything else hides the panel.
    void ShowPage(int nPage);
    int CurrentPage() const;
    QPushButton* SoundButton() const { return m_pSoundBtn; }
    CustomCheck* LinkViewCheck() const { return m_pLinkView; }
    QLabel* TitleLabel() const { return m_pTitle; }
    PopInfoList* MessageList() const { return m_pMsgList; }

signals:
    void show_alarm_record();
    void alarmSound_changed();
    void showViewSig(bool bShow);

public slots:
    void showAlarmWin_slot();
    void OnShowHistoryMsg();
    void showAlarmRecord();
    void UpdateAlarmSound();
    void on_pushButton_clicked();
    void on_btnAlarmSound_clicked();
    void showLinkView(bool bShow);
    void OnReportEvent(const SvcEvent& ev);

private:
    bool m_bLinkView = true;
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pSoundBtn = nullptr;
    CustomCheck* m_pLinkView = nullptr;
    QStackedWidget* m_pStack = nullptr;
    PopAlarmList* m_pAlarmList = nullptr;
    PopInfoList* m_pMsgList = nullptr;
    // Written on the library's thread, read on the GUI thread.
    std::atomic<bool> m_bSound{false};
    bool m_bShown = false;
};
