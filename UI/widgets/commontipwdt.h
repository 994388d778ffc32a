#pragma once
// A small painted tool-tip bubble, optionally with an arrow pointing down at
// what it describes. The owner places, shows and hides it; it sizes itself to
// its text (lines separated by "\r\n").

#include <QtWidgets/QWidget>

class QLabel;
class QPolygon;

class CommonTipWdt : public QWidget
{
    Q_OBJECT
public:
    // Tip type: 0 arrow at the bottom centre, 1 arrow near the bottom left,
    // 3 several lines on a translucent fill without arrow, other: no arrow.
    CommonTipWdt(int nType, bool bShowText, QWidget* parent);

    void SetText(const QString& strText);
    void SetShowText(bool bShow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    void UpdateLayout();
    // The arrow under the bubble (empty for the types without one).
    QPolygon ArrowPolygon() const;
    void MeasureText();
    void PaintBubble();

    int m_nType = 0;
    QLabel* m_pLabel = nullptr;
    bool m_bShowText = false;
    int m_nTextWidth = 0;
    int m_nLineCount = 0;
};
