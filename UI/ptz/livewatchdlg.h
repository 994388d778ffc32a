#pragma once
// "Auto Guard": where an idle dome returns to by itself (a preset or a
// patrol) and after how many seconds. Reads the channel's guard before it
// is shown and writes it back itself on OK.

#include "framework/dialogex.h"
#include "widgets/custombasecombobox.h"

#include "beans/Common.h"
#include "beans/Ptz.h"
#include "SvcTypes.h"

#include <list>

class CustomEdit;
class QButtonGroup;
class QLabel;
class QRadioButton;

// The guard's target list: read again from the camera each time it opens.
class WatchCmb : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit WatchCmb(QWidget* parent) : CustomBaseComboBox(parent) {}
    void showPopup() override;
signals:
    void showPresetList();
    void showCruiseList();
};

class LiveWatchDlg : public DialogEx
{
    Q_OBJECT
public:
    LiveWatchDlg(CHN_ID lChnId, QWidget* parent = nullptr);

    // 0 when the dialog may be shown; 4 when the dome has no guard.
    int LoadGuard();

    // Shared by the dialog and its target list for the program's run.
    static int s_nMode;
    static int s_nIndex;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnGetPresetList();
    void OnGetCruiseList();
    void OnGetModeStatus(int nIndex = 0);

private:
    void SelectFirstTarget();

    CHN_ID m_lChnId;
    int m_nTargetId = 0;
    int m_nFoundIndex = -1;
    std::list<CCruiseBean> m_listCruise;
    std::list<CResourceBean> m_listPreset;
    QButtonGroup* m_pGroup = nullptr;
    QRadioButton* radButOn = nullptr;
    QRadioButton* radButOff = nullptr;
    CustomBaseComboBox* cmbMode = nullptr;
    QLabel* labPreset = nullptr;
    WatchCmb* cmbPreset = nullptr;
    CustomEdit* oTime = nullptr;
};
