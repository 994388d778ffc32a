#pragma once
// "Window Configuration": the position and size of a wall window typed in
// output pixels of the wall. Every change is reported live (the canvas
// shows the rectangle); OK checks that the fields are complete and that the
// window fits on the wall.

#include "framework/dialogex.h"

#include <QtCore/QRect>

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QFrame;
class QLabel;

class WallScreenInfo : public DialogEx
{
    Q_OBJECT
public:
    WallScreenInfo(const int* pMinW, const int* pMinH, const int* pWallW, const int* pWallH, QWidget* parent);
    ~WallScreenInfo() override;

    void SetArea(const QRect& rect);
    void GetArea(QRect& rect) const;

    struct Form
    {
        QLabel* lab_X = nullptr;
        QLabel* lab_Y = nullptr;
        QLabel* lab_Width = nullptr;
        QLabel* lab_Height = nullptr;
        CustomEdit* edit_X = nullptr;
        CustomEdit* edit_Y = nullptr;
        CustomEdit* edit_Width = nullptr;
        CustomEdit* edit_Height = nullptr;
        QFrame* frame = nullptr;
        CustomMainBtn* btnOk = nullptr;
        CustomComBtn* btnCancel = nullptr;
    };
    Form ui;

signals:
    void sig_AreaChanged(QRect& oArea);

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnStartXEditFinished();
    void OnStartYEditFinished();
    void OnTextChanged();

private:
    bool AllFilled() const;

    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    int m_nWallWidth = 0;
    int m_nWallHeight = 0;
};
