// Frame: the service events the main window handles (alarm linkage failures,
// alarm sound texts, a removed disk, errors to show), on the GUI thread.

#include "frame.h"

#include "ccustomtabwidget.h"
#include "frametitle.h"
#include "auxiliarymonitorform.h"

#include "alarms/alarmlogic.h"
#include "alarms/alarmrecordform.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"

#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <memory>

namespace {

// Turns service events into what the user sees or hears. OnReportEvent picks the reaction by event
// type: linkage failures become error notices, a removed disk closes the pages marked for it, and
// an alarm's sound texts leave as sendSoundText signals. The sound path gathers the alarm's values
// once in GetAlarmSoundValues and fills them into each text with ComposeSoundText. Handlers that
// query the service check first that there is one.
void ShowFrameErrorNote(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}

} // namespace

void Frame::OnReportEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_PRESET_LINK_FAILED:
    case SVC_EVENT_ALARM_OUT_LINK_FAILED: ShowLinkageFailure(ev); break;
    case SVC_EVENT_ALARM_SOUND_TEXTS:
        // Both pointers are tested because the call dereferences them; an event lacking either
        // part is dropped silently.
        if (ev.Alarm() && ev.SoundTexts())
            SendAlarmSoundText(*ev.Alarm(), *ev.SoundTexts());
        break;
    case SVC_EVENT_DISK_REMOVED:
        // Any other value of the second parameter leaves the pages open.
        if (ev.Param2() == 1)
            CloseDiskPages();
        break;
    case SVC_EVENT_SHOW_ERROR:
        // The code is in the low 32 bits (Error).
        if (ev.Param1() == SHOW_ERROR_OPERATION_LOG)
            ShowFrameErrorNote(tr("%1 Operation log entries cannot be written: they are kept until there is space again, "
                                  "and lost if the client is closed before that.")
                                   .arg(TxtErrCode::GetInstance()->GetErrText(ev.Error())));
        else
            ShowSvcError(ev.Error());
        break;
    default: break;
    }
}

// Serves both linkage events: Param1 is the device id, and the event type only picks the sentence.
// If device 42 can't be looked up, the notice reads "... of 42(reason)."
void Frame::ShowLinkageFailure(const SvcEvent& ev)
{
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    QString name;
    if (svc && svc->DevGetElement(ev.Param1(), dev) == 0)
        name = QString::fromUtf8(dev.strName.c_str());
    else
        name = QString::number(ev.Param1()); // the device is gone: name it by its id
    const QString reason = TxtErrCode::GetInstance()->GetErrTextInSentence(ev.Error());
    // The two-argument arg() fills both places in one pass, so a device name that itself contains
    // "%2" is left as it is.
    ShowFrameErrorNote(ev.Type() == SVC_EVENT_PRESET_LINK_FAILED
                           ? tr("Failed to go to the alarm-triggered preset of %1(%2).").arg(name, reason)
                           : tr("Failed to trigger alarm output of %1(%2).").arg(name, reason));
}

void Frame::CloseDiskPages()
{
    // Collected before the message, so that nothing is shown when both lists are empty; the
    // auxiliary map also keeps which window holds each page.
    QList<TAB_PAGE_E> mainPages;
    QMap<TAB_PAGE_E, AuxiliaryMonitorForm*> auxPages;
    CollectDiskPages(mainPages, auxPages);
    if (mainPages.isEmpty() && auxPages.isEmpty())
        return;
    MyMessagBox::ShowMessage(MSGBOX_OK, tr("The system detected that a disk has been removed. The following functions (if in use) "
                                           "will stop: face recognition, vehicle recognition, access control."),
                             QString(), QString());
    for (TAB_PAGE_E id : mainPages)
        TabBar()->CloseTab(id, true);
    // A window closed while the message was up has left m_listAux through OnDeleteAuxScreen.
    // contains() compares only the pointer, so a stale one is never dereferenced.
    for (auto it = auxPages.begin(); it != auxPages.end(); ++it)
        if (m_listAux.contains(it.value())) // the question may have outlived the window
            it.value()->CloseTab(it.key());
}

// Works on its own copy of the text. With the device name "Gate", "${1}: motion" becomes " Gate :
// motion"; a text without placeholders comes back unchanged.
QString Frame::ComposeSoundText(QString strText, const QString& strTypeName, const QString& strOrgName,
                                const QString& strDevName, const QString& strTime, const QString& strSource)
{
    const QLatin1Char blank(' ');
    strText.replace(QStringLiteral("${4}"), blank + strTypeName + blank);
    strText.replace(QStringLiteral("${0}"), blank + strOrgName + blank);
    strText.replace(QStringLiteral("${1}"), blank + strDevName + blank);
    strText.replace(QStringLiteral("${3}"), blank + strTime + blank);
    strText.replace(QStringLiteral("${2}"), blank + strSource + blank);
    return strText;
}

void Frame::SendAlarmSoundText(const CAlarmBean& oAlarm, const std::list<std::string>& listText)
{
    CServiceManager* svc = Svc();
    CAlarmParam param;
    if (!svc)
        return;
    SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_ALARM, &param), SvcWhy::Unasked);
    if (param.nSoundOn != 1)
        return;
    QString typeName, orgName, devName, time, source;
    // One failed lookup drops all texts of this alarm and shows a single error.
    if (const int rc = GetAlarmSoundValues(oAlarm, typeName, orgName, devName, time, source)) {
        ShowSvcError(rc);
        return;
    }
    for (const std::string& text : listText)
        emit sendSoundText(ComposeSoundText(QString::fromUtf8(text.c_str()), typeName, orgName, devName, time, source),
                           oAlarm.nAlarmType);
}

// Returns 0 or the first failing code. The output strings are assigned only after every lookup has
// succeeded, so a failure leaves them untouched.
int Frame::GetAlarmSoundValues(const CAlarmBean& oAlarm, QString& strTypeName, QString& strOrgName, QString& strDevName,
                               QString& strTime, QString& strSource)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    long long devId = oAlarm.lSourceId;
    // The source id is either a device or a channel. On 0 it is taken as a channel, whose record
    // gives the device to look up.
    if (svc->IsDeviceAlarm(static_cast<tagAlarmType>(oAlarm.nAlarmType), oAlarm.lSourceId) == 0) {
        CChannelBean chn;
        if (const int rc = svc->GetChnInfo(oAlarm.lSourceId, chn))
            return rc;
        devId = chn.lDevId;
    }
    CDeviceBean dev;
    if (const int rc = svc->DevGetElement(devId, dev))
        return rc;
    COrgBean org;
    if (const int rc = svc->OrgGetOrgBean(dev.lOrgId, org))
        return rc;
    strTypeName = AlarmRecordForm::GetAlarmTypeName(1, oAlarm.nAlarmType, -1);
    strOrgName = QString::fromUtf8(org.strOrgName.c_str());
    strDevName = QString::fromUtf8(dev.strName.c_str());
    strTime = AlarmLogic::AlarmTimeText(oAlarm);
    strSource = QString::fromUtf8(oAlarm.strSourceName.c_str());
    return 0;
}
