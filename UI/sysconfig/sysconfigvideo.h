#pragma once
// Settings page "Video" (record 0): processing, default stream, display
// quality, transport, the main stream in a maximised window, short PTZ.

#include "beans/Config.h"

#include <QtWidgets/QWidget>

class CustomBaseComboBox;
class CustomCheck;
class QLabel;
class QRadioButton;

class SysConfigVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigVideo(QWidget* parent);
    ~SysConfigVideo() override;
    void LoadConfig();
    // 0 when written or unchanged, else the service's code.
    int SaveConfig();
    void RestoreDefault();

    CustomBaseComboBox* cbxProcess = nullptr;
    CustomBaseComboBox* cbxStreamtype = nullptr;
    CustomBaseComboBox* cbxDisplay = nullptr;
    CustomBaseComboBox* cbxProto = nullptr;
    CustomBaseComboBox* cbxPolicy = nullptr;
    QRadioButton* radAdaptionStream = nullptr;
    QRadioButton* radDefaultStream = nullptr;
    CustomCheck* cbxMain = nullptr;
    CustomCheck* cbxPTZ = nullptr;
    CustomCheck* cbxIVA = nullptr;
    CustomCheck* cbxGPU = nullptr;

private slots:
    void on_cbxGPU_clicked();
    void OnDefaultStream(bool bOn);

private:
    CVideoParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
    QList<QLabel*> m_gpuLabels;
};
