#pragma once
// Pieces the live tabs of face and vehicle build alike: the channel column
// left of the windows and the button bar under them.

#include "core/form_parts.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <initializer_list>
#include <utility>

class VideoCtrlPanelBtn;
class VideoManager;

namespace LiveTab {

// The column "frameleft": the "Video Channel" header "btnGroup" over the
// channel tree, which is made in the column.
template <class Tree>
Tree* ChannelColumn(QWidget* parent, QFrame*& pColumn, QPushButton*& pHeader)
{
    pColumn = Named<QFrame>("frameleft", parent);
    auto* left = Boxes::V(pColumn, 0, QMargins(10, 0, 10, 0));
    pHeader = Named<QPushButton>("btnGroup", pColumn);
    pHeader->setText(QCoreApplication::translate("LiveTab", "Video Channel"));
    left->addWidget(pHeader);
    auto* tree = new Tree(pColumn);
    left->addWidget(tree);
    return tree;
}

// The bar "frameLayout" under the windows, 40 high: its 40 x 40 buttons in
// the order given; a null name stands for the stretch between them.
QFrame* WindowBar(QWidget* parent, std::initializer_list<std::pair<const char*, VideoCtrlPanelBtn**>> listButtons);

// The bar's buttons act on the tab's windows: one, three or four windows,
// close all, snapshot all. A tab without one of them leaves it null.
struct WindowButtons
{
    QPushButton* pOne = nullptr;
    QPushButton* pThree = nullptr;
    QPushButton* pFour = nullptr;
    QPushButton* pCloseAll = nullptr;
    QPushButton* pSnapAll = nullptr;
};
void ConnectWindowButtons(VideoManager* pWindows, const WindowButtons& oButtons);

} // namespace LiveTab
