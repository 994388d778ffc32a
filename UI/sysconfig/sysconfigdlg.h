#pragma once
// The client's settings dialog. Its own task builds the setting pages; until
// then it shows its title.

#include "framework/dialogex.h"

class SysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    // nPage: the page shown first (0 the first).
    explicit SysConfigDlg(int nPage, QWidget* parent = nullptr);

private:
    int m_nPage = 0;
};
