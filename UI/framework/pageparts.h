#pragma once
// Parts of a page that may be made in a later turn of the GUI thread.
//
// While the main window makes a page in steps, the parts its widgets give
// Later are kept and made one a turn (PageForm::Step), so that no turn
// builds a whole page. Anywhere else (a page made at once, a test, a
// dialog) a part is made at once, inside Later.
//
// A part runs after the constructor that gave it has returned: what it
// makes must not be used by the rest of that constructor, only by what
// runs once the page is whole (InitPage and after). Members a part sets
// start as null, and what may run on a page still being made (its
// destructor, OnSessionEnding) checks them.

#include <functional>
#include <vector>

class QWidget;

namespace PageParts {

using Part = std::function<void()>;

void Later(Part fnPart);

// A tab's page made hidden, as its tab widget keeps the pages it does not show.
template <typename T>
T* Hidden(T* pWidget)
{
    pWidget->hide();
    return pWidget;
}

// A widget made in a later part is last in its window's Tab order: this
// moves the widgets of pPart that Tab reaches, in their order, to follow
// the last such widget of pAfter (the nearest one before pAfter when it has
// none), so that Tab reaches the part where it stands.
void TabAfter(QWidget* pAfter, QWidget* pPart);

// Keeps the parts given to Later while it lives (the innermost one when
// nested), on the GUI thread.
class Collect
{
public:
    Collect();
    ~Collect();
    Collect(const Collect&) = delete;
    Collect& operator=(const Collect&) = delete;

    std::vector<Part> Take();

private:
    friend void Later(Part fnPart);
    std::vector<Part> m_vecParts;
    Collect* m_pOuter;
};

} // namespace PageParts
