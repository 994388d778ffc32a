#pragma once
// "Client Config" of the wall client: automatic login of the client and of
// the operating system's user, the selected window kept on top, and the
// default stream. Reads records 100, 1000 and 0 once and writes all three on
// OK. The stored operating-system password is never shown back: an empty
// field keeps it.

#include "framework/dialogex.h"

#include "beans/Config.h"

#include <memory>

class CustomBaseComboBox;
class CustomCheck;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QRadioButton;

class HVSysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit HVSysConfigDlg(QWidget* parent = nullptr);
    ~HVSysConfigDlg() override;
    void LoadConfig();
    // Checks the entries and writes 100, 1000 and 0 in that order; a failed
    // write stops the later ones. True when all three were stored; false,
    // writing nothing, when they could not all be read.
    bool SaveConfig();

    CustomCheck* AutoLoginClient() const { return cbAutoLoginClient; }
    CustomCheck* AutoLoginWindows() const { return cbAutoLoginWindows; }
    CustomCheck* WindowOnTop() const { return cbUpsetWindow; }
    CustomEdit* UserEdit() const { return edUser; }
    CustomEdit* PasswordEdit() const { return edPasswd; }
    QRadioButton* DefaultStream() const { return radDefaultStream; }
    QRadioButton* AdaptStream() const { return radAdaptionStream; }
    CustomBaseComboBox* StreamList() const { return cbxStreamtype; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_radAdaptionStream_clicked();
    void on_radDefaultStream_clicked();

private:
    std::unique_ptr<CStartupParam> m_pStartup;
    std::unique_ptr<CWallParam> m_pWall;
    std::unique_ptr<CVideoParam> m_pVideo;
    // The reads' code: nothing is saved while it is not 0.
    int m_nReadRc = 0;
    CustomCheck* cbAutoLoginClient = nullptr;
    CustomCheck* cbAutoLoginWindows = nullptr;
    CustomCheck* cbUpsetWindow = nullptr;
    CustomEdit* edUser = nullptr;
    CustomEdit* edPasswd = nullptr;
    QRadioButton* radDefaultStream = nullptr;
    QRadioButton* radAdaptionStream = nullptr;
    CustomBaseComboBox* cbxStreamtype = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
