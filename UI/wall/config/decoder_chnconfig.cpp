/*
 * Turns resolution codes into texts and lets the user choose one code for a decoder output.
 * SetChannel loads the output and its device from the service, fills the read-only names and lists
 * the supported codes in ascending order. OK stores the chosen code and closes the dialog, after
 * which the caller reads it with GetResolution. The static GetResolutionText can be used without a
 * dialog.
 */
#include "wall/config/decoder_chnconfig.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/custombasecombobox.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const char* const kChnConfigSource = "UI/decoder_chnconfig";

// Shown as they are: the codes' texts are the devices' own.
const char* const kChnConfigResolutionTexts[] = {
    "720*486/30Hz",
    "720*576/25Hz",
    "1024*768/60Hz",
    "1280*720/24Hz",
    "1280*720/25Hz",
    "1280*720/30Hz",
    "1280*720/50Hz",
    "1280*720/60Hz",
    "1280*1024/60Hz",
    "1366*768/60Hz",
    "1400*1050/60Hz",
    "1440*900/60Hz",
    "1600*1200/60Hz",
    "1920*1080/24Hz(1080P)",
    "1920*1080/25Hz(1080P)",
    "1920*1080/30Hz(1080P)",
    "1920*1080/48Hz(1080I)",
    "1920*1080/50Hz(1080I)",
    "1920*1080/50Hz(1080P)",
    "1920*1080/60Hz(1080I)",
    "1920*1080/60Hz(1080P)",
    "1920*1200/60Hz",
    "2048*1536/60Hz",
    "2560*1600/60Hz",
    "2560*1440/60Hz",
    "3840*2160/30Hz",
    "3840*2160/60Hz",
};

} // namespace

DecoderChnConfig::DecoderChnConfig(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DecoderChnConfig"));
    setWindowTitle(tr("Video Wall Resolution"));
    resize(440, 272);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(11, 11, 11, 11);
    outer->addSpacing(30);
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(31);
    form->setContentsMargins(40, 0, 60, 0);
    m_pDecoder = new QLineEdit(this);
    m_pDecoder->setObjectName(QStringLiteral("decoder"));
    m_pDecoder->setReadOnly(true);
    m_pChannel = new QLineEdit(this);
    m_pChannel->setObjectName(QStringLiteral("channel"));
    m_pChannel->setReadOnly(true);
    m_pReso = new CustomBaseComboBox(this);
    m_pReso->setObjectName(QStringLiteral("cbxReso"));
    m_pReso->setView(new QListView(m_pReso));
    auto* label3 = new QLabel(tr("Decoder"), this);
    label3->setObjectName(QStringLiteral("label_3"));
    auto* label2 = new QLabel(tr("Channel"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    auto* label = new QLabel(tr("Resolution"), this);
    label->setObjectName(QStringLiteral("label"));
    form->addRow(label3, m_pDecoder);
    form->addRow(label2, m_pChannel);
    form->addRow(label, m_pReso);
    outer->addLayout(form);
    outer->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    m_pOk = new CustomMainBtn(this);
    m_pOk->setObjectName(QStringLiteral("btnOK"));
    m_pOk->setText(tr("OK"));
    m_pCancel = new CustomComBtn(this);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    outer->addLayout(buttons);
    // Connects on_btnOK_clicked and on_btnCancel_clicked through the names "btnOK" and
    // "btnCancel", so the buttons must be named before this call.
    QMetaObject::connectSlotsByName(this);
    // Takes the "?" help button off the title bar while leaving the other window flags as they
    // are.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(m_pOk);
}

DecoderChnConfig::~DecoderChnConfig() = default;

QString DecoderChnConfig::GetResolutionText(int nCode)
{
    // The code is the position in the table, so entries must not be reordered or removed from the
    // middle. Code 3 gives "1280*720/24Hz" and code 20 gives "1920*1080/60Hz(1080P)". The table
    // holds 27 entries, so 26 is the last valid code and 27 is logged as invalid.
    const int count = static_cast<int>(sizeof(kChnConfigResolutionTexts) / sizeof(kChnConfigResolutionTexts[0]));
    if (nCode < 0 || nCode >= count) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kChnConfigSource, __LINE__, QStringLiteral("Invalid video fmt [%1]").arg(nCode));
        return QString();
    }
    return QString::fromLatin1(kChnConfigResolutionTexts[nCode]);
}

// When the service is missing or the output cannot be read, the method returns before touching a
// field, and the dialog keeps its earlier contents and resolution.
void DecoderChnConfig::SetChannel(CHN_ID lChnId, int nResolution)
{
    CServiceManager* svc = Svc();
    CChannelBean chn;
    chn.nChnType = CHN_TYPE_DECODE_OUT;
    if (!svc || svc->GetChnInfo(lChnId, chn) != 0)
        return;
    CDeviceBean dev;
    // A failed device lookup is reported but does not stop the method, because the list of
    // resolutions comes from the channel and not from the device.
    ShowSvcFailure(svc->DevGetElement(chn.lDevId, dev));
    m_pDecoder->setText(QString::fromUtf8(dev.strName.c_str()));
    m_pChannel->setText(QString::fromUtf8(chn.strChnName.c_str()));
    m_pReso->clear();
    // Copied into a vector because std::sort needs random access, which the bean's list does not
    // offer. The order follows the codes, not the texts.
    std::vector<int> codes(chn.oDecodeChn.listResolution.begin(), chn.oDecodeChn.listResolution.end());
    std::sort(codes.begin(), codes.end());
    // Each entry carries its code as item data, so selecting and reading back do not depend on its
    // place in the list. With codes 20 and 3, code 3 comes first.
    for (int code : codes)
        m_pReso->addItem(GetResolutionText(code), code);
    // If the given code is not offered, findData returns -1 and no entry is selected.
    m_pReso->setCurrentIndex(m_pReso->findData(nResolution));
    m_nResolution = nResolution;
}

void DecoderChnConfig::on_btnOK_clicked()
{
    // Stored before accept, so the value is ready when the caller's exec returns. Cancel stores
    // nothing, and GetResolution then still returns the code given to SetChannel.
    m_nResolution = m_pReso->currentIndex() >= 0 ? m_pReso->currentData().toInt() : 0;
    accept();
}

void DecoderChnConfig::on_btnCancel_clicked()
{
    reject();
}
