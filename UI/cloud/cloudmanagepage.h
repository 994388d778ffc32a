#pragma once
// The two pages of "Device Details": every own device of the cloud account
// and every device shared with it, managed by the client or not. Rows are
// put under management ("Add Manage", at most 64 cloud devices over both
// pages) or taken out of it ("Cancel"); the window they sit on runs that.
// Own devices are also added, renamed, deleted and shared; shared ones
// renamed and given up.

#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <functional>
#include <list>

class CloudTableModel;
class CustomBaseComboBox;
class CustomIconBtn;
class QAction;
class QHBoxLayout;
class QLabel;
class TableViewEx;
class UnreadNote;

class CloudManagePage : public QWidget
{
    Q_OBJECT
public:
    ~CloudManagePage() override;

    // Reads the rows afresh and clears the check marks; false when the list
    // could not be read (the rows shown stay, under the note). bShowCode
    // false leaves the code to the note.
    bool LoadDevices(bool bShowCode = true);
    // The rows of a refresh and the number of cloud devices the client
    // manages then; check marks are cleared only when asked.
    void SetDevices(std::list<CDeviceBean>& listDev, long long nManaged, bool bClearChecks);

    const QList<CDeviceBean>& Devices() const { return m_listDev; }
    CloudTableModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    QString Heading() const;
    // Says, above the table, that the list could not be read.
    UnreadNote* Unread() const { return m_pUnread; }

signals:
    void devManage_sig(std::list<DEV_ID> oDevIdlist, bool bIsMange);

protected:
    CloudManagePage(QWidget* parent, const char* szName, tagDevCloudType eKind);
    void Build(const std::function<CloudTableModel*(TableViewEx*)>& makeModel, const QList<int>& widths);
    CustomIconBtn* AddButton(const char* szName, const QString& strText, int nNormal, int nActive, int nDisabled);
    void FinishTools();
    virtual QString HeadingText(int nCount) const = 0;
    QWidget* ToolPanel() const { return m_pTools; }
    // One checked id whose row is listed; otherwise nothing (said when the
    // count of checked ids is wrong).
    const CDeviceBean* ChosenOne() const;
    // Rename through "Device Info"; the rows are read again after it.
    void Rename();

    QList<CDeviceBean> m_listDev;

protected slots:
    void on_oBatchManageBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void mouseEnterView(QModelIndex index);
    void show_ViewContextMenu(QPoint pos);
    void doRemoteConfig();
    void doRestart();
    void onTableViewHeaderClicked(int column);
    void onFilter(QString str);

private:
    // The managed count of the last refresh; before the first one the
    // service is asked, so the limit never counts from 0. The service's
    // code when it could not answer.
    int ManagedCount(long long& nCount) const;

    const tagDevCloudType m_eKind;
    CloudTableModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    QWidget* m_pTools = nullptr;
    QHBoxLayout* m_pRow = nullptr;
    QLabel* m_pNum = nullptr;
    UnreadNote* m_pUnread = nullptr;
    CustomBaseComboBox* m_pFilter = nullptr;
    QAction* m_pConfigAction = nullptr;
    QAction* m_pRestartAction = nullptr;
    long long m_nManaged = 0;
    bool m_bRefreshed = false;
};

class DevCloudMineManage : public CloudManagePage
{
    Q_OBJECT
public:
    explicit DevCloudMineManage(QWidget* parent = nullptr);

    // Most devices an account owns.
    static const int kMaxOwn = 1024;

protected:
    QString HeadingText(int nCount) const override;

private slots:
    void on_oAddBtn_clicked();
    void on_oModifyBtn_clicked();
    void on_oDelBtn_clicked();
    void on_oShareBtn_clicked();
    void on_oRecordBtn_clicked();
    void on_oTableView_doubleClicked(QModelIndex index);

private:
    CustomIconBtn* m_pAdd = nullptr;
};

class DevCloudShareManage : public CloudManagePage
{
    Q_OBJECT
public:
    explicit DevCloudShareManage(QWidget* parent = nullptr);

    void SetListVisible(bool bVisible);
    bool IsListVisible() const;

signals:
    void click_title();

protected:
    QString HeadingText(int nCount) const override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void on_oCancelShareBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oTableView_doubleClicked(QModelIndex index);

private:
    CustomIconBtn* m_pRename = nullptr;
};
