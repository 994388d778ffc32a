#pragma once
// The thin title bar of a wall window: the pixel rectangle label (while a
// window is being typed in pixels), and the edit, lock and close buttons of
// the selected window. The window decides what it shows.

#include <QtWidgets/QWidget>

class CustomBtn;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class WallScreenStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallScreenStatus(QWidget* parent);
    ~WallScreenStatus() override;

    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frame = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* labelArea = nullptr;
        CustomBtn* btnEdit = nullptr;
        CustomBtn* btnLock = nullptr;
        CustomBtn* btnClose = nullptr;
    };
    Form* ui = nullptr;
};
