#include "emap/mapform.h"

#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"
#include "core/pop_info.h"
#include "core/queuedcalls.h"
#include "core/svc.h"
#include "video/widgetform.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const std::list<tagEventGroup> kEventGroups{EVENT_GROUP_MAP, EVENT_GROUP_DEVICE, EVENT_GROUP_UI};
const int kThemeSwitched = 134;

QPushButton* ModeButton(const QString& strText, QWidget* parent)
{
    auto* btn = new QPushButton(strText, parent);
    btn->setObjectName(QStringLiteral("CustomTabBtn2"));
    btn->setMinimumSize(79, 25);
    btn->setFixedHeight(25);
    btn->setCheckable(true);
    return btn;
}

} // namespace

MapForm::MapForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MapForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("TopFrame"));
    top->setFixedHeight(40);
    auto* row = new QHBoxLayout(top);
    row->setSpacing(20);
    row->setContentsMargins(9, 6, 0, 5);
    m_pBtnReview = ModeButton(tr("Map"), top);
    m_pBtnEditMode = ModeButton(tr("Edit Map"), top);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_pBtnReview);
    group->addButton(m_pBtnEditMode);
    row->addWidget(m_pBtnReview);
    row->addWidget(m_pBtnEditMode);
    m_pBtnEdit = MakeToolbarButton(top, "btnEdit", tr("Edit"), 579, 580, 671);
    row->addWidget(m_pBtnEdit);
    row->addStretch();
    column->addWidget(top);
    m_pView = new MapWidget(this);
    column->addWidget(m_pView, 1);

    connect(m_pBtnReview, &QPushButton::clicked, this, &MapForm::reviewClicked);
    connect(m_pBtnEditMode, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(m_pBtnEdit, &QPushButton::clicked, m_pView, &MapWidget::onEdit);
    connect(m_pView, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(this, &MapForm::report_event, this, &MapForm::OnReportEvent, Qt::QueuedConnection);
    InitPage();
    if (CServiceManager* svc = Svc())
        svc->AttachServiceEvent(this, kEventGroups);
}

MapForm::~MapForm()
{
    if (CServiceManager* svc = Svc())
        svc->DetachServiceEvent(this, kEventGroups);
    QueuedCalls::Discard(this);
}

void MapForm::InitPage()
{
    m_pView->LoadRootMap();
    CServiceManager* svc = Svc();
    const bool browse = svc && svc->SessionQueryUserPermission(USER_PERM_BROWSE_MAP) != 0;
    const bool edit = svc && svc->SessionQueryUserPermission(USER_PERM_EDIT_MAP) != 0;
    m_pBtnReview->setVisible(browse);
    m_pBtnEditMode->setVisible(edit);
    if (browse) {
        m_pBtnReview->setChecked(true);
        reviewClicked();
    } else if (edit) {
        m_pBtnEditMode->setChecked(true);
        editClicked();
    }
}

void MapForm::reviewClicked()
{
    m_bReviewMode = true;
    m_pBtnEdit->hide();
    m_pView->SetReviewMode(true);
}

void MapForm::editClicked()
{
    m_bReviewMode = false;
    m_pBtnEdit->show();
    m_pView->SetReviewMode(false);
}

void MapForm::OnPageClose()
{
    m_pView->closeAllLiveWdtSlot();
    m_pView->ClosePlaybackSlot();
}

bool MapForm::LocateChannel(qint64 lChnId)
{
    CEmapPointBean point;
    CServiceManager* svc = Svc();
    if (!svc || svc->EmapGetRelatedPoint(lChnId, point) != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The channel is not added on any map.")));
        return false;
    }
    m_pView->backParentMapSlot(point.lMapId);
    for (MapGraphicsItem* item : m_pView->Items())
        if (item->oPoint.lId == point.lId)
            m_pView->selectOneSlot(item);
    return true;
}

void MapForm::openVideoSlot(WidgetForm* pPlayWdt, QPoint p)
{
    if (!pPlayWdt)
        return;
    pPlayWdt->move(p.x() + 30, p.y() - 20);
    pPlayWdt->show();
    setTabOrder(this, pPlayWdt);
}

void MapForm::showEvent(QShowEvent* event)
{
    m_bShown = true;
    m_pView->DelayRefreshChn();
    PageForm::showEvent(event);
}

void MapForm::hideEvent(QHideEvent* event)
{
    m_bShown = false;
    PageForm::hideEvent(event);
}

void MapForm::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case SVC_EVENT_CHANNELS_CHANGED:
        if (!m_bShown)
            return;
        break;
    case SVC_EVENT_MAP_CHANGED:
    case SVC_EVENT_MAP_ALARM_STATE:
    case SVC_EVENT_MAPS_REINITIALISED:
    case kThemeSwitched:
        break;
    default:
        return;
    }
    emit report_event(new CEventBean(*pEvent));
}

void MapForm::OnReportEvent(CEventBean* pEvent)
{
    std::unique_ptr<CEventBean> owned(pEvent);
    if (QueuedCalls::Discarding(this) || !pEvent)
        return;
    switch (pEvent->nType) {
    case SVC_EVENT_CHANNELS_CHANGED:
        m_pView->DelayRefreshChn();
        break;
    case SVC_EVENT_MAP_CHANGED:
        m_pView->OnMapChanged(pEvent->lParam1, pEvent->lParam2);
        break;
    case SVC_EVENT_MAP_ALARM_STATE:
        m_pView->DelayRefreshAlarm();
        break;
    case SVC_EVENT_MAPS_REINITIALISED:
        InitPage();
        break;
    case kThemeSwitched:
        m_pView->OnThemeChanged();
        break;
    default:
        break;
    }
}
