// The vehicle alarm and pass-through record searches: criteria, queries on
// a worker thread, paging, the detail panel and the export.
#include "vehicle/vehicle_recordsearch.h"
#include "core/session_tag.h"
#include "core/form_parts.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicle_recorddetail.h"
#include "vehicle/vehicle_recordexport.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehicleplate.h"

#include "core/notice.h"
#include "core/svc.h"
#include "framework/recordkit.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"

#include <QtGui/QIntValidator>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kSearchPlaceholder = ":/pic/status/vehicle_unidentified_list.png";
const int kSearchFieldWidth = 160;
const int kSearchCauseColumn = 8;

QString SearchNum(long long n)
{
    return QString::number(n);
}

struct SearchAnswer
{
    int nCode = 0;
    unsigned int nTotal = 0;
    std::list<CVehicleRecordLogInfo> listPage;
};

} // namespace

namespace VehicleSearch {

CAlarmQueryCond BuildCondition(const Criteria& c, int nPageSize)
{
    CAlarmQueryCond cond;
    cond.nPageSize = nPageSize;
    cond.nStartIndex = 0;
    using namespace RecordKit;
    AddItem(cond, QueryKey::kVehicleSearch, QueryOp::kContains, "0");
    if (c.nMonitorType >= 0)
        AddItem(cond, QueryKey::kMonitorType, QueryOp::kEqual, c.nMonitorType == 0 ? "918" : "923");
    TimeRange{c.tStart, c.tEnd}.AddTo(cond, c.oClock);
    if (!c.strCamera.empty())
        AddItem(cond, QueryKey::kCamera, QueryOp::kContains, c.strCamera);
    if (!c.strPlate.empty())
        AddItem(cond, QueryKey::kPlate, QueryOp::kContains, c.strPlate);
    if (c.nVehicleType != -1)
        AddItem(cond, QueryKey::kVehicleType, QueryOp::kEqual, SearchNum(c.nVehicleType));
    if (c.nPlateColor != -1)
        AddItem(cond, QueryKey::kPlateColor, QueryOp::kEqual, SearchNum(c.nPlateColor));
    if (c.nVehicleColor != -1)
        AddItem(cond, QueryKey::kVehicleColor, QueryOp::kEqual, SearchNum(c.nVehicleColor));
    if (c.nMonitorType == 0 && c.nCause > 0)
        AddItem(cond, QueryKey::kCause, QueryOp::kEqual, SearchNum(c.nCause));
    AddNewestFirst(cond);
    return cond;
}

QPair<QDateTime, QDateTime> QuickRange(int nWhich, const QDate& today)
{
    const int back = nWhich == 1 ? 6 : nWhich == 2 ? 29
                                                   : 0;
    return {QDateTime(today.addDays(-back), QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59))};
}

QString ResultText(int nStart, int nShown, unsigned int nTotal)
{
    if (nShown == 0)
        return VehicleRecordSearch::tr("Total 0");
    return VehicleRecordSearch::tr("%1 - %2 Total %3").arg(nStart + 1).arg(nStart + nShown).arg(nTotal);
}

} // namespace VehicleSearch

VehicleRecordSearch::VehicleRecordSearch(QWidget* parent, bool bAlarm) : QWidget(parent), m_bAlarm(bAlarm)
{
    m_pExport = new RecordExport(this, [bAlarm]() -> SuperExportThread* {
        if (bAlarm)
            return new ExportAlarmRecordThread;
        return new ExportPassingRecordThread;
    });
    m_pExport->SetProgress(bAlarm ? tr("Export LRP Alarms") : tr("Export Vehicle Pass-Thru Records"), true);
    // The progress dialog keeps the Export button out of reach meanwhile.
    m_pExport->SetBusyNote(false);
    BuildForm();
    InitComboBoxes();
    ResetCriteria();
    UpdatePageInfo();
    connect(tableWidget, &QTableWidget::cellClicked, this, &VehicleRecordSearch::OnCellClicked);
    connect(pageEdit, &QLineEdit::editingFinished, this, &VehicleRecordSearch::setCurrentPage);
    connect(perPageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VehicleRecordSearch::OnPerPageChanged);
}

VehicleRecordSearch::~VehicleRecordSearch()
{
    // The export finishes the page it writes, then the thread is joined.
    delete m_pExport;
}

void VehicleRecordSearch::BuildForm()
{
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(10, 10, 10, 10));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    auto caption = [this](const QString& t) {
        auto* l = Named<QLabel>("OptionLabel", t, this);
        return l;
    };
    auto combo = [this](const char* szName) {
        auto* c = Named<CustomBaseComboBox>(szName, this);
        c->setFixedWidth(kSearchFieldWidth);
        c->setView(new QListView(c));
        return c;
    };
    int col = 0;
    if (m_bAlarm) {
        grid->addWidget(caption(tr("Monitoring Type")), 0, col++);
        comboAralmType = combo("comboAralmType");
        comboAralmType->setMinimumWidth(kSearchFieldWidth);
        grid->addWidget(comboAralmType, 0, col++);
    }
    grid->addWidget(caption(tr("Start Time")), 0, col++);
    startTimeEdit = new CustomDateTimeEdit(this);
    grid->addWidget(startTimeEdit, 0, col++);
    grid->addWidget(caption(tr("End Time")), 0, col++);
    endTimeEdit = new CustomDateTimeEdit(this);
    grid->addWidget(endTimeEdit, 0, col++);
    for (CustomDateTimeEdit* e : {startTimeEdit, endTimeEdit}) {
        e->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        e->setFixedWidth(kSearchFieldWidth + 20);
        e->SetCalendarMode(2);
    }
    startTimeEdit->setDateTime(QDateTime(RecordKit::ClockOf(RecordKit::Records::Vehicles).Today(), QTime(0, 0, 0)));
    auto* quick = new QHBoxLayout;
    btnToday = new CustomLinkBtn(this);
    btnToday->setText(tr("Today"));
    btnLast7Days = new CustomLinkBtn(this);
    btnLast7Days->setText(tr("Last 7 days"));
    btnLast1Month = new CustomLinkBtn(this);
    btnLast1Month->setText(tr("Last 30 days"));
    int which = 0;
    for (QPushButton* b : {btnToday, btnLast7Days, btnLast1Month}) {
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        b->setCheckable(true);
        quick->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, which] { ChooseQuickRange(which); });
        ++which;
    }
    grid->addLayout(quick, 0, col, 1, 2);

    col = 0;
    grid->addWidget(caption(tr("Camera Name")), 1, col++);
    cameraEdit = new QLineEdit(this);
    cameraEdit->setFixedWidth(kSearchFieldWidth);
    grid->addWidget(cameraEdit, 1, col++);
    grid->addWidget(caption(tr("Plate No.")), 1, col++);
    plateWidget = new VehiclePlate(this);
    grid->addWidget(plateWidget, 1, col++);
    grid->addWidget(caption(tr("Plate Color")), 1, col++);
    plateColorBox = combo("plateColorBox");
    grid->addWidget(plateColorBox, 1, col++);

    col = 0;
    grid->addWidget(caption(tr("Vehicle Color")), 2, col++);
    vehicleColorBox = combo("vehicleColorBox");
    grid->addWidget(vehicleColorBox, 2, col++);
    if (m_bAlarm) {
        labelCause = caption(tr("Cause"));
        grid->addWidget(labelCause, 2, col++);
        oConReasonBox = combo("oConReasonBox");
        grid->addWidget(oConReasonBox, 2, col++);
    }
    labelVehicleType = caption(tr("Vehicle Type"));
    grid->addWidget(labelVehicleType, 2, col++);
    vehicleTypeBox = combo("vehicleTypeBox");
    grid->addWidget(vehicleTypeBox, 2, col++);
    labelVehicleType->hide();
    vehicleTypeBox->hide();
    auto* actions = new QHBoxLayout;
    queryBtn = new CustomMainBtn(this);
    queryBtn->setText(tr("Search"));
    resetBtn = new CustomComBtn(this);
    resetBtn->setText(tr("Reset"));
    actions->addWidget(queryBtn);
    actions->addWidget(resetBtn);
    actions->addStretch();
    grid->addLayout(actions, 2, 6, 1, 2);
    grid->setColumnStretch(8, 1);
    outer->addLayout(grid);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);
    auto* exportRow = new QHBoxLayout;
    auto* iconBtn = new CustomIconBtn(this);
    iconBtn->SetIconIds(487, 488, 671);
    exportBtn = iconBtn;
    exportBtn->setText(tr("Export"));
    exportRow->addWidget(exportBtn);
    exportRow->addStretch();
    outer->addLayout(exportRow);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    tableWidget = new QTableWidget(this);
    left->addWidget(tableWidget, 1);
    framePaging = Named<QFrame>("PanelBackgroud2_2", this);
    auto* paging = new QHBoxLayout(framePaging);
    labelTotal = new QLabel(framePaging);
    paging->addWidget(labelTotal);
    paging->addStretch();
    perPageBox = new CustomBaseComboBox(framePaging);
    perPageBox->setMaximumWidth(50);
    perPageBox->setMinimumWidth(50);
    paging->addWidget(perPageBox);
    paging->addWidget(new QLabel(tr("Per Page"), framePaging));
    homeBtn = new QPushButton(framePaging);
    prevBtn = new QPushButton(framePaging);
    nextBtn = new QPushButton(framePaging);
    lastBtn = new QPushButton(framePaging);
    const char* const names[] = {"FirstPage", "PrevPage", "NextPage", "LastPage"};
    int i = 0;
    for (QPushButton* b : {homeBtn, prevBtn, nextBtn, lastBtn}) {
        b->setObjectName(QLatin1String(names[i++]));
        paging->addWidget(b);
    }
    homeBtn->setToolTip(tr("First Page"));
    prevBtn->setToolTip(tr("Previous Page"));
    nextBtn->setToolTip(tr("Next Page"));
    lastBtn->setToolTip(tr("Last Page"));
    pageEdit = new CustomEdit(framePaging);
    pageEdit->setMinimumWidth(40);
    pageEdit->setMaximumWidth(60);
    pageEdit->setValidator(new QIntValidator(pageEdit));
    paging->addWidget(pageEdit);
    labelPageCount = new QLabel(framePaging);
    paging->addWidget(labelPageCount);
    left->addWidget(framePaging);
    body->addLayout(left, 1);
    auto* showFrame = Named<QFrame>("PanelFrame5_1", this);
    auto* showLayout = Boxes::V(showFrame, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    btnShow = Named<QPushButton>("btnHideVertical", showFrame);
    btnShow->setCheckable(true);
    btnShow->setFixedWidth(12);
    btnShow->setMinimumHeight(80);
    showLayout->addStretch();
    showLayout->addWidget(btnShow);
    showLayout->addStretch();
    body->addWidget(showFrame);
    frameDetail = Named<QFrame>("PanelFrame5_1", this);
    auto* detail = Boxes::V(frameDetail, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    if (m_bAlarm)
        pDetail = new VehicleRecordAlarmDetail(frameDetail);
    else
        pDetail = new VehicleRecordPassingDetail(frameDetail);
    frameDetail->setFixedWidth(m_bAlarm ? 304 : 401);
    detail->addWidget(pDetail);
    body->addWidget(frameDetail);
    outer->addLayout(body, 1);
    frameDetail->hide();
    btnShow->hide();

    connect(queryBtn, &QPushButton::clicked, this, &VehicleRecordSearch::on_queryBtn_clicked);
    connect(resetBtn, &QPushButton::clicked, this, &VehicleRecordSearch::on_resetBtn_clicked);
    connect(homeBtn, &QPushButton::clicked, this, &VehicleRecordSearch::on_homeBtn_clicked);
    connect(prevBtn, &QPushButton::clicked, this, &VehicleRecordSearch::on_prevBtn_clicked);
    connect(nextBtn, &QPushButton::clicked, this, &VehicleRecordSearch::on_nextBtn_clicked);
    connect(lastBtn, &QPushButton::clicked, this, &VehicleRecordSearch::on_lastBtn_clicked);
    connect(btnShow, &QPushButton::clicked, this, &VehicleRecordSearch::on_btnShow_clicked);
    connect(exportBtn, &QPushButton::clicked, this, &VehicleRecordSearch::on_exportBtn_clicked);

    QStringList titles = {tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
                          tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time")};
    if (m_bAlarm)
        titles << tr("Cause");
    titles << tr("Speed");
    tableWidget->setColumnCount(titles.size());
    tableWidget->setHorizontalHeaderLabels(titles);
    tableWidget->setColumnWidth(0, 110);
    for (int c = 1; c < titles.size(); ++c)
        tableWidget->setColumnWidth(c, 150);
    tableWidget->setIconSize(QSize(100, 100));
    tableWidget->setMouseTracking(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableWidget->verticalHeader()->hide();
    tableWidget->setShowGrid(false);
}

void VehicleRecordSearch::InitComboBoxes()
{
    plateWidget->InitProvince(true);
    plateColorBox->addItem(tr("All"), -1);
    vehicleColorBox->addItem(tr("All"), -1);
    vehicleTypeBox->addItem(tr("All"), -1);
    for (int c = 0; c <= 19; ++c) {
        plateColorBox->addItem(VehicleForm::GetPlateColorText(c), c);
        vehicleColorBox->addItem(VehicleForm::GetVehicleColorText(c), c);
    }
    for (int c = 0; c <= 28; ++c)
        vehicleTypeBox->addItem(VehicleForm::GetVehicleTypeText(c), c);
    if (oConReasonBox)
        for (int c = 0; c <= 5; ++c)
            oConReasonBox->addItem(VehicleForm::GetMonitorReasonText(c), c);
    perPageBox->addItem(QStringLiteral("20"), 20);
    perPageBox->addItem(QStringLiteral("30"), 30);
    perPageBox->addItem(QStringLiteral("50"), 50);
    perPageBox->setCurrentIndex(0);
    pageEdit->setText(QStringLiteral("1"));
}

void VehicleRecordSearch::ResetCriteria()
{
    const QDate today = RecordKit::ClockOf(RecordKit::Records::Vehicles).Today();
    // The start keeps the time of day the user gave it.
    startTimeEdit->setDate(today);
    endTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    cameraEdit->clear();
    plateWidget->InitProvince(true);
    for (CustomBaseComboBox* c : {vehicleTypeBox, plateColorBox, vehicleColorBox})
        c->setCurrentIndex(0);
    if (oConReasonBox)
        oConReasonBox->setCurrentIndex(0);
    pageEdit->setText(QStringLiteral("1"));
    labelPageCount->setText(QStringLiteral("/1"));
    labelTotal->setText(tr("Total 0"));
    for (QPushButton* b : {btnToday, btnLast7Days, btnLast1Month})
        b->setChecked(false);
}

void VehicleRecordSearch::InitPage()
{
    ResetCriteria();
    lstRecord.clear();
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    pDetail->clearDetailInfo();
    if (comboAralmType) {
        comboAralmType->setCurrentIndex(0);
        labelCause->show();
        oConReasonBox->show();
    }
    frameDetail->hide();
    bAutoShowDetail = true;
    btnShow->setChecked(false);
    btnShow->hide();
}

QPushButton* VehicleRecordSearch::QuickButton(int nWhich) const
{
    return nWhich == 0 ? btnToday : nWhich == 1 ? btnLast7Days
                                                : btnLast1Month;
}

void VehicleRecordSearch::ChooseQuickRange(int nWhich)
{
    // On the click, by the mouse or by keys: the range first, then the
    // chosen button alone checked.
    const auto range = VehicleSearch::QuickRange(nWhich, RecordKit::ClockOf(RecordKit::Records::Vehicles).Today());
    startTimeEdit->setDateTime(range.first);
    endTimeEdit->setDateTime(range.second);
    for (int i = 0; i < 3; ++i)
        QuickButton(i)->setChecked(i == nWhich);
}

VehicleSearch::Criteria VehicleRecordSearch::ReadCriteria() const
{
    VehicleSearch::Criteria c;
    c.nMonitorType = comboAralmType ? comboAralmType->currentData().toInt() : -1;
    c.tStart = startTimeEdit->dateTime();
    c.tEnd = endTimeEdit->dateTime();
    c.oClock = RecordKit::ClockOf(RecordKit::Records::Vehicles);
    c.strCamera = cameraEdit->text().toStdString();
    plateWidget->GetPlateNo(c.strPlate);
    auto code = [](CustomBaseComboBox* b) { return b->currentIndex() < 0 ? -1 : b->currentData().toInt(); };
    c.nVehicleType = code(vehicleTypeBox);
    c.nPlateColor = code(plateColorBox);
    c.nVehicleColor = code(vehicleColorBox);
    c.nCause = oConReasonBox && oConReasonBox->isVisibleTo(this) && oConReasonBox->currentIndex() > 0 ? oConReasonBox->currentData().toInt() : 0;
    return c;
}

int VehicleRecordSearch::PerPageCount() const
{
    return perPageBox->currentIndex() < 0 ? 0 : perPageBox->currentData().toInt();
}

int VehicleRecordSearch::CurrentPageField() const
{
    return pageEdit->text().toInt();
}

void VehicleRecordSearch::on_queryBtn_clicked()
{
    Search();
}

void VehicleRecordSearch::on_resetBtn_clicked()
{
    ResetCriteria();
    Search();
}

void VehicleRecordSearch::Search()
{
    if (!RecordKit::TimeRange::Of(startTimeEdit, endTimeEdit).Check())
        return;
    if (m_bAlarm)
        m_bCauseColumnHidden = comboAralmType->currentData().toInt() != 0;
    pageEdit->setText(QStringLiteral("1"));
    labelPageCount->setText(QStringLiteral("/1"));
    oQueryCond = VehicleSearch::BuildCondition(ReadCriteria(), PerPageCount());
    RecordKit::AddSearchMoment(oQueryCond);
    QueryPage();
}

void VehicleRecordSearch::QueryPage()
{
    const int size = PerPageCount();
    const int page = CurrentPageField();
    oQueryCond.nPageSize = size;
    oQueryCond.nStartIndex = RecordKit::PageStart(page, size);
    const CAlarmQueryCond cond = oQueryCond;
    const auto kind = static_cast<tagVehicleRecordType>(m_bAlarm ? 1 : 0);
    RecordKit::Search(
        this,
        [cond, kind] {
            SearchAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->VehicleRecordGetElement(cond, kind, a.nTotal, a.listPage) : kSvcMissing;
            return a;
        },
        [this, cond](const SearchAnswer& a) { ShowPage(a.nCode, a.nTotal, a.listPage, cond.nStartIndex); });
}

void VehicleRecordSearch::ShowPage(int nCode, unsigned int nNewTotal, const std::list<CVehicleRecordLogInfo>& listPage, int nStart)
{
    if (nCode != 0) {
        ShowSvcError(nCode);
        emit queryFinished(nCode);
        return;
    }
    nTotal = nNewTotal;
    lstRecord = QList<CVehicleRecordLogInfo>(listPage.begin(), listPage.end());
    labelTotal->setText(VehicleSearch::ResultText(nStart, lstRecord.size(), nTotal));
    frameDetail->hide();
    btnShow->setChecked(false);
    btnShow->hide();
    if (m_bAlarm)
        tableWidget->setColumnHidden(kSearchCauseColumn, m_bCauseColumnHidden);
    UpdatePageInfo();
    FillTable();
    emit queryFinished(0);
}

void VehicleRecordSearch::UpdatePageInfo()
{
    nPageCount = RecordKit::PageCount(nTotal, PerPageCount());
    labelPageCount->setText(QStringLiteral("/%1").arg(nPageCount));
    nCurPage = CurrentPageField();
    homeBtn->setEnabled(nCurPage != 1);
    prevBtn->setEnabled(nCurPage != 1);
    nextBtn->setEnabled(nCurPage != nPageCount);
    lastBtn->setEnabled(nCurPage != nPageCount);
}

void VehicleRecordSearch::FillTable()
{
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    for (const CVehicleRecordLogInfo& r : lstRecord) {
        const int row = tableWidget->rowCount();
        tableWidget->insertRow(row);
        tableWidget->setRowHeight(row, 46);
        QPixmap pix = VehicleUi::DecodePixmap(r.oPlatePic.baData);
        if (pix.isNull() || pix.width() == 0)
            pix.load(QLatin1String(kSearchPlaceholder));
        auto* picture = new QTableWidgetItem;
        if (pix.width() > 0)
            picture->setIcon(QIcon(pix.scaled(100, pix.height() * 100 / pix.width(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        tableWidget->setItem(row, 0, picture);
        QStringList texts = {QString::fromStdString(r.strPlateNo), VehicleForm::GetPlateColorText(r.nPlateColor),
                             VehicleForm::GetPlateTypeText(r.nPlateType), VehicleForm::GetVehicleTypeText(r.nVehicleType),
                             VehicleForm::GetVehicleColorText(r.nVehicleColor), QString::fromStdString(r.strChnName),
                             VehicleUi::TimeText(r.lChnId, r.nSnapTime)};
        if (m_bAlarm)
            texts << VehicleForm::GetMonitorReasonText(r.nMonitorReason);
        texts << VehicleUi::SpeedText(r.fSpeed, r.nSpeedUnit);
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (c == 0)
                item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.lRecordId));
            tableWidget->setItem(row, c + 1, item);
        }
    }
}

void VehicleRecordSearch::on_homeBtn_clicked()
{
    pageEdit->setText(QStringLiteral("1"));
    QueryPage();
}

void VehicleRecordSearch::on_prevBtn_clicked()
{
    const int page = CurrentPageField();
    if (page < 2)
        return;
    pageEdit->setText(QString::number(page - 1));
    QueryPage();
}

void VehicleRecordSearch::on_nextBtn_clicked()
{
    const int page = CurrentPageField();
    if (page >= nPageCount)
        return;
    pageEdit->setText(QString::number(page + 1));
    QueryPage();
}

void VehicleRecordSearch::on_lastBtn_clicked()
{
    pageEdit->setText(QString::number(nPageCount));
    QueryPage();
}

void VehicleRecordSearch::OnPerPageChanged(int)
{
    pageEdit->setText(QStringLiteral("1"));
    QueryPage();
}

void VehicleRecordSearch::setCurrentPage()
{
    int page = CurrentPageField();
    if (page <= 0)
        page = 1;
    if (page > nPageCount)
        page = nPageCount;
    pageEdit->setText(QString::number(page));
    if (page != nCurPage)
        QueryPage();
}

void VehicleRecordSearch::OnCellClicked(int nRow, int)
{
    const QTableWidgetItem* plate = tableWidget->item(nRow, 1);
    if (!plate)
        return;
    const long long id = plate->data(Qt::UserRole).toLongLong();
    for (CVehicleRecordLogInfo& r : lstRecord) {
        if (r.lRecordId != id)
            continue;
        pDetail->setDetailInfo(r);
        btnShow->show();
        if (bAutoShowDetail) {
            frameDetail->show();
            btnShow->setChecked(true);
        }
        return;
    }
}

void VehicleRecordSearch::on_btnShow_clicked()
{
    bAutoShowDetail = false;
    frameDetail->setVisible(!frameDetail->isVisible());
    btnShow->setChecked(frameDetail->isVisible());
}

void VehicleRecordSearch::on_exportBtn_clicked()
{
    const QString name = m_bAlarm ? tr("Alarm Records") : tr("Passing Records");
    const QString path = RecordKit::AskExportFile(this, m_bAlarm ? tr("Export Alarm Records") : tr("Export Passing Records"), name,
                                                  name + QStringLiteral("(*.csv)"));
    if (path.isEmpty())
        return;
    StartExport(path);
}

void VehicleRecordSearch::StartExport(const QString& strFile)
{
    m_pExport->Start(strFile, [this](SuperExportThread& t) { static_cast<ExportVehicleRecordThread&>(t).oQueryCond = oQueryCond; });
}

ExportVehicleRecordThread* VehicleRecordSearch::ExportThread() const
{
    return m_pExport ? static_cast<ExportVehicleRecordThread*>(m_pExport->Thread()) : nullptr;
}

ProgressBarDialog* VehicleRecordSearch::ProgressDialog() const
{
    return m_pExport ? m_pExport->Progress() : nullptr;
}

// ---- the two pages

VehicleRecordAlarm::VehicleRecordAlarm(QWidget* parent) : VehicleRecordSearch(parent, true)
{
    setObjectName(QStringLiteral("VehicleRecordAlarm"));
    comboAralmType->addItem(VehicleForm::GetAlarmCauseText(0), 0);
    comboAralmType->addItem(VehicleForm::GetAlarmCauseText(1), 1);
    comboAralmType->setCurrentIndex(0);
    connect(comboAralmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VehicleRecordAlarm::OnResetCondition);
}

void VehicleRecordAlarm::OnResetCondition()
{
    const bool match = comboAralmType->currentData().toInt() == 0;
    labelCause->setVisible(match);
    oConReasonBox->setVisible(match);
}

VehicleRecordPassing::VehicleRecordPassing(QWidget* parent) : VehicleRecordSearch(parent, false)
{
    setObjectName(QStringLiteral("VehicleRecordPassing"));
}
