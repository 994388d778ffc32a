/*
 * Supplies the live page's channel tree with devices and cameras from the service manager, filters
 * them, adds their hover buttons and turns clicks into play_stream and play_group signals. A right
 * click stores the node's id in m_lChosenId before the menu runs, and the stream, rename and
 * alarm-output handlers read it from there. The static functions pass playing windows on to
 * PlayWindows, whose change callback repaints the listed panels; AddPanel both sets that callback
 * and lists the panel. Service failures are mostly shown to the user and end the step at hand.
 */
#include "live/livevideochnpanel.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "shared/groupinfo.h"
#include "shared/alarmoutactionwdt.h"
#include "framework/treeviewex.h"
#include "video/playareas.h"
#include "video/playwindows.h"
#include "widgets/custommenu.h"

#include "ChannelRights.h"

#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QWidgetAction>

namespace {

const char* const kChnPanelSource = "UI/live_form";
const int kStreamAdapt = 255;
const int kChnPanelModuleLive = 1;
const int kGuideDelayMs = 1000;
const int kGuideMaxSubDevices = 9;

// Hover buttons of the tree (DevicePanel turns them into signals).
const int kBtnDeleteFavorite = 1;
const int kBtnRefresh = 2;
const int kBtnRefreshing = 3;
const int kBtnAlarmOut = 5;

QString ChnPanelStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

void ShowInfo(const QString& strText)
{
    ShowNotice(MSG_KIND_INFO, strText);
}

bool IsCloudCameraDevice(int nType)
{
    return nType == DEV_SUB_TYPE_CLOUD_GROUP || nType == DEV_SUB_TYPE_CLOUD_36871;
}

} // namespace

// Plain pointers, not owned: the destructor takes its panel out, so the list never outlives a
// panel it names.
QList<LiveVideoChnPanel*> LiveVideoChnPanel::s_listPanels;
int LiveVideoChnPanel::s_nRepaints = 0;

// ---- The register: the live pages' registry of playing windows

void LiveVideoChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWindows::Add(PLAY_AREA_LIVE_1, lChnId, hWnd);
}

void LiveVideoChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWindows::Remove(PLAY_AREA_LIVE_1, hWnd);
}

const PlayWndMap* LiveVideoChnPanel::GetPlayWndMap()
{
    return PlayWindows::Of(PLAY_AREA_LIVE_1);
}

void LiveVideoChnPanel::RepaintPanels()
{
    // Counts calls, not trees: one change with three panels listed adds 1. Each viewport is only
    // scheduled for painting here.
    ++s_nRepaints;
    for (LiveVideoChnPanel* panel : qAsConst(s_listPanels))
        panel->GetTreeView()->viewport()->update();
}

void LiveVideoChnPanel::AddPanel(LiveVideoChnPanel* pPanel)
{
    // The callback is set even for a null panel; only the list entry needs a real one.
    PlayWindows::OnChange(PLAY_AREA_LIVE_1, &LiveVideoChnPanel::RepaintPanels);
    if (pPanel)
        s_listPanels.append(pPanel);
}

void LiveVideoChnPanel::RemovePanel(LiveVideoChnPanel* pPanel)
{
    s_listPanels.removeAll(pPanel);
}

int LiveVideoChnPanel::RepaintCount()
{
    return s_nRepaints;
}

// ---- The tree

LiveVideoChnPanel::LiveVideoChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    // The actions belong to the panel and are reused by each context menu. A menu that is
    // destroyed drops them without deleting them.
    m_pActMain = new QAction(tr("Main"), this);
    m_pActSub = new QAction(tr("Sub"), this);
    m_pActThird = new QAction(tr("Third"), this);
    m_pActRenameCamera = new QAction(tr("Rename"), this);
    m_pActRenameGroup = new QAction(tr("Rename"), this);
    m_pActAlarmOut = new QAction(tr("Alarm Output Control"), this);
    connect(m_pActMain, &QAction::triggered, this, &LiveVideoChnPanel::OnMain);
    connect(m_pActSub, &QAction::triggered, this, &LiveVideoChnPanel::OnSub);
    connect(m_pActThird, &QAction::triggered, this, &LiveVideoChnPanel::OnThird);
    connect(m_pActRenameCamera, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyCamera);
    connect(m_pActRenameGroup, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyGroup);
    // Bound to hovered rather than triggered, so the outputs are queried only when the pointer
    // reaches the entry, not whenever a camera menu opens.
    connect(m_pActAlarmOut, &QAction::hovered, this, &LiveVideoChnPanel::slotAlarmOut);
    InitTree(false, true, false, true);
}

LiveVideoChnPanel::~LiveVideoChnPanel()
{
    // Menus the actions sat in are gone; a panel's own list entry goes with it.
    RemovePanel(this);
}

void LiveVideoChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc || setDev.isEmpty())
        return;
    const int rc = svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, kChnPanelModuleLive, mapChn);
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

void LiveVideoChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, kChnPanelModuleLive, listChn);
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

void LiveVideoChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    if (CServiceManager* svc = Svc())
        ShowLoadError(svc->OrgGetExtChnList(lOrgId, CHN_TYPE_VIDEO, kChnPanelModuleLive, listChn));
}

bool LiveVideoChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    const int cls = oDev.nDevCategory;
    if (cls != 0 && cls != 4 && cls != 5 && cls != 8)
        return false;
    const int type = oDev.nDevSubType;
    // These recorders carry the device buttons, so they are kept without asking the base filter. A
    // cloud recorder with nAlarmOutCount 0, or any recorder while m_bDeviceButtons is off, falls
    // through to DevicePanel's own rules.
    if (m_bDeviceButtons && (type == DEV_SUB_TYPE_NVR || (type == DEV_SUB_TYPE_CLOUD_NVR && oDev.nAlarmOutCount != 0))) {
        bKeepNode = true;
        return true;
    }
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

bool LiveVideoChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    listExtraIcon.clear();
    // A camera the user may not watch live is not offered for it (the
    // service lists it for those who may play its recordings).
    if (oChn.nChnType == CHN_TYPE_VIDEO && (oChn.nRights & CHN_RIGHT_LIVE) == 0)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool LiveVideoChnPanel::GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic)
{
    if (!m_bShowFavorite || oChn.bFavorite != 1)
        return false;
    const QString star = QStringLiteral(":/pic/button/star_orange.png");
    // Both lists grow together, so a button and its hover picture share the same position; the
    // star looks the same in either state.
    listBtn.append({kBtnDeleteFavorite, star});
    listHoverPic.append(star);
    return true;
}

bool LiveVideoChnPanel::GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic)
{
    const int type = oDev.nDevSubType;
    if (!m_bDeviceButtons || (type != DEV_SUB_TYPE_CLOUD_NVR && type != DEV_SUB_TYPE_NVR))
        return false;
    // A device gets exactly one of the two refresh buttons and then the alarm-output button, two
    // entries in each list. The separate id tells a running refresh from one that can be started.
    if (oDev.nRefreshState == 1) {
        listBtn.append({kBtnRefreshing, ChnPanelStyle(STYLE_PIC_REFRESH_WAIT)});
        listHoverPic.append(ChnPanelStyle(STYLE_PIC_REFRESH_WAIT_HOVER));
    } else {
        listBtn.append({kBtnRefresh, ChnPanelStyle(STYLE_PIC_REFRESH)});
        listHoverPic.append(ChnPanelStyle(STYLE_PIC_REFRESH_HOVER));
    }
    listBtn.append({kBtnAlarmOut, ChnPanelStyle(STYLE_PIC_ALARM_OUT)});
    listHoverPic.append(ChnPanelStyle(STYLE_PIC_ALARM_OUT_HOVER));
    return true;
}

void LiveVideoChnPanel::OnShowColFlag(bool bNeed)
{
    m_bShowFavorite = bNeed;
}

// ---- Playing

void LiveVideoChnPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    PlayNode(index);
}

void LiveVideoChnPanel::PlayNode(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.internalPointer()) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kChnPanelSource, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    // The item is looked up in the index's own model, not in this panel's, because the index may
    // come from another tree.
    const auto* model = qobject_cast<const TreeModel*>(index.model());
    TreeItem* item = model ? model->ItemOf(index) : nullptr;
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kChnPanelSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Checked before the node type, so an offline folder or device plays nothing, whatever its
    // cameras' states are.
    if (!IsOnline(item->bean.status)) {
        SYS_LOG_AT(LOG_LEVEL_INFO, kChnPanelSource, __LINE__, QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
        return;
    }
    switch (item->bean.nodeType) {
    case TREE_NODE_ORG:
    case TREE_NODE_FOLDER:
    case TREE_NODE_DEVICE:
    case TREE_NODE_GROUP: {
        std::list<qint64> ids;
        model->GetVisibleIdList(TREE_NODE_CHANNEL, ids, index);
        std::list<CHN_ID> channels(ids.begin(), ids.end());
        // Emitted even when no camera is visible under the node; receivers must accept an empty
        // list.
        emit play_group(channels);
        break;
    }
    case TREE_NODE_CHANNEL:
        // Unlike the stream entries of the menu, a double click names no stream and sets
        // bCloseRecord to 1.
        emit play_stream(TreeModel::IdOf(item->bean.id), kStreamAdapt, 0, 1);
        break;
    default:
        break;
    }
}

void LiveVideoChnPanel::OnMain()
{
    // The stream numbers 0, 1 and 2 sent by these three slots are the nStreamType values for which
    // BuildCameraMenu offers the actions.
    emit play_stream(m_lChosenId, 0, 0, 0);
}

void LiveVideoChnPanel::OnSub()
{
    emit play_stream(m_lChosenId, 1, 0, 0);
}

void LiveVideoChnPanel::OnThird()
{
    emit play_stream(m_lChosenId, 2, 0, 0);
}

// ---- Context menus

void LiveVideoChnPanel::ExecMenu(QMenu* pMenu, const QPoint& pos)
{
    // Blocks until the menu closes. The callers rely on this: their menus are local objects, and
    // the chosen action's slot runs before they go out of scope.
    pMenu->exec(pos);
}

void LiveVideoChnPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos)
{
    if (eType == TREE_NODE_GROUP) {
        // The same member holds a group id here and a channel id below. The action put in the menu
        // decides how it is read, so OnModifyGroup must be offered only on this path.
        m_lChosenId = TreeModel::IdOf(id);
        CustomMenu menu(this);
        menu.addAction(m_pActRenameGroup);
        ExecMenu(&menu, pos);
        return;
    }
    if (eType != TREE_NODE_CHANNEL)
        return;
    CServiceManager* svc = Svc();
    CChannelBean chn;
    // The channel is read afresh, so the decision rests on its present status rather than the
    // tree's. A failed read or an offline camera gives no menu and no message.
    if (!svc || svc->GetChnInfo(TreeModel::IdOf(id), chn) != SVC_OK || !IsOnline(chn.nStatus))
        return;
    m_lChosenId = chn.lChnId;
    CustomMenu menu(this);
    BuildCameraMenu(chn.lChnId, &menu);
    ExecMenu(&menu, pos);
    // The sub-menu went with the menu.
    m_pAlarmOutMenu = nullptr;
}

void LiveVideoChnPanel::BuildCameraMenu(CHN_ID lChnId, CustomMenu* pMenu)
{
    CChannelBean chn;
    chn.lChnId = lChnId;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->ReserveSupportStream(chn));
    // If the query failed, this list is normally empty and the menu starts with the rename entry.
    // Types 0 and 1 give Main and Sub; other numbers than 0 to 2 add nothing.
    for (const CVideoStreamDetailInfo& stream : chn.oVideoChn.listStream) {
        if (stream.nStreamType == 2)
            pMenu->addAction(m_pActThird);
        else if (stream.nStreamType == 1)
            pMenu->addAction(m_pActSub);
        else if (stream.nStreamType == 0)
            pMenu->addAction(m_pActMain);
    }
    pMenu->addAction(m_pActRenameCamera);
    // Armed anew for each menu, so the first hover in it loads current states.
    m_bAlarmOutRefresh = true;
    if (m_bAlarmOutMenu) {
        m_pAlarmOutMenu = new CustomMenu(pMenu);
        m_pActAlarmOut->setMenu(m_pAlarmOutMenu);
        pMenu->addAction(m_pActAlarmOut);
    }
}

// The outputs of the camera's own device, each with its state, switched
// from the row.
void LiveVideoChnPanel::slotAlarmOut()
{
    if (!m_bAlarmOutRefresh || !m_pAlarmOutMenu)
        return;
    // hovered can fire repeatedly while the menu is open. Lowering the flag before the queries
    // limits them to one attempt per menu, also when they fail.
    m_bAlarmOutRefresh = false;
    m_pAlarmOutMenu->clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    CChannelBean camera;
    std::list<CChannelBean> outputs;
    int rc = svc->GetChnInfo(m_lChosenId, camera);
    if (rc == SVC_OK)
        rc = svc->DevGetChannelList(camera.lDevId, CHN_TYPE_ALARM_OUT, kChnPanelModuleLive, outputs);
    // An unread list is not a camera without outputs.
    if (ShowSvcFailure(rc))
        return;
    if (outputs.empty()) {
        ShowInfo(tr("The camera has no alarm output."));
        return;
    }
    std::list<CChannelBean> states;
    for (const CChannelBean& out : outputs) {
        CChannelBean record;
        // The status query takes records of its own type, so each output is copied into one with
        // the ids that identify it; GetAlarmOutputStatus then works on this list.
        record.nChnType = CHN_TYPE_ALARM_OUT_STATUS;
        record.lChnId = out.lChnId;
        record.lDevId = out.lDevId;
        record.nChnNo = out.nChnNo;
        record.strChnName = out.strChnName;
        states.push_back(record);
    }
    // Without their states the outputs cannot be switched truthfully.
    if (ShowSvcFailure(svc->GetAlarmOutputStatus(states)))
        return;
    for (const CChannelBean& record : states) {
        auto* action = new QWidgetAction(m_pAlarmOutMenu);
        // The action owns its row widget and the sub-menu owns the action, so clearing or
        // destroying the sub-menu frees both.
        action->setDefaultWidget(new AlarmOutActionWdt(record, m_pAlarmOutMenu));
        m_pAlarmOutMenu->addAction(action);
    }
    m_pActAlarmOut->setMenu(m_pAlarmOutMenu);
}

// ---- Renaming

QString LiveVideoChnPanel::NameWithoutCloudPrefix(const QString& strName, const QString& strAddress, const QString& strNumberText)
{
    const int hash = strNumberText.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return strName;
    QString digits;
    for (int i = hash + 1; i < strNumberText.size() && strNumberText.at(i).isDigit(); ++i)
        digits += strNumberText.at(i);
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok)
        return strName;
    // Number text "D#7" with address "addr" gives the prefix "addr_007_", so "addr_007_Door"
    // becomes "Door". Three digits is a minimum width: 1234 stays whole. Without a '#', without
    // digits after it, or with a number too large for int, the name has already been returned
    // unchanged.
    const QString prefix = QStringLiteral("%1_%2_").arg(strAddress).arg(n, 3, 10, QLatin1Char('0'));
    return strName.startsWith(prefix) ? strName.mid(prefix.size()) : strName;
}

void LiveVideoChnPanel::OnModifyCamera()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // The camera's own name; its device says whether a cloud prefix is cut.
    CChannelBean camera;
    if (ShowSvcFailure(svc->GetChnInfo(m_lChosenId, camera)))
        return;
    CDeviceBean dev;
    if (ShowSvcFailure(svc->DevGetElement(camera.lDevId, dev)))
        return;
    QString name = QString::fromUtf8(camera.strChnName.c_str());
    if (IsCloudCameraDevice(dev.nDevSubType)) {
        QString base = QString::fromUtf8(dev.strAddress.c_str());
        // For this sub type the prefix is built from the parent device's address, while the number
        // still comes from the device itself.
        if (dev.nDevSubType == DEV_SUB_TYPE_CLOUD_36871) {
            CDeviceBean parent;
            if (ShowSvcFailure(svc->DevGetElement(dev.lParentDevId, parent)))
                return;
            base = QString::fromUtf8(parent.strAddress.c_str());
        }
        name = NameWithoutCloudPrefix(name, base, QString::fromUtf8(dev.strNumberText.c_str()));
    }
    GroupInfo dlg(this);
    dlg.setWindowTitle(tr("Camera Info"));
    dlg.SetName(name);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const int rc = svc->GroupSetCamera(m_lChosenId, dlg.GetName().toUtf8().toStdString());
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

void LiveVideoChnPanel::OnModifyGroup()
{
    CServiceManager* svc = Svc();
    CGroupBean group;
    // A missing service takes the same failure path as a failed read, so svc can be used without a
    // check from here on.
    if (ShowSvcFailure(svc ? svc->GroupGetElement(m_lChosenId, group) : kSvcMissing))
        return;
    const QString shown = group.strName.empty() ? tr("Default Group") : QString::fromUtf8(group.strName.c_str());
    GroupInfo dlg(this);
    dlg.SetName(shown);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    // Accepting the dialog untouched ends here, which also keeps the translated "Default Group"
    // label from being stored as the real name of an unnamed group. Case alone does not count as a
    // change.
    if (name.compare(shown, Qt::CaseInsensitive) == 0)
        return;
    // The unnamed group's check needs the groups read: a rename is refused
    // without them.
    std::list<CGroupBean> groups;
    if (ShowSvcFailure(svc->GroupQueryElement(groups, 1)))
        return;
    bool unnamed = false;
    for (const CGroupBean& g : groups)
        unnamed = unnamed || g.strName.empty();
    // An unnamed group is displayed as "Default Group", so giving another group that name would
    // show two alike. With no unnamed group the name is passed on like any other.
    if (unnamed && name.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        ShowSvcError(SVC_ERR_ORG_NAME_EXISTS);
        return;
    }
    group.strName = name.toUtf8().toStdString();
    const int rc = svc->GroupModifyElement(group);
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// ---- The add-device guide

void LiveVideoChnPanel::slotGuidePlayLive(qlonglong lDevId)
{
    m_lGuideDevId = lDevId;
    // The timer carries no id; the flow reads m_lGuideDevId when it fires. With the panel as
    // context object, the call is dropped if the panel is destroyed during the wait.
    QTimer::singleShot(kGuideDelayMs, this, &LiveVideoChnPanel::slotGuideStartFlow);
}

// A camera of a device is played through its first video channel: device
// and channel ids differ in this service.
void LiveVideoChnPanel::slotGuideStartFlow()
{
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    if (!svc || svc->DevGetElement(m_lGuideDevId, dev) != SVC_OK)
        return;
    auto firstCamera = [svc](DEV_ID lDevId, std::list<CHN_ID>& listOut) {
        std::list<CChannelBean> channels;
        // A device whose list fails or is empty adds nothing, so the result may hold fewer cameras
        // than devices.
        if (svc->DevGetChannelList(lDevId, CHN_TYPE_VIDEO, kChnPanelModuleLive, channels) == SVC_OK && !channels.empty())
            listOut.push_back(channels.front().lChnId);
    };
    std::list<CHN_ID> play;
    if (dev.nDevSubType == DEV_SUB_TYPE_CLOUD_GROUP) {
        std::list<CDeviceBean> subs;
        if (ShowSvcFailure(svc->GetSubDevList(dev.lDevId, subs)))
            return;
        int n = 0;
        for (const CDeviceBean& sub : subs) {
            // The count is compared before it is raised: with 12 sub-devices, n runs from 0 to 8
            // for nine of them and the tenth ends the loop.
            if (n++ == kGuideMaxSubDevices)
                break;
            firstCamera(sub.lDevId, play);
        }
    } else if (dev.nDevSubType == DEV_SUB_TYPE_CLOUD_36866) {
        firstCamera(dev.lDevId, play);
    } else {
        return;
    }
    emit play_group(play);
}
