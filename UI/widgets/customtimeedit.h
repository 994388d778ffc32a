#pragma once
// The kit's time-of-day field: a time edit with a clock button that drops
// the wheel selector. Turning a wheel writes the time at once; Cancel
// restores the time the edit had when the selector opened.

#include "ctimeselectwgt.h"

#include <QtCore/QTime>
#include <QtWidgets/QTimeEdit>

class QPushButton;

class CustomTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit CustomTimeEdit(QWidget* parent);
    ~CustomTimeEdit() override;

    // 1 "hh:mm", 2 "hh", anything else "hh:mm:ss".
    void SetTimeType(int nType);
    int GetTimeType() const { return m_nTimeType; }

    CTimeSelectWgt* Selector() const { return m_pSelector; }
    QPushButton* ClockButton() const { return m_pClockBtn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotTimeSelectShow();
    void slotTimeChange(int nValue, TIME_TYPE_E eType);
    void slotCancel();
    void slotOk();
    void slotStyleChanged(bool bClosed);

private:
    CTimeSelectWgt* m_pSelector = nullptr;
    QPushButton* m_pClockBtn = nullptr;
    int m_nTimeType = 0;
    QString m_strFormat;
    QTime m_savedTime;
};
