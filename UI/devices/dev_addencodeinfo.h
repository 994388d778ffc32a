#pragma once
// "Device Info": the login to use for devices picked from the discovery list
// when none of their kind has been remembered yet.

#include "framework/dialogex.h"

class CustomEdit;
class CustomMainBtn;
class CustomComBtn;
class CustomCheck;

class Dev_AddEncodeInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit Dev_AddEncodeInfo(QWidget* parent = nullptr);

    QString GetUser() const { return m_strUser; }
    QString GetPassword() const { return m_strPassword; }
    // Whether the password may be remembered (off unless the user ticks it).
    bool GetRemember() const { return m_bRemember; }
    // The user name known already, when only the password is missing.
    void SetUser(const QString& strUser);

    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }
    CustomCheck* RememberCheck() const { return m_pRemember; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QString m_strUser;
    QString m_strPassword;
    bool m_bRemember = false;
    CustomCheck* m_pRemember = nullptr;
    CustomEdit* m_pUser = nullptr;
    CustomEdit* m_pPassword = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
