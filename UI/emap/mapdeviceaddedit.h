#pragma once
// "Add Map Resource": the wizard for a device dropped on the map. Step 1
// checks the device's video channels, alarm inputs and alarm outputs;
// step 2 names the new sub map that will hold them and picks its picture.
// With nothing checked the device alone becomes a hot spot and no map is
// stored.

#include "framework/dialogex.h"
#include "framework/logicdevicepanel.h"

#include "beans/Map.h"

class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomStep;
class MapPicManage;
class QPushButton;

// One device with the channels of given kinds, as a check tree.
class MapCfgVideoPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit MapCfgVideoPanel(QWidget* parent);

    void SetDevice(DEV_ID lDevId, const QList<tagChannelType>& listType);

signals:
    void select_chn(CHN_ID lChnId);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    void onTreeItemLeftClicked(long lBtnId, QModelIndex& index) override;

private:
    QList<tagChannelType> m_listType;
    CDeviceBean m_oDevice;
};

class MapDeviceAddEdit : public DialogEx
{
    Q_OBJECT
public:
    MapDeviceAddEdit(const CEmapPointBean& oZone, DEV_ID lDevId, QWidget* parent);
    ~MapDeviceAddEdit() override;

    void GetCheckedChannels(QList<CHN_ID>& listVideo, QList<CHN_ID>& listAlarmIn, QList<CHN_ID>& listAlarmOut);
    const CEmapPointBean& Record() const { return m_oZone; }

    MapCfgVideoPanel* VideoPanel() const { return oVideoPanel; }
    MapCfgVideoPanel* AlarmPanel() const { return oAlarmPanel; }
    MapCfgVideoPanel* AlarmOutputPanel() const { return oAlarmOutputPanel; }
    CustomEdit* NameEdit() const { return mapNameEdit; }
    CustomBaseComboBox* ColorCombo() const { return cbxColor; }
    MapPicManage* PicList() const { return oPicList; }
    QWidget* ResourcePage() const { return oDeviceResourcesWdt; }
    QWidget* AttributePage() const { return oAttributeWdt; }
    QPushButton* NextButton() const { return nextBtn; }
    QPushButton* PreviousButton() const { return preBtn; }
    QPushButton* OkButton() const { return okBtn; }
    CustomStep* Steps() const { return stepwidget; }

private slots:
    void slotOkBtnclicked();
    void slotCancleBtnclicked();
    void slotnextBtnclicked();
    void slotpreBtnclicked();
    void slotStepClicked(int nIndex);

private:
    bool m_bAdd = false;
    CEmapPointBean m_oZone;
    QList<CHN_ID> m_listVideo;
    QList<CHN_ID> m_listAlarmIn;
    QList<CHN_ID> m_listAlarmOut;
    CustomStep* stepwidget = nullptr;
    QWidget* oDeviceResourcesWdt = nullptr;
    QWidget* oAttributeWdt = nullptr;
    CustomCheck* oDevCheckBox = nullptr;
    MapCfgVideoPanel* oVideoPanel = nullptr;
    MapCfgVideoPanel* oAlarmPanel = nullptr;
    MapCfgVideoPanel* oAlarmOutputPanel = nullptr;
    CustomEdit* mapNameEdit = nullptr;
    CustomBaseComboBox* cbxColor = nullptr;
    MapPicManage* oPicList = nullptr;
    QPushButton* nextBtn = nullptr;
    QPushButton* preBtn = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancleBtn = nullptr;
};
