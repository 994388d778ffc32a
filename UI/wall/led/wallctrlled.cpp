/*
 * Fills a table with one row per virtual LED and turns clicks on the row buttons into signals that
 * carry an LED id. SetLedList copies the list and rebuilds the rows, storing each id in the item
 * of column 0 and the buttons in a widget in column 1. A click slot goes the other way: from the
 * sending button to its cell, from there to the row, and from the row's item to the id.
 * OnClickEnable also consults the copied list for the present state. The delegate just paints the
 * cells.
 */
#include "wall/led/wallctrlled.h"
#include "core/plain_text.h"

#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

WallLedDelegate::WallLedDelegate(QObject* parent) : NoFocusDelegate(nullptr, parent) {}

// Works on a copy of the option, because the one passed in is const. Focus is cleared here since
// the last line calls QStyledItemDelegate directly.
void WallLedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QColor fore = index.data(Qt::ForegroundRole).value<QColor>();
    // The style takes the text colour of a selected cell from HighlightedText. Which colour group
    // applies depends on whether the window is active and the table enabled, so all three are set.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        opt.palette.setBrush(group, QPalette::HighlightedText, QBrush(fore));
    // The view uses one painter for many cells, so the pen is put back after the line is drawn.
    const QPen pen = painter->pen();
    painter->setPen(QColor(QStringLiteral("#3E3E3E")));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(pen);
    QStyledItemDelegate::paint(painter, opt, index);
}

WallCtrlLed::WallCtrlLed(QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallCtrlLed"));
    resize(491, 233);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame_3 = new QFrame(this);
    ui->frame_3->setObjectName(QStringLiteral("frame_3"));
    ui->frame_3->setMinimumHeight(40);
    ui->frame_3->setFrameShape(QFrame::NoFrame);
    auto* inner = new QVBoxLayout(ui->frame_3);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    ui->frame = new QFrame(ui->frame_3);
    ui->frame->setObjectName(QStringLiteral("frame"));
    auto* head = new QHBoxLayout(ui->frame);
    head->setObjectName(QStringLiteral("horizontalLayout_3"));
    head->setSpacing(0);
    head->setContentsMargins(0, 0, 0, 0);
    auto* headRow = new QHBoxLayout;
    headRow->setObjectName(QStringLiteral("horizontalLayout"));
    headRow->setSpacing(12);
    headRow->setContentsMargins(10, 0, 0, 0);
    ui->label = new QLabel(ui->frame);
    ui->label->setObjectName(QStringLiteral("label"));
    ui->btnadd = new CustomTranPicBtn(ui->frame);
    ui->btnadd->setObjectName(QStringLiteral("btnadd"));
    headRow->addWidget(ui->label);
    headRow->addWidget(ui->btnadd);
    headRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    head->addLayout(headRow);
    inner->addWidget(ui->frame);
    auto* tableRow = new QHBoxLayout;
    tableRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    ui->tableWidget = new CustomTableWdt(ui->frame_3);
    ui->tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableRow->addWidget(ui->tableWidget);
    inner->addLayout(tableRow);
    ui->verticalLayout->addWidget(ui->frame_3);

    ui->label->setText(tr("Virtual LED"));
    ui->btnadd->setToolTip(tr("Add Virtual LED"));
    // These names replace the ones given above, so style rules and lookups by name must use the
    // new ones. The row buttons are called btnAccessConfig too, so that name does not identify the
    // add button.
    ui->frame->setObjectName(QStringLiteral("Ledframe1"));
    ui->label->setObjectName(QStringLiteral("Ledlabel"));
    ui->btnadd->setObjectName(QStringLiteral("btnAccessConfig"));
    ui->btnadd->SetIconIds(13, 671, 671);
    CustomTableWdt* table = ui->tableWidget;
    table->setObjectName(QStringLiteral("WallLEDTableWidget"));
    table->setFrameShape(QFrame::NoFrame);
    table->verticalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
    table->setColumnCount(2);
    table->setColumnWidth(0, 400);
    table->setColumnWidth(1, 150);
    table->horizontalHeader()->hide();
    m_pDelegate = new WallLedDelegate(this);
    table->setItemDelegate(m_pDelegate);
    connect(ui->btnadd, &QPushButton::clicked, this, &WallCtrlLed::sig_AddLed);
}

WallCtrlLed::~WallCtrlLed()
{
    // Frees just the struct of pointers. The widgets are children of this page and are deleted by
    // the QWidget destructor afterwards.
    delete ui;
    m_listLed.clear();
}

// Replaces all rows; nothing is merged with the former list. An empty list leaves an empty table.
void WallCtrlLed::SetLedList(const std::list<CVideoWallLEDBean>& listLed)
{
    // Passing the page's own list just redraws it, without a copy.
    if (&listLed != &m_listLed)
        m_listLed = listLed;
    CustomTableWdt* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    int row = 0;
    for (const CVideoWallLEDBean& led : m_listLed) {
        table->insertRow(row);
        // LED text separates its lines with a carriage return, while Qt's cell and tooltip need a
        // line feed.
        const QString text = QString::fromStdString(led.strText).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        auto* item = new QTableWidgetItem(text);
        // Kept as a qlonglong in the user role; SenderLedId reads it back the same way, so both
        // places must change together.
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(led.lLedId));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setToolTip(PlainText::ToolTip(text));
        table->setItem(row, 0, item);
        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        // The button's parent is the cell widget. SenderLedId depends on that, as it takes the
        // parent's position to find the row.
        auto button = [&](int n, int a, int d, const QString& tip) {
            auto* b = new CustomTranPicBtn(cell);
            b->setObjectName(QStringLiteral("btnAccessConfig"));
            b->SetIconIds(n, a, d);
            if (!tip.isEmpty())
                b->setToolTip(tip);
            layout->addWidget(b);
            return b;
        };
        connect(button(41, 42, 43, tr("Edit")), &QPushButton::clicked, this, &WallCtrlLed::OnClickEdit);
        connect(button(44, 45, 46, QString()), &QPushButton::clicked, this, &WallCtrlLed::OnClickDelete);
        // Just the value 1 counts as enabled, here and in OnClickEnable. The button offers the
        // opposite of the present state.
        CustomTranPicBtn* enable = led.nEnable == 1 ? button(35, 36, 37, tr("Disable")) : button(38, 39, 40, tr("Enable"));
        connect(enable, &QPushButton::clicked, this, &WallCtrlLed::OnClickEnable);
        table->SetCellWidget(row, 1, cell, false);
        ++row;
    }
}

// Works only inside a slot that a button's signal has called, because sender() is null otherwise.
// The row is worked out from where the cell lies now, so no row number has to be stored in the
// buttons.
COMMON_ID WallCtrlLed::SenderLedId() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return -1;
    // indexAt expects a point in the coordinates of the table's viewport, which is why the cell's
    // geometry is used and not the button's position inside the cell.
    const QModelIndex index = ui->tableWidget->indexAt(button->parentWidget()->frameGeometry().topLeft());
    if (!index.isValid())
        return -1;
    QTableWidgetItem* item = ui->tableWidget->item(index.row(), 0);
    return item ? item->data(Qt::UserRole).toLongLong() : -1;
}

// An id of -1 must not be passed on: WallLedInfo takes that value for a new LED.
void WallCtrlLed::OnClickEdit()
{
    const COMMON_ID id = SenderLedId();
    if (id != -1)
        emit sig_EditLed(id);
}

void WallCtrlLed::OnClickDelete()
{
    const COMMON_ID id = SenderLedId();
    if (id != -1)
        emit sig_DelLed(id);
}

// The new state comes from the copied list, not from the button's tooltip. If the id is not in the
// list, nothing is sent.
void WallCtrlLed::OnClickEnable()
{
    const COMMON_ID id = SenderLedId();
    if (id == -1)
        return;
    for (const CVideoWallLEDBean& led : m_listLed)
        if (led.lLedId == id) {
            // The loop has to end right after the signal. A receiver that calls SetLedList
            // replaces the list being walked, and the iterator would then be invalid.
            emit sig_EnableLed(id, led.nEnable != 1);
            return;
        }
}
