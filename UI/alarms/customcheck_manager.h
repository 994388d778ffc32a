#pragma once
// A grid of alarm-type checks, seven to a row, at most 64: the types a
// search covers. Checks are made once and reused by later fills; those past
// the current fill are hidden and take part in nothing.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CustomCheck;
class QGridLayout;
struct AlarmTypeItem;

class CustomCheckManager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxChecks = 64;
    static constexpr int kPerRow = 7;

    explicit CustomCheckManager(QWidget* parent = nullptr);

    // Refused (logged, nothing changes) for more than 64 types.
    void SetAlarmTypes(const QList<AlarmTypeItem>& listType);
    // The ids of the checked types joined by ","; empty when none is.
    void GetCheckedTypes(QString& strText) const;

    int Count() const { return m_nCount; }
    CustomCheck* Check(int nIndex) const { return nIndex >= 0 && nIndex < m_nCount ? m_arrCheck[nIndex] : nullptr; }
    QGridLayout* Grid() const { return m_pGrid; }

public slots:
    void OnCheckAllAlarmType(bool bChecked);

private:
    void ClearLayout();
    void ResetChecks();
    void FillChecks(const QList<AlarmTypeItem>& listType);
    void LayoutChecks();

    CustomCheck* m_arrCheck[kMaxChecks] = {};
    QList<qint64> m_listId;
    int m_nCount = 0;
    QGridLayout* m_pGrid = nullptr;
};
