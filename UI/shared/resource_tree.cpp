/*
 * Builds the two blocks that resource panels share: a search box over a filtered tree, and a row
 * of picture buttons. Text typed in the box goes straight to the model's filter through a signal,
 * so a panel needs no search code of its own. The widgets get Qt parents, which delete them;
 * callers hold plain pointers and must not delete them.
 */
#include "shared/resource_tree.h"

#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

ResourceTreeParts BuildResourceTree(QWidget* pPanel, bool bDrawArrow)
{
    ResourceTreeParts parts;
    auto* layout = new QVBoxLayout(pPanel);
    layout->setContentsMargins(7, 7, 7, 0);
    layout->setSpacing(5);
    parts.pSearch = new SearchEdit(pPanel);
    parts.pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    parts.pSearch->SetInGroup(true);
    layout->addWidget(parts.pSearch);
    parts.pTree = new TreeViewEx(pPanel);
    parts.pTree->setObjectName(QStringLiteral("treeView"));
    parts.pTree->setFrameShape(QFrame::NoFrame);
    layout->addWidget(parts.pTree);
    parts.pModel = new TreeModel(parts.pTree, false, parts.pTree);
    parts.pTree->setModel(parts.pModel);
    parts.pTree->setItemDelegate(new TreeItemDelegate(bDrawArrow, false, parts.pTree));
    QObject::connect(parts.pSearch, &SearchEdit::input_changed, parts.pModel, &TreeModel::SetFilterText);
    return parts;
}

QFrame* BuildPanelBar(QWidget* pPanel, std::initializer_list<PanelBarButton> listBtn)
{
    auto* frame = new QFrame(pPanel);
    frame->setObjectName(QStringLiteral("LivePanelFrame"));
    auto* bar = new QHBoxLayout(frame);
    bar->setSpacing(20);
    bar->setContentsMargins(20, 5, 20, 5);
    bar->addStretch();
    // The caller's pointers are filled in this loop, so they can be used only once the function
    // has returned.
    for (const PanelBarButton& def : listBtn) {
        auto* btn = new CustomTranPicBtn(frame);
        btn->setObjectName(QLatin1String(def.szName));
        btn->setToolTip(def.strTip);
        // A button takes three consecutive style ids: 12 gives 12, 13 and 14, so the next button
        // can start at 15.
        btn->SetIconIds(def.nIcon, def.nIcon + 1, def.nIcon + 2);
        bar->addWidget(btn);
        *def.ppBtn = btn;
    }
    return frame;
}
