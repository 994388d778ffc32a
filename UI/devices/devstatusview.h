#pragma once
// The table of the device status window: one row per recorder or camera
// device, and below an expanded device its cameras; online state, the
// alarm-subscription remark, recording state and the state of the storage
// (a recorder's disks, a camera's SD card) with a details icon.

#include "framework/modelex.h"
#include "framework/tableviewex.h"

#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QVector>
#include <QtWidgets/QStyledItemDelegate>

// One row: a device (bDevice 1) or one of its cameras (bDevice 0).
class CDevStatusBean
{
public:
    virtual ~CDevStatusBean() = default;

    int bDevice = 1;
    int bRecording = 0;
    CDiskListInfo oDiskInfo;
    CSDCardListInfo oSDCardInfo;
    bool bHasCamera = false;
    bool bExpanded = false;
    DEV_ID lParentDevId = -1;
    CCameraInfo oCamera;
    CDeviceBean oDevice;

    // The code its recording state is asked and reported with.
    std::string Code() const { return bDevice ? oDevice.strDevCode : oCamera.strKey; }
    bool SameRow(const CDevStatusBean& o) const { return bDevice == o.bDevice && oCamera.strKey == o.oCamera.strKey && oDevice == o.oDevice; }
};

Q_DECLARE_METATYPE(CDiskListInfo)
Q_DECLARE_METATYPE(CSDCardListInfo)

namespace DevStatus {
// The seven device classes the window lists.
bool IsListed(int nSubType);
bool IsRecorder(int nSubType);
bool IsCamera(int nSubType);
// "NVR", "IPC" or "Unknown".
QString KindText(int nSubType);
// "Normal(free GB/total GB)", "No Disk", "--" ... of a device row.
QString StorageText(const CDevStatusBean& row);
// The tool tip of a storage details icon; pCard is the SD card as the
// service reports it now (cameras), unused for recorders.
QString StorageTip(const CDevStatusBean& row, const CSDCardListInfo* pCard);
} // namespace DevStatus

class EncodeDevStatusModelEx : public ModelEx
{
    Q_OBJECT
public:
    EncodeDevStatusModelEx(QTableView* pView, QList<CDevStatusBean>* pRows, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<CDevStatusBean>* m_pRows = nullptr;
};

class DevStatusTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit DevStatusTableView(QWidget* pParent = nullptr);

    // Per shown row: the storage cell as last painted and whether the
    // pointer is on its details icon. The tables grow with the rows.
    void SetStoreRect(const QRect& rect, const QModelIndex& index);
    bool IsStoreHover(int nRow) const;
    QString GetStoreIcon(int nRow) const;
    void ResetStoreHover();

signals:
    void expand_row(int nRow);
    void sigShowToolTip(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void SetHover(int nRow, bool bHover);

    QVector<QRect> m_storeRects;
    QVector<int> m_storeHover;
    int m_nLastRow = 0;
};

class DevStatusViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DevStatusViewDelegate(DevStatusTableView* pView, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DevStatusTableView* m_pView = nullptr;
};
