/*
 * Lets the user arrange module buttons between a grid of tiles and two lists in a right column,
 * Basic and Smart. Three ordered id lists are the state, and RefreshButtons rebuilds the layouts
 * from them using buttons made once in the constructor. A drop handler finds the place under the
 * cursor, edits the lists and calls RefreshButtons. LoadUserButtons fills the lists without
 * showing them, so InitPage or another refresh has to follow. Drops are not stored until
 * SaveUserButtons is called.
 */
#include "customform.h"

#include "core/settingsfile.h"

#include "dropframe.h"
#include "frame.h"
#include "iconbtn.h"
#include "modulebtn.h"

#include "CommonUtil.h"

#include <QtCore/QSettings>
#include <QtGui/QCursor>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Order of the tiles for a user without saved buttons, read row by row: with three columns the
// first row is 1, 2, 4.
const int kDefaultCommon[] = {1, 2, 4, 10, 3, 11, 7, 16, 14};
const int kFirstModule = 1;
const int kLastModule = 24;

QFont Bold(QFont font)
{
    font.setBold(true);
    font.setWeight(75);
    return font;
}

} // namespace

CustomForm::CustomForm(QWidget* parent) : PageForm(parent)
{
    // Comes first, since the code below uses the grid, frames and buttons it creates.
    BuildForm();
    m_pGrid->setHorizontalSpacing(27);
    m_pGrid->setVerticalSpacing(12);
    m_pCommonGroup = new QButtonGroup(this);
    m_pBasicGroup = new QButtonGroup(this);
    m_pSmartGroup = new QButtonGroup(this);
    // Each button is made in the frame its list lays it out in: put there
    // by its layout instead, each button and all it holds were given their
    // style anew at the first login's first fill of the lists.
    for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
        const auto eId = static_cast<PAGE_BTN_E>(id);
        // Each id gets a button in all three places, and RefreshButtons decides which are shown.
        // The arrays are indexed by the id itself, so PAGE_BTN_COUNT has to be greater than
        // kLastModule.
        m_arrTile[id] = new ModuleBtn(eId, m_pCommonFrame);
        m_arrTile[id]->hide();
        connect(m_arrTile[id], &ModuleBtn::sigNormalModuleRemove, this, &CustomForm::OnAddBtnToBaseFrame);
        connect(m_arrTile[id], &ModuleBtn::sigDescLblClicked, this, &CustomForm::sigBasicBtnClicked);
        m_arrBasic[id] = new IconBtn(eId, m_pBasicFrame);
        m_arrBasic[id]->setFixedHeight(74);
        m_arrBasic[id]->hide();
        m_arrSmart[id] = new IconBtn(eId, m_pSmartFrame);
        m_arrSmart[id]->setFixedHeight(74);
        m_arrSmart[id]->hide();
        // The group id equals the module id; GridItemAtCursor uses this to get from a widget back
        // to its module.
        m_pCommonGroup->addButton(m_arrTile[id], id);
        m_pBasicGroup->addButton(m_arrBasic[id], id);
        m_pSmartGroup->addButton(m_arrSmart[id], id);
    }
    m_tileSize = QSize(244, 186);
    m_nColumns = 3;

    m_pBasicBtn->setCheckable(true);
    m_pBasicBtn->setChecked(true);
    m_pSmartBtn->setCheckable(true);
    m_pSmartBtn->setChecked(false);
    m_pSmartFrame->hide();

    connect(m_pCommonFrame, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToNormalFrame);
    connect(m_pCommonFrame, &DropFrame::drop_start_changepos, this, &CustomForm::changeNormalBtnPos);
    // Both right-hand frames share this slot, which tells them apart by the section that is open.
    connect(m_pBasicFrame, &DropFrame::drop_start, this, &CustomForm::slotAddBtnToRightFrame);
    connect(m_pBasicFrame, &DropFrame::drop_start_changepos, this, &CustomForm::changeBaseBtnPos);
    connect(m_pSmartFrame, &DropFrame::drop_start, this, &CustomForm::slotAddBtnToRightFrame);
    connect(m_pSmartFrame, &DropFrame::drop_start_changepos, this, &CustomForm::changeSmartBtnPos);
    connect(m_pBasicBtn, &QPushButton::clicked, this, &CustomForm::slotBasicBtnClicked);
    connect(m_pSmartBtn, &QPushButton::clicked, this, &CustomForm::slotSmartBtnClicked);
}

// Creates and lays out the widgets without connecting anything. Object names set early on are
// partly replaced at the end.
void CustomForm::BuildForm()
{
    setObjectName(QStringLiteral("CustomForm"));
    setMinimumWidth(1280);
    resize(1280, 545);
    setWindowTitle(QString());
    auto* top = new QHBoxLayout(this);
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);

    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("NormalFrame"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addSpacerItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_pIndentLbl = new QLabel(left);
    m_pIndentLbl->setObjectName(QStringLiteral("commonLbl"));
    m_pIndentLbl->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pIndentLbl->setMinimumSize(60, 20);
    // Same width as m_pMarginSpacer below, so the title starts level with the first tile.
    // AdjustToWindow changes the two together.
    m_pIndentLbl->setFixedWidth(60);
    auto* commonTitle = new QLabel(tr("Common"), left);
    commonTitle->setObjectName(QStringLiteral("label"));
    commonTitle->setFont(Bold(commonTitle->font()));
    titleRow->addWidget(m_pIndentLbl);
    titleRow->addWidget(commonTitle);
    titleRow->addStretch();
    leftLayout->addLayout(titleRow);
    leftLayout->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_pCommonScroll = new QScrollArea(left);
    m_pCommonScroll->setObjectName(QStringLiteral("commonScrollArea"));
    m_pCommonScroll->setWidgetResizable(true);
    m_pCommonScroll->setFrameShape(QFrame::NoFrame);
    m_pCommonScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from tile to tile; the area scrolls to the one focused.
    m_pCommonScroll->setFocusPolicy(Qt::NoFocus);
    auto* commonArea = new QWidget;
    commonArea->setObjectName(QStringLiteral("commonAreaWdt"));
    auto* areaLayout = new QVBoxLayout(commonArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_pCommonFrame = new DropFrame(commonArea);
    m_pCommonFrame->setObjectName(QStringLiteral("NormalCentralFrameBg"));
    m_pCommonFrame->setMinimumWidth(50);
    areaLayout->addWidget(m_pCommonFrame);
    auto* frameLayout = new QVBoxLayout(m_pCommonFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* gridRow = new QHBoxLayout;
    m_pMarginSpacer = new QSpacerItem(60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    gridRow->addSpacerItem(m_pMarginSpacer);
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("grid1"));
    const QMargins gm = m_pGrid->contentsMargins();
    // Removes the bottom margin and keeps the style's other three.
    m_pGrid->setContentsMargins(gm.left(), gm.top(), gm.right(), 0);
    gridRow->addLayout(m_pGrid);
    gridRow->addStretch();
    frameLayout->addLayout(gridRow);
    // Takes up the spare height, so a few rows stay at the top and do not spread over the frame.
    frameLayout->addStretch();
    m_pCommonScroll->setWidget(commonArea);
    leftLayout->addWidget(m_pCommonScroll);
    top->addWidget(left, 1);

    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("RightCentralFrameBg"));
    // The lists' 390 px and the 1 px line the style sheet draws on the left.
    right->setFixedWidth(391);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    m_pBasicBtn = new QPushButton(tr("Basic"), right);
    m_pBasicBtn->setObjectName(QStringLiteral("basicBtn"));
    m_pBasicBtn->setFont(Bold(m_pBasicBtn->font()));
    rightLayout->addWidget(m_pBasicBtn);
    m_pBasicScroll = new QScrollArea(right);
    m_pBasicScroll->setObjectName(QStringLiteral("basicScrollArea"));
    m_pBasicScroll->setFixedWidth(390);
    m_pBasicScroll->setWidgetResizable(true);
    m_pBasicScroll->setFrameShape(QFrame::NoFrame);
    m_pBasicScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pBasicScroll->setFocusPolicy(Qt::NoFocus);
    auto* basicArea = new QWidget;
    basicArea->setObjectName(QStringLiteral("basicAreaWdt"));
    auto* basicAreaLayout = new QVBoxLayout(basicArea);
    basicAreaLayout->setContentsMargins(0, 0, 0, 0);
    m_pBasicFrame = new DropFrame(basicArea);
    m_pBasicFrame->setObjectName(QStringLiteral("basicFrame"));
    auto* basicFrameLayout = new QVBoxLayout(m_pBasicFrame);
    basicFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pBasicLayout = new QVBoxLayout;
    m_pBasicLayout->setObjectName(QStringLiteral("basicLayout"));
    m_pBasicLayout->setSpacing(0);
    basicFrameLayout->addLayout(m_pBasicLayout);
    basicFrameLayout->addStretch();
    basicAreaLayout->addWidget(m_pBasicFrame);
    m_pBasicScroll->setWidget(basicArea);
    rightLayout->addWidget(m_pBasicScroll, 1);
    m_pSmartBtn = new QPushButton(tr("Smart"), right);
    m_pSmartBtn->setObjectName(QStringLiteral("smartBtn"));
    m_pSmartBtn->setFont(Bold(m_pSmartBtn->font()));
    rightLayout->addWidget(m_pSmartBtn);
    m_pSmartFrame = new DropFrame(right);
    m_pSmartFrame->setObjectName(QStringLiteral("smartFrame"));
    auto* smartFrameLayout = new QVBoxLayout(m_pSmartFrame);
    smartFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pSmartLayout = new QVBoxLayout;
    m_pSmartLayout->setObjectName(QStringLiteral("smartLayout"));
    m_pSmartLayout->setSpacing(0);
    smartFrameLayout->addLayout(m_pSmartLayout);
    smartFrameLayout->addStretch();
    // Has the same stretch as the Basic scroll area. ShowBasic and ShowSmart show one of the two,
    // and that one fills the column. Unlike Basic, this list has no scroll area.
    rightLayout->addWidget(m_pSmartFrame, 1);
    top->addWidget(right);

    // The final names: tiles dragged from the Common area carry
    // "NormalCentralFrame" as their origin.
    left->setObjectName(QStringLiteral("NormalCentralFrame"));
    commonArea->setObjectName(QStringLiteral("NormalCentralFrame"));
    m_pCommonFrame->setObjectName(QStringLiteral("NormalCentralFrame"));
    commonTitle->setObjectName(QStringLiteral("CommonLbl"));
    m_pBasicBtn->setObjectName(QStringLiteral("RightBasicBtn"));
    m_pSmartBtn->setObjectName(QStringLiteral("RightSmartBtn"));
    basicArea->setObjectName(QStringLiteral("FrameAreaWdt"));
}

void CustomForm::InitPage()
{
    RefreshButtons();
}

// Appends to the lists passed in, which LoadUserButtons hands over empty. The nine default tiles
// leave 5, 6, 8, 9, 12, 13, 15 and 17 to 24 for the right column.
void CustomForm::GetDefaultButtons(QList<int>& listCommon, QList<int>& listBasic)
{
    for (int id : kDefaultCommon)
        listCommon << id;
    for (int id = kFirstModule; id <= kLastModule; ++id)
        if (!listCommon.contains(id))
            listBasic << id;
}

// Gives a place to modules that the saved setting does not mention. Saved tiles 1 and 2 with 3 in
// the right column lead to a right column of 3, 4 and so on up to 24.
void CustomForm::FillBasicButtons(QList<int>& listCommon, QList<int>& listBasic)
{
    for (int id = kFirstModule; id <= kLastModule; ++id)
        if (!listCommon.contains(id) && !listBasic.contains(id))
            listBasic << id;
}

// Decides the section of the right column a module belongs to. Of the default tiles, 11 and 14 are
// smart, so they go to Smart when taken off the grid.
bool CustomForm::IsSmartButton(int nId)
{
    return nId == 11 || nId == 14 || nId == 20 || nId == 23;
}

QList<int> CustomForm::ParseButtons(const QString& strValue, const QList<int>& listExcluded)
{
    QList<int> out;
    if (strValue.isEmpty())
        return out;
    for (const QString& part : strValue.split(QLatin1Char('_'), Qt::KeepEmptyParts)) {
        const int id = part.toInt(nullptr, 10);
        // Drops what cannot be used and keeps the order of the rest. "3_99_3__x_5" gives 3, 5: 99
        // is out of range, the second 3 is a repeat, and the empty part and "x" read as 0, below
        // kFirstModule.
        if (id >= kFirstModule && id <= kLastModule && !out.contains(id) && !listExcluded.contains(id))
            out << id;
    }
    return out;
}

// The reverse of ParseButtons: 3, 5 becomes "3_5", and an empty list an empty string, which reads
// back as an empty list.
QString CustomForm::JoinButtons(const QList<int>& listIds)
{
    QStringList parts;
    for (int id : listIds)
        parts << QString::number(id);
    return parts.join(QLatin1Char('_'));
}

// Reads both saved lists, completes them to the full range of modules, then leaves out the
// unavailable ones. Without a session group both strings stay empty and the defaults apply.
void CustomForm::LoadUserButtons()
{
    // The group of the session's user, the same one the save writes.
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
    QList<int> workCommon = ParseButtons(common);
    // The tiles are passed as excluded, so an id saved in both places stays a tile and appears
    // once.
    QList<int> workBasic = ParseButtons(base, workCommon);
    // Values with no usable id count as no setting. If just the tiles are empty, they stay empty,
    // so a grid the user has cleared is kept.
    if (workCommon.isEmpty() && workBasic.isEmpty())
        GetDefaultButtons(workCommon, workBasic);
    else
        FillBasicButtons(workCommon, workBasic);
    m_listCommon.clear();
    m_listBasic.clear();
    m_listSmart.clear();
    // Availability is checked after the lists are completed. An id left out here is also missing
    // from the next save; when it is available again, FillBasicButtons puts it at the end.
    for (int id : workBasic)
        if (Frame::IsModuleAvailable(id))
            (IsSmartButton(id) ? m_listSmart : m_listBasic) << id;
    for (int id : workCommon)
        if (Frame::IsModuleAvailable(id))
            m_listCommon << id;
}

void CustomForm::SaveUserButtons()
{
    const QString group = Frame::SessionGroup();
    // Without a session user there is no group to write to, and the arrangement is not stored.
    if (group.isEmpty())
        return;
    SettingsFile::Write(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), [&](QSettings& ini) {
        ini.beginGroup(group);
        WriteUserButtons(ini);
        ini.endGroup();
    });
}

void CustomForm::WriteUserButtons(QSettings& ini) const
{
    ini.setValue(QStringLiteral("Common_btn"), JoinButtons(m_listCommon));
    // Both right-hand sections share one key. Basic 5, 6 and Smart 20 are written as "5_6_20";
    // loading separates them again with IsSmartButton, and the order inside each section survives.
    ini.setValue(QStringLiteral("Base_btn"), JoinButtons(m_listBasic + m_listSmart));
}

// Takes the lists as they are, without checking range, repeats or availability. The ids index the
// button arrays, so they must be valid, and an id belongs in one list.
void CustomForm::SetLists(const QList<int>& listCommon, const QList<int>& listBasic, const QList<int>& listSmart)
{
    m_listCommon = listCommon;
    m_listBasic = listBasic;
    m_listSmart = listSmart;
    RefreshButtons();
}

void CustomForm::ChainTabOrder()
{
    // The order of the layout: the tiles row by row, then the right column
    // from top to bottom. Hidden buttons are passed over by Tab.
    QList<QWidget*> chain;
    for (int id : m_listCommon)
        chain << m_arrTile[id];
    chain << m_pBasicBtn;
    for (int id : m_listBasic)
        chain << m_arrBasic[id];
    chain << m_pSmartBtn;
    for (int id : m_listSmart)
        chain << m_arrSmart[id];
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // front to back.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

// Rebuilds all three layouts from the lists. Every id is hidden and taken out first, not just the
// listed ones, because the lists have already changed and no longer tell where a button was.
void CustomForm::RefreshButtons()
{
    // Both positions are read before the buttons are removed, as the emptied areas may shrink and
    // lose them.
    const int basicPos = m_pBasicScroll->verticalScrollBar()->value();
    const int commonPos = m_pCommonScroll->verticalScrollBar()->value();
    for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
        for (QWidget* w : {static_cast<QWidget*>(m_arrTile[id]), static_cast<QWidget*>(m_arrBasic[id]),
                           static_cast<QWidget*>(m_arrSmart[id])})
            w->hide();
        m_pGrid->removeWidget(m_arrTile[id]);
        m_pBasicLayout->removeWidget(m_arrBasic[id]);
        m_pSmartLayout->removeWidget(m_arrSmart[id]);
    }
    for (int i = 0; i < m_listCommon.size(); ++i) {
        ModuleBtn* tile = m_arrTile[m_listCommon[i]];
        tile->setFixedSize(m_tileSize);
        // Fills row by row: with three columns, index 7 goes to row 2, column 1, counted from 0.
        m_pGrid->addWidget(tile, i / m_nColumns, i % m_nColumns);
        tile->show();
    }
    for (int id : m_listBasic) {
        m_pBasicLayout->addWidget(m_arrBasic[id]);
        m_arrBasic[id]->show();
    }
    for (int id : m_listSmart) {
        m_pSmartLayout->addWidget(m_arrSmart[id]);
        m_arrSmart[id]->show();
    }
    // A user offered no smart module gets no empty "Smart" section; one
    // whose smart modules all sit among the tiles keeps it as their place
    // to go back to.
    const bool anySmart = !m_listSmart.isEmpty() || std::any_of(m_listCommon.cbegin(), m_listCommon.cend(), IsSmartButton);
    m_pSmartBtn->setVisible(anySmart);
    // The section that was open is about to have no button, so the column turns back to Basic.
    if (!anySmart && m_pSmartBtn->isChecked())
        ShowBasic();
    ChainTabOrder();
    for (QScrollArea* area : {m_pBasicScroll, m_pCommonScroll})
        if (area->widget())
            area->widget()->adjustSize();
    // Restored after adjustSize, so that the maximum belongs to the new content. A shorter list
    // ends at its new bottom.
    if (basicPos > 0)
        m_pBasicScroll->verticalScrollBar()->setValue(qMin(basicPos, m_pBasicScroll->verticalScrollBar()->maximum()));
    if (commonPos > 0)
        m_pCommonScroll->verticalScrollBar()->setValue(qMin(commonPos, m_pCommonScroll->verticalScrollBar()->maximum()));
}

// Chooses tile size, gaps and column count for the window, then lays the tiles out again. A
// maximised window too narrow for three large tiles gets the same small layout as a normal one.
void CustomForm::AdjustToWindow(bool bMax, int nWidth, int nHeight)
{
    Q_UNUSED(nHeight);
    bool large = false;
    if (bMax) {
        const int avail = nWidth - m_pBasicScroll->width() - 2 * m_pMarginSpacer->sizeHint().width();
        // Three tiles of 270 with two gaps of 40 need 890, so anything from 890 up can hold the
        // large size.
        if (avail > 889) {
            large = true;
            // A column takes 310, its tile and gap; the 40 added stands for the gap the last
            // column does not need. For a width of 1920 with 60 wide spacers, avail is 1920 - 390
            // - 120 = 1410, and 1450 / 310 gives 4 columns.
            m_nColumns = (avail + 40) / 310;
            // Half of what the columns leave over goes to the left margin, which centres the grid.
            // In the same example 1450 % 310 is 210, so the margin is 105 + 60 = 165.
            const int margin = ((avail + 40) % 310) / 2 + 60;
            m_pIndentLbl->setFixedWidth(margin);
            m_pMarginSpacer->changeSize(margin, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
            m_pGrid->setHorizontalSpacing(40);
            m_pGrid->setVerticalSpacing(40);
            m_tileSize = QSize(270, 203);
        }
    }
    if (!large) {
        m_nColumns = 3;
        m_pGrid->setVerticalSpacing(12);
        m_pGrid->setHorizontalSpacing(27);
        m_pMarginSpacer->changeSize(60, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
        m_pIndentLbl->setFixedWidth(60);
        m_tileSize = QSize(244, 186);
    }
    m_pGrid->invalidate();
    // Tile size and column count take effect here, since this is where the tiles are sized and
    // given their cells.
    RefreshButtons();
}

// The checked state stands for the open section, so it must change together with the visibility,
// as ShowBasic and ShowSmart do.
bool CustomForm::IsSmartShown() const
{
    return m_pSmartBtn->isChecked();
}

// setChecked does not emit clicked, so the click slots are not entered again from here.
void CustomForm::ShowBasic()
{
    m_pBasicBtn->setChecked(true);
    m_pBasicScroll->show();
    m_pSmartBtn->setChecked(false);
    m_pSmartFrame->hide();
}

void CustomForm::ShowSmart()
{
    m_pSmartBtn->setChecked(true);
    m_pSmartFrame->show();
    m_pBasicBtn->setChecked(false);
    m_pBasicScroll->hide();
}

void CustomForm::slotBasicBtnClicked()
{
    // The click has already toggled the button. Clicking the open section therefore finds it
    // unchecked and opens the other one, and the column is not left empty.
    if (m_pBasicBtn->isChecked())
        ShowBasic();
    else
        ShowSmart();
}

void CustomForm::slotSmartBtnClicked()
{
    if (m_pSmartBtn->isChecked())
        ShowSmart();
    else
        ShowBasic();
}

// Drop handlers receive just the module id, so the position is read from the cursor when they run.
// m_testCursor stands in for it, also in global coordinates, while m_bTestCursor is set.
QPoint CustomForm::CursorIn(const QWidget* pWidget) const
{
    return pWidget->mapFromGlobal(m_bTestCursor ? m_testCursor : QCursor::pos());
}

int CustomForm::GridItemAtCursor() const
{
    const QPoint p = CursorIn(m_pCommonFrame);
    for (int i = 0; i < m_pGrid->count(); ++i) {
        QWidget* w = m_pGrid->itemAt(i)->widget();
        if (!w)
            continue;
        const QRect r = w->geometry();
        // QRect::right is left + width - 1, so with the added 1 a tile at 0 of width 244 is hit
        // from 0 to 244. In the gaps between tiles nothing is hit and the result is -1.
        if (r.left() <= p.x() && p.x() <= r.right() + 1 && r.top() <= p.y() && p.y() <= r.bottom() + 1) {
            // Items are kept in list order, so the item's index is its place.
            const int id = m_pCommonGroup->id(qobject_cast<QAbstractButton*>(w));
            return m_listCommon.indexOf(id);
        }
    }
    return -1;
}

// Compares the height alone, so the whole width of a row counts. The layout index can serve as the
// list index because RefreshButtons adds the buttons in list order.
int CustomForm::ListItemAtCursor(QVBoxLayout* pLayout, QWidget* pFrame) const
{
    const int y = CursorIn(pFrame).y();
    for (int i = 0; i < pLayout->count(); ++i) {
        QWidget* w = pLayout->itemAt(i)->widget();
        if (!w)
            continue;
        const QRect r = w->geometry();
        if (r.top() <= y && y <= r.bottom() + 1)
            return i;
    }
    return -1;
}

void CustomForm::OnAddBtnToNormalFrame(PAGE_BTN_E enId)
{
    bool appended = false;
    if (m_listCommon.isEmpty()) {
        m_listCommon << enId;
    } else {
        const int at = GridItemAtCursor();
        if (at >= 0) {
            // Goes before the tile under the cursor and moves it and the following ones on by one
            // place.
            m_listCommon.insert(at, enId);
        } else {
            m_listCommon << enId;
            appended = true;
        }
    }
    // Taken out of both right-hand lists without asking which one had it; removeOne does nothing
    // for an id that is absent.
    m_listBasic.removeOne(enId);
    m_listSmart.removeOne(enId);
    RefreshButtons();
    // Done after the refresh, which restores the old scroll position; this then shows the tile
    // added at the end.
    if (appended) {
        QScrollBar* bar = m_pCommonScroll->verticalScrollBar();
        if (bar->maximum() > 0)
            bar->setValue(bar->maximum());
    }
}

void CustomForm::ChangePos(QList<int>& list, int nId, int nTarget)
{
    const int from = list.indexOf(nId);
    if (nTarget < 0 || from < 0 || nTarget >= list.size())
        return;
    // Exchanges two places and leaves the others alone. In 1, 2, 4, 10, dropping 10 on 2 gives 1,
    // 10, 4, 2.
    list.swapItemsAt(from, nTarget);
}

void CustomForm::changeNormalBtnPos(PAGE_BTN_E enId)
{
    const int at = GridItemAtCursor();
    // A drop between the tiles or beside them leaves the order as it was.
    if (at < 0 || !m_listCommon.contains(enId))
        return;
    ChangePos(m_listCommon, enId, at);
    RefreshButtons();
}

void CustomForm::changeBaseBtnPos(PAGE_BTN_E enId)
{
    const int at = ListItemAtCursor(m_pBasicLayout, m_pBasicFrame);
    if (at < 0 || !m_listBasic.contains(enId))
        return;
    ChangePos(m_listBasic, enId, at);
    RefreshButtons();
}

void CustomForm::changeSmartBtnPos(PAGE_BTN_E enId)
{
    const int at = ListItemAtCursor(m_pSmartLayout, m_pSmartFrame);
    if (at < 0 || !m_listSmart.contains(enId))
        return;
    ChangePos(m_listSmart, enId, at);
    RefreshButtons();
}

void CustomForm::slotAddBtnToRightFrame(PAGE_BTN_E enId)
{
    const bool smartShown = IsSmartShown();
    if (IsSmartButton(enId) != smartShown) {
        // The module belongs to the section that is closed, so the cursor says nothing about its
        // place there. It is added at the end of its own section, which is then opened.
        OnAddBtnToBaseFrame(enId);
        return;
    }
    QList<int>& list = smartShown ? m_listSmart : m_listBasic;
    const int at = smartShown ? ListItemAtCursor(m_pSmartLayout, m_pSmartFrame) : ListItemAtCursor(m_pBasicLayout, m_pBasicFrame);
    // An id already in the list keeps its place and is not entered twice.
    if (!list.contains(enId)) {
        if (at >= 0)
            list.insert(at, enId);
        else
            list << enId;
    }
    m_listCommon.removeOne(enId);
    RefreshButtons();
}

// Sends a module back to the end of its own section and opens that section. Serves the tiles'
// remove signal as well as drops on the wrong section.
void CustomForm::OnAddBtnToBaseFrame(PAGE_BTN_E enId)
{
    if (IsSmartButton(enId)) {
        if (!m_listSmart.contains(enId))
            m_listSmart << enId;
        ShowSmart();
    } else {
        QScrollBar* bar = m_pBasicScroll->verticalScrollBar();
        // Set before the refresh, which reads this position and carries it over the rebuild.
        bar->setValue(bar->maximum());
        if (!m_listBasic.contains(enId))
            m_listBasic << enId;
        ShowBasic();
    }
    // Removed from the tiles after being added on the right, so by the time of the refresh the id
    // is in one list.
    m_listCommon.removeOne(enId);
    RefreshButtons();
}
