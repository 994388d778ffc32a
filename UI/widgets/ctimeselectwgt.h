#pragma once
// The drop-down of the time edit: up to three number wheels (hours, minutes,
// seconds) with Cancel and OK.

#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QPushButton;

// Names one wheel of the selector in its change signal.
enum TIME_TYPE_E
{
    TIME_TYPE_HOUR = 1,
    TIME_TYPE_MINUTE = 2,
    TIME_TYPE_SECOND = 3
};

// A painted, vertically scrolling column of five numbers with the current
// value in the middle. It does not wrap around.
class CScrollBarWgt : public QWidget
{
    Q_OBJECT
public:
    // The parent must exist: the wheel starts at its size.
    CScrollBarWgt(QWidget* parent, int nOrientation);

    // Set directly by the owner.
    int m_nCurrentValue = 0;
    int m_nOffset = 0;
    int m_nMax = 0;
    int m_nMin = 0;
    int m_nRows = 5;
    int m_nStep = 1;
    int m_nOrientation = 1;

signals:
    // Every paint reports the value, also those caused only by the mouse.
    void sigcurrentValueChange(int nValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The row (0..4) under y, or -1 above or below the wheel.
    int RowAt(int y) const;
    void DrawValue(class QPainter& painter, int nValue, int nOffset);

    QColor m_clrCurrent;
    QColor m_clrOther;
    QColor m_clrLine;
    bool m_bMouseOutside = true;
    QPoint m_ptHover;
};

class CTimeSelectWgt : public QWidget
{
    Q_OBJECT
public:
    explicit CTimeSelectWgt(QWidget* parent);

    // 1 hours and minutes, 2 hours only, anything else all three.
    void SetTimeType(int nType);
    // "hh[:mm[:ss]]": fills the wheels; they show it at their next paint.
    void SetTime(const QString& strTime);

    CScrollBarWgt* HourWheel() const { return m_pHour; }
    CScrollBarWgt* MinuteWheel() const { return m_pMin; }
    CScrollBarWgt* SecondWheel() const { return m_pSec; }

signals:
    void sigTimeChange(int nValue, TIME_TYPE_E eType);
    void sigOk();
    void sigCancel();
    // false as the selector shows, true as it hides.
    void sigClosed(bool bClosed);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void slotPwidgetHour(int nValue);
    void slotPwidgetMin(int nValue);
    void slotPwidgetSec(int nValue);
    void slotOk();
    void slotCancel();

private:
    CScrollBarWgt* m_pHour = nullptr;
    CScrollBarWgt* m_pMin = nullptr;
    CScrollBarWgt* m_pSec = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pOk = nullptr;
    int m_nTimeType = 0;
};
