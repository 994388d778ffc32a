// The Encoding tab: the camera's main, sub and third streams, offered only
// as its capabilities allow, with a suggested bit rate whenever codec,
// resolution, frame rate or Smart Codec change; Save writes all streams.
#include "cdevencodecfg.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

using namespace EncodeLimits;

// Resolutions known by name: a camera's entry of the same pixel count is
// shown, and sent back, as the named one.
struct NamedResolution
{
    int nWidth;
    int nHeight;
    const char* szText;
};
const NamedResolution kNamedResolutions[] = {
    {176, 144, "176x144(QCIF)"},
    {352, 288, "352x288(CIF)"},
    {704, 288, "704x288(2CIF)"},
    {720, 288, "720x288(HalfD1)"},
    {704, 576, "704x576(4CIF)"},
    {720, 576, "720x576(D1)"},
    {960, 576, "960x576(960H)"},
    {1024, 768, "1024x768(XGA)"},
    {1280, 720, "1280x720(720P)"},
    {1280, 960, "1280x960(960P)"},
    {1280, 1024, "1280x1024(SXGA)"},
    {1920, 1080, "1920x1080(1080P)"},
};

// Turns a size into the text shown and the "width*height" data that BaseBitRate and
// CollectStreamInfo read. The match is by pixel count: 960x960 has 921600 pixels like 1280x720, so
// it is listed as "1280x720(720P)" with the data "1280*720". A size that matches nothing, such as
// 1920x1088, keeps its own numbers in both.
void ResolutionItem(int nWidth, int nHeight, QString& strText, QString& strData)
{
    // Multiplied as long long, so a large width and height from the device cannot overflow an int.
    const long long pixels = static_cast<long long>(nWidth) * nHeight;
    for (const NamedResolution& r : kNamedResolutions)
        if (static_cast<long long>(r.nWidth) * r.nHeight == pixels) {
            strText = QLatin1String(r.szText);
            strData = QStringLiteral("%1*%2").arg(r.nWidth).arg(r.nHeight);
            return;
        }
    strText = QStringLiteral("%1x%2").arg(nWidth).arg(nHeight);
    strData = QStringLiteral("%1*%2").arg(nWidth).arg(nHeight);
}

// The whole part raised to the next multiple of 128.
int RoundUp128(double dValue)
{
    // The fraction is dropped before rounding: 5734.4 becomes 5734, then (5734 + 127) / 128 is 45
    // in whole numbers, which gives 5760. An exact multiple such as 2048 stays as it is.
    const long long whole = static_cast<long long>(dValue);
    return static_cast<int>((whole + 127) / 128 * 128);
}

// No selection reads as 0, which is also the data of MJPEG, CBR and Smart Codec off. A caller that
// must tell the two apart has to test currentIndex() first, as ApplyMjpegLimits and
// BitRateTypeChanged do.
int DataOf(const QComboBox* pCombo)
{
    return pCombo->currentIndex() < 0 ? 0 : pCombo->currentData().toInt();
}

// Selects by the item's data. A value not in the list gives -1 from findData, which clears the
// selection rather than keeping the old one.
void SelectData(QComboBox* pCombo, int nData)
{
    pCombo->setCurrentIndex(pCombo->findData(nData));
}

// Selects by position, for lists whose positions equal their data (bit-rate type and Smart Codec).
// A value past the end clears the selection; comparing as unsigned keeps a huge device value from
// turning into a negative index.
void SelectIndex(QComboBox* pCombo, unsigned int nIndex)
{
    pCombo->setCurrentIndex(nIndex < static_cast<unsigned>(pCombo->count()) ? static_cast<int>(nIndex) : -1);
}

} // namespace

// Looks up the starting rate by the exact "width*height" data of the resolution item, not by its
// shown text. An unlisted size, or the empty string used when nothing is selected, gives 128, the
// lowest rate the edit takes.
int CDevEncodeCfg::BaseBitRate(const QString& strResolution)
{
    static const struct
    {
        const char* szResolution;
        int nKbps;
        // clang-format off
    } kBase[] = {{"4000*3000", 12288}, {"3840*2160", 8192}, {"2592*2048", 6144}, {"2592*1520", 6144}, {"2048*1560", 5120},
                 {"2048*1536", 5120},  {"1920*1080", 4096}, {"1600*1200", 4096}, {"1280*1024", 2048}, {"1280*960", 2048},
                 {"1280*720", 2048},   {"720*576", 1024},   {"704*288", 1024},   {"704*576", 1024},   {"640*360", 1024}};
    // clang-format on
    for (const auto& b : kBase)
        if (strResolution == QLatin1String(b.szResolution))
            return b.nKbps;
    return 128;
}

// Adjusts the base rate in steps, each rounded up to a multiple of 128. For 3840*2160 the base is
// 8192: H.265 takes 0.7 of it, giving 5760, Smart Codec mode 2 halves that to 2880, rounded to
// 2944, and 60 frames per second add half again, 4416, rounded to 4480. MJPEG and Smart Codec mode
// 1 bring no reduction of their own.
int CDevEncodeCfg::SuggestBitRate(int nBase, int nCodec, int nFrameRate, int nSmartCodec, const QString& strResolution)
{
    int value = nBase;
    if (nCodec == 2) {
        // The four largest formats keep 70 percent of the base under H.265, the others 50:
        // 1920*1080 goes from 4096 to 2048.
        const bool large = strResolution == QLatin1String("4000*3000") || strResolution == QLatin1String("2592*1520")
                           || strResolution == QLatin1String("2592*2048") || strResolution == QLatin1String("3840*2160");
        value = RoundUp128(nBase * (large ? 0.7 : 0.5));
        if (nSmartCodec == 2)
            value = RoundUp128(value * 0.5);
    } else if (nCodec == 1 && nSmartCodec == 2) {
        value = RoundUp128(nBase * 0.5);
    }
    // Rates up to 30 leave the value alone; of those the list offers, only 50 and 60 reach this
    // step.
    if (nFrameRate >= 31 && nFrameRate <= 60)
        value = RoundUp128(value * 1.5);
    return value;
}

// The flag and the Save button change together here, so the button cannot be pressed while the
// flag says that nothing was read. Set the flag through this method, not directly.
void CDevEncodeCfg::SetEncodeLoaded(int nLoaded)
{
    m_nEncodeLoaded = nLoaded;
    // Saving before the streams were read would send stale values.
    ui->oEncodeCfgBtn->setEnabled(nLoaded != 0);
}

// Empties the tab, reads capabilities, streams and mode of the current camera, then fills and
// wires the controls. It returns 0 when all three reads worked and 1 otherwise. It expects the
// controls to be unwired: they are before the first load, and OnChannelChanged sees to it before a
// later one.
int CDevEncodeCfg::LoadEncodeTab()
{
    // The lists are emptied here because part of the filling only appends: FillBitRateTypes would
    // otherwise add a second CBR and VBR for the next camera.
    for (const CDevEncodeCfgForm::Stream& s : ui->streams) {
        for (QComboBox* combo : {static_cast<QComboBox*>(s.codec), static_cast<QComboBox*>(s.resolution),
                                 static_cast<QComboBox*>(s.frameRate), static_cast<QComboBox*>(s.bitRateType),
                                 static_cast<QComboBox*>(s.gop), static_cast<QComboBox*>(s.smart)})
            combo->clear();
        s.quality->setValue(0);
        s.smoothing->setValue(0);
    }
    // Zeroed before the reads, so a failing call cannot leave the previous camera's records in
    // place.
    std::memset(static_cast<void*>(&m_oCapability), 0, sizeof m_oCapability);
    std::memset(static_cast<void*>(&m_oStreams), 0, sizeof m_oStreams);
    std::memset(static_cast<void*>(&m_oMode), 0, sizeof m_oMode);
    SetEncodeLoaded(0);
    CServiceManager* svc = Svc();
    // The reads run in order and stop at the first failure. The tab then stays empty with Save
    // disabled, and the caller shows the message.
    if (!svc || svc->DecGetEncodeCapability(m_lChnId, m_oCapability) != 0 || svc->DevGetEncodeInfo(m_lChnId, m_oStreams) != 0
        || svc->DevGetEncodeModeInfo(m_lChnId, m_oMode) != 0)
        return 1;
    SetEncodeLoaded(1);
    // Filled before wiring, so selecting the camera's values does not run the change slots, which
    // would put suggested bit rates over the reported ones. FillEncodeControls calls the slots it
    // needs itself.
    FillEncodeControls();
    WireEncodeSignals(true);
    return 0;
}

// Connects or disconnects the same set of signal and slot pairs, so both directions stay in step
// when a control is added. Connecting twice without a disconnect between would run each slot twice
// per change.
void CDevEncodeCfg::WireEncodeSignals(bool bConnect)
{
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    using Slot = void (CDevEncodeCfg::*)();
    // One generic lambda serves both the combo boxes' index signal and the check boxes' click
    // signal, whose slots differ in type.
    const auto wire = [this, bConnect](auto* pSender, auto signal, auto slot) {
        if (bConnect)
            connect(pSender, signal, this, slot);
        else
            disconnect(pSender, signal, this, slot);
    };
    const Slot codec[3] = {&CDevEncodeCfg::encFmt_1_ChangedSlot, &CDevEncodeCfg::encFmt_2_ChangedSlot, &CDevEncodeCfg::encFmt_3_ChangedSlot};
    const Slot mode[3] = {&CDevEncodeCfg::encMode_1_ChangedSlot, &CDevEncodeCfg::encMode_2_ChangedSlot, &CDevEncodeCfg::encMode_3_ChangedSlot};
    const Slot resolution[3] = {&CDevEncodeCfg::resolution_1_ChangedSlot, &CDevEncodeCfg::resolution_2_ChangedSlot,
                                &CDevEncodeCfg::resolution_3_ChangedSlot};
    const Slot rate[3] = {&CDevEncodeCfg::frameRate_1_ChangedSlot, &CDevEncodeCfg::frameRate_2_ChangedSlot,
                          &CDevEncodeCfg::frameRate_3_ChangedSlot};
    const Slot smart[3] = {&CDevEncodeCfg::smartCodecSet_1_ChangedSlot, &CDevEncodeCfg::smartCodecSet_2_ChangedSlot,
                           &CDevEncodeCfg::smartCodecSet_3_ChangedSlot};
    for (int n = 0; n < 3; ++n) {
        const CDevEncodeCfgForm::Stream& s = ui->streams[n];
        wire(s.codec, indexChanged, codec[n]);
        wire(s.bitRateType, indexChanged, mode[n]);
        wire(s.resolution, indexChanged, resolution[n]);
        wire(s.frameRate, indexChanged, rate[n]);
        wire(s.smart, indexChanged, smart[n]);
    }
    wire(ui->streams[1].enable, QOverload<bool>::of(&CustomCheck::clicked), &CDevEncodeCfg::onSubStateChanged);
    wire(ui->streams[2].enable, QOverload<bool>::of(&CustomCheck::clicked), &CDevEncodeCfg::onThirdStateChanged);
}

// Fills the controls in a fixed order: first the lists from the capabilities, then the camera's
// own values selected in them, then the enabling rules, and at the end the bit rates. A value can
// be selected only once its list exists, so a new control needs its list filled before its value
// is set.
void CDevEncodeCfg::FillEncodeControls()
{
    // The device's count is capped at 16, so a larger number cannot lead the loops past the
    // records they may read.
    const unsigned count = qMin(m_oStreams.nStreamNum, 16u);
    // Each handled record with the stream it belongs to; bAll: main-stream
    // records whose reserved field is set are handled too.
    auto each = [&](bool bAll, const std::function<void(const tagVideoStreamInfo&, const CDevEncodeCfgForm::Stream&, int)>& fn) {
        for (unsigned i = 0; i < count; ++i) {
            const tagVideoStreamInfo& r = m_oStreams.stStream[i];
            // Stream types above 2 have no panel; letting one through would index past the three
            // streams.
            if (r.nStreamType > 2 || (!bAll && r.nStreamType == 0 && r.nReserved != 0))
                continue;
            fn(r, ui->streams[r.nStreamType], static_cast<int>(r.nStreamType));
        }
    };
    const bool recorder = m_oDev.nDevSubType == 1 || m_oDev.nDevSubType == 36869;
    // On a recorder the sub and third streams cannot be switched here, so their boxes are hidden.
    // CollectStreamInfo accordingly leaves the enable state of those records as it was read.
    if (recorder) {
        ui->streams[1].enable->hide();
        ui->streams[2].enable->hide();
        ui->streams[1].enable->SetChecked(true);
        ui->streams[2].enable->SetChecked(true);
    }
    for (unsigned i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_oStreams.stStream[i];
        // The main stream is skipped because it has no enable box: its pointer is null.
        if (r.nReserved != 0 || r.nStreamType == 0 || r.nStreamType > 2)
            continue;
        const CDevEncodeCfgForm::Stream& s = ui->streams[r.nStreamType];
        s.frame->show();
        s.content->setVisible(r.bEnable != 0);
        s.enable->SetChecked(r.bEnable != 0);
        // The third stream depends on the sub stream, so its panel is locked while the sub stream
        // is off, the same rule onSubStateChanged keeps.
        if (r.nStreamType == 1 && !r.bEnable)
            ui->streams[2].frame->setEnabled(false);
    }
    // Entries 3 to 5 of the limits hold the MJPEG maximum of main, sub and third. CodecChanged
    // takes them when MJPEG is chosen.
    for (unsigned i = 0; i < qMin(m_oCapability.nStreamCapNum, 16u); ++i) {
        const tagVideoStreamCap& cap = m_oCapability.stStreamCap[i];
        if (cap.nStreamType <= 2 && cap.nMjpegMaxFrameRate != 0)
            m_nFrameRateLimit[3 + cap.nStreamType] = static_cast<int>(cap.nMjpegMaxFrameRate);
    }
    // The codec list is common to the three streams. A codec number other than 0, 1 or 2 has no
    // name here and is not offered.
    for (unsigned i = 0; i < qMin(m_oCapability.nEncodeFmtNum, 5u); ++i) {
        const unsigned codec = m_oCapability.nEncodeFmt[i];
        const char* text = codec == 2 ? "H.265" : codec == 1 ? "H.264"
                                              : codec == 0   ? "MJPEG"
                                                             : nullptr;
        if (text)
            for (const CDevEncodeCfgForm::Stream& s : ui->streams)
                s.codec->addItem(QLatin1String(text), static_cast<int>(codec));
    }
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { SelectData(s.codec, static_cast<int>(r.nEncodeFmt)); });
    // Unlike the codecs, the resolutions are offered per stream, each list coming from the
    // capability entry that names the stream.
    for (unsigned i = 0; i < qMin(m_oCapability.nStreamCapNum, 16u); ++i) {
        const tagVideoStreamCap& cap = m_oCapability.stStreamCap[i];
        if (cap.nStreamType > 2)
            continue;
        QComboBox* combo = ui->streams[cap.nStreamType].resolution;
        combo->clear();
        for (unsigned k = 0; k < qMin(cap.nResolutionNum, 32u); ++k) {
            QString text, data;
            ResolutionItem(static_cast<int>(cap.stResolution[k].nWidth), static_cast<int>(cap.stResolution[k].nHeight), text, data);
            combo->addItem(text, data);
        }
    }
    // A current size that the capabilities do not list is added at the end of the list, so the
    // panel shows what the camera really uses and a save sends the same size back.
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) {
        const QString data = QStringLiteral("%1*%2").arg(r.nWidth).arg(r.nHeight);
        int index = s.resolution->findData(data);
        if (index < 0) {
            s.resolution->addItem(QStringLiteral("%1x%2").arg(r.nWidth).arg(r.nHeight), data);
            index = s.resolution->count() - 1;
        }
        s.resolution->setCurrentIndex(index);
    });
    // A maximum reported by the mode also becomes the H.264 and H.265 limit, so CodecChanged later
    // refills the list to the same top. Without one the list ends at 30.
    each(false, [&](const tagVideoStreamInfo&, const CDevEncodeCfgForm::Stream&, int n) {
        if (m_oMode.nMaxFrameRate != 0) {
            FillFrameRates(n, static_cast<int>(m_oMode.nMaxFrameRate));
            m_nFrameRateLimit[n] = static_cast<int>(m_oMode.nMaxFrameRate);
        } else {
            FillFrameRates(n, 30);
        }
    });
    // Comes after the lists are filled, because FillFrameRates leaves the highest rate selected
    // and not the camera's.
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { SelectData(s.frameRate, static_cast<int>(r.nFrameRate)); });
    FillBitRateTypes();
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { SelectIndex(s.bitRateType, r.nBitRateType); });
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { s.quality->setValue(static_cast<int>(r.nQuality)); });
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { s.iFrame->setText(QString::number(r.nIFrameInterval)); });
    for (const CDevEncodeCfgForm::Stream& s : ui->streams) {
        s.gop->clear();
        // A camera that reports no GOP structures still gets one entry, IP with data 0, so the
        // list is not empty.
        if (m_oCapability.nGopNum == 0) {
            s.gop->addItem(tr("IP"), 0);
            continue;
        }
        for (unsigned i = 0; i < qMin(m_oCapability.nGopNum, 4u); ++i) {
            switch (m_oCapability.nGop[i]) {
            case 0: s.gop->addItem(tr("IP"), 0); break;
            case 1: s.gop->addItem(tr("IBP"), 1); break;
            case 2: s.gop->addItem(tr("IBBP"), 2); break;
            case 3: s.gop->addItem(tr("I"), 3); break;
            default: break;
            }
        }
    }
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { SelectData(s.gop, static_cast<int>(r.nGop)); });
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { s.smoothing->setValue(static_cast<int>(r.nSmoothing)); });
    for (unsigned i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_oStreams.stStream[i];
        if (r.nReserved != 0 || r.nStreamType > 2)
            continue;
        const CDevEncodeCfgForm::Stream& s = ui->streams[r.nStreamType];
        // The support of a stream is read by position: first entry main, second sub, third third.
        const unsigned support = m_oCapability.stStreamCap[r.nStreamType].nSmartCodecSupport;
        // Support 0 hides Smart Codec for the stream, 1 offers only "off", and a higher value
        // offers both modes as well.
        s.smartCaption->setVisible(support != 0);
        s.smart->setVisible(support != 0);
        if (support == 0)
            continue;
        s.smart->clear();
        s.smart->addItem(tr("off"), 0);
        if (support != 1) {
            s.smart->addItem(tr("Basic Mode"), 1);
            s.smart->addItem(tr("Advanced Mode"), 2);
        }
        // The positions 0, 1 and 2 equal the data of the items, so the reported mode serves as an
        // index. Mode 2 on a camera offering only "off" leaves nothing selected, which DataOf
        // reads as off.
        SelectIndex(s.smart, r.nSmartCodec);
    }
    // Called by hand because the signals are not connected yet. Smart Codec comes before the
    // bit-rate type: an active mode forces VBR, and the type slot must see that to enable the
    // quality slider. The MJPEG rules come after both, since they lock controls whatever the other
    // two allow.
    smartCodecSet_1_ChangedSlot();
    smartCodecSet_2_ChangedSlot();
    smartCodecSet_3_ChangedSlot();
    encMode_1_ChangedSlot();
    encMode_2_ChangedSlot();
    encMode_3_ChangedSlot();
    ApplyMjpegLimits();
    // Last, so the edits show what the camera reported, not suggestions.
    each(false, [](const tagVideoStreamInfo& r, const CDevEncodeCfgForm::Stream& s, int) { s.bitRate->setText(QString::number(r.nBitRate)); });
}

// Refills the list with the standard rates up to nMax and selects the highest one left, so a rate
// chosen earlier is not kept. With a limit of 5 the list is 1, 3, 5 and 5 is selected; a limit
// below 1 leaves the list empty. When the signals are connected, each index change here also
// recomputes the suggested bit rate.
void CDevEncodeCfg::FillFrameRates(int nStream, int nMax)
{
    QComboBox* combo = ui->streams[nStream].frameRate;
    combo->clear();
    for (int rate : {1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60})
        combo->addItem(QString::number(rate), rate);
    // Runs from the end, because removing an item shifts the ones after it and a forward loop
    // would skip some.
    for (int i = combo->count() - 1; i >= 0; --i)
        if (combo->itemData(i).toInt() > nMax)
            combo->removeItem(i);
    combo->setCurrentIndex(combo->count() - 1);
}

void CDevEncodeCfg::FillMainFrameRates(int nMax) { FillFrameRates(0, nMax); }
void CDevEncodeCfg::FillSubFrameRates(int nMax) { FillFrameRates(1, nMax); }
void CDevEncodeCfg::FillThirdFrameRates(int nMax) { FillFrameRates(2, nMax); }

// Appends without clearing, so the lists must be empty, as LoadEncodeTab leaves them. CBR must
// stay first and VBR second: SelectIndex and ForceVbr go by position.
void CDevEncodeCfg::FillBitRateTypes()
{
    for (const CDevEncodeCfgForm::Stream& s : ui->streams) {
        s.bitRateType->addItem(tr("CBR"), 0);
        s.bitRateType->addItem(tr("VBR"), 1);
    }
}

// Selects VBR, the second item, and locks the list. Once the tab is wired, a change from CBR also
// runs BitRateTypeChanged, which enables the quality slider. The lock is lifted by CodecChanged,
// or by SmartCodecChanged when the mode goes off and the codec is not MJPEG.
void CDevEncodeCfg::ForceVbr(int nStream)
{
    QComboBox* type = ui->streams[nStream].bitRateType;
    type->setCurrentIndex(type->count() > 1 ? 1 : type->currentIndex());
    type->setEnabled(false);
}

// Locks what MJPEG does not use, for each stream set to it when the tab is loaded. CodecChanged
// applies the same locks when the user picks the codec, so a change to one belongs in the other.
void CDevEncodeCfg::ApplyMjpegLimits()
{
    for (int n = 0; n < 3; ++n) {
        const CDevEncodeCfgForm::Stream& s = ui->streams[n];
        // The index is tested first because an empty selection also reads as 0, the number of
        // MJPEG.
        if (s.codec->currentIndex() < 0 || DataOf(s.codec) != 0)
            continue;
        s.bitRate->setEnabled(false);
        ForceVbr(n);
        s.iFrame->setEnabled(false);
        s.smart->setCurrentIndex(s.smart->count() > 0 ? 0 : -1);
        s.smart->setEnabled(false);
        s.smoothing->setEnabled(false);
    }
}

// Unlocks the controls first and then locks again what the new codec rules out, so nothing stays
// locked from the codec before. The frame rates are refilled to the codec's own limit: with the
// default limits, going to MJPEG leaves 1, 3 and 5, and going back to H.264 offers up to 30 again.
void CDevEncodeCfg::CodecChanged(int nStream)
{
    const CDevEncodeCfgForm::Stream& s = ui->streams[nStream];
    for (QWidget* w : {static_cast<QWidget*>(s.bitRate), static_cast<QWidget*>(s.bitRateType), static_cast<QWidget*>(s.iFrame),
                       static_cast<QWidget*>(s.smart), static_cast<QWidget*>(s.smoothing)})
        w->setEnabled(true);
    const int codec = DataOf(s.codec);
    if (s.codec->currentIndex() >= 0 && codec == 0) {
        s.bitRate->setEnabled(false);
        ForceVbr(nStream);
        s.iFrame->setEnabled(false);
        s.smart->setCurrentIndex(s.smart->count() > 0 ? 0 : -1);
        s.smart->setEnabled(false);
        s.smoothing->setEnabled(false);
        FillFrameRates(nStream, m_nFrameRateLimit[3 + nStream]);
    } else if (codec == 1 || codec == 2) {
        // The unlocking above also freed the bit-rate type, which an active Smart Codec mode must
        // keep at VBR.
        if (s.smart->currentIndex() == 1 || s.smart->currentIndex() == 2)
            ForceVbr(nStream);
        FillFrameRates(nStream, m_nFrameRateLimit[nStream]);
    }
    // Comes last, after the frame rate and Smart Codec have settled, so the suggestion rests on
    // the final values.
    SuggestBitRateOf(nStream);
}

// The quality slider counts only with VBR, so CBR disables it. An empty selection returns early,
// as DataOf would report it as CBR.
void CDevEncodeCfg::BitRateTypeChanged(int nStream)
{
    const CDevEncodeCfgForm::Stream& s = ui->streams[nStream];
    if (s.bitRateType->currentIndex() < 0)
        return;
    const int type = DataOf(s.bitRateType);
    if (type == 0)
        s.quality->setEnabled(false);
    else if (type == 1)
        s.quality->setEnabled(true);
}

void CDevEncodeCfg::SmartCodecChanged(int nStream)
{
    const CDevEncodeCfgForm::Stream& s = ui->streams[nStream];
    const int smart = DataOf(s.smart);
    const bool off = smart == 0;
    if (off) {
        // With MJPEG the bit-rate type stays locked even when Smart Codec is off, so it is freed
        // only for another codec.
        if (s.codec->currentIndex() >= 0 && DataOf(s.codec) != 0)
            s.bitRateType->setEnabled(true);
    } else {
        ForceVbr(nStream);
    }
    for (QWidget* w : {static_cast<QWidget*>(s.iFrameCaption), static_cast<QWidget*>(s.iFrame), static_cast<QWidget*>(s.iFrameRange),
                       static_cast<QWidget*>(s.gopCaption), static_cast<QWidget*>(s.gop), static_cast<QWidget*>(s.smoothCaption),
                       static_cast<QWidget*>(s.smoothing), static_cast<QWidget*>(s.smoothClear), static_cast<QWidget*>(s.smoothSmooth)})
        w->setVisible(off);
    SuggestBitRateOf(nStream);
}

// Replaces the text of the bit-rate edit, including a number the user typed, from the current
// resolution, codec, frame rate and Smart Codec mode. H.264 at 4000*3000 and 60 frames per second
// comes to 12288 * 1.5 = 18432, which is cut to 16384.
void CDevEncodeCfg::SuggestBitRateOf(int nStream)
{
    const CDevEncodeCfgForm::Stream& s = ui->streams[nStream];
    const QString resolution = s.resolution->currentIndex() < 0 ? QString() : s.resolution->currentData().toString();
    const int suggested = SuggestBitRate(BaseBitRate(resolution), DataOf(s.codec), DataOf(s.frameRate), DataOf(s.smart), resolution);
    // Never above what the camera takes (the edit's own range).
    s.bitRate->setText(QString::number(qMin(suggested, kMaxBitRate)));
}

void CDevEncodeCfg::encFmt_1_ChangedSlot() { CodecChanged(0); }
void CDevEncodeCfg::encFmt_2_ChangedSlot() { CodecChanged(1); }
void CDevEncodeCfg::encFmt_3_ChangedSlot() { CodecChanged(2); }
void CDevEncodeCfg::encMode_1_ChangedSlot() { BitRateTypeChanged(0); }
void CDevEncodeCfg::encMode_2_ChangedSlot() { BitRateTypeChanged(1); }
void CDevEncodeCfg::encMode_3_ChangedSlot() { BitRateTypeChanged(2); }
void CDevEncodeCfg::resolution_1_ChangedSlot() { SuggestBitRateOf(0); }
void CDevEncodeCfg::resolution_2_ChangedSlot() { SuggestBitRateOf(1); }
void CDevEncodeCfg::resolution_3_ChangedSlot() { SuggestBitRateOf(2); }
void CDevEncodeCfg::frameRate_1_ChangedSlot() { SuggestBitRateOf(0); }
void CDevEncodeCfg::frameRate_2_ChangedSlot() { SuggestBitRateOf(1); }
void CDevEncodeCfg::frameRate_3_ChangedSlot() { SuggestBitRateOf(2); }
void CDevEncodeCfg::smartCodecSet_1_ChangedSlot() { SmartCodecChanged(0); }
void CDevEncodeCfg::smartCodecSet_2_ChangedSlot() { SmartCodecChanged(1); }
void CDevEncodeCfg::smartCodecSet_3_ChangedSlot() { SmartCodecChanged(2); }
void CDevEncodeCfg::resetMainbyteByOtherparameter() { SuggestBitRateOf(0); }
void CDevEncodeCfg::resetSubbyteByOtherparameter() { SuggestBitRateOf(1); }
void CDevEncodeCfg::resetThirdbyteByOtherparameter() { SuggestBitRateOf(2); }

// Switching the sub stream off takes the third stream with it, after a question when the third one
// is on. Switching it on shows the sub panel and unlocks the third one but does not enable the
// third stream.
void CDevEncodeCfg::onSubStateChanged(bool bChecked)
{
    CDevEncodeCfgForm::Stream& sub = ui->streams[1];
    CDevEncodeCfgForm::Stream& third = ui->streams[2];
    if (bChecked) {
        sub.content->show();
    } else if (third.enable->IsChecked()) {
        // An answer other than 1 puts the check mark back and returns before anything is hidden,
        // so both streams stay as they were.
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("This operation will also disable the third stream. Continue?"), QString(), QString()) != 1) {
            sub.enable->SetChecked(true);
            return;
        }
        sub.content->hide();
        third.content->hide();
        third.enable->SetChecked(false);
    } else {
        sub.content->hide();
    }
    // Reads the box rather than bChecked, so the third panel follows the state the box ended up
    // in.
    third.frame->setEnabled(sub.enable->IsChecked());
}

void CDevEncodeCfg::onThirdStateChanged(bool bChecked)
{
    ui->streams[2].content->setVisible(bChecked);
}

// Writes the controls into the records that were read, in place, so fields without a control go
// back to the device as they came. SaveEncodeInfo runs EncodeFieldFault first: toUInt gives 0 for
// text that is not a number, and nothing here would notice.
void CDevEncodeCfg::CollectStreamInfo()
{
    const bool camera = m_oDev.nDevSubType == 2 || m_oDev.nDevSubType == 36868;
    for (unsigned i = 0; i < qMin(m_oStreams.nStreamNum, 16u); ++i) {
        tagVideoStreamInfo& r = m_oStreams.stStream[i];
        if (r.nStreamType > 2)
            continue;
        const CDevEncodeCfgForm::Stream& s = ui->streams[r.nStreamType];
        // The main stream is sent as enabled in any case. The boxes decide for the other two only
        // on the camera sub-types; elsewhere the record keeps the state it was read with.
        if (r.nStreamType == 0)
            r.bEnable = 1;
        else if (camera)
            r.bEnable = s.enable->IsChecked() ? 1 : 0;
        r.nEncodeFmt = static_cast<unsigned>(DataOf(s.codec));
        // The item data has the form "1920*1080", which splits into width and height.
        const QStringList size = s.resolution->currentIndex() < 0 ? QStringList() : s.resolution->currentData().toString().split(QLatin1Char('*'));
        // Without a resolution the stream keeps the one it was read with.
        if (size.size() == 2) {
            r.nWidth = size[0].toUInt();
            r.nHeight = size[1].toUInt();
        }
        r.nFrameRate = static_cast<unsigned>(DataOf(s.frameRate));
        r.nBitRate = s.bitRate->text().toUInt();
        r.nBitRateType = static_cast<unsigned>(DataOf(s.bitRateType));
        r.nQuality = static_cast<unsigned>(s.quality->value());
        r.nIFrameInterval = s.iFrame->text().toUInt();
        r.nGop = static_cast<unsigned>(DataOf(s.gop));
        r.nSmoothing = static_cast<unsigned>(s.smoothing->value());
        r.nSmartCodec = static_cast<unsigned>(DataOf(s.smart));
    }
}

QString CDevEncodeCfg::EncodeFieldFault(QWidget** ppField) const
{
    const bool camera = m_oDev.nDevSubType == 2 || m_oDev.nDevSubType == 36868;
    const QString streamNames[3] = {tr("Main Stream"), tr("Sub Stream"), tr("Third Stream")};
    for (unsigned i = 0; i < qMin(m_oStreams.nStreamNum, 16u); ++i) {
        const tagVideoStreamInfo& r = m_oStreams.stStream[i];
        if (r.nStreamType > 2)
            continue;
        const CDevEncodeCfgForm::Stream& s = ui->streams[r.nStreamType];
        // Follows the enable rule of CollectStreamInfo, so a stream that will be sent as disabled
        // cannot block the save with a bad field.
        const bool sent = r.nStreamType == 0 || (camera ? s.enable->IsChecked() : r.bEnable != 0);
        if (!sent)
            continue;
        const QString& stream = streamNames[r.nStreamType];
        // A field disabled (MJPEG) or hidden (Smart Codec) is not the user's to fill.
        auto judged = [](const CustomEdit* e) { return e->isEnabled() && !e->isHidden(); };
        // An empty text, letters or a number too big for an int make toInt fail and count as out
        // of range. Both ends are allowed: 128 and 16384 pass for the bit rate, 127 does not.
        auto inRange = [](const CustomEdit* e, int nMin, int nMax) {
            bool ok = false;
            const int value = e->text().toInt(&ok);
            return ok && value >= nMin && value <= nMax;
        };
        if (judged(s.bitRate) && !inRange(s.bitRate, kMinBitRate, kMaxBitRate)) {
            if (ppField)
                *ppField = s.bitRate;
            if (s.bitRate->text().isEmpty())
                return tr("%1: the bit rate is empty; enter %2 to %3 Kbps.").arg(stream).arg(kMinBitRate).arg(kMaxBitRate);
            return tr("%1: the bit rate %2 is out of range; enter %3 to %4 Kbps.").arg(stream, s.bitRate->text()).arg(kMinBitRate).arg(kMaxBitRate);
        }
        if (judged(s.iFrame) && !inRange(s.iFrame, kMinIFrame, kMaxIFrame)) {
            if (ppField)
                *ppField = s.iFrame;
            if (s.iFrame->text().isEmpty())
                return tr("%1: the I frame interval is empty; enter %2 to %3.").arg(stream).arg(kMinIFrame).arg(kMaxIFrame);
            return tr("%1: the I frame interval %2 is out of range; enter %3 to %4.").arg(stream, s.iFrame->text()).arg(kMinIFrame).arg(kMaxIFrame);
        }
    }
    return QString();
}

// Checks the fields, gathers the controls into m_oStreams and sends all streams in one call. The
// user sees a single message: the field at fault, the failure or the success.
void CDevEncodeCfg::SaveEncodeInfo()
{
    if (m_nEncodeLoaded == 0)
        return;
    // The device refuses an empty field only as "invalid parameter", and a
    // number past the range would be taken as another: say which one before
    // sending.
    QWidget* field = nullptr;
    const QString missing = EncodeFieldFault(&field);
    if (!missing.isEmpty()) {
        // Focus goes to the field the message names, so the user can correct it directly.
        ShowError(missing);
        if (field)
            field->setFocus();
        return;
    }
    // Gathered only after the check, so a refused save leaves the records as they were.
    CollectStreamInfo();
    CServiceManager* svc = Svc();
    // A missing service takes the same failure path as a refusal by the device. The code itself is
    // passed on as noted, and the user gets the general message below.
    const int rc = svc ? svc->DevSetEncodeInfo(m_lChnId, m_oStreams) : kSvcMissing;
    SvcCodeNotShown(rc, SvcWhy::Noted);
    if (rc != 0)
        ShowError(tr("Configuration Failed."));
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, tr("Configuration succeeded"), QString(), -1, QString(), CFaceRecordLogInfo()));
}

// The name has the form on_object_signal, which Qt's connectSlotsByName matches against object
// names, so check how the button is connected before renaming the slot or the button.
void CDevEncodeCfg::on_oEncodeCfgBtn_clicked()
{
    SaveEncodeInfo();
}
