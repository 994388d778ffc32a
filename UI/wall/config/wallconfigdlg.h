#pragma once
// Creates a video wall or modifies one: its name, size, output resolution,
// controller, the decoder outputs bound to its screens, per-screen
// resolutions and small-pitch LED sizes are put together here and handed to
// the service; then every bound screen and spliced block gets its window.

#include "framework/dialogex.h"

#include "beans/Wall.h"

class CustomBaseComboBox;
class CustomCheck;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class CustomTranPicBtn;
class DecoderPanel;
class QLabel;
class WallLayout;
class WallScene;
class WallWnd;

class WallConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    WallConfigDlg(int nWallType, WallScene* pScene, WALL_ID lWallId, QWidget* parent = nullptr);
    ~WallConfigDlg() override;

    // After an accepted add: the stored wall with its new id.
    CVideoWallInfo m_oWallInfo;

    struct Form
    {
        CustomEdit* oNameEdit = nullptr;
        QLabel* labelRow = nullptr;
        QLabel* labelColumn = nullptr;
        CustomTranPicBtn* btnEdit = nullptr;
        CustomBaseComboBox* cbxResolution = nullptr;
        CustomCheck* cbAutoBind = nullptr;
        DecoderPanel* oDecodePanel = nullptr;
        WallWnd* oWallWnd = nullptr;
        WallLayout* oConfigCtrl = nullptr;
        CustomMainBtn* btnOK = nullptr;
        CustomComBtn* btnCancel = nullptr;
    };
    Form ui;

private slots:
    void OnEditWall();
    void OnUnbindAll();
    void OnBindAll();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnBindChannel(bool bBind, CHN_ID lChnId);
    void OnADUDevChanged(DEV_ID lDevId);
    void OnResolutionChanged(int nIndex);
    void addDCResolution();
    void DeletedAllWndAndLed();

private:
    void BuildForm();
    QString MakeDefaultName() const;
    void FillAduResolutions(DEV_ID lDevId);
    void UpdateEditButton();
    void AutoBind();
    void ShowSize();
    int CurrentResolution(int nNone) const;

    bool m_bAddMode = false;
    // The edited wall's read (0 in add mode).
    int m_nReadCode = 0;
    WALL_ID m_lWallId = -1;
    WallScene* m_pScene = nullptr;
};
