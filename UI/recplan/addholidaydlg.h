#pragma once
// Picks the calendar date of a new holiday of a recording plan. Only a click
// on a day chooses it; the text is "yyyy-MM-dd".

#include "framework/dialogex.h"

#include <QtCore/QDate>

class QCalendarWidget;
class QLabel;
class QPushButton;

class AddHolidayDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AddHolidayDlg(QWidget* parent = nullptr);

    QString GetDate() const { return m_strDate; }
    QString FormatDate(const QDate& date);
    QCalendarWidget* Calendar() const { return m_pCalendar; }

signals:
    void date_sig(QString);

private slots:
    void setDate_slot();
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    QCalendarWidget* m_pCalendar = nullptr;
    QLabel* m_pTime = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QString m_strDate;
};
