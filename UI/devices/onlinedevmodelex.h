#pragma once
// The table of devices found on the network: a check column, the device's
// address, model, configuration, serial number, version and (outside guide
// mode) whether the site already holds it. Rows belong to the discovery
// panel; the model reads and reorders them in place.

#include "framework/modelex.h"

#include "beans/Device.h"

class QTableView;

// One row: the announced record, its check mark, and whether a device with
// its address exists.
class COnLineDevBean : public CDiscoveryBean
{
public:
    COnLineDevBean() = default;
    explicit COnLineDevBean(const CDiscoveryBean& oBean) : CDiscoveryBean(oBean) {}

    bool bChecked = false;
    bool bAdded = false;
};

class OnLineDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    OnLineDevModelEx(QTableView* view, QList<COnLineDevBean>* rows, QObject* parent = nullptr);

    void SetGuideMode(bool bGuide);
    bool IsGuideMode() const { return m_bGuide; }
    bool IsAllChecked() const { return m_bAllChecked; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void CalcAllChecked();
    void UpdateAllChecked();
    void ToggleAllChecked();

public slots:
    void OnChangePos(int nRowA, int nRowB);
    void slotSetAllChecked(bool bChecked);

private:
    bool IsRowHidden(int nRow) const;

    QList<COnLineDevBean>* m_pRows = nullptr;
    QTableView* m_pTable = nullptr;
    bool m_bGuide = false;
    bool m_bAllChecked = false;
};
