#include "sysconfigdlg.h"

#include <QtCore/QCoreApplication>

SysConfigDlg::SysConfigDlg(int nPage, QWidget* parent) : DialogEx(parent), m_nPage(nPage)
{
    setObjectName(QStringLiteral("SysConfigDlg"));
    setWindowTitle(QCoreApplication::translate("ModuleBtn", "System Configuration"));
    resize(800, 560);
}
