#pragma once
// The Video Wall page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

class WallForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent = nullptr);

    void InitPage() override {}
};
