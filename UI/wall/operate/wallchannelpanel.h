#pragma once
// The channels a wall can decode, as a checkable tree to drag cameras from
// onto wall panes: the video channels of every device, or only those of the
// device carrying the decoding card for a decoding-card wall. Resting the
// pointer on a channel's buttons previews it in a small pop-up.

#include "framework/logicdevicepanel.h"

class PreviewWidget;

class WallChannelPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit WallChannelPanel(QWidget* parent = nullptr);
    ~WallChannelPanel() override;

    // The wall shown beside the tree; the caller refreshes the tree after.
    void SetWallKind(int nWallKind) { m_nWallKind = nWallKind; }
    void SetWallDevice(DEV_ID lDevId) { m_lWallDevice = lDevId; }
    // Makes the channel's node current and scrolls to it.
    void SelectChannel(CHN_ID lChnId);

    PreviewWidget* Preview() const { return m_pPreview; }
    CHN_ID PreviewedChannel() const { return m_lPreviewChn; }

public slots:
    void OnShowColFlag(bool bNeed);

private slots:
    void slotHidePreview();
    void slotPreviewChange(QPoint pos, QModelIndex& index);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

private:
    bool m_bShowFavorite = true;
    bool m_bShowPreview = true;
    int m_nWallKind = -1;
    DEV_ID m_lWallDevice = 0;
    PreviewWidget* m_pPreview = nullptr;
    CHN_ID m_lPreviewChn = -1;
};
