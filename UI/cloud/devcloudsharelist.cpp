/*
 * Lists the account's sharings and cancels one when its icon is pressed. The icon is no widget:
 * the delegate paints it and stores the cell's rectangle in the table, whose mouse handlers test
 * the pointer against that rectangle. A hit emits the row number, which DevCloudShareList uses as
 * an index into m_records, so rows and records must keep the same order and length.
 */
#include "devcloudsharelist.h"
#include "core/hidpi_pixmap.h"

#include "cloud/cloudrecords.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/tableviewex.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

namespace {

// Has to match the last of the six header labels. Columns 0 to 4 get items; this one gets none,
// and its icon comes from the delegate.
const int kOperationColumn = 5;

} // namespace

CloudShareTableWidgetEx::CloudShareTableWidgetEx(QWidget* parent) : CustomTableWdt(parent)
{
}

void CloudShareTableWidgetEx::mousePressEvent(QMouseEvent* event)
{
    CustomTableWdt::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // A row that was never painted yields a null rectangle. indexAt() has already settled the row,
    // so only x is tested: for a cell starting at 535 the hit range is 556 to 578.
    const QRect cell = m_iconCells.value(index.row());
    if (index.column() == kOperationColumn && event->pos().x() > cell.left() + 20 && event->pos().x() < cell.left() + 44) {
        // The row may be gone or stand for another sharing after the cancel, so the highlight must
        // not stay on its number.
        m_nHoverRow = -1;
        // The connected slot runs inside this emit and may rebuild the table, so the index must
        // not be used after it.
        emit sigCancelShare(index.row());
    }
}

void CloudShareTableWidgetEx::mouseMoveEvent(QMouseEvent* event)
{
    CustomTableWdt::mouseMoveEvent(event);
    m_nHoverRow = -1;
    if (!currentIndex().isValid())
        setCursor(Qt::ArrowCursor);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const QRect cell = m_iconCells.value(index.row());
    const QPoint p = event->pos();
    if (index.column() == kOperationColumn && p.x() > cell.left() + 20 && p.x() < cell.left() + 44 && p.y() > cell.top()
        && p.y() < cell.bottom()) {
        setCursor(Qt::PointingHandCursor);
        m_nHoverRow = index.row();
        // Repaints just this cell, so that the delegate reads the new hover row and draws the
        // highlight.
        viewport()->update(visualRect(index));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

CloudShareDelegate::CloudShareDelegate(CloudShareTableWidgetEx* pTable, QObject* pParent)
    : NoFocusDelegate(nullptr, pParent), m_pTable(pTable)
{
}

void CloudShareDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class goes first, so that the icon lies on top of the cell's background.
    NoFocusDelegate::paint(pPainter, option, index);
    if (index.column() != kOperationColumn || !index.isValid())
        return;
    m_pTable->SetIconCell(index.row(), option.rect);
    const QRect r = option.rect;
    // Centres the icon box vertically. For a row with top 60 and height 30, bottom() is 89, so y0
    // is 60 + (29 - 23) / 2 = 63 and the box ends at 86, with 3 pixels free on either side.
    const int y0 = r.top() + (r.bottom() - r.top() - 23) / 2;
    const int x0 = r.left() + 20;
    StyleSheet* style = StyleSheet::GetInstance();
    int picture = 68;
    if (m_pTable->HoverRow() == index.row()) {
        // The view uses the same painter for other cells, so the pen and brush must not leak out.
        pPainter->save();
        pPainter->setPen(QPen(style->GetColor(STYLE_CHECK_BORDER), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        pPainter->setBrush(QBrush(style->GetColor(STYLE_CHECK_FILL), Qt::SolidPattern));
        pPainter->drawRect(QRect(QPoint(x0, y0), QPoint(r.left() + 43, y0 + 23)));
        pPainter->restore();
        picture = 69;
    }
    pPainter->drawPixmap(x0, y0, HiDpi::Pixmap(style->GetStyle(picture), pPainter));
}

DevCloudShareList::DevCloudShareList(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareList"));
    setWindowTitle(tr("My Sharing Records"));
    resize(713, 318);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 22, 0, 0);
    outer->addSpacing(30);
    m_pTable = new CloudShareTableWidgetEx(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setColumnCount(6);
    m_pTable->SetHeaderLabels({tr("Device Name"), tr("Share To"), tr("User Permissions"), tr("Valid Until"), tr("Description"),
                               tr("Operation")});
    const int widths[] = {100, 80, 110, 125, 120};
    for (int i = 0; i < 5; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    // A view does not take ownership of its delegate; the dialog as parent deletes it.
    m_pTable->setItemDelegate(new CloudShareDelegate(m_pTable, this));
    outer->addWidget(m_pTable, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    auto* close = new CustomComBtn(bottom);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setText(tr("Close"));
    buttons->addWidget(close);
    outer->addWidget(bottom);

    connect(m_pTable, &CloudShareTableWidgetEx::sigCancelShare, this, &DevCloudShareList::UnCloudShareDevice);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(close);
    // Comes last because it needs the finished table; the records are read before the dialog is
    // first shown.
    RefreshList();
}

void DevCloudShareList::RefreshList()
{
    // Rows and records are emptied together before the service is asked, so a failed call does not
    // leave old sharings on show.
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_records.clear();
    std::list<CShareDevInfo> list;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->MyCloudGetShareList(list) : kSvcMissing)
        ShowSvcError(rc);
    for (const CShareDevInfo& info : list) {
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        const QString cells[] = {CloudText(info.strDevName), CloudText(info.strShareTo), CloudText(info.strUserRights),
                                 CloudText(CCommonUtil::GetLocalTimeString(info.nValidUntil)), CloudText(info.strDesc)};
        for (int c = 0; c < 5; ++c)
            m_pTable->setItem(row, c, new TableWidgetItemEx(cells[c]));
        // One record per inserted row, in the same order, so row 2 is m_records[2]. Sorting the
        // table alone would make the icon cancel the wrong sharing.
        m_records.push_back(info);
    }
    FitColumnsToContent(m_pTable, {0, 1, 2, 3, 4});
}

void DevCloudShareList::UnCloudShareDevice(int row)
{
    // The slot is public, so the row is checked against the records and not taken on trust from
    // the table.
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->MyCloudUnShareDevice(m_records[static_cast<size_t>(row)]) : kSvcMissing;
    // On failure the rows and records stay as they were, and the same icon can be pressed again.
    if (rc != 0) {
        CloudPages::CodeError(rc);
        return;
    }
    RefreshList();
}

void DevCloudShareList::on_btnClose_clicked()
{
    reject();
}
