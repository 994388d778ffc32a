#include "hvdevices/statuswindowhv.h"

#include "core/session_tag.h"
#include "core/service_events.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/sessionwork.h"
#include "hvdevices/hvcommon.h"

#include "SvcEvents.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <map>

namespace {


bool RowOnline(const CDevStatusBeanHV& row)
{
    return row.nIsDev ? SvcStatusIsOnline(row.oDevice.nStatus) : row.oCamera.IsOnline();
}

} // namespace

// ---- model

DevStatusHVModel::DevStatusHVModel(QTableView* pView, const StatusWindowHV* pWindow, QObject* pParent)
    : ModelEx(pView, pParent), m_pWindow(pWindow)
{
    SetCheckable(false);
    headerList << tr("Device Name") << tr("Device Type") << tr("IP Address") << tr("Status");
}

int DevStatusHVModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pWindow->ShownCount();
}

int DevStatusHVModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool DevStatusHVModel::IsOnline(int nRow) const
{
    return nRow >= 0 && nRow < m_pWindow->ShownCount() && RowOnline(m_pWindow->ShownRow(nRow));
}

QVariant DevStatusHVModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pWindow->ShownCount() || index.column() >= ColumnCount)
        return QVariant();
    const CDevStatusBeanHV& row = m_pWindow->ShownRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case kTextRole:
        switch (index.column()) {
        case ColName:
            return QString::fromUtf8((row.nIsDev ? row.oDevice.strName : row.oCamera.strName).c_str());
        case ColType:
            if (!row.nIsDev)
                return tr("Camera");
            return row.oDevice.nDevSubType == 2 ? QStringLiteral("IPC")
                                                : (row.oDevice.nDevSubType == 1 ? QStringLiteral("NVR") : tr("Unknown"));
        case ColIp:
            if (!row.nIsDev)
                return QString();
            return QString::fromUtf8(
                (row.oDevice.strDisplayAddress.empty() ? row.oDevice.strAddress : row.oDevice.strDisplayAddress).c_str());
        default:
            return role == kTextRole ? (RowOnline(row) ? tr("Online") : tr("Offline")) : QVariant(RowOnline(row));
        }
    case Qt::ForegroundRole:
        return RowOnline(row) ? StyleSheet::GetInstance()->GetColor(STYLE_TABLE_TEXT) : ModelEx::GetDevStatusColor(2005);
    case kIsDeviceRole:
        return row.nIsDev != 0;
    case kExpanderRole:
        if (!row.nIsDev || !row.bHasChild)
            return 0;
        return row.bExpanded ? 2 : 1;
    case Qt::CheckStateRole:
        return QVariant();
    default:
        return ModelEx::data(index, role);
    }
}

bool DevStatusHVModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    return index.isValid();
}

// ---- view and delegate

DevStatusHVTableView::DevStatusHVTableView(QWidget* pParent) : TableViewEx(pParent)
{
    SetCheckable(false);
}

void DevStatusHVTableView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(pEvent->pos());
        if (!index.isValid()) {
            if (selectionModel())
                selectionModel()->clearCurrentIndex();
            return;
        }
        viewport()->update();
        const int x = pEvent->pos().x() - visualRect(index).left();
        if (index.column() == DevStatusHVModel::ColName && x < kExpanderWidth)
            emit expand_row(index.row());
    }
    TableViewEx::mousePressEvent(pEvent);
}

void DevStatusHVViewDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool device = index.data(DevStatusHVModel::kIsDeviceRole).toBool();
    const QRect& rect = option.rect;
    StyleSheet* style = StyleSheet::GetInstance();
    pPainter->save();
    QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    if (option.state & QStyle::State_Selected)
        background = style->GetColor(STYLE_ROW_ALTERNATE);
    pPainter->fillRect(rect.adjusted(0, 0, 0, -1), background);
    pPainter->setPen(style->GetColor(STYLE_TABLE_LINE));
    pPainter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    pPainter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    const QString text = index.data(ModelEx::kTextRole).toString();
    switch (index.column()) {
    case DevStatusHVModel::ColType:
    case DevStatusHVModel::ColIp:
        pPainter->drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        break;
    case DevStatusHVModel::ColStatus: {
        const bool online = index.data(Qt::DisplayRole).toBool();
        const QPixmap picture(online ? QStringLiteral(":/pic/status/online.png") : QStringLiteral(":/pic/status/offline.png"));
        pPainter->drawPixmap(rect.left() + 4, rect.top() + (rect.height() - picture.height()) / 2, picture);
        pPainter->drawText(rect.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           online ? DevStatusHVModel::tr("Online") : DevStatusHVModel::tr("Offline"));
        break;
    }
    case DevStatusHVModel::ColName: {
        const int expander = index.data(DevStatusHVModel::kExpanderRole).toInt();
        if (expander != 0) {
            // The open picture for an expanded device, as the trees show theirs.
            const QPixmap picture(style->GetStyle(expander == 2 ? STYLE_PIC_NODE_UNFOLDED : STYLE_PIC_NODE_FOLDED));
            pPainter->drawPixmap(rect.left(), rect.top() + (rect.height() - picture.height()) / 2, picture);
        }
        const QRect textRect = rect.adjusted(device ? 25 : 45, 0, 0, 0);
        pPainter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                           pPainter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
        break;
    }
    default:
        break;
    }
    pPainter->restore();
}

// ---- window

StatusWindowHV::StatusWindowHV(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("StatusWindowHV"));
    setWindowTitle(tr("Status"));
    resize(895, 562);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 40, 11, 11);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(2, 2, 2, 2);
    m_pTable = new DevStatusHVTableView(frame);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setSortingEnabled(false);
    m_pTable->setMouseTracking(true);
    inner->addWidget(m_pTable);
    outer->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_pBtnCancel);
    outer->addLayout(buttons);

    m_pModel = new DevStatusHVModel(m_pTable, this, this);
    m_pTable->setModel(m_pModel);
    m_pDelegate = new DevStatusHVViewDelegate(this);
    m_pTable->setItemDelegate(m_pDelegate);
    const int widths[] = {260, 150, 170, 150};
    for (int i = 0; i < DevStatusHVModel::ColumnCount; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    TxtRc::SetDefaultBtn(m_pBtnCancel);
    SetMaximizable(true);

    m_pReloadTimer = new QTimer(this);
    m_pReloadTimer->setSingleShot(true);
    m_pReloadTimer->setInterval(kCoalesceMs);
    connect(m_pReloadTimer, &QTimer::timeout, this, &StatusWindowHV::Refresh);
    m_pRepaintTimer = new QTimer(this);
    m_pRepaintTimer->setSingleShot(true);
    m_pRepaintTimer->setInterval(kCoalesceMs);
    connect(m_pRepaintTimer, &QTimer::timeout, this, &StatusWindowHV::OnRepaint);
    m_pReading = new QFutureWatcher<QPair<bool, QList<CDevStatusBeanHV>>>(this);
    connect(m_pReading, &QFutureWatcherBase::finished, this, &StatusWindowHV::OnRowsRead);

    connect(m_pBtnCancel, &QPushButton::clicked, this, &StatusWindowHV::OnClickBtnCancel);
    connect(m_pTable, &DevStatusHVTableView::expand_row, this, &StatusWindowHV::OnExpandRow);
    connect(m_pTable, &QAbstractItemView::entered, this, &StatusWindowHV::mouseEnterDevView);
    // A burst of list changes is one reload.
    connect(
        this, &StatusWindowHV::refresh, this, [this] {
            if (!m_pReloadTimer->isActive())
                m_pReloadTimer->start();
        },
        Qt::QueuedConnection);
    connect(this, &StatusWindowHV::status_changed, this, &StatusWindowHV::OnStatusChanged, Qt::QueuedConnection);
    LoadDevices();
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &StatusWindowHV::OnServiceEvent);
}

StatusWindowHV::~StatusWindowHV()
{
    // A read under way touches nothing of the window; it is let finish.
    m_pReading->waitForFinished();
}

void StatusWindowHV::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_CHANNELS_CHANGED)
        emit refresh();
    else if (ev.Type() == SVC_EVENT_DEVICE_STATUS)
        emit status_changed(static_cast<DEV_ID>(ev.Param1()), static_cast<long>(ev.Param2()));
}

bool StatusWindowHV::ReadRows(QList<CDevStatusBeanHV>& rows)
{
    CServiceManager* svc = Svc();
    std::map<DEV_ID, std::list<CCameraInfo>> cameras;
    if (!svc || svc->DevGetAllDevAndCameraMap(cameras, true) != 0)
        return false;
    rows.clear();
    for (const auto& entry : cameras) {
        CDevStatusBeanHV device;
        if (svc->DevGetElement(entry.first, device.oDevice) != 0)
            continue;
        // Devices of other kinds are left out, their cameras with them.
        if (device.oDevice.nDevSubType != 1 && device.oDevice.nDevSubType != 2)
            continue;
        device.bHasChild = !entry.second.empty();
        rows << device;
        for (const CCameraInfo& camera : entry.second) {
            CDevStatusBeanHV row;
            row.nIsDev = 0;
            row.nDevId = entry.first;
            row.oCamera = camera;
            rows << row;
        }
    }
    return true;
}

bool StatusWindowHV::LoadDevices()
{
    QList<CDevStatusBeanHV> rows;
    if (!ReadRows(rows))
        return false;
    ApplyRows(rows);
    return true;
}

// What was expanded stays expanded.
void StatusWindowHV::ApplyRows(const QList<CDevStatusBeanHV>& rows)
{
    ++m_nLoads;
    m_rows = rows;
    m_deviceRow.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        CDevStatusBeanHV& row = m_rows[i];
        if (!row.nIsDev)
            continue;
        row.bExpanded = row.bHasChild && m_expanded.contains(row.oDevice.lDevId);
        m_deviceRow.insert(row.oDevice.lDevId, i);
    }
    ShowDeviceRows();
}

void StatusWindowHV::ShowDeviceRows()
{
    m_shown.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        const CDevStatusBeanHV& row = m_rows.at(i);
        const DEV_ID owner = row.nIsDev ? -1 : row.nDevId;
        if (row.nIsDev || (m_deviceRow.contains(owner) && m_rows.at(m_deviceRow.value(owner)).bExpanded))
            m_shown << i;
    }
    m_pModel->RefreshAll();
}

void StatusWindowHV::OnExpandRow(int nRow)
{
    if (nRow < 0 || nRow >= m_shown.size())
        return;
    CDevStatusBeanHV& row = m_rows[m_shown.at(nRow)];
    if (!row.nIsDev)
        return;
    row.bExpanded = !row.bExpanded;
    if (row.bExpanded)
        m_expanded.insert(row.oDevice.lDevId);
    else
        m_expanded.remove(row.oDevice.lDevId);
    ShowDeviceRows();
}

// A site of a thousand devices takes a while to read: the GUI thread only
// takes the rows in.
void StatusWindowHV::Refresh()
{
    if (m_pReading->isRunning()) {
        m_bReloadAgain = true;
        return;
    }
    m_nReadSession = SessionWork::CurrentSession();
    const long long session = m_nReadSession;
    m_pReading->setFuture(QtConcurrent::run([session] {
        const SessionWork::Claim claim(session);
        QPair<bool, QList<CDevStatusBeanHV>> read;
        read.first = ReadRows(read.second);
        return read;
    }));
}

void StatusWindowHV::OnRowsRead()
{
    const QPair<bool, QList<CDevStatusBeanHV>> read = m_pReading->result();
    // Rows read for a user who has gone are not the next one's.
    if (read.first && SessionTag(m_nReadSession).Live())
        ApplyRows(read.second);
    if (m_bReloadAgain) {
        m_bReloadAgain = false;
        Refresh();
    }
}

// The event carries the device's new state: no call to the service on the
// GUI thread, however many come. Cameras go off line with their device; back
// on line, theirs come with the reload the service's list event brings.
void StatusWindowHV::OnStatusChanged(DEV_ID lDevId, long lStatus)
{
    const auto it = m_deviceRow.constFind(lDevId);
    if (it == m_deviceRow.constEnd())
        return;
    const int at = it.value();
    m_rows[at].oDevice.nStatus = static_cast<int>(lStatus);
    if (!SvcStatusIsOnline(lStatus))
        for (int i = at + 1; i < m_rows.size() && !m_rows.at(i).nIsDev; ++i)
            m_rows[i].oCamera.nStatus = 0;
    ScheduleRepaint();
}

void StatusWindowHV::ScheduleRepaint()
{
    if (!m_pRepaintTimer->isActive())
        m_pRepaintTimer->start();
}

void StatusWindowHV::OnRepaint()
{
    ++m_nRepaints;
    m_pTable->viewport()->update();
}

void StatusWindowHV::mouseEnterDevView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
    QToolTip::showText(QPoint(), QString());
}

void StatusWindowHV::OnClickBtnCancel()
{
    close();
}
