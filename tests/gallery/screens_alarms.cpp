// Gallery screens of the alarms: the alarm records page with the latest
// alarms, the main window's pop-up list, the acknowledgement, details and
// alarm type dialogs, and the alarm-triggered view playing linked channels.

#include "gallery.h"

#include "alarms/alarmconfig_subtype.h"
#include "alarms/alarmhost_forms.h"
#include "alarms/alarmhostform.h"
#include "alarms/alarmhistory_model.h"
#include "alarms/alarmrecord_history.h"
#include "alarms/alarmrecord_subtype.h"
#include "alarms/alarmrecord_historyrecordinfo.h"
#include "alarms/alarmrecord_linkpicture.h"
#include "alarms/alarmrecord_server.h"
#include "alarms/alarmrecord_confirmdlg.h"
#include "alarms/alarmrecord_historydetailinfodlg.h"
#include "alarms/alarmrecord_latest.h"
#include "alarms/alarmrecord_model.h"
#include "alarms/alarmrecordform.h"
#include "alarms/alarmviewwidget.h"
#include "alarms/popalarmlist.h"
#include "framework/treemodel.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"
#include "widgets/custombtn.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

namespace {

// Alarms of every level from cameras, alarm inputs and devices of the
// default site, raised through the test control. The lists show what
// arrives while they are open, so each screen raises its own.
void RaiseAlarmsForGallery()
{
    QList<CDeviceBean> devices;
    GALLERY_SVC(CServiceManager::GetInstance()->DevQueryListByType({}, {}, devices));
    auto device = [&](const char* name) {
        for (const CDeviceBean& d : devices)
            if (d.strName == name)
                return d.lDevId;
        return -1LL;
    };
    auto channel = [](long long dev, int kind, int index) {
        return static_cast<long long>(((static_cast<unsigned long long>(kind) << 16 | unsigned(index)) << 32) | uint32_t(dev));
    };
    const long long nvr = device("NVR Building A");
    SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, channel(nvr, 0, 3), 2);
    SimControl::InjectAlarm(ALARM_TYPE_INTRUSION, channel(device("Yard Analytics Camera"), 0, 1), 1);
    SimControl::InjectAlarm(ALARM_TYPE_DEVICE_OFFLINE, device("NVR Building B"), 3);
    SimControl::InjectAlarm(ALARM_TYPE_FACE_MATCH, channel(device("Reception Face Camera"), 0, 1), 4);
    SimControl::InjectAlarm(ALARM_TYPE_ALARM_INPUT_START, channel(nvr, 2, 1), 0);
    SimControl::WaitAlarms(5000);
    Gallery::Settle();
}

const char kGalleryRemarks[] = "Checked on camera: delivery van at the gate.";

} // namespace

// The latest alarms of every level, two of them checked.
GALLERY_SCREEN(alarm_records)
{
    auto* page = new AlarmRecordForm(nullptr);
    page->setGeometry(200, 150, 1180, 520);
    page->InitPage();
    page->show();
    RaiseAlarmsForGallery();
    AlarmRecordLatest* latest = page->LatestList();
    latest->OnRefreshAllDelay();
    const QList<CAlarmBean>& shown = latest->DisplayedList();
    if (shown.size() > 2)
        latest->Model()->SetChecked({shown.at(0).lAlarmId, shown.at(2).lAlarmId});
    latest->Model()->RefreshAll();
    return GalleryShot(page);
}

GALLERY_SCREEN(alarm_popup)
{
    auto* list = new PopAlarmList(nullptr);
    list->setGeometry(400, 300, 640, 300);
    list->show();
    RaiseAlarmsForGallery();
    QMetaObject::invokeMethod(list, "OnRefreshAllDelay");
    return GalleryShot(list);
}

GALLERY_SCREEN(alarm_acknowledge)
{
    auto* confirm = new AlarmRecordConfirmDlg(Gallery::Host());
    confirm->SetAlarmIds({1});
    confirm->RemarksEdit()->setPlainText(QString::fromLatin1(kGalleryRemarks));
    return GalleryShot(confirm);
}

GALLERY_SCREEN(alarm_details)
{
    CAlarmBean alarm;
    alarm.nAlarmType = ALARM_TYPE_INTRUSION;
    alarm.strSourceName = "Yard Analytics Camera";
    alarm.strAlarmTime = "2026-01-01 08:15:02";
    alarm.strDeviceTime = "2026-01-01 16:15:02";
    alarm.bAcknowledged = 1;
    alarm.strAckUser = "admin";
    alarm.strAckTime = "2026-01-01 08:16:40";
    alarm.strRemarks = kGalleryRemarks;
    return GalleryShot(new ALarmRecordHistoryDetailInfoDlg(alarm, Gallery::Host()));
}

GALLERY_SCREEN(alarm_type_filter)
{
    auto* types = new AlarmConfigSubType(true, Gallery::Host());
    types->SelectAllTypes();
    return GalleryShot(types);
}

// Alarm sub-types of panels and doors, three chosen.
GALLERY_SCREEN(alarm_subtype)
{
    auto* dlg = new AlarmSubType(Gallery::Host());
    for (TreeModel* model : {dlg->PanelModel(), dlg->DoorModel()})
        for (int row = 0; row < 2 && row < model->rowCount(); ++row)
            if (model != dlg->DoorModel() || row == 0)
                model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    return GalleryShot(dlg);
}

// The history search set to detectors and door access: the sub-type button
// beside the type field.
GALLERY_SCREEN(alarm_history_subtype)
{
    auto* history = new AlarmRecordHistory(nullptr);
    history->setGeometry(200, 150, 1180, 520);
    history->ClearQuery();
    history->SubTypeButton()->show();
    history->show();
    return GalleryShot(history);
}

// The alarm-triggered view playing the channels linked to an alarm input.
GALLERY_SCREEN(alarm_view)
{
    auto* view = new AlarmViewWidget(5, nullptr);
    view->ResetView();
    view->show();
    const long long nvr = [] {
        QList<CDeviceBean> devices;
        GALLERY_SVC(CServiceManager::GetInstance()->DevQueryListByType({}, {}, devices));
        for (const CDeviceBean& d : devices)
            if (d.strName == "NVR Building A")
                return d.lDevId;
        return -1LL;
    }();
    // The site links the first alarm input of this recorder to live view.
    SimControl::InjectAlarm(ALARM_TYPE_ALARM_INPUT_START,
                            static_cast<long long>((static_cast<unsigned long long>(2) << 16 | 1u) << 32 | uint32_t(nvr)), 0);
    SimControl::WaitAlarms(5000);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return GalleryShot(view, [view] {
        view->ResetView();
        Gallery::Settle();
        delete view;
    });
}

// The history tab over the site's week of stored alarms, two rows checked.
GALLERY_SCREEN(alarm_history)
{
    auto* page = new AlarmRecordForm(nullptr);
    page->setGeometry(200, 150, 1180, 520);
    page->InitPage();
    page->SetCurrentTab(1);
    page->show();
    AlarmRecordHistory* history = page->History();
    CAlarmQueryCond week;
    week.listItem.emplace_back(5, 3, std::to_string(QDateTime::currentDateTime().addDays(-7).toTime_t()));
    history->Table()->StartQuery(week);
    const QList<CAlarmBean>& rows = history->Table()->Records();
    if (rows.size() > 3)
        history->Table()->Model()->SetChecked({rows.at(1).lAlarmId, rows.at(3).lAlarmId});
    history->Table()->Model()->RefreshAll();
    return GalleryShot(page);
}

// The server alarm log (built by the records page, shown by none) after a reset.
GALLERY_SCREEN(alarm_server_log)
{
    auto* log = new AlarmRecordServer(nullptr);
    log->setGeometry(200, 150, 1180, 620);
    log->show();
    log->ResetButton()->click();
    return GalleryShot(log);
}

// The linked pictures of the newest stored camera alarm that has some.
GALLERY_SCREEN(alarm_pictures)
{
    auto* action = new AlarmRecordLinkAction(nullptr);
    action->setGeometry(300, 150, 350, 620);
    action->show();
    CAlarmQueryCond cond;
    cond.nPageSize = 50;
    std::list<CAlarmBean> page;
    GALLERY_SVC(CServiceManager::GetInstance()->AlarmQueryElement(cond, page));
    for (const CAlarmBean& alarm : page) {
        if (alarm.bHasVideo) {
            const QDateTime at = QDateTime::fromString(QString::fromStdString(alarm.strAlarmTime), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            emit action->open_picture(alarm.lSourceId, static_cast<N_TIME_T>(at.toSecsSinceEpoch()),
                                      static_cast<ALARM_TYPE_E>(alarm.nAlarmType), alarm.nSubType);
            break;
        }
    }
    return GalleryShot(action);
}

namespace {

long long GalleryPanelId()
{
    QList<CDeviceBean> devices;
    GALLERY_SVC(CServiceManager::GetInstance()->DevQueryListByType({}, {}, devices));
    for (const CDeviceBean& d : devices)
        if (d.strName == "Perimeter Alarm Panel")
            return d.lDevId;
    return -1;
}

// Picks the panel in the form's tree once the tree is built, as a click does.
void GalleryPickPanel(AlarmHostPointForm* pForm)
{
    // The panel is picked once the tree lists it: picked before, the tree's
    // rows arrived later and loaded the table again between the checks.
    Gallery::SettleUntil([pForm] { return pForm->Tree()->GetModel()->rowCount() > 0; });
    pForm->Tree()->GetModel()->SetCurItem(QVariant(GalleryPanelId()), TREE_NODE_DEVICE);
    pForm->LoadDevice(GalleryPanelId());
    Gallery::Settle();
}

} // namespace

// The alarm control panel page: the panel's partitions, one armed.
GALLERY_SCREEN(alarm_host_partitions)
{
    auto* page = new AlarmHostForm(nullptr);
    page->setGeometry(200, 150, 1180, 520);
    page->InitPage();
    page->show();
    GalleryPickPanel(page->PartitionForm());
    return GalleryShot(page);
}

// The zones of the panel, one bypassed.
GALLERY_SCREEN(alarm_host_zones)
{
    auto* page = new AlarmHostForm(nullptr);
    page->setGeometry(200, 150, 1180, 520);
    page->InitPage();
    page->TabWidget()->setCurrentIndex(1);
    const long long panel = GalleryPanelId();
    std::list<CChannelBean> points;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetChannelList(panel, CHN_TYPE_ALARM_POINT, 64, points));
    std::list<CBatchTaskResult> bypass;
    for (const CChannelBean& p : points)
        if (!p.oAlarmPtChn.bPartition && bypass.empty())
            bypass.emplace_back(p.lChnId, 0);
    GALLERY_SVC(CServiceManager::GetInstance()->AlarmPointSetCommand(ALARM_POINT_BYPASS, bypass));
    page->show();
    GalleryPickPanel(page->ZoneForm());
    return GalleryShot(page, [page, bypass]() mutable {
        delete page;
        GALLERY_SVC(CServiceManager::GetInstance()->AlarmPointSetCommand(ALARM_POINT_CANCEL_BYPASS, bypass));
    });
}
