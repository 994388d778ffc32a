#pragma once
// One tab of a tab bar: the page's title, a close button while hovered and a
// separator line at its right. Reports clicks on press, close requests,
// sideways moves and drags out of the bar to its bar. The bar's current tab
// is its one Tab stop; the arrow keys, Home and End on it are handed to the
// bar, which moves to another tab.

#include "core/app_types.h"

#include <QtWidgets/QWidget>

class CCustomTabWidget;
class QFrame;
class QLabel;
class QPushButton;

class MainTabButton : public QWidget
{
    Q_OBJECT
public:
    MainTabButton(TAB_PAGE_E id, QWidget* parent);

    TAB_PAGE_E PageId() const { return m_eId; }
    // 2 the bar's current tab, 1 hovered, 0 normal.
    int GetState() const;
    // Re-evaluates the state and the close button; restyles on a change.
    void RefreshState();
    // Re-applies the styles of the skin in force (after a theme switch).
    void RefreshStyle();
    // Shows the separator (true) or the place-holder of its width (false).
    void SetLineVisible(bool bVisible);
    bool IsLineVisible() const;
    bool IsCloseVisible() const;

    // The bar showing the button in its strip; null in the overflow menu.
    CCustomTabWidget* m_pContainer = nullptr;

signals:
    void clicked(TAB_PAGE_E id);
    void closeClicked(TAB_PAGE_E id);
    void drag_completed(int nPosX);
    void drag_start(TAB_PAGE_E id);
    void sigRefreshLineVisible(TAB_PAGE_E id, bool bVisible);
    // Left, Right, Home or End pressed on the tab.
    void keyMove(TAB_PAGE_E id, int nKey);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyStateStyle(int nState);

    TAB_PAGE_E m_eId;
    bool m_bHover = false;
    bool m_bMoved = false;
    QPoint m_pressPos;
    int m_nState = -1;

    QFrame* m_pMiddle = nullptr;
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pClose = nullptr;
    QLabel* m_pBlank = nullptr;
    QLabel* m_pBlank2 = nullptr;
    QFrame* m_pRight = nullptr;
};
