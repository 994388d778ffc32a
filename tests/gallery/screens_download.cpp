// Gallery screens of recording download and the task window.

#include "gallery.h"

#include "download/recordcut.h"
#include "download/taskwindow.h"

GALLERY_SCREEN(task_window)
{
    auto* tasks = new TaskWindow(nullptr);
    tasks->move(260, 170);
    return GalleryShot(tasks);
}

GALLERY_SCREEN(record_clip)
{
    const CHN_ID camera = static_cast<CHN_ID>((1LL << 32) | 3);
    // 18 May 2024, 09:00 to 09:05 UTC.
    return GalleryShot(new RecordCut(camera, 1716022800, 1716023100, 1, 0, Gallery::Host()));
}
