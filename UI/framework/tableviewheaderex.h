#pragma once
// Horizontal header of TableViewEx: over a check column (whose header text
// the model reports empty) it draws a check-all box; a click on it toggles
// the box and emits sectionPressed(0) without sorting.

#include <QtWidgets/QHeaderView>

class TableViewHeaderEx : public QHeaderView
{
    Q_OBJECT
public:
    explicit TableViewHeaderEx(Qt::Orientation orientation, QWidget* pParent = nullptr);

    bool IsChecked() const { return bCheckedType; }
    bool IsHovered() const { return bHover; }
    // Style id of the check-all box in its present state.
    int CheckPictureId() const;

public slots:
    void setbCheckedType(bool bChecked);

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;

private:
    // Section 0 is a check column when the model gives it no header text.
    bool IsCheckSection0() const;

    bool bPressed = false;
    bool bCheckedType = false;
    bool bHover = false;
};
