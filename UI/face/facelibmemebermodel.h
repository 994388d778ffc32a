#pragma once
// The member table of the face library page: one row per member of the page
// on screen. The marks (Checked) are those of that page; the kept marks are
// those remembered while the user pages through one library, saved before a
// page is left and laid back on the members of the page shown.

#include "framework/checklistmodel.h"

#include "beans/Face.h"

#include <QtCore/QList>

class FaceLibMemeberModel : public CheckListModel
{
    Q_OBJECT
public:
    FaceLibMemeberModel(QTableView* pView, QList<CFaceInfo>* pFaces, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The page's marks into the kept ones / back from them.
    void SavePageChecks();
    void RestorePageChecks();
    const QList<COMMON_ID>& KeptChecks() const { return m_listKept; }
    void ForgetKeptChecks() { m_listKept.clear(); }
    // A member gone: neither marked nor kept.
    void Forget(COMMON_ID lFaceId);

    static const int kColStatus = 9;
    static const int kColOperation = 10;

public slots:
    void OnChangePos(int nRowA, int nRowB);

protected:
    int KeyCount() const override { return m_pFaces->size(); }
    qint64 KeyOf(int nRow) const override { return m_pFaces->at(nRow).lFaceId; }

private:
    QList<CFaceInfo>* m_pFaces = nullptr;
    QList<COMMON_ID> m_listKept;
};
