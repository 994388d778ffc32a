#include "access/accessctrl_attendancedetail.h"
#include "core/txt_rc.h"
#include "core/form_parts.h"

#include "access/accessctrl_inoutrecord.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/recordkit.h"
#include "widgets/picture_enlarge.h"

#include "CommonUtil.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDetailRowHeight = 100;
const int kDetailPictureWidth = 80;
const int kDetailPhotoWidth = 120;
const char* const kDetailNoPhoto = ":/pic/bigbtn/no_facepic.png";

// A time of the row's day as read on its door's clock (the time base), as
// the instant the service searches.
std::string DetailDaySeconds(const CAttendanceRecord& oRecord, const char* szTime)
{
    const QDateTime t = QDateTime::fromString(QString::fromStdString(oRecord.strDate) + QLatin1String(szTime),
                                              QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return std::to_string(TxtRc::EventInstantOfShown(oRecord.lDoorId, t));
}

} // namespace

CAccessctrlAttendanceDetail::CAccessctrlAttendanceDetail(const CAttendanceRecord& oRecord, QWidget* parent)
    : DialogEx(parent), m_oRecord(oRecord)
{
    BuildForm();
    SetMaximizable(false);
    InitCtrl();
    widget_bottom->ResetPage(widget_bottom->GetPerPageNum());
    BuildQueryCond();
    RecordKit::CoverWhileSearching(this, this);
    QueryRecords();
    connect(widget_bottom, &CommonPageControlWdt::page_search, this, &CAccessctrlAttendanceDetail::OnPageChangeSearch);
}

CAccessctrlAttendanceDetail::~CAccessctrlAttendanceDetail() = default;

void CAccessctrlAttendanceDetail::BuildForm()
{
    setObjectName(QStringLiteral("CAccessctrlAttendanceDetail"));
    resize(897, 546);
    setWindowTitle(tr("In & Out Details"));
    SetTitle(tr("In & Out Details"));
    auto* outer = Boxes::V(this, 0, QMargins(0, 30, 0, 0));
    auto* row = Boxes::H(nullptr, 0, QMargins(20, 0, 20, 10));
    outer->addLayout(row);

    auto* left = Named<QFrame>("frame_left", this);
    left->setFrameShape(QFrame::NoFrame);
    auto* leftLayout = Boxes::V(left, 6, QMargins(0, 10, 0, 0));
    widget = Named<PictureEnlarge>("widget", left);
    widget->setFixedWidth(130);
    leftLayout->addWidget(widget);
    auto* grid = Boxes::Grid(nullptr, 6);
    auto label = [left](const char* szName, const QString& strText) {
        auto* l = Named<QLabel>(szName, strText, left);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    label_Name1 = label("label_Name1", QString());
    label_No1 = label("label_No1", QString());
    label_Dep1 = label("label_Dep1", QString());
    grid->addWidget(label("label_Name", tr("Name")), 0, 0);
    grid->addWidget(label_Name1, 0, 1);
    grid->addWidget(label("label_No", tr("Person No")), 1, 0);
    grid->addWidget(label_No1, 1, 1);
    grid->addWidget(label("label_Dep", tr("Department")), 2, 0);
    grid->addWidget(label_Dep1, 2, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    leftLayout->addLayout(grid);
    leftLayout->addStretch();

    auto* right = Named<QFrame>("frame_right", this);
    right->setFrameShape(QFrame::NoFrame);
    auto* rightLayout = Boxes::V(right, 10, QMargins(20, 10, 0, 0));
    tableWidget = Named<QTableWidget>("tableWidget", right);
    widget_bottom = Named<CommonPageControlWdt>("widget_bottom", right);
    rightLayout->addWidget(tableWidget, 1);
    rightLayout->addWidget(widget_bottom);
    row->addWidget(left, 1);
    row->addWidget(right, 5);
}

void CAccessctrlAttendanceDetail::InitCtrl()
{
    widget->ClearPicture();
    tableWidget->setColumnCount(6);
    tableWidget->setHorizontalHeaderLabels({tr("No."), tr("Date"), tr("Time"), tr("Device"), tr("Direction"), tr("Captured Photo")});
    tableWidget->setShowGrid(false);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The captured photo keeps its width when the dialog is made small.
    tableWidget->horizontalHeader()->setMinimumSectionSize(kDetailPictureWidth + 12);
    tableWidget->horizontalHeader()->setVisible(true);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->setEnabled(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget_bottom->SetPerPageMap({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    QPixmap placeholder;
    if (placeholder.load(QLatin1String(kDetailNoPhoto)))
        widget->SetPixMapFixedWidth(placeholder, kDetailPhotoWidth);
}

void CAccessctrlAttendanceDetail::BuildQueryCond()
{
    m_oCond.listItem.clear();
    using namespace RecordKit;
    AddItem(m_oCond, QueryKey::kTime, QueryOp::kAtLeast, DetailDaySeconds(m_oRecord, " 00:00:00"));
    AddItem(m_oCond, QueryKey::kTime, QueryOp::kAtMost, DetailDaySeconds(m_oRecord, " 23:59:59"));
    AddItem(m_oCond, QueryKey::kPersonId, QueryOp::kContains, m_oRecord.strPersonId);
    // The passes of the day in the order they happened.
    AddItem(m_oCond, QueryKey::kTime, QueryOp::kOldestFirst, std::string());
}

// A page of one person's passes from the record kit's worker.
struct AttendancePassAnswer
{
    int nCode = 0;
    unsigned int nTotal = 0;
    std::list<CAcsPersonInoutRrecord> listPage;
};

void CAccessctrlAttendanceDetail::QueryRecords()
{
    const CAlarmQueryCond cond = m_oCond;
    RecordKit::Search(
        this,
        [cond] {
            AttendancePassAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->AcsFindInoutRecord(cond, a.listPage, a.nTotal) : kSvcMissing;
            return a;
        },
        [this, cond](const AttendancePassAnswer& a) {
            if (a.nCode != SVC_OK) {
                ShowSvcError(a.nCode);
                return;
            }
            m_listPass = a.listPage;
            widget_bottom->SetPageInfo(static_cast<quint32>(cond.nStartIndex), static_cast<quint32>(m_listPass.size()), a.nTotal);
            ShowRecords();
        });
}

void CAccessctrlAttendanceDetail::ShowRecords()
{
    label_Name1->setText(QString::fromStdString(m_oRecord.strPersonName));
    label_No1->setText(QString::fromStdString(m_oRecord.strPersonId));
    label_Dep1->setText(QString::fromStdString(m_oRecord.strDepartment));
    QPixmap photo;
    if (m_listPass.empty() || !photo.loadFromData(m_listPass.front().oRegisterPic.baData) || photo.width() == 0)
        photo.load(QLatin1String(kDetailNoPhoto));
    widget->SetPixMapFixedWidth(photo, kDetailPhotoWidth);
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    int row = 0;
    for (const CAcsPersonInoutRrecord& p : m_listPass) {
        tableWidget->setRowCount(row + 1);
        tableWidget->setRowHeight(row, kDetailRowHeight);
        AddRecordRow(row, p);
        ++row;
    }
}

void CAccessctrlAttendanceDetail::AddRecordRow(int nRow, const CAcsPersonInoutRrecord& oPass)
{
    QString direction;
    AccessCtrlInoutRecord::GetDirectionText(oPass.nDirection, direction);
    const QStringList texts = {QString::number(nRow + 1), QString::fromStdString(m_oRecord.strDate),
                               TxtRc::GetEventTimeText(oPass.lDoorId, oPass.nPassTime, QStringLiteral("HH:mm:ss")),
                               QString::fromStdString(oPass.strDoorName), direction};
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(texts.at(c));
        item->setTextAlignment(Qt::AlignCenter);
        tableWidget->setItem(nRow, c, item);
    }
    tableWidget->setCellWidget(nRow, 5, InoutPictureCell(tableWidget, oPass.oCapturePic.baData, kDetailPictureWidth));
}

void CAccessctrlAttendanceDetail::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    m_oCond.nPageSize = static_cast<int>(ulPageNumber);
    m_oCond.nStartIndex = static_cast<int>(ulStartNum);
    QueryRecords();
}

QStringList CAccessctrlAttendanceDetail::LabelTexts() const
{
    return {label_Name1->text(), label_No1->text(), label_Dep1->text()};
}
