#include "cloudmodels.h"

#include "cloud/cloudrecords.h"

#include "core/style_sheet.h"
#include "core/svc.h"

#include "CommonUtil.h"

#include <QtGui/QPainter>
#include <QtWidgets/QTableView>

CloudTableModel::CloudTableModel(QTableView* pView, QList<CDeviceBean>* pDevices, const QList<Cell>& cells, int nStatusColumn,
                                 bool bByCloudState, QObject* pParent)
    : DeviceTableModel(pView, pDevices, cells.size(), nStatusColumn, pParent), m_cells(cells), m_bByCloudState(bByCloudState)
{
    for (int c = 0; c < cells.size(); ++c)
        if (cells.at(c) == Address)
            SetSortType(c, SortIpv4);
}

QVariant CloudTableModel::data(const QModelIndex& index, int role) const
{
    if (m_bByCloudState && role == Qt::ForegroundRole && index.isValid() && m_pDevices && index.row() < m_pDevices->size())
        return StyleSheet::GetInstance()->GetColor(m_pDevices->at(index.row()).nCloudOnline ? STYLE_TABLE_TEXT : STYLE_TABLE_TEXT_DIM);
    return DeviceTableModel::data(index, role);
}

QString CloudTableModel::StatusText(const CDeviceBean& dev) const
{
    return ModelEx::GetDevStatusText(dev.nStatus, dev.nStatusDetail);
}

QString CloudTableModel::CloudStateText(const CDeviceBean& dev)
{
    return dev.nCloudOnline ? tr("Online") : tr("Offline");
}

void CloudTableModel::SetFilterText(const QString& strText)
{
    if (!m_bByCloudState) {
        DeviceTableModel::SetFilterText(strText);
        return;
    }
    if (!pView || !m_pDevices || m_pDevices->isEmpty())
        return;
    for (int r = 0; r < m_pDevices->size(); ++r) {
        const bool match = CloudStateText(m_pDevices->at(r)).contains(strText, Qt::CaseInsensitive);
        if (pView->isRowHidden(r) == match)
            pView->setRowHidden(r, !match);
    }
    strFilter = strText;
    SyncHeaderCheck();
}

QString CloudTableModel::LocalName(DEV_ID lDevId) const
{
    auto it = m_aliases.constFind(lDevId);
    if (it != m_aliases.constEnd())
        return it.value();
    CServiceManager* svc = Svc();
    const QString alias = svc ? CloudText(svc->MyCloudGetAlias(lDevId)) : QString();
    m_aliases.insert(lDevId, alias);
    return alias;
}

QString CloudTableModel::CellText(const CDeviceBean& dev, int nColumn) const
{
    switch (m_cells.value(nColumn, None)) {
    case Added: return dev.nManaged ? tr("Yes") : tr("No");
    case Name: return CloudText(dev.strName);
    case Alias: return LocalName(dev.lDevId);
    case Model: return CloudText(dev.strModel);
    case Config: return CloudText(dev.strDevConfig);
    case Address: return CloudText(dev.strAddress);
    case Owner: return CloudText(dev.strOwner);
    case ValidUntil: return CloudText(CCommonUtil::GetLocalTimeString(dev.nValidUntil));
    case None: break;
    }
    return QString();
}

CloudDevModelEx::CloudDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : CloudTableModel(pView, pDevices, {None, Name, Alias, Model, Config, Address, None, None}, 6, false, pParent)
{
    headerList = {QStringLiteral("\u221A"), tr("Cloud Name"), tr("Local Name"), tr("Model"), tr("Device Configuration"),
                  tr("IP Address"), tr("Status"), tr("Operation")};
}

CloudShareDevModelEx::CloudShareDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : CloudTableModel(pView, pDevices, {None, Name, Model, Config, Address, None, Owner, ValidUntil, None}, 5, false, pParent)
{
    headerList = {QStringLiteral("\u221A"), tr("Device Name"), tr("Model"), tr("Device Configuration"), tr("IP Address"),
                  tr("Status"), tr("Owner"), tr("Valid Until"), tr("Operation")};
}

CloudDevManageModelEx::CloudDevManageModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : CloudTableModel(pView, pDevices, {None, Added, Name, Alias, Model, Address, None}, 6, true, pParent)
{
    headerList = {QStringLiteral("\u221A"), tr("Added"), tr("Cloud Name"), tr("Local Name"), tr("Model"), tr("IP Address"), tr("Status")};
}

CloudShareDevManageModelEx::CloudShareDevManageModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : CloudTableModel(pView, pDevices, {None, Added, Name, Model, Address, Owner, ValidUntil, None}, 7, true, pParent)
{
    headerList = {QStringLiteral("\u221A"), tr("Added"), tr("Device Name"), tr("Model"), tr("IP Address"), tr("Owner"),
                  tr("Valid Until"), tr("Status")};
}

CloudManageDelegate::CloudManageDelegate(QList<CDeviceBean>* pDevices, int nStatusColumn, QObject* pParent)
    : NoFocusDelegate(nullptr, pParent), m_pDevices(pDevices), m_nStatusColumn(nStatusColumn)
{
}

void CloudManageDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(pPainter, option, index);
    if (index.column() != m_nStatusColumn || !m_pDevices || index.row() >= m_pDevices->size())
        return;
    const CDeviceBean& dev = m_pDevices->at(index.row());
    const QRect r = option.rect;
    const QColor color = StyleSheet::GetInstance()->GetColor(dev.nCloudOnline ? STYLE_ONLINE : STYLE_OFFLINE);
    pPainter->save();
    pPainter->setPen(color);
    pPainter->setBrush(QBrush(color, Qt::SolidPattern));
    pPainter->drawRect(QRect(r.left() + 20, r.top() + (r.height() - 8) / 2, 8, 8));
    pPainter->drawText(QRect(r.left() + 33, r.top(), r.width() - 33, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       CloudTableModel::CloudStateText(dev));
    pPainter->restore();
}

QSize CloudManageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(option.rect.width(), index.row() == 0 ? 24 : option.rect.height());
}
