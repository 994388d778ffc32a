#pragma once
// The small module tile: picture and name in a row (the home page's Basic
// and Smart lists) or stacked (the main-menu grid, which never drags it).

#include "core/app_types.h"

#include <QtWidgets/QPushButton>

class QFontMetrics;
class QFrame;
class QLabel;

class IconBtn : public QPushButton
{
    Q_OBJECT
public:
    IconBtn(PAGE_BTN_E id, QWidget* parent);

    void SetMenuMode(bool bMenu);
    PAGE_BTN_E Id() const { return m_eId; }
    int HoverState() const { return m_nHover; }
    QLabel* MenuNameLabel() const { return m_pMenuName; }
    // The menu face's name for a room of nRoom pixels: on one line, else on
    // two broken between words; bCut when even two lines cut it.
    static QString FitMenuName(const QString& strName, const QFontMetrics& metrics, int nRoom, bool& bCut);

signals:
    void drag_start(PAGE_BTN_E enTabId);

public slots:
    void OnDragStart(PAGE_BTN_E enBtnId);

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ElideMenuName();

    PAGE_BTN_E m_eId;
    int m_nHover = 0;
    QString m_strListStyle;
    QString m_strMenuStyle;
    QFrame* m_pListFace = nullptr;
    QPushButton* m_pIcon = nullptr;
    QLabel* m_pName = nullptr;
    QFrame* m_pMenuFace = nullptr;
    QPushButton* m_pMenuIcon = nullptr;
    QLabel* m_pMenuName = nullptr;
};
