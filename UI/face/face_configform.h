#pragma once
// "Monitoring Task": the cameras that can run face monitoring tasks as a
// tree, and the tasks of the chosen camera as a table with Add, Delete and
// Copy To, Edit and Delete per row. The table follows the service's task
// events; the dialogs never change it themselves.

#include "live/livevideochnpanel.h"

#include "beans/Device.h"
#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtWidgets/QWidget>

class CustomIconBtn;
class CustomTableWdt;
class UnreadNote;

// The channel tree of the tab: online face-recognition cameras of online
// face-capable devices, no hover buttons, no context menu.
class FaceDevicePanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit FaceDevicePanel(QWidget* parent = nullptr);

public slots:
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos) override;

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

class FaceConfigForm : public QWidget
{
    Q_OBJECT
public:
    // A channel holds at most this many tasks; the table asks for up to kListed.
    static const int kMaxTasks = 16;
    static const int kListed = 25;

    explicit FaceConfigForm(QWidget* parent = nullptr);
    ~FaceConfigForm() override;

    void InitPage();

    // The channel selected in the tree, -1 when no camera is.
    CHN_ID SelectedChannel() const;
    CHN_ID ShownChannel() const { return m_lShownChn; }
    int ReloadCount() const { return m_nReloads; }
    FaceDevicePanel* Tree() const { return oGroup; }
    CustomTableWdt* Table() const { return tableWidget; }
    CustomIconBtn* CopyButton() const { return btnCopy; }
    UnreadNote* Unread() const { return m_pUnread; }
    // The task ids of the checked rows, in row order.
    QList<COMMON_ID> CheckedTasks() const;

    static QString MonitorTypeText(int nType);

public slots:
    void OnReportEvent(const SvcEvent& ev);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnCopy_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnQueryMonitorFirstPage();
    // bAsked false for a reload after an event: a read that fails then is
    // noted on the page and logged, not popped up.
    void RefreshTaskList(DEV_ID lDevId, bool bAsked = true);
    void RefreshTaskList() { RefreshTaskList(-1); }

private:
    void FillTable(const std::list<CFaceTaskInfo>& listTask);
    // The task id of the row holding the clicked row button, or -1.
    COMMON_ID TaskOfButton(QObject* pButton) const;
    void OpenTaskDialog(COMMON_ID lTaskId);

    FaceDevicePanel* oGroup = nullptr;
    CustomTableWdt* tableWidget = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    CustomIconBtn* btnCopy = nullptr;
    UnreadNote* m_pUnread = nullptr;
    CHN_ID m_lShownChn = -1;
    int m_nReloads = 0;
};
