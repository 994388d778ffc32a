#pragma once
// The "Video Settings" dialog of one channel: brightness, saturation,
// contrast and sharpness (0..255, 128 neutral), each change sent at once and
// kept; "Reset" sends 128 for all four once.

#include "framework/dialogex.h"

#include "beans/Device.h"
#include "SvcTypes.h"

class ImageSlider;
class QLineEdit;
class QPushButton;

class ImageEnhance : public DialogEx
{
    Q_OBJECT
public:
    ImageEnhance(CHN_ID lChnId, QWidget* parent);
    ~ImageEnhance() override;
    CHN_ID GetChnId() const { return lChnId; }

    // Sends run one after another on one worker, so the last change is the
    // one in force; tests wait for them here.
    static void WaitForSends();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btndefaultvalue_clicked();
    void SetImageEnhanceInfo();
    void SetImageValue();

private:
    void BuildForm();
    void Connect(bool bOn);
    void ShowValues();
    void Send();

    CHN_ID lChnId;
    CImageEnhanceInfo m_oInfo;
    ImageSlider* m_pSliders[4] = {};
    QLineEdit* m_pEdits[4] = {};
    QPushButton* btndefaultvalue = nullptr;
    QPushButton* btnClose = nullptr;
};
