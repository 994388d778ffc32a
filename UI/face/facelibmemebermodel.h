#pragma once
// The member table of the face library page: one row per member of the page
// on screen, with the check marks of that page (listChecked) and those kept
// while the user pages through one library (listCheckedAll).

#include "framework/modelex.h"

#include "Beans.h"

#include <QtCore/QList>

class FaceLibMemeberModel : public ModelEx
{
    Q_OBJECT
public:
    FaceLibMemeberModel(QTableView* pView, QList<CFaceInfo>* pFaces, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Header check box: all rows the view shows, or none.
    void ToggleAll();
    // The page's checks into listCheckedAll / back from it.
    void SavePageChecks();
    void RestorePageChecks();
    void UpdateAllChecked();

    QList<COMMON_ID> listChecked;
    QList<COMMON_ID> listCheckedAll;
    bool bAllChecked = false;

    static const int kColStatus = 9;
    static const int kColOperation = 10;

public slots:
    void OnChangePos(int nRowA, int nRowB);
    void slotSetAllChecked(bool bChecked);

private:
    QList<CFaceInfo>* m_pFaces = nullptr;
};
