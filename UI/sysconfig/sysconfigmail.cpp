#include "sysconfigmail.h"

#include "sysconfig_common.h"
#include "mailaddress.h"

#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

SysConfigMail::SysConfigMail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigMail"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(10);
    int row = 0;
    auto edit = [&](const char* szLabel, const QString& strLabel, const char* szName, int nWidth) {
        auto* label = new QLabel(strLabel, this);
        label->setObjectName(QLatin1String(szLabel));
        label->setContentsMargins(27, 0, 0, 0);
        auto* e = new CustomEdit(this);
        e->setObjectName(QLatin1String(szName));
        e->setMinimumSize(nWidth, 25);
        e->setMaximumHeight(25);
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row++, 1);
        return e;
    };
    SMTPSvr = edit("label_6", tr("SMTP Server"), "SMTPSvr", 220);
    auto* encryption = new QHBoxLayout();
    btnNotEncrypt = new QRadioButton(tr("Off"), this);
    btnNotEncrypt->setObjectName(QStringLiteral("btnNotEncrypt"));
    btnSSLEncrypt = new QRadioButton(QStringLiteral("SSL"), this);
    btnSSLEncrypt->setObjectName(QStringLiteral("btnSSLEncrypt"));
    btnTLSEncrypt = new QRadioButton(QStringLiteral("STARTTLS"), this);
    btnTLSEncrypt->setObjectName(QStringLiteral("btnTLSEncrypt"));
    encryption->addWidget(btnNotEncrypt);
    encryption->addWidget(btnSSLEncrypt);
    encryption->addWidget(btnTLSEncrypt);
    encryption->addStretch();
    auto* encLabel = new QLabel(tr("Encryption Type"), this);
    encLabel->setObjectName(QStringLiteral("label_9"));
    encLabel->setContentsMargins(27, 0, 0, 0);
    grid->addWidget(encLabel, row, 0);
    grid->addLayout(encryption, row++, 1);
    Port = edit("label", tr("Port"), "Port", 220);
    UseAuth = new CustomCheck(this);
    UseAuth->setObjectName(QStringLiteral("UseAuth"));
    grid->addWidget(UseAuth, row++, 0, 1, 2);
    Username = edit("label_2", tr("Username"), "Username", 220);
    Password = edit("label_3", tr("Password"), "Password", 225);
    labelPlainWarning = new QLabel(tr("Without encryption the password is sent to the server as plain text."), this);
    labelPlainWarning->setObjectName(QStringLiteral("TipText"));
    labelPlainWarning->setWordWrap(true);
    grid->addWidget(labelPlainWarning, row++, 1);
    grid->setRowMinimumHeight(row++, 6);
    Sender = edit("label_4", tr("Sender"), "Sender", 220);
    Receiver1 = edit("label_5", tr("Recipient1"), "Receiver1", 220);
    Receiver2 = edit("label_7", tr("Recipient2"), "Receiver2", 220);
    Receiver3 = edit("label_8", tr("Recipient3"), "Receiver3", 220);
    grid->setColumnStretch(2, 1);
    page->addLayout(grid);
    page->addStretch();
    auto* buttons = new QHBoxLayout();
    auto* send = new CustomMainBtn(this);
    send->setObjectName(QStringLiteral("btnSend"));
    send->setText(tr("Send Test Email"));
    send->setFixedHeight(30);
    buttons->addWidget(send);
    buttons->addStretch();
    page->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);

    // Addresses are typed here: the at sign, ':' and '/' must get through.
    SMTPSvr->SetAddressRule(64, 1);
    Port->SetRange(kMaxPort, kMinPort, nullptr);
    // A number out of range is refused at OK and Apply, naming the range.
    Port->SetClamped(false);
    Username->SetAddressRule(64, 0);
    Password->SetInputRule(4, 32, 0);
    for (CustomEdit* e : {Sender, Receiver1, Receiver2, Receiver3})
        e->SetAddressRule(64, 0);
    m_pEncryption = new QButtonGroup(this);
    m_pEncryption->addButton(btnNotEncrypt, 0);
    m_pEncryption->addButton(btnSSLEncrypt, 1);
    m_pEncryption->addButton(btnTLSEncrypt, 2);
    UseAuth->SetText(tr("Enable Server Authentication"));
    connect(m_pEncryption, &QButtonGroup::idClicked, this, [this](int) { UpdatePlainWarning(); });
    setTabOrder(SMTPSvr, Port);
    setTabOrder(Port, Username);
    setTabOrder(Username, Password);
    setTabOrder(Password, Sender);
    setTabOrder(Sender, Receiver1);
    setTabOrder(Receiver1, Receiver2);
    setTabOrder(Receiver2, Receiver3);
    LoadConfig();
    Username->setEnabled(UseAuth->IsChecked());
    Password->setEnabled(UseAuth->IsChecked());
}

SysConfigMail::~SysConfigMail() = default;

void SysConfigMail::LoadConfig()
{
    CEmailParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_EMAIL, &record);
    SMTPSvr->setText(SysConfig::Text(record.strSmtpServer));
    Port->setText(QString::number(record.nPort));
    (record.nEncryption == 1 ? btnSSLEncrypt : record.nEncryption == 2 ? btnTLSEncrypt
                                                                       : btnNotEncrypt)
        ->setChecked(true);
    UseAuth->SetChecked(record.nAuthentication == 1);
    Username->setText(SysConfig::Text(record.strUser));
    // The service hands out a stand-in for a stored password, never the
    // password: the field stays empty and says it is kept.
    Password->clear();
    Password->setPlaceholderText(record.strPassword.empty() ? QString() : tr("Unchanged"));
    Username->setEnabled(record.nAuthentication == 1);
    Password->setEnabled(record.nAuthentication == 1);
    Sender->setText(SysConfig::Text(record.strSender));
    Receiver1->setText(SysConfig::Text(record.strRecipient1));
    Receiver2->setText(SysConfig::Text(record.strRecipient2));
    Receiver3->setText(SysConfig::Text(record.strRecipient3));
    m_stored = record;
    UpdatePlainWarning();
}

CEmailParam SysConfigMail::FromControls(const CEmailParam& oBase) const
{
    CEmailParam record = oBase;
    record.strSmtpServer = SysConfig::Utf8(SMTPSvr->text());
    record.nPort = Port->text().toInt();
    record.nEncryption = btnSSLEncrypt->isChecked() ? 1 : btnTLSEncrypt->isChecked() ? 2
                                                                                     : 0;
    record.nAuthentication = UseAuth->IsChecked() ? 1 : 0;
    record.strUser = SysConfig::Utf8(Username->text());
    record.strPassword = Password->text().isEmpty() ? m_stored.strPassword : SysConfig::Utf8(Password->text());
    record.strSender = SysConfig::Utf8(Sender->text());
    record.strRecipient1 = SysConfig::Utf8(Receiver1->text());
    record.strRecipient2 = SysConfig::Utf8(Receiver2->text());
    record.strRecipient3 = SysConfig::Utf8(Receiver3->text());
    return record;
}

QString SysConfigMail::AddressFault(QWidget** ppField) const
{
    if (m_nReadRc != SVC_OK)
        return QString(); // saves nothing, so nothing to check
    return TypedAddressFault(ppField);
}

bool SysConfigMail::AddressTaken(const QString& strText, bool bMailbox)
{
    return strText.isEmpty() || (bMailbox ? MailAddress::IsMailbox(strText) : MailAddress::IsHost(strText));
}

QString SysConfigMail::TypedAddressFault(QWidget** ppField) const
{
    struct Field
    {
        CustomEdit* pEdit;
        QString strName;
        bool bMailbox;
    };
    // Empty fields are stored as they are; what is typed must be an address.
    // clang-format off
    const Field fields[] = {{SMTPSvr, tr("SMTP Server"), false}, {Sender, tr("Sender"), true},
                            {Receiver1, tr("Recipient1"), true},  {Receiver2, tr("Recipient2"), true},
                            {Receiver3, tr("Recipient3"), true}};
    // clang-format on
    for (const Field& f : fields) {
        const QString text = f.pEdit->text();
        if (AddressTaken(text, f.bMailbox))
            continue;
        if (ppField)
            *ppField = f.pEdit;
        return f.bMailbox ? tr("%1: \"%2\" is not an e-mail address (name@example.com).").arg(f.strName, text)
                          : tr("%1: \"%2\" is not a server name or IP address.").arg(f.strName, text);
    }
    // A stored port stays storable; one typed anew must be one.
    const QString port = Port->text();
    if (port != QString::number(m_stored.nPort) && !SysConfig::InRange(port, kMinPort, kMaxPort)) {
        if (ppField)
            *ppField = Port;
        return SysConfig::RangeNote(tr("Port"), kMinPort, kMaxPort);
    }
    return QString();
}

QStringList SysConfigMail::RefuseImported(CEmailParam& oImported, const CEmailParam& oStored)
{
    QStringList refused;
    const struct
    {
        std::string CEmailParam::*pText;
        QString strName;
        bool bMailbox;
    } fields[] = {{&CEmailParam::strSmtpServer, tr("SMTP Server"), false}, {&CEmailParam::strSender, tr("Sender"), true}, {&CEmailParam::strRecipient1, tr("Recipient1"), true}, {&CEmailParam::strRecipient2, tr("Recipient2"), true}, {&CEmailParam::strRecipient3, tr("Recipient3"), true}};
    for (const auto& f : fields) {
        std::string& value = oImported.*f.pText;
        const QString text = SysConfig::Text(value);
        if (value == oStored.*f.pText || AddressTaken(text, f.bMailbox))
            continue;
        refused << SysConfig::RefusedValue(f.strName, text,
                                           f.bMailbox ? tr("It is not an e-mail address (name@example.com).")
                                                      : tr("It is not a server name or IP address."));
        value = oStored.*f.pText;
    }
    if (oImported.nPort != oStored.nPort && !SysConfig::InRange(QString::number(oImported.nPort), kMinPort, kMaxPort)) {
        refused << SysConfig::RefusedValue(tr("Port"), QString::number(oImported.nPort), SysConfig::RangeWhy(kMinPort, kMaxPort));
        oImported.nPort = oStored.nPort;
    }
    return refused;
}

bool SysConfigMail::CheckInput()
{
    QWidget* field = nullptr;
    const QString fault = AddressFault(&field);
    return PostFault(fault, field);
}

bool SysConfigMail::PostFault(const QString& fault, QWidget* field)
{
    if (fault.isEmpty())
        return true;
    ShowNotice(MSG_KIND_ERROR, fault);
    // Once the dialog has brought this page to the front.
    if (field)
        QMetaObject::invokeMethod(field, "setFocus", Qt::QueuedConnection);
    return false;
}

int SysConfigMail::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CEmailParam record = FromControls(m_stored);
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_EMAIL, &record) : kSvcMissing;
    if (rc == 0) {
        m_stored = record;
        if (!Password->text().isEmpty()) {
            // A typed password leaves the page once stored.
            m_stored.strPassword = kKeptSecret;
            Password->clear();
            Password->setPlaceholderText(tr("Unchanged"));
        }
    }
    return rc;
}

void SysConfigMail::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_EMAIL, [this] {
        LoadConfig();
        Password->clear();
    });
}

bool SysConfigMail::CheckTestInput()
{
    if (SMTPSvr->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the SMTP server address."));
        return false;
    }
    if (UseAuth->IsChecked()) {
        if (Username->text().isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please enter the username."));
            return false;
        }
        if (Password->text().isEmpty() && m_stored.strPassword.empty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please enter the password."));
            return false;
        }
    }
    if (Receiver1->text().isEmpty() && Receiver2->text().isEmpty() && Receiver3->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the recipient's address."));
        return false;
    }
    return true;
}

void SysConfigMail::on_btnSend_clicked()
{
    // A test mail goes only where Apply would let the account send: the
    // same checks first, with the same notes.
    QWidget* field = nullptr;
    const QString fault = TypedAddressFault(&field);
    if (!PostFault(fault, field) || !CheckTestInput())
        return;
    for (CustomEdit* recipient : {Receiver1, Receiver2, Receiver3})
        if (!recipient->text().isEmpty())
            SendTestMail(recipient->text());
}

void SysConfigMail::SendTestMail(const QString& strAddress)
{
    CEmailLetter letter;
    letter.strSubject = "Test Mail";
    letter.strContent = SysConfig::Utf8(tr("This is a test mail.").toHtmlEscaped());
    CEmailParam settings = FromControls(CEmailParam());
    settings.strRecipient1 = SysConfig::Utf8(strAddress);
    settings.strRecipient2.clear();
    settings.strRecipient3.clear();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SendMail(settings, letter) : kSvcMissing;
    if (rc == 0)
        ShowNotice(MSG_KIND_INFO, tr("Successfully sent mail to [%1].").arg(strAddress));
    else
        ShowNotice(MSG_KIND_ERROR, tr("Failed to send mail to [%1].(%2)").arg(strAddress, TxtErrCode::GetInstance()->GetErrText(rc)));
}

void SysConfigMail::on_UseAuth_clicked()
{
    Username->setEnabled(UseAuth->IsChecked());
    Password->setEnabled(UseAuth->IsChecked());
    UpdatePlainWarning();
}

void SysConfigMail::UpdatePlainWarning()
{
    labelPlainWarning->setVisible(UseAuth->IsChecked() && btnNotEncrypt->isChecked());
}

void SysConfigMail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    if (auto* send = findChild<QPushButton*>(QStringLiteral("btnSend"))) {
        // A user walking the page list by the arrows keeps the keyboard
        // there; Enter sends a test mail all the same.
        if (qobject_cast<QAbstractItemView*>(QApplication::focusWidget()))
            send->setDefault(true);
        else
            TxtRc::SetDefaultBtn(send);
    }
}
