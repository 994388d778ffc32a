#pragma once
// A date-time edit that opens the kit's calendar above or below itself when
// pressed and takes the date or date-time chosen in it.

#include <QtWidgets/QDateTimeEdit>

class CustomCalendar;

class CustomDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CustomDateTimeEdit(QWidget* parent);

    // 0 date only (stays open after a day click), 1 date only (smaller, closes
    // after a day click), 2 date and time with "Now" and "OK".
    void SetCalendarMode(int nMode);
    void SetTimeType(int nType);
    // true: 2001-01-01 00:00:00 .. 2036-12-31 23:59:59 for the edit and its calendar.
    void SetDefaultRange(bool bDefault);
    void SetPopupAbove(bool bAbove);
    // Dates typed as a whole are taken too (a date-only field): "19900307",
    // "1990/3/7", "1990-3-7", or a year alone, which keeps month and day.
    void SetWholeDateTyping(bool bOn);

    // Made when first needed: most edits are never opened.
    CustomCalendar* Calendar() const;

public slots:
    void OnEditDateChanged(QDate date);
    void OnSelectedDateTime(QDateTime dt);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QDateTime dateTimeFromText(const QString& text) const override;

private:
    mutable CustomCalendar* m_pCalendar = nullptr;
    // What the calendar is given when it is made.
    int m_nTimeType = -1;
    bool m_bDefaultRange = false;
    bool m_bPopupAbove = true;
    int m_nMode = 0;
    bool m_bWholeDates = false;

    QDate TypedDate(const QString& strText) const;
    void TogglePopup();
};
