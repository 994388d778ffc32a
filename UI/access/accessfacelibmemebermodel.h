#pragma once
// The persons of one page of a person library as a table: a check column,
// name, No., ID No., IC card No., remarks and a column where the view draws
// Edit and Delete. The checked persons are kept by id, in the order they
// were checked; the all-checked flag drives the header's check box. The
// rows are the page's list, never copied; a sort reorders that list itself.

#include "framework/checklistmodel.h"

#include "beans/Face.h"

#include <QtCore/QList>

class TableViewEx;

class AccessFaceLibMemeberModel : public CheckListModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColCheck = 0,
        ColName,
        ColNo,
        ColIdNo,
        ColIcCard,
        ColRemarks,
        ColOperation,
        ColCount
    };

    AccessFaceLibMemeberModel(TableViewEx* pView, QList<CFaceInfo>* pMembers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void slotChangePos(int nRowA, int nRowB);

protected:
    int KeyCount() const override { return m_pMembers ? m_pMembers->size() : 0; }
    qint64 KeyOf(int nRow) const override { return m_pMembers->at(nRow).lFaceId; }

private:
    QList<CFaceInfo>* m_pMembers = nullptr;
};
