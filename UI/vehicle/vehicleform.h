#pragma once
// The LPR page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

class VehicleForm : public PageForm
{
    Q_OBJECT
public:
    explicit VehicleForm(QWidget* parent = nullptr);

    void InitPage() override {}
};
