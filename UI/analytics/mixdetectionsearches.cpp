/*
 * Builds the three record searches and the cards that show their results. Each page lays out its
 * criteria in its constructor, turns the chosen values into query items and hands
 * RecordKit::Search two functions: one asks the service and fills a MixFound, the other stores the
 * records and calls ShowAnswer. The base class then calls MakeCard for each record of the page and
 * ShowRecord when a card is opened. The record list and the base's m_nRecords describe the same
 * page, so a successful answer replaces both before ShowAnswer reads the count.
 */
#include "analytics/mixdetectionsearches.h"
#include "core/form_parts.h"
#include "analytics/mixdetection_detailparts.h"
#include "analytics/mixdetection_records.h"
#include "analytics/mixdetectionform.h"
#include "analytics/mixdetectionnovehdetail.h"

#include "core/svc.h"
#include "framework/recordkit.h"
#include "face/face_libform.h"
#include "vehicle/vehicle_carlogo.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehicleplate.h"
#include "widgets/custombasecombobox.h"
#include "widgets/elidedlabel.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Sets both the fixed width of the person card's picture label and the box its picture is scaled
// into, so the two change together.
const int kPersonPicWidth = 84;

// A page of detection records from the record kit's worker.
template <class Record>
struct MixFound
{
    // Zero is success; on any other code the pages keep the records they already hold.
    int nCode = 0;
    // Goes to the page bar as the total of the search, while the size of the list is the count of
    // this page: 20 records may come with a total of 134.
    int nTotal = 0;
    QList<Record> list;
};


// Gives AddCombo a plain QString (*)(int) to call for each code.
QString Gender(int n) { return FaceLibForm::GetGenderText(n); }

// The white frame of a card and the grid of its caption / value rows.
QFrame* CardFrame(QWidget* pCard, int nWidth, int nHeight)
{
    pCard->resize(nWidth, nHeight);
    auto* outer = Boxes::V(pCard, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* frame = Named<QFrame>("frame", pCard);
    // The selector goes by object name on purpose: QLabel derives from QFrame, so a rule for the
    // QFrame type would draw the border round the labels in the card too.
    frame->setStyleSheet(QStringLiteral("#frame{border:2px solid #ffffff; background-color: #ffffff;}"));
    outer->addWidget(frame);
    return frame;
}

// Cards share a row five abreast: a value that does not fit is cut with an
// ellipsis and shown whole as the tool tip.
ElidedLabel* CardValue(QWidget* parent, const char* szName, const char* szStyle = "OptionValueLabel")
{
    auto* l = new ElidedLabel(parent);
    l->setProperty("valueName", QLatin1String(szName));
    // The object name carries the style, so several values of a card share one name. The valueName
    // property set above is what tells them apart.
    l->setObjectName(QLatin1String(szStyle));
    return l;
}

// Puts the caption in column 0 and the value in column 1. The caption takes its parent from the
// value, so the value must already be a child of the card's frame.
void CardRow(QGridLayout* pGrid, int nRow, const QString& strCaption, QLabel* pValue)
{
    // Captions stay whole; the values take what is left.
    auto* caption = Named<QLabel>("TipText", strCaption, pValue->parentWidget());
    // The grid has no widget of its own yet; both labels have their parent already, and the
    // constructors add the grid to the card's layout afterwards.
    pGrid->addWidget(caption, nRow, 0);
    pGrid->addWidget(pValue, nRow, 1);
    pGrid->setColumnStretch(1, 1);
}

// The fixed size keeps the card's shape whatever picture arrives. The label does not scale its
// contents, so the callers scale each pixmap before they set it.
QLabel* CardPictureLabel(QWidget* parent, const char* szName, int nWidth, int nHeight)
{
    auto* l = Named<QLabel>(szName, parent);
    l->setFixedSize(nWidth, nHeight);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A face fitted into 154 x 186 by its longer side; the person at height 186.
void ShowCardPicture(QLabel* pLabel, const QByteArray& baData, bool bFitWidth)
{
    const QPixmap pix = MixDetect::Decode(baData);
    pLabel->clear();
    pLabel->setAlignment(Qt::AlignCenter);
    // Without a picture the face and the person both get the person placeholder at 60 x 60.
    // Leaving here also keeps a zero width out of the division below.
    if (pix.isNull() || pix.height() <= 0) {
        pLabel->setPixmap(QPixmap(QLatin1String(MixDetect::kPicPerson)).scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return;
    }
    QSize size = MixDetect::AtHeight(pix.size(), 186);
    // Compares width / height with 154 / 186 by cross multiplication, so no fraction is lost. A
    // 400 x 400 face gives 74400 > 61600 and becomes 154 x 154; a 308 x 372 face gives 57288 on
    // both sides and keeps the size for height 186.
    if (bFitWidth && pix.width() * 186 > pix.height() * 154)
        size = QSize(154, pix.height() * 154 / pix.width());
    pLabel->setPixmap(pix.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

// ---- faces

MixDetectionFace::MixDetectionFace(QWidget* parent) : MixDetectionSearchPage(4, parent)
{
    setObjectName(QStringLiteral("page_Face"));
    // The numbers are grid row, label-and-field pair, first code and last code. Age stands in row
    // 1, pair 1, and offers "All" and codes 0 to 5, seven entries. Row 0 belongs to the channel
    // and time fields of the base class.
    oGenderbox = AddCombo(tr("Gender"), "oGenderbox", 1, 0, 0, 2, Gender);
    oAgeGroupBox = AddCombo(tr("Age"), "oAgeGroupBox", 1, 1, 0, 5, MixDetectionForm::GetAgeGroupText);
    oGlassesBox = AddCombo(tr("Glasses Type"), "oGlassesBox", 1, 3, 0, 3, MixDetectionForm::GetGlassesText);
    oJacketSytlebox = AddCombo(tr("Upper Garment Style"), "oJacketSytlebox", 2, 0, 0, 2, MixDetectionForm::GetSleeveText);
    oJacketColorbox = AddCombo(tr("Upper Garment Color"), "oJacketColorbox", 2, 1, 0, 20, MixDetectionForm::GetColorText);
    oPantsStylebox = AddCombo(tr("Lower Garment Style"), "oPantsStylebox", 2, 2, 0, 2, MixDetectionForm::GetLowerGarmentText);
    oPantsColorbox = AddCombo(tr("Lower Garment Color"), "oPantsColorbox", 2, 3, 0, 20, MixDetectionForm::GetColorText);
    oShoesbox = AddCombo(tr("Shoe Style"), "oShoesbox", 3, 0, 0, 2, MixDetectionForm::GetShoeStyleText);
    oHairstylebox = AddCombo(tr("Hairstyle"), "oHairstylebox", 3, 1, 0, 2, MixDetectionForm::GetHairstyleText);
    oCarryBagbox = AddCombo(tr("Bag Style"), "oCarryBagbox", 3, 2, 0, 2, MixDetectionForm::GetBagStyleText);
    // Has to stay last: it connects the page and resets the combos registered by the AddCombo
    // calls above.
    FinishSetup();
}

// Pairs each query key with its combo and appends them in table order. A combo left on "All" adds
// nothing, so an untouched form yields no items here.
void MixDetectionFace::AppendCriteria(CAlarmQueryCond& c) const
{
    const struct
    {
        int key;
        const CustomBaseComboBox* box;
    } items[] = {{QueryKey::kGender, oGenderbox}, {QueryKey::kAgeGroup, oAgeGroupBox}, {QueryKey::kGlasses, oGlassesBox}, {QueryKey::kSleeve, oJacketSytlebox}, {QueryKey::kUpperColor, oJacketColorbox}, {QueryKey::kLowerType, oPantsStylebox}, {QueryKey::kLowerColor, oPantsColorbox}, {QueryKey::kShoes, oShoesbox}, {QueryKey::kHair, oHairstylebox}, {QueryKey::kBag, oCarryBagbox}};
    for (const auto& i : items)
        AppendCombo(c, i.key, i.box);
}

// Both functions take their own copy of the condition, since the answer comes later and oQueryCond
// may have changed by then. The copy also tells ShowAnswer which start index the answer belongs
// to.
void MixDetectionFace::QueryService(const CAlarmQueryCond& oCond)
{
    RecordKit::Search(
        this,
        [oCond] {
            // The query fills a local result and touches no member of the page; the list is
            // changed only in the answer function.
            MixFound<CStructFaceRecordLogInfo> f;
            CServiceManager* svc = Svc();
            // Without a service manager the result carries kSvcMissing and an empty list, and
            // takes the same way through ShowAnswer as a code from the service.
            f.nCode = svc ? svc->GetFaceRecordByDetail(oCond, f.nTotal, f.list) : kSvcMissing;
            return f;
        },
        [this, oCond](const MixFound<CStructFaceRecordLogInfo>& f) {
            // ShowAnswer builds cards from lstRecord up to m_nRecords, so both must be set before
            // it runs. After a failure neither changes and the cards on screen still match them.
            if (f.nCode == 0) {
                lstRecord = f.list;
                m_nRecords = lstRecord.size();
            }
            ShowAnswer(f.nCode, f.nTotal, oCond);
        });
}

// Reuses the kept card when it is a face card. The cast gives null for a null pointer or another
// type, and then a new card is made; FillTable compares the returned pointer with pKept and
// deletes a card that was not taken.
QWidget* MixDetectionFace::MakeCard(int nIndex, QWidget* pKept, QWidget* parent) const
{
    auto* card = qobject_cast<MixDetectionFaceWig*>(pKept);
    if (!card)
        card = new MixDetectionFaceWig(parent);
    // The card reads the record during this call and keeps no pointer to it, so the list may be
    // replaced later.
    card->SetRecord(&lstRecord[nIndex]);
    return card;
}

// Runs from ShowDetail, which has checked the index and made the dialog beforehand.
void MixDetectionFace::ShowRecord(int nIndex, bool bShowNext, bool bShowLast)
{
    DetailDialog()->ShowFaceRecord(lstRecord[nIndex], bShowNext, bShowLast);
}

// ---- persons and non-motor vehicles

MixDetectionPerson::MixDetectionPerson(QWidget* parent) : MixDetectionSearchPage(5, parent)
{
    setObjectName(QStringLiteral("page_Persion"));
    // Twelve combos fill rows 1 to 3, four pairs each. The order of the calls is also the tab
    // order Qt gives the fields, as each combo is created in turn.
    oAgeGroupBox = AddCombo(tr("Age"), "oAgeGroupBox", 1, 0, 0, 5, MixDetectionForm::GetAgeGroupText);
    oGenderbox = AddCombo(tr("Gender"), "oGenderbox", 1, 1, 0, 2, Gender);
    oJacketStyleBox = AddCombo(tr("Upper Garment Style"), "oJacketStyleBox", 1, 2, 0, 2, MixDetectionForm::GetSleeveText);
    oJacketColorbox = AddCombo(tr("Upper Garment Color"), "oJacketColorbox", 1, 3, 0, 20, MixDetectionForm::GetColorText);
    oSpeedbox = AddCombo(tr("Speed"), "oSpeedbox", 2, 0, 0, 4, MixDetectionForm::GetSpeedText);
    oDirectionBox = AddCombo(tr("Direction"), "oDirectionBox", 2, 1, 0, 9, MixDetectionForm::GetDirectionText);
    oDrivingTypebox = AddCombo(tr("Vehicle Type"), "oDrivingTypebox", 2, 2, 0, 5, MixDetectionForm::GetNonMotorTypeText);
    oPantsStylebox = AddCombo(tr("Lower Garment Style"), "oPantsStylebox", 2, 3, 0, 2, MixDetectionForm::GetLowerGarmentText);
    oPantsColorbox = AddCombo(tr("Lower Garment Color"), "oPantsColorbox", 3, 0, 0, 20, MixDetectionForm::GetColorText);
    oShoesbox = AddCombo(tr("Shoe Style"), "oShoesbox", 3, 1, 0, 2, MixDetectionForm::GetShoeStyleText);
    oHairstylebox = AddCombo(tr("Hairstyle"), "oHairstylebox", 3, 2, 0, 2, MixDetectionForm::GetHairstyleText);
    oCarryBagbox = AddCombo(tr("Bag Style"), "oCarryBagbox", 3, 3, 0, 2, MixDetectionForm::GetBagStyleText);
    // Comes after the last AddCombo, since a combo added later would get neither its list view nor
    // the first reset.
    FinishSetup();
}

// Reads the twelve combos through one table of key and combo; a new criterion needs a row here as
// well as its AddCombo call.
void MixDetectionPerson::AppendCriteria(CAlarmQueryCond& c) const
{
    // Direction goes last, though its combo stands before the vehicle type.
    const struct
    {
        int key;
        const CustomBaseComboBox* box;
    } items[] = {{QueryKey::kGender, oGenderbox}, {QueryKey::kAgeGroup, oAgeGroupBox}, {QueryKey::kSleeve, oJacketStyleBox}, {QueryKey::kUpperColor, oJacketColorbox}, {QueryKey::kLowerType, oPantsStylebox}, {QueryKey::kLowerColor, oPantsColorbox}, {QueryKey::kShoes, oShoesbox}, {QueryKey::kHair, oHairstylebox}, {QueryKey::kBag, oCarryBagbox}, {QueryKey::kSpeed, oSpeedbox}, {QueryKey::kNonMotorType, oDrivingTypebox}, {QueryKey::kMotion, oDirectionBox}};
    for (const auto& i : items)
        AppendCombo(c, i.key, i.box);
}

// Asks for non-motor vehicle records, which also carry the persons. The flow is that of the face
// search: a copied condition, a local result, then the list and its count before ShowAnswer.
void MixDetectionPerson::QueryService(const CAlarmQueryCond& oCond)
{
    RecordKit::Search(
        this,
        [oCond] {
            MixFound<CStructNoMotorVheicleRecordLogInfo> f;
            CServiceManager* svc = Svc();
            f.nCode = svc ? svc->GetNonVehicleRecordByDetail(oCond, f.nTotal, f.list) : kSvcMissing;
            return f;
        },
        [this, oCond](const MixFound<CStructNoMotorVheicleRecordLogInfo>& f) {
            // A failed query skips this, so the former page stays whole behind the error notice.
            if (f.nCode == 0) {
                lstRecord = f.list;
                m_nRecords = lstRecord.size();
            }
            ShowAnswer(f.nCode, f.nTotal, oCond);
        });
}

// Takes over a kept person card or makes a new one. Since a reused card still shows its last
// record, SetRecord has to write every label.
QWidget* MixDetectionPerson::MakeCard(int nIndex, QWidget* pKept, QWidget* parent) const
{
    auto* card = qobject_cast<MixDetectionPersonWig*>(pKept);
    if (!card)
        card = new MixDetectionPersonWig(parent);
    card->SetRecord(&lstRecord[nIndex]);
    return card;
}

// Passes the record on with the two flags for its neighbours; the position itself stays in the
// base class.
void MixDetectionPerson::ShowRecord(int nIndex, bool bShowNext, bool bShowLast)
{
    DetailDialog()->ShowNonVehicleRecord(lstRecord[nIndex], bShowNext, bShowLast);
}

// ---- motor vehicles

MixDetectionVehicle::MixDetectionVehicle(QWidget* parent) : MixDetectionSearchPage(5, parent)
{
    setObjectName(QStringLiteral("page_Vehicle"));
    widplateid = Named<VehiclePlate>("widplateid", this);
    widplateid->setMinimumSize(150, 27);
    // Tall enough for the plate edit and the make buttons the skins draw 28 px high.
    widplateid->setMaximumSize(200, 32);
    widplateid->InitProvince(true);
    // Added with AddField, so the plate is not among the combos that the base class resets;
    // ResetOwnFields clears it, and the vehicle logo too.
    AddField(tr("Plate No."), widplateid, 1, 0);
    VehicleTypeBox = AddCombo(tr("Vehicle Type"), "VehicleTypeBox", 1, 1, 0, 28, VehicleForm::GetVehicleTypeText);
    PlateCorBox = AddCombo(tr("Plate Color"), "PlateCorBox", 1, 2, 0, 19, VehicleForm::GetPlateColorText);
    PlateBox = AddCombo(tr("Plate Type"), "PlateBox", 1, 3, 0, 22, VehicleForm::GetPlateTypeText);
    brandwip = Named<VehicleCarLogo>("brandwip", this);
    brandwip->setMinimumSize(150, 27);
    // Wide enough for "All" and "Select" side by side at the skins' button width.
    brandwip->setMaximumSize(212, 27);
    AddField(tr("Vehicle Logo"), brandwip, 2, 0);
    DriDirectBox = AddCombo(tr("Direction"), "DriDirectBox", 2, 1, 0, 9, MixDetectionForm::GetDirectionText);
    SpeedBox = AddCombo(tr("Speed"), "SpeedBox", 2, 2, 0, 4, MixDetectionForm::GetSpeedText);
    VehicleCorBox = AddCombo(tr("Vehicle Color"), "VehicleCorBox", 3, 0, 0, 19, VehicleForm::GetVehicleColorText);
    // The first reset calls ResetOwnFields, which uses widplateid and brandwip. Both must exist by
    // now, and the call reaches this class's override because its own constructor is running.
    FinishSetup();
}

// Comes first in the condition, ahead of the channel and the other criteria, and is added to every
// vehicle search whatever the form holds.
void MixDetectionVehicle::AppendLeadingItems(CAlarmQueryCond& c) const
{
    RecordKit::AddItem(c, QueryKey::kVehicleSearch, QueryOp::kContains, "1");
}

// The combos give exact codes. The plate and the make follow as text, and each is left out when it
// is empty.
void MixDetectionVehicle::AppendCriteria(CAlarmQueryCond& c) const
{
    AppendCombo(c, QueryKey::kVehicleType, VehicleTypeBox);
    AppendCombo(c, QueryKey::kPlateColor, PlateCorBox);
    AppendCombo(c, QueryKey::kPlateType, PlateBox);
    AppendCombo(c, QueryKey::kMotion, DriDirectBox);
    AppendCombo(c, QueryKey::kSpeed, SpeedBox);
    AppendCombo(c, QueryKey::kVehicleColor, VehicleCorBox);
    std::string plate;
    widplateid->GetPlateNo(plate);
    // Matched with kContains, so a part of the number is enough; the make below is matched with
    // kEqual and must be the same.
    if (!plate.empty())
        RecordKit::AddItem(c, QueryKey::kPlate, QueryOp::kContains, plate);
    QString make;
    brandwip->GetBrand(make);
    if (!make.isEmpty())
        RecordKit::AddItem(c, QueryKey::kMake, QueryOp::kEqual, make);
}

// Called at the end of ResetCriteria, thus by the Reset button, by ClearResults and once while the
// page is set up.
void MixDetectionVehicle::ResetOwnFields()
{
    widplateid->Clear();
    brandwip->Clear();
}

// Asks for motor-vehicle records in the same two steps as the other searches. The first function
// works on its copied condition alone; only the second changes the page.
void MixDetectionVehicle::QueryService(const CAlarmQueryCond& oCond)
{
    RecordKit::Search(
        this,
        [oCond] {
            MixFound<CStructVehicleRecordLogInfo> f;
            CServiceManager* svc = Svc();
            f.nCode = svc ? svc->GetVehicleRecordByDetail(oCond, f.nTotal, f.list) : kSvcMissing;
            return f;
        },
        [this, oCond](const MixFound<CStructVehicleRecordLogInfo>& f) {
            // List and count change together or not at all.
            if (f.nCode == 0) {
                lstRecord = f.list;
                m_nRecords = lstRecord.size();
            }
            ShowAnswer(f.nCode, f.nTotal, oCond);
        });
}

// A kept card of another type fails the cast like a null one and leads to a new card.
QWidget* MixDetectionVehicle::MakeCard(int nIndex, QWidget* pKept, QWidget* parent) const
{
    auto* card = qobject_cast<MixDetectionVehicleWig*>(pKept);
    if (!card)
        card = new MixDetectionVehicleWig(parent);
    // The vehicle card takes a reference where the other two take a pointer; it too reads the
    // record only during the call.
    card->SetRecord(lstRecord[nIndex]);
    return card;
}

// The index counts within the loaded page, not within the whole result.
void MixDetectionVehicle::ShowRecord(int nIndex, bool bShowNext, bool bShowLast)
{
    DetailDialog()->ShowVehicleRecord(lstRecord[nIndex], bShowNext, bShowLast);
}

// ---- cards

MixDetectionFaceWig::MixDetectionFaceWig(QWidget* parent) : QWidget(parent)
{
    // Two pictures of 154 side by side need 308 of the 341 width; the rest is left for margins and
    // spacing.
    QFrame* frame = CardFrame(this, 341, 318);
    auto* v = new QVBoxLayout(frame);
    auto* pics = new QHBoxLayout;
    FacePicLab = CardPictureLabel(frame, "FacePicLab", 154, 186);
    PersonPicLab = CardPictureLabel(frame, "PersonPicLab", 154, 186);
    pics->addWidget(FacePicLab);
    pics->addWidget(PersonPicLab);
    v->addLayout(pics);
    auto* grid = new QGridLayout;
    oPassTimelab = CardValue(frame, "oPassTimelab");
    ChnNamelab = CardValue(frame, "ChnNamelab");
    AgeLab = CardValue(frame, "AgeLab");
    GenderLab = CardValue(frame, "GenderLab");
    CardRow(grid, 0, tr("Alarm Time"), oPassTimelab);
    CardRow(grid, 1, tr("Camera Name"), ChnNamelab);
    CardRow(grid, 2, tr("Age"), AgeLab);
    CardRow(grid, 3, tr("Gender"), GenderLab);
    v->addLayout(grid);
}

// Writes both pictures and all four texts, since the card may come from the page before. The
// pointer must not be null.
void MixDetectionFaceWig::SetRecord(const CStructFaceRecordLogInfo* r)
{
    // The face is fitted into both sides of its label, the person picture beside it by height
    // alone.
    ShowCardPicture(FacePicLab, r->oFacePic.baData, true);
    ShowCardPicture(PersonPicLab, r->oPersonPic.baData, false);
    // The camera id goes along with the time, because the text depends on the camera as well as on
    // the seconds.
    oPassTimelab->SetFullText(MixDetect::TimeText(r->lChnId, r->nTime));
    ChnNamelab->SetFullText(r->strChnName);
    AgeLab->SetFullText(MixDetectionForm::GetAgeGroupText(r->nAgeGroup));
    GenderLab->SetFullText(FaceLibForm::GetGenderText(r->nGender));
}

MixDetectionPersonWig::MixDetectionPersonWig(QWidget* parent) : QWidget(parent)
{
    QFrame* frame = CardFrame(this, 400, 300);
    auto* h = new QHBoxLayout(frame);
    // Narrow enough to leave the five attributes readable five cards abreast.
    PersonPicLab = CardPictureLabel(frame, "PersonPicLab", kPersonPicWidth, 154);
    h->addWidget(PersonPicLab);
    auto* v = new QVBoxLayout;
    oPassTimeLab = CardValue(frame, "oPassTimeLab");
    v->addWidget(oPassTimeLab);
    auto* grid = new QGridLayout;
    oChnNameLab = CardValue(frame, "oChnNameLab");
    AgeLab = CardValue(frame, "AgeLab");
    GenderLab = CardValue(frame, "GenderLab");
    CoatLab = CardValue(frame, "CoatLab");
    TrousersLab = CardValue(frame, "TrousersLab");
    CardRow(grid, 0, tr("Camera Name"), oChnNameLab);
    CardRow(grid, 1, tr("Age"), AgeLab);
    CardRow(grid, 2, tr("Gender"), GenderLab);
    CardRow(grid, 3, tr("Upper Garment"), CoatLab);
    CardRow(grid, 4, tr("Lower Garment"), TrousersLab);
    v->addLayout(grid);
    // Takes the spare height, so the rows stay together at the top instead of spreading over the
    // card.
    v->addStretch();
    h->addLayout(v);
}

// Shows the picture, time and camera of any record, then the attributes of the first person if
// there is one. The pointer must not be null.
void MixDetectionPersonWig::SetRecord(const CStructNoMotorVheicleRecordLogInfo* r)
{
    const QPixmap pix = MixDetect::Decode(r->oNonMotorPic.baData);
    // A null pixmap has height 0 and gets the placeholder. Otherwise the picture is fitted into 84
    // x 154 with its proportions kept: 168 x 200 becomes 84 x 100, and 100 x 400 becomes 38 x 154.
    if (pix.height() > 0)
        MixDetect::ShowScaled(PersonPicLab, pix, pix.size().scaled(QSize(kPersonPicWidth, 154), Qt::KeepAspectRatio));
    else
        MixDetect::ShowFitted(PersonPicLab, QPixmap(QLatin1String(MixDetect::kPicPerson)));
    oPassTimeLab->SetFullText(MixDetect::TimeText(r->lChnId, r->nTime));
    oChnNameLab->SetFullText(r->strChnName);
    if (r->listPersonAttr.isEmpty()) {
        // A vehicle without its rider: nothing of the last card's person stays.
        for (ElidedLabel* l : {AgeLab, GenderLab, CoatLab, TrousersLab})
            l->SetFullText(QString());
        return;
    }
    // Only the first person is shown, even if the record lists more. The empty list has been dealt
    // with above, as first() must not be called on one.
    const CStructPersonAttrInfo& a = r->listPersonAttr.first();
    AgeLab->SetFullText(MixDetectionForm::GetAgeGroupText(a.nAgeGroup));
    GenderLab->SetFullText(FaceLibForm::GetGenderText(a.nGender));
    // Joins colour and sleeve into one text, so five rows are enough for the card.
    CoatLab->SetFullText(MixDetect::GarmentText(MixDetectionForm::GetColorText(a.nUpperColor), MixDetectionForm::GetSleeveText(a.nUpperSleeve)));
    TrousersLab->SetFullText(
        MixDetect::GarmentText(MixDetectionForm::GetColorText(a.nLowerColor), MixDetectionForm::GetLowerGarmentText(a.nLowerType)));
}

MixDetectionVehicleWig::MixDetectionVehicleWig(QWidget* parent) : QWidget(parent)
{
    QFrame* frame = CardFrame(this, 400, 300);
    auto* h = new QHBoxLayout(frame);
    VehiclePicLab = CardPictureLabel(frame, "VehiclePicLab", 100, 160);
    h->addWidget(VehiclePicLab);
    auto* v = new QVBoxLayout;
    label_time = CardValue(frame, "label_time");
    v->addWidget(label_time);
    auto* grid = Boxes::Grid(nullptr, 10);
    // Carries its own style name, so a skin can draw the plate differently from the other values.
    label_plateno = CardValue(frame, "label_plateno", "PlateLabel");
    label_cameraname = CardValue(frame, "label_cameraname");
    label_vehicletype = CardValue(frame, "label_vehicletype");
    label_vehiclecolor = CardValue(frame, "label_vehiclecolor");
    label_direction = CardValue(frame, "label_direction");
    CardRow(grid, 0, tr("Plate No."), label_plateno);
    CardRow(grid, 1, tr("Camera Name"), label_cameraname);
    CardRow(grid, 2, tr("Vehicle Type"), label_vehicletype);
    CardRow(grid, 3, tr("Vehicle Color"), label_vehiclecolor);
    CardRow(grid, 4, tr("Direction"), label_direction);
    v->addLayout(grid);
    v->addStretch();
    h->addLayout(v);
}

// Writes every label of the card, so a reused one keeps nothing of its former record.
void MixDetectionVehicleWig::SetRecord(const CStructVehicleRecordLogInfo& r)
{
    QPixmap pix = MixDetect::Decode(r.oVehiclePic.baData);
    if (pix.isNull())
        pix = QPixmap(QLatin1String(MixDetect::kPicVehicle));
    // The target is 100 x 160 for each picture, the placeholder included; unlike the person card,
    // no size is worked out from the picture's proportions.
    MixDetect::ShowScaled(VehiclePicLab, pix, QSize(100, 160));
    label_time->SetFullText(MixDetect::TimeText(r.lChnId, r.nTime));
    label_plateno->SetFullText(QString::fromStdString(r.strPlateNo));
    label_cameraname->SetFullText(r.strChnName);
    label_vehicletype->SetFullText(VehicleForm::GetVehicleTypeText(r.nVehicleType));
    label_vehiclecolor->SetFullText(VehicleForm::GetVehicleColorText(r.nVehicleColor));
    label_direction->SetFullText(MixDetectionForm::GetDirectionText(r.nDirection));
}
