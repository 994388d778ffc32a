#pragma once
// The action tabs of the plan wizard's trigger-action step: live view, goto
// preset and alarm output. Each shows the actions of one alarm source: a
// channel tree to tick, an Add button, and a table with a check column and
// Delete. A tab holds at most 16 actions, and a plan at most 256 of one
// kind: the tab asks its host (a direct signal) how many of its kind the
// plan's other sources hold.

#include "framework/device_panel.h"

#include "beans/Device.h"
#include "beans/Alarm.h"

#include <QtWidgets/QWidget>

#include <list>

class QPushButton;
class QTableWidget;

// The channel trees of the three tabs differ only in what they list.
class LinkLivePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LinkLivePanel(QWidget* parent = nullptr);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

class LinkPresetPanel : public LinkLivePanel
{
    Q_OBJECT
public:
    explicit LinkPresetPanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

class LinkSwitchPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LinkSwitchPanel(QWidget* parent = nullptr);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

// The shape the three tabs share.
class AlarmLinkTabBase : public QWidget
{
    Q_OBJECT
public:
    bool IsAllChecked() const;
    // The channel ids of the rows that have one, top to bottom.
    QList<long long> RowChannels() const;

    DevicePanel* Tree() const { return m_pTree; }
    QTableWidget* Table() const { return m_pTable; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* DeleteButton() const { return m_pDel; }

public slots:
    void checkAll(int col);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();

protected:
    AlarmLinkTabBase(DevicePanel* pTree, const QStringList& listHeaders, QWidget* parent);
    // The other sources' count of this tab's kind, asked of the host.
    virtual int AskOtherCount() = 0;
    virtual void AppendChannel(long long lChnId) = 0;
    // Check box in column 0, the channel's name in column 1; false when the
    // service no longer knows the channel (the row keeps its check box).
    bool AddChannelCells(int nRow, long long lChnId);
    long long RowChannel(int nRow, bool& bHas) const;
    void ClearRows();
    // A new last row; its index.
    int AppendEmptyRow();

    DevicePanel* m_pTree = nullptr;
    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pDel = nullptr;
};

class AlarmConfigLinkLive : public AlarmLinkTabBase
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkLive(QWidget* parent = nullptr);

    void SetActions(std::list<CLinkLiveBean>& listAct);
    void GetActions(std::list<CLinkLiveBean>& listAct);
    void AddRow(int row, long long lChnId);

signals:
    void link_live_changed(qint32& lOtherActionCount);

protected:
    int AskOtherCount() override;
    void AppendChannel(long long lChnId) override;
};

class AlarmConfigLinkPreset : public AlarmLinkTabBase
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkPreset(QWidget* parent = nullptr);

    void SetActions(std::list<CLinkPresetBean>& listAct);
    void GetActions(std::list<CLinkPresetBean>& listAct);
    void AddRow(int row, long long lChnId, int nPresetNo);

signals:
    void link_preset_changed(qint32& lOtherActionCount);

protected:
    int AskOtherCount() override;
    void AppendChannel(long long lChnId) override;
};

class AlarmConfigLinkSwitch : public AlarmLinkTabBase
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkSwitch(QWidget* parent = nullptr);

    void SetActions(std::list<CLinkSwitchBean>& listAct);
    void GetActions(std::list<CLinkSwitchBean>& listAct);
    void AddRow(int row, long long lChnId);

signals:
    void link_switch_changed(qint32& lOtherActionCount);

protected:
    int AskOtherCount() override;
    void AppendChannel(long long lChnId) override;
};
