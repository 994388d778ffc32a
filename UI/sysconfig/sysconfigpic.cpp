#include "sysconfigpic.h"

#include "sysconfig_common.h"
#include "core/notice.h"
#include "core/dialog_folders.h"

#include "CommonUtil.h"
#include "core/svc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {

QRadioButton* PicRadio(QWidget* parent, const char* szName, const QString& strText)
{
    auto* button = new QRadioButton(strText, parent);
    button->setObjectName(QLatin1String(szName));
    return button;
}

} // namespace

SysConfigPic::SysConfigPic(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigPic"));
    resize(593, 342);
    QVBoxLayout* page = SysConfig::PageLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout"));
    auto* form = new QFormLayout();
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(42);
    form->setVerticalSpacing(10);
    auto* modes = new QHBoxLayout();
    modes->setObjectName(QStringLiteral("horizontalLayout_4"));
    modes->setSpacing(20);
    rbtnModeAuto = PicRadio(this, "rbtnModeAuto", tr("Auto"));
    rbtnModeManual = PicRadio(this, "rbtnModeManual", tr("Manual"));
    modes->addWidget(rbtnModeAuto);
    modes->addWidget(rbtnModeManual);
    modes->addStretch();
    form->addRow(SysConfig::Label(this, "SnapMode", tr("Snapshot Mode")), modes);
    SnapInterval = new CustomBaseComboBox(this);
    SnapInterval->setObjectName(QStringLiteral("SnapInterval"));
    SnapInterval->setFixedSize(220, 25);
    form->addRow(SysConfig::Label(this, "label_4", tr("Continuous Snapshot Interval")), SnapInterval);
    SnapNumber = new CustomBaseComboBox(this);
    SnapNumber->setObjectName(QStringLiteral("SnapNumber"));
    SnapNumber->setFixedSize(220, 25);
    form->addRow(SysConfig::Label(this, "label_2", tr("Continuous Snapshots")), SnapNumber);
    auto* formats = new QHBoxLayout();
    formats->setObjectName(QStringLiteral("horizontalLayout_3"));
    formats->setSpacing(20);
    rbtnFormatJPEG = PicRadio(this, "rbtnFormatJPEG", QStringLiteral("JPEG"));
    rbtnFormatBMP = PicRadio(this, "rbtnFormatBMP", QStringLiteral("BMP"));
    formats->addWidget(rbtnFormatJPEG);
    formats->addWidget(rbtnFormatBMP);
    formats->addStretch();
    form->addRow(SysConfig::Label(this, "label", tr("Snapshot Format")), formats);
    auto* path = new QHBoxLayout();
    path->setObjectName(QStringLiteral("horizontalLayout"));
    path->setSpacing(7);
    oImgPath = new CustomEdit(this);
    oImgPath->setObjectName(QStringLiteral("oImgPath"));
    oImgPath->setFixedSize(220, 25);
    oImgPath->setReadOnly(true);
    auto* browse = new CustomMainBtn(this);
    browse->setObjectName(QStringLiteral("btnImgBrowse"));
    browse->setFixedSize(80, 30);
    browse->setText(tr("Browse..."));
    path->addWidget(oImgPath);
    path->addWidget(browse);
    form->addRow(SysConfig::Label(this, "label_3", tr("Image Save Path")), path);
    page->addLayout(form);
    page->addStretch();
    QMetaObject::connectSlotsByName(this);

    std::vector<std::pair<QString, int>> intervals{{tr("1 second"), 1}};
    for (int s = 2; s <= 10; ++s)
        intervals.push_back({tr("%1 seconds").arg(s), s});
    SysConfig::FillCombo(SnapInterval, intervals);
    std::vector<std::pair<QString, int>> counts;
    for (int n = 2; n <= 10; ++n)
        counts.push_back({tr("%1 pcs").arg(n), n});
    SysConfig::FillCombo(SnapNumber, counts);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->addButton(rbtnModeAuto, 0);
    m_pModeGroup->addButton(rbtnModeManual, 1);
    rbtnModeAuto->setChecked(true);
    m_pFormatGroup = new QButtonGroup(this);
    m_pFormatGroup->addButton(rbtnFormatBMP, 0);
    m_pFormatGroup->addButton(rbtnFormatJPEG, 1);
    rbtnFormatJPEG->setChecked(true);
    LoadConfig();
}

SysConfigPic::~SysConfigPic() = default;

void SysConfigPic::LoadConfig()
{
    CSnapshotParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_SNAPSHOT, &record);
    if (record.nPicFormat == 1)
        rbtnFormatJPEG->setChecked(true);
    else if (record.nPicFormat == 0)
        rbtnFormatBMP->setChecked(true);
    if (record.nSnapMode == 0)
        rbtnModeAuto->setChecked(true);
    else if (record.nSnapMode == 1)
        rbtnModeManual->setChecked(true);
    // A count or interval out of range shows the nearest one the service
    // takes, so that a save corrects it instead of writing 0 and failing.
    SysConfig::SelectData(SnapNumber, qBound(2, record.nSnapCount, 10));
    SysConfig::SelectData(SnapInterval, qBound(1, record.nSnapInterval, 10));
    oImgPath->setText(record.strPicPath);
    m_stored = record;
}

int SysConfigPic::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CSnapshotParam record = m_stored;
    record.nSnapInterval = SysConfig::CurrentData(SnapInterval);
    record.nSnapCount = SysConfig::CurrentData(SnapNumber);
    record.nPicFormat = m_pFormatGroup->checkedId();
    record.strPicPath = oImgPath->text();
    record.nSnapMode = m_pModeGroup->checkedId();
    if (record == m_stored)
        return 0;
    // Chosen fine, since gone or closed to us: said before the service refuses it.
    if (record.strPicPath != m_stored.strPicPath && !record.strPicPath.isEmpty() && !DialogFolders::IsWritableFolder(record.strPicPath)) {
        ShowNotice(MSG_KIND_INFO, DialogFolders::UnwritableFolderText());
        return 1;
    }
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_SNAPSHOT, &record) : kSvcMissing;
    if (rc == 0)
        m_stored = record;
    return rc;
}

void SysConfigPic::on_btnImgBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select folder"),
                                                             DialogFolders::ConfiguredFolder(oImgPath->text(), DialogFolders::kSnapshot),
                                                             QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        TakeFolder(folder);
}

void SysConfigPic::TakeFolder(const QString& strFolder)
{
    switch (SysConfig::CheckFolder(strFolder, false)) {
    case SysConfig::FolderCheck::TooLong: ShowNotice(MSG_KIND_INFO, tr("The path is too long. Please select a valid one.")); return;
    case SysConfig::FolderCheck::Unwritable: ShowNotice(MSG_KIND_INFO, DialogFolders::UnwritableFolderText()); return;
    case SysConfig::FolderCheck::Taken: break;
    }
    QString path = strFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    oImgPath->setText(converted);
}

QStringList SysConfigPic::RefuseImported(CSnapshotParam& oImported, const CSnapshotParam& oStored)
{
    // Empty is the default folder, which the service makes.
    if (oImported.strPicPath == oStored.strPicPath || oImported.strPicPath.isEmpty())
        return QStringList();
    const SysConfig::FolderCheck check = SysConfig::CheckFolder(oImported.strPicPath, false);
    if (check == SysConfig::FolderCheck::Taken)
        return QStringList();
    const QString line = SysConfig::RefusedValue(tr("Image Save Path"), oImported.strPicPath,
                                                 check == SysConfig::FolderCheck::TooLong ? SysConfig::TooLongWhy() : SysConfig::UnwritableWhy());
    oImported.strPicPath = oStored.strPicPath;
    return {line};
}

void SysConfigPic::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_SNAPSHOT, [this] { LoadConfig(); });
}
