/*
 * Shows one pass record in a dialog: the captured face beside the library photo, with the person's
 * data, mask state and temperature in disabled fields. The constructor builds the widgets once and
 * each SetRecordInfo call refills them, so one dialog serves many records. Of the record it keeps
 * the id and type, which go out with the Previous and Next signals, and the scene picture for the
 * original snapshot button. The receiver of those signals chooses the neighbour and calls
 * SetRecordInfo again.
 */
#include "access/accessrecorddetail.h"
#include "core/txt_rc.h"
#include "core/form_parts.h"
#include "core/epidemic.h"
#include "access/access_common.h"
#include "access/exportsnaprecordthread.h"
#include "recognition/facebox.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "widgets/custombtn.h"
#include "widgets/customlabel.h"
#include "widgets/picture_enlarge.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDetailPicWidth = 230;
const int kDetailPicHeight = 280;

QLineEdit* DetailField(QWidget* parent, const char* szName)
{
    auto* e = Named<QLineEdit>(szName, parent);
    // Disabled and not merely read-only, so the field takes no focus either.
    e->setEnabled(false);
    return e;
}

// A row of the grid: its caption in column 0, the value's field in nColumn.
QLineEdit* AddDetailRow(QGridLayout* pGrid, int nRow, int nColumn, QWidget* parent, const char* szCaption, const QString& strCaption,
                        const char* szField)
{
    QLineEdit* field = DetailField(parent, szField);
    pGrid->addWidget(Named<QLabel>(szCaption, strCaption, parent), nRow, 0);
    pGrid->addWidget(field, nRow, nColumn);
    return field;
}

// Asks the settings on each call, so the unit can change between two records. A failed read shows
// the error and still gives an answer, taken from whatever param then holds.
bool DetailCentigrade()
{
    CPreventionParam param;
    CServiceManager* svc = Svc();
    // A missing service manager becomes the code kSvcMissing and takes the same path as a failed
    // call.
    if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_PREVENTION, &param) : kSvcMissing)
        ShowSvcError(rc);
    return param.nTempUnit == 1;
}

} // namespace

AccessRecordDetail::AccessRecordDetail(QWidget* parent) : DialogEx(parent)
{
    BuildForm();
    // Needs the widgets from BuildForm and looks some of them up by the names given there.
    InitForm(true);
    connect(btnPre, &QPushButton::clicked, this, &AccessRecordDetail::slotBtnPreClicked);
    connect(btnNext, &QPushButton::clicked, this, &AccessRecordDetail::slotBtnNextClicked);
    connect(btnCancel, &QPushButton::clicked, this, &AccessRecordDetail::slotBtnCancelClicked);
    connect(btnShowOrgPic, &QPushButton::clicked, this, &AccessRecordDetail::slotShowOrgPicClicked);
    m_pViewer = new PictureFullScreen(true, this);
}

AccessRecordDetail::~AccessRecordDetail() = default;

void AccessRecordDetail::BuildForm()
{
    setObjectName(QStringLiteral("AccessRecordDetail"));
    resize(1004, 559);
    setWindowTitle(tr("Pass-Thru Details"));
    auto* outer = Boxes::V(this, 15, QMargins(0, 30, 0, 0));
    auto* row = Boxes::H(nullptr, 6, QMargins(10, 20, 10, 0));

    auto* left = Named<QFrame>("frame_3", this);
    left->setMinimumSize(500, 440);
    auto* leftGrid = new QGridLayout(left);
    auto* pics = Named<QFrame>("frame", left);
    auto* picGrid = Boxes::Grid(pics, 6, QMargins(10, 0, 10, 0));
    QLabel* snapCaption = Named<QLabel>("label", tr("Snapshot"), pics);
    QLabel* libCaption = Named<QLabel>("label_2", tr("Library Photo"), pics);
    for (QLabel* c : {snapCaption, libCaption}) {
        c->setFixedHeight(14);
        c->setProperty("styleName", QStringLiteral("LabDevCfgPage"));
    }
    snapLabel = Named<CustomLabel>("snapLabel", pics);
    snapLabel->setFixedSize(kDetailPicWidth, kDetailPicHeight);
    libLabel = Named<QLabel>("libLabel", pics);
    libLabel->setFixedSize(kDetailPicWidth, kDetailPicHeight);
    libLabel->setAlignment(Qt::AlignCenter);
    picGrid->addWidget(snapCaption, 0, 0);
    picGrid->addWidget(libCaption, 0, 1);
    picGrid->addWidget(snapLabel, 1, 0);
    picGrid->addWidget(libLabel, 1, 1);
    picGrid->setRowStretch(1, 1);
    leftGrid->addWidget(pics, 0, 0);
    auto* where = Boxes::Grid(nullptr, 12, QMargins(10, 10, 10, 10));
    cameraName = AddDetailRow(where, 0, 1, left, "label_24", tr("Camera"), "cameraName");
    snapTime = AddDetailRow(where, 2, 1, left, "label_25", tr("Time"), "snapTime");
    leftGrid->addLayout(where, 1, 0);
    leftGrid->setRowStretch(2, 1);
    row->addWidget(left);

    auto* right = Named<QFrame>("frame_4", this);
    right->setMinimumSize(378, 440);
    auto* rightLayout = Boxes::V(right, Boxes::kStyleSpacing, QMargins(0, 12, 0, 0));
    QLabel* info = Named<QLabel>("label_4", tr("Personal Info"), right);
    info->setFixedHeight(14);
    rightLayout->addWidget(info);
    auto* grid = Boxes::Grid(nullptr, 10, QMargins(6, 10, 9, 10), "gridLayout_4");
    oName = AddDetailRow(grid, 0, 2, right, "label_27", tr("Name"), "oName");
    oPersonCode = AddDetailRow(grid, 1, 2, right, "label_29", tr("No."), "oPersonCode");
    oIDNo = AddDetailRow(grid, 2, 2, right, "label_33", tr("ID No."), "oIDNo");
    oICNumberEdit = AddDetailRow(grid, 3, 2, right, "label_5", tr("IC Card No."), "oICNumberEdit");
    oRemark = AddDetailRow(grid, 4, 2, right, "label_36", tr("Remarks"), "oRemark");
    oMaskEdit = AddDetailRow(grid, 5, 2, right, "label_Mask", tr("Mask"), "oMaskEdit");
    oTemperatureEdit = DetailField(right, "oTemperatureEdit");
    // Both captions share one grid cell. InitForm and SetRecordInfo show one and hide the other,
    // so their texts never change.
    auto* tempCaptions = new QHBoxLayout;
    labelCelsius = Named<QLabel>("label_Temperature", tr("Temperature(℃)"), right);
    labelFahrenheit = Named<QLabel>("label_3", tr("Temperature(℉)"), right);
    tempCaptions->addWidget(labelCelsius);
    tempCaptions->addWidget(labelFahrenheit);
    grid->addLayout(tempCaptions, 6, 0);
    grid->addWidget(oTemperatureEdit, 6, 2);
    // Row 7 is empty and takes the spare height, which keeps rows 0 to 6 together at the top.
    grid->setRowStretch(7, 1);
    rightLayout->addLayout(grid);
    row->addWidget(right);
    outer->addLayout(row, 1);

    auto* bar = Named<QFrame>("downframe", this);
    auto* buttons = Boxes::H(bar, 6, QMargins(10, 8, 10, 8));
    btnShowOrgPic = Named<CustomMainBtn>("btnShowOrgPic", bar);
    btnShowOrgPic->setText(tr("Show Original Snapshot"));
    btnPre = Named<CustomSecBtn>("btnPre", bar);
    btnPre->setText(tr("Previous"));
    btnNext = Named<CustomMainBtn>("btnNext", bar);
    btnNext->setText(tr("Next"));
    btnCancel = Named<CustomComBtn>("btnCancel", bar);
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnShowOrgPic);
    buttons->addStretch();
    buttons->addWidget(btnPre);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    outer->addWidget(bar);
}

// Style sheets can select by object name, so several widgets may end up with the same one: frame_3
// and frame_4 both become PanelBackgroud2_2. From then on the names given in BuildForm no longer
// find them.
void AccessRecordDetail::InitForm(bool bShowPreNext)
{
    btnNext->setVisible(bShowPreNext);
    btnPre->setVisible(bShowPreNext);
    // Style names (the form's names only once: a second call finds them set).
    for (const char* name : {"frame_3", "frame_4"})
        if (QFrame* f = findChild<QFrame*>(QLatin1String(name)))
            f->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    if (QFrame* bar = findChild<QFrame*>(QStringLiteral("downframe")))
        bar->setObjectName(QStringLiteral("BottomFrame"));
    for (const char* name : {"label_4", "label", "label_2"})
        if (QLabel* l = findChild<QLabel*>(QLatin1String(name)))
            l->setObjectName(QStringLiteral("LabDevCfgPage"));
    const bool celsius = DetailCentigrade();
    labelCelsius->setVisible(celsius);
    labelFahrenheit->setVisible(!celsius);
}

// Fills the whole dialog from oRecord. Mode 1 fetches the scene picture from the service by its
// path; any other mode uses the bytes already in the record. The record can change: when the
// library finds the person, its remarks replace the ones in oRecord, so a caller that must keep
// them passes a copy.
void AccessRecordDetail::SetRecordInfo(CFaceRecordLogInfo& oRecord, int nMode)
{
    m_lRecordId = oRecord.lRecordId;
    m_nRecordKind = oRecord.nRecordType;
    CServiceManager* svc = Svc();
    StyleSheet* style = StyleSheet::GetInstance();

    QPixmap face;
    face.loadFromData(oRecord.oFacePic.baData);
    // Emptied first, because loading from empty data would leave the previous record's scene in
    // place.
    m_scene = QPixmap();
    if (nMode == 1) {
        CPicFile scene;
        if (const int rc = svc ? svc->GetPersonVerifyPic(oRecord.lChannelId, oRecord.oScenePic.strPath, scene) : kSvcMissing)
            ShowSvcError(rc);
        m_scene.loadFromData(scene.baData);
    } else {
        m_scene.loadFromData(oRecord.oScenePic.baData);
    }
    // Stays hidden unless a scene was loaded, as the viewer would have nothing to show.
    btnShowOrgPic->hide();
    if (!m_scene.isNull()) {
        const QRect box = FaceBox::In(oRecord, m_scene.size());
        // Without a face picture of its own, the record gets one cut from the scene. This has to
        // happen before the box is drawn, or its lines would appear in the cut-out.
        if (face.isNull())
            face = m_scene.copy(box);
        FaceBox::Draw(m_scene, box, 5);
        btnShowOrgPic->show();
    }

    snapLabel->resize(kDetailPicWidth, kDetailPicHeight);
    snapLabel->setStyleSheet(style->GetStyle(STYLE_DETAIL_PICTURE));
    // Applies the new style sheet at once, so that contentsRect() below already allows for its
    // border and padding.
    snapLabel->ensurePolished();
    snapLabel->SetPicFile(oRecord.oFacePic);
    snapLabel->SetAccessMode(true);
    const QPixmap fallback(style->GetStyle(STYLE_PIC_FACE_UNKNOWN_DETAIL));
    // The placeholder keeps its proportions, while a real face is stretched to fill the label.
    if (face.isNull())
        snapLabel->setPixmap(fallback.scaled(snapLabel->contentsRect().size(), Qt::KeepAspectRatio));
    else
        snapLabel->setPixmap(face.scaled(snapLabel->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Type 1 needs a verify result of 1 and does not last without a library photo: the branch for
    // a missing photo sets 3 again.
    snapLabel->SetLabelType(oRecord.nVerifyResult == 1 ? 1 : 3);

    // The registered person's photo as the library holds it now; a
    // stranger is in no library, and asking for one only said "not found".
    unsigned int count = 0;
    QList<CFaceInfo> persons;
    if (oRecord.oFaceInfo.lFaceId > 0) {
        CAlarmQueryCond cond;
        cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(oRecord.oFaceInfo.lLibId)));
        cond.listItem.push_back(CAlarmQueryCondItem(30, 0, std::to_string(oRecord.oFaceInfo.lFaceId)));
        // Library id and face id together ask for one person, so a single result is enough.
        cond.nPageSize = 1;
        if (const int rc = svc ? svc->FaceQueryLib(-1, cond, count, persons) : kSvcMissing) {
            ShowSvcError(rc);
            // Drops whatever a failed call may have left in the list, so no partial answer is
            // shown.
            persons.clear();
        }
    }
    libLabel->resize(kDetailPicWidth, kDetailPicHeight);
    libLabel->setStyleSheet(style->GetStyle(STYLE_DETAIL_PICTURE));
    libLabel->ensurePolished();
    QPixmap photo;
    // The list is tested as well as the count, since first() must not be called on an empty list.
    if (count != 0 && !persons.isEmpty()) {
        photo.loadFromData(persons.first().oPic.baData);
        // The remarks field further down is filled from oRecord, so the library's text has to be
        // written there first.
        oRecord.oFaceInfo.strRemarks = persons.first().strRemarks;
    }
    // A person who is found but whose picture cannot be loaded counts as having no photo.
    m_bLibPhoto = !photo.isNull();
    if (photo.isNull()) {
        snapLabel->SetLabelType(3);
        libLabel->setPixmap(fallback.scaled(libLabel->contentsRect().size(), Qt::KeepAspectRatio));
    } else {
        libLabel->setPixmap(photo.scaled(libLabel->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    cameraName->setText(QString::fromStdString(oRecord.strAlarmSource));
    snapTime->setText(TxtRc::GetEventTimeText(oRecord.lChannelId, oRecord.nAlarmTime));
    const CFaceInfo& p = oRecord.oFaceInfo;
    // Name, number and ID number depend on the verify result. The card number below depends only
    // on being present, so it is shown for an unverified person too.
    if (oRecord.nVerifyResult == 1) {
        oName->setText(QString::fromStdString(p.strName));
        oPersonCode->setText(p.strPersonCode);
        oIDNo->setText(QString::fromStdString(p.strIdNo));
    } else {
        oName->setText(tr("Unknown"));
        oPersonCode->setText(tr("Unknown"));
        oIDNo->setText(tr("Unknown"));
    }
    oICNumberEdit->setText(p.strICCard.empty() ? tr("Unknown") : QString::fromStdString(p.strICCard));
    oRemark->setText(p.strRemarks);
    oMaskEdit->setText(GetMaskTypeText(oRecord.nMaskState));

    // Read again here, since the unit may have changed after InitForm set the captions.
    const bool celsius = DetailCentigrade();
    labelCelsius->setVisible(celsius);
    labelFahrenheit->setVisible(!celsius);
    oTemperatureEdit->setText(Epidemic::TemperatureText(oRecord.fTemperature, celsius, Epidemic::Style::CutFahrenheit));
}

// The flag false asks for the card before this one. The dialog stays open and changes only when
// SetRecordInfo is called again.
void AccessRecordDetail::slotBtnPreClicked()
{
    emit sigShowRecordDetail(false, m_lRecordId, m_nRecordKind);
}

void AccessRecordDetail::slotBtnNextClicked()
{
    emit sigShowRecordDetail(true, m_lRecordId, m_nRecordKind);
}

void AccessRecordDetail::slotBtnCancelClicked()
{
    reject();
}

void AccessRecordDetail::slotShowOrgPicClicked()
{
    // The face box was drawn into m_scene itself, so it is visible in the full-screen picture too.
    m_pViewer->SetPixmap(m_scene);
    m_pViewer->ShowFullScreenOver(this);
}
