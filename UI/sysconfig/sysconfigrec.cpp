#include "sysconfigrec.h"

#include "sysconfig_common.h"
#include "core/notice.h"
#include "core/dialog_folders.h"

#include "CommonUtil.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {
const unsigned long long kReserveGB = 4;
const long long kBytesPerGB = 1000LL * 1000 * 1000;
const long long kBytesPerMB = 1000LL * 1000;


QString RecFolderText(QString strPath)
{
    if (!strPath.endsWith(QLatin1Char('/')))
        strPath += QLatin1Char('/');
    QString out;
    CCommonUtil::ConvertFolderPath(strPath, out);
    return out;
}
} // namespace

SysConfigRec::SysConfigRec(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    SysConfig::FillCombo(oLocalFmt, {{QStringLiteral("mp4"), 0}, {QStringLiteral("ts"), 1}});
    SysConfig::FillCombo(oDownFmt, {{QStringLiteral("mp4"), 0}, {QStringLiteral("ts"), 1}});
    oStorageSpace->SetRange(kMaxSpaceGB, kMinSpaceGB, nullptr);
    oFileSize->SetRange(kMaxFileMB, kMinFileMB, findChild<QLabel*>(QStringLiteral("label_FileSize")));
    // A number out of range is refused at OK and Apply, naming the range.
    oStorageSpace->SetClamped(false);
    oFileSize->SetClamped(false);
    rbtnFullCover->setChecked(true);
    LoadConfig();
}

SysConfigRec::~SysConfigRec() = default;

void SysConfigRec::BuildForm()
{
    setObjectName(QStringLiteral("SysConfigRec"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout"));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    int row = 0;
    auto title = [&](const char* szFrame, const char* szBar, const char* szLabel, const QString& strText) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QLatin1String(szFrame));
        auto* line = new QHBoxLayout(frame);
        line->setSpacing(6);
        line->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QFrame(frame);
        bar->setObjectName(QLatin1String(szBar));
        bar->setFixedSize(4, 14);
        line->addWidget(bar);
        line->addWidget(SysConfig::Label(frame, szLabel, strText));
        line->addStretch();
        grid->addWidget(frame, row++, 0, 1, 2);
        return bar;
    };
    auto field = [&](const char* szLabel, const QString& strText, const QList<QWidget*>& widgets) {
        auto* label = SysConfig::Label(this, szLabel, strText);
        label->setContentsMargins(10, 0, 0, 0);
        grid->addWidget(label, row, 0);
        auto* line = new QHBoxLayout();
        line->setSpacing(6);
        line->setContentsMargins(7, 0, 0, 0);
        line->addSpacing(42);
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch();
        grid->addLayout(line, row++, 1);
    };
    auto edit = [&](const char* szName, int nWidth, bool bReadOnly) {
        auto* e = new CustomEdit(this);
        e->setObjectName(QLatin1String(szName));
        e->setFixedSize(nWidth, 25);
        e->setReadOnly(bReadOnly);
        return e;
    };
    auto browse = [&](const char* szName) {
        auto* b = new CustomMainBtn(this);
        b->setObjectName(QLatin1String(szName));
        b->setFixedSize(80, 30);
        b->setText(tr("Browse..."));
        return b;
    };
    auto combo = [&](const char* szName) {
        auto* c = new CustomBaseComboBox(this);
        c->setObjectName(QLatin1String(szName));
        c->setFixedSize(220, 25);
        return c;
    };
    QFrame* downBar = title("oDownloadTitleFrm", "frame", "label_11", tr("Downloaded Recording"));
    oDownPath = edit("oDownPath", 220, true);
    field("label_5", tr("Downloaded Recording Path"), {oDownPath, browse("btnDownBrowse")});
    oDownFmt = combo("oDownFmt");
    field("label_4", tr("Downloaded Recording Format"), {oDownFmt});
    QFrame* localBar = title("oLocalTitleFrm", "frame_2", "label_13", tr("Local Recording"));
    oLocalPath = edit("oLocalPath", 220, true);
    field("label_3", tr("Local Recording Path"), {oLocalPath, browse("btnLocalBrowse")});
    oLocalFmt = combo("oLocalFmt");
    field("label", tr("Local Recording Format"), {oLocalFmt});
    rbtnFullCover = new QRadioButton(tr("Overwrite"), this);
    rbtnFullCover->setObjectName(QStringLiteral("rbtnFullCover"));
    rbtnFullStop = new QRadioButton(tr("Stop"), this);
    rbtnFullStop->setObjectName(QStringLiteral("rbtnFullStop"));
    field("label_2", tr("When HDD Full"), {rbtnFullCover, rbtnFullStop});
    oStorageSpace = edit("oStorageSpace", 100, false);
    labelTotal = SysConfig::Label(this, "labelTotal", QString());
    labelAvailable = SysConfig::Label(this, "labelAvailable", QString());
    field("label_6", tr("Recording Space"),
          {oStorageSpace, SysConfig::Label(this, "label_8", tr("GB [Total:")), labelTotal, SysConfig::Label(this, "label_10", tr("G, Free:")),
           labelAvailable, SysConfig::Label(this, "label_12", QStringLiteral("G]"))});
    oFileSize = edit("oFileSize", 100, false);
    field("label_7", tr("Recording File Size"),
          {oFileSize, SysConfig::Label(this, "label_9", QStringLiteral("MB")), SysConfig::Label(this, "label_FileSize", QStringLiteral("[100-4000]"))});
    page->addLayout(grid);
    page->addStretch();
    QMetaObject::connectSlotsByName(this);
    // Style names given after the form is built, as the skin addresses them.
    downBar->setObjectName(QStringLiteral("FaceDetailFrame"));
    localBar->setObjectName(QStringLiteral("FaceDetailFrame"));
    if (auto* f = findChild<QFrame*>(QStringLiteral("oDownloadTitleFrm")))
        f->setObjectName(QStringLiteral("SysCfgFrm"));
    if (auto* f = findChild<QFrame*>(QStringLiteral("oLocalTitleFrm")))
        f->setObjectName(QStringLiteral("SysCfgFrm"));
}

void SysConfigRec::LoadConfig()
{
    CRecordParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_RECORD, &record);
    // Without the record the recording engine keeps what it was given.
    CServiceManager* svc = m_nReadRc == SVC_OK ? Svc() : nullptr;
    SysConfig::SelectData(oLocalFmt, record.nLocalFormat);
    SysConfig::SelectData(oDownFmt, record.nDownloadFormat);
    oLocalPath->setText(record.strLocalPath);
    oDownPath->setText(record.strDownloadPath);
    oStorageSpace->setText(QString::number(record.nRecordSpace));
    oFileSize->setText(QString::number(record.nFileSize));
    unsigned long long total = 0;
    unsigned long long free = 0;
    if (svc) {
        int rc = svc->GetCruDiskTotalSpace(record.strLocalPath.toStdString(), total);
        if (rc == SVC_OK)
            rc = svc->GetCruDiskFreeSpace(record.strLocalPath.toStdString(), free);
        SysConfig::NoteLoadFailure(rc);
    }
    labelTotal->setText(QString::number(total));
    labelAvailable->setText(QString::number(free));
    rbtnFullCover->setChecked(record.nDiskFullPolicy == 1);
    rbtnFullStop->setChecked(record.nDiskFullPolicy != 1);
    if (svc)
        SysConfig::NoteLoadFailure(
            svc->SaveCruRecordInfo(record.strLocalPath.toStdString(), record.nRecordSpace, record.nFileSize, record.nDiskFullPolicy != 0));
    m_stored = record;
}

QString SysConfigRec::RecordFolderOf(const QString& strChosen, const QString& strCurrent)
{
    if (strChosen == strCurrent || strChosen.endsWith(QLatin1String("Record")))
        return strChosen;
    return strChosen.size() == 1 ? strChosen + QStringLiteral("Record/") : strChosen + QStringLiteral("/Record/");
}

void SysConfigRec::on_btnLocalBrowse_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Local Recording Path"),
                                                             DialogFolders::ConfiguredFolder(oLocalPath->text(), DialogFolders::kRecord),
                                                             QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        TakeLocalFolder(chosen);
}

void SysConfigRec::TakeLocalFolder(const QString& strChosen)
{
    const QString current = oLocalPath->text();
    const QString path = RecordFolderOf(strChosen, current);
    if (path.size() > SysConfig::kMaxPathChars) {
        ShowNotice(MSG_KIND_INFO, tr("The path is too long. Please select a valid one."));
        return;
    }
    // The recordings' own folder inside it is made when the page is saved.
    if (SysConfig::CheckFolder(strChosen, false) != SysConfig::FolderCheck::Taken) {
        ShowNotice(MSG_KIND_INFO, DialogFolders::UnwritableFolderText());
        return;
    }
    if (path != current)
        UpdateDiskSpace(path.toUtf8().toStdString());
    oLocalPath->setText(RecFolderText(path));
}

void SysConfigRec::UpdateDiskSpace(const std::string& strFolder)
{
    CServiceManager* svc = Svc();
    unsigned long long free = 0;
    if ((svc ? svc->GetCruDiskFreeSpace(strFolder, free) : kSvcMissing) != 0) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to update the free disk space."));
        return;
    }
    if (free <= kReserveGB) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Insufficient recording space."));
        return;
    }
    const long long content = svc->GetDirFileSize(RecFolderText(QString::fromStdString(strFolder)));
    const unsigned long long contentGB = content > 0 ? static_cast<unsigned long long>(content / kBytesPerGB) : 0;
    // A proposal the field takes: never past its range, which Apply would
    // refuse, and said, since it replaces what the field held.
    const QString proposed = QString::number(qMin<unsigned long long>(contentGB + free - kReserveGB, kMaxSpaceGB));
    if (proposed != oStorageSpace->text()) {
        oStorageSpace->setText(proposed);
        ShowNotice(MSG_KIND_INFO, tr("Recording Space set to %1 GB for the new folder.").arg(proposed));
    }
    labelAvailable->setText(QString::number(free));
    unsigned long long total = 0;
    if (svc->GetCruDiskTotalSpace(strFolder, total) != 0)
        ShowNotice(MSG_KIND_ERROR, tr("Failed to update the total disk space."));
    else
        labelTotal->setText(QString::number(total));
}

void SysConfigRec::on_btnDownBrowse_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Downloaded Recording Path"),
                                                             DialogFolders::ConfiguredFolder(oDownPath->text(), DialogFolders::kRecord),
                                                             QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        TakeDownloadFolder(chosen);
}

void SysConfigRec::TakeDownloadFolder(const QString& strChosen)
{
    switch (SysConfig::CheckFolder(strChosen, false)) {
    case SysConfig::FolderCheck::TooLong: ShowNotice(MSG_KIND_INFO, tr("The path is too long. Please select a valid one.")); return;
    case SysConfig::FolderCheck::Unwritable: ShowNotice(MSG_KIND_INFO, DialogFolders::UnwritableFolderText()); return;
    case SysConfig::FolderCheck::Taken: break;
    }
    oDownPath->setText(RecFolderText(strChosen));
}

QString SysConfigRec::RecordSpaceShortage(const CRecordParam& oRecord)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return QString();
    const long long windows = qMax(0, svc->GetWndRecordMapSize());
    const long long content = qMax(0LL, svc->GetDirFileSize(oRecord.strLocalPath));
    const long long contentMB = content / kBytesPerMB;
    const long long fileSize = oRecord.nFileSize;
    const long long margin = static_cast<long long>(oRecord.nRecordSpace) * 1000 - contentMB - windows * fileSize - 1000;
    if (margin >= fileSize)
        return QString();
    return tr("Recording files in %1 already occupy %2 GB. Please set at least %3 GB recording space.")
        .arg(oRecord.strLocalPath)
        .arg(content / kBytesPerGB + 1)
        .arg((contentMB + fileSize * (windows + 1) + 1000) / 1000 + 1);
}

int SysConfigRec::CheckRecordSpace(CRecordParam oRecord)
{
    if (!Svc())
        return kSvcMissing;
    const QString shortage = RecordSpaceShortage(oRecord);
    if (shortage.isEmpty())
        return 0;
    ShowNotice(MSG_KIND_INFO, shortage);
    return 1;
}

QString SysConfigRec::DiskFault(const CRecordParam& oRecord, bool* pBeyondFree)
{
    if (pBeyondFree)
        *pBeyondFree = false;
    CServiceManager* svc = Svc();
    unsigned long long free = 0;
    if (!svc || svc->GetCruDiskFreeSpace(oRecord.strLocalPath.toStdString(), free) != 0)
        return QString();
    if (free < oRecord.nRecordSpace) {
        if (pBeyondFree)
            *pBeyondFree = true;
        return tr("The set storage space exceeds the space available (%1G).").arg(free);
    }
    return RecordSpaceShortage(oRecord);
}

bool SysConfigRec::CheckInput()
{
    if (m_nReadRc != SVC_OK)
        return true; // saves nothing, so nothing to check
    // Only a changed value is judged: a stored one stays storable.
    const struct
    {
        CustomEdit* pEdit;
        unsigned nStored;
        QString strName;
        unsigned nMin;
        unsigned nMax;
        QString strUnit;
    } fields[] = {{oStorageSpace, m_stored.nRecordSpace, tr("Recording Space"), kMinSpaceGB, kMaxSpaceGB, QStringLiteral("GB")},
                  {oFileSize, m_stored.nFileSize, tr("Recording File Size"), kMinFileMB, kMaxFileMB, QStringLiteral("MB")}};
    for (const auto& f : fields) {
        const QString text = f.pEdit->text();
        if (text == QString::number(f.nStored) || SysConfig::InRange(text, f.nMin, f.nMax))
            continue;
        ShowNotice(MSG_KIND_INFO, SysConfig::RangeNote(f.strName, f.nMin, f.nMax, f.strUnit));
        QMetaObject::invokeMethod(f.pEdit, "setFocus", Qt::QueuedConnection);
        return false;
    }
    return true;
}

QStringList SysConfigRec::RefuseImported(CRecordParam& oImported, const CRecordParam& oStored)
{
    QStringList refused;
    const struct
    {
        QString CRecordParam::*pFolder;
        QString strName;
        bool bRecordings;
    } folders[] = {{&CRecordParam::strLocalPath, tr("Local Recording Path"), true},
                   {&CRecordParam::strDownloadPath, tr("Downloaded Recording Path"), false}};
    for (const auto& f : folders) {
        QString& folder = oImported.*f.pFolder;
        // Empty is the default folder, which the service makes.
        if (folder == oStored.*f.pFolder || folder.isEmpty())
            continue;
        const SysConfig::FolderCheck check = SysConfig::CheckFolder(folder, f.bRecordings);
        if (check == SysConfig::FolderCheck::Taken)
            continue;
        refused << SysConfig::RefusedValue(f.strName, folder, check == SysConfig::FolderCheck::TooLong ? SysConfig::TooLongWhy() : SysConfig::UnwritableWhy());
        folder = oStored.*f.pFolder;
    }
    const struct
    {
        unsigned CRecordParam::*pValue;
        QString strName;
        unsigned nMin;
        unsigned nMax;
        QString strUnit;
    } numbers[] = {{&CRecordParam::nRecordSpace, tr("Recording Space"), kMinSpaceGB, kMaxSpaceGB, QStringLiteral("GB")},
                   {&CRecordParam::nFileSize, tr("Recording File Size"), kMinFileMB, kMaxFileMB, QStringLiteral("MB")}};
    for (const auto& n : numbers) {
        unsigned& value = oImported.*n.pValue;
        if (value == oStored.*n.pValue || SysConfig::InRange(QString::number(value), n.nMin, n.nMax))
            continue;
        refused << SysConfig::RefusedValue(n.strName, QString::number(value), SysConfig::RangeWhy(n.nMin, n.nMax, n.strUnit));
        value = oStored.*n.pValue;
    }
    // The space as Apply judges it, on the disk of the folder that will be used.
    if (oImported.nRecordSpace != oStored.nRecordSpace || oImported.nFileSize != oStored.nFileSize
        || oImported.strLocalPath != oStored.strLocalPath) {
        const QString fault = DiskFault(oImported);
        if (!fault.isEmpty() && oImported.nRecordSpace != oStored.nRecordSpace) {
            refused << SysConfig::RefusedValue(tr("Recording Space"), QString::number(oImported.nRecordSpace), fault);
            oImported.nRecordSpace = oStored.nRecordSpace;
        }
    }
    return refused;
}

bool SysConfigRec::TakeNewFolders(const CRecordParam& oRecord) const
{
    const bool newLocal = oRecord.strLocalPath != m_stored.strLocalPath && !oRecord.strLocalPath.isEmpty();
    const bool newDownload = oRecord.strDownloadPath != m_stored.strDownloadPath && !oRecord.strDownloadPath.isEmpty();
    // The Record folder inside the folder chosen for the recordings (not
    // the chosen folder again, should it have gone since).
    if (newLocal && !QFileInfo::exists(oRecord.strLocalPath))
        QDir().mkdir(oRecord.strLocalPath);
    // Chosen fine, since gone or closed to us: said before the service refuses it.
    if ((newLocal && !DialogFolders::IsWritableFolder(oRecord.strLocalPath))
        || (newDownload && !DialogFolders::IsWritableFolder(oRecord.strDownloadPath))) {
        ShowNotice(MSG_KIND_INFO, DialogFolders::UnwritableFolderText());
        return false;
    }
    return true;
}

int SysConfigRec::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CRecordParam record = m_stored;
    record.nLocalFormat = SysConfig::CurrentData(oLocalFmt);
    record.nDownloadFormat = SysConfig::CurrentData(oDownFmt);
    record.strLocalPath = oLocalPath->text();
    record.strDownloadPath = oDownPath->text();
    record.nRecordSpace = oStorageSpace->text().toUInt();
    record.nFileSize = oFileSize->text().toUInt();
    record.nDiskFullPolicy = rbtnFullCover->isChecked() ? 1 : 0;
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    if (!CheckInput())
        return 1;
    // The stored record is not judged again: recordings filling the disk
    // bring its free space below the stored recording space, and that must
    // not keep every other page of the dialog from saving.
    if (record == m_stored)
        return 0;
    bool beyondFree = false;
    const QString diskFault = DiskFault(record, &beyondFree);
    if (!diskFault.isEmpty()) {
        if (beyondFree)
            MyMessagBox::ShowMessage(MSGBOX_OK, diskFault);
        else
            ShowNotice(MSG_KIND_INFO, diskFault);
        return 1;
    }
    if (record.strLocalPath != m_stored.strLocalPath
        && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Changing the storage path will affect ongoing recording tasks. Continue?")) != 1)
        return 1;
    if (!TakeNewFolders(record))
        return 1;
    const int rc = svc->SetSysConfig(SYS_CFG_RECORD, &record);
    if (rc != 0)
        return rc;
    m_stored = record;
    // Stored, but the recorder still works to the old settings: Apply fails.
    return svc->SaveCruRecordInfo(record.strLocalPath.toStdString(), record.nRecordSpace, record.nFileSize, record.nDiskFullPolicy != 0);
}

void SysConfigRec::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_RECORD, [this] { LoadConfig(); });
}
