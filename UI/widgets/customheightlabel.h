#pragma once
// A rich-text label with a fixed line height that reports a click.

#include <QtWidgets/QLabel>

class CustomHeightLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CustomHeightLabel(QWidget* parent);

    void SetText(const QString& strText);

signals:
    void sigLabelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_nLineHeight = 24;
};
