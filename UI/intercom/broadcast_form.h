#pragma once
// The broadcast form of the audio page: a checkable tree of the audio
// channels of broadcast-capable devices, the broadcast list of at most 128
// channels with each channel's type and broadcast status, and the audio
// control bar that starts and stops the broadcast of the microphone to the
// whole list. While no broadcast runs the list is the form's own; while one
// runs the service's list is shown and every change is sent to it. The page
// keeps the form hidden; it still stops a broadcast at every login and when
// the page closes, and follows the voice state and the broadcast events.

#include "framework/logicdevicepanel.h"

#include "beans/Common.h"
#include "beans/Device.h"
#include "beans/Av.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <list>

class CustomIconBtn;
class CustomMainBtn;
class CustomTableWdt;
class IntercomPlayCtrl;
class QPushButton;
class SearchEdit;

// The checkable channel tree of the broadcast form: nothing drags out of it.
class BroadcastPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit BroadcastPanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

class BroadcastForm : public QWidget
{
    Q_OBJECT
public:
    explicit BroadcastForm(QWidget* parent = nullptr);
    ~BroadcastForm() override;

    void InitForm();
    void SetVoiceState(const CVoiceStateInfo& oState);

    BroadcastPanel* Tree() const { return oGroup; }
    CustomTableWdt* Table() const { return tableWidget; }
    // A refresh asked for on a service event is still to come.
    bool IsRefreshPending() const { return m_bRefreshPending; }
    IntercomPlayCtrl* PlayCtrl() const { return oPlayCtrl; }
    SearchEdit* Search() const { return oSearchEdit; }
    const QList<CHN_ID>& Channels() const { return m_lstChnId; }

signals:

public slots:
    // From the control bar; the page stops the broadcast with false.
    void OnCtrlBroadcast(bool bStart);

private slots:
    void onFilter(QString str);
    void on_btnAdd_clicked();
    void OnDelChn();
    void OnSetMute(bool bMute);
    void OnSetSilent(bool bSilent);
    void OnSetMicVol();
    void OnSetMicVolTimer(int nVolume);
    void OnSetSpeakerVol(int nVolume);
    bool InsertRow(CBatchTaskResult oBroadcastChn);
    void RefreshStatus();
    void OnComboxSelChanged(int nIndex);
    void on_btnDel_clicked();
    void OnReportEvent(const SvcEvent& ev);
    void OnRefreshBroadcast();
    void OnRefreshChnList();

private:
    void RebuildTable(const std::list<CBatchTaskResult>& listEntries);
    void RebuildFromOwnList();
    // Sends the new list while a broadcast runs, else shows it.
    void ApplyList(const QList<CHN_ID>& listChn);
    int RowOfCellWidget(QWidget* pWidget) const;
    static bool IsVoiceRequestPending();
    bool ConfirmStopTwoWayAudio();
    bool BroadcastRunning() const;

    BroadcastPanel* oGroup = nullptr;
    CustomMainBtn* btnAdd = nullptr;
    QPushButton* btnList = nullptr;
    CustomIconBtn* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    CustomTableWdt* tableWidget = nullptr;
    IntercomPlayCtrl* oPlayCtrl = nullptr;

    QString m_strFilter;
    QList<CHN_ID> m_lstChnId;
    CVoiceStateInfo m_oVoiceState;
    bool m_bRefreshPending = false;
    int m_bCanSetMicVol = 1;
    int m_nMicVol = 0;
    std::list<tagEventGroup> m_lstEventGroup;
};
