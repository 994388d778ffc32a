/*
 * Keeps a copy of the recordings found, by channel and source, and builds a two-level tree from
 * it: channels, then recordings. The setters change the data or the play state and then have
 * RefreshTree fill the model again. A row holds no recording, just an id packed from source and
 * list position, which RecordOfItem resolves against m_mapRecords. Playing a row goes through
 * PlayItem, which notes the recording, moves the sign and emits the signal. The ids hold as long
 * as the tree and m_mapRecords stem from the same data, so a change to the map needs a refresh.
 */
#include "playbackfileview.h"

#include "fileitemdelegate.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kFileViewSource = "UI/playback_fileview";
// A recording row's id under its channel: the source above, the position in
// that source's list below. Stable across rebuilds of the same results.
const int kFileIndexBits = 24;
// The low 24 bits, which gives room for positions 0 to 16777215 within a source.
const qint64 kFileIndexMask = (qint64(1) << kFileIndexBits) - 1;

// Source 2, position 5 becomes 2 * 16777216 + 5 = 33554437; RecordOfItem shifts and masks it back
// to 2 and 5. A position has to fit the mask, or it would run into the source bits.
qint64 FileRowId(int nSrc, int nIndex) { return (qint64(nSrc) << kFileIndexBits) | nIndex; }

} // namespace

PlaybackFileView::PlaybackFileView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackFileView"));
    auto* box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_pTree = new TreeViewEx(this);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->header()->hide();
    box->addWidget(m_pTree);
    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new FileItemDelegate(false, m_pTree));
    m_pTree->SetBtnAlignRight(true);
    m_pTree->SetClickToExpand(true);
    m_pTree->setObjectName(QStringLiteral("RecordTreeList"));
    m_pTree->setAccessibleName(tr("Recordings"));
    m_pTree->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    connect(m_pTree, &TreeViewEx::click_left_button, this, &PlaybackFileView::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PlaybackFileView::OnTreeDoubleClicked);
    RefreshTree();
}

PlaybackFileView::~PlaybackFileView()
{
    // The tree is a child widget and outlives this destructor's body, so it lets go of the model
    // before the model is deleted.
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

QString PlaybackFileView::GetRecordSrcIcon(int nSrc)
{
    switch (nSrc) {
    case RECORD_SRC_CENTER: return QStringLiteral(":/pic/button/center_record.png");
    case RECORD_SRC_DEVICE: return QStringLiteral(":/piccommon/button/device_record.png");
    case RECORD_SRC_BACKUP: return QStringLiteral(":/pic/button/backup_record.png");
    case RECORD_SRC_LOCAL: return QStringLiteral(":/piccommon/button/device_record.png");
    // With an empty icon the delegate draws the row as a single line.
    default: return QString();
    }
}

QMap<RECORD_SRC_E, RECORD_LIST> PlaybackFileView::FilterDayRecords(const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords, N_TIME_T nBegin,
                                                                   N_TIME_T nEnd)
{
    QMap<RECORD_SRC_E, RECORD_LIST> out;
    for (auto it = mapRecords.cbegin(); it != mapRecords.cend(); ++it) {
        // Creates the entry even when no recording of the source is kept, so the result has the
        // same sources as the input.
        RECORD_LIST& kept = out[it.key()];
        for (const CRecordBean& r : it.value()) {
            // A recording that just touches the range is dropped. With a range of 100 to 200, one
            // from 50 to 100 goes, and one from 50 to 120 stays as 100 to 120.
            if (r.nEndTime <= nBegin || r.nBeginTime >= nEnd)
                continue;
            CRecordBean copy = r;
            copy.nBeginTime = qMax(copy.nBeginTime, nBegin);
            copy.nEndTime = qMin(copy.nEndTime, nEnd);
            kept.push_back(copy);
        }
    }
    return out;
}

void PlaybackFileView::SetRecords(CHN_ID lChnId, const QDate& oDate, const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords)
{
    // With no play time, RefreshTree puts the sign on the recording equal to m_oCurFile, which is
    // kept here.
    m_nPlayTime = -1;
    m_nPlayingBegin = -1;
    m_nPlayingEnd = -1;
    m_lChnId = lChnId;
    int begin = 0;
    int end = 0;
    // The day's limits are asked for one source, the first in the map, and then applied to the
    // recordings of each source.
    TxtRc::GetDevDayBeginEndTime(lChnId, oDate, begin, end,
                                 mapRecords.isEmpty() ? static_cast<RECORD_SRC_E>(0) : mapRecords.firstKey());
    m_mapRecords.clear();
    m_mapRecords.insert(lChnId, FilterDayRecords(mapRecords, begin, end));
    RefreshTree();
    // A new search's list starts at its first file, not where the last one was scrolled to.
    m_pTree->scrollToTop();
}

void PlaybackFileView::SetAlarmRecords(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& mapRecords)
{
    // The results may span several channels, so no single channel is kept.
    m_lChnId = -1;
    m_nPlayTime = -1;
    m_oCurFile.lChnId = -1;
    m_nPlayingBegin = -1;
    m_nPlayingEnd = -1;
    m_mapRecords = mapRecords;
    RefreshTree();
}

void PlaybackFileView::Clear()
{
    m_mapRecords.clear();
    m_nPlaySrc = 0;
    RefreshTree();
}

void PlaybackFileView::SetPlaySrc(int nSrc)
{
    m_nPlaySrc = nSrc;
    RefreshTree();
}

void PlaybackFileView::SetPlayTime(const QDateTime& oTime)
{
    SetPlayPos(TxtRc::SwitchTimeToDev(m_lChnId, oTime, static_cast<RECORD_SRC_E>(0)));
}

void PlaybackFileView::SetPlayPos(N_TIME_T nTime)
{
    m_nPlayTime = nTime;
    // While the time stays within the signed recording the tree is left alone. With one from 100
    // to 200 playing, 150 changes nothing and 201 rebuilds the tree to move the sign.
    if (nTime < m_nPlayingBegin || nTime > m_nPlayingEnd)
        RefreshTree();
}

void PlaybackFileView::RefreshTree()
{
    m_pModel->BeginRefresh(true);
    CServiceManager* svc = Svc();
    const QString playing = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PLAYBACK_PLAYING_SIGN);
    for (auto chn = m_mapRecords.cbegin(); chn != m_mapRecords.cend(); ++chn) {
        if (chn.key() < 0)
            continue;
        CChannelBean bean;
        // A channel the service cannot describe loses its rows here, but its recordings stay in
        // m_mapRecords.
        if (!svc || svc->GetChnInfo(chn.key(), bean) != 0) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kFileViewSource, __LINE__, QStringLiteral("Fail to Get (chn: %1) channel bean").arg(chn.key()));
            continue;
        }
        TreeItem node;
        node.bean.id = QVariant(qlonglong(chn.key()));
        node.bean.name = QString::fromStdString(bean.strChnName);
        node.bean.nodeType = TREE_NODE_CHANNEL;
        TreeItem* parent = m_pModel->AddItem(node, nullptr);
        for (auto src = chn.value().cbegin(); src != chn.value().cend(); ++src) {
            // Restarts for each source and counts each recording in list order, because
            // RecordOfItem walks the same list by this position.
            int index = 0;
            for (const CRecordBean& r : src.value()) {
                TreeItem row;
                row.bean.id = QVariant(qlonglong(FileRowId(static_cast<int>(src.key()), index++)));
                row.bean.name = TxtRc::GetRecordTimeText(r);
                row.icon = GetRecordSrcIcon(static_cast<int>(src.key()));
                row.buttons << TreeButton{0, QStringLiteral(":/piccommon/button/play_normal.png")};
                row.hoverPictures << QStringLiteral(":/piccommon/button/play_active.png");
                bool sign = false;
                if (m_nPlayTime > 0) {
                    // Recordings of two sources can cover the same time, so the source being
                    // played has to match as well.
                    sign = r.IsInRange(m_nPlayTime) && static_cast<int>(src.key()) == m_nPlaySrc;
                    if (sign) {
                        // Remembered for SetPlayPos, which compares later times with these limits.
                        m_nPlayingBegin = r.nBeginTime;
                        m_nPlayingEnd = r.nEndTime;
                    }
                } else {
                    sign = r == m_oCurFile;
                }
                if (sign)
                    row.overlayIcons << playing;
                m_pModel->AddItem(row, parent);
            }
        }
    }
    m_pModel->EndRefresh(false, true);
}

bool PlaybackFileView::RecordOfItem(const TreeItem* pItem, CRecordBean& oOut) const
{
    // Channel rows carry a channel id instead of a packed one, so they must not reach the
    // unpacking below.
    if (!pItem || !pItem->parent || pItem->bean.nodeType == TREE_NODE_CHANNEL || pItem->bean.nodeType == TREE_NODE_ORG)
        return false;
    const CHN_ID chn = TreeModel::IdOf(pItem->parent->bean.id);
    const qint64 id = TreeModel::IdOf(pItem->bean.id);
    const RECORD_SRC_E src = static_cast<RECORD_SRC_E>(id >> kFileIndexBits);
    const int index = static_cast<int>(id & kFileIndexMask);
    auto c = m_mapRecords.constFind(chn);
    if (c == m_mapRecords.constEnd())
        return false;
    auto s = c.value().constFind(src);
    // A position beyond the list is refused, since std::next would otherwise run past its end.
    if (s == c.value().constEnd() || index < 0 || index >= static_cast<int>(s.value().size()))
        return false;
    oOut = *std::next(s.value().cbegin(), index);
    return true;
}

void PlaybackFileView::PlayItem(const QModelIndex& index)
{
    CRecordBean record;
    // The recording is copied out first, because RefreshTree refills the model that the index
    // points into.
    if (!RecordOfItem(m_pModel->ItemOf(index), record))
        return;
    m_oCurFile = record;
    RefreshTree();
    emit sigPlayRecordByFile(&record);
}

void PlaybackFileView::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    // RefreshTree gives each recording one button with id 0, the play button.
    if (lBtnId != 0)
        return;
    PlayItem(index);
}

void PlaybackFileView::OnTreeDoubleClicked(QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // A double click on a channel row ends in PlayItem, where RecordOfItem returns false.
    PlayItem(index);
}
