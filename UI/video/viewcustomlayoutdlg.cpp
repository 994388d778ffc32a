/*
 * Edits a private copy of the custom layouts and hands it back only on OK. The constructor builds
 * the widgets, loads listLayout from the service manager and gives a list row to each layout that
 * has windows. A row carries just the layout's id; Slot turns that id back into the entry of
 * listLayout, and ShowLayout puts the entry into the spin boxes and the grid. Edits travel the
 * other way: the grid emits current_layoutchange, and OnCurrentLayoutChange copies the result into
 * the entry and its row. A window count of 0 marks an entry as free, so adding and deleting never
 * change the length of listLayout.
 */
#include "video/viewcustomlayoutdlg.h"

#include "video/view_customlaywidget.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {
// Both ends are usable ids, 29 - 22 + 1 = 8 of them, so this range and kMaxLayouts have to be
// changed together.
const int kFirstId = 22;
const int kLastId = 29;
const int kMaxLayouts = 8;
const QSize kMiniature(36, 36);

// The leading spaces push the count to the right of the miniature, which the delegate paints over
// x 20 to 55 of the row; moving the one means adjusting the other.
QString ItemText(int nWndCount)
{
    return QString(16, QLatin1Char(' ')) + QString::number(nWndCount);
}
} // namespace

void ViewCustomLayoutDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row is drawn without its miniature (its room kept, so the count
    // stays where it was), and the miniature once, untinted, at the same
    // place in every row: drawn by the row too, a selected row showed two
    // grids a few pixels apart.
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    const QIcon icon = row.icon;
    row.icon = QIcon();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
    // Rows are 58 high and the miniature 36, so the offset of 11 centres it: (58 - 36) / 2 = 11.
    // Normal mode is requested whatever the state of the row, because the style may tint a pixmap
    // asked for as selected.
    painter->drawPixmap(option.rect.topLeft() + QPoint(20, 11), icon.pixmap(kMiniature, QIcon::Normal, QIcon::On));
}

ViewCustomLayoutdlg::ViewCustomLayoutdlg(QWidget* parent)
    : DialogEx(parent)
{
    BuildForm();
    // Stays non-zero when there is no service manager, so that case ends in the same error branch
    // as a failed load.
    int nCode = 1000;
    if (CServiceManager* svc = Svc())
        nCode = svc->CustomLayoutGetElement(listLayout);
    // Entries without windows stay in listLayout as free slots but get no row. The loop needs
    // references, since DrawLayoutIcon stores the picture in the entry itself.
    for (CCustomLayout& layout : listLayout)
        if (layout.nWndCount != 0) {
            DrawLayoutIcon(layout);
            AddItem(layout);
        }
    // Order matters here: InitCurrentLayout may switch editing or the Add button off again, and
    // the error branch comes last so that its disabling wins.
    SetEditing(true);
    btnAdd->setEnabled(true);
    InitCurrentLayout();
    if (nCode != 0) {
        // Without the stored layouts an edit here could only be lost: say why
        // and offer nothing to save.
        ShowSvcError(nCode);
        SetEditing(false);
        btnAdd->setEnabled(false);
        btn_Ok->setEnabled(false);
    }

    // Connected only after InitCurrentLayout has filled the spin boxes, so those first setValue
    // calls do not reach the grid's resize slots.
    connect(spinbox_Col, qOverload<int>(&QSpinBox::valueChanged), Layoutwidget, &ViewCustomLayWidget::OnChangeColSlots);
    connect(spinbox_Row, qOverload<int>(&QSpinBox::valueChanged), Layoutwidget, &ViewCustomLayWidget::OnChangeRowSlots);
    connect(CustomLayoutListWgt, &QListWidget::itemClicked, this, &ViewCustomLayoutdlg::OnLayoutItemClicked);
    connect(Layoutwidget, &ViewCustomLayWidget::current_layoutchange, this, &ViewCustomLayoutdlg::OnCurrentLayoutChange);
    connect(btnAdd, &QPushButton::clicked, this, &ViewCustomLayoutdlg::slotBtnAddClicked);
    connect(btnDel, &QPushButton::clicked, this, &ViewCustomLayoutdlg::slotBtnDelClicked);
}

ViewCustomLayoutdlg::~ViewCustomLayoutdlg() = default;

void ViewCustomLayoutdlg::BuildForm()
{
    setObjectName(QStringLiteral("ViewCustomLayoutdlg"));
    setWindowTitle(tr("Custom Layout"));
    SetTitle(tr("Custom Layout"));
    SetMaximizable(false);
    setFixedSize(743, 619);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(1, 40, 1, 1);
    root->setSpacing(10);

    auto* tools = new QHBoxLayout();
    tools->setContentsMargins(20, 0, 20, 0);
    btnAdd = new CustomIconBtn(this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(tr("Add"));
    btnAdd->SetIconIds(12, 13, 14);
    btnDel = new CustomIconBtn(this);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(tr("Delete"));
    btnDel->SetIconIds(18, 19, 20);
    tools->addWidget(btnAdd);
    tools->addWidget(btnDel);
    tools->addStretch(1);
    auto* label_Split = new QLabel(tr("Layout"), this);
    label_Split->setObjectName(QStringLiteral("label_Split"));
    spinbox_Row = new QSpinBox(this);
    spinbox_Row->setObjectName(QStringLiteral("spinbox_Row"));
    auto* label_3 = new QLabel(QStringLiteral("X"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    spinbox_Col = new QSpinBox(this);
    spinbox_Col->setObjectName(QStringLiteral("spinbox_Col"));
    // setRange also lifts the initial value from 0 to 1, and later setValue calls are clamped to 1
    // to 8, so the boxes cannot report a size outside the grid's limits.
    for (QSpinBox* box : {spinbox_Row, spinbox_Col}) {
        box->setRange(1, 8);
        box->setToolTip(tr("1 to 8"));
    }
    btn_Join = new CustomComBtn(this);
    btn_Join->setObjectName(QStringLiteral("btn_Join"));
    btn_Join->setText(tr("Combine"));
    btn_SpliceCancel = new CustomComBtn(this);
    btn_SpliceCancel->setObjectName(QStringLiteral("btn_SpliceCancel"));
    btn_SpliceCancel->setText(tr("Undo"));
    for (QWidget* w : std::initializer_list<QWidget*>{label_Split, spinbox_Row, label_3, spinbox_Col, btn_Join, btn_SpliceCancel})
        tools->addWidget(w);
    root->addLayout(tools);

    auto* middle = new QHBoxLayout();
    middle->setContentsMargins(20, 0, 20, 0);
    auto* listFrame = new QFrame(this);
    listFrame->setObjectName(QStringLiteral("LatyoutListtFrm"));
    auto* listBox = new QVBoxLayout(listFrame);
    listBox->setContentsMargins(0, 0, 0, 0);
    CustomLayoutListWgt = new QListWidget(listFrame);
    CustomLayoutListWgt->setObjectName(QStringLiteral("CustomLayoutListWgt"));
    CustomLayoutListWgt->setFixedWidth(190);
    CustomLayoutListWgt->setIconSize(kMiniature);
    // The view does not take ownership of a delegate; making the list its parent is what frees it.
    CustomLayoutListWgt->setItemDelegate(new ViewCustomLayoutDelegate(CustomLayoutListWgt));
    listBox->addWidget(CustomLayoutListWgt);
    middle->addWidget(listFrame);
    auto* right = new QVBoxLayout();
    Layoutwidget = new ViewCustomLayWidget(this);
    Layoutwidget->setObjectName(QStringLiteral("Layoutwidget"));
    right->addWidget(Layoutwidget, 1);
    auto* tip = new QLabel(tr("Note: Drag your mouse to select."), this);
    tip->setObjectName(QStringLiteral("TipText"));
    right->addWidget(tip);
    middle->addLayout(right, 1);
    root->addLayout(middle, 1);

    auto* oper = new QFrame(this);
    oper->setObjectName(QStringLiteral("OperPanelFrm"));
    oper->setFixedHeight(50);
    auto* operBox = new QHBoxLayout(oper);
    operBox->addStretch(1);
    btn_Ok = new CustomMainBtn(oper);
    btn_Ok->setObjectName(QStringLiteral("btn_Ok"));
    btn_Ok->setText(tr("OK"));
    btn_Cancel = new CustomComBtn(oper);
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
    btn_Cancel->setText(tr("Cancel"));
    operBox->addWidget(btn_Ok);
    operBox->addWidget(btn_Cancel);
    root->addWidget(oper);
    TxtRc::SetDefaultBtn(btn_Ok);

    // Ties on_btn_Join_clicked and the other on_ slots to the children by object name, so it must
    // run after they are created and named. Renaming a button or its slot alone silently drops the
    // click at run time, as the compiler cannot check the match.
    QMetaObject::connectSlotsByName(this);
}

// The blank pixmap has to be in oIcon before the helper runs, because the helper receives only the
// layout and no canvas of its own. The transparent fill lets the row's background show between the
// lines; the value returned in out is not needed here.
void ViewCustomLayoutdlg::DrawLayoutIcon(CCustomLayout& layout)
{
    QPixmap pixmap(kMiniature);
    pixmap.fill(Qt::transparent);
    layout.oIcon = pixmap;
    unsigned int out = 0;
    QPen pen(StyleSheet::GetInstance()->GetColor(STYLE_ACCENT));
    CCommonUtil::DrawCustomLayoutIcon(layout, 0, 0, out, pen);
}

// Returns the lowest id that no layout with windows holds, or -1 when all are in use. With 22, 23
// and 25 occupied the result is 24; an entry for 24 with a window count of 0 does not block it.
int ViewCustomLayoutdlg::GetFreeLayoutId() const
{
    for (int id = kFirstId; id <= kLastId; ++id) {
        bool taken = false;
        for (const CCustomLayout& layout : listLayout)
            taken = taken || (layout.nId == id && layout.nWndCount != 0);
        if (!taken)
            return id;
    }
    return -1;
}

// The pointer leads into listLayout itself, so writes through it are what OK will save. It must
// not be kept across anything that resizes or replaces the list. Null means that no entry has this
// id.
CCustomLayout* ViewCustomLayoutdlg::Slot(int nId)
{
    for (CCustomLayout& layout : listLayout)
        if (layout.nId == nId)
            return &layout;
    return nullptr;
}

// Takes the picture from oIcon, so DrawLayoutIcon has to run first. The list widget owns the
// returned item. The id stored under UserRole is the row's only link to its entry.
QListWidgetItem* ViewCustomLayoutdlg::AddItem(CCustomLayout& layout)
{
    auto* item = new QListWidgetItem(QIcon(layout.oIcon), ItemText(layout.nWndCount));
    item->setData(Qt::UserRole, layout.nId);
    item->setSizeHint(QSize(58, 58));
    CustomLayoutListWgt->addItem(item);
    return item;
}

// Leaves btnAdd and btn_Ok alone: after the last layout is deleted, a new one can still be added
// and the deletions can still be saved.
void ViewCustomLayoutdlg::SetEditing(bool bOn)
{
    for (QWidget* w : std::initializer_list<QWidget*>{spinbox_Row, spinbox_Col, btn_Join, btn_SpliceCancel, Layoutwidget, btnDel})
        w->setEnabled(bOn);
}

// Setting a spin box to a different value emits valueChanged, which calls the grid's resize slots
// at once. The size lock therefore spans exactly these two calls, and SetLayout follows so that
// the grid ends up with the given layout, combined cells included.
void ViewCustomLayoutdlg::ShowLayout(const CCustomLayout& layout)
{
    Layoutwidget->SetSizeLock(true);
    spinbox_Col->setValue(layout.nColumns);
    spinbox_Row->setValue(layout.nRows);
    Layoutwidget->SetSizeLock(false);
    Layoutwidget->SetLayout(layout);
}

void ViewCustomLayoutdlg::InitCurrentLayout()
{
    if (listLayout.isEmpty())
        return;
    // With no rows the grid still shows a plain 3 by 3 sample, 9 cells and 9 windows, but editing
    // is off, as no entry stands behind it.
    if (CustomLayoutListWgt->count() == 0) {
        SetEditing(false);
        spinbox_Row->setValue(3);
        spinbox_Col->setValue(3);
        CCustomLayout fresh;
        fresh.nRows = fresh.nColumns = 3;
        fresh.nWndCount = 9;
        // A cell value of -1 means the cell is not part of a combined window and counts as a
        // window by itself.
        for (int i = 0; i < 9; ++i)
            fresh.listCell << -1;
        Layoutwidget->SetLayout(fresh);
        return;
    }
    if (CustomLayoutListWgt->count() >= kMaxLayouts)
        btnAdd->setEnabled(false);
    CustomLayoutListWgt->setCurrentRow(0);
    if (CCustomLayout* layout = Slot(CustomLayoutListWgt->item(0)->data(Qt::UserRole).toInt())) {
        spinbox_Col->setValue(layout->nColumns);
        spinbox_Row->setValue(layout->nRows);
        Layoutwidget->SetLayout(*layout);
    }
}

void ViewCustomLayoutdlg::OnLayoutItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    if (CCustomLayout* layout = Slot(item->data(Qt::UserRole).toInt()))
        ShowLayout(*layout);
}

// Runs for each change the grid reports. The row is found by id rather than by selection, so the
// right one is updated whatever is current.
void ViewCustomLayoutdlg::OnCurrentLayoutChange(CCustomLayout& layout)
{
    CCustomLayout* stored = Slot(layout.nId);
    for (int i = 0; i < CustomLayoutListWgt->count(); ++i) {
        QListWidgetItem* item = CustomLayoutListWgt->item(i);
        if (item->data(Qt::UserRole).toInt() != layout.nId)
            continue;
        DrawLayoutIcon(layout);
        item->setText(ItemText(layout.nWndCount));
        item->setIcon(QIcon(layout.oIcon));
    }
    // Copied field by field, so the entry keeps its own id. The icon was redrawn in the loop
    // above, which is why this copy comes after it.
    if (stored) {
        stored->nRows = layout.nRows;
        stored->nColumns = layout.nColumns;
        stored->nWndCount = layout.nWndCount;
        stored->listCell = layout.listCell;
        stored->oIcon = layout.oIcon;
    }
}

// Editing is switched on first because it is off while the list is empty. With 8 rows the test 8 >
// 7 holds, so nothing is added.
void ViewCustomLayoutdlg::slotBtnAddClicked()
{
    SetEditing(true);
    if (CustomLayoutListWgt->count() > kMaxLayouts - 1) {
        btnAdd->setEnabled(false);
        return;
    }
    CCustomLayout layout;
    // Must be fetched before the entry below gets its 9 windows, since that count is what marks
    // the id as taken.
    layout.nId = GetFreeLayoutId();
    layout.nRows = layout.nColumns = 3;
    layout.nWndCount = 9;
    for (int i = 0; i < 9; ++i)
        layout.listCell << -1;
    DrawLayoutIcon(layout);
    QListWidgetItem* item = AddItem(layout);
    if (CCustomLayout* stored = Slot(layout.nId)) {
        stored->nRows = layout.nRows;
        stored->nColumns = layout.nColumns;
        stored->nWndCount = layout.nWndCount;
        stored->listCell = layout.listCell;
    }
    // Selecting a row by code does not emit itemClicked, so the layout has to be shown explicitly.
    CustomLayoutListWgt->setCurrentItem(item);
    ShowLayout(layout);
}

// Any answer other than 1 leaves everything as it is. The entry stays in listLayout with zeroed
// counts, which frees its id for the next Add and passes the deletion on to the service when OK is
// pressed.
void ViewCustomLayoutdlg::slotBtnDelClicked()
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting the item(s) may affect existing services. Continue?"), tr("Yes"), tr("No")) != 1)
        return;
    QListWidgetItem* item = CustomLayoutListWgt->currentItem();
    if (item) {
        if (CCustomLayout* stored = Slot(item->data(Qt::UserRole).toInt())) {
            stored->nRows = 0;
            stored->nColumns = 0;
            stored->nWndCount = 0;
        }
        // takeItem hands ownership to the caller, hence the delete; the id has already been read
        // from the item by then.
        delete CustomLayoutListWgt->takeItem(CustomLayoutListWgt->row(item));
    }
    btnAdd->setEnabled(true);
    if (CustomLayoutListWgt->count() == 0) {
        SetEditing(false);
        return;
    }
    // Removing a row normally makes a neighbour current; row 0 is the fallback, so that
    // currentItem is not null in the lookup below.
    if (!CustomLayoutListWgt->currentItem())
        CustomLayoutListWgt->setCurrentRow(0);
    if (CCustomLayout* layout = Slot(CustomLayoutListWgt->currentItem()->data(Qt::UserRole).toInt()))
        ShowLayout(*layout);
    btnDel->setEnabled(true);
}

void ViewCustomLayoutdlg::on_btn_Join_clicked()
{
    Layoutwidget->OnJoinSlots();
}

void ViewCustomLayoutdlg::on_btn_SpliceCancel_clicked()
{
    Layoutwidget->OnCancelJoinSlots();
}

// Sends the whole list, free slots included. On failure the dialog stays open with the edits
// intact, so the operator can try again or cancel.
void ViewCustomLayoutdlg::on_btn_Ok_clicked()
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->CustomLayoutSetElement(listLayout) : kSvcMissing;
    if (rc == 0) {
        accept();
        return;
    }
    ShowSvcError(rc);
}

// Nothing needs undoing, because the edits went only to this dialog's own listLayout.
void ViewCustomLayoutdlg::on_btn_Cancel_clicked()
{
    reject();
}
