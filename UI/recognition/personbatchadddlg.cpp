#include "recognition/personbatchadddlg.h"
#include "recognition/faceshowpictruewdt.h"

#include "core/dialog_folders.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/picturenotes.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/pictablewidget.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"
#include "PictureCheck.h"
#include "SvcResult.h"

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

#include <memory>

// ---- PersonBatch

namespace PersonBatch {

int AddToFaceLibrary(COMMON_ID lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult)
{
    CServiceManager* svc = Svc();
    return svc ? svc->BatchAddFace(lLibId, listFace, listResult) : kSvcMissing;
}

int AddToAccessLibrary(COMMON_ID lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult)
{
    CServiceManager* svc = Svc();
    return svc ? svc->AccessBatchAddFace(lLibId, listFace, listResult) : kSvcMissing;
}

std::list<CBatchTaskResult> AddToLibraries(const QList<COMMON_ID>& listLib, std::list<CFaceInfo>& listFace, const AddFn& fnAdd)
{
    std::list<CBatchTaskResult> all;
    for (COMMON_ID lib : listLib) {
        std::list<CBatchTaskResult> results;
        const int rc = fnAdd(lib, listFace, results);
        if (rc != 0 && results.empty())
            for (const CFaceInfo& f : listFace) {
                CBatchTaskResult r(lib, rc);
                r.lIndex = f.lIndex;
                results.push_back(r);
            }
        all.splice(all.end(), results);
    }
    return all;
}

} // namespace PersonBatch

// ---- PersonBatchAddWorker

PersonBatchAddWorker::PersonBatchAddWorker(AddFn fnAdd) : m_fnAdd(std::move(fnAdd))
{
    qRegisterMetaType<std::list<CBatchTaskResult>>("std::list<CBatchTaskResult>");
    m_pThread = new QThread;
    m_pThread->start(QThread::InheritPriority);
    moveToThread(m_pThread);
}

PersonBatchAddWorker::~PersonBatchAddWorker()
{
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
}

void PersonBatchAddWorker::Start(const QList<COMMON_ID>& listLib, const std::list<CFaceInfo>& listFace)
{
    QMetaObject::invokeMethod(
        this, [this, listLib, listFace] { AddBatch(listLib, listFace); }, Qt::QueuedConnection);
}

void PersonBatchAddWorker::AddBatch(const QList<COMMON_ID>& listLib, std::list<CFaceInfo> listFace)
{
    emit sigResult(PersonBatch::AddToLibraries(listLib, listFace, m_fnAdd));
}

// ---- PersonBatchAddDlg

PersonBatchAddDlg::PersonBatchAddDlg(const Look& oLook, PersonBatchAddWorker::AddFn fnAdd, QWidget* parent)
    : DialogEx(parent), m_oLook(oLook)
{
    resize(oLook.nWidth, 652);
    SetMaximizable(false);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(oLook.nSpacing);
    outer->setContentsMargins(oLook.oMargins);
    m_pTop = new QFrame(this);
    auto* topRow = new QHBoxLayout(m_pTop);
    topRow->setSpacing(6);
    topRow->setContentsMargins(oLook.oTopMargins);
    AllChk = new CustomCheck(m_pTop);
    AllChk->setObjectName(QStringLiteral("AllChk"));
    AllChk->SetText(tr("Select All"));
    btnAdd = MakeToolbarButton(m_pTop, "btnAdd", tr("Add"), 12, 13, 14);
    btnDel = MakeToolbarButton(m_pTop, "btnDel", tr("Delete"), 18, 19, 20);
    if (!oLook.bFixedButtonHeight)
        for (CustomIconBtn* b : {btnAdd, btnDel}) {
            b->setMinimumHeight(0);
            b->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    topRow->addWidget(AllChk);
    topRow->addWidget(btnAdd);
    topRow->addWidget(btnDel);
    topRow->addStretch();
    outer->addWidget(m_pTop);
    tableWidget = new PicTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    if (oLook.bPlainTable) {
        tableWidget->setFrameShape(QFrame::NoFrame);
        tableWidget->setColumnCount(kColumns);
        tableWidget->setShowGrid(false);
        auto* inset = new QVBoxLayout;
        inset->setSpacing(10);
        inset->setContentsMargins(6, 0, 0, 0);
        inset->addWidget(tableWidget);
        outer->addLayout(inset, 1);
    } else {
        outer->addWidget(tableWidget, 1);
    }
    m_pBottom = new QFrame(this);
    auto* buttons = new QHBoxLayout(m_pBottom);
    buttons->setSpacing(6);
    buttons->setContentsMargins(oLook.oBottomMargins);
    buttons->addStretch();
    btnOK = new CustomMainBtn(m_pBottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(m_pBottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(m_pBottom);

    m_pWorker = new PersonBatchAddWorker(std::move(fnAdd));
    connect(AllChk, QOverload<>::of(&CustomCheck::clicked), this, &PersonBatchAddDlg::slotAllChkChanged);
    connect(m_pWorker, &PersonBatchAddWorker::sigResult, this, &PersonBatchAddDlg::slotShowAddResult, Qt::QueuedConnection);
    connect(btnAdd, &QPushButton::clicked, this, &PersonBatchAddDlg::slotBtnAddClicked);
    connect(btnDel, &QPushButton::clicked, this, &PersonBatchAddDlg::slotBtnDelClicked);
    connect(btnOK, &QPushButton::clicked, this, &PersonBatchAddDlg::slotBtnOKClicked);
    connect(btnCancel, &QPushButton::clicked, this, &PersonBatchAddDlg::slotBtnCancelClicked);
    RefreshTable();
}

PersonBatchAddDlg::~PersonBatchAddDlg()
{
    // Joins the worker: a result it sent meanwhile goes with the dialog.
    delete m_pWorker;
}

void PersonBatchAddDlg::SetLibraries(const QList<COMMON_ID>& listLib)
{
    m_listLib = listLib;
    m_listPending.clear();
    m_listPersons.clear();
    m_nEditPos = 0;
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    RefreshTable();
}

void PersonBatchAddDlg::slotBtnAddClicked()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Select Image"), DialogFolders::StartFolder(DialogFolders::kPicture),
                                                            tr("Images (*.jpg)"));
    if (!paths.isEmpty())
        DialogFolders::Remember(DialogFolders::kPicture, paths.front(), false);
    AddPictures(paths);
}

void PersonBatchAddDlg::Refuse(const QString& strPath, int nCode)
{
    Refuse(strPath, TxtErrCode::GetInstance()->GetErrText(nCode));
}

void PersonBatchAddDlg::Refuse(const QString& strPath, const QString& text)
{
    ++m_nRefused;
    // Among several photos chosen the name tells the user which one.
    if (m_oLook.bNameRefusedFiles)
        ShowNotice(MSG_KIND_ERROR, QStringLiteral("%1: %2").arg(QFileInfo(strPath).fileName(), text));
    else
        ShowNotice(MSG_KIND_ERROR, text);
}

void PersonBatchAddDlg::AddPictures(const QStringList& listPath)
{
    m_listPending.clear();
    if (m_oLook.nMaxPersons > 0 && m_listPersons.size() + listPath.size() > m_oLook.nMaxPersons) {
        SayTooMany();
        return;
    }
    const int refusedBefore = m_nRefused;
    for (const QString& path : listPath) {
        const QFileInfo info(path);
        // The size decides before anything is read: a huge file is never loaded.
        if (!info.isFile()) {
            Refuse(path, SVC_ERR_IO_FAILED);
            continue;
        }
        if (info.size() > kMaxPhoto) {
            Refuse(path, SVC_ERR_IMPORTED_IMAGE_TOO_LARGE);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Refuse(path, SVC_ERR_IO_FAILED);
            continue;
        }
        const QByteArray bytes = file.readAll();
        // What the file is comes before how big it is: a small text file
        // named .jpg is no picture, not a picture too small. A file named
        // .jpg that is another kind of picture (a PNG) would only fail later,
        // as a blank tile.
        if (!bytes.startsWith("\xFF\xD8\xFF")) {
            QPixmap probe;
            if (probe.loadFromData(bytes))
                Refuse(path, SVC_ERR_IMAGE_NOT_JPG);
            else
                Refuse(path, PictureNotes::Texts::NotPicture());
            continue;
        }
        if (!CPictureCheck::IsWhole(bytes)) {
            Refuse(path, PictureNotes::Texts::Damaged());
            continue;
        }
        if (info.size() < kMinPhoto) {
            Refuse(path, SVC_ERR_IMPORTED_IMAGE_TOO_SMALL);
            continue;
        }
        m_listPending.append(qMakePair(bytes, info));
    }
    // Once per choice, after its refusals: what a photo must be.
    if (m_nRefused != refusedBefore)
        ShowNotice(MSG_KIND_INFO, PictureNotes::Texts::Rule(kMinPhoto, kMaxPhoto));
    RefreshTable();
    m_listPending.clear();
}

void PersonBatchAddDlg::RefreshTable()
{
    QList<COMMON_ID> checked;
    tableWidget->GetCheckedIds(checked);
    QList<COMMON_ID> recheck;
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(kColumns);
    auto place = [&](int nId, CFaceInfo& face, const QPixmap* pPix) {
        const int row = nId / kColumns;
        if (nId % kColumns == 0)
            tableWidget->insertRow(row);
        auto* tile = new FaceShowPictrueWdt(nId, true, true, m_oLook.bPersonCode, 0, tableWidget);
        connect(tile, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this, &PersonBatchAddDlg::slotDelFaceShowPictrue);
        connect(tile, &FaceShowPictrueWdt::sig_editFaceInfo, this, &PersonBatchAddDlg::slotEditFaceInfo);
        connect(tile, &FaceShowPictrueWdt::checkStateChanged, this, &PersonBatchAddDlg::slotPicCheckStateChanged);
        tile->slot_OnFaceInfoEdit(face);
        if (pPix) {
            QPixmap pix = *pPix;
            tile->SetPicture(pix);
        }
        tableWidget->setCellWidget(row, nId % kColumns, tile);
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
    if (m_oLook.bSelectAllOffWhenEmpty)
        AllChk->SetEnabled(!m_listPersons.isEmpty());
    AllChk->SetChecked(!m_listPersons.isEmpty() && tableWidget->IsAllChecked());
}

void PersonBatchAddDlg::RemovePerson(int nTileId)
{
    for (int i = 0; i < m_listPersons.size(); ++i) {
        if (m_listPersons.at(i).nTileId == nTileId) {
            m_listPersons.removeAt(i);
            return;
        }
    }
}

void PersonBatchAddDlg::slotBtnDelClicked()
{
    QList<COMMON_ID> checked;
    tableWidget->GetCheckedIds(checked);
    if (checked.isEmpty()) {
        SayNoneChecked();
        return;
    }
    for (COMMON_ID id : checked)
        RemovePerson(static_cast<int>(id));
    RefreshTable();
}

void PersonBatchAddDlg::slotDelFaceShowPictrue(COMMON_ID lTileId)
{
    RemovePerson(static_cast<int>(lTileId));
    RefreshTable();
}

void PersonBatchAddDlg::slotAllChkChanged()
{
    tableWidget->SetAllChecked(AllChk->IsChecked());
}

void PersonBatchAddDlg::slotPicCheckStateChanged()
{
    AllChk->SetChecked(tableWidget->IsAllChecked());
}

void PersonBatchAddDlg::slotEditFaceInfo(COMMON_ID lTileId)
{
    if (lTileId < 0 || lTileId >= m_listPersons.size())
        return;
    m_nEditPos = static_cast<int>(lTileId);
    ShowMember(m_listPersons[m_nEditPos].oFace, m_nEditPos < m_listPersons.size() - 1, true);
}

void PersonBatchAddDlg::slotFaceInfoEdit(CFaceInfo& oFace)
{
    auto* tile = qobject_cast<FaceShowPictrueWdt*>(tableWidget->cellWidget(m_nEditPos / kColumns, m_nEditPos % kColumns));
    if (tile)
        tile->slot_OnFaceInfoEdit(oFace);
}

void PersonBatchAddDlg::slotEditNext()
{
    ++m_nEditPos;
    if (m_nEditPos < 0 || m_nEditPos >= m_listPersons.size())
        return;
    ShowMember(m_listPersons[m_nEditPos].oFace, m_nEditPos < m_listPersons.size() - 1, false);
}

// The persons in grid order, numbered from 1: the service answers each
// result with the number of its person.
bool PersonBatchAddDlg::CollectPersons(std::list<CFaceInfo>& listOut) const
{
    listOut.clear();
    long long index = 0;
    for (const Person& p : m_listPersons) {
        if (!IsComplete(p.oFace))
            return false;
        CFaceInfo f = p.oFace;
        f.lIndex = ++index;
        listOut.push_back(f);
    }
    return true;
}

void PersonBatchAddDlg::slotBtnOKClicked()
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

void PersonBatchAddDlg::slotBtnCancelClicked()
{
    reject();
}

void PersonBatchAddDlg::slotShowAddResult(const std::list<CBatchTaskResult>& listResults)
{
    PopInfo::GetInstance()->ShowBatchResult(listResults, false);
}
