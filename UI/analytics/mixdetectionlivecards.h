#pragma once
// The cards of the live page: a record card (person, non-motor vehicle or
// motor vehicle: pictures on the left, six attribute rows on the right) and
// a face card (face and body pictures over age, gender and glasses). Cards
// copy what they show and keep no reference to the record; a card of the
// table is refilled in place with newer records.

#include <QtWidgets/QWidget>

class CStructFaceInfo;
class CStructNonMotorVehicleInfo;
class CStructPersonInfo;
class CStructVehicleInfo;
class MixDetectionRecord;
class ElidedLabel;
class QLabel;

class MixDetectionLiveFormInfo : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionLiveFormInfo(QWidget* parent = nullptr);

    void SetRecord(const MixDetectionRecord& oRecord);
    void SetPersonInfo(const CStructPersonInfo& oPerson);
    void SetNonMotorInfo(const CStructNonMotorVehicleInfo& oNonMotor);
    void SetVehicleInfo(const CStructVehicleInfo& oVehicle);

    QLabel* MainPicture() const { return Main_lab; }
    QLabel* SecondPicture() const { return Second_lab; }
    // Row n (1..6): its title and value.
    QLabel* Title(int nRow) const;
    ElidedLabel* Value(int nRow) const;

private:
    void SetRows(const QStringList& listTitles, const QStringList& listValues);
    void ShowCutout(const QByteArray& baData, const char* szPlaceholder);

    QLabel* Main_lab = nullptr;
    QLabel* Second_lab = nullptr;
    QLabel* m_titles[6] = {};
    // Cut with an ellipsis (whole text as tool tip) in the page's 240-pixel columns.
    ElidedLabel* m_values[6] = {};
};

class MixDetectionLiveFormFaceInfo : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionLiveFormFaceInfo(QWidget* parent = nullptr);

    void SetFaceInfo(const CStructFaceInfo& oFace);

    QLabel* FacePicture() const { return FacePic_lab; }
    QLabel* PersonPicture() const { return PersionPic_lac; }
    QLabel* AgeValue() const { return AgeGroup_lab; }
    QLabel* GenderValue() const { return Gender_Lab; }
    QLabel* GlassesValue() const { return Galsses_lab; }

private:
    QLabel* FacePic_lab = nullptr;
    QLabel* PersionPic_lac = nullptr;
    QLabel* AgeGroup_lab = nullptr;
    QLabel* Gender_Lab = nullptr;
    QLabel* Galsses_lab = nullptr;
};
