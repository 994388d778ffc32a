/*
 * Lets the operator tick channels in a tree and hands their ids to whoever opened the dialog. The
 * tree panel answers its base class's requests for devices and channels, asking the service for
 * video channels of one module type. OK reads the ticked channels and either refuses with a notice
 * and stays open, or emits add_channels and closes. The adding itself is the receiver's work.
 */
#include "shared/addchanneldialog.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/treemodel.h"
#include "widgets/custombtn.h"

#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

// At most this many channels go into a folder at once.
const int kMaxPickedChannels = 1024;

void PickerError(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}

} // namespace

// ---- CollChnPanel

CollChnPanel::CollChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("CollChnPanel"));
    InitTree(true, false, false, false);
}

// The type is stored before the refresh because the channel requests below read it.
void CollChnPanel::SetModuleType(int nModuleType)
{
    m_nModuleType = nModuleType;
    RefreshTree(true);
}

// The list is emptied first, so old entries do not mix in. A channel ticked in two places is
// listed twice, and the dialog's limit counts it twice.
bool CollChnPanel::GetCheckedChnList(QList<CHN_ID>& listChn, bool bTreeOrder)
{
    listChn.clear();
    GetModel()->GetCheckedIdList(listChn, TREE_NODE_CHANNEL, bTreeOrder, false);
    return !listChn.isEmpty();
}

// Device categories 0, 4 and 5 pass and the rest do not; bKeepNode is set to false in either case.
bool CollChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    bKeepNode = false;
    const int cls = oDev.nDevCategory;
    return cls == 0 || cls == 4 || cls == 5;
}

// Without a service or with no devices the map is left untouched and no request goes out. It is
// not cleared here, unlike the lists of the two methods below.
void CollChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc || setDev.isEmpty())
        return;
    const int rc = svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, static_cast<unsigned>(m_nModuleType), mapChn);
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

void CollChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->OrgGetExtChnList(lOrgId, CHN_TYPE_VIDEO, static_cast<unsigned>(m_nModuleType), listChn));
}

// A failure is shown and the list keeps what the call left in it; without a service it comes back
// empty.
void CollChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, static_cast<unsigned>(m_nModuleType), listChn);
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

// ---- AddChannelDialog

AddChannelDialog::AddChannelDialog(ORG_ID lOrgId, int nModuleType, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AddChannelDialog"));
    resize(328, 380);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("frame_1"));
    auto* body = new QVBoxLayout(frame1);
    body->setSpacing(6);
    body->setContentsMargins(14, 14, 14, 14);
    auto* frame = new QFrame(frame1);
    frame->setObjectName(QStringLiteral("frame"));
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(6);
    inner->setContentsMargins(0, 0, 0, 0);
    oChannel = new CollChnPanel(frame);
    oChannel->setObjectName(QStringLiteral("oChannel"));
    inner->addWidget(oChannel);
    body->addWidget(frame);
    outer->addWidget(frame1, 1);

    auto* frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    // The id selector keeps the border and colour on the strip itself, off the widgets inside it;
    // it depends on the object name set above.
    frame2->setStyleSheet(QStringLiteral("QFrame#frame_2{background-color: rgb(244, 245, 247);border-top: 1px solid #e8eaec;}"));
    auto* buttons = new QHBoxLayout(frame2);
    buttons->setSpacing(6);
    buttons->addStretch();
    btnOK = new CustomMainBtn(frame2);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(frame2);
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(frame2);

    setWindowTitle(tr("Select Channels"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);
    m_lOrgId = lOrgId;
    oChannel->SetModuleType(nModuleType);
    connect(btnCancel, &QAbstractButton::clicked, this, &AddChannelDialog::OnCancel);
    connect(btnOK, &QAbstractButton::clicked, this, &AddChannelDialog::OnAddItem);
}

AddChannelDialog::~AddChannelDialog() = default;

void AddChannelDialog::OnCancel()
{
    reject();
}

void AddChannelDialog::OnAddItem()
{
    QList<CHN_ID> ids;
    if (!oChannel->GetCheckedChnList(ids, true)) {
        PickerError(tr("Please select at least one item."));
        return;
    }
    // 1024 channels pass, 1025 are refused; the dialog stays open so the choice can be reduced.
    if (ids.size() > kMaxPickedChannels) {
        PickerError(tr("Up to %1 channels are allowed.").arg(kMaxPickedChannels));
        return;
    }
    // The ids live on this stack and go out by reference, so a receiver must use them within the
    // call. The dialog then closes even if the receiver failed to add them.
    emit add_channels(m_lOrgId, ids);
    accept();
}
