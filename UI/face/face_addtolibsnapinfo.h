#pragma once
// The first page of the "Add To Face Lib" wizard: a captured face beside a
// form for the person (name, gender, date of birth, nationality, province,
// city, ID type and number, and the custom attributes switched on). On
// Next the wizard asks the page to check its two required inputs and to
// write everything into its face record.

#include "beans/Common.h"

#include <QtWidgets/QWidget>

class CFaceInfo;

class ClickedLabel;
class CustomBaseComboBox;
class CustomDateTimeEdit;
class CustomEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

class FaceAddToLibSnapInfo : public QWidget
{
    Q_OBJECT
public:
    FaceAddToLibSnapInfo(const CPicFile& oSnapshot, QWidget* parent = nullptr);

    // Checks the name and the ID number (a pop-up names what is missing)
    // and writes the form into the record; false leaves its attribute
    // values empty and the rest unchanged.
    bool GetFaceInfo(CFaceInfo& oFace);
    // The fitted size of a picture in the 160 x 190 frame.
    static QSize FitSize(const QSize& picture);

    // The form's inputs, for the wizard's tests.
    CustomEdit* NameEdit() const { return oName; }
    CustomEdit* IdNoEdit() const { return oIdNo; }
    CustomDateTimeEdit* BirthEdit() const { return dateTimeEdit; }
    CustomBaseComboBox* IdTypeCombo() const { return comboIdType; }
    QRadioButton* GenderButton(int nGender) const;
    QLineEdit* CustomEditOf(int nSlot) const { return nSlot >= 1 && nSlot <= 5 ? m_pCustomEdit[nSlot - 1] : nullptr; }
    QLabel* CustomLabelOf(int nSlot) const { return nSlot >= 1 && nSlot <= 5 ? m_pCustomLabel[nSlot - 1] : nullptr; }
    ClickedLabel* PictureLabel() const { return labelPic; }
    QGridLayout* Grid() const { return gridLayout; }

private:
    void InitForm();
    void InitIdTypes();
    void ShowPicture();

    CPicFile m_oSnapshot;
    QGridLayout* gridLayout = nullptr;
    QFrame* framepic = nullptr;
    ClickedLabel* labelPic = nullptr;
    CustomEdit* oName = nullptr;
    CustomEdit* oCountry = nullptr;
    CustomEdit* oProvince = nullptr;
    CustomEdit* oCity = nullptr;
    CustomEdit* oIdNo = nullptr;
    CustomDateTimeEdit* dateTimeEdit = nullptr;
    CustomBaseComboBox* comboIdType = nullptr;
    QRadioButton* radioUnidentified = nullptr;
    QRadioButton* radioMale = nullptr;
    QRadioButton* radioFemale = nullptr;
    QLabel* m_pCustomLabel[5] = {};
    QLineEdit* m_pCustomEdit[5] = {};
};
