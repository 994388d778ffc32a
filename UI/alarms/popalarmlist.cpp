#include "popalarmlist.h"

#include "alarmfeed.h"
#include "alarmlogic.h"
#include "alarmrecord_model.h"
#include "sendemailthread.h"

#include "SvcEvents.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>
#include "core/queuedcalls.h"
#include "core/svc.h"
#include <memory>

PopAlarmList::PopAlarmList(QWidget* parent) : QWidget(parent)
{
    AlarmLogic::RegisterMetaTypes();
    setObjectName(QStringLiteral("PopAlarmList"));
    resize(589, 387);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_pView = new AlarmRecordViewEx(frame);
    m_pView->setObjectName(QStringLiteral("alarmList"));
    m_pView->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_pView);
    grid->addWidget(frame, 0, 0);
    frame->setObjectName(QStringLiteral("FramePop"));

    m_pFeed = new AlarmFeed(kMaxAlarms, this);
    m_pModel = new ALarmRecordModelEx(m_pView, &m_pFeed->Shown(), nullptr);
    m_pView->setModel(m_pModel);
    m_pDelegate = new AlarmDelegate(m_pView, &m_pFeed->Shown(), this);
    m_pView->setItemDelegate(m_pDelegate);
    m_pView->setColumnHidden(ALarmRecordModelEx::ColCheck, true);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColTime, 180);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColSource, 200);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColType, 200);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColRemarks, 150);
    m_pView->setColumnHidden(ALarmRecordModelEx::ColRemarks, true);
    m_pView->verticalHeader()->setDefaultSectionSize(36);

    connect(this, &PopAlarmList::alarm_report, this, &PopAlarmList::OnAlarmReport, Qt::QueuedConnection);
    connect(this, &PopAlarmList::event_report, this, &PopAlarmList::OnEventReport, Qt::QueuedConnection);
    connect(m_pView, &AlarmRecordViewEx::hiddenAlarmList, this, &PopAlarmList::showAlarmRecSig);
    connect(m_pView, &AlarmRecordViewEx::hideViewSig, m_pModel, &ALarmRecordModelEx::hideViewSlot);
    connect(m_pView, &AlarmRecordViewEx::openPreviewSig, m_pModel, &ALarmRecordModelEx::openPreviewSlot);
    m_pView->setSortingEnabled(false);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &PopAlarmList::onHeaderClicked);
    connect(m_pView, &QAbstractItemView::entered, this, &PopAlarmList::mouseEnterListView);
    connect(m_pFeed, &AlarmFeed::refreshDue, this, &PopAlarmList::OnRefreshAllDelay);
    connect(m_pFeed, &AlarmFeed::refreshed, m_pModel, &ModelEx::RefreshAll);
    m_pMail = new SendEmailThread;
    m_pMail->start();
    if (CServiceManager* svc = Svc()) {
        svc->AlarmAttachEvent(this);
        svc->AttachServiceEvent(static_cast<IObserver<CEventBean>*>(this), EVENT_GROUP_ALARM_MAIL);
    }
}

PopAlarmList::~PopAlarmList()
{
    if (CServiceManager* svc = Svc()) {
        svc->AlarmDetachEvent(this);
        svc->DetachServiceEvent(static_cast<IObserver<CEventBean>*>(this), EVENT_GROUP_ALARM_MAIL);
    }
    QueuedCalls::Discard(this);
    // Asked to stop and waited for: never terminated.
    m_pMail->StopAndWait();
    delete m_pMail;
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void PopAlarmList::OnNotify(CAlarmBean* pAlarm)
{
    if (pAlarm)
        emit alarm_report(new CAlarmBean(*pAlarm));
}

void PopAlarmList::OnNotify(CEventBean* pEvent)
{
    if (!pEvent || pEvent->nType != SVC_EVENT_ALARM_MAIL)
        return;
    const auto* alarm = reinterpret_cast<const CAlarmBean*>(pEvent->lParam2);
    if (!alarm)
        return;
    auto* copy = new CEventBean(*pEvent);
    copy->lParam2 = reinterpret_cast<long long>(new CAlarmBean(*alarm));
    emit event_report(copy);
}

void PopAlarmList::OnAlarmReport(CAlarmBean* pAlarm)
{
    std::unique_ptr<CAlarmBean> owned(pAlarm);
    if (!owned || QueuedCalls::Discarding(this))
        return;
    m_pFeed->Arrive(*owned, isVisible());
}

void PopAlarmList::OnEventReport(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    auto* alarm = reinterpret_cast<CAlarmBean*>(pEvent->lParam2);
    if (alarm && !QueuedCalls::Discarding(this)) {
        CDeviceBean dev;
        if (CServiceManager* svc = Svc())
            svc->DevGetElement(alarm->lSourceId, dev);
        m_pMail->AddAlarmLetter(AlarmLogic::AlarmMail(*alarm, QString::fromUtf8(dev.strName.c_str())), MAIL_SOURCE_ALARM,
                                alarm->lAlarmId);
    }
    delete alarm;
    delete pEvent;
}

void PopAlarmList::OnRefreshAllDelay()
{
    m_pFeed->Refresh();
}

const QList<CAlarmBean>& PopAlarmList::PendingAlarms() const
{
    return m_pFeed->Pending();
}

const QList<CAlarmBean>& PopAlarmList::Alarms() const
{
    return m_pFeed->Shown();
}

bool PopAlarmList::IsRefreshPending() const
{
    return m_pFeed->IsRefreshPending();
}

void PopAlarmList::showEvent(QShowEvent* event)
{
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}

void PopAlarmList::ClearAlarms()
{
    m_pFeed->Clear();
}

void PopAlarmList::showAlarmRecFromView()
{
    emit showAlarmRecSig();
}

void PopAlarmList::onHeaderClicked(int nSection)
{
    Q_UNUSED(nSection);
    m_pView->horizontalHeader()->setSortIndicatorShown(false);
}

void PopAlarmList::mouseEnterListView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}
