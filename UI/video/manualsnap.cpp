#include "video/manualsnap.h"

#include "core/notice.h"
#include "core/dialog_folders.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "video/manual_snapitem.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "Beans.h"
#include "SvcConfigIds.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kSnapColumns = 3;
const int kSnapColumnWidth = 194;
const int kSnapRowHeight = 247;
} // namespace

ManualSnap::ManualSnap(int nFormat, QWidget* parent) : DialogEx(parent)
{
    BuildForm();
    QMetaObject::connectSlotsByName(this);
    findChild<QFrame*>(QStringLiteral("Selectframe"))->setObjectName(QStringLiteral("TopFrame"));
    findChild<QFrame*>(QStringLiteral("Asframe"))->setObjectName(QStringLiteral("BottomFrame"));
    findChild<CustomMainBtn*>(QStringLiteral("btnsaveselected"))->setObjectName(QStringLiteral("btnFirst"));
    setWindowTitle(tr("Manual Snapshot"));
    SetTitle(windowTitle());
    SetMaximizable(false);
    if (nFormat == 1)
        pJpeg->setChecked(true);
    else if (nFormat == 0)
        pBmp->setChecked(true);
    pFrameDown->hide(); // remarks are not offered
    connect(pJpeg, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(pBmp, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(this, &QDialog::rejected, this, &ManualSnap::DeletePicture);
    connect(pSelectAll, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    connect(pMarks, &QTextEdit::textChanged, this, &ManualSnap::SetItemMarks);
}

ManualSnap::~ManualSnap() = default;

void ManualSnap::BuildForm()
{
    setObjectName(QStringLiteral("ManualSnap"));
    resize(644, 700);
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout_2"));
    box->setContentsMargins(0, 40, 0, 10); // below the title bar

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("Selectframe"));
    auto* topRow = new QHBoxLayout(top);
    topRow->setObjectName(QStringLiteral("horizontalLayout"));
    topRow->setSpacing(15);
    topRow->setContentsMargins(10, 25, 10, 10);
    pSelectAll = new QCheckBox(tr("Select All"), top);
    pSelectAll->setObjectName(QStringLiteral("SelectAllcheckBox"));
    pSelectAll->setMinimumSize(90, 30);
    auto* btnSave = new CustomMainBtn(top);
    btnSave->setObjectName(QStringLiteral("btnsaveselected"));
    btnSave->setText(tr("Save Selected"));
    topRow->addWidget(pSelectAll);
    topRow->addWidget(btnSave);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    box->addWidget(top);

    pTable = new QTableWidget(this);
    pTable->setObjectName(QStringLiteral("tableWidget"));
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->horizontalHeader()->hide();
    pTable->verticalHeader()->hide();
    pTable->setShowGrid(false);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionMode(QAbstractItemView::NoSelection);
    pTable->setFocusPolicy(Qt::NoFocus);
    pTable->setMouseTracking(true);
    pTable->setColumnCount(kSnapColumns);
    pTable->horizontalHeader()->setDefaultSectionSize(kSnapColumnWidth);
    pTable->verticalHeader()->setDefaultSectionSize(kSnapRowHeight);
    pTable->setRowCount(1);
    box->addWidget(pTable, 1);

    auto* as = new QFrame(this);
    as->setObjectName(QStringLiteral("Asframe"));
    auto* asRow = new QHBoxLayout(as);
    asRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    asRow->setSpacing(20);
    asRow->setContentsMargins(10, 10, 10, 10);
    auto* label = new QLabel(tr("Save As"), as);
    label->setObjectName(QStringLiteral("label"));
    auto* radios = new QHBoxLayout;
    radios->setObjectName(QStringLiteral("horizontalLayout_2"));
    radios->setSpacing(30);
    pJpeg = new QRadioButton(tr("JPEG"), as);
    pJpeg->setObjectName(QStringLiteral("JPEGbutton"));
    pBmp = new QRadioButton(tr("BMP"), as);
    pBmp->setObjectName(QStringLiteral("BMPbutton"));
    radios->addWidget(pJpeg);
    radios->addWidget(pBmp);
    asRow->addWidget(label);
    asRow->addLayout(radios);
    asRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    box->addWidget(as);

    pFrameDown = new QFrame(this);
    pFrameDown->setObjectName(QStringLiteral("framedown"));
    auto* downRow = new QHBoxLayout(pFrameDown);
    downRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    downRow->setSpacing(20);
    downRow->setContentsMargins(10, 0, 0, 15);
    auto* marksLabel = new QLabel(tr("Remarks"), pFrameDown);
    marksLabel->setObjectName(QStringLiteral("label_2"));
    pMarks = new MulitLineEdit(pFrameDown);
    pMarks->setObjectName(QStringLiteral("remaksTextEdit"));
    pMarks->SetLengthRange(250, 0);
    downRow->addWidget(marksLabel, 0, Qt::AlignTop);
    downRow->addWidget(pMarks);
    box->addWidget(pFrameDown);
}

void ManualSnap::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    // Once per dialog: showing it again must not take new snapshots.
    if (bStarted)
        return;
    bStarted = true;
    emit start_Snap();
}

void ManualSnap::OnGetSnapItem(QString& strName)
{
    if (!QFileInfo::exists(strName))
        return;
    strName = QDir::toNativeSeparators(strName);
    if (strCollectFolder.isEmpty())
        strCollectFolder = strName.left(strName.lastIndexOf(QDir::separator()));
    auto* pItem = new ManualSnapItem(strName, nullptr);
    pItem->SetPicFormat(pBmp->isChecked() ? 0 : 1);
    listItems.append(pItem);
    if (nColumn > kSnapColumns - 1) {
        ++nRow;
        pTable->setRowCount(nRow + 1);
        nColumn = 0;
    }
    pTable->setCellWidget(nRow, nColumn, pItem);
    ++nColumn;
    connect(pItem, &ManualSnapItem::Checked_Changed, this, &ManualSnap::CheckSelectAll);
}

void ManualSnap::OnSetItemFormat(bool)
{
    const int nFormat = pBmp->isChecked() ? 0 : 1;
    for (ManualSnapItem* pItem : listItems)
        pItem->SetPicFormat(nFormat);
}

void ManualSnap::OnSetSelectAll(int)
{
    const bool bChecked = pSelectAll->isChecked();
    for (ManualSnapItem* pItem : listItems)
        pItem->pCheckBox->setChecked(bChecked);
}

void ManualSnap::CheckSelectAll(int nState)
{
    if (nState == Qt::Checked)
        return;
    // Only the box: the other tiles keep their state.
    disconnect(pSelectAll, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    pSelectAll->setChecked(false);
    connect(pSelectAll, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
}

bool ManualSnap::AnyChecked()
{
    for (ManualSnapItem* pItem : listItems)
        if (pItem->pCheckBox->isChecked())
            return true;
    ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
    return false;
}

void ManualSnap::on_btnsaveselected_clicked()
{
    CSnapshotParam oParam;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->GetSysConfig(SYS_CFG_SNAPSHOT, &oParam));
    if (!AnyChecked())
        return;
    const QString strFolder = QFileDialog::getExistingDirectory(
        this, tr("Save"), DialogFolders::StartFolder(DialogFolders::kSnapshot, oParam.strPicPath), QFileDialog::ShowDirsOnly);
    if (strFolder.isEmpty())
        return;
    if (DialogFolders::IsWritableFolder(strFolder))
        DialogFolders::Remember(DialogFolders::kSnapshot, strFolder, true);
    SaveSelectedTo(strFolder);
}

void ManualSnap::SaveSelectedTo(const QString& strFolder)
{
    if (!AnyChecked())
        return;
    // Said once for them all, not once a picture.
    if (!DialogFolders::IsWritableFolder(strFolder)) {
        ShowNotice(MSG_KIND_INFO, DialogFolders::UnwritableFolderText());
        return;
    }
    listSavedFolders << QFileInfo(strFolder).absoluteFilePath();
    for (ManualSnapItem* pItem : listItems)
        if (pItem->pCheckBox->isChecked())
            pItem->SavePic(strFolder);
}

void ManualSnap::SetItemMarks()
{
    const QString strMarks = pMarks->toPlainText();
    for (ManualSnapItem* pItem : listItems)
        pItem->SetPicMarks(strMarks);
}

void ManualSnap::DeletePicture()
{
    for (ManualSnapItem* pItem : listItems)
        pItem->DeleteOriginalImage();
    if (strCollectFolder.isEmpty() || listSavedFolders.contains(QFileInfo(strCollectFolder).absoluteFilePath()))
        return;
    QDir oFolder(strCollectFolder);
    // rmdir only removes an empty folder.
    if (oFolder.exists())
        oFolder.rmdir(oFolder.absolutePath());
}
