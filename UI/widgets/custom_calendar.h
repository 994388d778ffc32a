#pragma once
// The kit's single-date calendar: a header with year and month arrows and
// buttons over a day page, a month page or a year page; in mode 2 also a date
// and time row with "Now" and "OK".


#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class CRecMonthResult;

class CalendarDate;
class CMonthWgt;
class CustomTimeEdit;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

class CustomCalendar : public QWidget
{
    Q_OBJECT
public:
    // bPopup: the calendar opens as the pop-up of an edit.
    CustomCalendar(QWidget* parent, bool bPopup);

    // 0 and 1 date only, 2 date and time; resets to the day page.
    void SetMode(int nMode);
    // Fills the calendar before it shows; a date outside the year limits
    // becomes today at midnight.
    void PrepareShow(QDateTime& dt);
    void ShowDateTime(const QDateTime& dt);
    QDate GetSelectedDate() const;
    void GetCurrentPage(int& nYear, int& nMonth) const;
    void SetTimeType(int nType);
    void SetMaxYear(int nYear);
    void SetMinYear(int nYear);
    void SetRecMonthResult(const CRecMonthResult& result);
    void ClearRecMonthResult();
    // 1..12 for the month captions; anything else is logged and read as January.
    int MonthFromName(const QString& strName) const;

    int Mode() const { return m_nMode; }
    int Page() const { return m_nPage; }
    int MaxYear() const { return m_nMaxYear; }
    int MinYear() const { return m_nMinYear; }
    CalendarDate* DayGrid() const { return m_pDateWgt; }
    CMonthWgt* MonthGrid() const { return m_pMonthWgt; }
    QDateEdit* DateEdit() const { return m_pDateEdt; }
    CustomTimeEdit* TimeEdit() const { return m_pTimeEdt; }
    QLabel* YearLabel() const { return m_pYearSelectLbl; }

signals:
    void selection_changed(QDate oDate);
    void calendar_clicked(QDate oDate);
    void selected_datetime(QDateTime dt);
    void currentpage_changed(int lYear, int lMonth);

protected:
    void hideEvent(QHideEvent* event) override;
    // In mode 2, as in a dialog: Return or Enter in a field is OK.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnBtnYearPreClicked();
    void OnBtnYearNextClicked();
    void OnBtnMonthPreClicked();
    void OnBtnMonthNextClicked();
    void OnCurCalendarPageChanged(int nYear, int nMonth);
    void OnCalendarSelectionChanged();
    void OnCalendarDateClicked(QDate date);
    void OnBtnYearClick();
    void OnBtnMonthClick();
    void OnBtnOkClick();
    void OnMomentClick();
    void slotYearOrMonthChange(int lYearOrMonth);

private:
    void BuildForm(bool bPopup);
    int HeaderYear() const;
    int HeaderMonth() const;
    void SetHeader(int nYear, int nMonth);
    void ShowYearPageRange();
    void SetMonthArrowsVisible(bool bVisible);

    QStringList m_listMonthName;
    int m_nMode = 0;
    int m_nPage = 0;
    int m_nMaxYear = 2108;
    int m_nMinYear = 1917;

    QFrame* m_pFrameEdt = nullptr;
    QDateEdit* m_pDateEdt = nullptr;
    CustomTimeEdit* m_pTimeEdt = nullptr;
    QPushButton* m_pBtnYearPre = nullptr;
    QPushButton* m_pBtnMonthPre = nullptr;
    QPushButton* m_pBtnMonthNext = nullptr;
    QPushButton* m_pBtnYearNext = nullptr;
    QFrame* m_pShowYearFrame = nullptr;
    QPushButton* m_pBtnYear = nullptr;
    QPushButton* m_pBtnMonth = nullptr;
    QLabel* m_pYearSelectLbl = nullptr;
    CMonthWgt* m_pMonthWgt = nullptr;
    QFrame* m_pFrameCalendar = nullptr;
    CalendarDate* m_pDateWgt = nullptr;
    QFrame* m_pFrameBtn = nullptr;
    QPushButton* m_pBtnMoment = nullptr;
    QPushButton* m_pBtnOk = nullptr;
};
