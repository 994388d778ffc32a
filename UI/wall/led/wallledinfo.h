#pragma once
// "LED Configuration": one LED text window of a wall scene, its place and
// size in output pixels, text, font, size, spacing, alignment, colours,
// transparency and scrolling, offered as far as the wall's controller
// allows. The canvas that opens it answers its questions synchronously (unit
// conversions, the area rules, automatic sizing, the scene's LED counts);
// OK checks everything on a working copy and only a record the service took
// becomes the dialog's own.

#include "framework/dialogex.h"

#include "beans/Wall.h"

#include <QtCore/QRect>

class CustomBaseComboBox;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class MulitLineEdit;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

class WallLedInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit WallLedInfo(QWidget* parent);
    ~WallLedInfo() override;

    void SetLedInfo(COMMON_ID lWallId, CVideoWallLEDBean& oLed, CADUCapability& oCap, int& nWallWidth, int& nWallHeight);
    const CVideoWallLEDBean& GetLedInfo() const { return m_oLed; }
    // The controller reports a maximum font size: pixel sizes, more spacing
    // kinds, separate static and scrolling limits.
    bool IsExtended() const;

    struct Form
    {
        QLabel* label_11 = nullptr;
        CustomEdit* leLeft = nullptr;
        QLabel* label_13 = nullptr;
        CustomEdit* leWidth = nullptr;
        QLabel* label_12 = nullptr;
        CustomEdit* leTop = nullptr;
        QLabel* label_14 = nullptr;
        CustomEdit* leHeight = nullptr;
        QLabel* label = nullptr;
        MulitLineEdit* ledTxt = nullptr;
        QLabel* label_2 = nullptr;
        CustomBaseComboBox* cbxShowMode = nullptr;
        QLabel* label_6 = nullptr;
        CustomBaseComboBox* cbxFontSize = nullptr;
        QFrame* frame_3 = nullptr;
        QSlider* hsFontSize = nullptr;
        CustomEdit* lineEdit = nullptr;
        QLabel* label_9 = nullptr;
        CustomBaseComboBox* cbxFontCap = nullptr;
        QLabel* label_10 = nullptr;
        CustomBaseComboBox* cbxLeftRight = nullptr;
        CustomBaseComboBox* cbxUpDown = nullptr;
        QLabel* label_7 = nullptr;
        QPushButton* btnFontColor = nullptr;
        QLabel* label_8 = nullptr;
        QPushButton* btnBackColor = nullptr;
        QLabel* label_4 = nullptr;
        CustomBaseComboBox* cbxTransparent = nullptr;
        QLabel* label_5 = nullptr;
        QFrame* frame_2 = nullptr;
        QSlider* hsMovingSpeed = nullptr;
        QLabel* label_MovingSpeed = nullptr;
        QLabel* label_3 = nullptr;
        CustomBaseComboBox* cbxMoveMode = nullptr;
        QFrame* frame = nullptr;
        CustomMainBtn* btnOK = nullptr;
        CustomComBtn* btnCancel = nullptr;
    };
    Form* ui = nullptr;

signals:
    void sig_AreaChanged(QRect& oArea);
    void convert_pos_2_pixel(QRect oArea, QRect& oRect);
    void convert_pixel_2_pos(QRect oArea, QRect& oRect);
    void sign_CalcAutoSize(CVideoWallLEDBean& oBean);
    void sign_CheckLedArea(COMMON_ID lLedId, QRect& oArea, bool& bOk);
    void sign_getDLEDCount(qint32& nDCount, qint32& nCount);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void setMovingSpeedValue(int value);
    void setFontSizeValue(int value);
    void setLineEditFontSizeValue();
    void OnLineEditFinished();
    void on_btnFontColor_clicked();
    void on_btnBackColor_clicked();
    void OnCoordTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();
    void OnFontSizeChanged(int index);
    void OnMoveModeChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The refusal text of a record, or empty when it may be sent.
    QString CheckCounts(int nMoveMode) const;
    bool AllCoordsFilled() const;
    QRect TypedPixels() const;
    // A colour chosen in the colour dialog, or -1 on cancel.
    int PickColour(int nCurrent);

    CVideoWallLEDBean m_oLed;
    COMMON_ID m_lWallId = -1;
    CADUCapability m_oCapability;
    int m_nWallWidth = 0;
    int m_nWallHeight = 0;
    int m_nCustomFontSize = -1;
};
