#include "menuwdt.h"

#include "frame.h"
#include "pagetitle.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kColumns = 3;
const QSize kTileSize(104, 114);
// The default arrangement: the common modules first, then the others.
const int kCommon[] = {1, 2, 4, 10, 3, 11, 7, 16, 14};
} // namespace

MenuWdt::MenuWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MenuWdt"));
    resize(376, 398);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("mainMenuFrame"));
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(frame);
    scroll->setObjectName(QStringLiteral("menuScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    frameLayout->addWidget(scroll);
    auto* area = new QWidget(scroll);
    area->setObjectName(QStringLiteral("menuAreaWdt"));
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(14, 14, 14, 14);
    auto* tiles = new QFrame(area);
    tiles->setObjectName(QStringLiteral("menuFrame"));
    areaLayout->addWidget(tiles);
    areaLayout->addStretch();
    scroll->setWidget(area);
    m_pGrid = new QGridLayout(tiles);
    m_pGrid->setObjectName(QStringLiteral("gridMenu"));
    m_pGrid->setHorizontalSpacing(14);
    m_pGrid->setVerticalSpacing(14);
    m_pGrid->setContentsMargins(0, 0, 0, 0);

    m_pGroup = new QButtonGroup(this);
    for (int id = 1; id < 25; ++id) {
        auto* tile = new QPushButton(PageTitle::ModuleName(id), tiles);
        tile->setObjectName(QStringLiteral("MenuTile"));
        tile->setFixedSize(kTileSize);
        tile->setFocusPolicy(Qt::NoFocus);
        tile->hide();
        m_arrTile[id] = tile;
        m_pGroup->addButton(tile, id);
    }
    Refresh();
}

void MenuWdt::Refresh()
{
    QList<int> order;
    for (int id : kCommon)
        order << id;
    for (int id = 1; id < 25; ++id)
        if (!order.contains(id))
            order << id;
    for (int id = 1; id < 25; ++id) {
        m_arrTile[id]->hide();
        m_pGrid->removeWidget(m_arrTile[id]);
    }
    m_listShown.clear();
    for (int id : order) {
        if (!Frame::IsModuleAvailable(id))
            continue;
        const int pos = m_listShown.size();
        m_pGrid->addWidget(m_arrTile[id], pos / kColumns, pos % kColumns);
        m_arrTile[id]->setText(PageTitle::ModuleName(id));
        m_arrTile[id]->show();
        m_listShown << id;
    }
}
