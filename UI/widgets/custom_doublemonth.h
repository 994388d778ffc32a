#pragma once
// Month and year grids, and the month range picker built from two of them.

#include <QtCore/QDate>
#include <QtCore/QVector>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

class QGridLayout;

// A button that reports its text when pressed and announces mouse entry and leaving.
class CMonthBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CMonthBtn(QWidget* parent);

    // The text of the month button the mouse last moved over, shared by all grids.
    static QString& LastHoveredText();

signals:
    void sigClicked(QString strText);
    void sigUpdateStatus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// Twelve buttons: the months of one year (type 1) or a page of twelve years
// (type 2), with a single selection or a range shown through "state".
class CMonthWgt : public QWidget
{
    Q_OBJECT
public:
    explicit CMonthWgt(QWidget* parent);

    void SetShowType(int nType, int nYear);
    void ShowMonthNames();
    void SetYear(int nYear);
    void SetSelectedDate(const QDate& date);
    int GetYearPage(int nYear);
    void ShowYearPage(int nPage);
    void PrevYearPage();
    void NextYearPage();
    void GetYearPageRange(QString& strFirst, QString& strLast) const;
    void SetRangeMode(bool bRange);
    // 1 previews a range under the mouse; 0 and 2 do not.
    void SetSelectMode(int nMode);
    void SetSelectRange(const QDate& begin, const QDate& end);
    void SetMaxYear(int nYear);
    void SetMinYear(int nYear);

    int Year() const { return m_nYear; }
    int ShowType() const { return m_nType; }
    QDate RangeBegin() const { return m_rangeBegin; }
    QDate RangeEnd() const { return m_rangeEnd; }
    QDate SelectedDate() const { return m_selectedDate; }
    CMonthBtn* Button(int i) const { return m_buttons[i]; }
    // 1..12 for a month caption, 0 for any other text.
    int MonthOfCaption(const QString& strCaption) const;

signals:
    void sendResult(int nResult);
    void sigUpdateStatus();
    void sendMonth(QDate begin, QDate end);
    void sigClicked(int nYear, int nMonth);
    void sigClicked(int nValue);

public slots:
    void slotUpdateBtn();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void slotClicked(QString strText);

private:
    struct MonthEntry
    {
        QString strCaption;
        QString strNumber;
        int nMonth;
    };

    QGridLayout* m_pLayout = nullptr;
    QVector<CMonthBtn*> m_buttons;
    QVector<MonthEntry> m_months;
    int m_nType = 1;
    bool m_bRange = false;
    int m_nYear;
    int m_nSelectMode = 0;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
    QDate m_selectedDate;
    int m_nMaxYear = 2108;
    int m_nMinYear = 1917;
};

// Two month grids for two consecutive years; two clicks choose a range of months.
class CDoubleMonth : public QWidget
{
    Q_OBJECT
public:
    explicit CDoubleMonth(QWidget* parent);

    // Seeds the picker before it shows: the earlier and later of the two.
    void SetMonthRange(const QDate& a, const QDate& b);

    CMonthWgt* StartMonth() const { return m_pStart; }
    CMonthWgt* EndMonth() const { return m_pEnd; }
    QPushButton* YearPrevButton() const { return m_pYearPrev; }
    QPushButton* YearNextButton() const { return m_pYearNext; }
    int LeftYear() const;
    int RightYear() const;
    int ClickState() const { return m_nClickState; }

signals:
    void sigSelectMonth(QDate begin, QDate end);
    void closed(bool bClosed);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void slotClicked(int nYear, int nMonth);
    void slotMonthDate(QDate begin, QDate end);
    void OnBtnStartYearNextClicked();
    void OnBtnEndYearPreClicked();

private:
    void SetCaptions(int nLeftYear);
    void ApplyRange(const QDate& begin, const QDate& end);

    CMonthWgt* m_pStart = nullptr;
    CMonthWgt* m_pEnd = nullptr;
    QPushButton* m_pYearPrev = nullptr;
    QPushButton* m_pYearNext = nullptr;
    QPushButton* m_pLeftYear = nullptr;
    QPushButton* m_pRightYear = nullptr;
    int m_nClickState = 0;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
};
