#pragma once
// The audio channel tree of the two-way audio tab: the organisation (or
// device) tree with only the audio channels the service offers for two-way
// audio. The channel in two-way audio carries the intercom sign; a left
// click reports the selection, a double click on an online audio channel
// asks for a talk, and online audio channels drag onto the tab's video.

#include "framework/logicdevicepanel.h"
#include "beans/Av.h"
#include "core/service_events.h"

class IntercomPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit IntercomPanel(QWidget* parent = nullptr);
    ~IntercomPanel() override;

    CHN_ID TalkChannel() const { return m_lTalkChnId; }

signals:
    void play_audio(CHN_ID lChnId);
    void sel_changed(TREE_NODE_TYPE_E eType, CHN_ID lChnId);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void onTreeItemLeftClicked(long lBtnId, QModelIndex& index) override;
    void onTreeItemDoubleClicked(QModelIndex& index) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

private slots:
    void OnVoiceStatus(const CVoiceStateInfo& oState);

private:
    TreeItem* NodeAt(const QModelIndex& index);

    CHN_ID m_lTalkChnId = -1;
};
