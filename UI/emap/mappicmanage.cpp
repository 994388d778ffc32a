/*
 * Shows the service's map pictures as a grid of tiles, adds new ones from chosen files and deletes
 * selected ones. InitPicList fills the grid from the service and closes it with the add tile,
 * whose id is -1; the other methods rely on that tile staying last. A click on it leads through
 * the file dialog to AddPictures, which checks each file, registers it with the service and only
 * then inserts its tile. The dialog at the end switches the same grid to multiple selection and
 * removes the tiles whose deletion the service reports as done.
 */
#include "emap/mappicmanage.h"

#include "core/notice.h"
#include "core/dialog_folders.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "framework/picturereader.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"

#include <QtCore/QFile>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const char kLogFile[] = "UI/map_picmanage";
const int kTileWidth = 174;
// The picture box takes 105 of these 130 pixels, leaving 25 for the caption row with its 20 pixel
// label.
const int kTileHeight = 130;
const int kBoxWidth = 168;
const int kBoxHeight = 105;
// The file dialog opens where pictures were last chosen from.
const char kPictureFolder[] = "MapPicture";

// Gives null for a null item as well as for one of another class, so callers can pass
// currentItem() unchecked and test only the result.
PicListItem* PicItem(QListWidgetItem* pItem)
{
    return dynamic_cast<PicListItem*>(pItem);
}

} // namespace

// ---- Tiles

MapPicItemWdt::MapPicItemWdt(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kTileWidth, kTileHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PicItemFrame"));
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* picArea = new QFrame(frame);
    picArea->setObjectName(QStringLiteral("frame_2"));
    picArea->setFixedSize(kTileWidth, kBoxHeight);
    auto* picRow = new QHBoxLayout(picArea);
    picRow->setContentsMargins(0, 0, 0, 0);
    m_pIcon = new QLabel(picArea);
    m_pIcon->setObjectName(QStringLiteral("iconLbl"));
    m_pIcon->setMaximumSize(kTileWidth, kBoxHeight);
    m_pIcon->setLineWidth(0);
    // Equal stretches on both sides keep a picture narrower than the tile centred.
    picRow->addStretch();
    picRow->addWidget(m_pIcon);
    picRow->addStretch();
    column->addWidget(picArea);
    auto* caption = new QFrame(frame);
    caption->setObjectName(QStringLiteral("frame"));
    auto* captionRow = new QHBoxLayout(caption);
    captionRow->setContentsMargins(0, 0, 0, 0);
    m_pText = new QLabel(caption);
    m_pText->setObjectName(QStringLiteral("textLbl"));
    m_pText->setFixedHeight(20);
    m_pText->setAlignment(Qt::AlignCenter);
    // Picture names come from file names; plain text keeps a name containing markup from being
    // rendered as rich text.
    m_pText->setTextFormat(Qt::PlainText);
    captionRow->addWidget(m_pText);
    column->addWidget(caption);
}

// Shrinks to fit and never enlarges: 100 x 50 stays as it is. The divisions are whole-numbered, so
// a very long, thin picture can end with a side of 0, which SetPicInfo handles.
QSize MapPicItemWdt::CalcShowSize(const QSize& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= kBoxWidth && h <= kBoxHeight)
        return QSize(w, h);
    // k is the height a picture of this width would have in the box's proportions. For 1680 x 525
    // it is 1050, more than 525, so width is the limit and the result is 168 x 52. For 400 x 800
    // it is 250, so height is the limit and the result is 52 x 105.
    const int k = w * kBoxHeight / kBoxWidth;
    if (k > h)
        return QSize(kBoxWidth, h * kBoxWidth / w);
    if (k == h)
        return QSize(kBoxWidth, kBoxHeight);
    return QSize(w * kBoxHeight / h, kBoxHeight);
}

void MapPicItemWdt::SetPicInfo(const QString& strPath, const QString& strName)
{
    QPixmap pix = QPixmap::fromImage(PictureReader::FittedFile(strPath, QSize(kBoxWidth, kBoxHeight), PictureReader::kMapLimit));
    // A picture that cannot be read is replaced by the built-in failure image. Only when that
    // fails too is an error shown, and the tile then keeps its empty picture and caption.
    if (pix.isNull() && !pix.load(QStringLiteral(":/piccommon/status/load_pic_fail_2.png"))) {
        ShowSvcError(SVC_ERR_IO_FAILED);
        return;
    }
    const QSize fit = CalcShowSize(pix.size());
    // A side of 0 cannot be drawn, so the label is emptied but keeps the full box.
    if (fit.width() < 1 || fit.height() < 1) {
        m_pIcon->setFixedSize(kBoxWidth, kBoxHeight);
        m_pIcon->clear();
    } else {
        // The label gets exactly the picture's size, so the stretches beside it do the centring.
        m_pIcon->setFixedSize(fit);
        m_pIcon->setPixmap(pix.scaled(fit, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    const QFontMetrics metrics(m_pText->font());
    m_pText->setText(metrics.horizontalAdvance(strName) > kBoxWidth ? metrics.elidedText(strName, Qt::ElideRight, kBoxWidth)
                                                                    : strName);
}

MapPicAdd::MapPicAdd(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kTileWidth, kTileHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("framePic"));
    m_pFrame->setFixedSize(kTileWidth, kTileHeight);
    outer->addWidget(m_pFrame);
    auto* column = new QVBoxLayout(m_pFrame);
    column->setContentsMargins(0, 0, 0, 0);
    // Both spacers can grow, but the upper one asks for 65 and the lower for 15, which places the
    // caption below the middle.
    column->addSpacerItem(new QSpacerItem(20, 65, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLabel = new QLabel(tr("Add Picture"), m_pFrame);
    m_pLabel->setObjectName(QStringLiteral("label"));
    row->addWidget(m_pLabel);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    column->addSpacerItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_DIM_TEXT));
}

void MapPicAdd::SetText(const QString& strText)
{
    m_pLabel->setText(strText);
}

// Style sheets can select a frame by its object name, so a page reusing the tile can give it a
// look of its own.
void MapPicAdd::SetFrameObjectName(const QString& strName)
{
    m_pFrame->setObjectName(strName);
}

void MapPicAdd::mousePressEvent(QMouseEvent* event)
{
    emit pressAddPic();
    // Left unhandled: the list underneath reports the click on its tile.
    QWidget::mousePressEvent(event);
}

void MapPicAdd::enterEvent(QEvent* event)
{
    m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_ACCENT_TEXT));
    QWidget::enterEvent(event);
}

void MapPicAdd::leaveEvent(QEvent* event)
{
    m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_DIM_TEXT));
    QWidget::leaveEvent(event);
}

// ---- The list

MapPicManage::MapPicManage(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pUnread = new UnreadNote(tr("The pictures could not be read."), this);
    column->addWidget(m_pUnread);
    m_pList = new QListWidget(this);
    m_pList->setViewMode(QListView::IconMode);
    // Static movement stops the user from dragging tiles, which could otherwise move the add tile
    // from its last place.
    m_pList->setMovement(QListView::Static);
    // Adjust makes the view lay its items out again whenever it is resized; Relayout depends on
    // this.
    m_pList->setResizeMode(QListView::Adjust);
    m_pList->setSpacing(14);
    m_pList->setAutoScrollMargin(14);
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setLineWidth(0);
    m_pList->setUniformItemSizes(true);
    column->addWidget(m_pList);
    m_pList->setObjectName(QStringLiteral("PicList"));
    connect(m_pList, &QListWidget::itemClicked, this, &MapPicManage::onItemClicked);
}

// Returns the path of a file with exactly this name in the temporary folder, or an empty string
// when the list lacks it, which tells InitPicList to use the picture's own local file.
QString MapPicManage::GetLitPicPath(const QString& strFile, const QStringList& listLit)
{
    for (const QString& name : listLit)
        if (name == strFile)
            return CCommonUtil::GetLitPicTempDir() + name;
    return QString();
}

// Appends without clearing, so a second call on the same list would repeat the tiles and leave an
// add tile in the middle. An lSelectId that matches no picture leaves the selection as it was.
void MapPicManage::InitPicList(qint64 lSelectId)
{
    std::list<CEmapPic> pictures;
    CServiceManager* svc = Svc();
    // The result code goes to the note even when there is no service; without it, a failed read
    // would look like an empty collection.
    m_pUnread->Take(svc ? svc->PicQueryElement(pictures) : kSvcMissing);
    CCommonUtil::FindPicFilesInDir(CCommonUtil::GetLitPicTempDir(), m_listLit);
    for (const CEmapPic& pic : pictures) {
        auto* tile = new MapPicItemWdt(this);
        auto* item = new PicListItem(pic.lId);
        // The item must belong to the list before setItemWidget is called, since Qt finds the
        // tile's place through the item's row.
        m_pList->addItem(item);
        const QString lit = GetLitPicPath(pic.strFileName, m_listLit);
        tile->SetPicInfo(lit.isEmpty() ? pic.strLocalFileName : lit, pic.strName);
        m_pList->setItemWidget(item, tile);
    }
    auto* add = new PicListItem(-1);
    add->setSizeHint(QSize(kTileWidth, kTileHeight));
    // Without flags the add tile cannot be selected by the user, so it stays out of the selection
    // that gets deleted.
    add->setFlags(Qt::NoItemFlags);
    m_pList->addItem(add);
    m_pList->setItemWidget(add, new MapPicAdd(this));
    for (int row = 0; row < m_pList->count(); ++row) {
        PicListItem* item = PicItem(m_pList->item(row));
        if (!item) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kLogFile, __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        if (item->lPicId == lSelectId) {
            // An lSelectId of -1 matches the add tile, which becomes current without being
            // selected; a real picture becomes both.
            m_pList->setCurrentRow(row, lSelectId == -1 ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
            break;
        }
    }
}

// -1 means either that nothing is current or that the add tile is.
qint64 MapPicManage::GetCurPicId() const
{
    PicListItem* item = PicItem(m_pList->currentItem());
    return item ? item->lPicId : -1;
}

void MapPicManage::GetSelectedPicIds(QList<qint64>& listId) const
{
    listId.clear();
    // The test for ids above 0 also keeps out the add tile's -1.
    for (QListWidgetItem* selected : m_pList->selectedItems())
        if (PicListItem* item = PicItem(selected))
            if (item->lPicId > 0)
                listId << item->lPicId;
}

void MapPicManage::SetMultiSelect()
{
    m_pList->setSelectionMode(QAbstractItemView::MultiSelection);
}

// Removes the first match found from the end. An id of -1 would take away the add tile; the delete
// handler passes only ids collected by GetSelectedPicIds, which are above 0.
void MapPicManage::RemovePicItem(qint64 lPicId)
{
    for (int row = m_pList->count() - 1; row >= 0; --row) {
        PicListItem* item = PicItem(m_pList->item(row));
        if (!item) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kLogFile, __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        if (item->lPicId == lPicId) {
            // takeItem hands the item over to the caller, so it has to be deleted here.
            delete m_pList->takeItem(row);
            return;
        }
    }
}

// "C:/maps/floor.1.png" gives "floor.1". Without a slash lastIndexOf returns -1, and adding 1
// makes the whole string the file name.
QString MapPicManage::PictureName(const QString& strPath)
{
    const QString last = strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? last : last.left(dot);
}

// Widens the list by one pixel and restores it: the size ends unchanged, but the resizes make the
// view arrange its tiles again.
void MapPicManage::Relayout()
{
    const int w = m_pList->width();
    m_pList->resize(w + 1, m_pList->height());
    m_pList->resize(w, m_pList->height());
}

void MapPicManage::onItemClicked(QListWidgetItem* pListItem)
{
    PicListItem* item = PicItem(pListItem);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kLogFile, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // A click on a picture needs no more than the view's own selection; only the add tile goes on
    // to the file dialog.
    if (item->lPicId != -1) {
        Relayout();
        return;
    }
    QFileDialog dialog(this, tr("Choose Map"), DialogFolders::StartFolder(kPictureFolder),
                       QStringLiteral("map file(*.jpg *.png *.bmp)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling gives an empty list, so no folder is remembered and AddPictures merely lays the
    // tiles out again.
    const QStringList chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    if (!chosen.isEmpty())
        DialogFolders::Remember(kPictureFolder, chosen.front(), false);
    AddPictures(chosen);
}

// A return ends the whole batch, yet files added before it stay in the service and in the grid.
// Only a name that is too long is skipped with the rest continuing.
void MapPicManage::AddPictures(const QStringList& listPath)
{
    CServiceManager* svc = Svc();
    for (const QString& path : listPath) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // The limit itself is allowed: 20971520 bytes pass, one more is refused.
        if (file.size() > kMaxPictureBytes) {
            ShowNotice(MSG_KIND_ERROR, tr("Oversize file. Please use image under 20 M."));
            return;
        }
        // Opening served only to check that the file is readable and to get its size; it is closed
        // before the path is handed on.
        file.close();
        CEmapPic pic;
        pic.strName = PictureName(path);
        // 64 characters pass and 65 do not. The message quotes just the first 20, followed by
        // dots.
        if (pic.strName.size() > kMaxNameLength) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(MSG_KIND_INFO, tr("Failed to add image(s) (image name exceeds 64 characters): %1.").arg(pic.strName.left(20) + QStringLiteral("..."))));
            continue;
        }
        // From here on the converted path is used for the probe, the service and the tile alike.
        CCommonUtil::ConvertFolderPath(path, pic.strLocalFileName);
        // The header says what it is; nothing is decoded here.
        const PictureReader::Outcome probe = PictureReader::ProbeFile(pic.strLocalFileName, PictureReader::kMapLimit);
        if (probe == PictureReader::Outcome::TooLarge) {
            ShowSvcError(SVC_ERR_IMAGE_TOO_BIG);
            return;
        }
        if (probe != PictureReader::Outcome::Read) {
            ShowNotice(MSG_KIND_INFO, tr("Failed to load the image: %1.").arg(pic.strLocalFileName));
            return;
        }
        // The id is not set here: the item below takes the lId found in pic after this call, so
        // the item can be created only once the call has succeeded.
        const int rc = svc ? svc->PicAddElement(pic) : kSvcMissing;
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return;
        }
        auto* item = new PicListItem(pic.lId);
        // With three pictures and the add tile the count is 4, so the new item goes to row 3 and
        // the add tile moves to row 4. This counts on InitPicList having run.
        m_pList->insertItem(m_pList->count() - 1, item);
        auto* tile = new MapPicItemWdt(this);
        tile->SetPicInfo(pic.strLocalFileName, pic.strName);
        m_pList->setItemWidget(item, tile);
        // After a batch the last picture added is the current one, so GetCurPicId returns it to a
        // dialog using the grid as a chooser.
        m_pList->setCurrentItem(item);
        item->setSelected(true);
    }
    Relayout();
}

// ---- The dialog

MapPicDlg::MapPicDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapPicDlg"));
    setFixedSize(800, 495);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 30, 0, 0);
    column->setSpacing(0);
    auto* top = new QFrame(this);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(15, 6, 15, 6);
    topRow->addStretch();
    m_pBtnDel = new CustomIconBtn(top);
    m_pBtnDel->setObjectName(QStringLiteral("btnDel"));
    m_pBtnDel->setIconSize(QSize(24, 24));
    // Push buttons in a dialog are auto-default in Qt, so Enter could trigger a deletion; Close is
    // made the default button instead.
    m_pBtnDel->setAutoDefault(false);
    m_pBtnDel->setText(tr("Delete"));
    m_pBtnDel->SetIconIds(572, 573, 20);
    topRow->addWidget(m_pBtnDel);
    column->addWidget(top);
    m_pPicList = new MapPicManage(this);
    m_pPicList->setObjectName(QStringLiteral("oPicList"));
    column->addWidget(m_pPicList, 1);
    auto* bottom = new QFrame(this);
    bottom->setFixedHeight(46);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 8, 15, 8);
    bottomRow->addStretch();
    m_pBtnOk = new CustomComBtn(bottom);
    m_pBtnOk->setObjectName(QStringLiteral("okBtn"));
    m_pBtnOk->setFixedHeight(30);
    m_pBtnOk->setText(tr("Close"));
    bottomRow->addWidget(m_pBtnOk);
    column->addWidget(bottom);
    // The slots are named in Qt's auto-connection pattern and the buttons' object names match, so
    // calling connectSlotsByName as well would run each handler twice per click.
    connect(m_pBtnDel, &QPushButton::clicked, this, &MapPicDlg::on_btnDel_clicked);
    connect(m_pBtnOk, &QPushButton::clicked, this, &MapPicDlg::on_okBtn_clicked);
    top->setObjectName(QStringLiteral("TopFrame"));
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    TxtRc::SetDefaultBtn(m_pBtnOk);
    setWindowTitle(tr("Picture Management"));
    SetTitle(tr("Picture Management"));
    m_pPicList->SetMultiSelect();
    // The delete button is registered before InitPicList passes the first read result to the same
    // note.
    m_pPicList->Unread()->Guard({m_pBtnDel});
    // With -1 nothing is selected at the start, so a deletion requires a deliberate choice.
    m_pPicList->InitPicList(-1);
}

void MapPicDlg::on_btnDel_clicked()
{
    QList<qint64> ids;
    m_pPicList->GetSelectedPicIds(ids);
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one picture."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting the picture will also remove all the related maps. Continue?")) != 1)
        return;
    // One list carries both request and answer: each entry goes in with an id, and its nResult is
    // read after the call.
    std::list<CBatchTaskResult> results;
    for (qint64 id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        results.push_back(r);
    }
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PicDelElements(results) : kSvcMissing;
    // This code concerns the call as a whole; when it fails, no tile is touched.
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(results, false);
    for (const CBatchTaskResult& r : results)
        if (r.nResult == 0)
            m_pPicList->RemovePicItem(r.lId);
}

// Closing undoes nothing, as additions and deletions have already reached the service; the
// dialog's result is always the rejected one here.
void MapPicDlg::on_okBtn_clicked()
{
    reject();
}
