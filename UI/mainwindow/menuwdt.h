#pragma once
// The module grid that the title bar's menu button pops up: the modules the
// user may open, in the home page's order (common, then basic, then smart),
// three to a row. It reads the home page's stored arrangement and never
// changes it. A click opens the module through the main window; by keys it
// opens with the first tile focused, Tab and the arrows walk the tiles in
// grid order, Enter or Space opens one, Escape closes the grid.

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

class DropFrame;
class IconBtn;
class QButtonGroup;
class QGridLayout;

class MenuWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MenuWdt(QWidget* parent = nullptr);

    void Refresh();
    void LoadButtons();
    void LayoutButtons();
    void FocusFirstTile();
    QButtonGroup* GetButtonGroup() const { return m_pGroup; }
    // Ids of the tiles shown, in grid order.
    QList<int> ShownModules() const { return m_listCommon + m_listBasic + m_listSmart; }
    IconBtn* Tile(int nId) const { return (nId > 0 && nId < 25) ? m_arrTile[nId] : nullptr; }
    QGridLayout* Grid() const { return m_pGrid; }

private:
    IconBtn* m_arrTile[25] = {};
    QList<int> m_listIds;
    QButtonGroup* m_pGroup = nullptr;
    QSize m_tileSize{104, 114};
    int m_nColumns = 3;
    QList<int> m_listCommon;
    QList<int> m_listBasic;
    QList<int> m_listSmart;
    DropFrame* m_pFrame = nullptr;
    QGridLayout* m_pGrid = nullptr;
};
