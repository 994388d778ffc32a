#pragma once
// "Sequence Resource Info": creates or edits one sequence resource: its name,
// interval, remarks and its channels, checked in a channel tree and moved
// with the shuttle button into the channel list (up to 256 rows, repeats
// allowed). OK sends the record; the panels learn of it from event 62.

#include "framework/dialogex.h"
#include "framework/logicdevicepanel.h"

#include "beans/Device.h"
#include "beans/View.h"

class CustomComBtn;
class CustomEdit;
class CustomIconBtn;
class CustomMainBtn;
class MulitLineEdit;
class PatrolList;
class QPushButton;

// The channel tree of the editors: check boxes, video channels of devices of
// class 0, 4 and 5; with bDragEnable channels (also off line ones) and
// batches of checked channels can be dragged.
class PatrolChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PatrolChnPanel(QWidget* parent = nullptr, bool bDragEnable = false);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

class PatrolDlg : public DialogEx
{
    Q_OBJECT
public:
    // A null record opens an empty dialog that adds a resource.
    PatrolDlg(CPatrolBean* pRecord, QWidget* parent, bool bShowPreset);
    ~PatrolDlg() override;

    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomEdit* IntervalEdit() const { return oInterval; }
    MulitLineEdit* DescEdit() const { return oDescEdit; }
    PatrolChnPanel* ChannelTree() const { return oChn; }
    PatrolList* List() const { return oList; }
    // Runs the dialog modally, or hands it to the test runner when one is set.
    int Run();
    static void SetRunnerForTest(int (*fnRun)(PatrolDlg* pDialog));
    QPushButton* ShuttleButton() const { return btnAdd; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();

private slots:
    void slotChangebtnAddType();

private:
    bool m_bAdd = true;
    CPatrolBean m_oRecord;
    CustomEdit* oNameEdit = nullptr;
    CustomEdit* oInterval = nullptr;
    CustomIconBtn* oDeleteBtn = nullptr;
    PatrolChnPanel* oChn = nullptr;
    QPushButton* btnAdd = nullptr;
    PatrolList* oList = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
