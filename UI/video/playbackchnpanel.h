#pragma once
// The playback page's channel tree (the multi-channel download builds on
// it): devices of the recording classes, channels with module 6 (2048 for
// local files), check boxes except in smart search, where a click chooses
// the single channel.

#include "framework/logicdevicepanel.h"
#include "video/playbacktypes.h"

#include "SvcTypes.h"

#include <QtCore/QList>

class PlaybackVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PlaybackVideoChnPanel(QWidget* pParent = nullptr);

    CHN_ID lSelChnId = -1;
    int nPlaybackType = 0;
    bool bShowColBtn = true;
    int nRecordSrc = RECORD_SRC_DEVICE;
    QList<CHN_ID> listPlayingChn;

    int ModuleType() const { return nRecordSrc == RECORD_SRC_LOCAL ? 2048 : 6; }

signals:
    void select_chn(CHN_ID lChnId);

protected slots:
    void OnShowColFlag(bool bNeed) { bShowColBtn = bNeed; }
    void onTreeItemLeftClicked(long lBtnId, QModelIndex& index) override;

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

    friend class PlayBackForm;
};
