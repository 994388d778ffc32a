/*
 * Shows the members of one vehicle library page by page, with filters, and starts the operations
 * on them. The tree sets m_lLibId through OnQueryLib, QueryPage loads one page into m_listVehicle,
 * and the table model reads that list through a pointer, so a change to the list has to be
 * followed by a refresh of the model. The page wanted is kept in pageEdit: handlers write it there
 * first, then QueryCurrentPage and UpdatePageInfo read it back. The member operations do not
 * reload the table themselves; service events reach OnReportEvent, which queries again unless
 * m_bRefreshLater holds it back. Check marks are kept in the model by vehicle id and are cleared
 * after a page is loaded.
 */
#include "vehicle/vehicle_libform.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "vehicle/vehicle_common.h"
#include "vehicle/vehicle_importdlg.h"
#include "vehicle/vehicle_libbatchadddlg.h"
#include "vehicle/vehicle_liblist.h"
#include "vehicle/vehicle_libmodel.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehiclewipeindlg.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "SvcEvents.h"
#include "beans/VehicleEvents.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIntValidator>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <list>
#include <memory>

namespace {

using VehicleUi::kRootLibrary;
// Item number of the plate condition in a query; BuildQueryCond uses 21 to 24 for the code
// filters.
const int kPlateItem = 20;
const int kContains = 5;
const int kEqual = 0;
// Both lengths count what is typed into the edit. A domestic plate's province is chosen in
// comb_Type and is not part of the 7.
const int kDomesticPlateLength = 7;
const int kInternationalPlateLength = 14;

// One entry with code 0 for each id, in the same order, so the list handed to the service already
// has a row for every vehicle.
std::list<CBatchTaskResult> Prefilled(const QList<COMMON_ID>& listId)
{
    std::list<CBatchTaskResult> results;
    for (COMMON_ID id : listId)
        results.emplace_back(id, 0);
    return results;
}

// The service calls take their ids by non-const reference, so callers hand over a copy made here
// and keep their own list untouched.
std::list<long long> ToStd(const QList<COMMON_ID>& listId)
{
    return std::list<long long>(listId.begin(), listId.end());
}

// Puts "All" with the value -1 before the codes, so code 0 sits at index 1 and index and code
// differ by one. Readers must use the entry's data, not its index. The list is cleared first
// because InitPage fills it again.
void FillCodes(CustomBaseComboBox* pCombo, int nLast, QString (*text)(int))
{
    pCombo->clear();
    // A free function has no tr() of the class, so the context is named to find the form's
    // translation.
    pCombo->addItem(QCoreApplication::translate("VehicleLibForm", "All"), -1);
    for (int code = 0; code <= nLast; ++code)
        pCombo->addItem(text(code), code);
}

} // namespace

VehicleLibForm::VehicleLibForm(QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    // Has to run first: the slots named on_<object>_<signal> are bound through the object names
    // given there. Renaming such a widget without its slot leaves the control without effect.
    BuildForm();
    // Bound by name before InitWidgets gives the paging buttons their style names.
    QMetaObject::connectSlotsByName(this);
    InitWidgets();
    m_bEditable = true;
    m_bRefreshLater = false;
    m_lLibId = -1;
    // Connected last, as an event may query at once and needs the model and the tree in place.
    ServiceEvents::Connect(this, {EVENT_GROUP_VEHICLE_LIB, EVENT_GROUP_VEHICLE_TASK}, &VehicleLibForm::OnReportEvent);
}

// Members such as m_listVehicle are destroyed before the base class deletes the child widgets.
// Detaching the model and the delegate first keeps the view from reading a list that is gone.
VehicleLibForm::~VehicleLibForm()
{
    tableView->setItemDelegate(nullptr);
    tableView->setModel(nullptr);
}

// Creates and places the widgets and gives them their object names; the model, the filter contents
// and the explicit connections follow in InitWidgets.
void VehicleLibForm::BuildForm()
{
    setObjectName(QStringLiteral("VehicleLibForm"));
    resize(1289, 638);
    auto* main = Boxes::H(this, 10, QMargins(0, 0, 0, 0), "horizontalLayout_3");

    auto* left = new QFrame(this);
    left->setFixedWidth(250);
    auto* leftLayout = Boxes::V(left, 0, QMargins(0, 0, 0, 0));
    auto* title = new QPushButton(tr("Vehicle Library"), left);
    oLibList = Named<VehicleLibList>("oLibList", left);
    leftLayout->addWidget(title);
    leftLayout->addWidget(oLibList, 1);
    main->addWidget(left);
    left->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    title->setObjectName(QStringLiteral("PanelCtrl"));

    auto* right = Boxes::V(nullptr, 10, Boxes::kStyleMargins, "verticalLayout_2");
    main->addLayout(right, 1);

    auto* frame_3 = Named<QFrame>("frame_3", this);
    auto* grid = Boxes::Grid(frame_3, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0), "gridLayout");
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);
    auto label = [&](const char* szName, const QString& strText) {
        auto* l = Named<QLabel>(szName, strText, frame_3);
        return l;
    };
    auto combo = [&](const char* szName, int nMinWidth) {
        auto* c = Named<CustomBaseComboBox>(szName, frame_3);
        if (nMinWidth > 0)
            c->setMinimumWidth(nMinWidth);
        return c;
    };
    grid->addWidget(label("label", tr("Plate No.")), 0, 0);
    auto* plate = Boxes::H(nullptr, 5);
    comb_Type = combo("comb_Type", 60);
    edit_vehicleId = Named<QLineEdit>("edit_vehicleId", frame_3);
    edit_vehicleId->setMinimumWidth(100);
    // Behind the province choice, under the same label.
    edit_vehicleId->setAccessibleName(tr("Plate No."));
    plate->addWidget(comb_Type);
    plate->addWidget(edit_vehicleId, 1);
    grid->addLayout(plate, 0, 1);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed), 0, 2);
    grid->addWidget(label("label_3", tr("Plate Type")), 0, 3);
    comb_PlateType = combo("comb_PlateType", 120);
    grid->addWidget(comb_PlateType, 0, 4);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed), 0, 5);
    label_2 = label("label_2", tr("Vehicle Type"));
    grid->addWidget(label_2, 0, 6);
    comb_VehType = combo("comb_VehType", 120);
    grid->addWidget(comb_VehType, 0, 7);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding), 0, 8);
    grid->addWidget(label("label_4", tr("Vehicle Color")), 1, 0);
    comb_VehColor = combo("comb_VehColor", 0);
    grid->addWidget(comb_VehColor, 1, 1);
    grid->addWidget(label("label_5", tr("Plate Color")), 1, 3);
    comb_PlateColor = combo("comb_PlateColor", 120);
    grid->addWidget(comb_PlateColor, 1, 4);
    auto* buttons = new QHBoxLayout;
    btnQuery = Named<CustomMainBtn>("btnQuery", frame_3);
    btnQuery->setText(tr("Search"));
    btnReset = Named<CustomComBtn>("btnReset", frame_3);
    btnReset->setText(tr("Reset"));
    buttons->addWidget(btnQuery);
    buttons->addWidget(btnReset);
    grid->addLayout(buttons, 1, 9);
    right->addWidget(frame_3);

    line = Named<QFrame>("line", this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    right->addWidget(line);

    frame_4 = Named<QFrame>("frame_4", this);
    auto* bar = Boxes::H(frame_4, 6, QMargins(0, 0, 0, 0), "frame");
    // Takes three consecutive picture ids from nIcon on: 12 stands for 12, 13 and 14. With -1 no
    // ids are passed and the caller sets the icon afterwards. The new button is stored in the
    // member given as p.
    auto tool = [&](CustomIconBtn*& p, const char* szName, const QString& strText, int nIcon, int nWidth) {
        p = MakeToolbarButton(frame_4, szName, strText, nIcon, nIcon < 0 ? -1 : nIcon + 1, nIcon < 0 ? -1 : nIcon + 2);
        p->setMinimumWidth(nWidth);
        p->setMaximumHeight(30);
        bar->addWidget(p);
    };
    tool(btnBatchAdd, "btnBatchAdd", tr("Batch Add"), 12, 80);
    tool(btnDel, "btnDel", tr("Delete"), 18, 80);
    tool(btnWipeIn, "btnWipeIn", tr("Assign"), -1, 80);
    btnWipeIn->SetIconFiles(QStringLiteral(":/pic/button/divide_normal.png"), QStringLiteral(":/pic/button/divide_active.png"), QString());
    tool(btnRemove, "btnRemove", tr("Remove"), -1, 80);
    btnRemove->SetIconFiles(QStringLiteral(":/pic/button/cancel_normal.png"), QStringLiteral(":/pic/button/cancel_active.png"), QString());
    // Pictures by style id follow a skin switch; by file they would not.
    tool(btnImport, "btnImport", tr("Import"), 29, 100);
    tool(btnBatchExport, "btnBatchExport", tr("Export"), -1, 80);
    // These three ids are not consecutive, so the button is made with -1 and gets them here.
    btnBatchExport->SetIconIds(487, 488, 671);
    tool(btnDownload, "btnDownload", tr("Download Template"), 32, 100);
    bar->addStretch();
    right->addWidget(frame_4);

    auto* frame_2 = Named<QFrame>("frame_2", this);
    auto* tableLayout = Boxes::H(frame_2, 0, QMargins(0, 0, 0, 0));
    tableView = Named<VehicleLibMemberViewEx>("tableView", frame_2);
    tableView->setIconSize(QSize(24, 24));
    tableLayout->addWidget(tableView);
    right->addWidget(frame_2, 1);

    auto* frameRightB = Named<QFrame>("frameRightB", this);
    auto* paging = Boxes::H(frameRightB, 6, QMargins(9, 9, 9, 9), "horizontalLayout_16");
    paging->addStretch();
    labelTotal = Named<QLabel>("labelTotal", frameRightB);
    paging->addWidget(labelTotal);
    paging->addSpacing(40);
    perPageNumberCombo = Named<CustomBaseComboBox>("perPageNumberCombo", frameRightB);
    perPageNumberCombo->setMaximumWidth(50);
    paging->addWidget(perPageNumberCombo);
    auto* perPage = Named<QLabel>("label_10", tr("Per Page"), frameRightB);
    paging->addWidget(perPage);
    paging->addSpacing(40);
    auto* nav = Boxes::H(nullptr, 2);
    auto navButton = [&](const char* szName) {
        auto* b = Named<QPushButton>(szName, frameRightB);
        nav->addWidget(b);
        return b;
    };
    homeBtn = navButton("homeBtn");
    prevBtn = navButton("prevBtn");
    nextBtn = navButton("nextBtn");
    lastBtn = navButton("lastBtn");
    paging->addLayout(nav);
    paging->addSpacing(15);
    pageEdit = Named<CustomEdit>("pageEdit", frameRightB);
    pageEdit->setMinimumWidth(40);
    pageEdit->setAccessibleName(tr("Page"));
    pageEdit->setMaximumWidth(60);
    paging->addWidget(pageEdit);
    totalNumberLable = Named<QLabel>("totalNumberLable", QStringLiteral("/1"), frameRightB);
    totalNumberLable->setMinimumWidth(30);
    paging->addWidget(totalNumberLable);
    paging->addStretch();
    right->addWidget(frameRightB);
}

// Gives the built widgets their contents, attaches model and delegate, and makes the connections
// that do not go by name.
void VehicleLibForm::InitWidgets()
{
    labelTotal->setText(tr("Total %1").arg(0));
    homeBtn->setToolTip(tr("First Page"));
    prevBtn->setToolTip(tr("Previous Page"));
    nextBtn->setToolTip(tr("Next Page"));
    lastBtn->setToolTip(tr("Last Page"));
    for (CustomBaseComboBox* c : {comb_Type, comb_PlateType, comb_VehColor, comb_PlateColor})
        c->setView(new QListView(c));
    // PerPage reads the page size from the entry's text, so each entry must be a plain number.
    for (const char* n : {"16", "24", "32"})
        perPageNumberCombo->addItem(QLatin1String(n));
    perPageNumberCombo->setCurrentIndex(0);
    // The type filter is hidden but still filled. It stays on "All" and so adds no condition to a
    // query.
    label_2->hide();
    comb_VehType->hide();
    // Accepts any whole number, zero and negative ones included; OnCurrentPageChanged brings the
    // value into range.
    pageEdit->setValidator(new QIntValidator(pageEdit));
    pageEdit->setText(QStringLiteral("1"));

    // The model keeps the address of m_listVehicle. The list's contents may be replaced, the list
    // object itself may not.
    m_pModel = new VehicleLibMemeberModel(tableView, &m_listVehicle, this);
    tableView->setModel(m_pModel);
    m_pDelegate = new VehicleLibMemberDelegate(tableView, this);
    tableView->setItemDelegate(m_pDelegate);
    QHeaderView* header = tableView->horizontalHeader();
    header->resizeSection(VehicleLibMemeberModel::ColCheck, 40);
    for (int c = VehicleLibMemeberModel::ColPlate; c <= VehicleLibMemeberModel::ColVehicleColor; ++c)
        header->resizeSection(c, 150);
    header->resizeSection(VehicleLibMemeberModel::ColStatus, 150);
    header->setStretchLastSection(true);
    InitQueryCond(true);

    connect(m_pModel, &ModelEx::AllCheckedChanged, tableView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(header, &QHeaderView::sectionPressed, this, &VehicleLibForm::OnCheckAll);
    connect(tableView, &VehicleLibMemberViewEx::signalEdit, this, &VehicleLibForm::OnEditMember);
    connect(tableView, &VehicleLibMemberViewEx::signalDel, this, &VehicleLibForm::OnDelMember);
    // Nothing acts on libraries the tree could not read.
    oLibList->Unread()->Guard({btnBatchAdd, btnDel, btnWipeIn, btnRemove, btnImport, btnBatchExport});
    connect(oLibList, &VehicleLibList::query_lib, this, &VehicleLibForm::OnQueryLib);
    connect(oLibList, &VehicleLibList::sig_del_lib, this, &VehicleLibForm::slot_OnDelLib);
    connect(pageEdit, &QLineEdit::editingFinished, this, &VehicleLibForm::OnCurrentPageChanged);
    homeBtn->setObjectName(QStringLiteral("FirstPage"));
    prevBtn->setObjectName(QStringLiteral("PrevPage"));
    nextBtn->setObjectName(QStringLiteral("NextPage"));
    lastBtn->setObjectName(QStringLiteral("LastPage"));
    UpdatePageInfo();
}

// With false, only puts the filters back to empty and "All". With true, asks the service for
// provinces and edition again and rebuilds the filters, which InitPage also does later on, so each
// step must stand being repeated.
void VehicleLibForm::InitQueryCond(bool bInit)
{
    if (!bInit) {
        edit_vehicleId->clear();
        for (CustomBaseComboBox* c : {comb_Type, comb_VehType, comb_PlateType, comb_VehColor, comb_PlateColor})
            c->setCurrentIndex(0);
        return;
    }
    std::list<std::string> provinces;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleGetPlateProvince(provinces) : kSvcMissing;
    // A failed read is reported but does not end the set-up; the code lists below are filled
    // either way.
    if (rc != SVC_OK)
        ShowSvcError(rc);
    CDeviceVerInfo version;
    if (const int versionRc = svc ? svc->GetDevVersion(version) : kSvcMissing)
        ShowSvcError(versionRc);
    // A line edit does not delete a validator that is replaced, and this one is its child, so
    // without the delete one more would pile up with each call. It is detached before it is
    // deleted; on the first run there is none and deleting null does nothing.
    const QValidator* old = edit_vehicleId->validator();
    edit_vehicleId->setValidator(nullptr);
    delete old;
    if (version.nInternational != 0) {
        // BuildQueryCond tests this hidden state and then leaves the province out of the plate.
        comb_Type->hide();
        edit_vehicleId->setMaxLength(kInternationalPlateLength);
        edit_vehicleId->setStyleSheet(QString());
    } else {
        comb_Type->show();
        edit_vehicleId->setMaxLength(kDomesticPlateLength);
        // One letter followed by at most six letters or digits: "A" and "A12345" fit, while a
        // plate starting with a digit is refused as it is typed.
        edit_vehicleId->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$")), edit_vehicleId));
        edit_vehicleId->setStyleSheet(QStringLiteral("text-transform: uppercase"));
    }
    comb_Type->clear();
    // "All" must stay at index 0, since BuildQueryCond takes any higher index for a province.
    comb_Type->addItem(tr("All"));
    for (const std::string& p : provinces)
        comb_Type->addItem(QString::fromStdString(p));
    FillCodes(comb_VehType, 28, &VehicleForm::GetVehicleTypeText);
    FillCodes(comb_PlateColor, 19, &VehicleForm::GetPlateColorText);
    FillCodes(comb_VehColor, 19, &VehicleForm::GetVehicleColorText);
    FillCodes(comb_PlateType, 22, &VehicleForm::GetPlateTypeText);
}

// Returns the form to the state with no library chosen, then reloads the tree and the filters.
void VehicleLibForm::InitPage()
{
    m_listVehicle.clear();
    m_nCurPage = 1;
    m_nTotal = 0;
    m_nPageCount = 1;
    m_lLibId = -1;
    // No query starts from here: the combo's slot is bound to activated, which Qt emits for a
    // choice by the user and not for setCurrentIndex.
    perPageNumberCombo->setCurrentIndex(0);
    pageEdit->setText(QStringLiteral("1"));
    totalNumberLable->setText(QStringLiteral("/1"));
    labelTotal->setText(tr("Total %1").arg(0));
    // Reads the page number from pageEdit, so it has to follow the setText above.
    UpdatePageInfo();
    ClearChecked();
    oLibList->InitTree();
    InitQueryCond(true);
}

// With false, the form serves for choosing vehicles: toolbar and operation column disappear, and
// ConfirmDropSelection begins to ask before checked rows are lost. A later call with true sets the
// flag but does not show the hidden parts again.
void VehicleLibForm::SetEditable(bool bEditable)
{
    m_bEditable = bEditable;
    if (bEditable)
        return;
    line->hide();
    frame_4->hide();
    tableView->setColumnHidden(VehicleLibMemeberModel::ColOperation, true);
}

// Returns whole records in table order, taken from the loaded page only.
void VehicleLibForm::GetCheckedVehicles(QList<CVehicleInfo>& listVehicle) const
{
    listVehicle.clear();
    for (const CVehicleInfo& v : m_listVehicle)
        if (m_pModel->IsChecked(v.lVehicleId))
            listVehicle.append(v);
}

void VehicleLibForm::ClearChecked()
{
    m_pModel->ClearChecked();
    m_pModel->RefreshAll();
}

QList<COMMON_ID> VehicleLibForm::CheckedIds() const
{
    QList<COMMON_ID> ids;
    for (qint64 id : m_pModel->Checked())
        ids.append(id);
    return ids;
}

// Turns the filters into query conditions; a filter left empty or on "All" adds none. Only the
// plate is matched by "contains", the codes must be equal.
void VehicleLibForm::BuildQueryCond(CAlarmQueryCond& oCond) const
{
    QString plate;
    // Tests isHidden() and not isVisible(), which would also be false while the form itself is not
    // on screen, and the province would be lost.
    if (!comb_Type->isHidden() && comb_Type->currentIndex() > 0)
        plate = comb_Type->currentText();
    // The province goes in front of the typed text: with province P chosen and "a12" typed, the
    // condition is "PA12".
    plate += edit_vehicleId->text().toUpper();
    if (!plate.isEmpty())
        oCond.listItem.emplace_back(kPlateItem, kContains, plate.toStdString());
    // Pairs each query item number with the combo that supplies its code.
    const std::pair<int, CustomBaseComboBox*> codes[] = {
        {21, comb_VehType}, {22, comb_PlateColor}, {23, comb_PlateType}, {24, comb_VehColor}};
    for (const auto& c : codes) {
        const QVariant data = c.second->currentData();
        // Skips a combo with nothing selected, an entry without data, and "All", whose value is
        // -1. Code 0 is a real value and does become a condition.
        if (c.second->currentIndex() >= 0 && data.isValid() && data.toInt() != -1)
            oCond.listItem.emplace_back(c.first, kEqual, std::to_string(data.toInt()));
    }
}

// Gives 0 when the combo has no numeric text, so UpdatePageInfo raises the value to 1 before
// dividing by it.
int VehicleLibForm::PerPage() const
{
    return perPageNumberCombo->currentText().toInt();
}

// Loads the rows from the zero-based offset nStart with the current filters. On failure it shows
// the error and returns false before touching total or rows. It updates neither the page controls
// nor the check marks; that is left to the callers.
bool VehicleLibForm::QueryPage(int nStart)
{
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    cond.nPageSize = PerPage();
    cond.nStartIndex = nStart;
    std::list<CVehicleInfo> list;
    int total = 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleQueryLib(cond, m_lLibId, total, list) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return false;
    }
    m_nTotal = total;
    m_listVehicle = QList<CVehicleInfo>(list.begin(), list.end());
    // The label counts from 1: with nStart 16, nine rows and a total of 25 it reads "17 - 25 Total
    // 25".
    if (m_listVehicle.isEmpty())
        labelTotal->setText(tr("Total %1").arg(0));
    else
        labelTotal->setText(tr("%1 - %2 Total %3").arg(nStart + 1).arg(nStart + m_listVehicle.size()).arg(m_nTotal));
    m_pModel->RefreshAll();
    return true;
}

void VehicleLibForm::QueryFirstPage()
{
    QueryPage(0);
}

// Loads the page whose number is in pageEdit, so callers set it first. Pages count from 1 and rows
// from 0: page 3 at 16 a page starts at row 32. The marks are dropped only after a successful
// load.
void VehicleLibForm::QueryCurrentPage()
{
    if (QueryPage(PerPage() * (pageEdit->text().toInt() - 1))) {
        UpdatePageInfo();
        ClearChecked();
    }
}

// Works out the page count from m_nTotal, takes the current page from pageEdit, and enables the
// buttons to match. It must therefore run after both have been set.
void VehicleLibForm::UpdatePageInfo()
{
    const int perPage = qMax(1, PerPage());
    // Rounds up: 33 vehicles at 16 a page give (33 + 15) / 16 = 3 pages. An empty result would
    // give 0 and is raised to 1, so the form shows "/1" and page 1 counts as the last page.
    m_nPageCount = (m_nTotal + perPage - 1) / perPage;
    if (m_nPageCount == 0)
        m_nPageCount = 1;
    totalNumberLable->setText(QStringLiteral("/%1").arg(m_nPageCount));
    m_nCurPage = pageEdit->text().toInt();
    homeBtn->setEnabled(m_nCurPage != 1);
    prevBtn->setEnabled(m_nCurPage != 1);
    nextBtn->setEnabled(m_nCurPage != m_nPageCount);
    lastBtn->setEnabled(m_nCurPage != m_nPageCount);
}

// Shows a library from its first page. A click in the tree, Search and the reload after an event
// all come through here, so a reload also returns to page 1.
void VehicleLibForm::OnQueryLib(COMMON_ID lLibId)
{
    // Asked before anything changes, so a refusal keeps the library, the rows and the marks.
    if (!ConfirmDropSelection())
        return;
    pageEdit->setText(QStringLiteral("1"));
    totalNumberLable->setText(QStringLiteral("/1"));
    m_lLibId = lLibId;
    m_nTotal = 0;
    // -1 means that no library is chosen: the table is emptied without asking the service.
    if (lLibId == -1) {
        m_listVehicle.clear();
        m_pModel->RefreshAll();
        labelTotal->setText(tr("Total %1").arg(0));
        UpdatePageInfo();
    } else {
        QueryFirstPage();
        UpdatePageInfo();
        // The root library offers Assign but not Remove, as there is no assignment to undo in it;
        // the other libraries offer Remove.
        if (lLibId == kRootLibrary) {
            btnWipeIn->show();
            btnRemove->hide();
        } else {
            btnRemove->show();
        }
    }
    ClearChecked();
}

// Comes before each step by the user that replaces the rows. An editable form answers true at
// once; one used for choosing asks when rows are checked, because loading other rows clears the
// marks. False means that the caller must leave everything as it is.
bool VehicleLibForm::ConfirmDropSelection()
{
    if (m_bEditable)
        return true;
    QList<CVehicleInfo> checked;
    GetCheckedVehicles(checked);
    if (checked.isEmpty())
        return true;
    return MyMessagBox::ShowMessage(MSGBOX_OK_CANCEL,
                                    tr("The selected vehicle(s) are not added to the monitoring list. Do you want to cancel "
                                       "the selection and continue the current operation?"))
           == 1;
}

bool VehicleLibForm::AskInUse()
{
    return MyMessagBox::ShowMessage(MSGBOX_YES_NO,
                                    tr("This library is already in use, and operations (add, delete, import, remove) to its "
                                       "member(s)  will affect the related monitoring task(s). Continue?"))
           == 1;
}

// Without a service it returns true: the operation then goes on and reports the missing service
// itself.
bool VehicleLibForm::ConfirmInUse()
{
    CServiceManager* svc = Svc();
    if (!svc || !svc->isVehicleLibMonitor(m_lLibId))
        return true;
    return AskInUse();
}

void VehicleLibForm::on_homeBtn_clicked()
{
    if (!ConfirmDropSelection())
        return;
    pageEdit->setText(QStringLiteral("1"));
    QueryCurrentPage();
}

void VehicleLibForm::on_prevBtn_clicked()
{
    // The button is enabled by m_nCurPage, while the step starts from the text in pageEdit, so the
    // lower limit is tested on the text again.
    if (!ConfirmDropSelection() || pageEdit->text().toInt() < 2)
        return;
    pageEdit->setText(QString::number(pageEdit->text().toInt() - 1));
    QueryCurrentPage();
}

void VehicleLibForm::on_nextBtn_clicked()
{
    if (!ConfirmDropSelection() || pageEdit->text().toInt() >= m_nPageCount)
        return;
    pageEdit->setText(QString::number(pageEdit->text().toInt() + 1));
    QueryCurrentPage();
}

void VehicleLibForm::on_lastBtn_clicked()
{
    if (!ConfirmDropSelection())
        return;
    pageEdit->setText(QString::number(m_nPageCount));
    QueryCurrentPage();
}

void VehicleLibForm::on_perPageNumberCombo_activated(int nIndex)
{
    Q_UNUSED(nIndex);
    if (!ConfirmDropSelection())
        return;
    // The same page number would mean other rows with a new page size and may not exist any more:
    // 33 vehicles have a page 3 at 16 a page, but only two pages at 24.
    pageEdit->setText(QStringLiteral("1"));
    // No library chosen: nothing to page through.
    if (m_lLibId == -1) {
        UpdatePageInfo();
        return;
    }
    QueryCurrentPage();
}

// Forces the typed number into 1 to m_nPageCount: 0 becomes 1, and 99 of 5 pages becomes 5.
void VehicleLibForm::OnCurrentPageChanged()
{
    int page = pageEdit->text().toInt();
    if (page <= 0)
        page = 1;
    if (page > m_nPageCount)
        page = m_nPageCount;
    pageEdit->setText(QString::number(page));
    // editingFinished comes on Enter and also when the field loses focus. Comparing with the page
    // already shown keeps the second signal from loading it again and clearing the marks.
    if (page != m_nCurPage && m_lLibId != -1) {
        if (!ConfirmDropSelection()) {
            // Puts back the page still shown, since the typed number was not followed.
            pageEdit->setText(QString::number(m_nCurPage));
            return;
        }
        QueryCurrentPage();
    }
}

// Queries the same library again; the filters are read afresh in BuildQueryCond.
void VehicleLibForm::on_btnQuery_clicked()
{
    OnQueryLib(m_lLibId);
}

void VehicleLibForm::on_btnReset_clicked()
{
    if (!ConfirmDropSelection())
        return;
    InitQueryCond(false);
    // Reset searches nothing: the rows of the old filter go too, so the
    // table never shows a result that Search and Export no longer mean.
    m_listVehicle.clear();
    m_nTotal = 0;
    pageEdit->setText(QStringLiteral("1"));
    labelTotal->setText(tr("Total %1").arg(0));
    UpdatePageInfo();
    ClearChecked();
}

void VehicleLibForm::OnCheckAll(int nColumn)
{
    if (nColumn == VehicleLibMemeberModel::ColCheck)
        m_pModel->CheckAll();
}

// ---- Member operations

void VehicleLibForm::on_btnBatchAdd_clicked()
{
    if (!ConfirmInUse())
        return;
    // Mode 1 adds vehicles. The result of exec() is not needed: vehicles saved with Next are in
    // the library even if the dialog is then cancelled, and the table follows through the
    // service's events.
    VehicleLibBatchAddDlg dlg(CVehicleInfo(), 1, m_lLibId, nullptr);
    dlg.exec();
}

// Runs one batch call on the checked vehicles: asks if the library is in use, collects the ids,
// calls, and shows the outcome. fnCall is called only when there is a service, so it need not test
// the pointer.
void VehicleLibForm::BatchOnChecked(
    const std::function<int(CServiceManager*, std::list<long long>&, std::list<CBatchTaskResult>&)>& fnCall)
{
    if (!ConfirmInUse())
        return;
    const QList<COMMON_ID> ids = CheckedIds();
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one image."));
        return;
    }
    std::list<long long> list = ToStd(ids);
    std::list<CBatchTaskResult> results = Prefilled(ids);
    CServiceManager* svc = Svc();
    const int rc = svc ? fnCall(svc, list, results) : kSvcMissing;
    // rc speaks for the call as a whole; when it succeeded, the pop-up shows how each vehicle
    // fared.
    if (rc != SVC_OK)
        ShowSvcError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void VehicleLibForm::on_btnDel_clicked()
{
    // An in-use library asks before anything else, also with nothing checked.
    CServiceManager* svc = Svc();
    // Kept for ConfirmDelete, so the in-use warning is not shown twice. A missing service counts
    // as in use, unlike in ConfirmInUse.
    const bool libraryInUse = !svc || svc->isVehicleLibMonitor(m_lLibId);
    if (libraryInUse && !AskInUse())
        return;
    const QList<COMMON_ID> ids = CheckedIds();
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one image."));
        return;
    }
    if (!ConfirmDelete(ids, libraryInUse))
        return;
    std::list<long long> list = ToStd(ids);
    std::list<CBatchTaskResult> results = Prefilled(ids);
    const int rc = svc ? svc->BatchVehicleDelete(list, results) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
}

// Searches only the loaded page. That is enough for its callers, whose ids come from the checked
// rows or from one row of this page.
bool VehicleLibForm::AnyInMonitor(const QList<COMMON_ID>& listIds) const
{
    for (const CVehicleInfo& v : m_listVehicle)
        if (v.nInMonitor && listIds.contains(v.lVehicleId))
            return true;
    return false;
}

// Asks whether to delete and, where monitoring is affected, also the in-use question; both need a
// yes. bInUseAsked tells that the user has already agreed to the second one.
bool VehicleLibForm::ConfirmDelete(const QList<COMMON_ID>& listIds, bool bInUseAsked)
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
        return false;
    if (bInUseAsked)
        return true;
    // Deleting a vehicle takes it out of every library, the monitored ones
    // too: a vehicle "In Use" weighs as much as an in-use library.
    CServiceManager* svc = Svc();
    if (!svc || svc->isVehicleLibMonitor(m_lLibId) || AnyInMonitor(listIds))
        return AskInUse();
    return true;
}

void VehicleLibForm::on_btnWipeIn_clicked()
{
    if (CheckedIds().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    VehicleWipeInDlg dlg(m_lLibId, nullptr);
    // When the signal carries no vehicles, the slot takes the checked ones, which is why at least
    // one must be checked before the dialog opens.
    connect(&dlg, &VehicleWipeInDlg::sig_BatchWipeIn, this, &VehicleLibForm::slot_OnWipeVehicleLib);
    dlg.exec();
}

// Unlike a deletion, which passes the ids alone, this call also names the current library that the
// vehicles are taken out of.
void VehicleLibForm::on_btnRemove_clicked()
{
    BatchOnChecked([this](CServiceManager* svc, std::list<long long>& list, std::list<CBatchTaskResult>& results) {
        return svc->VehicleWipeInfoCancel(list, m_lLibId, results);
    });
}

void VehicleLibForm::on_btnImport_clicked()
{
    CServiceManager* svc = Svc();
    // An import into a monitored library is refused outright, whereas the other operations only
    // ask.
    if (svc && svc->isVehicleLibMonitor(m_lLibId)) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("This vehicle library is in use for monitoring and cannot be edited."));
        return;
    }
    VehicleImportDlg dlg(m_lLibId, this);
    connect(&dlg, &VehicleImportDlg::download_template, this, &VehicleLibForm::on_btnDownload_clicked);
    // Lets the dialog hold back the reloads caused by the import's own events and ask for one at
    // the end.
    connect(&dlg, &VehicleImportDlg::RefreshLater, this, &VehicleLibForm::OnRefreshLater);
    // The signal passes its lists by reference, so the slot has to finish before the emitter goes
    // on. A direct call ensures that, on whichever thread emits.
    connect(&dlg, &VehicleImportDlg::sig_BatchWipeIn, this, &VehicleLibForm::slot_OnWipeVehicleLib, Qt::DirectConnection);
    dlg.exec();
}

void VehicleLibForm::OnEditMember(int nRow)
{
    // The row comes from the view, so it is checked against the list before at(), which needs a
    // valid index.
    if (nRow < 0 || nRow >= m_listVehicle.size())
        return;
    // Mode 0 edits. The dialog copies what it needs from the record while it is constructed, so a
    // reload of m_listVehicle while it is open does no harm to it.
    VehicleLibBatchAddDlg dlg(m_listVehicle.at(nRow), 0, m_lLibId, nullptr);
    dlg.exec();
}

void VehicleLibForm::OnDelMember(int nRow)
{
    if (nRow < 0 || nRow >= m_listVehicle.size())
        return;
    // The id is copied before the questions, because an event handled while a message box is open
    // can reload the list and move the rows.
    const COMMON_ID id = m_listVehicle.at(nRow).lVehicleId;
    if (!ConfirmDelete({id}, false))
        return;
    std::list<long long> list{id};
    std::list<CBatchTaskResult> results = Prefilled({id});
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->BatchVehicleDelete(list, results) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// Assigns vehicles to libraries and completes whichever list is empty. No vehicles means the
// checked ones; vehicles without a library go to the current one. The lists are the sender's own,
// so it sees what was filled in.
void VehicleLibForm::slot_OnWipeVehicleLib(QList<COMMON_ID>& listVehicle, QList<COMMON_ID>& listLib)
{
    if (listVehicle.isEmpty()) {
        listVehicle = CheckedIds();
    } else if (listLib.isEmpty()) {
        // With the root library as target there is nothing to assign, so no call is made.
        if (m_lLibId == kRootLibrary)
            return;
        // If no library is chosen, listLib stays empty and the loop below does not run.
        if (m_lLibId != -1)
            listLib.append(m_lLibId);
    }
    CServiceManager* svc = Svc();
    for (COMMON_ID lib : listLib) {
        // Made anew for each library, because the call takes both lists by non-const reference and
        // one library's outcome must not carry over to the next.
        std::list<long long> list = ToStd(listVehicle);
        std::list<CBatchTaskResult> results = Prefilled(listVehicle);
        const int rc = svc ? svc->VehicleWipeVehicleInfo(list, lib, results) : kSvcMissing;
        // A failure is shown and the loop goes on with the remaining libraries. The results are
        // copied into the lambda, since it runs after this loop has moved on.
        if (rc != SVC_OK) {
            // May run on the import's worker: the pop-up is the GUI thread's.
            QMetaObject::invokeMethod(
                qApp, [results] { PopInfo::GetInstance()->ShowBatchResult(results, false); }, Qt::QueuedConnection);
        }
    }
}

void VehicleLibForm::slot_OnDelLib(COMMON_ID lLibId)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    int rc = SVC_OK;
    if (lLibId == kRootLibrary) {
        // The root library is deleted together with its vehicles (flag 1), with no question asked
        // here.
        rc = svc->VehicleDeleteLib(kRootLibrary, 1);
    } else {
        CVehicleLibInfo lib;
        rc = svc->VehicleGetLibInfo(lLibId, lib);
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return;
        }
        // An empty library goes without a question. Otherwise Yes deletes the vehicles too, and
        // any other answer deletes just the library and keeps them; it does not cancel the
        // deletion.
        int withVehicles = 1;
        if (lib.nMemberCount != 0)
            withVehicles = MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you also want to delete all the vehicles in the library?")) == 1 ? 1 : 0;
        rc = svc->VehicleDeleteLib(lLibId, withVehicles);
    }
    if (rc != SVC_OK)
        ShowSvcError(rc);
}


// Reloads the table when an event concerns what it shows. Each reload goes through OnQueryLib, so
// it starts at page 1 and, in a form used for choosing, may ask about checked rows first.
void VehicleLibForm::OnReportEvent(const SvcEvent& ev)
{
    // Events arriving now are dropped, not stored; OnRefreshLater makes up for them with a single
    // reload.
    if (m_bRefreshLater)
        return;
    static const std::list<CVehicleEventItem> kNone;
    // An event may carry no items. The empty list is static so that the reference stays valid and
    // the loops below need no null test.
    const std::list<CVehicleEventItem>& list = ev.VehicleItems() ? *ev.VehicleItems() : kNone;
    auto reload = [this] { OnQueryLib(m_lLibId); };
    switch (ev.Type()) {
    case SVC_EVENT_VEHICLE_TASKS_CHANGED:
        reload();
        break;
    case SVC_EVENT_VEHICLE_LIBRARIES_CHANGED:
        for (const CVehicleEventItem& item : list) {
            // Only a change to the library on show matters; changes to others leave the table
            // alone.
            if (item.lId == m_lLibId) {
                reload();
                break;
            }
        }
        break;
    case SVC_EVENT_VEHICLES_CHANGED:
        // With 0 here the items are not looked at and the table is reloaded in any case.
        if (ev.Param2() == 0) {
            reload();
            break;
        }
        for (const CVehicleEventItem& item : list) {
            for (const CVehicleInfo& v : m_listVehicle) {
                if (v.lVehicleId == item.lId) {
                    // The reload replaces m_listVehicle, which the inner loop is walking through,
                    // so the break has to follow at once.
                    reload();
                    break;
                }
            }
        }
        break;
    default:
        break;
    }
}

// OnRefreshLater(true) holds the reloads back. With (false, true) they are released and one runs
// at once, with (false, false) they are released and the table waits for the next event.
void VehicleLibForm::OnRefreshLater(bool bLater, bool bNow)
{
    m_bRefreshLater = bLater;
    if (bNow && !bLater)
        OnQueryLib(m_lLibId);
}
