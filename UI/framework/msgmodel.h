#pragma once
// The notification history's table: type, time and text of each message,
// over a list owned by PopInfoList (newest first). Header presses never
// reorder it: the base sort's changePos swaps are not acted on.

#include "framework/modelex.h"

#include <QtCore/QList>

class PopMsg;

class MsgModel : public ModelEx
{
    Q_OBJECT
public:
    MsgModel(QTableView* pView, QList<PopMsg>* pMessages, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    // The history keeps the order of arrival: nothing to move.
    void ApplySortOrder(const QVector<int>&) override {}

private:
    QList<PopMsg>* m_pMessages;
};
