/*
 * Ties the alarm feed, the table and the mail thread together. A pushed alarm goes into the feed;
 * when the feed reports that a refresh is due, the page calls its Refresh, and the feed's
 * refreshed signal then makes the model redraw. Mail events go past the feed, straight to the mail
 * thread. The model and the delegate read the feed's shown list through a pointer, which settles
 * the order of creation and of teardown.
 */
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
    // Replaces the name given above; this is the one the frame keeps.
    frame->setObjectName(QStringLiteral("FramePop"));

    m_pFeed = new AlarmFeed(kMaxAlarms, this);
    // Model and delegate take the address of the feed's shown list, so the feed has to exist
    // before either of them.
    m_pModel = new ALarmRecordModelEx(m_pView, &m_pFeed->Shown(), nullptr);
    m_pView->setModel(m_pModel);
    m_pDelegate = new AlarmDelegate(m_pView, &m_pFeed->Shown(), this);
    m_pView->setItemDelegate(m_pDelegate);
    // The header has sections only once the model is set, so hiding and sizing columns must come
    // after setModel.
    m_pView->setColumnHidden(ALarmRecordModelEx::ColCheck, true);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColTime, 180);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColSource, 200);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColType, 200);
    m_pView->setColumnWidth(ALarmRecordModelEx::ColRemarks, 150);
    // Hidden after its width is set: Qt remembers the width, so showing the column again would
    // bring back 150.
    m_pView->setColumnHidden(ALarmRecordModelEx::ColRemarks, true);
    m_pView->verticalHeader()->setDefaultSectionSize(36);

    connect(m_pView, &AlarmRecordViewEx::hiddenAlarmList, this, &PopAlarmList::showAlarmRecSig);
    connect(m_pView, &AlarmRecordViewEx::hideViewSig, m_pModel, &ALarmRecordModelEx::hideViewSlot);
    connect(m_pView, &AlarmRecordViewEx::openPreviewSig, m_pModel, &ALarmRecordModelEx::openPreviewSlot);
    m_pView->setSortingEnabled(false);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &PopAlarmList::onHeaderClicked);
    connect(m_pView, &QAbstractItemView::entered, this, &PopAlarmList::mouseEnterListView);
    connect(m_pFeed, &AlarmFeed::refreshDue, this, &PopAlarmList::OnRefreshAllDelay);
    connect(m_pFeed, &AlarmFeed::refreshed, m_pModel, &ModelEx::RefreshAll);
    // Has no parent, so the destructor deletes it once its loop has ended.
    m_pMail = new SendEmailThread;
    m_pMail->start();
    // The service is connected last: its handlers use the feed and the mail thread, which must be
    // there when the first event comes in.
    ServiceEvents::ConnectAlarms(this, &PopAlarmList::OnAlarmReport);
    ServiceEvents::Connect(this, {EVENT_GROUP_ALARM_MAIL}, &PopAlarmList::OnEventReport);
}

PopAlarmList::~PopAlarmList()
{
    // Asked to stop and waited for: never terminated.
    m_pMail->StopAndWait();
    delete m_pMail;
    // The view lets go of the model before it is deleted. The feed is a child of this widget and
    // goes later, so the list the model points to outlives it.
    m_pView->setModel(nullptr);
    delete m_pModel;
}


void PopAlarmList::OnAlarmReport(const CAlarmBean& oAlarm)
{
    m_pFeed->Arrive(oAlarm, isVisible());
}

void PopAlarmList::OnEventReport(const SvcEvent& ev)
{
    // An event may carry no alarm, and the group may bring other types; both are passed over.
    if (const CAlarmBean* alarm = ev.Alarm(); alarm && ev.Type() == SVC_EVENT_ALARM_MAIL) {
        CDeviceBean dev;
        CServiceManager* svc = Svc();
        // The letter goes out all the same, naming the source by its id
        // when its device could not be read.
        const QString source = svc && svc->DevGetElement(alarm->lSourceId, dev) == SVC_OK ? QString::fromUtf8(dev.strName.c_str())
                                                                                          : QString::number(alarm->lSourceId);
        m_pMail->AddAlarmLetter(AlarmLogic::AlarmMail(*alarm, source), MAIL_SOURCE_ALARM,

                                alarm->lAlarmId);
    }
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
    // This is the very list the model reads, not a copy, so a reference kept by the caller can
    // change with a later refresh.
    return m_pFeed->Shown();
}

bool PopAlarmList::IsRefreshPending() const
{
    return m_pFeed->IsRefreshPending();
}

// Refreshes before the page appears, so alarms that came in while it was hidden are in the table
// from the start.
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
