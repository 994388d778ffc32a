/*
 * Counts people passing the checked cameras over a chosen period, and shows a chart and a table
 * that can be exported to CSV. A button press fills m_oSearchCond and m_nTimeUnits; StartSearch,
 * OnGetSearchProgress and FetchData then hand over to one another through worker answers and a
 * one-second timer. ShowData makes totals for the chart and fills m_listPassengerInfo, the row
 * list the table model sorts in place and the export copies. Condition and unit count must stay as
 * searched until ShowData is done, because axes and time texts come from both.
 */
#include "analytics/passengerreport.h"
#include "core/form_parts.h"
#include "core/notice.h"

#include "analytics/passenger_logic.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/recordkit.h"
#include "framework/customprogressbar.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"
#include "framework/widgettitle.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/themeevents.h"

#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kLineIcon = "QPushButton {qproperty-icon: url(:/piccommon/statistic/%1.png); border: 0px;}";
// QString::arg fills the lowest marker first, so the first arg must be the extra border style for
// %1 and the second the colour for %2.
const char* const kBarIcon = "QPushButton {border: 0px;min-height: 10px;max-height: 10px;min-width: 16px;max-width: 16px;%1"
                             "background-color: %2;qproperty-icon: url();}";

} // namespace

// ---------------------------------------------------------------- channel panel

PassengerVideoChnPanel::PassengerVideoChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
}

void PassengerVideoChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    LoadChannels(setDev, CHN_TYPE_VIDEO, 0xFFFFFFFF, mapChn);
}

// Device categories other than the four listed are refused before the base class is asked, and
// bKeepNode is then left as the caller set it.
bool PassengerVideoChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    const int cls = oDev.nDevCategory;
    if (cls != 0 && cls != 4 && cls != 5 && cls != 8)
        return false;
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

bool PassengerVideoChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Both tests must pass: a channel with the counting flag that is not a video channel is
    // dropped as well. The base filter can only narrow this choice further.
    if (oChn.oVideoChn.bPassengerFlow == 0 || oChn.nChnType != CHN_TYPE_VIDEO)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

void PassengerVideoChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    // The list is emptied first, so a missing service leaves no channels from an earlier call. The
    // code goes to ShowLoadError whatever it is, success included, whereas GetLogicChannels passes
    // on failures only.
    listChn.clear();
    CServiceManager* svc = Svc();
    ShowLoadError(svc ? svc->OrgGetExtChnList(lOrgId, CHN_TYPE_VIDEO, 0, listChn) : kSvcMissing);
}

void PassengerVideoChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    // Without a service the list stays as the caller passed it and nothing is reported, unlike in
    // GetOrgExtChannels, which reports kSvcMissing.
    if (!svc)
        return;
    const int rc = svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, -1, listChn);
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

// ---------------------------------------------------------------- progress overlay

PassengerProgress::PassengerProgress(QWidget* pHost) : QWidget(pHost), m_pHost(pHost)
{
    setObjectName(QStringLiteral("PassengerProgress"));
    resize(567, 380);
    setMinimumWidth(400);
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    outer->addStretch(1);
    auto* row = Boxes::H(nullptr, 0);
    row->addStretch(1);
    auto* panel = Named<QFrame>("WidgetBK", this);
    panel->setFixedSize(350, 180);
    auto* panelBox = Boxes::V(panel, 0, QMargins(1, 1, 1, 1));
    auto* title = Named<WidgetTitle>("widgetTitle", panel);
    title->setFixedHeight(30);
    title->SetTitle(tr("Progress"));
    title->SetMovable(false);
    title->HideMaxRestoreBtn();
    panelBox->addWidget(title);
    auto* barFrame = Named<QFrame>("PanelBackgroud5", panel);
    barFrame->setFixedHeight(100);
    auto* barBox = Boxes::H(barFrame, Boxes::kStyleSpacing, QMargins(40, 40, 50, 40));
    m_pBar = Named<CustomProgressBar>("progressSearch", barFrame);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(true);
    m_pBar->setAlignment(Qt::AlignCenter);
    barBox->addWidget(m_pBar);
    panelBox->addWidget(barFrame);
    auto* stopFrame = Named<QFrame>("TopBorderFrame", panel);
    stopFrame->setFixedHeight(50);
    auto* stopBox = Boxes::H(stopFrame, 0, QMargins(0, 0, 14, 0));
    stopBox->addStretch(1);
    auto* stop = Named<CustomMainBtn>("btnStopSearch", stopFrame);
    stop->setText(tr("Stop"));
    m_pStop = stop;
    stopBox->addWidget(m_pStop);
    panelBox->addWidget(stopFrame);
    row->addWidget(panel);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    // Stop and the title's close button both only emit stop_search; neither hides the overlay. The
    // report hides it in EndSearch, so it stays up while a stop still waits for the search to be
    // known.
    connect(m_pStop, &QPushButton::clicked, this, &PassengerProgress::stop_search);
    connect(title, &WidgetTitle::closeWdtSig, this, &PassengerProgress::stop_search);
    // The filter lets the overlay follow the host's size and hold back its closing, see
    // eventFilter. Without a host the overlay keeps its own size.
    if (m_pHost)
        m_pHost->installEventFilter(this);
    hide();
}

void PassengerProgress::SetValue(int nValue)
{
    m_pBar->setValue(nValue);
}

int PassengerProgress::Value() const
{
    return m_pBar->value();
}

// The host may have been resized while the overlay was hidden, when eventFilter ignores resizes,
// so the whole host area is taken again on each show. The overlay is then raised above its
// siblings to cover the form, and Stop has the focus so that the keyboard reaches it at once.
void PassengerProgress::showEvent(QShowEvent* event)
{
    activateWindow();
    m_pStop->setFocus();
    if (auto* stop = qobject_cast<QPushButton*>(m_pStop))
        stop->setDefault(true);
    if (m_pHost)
        setGeometry(0, 0, m_pHost->width(), m_pHost->height());
    raise();
    QWidget::showEvent(event);
}

void PassengerProgress::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Alpha 150 of 255 leaves the form beneath about 41 percent of its brightness, so it can still
    // be seen through the overlay.
    p.fillRect(rect(), QColor(0, 0, 0, 150));
}

bool PassengerProgress::eventFilter(QObject* watched, QEvent* event)
{
    // Acts only while the overlay is shown. A close event sent to the host is ignored and
    // swallowed, so the page does not close under a running search; a resize is followed but
    // passed on, since the host needs it too.
    if (watched == m_pHost && isVisible()) {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Resize)
            setGeometry(0, 0, m_pHost->width(), m_pHost->height());
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- table model

CPassengerModelEx::CPassengerModelEx(QTableView* pView, QList<CPassengerInfo>* pRows, QObject* parent)
    : ModelEx(pView, parent), m_pRows(pRows)
{
    // The order here fixes the column numbers used by data, by the sort types and by the rows
    // DoExport writes. A new column must be added in all of these and in columnCount.
    headerList = {PassengerReport::tr("Channel Name"), PassengerReport::tr("Statistics Time"), PassengerReport::tr("People Entered"),
                  PassengerReport::tr("People Left"), PassengerReport::tr("Result")};
    SetSortType(0, SortText);
    SetSortType(1, SortText);
    // Counts are stored as text, so these two columns need the number sort: as text, "10" would
    // come before "9".
    SetSortType(2, SortNumber);
    SetSortType(3, SortNumber);
    SetSortType(4, SortText);
}

int CPassengerModelEx::rowCount(const QModelIndex&) const
{
    return m_pRows ? m_pRows->size() : 0;
}

int CPassengerModelEx::columnCount(const QModelIndex&) const
{
    return 5;
}

QVariant CPassengerModelEx::data(const QModelIndex& index, int role) const
{
    // An index may have been taken before the rows shrank, so its row is checked against the
    // current list before at() is called, which must not get a row outside it.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role != kTextRole)
        return ModelEx::data(index, role);
    const CPassengerInfo& r = m_pRows->at(index.row());
    switch (index.column()) {
    case 0: return QString::fromStdString(r.strChnName);
    case 1: return QString::fromStdString(r.strTime);
    case 2: return QString::fromStdString(r.strEnter);
    case 3: return QString::fromStdString(r.strLeft);
    case 4: return QString::fromStdString(r.strResult);
    default: return QVariant();
    }
}

bool CPassengerModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

// order[i] is the old row that moves to place i: with rows A, B, C and order 2, 0, 1 the result is
// C, A, B. Each row must appear exactly once, or rows get lost or doubled. The swap changes the
// report's own m_listPassengerInfo, so an export started later writes the rows in the sorted
// order.
void CPassengerModelEx::ApplySortOrder(const QVector<int>& order)
{
    QList<CPassengerInfo> sorted;
    sorted.reserve(order.size());
    for (int from : order)
        sorted.append(m_pRows->at(from));
    m_pRows->swap(sorted);
}

// ---------------------------------------------------------------- the tab

PassengerReport::PassengerReport(QWidget* parent) : QWidget(parent)
{
    // Must come first: the model and the connections below use the widgets created here.
    BuildForm();
    // The model keeps a pointer to m_listPassengerInfo and owns no rows, so code that changes the
    // list must call RefreshAll afterwards. It has no parent, which is why the destructor deletes
    // it.
    m_pModel = new CPassengerModelEx(m_pTable, &m_listPassengerInfo, nullptr);
    m_pTable->setModel(m_pModel);
    m_pTable->SetCheckable(false);
    m_pTable->setItemDelegate(new NoFocusDelegate(m_pTable, this));
    // The five columns share the table's width: at 250 px each the Result
    // column left the view of a 1280 px window.
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->horizontalHeader()->setSortIndicatorShown(false);
    m_pTable->setSortingEnabled(true);
    // A view emits entered for a moving mouse only with tracking on or a button held down; without
    // this line, mouseEnterEncView would not follow a plain hover.
    m_pTable->setMouseTracking(true);
    m_pModel->sort(0, Qt::AscendingOrder);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    // Started again by each answer: a poll is asked only after the last one answered.
    m_pTimer->setSingleShot(true);
    m_pProgress = new PassengerProgress(this);
    m_pProgress->hide();
    // ExportCsv casts the thread it is given to PassengerExportThread without a check, so this
    // factory must go on making that type.
    m_pExport = new RecordExport(this, [] { return new PassengerExportThread; });
    m_pExport->SetProgress(tr("Export"));
    m_pExport->SetEndTexts({tr("People counting statistics exported successfully."), false, QString(), QString()});

    // The items go in before the combo is watched; choosing By Day then
    // fills the default range once.
    m_pType->addItem(tr("By Minute"), PassengerLogic::ByMinute);
    m_pType->addItem(tr("By Hour"), PassengerLogic::ByHour);
    m_pType->addItem(tr("By Day"), PassengerLogic::ByDay);
    m_pType->addItem(tr("By Month"), PassengerLogic::ByMonth);
    // Adding the first item to an empty combo selects it. With the index back at -1, SelectType
    // below is a real change whatever type it picks, so OnCustomSearchType runs and sets up the
    // range.
    m_pType->setCurrentIndex(-1);
    connect(m_pCheckEnter, QOverload<bool>::of(&CustomCheck::clicked), this, &PassengerReport::OnCheckedEnterClicked);
    connect(m_pCheckLeft, QOverload<bool>::of(&CustomCheck::clicked), this, &PassengerReport::OnCheckedLeftClicked);
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PassengerReport::OnCustomSearchType);
    connect(m_pBtnToday, &QPushButton::clicked, this, &PassengerReport::OnBtnTodayClicked);
    connect(m_pBtnSeven, &QPushButton::clicked, this, &PassengerReport::OnBtnLastSevenClicked);
    connect(m_pBtnThirty, &QPushButton::clicked, this, &PassengerReport::OnBtnLastThirtyClicked);
    // Connected by name, so a changed name or signature of timeChanged or slotTimeChanged shows up
    // only at run time, not when compiling.
    connect(m_pRange, SIGNAL(timeChanged()), this, SLOT(slotTimeChanged()));
    connect(m_pTable, &QTableView::entered, this, &PassengerReport::mouseEnterEncView);
    connect(m_pTimer, &QTimer::timeout, this, &PassengerReport::OnGetSearchProgress);
    connect(m_pProgress, &PassengerProgress::stop_search, this, &PassengerReport::OnStopSearchData);
    connect(m_pScroll, &QScrollBar::valueChanged, m_pChart, &CustomPlotEx::OnXAxisChanged);
    connect(m_pBtnCount, &QPushButton::clicked, this, &PassengerReport::on_btn_Statistics_clicked);
    connect(m_pBtnCurve, &QPushButton::clicked, this, &PassengerReport::on_btn_Curvegraph_clicked);
    connect(m_pBtnBar, &QPushButton::clicked, this, &PassengerReport::on_btn_Bargraph_clicked);
    connect(m_pBtnExport, &QPushButton::clicked, this, &PassengerReport::on_btn_Export_clicked);
    SelectType(PassengerLogic::ByDay);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &PassengerReport::OnReportEvent);
    // The count the end dropped shows nothing, nor its progress.
    connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, [this] {
        if (m_bSearching)
            EndSearch();
    });
}

PassengerReport::~PassengerReport()
{
    // Joins a running export before the table goes.
    delete m_pExport;
    delete m_pModel;
}

void PassengerReport::BuildForm()
{
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* splitter = Named<QSplitter>("Passenger", Qt::Horizontal, this);
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);

    auto* left = Named<QFrame>("PanelBackgroudLeft", splitter);
    auto* leftBox = Boxes::V(left, Boxes::kStyleSpacing, QMargins(15, 6, 0, 0));
    auto* caption = Named<QPushButton>("PanelCtrl", tr("Video Channel"), left);
    leftBox->addWidget(caption);
    m_pPanel = Named<PassengerVideoChnPanel>("oGrouppanel", left);
    leftBox->addWidget(m_pPanel, 1);

    auto* right = Named<QFrame>("PanelBackgroud1", splitter);
    auto* rightBox = Boxes::V(right, 0, QMargins(0, 0, 0, 0));

    auto* cond = Named<QFrame>("OptDownPanelBKG", right);
    cond->setMinimumHeight(42);
    auto* condBox = Boxes::H(cond, 20, QMargins(21, 0, 0, 0));
    condBox->addWidget(new QLabel(tr("Counting Type"), cond));
    m_pType = Named<CustomBaseComboBox>("cbx_Formtype", cond);
    m_pType->setMinimumWidth(120);
    m_pType->setView(new QListView(m_pType));
    condBox->addWidget(m_pType);
    m_pRange = Named<CScopeSelectWgt>("oDateTimeWgt", cond);
    m_pRange->setMaximumWidth(287);
    condBox->addWidget(m_pRange);
    auto* count = Named<CustomMainBtn>("btn_Statistics", cond);
    count->setText(tr("Count"));
    count->setMinimumWidth(80);
    m_pBtnCount = count;
    condBox->addWidget(m_pBtnCount);
    // These links are checkable but in no exclusive group, because all three may be off: a range
    // set by hand need not match one of them. QuickSearch and slotTimeChanged do the unchecking
    // instead.
    auto quick = [cond, condBox](const QString& text) {
        auto* b = Named<CustomLinkBtn>("QuickSearchBtn", cond);
        b->setText(text);
        b->setCheckable(true);
        condBox->addWidget(b);
        return b;
    };
    m_pBtnToday = quick(tr("Today"));
    m_pBtnSeven = quick(tr("Last 7 days"));
    m_pBtnThirty = quick(tr("Last 30 days"));
    condBox->addStretch(1);
    rightBox->addWidget(cond);

    auto* plot = Named<QFrame>("frame_plot", right);
    auto* plotBox = Boxes::V(plot, Boxes::kStyleSpacing, QMargins(61, 0, 73, 0));
    auto* titleRow = new QHBoxLayout;
    m_pUnit = Named<QLabel>("GraphUnit", tr("(People)"), plot);
    m_pUnit->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    titleRow->addWidget(m_pUnit);
    titleRow->addStretch(1);
    auto graphBtn = [plot, titleRow](const char* szName, const QString& strTip) {
        auto* b = Named<CustomBtn>(szName, plot);
        b->setToolTip(strTip);
        b->setCheckable(true);
        b->setIconSize(QSize(32, 32));
        titleRow->addWidget(b);
        return b;
    };
    m_pBtnCurve = graphBtn("btnIcon_Curv", tr("Switch to line chart"));
    m_pBtnBar = graphBtn("btnIcon_Bar", tr("Switch to bar chart"));
    m_pGraphGroup = new QButtonGroup(this);
    // One chart kind is active at a time, so here an exclusive group does the switching. The curve
    // button starts checked, and the legend icons are first styled as lines to match.
    m_pGraphGroup->setExclusive(true);
    m_pGraphGroup->addButton(m_pBtnCurve);
    m_pGraphGroup->addButton(m_pBtnBar);
    m_pBtnCurve->setChecked(true);
    plotBox->addLayout(titleRow);
    m_pChart = Named<CustomPlotEx>("oFormgraph", plot);
    m_pChart->setMinimumHeight(220);
    plotBox->addWidget(m_pChart, 1);
    m_pScroll = Named<QScrollBar>("HScrollBar", Qt::Horizontal, plot);
    m_pScroll->setMinimum(0);
    plotBox->addWidget(m_pScroll);
    m_pLegend = Named<QFrame>("framePlotIcon", plot);
    auto* legendBox = Boxes::H(m_pLegend, Boxes::kStyleSpacing, QMargins(0, 4, 0, 8));
    legendBox->addStretch(1);
    // The new icon button is handed back through the reference parameter. m_pEnterIcon and
    // m_pLeftIcon are therefore set only once the two calls below have run, and naming or styling
    // them must come later.
    auto legend = [this, legendBox](const QString& text, QPushButton*& icon) {
        icon = new QPushButton(m_pLegend);
        icon->setIconSize(QSize(16, 16));
        legendBox->addWidget(icon);
        auto* check = Named<CustomCheck>("LabelColor", m_pLegend);
        check->SetText(text);
        legendBox->addWidget(check);
        return check;
    };
    m_pCheckEnter = legend(tr("People Entered"), m_pEnterIcon);
    m_pCheckLeft = legend(tr("People Left"), m_pLeftIcon);
    m_pEnterIcon->setObjectName(QStringLiteral("btn_EnterIcon"));
    m_pLeftIcon->setObjectName(QStringLiteral("btn_LeaveIcon"));
    legendBox->addStretch(1);
    plotBox->addWidget(m_pLegend);
    rightBox->addWidget(plot, 3);

    auto* list = Named<QFrame>("frameList", right);
    auto* listBox = Boxes::V(list, 0, QMargins(0, 0, 0, 0));
    auto* tools = Named<QFrame>("OptUpPanelBKG", list);
    auto* toolsBox = Boxes::H(tools, Boxes::kStyleSpacing, QMargins(21, 5, 0, 5));
    auto* exportBtn = Named<CustomIconBtn>("btn_Export", tools);
    exportBtn->setText(tr("Export"));
    exportBtn->SetIconIds(487, 488, 489);
    exportBtn->setMinimumSize(85, 24);
    exportBtn->setIconSize(QSize(24, 24));
    m_pBtnExport = exportBtn;
    toolsBox->addWidget(m_pBtnExport);
    toolsBox->addStretch(1);
    listBox->addWidget(tools);
    m_pTable = Named<TableViewEx>("oListgraph", list);
    m_pTable->setFrameShape(QFrame::NoFrame);
    listBox->addWidget(m_pTable, 1);
    rightBox->addWidget(list, 2);

    // Extra width goes to the right side when the window grows; the channel tree does not stretch
    // with it.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // These make sense only with a result, so they start hidden. ShowData shows them, the scroll
    // bar only for more than 30 units, and ClearResult hides them again; a new control of this
    // kind belongs in all three places.
    for (QWidget* w : {static_cast<QWidget*>(m_pLegend), static_cast<QWidget*>(m_pBtnBar), static_cast<QWidget*>(m_pBtnCurve),
                       static_cast<QWidget*>(m_pScroll), static_cast<QWidget*>(m_pUnit)})
        w->hide();
    // The pen holds the theme's colour as it is now and does not follow later changes.
    // OnReportEvent sets the same pen again after a theme switch, so the two lines must be changed
    // together. Width 0 makes a cosmetic pen, one pixel wide at any scale.
    m_pChart->yAxis->grid()->setPen(QPen(StyleSheet::GetInstance()->GetColor(STYLE_CHART_GRID), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    SetEnterIconStyle(true, true);
    SetLeftIconStyle(true, true);
}

// Index 0 is today, 1 the last seven days and 2 the last thirty. Another index gives nullptr, so a
// caller must be ready for it.
QPushButton* PassengerReport::QuickButton(int nIndex) const
{
    QPushButton* buttons[] = {m_pBtnToday, m_pBtnSeven, m_pBtnThirty};
    return nIndex >= 0 && nIndex < 3 ? buttons[nIndex] : nullptr;
}

// The old result goes along with the old tree: ClearResult empties the table and the condition and
// hides the chart, so no rows of an earlier count are left to export.
void PassengerReport::InitReport()
{
    m_pPanel->ReloadTree();
    ClearResult();
}

void PassengerReport::CloseReport()
{
    // Leaving the page takes the same path as the Stop button, which reads the figures and also
    // ends the count in the service.
    if (m_bSearching)
        OnStopSearchData();
    m_pPanel->ClearChecked();
    SelectType(PassengerLogic::ByDay);
}

// Setting the index already shown emits no signal, so the range goes back to its default only on a
// real change of type. A type the combo does not hold is ignored.
void PassengerReport::SelectType(int nReportType)
{
    const int index = m_pType->findData(nReportType);
    if (index >= 0)
        m_pType->setCurrentIndex(index);
}

void PassengerReport::ResetCond()
{
    m_oSearchCond = CTrafficStatisticsCond();
}

// ---------------------------------------------------------------- conditions

void PassengerReport::OnCustomSearchType(int nIndex)
{
    const int type = m_pType->itemData(nIndex).toInt();
    // Item data 0 to 3 becomes time type 1 to 4 of the range widget, so data 2 gives 3; other
    // values give 0. The default range is filled in last, once the widget has its new type and
    // format.
    m_pRange->SetTimeType(type >= 0 && type <= 3 ? type + 1 : 0);
    m_pRange->slotDateFormatChanged();
    SetDefaultTimeRange();
}

void PassengerReport::SetDefaultTimeRange()
{
    // Ranges are built from today's midnight. By day goes back 518400 s, which is six days, so
    // that today and the six before it make seven. By minute spans 3600 s, which is 60 units and
    // the most a count may have. By month runs from January to December of this year, each end
    // given as the first of its month.
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    switch (m_pType->currentData().toInt()) {
    case PassengerLogic::ByMinute: m_pRange->SetTimeRange(today, today.addSecs(3600)); break;
    case PassengerLogic::ByHour: m_pRange->SetTimeRange(today, today.addSecs(86400)); break;
    case PassengerLogic::ByDay: m_pRange->SetTimeRange(today.addSecs(-518400), today); break;
    case PassengerLogic::ByMonth: {
        const int year = QDate::currentDate().year();
        m_pRange->SetTimeRange(QDateTime(QDate(year, 1, 1), QTime(0, 0)), QDateTime(QDate(year, 12, 1), QTime(0, 0)));
        break;
    }
    default: break;
    }
}

bool PassengerReport::CheckedChannels(QList<CHN_ID>& listChn)
{
    listChn.clear();
    m_pPanel->GetCheckedChnList(listChn, false, true);
    return !listChn.isEmpty();
}

// nReportType must already be set in m_oSearchCond, because the check depends on it. Start and end
// are stored only when accepted, and as the check returned them, not as read from the widget. The
// two named refusals are explained to the user; another verdict just returns false.
bool PassengerReport::CheckTimeRange()
{
    QDateTime begin, end;
    m_pRange->GetTimeRange(begin, end);
    const PassengerLogic::RangeCheck check = PassengerLogic::CheckTimeRange(m_oSearchCond.nReportType, begin, end);
    m_nTimeUnits = check.nUnits;
    switch (check.eVerdict) {
    case PassengerLogic::RangeCheck::Accepted:
        m_oSearchCond.tStart = check.tStart;
        m_oSearchCond.tEnd = check.tEnd;
        return true;
    case PassengerLogic::RangeCheck::TooManyUnits:
        ShowNotice(MSG_KIND_INFO, tr("The counting time should not exceed 60 time units (min/hour/day/month)."));
        return false;
    case PassengerLogic::RangeCheck::StartNotBeforeEnd:
        ShowNotice(MSG_KIND_INFO, RecordKit::TimeRange::OrderText());
        return false;
    default:
        return false;
    }
}

void PassengerReport::on_btn_Statistics_clicked()
{
    QList<CHN_ID> channels;
    if (!CheckedChannels(channels)) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one video channel."));
        return;
    }
    // Nothing of the last search may stay in the condition, so it is reset before it is filled.
    // The times are still at their defaults here; CheckTimeRange sets them, and it needs the
    // report type stored first.
    ResetCond();
    m_oSearchCond.lstChnId = std::list<CHN_ID>(channels.begin(), channels.end());
    m_oSearchCond.nReportType = m_pType->currentData().toInt();
    m_oSearchCond.nStatType = 2;
    if (CheckTimeRange())
        StartSearch(m_oSearchCond);
}

// Does the work of the three quick links. tEnd is exclusive, and the unit count comes from the
// caller because CheckTimeRange is not used here. A click has already toggled the pressed link, so
// it is cleared when no channel is checked and set again at the end of a started search.
void PassengerReport::QuickSearch(int nReportType, N_TIME_T tStart, N_TIME_T tEnd, int nUnits, QPushButton* pPressed)
{
    for (QPushButton* b : {m_pBtnToday, m_pBtnSeven, m_pBtnThirty})
        if (b != pPressed)
            b->setChecked(false);
    QList<CHN_ID> channels;
    if (!CheckedChannels(channels)) {
        pPressed->setChecked(false);
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one video channel."));
        return;
    }
    ResetCond();
    m_oSearchCond.lstChnId = std::list<CHN_ID>(channels.begin(), channels.end());
    m_oSearchCond.nStatType = 2;
    m_oSearchCond.nReportType = nReportType;
    m_oSearchCond.tStart = tStart;
    m_oSearchCond.tEnd = tEnd;
    m_nTimeUnits = nUnits;
    // The order matters: a change of type fills in that type's default range, so the wanted range
    // has to be set after it.
    SelectType(nReportType);
    // By day the widget shows the last day included, not the midnight after it. For seven days
    // ending on the 10th, tEnd is the 11th at 00:00 and the widget shows the 10th.
    const N_TIME_T shownEnd = nReportType == PassengerLogic::ByDay ? tEnd - 86400 : tEnd;
    m_pRange->SetTimeRange(QDateTime::fromSecsSinceEpoch(tStart), QDateTime::fromSecsSinceEpoch(shownEnd));
    StartSearch(m_oSearchCond);
    // If the range widget signalled the changes above, slotTimeChanged has unchecked all three
    // links, so the pressed one is marked last.
    pPressed->setChecked(true);
}

void PassengerReport::OnBtnTodayClicked()
{
    // The range is the whole of today, midnight plus 86400 s in 24 units, so hours still to come
    // are part of it.
    const N_TIME_T start = static_cast<N_TIME_T>(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    QuickSearch(PassengerLogic::ByHour, start, start + 86400, 24, m_pBtnToday);
}

void PassengerReport::OnBtnLastSevenClicked()
{
    // t is the last second of today. Seven times 86400 is 604800, so t - 604799 is midnight six
    // days ago and t + 1 is the midnight that ends today: on the 10th the range runs from the 4th
    // at 00:00 to the 11th at 00:00.
    const N_TIME_T t = static_cast<N_TIME_T>(QDateTime(QDate::currentDate(), QTime(23, 59, 59)).toSecsSinceEpoch());
    QuickSearch(PassengerLogic::ByDay, t - 604799, t + 1, 7, m_pBtnSeven);
}

void PassengerReport::OnBtnLastThirtyClicked()
{
    // 2591999 is 30 times 86400 less one, so the range starts at midnight 29 days ago and today is
    // its thirtieth day.
    const N_TIME_T t = static_cast<N_TIME_T>(QDateTime(QDate::currentDate(), QTime(23, 59, 59)).toSecsSinceEpoch());
    QuickSearch(PassengerLogic::ByDay, t - 2591999, t + 1, 30, m_pBtnThirty);
}

// Once the range is changed, the marked link may no longer describe it, so no link stays checked.
void PassengerReport::slotTimeChanged()
{
    for (QPushButton* b : {m_pBtnToday, m_pBtnSeven, m_pBtnThirty})
        b->setChecked(false);
}

// ---------------------------------------------------------------- search

// The three steps of a count, each on the record kit's worker: it starts,
// its progress is read a second after each answer until it is done (or
// stopped), and then its figures are read and the service's count is ended.
struct TrafficAnswer
{
    // Zero means success. The three steps share this type and each fills its own part: the start
    // gives lSearchId, a poll nPercent and the fetch listData, while the rest stays at the
    // defaults.
    int nCode = 0;
    long long lSearchId = 0;
    unsigned int nPercent = 0;
    std::list<CTrafficStatisticsData> listData;
};

// The overlay goes up at once, but the search's id is known only when the service answers; until
// then m_bStarted is false and a stop can only be noted. oCond is a reference, so the search mode
// is stored in the caller's condition too.
void PassengerReport::StartSearch(CTrafficStatisticsCond& oCond)
{
    m_pTimer->stop();
    m_pProgress->SetValue(0);
    oCond.nSearchMode = 1;
    m_bSearching = true;
    m_bStarted = false;
    m_bStopAsked = false;
    m_pProgress->show();
    // The first function runs on the worker with its own copy of the condition and uses no member
    // of the tab. The second gets its answer and is the place to touch widgets and flags.
    RecordKit::Search(
        this,
        [cond = oCond]() mutable {
            TrafficAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->AvSearchPassengerFlow(cond, a.lSearchId) : kSvcMissing;
            return a;
        },
        [this](const TrafficAnswer& a) {
            if (a.nCode != 0) {
                // The overlay is taken down before the error is shown. The start failed, so
                // m_lSearchId is not updated and no count is ended in the service.
                EndSearch();
                ShowSvcError(a.nCode);
                return;
            }
            m_lSearchId = a.lSearchId;
            m_bStarted = true;
            // A stop pressed during the start was only noted. Now that the id is known, the
            // figures are read and the count is ended at once, without a poll.
            if (m_bStopAsked)
                FetchData();
            else
                m_pTimer->start();
        });
}

void PassengerReport::OnGetSearchProgress()
{
    // Copied for the worker, so that it reads no member of the tab while the tab may be changing
    // it.
    const long long id = m_lSearchId;
    RecordKit::Search(
        this,
        [id] {
            TrafficAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->AvGetTreafficSearchPro(id, a.nPercent) : kSvcMissing;
            // A failed poll is an error, not the end of the count.
            if (a.nCode != 0 && svc)
                SvcCodeNotShown(svc->AvStopTrafficSearch(id), SvcWhy::Cleanup);
            return a;
        },
        [this](const TrafficAnswer& a) {
            if (a.nCode != 0) {
                EndSearch();
                ShowSvcError(a.nCode);
                return;
            }
            m_pProgress->SetValue(static_cast<int>(a.nPercent));
            // The next poll is timed only from here. With answers of 40, 80 and 100 there are
            // three polls, each a second after the answer before it, and then the fetch. A value
            // other than exactly 100 leads to another poll.
            if (a.nPercent == 100)
                FetchData();
            else
                m_pTimer->start();
        });
}

void PassengerReport::OnStopSearchData()
{
    if (!m_bSearching)
        return;
    // The wait for the next poll is cut short, so that the timer does not start one while the
    // figures are being fetched.
    m_pTimer->stop();
    // Stopped before the service said which count it started: it is read
    // and ended as soon as that is known.
    if (!m_bStarted) {
        m_bStopAsked = true;
        return;
    }
    FetchData();
}

// Serves a finished count and a stopped one alike, so after a stop the tab shows whatever figures
// the service returns for that search.
void PassengerReport::FetchData()
{
    m_pTimer->stop();
    const long long id = m_lSearchId;
    RecordKit::Search(
        this,
        [id] {
            TrafficAnswer a;
            CServiceManager* svc = Svc();
            if (!svc) {
                a.nCode = kSvcMissing;
                return a;
            }
            a.nCode = svc->AvGetTrafficData(id, a.listData);
            // The count is ended after the read and whether or not the read worked, so that a
            // failed read does not leave it open. The code of this call is kept apart, and a.nCode
            // still tells how the read went.
            SvcCodeNotShown(svc->AvStopTrafficSearch(id), SvcWhy::Cleanup);
            return a;
        },
        [this](const TrafficAnswer& a) {
            EndSearch();
            ShowData(a.nCode, a.listData);
        });
}

// A failed start, a failed poll, the fetched figures and the session's end all finish here. It
// resets only the tab's own state; ending the count in the service is left to the worker functions
// above.
void PassengerReport::EndSearch()
{
    m_pTimer->stop();
    m_bSearching = false;
    m_bStarted = false;
    m_bStopAsked = false;
    m_pProgress->hide();
}

void PassengerReport::ShowData(int nCode, const std::list<CTrafficStatisticsData>& listData)
{
    m_listTrafficData = listData;
    if (nCode != 0 || m_listTrafficData.empty()) {
        // A count that could not be fetched is not an empty one.
        if (nCode != 0)
            ShowSvcError(nCode);
        ClearResult();
        return;
    }
    m_oTotalData = PassengerLogic::Totals(m_listTrafficData, m_nTimeUnits);
    // Each new result starts with both series shown, whatever was checked before. Flags, icons,
    // chart and check boxes each hold this state, so they must be set together, the check boxes at
    // the end of this method. The chart kind in m_bCurveGraph is kept from the last result.
    m_bShowEnter = m_bShowLeft = true;
    SetEnterIconStyle(m_bCurveGraph, true);
    SetLeftIconStyle(m_bCurveGraph, true);
    m_pChart->SetShowEntered(true);
    m_pChart->SetShowLeft(true);
    m_pBtnCurve->show();
    m_pBtnBar->show();
    m_pUnit->show();
    const unsigned top = CustomPlotEx::GetMaxCount(m_oTotalData.arrEnter, m_oTotalData.arrLeft, m_oTotalData.nCount);
    m_pChart->SetTrafficData(m_oTotalData);
    m_pChart->SetReportType(m_oSearchCond.nReportType);
    m_pChart->SetTimeRange(m_oSearchCond.tStart, m_oSearchCond.tEnd);
    m_pChart->InitAxes(static_cast<unsigned>(m_nTimeUnits), top);
    m_pChart->DrawChart(m_bShowEnter, m_bShowLeft, m_bCurveGraph, m_oTotalData);
    FillTable(m_oSearchCond.nReportType, m_nTimeUnits, m_listTrafficData);
    // Up to 30 units need no scroll bar. Beyond that its maximum is the surplus: 31 units give a
    // range of 0 to 1, and 60 units give 0 to 30. Its changes go to the chart's OnXAxisChanged.
    if (m_nTimeUnits < 31) {
        m_pScroll->hide();
    } else {
        m_pScroll->setMaximum(m_nTimeUnits - 30);
        m_pScroll->setValue(0);
        m_pScroll->show();
    }
    m_pLegend->show();
    m_pCheckEnter->SetChecked(true);
    m_pCheckLeft->SetChecked(true);
}

// m_oTotalData is not emptied here, so hiding the chart buttons and the legend matters: a click on
// one of them would draw the old totals again.
void PassengerReport::ClearResult()
{
    m_pChart->SetChartVisible(false);
    ReplotShown(m_pChart);
    for (QWidget* w : {static_cast<QWidget*>(m_pBtnBar), static_cast<QWidget*>(m_pBtnCurve), static_cast<QWidget*>(m_pLegend),
                       static_cast<QWidget*>(m_pUnit), static_cast<QWidget*>(m_pScroll)})
        w->hide();
    m_listTrafficData.clear();
    // The model reads this list directly, so RefreshAll has to follow the clearing before the view
    // uses its rows again.
    m_listPassengerInfo.clear();
    m_pModel->RefreshAll();
    ResetCond();
}

// ---------------------------------------------------------------- chart kind and legend

void PassengerReport::SetEnterIconStyle(bool bCurve, bool bShown)
{
    // Line and bar icons need different styles altogether, so this runs when the chart kind
    // changes as well as when the series is shown or hidden. A hidden series turns grey: the
    // picture line_gray for a curve, the colour #B2B6B9 for a bar.
    if (bCurve)
        m_pEnterIcon->setStyleSheet(QString::fromLatin1(kLineIcon).arg(bShown ? QStringLiteral("enter_line") : QStringLiteral("line_gray")));
    else
        m_pEnterIcon->setStyleSheet(QString::fromLatin1(kBarIcon).arg(bShown ? QString() : QStringLiteral("border-radius: 1px;"),
                                                                      bShown ? QStringLiteral("#9BD55C") : QStringLiteral("#B2B6B9")));
}

void PassengerReport::SetLeftIconStyle(bool bCurve, bool bShown)
{
    if (bCurve)
        m_pLeftIcon->setStyleSheet(QString::fromLatin1(kLineIcon).arg(bShown ? QStringLiteral("leave_line") : QStringLiteral("line_gray")));
    else
        m_pLeftIcon->setStyleSheet(QString::fromLatin1(kBarIcon).arg(QStringLiteral("border-radius: 1px;"),
                                                                     bShown ? QStringLiteral("#FAB978") : QStringLiteral("#B2B6B9")));
}

void PassengerReport::on_btn_Curvegraph_clicked()
{
    // Draws the totals already held, so no new count is asked for. The flag also outlives this
    // result: ShowData draws the next one in the same kind. The legend icons change their form but
    // keep showing which series is hidden.
    m_bCurveGraph = true;
    SetEnterIconStyle(true, m_bShowEnter);
    SetLeftIconStyle(true, m_bShowLeft);
    m_pChart->SetCurveMode(true);
    m_pChart->DrawChart(m_bShowEnter, m_bShowLeft, true, m_oTotalData);
}

void PassengerReport::on_btn_Bargraph_clicked()
{
    m_bCurveGraph = false;
    SetEnterIconStyle(false, m_bShowEnter);
    SetLeftIconStyle(false, m_bShowLeft);
    m_pChart->SetCurveMode(false);
    m_pChart->DrawChart(m_bShowEnter, m_bShowLeft, false, m_oTotalData);
}

void PassengerReport::OnCheckedEnterClicked(bool bChecked)
{
    // The flag is stored first because DrawChart takes the state of both series; the people left
    // keep theirs. The icon and the chart's own setting have to follow the same value.
    m_bShowEnter = bChecked;
    SetEnterIconStyle(m_bCurveGraph, bChecked);
    m_pChart->SetShowEntered(bChecked);
    m_pChart->DrawChart(m_bShowEnter, m_bShowLeft, m_bCurveGraph, m_oTotalData);
}

void PassengerReport::OnCheckedLeftClicked(bool bChecked)
{
    m_bShowLeft = bChecked;
    SetLeftIconStyle(m_bCurveGraph, bChecked);
    m_pChart->SetShowLeft(bChecked);
    m_pChart->DrawChart(m_bShowEnter, m_bShowLeft, m_bCurveGraph, m_oTotalData);
}

void PassengerReport::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

// ---------------------------------------------------------------- table and export

void PassengerReport::GetTimeText(int nReportType, int nIndex, QString& strText) const
{
    // A type out of range leaves strText unchanged. nIndex counts from 0 and TimeText is given a
    // number from 1, so the first unit, index 0, is passed as 1.
    if (nReportType < PassengerLogic::ByMinute || nReportType > PassengerLogic::ByMonth)
        return;
    strText = PassengerLogic::TimeText(nReportType, m_oSearchCond.tStart, nIndex + 1, false);
}

// Writes one row per channel and unit: 3 channels by hour over one day give 3 times 24, so 72
// rows. The time texts start from m_oSearchCond.tStart, so the condition must be the one the data
// was searched with.
void PassengerReport::FillTable(int nReportType, int nUnits, std::list<CTrafficStatisticsData>& listData)
{
    m_listPassengerInfo.clear();
    CServiceManager* svc = Svc();
    // Every channel has the same units: their texts are made once.
    std::vector<std::string> times;
    // The limit of kMaxUnits also bounds the index into arrEnter and arrLeft, since the inner loop
    // below runs over these texts.
    for (int i = 0; i < nUnits && i < PassengerLogic::kMaxUnits; ++i) {
        QString time;
        GetTimeText(nReportType, i, time);
        times.push_back(time.toStdString());
    }
    m_listPassengerInfo.reserve(static_cast<int>(listData.size() * times.size()));
    for (CTrafficStatisticsData& d : listData) {
        CChannelBean chn;
        // When the service is missing or cannot give the channel, its number stands in for the
        // name, so its figures still get their rows.
        const std::string name = svc && svc->GetChnInfo(d.lChnId, chn) == 0 ? chn.strChnName : std::to_string(d.lChnId);
        d.strChnName = name;
        const std::string result = (d.nResult == 1 ? tr("Succeeded") : tr("Failed")).toStdString();
        for (size_t i = 0; i < times.size(); ++i) {
            CPassengerInfo row;
            row.strChnName = name;
            row.strTime = times[i];
            row.strEnter = std::to_string(d.arrEnter[i]);
            row.strLeft = std::to_string(d.arrLeft[i]);
            row.strResult = result;
            m_listPassengerInfo.append(row);
        }
    }
    m_pModel->RefreshAll();
}

QString PassengerReport::GetExportName(int nReportType) const
{
    // QT_TR_NOOP only marks the words for translation; tr looks them up in the current language at
    // each call. The type is the index into this table, so the table must keep the order of the
    // report types and the range check must come before its use.
    static const char* const kPrefixes[] = {QT_TR_NOOP("By Minute"), QT_TR_NOOP("By Hour"), QT_TR_NOOP("By Day"), QT_TR_NOOP("By Month")};
    if (nReportType < PassengerLogic::ByMinute || nReportType > PassengerLogic::ByMonth)
        return QString();
    return PassengerLogic::ExportName(nReportType, m_oSearchCond.tStart, m_oSearchCond.tEnd, tr(kPrefixes[nReportType]));
}

void PassengerReport::on_btn_Export_clicked()
{
    if (m_listPassengerInfo.isEmpty())
        return;
    // The name is used twice: as the proposed file name and, in ExportCsv, as the first row of the
    // file. That row stays the same if the user picks another file name.
    const QString name = GetExportName(m_oSearchCond.nReportType);
    QString path = RecordKit::AskExportFile(this, tr("Export"), name, QStringLiteral("csv Files(*.csv)"));
    if (path.isEmpty())
        return;
    // The file opens in a spreadsheet only with its extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    ExportCsv(path, name);
}

bool PassengerReport::ExportCsv(const QString& strPath, const QString& strName)
{
    // The names are taken from the model, so the file has the same columns as the table, in the
    // order in which DoExport writes each row.
    QStringList header;
    for (int c = 0; c < m_pModel->columnCount(); ++c)
        header << m_pModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // The function passed here borrows strName and header by reference, so it may be used only
    // while this call runs. What the thread needs later has to be assigned to its own members.
    return m_pExport->Start(
        strPath,
        [&](SuperExportThread& t) {
            auto& thread = static_cast<PassengerExportThread&>(t);
            thread.strName = strName;
            thread.listHeader = header;
            // Assigning the QList shares its data until one side changes it, so the thread keeps
            // the rows as they are now even if a new count or a sort changes the table during the
            // export.
            thread.listRows = m_listPassengerInfo;
        },
        static_cast<quint32>(m_listPassengerInfo.size()));
}

PassengerExportThread::~PassengerExportThread()
{
    // The stop is set before the wait, so that a running export leaves its loop early. Both must
    // happen in this destructor, because DoExport reads strName, listHeader and listRows, which
    // are destroyed right after it.
    OnSetExportStop(true);
    wait();
}

void PassengerExportThread::DoExport()
{
    if (IsStop())
        return;
    // The byte order mark lets spreadsheets recognise the text as UTF-8, which channel names
    // outside plain ASCII need. It is chosen before the file is opened because it belongs at its
    // very start.
    SetCsvUtf8Bom(true);
    if (!OpenCsv())
        return;
    // The title row and the column names come before the data. If either cannot be written, the
    // file is closed and no data row is tried.
    if (!WriteRow({strName}) || !WriteRow(listHeader)) {
        CloseCsv();
        return;
    }
    UpdateProgress(0);
    // Counts the rows written. With 150 rows the progress moves at 64, 128 and 150; the test
    // against nTotal reports the last step although 150 is no multiple of 64.
    quint32 done = 0;
    for (const CPassengerInfo& r : qAsConst(listRows)) {
        // A stopped export leaves no part of a table behind.
        if (IsStop()) {
            CancelCsv();
            return;
        }
        if (!WriteRow({QString::fromStdString(r.strChnName), QString::fromStdString(r.strTime), QString::fromStdString(r.strEnter),
                       QString::fromStdString(r.strLeft), QString::fromStdString(r.strResult)}))
            break;
        // A tick a row would flood the progress of a large table.
        if (++done % 64 == 0 || done == nTotal)
            UpdateProgress(done);
    }
    CloseCsv();
}


void PassengerReport::OnReportEvent(const SvcEvent& ev)
{
    // Other events are ignored. A chart does not redraw by itself when a pen changes, so the new
    // grid colour needs the replot.
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED) {
        m_pChart->yAxis->grid()->setPen(QPen(StyleSheet::GetInstance()->GetColor(STYLE_CHART_GRID), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        ReplotShown(m_pChart);
    }
}
