/*
 * Packs ids and node details into dynamic properties of a QMimeData and reads them back. Which
 * property holds the channel ids depends on the type, so ChannelIds asks Type before it reads. The
 * two writers return a new object without a parent, which the caller has to own or hand on.
 */
#include "framework/dragpayload.h"

#include "framework/treemodel.h"

#include <QtCore/QMimeData>

namespace {

QVariantList ToVariantList(const QList<qint64>& list)
{
    QVariantList out;
    out.reserve(list.size());
    for (qint64 id : list)
        out.append(QVariant(qlonglong(id)));
    return out;
}

} // namespace

namespace DragPayload {

QMimeData* TreeNode(const QVariant& id, int nChildCount, int nNodeType, const QList<qint64>& listChn)
{
    QMimeData* data = new QMimeData;
    data->setProperty("type", int(DRAG_TYPE_TREE_NODE));
    data->setProperty("id", id);
    data->setProperty("nCount", nChildCount);
    data->setProperty("lNodeType", nNodeType);
    data->setProperty("chnList", ToVariantList(listChn));
    return data;
}

QMimeData* CheckedChannels(const QList<qint64>& listChn)
{
    QMimeData* data = new QMimeData;
    data->setProperty("type", int(DRAG_TYPE_CHECKED_CHANNELS));
    data->setProperty("id", ToVariantList(listChn));
    data->setProperty("nCount", listChn.size());
    data->setProperty("lNodeType", int(TREE_NODE_NONE));
    return data;
}

QList<qint64> ChannelIds(const QMimeData* pData)
{
    QList<qint64> out;
    if (!pData)
        return out;
    // Every type but 1004 is read from "chnList"; where that property is absent, the invalid
    // variant converts to an empty list.
    const char* name = Type(pData) == DRAG_TYPE_CHECKED_CHANNELS ? "id" : "chnList";
    for (const QVariant& v : pData->property(name).toList())
        out.append(v.toLongLong());
    return out;
}

int Type(const QMimeData* pData)
{
    bool ok = false;
    // A null payload, a missing "type" or one that is no number gives 0, which matches no
    // DRAG_TYPE_E value.
    const int type = pData ? pData->property("type").toInt(&ok) : 0;
    return ok ? type : 0;
}

} // namespace DragPayload
