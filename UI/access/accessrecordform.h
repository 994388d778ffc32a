#pragma once
// The "Entry/Exit Records" tab of the face access page: the pass record
// search (time range, options, name and card fields, a table of records,
// paging). The search itself arrives with the pass record pages; this tab
// offers its fields and resets them when the page closes.

#include <QtWidgets/QWidget>

class CommonPageWdt;
class CustomMainBtn;
class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QTableWidget;

class AccessRecordForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessRecordForm(QWidget* parent = nullptr);

    // Today from 00:00:00 to 23:59:59, option unchecked, fields and table empty, paging reset.
    void ResetPage();
    // 2 "Mask", 1 "No Mask", 0 "Unknown"; any other value "Unknown", logged.
    static QString GetMaskText(int nMaskType);

    QDateTimeEdit* FromEdit() const { return m_pFrom; }
    QDateTimeEdit* ToEdit() const { return m_pTo; }

private:
    QDateTimeEdit* m_pFrom = nullptr;
    QDateTimeEdit* m_pTo = nullptr;
    QCheckBox* m_pOption = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pCard = nullptr;
    QTableWidget* m_pTable = nullptr;
    CommonPageWdt* m_pPaging = nullptr;
};
