#include "playbackpictureview.h"

#include "core/txt_rc.h"

#include "fileitemdelegate.h"

#include "core/svc.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "CommonUtil.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// A picture is its channel, time and file, and which of equal ones it is.
QString PictureRowKey(CHN_ID lChnId, const CSnapBean& oSnap, int nCopy)
{
    return QStringLiteral("%1\n%2\n%3\n%4").arg(lChnId).arg(oSnap.nTime).arg(QString::fromStdString(oSnap.strPicPath)).arg(nCopy);
}

} // namespace

PlaybackPictureView::PlaybackPictureView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackPictureView"));
    resize(270, 300);
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->header()->hide();
    box->addWidget(m_pTree);

    connect(m_pTree, &TreeViewEx::click_left_button, this, &PlaybackPictureView::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PlaybackPictureView::OnTreeDoubleClicked);
    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new FileItemDelegate(true, m_pTree));
    m_pTree->SetBtnAlignRight(true);
    m_pTree->setObjectName(QStringLiteral("RecordTreeList"));
    m_pTree->setAccessibleName(tr("Pictures"));
    m_pTree->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    RefreshTree();
}

PlaybackPictureView::~PlaybackPictureView()
{
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

qint64 PlaybackPictureView::RowIdOf(CHN_ID lChnId, const CSnapBean& oSnap, int nCopy)
{
    const QString key = PictureRowKey(lChnId, oSnap, nCopy);
    auto it = m_hashRowId.find(key);
    if (it == m_hashRowId.end())
        it = m_hashRowId.insert(key, m_lNextRowId++);
    return it.value();
}

void PlaybackPictureView::RefreshTree()
{
    m_pModel->BeginRefresh(true);
    m_hashRowPicture.clear();
    CServiceManager* svc = Svc();
    for (const auto& entry : m_mapPicture) {
        if (entry.second.empty())
            continue;
        CChannelBean bean;
        if (!svc || svc->GetChnInfo(entry.first, bean) != 0)
            continue;
        TreeItem channel;
        channel.bean.id = QVariant(qlonglong(bean.lChnId));
        channel.bean.name = QString::fromStdString(bean.strChnName);
        channel.bean.nodeType = TREE_NODE_CHANNEL;
        TreeItem* parent = m_pModel->AddItem(channel, nullptr);
        int pos = 0;
        for (auto snap = entry.second.begin(); snap != entry.second.end(); ++snap, ++pos) {
            const int copy = static_cast<int>(std::count(entry.second.begin(), snap, *snap));
            const qint64 id = RowIdOf(entry.first, *snap, copy);
            TreeItem row;
            row.bean.id = QVariant(qlonglong(id));
            // A picture is stamped on this machine's clock, as local recordings are.
            row.bean.name = TxtRc::ShownTime(snap->ChnId(), static_cast<N_TIME_T>(snap->nTime), RECORD_SRC_LOCAL)
                                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            row.bean.nodeType = TREE_NODE_NONE;
            row.icon = QStringLiteral(":/piccommon/button/playfile_picture.png");
            m_pModel->AddItem(row, parent);
            m_hashRowPicture.insert(id, qMakePair(snap->ChnId(), pos));
        }
    }
    m_pModel->EndRefresh(false, true);
}

bool PlaybackPictureView::PictureOfItem(const TreeItem* pItem, CHN_ID& lChnId, int& nPos) const
{
    if (!pItem || !pItem->parent || pItem->bean.nodeType == TREE_NODE_CHANNEL)
        return false;
    auto it = m_hashRowPicture.constFind(TreeModel::IdOf(pItem->bean.id));
    if (it == m_hashRowPicture.constEnd())
        return false;
    lChnId = it.value().first;
    nPos = it.value().second;
    return true;
}

void PlaybackPictureView::SetPictureMap(const std::map<CHN_ID, SNAP_LIST>& mapPicture)
{
    m_mapPicture = mapPicture;
    RefreshTree();
}

void PlaybackPictureView::Clear()
{
    m_mapPicture.clear();
    RefreshTree();
}

void PlaybackPictureView::Preview(const QModelIndex& index)
{
    CHN_ID chn = 0;
    int pos = 0;
    if (index.isValid() && PictureOfItem(m_pModel->ItemOf(index), chn, pos))
        emit picture_preview(chn, pos);
}

void PlaybackPictureView::on_pushTreeItemButton(long, QModelIndex& index) { Preview(index); }

void PlaybackPictureView::OnTreeDoubleClicked(QModelIndex& index) { Preview(index); }

void PlaybackPictureView::PictureChanged(CHN_ID lChnId, int nPos)
{
    auto it = m_mapPicture.find(lChnId);
    if (it == m_mapPicture.end() || nPos < 0 || nPos >= static_cast<int>(it->second.size()))
        return;
    // The first record equal to the one shown.
    const CSnapBean& snap = *std::next(it->second.begin(), nPos);
    m_pModel->SetCurItem(QVariant(qlonglong(RowIdOf(lChnId, snap, 0))), TREE_NODE_NONE);
}
