// Gallery screens of behaviour search and people counting.
#include "gallery.h"
#include "testenv.h"

#include "../analytics/analyticstest.h"

#include "analytics/behaviorform.h"
#include "analytics/passengerform.h"
#include "analytics/passengerreal.h"
#include "analytics/passengerreport.h"
#include "widgets/cscopeselectwgt.h"

#include "SimControl.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

namespace {

CHN_ID AnalyticsCam(const char* szDevice, int nIndex)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

} // namespace

GALLERY_SCREEN(behavior_page)
{
    auto* page = new BehaviorForm(nullptr);
    page->resize(1280, 760);
    page->InitPage();
    QComboBox* combo = page->ChannelPanel()->GetDevCombo();
    const int index = combo->findText(QStringLiteral("NVR Building A"));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    for (int cam = 5; cam <= 8; ++cam)
        AnalyticsTest::CheckChannel(page->ChannelPanel()->GetModel(), AnalyticsCam("NVR Building A", cam));
    const QDate today = QDate::currentDate();
    page->RangeField()->SetTimeRange(QDateTime(today.addDays(-6), QTime(0, 0)), QDateTime(today, QTime(23, 59, 59)));
    page->IntrusionRadio()->setChecked(true);
    page->OnSearchBtnClicked();
    Gallery::SettleUntil([page] { return !page->IsSearchRunning(); });
    GalleryShot shot(page);
    // A tile shows its snapshot at a fixed size from the top left corner.
    shot.allowClipped << QStringLiteral("labPic");
    return shot;
}

GALLERY_SCREEN(people_counting_realtime)
{
    auto* page = new PassengerForm(nullptr);
    page->resize(1280, 760);
    page->InitPage();
    PassengerReal* tab = page->RealTab();
    AnalyticsTest::CheckChannel(tab->ChannelPanel()->GetModel(), AnalyticsCam("Entrance Counter", 1));
    AnalyticsTest::CheckChannel(tab->ChannelPanel()->GetModel(), AnalyticsCam("NVR Building A", 1));
    tab->on_btnCount_clicked();
    Gallery::SettleUntil([tab] { return !tab->IsSearching(); });
    return GalleryShot(page, [page] {
        page->OnPageClose();
        delete page;
    });
}

GALLERY_SCREEN(people_counting_report)
{
    auto* page = new PassengerForm(nullptr);
    page->resize(1280, 760);
    page->InitPage();
    page->Tabs()->setCurrentIndex(1);
    PassengerReport* report = page->ReportTab();
    AnalyticsTest::CheckChannel(report->ChannelPanel()->GetModel(), AnalyticsCam("Entrance Counter", 1));
    AnalyticsTest::CheckChannel(report->ChannelPanel()->GetModel(), AnalyticsCam("NVR Building A", 2));
    report->on_btn_Statistics_clicked();
    Gallery::SettleUntil([report] { return !report->IsSearching(); });
    return GalleryShot(page, [page] {
        page->OnPageClose();
        delete page;
    });
}
