#include "access/accessfacebatchadddlg.h"
#include "access/accesslibmemberdlg.h"
#include "core/dialog_folders.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "face/faceshowpictruewdt.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/pictablewidget.h"

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kBatchColumns = 3;
const qint64 kBatchMinPicture = 10240;
const qint64 kBatchMaxPicture = 524288;


} // namespace

// ---- AccessFaceBatchAddThread

AccessFaceBatchAddThread::AccessFaceBatchAddThread(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<std::list<CBatchTaskResult>*>("std::list<CBatchTaskResult>*");
    m_pThread = new QThread;
    m_pThread->start();
    moveToThread(m_pThread);
}

AccessFaceBatchAddThread::~AccessFaceBatchAddThread()
{
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
}

void AccessFaceBatchAddThread::Start(const QList<qint64>& listLib, const std::list<CFaceInfo>& listFace)
{
    // The batch travels as its own copy: a later batch queues behind it.
    QMetaObject::invokeMethod(this, [this, listLib, listFace] { FaceBatchAdd(listLib, listFace); }, Qt::QueuedConnection);
}

void AccessFaceBatchAddThread::FaceBatchAdd(const QList<qint64>& listLib, std::list<CFaceInfo> listFace)
{
    auto* all = new std::list<CBatchTaskResult>;
    CServiceManager* svc = Svc();
    for (qint64 lib : listLib) {
        std::list<CBatchTaskResult> results;
        const COMMON_ID id = lib;
        const int rc = svc ? svc->AccessBatchAddFace(id, listFace, results) : kSvcMissing;
        // A refused request leaves no person unaccounted for.
        if (rc != 0 && results.empty())
            for (const CFaceInfo& f : listFace) {
                CBatchTaskResult r(lib, rc);
                r.lIndex = f.lIndex;
                results.push_back(r);
            }
        all->insert(all->end(), results.begin(), results.end());
    }
    emit sigFaceAddResult(all);
}

// ---- AccessFaceBatchAddDlg

AccessFaceBatchAddDlg::AccessFaceBatchAddDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessFaceBatchAddDlg"));
    resize(580, 652);
    setWindowTitle(tr("Add"));
    SetMaximizable(false);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 40, 0, 0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("TopFrame"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(10, 4, 10, 4);
    AllChk = new CustomCheck(top);
    AllChk->setObjectName(QStringLiteral("AllChk"));
    AllChk->SetText(tr("Select All"));
    btnAdd = new CustomIconBtn(top);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(tr("Add"));
    btnAdd->SetIconIds(12, 13, 14);
    btnAdd->setIconSize(QSize(24, 24));
    btnDel = new CustomIconBtn(top);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(tr("Delete"));
    btnDel->SetIconIds(18, 19, 20);
    btnDel->setIconSize(QSize(24, 24));
    topLayout->addWidget(AllChk);
    topLayout->addWidget(btnAdd);
    topLayout->addWidget(btnDel);
    topLayout->addStretch();
    outer->addWidget(top);
    tableWidget = new PicTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    outer->addWidget(tableWidget, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(10, 8, 10, 8);
    bottomLayout->addStretch();
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    bottomLayout->addWidget(btnOK);
    bottomLayout->addWidget(btnCancel);
    outer->addWidget(bottom);

    m_pWorker = new AccessFaceBatchAddThread;
    connect(AllChk, QOverload<>::of(&CustomCheck::clicked), this, &AccessFaceBatchAddDlg::slotAllChkChanged);
    connect(m_pWorker, &AccessFaceBatchAddThread::sigFaceAddResult, this, &AccessFaceBatchAddDlg::slotShowAddResult, Qt::QueuedConnection);
    connect(btnAdd, &QPushButton::clicked, this, &AccessFaceBatchAddDlg::slotBtnAddClicked);
    connect(btnOK, &QPushButton::clicked, this, &AccessFaceBatchAddDlg::slotBtnOKClicked);
    connect(btnCancel, &QPushButton::clicked, this, &AccessFaceBatchAddDlg::slotBtnCancelClicked);
    connect(btnDel, &QPushButton::clicked, this, &AccessFaceBatchAddDlg::slotBtnDelClicked);
}

AccessFaceBatchAddDlg::~AccessFaceBatchAddDlg()
{
    delete m_pMemberDlg;
    delete m_pWorker;
}

void AccessFaceBatchAddDlg::SetLibraries(const QList<qint64>& listLib)
{
    m_listLib = listLib;
    m_listPending.clear();
    m_listPersons.clear();
    tableWidget->clear();
    tableWidget->setRowCount(0);
    m_nEditPos = 0;
}

void AccessFaceBatchAddDlg::slotBtnAddClicked()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Select Image"), DialogFolders::StartFolder(DialogFolders::kPicture), tr("Images (*.jpg)"));
    if (!paths.isEmpty())
        DialogFolders::Remember(DialogFolders::kPicture, paths.front(), false);
    AddPictures(paths);
}

void AccessFaceBatchAddDlg::AddPictures(const QStringList& listPath)
{
    m_listPending.clear();
    for (const QString& path : listPath) {
        const QFileInfo info(path);
        // The size decides before anything is read: a huge file is never loaded.
        if (!info.isFile()) {
            ShowSvcError(SVC_ERR_IO_FAILED);
            continue;
        }
        if (info.size() > kBatchMaxPicture) {
            ShowSvcError(SVC_ERR_IMPORTED_IMAGE_TOO_LARGE);
            continue;
        }
        if (info.size() < kBatchMinPicture) {
            ShowSvcError(SVC_ERR_IMPORTED_IMAGE_TOO_SMALL);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowSvcError(SVC_ERR_IO_FAILED);
            continue;
        }
        m_listPending.append(qMakePair(file.readAll(), info));
    }
    RefreshTable();
    m_listPending.clear();
}

void AccessFaceBatchAddDlg::RefreshTable()
{
    QList<COMMON_ID> checked;
    tableWidget->GetCheckedIds(checked);
    QList<COMMON_ID> recheck;
    AllChk->SetChecked(false);
    tableWidget->clear();
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(kBatchColumns);
    auto place = [&](int nId, CFaceInfo& face, QPixmap* pPix) {
        const int row = nId / kBatchColumns;
        if (nId % kBatchColumns == 0)
            tableWidget->insertRow(row);
        auto* tile = new FaceShowPictrueWdt(nId, true, true, true, 0, tableWidget);
        connect(tile, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this, &AccessFaceBatchAddDlg::slotDelFaceShowPictrue);
        connect(tile, &FaceShowPictrueWdt::sig_editFaceInfo, this, &AccessFaceBatchAddDlg::slotEditFaceInfo);
        connect(tile, &FaceShowPictrueWdt::checkStateChanged, this, &AccessFaceBatchAddDlg::slotPicCheckStateChanged);
        tile->slot_OnFaceInfoEdit(face);
        if (pPix)
            tile->SetPicture(*pPix);
        tableWidget->setCellWidget(row, nId % kBatchColumns, tile);
    };
    for (int i = 0; i < m_listPersons.size(); ++i) {
        Person& p = m_listPersons[i];
        if (checked.contains(p.nTileId))
            recheck.append(i);
        p.nTileId = i;
        place(i, p.oFace, nullptr);
    }
    for (const auto& pending : m_listPending) {
        Person p;
        p.nTileId = m_listPersons.size();
        p.oFace.oPic.baData = pending.first;
        p.oFace.oPic.strFileName = pending.second.fileName();
        m_listPersons.append(p);
        QPixmap pix;
        pix.loadFromData(pending.first);
        place(p.nTileId, m_listPersons.last().oFace, &pix);
    }
    tableWidget->resizeRowsToContents();
    tableWidget->resizeColumnsToContents();
    tableWidget->SetCheckedIds(recheck);
    AllChk->SetChecked(!m_listPersons.isEmpty() && tableWidget->IsAllChecked());
}

void AccessFaceBatchAddDlg::RemovePerson(int nTileId)
{
    for (int i = 0; i < m_listPersons.size(); ++i) {
        if (m_listPersons.at(i).nTileId == nTileId) {
            m_listPersons.removeAt(i);
            return;
        }
    }
}

void AccessFaceBatchAddDlg::slotBtnDelClicked()
{
    QList<COMMON_ID> checked;
    tableWidget->GetCheckedIds(checked);
    if (checked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_ERROR, tr("Please select at least one item.")));
        return;
    }
    for (COMMON_ID id : checked)
        RemovePerson(static_cast<int>(id));
    // The tiles left keep no check marks of the removed ones.
    tableWidget->SetCheckedIds({});
    RefreshTable();
}

void AccessFaceBatchAddDlg::slotDelFaceShowPictrue(COMMON_ID lTileId)
{
    RemovePerson(static_cast<int>(lTileId));
    RefreshTable();
}

void AccessFaceBatchAddDlg::slotAllChkChanged()
{
    tableWidget->SetAllChecked(AllChk->IsChecked());
}

void AccessFaceBatchAddDlg::slotPicCheckStateChanged()
{
    AllChk->SetChecked(tableWidget->IsAllChecked());
}

void AccessFaceBatchAddDlg::slotEditFaceInfo(COMMON_ID lTileId)
{
    if (lTileId < 0 || lTileId >= m_listPersons.size())
        return;
    m_nEditPos = static_cast<int>(lTileId);
    CFaceInfo& face = m_listPersons[m_nEditPos].oFace;
    if (!m_pMemberDlg) {
        m_pMemberDlg = new AccessLibMemberDlg(face, AccessLibMemberDlg::ModeAdd, false, nullptr);
        connect(m_pMemberDlg, &AccessLibMemberDlg::sigFaceEditInfo, this, &AccessFaceBatchAddDlg::slotFaceInfoEdit);
        connect(m_pMemberDlg, &AccessLibMemberDlg::sigEditNext, this, &AccessFaceBatchAddDlg::slotEditNext);
    }
    m_pMemberDlg->SetFaceInfo(face);
    m_pMemberDlg->SetNextEnabled(m_nEditPos < m_listPersons.size() - 1);
    m_pMemberDlg->exec();
}

void AccessFaceBatchAddDlg::slotFaceInfoEdit(CFaceInfo& oFace)
{
    auto* tile = qobject_cast<FaceShowPictrueWdt*>(tableWidget->cellWidget(m_nEditPos / kBatchColumns, m_nEditPos % kBatchColumns));
    if (tile)
        tile->slot_OnFaceInfoEdit(oFace);
}

void AccessFaceBatchAddDlg::slotEditNext()
{
    ++m_nEditPos;
    if (m_nEditPos < 0 || m_nEditPos >= m_listPersons.size())
        return;
    m_pMemberDlg->SetFaceInfo(m_listPersons[m_nEditPos].oFace);
    m_pMemberDlg->SetNextEnabled(m_nEditPos < m_listPersons.size() - 1);
}

bool AccessFaceBatchAddDlg::CollectPersons(std::list<CFaceInfo>& listOut)
{
    listOut.clear();
    int index = 0;
    for (const Person& p : m_listPersons) {
        if (p.oFace.strName.empty() || p.oFace.strPersonCode.isEmpty())
            return false;
        CFaceInfo f = p.oFace;
        f.lIndex = index++;
        listOut.push_back(f);
    }
    return true;
}

void AccessFaceBatchAddDlg::slotBtnOKClicked()
{
    std::list<CFaceInfo> persons;
    if (!CollectPersons(persons)) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Please complete personnel info."));
        return;
    }
    if (persons.empty()) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Please select images."));
        return;
    }
    m_pWorker->Start(m_listLib, persons);
    accept();
}

void AccessFaceBatchAddDlg::slotBtnCancelClicked()
{
    reject();
}

void AccessFaceBatchAddDlg::slotShowAddResult(std::list<CBatchTaskResult>* pResults)
{
    if (!pResults)
        return;
    PopInfo::GetInstance()->ShowBatchResult(*pResults, false);
    delete pResults;
}
