#pragma once
// The rows of a sequence channel list as a table model: check, channel name,
// stream, preset and the row buttons. The list owns the rows; the model reads
// and writes them, and keeps the check marks by the rows' own keys, so a
// mark moves with its row. A stream or preset chosen in a cell is reported
// with the row (sigStreamChanged, sigPresetChanged) only when it differs.

#include "framework/checklistmodel.h"

#include <QtCore/QList>

struct PatrolListItem;

class PatrolModelEx : public CheckListModel
{
    Q_OBJECT
public:
    enum
    {
        kEditableRole = Qt::UserRole + 1
    };

    PatrolModelEx(QTableView* pView, QList<PatrolListItem>* pItems, QObject* pParent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    void SetSequence(bool bSequence) { m_bSequence = bSequence; }
    void SetStreamChoice(bool bChoice) { m_bStreamChoice = bChoice; }
    // The rows changed: the view reads them again and the header's box follows.
    void Reset();

signals:
    void sigStreamChanged(int nRow);
    void sigPresetChanged(int nRow);

protected:
    int KeyCount() const override;
    qint64 KeyOf(int nRow) const override;

private:
    QList<PatrolListItem>* m_pItems = nullptr;
    bool m_bEditable = true;
    bool m_bSequence = false;
    bool m_bStreamChoice = true;
};
