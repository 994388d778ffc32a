/*
 * Constructs the two containers; the slots are empty, so calling them changes nothing.
 */
#include "panelctrl_btn.h"

PanelCtrlBtnGroup::PanelCtrlBtnGroup(QWidget* parent) : QFrame(parent) {}

void PanelCtrlBtnGroup::OnClickCtrlButton() {}

void PanelCtrlBtnGroup::OnClickPoint() {}

PanelCtrlBtnGroupPanel::PanelCtrlBtnGroupPanel(QWidget* parent) : QWidget(parent)
{
    // An explicit hide outlasts the parent's show: the panel appears once it is shown itself.
    hide();
}

void PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel(bool bOpen, PanelCtrlBtnGroup* pGroup)
{
    Q_UNUSED(bOpen);
    Q_UNUSED(pGroup);
}

void PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* pGroup, bool bShow)
{
    Q_UNUSED(pGroup);
    Q_UNUSED(bShow);
}
