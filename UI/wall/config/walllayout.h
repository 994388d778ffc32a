#pragma once
// The strip of icon buttons under a screen grid: Unbind All and Bind All in
// the wall dialog, Splice and Unsplice in the splice dialog. It only shows,
// hides and enables them; the owner connects their clicks.

#include <QtWidgets/QWidget>

class VideoCtrlPanelBtn;

class WallLayout : public QWidget
{
    Q_OBJECT
public:
    explicit WallLayout(QWidget* parent = nullptr);

    void SetBindMode();
    void SetSpliceMode(bool bSupported, bool bSplicedSelected, bool bEnabled);

    struct Form
    {
        VideoCtrlPanelBtn* btnUnbind = nullptr;
        VideoCtrlPanelBtn* btnBindAll = nullptr;
        VideoCtrlPanelBtn* btnSplice = nullptr;
        VideoCtrlPanelBtn* btnUnsplice = nullptr;
    };
    Form ui;
};
