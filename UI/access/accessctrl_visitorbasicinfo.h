#pragma once
// A visitor's basic information: name, ID type and number, gender, phone,
// number of visitors, organisation, the person to visit (searched among the
// registered persons) with that person's department, remarks and up to six
// photos, one shown large. The form converts between its fields and a
// CAcsPersonInfo; it saves nothing itself. Show type 1 makes it read-only
// for good.

#include "beans/Access.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QWidget>

#include <list>

class CbxIdType;
class CustomBaseComboBox;
class CustomEdit;
class ImageAddWdt;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class AccessCtrlVisitorBasicInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorBasicInfo(QWidget* parent = nullptr);
    ~AccessCtrlVisitorBasicInfo() override;

    void SetShowType(int type);
    int ShowType() const { return m_nShowType; }
    void SetReadOnly();
    void SetPersonInfo(const CAcsPersonInfo& info);
    void GetPersonInfo(CAcsPersonInfo& info);
    bool CheckInput();
    void GetVisitorName(QString& name) const;
    unsigned int GetPersonId() const { return m_nPersonId; }
    void ResetData();

    CustomEdit* NameEdit() const { return lineEdit_name; }
    QLineEdit* IdNumberEdit() const { return lineEdit_IdNumber; }
    CbxIdType* IdTypeBox() const { return comboBox_IdType; }
    QLineEdit* VisitorNumEdit() const { return lineEdit_visitorNum; }
    QLineEdit* OrganizationEdit() const { return lineEdit_visitorCom; }
    QLineEdit* PhoneEdit() const { return lineEdit_TelNumber; }
    QTextEdit* RemarksEdit() const { return textEdit_describe; }
    CustomBaseComboBox* PersonToVisitBox() const { return cbx_intervieweeName; }
    QLineEdit* DepartmentEdit() const { return lineEdit_IntervieweeDepart; }
    QPushButton* SearchButton() const { return btnSearchByName; }
    QRadioButton* FemaleButton() const { return radioButton_female; }
    ImageAddWdt* PhotoStrip() const { return PicWdt; }
    QLabel* MajorPhotoLabel() const { return label_mainPic; }

private slots:
    void OnChangeMajorPic(QByteArray bytes);
    void OnCbxItemSelect(int index);
    void OnBtnSearchByName();
    void OnInitMajorPic();

private:
    void BuildForm();
    void ShowPersonsToVisit(const std::list<CAcsPersonBasicInfo>& listPerson);

    unsigned int m_nPersonId = 0;
    int m_nShowType = 0;
    std::list<CAcsPersonBasicInfo> m_listFound;
    // An ID type code of a stored record that the type list does not offer:
    // written back as it was unless the operator picks another type.
    int m_nKeptIdType = -1;

    QFrame* frameTop = nullptr;
    CustomEdit* lineEdit_name = nullptr;
    QLineEdit* lineEdit_visitorNum = nullptr;
    CbxIdType* comboBox_IdType = nullptr;
    QLineEdit* lineEdit_visitorCom = nullptr;
    QLineEdit* lineEdit_IdNumber = nullptr;
    CustomBaseComboBox* cbx_intervieweeName = nullptr;
    QPushButton* btnSearchByName = nullptr;
    QRadioButton* radioButton_male = nullptr;
    QRadioButton* radioButton_female = nullptr;
    QLineEdit* lineEdit_IntervieweeDepart = nullptr;
    QLineEdit* lineEdit_TelNumber = nullptr;
    QTextEdit* textEdit_describe = nullptr;
    ImageAddWdt* PicWdt = nullptr;
    QLabel* label_mainPic = nullptr;
};
