/*
 * Paints the two people-counting plots from data their owners hand in. The real-time plot keeps a
 * short list of samples: AddData extends it, InitPlot fits the value axis and sends out the label
 * texts, and DrawGraph fills the curves. The report plot wants its setters first, then InitAxes,
 * then DrawChart, because bar heights are worked out from the axis range in force. Its tip is
 * built from the data and switches kept in the members, not from DrawChart's arguments, so both
 * must be given the same values.
 */
#include "analytics/passengerchart.h"

#include "analytics/passenger_logic.h"
#include "core/style_sheet.h"
#include "widgets/commontipwdt.h"
#include "widgets/themeevents.h"

#include <QtGui/QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Looks the colour up at the time of the call. Pens and brushes keep a copy of it, so a theme
// switch shows only where they are set again.
QColor ThemeColor(int nId)
{
    return StyleSheet::GetInstance()->GetColor(nId);
}

// The samples sit at x positions 0 to 6, the fixed x range in InitPlot; change the two together.
const int kRealSamples = 7;
const int kUnitsInView = 30;
const double kMinBarPixels = 5.0;

} // namespace

// A plot never shown has no size to paint into: it is drawn when it shows.
void ReplotShown(QCustomPlot* pPlot)
{
    // A queued replot runs in the next turn of the event loop, so several calls in one turn cost
    // one painting.
    if (pPlot->isVisible() && pPlot->width() > 0 && pPlot->height() > 0)
        pPlot->replot(QCustomPlot::rpQueuedReplot);
}

// ---------------------------------------------------------------- real time

CustomPlotReal::CustomPlotReal(QWidget* parent) : QCustomPlot(parent)
{
    setMinimumSize(120, 80);
    // DrawGraph addresses these by index: 0 entered, 1 left, 2 remaining.
    for (int i = 0; i < 3; ++i)
        addGraph();
    // The label signal sent from here reaches nobody, since no one can connect before the
    // constructor ends. The owner has to set its first label texts itself.
    InitPlot();
}

void CustomPlotReal::showEvent(QShowEvent* event)
{
    QCustomPlot::showEvent(event);
    ReplotShown(this);
}

void CustomPlotReal::resizeEvent(QResizeEvent* event)
{
    // Squeezed to nothing by a layout: there is nothing to draw into.
    if (event->size().isEmpty())
        return QWidget::resizeEvent(event);
    QCustomPlot::resizeEvent(event);
}

void CustomPlotReal::AddData(const CPassengerRealData& oData)
{
    m_listData.append(oData);
    // Drops the oldest samples first: after an eighth AddData the list holds samples 2 to 8.
    while (m_listData.size() > kRealSamples)
        m_listData.removeFirst();
}

void CustomPlotReal::ClearData()
{
    m_listData.clear();
}

// Has to run again after each change of the list, as the value range and the label texts are taken
// from it.
void CustomPlotReal::InitPlot()
{
    QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
    ticker->setTickStep(1.0);
    // Keeps the step exactly as given; another strategy could change it to suit the tick count.
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    xAxis->setTicker(ticker);
    xAxis->setRange(0, 6);
    axisRect()->setupFullAxesBox(false);
    yAxis->grid()->setVisible(false);
    xAxis->grid()->setVisible(true);
    axisRect()->setBackground(QBrush(ThemeColor(STYLE_CHART_DARK_PLOT_BACKGROUND)));
    setBackground(QBrush(ThemeColor(STYLE_CHART_DARK_BACKGROUND)));
    // The texts stand in the owner's labels outside the plot. The visible x grid still takes its
    // line positions from the ticker, with ticks and tick labels off.
    for (QCPAxis* axis : {xAxis, yAxis, xAxis2, yAxis2}) {
        axis->setTickLabels(false);
        axis->setTicks(false);
        axis->setSubTicks(false);
        axis->setBasePen(QPen(ThemeColor(STYLE_CHART_DARK_AXIS), 2));
    }
    xAxis->setLabelPadding(0);
    xAxis->setTickLabelPadding(0);
    setContentsMargins(0, 0, 0, 0);

    unsigned top = 0;
    // Remaining is left out: it is entered less left and so cannot be the largest. A largest count
    // of 42 gives 50.4, cut to a top of 50; a largest count of 3 gives the lowest top, 10.
    for (const CPassengerRealData& d : m_listData)
        top = std::max({top, d.ulTotalEnter, d.ulTotalLeft});
    m_nYMax = PassengerLogic::ChartTop(top);
    QSharedPointer<QCPAxisTickerFixed> yTicker(new QCPAxisTickerFixed);
    yTicker->setTickStep(m_nYMax);
    yTicker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    yAxis->setTicker(yTicker);
    yAxis->setRange(0, m_nYMax);

    const QString first = m_listData.isEmpty() ? QString() : QString::fromStdString(m_listData.front().strTime);
    // The end label belongs to the seventh position, so it stays blank until seven samples are
    // there; with three samples only the begin label has text.
    const QString last = m_listData.size() == kRealSamples ? QString::fromStdString(m_listData.back().strTime) : QString();
    emit update_axislabel(first, last, 0, m_nYMax);
}

// Fills the curves and leaves the axes alone. InitPlot has to be called for the same list, or a
// sample higher than the old top would run out of the plot.
void CustomPlotReal::DrawGraph()
{
    QVector<double> keys(kRealSamples, 0), enter(kRealSamples, 0), left(kRealSamples, 0), remain(kRealSamples, 0);
    for (int i = 0; i < m_listData.size() && i < kRealSamples; ++i) {
        keys[i] = i;
        enter[i] = m_listData[i].ulTotalEnter;
        left[i] = m_listData[i].ulTotalLeft;
        remain[i] = m_listData[i].ulRemainPass;
    }
    // The report chart uses the same ids 111 and 112 for entered and left, so both charts show a
    // series in one colour.
    const int colours[] = {111, 112, 113};
    const QCPScatterStyle::ScatterShape shapes[] = {QCPScatterStyle::ssCircle, QCPScatterStyle::ssSquare, QCPScatterStyle::ssSquare};
    const QVector<double>* values[] = {&enter, &left, &remain};
    for (int g = 0; g < 3; ++g) {
        graph(g)->setData(keys, *values[g], true);
        graph(g)->setPen(QPen(ThemeColor(colours[g]), 2));
        graph(g)->setScatterStyle(QCPScatterStyle(shapes[g], 1));
    }
    ReplotShown(this);
}

// ---------------------------------------------------------------- report

CustomPlotEx::CustomPlotEx(QWidget* parent) : QCustomPlot(parent)
{
    setMinimumSize(200, 120);
    m_pTip = new CommonTipWdt(3, true, this);
    m_pTip->hide();
    setBackground(QBrush(ThemeColor(STYLE_CHART_BACKGROUND)));
    axisRect()->setBackground(QBrush(ThemeColor(STYLE_CHART_PLOT_BACKGROUND)));
    xAxis->setVisible(false);
    yAxis->setVisible(false);
    xAxis->grid()->setVisible(false);
    // Drawn in this order: the hover band over the bars, the curves over all.
    m_pEnterBars = new QCPBars(xAxis, yAxis);
    m_pLeftBars = new QCPBars(xAxis, yAxis);
    m_pHoverBand = new QCPBars(xAxis, yAxis);
    m_pHoverBar = new QCPBars(xAxis, yAxis);
    // Graph 0 is the entered curve, 1 the left curve, and 2 the dotted line that marks the unit
    // under the mouse.
    for (int i = 0; i < 3; ++i)
        addGraph();
    SetChartVisible(false);
    // Without tracking, move events would come only while a mouse button is down and the tip would
    // not follow the pointer.
    setMouseTracking(true);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &CustomPlotEx::OnReportEvent);
}

CustomPlotEx::~CustomPlotEx()
{
}

void CustomPlotEx::showEvent(QShowEvent* event)
{
    QCustomPlot::showEvent(event);
    ReplotShown(this);
}

// An empty size goes straight to QWidget, so the plot keeps its last viewport and does not lay
// itself out for zero pixels.
void CustomPlotEx::resizeEvent(QResizeEvent* event)
{
    if (event->size().isEmpty())
        return QWidget::resizeEvent(event);
    QCustomPlot::resizeEvent(event);
}

// Switches axes, curves and bars together and asks for no replot, so the caller has to see to
// that. m_bShown is what HoverAt tests, so a hidden chart gives no tip.
void CustomPlotEx::SetChartVisible(bool bVisible)
{
    xAxis->setVisible(bVisible);
    yAxis->setVisible(bVisible);
    for (int i = 0; i < 3; ++i)
        graph(i)->setVisible(bVisible);
    for (QCPBars* bars : {m_pEnterBars, m_pLeftBars, m_pHoverBand, m_pHoverBar})
        bars->setVisible(bVisible);
    m_pTip->hide();
    m_bShown = bVisible;
}

// Both arrays must hold nCount values; a count of 0 gives 0, which ChartTop turns into its lowest
// top.
unsigned CustomPlotEx::GetMaxCount(const unsigned* pEnter, const unsigned* pLeft, unsigned nCount)
{
    unsigned top = 0;
    for (unsigned i = 0; i < nCount; ++i)
        top = std::max({top, pEnter[i], pLeft[i]});
    return top;
}

// Counts from m_tStart, so SetTimeRange must come before anything that shows a time text.
void CustomPlotEx::GetTimeText(int nReportType, int nUnit, QString& strText, bool bShortForm) const
{
    strText = PassengerLogic::TimeText(nReportType, m_tStart, nUnit, bShortForm);
}

// The unit number is also the x coordinate, so the text of unit 3 stands at x = 3. Units outside
// the visible range get their ticks here too and appear when the view is scrolled.
void CustomPlotEx::SetTimeLabels(int nFirst, int nLast)
{
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    for (int u = nFirst; u <= nLast; ++u) {
        QString text;
        GetTimeText(m_nReportType, u, text, true);
        ticker->addTick(u, text);
    }
    xAxis->setTicker(ticker);
    xAxis->setTickLabels(true);
    xAxis->setTickLabelRotation(0);
}

void CustomPlotEx::InitAxes(unsigned nCount, unsigned nMaxCount)
{
    SetChartVisible(true);
    // Starts half a unit before unit 1. Fewer than 8 units share a fixed range up to 7.6, so a few
    // bars are not stretched over the plot; 24 units end at 24.6, and 60 units at 30.6 with the
    // rest reached by scrolling.
    xAxis->setRange(0.5, nCount < 8 ? 7.6 : std::min<unsigned>(nCount, kUnitsInView) + 0.6);
    const unsigned top = PassengerLogic::ChartTop(nMaxCount);
    // Must be set before DrawChart, because RaisedValue converts between counts and pixels with
    // this range.
    yAxis->setRange(0, top);
    ApplyTheme();
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setSubTicks(false);
        axis->setTickLengthIn(0);
        axis->setTickLengthOut(5);
    }
    // The value axis keeps the step the library picks for the new range.
    QSharedPointer<QCPAxisTicker> yTicker(new QCPAxisTicker);
    yTicker->setTickCount(5);
    yAxis->setTicker(yTicker);
    // Fixed notation without decimals shows large counts as whole numbers, not with an exponent.
    yAxis->setNumberFormat(QStringLiteral("f"));
    yAxis->setNumberPrecision(0);
    SetTimeLabels(1, static_cast<int>(nCount));
}

double CustomPlotEx::BarWidth() const
{
    return m_bShowEnter && m_bShowLeft ? 0.3 : 0.5;
}

// Every bar, a zero one too, stands at least 5 pixels high.
double CustomPlotEx::RaisedValue(double dValue) const
{
    // Pixels grow downwards, so the smaller one is the higher point. With the axis foot at pixel
    // 200, a value at 198 is raised to 195 and one at 150 stays. The result fits the range and
    // height at the time of the call.
    const double pixel = std::min(yAxis->coordToPixel(dValue), yAxis->coordToPixel(yAxis->range().lower) - kMinBarPixels);
    return yAxis->pixelToCoord(pixel);
}

void CustomPlotEx::DrawChart(bool bShowEntered, bool bShowLeft, bool bCurve, const CTrafficStatisticsData& oData)
{
    // An empty record leaves the last drawing as it is; hiding the chart is up to the caller.
    if (oData.nCount == 0)
        return;
    const int n = static_cast<int>(std::min<unsigned>(oData.nCount, PassengerLogic::kMaxUnits));
    QVector<double> keys, enter, left, enterKeys, leftKeys, enterBars, leftBars;
    // Place and width of the bars follow the member switches, while the arguments choose which
    // series is drawn. SetShowEntered and SetShowLeft must agree with them, or a lone bar would
    // stand off its unit's centre.
    const bool both = m_bShowEnter && m_bShowLeft;
    for (int u = 1; u <= n; ++u) {
        keys << u;
        enter << oData.arrEnter[u - 1];
        left << oData.arrLeft[u - 1];
        enterKeys << (both ? u - 0.2 : u);
        leftKeys << (both ? u + 0.2 : u);
        enterBars << RaisedValue(oData.arrEnter[u - 1]);
        leftBars << RaisedValue(oData.arrLeft[u - 1]);
    }
    const QColor clear(0, 0, 0, 0);
    // Bars from the last drawing and the hover marks keep their data but turn clear, so they
    // vanish until something below or the next hover colours them again.
    for (QCPBars* bars : {m_pEnterBars, m_pLeftBars, m_pHoverBand, m_pHoverBar})
        bars->setBrush(QBrush(clear));
    for (int i = 0; i < 3; ++i)
        graph(i)->setPen(QPen(clear));
    auto curve = [this](int g, const QVector<double>& k, const QVector<double>& v, int colour) {
        graph(g)->setData(k, v, true);
        const QPen pen(ThemeColor(colour), 2);
        graph(g)->setPen(pen);
        QCPScatterStyle marker(QCPScatterStyle::ssCircle, 8);
        marker.setPen(pen);
        marker.setBrush(QColor(QStringLiteral("#FFFFFF")));
        graph(g)->setScatterStyle(marker);
    };
    // The values passed in are already raised to the least height, so they are not the true
    // counts; the tip reads those from m_oData.
    auto bars = [this](QCPBars* b, const QVector<double>& k, const QVector<double>& v, int colour) {
        b->setWidth(BarWidth());
        b->setData(k, v, true);
        b->setPen(Qt::NoPen);
        b->setBrush(QBrush(ThemeColor(colour)));
    };
    if (bCurve) {
        if (bShowEntered)
            curve(0, keys, enter, 111);
        if (bShowLeft)
            curve(1, keys, left, 112);
    } else {
        // The markers have a pen and brush of their own, which the clear line pen does not touch,
        // so bar mode has to empty the curves.
        graph(0)->data()->clear();
        graph(1)->data()->clear();
        if (bShowEntered)
            bars(m_pEnterBars, enterKeys, enterBars, 111);
        if (bShowLeft)
            bars(m_pLeftBars, leftKeys, leftBars, 112);
    }
    ReplotShown(this);
}

// The value is the first unit to show: 0 gives 0.5 to 30.6, and 5 gives 4.5 to 35.6. It is not
// compared with the number of units, so the scroll bar's range has to match the report.
void CustomPlotEx::OnXAxisChanged(int lValue)
{
    if (lValue <= 0)
        xAxis->setRange(0.5, kUnitsInView + 0.6);
    else
        xAxis->setRange(lValue - 0.5, lValue + kUnitsInView + 0.6);
    ReplotShown(this);
}

void CustomPlotEx::HoverAt(const QPoint& pos)
{
    if (!m_bShown || !axisRect()->rect().contains(pos))
        return;
    m_dMouseX = pos.x();
    m_dMouseY = pos.y();
    UpdateTip();
}

void CustomPlotEx::mouseMoveEvent(QMouseEvent* event)
{
    HoverAt(event->pos());
}

void CustomPlotEx::UpdateTip()
{
    if (!m_bShowEnter && !m_bShowLeft)
        return;
    const double x = xAxis->pixelToCoord(m_dMouseX);
    // Rounds to the nearest unit: an x of 2.8 or 3.2 both give unit 3.
    const int u = static_cast<int>(std::floor(x + 0.5));
    if (u < 1 || u > static_cast<int>(m_oData.nCount))
        return;
    QString text;
    GetTimeText(m_nReportType, u, text, false);
    // Reaches the axis top as long as InitAxes was given the largest count of the same data.
    const unsigned top = PassengerLogic::ChartTop(GetMaxCount(m_oData.arrEnter, m_oData.arrLeft, m_oData.nCount));
    const QString enterLine = tr("Total People Entered: %1").arg(m_oData.arrEnter[u - 1]);
    const QString leftLine = tr("Total People Left: %1").arg(m_oData.arrLeft[u - 1]);
    if (m_bCurve) {
        if (m_bShowEnter)
            text += QStringLiteral("\r\n") + enterLine;
        if (m_bShowLeft)
            text += QStringLiteral("\r\n") + leftLine;
        // Two points with the same key make an upright line from the axis foot to the top.
        graph(2)->setData(QVector<double>{double(u), double(u)}, QVector<double>{0, double(top)}, true);
        graph(2)->setPen(QPen(ThemeColor(STYLE_CHART_LABEL), 1, Qt::DotLine));
        graph(2)->setScatterStyle(QCPScatterStyle::ssNone);
    } else {
        bool entered = m_bShowEnter;
        double k = u;
        if (m_bShowEnter && m_bShowLeft) {
            // With two bars the half of the unit decides: x = 2.8 picks the entered bar centred at
            // 2.8, and x = 3.2 the left bar centred at 3.2, both of unit 3.
            entered = x > u - 0.5 && x <= u;
            k = entered ? u - 0.2 : u + 0.2;
        }
        text += QStringLiteral("\r\n") + (entered ? enterLine : leftLine);
        const double value = entered ? m_oData.arrEnter[u - 1] : m_oData.arrLeft[u - 1];
        const double w = BarWidth();
        m_pHoverBar->setWidth(w);
        // Raised like the bar beneath it, so the highlight covers that bar exactly.
        m_pHoverBar->setData(QVector<double>{k}, QVector<double>{RaisedValue(value)}, true);
        m_pHoverBar->setPen(Qt::NoPen);
        m_pHoverBar->setBrush(QBrush(ThemeColor(entered ? STYLE_CHART_BAR_ENTERED : STYLE_CHART_BAR_LEFT)));
        const double edge = k + w / 2;
        // The band is the bar plus 12 pixels on each side, turned into axis units. At 40 pixels a
        // unit, 12 pixels are 0.3, so a bar of 0.5 gets a band of 1.1.
        m_pHoverBand->setWidth(w + 2 * (xAxis->pixelToCoord(xAxis->coordToPixel(edge) + 12) - edge));
        m_pHoverBand->setData(QVector<double>{k}, QVector<double>{double(top)}, true);
        m_pHoverBand->setPen(Qt::NoPen);
        m_pHoverBand->setBrush(QBrush(ThemeColor(STYLE_CHART_HOVER_BAND)));
    }
    m_strTip = text;
    m_pTip->SetText(text);
    // A tip that is a window of its own takes screen coordinates; as a plain child it is placed
    // within the chart, so the chart's screen origin is taken off.
    m_pTip->move(mapToGlobal(QPoint(static_cast<int>(m_dMouseX) + 10, static_cast<int>(m_dMouseY) + 15)) - (m_pTip->isWindow() ? QPoint() : mapToGlobal(QPoint())));
    m_pTip->show();
    m_pTip->raise();
    ReplotShown(this);
}

void CustomPlotEx::leaveEvent(QEvent* event)
{
    if (m_bShown) {
        ReplotShown(this);
        if (!m_pTip->isHidden())
            m_pTip->hide();
    }
    QCustomPlot::leaveEvent(event);
}

// Covers the backgrounds and axes only. Curve and bar colours are set in DrawChart, those of the
// hover marks in UpdateTip.
void CustomPlotEx::ApplyTheme()
{
    setBackground(QBrush(ThemeColor(STYLE_CHART_BACKGROUND)));
    axisRect()->setBackground(QBrush(ThemeColor(STYLE_CHART_PLOT_BACKGROUND)));
    xAxis->setTickLabelColor(ThemeColor(STYLE_CHART_LABEL));
    yAxis->setTickLabelColor(ThemeColor(STYLE_CHART_LABEL));
    xAxis->setBasePen(QPen(ThemeColor(STYLE_CHART_X_AXIS)));
    xAxis->setTickPen(QPen(ThemeColor(STYLE_CHART_X_AXIS)));
    yAxis->setBasePen(QPen(ThemeColor(STYLE_CHART_Y_AXIS)));
    yAxis->setTickPen(QPen(ThemeColor(STYLE_CHART_Y_AXIS)));
}

void CustomPlotEx::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED) {
        ApplyTheme();
        ReplotShown(this);
    }
}
