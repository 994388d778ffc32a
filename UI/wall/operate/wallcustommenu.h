#pragma once
// The wall bar above the wall canvas: one entry per wall ("NO.%1 %2" and the
// name), the entries that do not fit moved into an overflow menu (at most 20
// listed), the current wall's entry always kept in view. An entry switches
// to its wall; for those who configure walls its menu offers Edit and
// Delete. The bar and its entries only signal; the page acts.

#include "beans/Wall.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CustomCheck;
class CustomMenu;
class CustomTranPicBtn;
class QAction;
class QActionGroup;
class QHBoxLayout;
class QPushButton;

class WallAddWallBtn : public QWidget
{
    Q_OBJECT
public:
    WallAddWallBtn(const CVideoWallInfo& oWall, bool bEditable, QWidget* parent = nullptr);

    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    // "NO.%1 %2" with the wall's number, or the name alone for number 0,
    // elided to the button; the whole text is the tool tip.
    void UpdateText();
    void SetEditVisible(bool bVisible);
    void SetMenuButtonVisible(bool bVisible);
    void SetEditEnabled(bool bEnabled);
    static QString LabelOf(const CVideoWallInfo& oWall);

    const CVideoWallInfo& Wall() const { return m_oWall; }
    QPushButton* TextButton() const { return m_pText; }
    QPushButton* MenuButton() const { return m_pMenuBtn; }
    QAction* EditAction() const { return m_pEdit; }
    QAction* DeleteAction() const { return m_pDel; }

signals:
    void sig_EditWall(WALL_ID lWallId);
    void sig_DelWall(WALL_ID lWallId);
    void sig_SelWall(CVideoWallInfo oWall);

public slots:
    void onEditWall();
    void onDelWall();
    void OnEditWallInfo(CVideoWallInfo oWall);
    void on_btnText_clicked();

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void ApplyStyle(int nStyleId);

    bool m_bEditable = false;
    bool m_bSelected = false;
    CVideoWallInfo m_oWall;
    QPushButton* m_pText = nullptr;
    QPushButton* m_pMenuBtn = nullptr;
    CustomMenu* m_pMenu = nullptr;
    QAction* m_pEdit = nullptr;
    QAction* m_pDel = nullptr;
};

class WallCustomMenu : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kOverflowLimit = 20;

    explicit WallCustomMenu(QWidget* parent = nullptr);

    void AddWallBtn(WallAddWallBtn* pEntry);
    void RemoveWallBtn(WallAddWallBtn* pEntry);
    void RemoveFromLayout(WallAddWallBtn* pEntry);
    void Clear();
    void Refresh();
    void ArrangeButtons();
    void RebuildHiddenMenu();
    void SetCurWall(WALL_ID lWallId) { m_lCurWall = lWallId; }
    void HideAddButton();
    void ApplyPermission();
    // Choosing windows for a sequence: only the current wall's entry shows,
    // and "Check All" takes the add button's place until it ends.
    void SetCheckMode(bool bChecked);
    void LeaveCheckMode();
    CustomCheck* CheckAllBox() const { return m_pCheckAll; }

    const QList<WallAddWallBtn*>& Shown() const { return m_listShown; }
    const QList<WallAddWallBtn*>& Hidden() const { return m_listHidden; }
    QPushButton* OverflowButton() const;
    CustomMenu* OverflowMenu() const { return m_pOverflow; }
    QPushButton* AddButton() const;

signals:
    void add_wall_dc();
    void add_wall_jn();
    void add_wall_card();
    void sig_swichwall(CVideoWallInfo oWall);
    void sig_check_all(bool bChecked);

public slots:
    void OnTriggeredAction(QAction* pAction);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QHBoxLayout* m_pEntries = nullptr;
    CustomTranPicBtn* m_pAdd = nullptr;
    CustomTranPicBtn* m_pHideMenu = nullptr;
    CustomCheck* m_pCheckAll = nullptr;
    CustomMenu* m_pOverflow = nullptr;
    QActionGroup* m_pOverflowGroup = nullptr;
    QList<WallAddWallBtn*> m_listShown;
    QList<WallAddWallBtn*> m_listHidden;
    QList<QAction*> m_listOverflowAction;
    WALL_ID m_lCurWall = -1;
    int m_nWidth = 0;
};
