// The playback page's channel tree, video grid and record-type choice.
#include "playbackform.h"
#include "playbackplayctrl.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/treemodel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

namespace {

const char* const kPbPartsSource = "UI/playback_form";
const int kChannelNodeType = 3;

} // namespace

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* pParent) : LogicDevicePanel(pParent)
{
    InitTree(true, false, false, false);
}

void PlaybackVideoChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->DevGetChannelList(setDev, static_cast<tagChannelType>(0), static_cast<unsigned int>(ModuleType()), mapChn);
    if (rc != 0)
        ShowLoadError(rc);
}

void PlaybackVideoChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->OrgGetLogicChnList(lOrgId, static_cast<tagChannelType>(0), static_cast<unsigned int>(ModuleType()), listChn);
    if (rc != 0)
        ShowLoadError(rc);
}

void PlaybackVideoChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    if (CServiceManager* svc = Svc())
        svc->OrgGetExtChnList(lOrgId, static_cast<tagChannelType>(0), 6, listChn);
}

bool PlaybackVideoChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    switch (oDev.nDevCategory) {
    case 0:
    case 4:
    case 5:
    case 8:
        return DevicePanel::FilterDevice(oDev, bKeepNode);
    default:
        return false;
    }
}

bool PlaybackVideoChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    if (nPlaybackType == PB_TYPE_SMART && (oChn.nCapSet & PB_CHN_CAP_SMART_SEARCH) == 0)
        return false;
    listExtraIcon.clear();
    if (listPlayingChn.contains(oChn.lChnId))
        listExtraIcon << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_BOUND);
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool PlaybackVideoChnPanel::GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic)
{
    if (!bShowColBtn)
        return true;
    TreeButton btn;
    if (oChn.bFavorite == 1) {
        btn.id = 1;
        btn.picture = QStringLiteral(":/pic/button/star_orange.png");
    } else {
        btn.id = 0;
        btn.picture = QStringLiteral(":/pic/button/star_white.png");
    }
    listBtn << btn;
    listHoverPic << btn.picture;
    return true;
}

void PlaybackVideoChnPanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(lBtnId, index);
    if (!index.isValid() || !index.model() || nPlaybackType != PB_TYPE_SMART)
        return;
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPbPartsSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (item->bean.nodeType != kChannelNodeType) {
        lSelChnId = -1;
        emit select_chn(-1);
        return;
    }
    bool ok = false;
    const qlonglong id = item->bean.id.toLongLong(&ok);
    lSelChnId = ok ? id : 0;
    emit select_chn(lSelChnId);
}

void PlaybackVideoManager::OnDoubleClickPane(int nPane)
{
    if (bSmartMode)
        return;
    VideoManager::OnDoubleClickPane(nPane);
}

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent) : CustomBaseComboBox(parent)
{
    m_pTreeView = new QTreeWidget(this);
    m_pTreeView->setObjectName(QStringLiteral("SysConfigTree"));
    setModel(m_pTreeView->model());
    setView(m_pTreeView);
    m_pTreeView->setRootIsDecorated(false);
    m_pTreeView->header()->hide();
    m_pTreeView->setSelectionMode(QAbstractItemView::SingleSelection);

    struct Entry
    {
        const char* text;
        int code;
        int parent; // code of the family, -1 for a top entry
    };
    static const Entry kEntries[] = {
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Normal Recording Playback"), 0, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Smart Recording Playback"), 300, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Event Recording Playback"), 1000, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Motion Detection"), 1001, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Alarm Input"), 1002, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Video Loss"), 1003, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Audio Detection"), 1004, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "VCA Recording Playback"), 3000, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Face Detection"), 3002, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Cross Line Detection"), 3003, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Intrusion Detection"), 3004, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Defocus Detection"), 3005, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Scene Change"), 3006, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Auto Tracking"), 3007, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Left Behind"), 3008, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Removed"), 3009, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Human Body Detection"), 3010, 3000},
    };
    QMap<int, QTreeWidgetItem*> families;
    for (const Entry& e : kEntries) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QCoreApplication::translate("RcdTypeComboBox", e.text));
        item->setData(0, Qt::UserRole, e.code);
        if (e.parent < 0) {
            m_pTreeView->addTopLevelItem(item);
            families.insert(e.code, item);
        } else {
            families.value(e.parent)->addChild(item);
        }
    }
    m_pTreeView->expandAll();
}
