#pragma once
// "Details" of a live record card: the scene snapshot, camera and time, and
// one pane for the record's kind. The page fills it and answers its
// Previous / Next with the neighbour of the same kind; the dialog keeps no
// record and never moves or shows itself.

#include "analytics/mixdetection_detailparts.h"
#include "analytics/mixdetection_records.h"
#include "framework/dialogex.h"

#include <QtWidgets/QFrame>

class CustomComBtn;
class CustomMainBtn;

class MixDetectLiveFormSnapDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit MixDetectLiveFormSnapDetail(QWidget* parent = nullptr);

    void ShowStructInfo(const MixDetectionRecord& oRecord, bool bShowPre, bool bShowNext);
    void ShowPersonInfo(const CStructPersonInfo& oPerson, bool bShowPre, bool bShowNext);
    void ShowFaceInfo(const CStructFaceInfo& oFace, bool bShowPre, bool bShowNext);
    void ShowNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& oNonMotor, bool bShowPre, bool bShowNext);
    void ShowMotorVehicleInfo(const CStructVehicleInfo& oVehicle, bool bShowPre, bool bShowNext);

    MIXDETECTION_TYPE_E Kind() const { return m_eType; }
    const MixDetect::SceneColumn& Scene() const { return m_scene; }
    QWidget* PersonPane() const { return m_pPersonPane; }
    QWidget* NonMotorPane() const { return m_pNonMotorPane; }
    QWidget* VehiclePane() const { return m_vehicle.pPane; }
    QLabel* PersonTitle() const { return m_pPersonTitle; }
    QLabel* FacePicture() const { return m_pFacePic; }
    QLabel* PersonPicture() const { return m_pPersonPic; }
    QLabel* NonMotorPicture() const { return m_pNonMotorPic; }
    const MixDetect::FieldRow& PersonRow(int nRow) const { return m_personRows[nRow - 1]; }
    const MixDetect::FieldRow& NonMotorRow(int nRow) const { return m_nonMotorRows[nRow - 1]; }
    const MixDetect::VehiclePane& Vehicle() const { return m_vehicle; }
    CustomComBtn* PreButton() const { return btnPre; }
    CustomMainBtn* NextButton() const { return btnNext; }

signals:
    void show_pre(MIXDETECTION_TYPE_E eType);
    void show_next(MIXDETECTION_TYPE_E eType);

private slots:
    void on_btnCancel_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();

private:
    void SwitchMode(MIXDETECTION_TYPE_E eType);
    void SetButtons(bool bShowPre, bool bShowNext);

    MIXDETECTION_TYPE_E m_eType = MIXDETECTION_TYPE_NONE;
    MixDetect::SceneColumn m_scene;
    QWidget* m_pPersonPane = nullptr;
    QLabel* m_pPersonTitle = nullptr;
    QLabel* m_pFacePic = nullptr;
    QLabel* m_pPersonPic = nullptr;
    MixDetect::FieldRow m_personRows[7];
    QWidget* m_pNonMotorPane = nullptr;
    QLabel* m_pNonMotorPic = nullptr;
    MixDetect::FieldRow m_nonMotorRows[6];
    MixDetect::VehiclePane m_vehicle;
    CustomComBtn* btnPre = nullptr;
    CustomMainBtn* btnNext = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
