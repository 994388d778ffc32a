#pragma once
// The add-device guide: shown after login when no encoding device exists
// (and from the title bar's "Config Wizard"). The user gives one login for
// the devices found on the network, the ticked devices are added in the
// background within the limit of 64 encoding devices, and the first device
// the service then reports is played on live page 1.

#include "framework/dialogex.h"

#include "Observer.h"
#include "beans/Device.h"

#include <QtCore/QList>

#include <atomic>

class SvcEvent;
class CustomEdit;
class CustomComBtn;
class CustomMainBtn;
class DevAddThread;
class DevSearchForm;
class QFrame;

class GuideAddDev : public DialogEx
{
    Q_OBJECT
public:
    explicit GuideAddDev(QWidget* parent = nullptr);
    ~GuideAddDev() override;

    // The first device reported after an accepted guide.
    void OnServiceEvent(const SvcEvent& ev);

    // Arms the guide to report the next device added, to be played live.
    void SetWaitPlayLive(bool bWait) { m_bWaitPlayLive.store(bWait); }
    bool IsWaitPlayLive() const { return m_bWaitPlayLive.load(); }

    void LoadLoginInfo();
    static void SaveLoginInfo(const QString& strUser, const QString& strPassword);
    // The login a new installation offers: a setting of its own, in
    // res/device_login.ini beside the client.
    static bool DefaultLogin(QString& strUser, QString& strPassword);
    void RunThread(DevAddThread* pThread);
    // Adds the devices ticked in the discovery list with the login of the
    // edits (the part of "Add" after the list gave its ticked devices).
    void AddDevices(QList<CDeviceBean> listDev);
    bool IsAdding() const { return m_pThread != nullptr; }

    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }
    DevSearchForm* SearchForm() const { return m_pSearch; }

signals:
    void sigGuideGotoPlayLive(qint64 lChnId);

private slots:
    void slotBtnAdd();
    void slotBtnCancel();
    void slotCloseWindow();
    void slotTaskFinished();

private:
    DevAddThread* m_pThread = nullptr;
    std::atomic<bool> m_bWaitPlayLive{false};
    CustomEdit* m_pUser = nullptr;
    CustomEdit* m_pPassword = nullptr;
    QFrame* m_pSearchFrame = nullptr;
    DevSearchForm* m_pSearch = nullptr;
    CustomMainBtn* m_pAddBtn = nullptr;
    CustomComBtn* m_pCancelBtn = nullptr;
};
