#pragma once
// "My Sharing Records": every sharing the account made of its devices, one
// row each, with a cancel-sharing icon at the end of the row. A click on the
// icon cancels that sharing at once and reads the records again.

#include "framework/dialogex.h"
#include "framework/nofocusdelegate.h"
#include "framework/customtablewdt.h"

#include "beans/Cloud.h"

#include <QtCore/QHash>
#include <QtCore/QRect>

#include <vector>

// Turns pointer positions over the icons into a hover row and a signal.
class CloudShareTableWidgetEx : public CustomTableWdt
{
    Q_OBJECT
public:
    explicit CloudShareTableWidgetEx(QWidget* parent);

    int HoverRow() const { return m_nHoverRow; }
    // The "Operation" cell of a row as last painted (any number of rows).
    void SetIconCell(int nRow, const QRect& rect) { m_iconCells.insert(nRow, rect); }

signals:
    void sigCancelShare(int nRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_nHoverRow = -1;
    QHash<int, QRect> m_iconCells;
};

class CloudShareDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    CloudShareDelegate(CloudShareTableWidgetEx* pTable, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CloudShareTableWidgetEx* m_pTable;
};

class DevCloudShareList : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareList(QWidget* parent = nullptr);

    void RefreshList();
    CloudShareTableWidgetEx* Table() const { return m_pTable; }
    const std::vector<CShareDevInfo>& Records() const { return m_records; }

public slots:
    void UnCloudShareDevice(int row);

private slots:
    void on_btnClose_clicked();

private:
    CloudShareTableWidgetEx* m_pTable = nullptr;
    std::vector<CShareDevInfo> m_records;
};
