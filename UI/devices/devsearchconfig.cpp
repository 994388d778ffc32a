#include "devsearchconfig.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/settingsfile.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/ipaddress.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtCore/QRegExp>
#include <QtCore/QSettings>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

DevSearchConfig::DevSearchConfig(QWidget* parent) : DialogEx(parent)
{
    setWindowTitle(tr("Device Discovery Configuration"));
    resize(380, 240);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    outer->setSpacing(0);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setContentsMargins(20, 22, 20, 0);
    // One parent for both: the radio buttons exclude each other.
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("SearchConfigBody"));
    body->setLayout(form);
    m_pAuto = new QRadioButton(tr("Auto Search"), body);
    m_pAuto->setObjectName(QStringLiteral("EnableAuto"));
    m_pSection = new QRadioButton(tr("IP Segment"), body);
    m_pSection->setObjectName(QStringLiteral("EnableSection"));
    m_pStart = new IpAddress(body);
    m_pStart->setObjectName(QStringLiteral("oStartAddress"));
    m_pEnd = new IpAddress(body);
    m_pEnd->setObjectName(QStringLiteral("oEndAddress"));
    for (IpAddress* ip : {m_pStart, m_pEnd}) {
        ip->setFixedSize(160, 25);
        ip->setFocusPolicy(Qt::NoFocus);
        ip->setEnabled(false);
    }
    form->addRow(m_pAuto);
    form->addRow(m_pSection);
    form->addRow(new QLabel(tr("Start IP"), body), m_pStart);
    form->addRow(new QLabel(tr("End IP"), body), m_pEnd);
    outer->addWidget(body, 1);

    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), m_pOk, m_pCancel));

    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(m_pOk);
    LoadConfig();
    connect(m_pStart, &IpAddress::text_changed, this, &DevSearchConfig::OnStartChanged);
    connect(m_pEnd, &IpAddress::text_changed, this, &DevSearchConfig::OnEndChanged);
    SetMaximizable(false);
}

QString DevSearchConfig::ConfigFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

QString DevSearchConfig::SearchGroup(int nKind)
{
    switch (nKind) {
    case 1:
        return QStringLiteral("DevDcSearch");
    case 8:
        return QStringLiteral("DevAccessSearch");
    default:
        return QStringLiteral("DevSearch");
    }
}

bool DevSearchConfig::IsValidIp(const QString& strIp)
{
    static const QRegExp rx(QStringLiteral("^(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|[1-9])\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\."
                                           "(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)$"));
    return rx.exactMatch(strIp);
}

void DevSearchConfig::SetDevType(int nKind)
{
    m_nKind = nKind;
    LoadConfig();
}

void DevSearchConfig::LoadConfig()
{
    QSettings ini(ConfigFile(), QSettings::IniFormat);
    ini.beginGroup(SearchGroup(m_nKind));
    // Exclusive buttons: a false value never unchecks the other one.
    m_pAuto->setChecked(ini.value(QStringLiteral("EnableAuto")).toBool());
    m_pSection->setChecked(ini.value(QStringLiteral("EnableSection")).toBool());
    m_pStart->SetText(ini.value(QStringLiteral("StartAddress")).toString());
    m_pEnd->SetText(ini.value(QStringLiteral("EndAddress")).toString());
    ini.endGroup();
}

bool DevSearchConfig::SaveConfig()
{
    return SettingsFile::Write(ConfigFile(), [&](QSettings& ini) {
        ini.beginGroup(SearchGroup(m_nKind));
        ini.setValue(QStringLiteral("EnableAuto"), m_pAuto->isChecked());
        ini.setValue(QStringLiteral("EnableSection"), m_pSection->isChecked());
        ini.setValue(QStringLiteral("StartAddress"), m_pStart->GetText());
        ini.setValue(QStringLiteral("EndAddress"), m_pEnd->GetText());
        ini.endGroup();
    });
}

void DevSearchConfig::on_EnableSection_toggled(bool checked)
{
    m_pStart->setEnabled(checked);
    m_pEnd->setEnabled(checked);
}

void DevSearchConfig::OnStartChanged(QString section1, QString section2, QString section3, QString section4)
{
    Q_UNUSED(section4);
    // Both addresses stay in one a.b.c.x segment.
    const QSignalBlocker block(m_pEnd);
    m_pEnd->SetSectionText(section1, 0);
    m_pEnd->SetSectionText(section2, 1);
    m_pEnd->SetSectionText(section3, 2);
}

void DevSearchConfig::OnEndChanged(QString section1, QString section2, QString section3, QString section4)
{
    Q_UNUSED(section4);
    const QSignalBlocker block(m_pStart);
    m_pStart->SetSectionText(section1, 0);
    m_pStart->SetSectionText(section2, 1);
    m_pStart->SetSectionText(section3, 2);
}

void DevSearchConfig::on_btnOK_clicked()
{
    // A choice that could not be stored keeps the dialog open.
    if (m_pAuto->isChecked()) {
        if (SaveConfig())
            accept();
        return;
    }
    const QString start = m_pStart->GetText();
    const QString end = m_pEnd->GetText();
    if (!IsValidIp(start) || !IsValidIp(end)) {
        ShowNotice(MSG_KIND_INFO, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_INVALID_IP));
        return;
    }
    if (m_pStart->GetULongIp() > m_pEnd->GetULongIp()) {
        ShowNotice(MSG_KIND_INFO, tr("Start IP cannot be greater than end IP."));
        return;
    }
    if (SaveConfig())
        accept();
}

void DevSearchConfig::on_btnCancel_clicked()
{
    reject();
}
