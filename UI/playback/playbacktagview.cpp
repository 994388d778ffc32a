/*
 * Keeps tags in a map by channel and shows them as a two-level tree. Changes to the tags go into
 * the map first, and RefreshTree then rebuilds all rows from it, together with the table that
 * leads from a row back to its tag. Tag rows use ids handed out once per tag, which lets a rebuild
 * find the selected row again. The play button and the double click meet in PlayItem, where the
 * playback type decides which signal goes out.
 */
#include "playbacktagview.h"

#include "recordtagdelegate.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kTagViewSource = "UI/playback_tagview";
// Node type of tag rows. It has to be checked along with the id, because channel rows use the
// channel number as their id and a tag row may have the same number.
const int kTagRow = 3;

} // namespace

// Mixes the same three fields that operator== compares, so equal keys hash alike. It stays outside
// the unnamed namespace so that QHash finds it through the key's type.
uint qHash(const PlaybackTagView::TagKey& key, uint seed)
{
    return qHash(key.lChnId, seed) ^ qHash(QByteArray::fromStdString(key.strTagId), seed) ^ qHash(qint64(key.nTime), seed);
}

PlaybackTagView::PlaybackTagView(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlaybackTagView"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setObjectName(QStringLiteral("PanelBackgroud3"));
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pTree = new TreeViewEx(frame);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->header()->hide();
    inner->addWidget(m_pTree);
    outer->addWidget(frame);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &PlaybackTagView::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PlaybackTagView::OnTreeDoubleClicked);
    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new RecordTagDelegate(m_pTree));
    m_pTree->SetBtnAlignRight(true);
    m_pTree->SetClickToExpand(true);
    m_pTree->setObjectName(QStringLiteral("RecordTreeList"));
    m_pTree->setAccessibleName(tr("Tags"));
    m_pTree->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
}

PlaybackTagView::~PlaybackTagView()
{
    // The view does not own its model and outlives this destructor body as a child widget, so it
    // is detached before the model is deleted.
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void PlaybackTagView::SetTagMap(std::map<CHN_ID, RECORDTAG_LIST>& mapTag)
{
    // The tags are copied, so later changes to the caller's map do not show until it is set again.
    if (&mapTag != &m_mapTag)
        m_mapTag = mapTag;
    RefreshTree(true);
}

void PlaybackTagView::SetTagList(CHN_ID lChnId, const QDate& oDate, RECORDTAG_LIST& listTag)
{
    int begin = 0;
    int end = 0;
    TxtRc::GetDevDayBeginEndTime(lChnId, oDate, begin, end, static_cast<RECORD_SRC_E>(0));
    RECORDTAG_LIST kept;
    // With a day from 100 to 200, tags at 101 and 199 are kept and those at 100 and 200 are
    // dropped. The bounds come from the channel's device time.
    for (const CPlaybackTagInfo& tag : listTag)
        if (tag.nTagTime > begin && tag.nTagTime < end)
            kept.push_back(tag);
    // Tests the list as it came in, not what was kept: a day whose tags were all filtered out
    // leaves the playing mark alone.
    if (listTag.empty())
        m_oPlayingTag = CPlaybackTagInfo();
    // The list replaces the tags of all channels, not just those of this one.
    m_mapTag.clear();
    m_mapTag[lChnId] = kept;
    RefreshTree(true);
}

void PlaybackTagView::Clear()
{
    m_mapTag.clear();
    RefreshTree(true);
}

// A tag is its identifier within its channel (the service keeps a tag's id
// when it is renamed); only tags without one are told apart by their time.
PlaybackTagView::TagKey PlaybackTagView::KeyOf(const CPlaybackTagInfo& oTag)
{
    return TagKey{oTag.lChnId, oTag.strTagId, oTag.strTagId.empty() ? oTag.nTagTime : 0};
}

// Ids count up from 1 and entries are not removed, so a tag that leaves the list and comes back
// gets its former row id.
qint64 PlaybackTagView::RowIdOf(const CPlaybackTagInfo& oTag)
{
    const TagKey key = KeyOf(oTag);
    auto it = m_hashRowId.find(key);
    if (it == m_hashRowId.end())
        it = m_hashRowId.insert(key, m_lNextRowId++);
    return it.value();
}

void PlaybackTagView::RefreshTree(bool bClear)
{
    // The selection is read before BeginRefresh. The item belongs to the model being rebuilt, so
    // only its id and whether it was a tag are carried past that point.
    const QVariant current = m_pModel->GetCurItemId();
    const TreeItem* curItem = m_pModel->GetCurItem();
    const bool currentIsTag = curItem && curItem->bean.nodeType == kTagRow;
    m_pModel->BeginRefresh(!bClear);
    m_hashRowTag.clear();
    CServiceManager* svc = Svc();
    for (auto& entry : m_mapTag) {
        CChannelBean bean;
        // A channel the service does not know is left out with its tags, but they stay in the map
        // and appear at a later rebuild once the channel is known.
        if (!svc || svc->GetChnInfo(entry.first, bean) != 0)
            continue;
        TreeItem channel;
        channel.bean.id = QVariant(qlonglong(entry.first));
        channel.bean.name = QString::fromStdString(bean.strChnName);
        channel.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(RecordTagDelegate::kChannelRow);
        TreeItem* parent = m_pModel->AddItem(channel, nullptr);
        for (const CPlaybackTagInfo& tag : entry.second) {
            const qint64 id = RowIdOf(tag);
            TreeItem row;
            row.bean.id = QVariant(qlonglong(id));
            row.bean.name = QString::fromStdString(tag.strTagName);
            row.bean.extraTexts << TxtRc::GetDevTimeString(tag.lChnId, tag.nTagTime);
            row.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(kTagRow);
            row.buttons << TreeButton{0, QStringLiteral(":/piccommon/button/play_normal.png")};
            row.hoverPictures << QStringLiteral(":/piccommon/button/play_active.png");
            // Name and time are not compared, so the playing mark survives a rename.
            row.flag = tag.lChnId == m_oPlayingTag.lChnId && tag.strTagId == m_oPlayingTag.strTagId;
            m_pModel->AddItem(row, parent);
            m_hashRowTag.insert(id, tag);
        }
    }
    if (bClear) {
        // The keyword is cleared after the signal, so one set by a slot during the signal does not
        // remain.
        emit clear_search();
        m_strKeyword.clear();
    }
    m_pModel->EndRefresh(false, !bClear);
    // A row asked for through SetCurTagKey wins over the former selection, and the request is used
    // up by this one rebuild. The second lookup is needed because m_hashRowId also remembers tags
    // that have no row now; in that case nothing is selected here.
    if (m_bPending) {
        m_bPending = false;
        auto it = m_hashRowId.constFind(m_oPendingKey);
        if (it != m_hashRowId.constEnd() && m_hashRowTag.contains(it.value()))
            m_pModel->SetCurItem(QVariant(qlonglong(it.value())), kTagRow);
    } else if (currentIsTag) {
        m_pModel->SetCurItem(current, kTagRow);
    }
}

bool PlaybackTagView::TagOfItem(const TreeItem* pItem, CPlaybackTagInfo& oOut) const
{
    if (!pItem || pItem->bean.nodeType != kTagRow)
        return false;
    auto it = m_hashRowTag.constFind(TreeModel::IdOf(pItem->bean.id));
    if (it == m_hashRowTag.constEnd())
        return false;
    oOut = it.value();
    return true;
}

bool PlaybackTagView::GetCurTag(CPlaybackTagInfo& oOut)
{
    CPlaybackTagInfo tag;
    if (!TagOfItem(m_pModel->GetCurItem(), tag)) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a tag."));
        return false;
    }
    // Only these four fields are filled, and on failure oOut is left untouched.
    oOut.lChnId = tag.lChnId;
    oOut.strTagId = tag.strTagId;
    oOut.nTagTime = tag.nTagTime;
    oOut.strTagName = tag.strTagName;
    return true;
}

// Call this before the rebuild that brings the tag in. RowIdOf is called for its side effect,
// giving a new tag its row id.
void PlaybackTagView::SetCurTagKey(CPlaybackTagInfo& oTag)
{
    m_oPendingKey = KeyOf(oTag);
    RowIdOf(oTag);
    m_bPending = true;
}

// Applies a rename or deletion to the stored list, matching by channel and identifier. An unknown
// channel is logged and changes nothing.
void PlaybackTagView::FinishTagModifyDel(CPlaybackTagInfo& oTag, bool bDel)
{
    auto it = m_mapTag.find(oTag.lChnId);
    if (it == m_mapTag.end()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTagViewSource, __LINE__,
                   QStringLiteral(" modify or del tag not find %1~%2").arg(oTag.lChnId).arg(QString::fromStdString(oTag.strTagId)));
        return;
    }
    for (auto tag = it->second.begin(); tag != it->second.end(); ++tag) {
        if (tag->strTagId != oTag.strTagId)
            continue;
        // Erasing makes the iterator invalid, so the loop must end right after it. A channel whose
        // last tag goes keeps its entry and its row.
        if (bDel)
            it->second.erase(tag);
        else
            tag->strTagName = oTag.strTagName;
        break;
    }
    // false keeps the keyword and the selection, as the user is still working in the same list.
    RefreshTree(false);
}

void PlaybackTagView::OnFilter(QString strKey)
{
    m_strKeyword = strKey;
    m_pModel->SetFilterText(strKey);
}

void PlaybackTagView::PlayItem(const QModelIndex& index)
{
    CPlaybackTagInfo tag;
    // Channel rows have no tag, so playing them does nothing.
    if (!TagOfItem(m_pModel->ItemOf(index), tag))
        return;
    if (m_nPlaybackType == 100) {
        // The tag is a local copy, so it stays good even if a receiver rebuilds the list. The mark
        // is moved after the signal, and the index is not used once RefreshTree has replaced the
        // rows.
        emit play_RecTag(&tag);
        m_oPlayingTag = CPlaybackTagInfo();
        m_oPlayingTag.lChnId = tag.lChnId;
        m_oPlayingTag.strTagId = tag.strTagId;
        m_oPlayingTag.nTagTime = tag.nTagTime;
        m_oPlayingTag.strTagName = tag.strTagName;
        RefreshTree(false);
    } else if (m_nPlaybackType == 0) {
        // Type 0 sends only the time and leaves the mark as it is; types other than 0 and 100 play
        // nothing.
        emit playRecTag(tag.nTagTime);
    }
}

void PlaybackTagView::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    // 0 is the id RefreshTree gives to the play button of a tag row.
    if (lBtnId != 0)
        return;
    PlayItem(index);
}

void PlaybackTagView::OnTreeDoubleClicked(QModelIndex& index)
{
    // An invalid index has row and column -1 and no model.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    PlayItem(index);
}
