/*
 * Shows one two-part button per video wall in a bar and moves the entries that do not fit into a
 * drop-down. An entry keeps its own copy of the wall's data, switches between its selected, hover
 * and normal looks, and turns clicks into signals. The bar splits the entries between a shown and
 * a hidden list; adding, removing, resizing and picking from the drop-down all run ArrangeButtons,
 * which splits them again by width. SetCurWall supplies the id that decides which entry is the
 * last to be hidden, so it has to be up to date before entries are arranged.
 */
#include "wall/operate/wallcustommenu.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "core/style_sheet.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/custommenu.h"
#include "widgets/repolish.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Style ids for ApplyStyle. Each call replaces the entry's whole style sheet, so the three looks
// never mix.
const int kEntryStyleSelected = 423;
const int kEntryStyleHover = 424;
const int kEntryStyleNormal = 425;
const int kOverflowPicture = 466;
// Room the bar keeps beside its entries (add and overflow buttons).
const int kBarReserve = 100;

} // namespace

// ---- Wall entry

WallAddWallBtn::WallAddWallBtn(const CVideoWallInfo& oWall, bool bEditable, QWidget* parent)
    : QWidget(parent), m_bEditable(bEditable), m_oWall(oWall)
{
    setObjectName(QStringLiteral("WallAddWallBtn"));
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameWallAddWallBtn"));
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pText = new QPushButton(frame);
    m_pText->setObjectName(QStringLiteral("btnWallOperategrond2"));
    m_pText->setCheckable(true);
    m_pText->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pMenuBtn = new QPushButton(frame);
    m_pMenuBtn->setObjectName(QStringLiteral("btnWallOperategrond1"));
    m_pMenuBtn->setCheckable(true);
    m_pMenuBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(m_pText);
    row->addWidget(m_pMenuBtn);
    outer->addWidget(frame);
    connect(m_pText, &QPushButton::clicked, this, &WallAddWallBtn::on_btnText_clicked);
    UpdateText();
    // Comes after both buttons exist, because ApplyStyle repolishes them. A new entry therefore
    // counts as selected until SetSelected(false).
    SetSelected(true);
    // For an entry that is not editable, m_pMenu, m_pEdit and m_pDel stay null, which is why
    // SetEditVisible and SetEditEnabled test them first.
    if (m_bEditable) {
        m_pMenu = new CustomMenu(this);
        m_pMenu->setObjectName(QStringLiteral("WallChangeMenu"));
        m_pEdit = m_pMenu->addAction(tr("Edit"));
        m_pDel = m_pMenu->addAction(tr("Delete"));
        connect(m_pEdit, &QAction::triggered, this, &WallAddWallBtn::onEditWall);
        connect(m_pDel, &QAction::triggered, this, &WallAddWallBtn::onDelWall);
        m_pMenuBtn->setMenu(m_pMenu);
    } else {
        m_pMenuBtn->hide();
    }
}

QString WallAddWallBtn::LabelOf(const CVideoWallInfo& oWall)
{
    const QString name = QString::fromUtf8(oWall.strName.c_str());
    // The name is filled in last, so a "%1" inside it is kept as text. Number 3 and name "Lobby"
    // give "NO.3 Lobby"; number 0 gives "Lobby".
    return oWall.nWallNo != 0 ? QStringLiteral("NO.%1 %2").arg(oWall.nWallNo).arg(name) : name;
}

void WallAddWallBtn::UpdateText()
{
    const QString text = LabelOf(m_oWall);
    // Until the button is visible and has a width, 240 pixels is the limit for eliding.
    // resizeEvent calls this again so that the text follows later changes of size.
    const int width = m_pText->width() > 0 && m_pText->isVisible() ? m_pText->width() : 240;
    m_pText->setText(QFontMetrics(font()).elidedText(text, Qt::ElideRight, width));
    m_pText->setToolTip(PlainText::ToolTip(text));
}

void WallAddWallBtn::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    UpdateText();
}

void WallAddWallBtn::ApplyStyle(int nStyleId)
{
    // The sheet is set before the buttons are repolished, so that they are polished against the
    // new rules and not the old ones.
    setStyleSheet(StyleSheet::GetInstance()->GetStyle(nStyleId));
    Repolish(m_pText);
    Repolish(m_pMenuBtn);
}

void WallAddWallBtn::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    m_pText->setChecked(bSelected);
    ApplyStyle(bSelected ? kEntryStyleSelected : kEntryStyleNormal);
}

void WallAddWallBtn::enterEvent(QEvent* pEvent)
{
    // A selected entry keeps its look under the pointer; only the others change on hover.
    if (!m_bSelected)
        ApplyStyle(kEntryStyleHover);
    QWidget::enterEvent(pEvent);
}

void WallAddWallBtn::leaveEvent(QEvent* pEvent)
{
    // Goes by m_bSelected, so an entry selected while the pointer was inside does not fall back to
    // the normal look.
    ApplyStyle(m_bSelected ? kEntryStyleSelected : kEntryStyleNormal);
    QWidget::leaveEvent(pEvent);
}

void WallAddWallBtn::on_btnText_clicked()
{
    // The button is checkable, so the click has already flipped it. This puts the check mark back
    // in line with m_bSelected, which changes only through SetSelected; a click merely asks for
    // the switch.
    m_pText->setChecked(m_bSelected);
    emit sig_SelWall(m_oWall);
}

void WallAddWallBtn::onEditWall()
{
    emit sig_EditWall(m_oWall.lWallId);
}

void WallAddWallBtn::onDelWall()
{
    // Only the answer 1 sends the signal. The entry itself stays in the bar until the bar is told
    // to remove it.
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting the video wall may affect existing services. Continue?"), QString(), QString()) == 1)
        emit sig_DelWall(m_oWall.lWallId);
}

void WallAddWallBtn::OnEditWallInfo(CVideoWallInfo oWall)
{
    // The copy is replaced whole, so later select, edit and delete signals carry the new data too.
    m_oWall = oWall;
    UpdateText();
}

void WallAddWallBtn::SetEditVisible(bool bVisible)
{
    if (m_pEdit)
        m_pEdit->setVisible(bVisible);
}

void WallAddWallBtn::SetMenuButtonVisible(bool bVisible)
{
    m_pMenuBtn->setVisible(bVisible);
}

void WallAddWallBtn::SetEditEnabled(bool bEnabled)
{
    if (!m_pMenu || !m_pEdit)
        return;
    // removeAction does not delete the action, so it can go back in later, placed above Delete.
    // Taking it out first gives the same result however often this is called with the same value.
    m_pMenu->removeAction(m_pEdit);
    if (bEnabled)
        m_pMenu->insertAction(m_pDel, m_pEdit);
}

// ---- Wall bar

WallCustomMenu::WallCustomMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCustomMenu"));
    resize(753, 40);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameWallOperateground"));
    auto* frameRow = new QHBoxLayout(frame);
    frameRow->setSpacing(0);
    frameRow->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    m_pEntries = new QHBoxLayout;
    m_pEntries->setSpacing(0);
    row->addLayout(m_pEntries);
    m_pAdd = new CustomTranPicBtn(frame);
    m_pAdd->setObjectName(QStringLiteral("btnAddWallgroud"));
    m_pAdd->SetIconIds(12, 13, 14);
    row->addWidget(m_pAdd);
    m_pCheckAll = new CustomCheck(frame);
    m_pCheckAll->setObjectName(QStringLiteral("oCheckAll"));
    m_pCheckAll->SetText(tr("Check All"));
    m_pCheckAll->hide();
    connect(m_pCheckAll, QOverload<bool>::of(&CustomCheck::clicked), this, &WallCustomMenu::sig_check_all);
    row->addWidget(m_pCheckAll);
    row->addStretch();
    m_pHideMenu = new CustomTranPicBtn(frame);
    m_pHideMenu->setObjectName(QStringLiteral("btnHideMenu"));
    m_pHideMenu->setFixedSize(24, 24);
    m_pHideMenu->SetIconIds(kOverflowPicture, kOverflowPicture, kOverflowPicture);
    m_pHideMenu->hide();
    row->addWidget(m_pHideMenu);
    frameRow->addLayout(row);
    outer->addWidget(frame);

    auto* addDc = new QAction(tr("Add DC Video Wall"), this);
    auto* addJn = new QAction(tr("Add JN Video Wall"), this);
    auto* addCard = new QAction(tr("Add Decoding Card Video Wall"), this);
    connect(addDc, &QAction::triggered, this, &WallCustomMenu::add_wall_dc);
    connect(addJn, &QAction::triggered, this, &WallCustomMenu::add_wall_jn);
    connect(addCard, &QAction::triggered, this, &WallCustomMenu::add_wall_card);
    auto* addMenu = new CustomMenu(this);
    addMenu->setObjectName(QStringLiteral("WallChangeMenu"));
    addMenu->addAction(addJn);
    addMenu->addAction(addCard);
    m_pAdd->setMenu(addMenu);

    m_pOverflow = new CustomMenu(this);
    m_pOverflow->setObjectName(QStringLiteral("WallChangeMenu"));
    // The group reports a trigger from whichever action it holds, so this one connection lasts
    // while RebuildHiddenMenu keeps replacing the actions.
    m_pOverflowGroup = new QActionGroup(this);
    connect(m_pOverflowGroup, &QActionGroup::triggered, this, &WallCustomMenu::OnTriggeredAction, Qt::UniqueConnection);
}

QPushButton* WallCustomMenu::OverflowButton() const { return m_pHideMenu; }
QPushButton* WallCustomMenu::AddButton() const { return m_pAdd; }

void WallCustomMenu::AddWallBtn(WallAddWallBtn* pEntry)
{
    m_pEntries->addWidget(pEntry);
    // The newest entry goes to the front, which makes the last one in the list the oldest. The
    // layout appends instead, so the list order is not the order on screen.
    m_listShown.prepend(pEntry);
    ArrangeButtons();
}

// Entries that no longer fit go to the overflow menu, oldest first, never
// the current wall's while another can go; room made brings them back, most
// recently hidden first.
void WallCustomMenu::ArrangeButtons()
{
    // m_nWidth is 0 until the first resizeEvent, so room is -100 and entries added before then all
    // go to the hidden list; the first resize brings back those that fit. At a width of 753, room
    // is 653.
    const int room = m_nWidth - kBarReserve;
    // Each pass moves one entry and measures again. With room 653 and four entries of 180, 720 is
    // too wide, so one goes and 540 is left. Bringing it back would need 720 again, so the loop
    // ends there and cannot swing between hiding and showing.
    for (;;) {
        int used = 0;
        for (WallAddWallBtn* entry : qAsConst(m_listShown))
            used += entry->sizeHint().width();
        if (!m_listShown.isEmpty() && used > room) {
            // The search runs from the oldest entry down to index 1 and skips the current wall.
            // Index 0 is taken only when nothing behind it may go, so the current wall is hidden
            // only when it is the sole entry left and still too wide.
            int pick = 0;
            for (int i = m_listShown.size() - 1; i >= 1; --i)
                if (m_listShown.at(i)->Wall().lWallId != m_lCurWall) {
                    pick = i;
                    break;
                }
            WallAddWallBtn* entry = m_listShown.takeAt(pick);
            entry->hide();
            m_listHidden.prepend(entry);
            m_pHideMenu->show();
            RebuildHiddenMenu();
            continue;
        }
        if (m_listHidden.isEmpty()) {
            m_pHideMenu->hide();
            return;
        }
        // Only the front of the hidden list is tried; a narrower entry behind it waits its turn,
        // which keeps the order of return fixed.
        if (used + m_listHidden.first()->sizeHint().width() > room)
            return;
        WallAddWallBtn* entry = m_listHidden.takeFirst();
        entry->show();
        m_listShown.prepend(entry);
        RebuildHiddenMenu();
    }
}

void WallCustomMenu::RebuildHiddenMenu()
{
    // Deleting an action takes it out of the menu and the group.
    for (QAction* action : qAsConst(m_listOverflowAction)) {
        m_pOverflowGroup->removeAction(action);
        delete action;
    }
    m_listOverflowAction.clear();
    // Action i stands for hidden entry i, and OnTriggeredAction relies on this, so a change to
    // m_listHidden has to be followed by a rebuild. Entries past the limit stay hidden and
    // unlisted until others leave the list.
    for (int i = 0; i < m_listHidden.size() && i < kOverflowLimit; ++i) {
        auto* action = new QAction(QString::fromUtf8(m_listHidden.at(i)->Wall().strName.c_str()), this);
        m_pOverflow->addAction(action);
        m_pOverflowGroup->addAction(action);
        m_listOverflowAction.append(action);
    }
    m_pHideMenu->setMenu(m_pOverflow);
}

// The chosen wall trades places with the first entry in view.
void WallCustomMenu::OnTriggeredAction(QAction* pAction)
{
    // The action's place gives the hidden entry's place. An action the bar did not list gives -1
    // and is ignored.
    const int index = m_listOverflowAction.indexOf(pAction);
    if (index < 0 || index >= m_listHidden.size())
        return;
    WallAddWallBtn* chosen = m_listHidden.takeAt(index);
    if (!m_listShown.isEmpty()) {
        WallAddWallBtn* first = m_listShown.takeFirst();
        first->hide();
        m_listHidden.prepend(first);
    }
    chosen->show();
    // The front is the place ArrangeButtons gives up last, which protects the chosen entry
    // although m_lCurWall may still name the previous wall.
    m_listShown.prepend(chosen);
    RebuildHiddenMenu();
    ArrangeButtons();
    emit sig_swichwall(chosen->Wall());
}

void WallCustomMenu::RemoveWallBtn(WallAddWallBtn* pEntry)
{
    m_pEntries->removeWidget(pEntry);
    // Only the loss of a hidden entry changes the drop-down, so a shown one needs no rebuild here.
    if (!m_listShown.removeOne(pEntry) && m_listHidden.removeOne(pEntry))
        RebuildHiddenMenu();
    ArrangeButtons();
    // Still reads pEntry, so the caller must keep it alive until this returns and delete it
    // afterwards. If the current wall went, the first entry in view is offered instead; with none
    // in view nothing is sent.
    if (!m_listShown.isEmpty() && pEntry->Wall().lWallId == m_lCurWall)
        emit sig_swichwall(m_listShown.first()->Wall());
}

void WallCustomMenu::RemoveFromLayout(WallAddWallBtn* pEntry)
{
    // Both lists still hold the entry. It has to leave them through Clear or RemoveWallBtn before
    // it is deleted, or ArrangeButtons would use a dangling pointer.
    m_pEntries->removeWidget(pEntry);
}

void WallCustomMenu::Clear()
{
    // Forgets the pointers only; the entries are neither deleted nor taken out of the layout.
    m_listShown.clear();
    m_listHidden.clear();
    RebuildHiddenMenu();
}

void WallCustomMenu::Refresh()
{
    RebuildHiddenMenu();
    ArrangeButtons();
}

void WallCustomMenu::HideAddButton()
{
    m_pAdd->hide();
}

void WallCustomMenu::ApplyPermission()
{
    CServiceManager* svc = Svc();
    // Without a service the button is hidden, the same as without the permission.
    m_pAdd->setVisible(svc && svc->SessionQueryUserPermission(USER_PERM_CONFIG_WALL) != 0);
}

void WallCustomMenu::SetCheckMode(bool bChecked)
{
    m_pAdd->hide();
    m_pCheckAll->SetChecked(bChecked);
    m_pCheckAll->show();
    // Entries hidden here stay in m_listShown, so LeaveCheckMode can show them again without a
    // record of its own.
    for (WallAddWallBtn* entry : qAsConst(m_listShown))
        entry->setVisible(entry->Wall().lWallId == m_lCurWall);
    m_pHideMenu->hide();
}

void WallCustomMenu::LeaveCheckMode()
{
    m_pCheckAll->hide();
    // Asks for the permission again instead of just showing the button, so a user without it does
    // not gain the button by leaving check mode.
    ApplyPermission();
    for (WallAddWallBtn* entry : qAsConst(m_listShown))
        entry->show();
    m_pHideMenu->setVisible(!m_listHidden.isEmpty());
    ArrangeButtons();
}

void WallCustomMenu::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // ArrangeButtons measures against this stored width, so it has to be updated first.
    m_nWidth = width();
    ArrangeButtons();
}
