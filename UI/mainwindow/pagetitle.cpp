#include "pagetitle.h"

#include "modulebtn.h"

QString PageTitle::PageName(int nPage)
{
    return ModuleBtn::GetPageName(nPage);
}

QString PageTitle::ModuleName(int nButton)
{
    if (nButton < 0 || nButton > 24)
        return QString();
    return ModuleBtn::GetModuleName(nButton);
}
