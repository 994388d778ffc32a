#pragma once
// The alarm page of the main window's pop-up panel: the ten newest alarms
// the service pushes, refreshed at most once a second while shown. It is
// also the client's sender of alarm mail: every mail request of the service
// (group 6, event 9) becomes an "Alarm Mail" letter on its mail thread,
// whether or not the list is shown.

#include "beans/Alarm.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class ALarmRecordModelEx;
class AlarmFeed;
class AlarmDelegate;
class AlarmRecordViewEx;
class Frame;
class SendEmailThread;

class PopAlarmList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 10;

    explicit PopAlarmList(QWidget* parent = nullptr);
    ~PopAlarmList() override;

    // After every login: nothing seen before it shows after it.
    void ClearAlarms();
    // The main window the rows open pages in.
    void SetFrame(Frame* pFrame) { m_pFrame = pFrame; }

    // Arrivals go to the pending list; the table shows a copy of it taken at
    // the last refresh, so the model never changes behind the view's back.
    const QList<CAlarmBean>& PendingAlarms() const;
    const QList<CAlarmBean>& Alarms() const;
    bool IsRefreshPending() const;
    ALarmRecordModelEx* Model() const { return m_pModel; }
    AlarmRecordViewEx* View() const { return m_pView; }
    SendEmailThread* MailThread() const { return m_pMail; }

signals:
    void hiddenSelf();
    void showAlarmRecSig();

private slots:
    void OnAlarmReport(const CAlarmBean& oAlarm);
    void OnEventReport(const SvcEvent& ev);
    void showAlarmRecFromView();
    void onHeaderClicked(int nSection);
    void mouseEnterListView(QModelIndex index);
    void OnRefreshAllDelay();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AlarmFeed* m_pFeed = nullptr;
    ALarmRecordModelEx* m_pModel = nullptr;
    AlarmRecordViewEx* m_pView = nullptr;
    AlarmDelegate* m_pDelegate = nullptr;
    SendEmailThread* m_pMail = nullptr;
    Frame* m_pFrame = nullptr;
};
