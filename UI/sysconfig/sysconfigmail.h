#pragma once
// Settings page "Email" (record 202): the SMTP account alarm mails are sent
// with, and a test mail per recipient with the settings as typed. The stored
// password is never shown: an empty password field keeps it.

#include "beans/Config.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class CustomCheck;
class CustomEdit;
class QButtonGroup;
class QLabel;
class QRadioButton;

class SysConfigMail : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigMail(QWidget* parent);
    ~SysConfigMail() override;
    void LoadConfig();
    int SaveConfig();
    // Before OK and Apply: a server or mailbox typed that is not one, or a
    // port changed to a number out of 1..65535 (or to nothing), is refused
    // with a note naming its field, which gets the focus.
    bool CheckInput();
    // The note CheckInput posts, empty when every address holds; the
    // field at fault in *ppField.
    QString AddressFault(QWidget** ppField = nullptr) const;
    void RestoreDefault();

    // The page's checks, which the values of an imported account go through
    // as well: an address (empty is taken: it is stored as it is) and a port.
    static bool AddressTaken(const QString& strText, bool bMailbox);
    static const int kMinPort = 1;
    static const int kMaxPort = 65535;
    // The values of an imported account that the page refuses, each put back
    // to the stored one (values the import leaves as they are stand
    // unjudged); one line per refused value, naming it.
    static QStringList RefuseImported(CEmailParam& oImported, const CEmailParam& oStored);

    CustomEdit* SMTPSvr = nullptr;
    CustomEdit* Port = nullptr;
    CustomEdit* Username = nullptr;
    CustomEdit* Password = nullptr;
    CustomEdit* Sender = nullptr;
    CustomEdit* Receiver1 = nullptr;
    CustomEdit* Receiver2 = nullptr;
    CustomEdit* Receiver3 = nullptr;
    CustomCheck* UseAuth = nullptr;
    QRadioButton* btnNotEncrypt = nullptr;
    QRadioButton* btnSSLEncrypt = nullptr;
    QRadioButton* btnTLSEncrypt = nullptr;
    // Shown while a password would travel without encryption.
    QLabel* labelPlainWarning = nullptr;

public slots:
    void on_btnSend_clicked();
    void on_UseAuth_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // AddressFault whether or not the page was read.
    QString TypedAddressFault(QWidget** ppField) const;
    // Posts a fault and gives its field the focus: false when there is one.
    static bool PostFault(const QString& fault, QWidget* field);
    bool CheckTestInput();
    void SendTestMail(const QString& strAddress);
    // The account as the controls hold it.
    CEmailParam FromControls(const CEmailParam& oBase) const;
    void UpdatePlainWarning();

    CEmailParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
    QButtonGroup* m_pEncryption = nullptr;
};
