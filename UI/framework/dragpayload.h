#pragma once
// The payload of drags inside the client: a QMimeData without formats whose
// meaning is carried in dynamic properties, "type" first. The payload never
// leaves the process.
//
// A drag of the checked channels of a tree (1004) carries the channel ids
// themselves in "id" (a QVariantList of qlonglong), never the address of a
// list: a target may read it after the drag call returned.

#include <QtCore/QList>
#include <QtCore/QVariant>

class QMimeData;

enum DRAG_TYPE_E
{
    DRAG_TYPE_VIDEO_WINDOW = 1001,
    DRAG_TYPE_TREE_NODE = 1002,
    DRAG_TYPE_TAB = 1003,
    DRAG_TYPE_CHECKED_CHANNELS = 1004
};

namespace DragPayload {

// 1002: one tree node, with the visible channels under it.
QMimeData* TreeNode(const QVariant& id, int nChildCount, int nNodeType, const QList<qint64>& listChn);
// 1004: the checked video channels of a tree.
QMimeData* CheckedChannels(const QList<qint64>& listChn);
// The channel ids of a payload: "id" of a 1004 drag, "chnList" of a 1002 drag.
QList<qint64> ChannelIds(const QMimeData* pData);
int Type(const QMimeData* pData);

} // namespace DragPayload
