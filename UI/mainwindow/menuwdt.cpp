#include "menuwdt.h"

#include "customform.h"
#include "dropframe.h"
#include "frame.h"
#include "iconbtn.h"

#include "CommonUtil.h"

#include <QtCore/QSettings>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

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
    m_pFrame = new DropFrame(area);
    m_pFrame->setObjectName(QStringLiteral("menuFrame"));
    areaLayout->addWidget(m_pFrame);
    areaLayout->addStretch();
    scroll->setWidget(area);
    m_pGrid = new QGridLayout(m_pFrame);
    m_pGrid->setObjectName(QStringLiteral("gridMenu"));
    m_pGrid->setHorizontalSpacing(14);
    m_pGrid->setVerticalSpacing(14);
    m_pGrid->setContentsMargins(0, 0, 0, 0);

    m_pGroup = new QButtonGroup(this);
    for (int id = 1; id < 25; ++id) {
        auto* tile = new IconBtn(static_cast<PAGE_BTN_E>(id), m_pFrame);
        tile->SetMenuMode(true);
        // Tab and the arrows go from tile to tile in grid order (LayoutButtons).
        tile->setFocusPolicy(Qt::TabFocus);
        tile->hide();
        m_arrTile[id] = tile;
        m_listIds << id;
        m_pGroup->addButton(tile, id);
    }
    m_tileSize = QSize(104, 114);
    m_nColumns = 3;
    LoadButtons();
    LayoutButtons();
}

void MenuWdt::Refresh()
{
    LoadButtons();
    LayoutButtons();
}

void MenuWdt::LoadButtons()
{
    // The home page's group of the session's user (the one it writes).
    QString common;
    QString base;
    const QString group = Frame::SessionGroup();
    if (!group.isEmpty()) {
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        ini.beginGroup(group);
        common = ini.value(QStringLiteral("Common_btn")).toString();
        base = ini.value(QStringLiteral("Base_btn")).toString();
        ini.endGroup();
    }
    QList<int> listCommon = CustomForm::ParseButtons(common);
    QList<int> listOther = CustomForm::ParseButtons(base, listCommon);
    if (listCommon.isEmpty() && listOther.isEmpty())
        CustomForm::GetDefaultButtons(listCommon, listOther);
    else
        CustomForm::FillBasicButtons(listCommon, listOther);
    m_listCommon.clear();
    m_listBasic.clear();
    m_listSmart.clear();
    for (int id : listOther)
        if (Frame::IsModuleAvailable(id))
            (CustomForm::IsSmartButton(id) ? m_listSmart : m_listBasic) << id;
    for (int id : listCommon)
        if (Frame::IsModuleAvailable(id))
            m_listCommon << id;
}

void MenuWdt::LayoutButtons()
{
    for (int id : m_listIds) {
        m_arrTile[id]->hide();
        m_pGrid->removeWidget(m_arrTile[id]);
    }
    int pos = 0;
    IconBtn* prev = nullptr;
    for (const QList<int>* list : {&m_listCommon, &m_listBasic, &m_listSmart}) {
        for (int id : *list) {
            m_pGrid->addWidget(m_arrTile[id], pos / m_nColumns, pos % m_nColumns);
            m_arrTile[id]->setFixedSize(m_tileSize);
            m_arrTile[id]->show();
            if (prev)
                QWidget::setTabOrder(prev, m_arrTile[id]);
            prev = m_arrTile[id];
            ++pos;
        }
    }
}

void MenuWdt::FocusFirstTile()
{
    const QList<int> shown = ShownModules();
    if (!shown.isEmpty())
        m_arrTile[shown.first()]->setFocus(Qt::PopupFocusReason);
}
