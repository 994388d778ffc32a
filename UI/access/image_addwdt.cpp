#include "access/image_addwdt.h"
#include "core/form_parts.h"

#include "core/notice.h"
#include "access/access_common.h"
#include "core/dialog_folders.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "emap/mappicmanage.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kPhotoWidth = 100;
const int kPhotoHeight = 123;
const int kBorder = 2;
const char* const kIdleBorder = "QLabel{border: 2px transparent;border-style: solid;}";
const char* const kHoverBorder = "QLabel{border-width: 2px;border-style: solid;border-color: #b0b0b0;}";
} // namespace

// ---- CloseBtnLabel

CloseBtnLabel::CloseBtnLabel(QWidget* parent) : QLabel(parent)
{
    setStyleSheet(QLatin1String(kIdleBorder));
    m_pClose = Named<QPushButton>("CloseBtn5", this);
    m_pClose->setFixedSize(16, 16);
    m_pClose->setCursor(Qt::PointingHandCursor);
    m_pClose->hide();
    connect(m_pClose, &QPushButton::clicked, this, &CloseBtnLabel::OnBtnCloseClicked);
}

CloseBtnLabel::~CloseBtnLabel() = default;

void CloseBtnLabel::OnBtnCloseClicked()
{
    emit sig_close(this);
}

void CloseBtnLabel::enterEvent(QEvent* event)
{
    setStyleSheet(QLatin1String(kHoverBorder));
    if (m_bClosable) {
        m_pClose->move(width() - m_pClose->width(), 1);
        m_pClose->show();
        m_pClose->raise();
    }
    QLabel::enterEvent(event);
}

void CloseBtnLabel::leaveEvent(QEvent* event)
{
    setStyleSheet(QLatin1String(kIdleBorder));
    m_pClose->hide();
    QLabel::leaveEvent(event);
}

void CloseBtnLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_bDoubleClick)
        emit sig_doubleclicked(this);
    QLabel::mouseDoubleClickEvent(event);
}

// ---- ImageAddWdt

ImageAddWdt::ImageAddWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageAddWdt"));
    resize(490, 115);
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0), "verticalLayout");
    frameAddPic = new QFrame(this);
    frameAddPic->setFrameShape(QFrame::NoFrame);
    frameAddPic->setFrameShadow(QFrame::Plain);
    outer->addWidget(frameAddPic);
    auto* row = Boxes::H(frameAddPic, 0, QMargins(0, 0, 0, 0), "horizontalLayout");
    AddPicLayout = Boxes::H(nullptr, 10, QMargins(10, 4, 6, 4), "AddPicLayout");
    row->addLayout(AddPicLayout);
    row->addStretch();
    AddPicLayout->setAlignment(Qt::AlignLeft);
    CreateAddTile(0);
    frameAddPic->setObjectName(QStringLiteral("PanelFrame5"));
}

ImageAddWdt::~ImageAddWdt()
{
    m_pMajor = nullptr;
}

void ImageAddWdt::CreateAddTile(int index)
{
    m_pAddTile = new MapPicAdd(this);
    connect(m_pAddTile, &MapPicAdd::pressAddPic, this, &ImageAddWdt::OnAddImageClicked);
    m_pAddTile->setFixedSize(kPhotoWidth + 2 * kBorder, kPhotoHeight + 2 * kBorder);
    for (QFrame* f : m_pAddTile->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        f->setFixedSize(kPhotoWidth + 2 * kBorder, kPhotoHeight + 2 * kBorder);
    m_pAddTile->SetFrameObjectName(QStringLiteral("frameVisitorPicAdd"));
    m_pAddTile->SetText(tr("Add Picture"));
    AddPicLayout->insertWidget(index, m_pAddTile);
}

int ImageAddWdt::PhotoCount() const
{
    return AddPicLayout->count() - 1;
}

CloseBtnLabel* ImageAddWdt::Photo(int nPos) const
{
    if (nPos < 0 || nPos >= PhotoCount())
        return nullptr;
    QLayoutItem* item = AddPicLayout->itemAt(nPos);
    return item ? qobject_cast<CloseBtnLabel*>(item->widget()) : nullptr;
}

void ImageAddWdt::SetMajor(CloseBtnLabel* pWdt)
{
    m_pMajor = pWdt;
    if (pWdt)
        emit sig_setmajorpic(pWdt->Picture());
}

void ImageAddWdt::OnAddImageClicked()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select Image"), DialogFolders::StartFolder(DialogFolders::kPicture), tr("Images (*.jpg)"));
    if (!files.isEmpty())
        DialogFolders::Remember(DialogFolders::kPicture, files.front(), false);
    AddFiles(files);
}

void ImageAddWdt::AddFiles(const QStringList& listFiles)
{
    for (const QString& path : listFiles) {
        if (PhotoCount() >= kMaxPhotos)
            break;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Open image file fail (name:%1)").arg(path));
            return;
        }
        if (file.size() > kMaxFileBytes) {
            ShowNotice(MSG_KIND_ERROR, tr("Oversize file. Please use image under 512 K."));
            return;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        CloseBtnLabel* added = AddPicture(bytes);
        if (added && PhotoCount() == 1) {
            SetMajor(added);
        } else if (PhotoCount() >= kMaxPhotos) {
            m_pAddTile->hide();
            return;
        }
    }
}

CloseBtnLabel* ImageAddWdt::AddPicture(const QByteArray& bytes)
{
    QImage image;
    if (!image.loadFromData(bytes)) {
        ShowNotice(MSG_KIND_INFO, tr("Failed to load the image."));
        return nullptr;
    }
    auto* label = new CloseBtnLabel;
    connect(label, &CloseBtnLabel::sig_close, this, &ImageAddWdt::OnRemovePic);
    connect(label, &CloseBtnLabel::sig_doubleclicked, this, &ImageAddWdt::OnDoubleClickPic);
    label->SetPicture(bytes);
    label->setPixmap(QPixmap::fromImage(image.scaled(kPhotoWidth, kPhotoHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    // The picture inside the label's 2-pixel border (the hover frame).
    label->setFixedSize(kPhotoWidth + 2 * kBorder, kPhotoHeight + 2 * kBorder);
    label->setAlignment(Qt::AlignCenter);
    if (m_bReadOnly) {
        label->SetClosable(false);
        label->SetDoubleClickable(false);
    }
    AddPicLayout->insertWidget(AddPicLayout->indexOf(m_pAddTile), label);
    return label;
}

void ImageAddWdt::OnRemovePic(CloseBtnLabel* pWdt)
{
    if (!pWdt || AddPicLayout->indexOf(pWdt) < 0)
        return;
    AddPicLayout->removeWidget(pWdt);
    const bool wasMajor = pWdt == m_pMajor;
    pWdt->hide();
    pWdt->deleteLater();
    if (!m_bReadOnly)
        m_pAddTile->show();
    if (wasMajor) {
        m_pMajor = nullptr;
        SelectMajorPic(0);
    }
}

void ImageAddWdt::SelectMajorPic(int nPos)
{
    if (PhotoCount() == 0) {
        emit sig_remove_majorpic();
        return;
    }
    CloseBtnLabel* photo = Photo(nPos);
    if (!photo) {
        SYS_LOG(LOG_LEVEL_FATAL, QStringLiteral("Item of index(%1) is null").arg(nPos));
        return;
    }
    SetMajor(photo);
}

void ImageAddWdt::OnDoubleClickPic(CloseBtnLabel* pWdt)
{
    if (pWdt && AddPicLayout->indexOf(pWdt) >= 0)
        SetMajor(pWdt);
}

void ImageAddWdt::ShowPictures(const QList<CPicFile>& pictures, int majorIndex)
{
    for (int i = 0; i < pictures.size(); ++i) {
        CloseBtnLabel* added = AddPicture(pictures[i].baData);
        if (i == majorIndex) {
            m_pMajor = added;
            emit sig_setmajorpic(pictures[i].baData);
        }
        if (i == kMaxPhotos - 1 || PhotoCount() >= kMaxPhotos) {
            m_pAddTile->hide();
            break;
        }
    }
}

void ImageAddWdt::GetPictures(QList<CPicFile>& pictures, int& majorIndex)
{
    pictures.clear();
    const int count = std::min(PhotoCount(), int(kMaxPhotos));
    for (int i = 0; i < count; ++i) {
        CloseBtnLabel* photo = Photo(i);
        if (!photo)
            continue;
        CPicFile pic;
        pic.baData = photo->Picture();
        pictures << pic;
        if (photo == m_pMajor)
            majorIndex = i;
    }
}

void ImageAddWdt::ClearPictures()
{
    m_pMajor = nullptr;
    while (AddPicLayout->count() > 1) {
        QLayoutItem* item = AddPicLayout->takeAt(0);
        if (QWidget* w = item->widget()) {
            if (w == m_pAddTile) {
                // The tile is always last; put it back and stop.
                AddPicLayout->insertWidget(AddPicLayout->count(), w);
                delete item;
                break;
            }
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (!m_bReadOnly)
        m_pAddTile->show();
}

void ImageAddWdt::SetReadOnly()
{
    m_bReadOnly = true;
    m_pAddTile->hide();
    for (int i = 0; i < PhotoCount(); ++i)
        if (CloseBtnLabel* photo = Photo(i)) {
            photo->SetClosable(false);
            photo->SetDoubleClickable(false);
        }
}
