#pragma once
// The preset and patrol tabs of a PTZ panel: the preset list, go to, add and
// delete; the patrol list, start, stop and delete; recording a patrol track;
// the patrol state read from the dome. The floating and the docked panel
// each own one over their own widgets and binding.

#include "beans/Ptz.h"
#include "SvcTypes.h"

#include "widgets/custombasecombobox.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <atomic>
#include <list>
#include <vector>

class LivePatrolRoute;
struct PtzForm;
class QPushButton;

// The preset list of a panel: reloaded by its owner before it opens.
class PresetComboBoxInPtz : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit PresetComboBoxInPtz(QWidget* parent) : CustomBaseComboBox(parent) {}
    void showPopup() override
    {
        emit showPresetList();
        CustomBaseComboBox::showPopup();
    }
signals:
    void showPresetList();
};

class PatrolComboBoxInPtz : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit PatrolComboBoxInPtz(QWidget* parent) : CustomBaseComboBox(parent) {}
    void showPopup() override
    {
        emit showPatrolList();
        CustomBaseComboBox::showPopup();
    }
signals:
    void showPatrolList();
};

// Shared by both panels, the buttons given in the order of the lists in
// ptztabs.cpp: the pictures' masks of the direction pad, the tool tips, and
// the style sheet's names (set after the form's names were used).
void ApplyPtzDirectionMasks(const std::vector<QPushButton*>& buttons);
void SetPtzToolTips(const std::vector<QPushButton*>& buttons);
void SetPtzStyleNames(const std::vector<QPushButton*>& buttons);

class PtzTabs : public QObject
{
    Q_OBJECT
public:
    // pOwner parents the dialogs and holds the form; strDeleteQuestion is
    // the panel's question before a patrol is deleted.
    PtzTabs(QWidget* pOwner, PtzForm& form, const QString& strDeleteQuestion);
    // An editor still open goes with its panel: it has no parent of its own.
    ~PtzTabs() override;

    void SetChannel(CHN_ID lChnId, int nTrackCapable);
    CHN_ID Channel() const { return m_lChnId; }
    // After binding: clear both selections and show the current tab's state.
    void Refresh();
    // A service thread: types 79 and 80 while the patrol tab is shown.
    void Notify(int nEventType);
    int Tab() const { return m_nTab; }
    int SelectedPatrolId() const { return m_nSelPatrolId; }

    void ShowPresetTab();
    void ShowPatrolTab();
    void LoadPresets();
    void GotoSelectedPreset();
    void GotoPreset(int lResId, bool bIndexVal);
    void DeleteSelectedPreset();
    void NewPreset(QWidget* pParent);
    void LoadPatrols();
    void TakeSelection();
    void StartSelectedPatrol();
    bool StartPatrol(int nCruiseId);
    void StopClicked();
    void StopPatrol(int nCruiseId, bool bPreview);
    void DeleteSelectedPatrol();
    void DeletePatrol(int nCruiseId);
    void SelectPatrolById(int nId);
    void RecordClicked();
    void FinishRecording();
    void UpdateStatus();
    // The route editor: a new route while the dome has fewer than 16, or the selected one.
    void AddPatrolClicked();
    void EditPatrolClicked();
    LivePatrolRoute* Editor() const { return m_pEditor; }

signals:
    // A patrol event arrived (any thread); connected queued to UpdateStatus.
    void eventArrived();
    void stopPreview(int nCruiseId);

private:
    void SetPatrolControlsEnabled(bool bEnabled);
    void SetRecordingLock(bool bOn);
    void ShowRunning(bool bRunning);
    void OpenEditor(bool bEdit);
    void CloseEditor();

    QWidget* m_pOwner;
    PtzForm& w;
    // What the recording lock disables besides the patrol controls.
    std::vector<QWidget*> m_lockedWhileRecording;
    QString m_strDeleteQuestion;
    CHN_ID m_lChnId = -1;
    int m_nTrackCapable = 0;
    std::atomic<int> m_nTab{0};
    std::list<CCruiseBean> m_listCruise;
    int m_nSelPatrolId = -1;
    QString m_strSelPatrolName;
    int m_nRunningPatrolId = -1;
    CTrackCruiseBean m_oTrack;
    int m_nListStale = 0;
    std::atomic<int> m_nEventPending{0};
    int m_nStartedHere = 0;
    QPointer<LivePatrolRoute> m_pEditor;
};
