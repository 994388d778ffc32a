#pragma once
// "Realtime Monitoring" of the face access page: live video of up to four
// access cameras beside cards of the last ten passes at the terminals, a
// detail dialog for any card, adding a captured face to person libraries,
// and for a pass without a mask or at or above the temperature threshold a
// face pop-up (at most one every 3 s) and an alarm mail.

#include "framework/pageform.h"

#include "beans/Alarm.h"
#include "Observer.h"
#include "core/service_events.h"

class CFaceInfo;
class CFaceRecordLogInfo;
class CPreventionParam;

class AccessLiveChnPanel;
class AccessRecordDetail;
class AccessSnapInfoShow;
class CustomTranPicBtn;
class LiveVideoManager;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class PopupThrottle;
class SendEmailThread;
class VideoCtrlPanelBtn;

class AccessLiveForm : public PageForm
{
    Q_OBJECT
public:
    static constexpr int kMaxCards = 10;
    static constexpr int kPopupThrottleMs = 3000;

    explicit AccessLiveForm(QWidget* parent = nullptr);
    ~AccessLiveForm() override;

    void InitPage() override;
    void OnPageClose() override;
    void EndFullScreen() override;

    // The alarm check of a pass that got a card.
    void CheckAlarm(const CFaceRecordLogInfo& oRecord);
    static QString GetMaskText(int nMaskType);
    // The alarm letter of a pass (all values HTML-escaped).
    static CEmailLetter BuildLetter(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);

    QListWidget* CardList() const { return listWidget; }
    AccessSnapInfoShow* CardAt(int nRow) const;
    AccessRecordDetail* DetailDialog() const { return m_pDetail; }
    AccessLiveChnPanel* ChannelPanel() const { return oGroup; }
    LiveVideoManager* VideoManager() const { return oVideoPlay; }
    PopupThrottle* Throttle() const { return m_pThrottle; }
    SendEmailThread* MailThread() const { return m_pMail; }
    bool IsFullScreen() const { return m_bFullScreen; }
    // Face pop-ups raised so far (the throttle lets one through every 3 s).
    int PopupCount() const { return m_nPopups; }
    // Replaces the mail thread (tests; the page owns it).
    void SetMailThread(SendEmailThread* pThread);
    // Removes "EmailPic/" of a data folder; nothing for an empty path.
    static bool RemoveEmailPictures(const QString& strDataPath);

public slots:
    void slotHideDevTable();
    void slotFullScreen();
    void slotFullScreenTimeout();
    void slotSnapInfoClicked(COMMON_ID lAlarmId);
    void slotReportEvent(const SvcEvent& ev);
    void slotSnapDetailShow(bool bShowPreNext, COMMON_ID lAlarmId, int lEventType);
    void SetCustomListWidgetItem(int nIndex);
    void slotAddFaceToLib(CFaceInfo& oFace);
    void slotBtnConfigClicked();
    void slotTempTypeChanged(bool bCentigrade);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;

private:
    void BuildForm();
    void AddSnapCard(const CFaceRecordLogInfo& oRecord);
    void UpdateFullButton();

    bool m_bFullScreen = false;
    QRect m_rcFullScreen;
    int m_nPopups = 0;
    AccessRecordDetail* m_pDetail = nullptr;
    SendEmailThread* m_pMail = nullptr;
    PopupThrottle* m_pThrottle = nullptr;

    QFrame* frameleft = nullptr;
    QFrame* frameHideDown = nullptr;
    QPushButton* btnHideDown = nullptr;
    AccessLiveChnPanel* oGroup = nullptr;
    QFrame* LiveFrm = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QFrame* blankframe = nullptr;
    QFrame* toolbar = nullptr;
    VideoCtrlPanelBtn* btnLayout01 = nullptr;
    VideoCtrlPanelBtn* btnLayout03 = nullptr;
    VideoCtrlPanelBtn* btnLayout04 = nullptr;
    VideoCtrlPanelBtn* btnCloseAll = nullptr;
    VideoCtrlPanelBtn* btnSnapAll = nullptr;
    VideoCtrlPanelBtn* btnFull = nullptr;
    QFrame* borderFrame = nullptr;
    QFrame* frame_2 = nullptr;
    CustomTranPicBtn* btnAcsConfig = nullptr;
    QListWidget* listWidget = nullptr;
};
