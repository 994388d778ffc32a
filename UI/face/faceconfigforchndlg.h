#pragma once
// Creates or edits one face monitoring task of one camera: its name, the
// monitoring type, the alarm threshold, remarks and the face libraries of
// the camera's own device. OK writes the task through the service; the
// Monitoring Task tab learns of it from the service's task event.

#include "framework/dialogex.h"

#include "beans/Face.h"

class CustomBaseComboBox;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class FaceLibList;
class MulitLineEdit;
class QSpinBox;
class SliderDisplay;

class FaceConfigForChnDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigForChnDlg(CHN_ID lChnId, COMMON_ID lTaskId, QWidget* parent = nullptr);
    ~FaceConfigForChnDlg() override;

    void SetStyleMode(int nMode);

    CustomEdit* NameEdit() const { return lineEdit_taskname; }
    CustomBaseComboBox* TypeBox() const { return alarmtypecombox; }
    SliderDisplay* Slider() const { return horizontalSlider; }
    QSpinBox* SpinBox() const { return spinBox; }
    MulitLineEdit* RemarksEdit() const { return text_discript; }
    FaceLibList* Libraries() const { return oLibList; }
    CustomMainBtn* OkButton() const { return btnOK; }
    const CFaceTaskInfo& LoadedTask() const { return m_oTaskInfo; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnRefreshLibTree();

private:
    void FillForm();

    CHN_ID m_lChnId;
    CFaceTaskInfo m_oTaskInfo;
    // The code of a task that could not be read: OK then saves nothing.
    int m_nReadCode = 0;
    CustomEdit* lineEdit_taskname = nullptr;
    CustomBaseComboBox* alarmtypecombox = nullptr;
    SliderDisplay* horizontalSlider = nullptr;
    QSpinBox* spinBox = nullptr;
    MulitLineEdit* text_discript = nullptr;
    FaceLibList* oLibList = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
