#pragma once
// One screen of a wall's screen grid: which decoder output drives it ("Not
// Bound", "Channel Offline" or device:output), selected and bound looks, a
// decoder output dropped on it binds it, an unbind button on hover. A cell
// may head a spliced block; it then keeps the block's other cells and names
// them after itself.

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtWidgets/QFrame>
#include <QtWidgets/QWidget>

class CEventBean;
class QLabel;
class WallPaneStatus;

// The cell's framed area: border and background painted, not styled, as a
// grid may hold 36 x 36 cells.
class WallCfgGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallCfgGrid(QWidget* parent) : QFrame(parent) {}
    void SetLook(bool bSelected, bool bBound);
    bool IsSelectedLook() const { return m_bSelected; }
    bool IsBoundLook() const { return m_bBound; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool m_bSelected = false;
    bool m_bBound = false;
};

class WallCfgPane : public QWidget
{
    Q_OBJECT
public:
    WallCfgPane(int nRow, int nColumn, QWidget* parent);
    ~WallCfgPane() override;

    // Binds an output (refused with a message when the grid or the service
    // has it bound already) or lets the cell's own output go.
    void BindChannel(bool bBind, CHN_ID lChnId);
    // "Not Bound", "Channel Offline" or "device:output", followed by "+" and
    // the text of each absorbed cell.
    QString GetShowText() const;
    void UpdateStyle();
    void HideCloseBtn();
    void RefreshText();

    // The grid reads and writes these directly.
    bool m_bSelected = false;
    bool m_bBound = false;
    QString m_strText;
    long long m_lScreenNo = 0;
    CHN_ID m_lChnId = -1;
    int m_nResolution = 27;
    int m_nRow = 0;
    int m_nColumn = 0;
    int m_nColumnSpan = 1;
    int m_nRowSpan = 1;
    QList<WallCfgPane*> m_listAbsorbed;

    WallCfgGrid* Frame() const { return m_pFrame; }
    QLabel* Label() const { return m_pLabel; }
    WallPaneStatus* Status() const { return m_pStatus; }

signals:
    void pane_selected(WallCfgPane* pScreen, bool bMultiSel);
    void bind_status_changed();
    void unsplice_window(WallCfgPane* pScreen);
    void sig_startpos(int nRow, int nColumn);
    void sig_endpos(int nRow, int nColumn);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private slots:
    void OnClose();
    void OnReportEvent(int nType);
    void OnServiceEvent(const SvcEvent& ev);

private:
    QString OwnText(bool& bNamed) const;
    void PlaceStatus();

    WallPaneStatus* m_pStatus = nullptr;
    WallCfgGrid* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
};
