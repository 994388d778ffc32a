#pragma once
// The login call and the unlock call, run off the GUI thread under the login
// dialog's busy overlay. The credentials live only as long as the thread.

#include "framework/waitingdlg.h"

#include <string>

class LoginThread : public TaskThread
{
    Q_OBJECT
public:
    LoginThread(const std::string& strUser, const std::string& strPassword, int nArea, bool bCloud);
    ~LoginThread() override;

    bool IsCloudLogin() const { return m_bCloud; }

protected:
    int RunTask() override;

private:
    std::string m_strUser;
    std::string m_strPassword;
    int m_nArea = 1;
    bool m_bCloud = false;
};

// Checks the session user's password to leave the locked state.
class UnlockThread : public TaskThread
{
    Q_OBJECT
public:
    explicit UnlockThread(const std::string& strPassword);
    ~UnlockThread() override;

protected:
    int RunTask() override;

private:
    std::string m_strPassword;
};
