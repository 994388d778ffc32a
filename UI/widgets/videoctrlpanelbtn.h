#pragma once
// A styled push button of the video panels, styled by its object name.

#include "widgets/custombtn.h"

class VideoCtrlPanelBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit VideoCtrlPanelBtn(QWidget* parent = nullptr) : CustomBtn(parent) {}
};
