#pragma once
// The table of the HV discovery dialog: one row per discovered device with
// its check mark, whether the site holds it, address, port, type, model,
// device ID and serial number, and an add icon. The rows are the dialog's
// list, read in place; whoever changes the list calls RefreshAll. The view
// asks the dialog whether a row is added (sigIsAdded, answered in place by
// a direct connection) and reports a click on the add icon (sigDevAdd).

#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QVector>

struct OnLineDevItem
{
    CDiscoveryBean oBean;
    bool bChecked = false;
    bool bAdded = false;
};

class OnLineDevHVModel : public ModelEx
{
    Q_OBJECT
public:
    enum Column
    {
        ColCheck,
        ColAdded,
        ColIp,
        ColPort,
        ColType,
        ColModel,
        ColDevCode,
        ColSerial,
        ColOperation,
        ColumnCount
    };

    OnLineDevHVModel(QTableView* pView, QList<OnLineDevItem>* pRows, QObject* pParent);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // "NVR" or "IPC" for an encoder of the HV family (not GB28181); empty otherwise.
    static QString TypeText(const CDiscoveryBean& oBean);

private slots:
    void OnChangePos(int nRowA, int nRowB);

private:
    QList<OnLineDevItem>* m_pRows = nullptr;
};

class DevSearchHVView : public TableViewEx
{
    Q_OBJECT
public:
    static constexpr int kIconSize = 24;
    enum
    {
        kIconNormal = 0,
        kIconHover = 4
    };

    explicit DevSearchHVView(QWidget* pParent = nullptr);
    // Where the row's add icon was painted (the delegate tells).
    void SetIconRect(const QRect& rect, const QModelIndex& index);
    QRect IconRect(int nRow) const { return nRow >= 0 && nRow < m_rects.size() ? m_rects.at(nRow) : QRect(); }
    int IconState(int nRow) const { return nRow >= 0 && nRow < m_states.size() ? m_states.at(nRow) : kIconNormal; }
    // No picture for an added row; the active one under the pointer.
    QString GetIconFile(int nRow, bool bAdded) const;
    void ResetHover();
    bool IsAdded(int nRow);

signals:
    void sigDevAdd();
    void sigIsAdded(int nRow, bool& bAdded);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    bool OnIcon(int nRow, int nX) const;
    void SetState(int nRow, int nState);

    // Grown as rows are painted: no limit on the number of rows.
    QVector<QRect> m_rects;
    QVector<int> m_states;
    int m_nHoverRow = 0;
};

class DevServerDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    DevServerDelegate(DevSearchHVView* pView, QObject* pParent);
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DevSearchHVView* m_pView = nullptr;
};
