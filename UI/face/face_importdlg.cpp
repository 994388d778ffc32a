#include "face/face_importdlg.h"
#include "core/notice.h"
#include "core/form_parts.h"
#include "core/dialog_folders.h"
#include "face/face_importbackground.h"
#include "face/face_libform.h"
#include "recognition/importfile.h"

#include "widgets/pop_info.h"
#include "core/plain_text.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/customprogressbar.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"

#include "CommonUtil.h"
#include "recognition/duplicatetext.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const int kImportDlgColDevice = 9;
const int kImportDlgColLibrary = 10;
const int kImportDlgColError = 11;

struct ImportDlgFailedColumn
{
    const char* szHeader;
    int nWidth;
};

// Failed-table columns by id; the last one stretches.
const ImportDlgFailedColumn kImportDlgFailedColumns[] = {
    {QT_TRANSLATE_NOOP("FaceImportDlg", "Name"), 100},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "No."), 100},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "Gender"), 70},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "Date of Birth"), 100},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "Native Place"), 90},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "ID Type"), 90},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "ID No."), 120},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "IC Card No."), 120},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "Remarks"), 120},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "Device"), 120},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "library"), 120},
    {QT_TRANSLATE_NOOP("FaceImportDlg", "Error Info"), 0},
};

const QVector<int> kImportDlgAccessColumns = {0, 1, 6, 7, 8, 9, 10, 11};
const QVector<int> kImportDlgFaceColumns = {0, 2, 3, 4, 5, 6, 9, 10, 11};

} // namespace

FaceImportDlg::FaceImportDlg(COMMON_ID lTargetId, bool bAccess, const QVector<int>& vecTemplateCols, QWidget* parent)
    : DialogEx(parent), m_lTargetId(lTargetId), m_bAccess(bAccess), m_vecTemplateCol(vecTemplateCols)
{
    BuildForm();
    m_pThread = new QThread;
    m_pWorker = bAccess ? CreateAccessWorker(lTargetId, vecTemplateCols) : new ImportFaceBackground(lTargetId, vecTemplateCols);
    if (!m_pWorker)
        btnUpload->setEnabled(false);
    else
        m_pWorker->moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);
    m_bIdle = true;
    if (m_pWorker) {
        connect(m_pWorker, qOverload<QString>(&ImportBackground::show_error_msg), this,
                qOverload<QString>(&FaceImportDlg::OnShowImportMsg), Qt::QueuedConnection);
        connect(m_pWorker, qOverload<const CFaceInfo&, const CBatchTaskResult&>(&ImportBackground::show_error_msg), this,
                qOverload<const CFaceInfo&, const CBatchTaskResult&>(&FaceImportDlg::OnShowImportMsg), Qt::QueuedConnection);
        connect(m_pWorker, &ImportBackground::set_progress, this, &FaceImportDlg::OnSetProgress, Qt::QueuedConnection);
        // Both workers declare the two slots; they are reached by name.
        connect(this, SIGNAL(import_file(QString)), m_pWorker, SLOT(OnImportFile(QString)), Qt::QueuedConnection);
        connect(this, SIGNAL(SigStopImport()), m_pWorker, SLOT(OnStopImport()), Qt::DirectConnection);
        connect(m_pWorker, &ImportBackground::sig_BatchWipeIn, this, &FaceImportDlg::sig_BatchWipeIn, Qt::DirectConnection);
    }
    connect(btnDownload, &QPushButton::clicked, this, &FaceImportDlg::download_template);
}

FaceImportDlg::~FaceImportDlg()
{
    ImportFile::EndWorker(m_pThread, m_pWorker, !m_bIdle, [this] {
        emit SigStopImport();
        emit RefreshLater(false, false);
    });
}

void FaceImportDlg::BuildForm()
{
    setObjectName(QStringLiteral("FaceImportDlg"));
    setFixedSize(925, 635);
    setWindowTitle(tr("Import Data"));
    SetMaximizable(false);
    auto* main = Boxes::V(this, 10, QMargins(0, 30, 0, 0));
    auto* content = Boxes::V(nullptr, 10, QMargins(10, 10, 10, 0));

    auto* tipRow = new QHBoxLayout;
    label_2 = new QLabel(tr("Note: Make sure the size of each photo is between 10KB and 500KB, and the file to import complies "
                            "with the template."),
                         this);
    label_2->setObjectName(QStringLiteral("TipText"));
    label_2->setTextFormat(Qt::PlainText);
    btnDownload = new CustomLinkBtn(this);
    btnDownload->setText(tr("Generate Template"));
    tipRow->addWidget(label_2);
    tipRow->addWidget(btnDownload);
    tipRow->addStretch();
    content->addLayout(tipRow);

    ImportFile::FileRow file;
    content->addLayout(
        ImportFile::MakeFileRow(this, tr("File Path"), QStringLiteral("label"), tr("Browse..."), tr("Import"), file));
    lineEdit = file.pPath;
    btnBrowse = file.pBrowse;
    btnUpload = file.pImport;

    oProgress = Named<QFrame>("oProgress", this);
    auto* progressRow = Boxes::H(oProgress, 10, QMargins(10, 0, 0, 0));
    horizontalScrollBar = Named<CustomProgressBar>("UploadProcessBar", oProgress);
    horizontalScrollBar->setMinimumWidth(600);
    horizontalScrollBar->setValue(0);
    horizontalScrollBar->setAlignment(Qt::AlignCenter);
    QPalette palette = horizontalScrollBar->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(g, QPalette::Text, Qt::white);
    horizontalScrollBar->setPalette(palette);
    auto* label_3 = Named<QLabel>("label_3", tr("Importing data"), oProgress);
    progressRow->addWidget(horizontalScrollBar);
    progressRow->addWidget(label_3);
    progressRow->addStretch();
    content->addWidget(oProgress);

    auto* failedRow = new QHBoxLayout;
    lblFailed = Named<QLabel>("lblFailed", tr("Failed Items"), this);
    btnFailedRecords = Named<CustomLinkBtn>("btnFailedRecords", this);
    btnFailedRecords->setText(tr("Edit Failure Records"));
    failedRow->addWidget(lblFailed);
    failedRow->addStretch();
    failedRow->addWidget(btnFailedRecords);
    content->addLayout(failedRow);

    tableWidget = Named<CustomTableWdt>("tableWidget", this);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    content->addWidget(tableWidget, 1);
    main->addLayout(content, 1);

    auto* downframe = new QFrame(this);
    downframe->setMinimumHeight(40);
    auto* bottom = Boxes::H(downframe, 0, QMargins(0, 8, 10, 8));
    bottom->addStretch();
    btnClose = Named<CustomComBtn>("btnClose", downframe);
    btnClose->setText(tr("Close"));
    bottom->addWidget(btnClose);
    main->addWidget(downframe);
    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(btnClose);
    btnClose->setFocus();
    // The style names, set after the slots found their buttons by name.
    btnDownload->setObjectName(QStringLiteral("CommandLinkBtn"));
    btnFailedRecords->setObjectName(QStringLiteral("CommandLinkBtn"));
    downframe->setObjectName(QStringLiteral("FaceBottomFrame"));
}

void FaceImportDlg::SetLibraryList(QList<COMMON_ID>& listLibId)
{
    if (m_pWorker)
        m_pWorker->m_listLibId = listLibId;
}

void FaceImportDlg::InitFailedTable(bool bAccess)
{
    m_vecFailedCol += bAccess ? kImportDlgAccessColumns : kImportDlgFaceColumns;
    horizontalScrollBar->setRange(0, 100);
    oProgress->hide();
    tableWidget->SetCheckAllEnabled(true);
    tableWidget->setColumnCount(m_vecFailedCol.size());
    QStringList headers;
    for (int col : m_vecFailedCol)
        headers << tr(kImportDlgFailedColumns[col].szHeader);
    tableWidget->SetHeaderLabels(headers);
    for (int i = 0; i < m_vecFailedCol.size(); ++i)
        if (const int width = kImportDlgFailedColumns[m_vecFailedCol.at(i)].nWidth)
            tableWidget->setColumnWidth(i, width);
}

namespace {
FaceImportDlg::WorkerMaker s_fnAccessWorker = nullptr;
} // namespace

void FaceImportDlg::SetAccessWorkerMaker(WorkerMaker fnMake)
{
    s_fnAccessWorker = fnMake;
}

ImportBackground* FaceImportDlg::CreateAccessWorker(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols)
{
    return s_fnAccessWorker ? s_fnAccessWorker(lTargetId, vecTemplateCols) : nullptr;
}

void FaceImportDlg::on_btnBrowse_clicked()
{
    ImportFile::Choose(this, lineEdit);
}

void FaceImportDlg::on_btnUpload_clicked()
{
    if (!ImportFile::Ready(lineEdit, tableWidget, tr("Please select the file to import.")))
        return;
    lblFailed->setText(tr("Failed Items"));
    btnBrowse->setEnabled(false);
    btnUpload->setEnabled(false);
    oProgress->show();
    horizontalScrollBar->setValue(0);
    m_bIdle = false;
    ImportFile::BeginWork(m_pThread, m_pWorker, [this] { emit SigStopImport(); });
    emit RefreshLater(true, true);
    emit import_file(lineEdit->text());
}

void FaceImportDlg::StopRunningImport()
{
    if (m_bIdle)
        return;
    emit SigStopImport();
    emit RefreshLater(false, true);
    m_pThread->quit();
    m_pThread->wait();
    m_bIdle = true;
}

void FaceImportDlg::on_btnClose_clicked()
{
    if (!m_bIdle && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Closing the page will stop data import. Continue?")) != 1)
        return;
    StopRunningImport();
    reject();
}

void FaceImportDlg::OnCloseWindow()
{
    on_btnClose_clicked();
}

void FaceImportDlg::on_btnFailedRecords_clicked()
{
    // The workers write the failure records as CSV, whatever was imported.
    const QString path = CCommonUtil::GetDefaultDataPath()
                         + (m_bAccess ? tr("Failure Records(Access Control)") : ImportFaceBackground::tr("Failure Records")) + QStringLiteral(".csv");
    if (!QFileInfo::exists(path))
        return;
    CCommonUtil::SelectAssignedFile(path);
    // Whether a file manager answers cannot be known here: the place is said
    // in any case, so the file can be found without one. A notice's text is
    // cut to one line, so the file also goes with it whole, as an exported
    // file does: the notice's Open Folder reveals it.
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY,
                                           tr("The failure records are saved in %1").arg(QDir::toNativeSeparators(path)),
                                           QFileInfo(path).absolutePath(), -1, path));
}

void FaceImportDlg::OnShowImportMsg(QString strErrMsg)
{
    ShowNotice(MSG_KIND_ERROR, strErrMsg);
}

QString FaceImportDlg::CellText(int nCol, const CFaceInfo& oFace, const CBatchTaskResult& oResult) const
{
    CServiceManager* svc = Svc();
    switch (nCol) {
    case 0: return QString::fromStdString(oFace.strName);
    case 1: return oFace.strPersonCode;
    case 2: return FaceLibForm::GetGenderText(oFace.nGender);
    case 3: return QString::fromStdString(oFace.strBirthday);
    case 4:
        // clang-format off
        return QStringLiteral("%1 %2 %3").arg(QString::fromStdString(oFace.strNationality), QString::fromStdString(oFace.strProvince),
                                              QString::fromStdString(oFace.strCity));
        // clang-format on
    case 5: return FaceLibForm::GetIdTypeText(oFace.nIdType);
    case 6: return QString::fromStdString(oFace.strIdNo);
    case 7: return QString::fromStdString(oFace.strICCard);
    case 8: return oFace.strRemarks;
    case kImportDlgColDevice: {
        CDeviceBean dev;
        if (svc && svc->DevGetElement(oResult.lId >> 32, dev) == SVC_OK)
            return QString::fromStdString(dev.strName);
        return tr("Not Found");
    }
    case kImportDlgColLibrary: {
        auto lib = std::make_unique<CFaceLibInfo>();
        int rc = kSvcMissing;
        if (svc && m_bAccess)
            rc = svc->GetAccessLibInfo(oResult.lId, *lib);
        else if (svc)
            rc = svc->FaceGetLibInfo(oResult.lId, *lib);
        return rc == SVC_OK ? lib->strName : tr("Not Found");
    }
    case kImportDlgColError: {
        // Names may repeat in an access library; the No. may not, and that
        // is what the service's "name exists" stands for there.
        if (m_bAccess && oResult.nResult == SVC_ERR_NAME_EXISTS) {
            CFaceLibInfo lib;
            const int rc = svc ? svc->GetAccessLibInfo(oResult.lId, lib) : kSvcMissing;
            return DuplicateText::PersonNo(oFace.strPersonCode, rc == SVC_OK ? lib.strName : tr("Not Found"));
        }
        return TxtErrCode::GetInstance()->GetErrText(oResult.nResult);
    }
    default: return QString();
    }
}

void FaceImportDlg::OnShowImportMsg(const CFaceInfo& oFace, const CBatchTaskResult& oResult)
{
    const int row = tableWidget->rowCount();
    tableWidget->insertRow(row);
    for (int i = 0; i < m_vecFailedCol.size(); ++i) {
        const QString text = CellText(m_vecFailedCol.at(i), oFace, oResult);
        auto* item = new TableWidgetItemEx(text);
        // The narrow columns cut their texts: the whole text is the tool
        // tip, and the error's names the photo the row refers to.
        QString tip = text;
        if (m_vecFailedCol.at(i) == kImportDlgColError && !oFace.oPic.strFileName.isEmpty())
            tip += QLatin1Char('\n') + tr("Photo: %1").arg(oFace.oPic.strFileName);
        if (!tip.isEmpty())
            item->setToolTip(PlainText::ToolTip(tip));
        tableWidget->setItem(row, i, item);
    }
    // "Error Info" has no width of its own: the reason is never cut.
    FitStretchedLastColumn(tableWidget);
    lblFailed->setText(tr("Failed Items") + QStringLiteral("(%1)").arg(tableWidget->rowCount()));
}

void FaceImportDlg::OnSetProgress(int nProgress)
{
    horizontalScrollBar->setValue(nProgress);
    if (nProgress < 100)
        return;
    oProgress->hide();
    btnBrowse->setEnabled(true);
    btnUpload->setEnabled(m_pWorker != nullptr);
    m_bIdle = true;
    emit RefreshLater(false, true);
}
