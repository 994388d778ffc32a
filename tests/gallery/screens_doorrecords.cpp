// Gallery screens of the door page's records search: the entry and exit
// records of the last week, the attendance statistics of the site's
// departments with two of them checked, and one day's in and out details.
#include "gallery.h"

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_attendancedep.h"
#include "access/accessctrl_attendancedetail.h"
#include "access/accessctrl_inoutrecord.h"
#include "access/accessctrl_recordform.h"
#include "access/accessctrlform.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/customdatetimeedit.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {

AccessCtrlForm* GalleryRecordsPage(int nTab)
{
    auto* page = new AccessCtrlForm(nullptr);
    page->resize(1440, 760);
    page->InitPage();
    page->Tabs()->setCurrentWidget(page->RecordsPage());
    page->RecordsPage()->Tabs()->setCurrentIndex(nTab);
    page->show();
    return page;
}

// The attendance of the last week for the checked departments.
void GalleryAttendanceSearch(CAccessCtrlAttendance* pPage)
{
    CAccessctrlAttendanceDep* dep = pPage->DeptPanel();
    TreeModel* model = dep->Model();
    dep->View()->expandAll();
    QList<TreeItem*> all;
    model->GetChildItems(model->Root(), all);
    for (TreeItem* i : all)
        if (i->bean.name == QLatin1String("Engineering") || i->bean.name == QLatin1String("Finance, Accounting"))
            model->setData(model->IndexOf(i), Qt::Checked, Qt::CheckStateRole);
    pPage->BeginEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)));
    QMetaObject::invokeMethod(pPage, "OnQueryClicked");
}

} // namespace

GALLERY_SCREEN(door_inout_records)
{
    AccessCtrlForm* page = GalleryRecordsPage(0);
    AccessCtrlInoutRecord* records = page->RecordsPage()->InoutPage();
    records->QuickButtons().at(0)->click();
    QMetaObject::invokeMethod(records, "on_btnQuery_clicked");
    GalleryShot shot(page);
    // Photos are fitted to their width with a frame of their own, a pixel beyond the label.
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

GALLERY_SCREEN(door_attendance)
{
    AccessCtrlForm* page = GalleryRecordsPage(1);
    GalleryAttendanceSearch(page->RecordsPage()->AttendancePage());
    return GalleryShot(page);
}

GALLERY_SCREEN(door_attendance_details)
{
    AccessCtrlForm* page = GalleryRecordsPage(1);
    CAccessCtrlAttendance* attendance = page->RecordsPage()->AttendancePage();
    GalleryAttendanceSearch(attendance);
    CAttendanceRecord record;
    for (const CAttendanceRecord& r : attendance->Records())
        if (!r.strLastOut.empty()) {
            record = r;
            break;
        }
    auto* dlg = new CAccessctrlAttendanceDetail(record, Gallery::Host());
    dlg->show();
    GalleryShot shot(dlg, [page, dlg] {
        delete dlg;
        delete page;
    });
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}
