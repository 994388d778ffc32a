#pragma once
// The two lists of the cloud account page: the account's own devices and
// the devices shared with it, each only as far as the client manages them.
// Both offer rename, configuration, web page, restart, time sync and
// cancelling the management; the page they sit on carries that out.
//
// DevCloudMine and DevCloudShare differ in their columns, their heading and
// the list kind they read; DevCloudShare's tool bar also folds its table.

#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <functional>
#include <list>

class CloudTableModel;
class CustomIconBtn;
class QLabel;
class SearchEdit;
class TableViewEx;
class TimeSyncThread;
class UnreadNote;

class CloudListPage : public QWidget
{
    Q_OBJECT
public:
    ~CloudListPage() override;

    // Reads the list afresh and clears the check marks; false when it could
    // not be read (the rows shown stay, under the note). bShowCode false
    // leaves the code to the note.
    bool LoadDevices(bool bShowCode = true);
    // Shows the given list, read by the caller; check marks are cleared only
    // when asked.
    void SetDevices(std::list<CDeviceBean>& listDev, bool bClearChecks);

    const QList<CDeviceBean>& Devices() const { return m_listDev; }
    CloudTableModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    QString Heading() const;
    UnreadNote* Unread() const { return m_pUnread; }

signals:
    void devManage_sig(std::list<DEV_ID> oDevIdlist, bool bIsMange);

public slots:
    // A device the service deleted leaves the check marks.
    void upateCheckedList(CHN_ID lDevId);

protected:
    CloudListPage(QWidget* parent, const char* szName, tagDevCloudType eKind);
    // Builds the tool bar and the table around the model the subclass made.
    void Build(const std::function<CloudTableModel*(TableViewEx*)>& makeModel, const QList<int>& widths);
    virtual QString HeadingText(int nCount, bool bAdded) const = 0;
    QWidget* ToolPanel() const { return m_pTools; }

    QList<CDeviceBean> m_listDev;

protected slots:
    void on_oModifyBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void mouseEnterView(QModelIndex index);
    void doRemoteConfig();
    void doRestart();
    void doConfig();
    void onTableViewHeaderClicked(int column);
    void onFilter(QString str);
    void on_oTableView_doubleClicked(QModelIndex index);
    void on_btnTimeSync_clicked();
    void TimeSyncfinished();

private:
    const CDeviceBean* ChosenOne() const;

    const tagDevCloudType m_eKind;
    CloudTableModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    QWidget* m_pTools = nullptr;
    QLabel* m_pNum = nullptr;
    SearchEdit* m_pKeyword = nullptr;
    TimeSyncThread* m_pTimeSync = nullptr;
    UnreadNote* m_pUnread = nullptr;
};

class DevCloudMine : public CloudListPage
{
    Q_OBJECT
public:
    explicit DevCloudMine(QWidget* parent = nullptr);

protected:
    QString HeadingText(int nCount, bool bAdded) const override;
};

class DevCloudShare : public CloudListPage
{
    Q_OBJECT
public:
    explicit DevCloudShare(QWidget* parent = nullptr);

    void SetListVisible(bool bVisible);
    bool IsListVisible() const;

signals:
    void click_title();

protected:
    QString HeadingText(int nCount, bool bAdded) const override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};
