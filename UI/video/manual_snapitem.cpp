/*
 * Shows one snapshot file as a tile with a thumbnail, names, a check box and buttons to save or
 * copy it. The constructor builds the form, loads the picture and writes a JPEG copy beside the
 * snapshot. From then on strCurPath names the file that saving and copying work on, and
 * SetPicFormat switches it between snapshot and copy. Marks are written into that file just before
 * it is used. DeleteOriginalImage finally removes both files, except those recorded in listKept.
 */
#include "video/manual_snapitem.h"
#include "core/notice.h"
#include "core/dialog_folders.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/syslog.h"
#include "widgets/custombtn.h"

#include "Beans.h"
#include "SvcConfigIds.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {


// A free name for the JPEG copy beside the snapshot: an unrelated .jpg of
// the same name is never overwritten. A JPEG snapshot is its own copy.
QString FreeJpegPath(const QString& strSnapshot)
{
    const int nDot = strSnapshot.lastIndexOf(QLatin1Char('.'));
    const QString strBase = nDot < 0 ? strSnapshot : strSnapshot.left(nDot);
    QString strPath = strBase + QStringLiteral(".jpg");
    if (strPath == strSnapshot)
        return strPath;
    // Counts up until a name is free: with a.jpg and a_1.jpg present, the copy of a.bmp becomes
    // a_2.jpg.
    for (int i = 1; QFileInfo::exists(strPath) && i < 1000; ++i)
        strPath = QStringLiteral("%1_%2.jpg").arg(strBase).arg(i);
    return strPath;
}

bool SameSnapFile(const QString& strA, const QString& strB)
{
    const QString a = QFileInfo(strA).canonicalFilePath();
    // canonicalFilePath resolves links and relative parts, and is empty for a file that does not
    // exist. The empty check keeps two missing files from counting as the same one.
    return !a.isEmpty() && a == QFileInfo(strB).canonicalFilePath();
}

} // namespace

ManualSnapItem::ManualSnapItem(const QString& strPath, QWidget* parent) : QWidget(parent)
{
    BuildForm();
    // Needs the finished form: it finds the buttons by the object names btnsave and btncopy and
    // ties their clicks to on_btnsave_clicked and on_btncopy_clicked. Renaming a button or a slot
    // breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
    pFrame->setObjectName(QStringLiteral("FrameImageItem"));

    // Belongs to the item and to no layout, so it is placed by hand; being created after the
    // frame, it lies on top of it.
    pCheckBox = new QCheckBox(this);
    pCheckBox->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
    pCheckBox->move(25, 15);
    // Comes after both widgets exist, since the style depends on the check box and is set on the
    // frame.
    ApplyFrameStyle();

    const QImage oPicture(strPath);
    // A file that cannot be read as a picture leaves the thumbnail empty, while the names are
    // still shown. Others are stretched to 152 by 120 whatever their proportions.
    if (!oPicture.isNull())
        pLabelPic->setPixmap(QPixmap::fromImage(oPicture.scaled(152, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    strSnapPath = strPath;
    // Native separators are needed because the name parts below are cut at QDir::separator().
    strCurPath = QDir::toNativeSeparators(strPath);
    WriteJpegCopy();

    const QString strSep = QDir::separator();
    // For D:\snap\cam1\day\pic.bmp this gives pic.bmp; dropping the last four characters leaves
    // pic for the label.
    const QString strFile = strCurPath.mid(strCurPath.lastIndexOf(strSep) + 1);
    // Long camera names: the whole name in the tool tip.
    const QString strShown = strFile.left(strFile.size() - 4);
    pLabelName->setText(pLabelName->fontMetrics().elidedText(strShown, Qt::ElideRight, 150));
    pLabelName->setToolTip(PlainText::ToolTip(strShown));
    const QString strFolder = strCurPath.left(strCurPath.lastIndexOf(strSep));
    // Goes up one more level, so the label shows the folder above the one holding the file: cam1
    // for D:\snap\cam1\day\pic.bmp.
    const QString strUpper = strFolder.left(strFolder.lastIndexOf(strSep));
    pLabelFolder->setText(strUpper.mid(strUpper.lastIndexOf(strSep) + 1));

    connect(pCheckBox, &QCheckBox::stateChanged, this, &ManualSnapItem::CheckedChanged);
}

ManualSnapItem::~ManualSnapItem() = default;

void ManualSnapItem::BuildForm()
{
    setObjectName(QStringLiteral("ManualSnapItem"));
    resize(282, 282);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(10, 0, 0, 0);
    pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setMinimumSize(174, 227);
    outer->addWidget(pFrame);

    auto* inner = new QVBoxLayout(pFrame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(10, 10, 10, 10);
    auto* top = new QFrame(pFrame);
    top->setObjectName(QStringLiteral("frameTop"));
    auto* topBox = new QVBoxLayout(top);
    topBox->setObjectName(QStringLiteral("verticalLayout_3"));
    topBox->setSpacing(0);
    topBox->setContentsMargins(0, 0, 0, 0);
    pLabelPic = new QLabel(top);
    pLabelPic->setObjectName(QStringLiteral("labelpic"));
    pLabelPic->setAlignment(Qt::AlignCenter);
    pLabelFolder = new QLabel(top);
    pLabelFolder->setObjectName(QStringLiteral("label"));
    pLabelFolder->setMinimumHeight(30);
    pLabelFolder->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont oBold(QStringLiteral("Microsoft YaHei"), 10);
    oBold.setBold(true);
    pLabelFolder->setFont(oBold);
    pLabelName = new QLabel(top);
    pLabelName->setObjectName(QStringLiteral("labelpicname"));
    pLabelName->setTextFormat(Qt::PlainText); // named after the camera
    pLabelName->setMinimumHeight(30);
    // By default QLabel guesses whether a text is rich text, so a name containing tags would be
    // drawn as markup instead of being shown as written.
    for (QLabel* label : {pLabelFolder, pLabelName})
        label->setTextFormat(Qt::PlainText); // channel and file names
    topBox->addWidget(pLabelPic);
    topBox->addWidget(pLabelFolder);
    topBox->addWidget(pLabelName);
    inner->addWidget(top);

    auto* bottom = new QFrame(pFrame);
    bottom->setObjectName(QStringLiteral("frameBottom"));
    bottom->setMinimumHeight(35);
    bottom->setMaximumHeight(50);
    auto* row = new QHBoxLayout(bottom);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(5);
    row->setContentsMargins(0, 6, 0, 0);
    // The expanding spacer takes the free width and pushes both buttons to the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* btnSave = new CustomTranPicBtn(bottom);
    btnSave->setObjectName(QStringLiteral("btnsave"));
    btnSave->setToolTip(tr("Save"));
    btnSave->SetIconIds(663, 665, 671);
    auto* btnCopy = new CustomTranPicBtn(bottom);
    btnCopy->setObjectName(QStringLiteral("btncopy"));
    btnCopy->setToolTip(tr("Copy"));
    btnCopy->SetIconIds(662, 664, 671);
    row->addWidget(btnSave);
    row->addWidget(btnCopy);
    inner->addWidget(bottom);
}

void ManualSnapItem::WriteJpegCopy()
{
    strJpegPath = FreeJpegPath(strCurPath);
    // The picture is loaded completely before it is saved, which matters for a .jpg snapshot,
    // where source and target are the same file. If loading fails, nothing is written although
    // strJpegPath is already set.
    const QImage oPicture(strCurPath);
    if (!oPicture.isNull())
        oPicture.save(strJpegPath, "JPEG", 100);
}

void ManualSnapItem::SetPicFormat(int nFormatIn)
{
    nFormat = nFormatIn;
    // Format 1 selects the JPEG copy; any other value selects the snapshot itself.
    strCurPath = nFormat == 1 ? strJpegPath : strSnapPath;
}

void ManualSnapItem::SetPicMarks(QString strMarksIn)
{
    strMarks = strMarksIn;
}

void ManualSnapItem::ApplyMarks()
{
    // Marks go only into the JPEG format, and only when there are some. The service changes the
    // file on disk, so callers do this before they copy or load it; a failure is shown but does
    // not stop them.
    if (strMarks.isEmpty() || nFormat != 1)
        return;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->SetImageMarks(strCurPath, strMarks));
}

void ManualSnapItem::CheckedChanged(int nState)
{
    // The frame is restyled before the signal goes out, so receivers already find the item in its
    // new look.
    ApplyFrameStyle();
    emit Checked_Changed(nState);
}

void ManualSnapItem::ApplyFrameStyle()
{
    // changeEvent can lead here while the constructor is still building the widgets.
    if (!pFrame || !pCheckBox)
        return;
    const QString sheet = StyleSheet::GetInstance()->GetStyle(pCheckBox->isChecked() ? STYLE_SNAP_FRAME_CHECKED : STYLE_SNAP_FRAME);
    // Set only when it changed: setting a sheet restyles the frame again.
    if (pFrame->styleSheet() != sheet)
        pFrame->setStyleSheet(sheet);
}

void ManualSnapItem::changeEvent(QEvent* pEvent)
{
    // After a style change the sheet is fetched again, as the text for either state may be a
    // different one now.
    if (pEvent->type() == QEvent::StyleChange)
        ApplyFrameStyle();
    QWidget::changeEvent(pEvent);
}

void ManualSnapItem::on_btnsave_clicked()
{
    CSnapshotParam oParam;
    // The configured picture folder only helps to choose where the dialog starts; without a
    // service oParam keeps its initial values.
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->GetSysConfig(SYS_CFG_SNAPSHOT, &oParam));
    const QString strFolder = QFileDialog::getExistingDirectory(
        this, tr("Save"), DialogFolders::StartFolder(DialogFolders::kSnapshot, oParam.strPicPath), QFileDialog::ShowDirsOnly);
    // An empty result means the user cancelled the dialog.
    if (strFolder.isEmpty())
        return;
    if (!DialogFolders::IsWritableFolder(strFolder)) {
        ShowNotice(MSG_KIND_INFO, DialogFolders::UnwritableFolderText());
        return;
    }
    // Remembered only after the write check, so a refused folder does not become the next starting
    // point.
    DialogFolders::Remember(DialogFolders::kSnapshot, strFolder, true);
    SavePic(strFolder);
}

bool ManualSnapItem::SavePic(QString strFolder)
{
    const QFileInfo oFolder(strFolder);
    // SavePic checks the folder itself and does not rely on the button handler; a bad one is
    // logged and returns false without a notice.
    if (!oFolder.exists() || !oFolder.isDir()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/manual_snapitem", 80, QStringLiteral("File [%1] not exist").arg(strFolder));
        return false;
    }
    // Must precede the copy, or the saved file would lack the marks.
    ApplyMarks();
    const QString strFile = strCurPath.mid(strCurPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString strDest = oFolder.absoluteFilePath() + QDir::separator() + strFile;
    bool bSaved = false;
    if (SameSnapFile(strDest, strCurPath)) {
        // Saved where it lies: the file is the operator's now, and closing
        // the dialog must not delete it.
        listKept << strCurPath;
        bSaved = true;
    } else {
        // QFile::copy never overwrites: if another file already has this name in the target
        // folder, it returns false and the user gets the error notice. Copying a file onto itself
        // would fail the same way, hence the branch above.
        bSaved = QFile::copy(strCurPath, strDest);
    }
    if (!bSaved) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to save the picture (%1).").arg(strFile));
        return false;
    }
    QString strText = tr("Snapshot succeeded (%1).").arg(strFile);
    strText.replace(QLatin1String("$"), QLatin1String(" $"));
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, strText, strFile, -1, strDest));
    return true;
}

void ManualSnapItem::on_btncopy_clicked()
{
    ApplyMarks();
    // Read back from disk, so the clipboard picture includes the marks just applied.
    const QImage oPicture(strCurPath);
    if (oPicture.isNull()) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to copy the picture (%1).").arg(QFileInfo(strCurPath).fileName()));
        return;
    }
    QGuiApplication::clipboard()->setImage(oPicture);
}

void ManualSnapItem::DeleteOriginalImage()
{
    for (const QString& strPath : {strJpegPath, strSnapPath}) {
        // Skips paths that are unset, kept or already gone, for instance a JPEG copy that could
        // not be written.
        if (strPath.isEmpty() || listKept.contains(strPath) || !QFileInfo::exists(strPath))
            continue;
        QFile::remove(strPath);
    }
}
