#include "playbacklockfile.h"

#include "fileitemdelegate.h"
#include "playbacklockdetail.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kLockFileSource = "UI/playback_lockfile";

// A lock is its id within its channel; a lock not stored yet, its range.
QString LockRowKey(const CPlaybackLockInfo& oLock)
{
    return QStringLiteral("%1\n%2\n%3\n%4")
        .arg(oLock.lChnId)
        .arg(QString::fromStdString(oLock.strLockId))
        .arg(oLock.strLockId.empty() ? oLock.nBeginTime : 0)
        .arg(oLock.strLockId.empty() ? oLock.nEndTime : 0);
}

} // namespace

PlaybackLockFile::PlaybackLockFile(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackLockFile"));
    resize(228, 378);
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frameLockOperator"));
    bar->setFixedHeight(36);
    bar->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(bar);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(row->contentsMargins().left(), 0, 0, 0);
    btnUnlock = new QPushButton(bar);
    btnUnlock->setObjectName(QStringLiteral("btnUnlock"));
    btnUnlock->setToolTip(tr("Unlock"));
    btnDetail = new QPushButton(bar);
    btnDetail->setObjectName(QStringLiteral("btnDetail"));
    btnDetail->setToolTip(tr("Details"));
    row->addWidget(btnUnlock);
    row->addWidget(btnDetail);
    row->addStretch();
    box->addWidget(bar);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oLockView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->header()->hide();
    box->addWidget(m_pTree);
    QMetaObject::connectSlotsByName(this);

    connect(m_pTree, &TreeViewEx::click_left_button, this, &PlaybackLockFile::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PlaybackLockFile::OnTreeDoubleClicked);
    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new FileItemDelegate(false, m_pTree));
    m_pTree->SetBtnAlignRight(true);
    m_pTree->SetClickToExpand(true);
    bar->setObjectName(QStringLiteral("PanelBackgroud10"));
    m_pTree->setObjectName(QStringLiteral("RecordTreeList"));
    m_pTree->setAccessibleName(tr("Locked Recordings"));
    btnDetail->setObjectName(QStringLiteral("btnLockDetail"));
    m_pTree->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    RefreshTree();
}

PlaybackLockFile::~PlaybackLockFile()
{
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

qint64 PlaybackLockFile::RowIdOf(const CPlaybackLockInfo& oLock)
{
    const QString key = LockRowKey(oLock);
    auto it = m_hashRowId.find(key);
    if (it == m_hashRowId.end())
        it = m_hashRowId.insert(key, m_lNextRowId++);
    return it.value();
}

void PlaybackLockFile::RefreshTree()
{
    m_pModel->BeginRefresh(true);
    m_hashRowLock.clear();
    CServiceManager* svc = Svc();
    for (const auto& entry : m_mapLock) {
        CChannelBean bean;
        if (!svc || svc->GetChnInfo(entry.first, bean) != 0)
            continue;
        TreeItem channel;
        channel.bean.id = QVariant(qlonglong(entry.first));
        channel.bean.name = QString::fromStdString(bean.strChnName);
        channel.bean.nodeType = TREE_NODE_CHANNEL;
        TreeItem* parent = m_pModel->AddItem(channel, nullptr);
        for (const CPlaybackLockInfo& lock : entry.second) {
            const qint64 id = RowIdOf(lock);
            TreeItem row;
            row.bean.id = QVariant(qlonglong(id));
            row.bean.name = TxtRc::GetDevTimeString(lock.lChnId, lock.nBeginTime) + QLatin1Char('~')
                            + TxtRc::GetDevTimeString(lock.lChnId, lock.nEndTime);
            row.bean.nodeType = TREE_NODE_NONE;
            row.icon = QStringLiteral(":/pic/button/center_lock.png");
            row.buttons << TreeButton{0, QStringLiteral(":/piccommon/button/play_normal.png")};
            row.hoverPictures << QStringLiteral(":/piccommon/button/play_active.png");
            m_pModel->AddItem(row, parent);
            m_hashRowLock.insert(id, lock);
        }
    }
    m_pModel->EndRefresh(false, true);
}

bool PlaybackLockFile::LockOfItem(const TreeItem* pItem, CPlaybackLockInfo& oOut) const
{
    if (!pItem || !pItem->parent || pItem->bean.nodeType == TREE_NODE_CHANNEL)
        return false;
    auto it = m_hashRowLock.constFind(TreeModel::IdOf(pItem->bean.id));
    if (it == m_hashRowLock.constEnd())
        return false;
    oOut = it.value();
    return true;
}

void PlaybackLockFile::SetLockList(CHN_ID lChnId, const QDate&, const RECORDLOCK_LIST& listLock)
{
    m_mapLock.clear();
    m_mapLock[lChnId] = listLock;
    RefreshTree();
}

void PlaybackLockFile::SetLockMap(const std::map<CHN_ID, RECORDLOCK_LIST>& mapLock)
{
    m_mapLock = mapLock;
    RefreshTree();
}

void PlaybackLockFile::Clear()
{
    m_mapLock.clear();
    RefreshTree();
}

void PlaybackLockFile::SelectLock(const CPlaybackLockInfo* pLock)
{
    if (pLock)
        for (const auto& entry : m_mapLock)
            for (const CPlaybackLockInfo& lock : entry.second)
                if (lock == *pLock) {
                    m_pModel->SetCurItem(QVariant(qlonglong(RowIdOf(lock))), TREE_NODE_NONE);
                    return;
                }
    m_pTree->clearSelection();
    m_pTree->setCurrentIndex(QModelIndex());
}

void PlaybackLockFile::RemoveLock(const CPlaybackLockInfo& oLock)
{
    auto it = m_mapLock.find(oLock.lChnId);
    if (it == m_mapLock.end()) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kLockFileSource, __LINE__,
                   QStringLiteral("Del chn [%1] lock rec [%2] not exist").arg(oLock.lChnId).arg(QString::fromStdString(oLock.strLockId)));
        return;
    }
    for (auto lock = it->second.begin(); lock != it->second.end(); ++lock)
        if (lock->strLockId == oLock.strLockId) {
            it->second.erase(lock);
            break;
        }
    RefreshTree();
}

void PlaybackLockFile::PlayAndShow(const CPlaybackLockInfo& oLock, bool bPlay)
{
    CPlaybackLockInfo lock = oLock;
    if (bPlay) {
        CRecordBean record;
        record.lChnId = lock.lChnId;
        record.nBeginTime = lock.nBeginTime;
        record.nEndTime = lock.nEndTime;
        record.nRecordSrc = lock.nRecordSrc;
        emit sigPlayRecordByTime(&record);
    }
    emit show_lock(&lock);
}

void PlaybackLockFile::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    CPlaybackLockInfo lock;
    if (LockOfItem(m_pModel->ItemOf(index), lock))
        PlayAndShow(lock, lBtnId == 0);
}

void PlaybackLockFile::OnTreeDoubleClicked(QModelIndex& index)
{
    CPlaybackLockInfo lock;
    if (index.isValid() && LockOfItem(m_pModel->ItemOf(index), lock))
        PlayAndShow(lock, true);
}

void PlaybackLockFile::on_btnUnlock_clicked()
{
    CPlaybackLockInfo lock;
    if (LockOfItem(m_pModel->GetCurItem(), lock))
        emit unlock_record(&lock);
}

void PlaybackLockFile::on_btnDetail_clicked()
{
    CPlaybackLockInfo lock;
    if (!LockOfItem(m_pModel->GetCurItem(), lock))
        return;
    PlaybackLockDetail dialog(nullptr);
    dialog.SetLockInfo(lock);
    ExecDetail(dialog);
}

int PlaybackLockFile::ExecDetail(PlaybackLockDetail& dialog)
{
    return dialog.exec();
}
