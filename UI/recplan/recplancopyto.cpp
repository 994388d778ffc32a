/*
 * Lets the user tick the cameras that are to receive a plan and hands their ids to the caller. The
 * dialog first stores the source devices in one list shared by the whole process, then builds the
 * tree panel, whose filter reads that list for each channel it is asked about. OK closes the
 * dialog only when something is ticked, and the caller collects the ids afterwards, while the
 * dialog object still exists.
 */
#include "recplancopyto.h"

#include "recplan_logic.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "SvcEvents.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <set>

namespace {

// The list is created on first use and there is just one, so opening another dialog replaces the
// sources for every panel.
std::list<long long>& CopySourceList()
{
    static std::list<long long> list;
    return list;
}
} // namespace

// ---- RecPlanCopyPanel ----------------------------------------------------------

RecPlanCopyPanel::RecPlanCopyPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("RecPlanCopyPanel"));
    bShowCount = false;
    InitTree(true, false, false, false);
}

void RecPlanCopyPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    // A missing service is turned into an error code of its own, so it is reported in the same way
    // as a failed call.
    const int rc = svc ? svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, RecPlanLogic::kScheduleChannelMask, mapChn) : kSvcMissing;
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

void RecPlanCopyPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    // Emptied first, so that without a service the caller gets no channels rather than those
    // already in its list.
    listChn.clear();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, RecPlanLogic::kScheduleChannelMask, listChn) : kSvcMissing;
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

bool RecPlanCopyPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // With no source device there is nothing to compare with, and each channel is hidden.
    const std::list<long long>& sources = RecPlanCopyTo::SourceDevices();
    if (sources.empty())
        return false;
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    // The first source is looked up again for each channel, and if the service cannot return it
    // the channel is hidden.
    if (!svc || svc->DevGetElement(sources.front(), dev) != SVC_OK)
        return false;
    // The camera must be online and on the source device; only then does the base class have its
    // say.
    if (!SvcStatusIsOnline(oChn.nStatus) || oChn.lDevId != dev.lDevId)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

// ---- RecPlanCopyTo ---------------------------------------------------------------

RecPlanCopyTo::RecPlanCopyTo(const std::list<long long>& listDevId, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("RecPlanCopyTo"));
    resize(296, 437);
    setWindowTitle(tr("Copy To"));
    // Has to be set before the panel fills its tree, because FilterChannel rejects everything
    // while the list is empty.
    CopySourceList() = listDevId;

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 11, 0, 0);
    outer->addSpacing(20);
    auto* inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    m_pPanel = new RecPlanCopyPanel(this);
    m_pPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    inner->addWidget(m_pPanel);
    outer->addLayout(inner);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addWidget(bottom);

    // Connects on_btnOk_clicked and on_btnCancel_clicked by object name, so both buttons must
    // exist and be named by now. Renaming a button without its slot leaves it dead.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    m_pPanel->DelayRefresh();
    TxtRc::SetDefaultBtn(ok);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    m_pPanel->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_DIALOG_BACKGROUND));
    // So that a theme switch while the dialog is open recolours its tree.
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &RecPlanCopyTo::onEventReport);
}

RecPlanCopyTo::~RecPlanCopyTo() = default;

const std::list<long long>& RecPlanCopyTo::SourceDevices()
{
    return CopySourceList();
}

void RecPlanCopyTo::GetCheckedChannels(std::list<long long>& listChn)
{
    listChn.clear();
    QList<CHN_ID> checked;
    m_pPanel->GetCheckedChnList(checked, true, true);
    std::set<long long> seen;
    // insert reports false for an id already seen, so 7, 9, 7 comes out as 7, 9, in order of first
    // appearance.
    for (CHN_ID id : qAsConst(checked))
        if (seen.insert(id).second)
            listChn.push_back(id);
}

void RecPlanCopyTo::onEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        m_pPanel->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_DIALOG_BACKGROUND));
}

void RecPlanCopyTo::on_btnOk_clicked()
{
    QList<CHN_ID> checked;
    // Only the return value matters here; the ids are gathered again by GetCheckedChannels once
    // the dialog is accepted. A false result keeps the dialog open.
    if (!m_pPanel->GetCheckedChnList(checked, true, true)) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a record."));
        return;
    }
    accept();
}

void RecPlanCopyTo::on_btnCancel_clicked()
{
    reject();
}
