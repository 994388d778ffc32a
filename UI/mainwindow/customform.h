#pragma once
// The home page ("Control Panel"). Its own task builds the module tiles,
// their arrangement and drag and drop; until then it lists the modules the
// user may open, common ones first, as plain buttons.

#include "framework/pageform.h"

class QButtonGroup;
class QGridLayout;
class QPushButton;

class CustomForm : public PageForm
{
    Q_OBJECT
public:
    explicit CustomForm(QWidget* parent = nullptr);

    void InitPage() override {}
    // Shows the buttons of the modules available to the user in force.
    void LoadUserButtons();
    // The main window's state and size changed.
    void AdjustToWindow(bool bMax, int nWidth, int nHeight);

    QButtonGroup* CommonGroup() const { return m_pCommonGroup; }
    QButtonGroup* BasicGroup() const { return m_pBasicGroup; }
    QButtonGroup* SmartGroup() const { return m_pSmartGroup; }
    QList<int> ShownModules() const { return m_listShown; }

signals:
    void sigBasicBtnClicked(int nBtn);

private:
    QButtonGroup* m_pCommonGroup = nullptr;
    QButtonGroup* m_pBasicGroup = nullptr;
    QButtonGroup* m_pSmartGroup = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QPushButton* m_arrBtn[25] = {};
    QList<int> m_listShown;
};
