#pragma once
// Configuration of the cameras of one encoding device: the picture settings
// of a camera with its live preview (Image tab, written as they change) and
// its main, sub and third streams within what the camera can do (Encoding
// tab, written by Save). Opened modally from the device lists for an online
// device; a recorder offers its cameras that are online.
//
// The dialog talks to the service on the GUI thread: each call is a read or
// write of one camera's settings.

#include "beans/Device.h"

#include <QtWidgets/QDialog>

#include <list>

// What the bit-rate and I-frame edits take.
namespace EncodeLimits {
const int kMinBitRate = 128;
const int kMaxBitRate = 16384;
const int kMinIFrame = 5;
const int kMaxIFrame = 250;
} // namespace EncodeLimits

class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomMainBtn;
class QComboBox;
class QFrame;
class QLabel;
class QTabWidget;
class SliderDisplay;
class WidgetTitle;

// The widgets of the dialog, by the object names they carry.
struct CDevEncodeCfgForm
{
    // The controls of one stream panel (main, sub, third).
    struct Stream
    {
        QFrame* frame = nullptr;       // frameMain, frameSub, frameThird
        CustomCheck* enable = nullptr; // none for the main stream
        QLabel* title = nullptr;
        QFrame* content = nullptr; // frameMainLayout ...
        CustomBaseComboBox* codec = nullptr;
        CustomBaseComboBox* resolution = nullptr;
        CustomBaseComboBox* frameRate = nullptr;
        CustomEdit* bitRate = nullptr;
        CustomBaseComboBox* bitRateType = nullptr;
        QLabel* iFrameCaption = nullptr;
        CustomEdit* iFrame = nullptr;
        QLabel* iFrameRange = nullptr;
        QLabel* smartCaption = nullptr;
        CustomBaseComboBox* smart = nullptr;
        QLabel* gopCaption = nullptr;
        CustomBaseComboBox* gop = nullptr;
        SliderDisplay* quality = nullptr;
        QLabel* smoothCaption = nullptr;
        SliderDisplay* smoothing = nullptr;
        QLabel* smoothClear = nullptr;
        QLabel* smoothSmooth = nullptr;
    };

    WidgetTitle* widget = nullptr;
    QFrame* frameDevCbx = nullptr;
    QComboBox* oNvrChanlistcombo = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* oImageTab = nullptr;
    QWidget* oEncodeTab = nullptr;
    QFrame* frame_image = nullptr;
    QFrame* frame_5 = nullptr;
    // Brightness, saturation, contrast, sharpness, 2D and 3D noise reduction.
    SliderDisplay* imageSliders[6] = {};
    QLabel* imageLabels[6] = {};
    QLabel* oImageRotationlabel = nullptr;
    CustomBaseComboBox* oMirrorCombox = nullptr;
    Stream streams[3];
    QFrame* sectionMarks[3] = {}; // frame_6, frame_7, frame_8
    QFrame* frameEnTabSave = nullptr;
    CustomMainBtn* oEncodeCfgBtn = nullptr;

    void setupUi(QDialog* pDialog);
    void retranslateUi(QDialog* pDialog);
};

class CDevEncodeCfg : public QDialog
{
    Q_OBJECT
public:
    explicit CDevEncodeCfg(QWidget* parent = nullptr);
    ~CDevEncodeCfg() override;

    void SetDevice(const CDeviceBean& oDev);

    // The bit-rate rule of the Encoding tab (Kbps).
    static int BaseBitRate(const QString& strResolution);
    static int SuggestBitRate(int nBase, int nCodec, int nFrameRate, int nSmartCodec, const QString& strResolution);

    // For tests and the gallery.
    const CDevEncodeCfgForm& Form() const { return *ui; }
    CHN_ID CurrentChannel() const { return m_lChnId; }
    bool ImageLoaded() const { return m_nImageLoaded != 0; }
    bool EncodeLoaded() const { return m_nEncodeLoaded != 0; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // The dialog.
    void closeWdtSlot();
    void OnChannelChanged(int nIndex);
    void OnTabIndexChanged(int nIndex);
    void slotSetEnableSubPanel();
    void slotSetEnableThirdPanel();
    // The Image tab.
    void brightReleaseSlot();
    void brightPressSlot();
    void brightChangedSlot();
    void saturationReleaseSlot();
    void saturationPressSlot();
    void saturationChangedSlot();
    void contrastReleaseSlot();
    void contrastPressSlot();
    void contrastChangedSlot();
    void sharpReleaseSlot();
    void sharpPressSlot();
    void sharpChangedSlot();
    void denoise2DReleaseSlot();
    void denoise2DPressSlot();
    void denoise2DChangedSlot();
    void denoise3DReleaseSlot();
    void denoise3DPressSlot();
    void denoise3DChangedSlot();
    void mirrorChangedSlot();
    // The Encoding tab.
    void encFmt_1_ChangedSlot();
    void encMode_1_ChangedSlot();
    void resolution_1_ChangedSlot();
    void frameRate_1_ChangedSlot();
    void smartCodecSet_1_ChangedSlot();
    void resetMainbyteByOtherparameter();
    void encFmt_2_ChangedSlot();
    void encMode_2_ChangedSlot();
    void resolution_2_ChangedSlot();
    void frameRate_2_ChangedSlot();
    void smartCodecSet_2_ChangedSlot();
    void resetSubbyteByOtherparameter();
    void encFmt_3_ChangedSlot();
    void encMode_3_ChangedSlot();
    void resolution_3_ChangedSlot();
    void frameRate_3_ChangedSlot();
    void smartCodecSet_3_ChangedSlot();
    void resetThirdbyteByOtherparameter();
    void onSubStateChanged(bool bChecked);
    void onThirdStateChanged(bool bChecked);
    void on_oEncodeCfgBtn_clicked();

private:
    void FillChannelChooser();
    void DisconnectTabSignals();
    void ShowError(const QString& strText);

    // Image tab.
    void FillRotationList();
    int LoadImageTab();
    void SaveImageInfo();
    // Connects (or disconnects) the tab's controls to their slots.
    void WireImageSignals(bool bConnect);
    // The slot that writes the settings when this slider's value changes.
    static void (CDevEncodeCfg::*ImageChangedSlot(int nSlider))();
    void ImagePressed(int nSlider);
    void ImageReleased(int nSlider);
    void ImageChanged(int nSlider);
    void StopPreview();

    // Encoding tab.
    int LoadEncodeTab();
    void FillEncodeControls();
    void FillMainFrameRates(int nMax);
    void FillSubFrameRates(int nMax);
    void FillThirdFrameRates(int nMax);
    void FillFrameRates(int nStream, int nMax);
    void FillBitRateTypes();
    void ApplyMjpegLimits();
    void CollectStreamInfo();
    void SaveEncodeInfo();
    // A stream the device will take whose bit rate or I frame interval the
    // user can fill but left empty or out of its range: the note naming
    // stream, field and range, which a save posts instead of sending a value
    // the device refuses (or another value than the one typed).
    QString EncodeFieldFault(QWidget** ppField = nullptr) const;
    void WireEncodeSignals(bool bConnect);
    void CodecChanged(int nStream);
    void BitRateTypeChanged(int nStream);
    void SmartCodecChanged(int nStream);
    void SuggestBitRateOf(int nStream);
    void ForceVbr(int nStream);
    void SetEncodeLoaded(int nLoaded);

    CDevEncodeCfgForm* ui = nullptr;
    // The whole 64-bit id: a recorder's cameras share their low 32 bits.
    CHN_ID m_lChnId = 0;
    bool m_bHasChannel = false;
    CImageBean m_oImage;
    tagVideoStreamInfoList m_oStreams;
    tagVideoCapabilityInfo m_oCapability;
    tagVideoModeInfo m_oMode;
    CDeviceBean m_oDev;
    std::list<CChannelBean> m_listDevChn;
    std::list<CChannelBean> m_listOfferedChn;
    // Highest frame rates: H.264 / H.265 for main, sub, third, then MJPEG.
    int m_nFrameRateLimit[6] = {30, 30, 30, 5, 5, 5};
    int m_nImageLoaded = 0;
    int m_nEncodeLoaded = 0;
    bool m_bImageLoading = false;
    // The window the preview plays in, stopped before the next one starts.
    N_HWND m_hPreview = nullptr;
};
