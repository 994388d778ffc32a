#pragma once
// One person of a face access terminal's library: name, No., ID No., IC
// card No., remarks and a picture. Mode 0 fills the caller's record (batch
// add, with Next); mode 1 changes a stored person through the service; mode
// 2 only collects the data of a new person (with the add-to-library flag,
// before the caller chooses libraries). Inputs are checked as they are
// typed; finishing needs a name and a No.

#include "framework/dialogex.h"

#include "beans/Face.h"

class ClickedLabel;
class CustomBaseComboBox;
class CustomComBtn;
class CustomMainBtn;
class CustomSecBtn;
class QFrame;
class QLabel;
class QLineEdit;

class AccessLibMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    enum Mode
    {
        ModeAdd = 0,
        ModeEdit = 1,
        ModeCollect = 2
    };

    AccessLibMemberDlg(CFaceInfo& oFace, int nMode, bool bAddToLib, QWidget* parent = nullptr);
    ~AccessLibMemberDlg() override;

    void SetFaceInfo(CFaceInfo& oFace);
    // False, with a note, when the name or the No. is empty.
    bool GetFaceInfo(CFaceInfo& oFace);
    void SetNextEnabled(bool bEnabled);

    QLineEdit* NameEdit() const { return oName; }
    QLineEdit* NoEdit() const { return oPersonCode; }
    QLineEdit* IdNoEdit() const { return oIdNo; }
    QLineEdit* IcCardEdit() const { return oICCard; }
    QLineEdit* RemarksEdit() const { return oRemarks; }
    CustomMainBtn* OkButton() const { return btnOK; }
    CustomSecBtn* NextButton() const { return btnNext; }
    ClickedLabel* PictureLabel() const { return labelPic; }
    QLabel* TipLabel() const { return lblTip; }
    const CFaceInfo& WorkingCopy() const { return m_oCopy; }
    // Takes a picture file as a click on the picture would (tests and the
    // file chooser).
    void ChoosePicture(const QString& strPath);

signals:
    void sigFaceEditInfo(CFaceInfo& oFace);
    void sigEditNext();

public slots:
    void slotBtnOKClicked();
    void slotBtnCancelClicked();
    void slotBtnNextClicked();
    void slotPicBrowerClicked();
    void slotDeletePicClicked();
    void keyPressEvent(QKeyEvent* pEvent) override;
    void slotMemberInfoChanged(QString strText);

private:
    void BuildForm();
    void ShowPicture(const QByteArray& data);

    QFrame* oFrame = nullptr;
    QFrame* oFrameButton = nullptr;
    ClickedLabel* labelPic = nullptr;
    QLineEdit* oName = nullptr;
    QLineEdit* oPersonCode = nullptr;
    QLabel* labType = nullptr;
    CustomBaseComboBox* comboIdType = nullptr;
    QLineEdit* oIdNo = nullptr;
    QLineEdit* oICCard = nullptr;
    QLineEdit* oRemarks = nullptr;
    QLabel* lblTip = nullptr;
    QLabel* lblTipNote2 = nullptr;
    CustomSecBtn* btnNext = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;

    CFaceInfo* m_pFace = nullptr;
    CFaceInfo m_oCopy;
    int m_nMode = ModeAdd;
    bool m_bAddToLib = false;
};
