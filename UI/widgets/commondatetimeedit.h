#pragma once
// A plain date-and-time field: always "yyyy/MM/dd HH:mm:ss", local time,
// 2001-01-01 00:00:00 to 2036-12-31 23:59:59, opening at the present.

#include <QtWidgets/QDateTimeEdit>

class CommonDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CommonDateTimeEdit(QWidget* parent = nullptr);
    ~CommonDateTimeEdit() override;

    // Today at 00:00:00, and today at 23:59:59.
    void SetDayBegin();
    void SetDayEnd();
};
