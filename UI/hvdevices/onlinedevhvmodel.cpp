#include "hvdevices/onlinedevhvmodel.h"

#include "hvdevices/hvcommon.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

OnLineDevHVModel::OnLineDevHVModel(QTableView* pView, QList<OnLineDevItem>* pRows, QObject* pParent)
    : ModelEx(pView, pParent), m_pRows(pRows)
{
    headerList << QStringLiteral("\u221A") << tr("Added") << tr("IP Address") << tr("Port") << tr("Device Type")
               << tr("Device Model") << tr("Device ID") << tr("Serial No.") << tr("Operation");
    SetSortType(ColIp, SortIpv4);
    SetSortType(ColPort, SortNumber);
    connect(this, &ModelEx::changePos, this, &OnLineDevHVModel::OnChangePos);
}

int OnLineDevHVModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int OnLineDevHVModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString OnLineDevHVModel::TypeText(const CDiscoveryBean& oBean)
{
    if (oBean.nDevType != DEVICE_TYPE_ENCODER || oBean.nProtocol == HvDev::kGb28181)
        return QString();
    return HvDev::SubTypeText(oBean.nSubType);
}

QVariant OnLineDevHVModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const OnLineDevItem& row = m_pRows->at(index.row());
    const CDiscoveryBean& bean = row.oBean;
    if (role == kTextRole) {
        switch (index.column()) {
        case ColAdded: return row.bAdded ? tr("Yes") : tr("No");
        case ColIp: return QString::fromUtf8(bean.strIp.c_str());
        case ColPort: return QString::number(bean.nPort);
        case ColType: return TypeText(bean);
        case ColModel: return QString::fromUtf8(bean.strModel.c_str());
        case ColDevCode: return QString::fromUtf8(bean.strDevCode.c_str());
        case ColSerial: return QString::fromUtf8(bean.strSerialNo.c_str());
        case ColCheck: return QString();
        default: return QVariant();
        }
    }
    // An added row shows no check box: it is never added again.
    if (role == Qt::CheckStateRole && index.column() == ColCheck && !row.bAdded)
        return row.bChecked ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::CheckStateRole)
        return QVariant();
    return ModelEx::data(index, role);
}

bool OnLineDevHVModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != ColCheck)
        return true;
    (*m_pRows)[index.row()].bChecked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void OnLineDevHVModel::OnChangePos(int nRowA, int nRowB)
{
    if (!m_pRows || nRowA < 0 || nRowB < 0 || nRowA >= m_pRows->size() || nRowB >= m_pRows->size())
        return;
    m_pRows->swapItemsAt(nRowA, nRowB);
}

// ---- DevSearchHVView

DevSearchHVView::DevSearchHVView(QWidget* pParent) : TableViewEx(pParent)
{
    setMouseTracking(true);
}

void DevSearchHVView::SetIconRect(const QRect& rect, const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    if (m_rects.size() <= index.row()) {
        m_rects.resize(index.row() + 1);
        m_states.resize(index.row() + 1);
    }
    m_rects[index.row()] = rect;
}

QString DevSearchHVView::GetIconFile(int nRow, bool bAdded) const
{
    if (bAdded)
        return QString();
    return IconState(nRow) == kIconHover ? QStringLiteral(":/pic/button/add_active.png")
                                         : QStringLiteral(":/pic/button/add_normal.png");
}

void DevSearchHVView::SetState(int nRow, int nState)
{
    if (nRow >= 0 && nRow < m_states.size())
        m_states[nRow] = nState;
}

void DevSearchHVView::ResetHover()
{
    SetState(m_nHoverRow, kIconNormal);
    setCursor(Qt::ArrowCursor);
}

bool DevSearchHVView::IsAdded(int nRow)
{
    bool added = false;
    emit sigIsAdded(nRow, added);
    return added;
}

// Strictly inside the icon's 24 pixels: its edges do not count.
bool DevSearchHVView::OnIcon(int nRow, int nX) const
{
    const QRect rect = IconRect(nRow);
    if (rect.isNull())
        return false;
    return rect.left() < nX && nX < rect.left() + kIconSize;
}

void DevSearchHVView::mousePressEvent(QMouseEvent* pEvent)
{
    TableViewEx::mousePressEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid() || index.column() != OnLineDevHVModel::ColOperation)
        return;
    if (!IsAdded(index.row()) && OnIcon(index.row(), pEvent->pos().x()))
        emit sigDevAdd();
}

void DevSearchHVView::mouseMoveEvent(QMouseEvent* pEvent)
{
    TableViewEx::mouseMoveEvent(pEvent);
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid()) {
        ResetHover();
        emit mouse_over_reset();
        return;
    }
    if (index.row() != m_nHoverRow) {
        SetState(m_nHoverRow, kIconNormal);
        update(model()->index(m_nHoverRow, OnLineDevHVModel::ColOperation));
        m_nHoverRow = index.row();
    }
    const bool over = index.column() == OnLineDevHVModel::ColOperation && OnIcon(index.row(), pEvent->pos().x());
    const int state = over ? kIconHover : kIconNormal;
    if (IconState(index.row()) != state) {
        SetState(index.row(), state);
        update(model()->index(index.row(), OnLineDevHVModel::ColOperation));
    }
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DevSearchHVView::leaveEvent(QEvent* pEvent)
{
    Q_UNUSED(pEvent);
    ResetHover();
    emit mouse_over_reset();
    viewport()->update();
}

// ---- DevServerDelegate

DevServerDelegate::DevServerDelegate(DevSearchHVView* pView, QObject* pParent) : NoFocusDelegate(nullptr, pParent), m_pView(pView) {}

void DevServerDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(pPainter, option, index);
    if (!m_pView || index.column() != OnLineDevHVModel::ColOperation)
        return;
    const int row = index.row();
    if (m_pView->IsAdded(row))
        return;
    const QRect& cell = option.rect;
    const int x = cell.left() + (cell.width() - DevSearchHVView::kIconSize) / 2;
    const int y = cell.top() + (cell.height() - DevSearchHVView::kIconSize) / 2;
    m_pView->SetIconRect(QRect(x, y, DevSearchHVView::kIconSize, DevSearchHVView::kIconSize), index);
    const QPixmap picture(m_pView->GetIconFile(row, false));
    if (!picture.isNull())
        pPainter->drawPixmap(x, y, picture);
}
