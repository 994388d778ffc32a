#pragma once
// Settings page "Email" (record 202): the SMTP account alarm mails are sent
// with, and a test mail per recipient with the settings as typed. The stored
// password is never shown: an empty password field keeps it.

#include "beans/Config.h"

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
    // Before OK and Apply: a server or mailbox typed that is not one is
    // refused with a note naming its field, which gets the focus.
    bool CheckInput();
    // The note CheckInput posts, empty when every address holds; the
    // field at fault in *ppField.
    QString AddressFault(QWidget** ppField = nullptr) const;
    void RestoreDefault();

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
