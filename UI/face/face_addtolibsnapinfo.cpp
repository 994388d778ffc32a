#include "face/face_addtolibsnapinfo.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "face/face_common.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "widgets/clickedlabel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"

#include <QtGui/QRegExpValidator>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kSnapFrameWidth = 160;
const int kSnapFrameHeight = 190;

CustomEdit* SnapGridEdit(QWidget* parent, const char* szName)
{
    auto* e = Named<CustomEdit>(szName, parent);
    e->setMinimumHeight(25);
    return e;
}

} // namespace

FaceAddToLibSnapInfo::FaceAddToLibSnapInfo(const CPicFile& oSnapshot, QWidget* parent) : QWidget(parent), m_oSnapshot(oSnapshot)
{
    setObjectName(QStringLiteral("FaceAddToLibSnapInfo"));
    resize(680, 355);
    auto* main = Boxes::V(this, 0, QMargins(0, 25, 0, 70));
    auto* oFrame = Named<QFrame>("oFrame", this);
    auto* frameLayout = Boxes::V(oFrame, 0, QMargins(20, 0, 20, 0));
    auto* frame2 = Named<QFrame>("frame_2", oFrame);
    auto* row = Boxes::H(frame2, 10, QMargins(0, 0, 0, 0));
    auto* frame3 = Named<QFrame>("frame_3", frame2);
    auto* picColumn = Boxes::V(frame3, 0, QMargins(0, 0, 0, 0));
    framepic = Named<QFrame>("framepic", frame3);
    framepic->setFixedSize(kSnapFrameWidth, kSnapFrameHeight);
    auto* picLayout = Boxes::V(framepic, Boxes::kStyleSpacing, QMargins(3, 2, 3, 2));
    labelPic = Named<ClickedLabel>("labelPic", framepic);
    labelPic->setFixedSize(154, 186);
    // A picture shown here, not one to open or remove.
    labelPic->m_bClickable = false;
    labelPic->m_bShowClose = false;
    picLayout->addWidget(labelPic);
    picColumn->addWidget(framepic);
    picColumn->addStretch();
    row->addWidget(frame3);

    auto* frame = Named<QFrame>("frame", frame2);
    gridLayout = Named<QGridLayout>("gridLayout", frame);
    gridLayout->setHorizontalSpacing(5);
    gridLayout->setVerticalSpacing(10);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* lblLib = Named<QLabel>("lblFaceLib", tr("Library"), frame);
    auto* lineLib = Named<QLineEdit>("lineFaceLib", frame);
    gridLayout->addWidget(lblLib, 0, 1);
    gridLayout->addWidget(lineLib, 0, 2, 1, 4);
    lblLib->hide();
    lineLib->hide();
    auto star = [frame](const char* szName) {
        auto* l = Named<QLabel>(szName, QStringLiteral("*"), frame);
        l->setAlignment(Qt::AlignCenter);
        l->setObjectName(QStringLiteral("FaceMemberLabel"));
        return l;
    };
    gridLayout->addWidget(star("label_8"), 1, 0);
    gridLayout->addWidget(Named<QLabel>("label", tr("Name"), frame), 1, 1);
    oName = SnapGridEdit(frame, "oName");
    gridLayout->addWidget(oName, 1, 2);
    gridLayout->addWidget(Named<QLabel>("label_11", tr("Date of Birth"), frame), 1, 4);
    dateTimeEdit = Named<CustomDateTimeEdit>("dateTimeEdit", frame);
    dateTimeEdit->setDisplayFormat(QStringLiteral("yyyy/M/d"));
    dateTimeEdit->setCalendarPopup(true);
    dateTimeEdit->setDate(QDate(2000, 1, 1));
    gridLayout->addWidget(dateTimeEdit, 1, 5);

    gridLayout->addWidget(Named<QLabel>("label_2", tr("Gender"), frame), 2, 1);
    auto* genders = Boxes::H(nullptr, 6);
    radioUnidentified = Named<QRadioButton>("radioUnidentified", tr("Unidentified"), frame);
    radioMale = Named<QRadioButton>("radioMale", tr("Male"), frame);
    radioFemale = Named<QRadioButton>("radioFemale", tr("Female"), frame);
    genders->addWidget(radioUnidentified);
    genders->addWidget(radioMale);
    genders->addWidget(radioFemale);
    gridLayout->addLayout(genders, 2, 2);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 3);
    gridLayout->addWidget(Named<QLabel>("label_12", tr("Nationality"), frame), 2, 4);
    oCountry = SnapGridEdit(frame, "oCountry");
    gridLayout->addWidget(oCountry, 2, 5);

    gridLayout->addWidget(star("label_9"), 3, 0);
    gridLayout->addWidget(Named<QLabel>("label_5", tr("ID Type"), frame), 3, 1);
    comboIdType = Named<CustomBaseComboBox>("comboIdType", frame);
    comboIdType->setMinimumHeight(25);
    gridLayout->addWidget(comboIdType, 3, 2);
    gridLayout->addWidget(Named<QLabel>("label_6", tr("Province"), frame), 3, 4);
    oProvince = SnapGridEdit(frame, "oProvince");
    gridLayout->addWidget(oProvince, 3, 5);

    gridLayout->addWidget(star("label_10"), 4, 0);
    gridLayout->addWidget(Named<QLabel>("label_7", tr("ID No."), frame), 4, 1);
    oIdNo = SnapGridEdit(frame, "oIdNo");
    gridLayout->addWidget(oIdNo, 4, 2);
    gridLayout->addWidget(Named<QLabel>("label_3", tr("City"), frame), 4, 4);
    oCity = SnapGridEdit(frame, "oCity");
    gridLayout->addWidget(oCity, 4, 5);
    for (int i = 0; i < 5; ++i) {
        m_pCustomLabel[i] = new QLabel(frame);
        m_pCustomLabel[i]->setTextFormat(Qt::PlainText); // names typed by users
        m_pCustomLabel[i]->setObjectName(QStringLiteral("lab_custom%1").arg(i + 1));
        m_pCustomEdit[i] = new QLineEdit(frame);
        m_pCustomEdit[i]->setObjectName(QStringLiteral("edit_custom%1").arg(i + 1));
    }
    gridLayout->setRowStretch(8, 1);
    row->addWidget(frame, 1);
    frameLayout->addWidget(frame2);
    main->addWidget(oFrame);

    InitForm();
    dateTimeEdit->SetCalendarMode(1);
    ShowPicture();
}

QRadioButton* FaceAddToLibSnapInfo::GenderButton(int nGender) const
{
    return nGender == 1 ? radioMale : nGender == 2 ? radioFemale
                                                   : radioUnidentified;
}

void FaceAddToLibSnapInfo::InitForm()
{
    radioUnidentified->setChecked(true);
    oIdNo->SetInputRule(1, 19, 1);
    for (CustomEdit* e : {oName, oCountry, oProvince, oCity})
        e->SetInputRule(1, 63, 1);
    comboIdType->setView(new QListView(comboIdType));
    InitIdTypes();
    for (int i = 0; i < 5; ++i) {
        m_pCustomLabel[i]->hide();
        m_pCustomEdit[i]->hide();
    }
    std::list<CCustomProperty> props;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetAllCustomProperty(props) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    // Switched-on attributes are packed two a row from row 5, in list order.
    int row = 5;
    int col = 1;
    for (const CCustomProperty& p : props) {
        if (p.lId < 1 || p.lId > 5) {
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid face custom attribute [%1]").arg(p.lId));
            continue;
        }
        QLabel* label = m_pCustomLabel[p.lId - 1];
        QLineEdit* edit = m_pCustomEdit[p.lId - 1];
        if (!p.bEnable) {
            label->hide();
            edit->hide();
            continue;
        }
        label->setText(QString::fromStdString(p.strName));
        gridLayout->addWidget(label, row, col);
        gridLayout->addWidget(edit, row, col + 1);
        label->show();
        edit->show();
        if ((col + 1) % 5 == 0) {
            ++row;
            col = 1;
        } else {
            col += 3;
        }
    }
}

void FaceAddToLibSnapInfo::InitIdTypes()
{
    comboIdType->addItem(tr("ID Card"), 0);
    comboIdType->addItem(tr("Passport"), 2);
    comboIdType->addItem(tr("Driver's License"), 3);
    comboIdType->addItem(tr("Other"), 99);
    oIdNo->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9]+$")), oIdNo));
}

QSize FaceAddToLibSnapInfo::FitSize(const QSize& picture)
{
    if (picture.height() <= 0)
        return picture;
    const double pic = double(picture.width()) / double(picture.height());
    const double box = double(kSnapFrameWidth) / double(kSnapFrameHeight);
    if (pic > box)
        return QSize(158, picture.height() * 158 / picture.width());
    return QSize(picture.width() * 188 / picture.height(), 188);
}

void FaceAddToLibSnapInfo::ShowPicture()
{
    QPixmap pix;
    if (!pix.loadFromData(m_oSnapshot.baData))
        pix.load(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_UNKNOWN_MEMBER));
    if (pix.height() > 0 && labelPic->height() > 0)
        pix = pix.scaled(FitSize(pix.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    labelPic->setPixmap(pix);
    labelPic->setAlignment(Qt::AlignCenter);
}

bool FaceAddToLibSnapInfo::GetFaceInfo(CFaceInfo& oFace)
{
    oFace.mapProperty.clear();
    if (oName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter a name."));
        return false;
    }
    if (oIdNo->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter an ID number."));
        return false;
    }
    oFace.strName = oName->text().toStdString();
    oFace.nGender = radioMale->isChecked() ? 1 : radioFemale->isChecked() ? 2
                                                                          : 0;
    oFace.lFaceId = 0;
    oFace.strBirthday = dateTimeEdit->date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    oFace.strNationality = oCountry->text().toStdString();
    oFace.strProvince = oProvince->text().toStdString();
    oFace.strCity = oCity->text().toStdString();
    oFace.nIdType = comboIdType->currentData().toInt();
    oFace.strIdNo = oIdNo->text().toStdString();
    if (!m_oSnapshot.strFileName.isEmpty())
        oFace.oPic.strFileName = m_oSnapshot.strFileName;
    if (oFace.oPic.strFileName.isEmpty())
        oFace.oPic.strFileName = oName->text();
    if (!m_oSnapshot.baData.isEmpty())
        oFace.oPic.baData = m_oSnapshot.baData;
    for (int n = 1; n <= 5; ++n)
        if (!m_pCustomLabel[n - 1]->isHidden())
            oFace.mapProperty[n] = m_pCustomEdit[n - 1]->text().toStdString();
    return true;
}
