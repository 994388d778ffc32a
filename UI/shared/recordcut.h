#pragma once
// The clip dialog: one stretch of one channel's recording, downloaded at the
// chosen speed. It only asks the service for the download; the task window
// shows the task and its progress.

#include "framework/dialogex.h"

#include "SvcTypes.h"
#include "beans/Config.h"

class CustomComBtn;
class CustomDateTimeEdit;
class CustomEdit;
class CustomMainBtn;
class QRadioButton;

class RecordCut : public DialogEx
{
    Q_OBJECT
public:
    // Times are the channel's device times.
    RecordCut(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, int nSrc, int nType, QWidget* parent);

    void SetTimeEditable(bool bEditable);

    CHN_ID GetChnId() const { return lChnId; }
    int GetSrc() const { return nSrc; }
    int GetType() const { return nType; }
    CustomDateTimeEdit* StartEdit() const { return oStartTime; }
    CustomDateTimeEdit* EndEdit() const { return oEndTime; }
    CustomEdit* CameraName() const { return oCameraName; }
    QRadioButton* HighButton() const { return oHigh; }
    QRadioButton* LowButton() const { return oLow; }
    QRadioButton* InstantButton() const { return oInstant; }
    CustomMainBtn* OkButton() const { return btnDownloadCut; }

public slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    CHN_ID lChnId;
    int nSrc;
    int nType;

    CustomEdit* oCameraName = nullptr;
    CustomDateTimeEdit* oStartTime = nullptr;
    CustomDateTimeEdit* oEndTime = nullptr;
    QRadioButton* oInstant = nullptr;
    QRadioButton* oHigh = nullptr;
    QRadioButton* oLow = nullptr;
    CustomMainBtn* btnDownloadCut = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
