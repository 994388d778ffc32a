/*
 * Stacks a button bar over the wall's channel tree and passes signals through in both directions.
 * Button presses and the tree's favorite requests leave as the page's own signals, with channel
 * ids unchanged. In the other direction, hide_chn_col_btn is emitted on the page and ends in the
 * tree's OnShowColFlag.
 */
#include "wall/operate/wallchnpanel.h"
#include "wall/operate/wallchannelpanel.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

WallChnPanel::WallChnPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallChnPanel"));
    resize(400, 298);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LivePanelFrame"));
    auto* bar = new QHBoxLayout(frame);
    bar->setObjectName(QStringLiteral("horizontalLayout_3"));
    bar->setSpacing(20);
    bar->setContentsMargins(20, 5, 20, 5);
    m_pBtnGroupManage = new QPushButton(frame);
    m_pBtnGroupManage->setObjectName(QStringLiteral("btnGroupManage"));
    m_pBtnGroupManage->setToolTip(tr("Group Management"));
    m_pLabGroupManage = new QLabel(tr("Group Management"), frame);
    m_pLabGroupManage->setObjectName(QStringLiteral("labGroupManage"));
    bar->addWidget(m_pBtnGroupManage);
    bar->addWidget(m_pLabGroupManage);
    bar->addStretch();
    m_pBtnToSel = new CustomTranPicBtn(frame);
    m_pBtnToSel->setObjectName(QStringLiteral("btnToSel"));
    m_pBtnToSel->setToolTip(tr("Play on Screen"));
    m_pBtnToSel->SetIconIds(21, 22, 671);
    m_pBtnToAll = new CustomTranPicBtn(frame);
    m_pBtnToAll->setObjectName(QStringLiteral("btnToAll"));
    m_pBtnToAll->setToolTip(tr("Play on Wall"));
    m_pBtnToAll->SetIconIds(24, 25, 671);
    bar->addWidget(m_pBtnToSel);
    bar->addWidget(m_pBtnToAll);
    outer->addWidget(frame);
    m_pChannels = new WallChannelPanel(this);
    m_pChannels->setObjectName(QStringLiteral("oGroup"));
    // The stretch of 1 gives the tree the height left over by the bar.
    outer->addWidget(m_pChannels, 1);
    // Hidden widgets take no room in the layout. The button stays connected to WallGroupManage
    // below, so it would work as soon as it is shown.
    m_pBtnGroupManage->hide();
    m_pLabGroupManage->hide();

    // Signal is connected to signal: the page needs no slot, and the checked argument of clicked
    // is dropped.
    connect(m_pBtnToSel, &QPushButton::clicked, this, &WallChnPanel::WallToSel);
    connect(m_pBtnToAll, &QPushButton::clicked, this, &WallChnPanel::WallToAll);
    connect(m_pBtnGroupManage, &QPushButton::clicked, this, &WallChnPanel::WallGroupManage);
    connect(m_pChannels, &DevicePanel::open_collect_dialog, this, &WallChnPanel::open_collect_dialog);
    connect(m_pChannels, &DevicePanel::del_collect_chn, this, &WallChnPanel::del_collect_chn);
    // The flag means what OnShowColFlag makes of it, not what the signal's name suggests: true
    // shows the favorite star, false leaves it out.
    connect(this, &WallChnPanel::hide_chn_col_btn, m_pChannels, &WallChannelPanel::OnShowColFlag);
}
