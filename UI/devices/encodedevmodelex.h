#pragma once
// The table of the encoding-device list: check mark, name, address, status,
// model, configuration, version and the row's operation buttons.

#include "devices/devtablemodel.h"

class EncodeDevModelEx : public DeviceTableModel
{
    Q_OBJECT
public:
    EncodeDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);

protected:
    QString CellText(const CDeviceBean& dev, int nColumn) const override;
};
