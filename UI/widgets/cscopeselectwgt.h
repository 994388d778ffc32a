#pragma once
// The compact begin-end field of the search pages: begin edit, "~", end edit
// and a calendar button that drops the range calendar (or, for months, the
// month range picker) below the field.

#include <QtCore/QDateTime>
#include <QtWidgets/QFrame>
#include <QtWidgets/QWidget>

class CDoubleCalendar;
class CDoubleMonth;
class QDateTimeEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The frame of the field: "state" is "normal", "hover" or "focus".
class CDateTimeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CDateTimeFrame(QWidget* parent);

    void SetHovered(bool bHovered);
    bool IsHovered() const { return m_bHovered; }
    bool IsFocused() const { return m_bFocused; }

signals:
    void statusChange(bool bOn);

public slots:
    // true: normal look; false: focus look.
    void slotSetProperty(bool bNormal);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_bHovered = false;
    bool m_bFocused = false;
};

class CScopeSelectWgt : public QWidget
{
    Q_OBJECT
public:
    explicit CScopeSelectWgt(QWidget* parent);
    ~CScopeSelectWgt() override;

    void SetTimeRange(const QDateTime& begin, const QDateTime& end);
    bool GetTimeRange(QDateTime& begin, QDateTime& end);
    // 0 seconds, 1 minutes, 2 hours, 3 days, 4 months; applied at the next
    // range call or pop-up choice.
    void SetTimeType(int nType);

    int TimeType() const { return m_nTimeType; }
    CDateTimeFrame* Frame() const { return m_pFrame; }
    QDateTimeEdit* BeginEdit() const { return m_pBeginEdit; }
    QDateTimeEdit* EndEdit() const { return m_pEndEdit; }
    QLabel* TildeLabel() const { return m_pLabel; }
    QPushButton* CalendarButton() const { return m_pBtnCalendar; }
    // The pop-ups are made when first needed: most fields are never opened.
    CDoubleCalendar* RangeCalendar() const;
    CDoubleMonth* MonthPicker() const;

signals:
    void timeChanged();

public slots:
    void slotDateFormatChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotShowCalendar();
    void OnScopeSelectedDate(QDate begin, QDate end);
    void OnScopeSelectedDateTime(QDateTime begin, QDateTime end);
    void slotStatusChange(bool bOn);

private:
    void ApplyTimeFormat();

    struct Form
    {
        QHBoxLayout* pOuter = nullptr;
        CDateTimeFrame* pScope = nullptr;
    };
    Form* m_pForm = nullptr;
    CDateTimeFrame* m_pFrame = nullptr;
    QDateTimeEdit* m_pBeginEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pBtnCalendar = nullptr;
    mutable CDoubleMonth* m_pMonth = nullptr;
    mutable CDoubleCalendar* m_pCalendar = nullptr;
    int m_nTimeType = 0;
};
