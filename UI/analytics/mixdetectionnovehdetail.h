#pragma once
// "Details" of a search result: the scene snapshot, camera and time beside
// a pane for the record's kind (a face pane with the person pane, the
// ten-row person pane, or the motor-vehicle pane). The search form that
// owns it holds the results and the position and answers Previous / Next.

#include "analytics/mixdetection_detailparts.h"
#include "framework/dialogex.h"

class CStructFaceRecordLogInfo;
class CStructNoMotorVheicleRecordLogInfo;
class CStructVehicleRecordLogInfo;
class CustomComBtn;
class CustomMainBtn;
class CustomSecBtn;

class MixDetectionNoVehDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit MixDetectionNoVehDetail(QWidget* parent = nullptr);

    void ShowNonVehicleRecord(const CStructNoMotorVheicleRecordLogInfo& oRecord, bool bShowNext, bool bShowLast);
    void ShowFaceRecord(const CStructFaceRecordLogInfo& oRecord, bool bShowNext, bool bShowLast);
    void ShowVehicleRecord(const CStructVehicleRecordLogInfo& oRecord, bool bShowNext, bool bShowLast);

    const MixDetect::SceneColumn& Scene() const { return m_scene; }
    QWidget* FacePane() const { return m_pFacePane; }
    QWidget* PersonPane() const { return m_pPersonPane; }
    const MixDetect::VehiclePane& Vehicle() const { return m_vehicle; }
    QLabel* FacePicture() const { return m_pFacePic; }
    QLabel* PersonPicture() const { return m_pPersonPic; }
    const MixDetect::FieldRow& PersonRow(int nRow) const { return m_personRows[nRow - 1]; }
    const MixDetect::FieldRow& FaceRow(int nRow) const { return m_faceRows[nRow - 1]; }
    CustomSecBtn* LastButton() const { return LastBtn; }
    CustomMainBtn* NextButton() const { return NextBtn; }

signals:
    void sig_next();
    void sig_last();

private slots:
    void on_LastBtn_clicked();
    void on_NextBtn_clicked();
    void on_CloseBtn_clicked();

private:
    enum Mode
    {
        kModePerson,
        kModeFace,
        kModeVehicle
    };
    void SwitchMode(Mode eMode);
    // The record's kind, scene, source and time.
    void ShowScene(Mode eMode, const CAlarmSnapshotPic& oScene, const char* szPlaceholder, const QString& strSource,
                   CHN_ID lChnId, unsigned int nTime);
    void ShowPersonValues(const QStringList& listValue);
    void SetButtons(bool bShowNext, bool bShowLast);

    MixDetect::SceneColumn m_scene;
    MixDetect::VehiclePane m_vehicle;
    QWidget* m_pFacePane = nullptr;
    QLabel* m_pFacePic = nullptr;
    MixDetect::FieldRow m_faceRows[3];
    QWidget* m_pPersonPane = nullptr;
    QLabel* m_pPersonPic = nullptr;
    MixDetect::FieldRow m_personRows[10];
    CustomSecBtn* LastBtn = nullptr;
    CustomMainBtn* NextBtn = nullptr;
    CustomComBtn* CloseBtn = nullptr;
};
