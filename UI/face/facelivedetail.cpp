#include "face/facelivedetail.h"
#include "core/form_parts.h"
#include "face/faceaddtolibdialog.h"
#include "face/facerecorddetail.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "face/face_listitem.h"
#include "framework/customtablewdt.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/picture_enlarge.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kLivePreviewWidth = 618;
const int kLivePreviewHeight = 418;

QFrame* DetailMarker(QWidget* parent)
{
    auto* f = Named<QFrame>("FaceDetailFrame", parent);
    f->setFixedSize(4, 14);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}
} // namespace

FaceLiveDetail::FaceLiveDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceLiveDetail"));
    setWindowTitle(tr("View Details"));
    auto* outer = Boxes::V(this, 0, QMargins(0, 30, 0, 0), "verticalLayout_5");
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* body = Boxes::H(nullptr, 20, QMargins(25, 16, 25, 9));
    auto* left = Boxes::V(nullptr, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(DetailMarker(this));
    auto* largeInfo = Named<QLabel>("label_largePicInfo", tr("Snapshot"), this);
    head->addWidget(largeInfo, 1);
    left->addLayout(head);
    widget = Named<PictureEnlarge>("widget", this);
    widget->setFixedSize(kLivePreviewWidth, kLivePreviewHeight);
    left->addWidget(widget);
    left->addStretch();
    body->addLayout(left);

    auto* frameSnapInfo = Named<QFrame>("frameSnapInfo", this);
    auto* right = Boxes::V(frameSnapInfo, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* head2 = new QHBoxLayout;
    head2->addWidget(DetailMarker(frameSnapInfo));
    label_littleInfo = Named<QLabel>("label_littleInfo", frameSnapInfo);
    head2->addWidget(label_littleInfo, 1);
    right->addLayout(head2);
    faceCardWdt = Named<FaceSnapInfoWdt>("faceCardWdt", frameSnapInfo);
    faceCardWdt->SetPaneType(6);
    right->addWidget(faceCardWdt);
    auto* addRow = Boxes::H(nullptr, Boxes::kStyleSpacing, QMargins(0, 10, 0, 0));
    btnAddToLib = Named<CustomComBtn>("btnAddtoLib", frameSnapInfo);
    btnAddToLib->setText(tr("Add To Face Lib"));
    btnAddToLib->setMinimumSize(120, 30);
    addRow->addWidget(btnAddToLib);
    addRow->addStretch();
    right->addLayout(addRow);
    right->addStretch();
    body->addWidget(frameSnapInfo);
    outer->addLayout(body);

    auto* down = Named<QFrame>("FaceBottomFrame", this);
    auto* buttons = Boxes::H(down, Boxes::kStyleSpacing, QMargins(0, 8, 25, 8));
    buttons->addStretch();
    btnPre = Named<CustomSecBtn>("btnPre", down);
    btnPre->setText(tr("Previous"));
    btnNext = Named<CustomMainBtn>("btnNext", down);
    btnNext->setText(tr("Next"));
    btnCancel = Named<CustomComBtn>("btnCancel", down);
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnPre);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    outer->addWidget(down);
    TxtRc::SetDefaultBtn(btnNext);

    connect(btnAddToLib, &QPushButton::clicked, this, &FaceLiveDetail::slotAddFaceToLib);
    connect(btnPre, &QPushButton::clicked, this, &FaceLiveDetail::on_btnPre_clicked);
    connect(btnNext, &QPushButton::clicked, this, &FaceLiveDetail::on_btnNext_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &FaceLiveDetail::on_btnCancel_clicked);
}

FaceLiveDetail::~FaceLiveDetail() = default;

void FaceLiveDetail::SetCurrentItem(CustomListWidgetItem* pItem)
{
    m_pItem = pItem;
}

void FaceLiveDetail::SetRecord(const CFaceRecordLogInfo& oRecord, int nRow, int nCount)
{
    btnPre->setEnabled(nRow != nCount - 1);
    btnNext->setEnabled(nRow != 0);
    const int kind = oRecord.nRecordType;
    if (kind == 0) {
        label_littleInfo->setText(tr("Match Info"));
        btnAddToLib->hide();
    } else if (kind == 1 || (kind == 4 && !oRecord.bSnapshot)) {
        label_littleInfo->setText(tr("Not Match Info"));
        btnAddToLib->show();
    } else if (oRecord.bSnapshot) {
        label_littleInfo->setText(tr("Snap Info"));
        btnAddToLib->show();
    } else {
        return;
    }
    LoadRecord(oRecord);
}

void FaceLiveDetail::LoadRecord(const CFaceRecordLogInfo& oRecord)
{
    m_oShown = oRecord;
    m_bIsSnapped = oRecord.bSnapshot;
    m_lAlarmId = oRecord.lRecordId;
    m_lEventType = oRecord.nRecordType;
    m_oSnapPic = oRecord.oFacePic;
    CFaceRecordLogInfo copy = oRecord;
    const int kind = oRecord.nRecordType;
    int type = -1;
    if (kind == 0 || kind == 1 || (kind == 4 && !oRecord.bSnapshot))
        type = FACE_IMAGE_COMPARE_SCENE;
    else if (oRecord.bSnapshot)
        type = FACE_IMAGE_SNAPSHOT;
    if (type >= 0) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->FaceGetBigPicSingle(copy.lRecordId, static_cast<tagFaceImageType>(type), copy.oScenePic) : kSvcMissing;
        if (rc != 0) {
            SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Get face bigpic failed"));
            ShowSvcError(rc);
        }
    }
    QPixmap full, preview;
    m_rcSceneBox = QRect();
    if (FaceRecordView::DrawFaceBox(copy, copy.oScenePic.baData, kLivePreviewWidth, kLivePreviewHeight, full, preview, &m_rcSceneBox)) {
        widget->m_bFullScreen = true;
        widget->SetPixmaps(preview, full);
    } else {
        QPixmap placeholder(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_UNKNOWN));
        widget->SetPixmaps(placeholder.scaled(kLivePreviewWidth, kLivePreviewHeight), placeholder);
        widget->m_bFullScreen = false;
    }
    faceCardWdt->SetPaneType(6);
    faceCardWdt->SetDetailRecord(oRecord);
    emit snap_changed(oRecord.lChannelId);
}

void FaceLiveDetail::slotRefreshBtnStatus(QList<CFaceRecordLogInfo>* pList)
{
    if (!pList || pList->isEmpty())
        return;
    const CFaceRecordLogInfo& first = pList->first();
    if (first.nRecordType != m_oShown.nRecordType || first.bSnapshot != m_oShown.bSnapshot)
        return;
    int index = pList->indexOf(m_oShown);
    if (index < 0)
        index = 0;
    btnPre->setEnabled(index > 0);
    btnNext->setEnabled(index + 1 < pList->size());
}

void FaceLiveDetail::on_btnPre_clicked()
{
    emit show_pre(m_lAlarmId, m_lEventType, m_bIsSnapped, m_pItem);
}

void FaceLiveDetail::on_btnNext_clicked()
{
    emit show_next(m_lAlarmId, m_lEventType, m_bIsSnapped, m_pItem);
}

void FaceLiveDetail::on_btnCancel_clicked()
{
    reject();
}

void FaceLiveDetail::slotAddFaceToLib()
{
    FaceAddToLibDialog::Run(m_oSnapPic, this);
}
