#include "recplantableviewex.h"

#include "recplan_logic.h"
#include "recplantimesection.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "framework/mymessagbox.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {
// Room for the longest day name in the default font.
const int kDayColumnWidth = 90;
const int kDayTextIndent = 8;
const int kAxisMargin = 36;
const int kBarStrip = 22;
const int kLimitMessageMs = 500;
} // namespace

RecPlanTableViewEx::RecPlanTableViewEx(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("RecPlanTableViewEx"));
    // Before the children: set once they are made, the sheet styles all of
    // them again.
    setStyleSheet(QStringLiteral("QTableView{selection-background-color:transparent;}"));
    m_lastLimitMessage = QDateTime::currentDateTime();
    m_pDayEditor = new RecPlanTimeSection(this);
    m_pDayEditor->hide();
    m_pHeader = new RecPlanViewHeader(this);
    setHorizontalHeader(m_pHeader);
    m_pHeader->setVisible(true);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft);
    m_pHeader->setStretchLastSection(true);
    m_pHeader->setHighlightSections(false);
    m_pDelegate = new RecPlanDelegate(this, this);
    setItemDelegate(m_pDelegate);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    setMouseTracking(true);

    connect(m_pDayEditor, &RecPlanTimeSection::del_row, this, &RecPlanTableViewEx::sendDeleteSignal);
    connect(m_pDayEditor, &RecPlanTimeSection::copy_to, this, &RecPlanTableViewEx::copyTo);
    connect(m_pDayEditor, &RecPlanTimeSection::sel_resource, this, &RecPlanTableViewEx::setTimeSectionResource);
    connect(m_pDayEditor, &RecPlanTimeSection::edit_timesection, this, &RecPlanTableViewEx::OnTimeEdited);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RecPlanTableViewEx::AdjustTimeSectionPos);
}

void RecPlanTableViewEx::setModel(QAbstractItemModel* pModel)
{
    QTableView::setModel(pModel);
    setColumnWidth(0, kDayColumnWidth);
}

void RecPlanTableViewEx::SetPlan(CPlanBean* pPlan)
{
    m_pPlan = pPlan;
    m_pDelegate->SetPlan(pPlan);
    viewport()->update();
}

void RecPlanTableViewEx::SetResourceVisible(bool bVisible)
{
    m_bResource = bVisible;
}

void RecPlanTableViewEx::SetCurrentRow(int nRow)
{
    m_nCurRow = nRow;
    m_pDayEditor->SetDeleteVisible(nRow > 7);
    AdjustTimeSectionPos();
    viewport()->update();
}

QString RecPlanTableViewEx::GetDayName(int nRow)
{
    switch (nRow) {
    case 0: return tr("Monday");
    case 1: return tr("Tuesday");
    case 2: return tr("Wednesday");
    case 3: return tr("Thursday");
    case 4: return tr("Friday");
    case 5: return tr("Saturday");
    case 6: return tr("Sunday");
    case 7: return tr("Holiday");
    default: return QString();
    }
}

DaySections* RecPlanTableViewEx::RowSections(CPlanBean* pPlan, int nRow)
{
    if (!pPlan || nRow < 0)
        return nullptr;
    if (nRow < 8)
        return &pPlan->oDays[(nRow + 1) % 8].oSections;
    for (CExPlanBean& ex : pPlan->oHolidays)
        if (ex.nIndex == nRow - 7)
            return &ex.oSections;
    return nullptr;
}

// ---- the axis --------------------------------------------------------------

int RecPlanTableViewEx::SlotAtX(int x) const
{
    return RecPlanLogic::SlotAt(x - columnWidth(0), columnWidth(1) - kAxisMargin);
}

int RecPlanTableViewEx::SecondAtX(int x) const
{
    const int axis = columnWidth(1) - kAxisMargin;
    if (axis <= 0)
        return -1;
    return static_cast<int>(static_cast<double>(x - columnWidth(0)) / axis * RecPlanLogic::kDaySeconds);
}

bool RecPlanTableViewEx::InBarStrip(const QModelIndex& index, int y) const
{
    const int top = rowViewportPosition(index.row());
    return y >= top && y <= top + kBarStrip;
}

void RecPlanTableViewEx::ApplySlot(int nSlot)
{
    if (nSlot < 0 || nSlot >= RecPlanLogic::kSlotsPerDay || m_nDragMode == 2 || !m_bEditable)
        return;
    DaySections* sections = RowSections(m_pPlan, m_nCurRow);
    if (!sections)
        return;
    const int a = RecPlanLogic::kSlotSeconds * nSlot;
    const int b = a + RecPlanLogic::kSlotSeconds;
    if (m_nDragMode == 0) {
        if (RecPlanLogic::AddSlot(*sections, a, b) == RecPlanLogic::SlotFull
            && m_lastLimitMessage.msecsTo(QDateTime::currentDateTime()) >= kLimitMessageMs) {
            MyMessagBox::ShowMessage(MSGBOX_OK, tr("A maximum of 8 time periods is allowed."));
            m_lastLimitMessage = QDateTime::currentDateTime();
        }
    } else if (RecPlanLogic::EraseSlot(*sections, a, b) == RecPlanLogic::SlotFull) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("A maximum of 8 time periods is allowed."));
    }
    RepaintRow(m_nCurRow);
}

void RecPlanTableViewEx::RepaintRow(int nRow)
{
    if (model() && nRow >= 0 && nRow < model()->rowCount()) {
        const QModelIndex cell = model()->index(nRow, 1);
        emit model()->dataChanged(cell, cell);
    }
    viewport()->update();
}

void RecPlanTableViewEx::ReloadDayEditor()
{
    if (DaySections* sections = RowSections(m_pPlan, m_nCurRow))
        m_pDayEditor->SetSections(*sections);
}

void RecPlanTableViewEx::UpdateCursor(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !InBarStrip(index, pos.y())) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    DaySections* sections = RowSections(m_pPlan, index.row());
    const bool covered = sections && RecPlanLogic::Covers(*sections, SecondAtX(pos.x()));
    StyleSheet* style = StyleSheet::GetInstance();
    if (covered)
        setCursor(QCursor(QPixmap(style->GetStyle(STYLE_PIC_PLAN_ERASE)), 12, 22));
    else
        setCursor(QCursor(QPixmap(style->GetStyle(STYLE_PIC_PLAN_EDIT)), 9, 22));
}

// ---- mouse -----------------------------------------------------------------

void RecPlanTableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        m_nCurRow = -1;
        return;
    }
    const int previous = m_nCurRow;
    m_nCurRow = index.row();
    if (m_bEditable) {
        m_pDayEditor->SetDeleteVisible(m_nCurRow > 7);
        AdjustTimeSectionPos();
        viewport()->update();
    }
    if (!InBarStrip(index, event->pos().y())) {
        m_nDragMode = 2;
    } else {
        m_nLastSlot = SlotAtX(event->pos().x());
        DaySections* sections = RowSections(m_pPlan, m_nCurRow);
        m_nDragMode = sections && RecPlanLogic::Covers(*sections, SecondAtX(event->pos().x())) ? 1 : 0;
        // The first press on a row only selects it.
        if (previous == m_nCurRow)
            ApplySlot(m_nLastSlot);
    }
    ReloadDayEditor();
}

void RecPlanTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (event->buttons() != Qt::LeftButton) {
        UpdateCursor(event->pos());
        return;
    }
    if (m_nCurRow < 0)
        return;
    const int slot = SlotAtX(event->pos().x());
    if (slot != m_nLastSlot) {
        if (m_nLastSlot >= 0) {
            const int step = slot > m_nLastSlot ? 1 : -1;
            for (int s = m_nLastSlot; s != slot + step; s += step)
                ApplySlot(s);
        } else {
            ApplySlot(slot);
        }
        m_nLastSlot = slot;
    }
    ReloadDayEditor();
}

void RecPlanTableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (!indexAt(event->pos()).isValid()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    UpdateCursor(event->pos());
    ReloadDayEditor();
    m_nLastSlot = -1;
}

// ---- slots -----------------------------------------------------------------

void RecPlanTableViewEx::sendDeleteSignal()
{
    if (m_pPlan) {
        for (auto it = m_pPlan->oHolidays.begin(); it != m_pPlan->oHolidays.end(); ++it)
            if (it->nIndex == m_nCurRow - 7) {
                m_pPlan->oHolidays.erase(it);
                break;
            }
    }
    emit del_row();
    m_nCurRow = -1;
    AdjustTimeSectionPos();
}

void RecPlanTableViewEx::copyTo(int index)
{
    DaySections* source = RowSections(m_pPlan, m_nCurRow);
    if (!source)
        return;
    CTimeSectionBean copy[8];
    std::copy(std::begin(*source), std::end(*source), std::begin(copy));
    auto assign = [&](DaySections& target) { std::copy(std::begin(copy), std::end(copy), std::begin(target)); };
    for (int d = 0; d < 8; ++d)
        if (index == 0 || (index >= 1 && index <= 8 && index % 8 == d))
            assign(m_pPlan->oDays[d].oSections);
    for (CExPlanBean& ex : m_pPlan->oHolidays)
        if (index == 0 || index == ex.nIndex + 8)
            assign(ex.oSections);
    viewport()->update();
}

void RecPlanTableViewEx::checkCombox(bool& bResult)
{
    bResult = true;
    if (!m_pPlan)
        return;
    auto fails = [](const DaySections& sections) {
        for (const CTimeSectionBean& s : sections)
            if (s.nResourceId == -1 && s.strStartTime != s.strEndTime)
                return true;
        return false;
    };
    for (int row = 0; row < 8; ++row)
        if (fails(*RowSections(m_pPlan, row))) {
            ShowNotice(MSG_KIND_ERROR, tr("Please select related patrol resource for %1.").arg(GetDayName(row)));
            bResult = false;
            return;
        }
    for (const CExPlanBean& ex : m_pPlan->oHolidays)
        if (fails(ex.oSections)) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(MSG_KIND_ERROR, tr("Please select related patrol resource for %1.").arg(QString::fromStdString(ex.strDate))));
            bResult = false;
            return;
        }
}

void RecPlanTableViewEx::setTimeSectionResource(int nIndex)
{
    DaySections* sections = RowSections(m_pPlan, m_nCurRow);
    if (!sections || nIndex < 0 || nIndex >= 8)
        return;
    const QString text = m_pDayEditor->GetResourceText(nIndex);
    (*sections)[nIndex].nResourceId = text.contains(QLatin1Char('[')) ? text.section(QLatin1Char('['), 0, 0).toInt() : -1;
}

void RecPlanTableViewEx::OnTimeEdited()
{
    DaySections* sections = RowSections(m_pPlan, m_nCurRow);
    if (!sections)
        return;
    m_pDayEditor->GetSections(*sections);
    viewport()->update();
}

void RecPlanTableViewEx::AdjustTimeSectionPos(int)
{
    if (!m_bEditable) {
        m_pDayEditor->hide();
        return;
    }
    m_pDayEditor->SetResourceVisible(m_bResource);
    if (m_nCurRow < 0 || !model() || m_nCurRow >= model()->rowCount()) {
        m_pDayEditor->hide();
        return;
    }
    // The editor lies under the row's bar strip, inside the row, in the
    // table's own coordinates (it is a child of the table, above the viewport).
    const QPoint origin = viewport()->geometry().topLeft();
    const int x = origin.x() + columnViewportPosition(0) + 20;
    const int y = origin.y() + rowViewportPosition(m_nCurRow) + kBarStrip - 3;
    const int h = m_bResource ? 60 : 30;
    m_pDayEditor->setGeometry(x, y, std::max(730, m_pDayEditor->minimumWidth()), h);
    const QRect area = viewport()->geometry();
    m_pDayEditor->setVisible(y > area.top() - 1 && y + h - 1 < area.bottom() + 1);
    viewport()->update();
}

// ---- painting --------------------------------------------------------------

RecPlanViewHeader::RecPlanViewHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(30);
}

void RecPlanViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (logicalIndex != 1)
        return;
    painter->save();
    const bool enabled = parentWidget() ? parentWidget()->isEnabled() : isEnabled();
    painter->setPen(StyleSheet::GetInstance()->GetColor(enabled ? STYLE_PLAN_TEXT : STYLE_PLAN_TEXT_DISABLED));
    const int baseline = rect.y() + 7 * (rect.height() / 8) + 2;
    const int axis = rect.width() - kAxisMargin;
    painter->drawText(rect.x(), baseline, QStringLiteral("0"));
    for (int i = 8; i <= 96; i += 8)
        painter->drawText(rect.x() + static_cast<int>(static_cast<double>(i) / 96 * axis), baseline, QString::number(i / 4));
    painter->restore();
}

RecPlanDelegate::RecPlanDelegate(QTableView* pView, QObject* parent) : QStyledItemDelegate(parent), m_pView(pView) {}

void RecPlanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    StyleSheet* style = StyleSheet::GetInstance();
    const QRect r = option.rect;
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    painter->save();
    // Holiday-date rows: the label's cell is filled whole, so its date
    // stands inside the box; the axis stops short of the column's end.
    if (index.row() >= 8)
        painter->fillRect(QRect(x, y, std::max(0, index.column() == 0 ? w : w - kAxisMargin), r.height()),
                          style->GetColor(STYLE_PLAN_BACKGROUND));
    if (index.column() == 1) {
        const int axis = w - kAxisMargin;
        if (DaySections* sections = RecPlanTableViewEx::RowSections(m_pPlan, index.row())) {
            for (const CTimeSectionBean& s : *sections) {
                const int b = RecPlanLogic::Seconds(s.strStartTime);
                const int e = RecPlanLogic::Seconds(s.strEndTime);
                if (b == 0 && e == 0)
                    continue;
                const int left = x + static_cast<int>(static_cast<double>(b) / RecPlanLogic::kDaySeconds * axis);
                const int right = x + static_cast<int>(static_cast<double>(e) / RecPlanLogic::kDaySeconds * axis);
                painter->fillRect(QRect(QPoint(left, y + 3), QPoint(right, y + 15)), style->GetColor(STYLE_PLAN_SECTION));
            }
        }
        painter->setPen(style->GetColor(STYLE_PLAN_GRID));
        painter->drawLine(x, y, x + w - 37, y);
        painter->drawLine(x, y + 18, x + w - 37, y + 18);
        for (int n = 0; n <= 36; ++n) {
            const int tx = x + static_cast<int>(static_cast<double>(n) / 36 * axis);
            painter->drawLine(tx, y + 18, tx, y);
        }
    } else if (index.column() == 0) {
        const QRect textRect(QPoint(x + kDayTextIndent, y), QPoint(r.right(), y + 18));
        const bool enabled = m_pView ? m_pView->isEnabled() : true;
        painter->setPen(style->GetColor(enabled ? STYLE_PLAN_TEXT : STYLE_PLAN_TEXT_DISABLED));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}
