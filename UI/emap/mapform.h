#pragma once
// The E-map page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

class MapForm : public PageForm
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent = nullptr);

    void InitPage() override {}
    // Shows a channel on its map; false when no map holds it.
    bool LocateChannel(qint64 lChnId);
};
