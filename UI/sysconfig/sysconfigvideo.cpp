#include "sysconfigvideo.h"

#include "sysconfig_common.h"

#include "core/svc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {
CustomBaseComboBox* VideoCombo(QWidget* parent, const char* szName)
{
    auto* combo = new CustomBaseComboBox(parent);
    combo->setObjectName(QLatin1String(szName));
    combo->setMinimumSize(220, 25);
    combo->setFixedHeight(25);
    return combo;
}


CustomCheck* VideoCheck(QWidget* parent, const char* szName)
{
    auto* check = new CustomCheck(parent);
    check->setObjectName(QLatin1String(szName));
    return check;
}
} // namespace

SysConfigVideo::SysConfigVideo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigVideo"));
    resize(633, 387);
    QVBoxLayout* page = SysConfig::PageLayout(this);
    auto* top = new QHBoxLayout();
    top->setObjectName(QStringLiteral("horizontalLayout"));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(42);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(27, 0, 0, 0);
    cbxProcess = VideoCombo(this, "cbxProcess");
    grid->addWidget(SysConfig::Label(this, "label", tr("Processing Mode")), 0, 0);
    grid->addWidget(cbxProcess, 0, 1);
    grid->addWidget(SysConfig::Label(this, "label_6", tr("Stream Type")), 1, 0, Qt::AlignTop);
    auto* streams = new QVBoxLayout();
    streams->setObjectName(QStringLiteral("verticalLayout"));
    radAdaptionStream = new QRadioButton(tr("Adapt to Screen Layout"), this);
    radAdaptionStream->setObjectName(QStringLiteral("radAdaptionStream"));
    streams->addWidget(radAdaptionStream);
    auto* fixed = new QHBoxLayout();
    fixed->setObjectName(QStringLiteral("horizontalLayout_3"));
    fixed->setSpacing(10);
    radDefaultStream = new QRadioButton(tr("Use Default Stream Type"), this);
    radDefaultStream->setObjectName(QStringLiteral("radDefaultStream"));
    cbxStreamtype = VideoCombo(this, "cbxStreamtype");
    fixed->addWidget(radDefaultStream);
    fixed->addWidget(cbxStreamtype);
    // The choice the radio button beside it offers.
    cbxStreamtype->setAccessibleName(radDefaultStream->text());
    streams->addLayout(fixed);
    grid->addLayout(streams, 1, 1);
    cbxDisplay = VideoCombo(this, "cbxDisplay");
    grid->addWidget(SysConfig::Label(this, "label_2", tr("Display Mode")), 2, 0);
    grid->addWidget(cbxDisplay, 2, 1);
    cbxProto = VideoCombo(this, "cbxProto");
    grid->addWidget(SysConfig::Label(this, "label_4", tr("Stream Transmission Protocol")), 3, 0);
    grid->addWidget(cbxProto, 3, 1);
    QLabel* policyLabel = SysConfig::Label(this, "label_5", tr("Stream Transmission Policy"));
    cbxPolicy = VideoCombo(this, "cbxPolicy");
    grid->addWidget(policyLabel, 4, 0);
    grid->addWidget(cbxPolicy, 4, 1);
    top->addLayout(grid);
    top->addStretch();
    page->addLayout(top);

    auto* checks = new QGridLayout();
    checks->setObjectName(QStringLiteral("gridLayout_2"));
    checks->setVerticalSpacing(10);
    cbxMain = VideoCheck(this, "cbxMain");
    cbxPTZ = VideoCheck(this, "cbxPTZ");
    cbxIVA = VideoCheck(this, "cbxIVA");
    cbxGPU = VideoCheck(this, "cbxGPU");
    checks->addWidget(cbxMain, 0, 0);
    checks->addWidget(cbxPTZ, 1, 0);
    checks->addWidget(cbxIVA, 2, 0);
    checks->addWidget(cbxGPU, 3, 0);
    checks->setColumnStretch(3, 1);
    page->addLayout(checks);
    auto* gpuRow = new QHBoxLayout();
    gpuRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    gpuRow->addSpacing(20);
    auto* gpuGrid = new QGridLayout();
    gpuGrid->setObjectName(QStringLiteral("gridLayout_3"));
    gpuGrid->setHorizontalSpacing(0);
    m_gpuLabels = {SysConfig::Label(this, "H264IconLbl", QString()), SysConfig::Label(this, "label_H264", QString()),
                   SysConfig::Label(this, "H265IconLbl", QString()), SysConfig::Label(this, "label_H265", QString())};
    for (int i = 0; i < m_gpuLabels.size(); ++i)
        gpuGrid->addWidget(m_gpuLabels[i], i / 2, i % 2);
    gpuRow->addLayout(gpuGrid);
    gpuRow->addStretch();
    page->addLayout(gpuRow);
    page->addSpacing(10);
    auto* tipRow = new QHBoxLayout();
    tipRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    tipRow->setContentsMargins(27, 0, 0, 0);
    QLabel* tip = SysConfig::Label(this, "label_3", tr("Note: The changed Display Mode takes effect after the program restarts."));
    tip->setWordWrap(true);
    tipRow->addWidget(tip);
    page->addLayout(tipRow);
    page->addStretch();
    QMetaObject::connectSlotsByName(this);

    cbxIVA->hide();
    cbxGPU->hide();
    policyLabel->hide();
    cbxPolicy->hide();
    cbxMain->SetText(tr("Play Main Stream in Maximized Live View Window"));
    cbxPTZ->SetText(tr("Enable Short PTZ Control"));
    cbxIVA->SetText(tr("Enable VCA Rule"));
    cbxGPU->SetText(tr("Enable GPU Mode"));
    tip->setObjectName(QStringLiteral("TipText"));
    SysConfig::FillCombo(cbxProcess, {{tr("Real Time Priority"), 0}, {tr("Fluency Priority"), 1}, {tr("Ultra-Low Delay"), 3}});
    SysConfig::FillCombo(cbxDisplay, {{tr("High Quality"), 0}, {tr("Normal Quality"), 1}, {tr("Auto"), 2}});
    SysConfig::FillCombo(cbxProto, {{QStringLiteral("UDP"), 0}, {QStringLiteral("TCP"), 1}});
    SysConfig::FillCombo(cbxPolicy, {{tr("Forwarding First"), 0}, {tr("Direct Connection First"), 1}});
    SysConfig::FillCombo(cbxStreamtype, {{tr("Main"), 0}, {tr("Sub"), 1}, {tr("Third"), 2}});
    auto* group = new QButtonGroup(this);
    group->addButton(radAdaptionStream);
    group->addButton(radDefaultStream);
    radAdaptionStream->setChecked(true);
    cbxStreamtype->setEnabled(false);
    connect(radDefaultStream, &QRadioButton::toggled, this, &SysConfigVideo::OnDefaultStream);
    for (QLabel* label : m_gpuLabels)
        label->hide();
    setTabOrder(cbxProcess, radAdaptionStream);
    setTabOrder(radAdaptionStream, radDefaultStream);
    setTabOrder(radDefaultStream, cbxStreamtype);
    setTabOrder(cbxStreamtype, cbxDisplay);
    setTabOrder(cbxDisplay, cbxProto);
    setTabOrder(cbxProto, cbxPolicy);
    LoadConfig();
}

SysConfigVideo::~SysConfigVideo() = default;

void SysConfigVideo::LoadConfig()
{
    CVideoParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_VIDEO, &record);
    SysConfig::SelectData(cbxProcess, record.nProcessMode);
    SysConfig::SelectData(cbxDisplay, record.nDisplayMode);
    SysConfig::SelectData(cbxProto, record.nProtocol);
    SysConfig::SelectData(cbxPolicy, record.nTransPolicy);
    cbxIVA->SetChecked(record.nShowVcaRules != 0);
    cbxPTZ->SetChecked(record.nShortPtz != 0);
    if (record.nDefaultStream == 255) {
        cbxStreamtype->setCurrentIndex(0);
        radAdaptionStream->setChecked(true);
    } else {
        SysConfig::SelectData(cbxStreamtype, record.nDefaultStream);
        radDefaultStream->setChecked(true);
    }
    OnDefaultStream(radDefaultStream->isChecked());
    cbxMain->SetChecked(record.nMaxWndMainStream != 0);
    m_stored = record;
}

void SysConfigVideo::OnDefaultStream(bool bOn)
{
    if (!bOn)
        cbxStreamtype->setCurrentIndex(0);
    cbxStreamtype->setEnabled(bOn);
}

int SysConfigVideo::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CVideoParam record = m_stored;
    record.nProcessMode = SysConfig::CurrentData(cbxProcess);
    record.nDisplayMode = SysConfig::CurrentData(cbxDisplay);
    record.nProtocol = SysConfig::CurrentData(cbxProto);
    record.nTransPolicy = SysConfig::CurrentData(cbxPolicy);
    record.nShowVcaRules = cbxIVA->IsChecked() ? 1 : 0;
    record.nShortPtz = cbxPTZ->IsChecked() ? 1 : 0;
    record.nMaxWndMainStream = cbxMain->IsChecked() ? 1 : 0;
    record.nDefaultStream = radDefaultStream->isChecked() ? SysConfig::CurrentData(cbxStreamtype) : 255;
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_VIDEO, &record) : kSvcMissing;
    if (rc == 0)
        m_stored = record;
    return rc;
}

void SysConfigVideo::on_cbxGPU_clicked()
{
    for (QLabel* label : m_gpuLabels)
        label->hide();
}

void SysConfigVideo::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_VIDEO, [this] {
        LoadConfig();
        on_cbxGPU_clicked();
    });
}
