/*
 * Builds the visitor form in code and carries a person record between its widgets and a
 * CAcsPersonInfo. SetPersonInfo fills the fields, CheckInput holds them against the limits below,
 * and GetPersonInfo reads them back; the person id and a kept ID type code travel beside the
 * widgets, because no field shows them. The person to visit comes from a service search whose
 * result stays in m_listFound, so picking a name can fill in the department without another call.
 * The photo strip signals which picture is the major one, and the large label follows it.
 */
#include "access/accessctrl_visitorbasicinfo.h"
#include "core/form_parts.h"

#include "core/notice.h"
#include "access/access_common.h"
#include "access/image_addwdt.h"
#include "core/svc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"
#include "core/textcheck.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

// What the service stores of a visitor, each text checked against it in
// step 1 rather than refused after the last step.
const int kNameChars = 20;
const int kIdNoChars = 20;
const int kTextChars = 64; // phone, organisation, person to visit
const int kRemarksChars = 200;
// The large photo is brought to exactly this size, which leaves 20 pixels to spare each way in the
// label's minimum of 200 by 250.
const int kMajorWidth = 180;
const int kMajorHeight = 230;
// The person-to-visit search: employees (key 33 = "1") by name (key 34).
const int kKeyPersonType = 33;
const int kKeyPersonName = 34;
const int kRelationContains = 5;
// One search fetches at most this many persons; a larger total brings up the hint to enter a
// fuller name.
const int kSearchPage = 20;

// The byte count is passed along, so the whole string is converted without looking for a
// terminating zero.
QString Utf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// The result is UTF-8, so its size counts bytes while the limits above count characters: a name of
// 20 Chinese characters is within kNameChars and takes 60 bytes here.
std::string Std(const QString& s)
{
    return s.toUtf8().toStdString();
}

// Marks a required field. When the picture cannot be loaded a red asterisk takes its place, so the
// mark does not vanish with the resource.
QLabel* Star(QWidget* parent, const char* szName)
{
    auto* star = Named<QLabel>(szName, parent);
    const QPixmap pic(QStringLiteral(":/pic/status/star.png"));
    star->setPixmap(pic);
    if (pic.isNull()) {
        star->setText(QStringLiteral("*"));
        star->setStyleSheet(QStringLiteral("QLabel{color:#E02020;}"));
    }
    return star;
}

// The major photo when there is none: the picture of the resources, or a
// drawn head and shoulders where the resources have no such picture.
QPixmap NoPhoto()
{
    QPixmap pic(QStringLiteral(":/pic/bigbtn/no_facepic.png"));
    if (!pic.isNull())
        return pic;
    QImage img(kMajorWidth, kMajorHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xE6, 0xE9, 0xED));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB8, 0xBF, 0xC8));
    // The head is centred at x = 90 and reaches from y = 44 to y = 132.
    p.drawEllipse(QPointF(kMajorWidth / 2.0, 88), 38, 44);
    // The shoulders start at y = 145 and are 110 high, so they would end at 255. The image stops
    // at 230, which cuts the figure off at the lower edge instead of closing its outline.
    p.drawRoundedRect(QRectF(30, 145, kMajorWidth - 60, 110), 50, 50);
    return QPixmap::fromImage(img);
}

} // namespace

// BuildForm has to come first, since everything after it works on the widgets it creates.
AccessCtrlVisitorBasicInfo::AccessCtrlVisitorBasicInfo(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    // An id of 0 means a visitor who is not stored yet; SetPersonInfo replaces it with the id of
    // the record shown.
    m_nPersonId = 0;
    m_nShowType = 0;
    // The top frame holds nothing but a stretch. Hidden, it takes neither height nor the 10 pixels
    // of spacing in the column.
    frameTop->hide();
    // One button is checked from the start, and as both share a parent Qt keeps them exclusive, so
    // a new visitor is read back as 1 unless the operator chooses otherwise.
    radioButton_male->setChecked(true);
    lineEdit_name->SetInputRule(1, kNameChars, 1);
    lineEdit_name->setToolTip(tr("%1 to %2 characters").arg(1).arg(kNameChars));
    // This replaces the object name given in BuildForm, so a style rule or a lookup by name has to
    // use the new one.
    btnSearchByName->setObjectName(QStringLiteral("IconToolBtn_Search"));
    // The activated signal comes from a choice by the user, not from setCurrentIndex or addItem.
    // Filling the box in code therefore does not run the handler, and ShowPersonsToVisit has to
    // set the department itself.
    connect(cbx_intervieweeName, qOverload<int>(&QComboBox::activated), this, &AccessCtrlVisitorBasicInfo::OnCbxItemSelect);
    connect(btnSearchByName, &QPushButton::clicked, this, &AccessCtrlVisitorBasicInfo::OnBtnSearchByName);
    connect(PicWdt, &ImageAddWdt::sig_remove_majorpic, this, &AccessCtrlVisitorBasicInfo::OnInitMajorPic);
    connect(PicWdt, &ImageAddWdt::sig_setmajorpic, this, &AccessCtrlVisitorBasicInfo::OnChangeMajorPic);
    OnInitMajorPic();
}

AccessCtrlVisitorBasicInfo::~AccessCtrlVisitorBasicInfo()
{
    m_listFound.clear();
}

// The grid has fixed columns: 0 for the stars, 1 and 4 for captions, 2 and 5 for fields, 3 and 6
// for gaps, 7 for the large photo and 8 for the spare width. A new row has to keep to them to stay
// aligned.
void AccessCtrlVisitorBasicInfo::BuildForm()
{
    setObjectName(QStringLiteral("AccessCtrlVisitorBasicInfo"));
    resize(1060, 548);
    setMinimumSize(0, 0);
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0), "verticalLayout_2");
    auto* frame = Named<QFrame>("frame", this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* column = Boxes::V(frame, 10, QMargins(10, 10, 10, 10), "verticalLayout");

    frameTop = Named<QFrame>("frameTop", frame);
    frameTop->setFrameShape(QFrame::NoFrame);
    auto* top = Boxes::H(frameTop, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0), "horizontalLayout_2");
    top->addStretch();
    column->addWidget(frameTop);

    auto* basic = Named<QFrame>("frame_basicInfo", frame);
    auto* basicColumn = Boxes::V(basic, 0, QMargins(0, 0, 0, 0), "verticalLayout_3");
    auto* grid = Boxes::Grid(nullptr, 10, Boxes::kStyleMargins, "gridLayout");
    basicColumn->addLayout(grid);
    column->addWidget(basic);
    column->addStretch();

    auto caption = [basic](const char* szName, const QString& strText) {
        auto* l = Named<QLabel>(szName, strText, basic);
        return l;
    };

    // Row 0: name, number of visitors.
    grid->addWidget(Star(basic, "label"), 0, 0);
    grid->addWidget(caption("labelVisitorName", tr("Visitor's Name")), 0, 1);
    lineEdit_name = Named<CustomEdit>("lineEdit_name", basic);
    lineEdit_name->setMinimumWidth(200);
    grid->addWidget(lineEdit_name, 0, 2);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 3);
    grid->addWidget(caption("labelVisitorNum", tr("Total Visitors")), 0, 4);
    lineEdit_visitorNum = Named<QLineEdit>("lineEdit_visitorNum", basic);
    lineEdit_visitorNum->setMinimumWidth(200);
    grid->addWidget(lineEdit_visitorNum, 0, 5);

    // Row 1: ID type, organisation.
    grid->addWidget(Star(basic, "label_IdTypeStar"), 1, 0);
    grid->addWidget(caption("labelIdType", tr("ID Type")), 1, 1);
    comboBox_IdType = Named<CbxIdType>("comboBox_IdType", basic);
    grid->addWidget(comboBox_IdType, 1, 2);
    grid->addWidget(caption("labelCompany", tr("Organization")), 1, 4);
    lineEdit_visitorCom = Named<QLineEdit>("lineEdit_visitorCom", basic);
    grid->addWidget(lineEdit_visitorCom, 1, 5);

    // Row 2: ID number, person to visit with its search.
    grid->addWidget(Star(basic, "label_IdNoStar"), 2, 0);
    grid->addWidget(caption("labelId", tr("ID No.")), 2, 1);
    auto* idRow = Boxes::H(nullptr, 4, Boxes::kStyleMargins, "horizontalLayout_3");
    lineEdit_IdNumber = Named<QLineEdit>("lineEdit_IdNumber", basic);
    idRow->addWidget(lineEdit_IdNumber);
    grid->addLayout(idRow, 2, 2);
    grid->addWidget(caption("labelIntervieweeName", tr("Person to Visit")), 2, 4);
    auto* visitRow = Boxes::H(nullptr, 4, Boxes::kStyleMargins, "horizontalLayout_5");
    cbx_intervieweeName = Named<CustomBaseComboBox>("cbx_intervieweeName", basic);
    // The text typed here is also the search word, hence the editable box.
    cbx_intervieweeName->setEditable(true);
    // Without this, Enter would add the typed text as an item with no person id in its data.
    cbx_intervieweeName->setInsertPolicy(QComboBox::NoInsert);
    cbx_intervieweeName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    visitRow->addWidget(cbx_intervieweeName);
    btnSearchByName = Named<QPushButton>("btnSearchByName", basic);
    btnSearchByName->setToolTip(tr("Search"));
    visitRow->addWidget(btnSearchByName);
    grid->addLayout(visitRow, 2, 5);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 6);

    // Row 3: gender, department.
    grid->addWidget(caption("labelSex", tr("Gender")), 3, 1);
    auto* genderRow = Named<QHBoxLayout>("horizontalLayout_6");
    radioButton_male = Named<QRadioButton>("radioButton_male", tr("Male"), basic);
    radioButton_female = Named<QRadioButton>("radioButton_female", tr("Female"), basic);
    genderRow->addWidget(radioButton_male);
    genderRow->addWidget(radioButton_female);
    genderRow->addStretch();
    grid->addLayout(genderRow, 3, 2);
    grid->addWidget(caption("labelDept", tr("Department")), 3, 4);
    lineEdit_IntervieweeDepart = Named<QLineEdit>("lineEdit_IntervieweeDepart", basic);
    // The department belongs to the chosen person, so it is filled in by code and cannot be typed.
    lineEdit_IntervieweeDepart->setReadOnly(true);
    grid->addWidget(lineEdit_IntervieweeDepart, 3, 5);

    // Row 4: phone.
    grid->addWidget(caption("labelTel", tr("Phone No.")), 4, 1);
    lineEdit_TelNumber = Named<QLineEdit>("lineEdit_TelNumber", basic);
    grid->addWidget(lineEdit_TelNumber, 4, 2);

    // Row 5: remarks.
    QLabel* remarks = caption("labelDes", tr("Remarks"));
    remarks->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(remarks, 5, 1);
    textEdit_describe = Named<QTextEdit>("textEdit_describe", basic);
    textEdit_describe->setMaximumHeight(70);
    // Pasted text loses its formatting at once, which matches GetPersonInfo reading plain text.
    textEdit_describe->setAcceptRichText(false);
    // Spans columns 2 to 5, so the remarks run below both field columns.
    grid->addWidget(textEdit_describe, 5, 2, 1, 4);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 6, 1);

    // Rows 7 and 8: the photos.
    grid->addWidget(caption("label_VisitorPhoto", tr("Photo of Visitor")), 7, 1);
    grid->addWidget(caption("label_3", tr("(Up to 6 photos)")), 7, 2, 1, 3);
    PicWdt = Named<ImageAddWdt>("PicWdt", basic);
    PicWdt->setMinimumSize(680, 140);
    PicWdt->setMaximumHeight(140);
    grid->addWidget(PicWdt, 8, 1, 1, 5);

    // Column 7: the major photo.
    label_mainPic = Named<QLabel>("label_mainPic", basic);
    label_mainPic->setMinimumSize(200, 250);
    label_mainPic->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Spans rows 0 to 5, beside the fields and the remarks. The top alignment keeps the photo in
    // place when these rows grow.
    grid->addWidget(label_mainPic, 0, 7, 6, 1, Qt::AlignTop);
    grid->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 8);
}

// A type other than 1 is only stored. Type 1 hides the search button as well, because SetReadOnly
// does not deal with it.
void AccessCtrlVisitorBasicInfo::SetShowType(int type)
{
    m_nShowType = type;
    if (type == 1) {
        btnSearchByName->hide();
        SetReadOnly();
    }
}

void AccessCtrlVisitorBasicInfo::SetReadOnly()
{
    // The list type is spelled out because the pointers have different classes, and no common type
    // could be deduced from them.
    for (QWidget* w : std::initializer_list<QWidget*>{lineEdit_name, comboBox_IdType, lineEdit_IdNumber, lineEdit_TelNumber,
                                                      radioButton_male, radioButton_female, textEdit_describe, lineEdit_visitorNum,
                                                      lineEdit_visitorCom, cbx_intervieweeName, lineEdit_IntervieweeDepart})
        w->setEnabled(false);
    PicWdt->SetReadOnly();
}

// Loads a stored record, including the two values that have no field of their own: the person id
// and an ID type code the list lacks.
void AccessCtrlVisitorBasicInfo::SetPersonInfo(const CAcsPersonInfo& info)
{
    m_nPersonId = static_cast<unsigned int>(info.lPersonId);
    lineEdit_name->setText(Utf8(info.strName));
    if (info.nGender == 2)
        radioButton_female->setChecked(true);
    else if (info.nGender == 1)
        radioButton_male->setChecked(true);
    comboBox_IdType->SetIdType(info.nIdType);
    // This relies on the line before: a code that is not in the list leaves no current index. If a
    // record has code 77 and the list lacks it, 77 is kept and GetPersonInfo returns it until a
    // type is picked; for a listed code the -1 says there is nothing to keep.
    m_nKeptIdType = comboBox_IdType->currentIndex() < 0 ? info.nIdType : -1;
    lineEdit_IdNumber->setText(Utf8(info.strIdNo));
    lineEdit_TelNumber->setText(Utf8(info.strPhone));
    lineEdit_visitorCom->setText(Utf8(info.strOrganization));
    // A count of 0 is not written into the field, so a fresh form shows it blank.
    if (info.nVisitorCount != 0)
        lineEdit_visitorNum->setText(QString::number(info.nVisitorCount));
    textEdit_describe->setPlainText(Utf8(info.strRemarks));
    cbx_intervieweeName->clear();
    // The stored person becomes the only item, with the id as its data. QComboBox makes the first
    // item of an empty box current, so GetPersonInfo finds an index of 0 and writes the same
    // person back if nothing is changed.
    cbx_intervieweeName->addItem(Utf8(info.strVisitPersonName), QVariant::fromValue<uint>(info.nVisitPersonId));
    cbx_intervieweeName->setEditText(Utf8(info.strVisitPersonName));
    // Set directly, because m_listFound holds search results only and may not contain this person.
    lineEdit_IntervieweeDepart->setText(Utf8(info.strVisitDepartment));
    PicWdt->ShowPictures(info.listPic, info.nMajorPic);
}

// Writes only what the form holds, so other members of the record keep the caller's values. The
// visitor count also stays as passed when its field is empty, and so do the three values about the
// person to visit when no item is current.
void AccessCtrlVisitorBasicInfo::GetPersonInfo(CAcsPersonInfo& info)
{
    info.lPersonId = static_cast<long long>(m_nPersonId);
    info.strName = Std(lineEdit_name->text());
    // Male gives 1, female 2, and 255 goes out if neither button is checked.
    info.nGender = radioButton_male->isChecked() ? 1 : radioButton_female->isChecked() ? 2
                                                                                       : 255;
    // A code the list does not offer stays as the record had it.
    info.nIdType = comboBox_IdType->currentIndex() < 0 && m_nKeptIdType >= 0 ? m_nKeptIdType : comboBox_IdType->GetIdType();
    info.strIdNo = Std(lineEdit_IdNumber->text());
    info.strPhone = Std(lineEdit_TelNumber->text());
    if (!lineEdit_visitorNum->text().isEmpty())
        info.nVisitorCount = lineEdit_visitorNum->text().toUInt();
    info.strOrganization = Std(lineEdit_visitorCom->text());
    info.strRemarks = Std(textEdit_describe->toPlainText());
    // Text alone does not make a person to visit: in a box without items the index is -1 and there
    // is no id to store. After a search or a loaded record the id comes from the current item.
    if (cbx_intervieweeName->currentIndex() >= 0) {
        info.nVisitPersonId = cbx_intervieweeName->currentData().toUInt();
        info.strVisitPersonName = Std(cbx_intervieweeName->currentText());
        info.strVisitDepartment = Std(lineEdit_IntervieweeDepart->text());
    }
    PicWdt->GetPictures(info.listPic, info.nMajorPic);
}

// Checks the two required fields first, then the content and length of each text. It stops at the
// first fault, so the operator sees one notice at a time.
bool AccessCtrlVisitorBasicInfo::CheckInput()
{
    if (lineEdit_name->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the visitor's name."));
        return false;
    }
    if (lineEdit_IdNumber->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the ID number."));
        return false;
    }
    // What the service would refuse only after the last step, said here
    // with the field it is in.
    struct Field
    {
        // Held as a plain QWidget so that line edits, the combo box and the text edit fit in one
        // table; setFocus is all that is needed of it.
        QWidget* pEdit;
        QString strLabel;
        QString strText;
        // True for the remarks alone, the one field here that takes several lines.
        bool bLines;
        int nMaxChars;
    };
    const Field fields[] = {
        {lineEdit_name, tr("Visitor's Name"), lineEdit_name->text(), false, kNameChars},
        {lineEdit_IdNumber, tr("ID No."), lineEdit_IdNumber->text(), false, kIdNoChars},
        {lineEdit_visitorCom, tr("Organization"), lineEdit_visitorCom->text(), false, kTextChars},
        {cbx_intervieweeName, tr("Person to Visit"), cbx_intervieweeName->currentText(), false, kTextChars},
        {lineEdit_TelNumber, tr("Phone No."), lineEdit_TelNumber->text(), false, kTextChars},
        {textEdit_describe, tr("Remarks"), textEdit_describe->toPlainText(), true, kRemarksChars},
    };
    for (const Field& f : fields) {
        // A fault in the content goes before the length, which is looked at only when the text has
        // passed this check.
        QString fault = TextCheck::Fault(f.strLabel, f.strText, f.bLines);
        // The limit itself is allowed: a name of 20 passes, 21 does not. QString counts UTF-16
        // units, so a character outside the basic plane, such as an emoji, counts as two.
        if (fault.isEmpty() && f.strText.size() > f.nMaxChars)
            fault = tr("%1 cannot exceed %2 characters.").arg(f.strLabel).arg(f.nMaxChars);
        if (fault.isEmpty())
            continue;
        ShowNotice(MSG_KIND_ERROR, fault);
        // Puts the cursor in the field named by the notice, so it can be corrected at once.
        f.pEdit->setFocus();
        return false;
    }
    return true;
}

void AccessCtrlVisitorBasicInfo::GetVisitorName(QString& name) const
{
    name = lineEdit_name->text();
}

void AccessCtrlVisitorBasicInfo::ResetData()
{
    // With the id back at 0 the form describes a new visitor; a leftover id would tie the next
    // input to the person shown before.
    m_nPersonId = 0;
    // Otherwise the code kept from the last record could be written into the next one while no
    // type is selected.
    m_nKeptIdType = -1;
    lineEdit_name->clear();
    lineEdit_IdNumber->clear();
    lineEdit_TelNumber->clear();
    lineEdit_visitorNum->clear();
    lineEdit_visitorCom->clear();
    lineEdit_IntervieweeDepart->clear();
    cbx_intervieweeName->clear();
    textEdit_describe->clear();
    OnInitMajorPic();
    PicWdt->ClearPictures();
    comboBox_IdType->SetIdType(0);
    m_listFound.clear();
    cbx_intervieweeName->clear();
    cbx_intervieweeName->setEditText(QString());
}

// Searches with the text in the box. The service is called right here in the click handler, so the
// form waits for the answer.
void AccessCtrlVisitorBasicInfo::OnBtnSearchByName()
{
    const QString text = cbx_intervieweeName->currentText();
    if (text.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("The name cannot be empty."));
        return;
    }
    CAlarmQueryCond cond;
    cond.listItem.push_back(CAlarmQueryCondItem(kKeyPersonType, 0, "1"));
    cond.listItem.push_back(CAlarmQueryCondItem(kKeyPersonName, kRelationContains, Std(text)));
    cond.nPageSize = kSearchPage;
    cond.nStartIndex = 0;
    unsigned int total = 0;
    std::list<CAcsPersonBasicInfo> found;
    CServiceManager* svc = Svc();
    // With no service manager a fixed error code takes the same path as a refused call. The cast
    // gives both branches the type int.
    const int rc = svc ? svc->AcsFindPersonList(cond, total, found) : int(SVC_ERR_NOT_SUPPORTED);
    if (rc != 0) {
        ShowSvcError(rc);
        // After a failure the box keeps the typed name for another try, but the department is
        // cleared.
        lineEdit_IntervieweeDepart->clear();
        return;
    }
    // Without a match the box, its items and the department stay as they are.
    if (total == 0) {
        ShowNotice(MSG_KIND_INFO, tr("No matches found."));
        return;
    }
    // The first page is offered even when there is more. With 35 matches the hint appears and the
    // first page is still listed; with exactly 20 there is no hint.
    if (total > kSearchPage)
        ShowNotice(MSG_KIND_INFO, tr("Please enter a full name to narrow down search results."));
    ShowPersonsToVisit(found);
}

// Fills the box and m_listFound from the same list. They have to change together, because
// OnCbxItemSelect looks up the department in m_listFound by the id of the current item.
void AccessCtrlVisitorBasicInfo::ShowPersonsToVisit(const std::list<CAcsPersonBasicInfo>& listPerson)
{
    cbx_intervieweeName->clear();
    lineEdit_IntervieweeDepart->clear();
    m_listFound = listPerson;
    for (const CAcsPersonBasicInfo& p : listPerson)
        cbx_intervieweeName->addItem(Utf8(p.strName), QVariant::fromValue<qlonglong>(p.lPersonId));
    if (cbx_intervieweeName->count() > 0)
        cbx_intervieweeName->setCurrentIndex(0);
    // A single match is settled here, as setting the index in code does not emit activated. With
    // several, the department stays empty until one is picked from the popup, which opens only if
    // the form is on screen.
    if (listPerson.size() == 1)
        lineEdit_IntervieweeDepart->setText(Utf8(listPerson.front().strDepartment));
    else if (isVisible())
        cbx_intervieweeName->showPopup();
}

// Goes by the id in the item's data, not by its position. If no entry has that id, as with the
// item SetPersonInfo adds before any search, the department text is left alone.
void AccessCtrlVisitorBasicInfo::OnCbxItemSelect(int index)
{
    Q_UNUSED(index)
    const unsigned int id = cbx_intervieweeName->currentData().toUInt();
    for (const CAcsPersonBasicInfo& p : m_listFound)
        if (static_cast<unsigned int>(p.lPersonId) == id)
            lineEdit_IntervieweeDepart->setText(Utf8(p.strDepartment));
}

// Serves at construction, on reset and when the strip reports its major picture removed. The fixed
// size keeps the label from changing its extent between placeholder and photo.
void AccessCtrlVisitorBasicInfo::OnInitMajorPic()
{
    label_mainPic->setPixmap(NoPhoto().scaled(kMajorWidth, kMajorHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void AccessCtrlVisitorBasicInfo::OnChangeMajorPic(QByteArray bytes)
{
    QImage image;
    // Bytes that are not a readable image leave the label blank rather than showing the
    // placeholder, which stands for having no photo.
    if (!image.loadFromData(bytes)) {
        label_mainPic->setPixmap(QPixmap());
        return;
    }
    // The proportions are not kept: a photo of 400 by 400 is squeezed to 180 by 230 like the
    // others.
    label_mainPic->setPixmap(QPixmap::fromImage(image.scaled(kMajorWidth, kMajorHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}
