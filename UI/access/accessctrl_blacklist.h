#pragma once
// The "Black List" tab: identity documents (type and number) refused by the
// door access control, filtered by a keyword, added and edited one at a time
// and deleted singly or in a batch. The table is the service's list as last
// read; it changes when the service reports a change (event 82).

#include "access/accessctrl_listpage.h"
#include "framework/dialogex.h"


#include <QtWidgets/QWidget>

class CAcsBlackListInfo;

class CbxIdType;
class QLineEdit;

class AccessctrlBlackListInfo : public AccessCtrlListPage
{
    Q_OBJECT
public:
    explicit AccessctrlBlackListInfo(QWidget* parent = nullptr);
    ~AccessctrlBlackListInfo() override;

    // False when the list could not be read; bShowCode false leaves the
    // code to the note.
    bool RefreshBlackList(bool bShowCode = true);
    void ClearBlackList();

private slots:
    void OnBtnAddBlackList();
    void OnBtnDelBlackList();
    void OnBtnEditBlackPerson();
    void OnBtnDelBlackPerson();
    void OnFilterSlot(QString strKeyword);

private:
    void AddBlackListRow(const CAcsBlackListInfo& oEntry);
    void ApplyKeyword(int nRow, const QString& strKeyword);
    void DeleteEntries(const QList<long long>& listId);
};

// Adds a black-list entry (entry id 0) or edits one.
class AccessctrlBlackListDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessctrlBlackListDetail(QWidget* parent = nullptr);

    void SetBlackListInfo(const CAcsBlackListInfo& oEntry);

    CbxIdType* IdType() const { return m_pType; }
    QLineEdit* IdNo() const { return m_pNo; }

private slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    long long m_lEntryId = 0;
    CbxIdType* m_pType = nullptr;
    QLineEdit* m_pNo = nullptr;
};
