#pragma once
// A device combo above a checkable tree of the chosen device and its video
// channels, for record-search pages that work on one device at a time. It
// follows the service's device events (one rebuild per burst) and tells its
// page when the device it showed results for has gone.

#include "core/svc_for.h"
#include "framework/treemodel.h"

#include "beans/Device.h"
#include "Observer.h"

#include <QtWidgets/QWidget>

#include <atomic>
#include <list>
#include <map>
#include <string>

class SvcEvent;
class QComboBox;
class QFrame;
class TreeViewEx;

class TreePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TreePanel(QWidget* pParent = nullptr);
    ~TreePanel() override;

    void OnServiceEvent(const SvcEvent& ev);
    virtual bool FilterChannel(const CChannelBean& oChn);

    void Refresh();
    void ClearCurDev();
    int GetCurDevStatus() const;
    bool GetCurDevName(std::string& strName) const;
    bool GetCheckedChnList(QList<CHN_ID>& listChn, bool bPopup);

    TreeModel* GetModel() const { return m_model; }
    TreeViewEx* GetTreeView() const { return m_treeView; }
    QComboBox* GetDevCombo() const { return m_cbxDevice; }
    // The device whose channels the tree shows; -1 none.
    DEV_ID GetShownDevId() const { return m_shownDevId; }

signals:
    void refresh_list();
    void clear_query_results();

private slots:
    void OnDevChanged(int nIndex);
    void OnRefreshDevList();
    void OnRefreshTree();

private:
    // A list not read is shown when the page asked, logged for the rebuild
    // after a device's event.
    void LoadDevList(SvcFor eFor = SvcFor::User);
    void LoadDevCombo();
    void LoadTree(DEV_ID lDevId, bool bKeepState);
    TreeItem* AddDevNode(const CDeviceBean& oDev, TreeItem* pParent);
    TreeItem* AddChannelNode(const CChannelBean& oChn, TreeItem* pParent);

    QFrame* m_frame = nullptr;
    QComboBox* m_cbxDevice = nullptr;
    TreeViewEx* m_treeView = nullptr;
    std::map<DEV_ID, CDeviceBean> m_devices;
    std::string m_curDevName;
    // The device the user chose: two devices may share a name.
    DEV_ID m_curDevId = -1;
    DEV_ID m_shownDevId = -1;
    std::list<CChannelBean> m_channels;
    TreeModel* m_model = nullptr;
    std::atomic<bool> m_refreshPending{false};
};
