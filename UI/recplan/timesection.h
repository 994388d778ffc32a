#pragma once
// One recording period of a day as hour:minute ~ hour:minute, four two-digit
// edits. Hour 24 stands for the end of the day (its minute is always 00).

#include <QtWidgets/QWidget>

#include <string>

class CTimeSectionBean;
class QFrame;
class QLineEdit;

class TimeSection : public QWidget
{
    Q_OBJECT
public:
    explicit TimeSection(QWidget* parent = nullptr);

    void SetTime(const CTimeSectionBean& oSection);
    // Writes only the two time texts of the record.
    void GetTime(CTimeSectionBean& oSection) const;
    // Start and end in milliseconds since midnight (hour 24: 86 399 000);
    // -1 for a bound that is no time of day.
    void GetRange(int& nStart, int& nEnd) const;
    void SetWarning(bool bWarning);

    QLineEdit* StartHourEdit() const { return m_pStartH; }
    QLineEdit* StartMinuteEdit() const { return m_pStartM; }
    QLineEdit* EndHourEdit() const { return m_pEndH; }
    QLineEdit* EndMinuteEdit() const { return m_pEndM; }

signals:
    void editingFinished();

private slots:
    void OnStartHEditFinished();
    void OnStartMEditFinished();
    void OnEndHEditFinished();
    void OnEndMEditFinished();
    void OnTimeChanged();

private:
    static void PadEdit(QLineEdit* pEdit);
    static int RangeOf(const QLineEdit* pHour, const QLineEdit* pMinute);
    static std::string BoundText(const QLineEdit* pHour, const QLineEdit* pMinute);
    static void ShowBound(const std::string& strTime, QLineEdit* pHour, QLineEdit* pMinute);
    QLineEdit* MakeEdit(const char* szName, int nMax);

    QFrame* m_pFrame = nullptr;
    QLineEdit* m_pStartH = nullptr;
    QLineEdit* m_pStartM = nullptr;
    QLineEdit* m_pEndH = nullptr;
    QLineEdit* m_pEndM = nullptr;
};
