/*
 * Fits the logic device tree to a video wall: the overrides choose which devices and channels are
 * listed and which buttons a channel gets, and two slots drive the preview pop-up. The wall kind
 * and wall device are read while the tree loads, so they have to be set before a refresh. The
 * pop-up is made in a later step, so the slots check it for null, and m_lPreviewChn remembers
 * which channel it shows.
 */
#include "wall/operate/wallchannelpanel.h"
#include "wall/operate/wallpreviewwidget.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/pageparts.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>

namespace {
// Channel lists of the video-wall module.
const unsigned int kWallModule = CHN_FLAG_VIDEO_WALL;
const int kBtnAddFavorite = 0;
const int kBtnDeleteFavorite = 1;
const int kBtnPreview = 4;

} // namespace

WallChannelPanel::WallChannelPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("WallChannelPanel"));
    // The pop-up, a frameless tool window of the panel's parent, is a step
    // of its own while the page is made in steps: until then nothing is
    // previewed.
    PageParts::Later([this, parent] { m_pPreview = new PreviewWidget(parent ? parent : this, Qt::Tool | Qt::FramelessWindowHint); });
    connect(this, &DevicePanel::sig_hide_chn_preview, this, &WallChannelPanel::slotHidePreview);
    connect(this, &DevicePanel::sig_preview_change, this, &WallChannelPanel::slotPreviewChange);
}

WallChannelPanel::~WallChannelPanel()
{
    // The pop-up may live on the panel's parent: it goes with the panel.
    delete m_pPreview;
}

void WallChannelPanel::SelectChannel(CHN_ID lChnId)
{
    m_model->SetCurItem(QVariant::fromValue<qint64>(lChnId), TREE_NODE_CHANNEL);
}

// Just stores the flag; GetChannelButtons reads it the next time it is asked for a channel's
// buttons.
void WallChannelPanel::OnShowColFlag(bool bNeed)
{
    m_bShowFavorite = bNeed;
}

void WallChannelPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // A copy, since a decoding-card wall replaces the requested set with its one device, whatever
    // was asked for.
    QSet<DEV_ID> devices = setDev;
    // A decoding card decodes only the cameras of the recorder it sits in.
    if (m_nWallKind == VIDEO_WALL_CARD)
        devices = QSet<DEV_ID>{m_lWallDevice};
    if (const int rc = svc->DevGetChannelList(devices, CHN_TYPE_VIDEO, kWallModule, mapChn))
        ShowLoadError(rc);
}

bool WallChannelPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // The same limit as in LoadChannelMap, so devices whose channels were not loaded get no node
    // either.
    if (m_nWallKind == VIDEO_WALL_CARD && oDev.lDevId != m_lWallDevice)
        return false;
    // Encoding devices only: the recorders and cameras a wall can decode.
    if (oDev.nDevType != 0 && oDev.nDevType != 4 && oDev.nDevType != 5)
        return false;
    // The base class has the last word. A device refused above never reaches it, and bKeepNode
    // then stays as the caller set it.
    return LogicDevicePanel::FilterDevice(oDev, bKeepNode);
}

bool WallChannelPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    Q_UNUSED(listExtraIcon);
    // The channel is judged by its device's subtype, which costs one service lookup per channel
    // tested.
    CDeviceBean dev;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->DevGetElement(SvcDeviceOfChannel(oChn.lChnId), dev));
    // Cloud devices cannot feed a wall.
    return dev.nDevSubType != 36870 && dev.nDevSubType != 36871;
}

bool WallChannelPanel::GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic)
{
    // Both lists grow together, so the hover picture at an index belongs to the button at that
    // index. A favorite channel with both flags on gets button ids 1 and 4, in that order.
    if (m_bShowFavorite) {
        const bool favorite = oChn.bFavorite == 1;
        const QString star = favorite ? QStringLiteral(":/pic/button/star_orange.png") : QStringLiteral(":/pic/button/star_white.png");
        listBtn.append({favorite ? kBtnDeleteFavorite : kBtnAddFavorite, star});
        listHoverPic.append(star);
    }
    if (m_bShowPreview) {
        listBtn.append({kBtnPreview, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PREVIEW)});
        listHoverPic.append(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PREVIEW_ACTIVE));
    }
    return !listBtn.isEmpty();
}

void WallChannelPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    // Emptied first, so without a service the caller gets an empty list.
    listChn.clear();
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->OrgGetExtChnList(lOrgId, CHN_TYPE_VIDEO, kWallModule, listChn));
}

void WallChannelPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int rc = svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, kWallModule, listChn))
        ShowLoadError(rc);
    // The query takes no device, so for a decoding-card wall the other devices' channels are
    // dropped afterwards.
    if (m_nWallKind == VIDEO_WALL_CARD)
        listChn.remove_if([this](const CChannelBean& chn) { return chn.lDevId != m_lWallDevice; });
}

void WallChannelPanel::slotPreviewChange(QPoint pos, QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item || !m_pPreview)
        return;
    const CHN_ID id = TreeModel::IdOf(item->bean.id);
    // Moving within the same channel neither moves the pop-up nor restarts its playback.
    if (id == m_lPreviewChn)
        return;
    m_lPreviewChn = id;
    const int screenHeight = QApplication::desktop()->screenGeometry(this).height();
    QRect rc;
    // Either way the pop-up is 280 by 160, as QRect counts both corners. On a screen 1080 high, y
    // = 700 leaves 380, so it opens below at 720 to 879; y = 900 leaves 180, so it opens above at
    // 740 to 899.
    if (screenHeight - pos.y() > 279)
        rc = QRect(QPoint(pos.x() + 20, pos.y() + 20), QPoint(pos.x() + 299, pos.y() + 179));
    else
        rc = QRect(QPoint(pos.x() + 20, pos.y() - 160), QPoint(pos.x() + 299, pos.y() - 1));
    m_pPreview->setGeometry(rc);
    m_pPreview->SetStopped(false);
    m_pPreview->PlayChannel(id);
}

void WallChannelPanel::slotHidePreview()
{
    if (!m_pPreview)
        return;
    m_pPreview->SetStopped(true);
    if (!m_pPreview->isHidden())
        m_pPreview->hide();
    // Forgets the channel, so that resting on the same one again starts a new preview.
    m_lPreviewChn = -1;
}
