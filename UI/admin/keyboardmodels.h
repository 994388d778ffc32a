#pragma once
// Tables of the network-keyboard page: keyboard number to camera (and
// stream), to video wall, to sequence resource. A model reads its tab's list
// of mappings, which stands in display order: sorting permutes that list.
// Check marks belong to keyboard numbers, so they survive reloads and sorts.
// Names are looked up from the service each time a cell is painted.

#include "framework/checklistmodel.h"

#include <QtCore/QList>
#include <QtCore/QMap>

// One mapping of any kind: the number, the stream (cameras only) and the
// camera, wall or sequence resource.
struct KeyboardMapping
{
    int nKeyboardNo = -1;
    int nStreamType = 0;
    qint64 lTargetId = -1;

    bool operator==(const KeyboardMapping& o) const
    {
        return nKeyboardNo == o.nKeyboardNo && nStreamType == o.nStreamType && lTargetId == o.lTargetId;
    }
};

class KeyboardMapModel : public CheckListModel
{
    Q_OBJECT
public:
    KeyboardMapModel(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The keyboard numbers checked, in the order they were checked.
    QList<int> CheckedNumbers() const;

protected:
    // Text of column 2 (the resource) and, for cameras, column 3.
    virtual QString ResourceText(const KeyboardMapping& oMapping) const = 0;
    virtual QString StreamText(const KeyboardMapping&) const { return QString(); }
    int KeyCount() const override { return m_pList->size(); }
    qint64 KeyOf(int nRow) const override { return m_pList->at(nRow).nKeyboardNo; }
    void ApplySortOrder(const QVector<int>& order) override;

    QList<KeyboardMapping>* m_pList;
    int m_nColumns = 4;
};

class CameraInfoModelEx : public KeyboardMapModel
{
    Q_OBJECT
public:
    CameraInfoModelEx(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent = nullptr);
    // "Main Stream", "Sub Stream", "Third Stream" for 0..2, empty otherwise.
    static QString StreamName(int nStreamType);

protected:
    QString ResourceText(const KeyboardMapping& oMapping) const override;
    QString StreamText(const KeyboardMapping& oMapping) const override { return StreamName(oMapping.nStreamType); }
};

class HVWallInfoModelEx : public KeyboardMapModel
{
    Q_OBJECT
public:
    HVWallInfoModelEx(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent = nullptr);
    // "<device>-<wall>"; a name that cannot be read is empty.
    static QString WallText(qint64 lWallId);

protected:
    QString ResourceText(const KeyboardMapping& oMapping) const override { return WallText(oMapping.lTargetId); }
};

class SeqResInfoModelEx : public KeyboardMapModel
{
    Q_OBJECT
public:
    SeqResInfoModelEx(QTableView* pView, QList<KeyboardMapping>* pList, QObject* pParent = nullptr);
    static QString SequenceText(qint64 lSeqResId);

protected:
    QString ResourceText(const KeyboardMapping& oMapping) const override { return SequenceText(oMapping.lTargetId); }
};
