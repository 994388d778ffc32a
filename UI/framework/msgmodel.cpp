/*
 * Presents a borrowed list of messages as rows of type, time and text, answering kTextRole itself
 * and leaving the other roles to ModelEx.
 */
#include "framework/msgmodel.h"

#include "widgets/pop_info.h"

MsgModel::MsgModel(QTableView* pView, QList<PopMsg>* pMessages, QObject* pParent)
    : ModelEx(pView, pParent), m_pMessages(pMessages)
{
    // The order of the titles must match the column cases in data, and their number the 3 in
    // columnCount.
    headerList << tr("Type") << tr("Time") << tr("Msg");
}

int MsgModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pMessages ? 0 : m_pMessages->size();
}

int MsgModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant MsgModel::data(const QModelIndex& index, int role) const
{
    // rowCount is 0 for a null list, so this test also guards the dereference of m_pMessages
    // below.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return QVariant();
    if (role != kTextRole)
        return ModelEx::data(index, role);
    const PopMsg& msg = m_pMessages->at(index.row());
    switch (index.column()) {
    case 0:
        if (msg.nType == MSG_KIND_ERROR)
            return tr("Alarm");
        if (msg.nType >= MSG_KIND_INFO && msg.nType <= MSG_KIND_TASK)
            return tr("Message");
        return QString();
    case 1: return msg.strTime;
    case 2: return msg.strText;
    default: return QVariant();
    }
}

bool MsgModel::setData(const QModelIndex&, const QVariant&, int)
{
    return true;
}
