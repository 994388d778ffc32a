#include "admin/keyboardmodels.h"

#include "core/svc.h"

#include <QtCore/QCoreApplication>

namespace {

QString DeviceName(qint64 lDevId)
{
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    // A device not read is named by its id.
    if (!svc || svc->DevGetElement(lDevId, dev) != SVC_OK)
        return QString::number(lDevId);
    return QString::fromUtf8(dev.strName.c_str());
}

} // namespace

KeyboardMapModel::KeyboardMapModel(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent)
    : CheckListModel(pView, pParent), m_pList(pList)
{
}

int KeyboardMapModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pList->size();
}

int KeyboardMapModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nColumns;
}

QVariant KeyboardMapModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pList->size())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == kTextRole) {
        const KeyboardMapping& mapping = m_pList->at(index.row());
        switch (index.column()) {
        case 0: return QString();
        case 1: return mapping.nKeyboardNo;
        case 2: return ResourceText(mapping);
        case 3: return m_nColumns == 5 ? QVariant(StreamText(mapping)) : QVariant();
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

QList<int> KeyboardMapModel::CheckedNumbers() const
{
    QList<int> numbers;
    for (qint64 key : Checked())
        numbers << static_cast<int>(key);
    return numbers;
}

void KeyboardMapModel::ApplySortOrder(const QVector<int>& order)
{
    QList<KeyboardMapping> sorted;
    sorted.reserve(order.size());
    for (int from : order)
        sorted << m_pList->at(from);
    *m_pList = sorted;
}

CameraInfoModelEx::CameraInfoModelEx(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent)
    : KeyboardMapModel(pView, pList, pParent)
{
    m_nColumns = 5;
    headerList << QStringLiteral("\u221A") << tr("Keyboard No.") << tr("Name") << tr("Stream Type") << tr("Operation");
}

QString CameraInfoModelEx::StreamName(int nStreamType)
{
    switch (nStreamType) {
    case 0: return tr("Main Stream");
    case 1: return tr("Sub Stream");
    case 2: return tr("Third Stream");
    default: return QString();
    }
}

QString CameraInfoModelEx::ResourceText(const KeyboardMapping& oMapping) const
{
    return DeviceName(SvcDeviceOfChannel(oMapping.lTargetId));
}

HVWallInfoModelEx::HVWallInfoModelEx(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent)
    : KeyboardMapModel(pView, pList, pParent)
{
    headerList << QStringLiteral("\u221A") << tr("Keyboard No.") << tr("Video Wall") << tr("Operation");
}

QString HVWallInfoModelEx::WallText(qint64 lWallId)
{
    CVideoWallInfo wall;
    CServiceManager* svc = Svc();
    // A wall not read is named by its id.
    if (!svc || svc->VideoWallGetWall(lWallId, wall) != SVC_OK)
        return QString::number(lWallId);
    // One arg() call: a device name holding "%1" stays as it is.
    return QStringLiteral("%1-%2").arg(DeviceName(wall.lDevId), QString::fromUtf8(wall.strName.c_str()));
}

SeqResInfoModelEx::SeqResInfoModelEx(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent)
    : KeyboardMapModel(pView, pList, pParent)
{
    headerList << QStringLiteral("\u221A") << tr("Keyboard No.") << tr("Sequence Resouce") << tr("Operation");
}

QString SeqResInfoModelEx::SequenceText(qint64 lSeqResId)
{
    CPatrolBean patrol;
    CServiceManager* svc = Svc();
    // A sequence not read is named by its id.
    if (!svc || svc->PatrolGetElement(lSeqResId, patrol) != SVC_OK)
        return QString::number(lSeqResId);
    return QString::fromUtf8(patrol.strName.c_str());
}
