#pragma once
// The items of one sequence plan in plan order: the resource's name and, for
// a plan by times of the day, its start time. In the plan dialog each row
// has a check box and buttons to move or remove it, and the bar above
// removes the checked rows. Rows are turned from and into the plan's records.

#include "SvcTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <vector>

class CPatrolPlanTimerInfo;
class CPatrolPlanTimeTableInfo;
class CustomComBtn;
class CustomTableWdt;
class QTime;

class PatrolPlanList : public QWidget
{
    Q_OBJECT
public:
    static const int kMaxRows = 1024;

    explicit PatrolPlanList(QWidget* parent);
    ~PatrolPlanList() override;

    // 0 interval, 1 start times of the day.
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    // 0 scenes, 1 views.
    void SetPlanKind(int nPlanKind) { m_nPlanKind = nPlanKind; }
    void SetWallId(WALL_ID lWallId) { m_lWallId = lWallId; }
    // Check boxes and row buttons (affects rows and header built afterwards).
    void SetOperateVisible(bool bVisible) { m_bOperate = bVisible; }
    // Start times in editors (true) or as plain text (affects rows built afterwards).
    void SetTimeEditable(bool bEditable) { m_bTimeEdit = bEditable; }
    // Hiding the bar also gives the table the dark look of the wall page.
    void SetToolbarVisible(bool bVisible);
    void SetTableObjectName(const QString& strName);

    int GetRowCount() const;
    void AddRow(qint64 nId, const QString& strName, const QString& strStartTime);
    void LoadTimerInfo(const CPatrolPlanTimerInfo& oInfo);
    void LoadTimeTable(const CPatrolPlanTimeTableInfo& oInfo);
    bool GetResIds(CPatrolPlanTimerInfo& oInfo) const;
    bool GetTimeTable(CPatrolPlanTimeTableInfo& oInfo) const;
    // nCount start times spread evenly over the day from 08:00:00.
    static void MakeEvenTimes(unsigned int nCount, std::vector<QString>& vecTimes);
    void ResetStartTimes();
    bool IsRowChecked(int nRow) const;
    void SetRowChecked(int nRow, bool bChecked);
    bool HasResource(long long lId) const;
    // The only checked row; with none or several, a message and -1.
    int GetCheckedRow() const;
    // The 24-hour cycle of a day plan starts and ends at 08:00:00.
    static QTime GetDayStartTime();
    static QTime GetDayEndTime();
    qint64 RowId(int nRow) const;
    QString RowTime(int nRow) const;
    void SetRowTime(int nRow, const QTime& oTime);

    CustomTableWdt* Table() const { return m_pTable; }

public slots:
    void on_btnDel_clicked();

private slots:
    void OnRowButton();

private:
    void InitHeader();
    void Reload(const std::vector<std::pair<long long, QString>>& vecItems);
    void SwapRows(int nRow, int nOther);
    int CheckColumn() const { return m_bOperate ? 0 : -1; }
    int NameColumn() const { return m_bOperate ? 1 : 0; }
    int TimeColumn() const { return m_nMode == 1 ? NameColumn() + 1 : -1; }
    int ButtonColumn() const { return m_bOperate ? (m_nMode == 1 ? 3 : 2) : -1; }

    QWidget* m_pBar = nullptr;
    CustomComBtn* btnDel = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    WALL_ID m_lWallId = -1;
    int m_nMode = 0;
    int m_nPlanKind = 0;
    bool m_bOperate = true;
    bool m_bTimeEdit = true;
};
