#pragma once
// The panel of devices found on the network. It keeps only the devices of
// its kind (encoding, decoding or access control), renews the list in
// cycles of 15 s while it is shown, marks the devices the site already
// holds, opens a device's web page, and hands the checked devices to its
// page for adding. In guide mode (the add-device guide) devices the site
// holds are left out and new ones come pre-checked at the top.

#include "framework/waitingdlg.h"

#include "Observer.h"
#include "beans/Device.h"
#include "devices/onlinedevmodelex.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <atomic>
#include <memory>

class CustomIconBtn;
class CustomMenu;
class QAction;
class QFrame;
class QLabel;
class QTimer;
template <typename T>
class QFutureWatcher;
class SearchEdit;
class TableViewEx;

Q_DECLARE_METATYPE(CDiscoveryBean)

// The parameters of one discovery task, made on the GUI thread and owned
// and freed by the task.
struct DevSearchParam
{
    int nAuto = 0;
    int nSection = 0;
    QString strStart;
    QString strEnd;
    // Tasks of the panel still running; shared, so it outlives the panel.
    std::shared_ptr<std::atomic<int>> pRunning;
    // Told of a refused discovery the user asked for (none for a cycle's).
    QPointer<QObject> pNotify;
};

class DevSearchForm : public WaitTaskWidget, public IObserver<CDiscoveryBean>
{
    Q_OBJECT
public:
    explicit DevSearchForm(QWidget* parent = nullptr);
    ~DevSearchForm() override;

    void SetDevType(int nKind);
    int GetDevType() const { return m_nKind; }
    void HideAddButton();
    OnLineDevModelEx* GetModel() const { return m_pModel; }
    // The checked devices, completed with kind codes and the kind's login;
    // may ask for the login. Empty when nothing was checked or the prompt
    // was cancelled.
    void GetCheckedDevices(QList<CDeviceBean>& oList);
    void SetTableVisible(bool bVisible);
    bool IsTableVisible() const;
    void UpdateBtnRights();
    // Asks the service again which rows it holds, off the GUI thread; the
    // table follows when the answer is in (added_state_refreshed).
    void RefreshAddedState();

    // Library thread.
    void OnNotify(CDiscoveryBean* pBean) override;

    // The web page of a device: http, a valid IPv4 address and a port of
    // 1-65535, always written out; an invalid URL for anything else.
    static QUrl WebPageUrl(const std::string& strIp, int nPort);
    // The config.ini group holding the last login of a kind.
    static QString LoginGroup(int nKind);
    // The cycle length (15000 ms); tests shorten it.
    static void SetCycleMs(int nMs);
    static int CycleMs();

    const QList<COnLineDevBean>& DisplayedRows() const { return m_listOnline; }
    // A discovery or a look-up of the added marks is under way; the devices
    // a finished discovery found may still be on their way from the service.
    bool IsSearching() const;
    TableViewEx* Table() const { return m_pTable; }
    QLabel* CountLabel() const { return m_pCount; }
    CustomIconBtn* AddButton() const { return m_pBtnAdd; }
    CustomIconBtn* RefreshButton() const { return m_pBtnRefresh; }
    CustomIconBtn* ConfigButton() const { return m_pBtnConfig; }
    SearchEdit* KeywordEdit() const { return m_pKeyword; }
    CustomMenu* AddMenu() const { return m_pAddMenu; }
    bool IsActive() const { return m_bActive.load(); }

signals:
    void add_to_group(ORG_ID lGroupId, QList<CDeviceBean>& oList);
    void click_title();
    void updateDate_sig(CDiscoveryBean oBean);
    void added_state_refreshed();

public slots:
    void OnTimeOut();
    void on_btnRefresh_clicked();
    void on_btnConfig_clicked();
    void addToDefaultGroup_slot();
    void addToGroup_slot();
    void doBrowseWebPage();

private slots:
    void onLineDevUpdate_slot(CDiscoveryBean oBean);
    void mouseEnterOnlineView(QModelIndex index);
    void onOnlineTableViewHeaderClicked(int column);
    void show_OnlineViewContextMenu(QPoint pos);
    void onLineDevFilter(QString str);
    void OnAddedStateReady();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitSearchConfig();
    void StartDiscovery(bool bCycle = false);
    void UpdateOnlineInfo();
    void UpdateCount();
    static void DoDiscovery(DevSearchParam* pParam);
    static QHash<QString, bool> HeldAddresses(const QStringList& listIp);

    std::atomic<bool> m_bActive{false};
    bool m_bFresh = false;
    int m_nKind = 0;
    QList<COnLineDevBean> m_listOnline;
    QList<COnLineDevBean> m_listCycle;
    OnLineDevModelEx* m_pModel = nullptr;
    QAction* m_pWebAction = nullptr;
    QTimer* m_pTimer = nullptr;
    std::shared_ptr<std::atomic<int>> m_pRunning;
    QFutureWatcher<QHash<QString, bool>>* m_pAddedWatcher = nullptr;
    bool m_bAddedPending = false;

    QFrame* m_pToolPanel = nullptr;
    QLabel* m_pCount = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnRefresh = nullptr;
    CustomIconBtn* m_pBtnConfig = nullptr;
    SearchEdit* m_pKeyword = nullptr;
    TableViewEx* m_pTable = nullptr;
    CustomMenu* m_pAddMenu = nullptr;
};
