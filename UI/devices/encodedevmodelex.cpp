/*
 * Supplies the headers, the address sort and the cell texts of the encoding-device table, leaving
 * the rest to DeviceTableModel.
 */
#include "encodedevmodelex.h"

EncodeDevModelEx::EncodeDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : DeviceTableModel(pView, pDevices, 8, 3, pParent)
{
    // The eight headers must match the count of 8 and the status column 3 passed above.
    headerList << QStringLiteral("\u221A") << tr("Name") << tr("IP Address") << tr("Status") << tr("Model")
               << tr("Device Configuration") << tr("Version Info") << tr("Operation");
    SetSortType(2, SortIpv4);
}

QString EncodeDevModelEx::CellText(const CDeviceBean& dev, int nColumn) const
{
    switch (nColumn) {
    case 1: return QString::fromUtf8(dev.strName.c_str());
    case 2: return QString::fromUtf8((dev.strDisplayAddress.empty() ? dev.strAddress : dev.strDisplayAddress).c_str());
    case 4: return QString::fromUtf8(dev.strModel.c_str());
    case 5: return QString::fromUtf8(dev.strDevConfig.c_str());
    case 6: return QString::fromUtf8(dev.strVersion.c_str());
    // Includes column 7, the operation column, which has no text.
    default: return QString();
    }
}
