#pragma once
// The module grid that the title bar's menu button pops up: one tile per
// module the user may open, three to a row. A click opens the module through
// the main window (the button group carries the PAGE_BTN_E).

#include <QtWidgets/QWidget>

class QButtonGroup;
class QGridLayout;
class QPushButton;

class MenuWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MenuWdt(QWidget* parent = nullptr);

    // Shows the tiles of the modules available to the user in force.
    void Refresh();
    QButtonGroup* GetButtonGroup() const { return m_pGroup; }
    // Ids of the tiles shown, in grid order.
    QList<int> ShownModules() const { return m_listShown; }

private:
    QPushButton* m_arrTile[25] = {};
    QButtonGroup* m_pGroup = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QList<int> m_listShown;
};
