#pragma once
// "Pass-Thru Details": one pass at a face access terminal: the face snapshot
// beside the matched person's library photo, camera and time, the person's
// data, mask and temperature, and the scene picture with the face framed,
// which opens full screen. Previous and Next ask the caller for the
// neighbouring record; the caller loads it with SetRecordInfo.

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtGui/QPixmap>

class CFaceRecordLogInfo;

class CustomComBtn;
class CustomLabel;
class CustomMainBtn;
class CustomSecBtn;
class PictureFullScreen;
class QLabel;
class QLineEdit;

class AccessRecordDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessRecordDetail(QWidget* parent = nullptr);
    ~AccessRecordDetail() override;

    void InitForm(bool bShowPreNext);
    // Mode 2: the pictures come with the record; mode 1: the scene picture
    // is fetched from the device.
    void SetRecordInfo(CFaceRecordLogInfo& oRecord, int nMode);

    // The face box in pixels of a picture of that size (corners inclusive).

    QLineEdit* NameEdit() const { return oName; }
    QLineEdit* NoEdit() const { return oPersonCode; }
    QLineEdit* IdNoEdit() const { return oIDNo; }
    QLineEdit* IcCardEdit() const { return oICNumberEdit; }
    QLineEdit* RemarkEdit() const { return oRemark; }
    QLineEdit* MaskEdit() const { return oMaskEdit; }
    QLineEdit* TemperatureEdit() const { return oTemperatureEdit; }
    CustomLabel* SnapLabel() const { return snapLabel; }
    QLabel* LibraryLabel() const { return libLabel; }
    CustomMainBtn* ShowOriginalButton() const { return btnShowOrgPic; }
    const QPixmap& ScenePicture() const { return m_scene; }
    bool LibraryPhotoShown() const { return m_bLibPhoto; }

signals:
    void sigShowRecordDetail(bool bShowPreNext, COMMON_ID lAlarmId, int lEventType);

public slots:
    void slotBtnPreClicked();
    void slotBtnNextClicked();
    void slotBtnCancelClicked();
    void slotShowOrgPicClicked();

private:
    void BuildForm();

    PictureFullScreen* m_pViewer = nullptr;
    long long m_lRecordId = 0;
    int m_nRecordKind = 0;
    QPixmap m_scene;
    bool m_bLibPhoto = false;

    CustomLabel* snapLabel = nullptr;
    QLabel* libLabel = nullptr;
    QLineEdit* cameraName = nullptr;
    QLineEdit* snapTime = nullptr;
    QLineEdit* oName = nullptr;
    QLineEdit* oPersonCode = nullptr;
    QLineEdit* oIDNo = nullptr;
    QLineEdit* oICNumberEdit = nullptr;
    QLineEdit* oRemark = nullptr;
    QLineEdit* oMaskEdit = nullptr;
    QLineEdit* oTemperatureEdit = nullptr;
    QLabel* labelCelsius = nullptr;
    QLabel* labelFahrenheit = nullptr;
    CustomMainBtn* btnShowOrgPic = nullptr;
    CustomSecBtn* btnPre = nullptr;
    CustomMainBtn* btnNext = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
