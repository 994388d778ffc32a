/*
 * Recolours the bar's text through its palette when the value changes: style 76 above the midpoint
 * of the range, otherwise 75, so with a range of 0 to 100 a value of 50 still gets 75.
 */
#include "customprogressbar.h"

#include "core/style_sheet.h"

#include <QtGui/QPalette>

CustomProgressBar::CustomProgressBar(QWidget* parent) : QProgressBar(parent)
{
    connect(this, &QProgressBar::valueChanged, this, &CustomProgressBar::slotRefreshStatus);
}

void CustomProgressBar::slotRefreshStatus(int nValue)
{
    SetTextColor(nValue > (minimum() + maximum()) / 2 ? 76 : 75);
}

void CustomProgressBar::showEvent(QShowEvent* event)
{
    SetTextColor(75);
    QProgressBar::showEvent(event);
}

void CustomProgressBar::SetTextColor(int nStyleId)
{
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Text, QColor(StyleSheet::GetInstance()->GetStyle(nStyleId)));
    setPalette(pal);
}
