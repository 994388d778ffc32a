/*
 * Imports vehicles from a CSV file into one library and lists the lines that failed. The dialog
 * keeps a worker on its own thread: import_file starts it, and progress and errors come back as
 * queued signals, with progress 100 as the sign that the work has ended. The worker reads the
 * lines in batches and parses one batch, photos included, on a thread pool while it sends the
 * batch before it to the service. A stop request goes through a semaphore that the reading loop
 * polls. m_bIdle tells the dialog whether an import still has to be ended.
 */
#include "vehicle/vehicle_importdlg.h"
#include "core/notice.h"
#include "core/form_parts.h"
#include "vehicle/vehicle_common.h"
#include "core/dialog_folders.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicleform.h"
#include "recognition/importbatches.h"
#include "recognition/importfile.h"

#include "widgets/pop_info.h"
#include "core/plain_text.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/csvreader.h"
#include "framework/filenames.h"
#include "framework/customprogressbar.h"
#include "framework/customtablewdt.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "recognition/duplicatetext.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <list>
#include <memory>

// Needed for the queued show_error_msg, which carries a vehicle from the worker's thread to the
// dialog's; the dialog's constructor registers the type before it makes that connection.
Q_DECLARE_METATYPE(CVehicleInfo)

namespace {

using VehicleUi::kMaxPhotoBytes;
using VehicleUi::kRootLibrary;
// The codes a vehicle gets when the file gives no usable value. For plate color, plate type and
// vehicle color the same number is also the last code LineToVehicle lets CodeOfCell try, so the
// two have to change together.
const int kOtherPlateColor = 19;
const int kOtherPlateType = 22;
const int kOtherVehicleType = 27;
const int kOtherVehicleColor = 19;

// The values are the column numbers GetTemplateColTitle takes, not positions in the file;
// ImportColumnIndex finds those from the header. LineToVehicle runs through them in order and
// relies on the image being last.
enum ImportColumn
{
    ImportColPlate = 0,
    ImportColPlateColor = 1,
    ImportColPlateType = 2,
    ImportColVehicleType = 3,
    ImportColVehicleColor = 4,
    ImportColImage = 5
};

// Where a column stands in the file: its exact title, or the title's name
// alone (a file written by hand); -1 when the file does not carry it.
int ImportColumnIndex(const QStringList& listHeader, int nColumn)
{
    // A title of the form "Name (hint)" gives the name "Name"; one without " (" stays whole. The
    // exact title is looked for in the whole header first, so it wins over a bare name standing
    // further left.
    const QString title = VehicleLibForm::GetTemplateColTitle(nColumn);
    const QString name = title.section(QStringLiteral(" ("), 0, 0);
    for (int i = 0; i < listHeader.size(); ++i)
        if (listHeader.at(i) == title)
            return i;
    for (int i = 0; i < listHeader.size(); ++i)
        if (listHeader.at(i).trimmed() == name)
            return i;
    return -1;
}

// strPath has to be canonical already, since links and ".." are not resolved here. The added slash
// keeps a sibling out: /data/cars2/a.jpg does not count as inside /data/cars. A folder that does
// not exist has an empty canonical path and holds nothing.
bool InsideFolder(const QString& strPath, const QString& strFolder)
{
    const QString folder = QDir(strFolder).canonicalPath();
    return !folder.isEmpty() && strPath.startsWith(folder + QLatin1Char('/'));
}

} // namespace

// ---- VehicleImportBackground

int VehicleImportBackground::CodeOfCell(const QString& strCell, int nLast, QString (*text)(int), int nNone)
{
    // Tries the codes 0 to nLast, the last one included, and takes the first that fits. Where code
    // 3 reads X, the cells "X", " X " and "3-X" all give 3. Case counts, and a cell that fits no
    // code gives nNone rather than an error.
    const QString cell = strCell.trimmed();
    for (int code = 0; code <= nLast; ++code) {
        const QString name = text(code).trimmed();
        if (strCell == text(code) || cell == name || cell == QStringLiteral("%1-%2").arg(code).arg(name))
            return code;
    }
    return nNone;
}

// Fills oPhoto from the file a cell names. A missing photo is no error and returns SVC_OK with the
// name set but no bytes; a photo that is there but cannot be used returns one of the three codes
// IsPhotoFailure knows.
int VehicleImportBackground::ReadPhoto(const QString& strCell, const QString& strFolder, CPicFile& oPhoto)
{
    oPhoto.strFileName = CCommonUtil::GetFileName(strCell);
    QString resolved = QDir(strFolder).absoluteFilePath(strCell);
    QFileInfo info(resolved);
    // An export names its photos by where it wrote them: moved, or mailed
    // with its photo folder, they are beside the CSV.
    if ((!info.exists() && !info.isSymLink()) || !InsideFolder(info.canonicalFilePath(), strFolder)) {
        for (const QString& beside : FileNames::PicturesBeside(strFolder, strCell)) {
            if (QFileInfo::exists(beside)) {
                resolved = beside;
                info = QFileInfo(beside);
                break;
            }
        }
    }
    // A link whose target is gone does not exist but is still a link, so it is not passed over as
    // missing: its canonical path is empty and it is refused below.
    if (!info.exists() && !info.isSymLink()) {
        // Named, not there: the vehicle comes without a photo.
        ClientLog(LOG_LEVEL_FAILED, __FILE__, __LINE__, QStringLiteral("Photo not found [%1]").arg(strCell));
        return SVC_OK;
    }
    const QString real = info.canonicalFilePath();
    int rc = SVC_OK;
    QByteArray bytes;
    // Only a regular file inside the CSV's folder: no device, FIFO or folder,
    // nothing a link or ".." leads out to.
    if (real.isEmpty() || !QFileInfo(real).isFile() || !InsideFolder(real, strFolder)) {
        rc = SVC_ERR_IMAGE_FILE_OPEN_FAILED;
    } else if (QFileInfo(real).size() > kMaxPhotoBytes) {
        // The size is checked before opening, so that a huge file is not read, and again on the
        // bytes read, since the file can change in between. The JPEG check looks at the first
        // three bytes, not at the file's suffix.
        rc = SVC_ERR_IMAGE_TOO_BIG;
    } else {
        QFile file(real);
        if (!file.open(QIODevice::ReadOnly))
            rc = SVC_ERR_IMAGE_FILE_OPEN_FAILED;
        else if ((bytes = VehicleUi::ReadAtMost(file, kMaxPhotoBytes)).size() > kMaxPhotoBytes)
            rc = SVC_ERR_IMAGE_TOO_BIG;
        else if (!bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
            rc = SVC_ERR_IMAGE_NOT_JPG;
    }
    if (rc != SVC_OK) {
        ClientLog(LOG_LEVEL_FAILED, __FILE__, __LINE__, QStringLiteral("Photo not read [%1] [%2]").arg(strCell).arg(rc));
        oPhoto.strFileName = strCell; // the failed line names the photo as written
        return rc;
    }
    oPhoto.baData = bytes;
    return SVC_OK;
}

// A new failure code in ReadPhoto has to be added here too, or SubmitLines reports it without the
// picture's name.
bool VehicleImportBackground::IsPhotoFailure(int nCode)
{
    return nCode == SVC_ERR_IMAGE_FILE_OPEN_FAILED || nCode == SVC_ERR_IMAGE_TOO_BIG || nCode == SVC_ERR_IMAGE_NOT_JPG;
}

// Turns the cells of one line into a vehicle. It runs on pool threads for several lines at once
// and writes its result to its own oVehicle. The photo is read last, so when it fails the plate
// and colors are already set and appear in the failed items.
int VehicleImportBackground::LineToVehicle(const QStringList& listHeader, const QStringList& listCells, const QString& strFolder,
                                           bool bInternational, CVehicleInfo& oVehicle)
{
    // What the file does not say reads "Other", as the add dialog starts.
    oVehicle.nPlateColor = kOtherPlateColor;
    oVehicle.nPlateType = kOtherPlateType;
    oVehicle.nVehicleType = kOtherVehicleType;
    oVehicle.nVehicleColor = kOtherVehicleColor;
    for (int column = ImportColPlate; column <= ImportColImage; ++column) {
        if (column == ImportColVehicleType)
            continue; // not in the template; the file does not set it
        const int at = ImportColumnIndex(listHeader, column);
        // The file lacks the column, or this line is shorter than the header: the value set above
        // stays.
        if (at < 0 || at >= listCells.size())
            continue;
        // Has to come before the cell is compared or used as a path, since an exported field can
        // carry the writer's guard.
        const QString cell = CsvReader::StripGuard(listCells.at(at));
        switch (column) {
        case ImportColPlate: {
            // International versions keep the plate's case as written; otherwise it is stored in
            // upper case, so "ab123" becomes "AB123".
            QString plate = cell.trimmed();
            if (!bInternational)
                plate = plate.toUpper();
            oVehicle.strPlateNo = plate.toStdString();
            break;
        }
        case ImportColPlateColor:
            oVehicle.nPlateColor = CodeOfCell(cell, 19, &VehicleForm::GetPlateColorText, kOtherPlateColor);
            break;
        case ImportColPlateType:
            oVehicle.nPlateType = CodeOfCell(cell, 22, &VehicleForm::GetPlateTypeText, kOtherPlateType);
            break;
        case ImportColVehicleColor:
            oVehicle.nVehicleColor = CodeOfCell(cell, 19, &VehicleForm::GetVehicleColorText, kOtherVehicleColor);
            break;
        case ImportColImage:
            if (!cell.isEmpty())
                if (const int rc = ReadPhoto(cell, strFolder, oVehicle.oPicFile))
                    return rc;
            break;
        default:
            break;
        }
    }
    return SVC_OK;
}

// Runs on the thread that emits SigStopImport, through a direct connection, while OnImportFile
// keeps the worker's own thread busy. It therefore touches nothing but the semaphore.
void VehicleImportBackground::OnStopImport()
{
    m_stop.release();
}

// One data line on its way: read on the worker's thread, parsed on the pool,
// then sent with its batch.
struct VehicleImportBackground::Line
{
    QStringList listCells;
    bool bBroken = false;
    bool bUndecodable = false;
    // Set by LineToVehicle, which also runs for broken and undecodable lines; SubmitLines looks at
    // the two flags first, so they decide which reason is shown.
    int nResult = SVC_OK;
    CVehicleInfo oVehicle;
};

// Runs the whole import in one call on the worker's thread. The early error exits send progress
// 100 before their message, because that value is what makes the dialog hide the bar and enable
// its buttons again.
void VehicleImportBackground::OnImportFile(QString strFileName)
{
    // A stop asked for before this import does not end it.
    while (m_stop.tryAcquire()) {
    }
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        emit set_progress(100);
        emit show_error_msg(tr("Please select a valid file."));
        ClientLog(LOG_LEVEL_FAILED, __FILE__, __LINE__, QStringLiteral("Open file [%1] failed").arg(strFileName));
        return;
    }
    CsvReader reader(&file);
    QStringList header;
    // A file that ends right after its header has no vehicles and counts as empty too.
    if (!reader.ReadRecord(header) || file.atEnd() || header.isEmpty()) {
        emit set_progress(100);
        emit show_error_msg(tr("Empty file."));
        return;
    }
    const QString folder = QFileInfo(strFileName).absolutePath();
    CDeviceVerInfo version;
    CServiceManager* svc = Svc();
    // Without it the plates cannot be judged: nothing is imported.
    if (const int rc = svc ? svc->GetDevVersion(version) : kSvcMissing) {
        emit set_progress(100);
        emit show_error_msg(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    const bool international = version.nInternational != 0;
    // A quote that never closes costs its own line only: the reader goes on
    // at the next one, so every line is imported or counted as failed.
    reader.SetFieldCount(header.size(), header.size() + 1);
    // At least 1, as the progress below divides by it. With 2000 bytes and the reader at 500, the
    // progress is 25.
    const qint64 size = qMax<qint64>(1, file.size());
    int lastProgress = -1;
    QThreadPool pool;
    ImportBatches::SetUpPool(pool);
    // Batch k is parsed on the pool while batch k - 1 goes to the service.
    std::vector<Line> parsed, parsing;
    int batch = ImportBatches::NextSize(0, 0, m_nMaxBatchLines);
    bool more = true;
    // The first round has nothing to send and just parses batch 1. The second sends batch 1 while
    // batch 2 is parsed. When the file has ended, one more round sends the last batch with nothing
    // left to parse, and the swap then leaves parsed empty, which ends the loop.
    while (more || !parsed.empty()) {
        parsing.clear();
        while (more && int(parsing.size()) < batch) {
            Line line;
            if (!reader.ReadRecord(line.listCells)) {
                more = false;
                break;
            }
            // A stop leaves without progress 100 or a final message, and the batch parsed but not
            // yet sent is dropped. No parse is running here, as each round waits for its own
            // before it ends.
            if (m_stop.tryAcquire())
                return;
            // Line ends are not the last byte until the end: 100 only when
            // done. Going on after a broken record reads a stretch again:
            // never back.
            const int progress = int(qMin<qint64>(99, file.pos() * 100 / size));
            if (progress > lastProgress)
                emit set_progress(lastProgress = progress);
            line.bBroken = reader.LastRecordBroken();
            if (line.listCells.size() == 1 && line.listCells.first().isEmpty() && !line.bBroken)
                continue; // a blank line
            line.bUndecodable = reader.LastRecordUndecodable();
            parsing.push_back(std::move(line));
        }
        QList<QFuture<void>> parse = ImportBatches::Parse(pool, parsing, [&](Line& line) {
            line.nResult = LineToVehicle(header, line.listCells, folder, international, line.oVehicle);
        });
        // Sending happens on this thread while the pool works on the other batch. False means the
        // library is full, and then the batch being parsed is not sent.
        const bool goOn = parsed.empty() || SubmitLines(parsed);
        // The tasks write into the elements of parsing, so they have to be done before the vector
        // is swapped, cleared or destroyed. That is why the wait also comes before leaving the
        // loop.
        ImportBatches::Wait(parse);
        if (!goOn)
            break;
        parsed.swap(parsing);
        qint64 bytes = 0;
        for (const Line& line : parsed)
            bytes += line.oVehicle.oPicFile.baData.size();
        // The next batch is sized from the photo bytes and the line count of the one just parsed,
        // since two batches with their photos are held in memory at a time.
        batch = ImportBatches::NextSize(bytes, int(parsed.size()), m_nMaxBatchLines);
    }
    file.close();
    emit set_progress(100);
    emit show_error_msg(tr("Import finished."));
}

// Sends the good lines of a batch in one call and reports the failed ones in file order. Returns
// false when the library is full, which ends the import. Both loops have to skip the same lines,
// because nIndex is set just for those sent.
bool VehicleImportBackground::SubmitLines(std::vector<Line>& listLines)
{
    // Each vehicle sent is numbered by its place in the batch, which its
    // result carries back.
    std::list<CVehicleInfo> list;
    for (Line& line : listLines) {
        if (line.bBroken || line.bUndecodable || line.nResult != SVC_OK)
            continue;
        // Counted over the vehicles sent, from 1. With lines A, B, C and B broken, A gets 1 and C
        // gets 2, so a result with lIndex 2 belongs to C.
        line.oVehicle.nIndex = static_cast<int>(list.size()) + 1;
        list.push_back(line.oVehicle);
    }
    std::list<CBatchTaskResult> results;
    CServiceManager* svc = Svc();
    const int rc = list.empty() ? SVC_OK : svc ? svc->BatchAddVehicle(m_lLibId, list, results)
                                               : kSvcMissing;
    // Slot 0 stays unused, so that lIndex serves as the index directly. Results outside 1 to the
    // number sent are dropped, and of two for the same vehicle the first one counts. The pointers
    // lead into results, which must not change from here on.
    std::vector<const CBatchTaskResult*> byIndex(list.size() + 1, nullptr);
    for (const CBatchTaskResult& r : results)
        if (r.lIndex >= 1 && r.lIndex <= static_cast<long long>(list.size()) && !byIndex[size_t(r.lIndex)])
            byIndex[size_t(r.lIndex)] = &r;
    QList<COMMON_ID> added;
    bool goOn = true;
    for (Line& line : listLines) {
        if (line.bBroken) {
            // Its fields cannot be told apart: refused whole.
            emit show_error_msg(line.oVehicle, tr("The line has a quoted field that is not closed."));
            continue;
        }
        if (line.bUndecodable) {
            // Stored, the bytes would read as U+FFFD for good.
            emit show_error_msg(line.oVehicle, tr("The line has characters that cannot be read. Save the file as UTF-8."));
            continue;
        }
        if (line.nResult != SVC_OK) {
            QString text = TxtErrCode::GetInstance()->GetErrText(line.nResult);
            if (IsPhotoFailure(line.nResult))
                text = tr("%1 (picture: %2)").arg(text, line.oVehicle.oPicFile.strFileName);
            emit show_error_msg(line.oVehicle, text);
            continue;
        }
        const CBatchTaskResult* r = byIndex[size_t(line.oVehicle.nIndex)];
        if (!r) {
            // The call itself was refused (rights, library gone): the line failed.
            if (rc != SVC_OK)
                emit show_error_msg(line.oVehicle, TxtErrCode::GetInstance()->GetErrText(rc));
            continue;
        }
        if (r->nResult == SVC_ERR_NO_MORE_LIBRARY_MEMBERS) {
            // The library is full: reading ends at this line.
            emit show_error_msg(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_MORE_LIBRARY_MEMBERS));
            // The rest of the batch is not looked at, but the vehicles added before this line are
            // still announced below.
            goOn = false;
            break;
        }
        if (r->nResult == SVC_OK)
            added.append(r->lId);
        else if (r->nResult == SVC_ERR_NAME_EXISTS)
            emit show_error_msg(line.oVehicle, DuplicateText::Plate(QString::fromStdString(line.oVehicle.strPlateNo)));
        else
            emit show_error_msg(line.oVehicle, TxtErrCode::GetInstance()->GetErrText(r->nResult));
    }
    // Only vehicles the service reported as added are passed on, and not for the root library or a
    // missing library id.
    if (m_lLibId != -1 && m_lLibId != kRootLibrary && !added.isEmpty()) {
        QList<COMMON_ID> libs{m_lLibId};
        emit sig_BatchWipeIn(added, libs);
    }
    return goOn;
}

// ---- VehicleImportDlg

VehicleImportDlg::VehicleImportDlg(COMMON_ID lLibId, QWidget* parent) : DialogEx(parent)
{
    qRegisterMetaType<CVehicleInfo>("CVehicleInfo");
    setObjectName(QStringLiteral("VehicleImportDlg"));
    resize(790, 519);
    setMinimumSize(790, 519);
    setWindowTitle(tr("Import Data"));
    auto* outer = Boxes::V(this, 0, QMargins(0, 40, 0, 0));
    auto* body = Boxes::V(nullptr, 10, QMargins(20, 10, 20, 10));
    auto* row1 = new QHBoxLayout;
    auto* note = Named<QLabel>("TipText", tr("Note: Make sure each photo is less than 2M, and the file to import complies with the template."), this);
    btnDownload = Named<CustomLinkBtn>("btnDownload", this);
    btnDownload->setText(tr("Download Template"));
    row1->addWidget(note, 1);
    row1->addWidget(btnDownload);
    body->addLayout(row1);
    ImportFile::FileRow file;
    body->addLayout(ImportFile::MakeFileRow(this, tr("File Path"), QString(), tr("Browse..."), tr("Import"), file));
    lineEdit = file.pPath;
    btnBrowse = file.pBrowse;
    btnUpload = file.pImport;
    oProgress = Named<QFrame>("oProgress", this);
    auto* progressRow = Boxes::H(oProgress, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    m_pProgress = Named<CustomProgressBar>("UploadProcessBar", oProgress);
    m_pProgress->setMinimumWidth(600);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pProgress->setAlignment(Qt::AlignCenter);
    progressRow->addWidget(m_pProgress, 1);
    progressRow->addWidget(new QLabel(tr("Importing data"), oProgress));
    oProgress->hide();
    body->addWidget(oProgress);
    body->addWidget(new QLabel(tr("Failed Items"), this));
    tableWidget = Named<QTableWidget>("tableWidget", this);
    tableWidget->setColumnCount(6);
    tableWidget->setHorizontalHeaderLabels({tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
                                            tr("Vehicle Color"), tr("Error Info")});
    // The five fixed columns take 560 of the 790 pixels the dialog starts with. Less the margins
    // of 20 on either side, about 190 are left for the stretched error column.
    const int widths[] = {120, 90, 150, 100, 100};
    for (int c = 0; c < 5; ++c)
        tableWidget->horizontalHeader()->resizeSection(c, widths[c]);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->verticalHeader()->setDefaultSectionSize(25);
    tableWidget->verticalHeader()->hide();
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setMouseTracking(true);
    tableWidget->setMinimumHeight(150);
    body->addWidget(tableWidget, 1);
    outer->addLayout(body, 1);
    auto* bottom = Named<QFrame>("PanelBackgroud2_4", this);
    auto* bottomRow = Boxes::H(bottom, Boxes::kStyleSpacing, QMargins(10, 10, 10, 10));
    bottomRow->addStretch();
    btnCancel = Named<CustomComBtn>("btnCancel", bottom);
    btnCancel->setText(tr("Close"));
    bottomRow->addWidget(btnCancel);
    outer->addWidget(bottom);
    connect(btnBrowse, &QPushButton::clicked, this, &VehicleImportDlg::on_btnBrowse_clicked);
    connect(btnUpload, &QPushButton::clicked, this, &VehicleImportDlg::on_btnUpload_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &VehicleImportDlg::on_btnClose_clicked);
    TxtRc::SetDefaultBtn(btnCancel);
    SetMaximizable(false);

    // The worker gets no parent, since Qt does not move an object that has one to another thread.
    // The thread starts here and waits in its event loop until an import_file arrives.
    m_pThread = new QThread;
    m_pWorker = new VehicleImportBackground(lLibId);
    m_pWorker->moveToThread(m_pThread);
    m_pThread->start();
    connect(m_pWorker, QOverload<QString>::of(&VehicleImportBackground::show_error_msg), this,
            QOverload<QString>::of(&VehicleImportDlg::OnShowImportMsg), Qt::QueuedConnection);
    connect(m_pWorker, QOverload<const CVehicleInfo&, QString>::of(&VehicleImportBackground::show_error_msg), this,
            QOverload<const CVehicleInfo&, QString>::of(&VehicleImportDlg::OnShowImportMsg), Qt::QueuedConnection);
    connect(m_pWorker, &VehicleImportBackground::set_progress, this, &VehicleImportDlg::OnSetProgress, Qt::QueuedConnection);
    // Queued, so that the import runs on the worker's thread and the dialog stays usable
    // meanwhile.
    connect(this, &VehicleImportDlg::import_file, m_pWorker, &VehicleImportBackground::OnImportFile, Qt::QueuedConnection);
    // Direct, as a queued stop would wait in the worker's event loop until the import it should
    // end had finished.
    connect(this, &VehicleImportDlg::SigStopImport, m_pWorker, &VehicleImportBackground::OnStopImport, Qt::DirectConnection);
    connect(btnDownload, &QPushButton::clicked, this, &VehicleImportDlg::download_template);
    // Passed on directly: the dialog's signal is emitted on the worker's thread, so a slot
    // connected to it with a direct connection would run there and not on the dialog's.
    connect(m_pWorker, &VehicleImportBackground::sig_BatchWipeIn, this, &VehicleImportDlg::sig_BatchWipeIn, Qt::DirectConnection);
}

// Signals can still be emitted here, since the QObject part of the dialog is destroyed after this
// body. EndWorker is told whether an import is still running.
VehicleImportDlg::~VehicleImportDlg()
{
    ImportFile::EndWorker(m_pThread, m_pWorker, !m_bIdle, [this] {
        emit SigStopImport();
        emit RefreshLater(false, false);
    });
}

void VehicleImportDlg::on_btnBrowse_clicked()
{
    ImportFile::Choose(this, lineEdit);
}

void VehicleImportDlg::on_btnUpload_clicked()
{
    if (!ImportFile::Ready(lineEdit, tableWidget, tr("Please select the file to import.")))
        return;
    btnBrowse->setEnabled(false);
    btnUpload->setEnabled(false);
    m_pProgress->setValue(0);
    oProgress->show();
    // From here until it is set back, an import is running. The flag changes before import_file
    // goes out, so that progress 100 finds it false even when the import fails at once.
    m_bIdle = false;
    ImportFile::BeginWork(m_pThread, m_pWorker, [this] { emit SigStopImport(); });
    emit RefreshLater(true, true);
    emit import_file(lineEdit->text());
}

void VehicleImportDlg::on_btnClose_clicked()
{
    if (!m_bIdle) {
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Closing the page will stop data import. Continue?")) != 1)
            return;
        // Asked again because queued signals are still delivered while the question is open: the
        // import may have finished meanwhile, and OnSetProgress has then already sent the closing
        // RefreshLater.
        if (!m_bIdle) {
            emit SigStopImport();
            emit RefreshLater(false, true);
            m_bIdle = true;
        }
    }
    reject();
}

void VehicleImportDlg::OnShowImportMsg(QString strErrMsg)
{
    ShowNotice(MSG_KIND_ERROR, strErrMsg);
}

// Adds one row to the failed items. The order of the texts has to match the header labels set in
// the constructor. The table owns the items it is given.
void VehicleImportDlg::OnShowImportMsg(const CVehicleInfo& oInfo, QString strError)
{
    const int row = tableWidget->rowCount();
    tableWidget->setRowCount(row + 1);
    const QString texts[] = {QString::fromStdString(oInfo.strPlateNo), VehicleForm::GetPlateColorText(oInfo.nPlateColor),
                             VehicleForm::GetPlateTypeText(oInfo.nPlateType), VehicleForm::GetVehicleTypeText(oInfo.nVehicleType),
                             VehicleForm::GetVehicleColorText(oInfo.nVehicleColor), strError};
    for (int c = 0; c < 6; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        // Plate numbers come from the file: a tool tip would take them for markup.
        item->setToolTip(PlainText::ToolTip(texts[c]));
        tableWidget->setItem(row, c, item);
    }
    // "Error Info" has only the room the fixed columns leave: the reason is never cut.
    FitStretchedLastColumn(tableWidget);
}

// Values below 100 just move the bar; 100 ends the import, whether it succeeded or not. The
// worker's signals arrive in the order they were sent, so the failed lines are already in the
// table by then.
void VehicleImportDlg::OnSetProgress(int nProgress)
{
    m_pProgress->setValue(nProgress);
    if (nProgress != 100)
        return;
    oProgress->hide();
    btnBrowse->setEnabled(true);
    btnUpload->setEnabled(true);
    // Already idle when the operator closed the dialog during the import; RefreshLater was sent
    // there and is not repeated.
    if (!m_bIdle) {
        m_bIdle = true;
        emit RefreshLater(false, true);
    }
}
