#pragma once
// The Alarm Control Panel page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

class AlarmHostForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmHostForm(QWidget* parent = nullptr);

    void InitPage() override {}
};
