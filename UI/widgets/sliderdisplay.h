#pragma once
// The kit's slider: while the handle is held down a small tip above the
// slider shows the current value. ImageSlider ignores the mouse wheel so that
// scrolling a panel does not change image settings by accident.

#include <QtWidgets/QSlider>

class CommonTipWdt;

class SliderDisplay : public QSlider
{
    Q_OBJECT
public:
    explicit SliderDisplay(QWidget* parent, bool bShowValue = true);
    ~SliderDisplay() override;

    void SetShowValue(bool bShow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void slotValueChanged();

private:
    void PlaceTip(const QString& strText);
    void KeepTipWithWindow();

    CommonTipWdt* m_pTip = nullptr;
    bool m_bShowValue = true;
};

class ImageSlider : public SliderDisplay
{
    Q_OBJECT
public:
    explicit ImageSlider(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
