#pragma once
// The User Management page: the users the session user may manage (those
// of a lower rank, and himself), filtered by keyword and checked by row or
// from the header; Add and Edit open the user editor, Delete removes the
// checked users, never the session user.

#include "framework/checklistmodel.h"
#include "framework/pageform.h"

#include "beans/Session.h"

#include <QtCore/QList>

class CustomIconBtn;
class SearchEdit;
class TableViewEx;
class UnreadNote;

class UserModel : public CheckListModel
{
    Q_OBJECT
public:
    UserModel(QTableView* pView, QList<CUserBean>* pUsers, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void OnChangePos(int nRowA, int nRowB);

protected:
    int KeyCount() const override { return m_pUsers->size(); }
    qint64 KeyOf(int nRow) const override { return m_pUsers->at(nRow).lUserId; }

private:
    QList<CUserBean>* m_pUsers = nullptr;
};

class UserForm : public PageForm
{
    Q_OBJECT
public:
    explicit UserForm(QWidget* parent = nullptr);
    ~UserForm() override;

    void InitPage() override;

    UserModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return tableView; }
    const QList<CUserBean>& Users() const { return m_listUser; }
    UnreadNote* Unread() const { return m_pUnread; }
    CustomIconBtn* EditButton() const { return btnEdit; }
    CustomIconBtn* DeleteButton() const { return btnDel; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void on_tableView_doubleClicked(QModelIndex index);
    void onFilter(QString str);
    void RefreshUserList();

private:
    QList<CUserBean> m_listUser;
    UserModel* m_pModel = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnEdit = nullptr;
    CustomIconBtn* btnDel = nullptr;
    SearchEdit* oSearchWidget = nullptr;
    TableViewEx* tableView = nullptr;
    UnreadNote* m_pUnread = nullptr;
};
