#include "face/facebatchadddlg.h"
#include "face/face_common.h"
#include "core/dialog_folders.h"
#include "face/facelibmemberdlg.h"
#include "face/faceshowpictruewdt.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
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
const qint64 kBatchMinPhoto = 10240;
const qint64 kBatchMaxPhoto = 524288;

// One refused photo: named, so that among several chosen the user knows which.
void BatchError(const QString& strPath, int nCode)
{
    FaceUi::Note(0, QStringLiteral("%1: %2").arg(QFileInfo(strPath).fileName(), TxtErrCode::GetInstance()->GetErrText(nCode)));
}
} // namespace

FaceBatchAddThread::FaceBatchAddThread(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<FaceBatchRequest>("FaceBatchRequest");
    qRegisterMetaType<std::list<CBatchTaskResult>*>("std::list<CBatchTaskResult>*");
    m_pThread = new QThread;
    m_pThread->start(QThread::InheritPriority);
    moveToThread(m_pThread);
    connect(this, &FaceBatchAddThread::face_add_start, this, &FaceBatchAddThread::OnFaceBatchAdd, Qt::QueuedConnection);
}

FaceBatchAddThread::~FaceBatchAddThread()
{
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
}

void FaceBatchAddThread::Start(QList<COMMON_ID>& listLib, std::list<CFaceInfo>& listFace)
{
    emit face_add_start(FaceBatchRequest{listLib, listFace});
}

void FaceBatchAddThread::OnFaceBatchAdd(FaceBatchRequest oRequest)
{
    auto* all = new std::list<CBatchTaskResult>;
    CServiceManager* svc = Svc();
    for (COMMON_ID lib : oRequest.listLib) {
        std::list<CBatchTaskResult> results;
        if (svc)
            svc->BatchAddFace(lib, oRequest.listFace, results);
        all->splice(all->end(), results);
    }
    emit face_add_result(all);
}

FaceBatchAdddlg::FaceBatchAdddlg(QWidget* parent) : DialogEx(parent)
{
    Build(false);
}

FaceBatchAdddlg::FaceBatchAdddlg(const COMMON_ID& lLibId, QWidget* parent) : DialogEx(parent), m_lSingleLib(lLibId)
{
    Build(true);
}

void FaceBatchAdddlg::Build(bool bSingle)
{
    setObjectName(QStringLiteral("FaceBatchAdddlg"));
    resize(629, 652);
    setWindowTitle(tr("Batch Add"));
    SetMaximizable(false);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(6);
    main->setContentsMargins(0, 30, 0, 0);
    auto* top = new QFrame(this);
    auto* topRow = new QHBoxLayout(top);
    topRow->setSpacing(6);
    topRow->setContentsMargins(10, 10, 0, 10);
    AllChk = new CustomCheck(top);
    AllChk->setObjectName(QStringLiteral("AllChk"));
    AllChk->SetText(tr("Select All"));
    btnAdd = MakeToolbarButton(top, "btnAdd", tr("Add"), 12, 13, 14);
    btnDel = MakeToolbarButton(top, "btnDel", tr("Delete"), 18, 19, 20);
    topRow->addWidget(AllChk);
    topRow->addWidget(btnAdd);
    topRow->addWidget(btnDel);
    topRow->addStretch();
    main->addWidget(top);
    auto* gridLayout = new QVBoxLayout;
    gridLayout->setSpacing(10);
    gridLayout->setContentsMargins(6, 0, 0, 0);
    tableWidget = new PicTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setColumnCount(kBatchColumns);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->setShowGrid(false);
    gridLayout->addWidget(tableWidget);
    main->addLayout(gridLayout, 1);
    auto* bottom = new QFrame(this);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 8, 10, 8);
    buttons->addStretch();
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    main->addWidget(bottom);
    connect(btnAdd, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnAdd_clicked);
    connect(btnDel, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnDel_clicked);
    connect(btnOK, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnCancel_clicked);
    // The style names, once the buttons are connected.
    top->setObjectName(bSingle ? QStringLiteral("BottomFrame") : QStringLiteral("TopFrame"));
    bottom->setObjectName(QStringLiteral("FaceBottomFrame"));
    if (bSingle)
        TxtRc::SetDefaultBtn(btnOK);
    else
        btnOK->setObjectName(QStringLiteral("btnOk"));
    connect(AllChk, qOverload<>(&CustomCheck::clicked), this, &FaceBatchAdddlg::OnAllChkChanged);
    m_nCurIndex = 0;
    m_pWorker = new FaceBatchAddThread;
    connect(m_pWorker, &FaceBatchAddThread::face_add_result, this, &FaceBatchAdddlg::OnShowAddResult, Qt::QueuedConnection);
    RefreshPictures();
}

FaceBatchAdddlg::~FaceBatchAdddlg()
{
    delete m_pMemberDlg;
    delete m_pWorker;
    qDeleteAll(m_listPending);
    qDeleteAll(m_listFace);
}

void FaceBatchAdddlg::Clear()
{
    qDeleteAll(m_listFace);
    m_listFace.clear();
    qDeleteAll(m_listPending);
    m_listPending.clear();
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    m_nCurIndex = 0;
}

void FaceBatchAdddlg::SetTargetLibs(QList<COMMON_ID>& listLib)
{
    m_listTargetLib = listLib;
    AllChk->SetEnabled(false);
    Clear();
    RefreshPictures();
}

void FaceBatchAdddlg::SetFaceLib(const COMMON_ID& lLibId)
{
    m_lSingleLib = lLibId;
    Clear();
}

void FaceBatchAdddlg::on_btnAdd_clicked()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select Image"), DialogFolders::StartFolder(DialogFolders::kPicture), tr("Images (*.jpg)"));
    if (!files.isEmpty())
        DialogFolders::Remember(DialogFolders::kPicture, files.front(), false);
    AddFiles(files);
}

void FaceBatchAdddlg::AddFiles(const QStringList& listPath)
{
    qDeleteAll(m_listPending);
    m_listPending.clear();
    if (listPath.isEmpty()) {
        RefreshPictures();
        return;
    }
    // A batch takes at most 16 photos, whatever the targets.
    if (m_listFace.size() + listPath.size() > kMaxFaces) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Up to 16 faces are allowed at a time."), QString(), QString());
        return;
    }
    for (const QString& path : listPath) {
        QFile file(path);
        const qint64 size = file.size();
        if (size > kBatchMaxPhoto) {
            BatchError(path, SVC_ERR_IMPORTED_IMAGE_TOO_LARGE);
        } else if (size < kBatchMinPhoto) {
            BatchError(path, SVC_ERR_IMPORTED_IMAGE_TOO_SMALL);
        } else if (!file.open(QIODevice::ReadOnly)) {
            BatchError(path, SVC_ERR_IO_FAILED);
        } else {
            const QByteArray bytes = file.readAll();
            // A file named .jpg that is no JPEG picture (text, a PNG) would
            // only fail later, as a blank tile.
            if (!bytes.startsWith("\xFF\xD8\xFF"))
                BatchError(path, SVC_ERR_IMAGE_NOT_JPG);
            else
                m_listPending.append(new BatchPicFile{bytes, QFileInfo(path)});
        }
    }
    RefreshPictures();
    qDeleteAll(m_listPending);
    m_listPending.clear();
}

void FaceBatchAdddlg::RefreshPictures()
{
    QList<COMMON_ID> checked;
    tableWidget->GetCheckedIds(checked);
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(kBatchColumns);
    QList<COMMON_ID> keep;
    auto place = [&](int nId) {
        const int row = nId / kBatchColumns;
        if (nId % kBatchColumns == 0)
            tableWidget->insertRow(row);
        auto* tile = new FaceShowPictrueWdt(nId, true, true, false, 0, tableWidget);
        connect(tile, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this, &FaceBatchAdddlg::slot_OndelFaceShowPictrue);
        connect(tile, &FaceShowPictrueWdt::sig_editFaceInfo, this, &FaceBatchAdddlg::slot_OnEditFaceInfo);
        connect(tile, &FaceShowPictrueWdt::checkStateChanged, this, &FaceBatchAdddlg::OnPicCheckStateChanged);
        tableWidget->setCellWidget(row, nId % kBatchColumns, tile);
        return tile;
    };
    for (int i = 0; i < m_listFace.size(); ++i) {
        BatchFaceItem* item = m_listFace.at(i);
        FaceShowPictrueWdt* tile = place(i);
        tile->slot_OnFaceInfoEdit(item->oFace);
        if (checked.contains(item->nId))
            keep.append(i);
        item->nId = i;
    }
    for (BatchPicFile* pic : m_listPending) {
        const int id = m_listFace.size();
        FaceShowPictrueWdt* tile = place(id);
        QPixmap pixmap;
        pixmap.loadFromData(pic->baData);
        tile->SetPicture(pixmap);
        auto* item = new BatchFaceItem;
        item->nId = id;
        item->oFace.oPic.baData = pic->baData;
        item->oFace.oPic.strFileName = pic->oInfo.fileName();
        m_listFace.append(item);
    }
    tableWidget->resizeRowsToContents();
    tableWidget->resizeColumnsToContents();
    tableWidget->SetCheckedIds(keep);
    if (m_listFace.isEmpty()) {
        AllChk->SetChecked(false);
        AllChk->SetEnabled(false);
    } else {
        AllChk->SetEnabled(true);
        AllChk->SetChecked(tableWidget->IsAllChecked());
    }
}

void FaceBatchAdddlg::OnAllChkChanged()
{
    tableWidget->SetAllChecked(AllChk->IsChecked());
}

void FaceBatchAdddlg::OnPicCheckStateChanged()
{
    AllChk->SetChecked(tableWidget->IsAllChecked());
}

void FaceBatchAdddlg::RemoveFace(int nId)
{
    for (int i = 0; i < m_listFace.size(); ++i) {
        if (m_listFace.at(i)->nId == nId) {
            delete m_listFace.takeAt(i);
            return;
        }
    }
}

void FaceBatchAdddlg::on_btnDel_clicked()
{
    QList<COMMON_ID> checked;
    tableWidget->GetCheckedIds(checked);
    if (checked.isEmpty()) {
        FaceUi::Note(0, tr("Please select at least one image."));
        return;
    }
    for (COMMON_ID id : checked)
        RemoveFace(static_cast<int>(id));
    RefreshPictures();
}

void FaceBatchAdddlg::slot_OndelFaceShowPictrue(COMMON_ID lId)
{
    RemoveFace(static_cast<int>(lId));
    RefreshPictures();
}

void FaceBatchAdddlg::ShowMemberDialog()
{
    CFaceInfo& face = m_listFace.at(m_nCurIndex)->oFace;
    if (!m_pMemberDlg) {
        m_pMemberDlg = new FaceLibMemberDlg(face, FaceLibMemberDlg::kModeAdd, this);
        connect(m_pMemberDlg, &FaceLibMemberDlg::sig_FaceEditInfo, this, &FaceBatchAdddlg::slot_OnFaceInfoEdit);
        connect(m_pMemberDlg, &FaceLibMemberDlg::sig_EditNext, this, &FaceBatchAdddlg::slot_OnEditNext);
    }
    m_pMemberDlg->SetFaceInfo(face);
    m_pMemberDlg->SetNextEnabled(m_nCurIndex < m_listFace.size() - 1);
}

void FaceBatchAdddlg::slot_OnEditFaceInfo(COMMON_ID lId)
{
    if (lId < 0 || lId >= m_listFace.size())
        return;
    m_nCurIndex = static_cast<int>(lId);
    ShowMemberDialog();
    m_pMemberDlg->exec();
}

void FaceBatchAdddlg::slot_OnFaceInfoEdit(CFaceInfo& oFace)
{
    auto* tile = qobject_cast<FaceShowPictrueWdt*>(
        tableWidget->cellWidget(m_nCurIndex / kBatchColumns, m_nCurIndex % kBatchColumns));
    if (tile)
        tile->slot_OnFaceInfoEdit(oFace);
}

void FaceBatchAdddlg::slot_OnEditNext()
{
    ++m_nCurIndex;
    if (m_nCurIndex < m_listFace.size() && m_pMemberDlg) {
        m_pMemberDlg->SetFaceInfo(m_listFace.at(m_nCurIndex)->oFace);
        m_pMemberDlg->SetNextEnabled(m_nCurIndex < m_listFace.size() - 1);
    }
}

void FaceBatchAdddlg::slot_OnSelFace(COMMON_ID lId)
{
    m_nCurIndex = static_cast<int>(lId);
}

bool FaceBatchAdddlg::CollectFaces(std::list<CFaceInfo>& listFace) const
{
    long long index = 0;
    for (const BatchFaceItem* item : m_listFace) {
        if (item->oFace.strName.empty() || item->oFace.strIdNo.empty())
            return false;
        CFaceInfo face = item->oFace;
        face.lIndex = ++index;
        listFace.push_back(face);
    }
    return true;
}

void FaceBatchAdddlg::on_btnOK_clicked()
{
    std::list<CFaceInfo> faces;
    if (!CollectFaces(faces)) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Please complete personnel info."));
        return;
    }
    if (faces.empty()) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Please select images."));
        return;
    }
    m_pWorker->Start(m_listTargetLib, faces);
    accept();
}

void FaceBatchAdddlg::on_btnCancel_clicked()
{
    reject();
}

void FaceBatchAdddlg::OnShowAddResult(std::list<CBatchTaskResult>* pResults)
{
    if (!pResults)
        return;
    PopInfo::GetInstance()->ShowBatchResult(*pResults, false);
    delete pResults;
}
