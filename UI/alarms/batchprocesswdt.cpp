/*
 * Shows channels of one kind in a checkable table and, for alarm outputs, switches the checked
 * ones through the service. The widget owns the channel list, and the model works on it through a
 * pointer, so any change to the list must be followed by a model refresh. Marks are kept by
 * channel id in the model, and both the tool bar and the row buttons act on those marks. The
 * delegate draws each row button and hands its rectangle to the view, which uses it to hit-test
 * the mouse. A press first rewrites the marks from the selection and then signals the widget.
 */
#include "batchprocesswdt.h"
#include "core/notice.h"
#include "core/hidpi_pixmap.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {

// Shared by the delegate, which draws the button, and the view, which hit-tests it, so the two
// keep the same width.
const int kBatchButtonSize = 24;
// These two are values of nOutState and match the status texts in data(). A row in state 2,
// Unknown, equals neither and so gets no button.
const int kOutTriggered = 0;
const int kOutCleared = 1;
// The kind the status query records carry.
const int kBatchQueryKind = 4;

} // namespace

// ---- Model

BatchProcessModelEx::BatchProcessModelEx(QTableView* pView, QList<CChannelBean>* pChannels, QObject* pParent)
    : ModelEx(pView, pParent), pChannels(pChannels)
{
    // The headings depend on the kind of the first channel, so the list must be filled before the
    // model is built.
    InitHeaders();
    // Nothing is marked yet, so this first toggle marks every shown row: a new table starts with
    // all its channels checked.
    ToggleCheckAll();
    connect(this, &ModelEx::sigSetAllChecked, this, &BatchProcessModelEx::slotSetAllChecked);
}

int BatchProcessModelEx::Kind() const
{
    // Only the first channel is looked at; the columns, headings and buttons all rest on the list
    // holding a single kind.
    return pChannels && !pChannels->isEmpty() ? pChannels->first().nChnType : -1;
}

void BatchProcessModelEx::InitHeaders()
{
    headerList.clear();
    switch (Kind()) {
    case CHN_TYPE_VIDEO:
    case CHN_TYPE_ALARM_IN: headerList << QStringLiteral("\u221A") << tr("Channel"); break;
    case CHN_TYPE_ALARM_OUT:
        headerList << QStringLiteral("\u221A") << tr("Channel") << tr("Device") << tr("Status") << tr("Operation");
        break;
    default: break;
    }
}

int BatchProcessModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !pChannels ? 0 : pChannels->size();
}

int BatchProcessModelEx::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Must agree with InitHeaders(), which gives two headings for video and alarm inputs and five
    // for alarm outputs. An empty list has kind -1 and falls to five columns without headings.
    const int kind = Kind();
    return kind == CHN_TYPE_VIDEO || kind == CHN_TYPE_ALARM_IN ? 2 : 5;
}

QVariant BatchProcessModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !pChannels || index.row() < 0 || index.row() >= pChannels->size())
        return QVariant();
    const CChannelBean& chn = pChannels->at(index.row());
    // Answered for every column, so the view and the delegate can ask the operation cell itself
    // for the output state.
    if (role == Qt::UserRole)
        return chn.oAlarmOutStatus.nOutState;
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return IsChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    // Cell text goes out under this role; Qt::DisplayRole below is answered with an empty value,
    // so Qt's own item drawing finds no text to paint.
    if (role == kTextRole) {
        const int kind = Kind();
        if (index.column() == ColCheck && (kind == CHN_TYPE_VIDEO || kind == CHN_TYPE_ALARM_IN || kind == CHN_TYPE_ALARM_OUT))
            return QString();
        if (index.column() == ColChannel && (kind == CHN_TYPE_VIDEO || kind == CHN_TYPE_ALARM_IN || kind == CHN_TYPE_ALARM_OUT))
            return QString::fromUtf8(chn.strChnName.c_str());
        if (kind == CHN_TYPE_ALARM_OUT) {
            switch (index.column()) {
            case ColDevice:
                // While the device column is off, its text falls through to the base class, in
                // step with the hidden column.
                if (bShowDevice)
                    return QString::fromUtf8(chn.strDevName.c_str());
                break;
            case ColStatus:
                switch (chn.oAlarmOutStatus.nOutState) {
                case 0: return tr("Triggered");
                case 1: return tr("Cleared");
                case 2: return tr("Unknown");
                default: break;
                }
                break;
            case ColOperation: return QString();
            default: break;
            }
        }
    }
    if (role == Qt::DisplayRole)
        return QVariant();
    return ModelEx::data(index, role);
}

bool BatchProcessModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !pChannels || index.row() >= pChannels->size())
        return false;
    // Other roles and columns are accepted without changing anything; only the check column stores
    // a value.
    if (role != Qt::CheckStateRole || index.column() != ColCheck)
        return true;
    // Remembered so that the header hears of the overall mark only when it flips. With three shown
    // rows all checked, unchecking one sends false; unchecking a second sends nothing.
    const bool was = bAllChecked;
    const qint64 id = pChannels->at(index.row()).lChnId;
    // Zero is Qt::Unchecked and removes the id; any other value adds it once, so a repeated check
    // leaves no duplicate.
    if (value.toInt() == 0)
        checkedIds.removeAll(id);
    else if (!checkedIds.contains(id))
        checkedIds.append(id);
    emit dataChanged(index, index);
    // False keeps the overall mark as it is when all rows are hidden; true would flip it on every
    // edit.
    UpdateAllChecked(false);
    if (bAllChecked != was)
        emit AllCheckedChanged(bAllChecked);
    return true;
}

bool BatchProcessModelEx::IsChecked(int nRow) const
{
    return pChannels && nRow >= 0 && nRow < pChannels->size() && checkedIds.contains(pChannels->at(nRow).lChnId);
}

bool BatchProcessModelEx::RowShown(int nRow) const
{
    return !pView || !pView->isRowHidden(nRow);
}

// Works out the overall mark from the shown rows only. With three rows, the third hidden and the
// first two checked, the result is true whatever the third holds. With no shown row there is
// nothing to judge by, so the mark either stays or, on request, flips.
void BatchProcessModelEx::UpdateAllChecked(bool bToggleWhenNoVisibleRow)
{
    bool anyShown = false;
    for (int r = 0; pChannels && r < pChannels->size() && !anyShown; ++r)
        anyShown = RowShown(r);
    if (!anyShown) {
        if (bToggleWhenNoVisibleRow)
            bAllChecked = !bAllChecked;
        return;
    }
    bAllChecked = true;
    for (int r = 0; r < pChannels->size(); ++r) {
        if (RowShown(r) && !checkedIds.contains(pChannels->at(r).lChnId)) {
            bAllChecked = false;
            return;
        }
    }
}

// Brings bAllChecked up to date first, then drops every mark, those of hidden rows included, and
// marks the shown rows again only if they were not all checked. With two of three shown rows
// checked the flag is false, all three ids are added and the flag becomes true; the next call
// finds it true, adds none and leaves it false.
void BatchProcessModelEx::ToggleCheckAll()
{
    UpdateAllChecked(true);
    checkedIds.clear();
    bool anyShown = false;
    for (int r = 0; pChannels && r < pChannels->size() && !anyShown; ++r)
        anyShown = RowShown(r);
    // The flag was already flipped by UpdateAllChecked(true); going on would flip it back.
    if (!anyShown)
        return;
    if (!bAllChecked)
        for (int r = 0; r < pChannels->size(); ++r)
            if (RowShown(r))
                checkedIds.append(pChannels->at(r).lChnId);
    bAllChecked = !bAllChecked;
    RefreshAll();
}

void BatchProcessModelEx::SetShowDevice(bool bShow)
{
    // The flag controls the text in data() and the call below the column itself, so both must
    // change together.
    bShowDevice = bShow;
    if (pView && Kind() == CHN_TYPE_ALARM_OUT)
        pView->setColumnHidden(ColDevice, !bShow);
}

void BatchProcessModelEx::slotSetAllChecked(bool bChecked)
{
    // Sets only the overall flag and passes it on; the marks of the single rows stay as they are.
    bAllChecked = bChecked;
    emit AllCheckedChanged(bChecked);
}

// ---- View

BatchProcessTableViewEx::BatchProcessTableViewEx(QWidget* pParent) : TableViewEx(pParent)
{
    // Without tracking, Qt sends move events only while a button is held, and the row buttons
    // would get no hover look or tool tip.
    setMouseTracking(true);
}

void BatchProcessTableViewEx::ResetRows(int nCount)
{
    // Gives each row an empty button rectangle and no hover mark. The count must match the model's
    // rows, since the accessors ignore rows outside these lists. Until a row is painted its
    // rectangle is null and OnButton() says no.
    buttonRects.clear();
    hoverMarks.clear();
    for (int i = 0; i < nCount; ++i) {
        buttonRects << QRect();
        hoverMarks << 0;
    }
    nHoverRow = -1;
}

void BatchProcessTableViewEx::SetButtonRect(int nRow, const QRect& rect)
{
    if (nRow >= 0 && nRow < buttonRects.size())
        buttonRects[nRow] = rect;
}

bool BatchProcessTableViewEx::OnButton(int nRow, int nX) const
{
    const QRect rect = ButtonRect(nRow);
    // Only x is compared, as the caller has already found the row from the mouse position. For a
    // rectangle starting at x = 335 the hits are 336 to 358; 335 and 359 miss.
    return !rect.isNull() && nX > rect.left() && nX < rect.left() + kBatchButtonSize;
}

void BatchProcessTableViewEx::mousePressEvent(QMouseEvent* pEvent)
{
    // Runs first so that the selection is already updated when the marks are copied from it below.
    // The qualified call goes straight to QAbstractItemView, past any handler of the classes
    // between.
    QAbstractItemView::mousePressEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton && pEvent->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(pEvent->pos());
    // A press on the empty area drops the selection but keeps the marks.
    if (!index.isValid()) {
        clearSelection();
        return;
    }
    // A right press or a press in the check column leaves the marks alone, so a set of checked
    // rows survives it.
    if (pEvent->button() == Qt::RightButton || index.column() == BatchProcessModelEx::ColCheck)
        return;
    // The marks follow the selected rows.
    QAbstractItemModel* m = model();
    // All rows are unmarked, hidden ones too, before the selected ones are marked; otherwise a row
    // left hidden and checked would be switched along with them.
    for (int r = 0; r < m->rowCount(); ++r)
        m->setData(m->index(r, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    // The selection model also lists cells of hidden rows, so these are filtered out. Taking
    // column 0 alone handles each selected row once.
    for (const QModelIndex& idx : selectionModel()->selectedIndexes())
        if (idx.column() == 0 && !isRowHidden(idx.row()))
            m->setData(idx, int(Qt::Checked), Qt::CheckStateRole);
    if (nHoverRow >= 0 && index.row() < hoverMarks.size())
        hoverMarks[index.row()] = 0;
    // The signals carry no row: the widget switches whatever is checked, so the marks must be set
    // before this point. The state of the pressed row picks the opposite action, and an unknown
    // state sends nothing.
    if (index.column() == BatchProcessModelEx::ColOperation && OnButton(index.row(), pEvent->pos().x())) {
        const int state = index.data(Qt::UserRole).toInt();
        if (state == kOutTriggered)
            emit sigClearAlarmOutput();
        else if (state == kOutCleared)
            emit sigActiveAlarmOutput();
    }
}

void BatchProcessTableViewEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    QAbstractItemView::mouseMoveEvent(pEvent);
    const QModelIndex index = indexAt(pEvent->pos());
    // The mark of the row the mouse was on goes first, before nHoverRow is overwritten and that
    // row can no longer be found.
    if (nHoverRow >= 0 && nHoverRow < hoverMarks.size())
        hoverMarks[nHoverRow] = 0;
    if (!index.isValid()) {
        nHoverRow = -1;
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    nHoverRow = index.row();
    if (index.column() != BatchProcessModelEx::ColOperation) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnButton(index.row(), pEvent->pos().x())) {
        if (index.row() < hoverMarks.size())
            hoverMarks[index.row()] = 1;
        // The tip names what a press would do, not the present state: a triggered output offers
        // Clear.
        const int state = index.data(Qt::UserRole).toInt();
        if (state == kOutTriggered)
            QToolTip::showText(pEvent->globalPos(), tr("Clear"), this);
        else if (state == kOutCleared)
            QToolTip::showText(pEvent->globalPos(), tr("Trigger"), this);
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
        QToolTip::hideText();
    }
    update(index);
}

void BatchProcessTableViewEx::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Goes straight to QAbstractItemView, like the press and move handlers, so a release handler
    // added to TableViewEx would not run here.
    QAbstractItemView::mouseReleaseEvent(pEvent);
}

void BatchProcessTableViewEx::leaveEvent(QEvent* pEvent)
{
    // A button the mouse left through the view's edge loses its hover look.
    if (nHoverRow >= 0 && nHoverRow < hoverMarks.size())
        hoverMarks[nHoverRow] = 0;
    nHoverRow = -1;
    TableViewEx::leaveEvent(pEvent);
    // Repaints the whole viewport, after the marks are cleared, so that the button is drawn again
    // without its hover look.
    viewport()->update();
}

// ---- Delegate

BatchProcessDelegate::BatchProcessDelegate(BatchProcessTableViewEx* pView, QObject* pParent)
    : NoFocusDelegate(pView, pParent), pBatchView(pView)
{
}

void BatchProcessDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cell is painted first; the button would be covered if the order were turned round.
    NoFocusDelegate::paint(pPainter, option, index);
    if (index.column() != BatchProcessModelEx::ColOperation || !pBatchView)
        return;
    const QRect& cell = option.rect;
    // Set 20 px in from the cell's left edge and centred in height. In a cell 40 px high the top
    // offset is (40 - 24) / 2 = 8.
    const QRect rect(cell.left() + 20, cell.top() + (cell.height() - kBatchButtonSize) / 2, kBatchButtonSize, kBatchButtonSize);
    const int state = index.data(Qt::UserRole).toInt();
    if (state != kOutTriggered && state != kOutCleared)
        return;
    // Painting is how the view learns where the button is, so after scrolling or resizing the hit
    // test follows with the next paint. The row must lie within the count given to ResetRows(), or
    // the rectangle is dropped.
    pBatchView->SetButtonRect(index.row(), rect);
    StyleSheet* style = StyleSheet::GetInstance();
    const bool hovered = pBatchView->IsButtonHovered(index.row());
    if (hovered) {
        pPainter->save();
        pPainter->setPen(QPen(style->GetColor(STYLE_CHECK_BORDER), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        pPainter->setBrush(style->GetColor(STYLE_CHECK_FILL));
        pPainter->drawRect(rect);
        pPainter->restore();
    }
    int picture = 0;
    // The picture shows the action on offer: a cleared output gets the pictures of the Trigger All
    // button, a triggered one those of Clear All.
    if (state == kOutCleared)
        picture = hovered ? 48 : 47;
    else
        picture = hovered ? 51 : 50;
    pPainter->drawPixmap(rect.topLeft(), HiDpi::Pixmap(style->GetStyle(picture), pPainter));
}

// ---- Widget

BatchProcessWdt::BatchProcessWdt(QList<CChannelBean>* pChannels, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BatchProcessWdt"));
    resize(610, 284);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("OptPanelBKG"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    bar->setMinimumHeight(40);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(6);
    row->setContentsMargins(10, 0, 0, 0);
    auto icon = [&](const char* szName, const QString& strText, int nNormal, int nActive, int nDisabled) {
        auto* b = new CustomIconBtn(bar);
        b->setObjectName(QLatin1String(szName));
        b->setText(strText);
        b->setIconSize(QSize(24, 24));
        b->SetIconIds(nNormal, nActive, nDisabled);
        row->addWidget(b);
        return b;
    };
    pActiveBtn = icon("oActiveBtn", tr("Trigger All"), 47, 48, 49);
    pClearBtn = icon("oClearBtn", tr("Clear All"), 50, 51, 52);
    pRefreshBtn = icon("oRefreshBtn", tr("Refresh"), 281, 282, 283);
    pClearAlarmBtn = icon("oClearAlarmBtn", tr("Clear Alarm"), 568, 569, 568);
    auto text = [&](const char* szName, const QString& strText) {
        auto* b = new CustomComBtn(bar);
        b->setObjectName(QLatin1String(szName));
        b->setText(strText);
        row->addWidget(b);
        return b;
    };
    pLiveBtn = text("oLiveBtn", tr("Live"));
    pPlaybackBtn = text("oPlaybackBtn", tr("Playback"));
    pLiveToWallBtn = text("oLiveToWallBtn", tr("Play To Video Wall"));
    row->addStretch();
    column->addWidget(bar);

    auto* tableFrame = new QFrame(this);
    tableFrame->setObjectName(QStringLiteral("oFrameTableView"));
    tableFrame->setFrameShape(QFrame::StyledPanel);
    tableFrame->setFrameShadow(QFrame::Raised);
    auto* tableColumn = new QVBoxLayout(tableFrame);
    tableColumn->setSpacing(0);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    pView = new BatchProcessTableViewEx(tableFrame);
    pView->setObjectName(QStringLiteral("oBatchProcessTableView"));
    tableColumn->addWidget(pView);
    column->addWidget(tableFrame, 1);

    connect(pActiveBtn, &QPushButton::clicked, this, &BatchProcessWdt::slotActiveBtnClicked);
    connect(pClearAlarmBtn, &QPushButton::clicked, this, &BatchProcessWdt::slotClearAlarmBtnClicked);
    connect(pClearBtn, &QPushButton::clicked, this, &BatchProcessWdt::slotClearBtnClicked);
    connect(pLiveBtn, &QPushButton::clicked, this, &BatchProcessWdt::slotLiveBtnClicked);
    connect(pPlaybackBtn, &QPushButton::clicked, this, &BatchProcessWdt::slotPlaybackBtnClicked);
    connect(pRefreshBtn, &QPushButton::clicked, this, &BatchProcessWdt::slotRefreshBtnClicked);
    connect(pLiveToWallBtn, &QPushButton::clicked, this, &BatchProcessWdt::slotLiveToWallBtnClicked);

    if (pChannels) {
        // Done before the copy, so the caller's list and the widget's own both carry the states.
        // The result code is not looked at here: after a failed read the channels keep the states
        // they came with.
        ReadStates(*pChannels);
        listChannels = *pChannels;
    }
    pView->ResetRows(listChannels.size());
    // The model keeps the address of listChannels and has no parent, so the destructor has to
    // delete it while the list still exists.
    pModel = new BatchProcessModelEx(pView, &listChannels, nullptr);
    pView->setModel(pModel);
    pDelegate = new BatchProcessDelegate(pView, this);
    pView->setItemDelegate(pDelegate);

    connect(pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &BatchProcessWdt::slotBatchTableViewHeaderClicked);
    connect(pView, &BatchProcessTableViewEx::sigClearAlarmOutput, this, &BatchProcessWdt::slotClearBtnClicked);
    connect(pView, &BatchProcessTableViewEx::sigActiveAlarmOutput, this, &BatchProcessWdt::slotActiveBtnClicked);
    connect(pModel, &ModelEx::AllCheckedChanged, pView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    // The model set its first marks in its constructor, before this connection existed, so the
    // header is told the starting value by hand.
    emit pModel->AllCheckedChanged(pModel->IsAllChecked());

    const int kind = pModel->Kind();
    ShowButtonsByKind(kind);
    if (kind == CHN_TYPE_VIDEO || kind == CHN_TYPE_ALARM_IN) {
        pView->setColumnWidth(0, 25);
        pView->setColumnWidth(1, 250);
    } else if (kind == CHN_TYPE_ALARM_OUT) {
        // Widths can be set only now that the model is attached, as the header has no sections
        // before. The device column gets its 240 px although it is hidden next; Qt keeps the size
        // for when SetShowDevice(true) shows it. While it is hidden the operation column starts at
        // 25 + 210 + 80 = 315.
        const int widths[] = {25, 210, 240, 80, 50};
        for (int c = 0; c < 5; ++c)
            pView->setColumnWidth(c, widths[c]);
        pView->setColumnHidden(BatchProcessModelEx::ColDevice, true);
    }
}

BatchProcessWdt::~BatchProcessWdt()
{
    // The view is a child widget and outlives listChannels, which goes when this body ends.
    // Detaching and deleting the model here keeps the view from reaching a list that is gone.
    pView->setModel(nullptr);
    pView->setItemDelegate(nullptr);
    delete pModel;
    delete pDelegate;
}

void BatchProcessWdt::ShowButtonsByKind(int nKind)
{
    // All buttons are hidden first, so the method can be called again for another kind; an unknown
    // kind leaves the bar empty.
    for (QPushButton* b : std::initializer_list<QPushButton*>{pActiveBtn, pClearBtn, pRefreshBtn, pClearAlarmBtn, pLiveBtn,
                                                              pPlaybackBtn, pLiveToWallBtn})
        b->hide();
    if (nKind == CHN_TYPE_ALARM_OUT) {
        pActiveBtn->show();
        pClearBtn->show();
        pRefreshBtn->show();
    } else if (nKind == CHN_TYPE_ALARM_IN) {
        pClearAlarmBtn->show();
    } else if (nKind == CHN_TYPE_VIDEO) {
        pLiveBtn->show();
        pPlaybackBtn->show();
    }
}

int BatchProcessWdt::ReadStates(QList<CChannelBean>& listChannel)
{
    // The query records are fresh ones holding just the kind, id and name; the list itself is
    // untouched until the service has answered with success.
    std::list<CChannelBean> query;
    for (const CChannelBean& chn : listChannel) {
        CChannelBean q;
        q.nChnType = kBatchQueryKind;
        q.lChnId = chn.lChnId;
        q.strChnName = chn.strChnName;
        query.push_back(q);
    }
    CServiceManager* svc = Svc();
    const int code = svc ? svc->GetAlarmOutputStatus(query) : kSvcMissing;
    if (code != 0)
        return code;
    int i = 0;
    // Answers are matched by position, not by id, so they must come back in the order asked. With
    // fewer answers than channels the rest keep their old state; surplus ones are ignored.
    for (const CChannelBean& answer : query) {
        if (i >= listChannel.size())
            break;
        listChannel[i].oAlarmOutStatus.lStatusData = answer.oAlarmOutStatus.lStatusData;
        listChannel[i].oAlarmOutStatus.nOutState = answer.oAlarmOutStatus.nOutState;
        ++i;
    }
    return 0;
}

void BatchProcessWdt::SwitchChecked(bool bTrigger)
{
    std::list<CChannelBean> command;
    bool any = false;
    // Outputs already in the wanted state are left out. Triggering three checked rows in states 0,
    // 1 and 2 sends the last two, so an unknown state is always commanded.
    const int skip = bTrigger ? kOutTriggered : kOutCleared;
    for (int r = 0; r < listChannels.size(); ++r) {
        if (!pModel->IsChecked(r))
            continue;
        any = true;
        const CChannelBean& chn = listChannels.at(r);
        if (chn.oAlarmOutStatus.nOutState == skip)
            continue;
        CChannelBean c;
        c.lChnId = chn.lChnId;
        c.strChnName = chn.strChnName;
        c.oAlarmOutStatus = chn.oAlarmOutStatus;
        command.push_back(c);
    }
    // Nothing checked brings a notice, while checked rows that are all in the wanted state end
    // quietly below. That is why the two cases are tracked apart.
    if (!any) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one alarm output channel."));
        return;
    }
    if (command.empty())
        return;
    CServiceManager* svc = Svc();
    const int code = svc ? svc->SetAlarmOutputStatus(bTrigger ? ALARM_OUT_TRIGGER : ALARM_OUT_CLEAR, command) : kSvcMissing;
    if (code != 0)
        ShowSvcError(code);
    // What the outputs are now, refused or not: read back from the service.
    const int read = ReadStates(listChannels);
    // If the command went through but the read failed, the states come from the command list. It
    // holds only some of the channels, so they are matched by id here and not by position.
    if (read != 0 && code == 0) {
        for (CChannelBean& chn : listChannels)
            for (const CChannelBean& answer : command)
                if (answer.lChnId == chn.lChnId)
                    chn.oAlarmOutStatus = answer.oAlarmOutStatus;
    }
    // The list was changed behind the model's back, so the table has to be told to redraw.
    pModel->RefreshAll();
}

void BatchProcessWdt::slotActiveBtnClicked()
{
    // Reached from the tool bar and from a row button alike; in both cases the checked rows are
    // switched.
    SwitchChecked(true);
}

void BatchProcessWdt::slotClearBtnClicked()
{
    SwitchChecked(false);
}

void BatchProcessWdt::slotRefreshBtnClicked()
{
    // A failed read leaves the list as it was, so the table goes on showing the last known states
    // after the error.
    const int code = ReadStates(listChannels);
    if (code != 0)
        ShowSvcError(code);
    pModel->RefreshAll();
}

void BatchProcessWdt::slotClearAlarmBtnClicked()
{
    emit sigBatchProcessAction(MAP_BATCH_CLEAR_ALARM);
}

void BatchProcessWdt::slotLiveBtnClicked()
{
    emit sigBatchProcessAction(MAP_BATCH_LIVE);
}

void BatchProcessWdt::slotPlaybackBtnClicked()
{
    emit sigBatchProcessAction(MAP_BATCH_PLAYBACK);
}

void BatchProcessWdt::slotLiveToWallBtnClicked()
{
    emit sigBatchProcessAction(MAP_BATCH_LIVE_TO_WALL);
}

void BatchProcessWdt::slotBatchTableViewHeaderClicked(int nColumn)
{
    // Only the check column's heading toggles the marks; presses on the other headings do nothing
    // here.
    if (nColumn == 0)
        pModel->ToggleCheckAll();
}
