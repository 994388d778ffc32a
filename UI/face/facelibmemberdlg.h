#pragma once
// One face library member: photo and personal data, in three modes: 0 add
// (a step of the batch add, Next goes on to the host's next face), 1 edit
// (Finish saves through the service; a face in use is shown read-only),
// 2 view only. A face without a date of birth shows an empty date and keeps
// none unless one is picked.

#include "framework/dialogex.h"

#include "beans/Face.h"

class ClickedLabel;
class CustomBaseComboBox;
class CustomComBtn;
class CustomDateTimeEdit;
class CustomEdit;
class CustomMainBtn;
class CustomSecBtn;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

class FaceLibMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceLibMemberDlg(CFaceInfo& oFace, int nMode, QWidget* parent = nullptr);
    ~FaceLibMemberDlg() override;

    void SetFaceInfo(CFaceInfo& oFace);
    void SetNextEnabled(bool bEnabled);
    // Fills the target from the inputs; false (with a note) when a required
    // input is empty.
    bool GetFaceInfo(CFaceInfo& oTarget);
    // Picks the photo at strPath as if chosen in the file dialog.
    void ChoosePhoto(const QString& strPath);

    static const int kModeAdd = 0;
    static const int kModeEdit = 1;
    static const int kModeView = 2;

signals:
    void sig_FaceEditInfo(CFaceInfo& oFace);
    void sig_EditNext();

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnNext_clicked();
    void on_picBrower_clicked();

private:
    void BuildForm();
    void ShowPhoto(QPixmap oPixmap);

    CFaceInfo* m_pFace = nullptr;
    CFaceInfo m_oCopy;
    int m_nMode = 0;

    ClickedLabel* labelPic = nullptr;
    QLabel* lblFaceLib = nullptr;
    QLineEdit* lineFaceLib = nullptr;
    CustomEdit* oName = nullptr;
    CustomDateTimeEdit* dateTimeEdit = nullptr;
    QRadioButton* radioUnidentified = nullptr;
    QRadioButton* radioMale = nullptr;
    QRadioButton* radioFemale = nullptr;
    CustomEdit* oCountry = nullptr;
    CustomBaseComboBox* comboIdType = nullptr;
    CustomEdit* oProvince = nullptr;
    CustomEdit* oIdNo = nullptr;
    CustomEdit* oCity = nullptr;
    QLabel* lab_custom[5] = {};
    QLineEdit* edit_custom[5] = {};
    QLabel* labelNote = nullptr;
    QLabel* lblTip = nullptr;
    QFrame* oFrameButton = nullptr;
    CustomSecBtn* btnNext = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
