#pragma once
// The output resolutions of decoders and walls, and the small dialog that
// picks the resolution of one decoder output among those it supports.

#include "framework/dialogex.h"

#include "SvcTypes.h"

class CustomBaseComboBox;
class CustomComBtn;
class CustomMainBtn;
class QLineEdit;

class DecoderChnConfig : public DialogEx
{
    Q_OBJECT
public:
    explicit DecoderChnConfig(QWidget* parent = nullptr);
    ~DecoderChnConfig() override;

    // Shows the output's decoder and name and offers its resolutions, the
    // given one chosen when offered.
    void SetChannel(CHN_ID lChnId, int nResolution);
    int GetResolution() const { return m_nResolution; }

    // The text of a resolution code 0 to 26; empty (and logged) otherwise.
    static QString GetResolutionText(int nCode);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QLineEdit* m_pDecoder = nullptr;
    QLineEdit* m_pChannel = nullptr;
    CustomBaseComboBox* m_pReso = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
    int m_nResolution = 27;
};
