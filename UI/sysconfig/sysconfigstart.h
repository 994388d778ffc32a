#pragma once
// Settings page "Startup" (record 100): whether the client logs in by itself.
// The operating-system login group is not offered and stays hidden, except
// when its stored state stops every save (switched on without a user name):
// then it shows, so the cause can be seen and mended.

#include "beans/Config.h"

#include <QtWidgets/QWidget>

class CustomCheck;
class CustomEdit;
class QFrame;

class SysConfigStart : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigStart(QWidget* parent);
    ~SysConfigStart() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefault();
    // False (after saying so) when the operating-system login lacks a user name.
    bool CheckInput();

    CustomCheck* EnableAutoLogin = nullptr;
    CustomCheck* EnableAutoLoginSys = nullptr;
    QFrame* frameWinSysInfo = nullptr;
    CustomEdit* userNameEdit = nullptr;
    // Empty means unchanged: the stored password is never shown.
    CustomEdit* passWordEdit = nullptr;

private slots:
    void changeSysInfoState();

private:
    CStartupParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
};
