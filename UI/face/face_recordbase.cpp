/*
 * Runs the search page that the face record tabs share: conditions on top, a page of cards below
 * and the details of the clicked card beside them. Query checks and stores the conditions,
 * QueryPage asks the service for one page, and ShowPage puts the answer into cards. The card
 * pictures follow from a worker thread, tied to a round number that makes late results drop out.
 * Cards are reused through a pool and laid out again when the width changes. BuildForm must have
 * run before the other methods touch the widgets, and the tabs supply their conditions, card kind,
 * details and export thread through their own methods.
 */
#include "face/face_recordbase.h"
#include "core/plain_text.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "core/session_tag.h"

#include "face/face_common.h"
#include "face/face_recordexport.h"
#include "face/face_recordlogic.h"
#include "face/faceaddtolibdialog.h"

#include "core/epidemic.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/cellwidgetpool.h"
#include "framework/commonpagewdt.h"
#include "framework/glyphwarmup.h"
#include "framework/recordkit.h"
#include "framework/sessionwork.h"
#include "framework/waitingdlg.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/pictablewidget.h"

#include "SvcEvents.h"
#include "SvcTypes.h"

#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

// Pixels added to the height of the last row. PlaceCards and FitPlacedCards both add them, and
// have to agree, or a page filled in place would differ from one laid out anew.
const int kCardLastRowExtra = 10;
// Most searches answer within a frame or two: covering the page and
// uncovering it then repainted all of it twice for a flicker. The overlay
// comes once a search has taken this long.
int g_nWaitOverlayDelayMs = 200;

QFrame* RecordFrame(QWidget* parent, const char* szName)
{
    auto* f = Named<QFrame>(szName, parent);
    return f;
}

// The details beside the cards are taller than a window on a 900-line
// screen: they scroll there rather than make the window taller than the
// screen, where the cards' paging bar would be out of sight. Always as
// wide as the details and a scroll bar, so that the cards' room stays.
class DetailScroll : public QScrollArea
{
public:
    explicit DetailScroll(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("FaceDetailScroll"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override { return QSize(Width(), QScrollArea::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(Width(), QScrollArea::minimumSizeHint().height()); }

private:
    // Counts the scroll bar in whether or not it shows: a body 300 wide with a bar of 12 and no
    // frame gives 312. As the horizontal bar is switched off, a narrower area would cut the
    // details.
    int Width() const
    {
        const int body = widget() ? widget()->minimumSizeHint().width() : 0;
        return body + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    }
};

} // namespace

// ---- channel panel

FaceRecordPanel::FaceRecordPanel(QWidget*) : TreePanel(nullptr)
{
}

// Keeps a channel that can either recognise or capture faces; one of the two is enough.
bool FaceRecordPanel::FilterChannel(const CChannelBean& oChn)
{
    return oChn.nFaceRecognition != 0 || oChn.nFaceCapture != 0;
}

// ---- page

FaceRecordPageBase::FaceRecordPageBase(QWidget* parent, const char* szName) : QWidget(parent)
{
    setObjectName(QLatin1String(szName));
    setWindowTitle(QString());
    m_pExport = new RecordExport(this, [this] { return NewExportThread(); });
    m_pPicturePool = new QThreadPool(this);
    // With one thread, a new picture round waits until the old one has noticed that it is
    // outdated, so two rounds do not ask the service side by side.
    m_pPicturePool->setMaxThreadCount(1);
    // The search the end dropped shows nothing, nor its overlay.
    connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, [this] {
        // m_pWait is null until BuildForm has run, and a session can end before that.
        if (m_pWait)
            SetBusy(false);
    });
}

FaceRecordPageBase::~FaceRecordPageBase()
{
    // The worker reads the round and posts to the page: it ends first.
    StopCardPictures();
    // The raised round number makes the worker leave before its next record, so this waits at most
    // for the fetch under way. The worker uses members of the page, so they must outlive it.
    m_pPicturePool->waitForDone();
    delete m_pExport;
    m_pExport = nullptr;
    delete m_pWait;
}

// Builds the whole form and then connects it. The rows and boxes that a tab extends are kept in
// members, such as m_pFirstRow, m_pConditionBox and m_pDetailBox.
void FaceRecordPageBase::BuildForm()
{
    auto* pageBox = Boxes::H(this, 0, QMargins(0, 0, 0, 0));
    splitter = Named<QSplitter>("splitter", Qt::Horizontal, this);
    splitter->setHandleWidth(0);
    pageBox->addWidget(splitter);

    frame_left = RecordFrame(splitter, "BehPanelBackgroud");
    auto* leftBox = Boxes::V(frame_left, 0, QMargins(10, 0, 10, 0));
    titelButton = Named<QPushButton>("PanelCtrl", tr("Channel"), frame_left);
    titelButton->setMinimumHeight(30);
    titelButton->setFocusPolicy(Qt::NoFocus);
    titelButton->setStyleSheet(QStringLiteral("margin-left:0px;"));
    leftBox->addWidget(titelButton);
    oFaceRecordPanel = Named<FaceRecordPanel>("oFaceRecordPanel", frame_left);
    oFaceRecordPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    leftBox->addWidget(oFaceRecordPanel, 1);
    frame_left->setMinimumWidth(240);

    frame_right = RecordFrame(splitter, "BehTopRightFrameLine");
    auto* rightBox = Boxes::V(frame_right, 0, QMargins(0, 0, 0, 0));
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // First row: (the tab's own widgets), the time range and quick ranges.
    auto* firstRow = Boxes::H(nullptr, 10, QMargins(10, 10, 10, 10));
    m_pFirstRow = firstRow;
    label_6 = PlainText::Label("label_6", tr("Alarm Time"), frame_right);
    firstRow->addWidget(label_6);
    oDateTimeWgt = Named<CScopeSelectWgt>("oDateTimeWgt", frame_right);
    oDateTimeWgt->setMaximumWidth(287);
    firstRow->addWidget(oDateTimeWgt);
    auto* quick = Boxes::H(nullptr, 18, QMargins(29, 0, 0, 0));
    btnToday = new CustomLinkBtn(frame_right);
    btnToday->setText(tr("Today"));
    btnLast7Days = new CustomLinkBtn(frame_right);
    btnLast7Days->setText(tr("Last 7 days"));
    btnLast1Month = new CustomLinkBtn(frame_right);
    btnLast1Month->setText(tr("Last 30 days"));
    // Checkable but in no exclusive group, because none of them may stay checked once the user
    // sets a range of their own.
    for (CustomLinkBtn* b : {btnToday, btnLast7Days, btnLast1Month}) {
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        b->setCheckable(true);
        quick->addWidget(b);
    }
    firstRow->addLayout(quick);
    firstRow->addStretch(1);
    rightBox->addLayout(firstRow);

    // Conditions: the tab's own rows, then mask and temperature.
    m_pConditionFrame = RecordFrame(frame_right, "FaceMoreConditionFrame");
    auto* condBox = Boxes::V(m_pConditionFrame, 10, QMargins(10, 0, 10, 0));
    m_pConditionBox = condBox;
    m_pMaskRow = RecordFrame(m_pConditionFrame, "MaskFrame");
    auto* maskBox = Boxes::H(m_pMaskRow, 10, QMargins(0, 0, 0, 0));
    label_Mask = PlainText::Label("label_Mask", tr("Mask Status"), m_pMaskRow);
    maskBox->addWidget(label_Mask);
    radioButton_MaskAll = new QRadioButton(tr("All"), m_pMaskRow);
    radioButton_MaskNo = new QRadioButton(tr("No mask"), m_pMaskRow);
    radioButton_MaskYes = new QRadioButton(tr("Mask"), m_pMaskRow);
    radioButton_MaskUnknown = new QRadioButton(tr("Unknown"), m_pMaskRow);
    // In the order of MaskButton, which the loop below uses to pair each name with its button.
    const char* maskNames[] = {"radioButton_MaskAll", "radioButton_MaskNo", "radioButton_MaskYes", "radioButton_MaskUnknown"};
    auto* maskGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        QRadioButton* b = MaskButton(i);
        b->setObjectName(QLatin1String(maskNames[i]));
        maskGroup->addButton(b);
        maskBox->addWidget(b);
    }
    maskBox->addSpacing(20);
    checkBox_Temperature = Named<CustomCheck>("checkBox_Temperature", m_pMaskRow);
    checkBox_Temperature->SetText(tr("Temperature"));
    maskBox->addWidget(checkBox_Temperature);
    lineEdit_LowTemperature = Named<TemperatureEdit>("lineEdit_LowTemperature", m_pMaskRow);
    label_3 = PlainText::Label("label_3", QStringLiteral("~"), m_pMaskRow);
    label_3->setFixedWidth(6);
    lineEdit_HighTemperature = Named<TemperatureEdit>("lineEdit_HighTemperature", m_pMaskRow);
    for (TemperatureEdit* e : {lineEdit_LowTemperature, lineEdit_HighTemperature}) {
        e->setFixedSize(50, 20);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    maskBox->addWidget(lineEdit_LowTemperature);
    maskBox->addWidget(label_3);
    maskBox->addWidget(lineEdit_HighTemperature);
    label_Centigrade = PlainText::Label("label_Centigrade", QStringLiteral("℃"), m_pMaskRow);
    label_Fahrenheit = PlainText::Label("label_Fahrenheit", QStringLiteral("℉"), m_pMaskRow);
    maskBox->addWidget(label_Centigrade);
    maskBox->addWidget(label_Fahrenheit);
    maskBox->addStretch(1);
    condBox->addWidget(m_pMaskRow);
    rightBox->addWidget(m_pConditionFrame);

    // Buttons.
    auto* bar = Boxes::H(nullptr, 6, QMargins(0, 10, 10, 10));
    m_pButtonBar = bar;
    bar->addStretch(1);
    queryBtn = Named<CustomMainBtn>("queryBtn", frame_right);
    queryBtn->setText(tr("Search"));
    resetBtn = Named<CustomComBtn>("resetBtn", frame_right);
    resetBtn->setText(tr("Reset"));
    bar->addWidget(queryBtn);
    bar->addWidget(resetBtn);
    rightBox->addLayout(bar);

    QFrame* exportFrame = RecordFrame(frame_right, "FaceExportFrame");
    auto* exportBox = Boxes::H(exportFrame, Boxes::kStyleSpacing, QMargins(10, 5, 10, 5));
    exportBtn = Named<CustomIconBtn>("exportBtn", exportFrame);
    exportBtn->setText(tr("Export"));
    exportBtn->setIconSize(QSize(24, 24));
    exportBtn->SetIconIds(487, 488, 671);
    exportBox->addWidget(exportBtn);
    exportBox->addStretch(1);
    rightBox->addWidget(exportFrame);

    // Results: cards above the paging bar, the show / hide strip, the detail.
    auto* results = Boxes::H(nullptr, 0, QMargins(0, 1, 0, 0));
    auto* column = Boxes::V(nullptr, 0);
    tableWidget = Named<PicTableWidget>("FacePicTabelWdt", frame_right);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setAutoScrollMargin(60);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->setShowGrid(false);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    // The pool keeps cards that leave the table for later use. FillTable takes them from it by
    // kind, and MakeSpareCards stocks it ahead of the first search.
    m_pCards = new CellWidgetPool(tableWidget);
    // Narrowed by the details or the window, the rows take fewer cards.
    tableWidget->installEventFilter(this);
    column->addWidget(tableWidget, 1);
    pagewidget = Named<CommonPageWdt>("pagewidget", frame_right);
    column->addWidget(pagewidget);
    results->addLayout(column, 1);
    frame_hide = RecordFrame(frame_right, "BehRightHideFrame");
    auto* hideBox = Boxes::V(frame_hide, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    btnShow = Named<QPushButton>("btnHideVertical", frame_hide);
    btnShow->setFixedSize(10, 80);
    btnShow->setCheckable(true);
    hideBox->addWidget(btnShow);
    results->addWidget(frame_hide);
    frameDetail = RecordFrame(frame_right, "frameDetail");
    auto* detailBox = Boxes::V(frameDetail, 0, QMargins(0, 0, 0, 0));
    auto* detailScroll = new DetailScroll(frameDetail);
    detailBox->addWidget(detailScroll);
    auto* detailBody = Named<QWidget>("FaceDetailBody", detailScroll);
    m_pDetailBox = Boxes::V(detailBody, 0, QMargins(0, 0, 0, 0));
    detailScroll->setWidget(detailBody);
    // The frame's own background shows through.
    detailBody->setAutoFillBackground(false);
    detailScroll->viewport()->setAutoFillBackground(false);
    results->addWidget(frameDetail);
    rightBox->addLayout(results, 1);

    m_pWait = new WaitWidget(false);
    m_pWait->SetHost(this);
    m_pWait->hide();
    m_pWaitDelay = new QTimer(this);
    m_pWaitDelay->setSingleShot(true);
    // m_bQuerying is read when the timer fires, not when it was started, so a search that ended in
    // between brings up no overlay.
    connect(m_pWaitDelay, &QTimer::timeout, this, [this] { ShowWaiting(m_bQuerying); });

    // Filled before it is followed: filling selects the first size, which
    // is no search of the user's (a page built in the background said
    // "select a channel").
    pagewidget->SetPerPageList({16, 24, 32});

    // Connections.
    connect(tableWidget, &QTableWidget::cellClicked, this, &FaceRecordPageBase::slotCellClicked);
    connect(pagewidget, &CommonPageWdt::sigPageChange, this, &FaceRecordPageBase::slotPageChanged);
    connect(pagewidget, &CommonPageWdt::sigPerNumberChange, this, &FaceRecordPageBase::slotPageComboChange);
    connect(oDateTimeWgt, &CScopeSelectWgt::timeChanged, this, &FaceRecordPageBase::slotTimeChanged);
    connect(oFaceRecordPanel, &TreePanel::clear_query_results, this, &FaceRecordPageBase::slotClearQueryResults);
    connect(lineEdit_LowTemperature, &QLineEdit::editingFinished, this, &FaceRecordPageBase::slotLowTempEditFinished);
    connect(lineEdit_HighTemperature, &QLineEdit::editingFinished, this, &FaceRecordPageBase::slotHighTempEditFinished);
    // clicked has overloads; this picks the one without arguments, which the slot matches.
    connect(checkBox_Temperature, qOverload<>(&CustomCheck::clicked), this, &FaceRecordPageBase::slotCbxTempClicked);
    connect(queryBtn, &QPushButton::clicked, this, &FaceRecordPageBase::on_queryBtn_clicked);
    connect(resetBtn, &QPushButton::clicked, this, &FaceRecordPageBase::on_resetBtn_clicked);
    connect(exportBtn, &QPushButton::clicked, this, &FaceRecordPageBase::on_exportBtn_clicked);
    connect(btnShow, &QPushButton::clicked, this, &FaceRecordPageBase::on_btnShow_clicked);
    const std::pair<CustomLinkBtn*, int> quicks[] = {{btnToday, FaceRecordLogic::RangeToday},
                                                     {btnLast7Days, FaceRecordLogic::RangeLast7Days},
                                                     {btnLast1Month, FaceRecordLogic::RangeLast30Days}};
    for (const auto& q : quicks) {
        // Copied into a local so that each lambda holds its own range after the loop and the array
        // are gone.
        const int range = q.second;
        connect(q.first, &QPushButton::clicked, this, [this, range] { SetQuickRange(range); });
    }

    // Initial state.
    btnShow->setChecked(false);
    btnShow->hide();
    pagewidget->hide();
    frameDetail->hide();
    const bool celsius = ConfiguredCelsius();
    SetTempEditUnit(celsius);
    ServiceEvents::Connect(this, {EVENT_GROUP_TEMPERATURE}, &FaceRecordPageBase::OnReportEvent);
}

// Fixes the order of the mask choices: all, no mask, mask, unknown. An index outside 0 to 2 gives
// the unknown button.
QRadioButton* FaceRecordPageBase::MaskButton(int nIndex) const
{
    switch (nIndex) {
    case 0: return radioButton_MaskAll;
    case 1: return radioButton_MaskNo;
    case 2: return radioButton_MaskYes;
    default: return radioButton_MaskUnknown;
    }
}

// Cards fill the table row by row, so with 5 columns index 7 is row 1, column 2. Null before the
// first layout, or where the cell holds no card.
FaceSnapInfoWdt* FaceRecordPageBase::Card(int nIndex) const
{
    if (m_nColumns <= 0 || nIndex < 0)
        return nullptr;
    return qobject_cast<FaceSnapInfoWdt*>(tableWidget->cellWidget(nIndex / m_nColumns, nIndex % m_nColumns));
}

ProgressBarDialog* FaceRecordPageBase::ProgressDialog() const
{
    return m_pExport ? m_pExport->Progress() : nullptr;
}

FaceRecordExportThread* FaceRecordPageBase::ExportThread() const
{
    // The cast relies on NewExportThread, the factory given to RecordExport, making a
    // FaceRecordExportThread.
    return m_pExport ? static_cast<FaceRecordExportThread*>(m_pExport->Thread()) : nullptr;
}

bool FaceRecordPageBase::ConfiguredCelsius()
{
    return Epidemic::IsCelsius(Epidemic::Read());
}

// Today is the date on the clock of the checked cameras; with none checked, the clock for face
// records in general is used. That date need not be the one on this computer.
QDate FaceRecordPageBase::ShownToday() const
{
    QList<CHN_ID> channels;
    oFaceRecordPanel->GetCheckedChnList(channels, false);
    return (channels.isEmpty() ? RecordKit::ClockOf(RecordKit::Records::Faces) : RecordKit::Clock::Of(channels)).Today();
}

// Puts the shared conditions back to the whole of today, all masks and no temperature limit.
// ResetConditions calls it by default.
void FaceRecordPageBase::ResetConditionsCommon()
{
    const QDate today = ShownToday();
    oDateTimeWgt->SetTimeRange(QDateTime(today, QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59)));
    for (CustomLinkBtn* b : {btnToday, btnLast7Days, btnLast1Month})
        b->setChecked(false);
    // The unit labels and the default bounds are set from one reading of the setting, because
    // ConvertTempRange later takes the visible label as the unit of the texts.
    const bool celsius = ConfiguredCelsius();
    label_Centigrade->setVisible(celsius);
    label_Fahrenheit->setVisible(!celsius);
    lineEdit_LowTemperature->setText(FaceRecordLogic::DefaultLowBound(celsius));
    lineEdit_HighTemperature->setText(FaceRecordLogic::DefaultHighBound(celsius));
    checkBox_Temperature->SetChecked(false);
    // Set directly, in step with the unchecked box; slotCbxTempClicked handles the user's own
    // clicks.
    lineEdit_LowTemperature->setEnabled(false);
    lineEdit_HighTemperature->setEnabled(false);
    radioButton_MaskAll->setChecked(true);
}

void FaceRecordPageBase::ResetConditions()
{
    ResetConditionsCommon();
}

void FaceRecordPageBase::InitPage()
{
    ResetConditions();
    // Whether the user folded the details away is forgotten with the rest, so the next clicked
    // card opens them again.
    m_bDetailWanted = true;
    m_listRecord.clear();
    ClearResults();
    oFaceRecordPanel->ClearCurDev();
}

void FaceRecordPageBase::ClearResults()
{
    // A search still under way would bring back what is cleared here.
    RecordKit::DropSearches(this);
    SetBusy(false);
    // Raises the round before the table is emptied, so pictures still on their way are not applied
    // to cards of a later page.
    StopCardPictures();
    tableWidget->clear();
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(0);
    frameDetail->hide();
    btnShow->setChecked(false);
    btnShow->hide();
    pagewidget->ResetPaging();
    pagewidget->hide();
    // A total of 0 also tells the export that there is no search result to write.
    m_nTotal = 0;
}

void FaceRecordPageBase::slotClearQueryResults()
{
    ClearResults();
}

void FaceRecordPageBase::ShowWaiting(bool bQuerying)
{
    // Called by the delay timer as well, so the search may already be over. The geometry is set
    // here because the page may have been resized while the overlay was hidden.
    if (!bQuerying)
        return;
    m_pWait->SetHost(this);
    m_pWait->setGeometry(0, 0, width(), height());
    m_pWait->show();
    m_pWait->raise();
}

// The delay is one variable for the whole program, so a change affects every page built on this
// class. Negative values become 0.
void FaceRecordPageBase::SetWaitDelayMs(int nMs)
{
    g_nWaitOverlayDelayMs = qMax(0, nMs);
}

bool FaceRecordPageBase::WaitingShown() const
{
    return m_pWait && m_pWait->isVisible();
}

// With a delay of 200 ms, an answer after 120 ms stops the timer and no overlay appears; one after
// 500 ms ends an overlay seen for about 300 ms. A visible overlay stays up when another search
// begins. m_bQuerying also makes resizeEvent keep the overlay at the page's size.
void FaceRecordPageBase::SetBusy(bool bBusy)
{
    m_bQuerying = bBusy;
    if (bBusy) {
        if (!m_pWait->isVisible())
            m_pWaitDelay->start(g_nWaitOverlayDelayMs);
        return;
    }
    m_pWaitDelay->stop();
    m_pWait->hide();
}

void FaceRecordPageBase::SetQuickRange(int nRange)
{
    QDateTime begin, end;
    FaceRecordLogic::QuickRangeOf(static_cast<FaceRecordLogic::QuickRange>(nRange), ShownToday(), begin, end);
    oDateTimeWgt->SetTimeRange(begin, end);
    // Setting the range unchecked all three; the pressed one is the choice.
    btnToday->setChecked(nRange == FaceRecordLogic::RangeToday);
    btnLast7Days->setChecked(nRange == FaceRecordLogic::RangeLast7Days);
    btnLast1Month->setChecked(nRange == FaceRecordLogic::RangeLast30Days);
}

// A quick range stays marked just as long as the time fields hold it; when they change, the marks
// go.
void FaceRecordPageBase::slotTimeChanged()
{
    for (CustomLinkBtn* b : {btnToday, btnLast7Days, btnLast1Month})
        b->setChecked(false);
}

void FaceRecordPageBase::slotLowTempEditFinished()
{
    lineEdit_LowTemperature->setText(FaceRecordLogic::TidyBound(lineEdit_LowTemperature->text(), ConfiguredCelsius()));
}

void FaceRecordPageBase::slotHighTempEditFinished()
{
    lineEdit_HighTemperature->setText(FaceRecordLogic::TidyBound(lineEdit_HighTemperature->text(), ConfiguredCelsius()));
}

void FaceRecordPageBase::slotCbxTempClicked()
{
    const bool on = checkBox_Temperature->IsChecked();
    lineEdit_LowTemperature->setEnabled(on);
    lineEdit_HighTemperature->setEnabled(on);
}

void FaceRecordPageBase::SetTempEditUnit(bool bCelsius)
{
    // The edits take the flag the other way round: true stands for Fahrenheit there, hence the
    // negation.
    lineEdit_LowTemperature->SetTemperatureUnit(!bCelsius);
    lineEdit_HighTemperature->SetTemperatureUnit(!bCelsius);
}

void FaceRecordPageBase::ConvertTempRange(bool bCelsius)
{
    // The hidden label tells that the texts are not in the wanted unit yet. A second event with
    // the same unit therefore converts nothing, where converting twice would spoil the values.
    // isHidden also works while the page is not on screen.
    const bool convert = bCelsius ? label_Centigrade->isHidden() : label_Fahrenheit->isHidden();
    if (!convert)
        return;
    lineEdit_LowTemperature->setText(FaceRecordLogic::ConvertBound(lineEdit_LowTemperature->text(), bCelsius));
    lineEdit_HighTemperature->setText(FaceRecordLogic::ConvertBound(lineEdit_HighTemperature->text(), bCelsius));
    label_Centigrade->setVisible(bCelsius);
    label_Fahrenheit->setVisible(!bCelsius);
}

void FaceRecordPageBase::SetCardsTemperatureUnit(bool bCelsius)
{
    // Nothing to update before the first layout or after ClearResults.
    if (tableWidget->columnCount() == 0)
        return;
    for (int r = 0; r < tableWidget->rowCount(); ++r)
        for (int c = 0; c < tableWidget->columnCount(); ++c)
            if (auto* card = qobject_cast<FaceSnapInfoWdt*>(tableWidget->cellWidget(r, c)))
                card->SetTemperatureUnit(bCelsius);
}

void FaceRecordPageBase::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_TEMPERATURE_UNIT) {
        const bool celsius = ev.Param2() != 0;
        // The fields are converted only where the tab shows them; the cards and the details follow
        // the new unit in either case.
        if (ConditionsShown()) {
            SetTempEditUnit(celsius);
            ConvertTempRange(celsius);
        }
        SetCardsTemperatureUnit(celsius);
        SetDetailTemperatureUnit(celsius);
    }
}

// ---- search

void FaceRecordPageBase::on_queryBtn_clicked()
{
    pagewidget->ResetPaging();
    Query();
}

// Searches again at once with the default conditions. ClearResults comes first, so an answer to
// the earlier search cannot arrive in between.
void FaceRecordPageBase::on_resetBtn_clicked()
{
    ResetConditions();
    ClearResults();
    Query();
}

void FaceRecordPageBase::slotPageComboChange()
{
    // Another page size is a new search from page 1 with the conditions as they stand in the form
    // now.
    Query();
}

void FaceRecordPageBase::slotPageChanged(int, int)
{
    // Paging keeps the stored m_oCond, so conditions edited since the search do not mix into its
    // later pages.
    QueryPageWithWait();
}

bool FaceRecordPageBase::CheckQueryCond()
{
    QList<CHN_ID> channels;
    oFaceRecordPanel->GetCheckedChnList(channels, false);
    if (channels.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one channel."));
        return false;
    }
    if (!RecordKit::TimeRange::Of(oDateTimeWgt).Check())
        return false;
    // The low bound has to lie below the high one; equal bounds such as 37 and 37 are refused as
    // well. A text that is no number counts as 0.
    if (ConditionsShown()
        && lineEdit_LowTemperature->text().toDouble() >= lineEdit_HighTemperature->text().toDouble()) {
        ShowNotice(MSG_KIND_ERROR, tr("The temperature range is invalid."));
        return false;
    }
    return true;
}

// Choosing all masks adds no item. The values match the mask states that MaskText names: 0
// unknown, 1 no mask, 2 mask. The temperature bounds are both inclusive and are handed over
// together with the unit their texts are in.
void FaceRecordPageBase::AppendMaskAndTemperature(CAlarmQueryCond& oCond) const
{
    if (!radioButton_MaskAll->isChecked()) {
        const char* value = radioButton_MaskUnknown->isChecked() ? "0" : radioButton_MaskNo->isChecked() ? "1"
                                                                                                         : "2";
        RecordKit::AddItem(oCond, QueryKey::kMask, QueryOp::kEqual, value);
    }
    if (checkBox_Temperature->IsChecked()) {
        const bool celsius = ConfiguredCelsius();
        RecordKit::AddItem(oCond, QueryKey::kTemperature, QueryOp::kAtLeast,
                           FaceRecordLogic::ConditionTemperature(lineEdit_LowTemperature->text(), celsius));
        RecordKit::AddItem(oCond, QueryKey::kTemperature, QueryOp::kAtMost,
                           FaceRecordLogic::ConditionTemperature(lineEdit_HighTemperature->text(), celsius));
    }
}

// Collects the form into one condition and stores it in m_oCond, where the paging and the export
// find it again.
void FaceRecordPageBase::BuildQueryCond()
{
    CAlarmQueryCond cond;
    QList<CHN_ID> channels;
    oFaceRecordPanel->GetCheckedChnList(channels, false);
    for (CHN_ID c : channels)
        cond.listChnId.push_back(c);
    AppendItems(cond);
    // The time range stands after the monitoring type, before the rest,
    // read on the clock of the checked cameras.
    CAlarmQueryCond range;
    RecordKit::TimeRange::Of(oDateTimeWgt).AddTo(range, RecordKit::Clock::Of(channels));
    // The iterator has to step past a leading monitoring type, if there is one. splice inserts
    // before it and moves the items without copying, leaving range empty: type, mask becomes type,
    // time range, mask.
    auto at = cond.listItem.begin();
    if (at != cond.listItem.end() && at->nFieldId == QueryKey::kMonitorType)
        ++at;
    cond.listItem.splice(at, range.listItem);
    RecordKit::AddSearchMoment(cond);
    RecordKit::AddNewestFirst(cond);
    cond.nPageSize = pagewidget->GetPerPageNum();
    cond.nStartIndex = 0;
    m_oCond = cond;
}

void FaceRecordPageBase::Query()
{
    // The last page's cards stay until the new page fills them (FillTable).
    frameDetail->hide();
    btnShow->hide();
    // Reset before the check, so a refused search leaves no earlier total behind for the export.
    m_nTotal = 0;
    if (!CheckQueryCond()) {
        // The table is cleared: an earlier search still under way must not fill it.
        tableWidget->setRowCount(0);
        RecordKit::DropSearches(this);
        SetBusy(false);
        return;
    }
    // Has to happen before QueryPage, which works out the start index from the current page.
    pagewidget->SetCurPage(1);
    BuildQueryCond();
    QueryPageWithWait();
}

void FaceRecordPageBase::QueryPageWithWait()
{
    SetBusy(true);
    // The selection is a cell of the page being left; kept, it would mark a card with another
    // record.
    m_nSelRow = -1;
    QueryPage();
}

void FaceRecordPageBase::QueryPage()
{
    const int perPage = pagewidget->GetPerPageNum();
    // Page size and start are set anew for each page; the rest of m_oCond stays as the search
    // built it.
    m_oCond.nPageSize = perPage;
    m_oCond.nStartIndex = RecordKit::PageStart(pagewidget->GetCurPage(), perPage);
    // The page comes first, its pictures after it (LoadCardPictures).
    StopCardPictures();
    // Copied for the search function, so its work does not depend on members that may change
    // meanwhile.
    const CAlarmQueryCond cond = m_oCond;
    const auto kind = static_cast<tagFaceRecordType>(RecordKind());
    RecordKit::Search(
        this,
        [cond, kind] {
            PageAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->FaceAlarmGetElement(cond, kind, a.nTotal, a.listPage, false) : kSvcMissing;
            return a;
        },
        [this](const PageAnswer& a) { ShowPage(a); });
}

// Three outcomes: an error, no match, or a page to show. Each of them ends the busy state first
// and emits queryFinished last; no match counts as success with code 0.
void FaceRecordPageBase::ShowPage(const PageAnswer& oAnswer)
{
    SetBusy(false);
    if (oAnswer.nCode != 0) {
        tableWidget->setRowCount(0);
        pagewidget->ResetPaging();
        pagewidget->hide();
        ShowSvcError(oAnswer.nCode);
        emit queryFinished(oAnswer.nCode);
        return;
    }
    m_nTotal = oAnswer.nTotal;
    if (oAnswer.listPage.empty()) {
        tableWidget->setRowCount(0);
        pagewidget->ResetPaging();
        pagewidget->hide();
        ShowNotice(MSG_KIND_INFO, tr("No matches found."));
        emit queryFinished(0);
        return;
    }
    // Replaced before FillTable, which reads the records by index. From here on index i in this
    // list and card i in the table belong together.
    m_listRecord = QList<CFaceRecordLogInfo>(oAnswer.listPage.begin(), oAnswer.listPage.end());
    pagewidget->SetTotalCount(static_cast<int>(m_nTotal));
    pagewidget->show();
    // The cards scroll; the paging bar keeps the room its texts need.
    pagewidget->setMinimumWidth(pagewidget->sizeHint().width());
    frameDetail->hide();
    btnShow->setChecked(false);
    btnShow->hide();
    FillTable();
    emit queryFinished(0);
}

void FaceRecordPageBase::FillTable()
{
    const int kind = CardKind();
    // Cards of another kind cannot be filled with this page, so they are sorted out before cards
    // are looked up or taken.
    m_pCards->DropOthers(kind);
    const FaceSnapInfoWdt::FillBatch batch;
    // A page of as many cards as the one shown fills those where they
    // stand: taking them out and putting them in again showed and laid out
    // every card anew.
    QList<FaceSnapInfoWdt*> cards = PlacedCards(kind);
    // A page of 16 following a page of 16 is filled in place; a last page of 7 has its cards taken
    // out and laid out again.
    const bool inPlace = !cards.isEmpty() && cards.size() == m_listRecord.size();
    if (!inPlace) {
        tableWidget->clear();
        tableWidget->setRowCount(0);
        cards.clear();
    }
    for (int i = 0; i < m_listRecord.size(); ++i) {
        // The last page's cards of the same kind are filled again.
        auto* card = inPlace ? cards.at(i) : qobject_cast<FaceSnapInfoWdt*>(m_pCards->Take(kind));
        if (!card) {
            card = NewCard();
            m_pCards->Adopt(card, kind);
        } else if (card->IsSelected()) {
            // A reused card may still carry the selection of the page before.
            card->SetSelected(false);
        }
        FillCard(card, m_listRecord.at(i));
        if (!inPlace)
            cards << card;
    }
    if (inPlace)
        FitPlacedCards(cards);
    else
        PlaceCards(cards);
    // Comes after the layout, because it looks up each card by its place in the table and asks for
    // its picture sizes.
    LoadCardPictures();
}

// Gives the cards in record order when the table holds an unbroken run of this kind. A card of
// another kind or a card after a gap gives an empty list, and FillTable then lays the page out
// anew.
QList<FaceSnapInfoWdt*> FaceRecordPageBase::PlacedCards(int nKind) const
{
    QList<FaceSnapInfoWdt*> cards;
    if (m_nColumns <= 0 || tableWidget->columnCount() != m_nColumns)
        return cards;
    const int cells = tableWidget->rowCount() * m_nColumns;
    for (int i = 0; i < cells; ++i) {
        auto* card = qobject_cast<FaceSnapInfoWdt*>(tableWidget->cellWidget(i / m_nColumns, i % m_nColumns));
        if (!card)
            break;
        if (m_pCards->Tag(card) != nKind)
            return {};
        cards << card;
    }
    // Only the cells of a whole page, none after a gap.
    for (int i = cards.size(); i < cells; ++i)
        if (tableWidget->cellWidget(i / m_nColumns, i % m_nColumns))
            return {};
    return cards;
}

// The list must not be empty, since the first card's width decides; FillTable makes sure of that
// before it calls.
void FaceRecordPageBase::FitPlacedCards(const QList<FaceSnapInfoWdt*>& cards)
{
    if (FittingColumns(cards.first()->width()) != m_nColumns) {
        // Filled for another width: the same cards in other rows.
        tableWidget->setRowCount(0);
        for (FaceSnapInfoWdt* card : cards)
            m_pCards->Reclaim(card);
        PlaceCards(cards);
        return;
    }
    // The sizes PlaceCards gives: a column the width of its last card, a
    // row the height of its last one.
    const int n = cards.size();
    const int last = FaceRecordLogic::LastRow(n, m_nColumns);
    for (int i = 0; i < n; ++i) {
        const int r = i / m_nColumns;
        const int c = i % m_nColumns;
        // With 7 cards in 3 columns, cards 4, 5 and 6 are the last of their columns and cards 2, 5
        // and 6 the last of their rows. Sizes are set just where they differ, which spares the
        // table a new layout.
        const bool lastInColumn = i + m_nColumns >= n;
        const bool lastInRow = c == m_nColumns - 1 || i == n - 1;
        FaceSnapInfoWdt* card = cards.at(i);
        if (lastInColumn && tableWidget->columnWidth(c) != card->width())
            tableWidget->setColumnWidth(c, card->width());
        const int height = card->height() + (r == last ? kCardLastRowExtra : 0);
        if (lastInRow && tableWidget->rowHeight(r) != height)
            tableWidget->setRowHeight(r, height);
    }
}

int FaceRecordPageBase::FittingColumns(int nCardWidth) const
{
    // The room with the scroll bar counted in whether it shows or not: a
    // column more or less changes the rows and so whether it shows.
    const int room = tableWidget->contentsRect().width() - qMax(tableWidget->verticalScrollBar()->sizeHint().width(), tableWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int fit = nCardWidth > 0 ? room / nCardWidth : Columns();
    // A room of 700 and cards 242 wide give 2 columns. A room narrower than one card gives 0,
    // which is raised to 1, so later divisions by m_nColumns hold.
    return qBound(1, fit, Columns());
}

void FaceRecordPageBase::PlaceCards(const QList<FaceSnapInfoWdt*>& cards)
{
    // As many cards to a row as the tab has, or as fit whole beside the
    // details: a card cut at the edge hides its name.
    m_nColumns = cards.isEmpty() ? Columns() : FittingColumns(cards.first()->width());
    tableWidget->setColumnCount(m_nColumns);
    const int n = cards.size();
    const int last = FaceRecordLogic::LastRow(n, m_nColumns);
    int rows = 0;
    for (int i = 0; i < n; ++i) {
        const int r = i / m_nColumns;
        const int c = i % m_nColumns;
        // A row is inserted when its first card comes up: 7 cards in 3 columns insert rows at
        // cards 0, 3 and 6, which leaves rows at 3.
        if (c == 0) {
            tableWidget->insertRow(r);
            rows = r + 1;
        }
        FaceSnapInfoWdt* card = cards.at(i);
        // Each card sets the size of its column and row again, so the last one placed there
        // counts. FitPlacedCards reproduces that.
        tableWidget->setColumnWidth(c, card->width());
        tableWidget->setRowHeight(r, card->height() + (r == last ? kCardLastRowExtra : 0));
        tableWidget->setCellWidget(r, c, card);
    }
    // Cuts rows left over from before; with no cards the table ends up empty.
    tableWidget->setRowCount(rows);
}

// Called on each resize of the table. It gives up when a record has no card in its cell, since the
// table then does not show the current page.
void FaceRecordPageBase::RefitColumns()
{
    if (m_nColumns <= 0 || m_listRecord.isEmpty())
        return;
    QList<FaceSnapInfoWdt*> cards;
    for (int i = 0; i < m_listRecord.size(); ++i) {
        FaceSnapInfoWdt* card = Card(i);
        if (!card)
            return;
        cards << card;
    }
    if (FittingColumns(cards.first()->width()) == m_nColumns)
        return;
    // The selection is kept as a record index, because row and column change: row 1, column 2 of 5
    // is index 7, which in 3 columns is row 2, column 1.
    const int selected = m_nSelRow >= 0 ? m_nSelRow * m_nColumns + m_nSelColumn : -1;
    // The same cards, as they are, in other rows: the view gives them to
    // the pool as their rows go, and they are taken back from it.
    tableWidget->setRowCount(0);
    for (FaceSnapInfoWdt* card : qAsConst(cards))
        m_pCards->Reclaim(card);
    PlaceCards(cards);
    if (selected >= 0 && selected < cards.size()) {
        m_nSelRow = selected / m_nColumns;
        m_nSelColumn = selected % m_nColumns;
        tableWidget->scrollTo(tableWidget->model()->index(m_nSelRow, m_nSelColumn));
    }
}

bool FaceRecordPageBase::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == tableWidget && pEvent->type() == QEvent::Resize)
        RefitColumns();
    // The resize is only watched, so the event still goes on to the table.
    return QWidget::eventFilter(pWatched, pEvent);
}

int FaceRecordPageBase::SpareCards() const
{
    return m_pCards->Kept();
}

FaceSnapInfoWdt* FaceRecordPageBase::NewCard()
{
    auto* card = new FaceSnapInfoWdt(nullptr, 1);
    card->SetShrinkHiddenRows(true);
    connect(card, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick, this, &FaceRecordPageBase::slotAddFaceToLib);
    return card;
}

void FaceRecordPageBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bSparesStarted)
        return;
    // The spare cards are started once in the page's life. The zero timer lets the show event
    // finish first, so the page can appear before the work begins.
    m_bSparesStarted = true;
    QTimer::singleShot(0, this, &FaceRecordPageBase::MakeSpareCards);
}

void FaceRecordPageBase::MakeSpareCards()
{
    // A card with its children and their style is a couple of milliseconds:
    // two a turn keep the page answering. A search made meanwhile makes
    // what it still needs itself.
    const int wanted = pagewidget->GetPerPageNum();
    // Ends the chain for good once a search has begun or found something, since no further turn is
    // scheduled and showEvent does not start another.
    if (m_nTotal != 0 || RecordKit::Searching(this) || m_pCards->Kept() >= wanted)
        return;
    // Filled once with a blank record of the tab's kind: the first fill
    // sets the style sheets of the card's parts, a later one mostly keeps them.
    CFaceRecordLogInfo blank;
    blank.nRecordType = SpareRecordType();
    FaceSnapInfoWdt* card = nullptr;
    for (int i = 0; i < 2; ++i) {
        card = NewCard();
        // Handed to the pool before it is filled, so the pool knows the card by its kind from the
        // start.
        m_pCards->Keep(card, CardKind());
        FillCard(card, blank);
        card->ensurePolished();
        // Painted once aside: the pictures and glyphs of its style load now.
        QImage scratch(card->size(), QImage::Format_ARGB32_Premultiplied);
        card->render(&scratch);
    }
    if (m_pCards->Kept() >= wanted) {
        // A blank card shows few letters: the first page's names load theirs now.
        GlyphWarmup::Warm(card);
        return;
    }
    QTimer::singleShot(0, this, &FaceRecordPageBase::MakeSpareCards);
}

// Cancels without waiting. The worker compares its round before each record and OnCardPictures
// compares it again on arrival, so raising the number is enough to make both drop the old page.
void FaceRecordPageBase::StopCardPictures()
{
    ++m_nPictureRound;
    m_nPicturesPending = 0;
}

void FaceRecordPageBase::LoadCardPictures()
{
    StopCardPictures();
    // Everything the worker needs is copied here, including the picture sizes, so it touches
    // neither the cards nor m_listRecord, which belong to the page's thread.
    struct Job
    {
        int nIndex;
        CFaceRecordLogInfo record;
        QSize face;
        QSize photo;
    };
    std::vector<Job> jobs;
    for (int i = 0; i < m_listRecord.size(); ++i) {
        const CFaceRecordLogInfo& r = m_listRecord.at(i);
        FaceSnapInfoWdt* card = Card(i);
        // Records that came with their pictures (or a card that is gone) need nothing.
        if (!card || !r.oFacePic.baData.isEmpty())
            continue;
        jobs.push_back({i, r, card->SnapPictureSize(), card->MatchPictureSize()});
    }
    if (jobs.empty())
        return;
    // Counted before the jobs are moved into the lambda, which leaves the vector without them.
    m_nPicturesPending = static_cast<int>(jobs.size());
    const quint64 round = m_nPictureRound.load();
    const SessionTag tag;
    m_pPicturePool->start([this, round, tag, jobs = std::move(jobs)]() mutable {
        // The session's work: once it has ended the service answers nothing more.
        SessionWork::Claim claim(tag.Id());
        CServiceManager* svc = Svc();
        for (Job& job : jobs) {
            // Checked before each record, so an abandoned page costs one more fetch at most.
            if (m_nPictureRound.load() != round)
                return;
            // The service takes a list; asking for one record at a time lets the cards fill one
            // after another and the round be checked in between.
            std::list<CFaceRecordLogInfo> one{job.record};
            const int rc = svc ? svc->FaceGetRecordPictures(one) : kSvcMissing;
            // QImage and not QPixmap, because this runs outside the page's thread. After a failed
            // fetch both stay null and are posted all the same, so the pending count still goes
            // down.
            QImage face, photo;
            if (rc == 0) {
                job.record = one.front();
                face = FaceSnapInfoWdt::DecodePicture(job.record.oFacePic.baData, job.face);
                photo = FaceSnapInfoWdt::DecodePicture(job.record.oFaceInfo.oPic.baData, job.photo);
            } else {
                SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Get face record pictures failed [%1] [%2]").arg(job.record.lRecordId).arg(rc));
            }
            // Posted to the page: dropped with it, and after a newer round.
            QMetaObject::invokeMethod(
                this,
                [this, round, tag, index = job.nIndex, record = job.record, face, photo] {
                    // What was fetched before the session ended shows nobody.
                    if (tag.Live())
                        OnCardPictures(round, index, record, face, photo);
                },
                Qt::QueuedConnection);
        }
    });
}

// Runs in the page's thread. The round, the index and the record id must all fit before a picture
// is taken over, or it could land on another person's card.
void FaceRecordPageBase::OnCardPictures(quint64 nRound, int nIndex, const CFaceRecordLogInfo& oRecord, const QImage& oFace,
                                        const QImage& oPhoto)
{
    if (nRound != m_nPictureRound.load() || nIndex < 0 || nIndex >= m_listRecord.size())
        return;
    CFaceRecordLogInfo& shown = m_listRecord[nIndex];
    if (shown.lRecordId != oRecord.lRecordId)
        return;
    if (m_nPicturesPending > 0)
        --m_nPicturesPending;
    // A record looked at meanwhile fetched its pictures itself.
    if (!shown.oFacePic.baData.isEmpty() && oRecord.oFacePic.baData.isEmpty())
        return;
    shown.oFacePic.baData = oRecord.oFacePic.baData;
    shown.oFaceInfo.oPic.baData = oRecord.oFaceInfo.oPic.baData;
    // The data is kept in the record even when no card is found, so a later click need not fetch
    // it again.
    if (FaceSnapInfoWdt* card = Card(nIndex))
        card->SetPictures(shown.oFacePic, oFace, oPhoto);
}

void FaceRecordPageBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Also covers the time before the overlay shows; without a search under way ShowWaiting sets
    // the size later.
    if (m_bQuerying)
        m_pWait->setGeometry(0, 0, width(), height());
}

void FaceRecordPageBase::slotCellClicked(int nRow, int nColumn)
{
    if (m_nColumns <= 0)
        return;
    // Row 2, column 1 of 3 columns is record 7. The cells after the last card of a short row have
    // no record and are ignored.
    const int index = nRow * m_nColumns + nColumn;
    if (nColumn >= m_nColumns || index < 0 || index >= m_listRecord.size())
        return;
    // The old card is unmarked before the new position is stored, as the old one is found through
    // it.
    if (m_nSelRow >= 0)
        if (auto* old = qobject_cast<FaceSnapInfoWdt*>(tableWidget->cellWidget(m_nSelRow, m_nSelColumn)))
            old->SetSelected(false);
    if (auto* card = qobject_cast<FaceSnapInfoWdt*>(tableWidget->cellWidget(nRow, nColumn))) {
        card->SetSelected(true);
        m_nSelRow = nRow;
        m_nSelColumn = nColumn;
    }
    // Pages carry the faces; the scene comes when a record is looked at.
    CFaceRecordLogInfo& record = m_listRecord[index];
    // The record is a reference into m_listRecord, so what is fetched here stays there and a
    // second click does not ask again. The calls are made directly, so the page waits for them.
    if (record.oFacePic.baData.isEmpty()) {
        // Its pictures are still coming: the detail wants them now.
        std::list<CFaceRecordLogInfo> one{record};
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->FaceGetRecordPictures(one) : kSvcMissing;
        if (rc == 0) {
            record.oFacePic.baData = one.front().oFacePic.baData;
            record.oFaceInfo.oPic.baData = one.front().oFaceInfo.oPic.baData;
        } else {
            // The details show without the face: the user is told why.
            ShowSvcError(rc);
        }
    }
    // Alarm records and other records keep their scene under different picture types. After a
    // failure the details open without it, and the next click tries again.
    if (record.oScenePic.baData.isEmpty()) {
        CServiceManager* svc = Svc();
        const auto type = RecordKind() == FACE_RECORD_ALARM ? FACE_IMAGE_COMPARE_SCENE : FACE_IMAGE_SNAPSHOT;
        const int rc = svc ? svc->FaceGetBigPicSingle(record.lRecordId, type, record.oScenePic) : kSvcMissing;
        if (rc != 0) {
            SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Get face bigpic failed [%1] [%2]").arg(record.lRecordId).arg(rc));
            ShowSvcError(rc);
        }
    }
    ShowDetailRecord(record);
    btnShow->show();
    // Follows the user's last choice: details folded away stay folded for the next card, while the
    // strip to open them still appears.
    frameDetail->setVisible(m_bDetailWanted);
    btnShow->setChecked(m_bDetailWanted);
}

void FaceRecordPageBase::on_btnShow_clicked()
{
    // Taken from the frame and not from the button, whose checked state the click has already
    // toggled.
    const bool show = frameDetail->isHidden();
    frameDetail->setVisible(show);
    btnShow->setChecked(show);
    // Remembered for the next clicked card; see slotCellClicked.
    m_bDetailWanted = show;
}

void FaceRecordPageBase::slotAddFaceToLib(CPicFile& oSnaplittlePic)
{
    FaceAddToLibDialog::Run(oSnaplittlePic, this);
}

// ---- export

void FaceRecordPageBase::on_exportBtn_clicked()
{
    if (!RecordKit::HasSearched(m_nTotal != 0))
        return;
    // An empty path means that the user cancelled, and nothing is started.
    const QString path = RecordKit::AskExportFile(this, ExportCaption(), ExportName(), ExportFilter());
    if (path.isEmpty())
        return;
    StartExport(path);
}

void FaceRecordPageBase::StartExport(const QString& strPath)
{
    m_pExport->SetProgress(ExportTitle(), true);
    // The thread gets the condition of the last search, not what the form holds now, so the file
    // matches the results shown. The cast relies on NewExportThread making a
    // FaceRecordExportThread.
    m_pExport->Start(strPath, [this](SuperExportThread& t) { static_cast<FaceRecordExportThread&>(t).SetQueryCond(m_oCond); });
}
