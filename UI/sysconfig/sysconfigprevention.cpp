#include "sysconfigprevention.h"

#include "sysconfig_common.h"

#include "core/epidemic.h"
#include "core/svc.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {
const QString kCelsius = QString(QChar(0x2103));
const QString kFahrenheit = QString(QChar(0x2109));
} // namespace

SysConfigPrevention::SysConfigPrevention(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigPrevention"));
    setFocusPolicy(Qt::StrongFocus);
    QVBoxLayout* page = SysConfig::PageLayout(this);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(10);
    auto* unitLabel = new QLabel(tr("Temperature Unit"), this);
    unitLabel->setObjectName(QStringLiteral("labelTempDisplay"));
    unitLabel->setContentsMargins(27, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* units = new QHBoxLayout(frame);
    units->setContentsMargins(0, 0, 0, 0);
    radioBtnCelsius = new QRadioButton(tr("Celsius"), frame);
    radioBtnCelsius->setObjectName(QStringLiteral("radioBtnCelsius"));
    radioBtnFahrenheit = new QRadioButton(tr("Fahrenheit"), frame);
    radioBtnFahrenheit->setObjectName(QStringLiteral("radioBtnFahrenheit"));
    units->addWidget(radioBtnCelsius);
    units->addWidget(radioBtnFahrenheit);
    units->addStretch();
    grid->addWidget(unitLabel, 0, 0);
    grid->addWidget(frame, 0, 1);
    auto check = [&](const char* szName, int nRow) {
        auto* c = new CustomCheck(this);
        c->setObjectName(QLatin1String(szName));
        grid->addWidget(c, nRow, 0, 1, 2);
        return c;
    };
    cbxMaskStatus = check("cbxMaskStatus", 1);
    cbxTemperature = check("cbxTemperature", 2);
    auto* thresholdLabel = new QLabel(tr("Abnormal Temperature Threshold"), this);
    thresholdLabel->setObjectName(QStringLiteral("labelThreshold"));
    thresholdLabel->setContentsMargins(27, 0, 0, 0);
    auto* threshold = new QHBoxLayout();
    threshold->addSpacing(20);
    oTempEdit = new TemperatureEdit(this);
    oTempEdit->setObjectName(QStringLiteral("oTempEdit"));
    oTempEdit->setMaximumWidth(60);
    labelUnit = new QLabel(this);
    labelUnit->setObjectName(QStringLiteral("labelUnit"));
    labelUnit->setFixedSize(20, 20);
    threshold->addWidget(oTempEdit);
    threshold->addWidget(labelUnit);
    threshold->addStretch();
    grid->addWidget(thresholdLabel, 3, 0);
    grid->addLayout(threshold, 3, 1);
    cbxVoiceAlarm = check("cbxVoiceAlarm", 4);
    cbxCPMAlarm = check("cbxCPMAlarm", 5);
    cbxSendEmail = check("cbxSendEmail", 6);
    grid->setColumnStretch(2, 1);
    page->addLayout(grid);
    page->addStretch();

    LoadConfig();
    InitTexts();
    connect(cbxTemperature, qOverload<>(&CustomCheck::clicked), this, &SysConfigPrevention::slotCbxTemperatureClicked);
    connect(radioBtnCelsius, &QRadioButton::toggled, this, &SysConfigPrevention::slotTemperatureUnitChange);
    connect(oTempEdit, &QLineEdit::editingFinished, this, &SysConfigPrevention::slotTempEditFinished);
}

SysConfigPrevention::~SysConfigPrevention() = default;

void SysConfigPrevention::InitTexts()
{
    cbxMaskStatus->SetText(tr("Mask Detection"));
    cbxTemperature->SetText(tr("Abnormal Temperature Detection"));
    cbxVoiceAlarm->SetText(tr("Alarm Sound"));
    cbxCPMAlarm->SetText(tr("Pop-up Alarm Window"));
    cbxSendEmail->SetText(tr("Send Email"));
    ApplyTemperatureUnit();
}

void SysConfigPrevention::ApplyTemperatureUnit()
{
    const bool celsius = radioBtnCelsius->isChecked();
    oTempEdit->SetTemperatureUnit(!celsius);
    labelUnit->setText(celsius ? kCelsius : kFahrenheit);
}

void SysConfigPrevention::LoadConfig()
{
    CPreventionParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_PREVENTION, &record);
    cbxMaskStatus->SetChecked(record.nMaskDetect == 1);
    cbxTemperature->SetChecked(record.nTempDetect == 1);
    cbxVoiceAlarm->SetChecked(record.nAlarmSound == 1);
    cbxCPMAlarm->SetChecked(record.nPopupAlarm == 1);
    cbxSendEmail->SetChecked(record.nSendEmail == 1);
    if (record.nTempUnit == 1) {
        radioBtnCelsius->setChecked(true);
        labelUnit->setText(kCelsius);
    } else {
        radioBtnFahrenheit->setChecked(true);
        labelUnit->setText(kFahrenheit);
    }
    oTempEdit->setEnabled(record.nTempDetect == 1);
    ApplyTemperatureUnit();
    oTempEdit->setText(record.strTempThreshold);
    m_stored = record;
}

void SysConfigPrevention::slotCbxTemperatureClicked()
{
    oTempEdit->setEnabled(cbxTemperature->IsChecked());
}

void SysConfigPrevention::slotTemperatureUnitChange(bool bchecked)
{
    ApplyTemperatureUnit();
    labelUnit->setText(bchecked ? kCelsius : kFahrenheit);
    oTempEdit->setText(Epidemic::ConvertedText(oTempEdit->text().toFloat(), bchecked));
}

void SysConfigPrevention::slotTempEditFinished()
{
    float v = oTempEdit->text().toFloat();
    if (v == static_cast<float>(static_cast<int>(v))) {
        oTempEdit->setText(QString::number(static_cast<int>(v)));
        v = oTempEdit->text().toFloat();
    }
    if (radioBtnCelsius->isChecked()) {
        if (v < 35)
            oTempEdit->setText(QStringLiteral("35"));
        else if (v > 42)
            oTempEdit->setText(QStringLiteral("42"));
    } else {
        if (v < 95)
            oTempEdit->setText(QStringLiteral("95"));
        else if (v > 107.6f)
            oTempEdit->setText(QString::number(107.6));
    }
}

int SysConfigPrevention::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    const QString text = oTempEdit->text();
    const float v = text.toFloat();
    if (cbxTemperature->IsChecked()) {
        if (radioBtnCelsius->isChecked() && (text.isEmpty() || v < 30 || v > 45))
            oTempEdit->setText(QStringLiteral("%1").arg(37.3));
        else if (!radioBtnCelsius->isChecked() && (text.isEmpty() || v < 95 || v > 113))
            oTempEdit->setText(QStringLiteral("%1").arg(99.1));
    }
    CPreventionParam record;
    record.nMaskDetect = cbxMaskStatus->IsChecked() ? 1 : 0;
    record.nTempDetect = cbxTemperature->IsChecked() ? 1 : 0;
    record.nTempUnit = radioBtnCelsius->isChecked() ? 1 : 0;
    record.strTempThreshold = oTempEdit->text();
    record.nAlarmSound = cbxVoiceAlarm->IsChecked() ? 1 : 0;
    record.nPopupAlarm = cbxCPMAlarm->IsChecked() ? 1 : 0;
    record.nSendEmail = cbxSendEmail->IsChecked() ? 1 : 0;
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_PREVENTION, &record) : kSvcMissing;
    if (rc == 0)
        m_stored = record;
    return rc;
}

void SysConfigPrevention::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_PREVENTION, [this] { LoadConfig(); });
}
