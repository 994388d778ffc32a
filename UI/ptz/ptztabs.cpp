/*
 * Drives the preset and patrol controls of a PTZ panel: button clicks and editor signals become
 * calls to the service manager, and the answers decide which widgets are shown, enabled and
 * selected. The shared state is the channel, the shown tab, the route list last read, and the
 * selected and running route ids. Route id 0 is the recorded track and goes through its own set of
 * service calls. SetChannel comes first, then Refresh. Patrol events from a service thread pass
 * through Notify and a queued signal to UpdateStatus, which brings the widgets in line with the
 * dome.
 */
#include "ptz/ptztabs.h"
#include "core/notice.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "widgets/pop_info.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"
#include "ptz/liveaddpreset.h"
#include "ptz/livepatrolroute.h"
#include "ptz/ptzform.h"

#include "SvcEvents.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QBitmap>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QPushButton>

namespace {

// Builds the text of a list entry, so id 3 named "Gate" gives "3[Gate]". The number goes in first
// and holds no percent sign, so a name containing "%1" or "%2" is inserted last and stays as it
// is.
QString EntryText(long long nId, const QString& strName)
{
    return QStringLiteral("%1[%2]").arg(nId).arg(strName);
}

// W, NW, N, NE, E, SE, S, SW and the stop button.
const char* const kDirectionMasks[] = {
    ":/pic/ptz/ptz-left.png",
    ":/pic/ptz/ptz-left-up.png",
    ":/pic/ptz/ptz-up.png",
    ":/pic/ptz/ptz-right-up.png",
    ":/pic/ptz/ptz-right.png",
    ":/pic/ptz/ptz-right-down.png",
    ":/pic/ptz/ptz-down.png",
    ":/pic/ptz/ptz-left-down.png",
    ":/pic/ptz/ptz-stop.png",
};

// The macro only marks the texts for translation; SetPtzToolTips looks them up at run time under
// the same "VideoPtz" context, so the two must agree. The position in the list decides the button,
// which is why twin buttons need their text twice.
const char* const kToolTips[] = {
    QT_TRANSLATE_NOOP("VideoPtz", "Start Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Record Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Go to Preset"),
    QT_TRANSLATE_NOOP("VideoPtz", "Delete Preset"),
    QT_TRANSLATE_NOOP("VideoPtz", "Delete Patrol Route"),
    QT_TRANSLATE_NOOP("VideoPtz", "Add Preset"),
    QT_TRANSLATE_NOOP("VideoPtz", "Set Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Stop Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Finish Recording"),
    QT_TRANSLATE_NOOP("VideoPtz", "3D Positioning"),
    QT_TRANSLATE_NOOP("VideoPtz", "3D Positioning"),
    QT_TRANSLATE_NOOP("VideoPtz", "Preset"),
    QT_TRANSLATE_NOOP("VideoPtz", "Preset"),
    QT_TRANSLATE_NOOP("VideoPtz", "Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Auto Guard"),
    QT_TRANSLATE_NOOP("VideoPtz", "Add Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Edit Preset Patrol"),
    QT_TRANSLATE_NOOP("VideoPtz", "Focus +"),
    QT_TRANSLATE_NOOP("VideoPtz", "Focus -"),
    QT_TRANSLATE_NOOP("VideoPtz", "Zoom +"),
    QT_TRANSLATE_NOOP("VideoPtz", "Zoom -"),
    QT_TRANSLATE_NOOP("VideoPtz", "Light Off"),
    QT_TRANSLATE_NOOP("VideoPtz", "Light On"),
    QT_TRANSLATE_NOOP("VideoPtz", "Wiper Off"),
    QT_TRANSLATE_NOOP("VideoPtz", "Wiper On"),
    QT_TRANSLATE_NOOP("VideoPtz", "IR Off"),
    QT_TRANSLATE_NOOP("VideoPtz", "IR On"),
    QT_TRANSLATE_NOOP("VideoPtz", "Heater Off"),
    QT_TRANSLATE_NOOP("VideoPtz", "Heater On"),
    QT_TRANSLATE_NOOP("VideoPtz", "Snow Removal Off"),
    QT_TRANSLATE_NOOP("VideoPtz", "Snow Removal On"),
};

// An auxiliary "On" button shows the switched-off picture: it is the button
// that changes the state.
const char* const kStyleNames[] = {
    "North",
    "NorthEast",
    "East",
    "SouthEast",
    "South",
    "SouthWest",
    "West",
    "NorthWest",
    "PtzStop",
    "PtzFocus",
    "PtzZoom",
    "PtzIncrease",
    "PtzIncrease",
    "PtzDecrease",
    "PtzDecrease",
    "3DPosition",
    "3DPositionOff",
    "PtzAdd",
    "PtzAdd",
    "PtzDel",
    "PtzDel",
    "PtzEdit",
    "GotoPreset",
    "PatrolPlan",
    "PatrolRecord",
    "PatrolStart",
    "PatrolStop",
    "PatrolRecordStop",
    "IROff",
    "IROn",
    "WiperOff",
    "WiperOn",
    "HeatOff",
    "HeatOn",
    "LightOff",
    "LightOn",
    "WipeSnowOff",
    "WipeSnowOn",
};

} // namespace

// The picture is stretched to the button's size at the time of the call, so the buttons need their
// final size first; a later resize does not adapt the mask. A picture that cannot be loaded leaves
// its button rectangular.
void ApplyPtzDirectionMasks(const std::vector<QPushButton*>& buttons)
{
    // The shorter of the two lists ends the loop, so surplus buttons are left untouched and
    // surplus table entries are ignored. The two functions below do the same.
    for (size_t i = 0; i < buttons.size() && i < sizeof kDirectionMasks / sizeof *kDirectionMasks; ++i) {
        const QPixmap pic(QLatin1String(kDirectionMasks[i]));
        if (!pic.isNull())
            buttons[i]->setMask(pic.scaled(buttons[i]->size()).mask());
    }
}

void SetPtzToolTips(const std::vector<QPushButton*>& buttons)
{
    for (size_t i = 0; i < buttons.size() && i < sizeof kToolTips / sizeof *kToolTips; ++i)
        buttons[i]->setToolTip(QCoreApplication::translate("VideoPtz", kToolTips[i]));
}

// Replaces the object names, and several buttons end up sharing one, such as the two
// "PtzIncrease". After this call a lookup by object name can no longer tell those apart.
void SetPtzStyleNames(const std::vector<QPushButton*>& buttons)
{
    for (size_t i = 0; i < buttons.size() && i < sizeof kStyleNames / sizeof *kStyleNames; ++i)
        buttons[i]->setObjectName(QLatin1String(kStyleNames[i]));
}

PtzTabs::PtzTabs(QWidget* pOwner, PtzForm& form, const QString& strDeleteQuestion)
    : QObject(pOwner), m_pOwner(pOwner), w(form), m_strDeleteQuestion(strDeleteQuestion)
{
    // SetRecordingLock walks this list, so the form's widgets must exist before this object is
    // built and outlive its use.
    m_lockedWhileRecording = {w.btnLightOn_2, w.btnLightOff_2, w.btnWiperOn_2, w.btnWiperOff_2, w.btnIROn_2, w.btnIROff_2,
                              w.btnHeatOn_2, w.btnHeatOff_2, w.btnSnowOn_2, w.btnSnowOff_2, w.btn3D, w.btn3DOff,
                              w.btnFocus, w.btnFocusPlus, w.btnFocusSub, w.btnWatch};
    // The recorded track is always passed to the service as id 0 with this untranslated name; the
    // panel shows the translated one instead.
    m_oTrack.nCruiseId = 0;
    m_oTrack.strName = "Recorded Patrol";
    // Queued, so that an event emitted on a service thread runs UpdateStatus in the thread this
    // object lives in, where touching widgets is allowed.
    connect(this, &PtzTabs::eventArrived, this, &PtzTabs::UpdateStatus, Qt::QueuedConnection);
}

PtzTabs::~PtzTabs()
{
    // The pointer is null when no editor is open or CloseEditor has already handed it to
    // deleteLater, and deleting null does nothing, so an editor is not deleted twice.
    delete m_pEditor.data();
}

// Only stores the values; the widgets follow with the next Refresh. A track capability of 0 keeps
// the record button disabled wherever SetPatrolControlsEnabled or ShowRunning would otherwise
// enable it.
void PtzTabs::SetChannel(CHN_ID lChnId, int nTrackCapable)
{
    m_lChnId = lChnId;
    m_nTrackCapable = nTrackCapable;
}

void PtzTabs::Refresh()
{
    if (m_lChnId < 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid Chn [%1]").arg(m_lChnId));
        return;
    }
    w.cbxPreset->setCurrentIndex(-1);
    w.cbxPatrol->setCurrentIndex(-1);
    if (m_nTab == 1) {
        LoadPatrols();
        // Clearing the flag makes UpdateStatus take the GetCruiseStatus path, which reports a
        // failure to the user instead of staying quiet.
        m_nEventPending = 0;
        UpdateStatus();
    } else {
        // The lock may stem from the channel bound before, and the preset tab does not read the
        // patrol state that would lift it.
        SetRecordingLock(false);
        ShowPresetTab();
    }
}

// Runs on a service thread, so it touches only the two atomics and the signal, never a widget. An
// event that comes while the presets are shown is dropped; nothing is lost, as ShowPatrolTab reads
// the state afresh.
void PtzTabs::Notify(int nEventType)
{
    if (nEventType != SVC_EVENT_PATROL_STATE && nEventType != SVC_EVENT_PATROL_STATE_2)
        return;
    if (m_nTab != 1)
        return;
    // Set before the signal is emitted so that the queued UpdateStatus finds it. It stays set
    // until Refresh or ShowPatrolTab clears it.
    m_nEventPending = 1;
    emit eventArrived();
}

void PtzTabs::ShowPresetTab()
{
    m_nTab = 0;
    for (QWidget* x : std::initializer_list<QWidget*>{w.cbxPreset, w.btnAddPreset, w.btnGotoPreset, w.btnDelPreset})
        x->show();
    for (QWidget* x : std::initializer_list<QWidget*>{w.cbxPatrol, w.btnRec, w.stopRecordBtn, w.btnStartPatrol, w.stopBtn, w.btnDelPatrol,
                                                      w.btnPlan, w.btnAddPatrol, w.btnPatrolEdit})
        x->hide();
    // Of each tab's two buttons the "Off" one is visible while that tab is shown, and the plain
    // one while the other tab is.
    w.btnPreset->hide();
    w.btnPresetOff->show();
    w.btnPatrol->show();
    w.btnPatrolOff->hide();
}

void PtzTabs::ShowPatrolTab()
{
    m_nTab = 1;
    for (QWidget* x : std::initializer_list<QWidget*>{w.cbxPreset, w.btnAddPreset, w.btnGotoPreset, w.btnDelPreset})
        x->hide();
    for (QWidget* x : std::initializer_list<QWidget*>{w.cbxPatrol, w.btnRec, w.btnStartPatrol, w.btnDelPatrol, w.btnAddPatrol,
                                                      w.btnPatrolEdit})
        x->show();
    // The stop buttons start hidden; UpdateStatus below brings back the one that fits if a patrol
    // or a recording is already under way.
    for (QWidget* x : std::initializer_list<QWidget*>{w.stopRecordBtn, w.stopBtn, w.btnPlan})
        x->hide();
    w.btnPatrol->hide();
    w.btnPatrolOff->show();
    w.btnPreset->show();
    w.btnPresetOff->hide();
    m_nEventPending = 0;
    LoadPatrols();
    UpdateStatus();
}

// ---- Presets

void PtzTabs::LoadPresets()
{
    // The selection is carried over by its whole text, so a preset renamed in the meantime loses
    // it. Without a match findText gives -1, which also undoes Qt's own selection of the first
    // entry added to an empty box. A failed read leaves the list empty.
    const QString current = w.cbxPreset->currentText();
    w.cbxPreset->clear();
    std::list<CResourceBean> presets;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->PtzGetPresetList(m_lChnId, presets));
    for (const CResourceBean& p : presets)
        w.cbxPreset->addItem(EntryText(p.lId, QString::fromStdString(p.strName)), static_cast<int>(p.lId));
    w.cbxPreset->setCurrentIndex(w.cbxPreset->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PtzTabs::GotoSelectedPreset()
{
    const bool selected = w.cbxPreset->currentIndex() >= 0;
    GotoPreset(selected ? w.cbxPreset->currentData().toInt() : 0, selected);
}

// Also a slot for the editor's prePresetId signal. bIndexVal says whether lResId comes from a real
// selection; if it is false, the id is ignored and the user is asked to select one.
void PtzTabs::GotoPreset(int lResId, bool bIndexVal)
{
    if (!bIndexVal) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a preset."));
        return;
    }
    if (CServiceManager* svc = Svc())
        if (const int rc = svc->PtzGotoPreset(m_lChnId, lResId))
            ShowSvcError(rc);
}

void PtzTabs::DeleteSelectedPreset()
{
    if (w.cbxPreset->currentIndex() < 0) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a preset."));
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int rc = svc->PtzDelPreset(m_lChnId, w.cbxPreset->currentData().toInt())) {
        ShowSvcError(rc);
        return;
    }
    // Only the selection is cleared; the entry itself goes when LoadPresets next reads the list.
    w.cbxPreset->setCurrentIndex(-1);
}

// Serves the panel and the editor alike, hence the dialog's parent as a parameter. A missing
// service counts as a failure, so the user gets an error instead of a preset that seems stored.
void PtzTabs::NewPreset(QWidget* pParent)
{
    LiveAddPreset dlg(pParent);
    dlg.SetChannel(m_lChnId);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CResourceBean preset;
    dlg.GetPreset(preset);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PtzSetPreset(m_lChnId, preset) : kSvcMissing;
    if (rc != 0) {
        // The preset was not stored: show the dome's real list again.
        ShowSvcError(rc);
        LoadPresets();
        return;
    }
    // The list is cut down to the new preset just to show it as selected; the others come back
    // with the next LoadPresets.
    w.cbxPreset->clear();
    w.cbxPreset->addItem(EntryText(preset.lId, QString::fromStdString(preset.strName)), static_cast<int>(preset.lId));
    w.cbxPreset->setCurrentIndex(w.cbxPreset->findData(static_cast<int>(preset.lId)));
}

// ---- Patrols

void PtzTabs::SetPatrolControlsEnabled(bool bEnabled)
{
    for (QWidget* x : std::initializer_list<QWidget*>{w.cbxPatrol, w.btnDelPatrol, w.btnPlan, w.btnStartPatrol, w.btnStop, w.stopRecordBtn,
                                                      w.btnAddPatrol, w.btnPatrolEdit})
        x->setEnabled(bEnabled);
    w.btnRec->setEnabled(bEnabled && m_nTrackCapable != 0);
}

// Refills the box and enables the patrol controls without regard to a running patrol or recording,
// so callers that know the state must call ShowRunning or SetRecordingLock afterwards. A failed
// read shows no message and leaves the list empty.
void PtzTabs::LoadPatrols()
{
    const QString current = w.cbxPatrol->currentText();
    m_listCruise.clear();
    auto* model = static_cast<QStandardItemModel*>(w.cbxPatrol->model());
    model->clear();
    SetPatrolControlsEnabled(true);
    std::list<CCruiseBean> routes;
    CServiceManager* svc = Svc();
    if (!svc || svc->PtzGetCruiseList(m_lChnId, routes) != 0)
        return;
    m_listCruise = routes;
    for (const CCruiseBean& c : m_listCruise) {
        // Id 0 gets the translated name whatever the service stores for it, giving "0[Recorded
        // Patrol]" in English.
        const QString name = c.nCruiseId == 0 ? tr("Recorded Patrol") : QString::fromStdString(c.strName);
        auto* item = new QStandardItem(EntryText(c.nCruiseId, name));
        item->setData(c.nCruiseId, Qt::UserRole);
        item->setToolTip(PlainText::ToolTip(item->text()));
        model->appendRow(item);
    }
    w.cbxPatrol->setCurrentIndex(w.cbxPatrol->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The id and name of the selected route: the id from the entry's data and
// the name from the list read from the service, so names holding "[" or
// "]" select and start like any other.
void PtzTabs::TakeSelection()
{
    m_nSelPatrolId = -1;
    m_strSelPatrolName.clear();
    const int index = w.cbxPatrol->currentIndex();
    if (index < 0)
        return;
    const int id = w.cbxPatrol->itemData(index, Qt::UserRole).toInt();
    for (const CCruiseBean& c : m_listCruise)
        if (c.nCruiseId == id) {
            m_nSelPatrolId = id;
            m_strSelPatrolName = id == 0 ? tr("Recorded Patrol") : QString::fromStdString(c.strName);
        }
    // RecordClicked puts entry 0 into the box before the service lists such a route, so id 0
    // counts as valid even when m_listCruise lacks it. Any other id missing from the list leaves
    // the selection at -1 with an empty name.
    if (m_nSelPatrolId < 0 && id == 0) {
        m_nSelPatrolId = 0;
        m_strSelPatrolName = tr("Recorded Patrol");
    }
    if (m_nSelPatrolId < 0)
        return;
    w.cbxPatrol->setToolTip(PlainText::ToolTip(w.cbxPatrol->currentText()));
    w.btnPatrolEdit->setEnabled(m_nSelPatrolId != 0);
    w.btnDelPatrol->setEnabled(m_nSelPatrolId != 0);
}

void PtzTabs::SelectPatrolById(int nId)
{
    // An id that is not in the box gives index -1 and so clears the selection.
    w.cbxPatrol->setCurrentIndex(w.cbxPatrol->findData(nId, Qt::UserRole));
}

// While a patrol runs, the route box and the buttons to add, edit, delete or record are locked,
// and the stop button takes the start button's place.
void PtzTabs::ShowRunning(bool bRunning)
{
    w.btnStartPatrol->setVisible(!bRunning);
    w.stopBtn->setVisible(bRunning);
    for (QWidget* x : std::initializer_list<QWidget*>{w.btnAddPatrol, w.btnDelPatrol, w.cbxPatrol, w.btnPatrolEdit})
        x->setEnabled(!bRunning);
    w.btnRec->setEnabled(!bRunning && m_nTrackCapable != 0);
}

void PtzTabs::StartSelectedPatrol()
{
    TakeSelection();
    // The name is the test for a valid selection: TakeSelection leaves it empty when nothing
    // usable is selected.
    if (m_strSelPatrolName.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a valid patrol route."));
        return;
    }
    if (StartPatrol(m_nSelPatrolId))
        m_nStartedHere = 1;
}

// Also called by the editor for its preview; in that case m_nStartedHere stays as it was, since
// only StartSelectedPatrol sets it. The buttons switch on success without waiting for an event.
bool PtzTabs::StartPatrol(int nCruiseId)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    const int rc = nCruiseId != 0 ? svc->PtzStartCruise(m_lChnId, nCruiseId) : svc->PtzRecordCruiseTrackStart(m_lChnId, m_oTrack);
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    m_nRunningPatrolId = nCruiseId;
    ShowRunning(true);
    return true;
}

void PtzTabs::StopClicked()
{
    // UpdateStatus sets the selected id to the running route, so 0 here means the recorded track,
    // which has its own stop call. That branch leaves the buttons alone; they change when
    // UpdateStatus next finds nothing running.
    if (m_nSelPatrolId != 0) {
        StopPatrol(m_nRunningPatrolId, false);
        return;
    }
    if (CServiceManager* svc = Svc())
        if (const int rc = svc->PtzRecordCruiseTrackStop(m_lChnId, m_oTrack))
            ShowSvcError(rc);
}

void PtzTabs::StopPatrol(int nCruiseId, bool bPreview)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int rc = svc->PtzStopCruise(m_lChnId, nCruiseId)) {
        ShowSvcError(rc);
        return;
    }
    // Clearing lasts only if the stopped route is not the one noted as running, as the next step
    // selects that one again. With 5 noted as running, StopPatrol(5, false) ends with route 5
    // selected, while StopPatrol(3, true) ends with none.
    if (bPreview || !m_nStartedHere)
        w.cbxPatrol->setCurrentIndex(-1);
    m_nStartedHere = 0;
    if (nCruiseId == m_nRunningPatrolId)
        SelectPatrolById(nCruiseId);
    ShowRunning(false);
}

void PtzTabs::DeleteSelectedPatrol()
{
    if (w.cbxPatrol->currentText().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a valid patrol route."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, m_strDeleteQuestion, QString(), QString()) != 1)
        return;
    DeletePatrol(w.cbxPatrol->currentData(Qt::UserRole).toInt());
}

void PtzTabs::DeletePatrol(int nCruiseId)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = nCruiseId != 0 ? svc->PtzDelCruise(m_lChnId, nCruiseId) : svc->PtzRecordCruiseTrackDel(m_lChnId, m_oTrack);
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    w.cbxPatrol->setCurrentIndex(-1);
}

// Includes btnPreset, so the patrol tab cannot be left while recording. The record button and its
// stop twin are not covered; callers swap them. Unlocking enables everything listed, so whatever
// the selection forbids must be disabled afterwards, as TakeSelection does.
void PtzTabs::SetRecordingLock(bool bOn)
{
    for (QWidget* x : std::initializer_list<QWidget*>{w.btnStartPatrol, w.btnDelPatrol, w.btnPlan, w.btnStop, w.cbxPatrol, w.btnAddPatrol,
                                                      w.btnPatrolEdit, w.btnPreset, w.btnGotoPreset, w.btnAddPreset, w.btnDelPreset})
        x->setEnabled(!bOn);
    for (QWidget* x : m_lockedWhileRecording)
        x->setEnabled(!bOn);
}

void PtzTabs::RecordClicked()
{
    m_nSelPatrolId = 0;
    m_strSelPatrolName = tr("Recorded Patrol");
    auto* model = static_cast<QStandardItemModel*>(w.cbxPatrol->model());
    auto* item = new QStandardItem(EntryText(0, tr("Recorded Patrol")));
    item->setData(0, Qt::UserRole);
    item->setToolTip(PlainText::ToolTip(item->text()));
    model->appendRow(item);
    SelectPatrolById(0);
    TakeSelection();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int rc = svc->PtzRecordCruiseTrackRec(m_lChnId, m_oTrack)) {
        ShowSvcError(rc);
        return;
    }
    SetRecordingLock(true);
    w.btnRec->hide();
    w.stopRecordBtn->show();
}

void PtzTabs::FinishRecording()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // On failure the lock and the stop button stay, so the user can try to finish again.
    if (const int rc = svc->PtzRecordCruiseTrackRecStop(m_lChnId, m_oTrack)) {
        ShowSvcError(rc);
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Patrol route recorded successfully."));
    SetRecordingLock(false);
    w.btnRec->show();
    w.stopRecordBtn->hide();
    m_nSelPatrolId = 0;
    m_strSelPatrolName = tr("Recorded Patrol");
    SelectPatrolById(0);
    TakeSelection();
}

// Runs for queued events, on Refresh and when the patrol tab opens. A running patrol is handled
// first and returns early; otherwise the controls are released, a stale list is reloaded and the
// recording state applied.
void PtzTabs::UpdateStatus()
{
    CServiceManager* svc = Svc();
    if (!svc || m_lChnId < 0)
        return;
    CCruiseStatus status;
    if (m_nEventPending) {
        // After an event a failure is silent and leaves the widgets as they are; a read the user
        // caused shows the error.
        if (svc->UpdateCruiseStatus(m_lChnId, status) != 0)
            return;
    } else if (const int rc = svc->GetCruiseStatus(m_lChnId, status)) {
        ShowSvcError(rc);
        return;
    }
    bool known = false;
    for (const CCruiseBean& c : m_listCruise)
        known = known || c.nCruiseId == status.nCruiseId;
    // A route unknown here, say id 5 when the list holds 0 to 2, was added since the last read.
    // The list is loaded now, before ShowRunning, because LoadPatrols enables the controls that
    // ShowRunning must disable. The stale mark makes it load once more when nothing runs, as such
    // a route may be gone by then.
    if (!known && status.nCruiseId > 0) {
        LoadPatrols();
        m_nListStale = 1;
    }
    if (status.bCruiseRunning) {
        ShowRunning(true);
        m_nSelPatrolId = status.nCruiseId;
        m_strSelPatrolName = status.nCruiseId == 0 ? tr("Recorded Patrol") : QString();
        for (const CCruiseBean& c : m_listCruise)
            if (c.nCruiseId == status.nCruiseId && c.nCruiseId != 0)
                m_strSelPatrolName = QString::fromStdString(c.strName);
        SelectPatrolById(status.nCruiseId);
        m_nRunningPatrolId = status.nCruiseId;
        return;
    }
    ShowRunning(false);
    if (m_pEditor)
        emit stopPreview(status.nCruiseId);
    if (m_nListStale) {
        // Cleared first, because LoadPatrols selects the old text again if it finds it.
        w.cbxPatrol->setCurrentIndex(-1);
        m_nListStale = 0;
        LoadPatrols();
    }
    // Restores the lock and the stop button when a recording is already going on, for instance
    // when the tab is opened in the middle of one.
    if (status.bTrackRecording) {
        SetRecordingLock(true);
        w.btnRec->hide();
        w.stopRecordBtn->show();
        m_nSelPatrolId = 0;
        m_strSelPatrolName = tr("Recorded Patrol");
        SelectPatrolById(0);
    } else {
        // The order matters: unlocking enables all controls, then TakeSelection disables edit and
        // delete again for route 0.
        SetRecordingLock(false);
        w.btnRec->show();
        w.stopRecordBtn->hide();
        TakeSelection();
        if (m_nSelPatrolId == 0)
            w.btnPatrolEdit->setEnabled(false);
    }
}

// ---- The route editor

void PtzTabs::AddPatrolClicked()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // The limit is checked against a fresh list, not the one last shown. With 15 entries the
    // editor opens; with 16 the message names 15, the number of routes besides the recorded one.
    std::list<CCruiseBean> routes;
    if (const int rc = svc->PtzGetCruiseList(m_lChnId, routes)) {
        ShowSvcError(rc);
        return;
    }
    m_listCruise = routes;
    // The recorded patrol counts: 16 entries in all.
    if (m_listCruise.size() >= 16) {
        ShowNotice(MSG_KIND_ERROR, tr("The patrol route number should not be greater than %1.").arg(15));
        return;
    }
    OpenEditor(false);
}

void PtzTabs::EditPatrolClicked()
{
    if (w.cbxPatrol->currentText().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a valid patrol route."));
        return;
    }
    OpenEditor(true);
}

void PtzTabs::OpenEditor(bool bEdit)
{
    // The editor is application-modal; one at a time per panel.
    if (m_pEditor) {
        m_pEditor->raise();
        m_pEditor->activateWindow();
        return;
    }
    auto* editor = new LivePatrolRoute;
    m_pEditor = editor;
    // A new route may be dropped again in the editor, so the next UpdateStatus that finds nothing
    // running reloads the list.
    if (!bEdit)
        m_nListStale = 1;
    // Direct: the editor relies on the patrol being stopped before it
    // restores or deletes the route, and on the presets being stored
    // before it re-reads them.
    connect(editor, &LivePatrolRoute::getPatrolList, this, &PtzTabs::LoadPatrols, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::closeDlg, this, &PtzTabs::CloseEditor, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::newPreset, this, &PtzTabs::NewPreset, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::prePresetId, this, &PtzTabs::GotoPreset, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::lStartCruiseId, this, &PtzTabs::StartPatrol, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::lStopCruiseId, this, &PtzTabs::StopPatrol, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::lDelCruiseId, this, &PtzTabs::DeletePatrol, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::sendCruiseInfo, this, &PtzTabs::SelectPatrolById, Qt::DirectConnection);
    connect(this, &PtzTabs::stopPreview, editor, QOverload<int>::of(&LivePatrolRoute::OnStopPreview));
    // The channel, and for an edit the route's entry text such as "5[Gate]" with the edit mode,
    // are set before InitData so that it can use them.
    editor->m_lChannelId = m_lChnId;
    if (bEdit) {
        editor->m_strRouteText = w.cbxPatrol->currentText();
        editor->m_nEditMode = 1;
    }
    editor->InitData();
    editor->show();
    editor->StartVideo();
}

// Called from the editor's closeDlg(): it is deleted once that emit returned.
void PtzTabs::CloseEditor()
{
    if (m_pEditor) {
        m_pEditor->hide();
        m_pEditor->deleteLater();
    }
    // Cleared at once, not when the deferred deletion happens, so OpenEditor can create a new
    // editor and UpdateStatus sends no stopPreview for the one just closed.
    m_pEditor = nullptr;
    m_nListStale = 0;
}
