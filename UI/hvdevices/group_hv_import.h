#pragma once
// "Group Management" of the HV device family, opened from the video-wall
// page. The HV device pages build its trees and imports; this form only
// opens and closes.

#include "framework/dialogex.h"

class CustomComBtn;

class GroupHvImport : public DialogEx
{
    Q_OBJECT
public:
    explicit GroupHvImport(QWidget* parent = nullptr);
    ~GroupHvImport() override;

private:
    CustomComBtn* btnClose = nullptr;
};
