#pragma once
// "Select Operation": the hot spots of a rubber band on the map, one tab
// per kind (video channels, alarm inputs, alarm outputs). Video and alarm
// input actions close the dialog for the map to carry out; the alarm
// output tab switches its outputs itself.

#include "alarms/batchprocesswdt.h"
#include "framework/dialogex.h"

#include "beans/Map.h"

class QTabWidget;
class QPushButton;

class MapSelectRect : public DialogEx
{
    Q_OBJECT
public:
    MapSelectRect(QList<CEmapPointBean>& listPoint, QWidget* parent);
    ~MapSelectRect() override;

    MAP_BATCH_ACTION_E GetBatchAction() const { return m_eAction; }
    QList<CHN_ID> GetSelectedIds(MAP_BATCH_ACTION_E eAction) const;

    QTabWidget* Tabs() const { return m_pTabs; }
    BatchProcessWdt* VideoTab() const { return m_pVideo; }
    BatchProcessWdt* AlarmInTab() const { return m_pAlarmIn; }
    BatchProcessWdt* AlarmOutTab() const { return m_pAlarmOut; }

public slots:
    void slotSyncBatchProcessAction(MAP_BATCH_ACTION_E enAction);
    void slotCancelBtnClicked();

private:
    QTabWidget* m_pTabs = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    BatchProcessWdt* m_pVideo = nullptr;
    BatchProcessWdt* m_pAlarmIn = nullptr;
    BatchProcessWdt* m_pAlarmOut = nullptr;
    MAP_BATCH_ACTION_E m_eAction = MAP_BATCH_LIVE;
};
