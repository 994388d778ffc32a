#pragma once
// "Group Info": asks for one name (1 to 64 characters) to create or rename
// a group, a camera or a view. Add mode as built, edit mode after SetName;
// the caller acts on GetName only when exec() returned 1.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;

class GroupInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit GroupInfo(QWidget* parent = nullptr);
    ~GroupInfo() override;

    // Edit mode: the current name (its first 64 characters) and "OK".
    void SetName(const QString& strName);
    QString GetName() const;
    // While a group without a stored name (the default group) exists, its
    // shown name "Default Group" is reserved, in any letter case.
    static bool IsReservedGroupName(const QString& strName);

    CustomEdit* NameEdit() const { return m_pName; }
    CustomMainBtn* OkButton() const { return m_pOk; }

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    CustomEdit* m_pName = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
