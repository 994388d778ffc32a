#pragma once
// The two people-counting charts. CustomPlotReal: the real-time tab's last
// seven samples (entered, left, remaining) on a dark plot whose axis values
// the tab shows in labels around it. CustomPlotEx: the report's entered and
// left per time unit as lines or bars, 30 units in view with a scroll
// window, and a tip for the unit under the mouse; it follows theme switches.

#include "beans/Av.h"
#include "Observer.h"
#include "core/service_events.h"

#include <qcustomplot.h>

#include <QtCore/QList>

class CommonTipWdt;

// Replots a chart that is shown; a hidden one is drawn when it shows.
void ReplotShown(QCustomPlot* pPlot);

class CustomPlotReal : public QCustomPlot
{
    Q_OBJECT
public:
    explicit CustomPlotReal(QWidget* parent = nullptr);

    void AddData(const CPassengerRealData& oData);
    void ClearData();
    void InitPlot();
    void DrawGraph();

    const QList<CPassengerRealData>& Samples() const { return m_listData; }
    unsigned YMax() const { return m_nYMax; }

signals:
    void update_axislabel(QString strBegin, QString strEnd, uint nMin, uint nMax);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<CPassengerRealData> m_listData;
    unsigned m_nYMax = 10;
};

class CustomPlotEx : public QCustomPlot
{
    Q_OBJECT
public:
    explicit CustomPlotEx(QWidget* parent = nullptr);
    ~CustomPlotEx() override;

    void SetChartVisible(bool bVisible);
    bool IsChartVisible() const { return m_bShown; }
    void SetShowEntered(bool bShow) { m_bShowEnter = bShow; }
    void SetShowLeft(bool bShow) { m_bShowLeft = bShow; }
    void SetCurveMode(bool bCurve) { m_bCurve = bCurve; }
    void SetReportType(int nType) { m_nReportType = nType; }
    void SetTrafficData(const CTrafficStatisticsData& oData) { m_oData = oData; }
    void SetTimeRange(N_TIME_T tStart, N_TIME_T tEnd)
    {
        m_tStart = tStart;
        m_tEnd = tEnd;
    }
    static unsigned GetMaxCount(const unsigned* pEnter, const unsigned* pLeft, unsigned nCount);
    void InitAxes(unsigned nCount, unsigned nMaxCount);
    void DrawChart(bool bShowEntered, bool bShowLeft, bool bCurve, const CTrafficStatisticsData& oData);
    void GetTimeText(int nReportType, int nUnit, QString& strText, bool bShortForm) const;

    // The text the tip box shows; what the hover marks (tests).
    QString TipText() const { return m_strTip; }
    CommonTipWdt* Tip() const { return m_pTip; }
    QCPBars* EnteredBars() const { return m_pEnterBars; }
    QCPBars* LeftBars() const { return m_pLeftBars; }
    QCPBars* HoverBar() const { return m_pHoverBar; }
    // Shows the tip for a point of the widget, as a mouse move there does.
    void HoverAt(const QPoint& pos);

signals:

public slots:
    void OnXAxisChanged(int lValue);

private slots:
    void OnReportEvent(const SvcEvent& ev);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ApplyTheme();
    void SetTimeLabels(int nFirst, int nLast);
    double BarWidth() const;
    double RaisedValue(double dValue) const;
    void UpdateTip();

    CommonTipWdt* m_pTip = nullptr;
    QString m_strTip;
    bool m_bShowEnter = false;
    bool m_bShowLeft = false;
    bool m_bCurve = true;
    bool m_bShown = false;
    CTrafficStatisticsData m_oData;
    int m_nReportType = 0;
    double m_dMouseX = -1;
    double m_dMouseY = -1;
    QCPBars* m_pEnterBars = nullptr;
    QCPBars* m_pLeftBars = nullptr;
    QCPBars* m_pHoverBand = nullptr;
    QCPBars* m_pHoverBar = nullptr;
    N_TIME_T m_tStart = 0;
    N_TIME_T m_tEnd = 0;
};
