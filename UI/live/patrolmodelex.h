#pragma once
// The rows of a sequence channel list as a table model: check, channel name,
// stream, preset and the row buttons. The list owns the rows; the model reads
// and writes them. A stream or preset chosen in a cell is reported with the
// row (sigStreamChanged, sigPresetChanged) only when it differs.

#include "framework/modelex.h"

#include <QtCore/QList>

struct PatrolListItem;

class PatrolModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum { kEditableRole = Qt::UserRole + 1 };

    PatrolModelEx(QTableView* pView, QList<PatrolListItem>* pItems, QObject* pParent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    void SetSequence(bool bSequence) { m_bSequence = bSequence; }
    void SetStreamChoice(bool bChoice) { m_bStreamChoice = bChoice; }
    bool IsAllChecked() const { return m_bAllChecked; }
    // Recomputes the all-checked flag and reports it when it changed.
    void UpdateAllChecked();
    void Reset();

signals:
    void sigStreamChanged(int nRow);
    void sigPresetChanged(int nRow);

public slots:
    // An empty list toggles the flag; otherwise it takes the given state.
    void slotSetAllChecked(bool bAllChecked, bool bIsEmit = true);

private:
    bool ComputeAllChecked() const;

    QList<PatrolListItem>* m_pItems = nullptr;
    bool m_bEditable = true;
    bool m_bSequence = false;
    bool m_bStreamChoice = true;
    mutable bool m_bAllChecked = false;
};
