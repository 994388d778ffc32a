#pragma once
// The Playback page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

class PlayBackForm : public PageForm
{
    Q_OBJECT
public:
    explicit PlayBackForm(int nPlayArea, QWidget* parent = nullptr);

    void InitPage() override {}
    int GetPlayArea() const { return m_nPlayArea; }

private:
    int m_nPlayArea = 1;
};
