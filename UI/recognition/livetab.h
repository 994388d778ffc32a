#pragma once
// Pieces the live tabs of face and vehicle build alike: named widgets, the
// channel column left of the windows and the button bar under them.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <initializer_list>
#include <utility>

class VideoCtrlPanelBtn;
class VideoManager;

namespace LiveTab {

template <class T>
T* Named(QWidget* parent, const char* szName)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(szName));
    return w;
}

// The column "frameleft": the "Video Channel" header "btnGroup" over the
// channel tree, which is made in the column.
template <class Tree>
Tree* ChannelColumn(QWidget* parent, QFrame*& pColumn, QPushButton*& pHeader)
{
    pColumn = Named<QFrame>(parent, "frameleft");
    auto* left = new QVBoxLayout(pColumn);
    left->setSpacing(0);
    left->setContentsMargins(10, 0, 10, 0);
    pHeader = Named<QPushButton>(pColumn, "btnGroup");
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
