#pragma once
// "Latest Alarm": the alarms the service pushes while the operator is logged
// in, newest first, at most 300. Arrivals are kept at once; the table is
// refreshed at most once a second and only while the list is visible. It
// filters by level and type (a filter of its own), acknowledges checked
// alarms, switches the shared alarm sound and previews an alarm's video.

#include "beans/Alarm.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <atomic>

class ALarmRecordModelEx;
class AlarmFeed;
class AlarmConfigSubType;
class AlarmDelegate;
class AlarmRecordViewEx;
class CustomCheck;
class CustomEdit;
class CustomIconBtn;
class CustomTranPicBtn;
class QFrame;
class QPushButton;

class AlarmRecordLatest : public QWidget, public IObserver<int>
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 300;

    explicit AlarmRecordLatest(QWidget* parent = nullptr);
    ~AlarmRecordLatest() override;

    // Library thread: the alarm sound switch.
    void OnNotify(int* pState) override;

    // After every login: empty lists, every level, Acknowledge by permission 34.
    void ResetList();

    // State, for tests and the page.
    const QList<CAlarmBean>& PendingList() const;
    const QList<CAlarmBean>& DisplayedList() const;
    bool IsRefreshPending() const;
    bool IsSoundOn() const { return m_bSound.load(); }
    ALarmRecordModelEx* Model() const { return m_pModel; }
    AlarmRecordViewEx* View() const { return m_pView; }
    AlarmConfigSubType* TypeDialog() const { return m_pTypeDlg; }
    CustomEdit* TypeEdit() const { return m_pTypeEdit; }
    CustomCheck* SelectAllCheck() const { return m_pSelectAll; }
    QList<QPushButton*> LevelButtons() const { return m_listLevelBtn; }
    CustomIconBtn* AcknowledgeButton() const { return m_pConfirmBtn; }
    CustomTranPicBtn* SoundButton() const { return m_pSoundBtn; }
    QList<qint64> SelectedTypes() const { return m_listSelectedTypes; }

signals:
    void alarmSound_changed();
    void ResetCtrlSignal();
    void getAlarmInfoSignal(int nRow);

public slots:
    void OnRefreshAllDelay();

private slots:
    void OnAlarmReport(const CAlarmBean& oAlarm);
    void OnReportEvent(const SvcEvent& ev);
    void latestConfirmBtn_slot();
    void doubleClickedLatest_slot(QModelIndex index);
    void removeData_slot();
    void onLateViewHeaderClicked(int nColumn);
    void OnClickAlarmSound();
    void UpdateAlarmSound();
    void mouseEnterLatestTableView(QModelIndex index);
    void on_btnDivider_clicked();
    void OnSelectLevelAll();
    void OnSelectLevel();
    void OnGetAlarmInfoSlot(int nRow);
    void OnPressAlarmInfoSlot(int nRow);
    void slotAlarmType();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    // Acknowledges the ids in a dialog; true when it was accepted.
    bool Acknowledge(const std::list<long long>& listId);

    AlarmFeed* m_pFeed = nullptr;
    std::atomic<bool> m_bSound{false};
    int m_nHeaderColumn = 1;
    int m_nAlarmInfoRow = -1;
    QList<qint64> m_listSelectedTypes;

    ALarmRecordModelEx* m_pModel = nullptr;
    AlarmRecordViewEx* m_pView = nullptr;
    AlarmDelegate* m_pDelegate = nullptr;
    AlarmConfigSubType* m_pTypeDlg = nullptr;
    CustomEdit* m_pTypeEdit = nullptr;
    CustomCheck* m_pSelectAll = nullptr;
    QList<QPushButton*> m_listLevelBtn;
    CustomIconBtn* m_pConfirmBtn = nullptr;
    CustomTranPicBtn* m_pSoundBtn = nullptr;
    QPushButton* m_pTypeBtn = nullptr;
    QPushButton* m_pDivider = nullptr;
    QFrame* m_pLinkFrame = nullptr;
    QWidget* m_pLevelSpacer = nullptr;
};
