// The Image tab: the camera's live picture and its picture settings, each
// change written at once (a slider drag once, when the handle is let go).
#include "cdevencodecfg.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QTabWidget>

namespace {

using Slot = void (CDevEncodeCfg::*)();

enum ImageSlider
{
    Bright,
    Saturation,
    Contrast,
    Sharp,
    Denoise2D,
    Denoise3D
};

} // namespace

void CDevEncodeCfg::FillRotationList()
{
    const QString degree = QStringLiteral("\u00B0");
    ui->oMirrorCombox->addItem(tr("Normal"), 0);
    ui->oMirrorCombox->addItem(tr("Flip Vertical"), 1);
    ui->oMirrorCombox->addItem(tr("Flip Horizontal"), 2);
    ui->oMirrorCombox->addItem(tr("180%1").arg(degree), 3);
    ui->oMirrorCombox->addItem(tr("90%1 Clockwise").arg(degree), 4);
    ui->oMirrorCombox->addItem(tr("90%1 Anti-clockwise").arg(degree), 5);
}

int CDevEncodeCfg::LoadImageTab()
{
    // Making the tab current reaches OnTabIndexChanged, which must not load
    // a second time.
    m_bImageLoading = true;
    ui->tabWidget->setCurrentIndex(0);
    m_bImageLoading = false;

    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    // One preview at a time: the camera shown before stops first.
    StopPreview();
    const N_HWND hWnd = reinterpret_cast<N_HWND>(ui->frame_image->winId());
    if (svc->AvPlayLive(m_lChnId, hWnd, 0, 0, 0, WND_PLAY_TYPE_LIVE) != 0)
        ShowError(tr("Media stream not ready."));
    m_hPreview = hWnd;

    if (svc->DevGetImageInfo(m_lChnId, m_oImage) != 0)
        return 1;
    m_nImageLoaded = 1;
    const int values[6] = {m_oImage.nBright, m_oImage.nSaturation, m_oImage.nContrast,
                           m_oImage.nSharp, m_oImage.nDenoise2D, m_oImage.nDenoise3D};
    for (int i = 0; i < 6; ++i)
        ui->imageSliders[i]->setValue(values[i]);
    ui->oMirrorCombox->setCurrentIndex(m_oImage.nMirror >= 0 && m_oImage.nMirror < ui->oMirrorCombox->count() ? m_oImage.nMirror : -1);
    WireImageSignals(true);
    return 0;
}

Slot CDevEncodeCfg::ImageChangedSlot(int nSlider)
{
    const Slot changed[6] = {&CDevEncodeCfg::brightChangedSlot, &CDevEncodeCfg::saturationChangedSlot,
                             &CDevEncodeCfg::contrastChangedSlot, &CDevEncodeCfg::sharpChangedSlot,
                             &CDevEncodeCfg::denoise2DChangedSlot, &CDevEncodeCfg::denoise3DChangedSlot};
    return changed[nSlider];
}

void CDevEncodeCfg::WireImageSignals(bool bConnect)
{
    const auto wire = [this, bConnect](auto* pSender, auto signal, Slot slot) {
        if (bConnect)
            connect(pSender, signal, this, slot);
        else
            disconnect(pSender, signal, this, slot);
    };
    const Slot pressed[6] = {&CDevEncodeCfg::brightPressSlot, &CDevEncodeCfg::saturationPressSlot,
                             &CDevEncodeCfg::contrastPressSlot, &CDevEncodeCfg::sharpPressSlot,
                             &CDevEncodeCfg::denoise2DPressSlot, &CDevEncodeCfg::denoise3DPressSlot};
    const Slot released[6] = {&CDevEncodeCfg::brightReleaseSlot, &CDevEncodeCfg::saturationReleaseSlot,
                              &CDevEncodeCfg::contrastReleaseSlot, &CDevEncodeCfg::sharpReleaseSlot,
                              &CDevEncodeCfg::denoise2DReleaseSlot, &CDevEncodeCfg::denoise3DReleaseSlot};
    for (int i = 0; i < 6; ++i) {
        wire(ui->imageSliders[i], &QSlider::valueChanged, ImageChangedSlot(i));
        wire(ui->imageSliders[i], &QSlider::sliderPressed, pressed[i]);
        wire(ui->imageSliders[i], &QSlider::sliderReleased, released[i]);
    }
    wire(ui->oMirrorCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), &CDevEncodeCfg::mirrorChangedSlot);
}

void CDevEncodeCfg::SaveImageInfo()
{
    m_oImage.nBright = ui->imageSliders[Bright]->value();
    m_oImage.nSaturation = ui->imageSliders[Saturation]->value();
    m_oImage.nContrast = ui->imageSliders[Contrast]->value();
    m_oImage.nSharp = ui->imageSliders[Sharp]->value();
    m_oImage.nDenoise2D = ui->imageSliders[Denoise2D]->value();
    m_oImage.nDenoise3D = ui->imageSliders[Denoise3D]->value();
    const QVariant mirror = ui->oMirrorCombox->currentData();
    m_oImage.nMirror = mirror.isValid() ? mirror.toInt() : 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevSetImageInfo(m_lChnId, m_oImage) : kSvcMissing;
    if (rc != 0)
        ShowError(tr("Configuration Failed."));
}

// A drag writes once, on release: while the handle is held a change is not
// written. The slider itself says whether it is held, so a press whose
// release never arrived cannot silence the slider for good.
void CDevEncodeCfg::ImagePressed(int nSlider)
{
    Q_UNUSED(nSlider);
}

void CDevEncodeCfg::ImageReleased(int nSlider)
{
    Q_UNUSED(nSlider);
    SaveImageInfo();
}

void CDevEncodeCfg::ImageChanged(int nSlider)
{
    if (!ui->imageSliders[nSlider]->isSliderDown())
        SaveImageInfo();
}

void CDevEncodeCfg::brightChangedSlot() { ImageChanged(Bright); }
void CDevEncodeCfg::brightPressSlot() { ImagePressed(Bright); }
void CDevEncodeCfg::brightReleaseSlot() { ImageReleased(Bright); }
void CDevEncodeCfg::saturationChangedSlot() { ImageChanged(Saturation); }
void CDevEncodeCfg::saturationPressSlot() { ImagePressed(Saturation); }
void CDevEncodeCfg::saturationReleaseSlot() { ImageReleased(Saturation); }
void CDevEncodeCfg::contrastChangedSlot() { ImageChanged(Contrast); }
void CDevEncodeCfg::contrastPressSlot() { ImagePressed(Contrast); }
void CDevEncodeCfg::contrastReleaseSlot() { ImageReleased(Contrast); }
void CDevEncodeCfg::sharpChangedSlot() { ImageChanged(Sharp); }
void CDevEncodeCfg::sharpPressSlot() { ImagePressed(Sharp); }
void CDevEncodeCfg::sharpReleaseSlot() { ImageReleased(Sharp); }
void CDevEncodeCfg::denoise2DChangedSlot() { ImageChanged(Denoise2D); }
void CDevEncodeCfg::denoise2DPressSlot() { ImagePressed(Denoise2D); }
void CDevEncodeCfg::denoise2DReleaseSlot() { ImageReleased(Denoise2D); }
void CDevEncodeCfg::denoise3DChangedSlot() { ImageChanged(Denoise3D); }
void CDevEncodeCfg::denoise3DPressSlot() { ImagePressed(Denoise3D); }
void CDevEncodeCfg::denoise3DReleaseSlot() { ImageReleased(Denoise3D); }
void CDevEncodeCfg::mirrorChangedSlot() { SaveImageInfo(); }
