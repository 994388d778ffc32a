#pragma once
// The About dialog: name, version, build date and time, the link, the
// mobile-app QR code and the logo, as the customisation record says; with
// upgrades enabled, a press on the version opens the Updates dialog.

#include "framework/dialogex.h"

#include "beans/Device.h"

class CustomLinkBtn;
class CustomMainBtn;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

class AboutDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);
    ~AboutDlg() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The address the link opens: "http://" in front of an address without
    // a scheme; an http or https address as given. Empty when not usable.
    static QString LinkAddress(const std::string& strLinkUrl);
    // The date part of the current-version line ("yy/MM/dd") from the
    // compiler's date ("Dec 31 2021").
    static QString BuildDateText(const QString& strCompilerDate);

public slots:
    void openUrl();

private:
    void ShowUpgradeInfo(CDeviceBean oInfo);
    void OpenUpdates();

    struct Form
    {
        QPushButton* pushButton = nullptr;
        QLabel* label = nullptr;
        QLabel* lblAppName = nullptr;
        QLabel* lblVersion = nullptr;
        CustomLinkBtn* oAppVersionBtn = nullptr;
        QFrame* oNewVerFrm = nullptr;
        QFrame* oCheckFrm = nullptr;
        QLabel* lblBuildTime = nullptr;
        QLabel* lblApp = nullptr;
        QPushButton* QRCode = nullptr;
        QFrame* bottomFrame = nullptr;
        QHBoxLayout* leftBottomLayout = nullptr;
        QPushButton* copyright = nullptr;
        CustomMainBtn* okBtn = nullptr;
    };
    Form* ui = nullptr;
    QString m_strVersionLine;
    CDeviceBean m_oUpgradeInfo;
    bool m_bUpgrade = false;
};
