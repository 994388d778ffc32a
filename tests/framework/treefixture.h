#pragma once
// A small resource tree for the tree tests: nodes given as (parent key, key,
// id, type, name, status, order), added in that order.

#include "framework/treemodel.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

struct FixtureNode
{
    const char* parent; // "" = top level
    const char* key;
    qint64 id;
    int type;
    const char* name;
    int status;
    int order;
};

// org A ... org B, two recorders, cameras, an alarm input, a shared camera id.
inline QVector<FixtureNode> DefaultTree()
{
    return {
        {"", "orgA", 1, TREE_NODE_ORG, "Org Alpha", 0, 0},
        {"orgA", "dev1", 10, TREE_NODE_DEVICE, "Recorder One", 0, 0},
        {"dev1", "c11", 101, TREE_NODE_CHANNEL, "Front Door", 0, 2},
        {"dev1", "c12", 102, TREE_NODE_CHANNEL, "back yard", 0, 1},
        {"dev1", "a13", 103, TREE_NODE_ALARM_IN, "Door Contact", 0, 1},
        {"orgA", "dev2", 20, TREE_NODE_DEVICE, "Recorder Two", 2005, 0},
        {"dev2", "c21", 201, TREE_NODE_CHANNEL, "Lobby", 2005, 1},
        {"", "orgB", 2, TREE_NODE_ORG, "Org Beta", 0, 0},
        {"orgB", "c31", 0x500000007LL, TREE_NODE_CHANNEL, "Gate", 0, 1},
        {"orgB", "a32", 302, TREE_NODE_ALARM_IN, "Fence", 0, 2},
    };
}

inline void FillRecord(const FixtureNode& n, TreeItem& record)
{
    record.bean.id = QVariant(qlonglong(n.id));
    record.bean.name = QString::fromUtf8(n.name);
    record.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(n.type);
    record.bean.status = n.status;
    record.bean.order = n.order;
}

// Adds the node under the one its parent key names.
template <class Target>
void AddFixtureNode(Target& target, QHash<QString, TreeItem*>& byKey, const FixtureNode& n)
{
    TreeItem record(nullptr);
    FillRecord(n, record);
    TreeItem* parent = *n.parent ? byKey.value(QString::fromLatin1(n.parent)) : nullptr;
    byKey.insert(QString::fromLatin1(n.key), target.AddItem(record, parent));
}

// Builds the tree inside one rebuild; answers the nodes by key.
inline QHash<QString, TreeItem*> BuildTree(TreeModel& model, const QVector<FixtureNode>& nodes, bool keepState = false,
                                           bool sort = false)
{
    QHash<QString, TreeItem*> byKey;
    model.BeginRefresh(keepState);
    for (const FixtureNode& n : nodes)
        AddFixtureNode(model, byKey, n);
    model.EndRefresh(sort, keepState);
    return byKey;
}

// The same tree built apart and handed to the model in one step; with a
// snapshot of the model's state taken first (as a rebuild does), the stage
// finds the nodes to restore as they come.
inline QHash<QString, TreeItem*> StageTree(TreeModel& model, const QVector<FixtureNode>& nodes, bool keepState = false,
                                           bool sort = false, bool snapshot = false)
{
    QHash<QString, TreeItem*> byKey;
    TreeStage stage;
    if (snapshot)
        stage.SetSnapshot(model.StateSnapshot());
    for (const FixtureNode& n : nodes)
        AddFixtureNode(stage, byKey, n);
    model.AdoptTree(stage, sort, keepState);
    return byKey;
}
