#pragma once
// "Select Favorites": adds one channel to the favourites folder the operator
// picks (or to the folder of the channel picked). Its body is a whole
// favourites panel, so folders can be made or changed before choosing.

#include "framework/dialogex.h"

#include "SvcTypes.h"

class CollectPanel;
class CustomComBtn;
class CustomMainBtn;

class ChannelCollectDialog : public DialogEx
{
    Q_OBJECT
public:
    ChannelCollectDialog(CHN_ID lChnId, int nModuleType, QWidget* parent = nullptr);
    ~ChannelCollectDialog() override;

    CollectPanel* Panel() const { return oCollect; }
    CustomMainBtn* OkButton() const { return btnOK; }

signals:
    void add_one_chn(CHN_ID lChnId);

private slots:
    void OnCancel();
    void OnAddItem();

private:
    CHN_ID m_lChnId = -1;
    CollectPanel* oCollect = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
