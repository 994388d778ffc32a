// Gallery screens of the application core: the notification pop-up with an
// error, with a file that is ready and with a face alert, and the
// notification history.

#include "gallery.h"

#include "widgets/pop_info.h"
#include "framework/popinfolist.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace {

// The pop-up stays up while the screen is open and forgets its queue after.
GalleryShot Notification(const PopMsg& first, const PopMsg& next)
{
    PopInfo* pop = PopInfo::GetInstance();
    pop->pMainFrame = Gallery::Host();
    pop->nScreenWidth = Gallery::Host()->screen()->availableGeometry().width();
    pop->SetIntervalForTest(3600 * 1000);
    pop->ShowMsg(first);
    pop->ShowMsg(next);
    return GalleryShot(pop, [pop]() {
        pop->hide();
        PopInfo::DestroyInstance();
    });
}

} // namespace

GALLERY_SCREEN(notification_error)
{
    return Notification(PopMsg(MSG_KIND_ERROR, QStringLiteral("The device \"NVR Building A\" did not answer: the connection timed out.")),
                        PopMsg(MSG_KIND_INFO, QStringLiteral("Operation succeeded.")));
}

GALLERY_SCREEN(notification_file)
{
    return Notification(PopMsg(MSG_KIND_FILE_READY, QStringLiteral("Snapshot saved: A-Cam 02_20240518093012.jpg"), QStringLiteral("/tmp"), -1,
                               QStringLiteral("/tmp/A-Cam 02_20240518093012.jpg")),
                        PopMsg(MSG_KIND_INFO, QStringLiteral("Operation succeeded.")));
}

// A face alert shows only its card: the capture beside the member it matched.
GALLERY_SCREEN(notification_face)
{
    CFaceRecordLogInfo face;
    face.nRecordType = 0;
    face.nAlarmTime = 1716024612;
    face.strAlarmSource = "Gate 1 Entrance";
    face.nSimilarity = 92;
    face.oFaceInfo.strName = "Chen Wei";
    return Notification(PopMsg(MSG_KIND_FACE_SNAP, QString(), QString(), -1, QString(), face), PopMsg(MSG_KIND_INFO, QStringLiteral("Operation succeeded.")));
}

GALLERY_SCREEN(notification_history)
{
    auto* list = new PopInfoList(nullptr);
    list->resize(700, 300);
    PopInfo* pop = PopInfo::GetInstance();
    const PopMsg messages[] = {PopMsg(MSG_KIND_ERROR, QStringLiteral("Failed to connect to the device.")),
                               PopMsg(MSG_KIND_INFO, QStringLiteral("Operation succeeded.")),
                               PopMsg(MSG_KIND_FILE_READY, QStringLiteral("Snapshot saved: A-Cam 02_20240518093012.jpg"))};
    for (PopMsg msg : messages)
        emit pop->already_show_msg(msg);
    return GalleryShot(list);
}
