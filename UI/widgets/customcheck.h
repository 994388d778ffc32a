#pragma once
// Check-box composites that forward the inner box's signals: CustomCheck
// (box plus separate caption, with an item id) and CustomCenterCheck (a bare
// box centred in its area, for table cells).

#include <QtWidgets/QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;

class CustomCheck : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCheck(QWidget* parent);
    ~CustomCheck() override;

    void SetChecked(bool bChecked);
    bool IsChecked();
    void SetText(const QString& strText);
    void SetItem(const QString& strText, long long lId);
    void SetEnabled(bool bEnabled);

    long long m_lItemId = -1; // read back by the owner

signals:
    void clicked();
    void clicked(bool bChecked);
    void toggled(bool bChecked);

private:
    struct Form
    {
        QHBoxLayout* horizontalLayout = nullptr;
        QCheckBox* checkBox = nullptr;
        QLabel* label = nullptr;
    };
    Form* ui = nullptr;
};

class CustomCenterCheck : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCenterCheck(QWidget* parent);
    ~CustomCenterCheck() override;

    void SetChecked(bool bChecked);
    bool IsChecked();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void clicked(bool bChecked);
    void toggled(bool bChecked);

private:
    QHBoxLayout* m_pLayout = nullptr;
    QCheckBox* m_pCheck = nullptr;
};
