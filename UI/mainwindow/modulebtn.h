#pragma once
// The module vocabulary of the main window (names, descriptions, pictures,
// tab titles) and the large module tile of the home page's common area:
// picture, name and description, with a remove button while the pointer is
// over it. Dragging the tile carries its id and the name of its frame.

#include "core/app_types.h"

#include <QtWidgets/QPushButton>

class CustomHeightLabel;
class QLabel;

class ModuleBtn : public QPushButton
{
    Q_OBJECT
public:
    ModuleBtn(PAGE_BTN_E id, QWidget* parent);

    static QString GetModuleName(int nId);
    static QString GetModuleDesc(int nId);
    static QString GetModuleIcon(int nId);
    static QString GetPageName(int nPage);

    PAGE_BTN_E Id() const { return m_eId; }
    int HoverState() const { return m_nHover; }
    QPushButton* CloseButton() const { return m_pClose; }
    CustomHeightLabel* DescLabel() const { return m_pDesc; }

signals:
    void drag_start(PAGE_BTN_E enTabId);
    void sigNormalModuleRemove(PAGE_BTN_E enTabId);
    void sigDescLblClicked(int nId);

public slots:
    void OnDragStart(PAGE_BTN_E enBtnId);
    void slotCloseModuleBtnClicked();
    void slotDescLblClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Enter opens the module, as Space and a click do.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PAGE_BTN_E m_eId;
    int m_nHover = 0;
    QString m_strStyle;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pIcon = nullptr;
    QLabel* m_pName = nullptr;
    CustomHeightLabel* m_pDesc = nullptr;
};

// Paints a module tile: a rounded body in the idle colour, or in the hover
// colour with a border while the pointer is over it or presses it.
void PaintModuleTile(QWidget* pTile, int nHover);
// Starts the drag of a module tile: "type" = the object name of the tile's
// frame, "id" = the module; the picture is the tile's icon at half size.
void DragModuleTile(QWidget* pTile, QWidget* pIcon, PAGE_BTN_E id);
// Whether a move with the left button held has left the tile; the drag then
// takes the pointer, so the tile's press is over.
bool TileDraggedOut(QPushButton* pTile, QMouseEvent* event);
