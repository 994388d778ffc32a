/*
 * Shows a frameless pop-up in which the user picks a window layout: the fixed layouts in one grid,
 * the user's saved ones in another above it. The fixed buttons are made once, at the first
 * opening, and afterwards only placed or hidden; the saved ones are deleted and fetched again
 * whenever the pop-up is shown with saved layouts present. Layout clicks run through Choose(),
 * which closes the pop-up and then emits OnClickLayout. Escape or the loss of window activation
 * hides it without a choice.
 */
#include "playctrllayout.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include "core/style_sheet.h"
#include "core/svc.h"

#include "widgets/videoctrlpanelbtn.h"
#include "video/viewcustomlayoutdlg.h"
#include "video/layout_manager.h"

#include "Beans.h"
#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QIcon>
#include <QtGui/QPen>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kEntryMargin = 10;
// The number of columns stretched equally, not a limit: column 0 holds Edit, and a ninth saved
// layout goes into column 9.
const int kCustomColumns = 9;
const QSize kIconSize(24, 24);
const QSize kMiniature(24, 20);

// One row of the table in MakeEntries(). Labels repeat (two entries read "4"), so the button's
// object name is what tells such entries apart.
struct EntrySpec
{
    VIDEO_LAYOUT_E enLayout;
    const char* szLabel;
    const char* szName;
    void (PlayCtrlLayout::*slot)();
};

} // namespace

// Made without a parent; a layout that places it in a window gives it one. Until then whoever
// created it has to delete it.
GridItemWidget::GridItemWidget(const QString& strText, const QString& strBtnName)
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("PopWindBackgroud"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    pBtn = new VideoCtrlPanelBtn();
    pBtn->setObjectName(strBtnName);
    pLabel = new QLabel(strText);
    pLabel->setObjectName(QStringLiteral("LabPlayLayout"));
    // The box belongs to this widget, so adding the button and the label makes them its children
    // and they are deleted with it.
    box->addWidget(pBtn, 0);
    box->addWidget(pLabel, 0, Qt::AlignHCenter);
}

// Like GridItemWidget, but with a drawn icon and a pane count, and it remembers the layout id so
// that one slot can serve every saved layout.
GridCustomWidget::GridCustomWidget(uint nCount, const QIcon& icon, int nLayoutId)
    : QWidget(nullptr), nLayoutId(nLayoutId)
{
    setObjectName(QStringLiteral("PopWindBackgroud"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    pBtn = new VideoCtrlPanelBtn();
    pBtn->setIconSize(kIconSize);
    pBtn->setIcon(icon);
    pLabel = new QLabel(QString::number(nCount));
    pLabel->setObjectName(QStringLiteral("LabPlayLayout"));
    box->addWidget(pBtn, 0);
    box->addWidget(pLabel, 0, Qt::AlignHCenter);
    connect(pBtn, &QPushButton::clicked, this, &GridCustomWidget::OnCustomCliked);
}

// Replaces what is shown only; nLayoutId, and with it what a click reports, stays the same.
void GridCustomWidget::SetData(uint nCount, const QIcon& icon)
{
    pLabel->setText(QString::number(nCount));
    pBtn->setIcon(icon);
}

void GridCustomWidget::OnCustomCliked()
{
    emit customlayout_clicked(static_cast<quint32>(nLayoutId));
}

PlayCtrlLayout::PlayCtrlLayout(QWidget* parent, bool bAllowCustom)
    : QWidget(parent), bAllowCustom(bAllowCustom)
{
    // Has to come first: it creates the labels and grids used below, and the object names it sets
    // for the window and both labels are replaced here.
    BuildForm();
    setObjectName(QStringLiteral("PopWindBackgroud"));
    lable_custom->setObjectName(QStringLiteral("LabPlayLayout"));
    label->setObjectName(QStringLiteral("LabPlayLayout"));
    // The dialog flag makes this a window of its own even with a parent, so it gets the
    // WindowDeactivate event that closes it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The object filters its own events, so eventFilter() sees them before event() does.
    installEventFilter(this);
    gridLayout->setContentsMargins(kEntryMargin, kEntryMargin, kEntryMargin, kEntryMargin);
    gridLayout->setSpacing(0);
    gridlayout_custom->setContentsMargins(kEntryMargin, kEntryMargin, kEntryMargin, kEntryMargin);
    gridlayout_custom->setSpacing(0);

    // The default choice. Layouts 2, 5 and M*N have entries too, but appear only when
    // SetLayoutList() names them.
    listLayout = {VIDEO_LAYOUT_1, VIDEO_LAYOUT_3, VIDEO_LAYOUT_4, VIDEO_LAYOUT_4_2, VIDEO_LAYOUT_5_2, VIDEO_LAYOUT_6,
                  VIDEO_LAYOUT_7, VIDEO_LAYOUT_8, VIDEO_LAYOUT_9, VIDEO_LAYOUT_10, VIDEO_LAYOUT_10_2, VIDEO_LAYOUT_13,
                  VIDEO_LAYOUT_16, VIDEO_LAYOUT_17, VIDEO_LAYOUT_25, VIDEO_LAYOUT_32, VIDEO_LAYOUT_36, VIDEO_LAYOUT_64};
    if (!bAllowCustom)
        widget->hide();
    adjustSize();
}

// Called from ToggleAbove() and showEvent(), whichever comes first; pItemMN doubles as the mark
// that the entries exist, so later calls return at once.
void PlayCtrlLayout::MakeEntries()
{
    if (pItemMN)
        return;
    pItemMN = new GridItemWidget(QStringLiteral("M*N"), QStringLiteral("ScreenMN"));
    // The M*N entry is a child from the start and is not kept in mapItems, so it goes with the
    // window and not through the destructor's loop.
    pItemMN->setParent(this);
    pItemMN->hide();
    connect(pItemMN->pBtn, &QPushButton::clicked, this, &PlayCtrlLayout::OnBtnMNClicked);
    static const EntrySpec kEntries[] = {
        {VIDEO_LAYOUT_1, "1", "btnScreen1", &PlayCtrlLayout::OnBtn1Clicked},
        {VIDEO_LAYOUT_2, "2", "btnScreen2", &PlayCtrlLayout::OnBtn2Clicked},
        {VIDEO_LAYOUT_3, "3", "btnScreen3", &PlayCtrlLayout::OnBtn3Clicked},
        {VIDEO_LAYOUT_4, "4", "btnScreen4", &PlayCtrlLayout::OnBtn4_1Clicked},
        {VIDEO_LAYOUT_4_2, "4", "btnScreen4_1", &PlayCtrlLayout::OnBtn4_2Clicked},
        {VIDEO_LAYOUT_5, "5", "btnScreen5_1", &PlayCtrlLayout::OnBtn5_1Clicked},
        {VIDEO_LAYOUT_5_2, "5", "btnScreen5_2", &PlayCtrlLayout::OnBtn5_2Clicked},
        {VIDEO_LAYOUT_6, "6", "btnScreen6", &PlayCtrlLayout::OnBtn6Clicked},
        {VIDEO_LAYOUT_7, "7", "btnScreen7", &PlayCtrlLayout::OnBtn7Clicked},
        {VIDEO_LAYOUT_8, "8", "btnScreen8", &PlayCtrlLayout::OnBtn8Clicked},
        {VIDEO_LAYOUT_9, "9", "btnScreen9", &PlayCtrlLayout::OnBtn9Clicked},
        {VIDEO_LAYOUT_10, "10", "btnScreen10_1", &PlayCtrlLayout::OnBtn10_1Clicked},
        {VIDEO_LAYOUT_10_2, "10", "btnScreen10_2", &PlayCtrlLayout::OnBtn10_2Clicked},
        {VIDEO_LAYOUT_13, "13", "btnScreen13", &PlayCtrlLayout::OnBtn13Clicked},
        {VIDEO_LAYOUT_16, "16", "btnScreen16", &PlayCtrlLayout::OnBtn16Clicked},
        {VIDEO_LAYOUT_17, "17", "btnScreen17", &PlayCtrlLayout::OnBtn17Clicked},
        {VIDEO_LAYOUT_25, "25", "btnScreen25", &PlayCtrlLayout::OnBtn25Clicked},
        {VIDEO_LAYOUT_32, "32", "btnScreen32", &PlayCtrlLayout::OnBtn32Clicked},
        {VIDEO_LAYOUT_36, "36", "btnScreen36", &PlayCtrlLayout::OnBtn36Clicked},
        {VIDEO_LAYOUT_64, "64", "btnScreen64", &PlayCtrlLayout::OnBtn64Clicked},
    };
    for (const EntrySpec& e : kEntries) {
        auto* item = new GridItemWidget(QLatin1String(e.szLabel), QLatin1String(e.szName));
        connect(item->pBtn, &QPushButton::clicked, this, e.slot);
        // The map owns the entries, since those never placed have no parent.
        mapItems.insert(e.enLayout, item);
    }
    PlaceEntries();
}

PlayCtrlLayout::~PlayCtrlLayout()
{
    // Entries that are not placed have no parent.
    qDeleteAll(mapItems);
    // Entries that were placed leave their parent when deleted, so the base destructor does not
    // delete them a second time.
    mapItems.clear();
    ClearCustom();
}

void PlayCtrlLayout::BuildForm()
{
    setObjectName(QStringLiteral("PlayCtrl_Layout"));
    resize(355, 136);
    setWindowTitle(QString());
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));

    // The custom label and grid share one container so that showing or hiding it switches the
    // whole block.
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    lable_custom = new QLabel(QCoreApplication::translate("PlayCtrl_Layout", "Custom"), widget);
    lable_custom->setObjectName(QStringLiteral("lable_custom"));
    verticalLayout->addWidget(lable_custom);
    gridlayout_custom = new QGridLayout();
    gridlayout_custom->setObjectName(QStringLiteral("gridlayout_custom"));
    verticalLayout->addLayout(gridlayout_custom);
    gridLayout_2->addWidget(widget, 0, 0);

    label = new QLabel(QCoreApplication::translate("PlayCtrl_Layout", "Default"), this);
    label->setObjectName(QStringLiteral("label"));
    gridLayout_2->addWidget(label, 1, 0);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout_2->addLayout(gridLayout, 2, 0);
}

void PlayCtrlLayout::ToggleAbove(QWidget* pAnchor)
{
    if (isVisible()) {
        hide();
        return;
    }
    MakeEntries();
    // Showing comes before measuring because showEvent() rebuilds the saved layouts and so changes
    // the height. With the anchor's top at 900 and a height of 200, the pop-up goes to 695 and
    // ends 5 pixels above the anchor.
    show();
    raise();
    adjustSize();
    const QPoint at = pAnchor->mapToGlobal(QPoint(0, 0));
    move(at.x(), at.y() - height() - 5);
}

void PlayCtrlLayout::SetLayoutList(const QList<VIDEO_LAYOUT_E>& listLayout)
{
    // Before the first opening the list is only stored; MakeEntries() places the entries later.
    this->listLayout = listLayout;
    if (pItemMN)
        PlaceEntries();
}

void PlayCtrlLayout::PlaceEntries()
{
    // Deleting the layout item leaves its widget alive; the entries stay children of the pop-up
    // and are placed again below.
    while (QLayoutItem* item = gridLayout->takeAt(0))
        delete item;

    // Works on a copy, so listLayout keeps what the caller set.
    QList<VIDEO_LAYOUT_E> list = listLayout;
    list.removeAll(static_cast<VIDEO_LAYOUT_E>(-1));
    list.removeAll(VIDEO_LAYOUT_INVALID);
    int firstRow = 0;
    if (list.contains(VIDEO_LAYOUT_M_N)) {
        gridLayout->addWidget(pItemMN, 0, 0);
        pItemMN->show();
        list.removeAll(VIDEO_LAYOUT_M_N);
        // M*N has row 0 to itself, and the other entries start in row 1.
        firstRow = 1;
    } else {
        pItemMN->hide();
    }

    // Duplicates and ids without an entry still count towards the columns.
    const int n = list.size();
    // Half the count, rounded up, gives two rows: 18 layouts make 9 columns, and entry 10 lands in
    // the second row at column 1. An empty list gives 0 columns, but then no entry matches and the
    // division below is not reached.
    const int columns = (n + 1) / 2;
    int i = 0;
    // The entries appear in the order of the map, not in that of the list.
    for (auto it = mapItems.constBegin(); it != mapItems.constEnd(); ++it) {
        GridItemWidget* item = it.value();
        if (list.contains(it.key()) && i < n) {
            gridLayout->addWidget(item, firstRow + i / columns, i % columns);
            item->show();
            ++i;
        } else {
            item->hide();
        }
    }
    adjustSize();
}

bool PlayCtrlLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlayCtrlLayout::showEvent(QShowEvent* event)
{
    // Covers a pop-up shown directly and not through ToggleAbove().
    MakeEntries();
    QList<CCustomLayout> layouts;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->CustomLayoutGetElement(layouts));
    if (layouts.isEmpty()) {
        // Without saved layouts, or without a service, the whole block disappears, the Edit entry
        // included.
        widget->hide();
    } else {
        if (bAllowCustom)
            widget->show();
        RebuildCustom();
    }
    adjustSize();
    QWidget::showEvent(event);
    // Opened by keys (its button has the keyboard): the keyboard comes along.
    QWidget* opener = QApplication::focusWidget();
    // The cast gives null when nothing has the focus, so opener is used only if it is a button. A
    // button inside this window needs no move of the focus.
    if (!qobject_cast<QAbstractButton*>(opener) || opener->window() == this)
        return;
    activateWindow();
    // The focus chain is a ring, so the walk ends when it comes back to this window. Entries that
    // PlaceEntries() hid fail isVisibleTo() and are passed over.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (qobject_cast<QAbstractButton*>(w) && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
}

void PlayCtrlLayout::keyPressEvent(QKeyEvent* event)
{
    // This is the focus of the whole application, hence the isAncestorOf() test before a button is
    // clicked.
    auto* entry = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    // Return is the main key and Enter the one on the keypad; either acts as a click when the
    // focused button has not consumed it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && entry && isAncestorOf(entry)) {
        entry->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlayCtrlLayout::ClearCustom()
{
    for (CustomEntry* entry : qAsConst(listCustom)) {
        // Deleting the button also takes it out of gridlayout_custom, which leaves the Edit entry
        // as the grid's only item.
        delete entry->pButton;
        delete entry;
    }
    listCustom.clear();
}

void PlayCtrlLayout::RebuildCustom()
{
    ClearCustom();
    // Edit is made once and outlives the rebuilds, as a child of the custom block.
    if (!pItemEdit) {
        pItemEdit = new GridItemWidget(tr("Edit"), QStringLiteral("BtnCustomEdit"));
        pItemEdit->setParent(widget);
        connect(pItemEdit->pBtn, &QPushButton::clicked, this, &PlayCtrlLayout::OnBtnCustomEditClicked);
    }
    QList<CCustomLayout> layouts;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->CustomLayoutGetElement(layouts));
    for (CCustomLayout& layout : layouts) {
        // A layout without panes gets no button.
        if (layout.nWndCount <= 0)
            continue;
        QPixmap pixmap(kMiniature);
        // A new pixmap has undefined contents, so it is filled with full transparency before the
        // lines are drawn.
        pixmap.fill(QColor(255, 255, 255, 0));
        // The blank miniature is put into the layout before the drawing call, and the button's
        // icon is taken from the same field after it.
        layout.oIcon = pixmap;
        unsigned int out = 0;
        // Drawn in the theme's accent, as the layout editor draws them: white
        // lines vanished on the light skin's picker.
        QPen pen(StyleSheet::GetInstance()->GetColor(STYLE_ACCENT));
        CCommonUtil::DrawCustomLayoutIcon(layout, 0, 0, out, pen);
        auto* entry = new CustomEntry;
        entry->nLayoutId = layout.nId;
        entry->pButton = new GridCustomWidget(static_cast<uint>(layout.nWndCount), QIcon(layout.oIcon), layout.nId);
        connect(entry->pButton, &GridCustomWidget::customlayout_clicked, this, &PlayCtrlLayout::OnBtnCustomLayoutClicked);
        listCustom.append(entry);
    }

    for (int c = 0; c < kCustomColumns; ++c)
        gridlayout_custom->setColumnStretch(c, 1);
    // True only the first time, since Edit stays in the grid from then on.
    if (gridlayout_custom->count() == 0) {
        gridlayout_custom->addWidget(pItemEdit, 0, 0);
        pItemEdit->show();
    }
    // Column 0 belongs to Edit, so three saved layouts take columns 1, 2 and 3.
    int column = 1;
    for (CustomEntry* entry : qAsConst(listCustom)) {
        gridlayout_custom->addWidget(entry->pButton, 0, column++);
        entry->pButton->show();
    }
}

void PlayCtrlLayout::Choose(VIDEO_LAYOUT_E enLayout)
{
    // Closed before the signal, so the pop-up is already gone while the receivers switch the
    // layout.
    close();
    emit OnClickLayout(enLayout);
}

// Each entry has its own slot without parameters because the table in MakeEntries() connects them
// by member pointer. A new fixed layout needs a slot here and a row there.
void PlayCtrlLayout::OnBtnMNClicked() { Choose(VIDEO_LAYOUT_M_N); }
void PlayCtrlLayout::OnBtn1Clicked() { Choose(VIDEO_LAYOUT_1); }
void PlayCtrlLayout::OnBtn2Clicked() { Choose(VIDEO_LAYOUT_2); }
void PlayCtrlLayout::OnBtn3Clicked() { Choose(VIDEO_LAYOUT_3); }
// The _1 slots stand for the plain value and the _2 slots for the variant; the same holds for 5
// and 10.
void PlayCtrlLayout::OnBtn4_1Clicked() { Choose(VIDEO_LAYOUT_4); }
void PlayCtrlLayout::OnBtn4_2Clicked() { Choose(VIDEO_LAYOUT_4_2); }
void PlayCtrlLayout::OnBtn5_1Clicked() { Choose(VIDEO_LAYOUT_5); }
void PlayCtrlLayout::OnBtn5_2Clicked() { Choose(VIDEO_LAYOUT_5_2); }
void PlayCtrlLayout::OnBtn6Clicked() { Choose(VIDEO_LAYOUT_6); }
void PlayCtrlLayout::OnBtn7Clicked() { Choose(VIDEO_LAYOUT_7); }
void PlayCtrlLayout::OnBtn8Clicked() { Choose(VIDEO_LAYOUT_8); }
void PlayCtrlLayout::OnBtn9Clicked() { Choose(VIDEO_LAYOUT_9); }
void PlayCtrlLayout::OnBtn10_1Clicked() { Choose(VIDEO_LAYOUT_10); }
void PlayCtrlLayout::OnBtn10_2Clicked() { Choose(VIDEO_LAYOUT_10_2); }
void PlayCtrlLayout::OnBtn13Clicked() { Choose(VIDEO_LAYOUT_13); }
void PlayCtrlLayout::OnBtn16Clicked() { Choose(VIDEO_LAYOUT_16); }
void PlayCtrlLayout::OnBtn17Clicked() { Choose(VIDEO_LAYOUT_17); }
void PlayCtrlLayout::OnBtn25Clicked() { Choose(VIDEO_LAYOUT_25); }
void PlayCtrlLayout::OnBtn32Clicked() { Choose(VIDEO_LAYOUT_32); }
void PlayCtrlLayout::OnBtn36Clicked() { Choose(VIDEO_LAYOUT_36); }
void PlayCtrlLayout::OnBtn64Clicked() { Choose(VIDEO_LAYOUT_64); }

void PlayCtrlLayout::OnBtnCustomLayoutClicked(quint32 iId)
{
    const VIDEO_LAYOUT_E layout = LayoutManager::LayoutFromId(iId);
    // An id that maps to no layout is ignored and the pop-up stays open.
    if (layout != VIDEO_LAYOUT_INVALID)
        Choose(layout);
}

void PlayCtrlLayout::OnClickBtn(VIDEO_LAYOUT_E enLayout)
{
    // Lets a caller that already holds the layout value take the same path as a button click.
    Choose(enLayout);
}

void PlayCtrlLayout::OnBtnCustomEditClicked()
{
    // The pop-up is closed before the dialog blocks in exec(), and the dialog gets the pop-up's
    // parent as its own. Edits made there appear at the next opening, when showEvent() fetches the
    // layouts again.
    close();
    ViewCustomLayoutdlg dlg(parentWidget());
    dlg.exec();
}
