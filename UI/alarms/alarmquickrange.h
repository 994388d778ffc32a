#pragma once
// The quick time choices of the alarm searches ("Today", "Last 3 days",
// "Last 7 days"). A click, by the mouse or by Space or Enter, sets the range
// first and then checks its link, so a page that unchecks the links on any
// time change still ends with the chosen one checked. At most one link is
// checked.

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <functional>

class CustomLinkBtn;
class QBoxLayout;
class QWidget;

class AlarmQuickRange : public QObject
{
    Q_OBJECT
public:
    // The texts come from the page, whose translations hold them; the links
    // are added to pRow in that order.
    AlarmQuickRange(QWidget* pParentWidget, QBoxLayout* pRow, const QString& strToday, const QString& str3Days,
                    const QString& str7Days);

    QList<CustomLinkBtn*> Buttons() const { return m_listBtn; }
    // Checks pBtn alone; nullptr unchecks them all.
    void Check(CustomLinkBtn* pBtn);
    // The day the ranges end on; this machine's date unless told.
    void SetToday(std::function<QDate()> fnToday) { m_fnToday = std::move(fnToday); }

signals:
    void rangeChosen(const QDateTime& start, const QDateTime& end);

private:
    void Choose(int nIndex);

    QList<CustomLinkBtn*> m_listBtn;
    std::function<QDate()> m_fnToday;
};
