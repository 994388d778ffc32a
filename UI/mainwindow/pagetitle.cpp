#include "pagetitle.h"

#include "core/syslog.h"

#include <QtCore/QCoreApplication>

namespace {

const char* const kModuleNames[] = {
    QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Playback"),
    QT_TRANSLATE_NOOP("ModuleBtn", "E-map"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Video Wall"),
    QT_TRANSLATE_NOOP("ModuleBtn", "View"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"),
    QT_TRANSLATE_NOOP("ModuleBtn", "System Configuration"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Audio"),
    QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Control Panel"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Door Access Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Face Recognition"),
    QT_TRANSLATE_NOOP("ModuleBtn", "LPR"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "User Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Access Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Attendance Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Screen Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Behavior Search"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Mixed-Traffic Detection"),
};

// The button whose name a page shows (pages 1..4 add their number).
const int kPageButton[] = {0, 1, 1, 1, 1, 2, 3, 4, 22, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 23, 16, 17, 18, 19, 24, 20};

QString Tr(const char* szText) { return QCoreApplication::translate("ModuleBtn", szText); }

} // namespace

QString PageTitle::PageName(int nPage)
{
    if (nPage < 0 || nPage > 25) {
        SYS_LOG(3, QStringLiteral("Invalid page [%1]").arg(nPage));
        return QString();
    }
    if (nPage >= 1 && nPage <= 4)
        return QCoreApplication::translate("ModuleBtn", "Live View(%1)").arg(nPage);
    return Tr(kModuleNames[kPageButton[nPage]]);
}

QString PageTitle::ModuleName(int nButton)
{
    if (nButton < 0 || nButton > 24)
        return QString();
    return Tr(kModuleNames[nButton]);
}
