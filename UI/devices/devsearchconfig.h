#pragma once
// "Device Discovery Configuration": what the discovery panel of one device
// kind searches, the whole local network or one a.b.c.x segment. The choice
// lives in the data folder's config.ini, one group per kind.

#include "framework/dialogex.h"

class IpAddress;
class QRadioButton;
class CustomMainBtn;
class CustomComBtn;

class DevSearchConfig : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSearchConfig(QWidget* parent = nullptr);

    // Kind 0, 1 or 8; reloads the fields from that kind's group.
    void SetDevType(int nKind);

    // The data folder's config.ini, and the discovery group of a kind.
    static QString ConfigFile();
    static QString SearchGroup(int nKind);
    static bool IsValidIp(const QString& strIp);

    QRadioButton* AutoButton() const { return m_pAuto; }
    QRadioButton* SectionButton() const { return m_pSection; }
    IpAddress* StartAddress() const { return m_pStart; }
    IpAddress* EndAddress() const { return m_pEnd; }

private slots:
    void on_EnableSection_toggled(bool checked);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnStartChanged(QString section1, QString section2, QString section3, QString section4);
    void OnEndChanged(QString section1, QString section2, QString section3, QString section4);

private:
    void LoadConfig();
    bool SaveConfig();

    int m_nKind = 0;
    QRadioButton* m_pAuto = nullptr;
    QRadioButton* m_pSection = nullptr;
    IpAddress* m_pStart = nullptr;
    IpAddress* m_pEnd = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
