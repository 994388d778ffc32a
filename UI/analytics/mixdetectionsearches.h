/*
 * Declares the search pages and cards that plug into MixDetectionSearchPage. The base class runs
 * the form, the paging and the table; each page here supplies its criteria, its service call, its
 * record list and its cards through the overrides. A card is a plain view: SetRecord copies texts
 * and pictures into its labels, and the same card can be filled again for another record.
 */
#pragma once
// The three record searches of the detection records: faces (four cards a
// row), persons with non-motor vehicles and motor vehicles (five a row),
// and their result cards.

#include "analytics/mixdetectionsearchpage.h"
#include "beans/Struct.h"

#include <QtCore/QList>

class CustomBaseComboBox;
class ElidedLabel;
class QLabel;
class VehicleCarLogo;
class VehiclePlate;

// Searches face records. The list holds one page of results at a time, and the base class refers
// to its entries by index.
class MixDetectionFace : public MixDetectionSearchPage
{
    Q_OBJECT
public:
    // Builds the whole form and ends with FinishSetup, so the page is ready for use once
    // constructed.
    explicit MixDetectionFace(QWidget* parent = nullptr);
    // Refers to the live list: the next successful answer or ClearResults changes what the caller
    // sees.
    const QList<CStructFaceRecordLogInfo>& Records() const { return lstRecord; }

protected:
    void AppendCriteria(CAlarmQueryCond& c) const override;
    // Returns before the answer is there; the list changes later, in the answer function.
    void QueryService(const CAlarmQueryCond& oCond) override;
    // Empties the list only; ClearResults sets m_nRecords to 0 right after it.
    void ClearRecords() override { lstRecord.clear(); }
    // Returns either pKept, filled anew, or a new card with the given parent; the caller handles a
    // pKept that was not used.
    QWidget* MakeCard(int nIndex, QWidget* pKept, QWidget* parent) const override;
    void ShowRecord(int nIndex, bool bShowNext, bool bShowLast) override;
    // Applied when the dialog opens. Stepping through records while it is visible leaves its size
    // alone.
    QSize DetailSize() const override { return QSize(900, 551); }

private:
    // Must hold at least m_nRecords entries whenever the table is filled or a record is opened.
    QList<CStructFaceRecordLogInfo> lstRecord;
    CustomBaseComboBox* oGenderbox = nullptr;
    CustomBaseComboBox* oAgeGroupBox = nullptr;
    CustomBaseComboBox* oGlassesBox = nullptr;
    CustomBaseComboBox* oJacketSytlebox = nullptr;
    CustomBaseComboBox* oJacketColorbox = nullptr;
    CustomBaseComboBox* oPantsStylebox = nullptr;
    CustomBaseComboBox* oPantsColorbox = nullptr;
    CustomBaseComboBox* oShoesbox = nullptr;
    CustomBaseComboBox* oHairstylebox = nullptr;
    CustomBaseComboBox* oCarryBagbox = nullptr;
};

// Searches persons and non-motor vehicles through one record type. The person attributes are a
// list in the record and may be empty, so code that reads them has to check first.
class MixDetectionPerson : public MixDetectionSearchPage
{
    Q_OBJECT
public:
    explicit MixDetectionPerson(QWidget* parent = nullptr);
    const QList<CStructNoMotorVheicleRecordLogInfo>& Records() const { return lstRecord; }

protected:
    void AppendCriteria(CAlarmQueryCond& c) const override;
    // Stores the records and their count only when the service reports success.
    void QueryService(const CAlarmQueryCond& oCond) override;
    void ClearRecords() override { lstRecord.clear(); }
    QWidget* MakeCard(int nIndex, QWidget* pKept, QWidget* parent) const override;
    void ShowRecord(int nIndex, bool bShowNext, bool bShowLast) override;
    QSize DetailSize() const override { return QSize(852, 551); }

private:
    QList<CStructNoMotorVheicleRecordLogInfo> lstRecord;
    CustomBaseComboBox* oAgeGroupBox = nullptr;
    CustomBaseComboBox* oGenderbox = nullptr;
    CustomBaseComboBox* oJacketStyleBox = nullptr;
    CustomBaseComboBox* oJacketColorbox = nullptr;
    CustomBaseComboBox* oSpeedbox = nullptr;
    CustomBaseComboBox* oDirectionBox = nullptr;
    CustomBaseComboBox* oDrivingTypebox = nullptr;
    CustomBaseComboBox* oPantsStylebox = nullptr;
    CustomBaseComboBox* oPantsColorbox = nullptr;
    CustomBaseComboBox* oShoesbox = nullptr;
    CustomBaseComboBox* oHairstylebox = nullptr;
    CustomBaseComboBox* oCarryBagbox = nullptr;
};

// Searches motor vehicles. Besides the combos it has a plate field and a logo chooser, which need
// their own reset and their own way into the query.
class MixDetectionVehicle : public MixDetectionSearchPage
{
    Q_OBJECT
public:
    explicit MixDetectionVehicle(QWidget* parent = nullptr);
    const QList<CStructVehicleRecordLogInfo>& Records() const { return lstRecord; }
    // The page owns the plate field and the chooser; callers get them for use, not for deletion.
    VehiclePlate* PlateInput() const { return widplateid; }
    VehicleCarLogo* MakeChooser() const { return brandwip; }

protected:
    // Separate from AppendCriteria because its item has to stand before the channel in the
    // condition.
    void AppendLeadingItems(CAlarmQueryCond& c) const override;
    void AppendCriteria(CAlarmQueryCond& c) const override;
    // Clears the two fields that are not combos; the base class resets the rest.
    void ResetOwnFields() override;
    void QueryService(const CAlarmQueryCond& oCond) override;
    void ClearRecords() override { lstRecord.clear(); }
    QWidget* MakeCard(int nIndex, QWidget* pKept, QWidget* parent) const override;
    void ShowRecord(int nIndex, bool bShowNext, bool bShowLast) override;
    QSize DetailSize() const override { return QSize(924, 551); }

private:
    QList<CStructVehicleRecordLogInfo> lstRecord;
    VehiclePlate* widplateid = nullptr;
    VehicleCarLogo* brandwip = nullptr;
    CustomBaseComboBox* VehicleTypeBox = nullptr;
    CustomBaseComboBox* PlateCorBox = nullptr;
    CustomBaseComboBox* PlateBox = nullptr;
    CustomBaseComboBox* DriDirectBox = nullptr;
    CustomBaseComboBox* SpeedBox = nullptr;
    CustomBaseComboBox* VehicleCorBox = nullptr;
};

// Result cards: a white frame with the record's picture and its texts.
class MixDetectionFaceWig : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionFaceWig(QWidget* parent = nullptr);
    // Needs a valid record, but only for the length of the call.
    void SetRecord(const CStructFaceRecordLogInfo* pRecord);
    QLabel* FacePicture() const { return FacePicLab; }
    QLabel* PersonPicture() const { return PersonPicLab; }

private:
    QLabel* FacePicLab = nullptr;
    QLabel* PersonPicLab = nullptr;
    ElidedLabel* oPassTimelab = nullptr;
    ElidedLabel* ChnNamelab = nullptr;
    ElidedLabel* AgeLab = nullptr;
    ElidedLabel* GenderLab = nullptr;
};

// Card with one picture and the attributes of the first person; these four values go blank when
// the record lists no person.
class MixDetectionPersonWig : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionPersonWig(QWidget* parent = nullptr);
    // Safe to call repeatedly on one card, as each call sets every label.
    void SetRecord(const CStructNoMotorVheicleRecordLogInfo* pRecord);
    QLabel* Picture() const { return PersonPicLab; }
    ElidedLabel* CoatValue() const { return CoatLab; }

private:
    QLabel* PersonPicLab = nullptr;
    ElidedLabel* oPassTimeLab = nullptr;
    ElidedLabel* oChnNameLab = nullptr;
    ElidedLabel* AgeLab = nullptr;
    ElidedLabel* GenderLab = nullptr;
    ElidedLabel* CoatLab = nullptr;
    ElidedLabel* TrousersLab = nullptr;
};

// Card of a motor vehicle, with the plate in a style of its own. It shows a placeholder when the
// record has no usable picture.
class MixDetectionVehicleWig : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionVehicleWig(QWidget* parent = nullptr);
    void SetRecord(const CStructVehicleRecordLogInfo& oRecord);
    QLabel* Picture() const { return VehiclePicLab; }
    ElidedLabel* PlateValue() const { return label_plateno; }

private:
    QLabel* VehiclePicLab = nullptr;
    ElidedLabel* label_time = nullptr;
    ElidedLabel* label_plateno = nullptr;
    ElidedLabel* label_cameraname = nullptr;
    ElidedLabel* label_vehicletype = nullptr;
    ElidedLabel* label_vehiclecolor = nullptr;
    ElidedLabel* label_direction = nullptr;
};
