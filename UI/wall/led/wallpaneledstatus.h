#pragma once
// The strip in the top right corner of an LED window on the wall canvas:
// enable / disable, edit and delete buttons, or the window's position in
// output pixels while an LED editor is open. The LED pane decides which.

#include <QtWidgets/QWidget>

class CustomBtn;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;

class WallPaneLedStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneLedStatus(QWidget* parent);
    ~WallPaneLedStatus() override;

    // The disable button's tool tip: "Disable" for an enabled LED.
    void SetEnabled(bool bEnabled);

    struct Form
    {
        QGridLayout* gridLayout = nullptr;
        QFrame* frame = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* labelArea = nullptr;
        CustomBtn* btnDisable = nullptr;
        CustomBtn* btnEdit = nullptr;
        CustomBtn* btnClose = nullptr;
    };
    Form* ui = nullptr;
};
