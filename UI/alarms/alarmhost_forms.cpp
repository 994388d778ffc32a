/*
 * Builds one form that serves both tabs, with m_bPartitions choosing its texts, its pair of
 * commands and the points it lists; the derived classes connect the signals. A pick in the tree
 * runs Reload and then LoadDevice, which asks the service for the device's points and fills the
 * table. Row buttons and tool bar buttons meet in SendPointCommand, which sends a batch of ids,
 * shows the outcome and loads the device kept in m_lDevId again. The point ids live in the table
 * itself, as user data of the name item in column 1, so that item must exist before a row can be
 * commanded.
 */
#include "alarmhost_forms.h"
#include "core/notice.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "widgets/pop_info.h"
#include "core/syslog.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "framework/customtablewdt.h"

#include "framework/treeviewex.h"
#include "framework/unreadnote.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

// Texts both tabs show, each in its own tab's translation context.
const char* const kHostTexts[][2] = {
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Device"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Device")},
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Channel Name"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Channel Name")},
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Status"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Status")},
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Alarm Status"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Alarm Status")},
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Operation"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Operation")},
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Online"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Online")},
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Offline"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Offline")},
    {QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Please select at least one item."),
     QT_TRANSLATE_NOOP("AlarmHostChnForm", "Please select at least one item.")},
};

// The context must be the one the text was marked with in the table above: column 0 for
// partitions, column 1 for zones. Qt hands back the source text when it finds no translation under
// the given context.
QString HostText(bool bPartitions, const char* szText)
{
    return QCoreApplication::translate(bPartitions ? "AlarmHostGroupForm" : "AlarmHostChnForm", szText);
}

// The four commands: their button texts, row-button names and pictures.
struct HostCommand
{
    // Sent to the service as it is, by the row button and the tool bar button alike.
    tagAlarmPointAction eAction;
    // Source text, translated through HostText at use; it is also the tooltip of the row button.
    const char* szButton;
    // Object name of the button in a table row, never shown or translated.
    const char* szRowButton;
    // Stem of the picture files: "arm" gives :/pic/button/arm_normal.png and
    // :/pic/button/arm_active.png.
    const char* szPicture;
};
// The order is fixed, because entries are picked by index: 0 and 1 for the partition tab, 2 and 3
// for the zone tab. In each pair the command that sets the state comes before the one that lifts
// it. The translation context of each text matches the tab that uses the entry.
const HostCommand kHostCommands[] = {
    {ALARM_POINT_ARM, QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Arm"), "Action_Arm", "arm"},
    {ALARM_POINT_DISARM, QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Disarm"), "Action_Disarm", "disarm"},
    {ALARM_POINT_BYPASS, QT_TRANSLATE_NOOP("AlarmHostChnForm", "Bypass"), "Action_Bypass", "bypass"},
    {ALARM_POINT_CANCEL_BYPASS, QT_TRANSLATE_NOOP("AlarmHostChnForm", "Unbypass"), "Action_CancelBypass", "cancel_bypass"},
};

// Pictures given as files, which an icon button drops at a theme switch.
void SetCommandPictures(CustomIconBtn* pButton, const char* szPicture)
{
    pButton->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(szPicture)),
                          QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(szPicture)), QString());
}

} // namespace

// ---- AlarmHostCtrlPanel

AlarmHostCtrlPanel::AlarmHostCtrlPanel(QWidget* parent) : DevicePanel(parent)
{
    bShowCount = false;
    InitTree(false, false, false, false);
    // A refreshed tree counts as a new pick, so the tab reads its points again even if nobody
    // clicked.
    connect(this, &DevicePanel::tree_refresh, this, &DevicePanel::sel_changed);
}

// The store gives a panel's kind (3 or 6) as the device's sub-type.
bool AlarmHostCtrlPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (oDev.nDevSubType != 3 && oDev.nDevSubType != 6)
        return false;
    // For devices turned away above, the caller's flag keeps the value it had.
    bKeepNode = true;
    return true;
}

// Adds nothing to the map, so the devices get no channels from here.
void AlarmHostCtrlPanel::LoadChannelMap(const QSet<DEV_ID>&, std::map<DEV_ID, std::list<CChannelBean>>&)
{
}

// ---- AlarmHostPointForm

AlarmHostPointForm::AlarmHostPointForm(bool bPartitions, QWidget* parent) : QWidget(parent), m_bPartitions(bPartitions)
{
    // The object name is also the translation context of the tab's texts.
    setObjectName(bPartitions ? QStringLiteral("AlarmHostGroupForm") : QStringLiteral("AlarmHostChnForm"));
    resize(bPartitions ? QSize(662, 448) : QSize(653, 475));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setContentsMargins(5, 5, 5, 5);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    column->addWidget(splitter);

    auto* left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("layoutWidget"));
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    auto* header = new QPushButton(HostText(bPartitions, kHostTexts[0][bPartitions ? 0 : 1]), left);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    leftColumn->addWidget(header);
    m_pTree = new AlarmHostCtrlPanel(left);
    m_pTree->setObjectName(QStringLiteral("oDevicePanel"));
    leftColumn->addWidget(m_pTree, 1);

    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("layoutWidget_2"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setObjectName(QStringLiteral("horizontalLayout_3"));
    // The tool bar takes the same pair of commands as the row buttons in AddPointRow; the two
    // choices must stay in step.
    const HostCommand& first = kHostCommands[bPartitions ? 0 : 2];
    const HostCommand& second = kHostCommands[bPartitions ? 1 : 3];
    // Buttons join the bar in the order of the calls. Capturing by reference is fine here, because
    // the lambda is used only inside this constructor.
    auto makeButton = [&](const HostCommand& cmd, const char* szName) {
        auto* b = new CustomIconBtn(right);
        b->setObjectName(QLatin1String(szName));
        b->setText(HostText(bPartitions, cmd.szButton));
        b->setIconSize(QSize(24, 24));
        SetCommandPictures(b, cmd.szPicture);
        bar->addWidget(b);
        return b;
    };
    m_pFirst = makeButton(first, bPartitions ? "btnArm" : "btnBypass");
    m_pSecond = makeButton(second, bPartitions ? "btnDisarm" : "btnCancelBypass");
    bar->addStretch();
    rightColumn->addLayout(bar);
    m_pUnread = new UnreadNote(bPartitions ? QCoreApplication::translate("AlarmHostGroupForm", "The partitions could not be read.")
                                           : QCoreApplication::translate("AlarmHostChnForm", "The zones could not be read."),
                               right);
    m_pUnread->Guard({m_pFirst, m_pSecond});
    rightColumn->addWidget(m_pUnread);
    m_pTable = new CustomTableWdt(right);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    rightColumn->addWidget(m_pTable, 1);

    // "√", "Channel Name", "Device", "Status", "Alarm Status", "Operation".
    const QStringList labels{QStringLiteral("\u221A"), HostText(bPartitions, kHostTexts[1][bPartitions ? 0 : 1]),
                             HostText(bPartitions, kHostTexts[0][bPartitions ? 0 : 1]), HostText(bPartitions, kHostTexts[2][bPartitions ? 0 : 1]),
                             HostText(bPartitions, kHostTexts[3][bPartitions ? 0 : 1]), HostText(bPartitions, kHostTexts[4][bPartitions ? 0 : 1])};
    // AddPointRow fills the columns by number: 0 check box, 1 name and id, 2 device, 3 online
    // status, 4 point state, 5 row buttons. A change of order here has to be made there, and in
    // the methods that read columns 0 and 1.
    m_pTable->setColumnCount(labels.size());
    m_pTable->SetHeaderLabels(labels);
    // Five widths for six columns: the last one stretches over what is left.
    const int widths[] = {30, 200, 200, 150, 150};
    for (int c = 0; c < 5; ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setMouseTracking(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on any header section arrives here; checkAll acts on column 0 alone.
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmHostPointForm::checkAll);
    // The splitter shares out its real width in this proportion, so the tree starts with about a
    // fifth of it.
    splitter->setSizes({100, 400});
    // The buttons drop their file pictures at a theme switch: give them back
    // once every part of the switch has run.
    connect(m_pTree->GetTreeView(), &TreeViewEx::sig_switch_style, this, [this, first, second] {
        // A zero timer fires once control is back in the event loop. With this as its context, it
        // does not fire after the form is gone. Both commands are captured as copies, so nothing
        // refers to the constructor's locals.
        QTimer::singleShot(0, this, [this, first, second] {
            SetCommandPictures(m_pFirst, first.szPicture);
            SetCommandPictures(m_pSecond, second.szPicture);
        });
    });
    // No device is loaded yet; LoadDevice enables the buttons once it finds a point of this tab's
    // sort.
    m_pFirst->setEnabled(false);
    m_pSecond->setEnabled(false);
}

// Defined here because the header only declares CustomIconBtn, and the conversion to QPushButton
// needs the full class.
QPushButton* AlarmHostPointForm::FirstButton() const
{
    return m_pFirst;
}

QPushButton* AlarmHostPointForm::SecondButton() const
{
    return m_pSecond;
}

// The tree decides the device here, whereas the reload after a command uses m_lDevId.
void AlarmHostPointForm::Reload()
{
    LoadDevice(static_cast<DEV_ID>(m_pTree->GetCurItemId(TREE_NODE_DEVICE)));
}

void AlarmHostPointForm::LoadDevice(DEV_ID lDevId)
{
    // Kept even when the read below fails, so that a later command or reload concerns the same
    // device.
    m_lDevId = lDevId;
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    std::list<CChannelBean> points;
    int rc = SVC_OK;
    if (lDevId > 0) {
        // A missing service gives kSvcMissing, so the next call through svc is reached only when
        // the pointer is valid.
        rc = svc ? svc->DevGetElement(lDevId, dev) : kSvcMissing;
        if (rc == SVC_OK)
            rc = svc->DevGetChannelList(lDevId, CHN_TYPE_ALARM_POINT, 64, points);
        // A failed read shows no rows at all, rather than the part that arrived before the
        // failure.
        if (rc != SVC_OK)
            points.clear();
    }
    // With no device picked, rc is still SVC_OK, so an empty pick is not reported as a failed
    // read.
    m_pUnread->Take(rc);
    // Only the commands of points this tab lists: a panel with zones only
    // cannot be armed from the partition tab.
    bool any = false;
    // The flag is turned into a bool before the comparison, so any nonzero value means a
    // partition. The loop that fills the table uses the same test, which keeps the buttons and the
    // rows in agreement.
    for (const CChannelBean& p : points)
        any = any || (p.oAlarmPtChn.bPartition != 0) == m_bPartitions;
    m_pFirst->setEnabled(any);
    m_pSecond->setEnabled(any);
    // The rows are built anew each time, so check marks are not carried over a reload.
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CChannelBean& p : points) {
        if ((p.oAlarmPtChn.bPartition != 0) != m_bPartitions)
            continue;
        // The row count before the insertion is the new row's index. Points therefore appear in
        // the order the service gave, without gaps for those skipped.
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        AddPointRow(row, dev, p);
    }
}

void AlarmHostPointForm::AddPointRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oPoint)
{
    m_pTable->SetCellWidget(nRow, 0, new CustomCenterCheck(nullptr), false);
    auto* name = new TableWidgetItemEx(QString::fromUtf8(oPoint.strChnName.c_str()));
    // RowPointId reads the id back from this item, so the column and the role must match it.
    name->setData(Qt::UserRole, static_cast<qlonglong>(oPoint.lChnId));
    // Qt shows a tooltip that looks like HTML as rich text, so the name is passed through
    // PlainText first.
    name->setToolTip(PlainText::ToolTip(name->text()));
    m_pTable->setItem(nRow, 1, name);
    m_pTable->setItem(nRow, 2, new TableWidgetItemEx(QString::fromUtf8(oDev.strName.c_str())));
    const int textColumn = m_bPartitions ? 0 : 1;
    const bool online = SvcStatusIsOnline(oPoint.nStatus);
    auto* status = new QPushButton(HostText(m_bPartitions, kHostTexts[online ? 5 : 6][textColumn]));
    status->setObjectName(QStringLiteral("StatusInTable"));
    status->setIcon(QIcon(online ? QStringLiteral(":/pic/status/status_online.png") : QStringLiteral(":/pic/status/status_offline.png")));
    m_pTable->SetCellWidget(nRow, 3, status, false);
    // An offline point keeps its check box and name, but columns 4 and 5 stay empty: no state and
    // no row buttons.
    if (!online)
        return;
    const int state = oPoint.oAlarmPtChn.nPointState;
    const int onState = m_bPartitions ? 0 : 2;  // armed, bypassed
    const int offState = m_bPartitions ? 1 : 3; // disarmed, not bypassed
    // Stands for a state outside the tab's own pair, for instance 0 on a zone, where only 2 and 3
    // are known.
    QString stateText = QStringLiteral("--");
    QString statePic;
    if (state == onState) {
        stateText = m_bPartitions ? QCoreApplication::translate("AlarmHostGroupForm", "Armed")
                                  : QCoreApplication::translate("AlarmHostChnForm", "Bypassed");
        statePic = QStringLiteral(":/pic/status/status_open.png");
    } else if (state == offState) {
        stateText = m_bPartitions ? QCoreApplication::translate("AlarmHostGroupForm", "Disarmed")
                                  : QCoreApplication::translate("AlarmHostChnForm", "Unbypassed");
        statePic = QStringLiteral(":/pic/status/status_close.png");
    }
    auto* alarm = new QPushButton(stateText);
    alarm->setObjectName(QStringLiteral("StatusInTable"));
    if (!statePic.isEmpty())
        alarm->setIcon(QIcon(statePic));
    m_pTable->SetCellWidget(nRow, 4, alarm, false);

    // Both buttons must be direct children of this widget, because RowOfSender works out the row
    // from the position of the button's parent.
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignCenter);
    const HostCommand& on = kHostCommands[m_bPartitions ? 0 : 2];
    const HostCommand& off = kHostCommands[m_bPartitions ? 1 : 3];
    auto* onBtn = new QPushButton(cell);
    onBtn->setObjectName(QLatin1String(on.szRowButton));
    onBtn->setToolTip(HostText(m_bPartitions, on.szButton));
    onBtn->setIcon(QIcon(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(on.szPicture))));
    auto* offBtn = new QPushButton(cell);
    offBtn->setObjectName(QLatin1String(off.szRowButton));
    offBtn->setToolTip(HostText(m_bPartitions, off.szButton));
    offBtn->setIcon(QIcon(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(off.szPicture))));
    row->addWidget(onBtn);
    row->addWidget(offBtn);
    // Hides the command for the state the point is already in. A partition with state 0 is armed
    // and offers only Disarm; with state 1 it offers only Arm. A state shown as "--" matches
    // neither value, so both buttons stay.
    onBtn->setVisible(state != onState);
    offBtn->setVisible(state != offState);
    const tagAlarmPointAction onAction = on.eAction;
    const tagAlarmPointAction offAction = off.eAction;
    // The button is captured, not its row number; the row is worked out at the moment of the
    // click.
    connect(onBtn, &QPushButton::clicked, this, [this, onBtn, onAction] { SendRowCommand(onBtn, onAction); });
    connect(offBtn, &QPushButton::clicked, this, [this, offBtn, offAction] { SendRowCommand(offBtn, offAction); });
    m_pTable->SetCellWidget(nRow, 5, cell, false);
}

// A row without a name item gives -1, which callers must not send as a point id.
qint64 AlarmHostPointForm::RowPointId(int nRow) const
{
    QTableWidgetItem* item = m_pTable->item(nRow, 1);
    return item ? item->data(Qt::UserRole).toLongLong() : -1;
}

// A row whose first cell holds no check box, or a row that does not exist, counts as unchecked.
bool AlarmHostPointForm::IsRowChecked(int nRow) const
{
    auto* check = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(nRow, 0));
    return check && check->IsChecked();
}

void AlarmHostPointForm::SetRowChecked(int nRow, bool bChecked)
{
    if (auto* check = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(nRow, 0)))
        check->SetChecked(bChecked);
}

void AlarmHostPointForm::checkAll(int nColumn)
{
    if (nColumn != 0)
        return;
    // All rows are read before any is changed. With rows checked, unchecked, checked the result is
    // false and every row gets checked; the next click finds them all checked and clears them. An
    // empty table passes through both loops untouched.
    bool all = true;
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        all = all && IsRowChecked(r);
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        SetRowChecked(r, !all);
}

int AlarmHostPointForm::RowOfSender(QObject* pSender) const
{
    auto* button = qobject_cast<QPushButton*>(pSender);
    if (!button || !button->parentWidget())
        return -1;
    // rowAt expects viewport coordinates, so the cell's top left corner is mapped there. With rows
    // 30 high and no scrolling, a corner near y 60 gives row 2. A position past the last row gives
    // -1.
    const QPoint corner = button->parentWidget()->mapTo(m_pTable->viewport(), QPoint(0, 0));
    return m_pTable->rowAt(corner.y());
}

void AlarmHostPointForm::SendRowCommand(QObject* pSender, tagAlarmPointAction eAction)
{
    if (!qobject_cast<QPushButton*>(pSender))
        return;
    const int row = RowOfSender(pSender);
    if (row < 0) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    // Without the item, RowPointId would return -1 and that would go out as the id.
    if (!m_pTable->item(row, 1)) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pItem is null"));
        return;
    }
    // A list of one, so a single row takes the same path as the checked rows.
    std::list<CHN_ID> ids{RowPointId(row)};
    SendPointCommand(eAction, ids);
}

void AlarmHostPointForm::SendCheckedCommand(tagAlarmPointAction eAction)
{
    // An empty table ends quietly. Rows with none checked go on with an empty list, and
    // SendPointCommand then asks for a selection.
    if (m_pTable->rowCount() == 0)
        return;
    std::list<CHN_ID> ids;
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        if (IsRowChecked(r) && m_pTable->item(r, 1))
            ids.push_back(RowPointId(r));
    SendPointCommand(eAction, ids);
}

void AlarmHostPointForm::SendPointCommand(tagAlarmPointAction eAction, std::list<CHN_ID>& listId)
{
    if (listId.empty()) {
        ShowNotice(MSG_KIND_ERROR, HostText(m_bPartitions, kHostTexts[7][m_bPartitions ? 0 : 1]));
        return;
    }
    // One entry per point, carrying its id; after the call the same list is what the batch result
    // shows.
    std::list<CBatchTaskResult> list;
    for (CHN_ID id : listId) {
        CBatchTaskResult r;
        r.lId = id;
        list.push_back(r);
    }
    CServiceManager* svc = Svc();
    const int code = svc ? svc->AlarmPointSetCommand(eAction, list) : kSvcMissing;
    // A nonzero code means the command failed as a whole, so the error is shown in place of the
    // list of points. Either way the table is loaded again below.
    if (code != 0)
        ShowSvcError(code);
    else
        PopInfo::GetInstance()->ShowBatchResult(list, false);
    // The states the panel has now, not the ones shown before the command.
    LoadDevice(m_lDevId);
}

// ---- AlarmHostGroupForm

AlarmHostGroupForm::AlarmHostGroupForm(QWidget* parent) : AlarmHostPointForm(true, parent)
{
    connect(m_pTree, &DevicePanel::sel_changed, this, &AlarmHostGroupForm::OnSelChanged);
    // Connected by hand. Calling QMetaObject::connectSlotsByName as well would match these slots
    // by name and send each command twice.
    connect(m_pFirst, &QPushButton::clicked, this, &AlarmHostGroupForm::on_btnArm_clicked);
    connect(m_pSecond, &QPushButton::clicked, this, &AlarmHostGroupForm::on_btnDisarm_clicked);
}

// Also runs after a tree refresh, which AlarmHostCtrlPanel passes on as sel_changed.
void AlarmHostGroupForm::OnSelChanged()
{
    Reload();
}

void AlarmHostGroupForm::OnClickArm()
{
    SendRowCommand(sender(), ALARM_POINT_ARM);
}

void AlarmHostGroupForm::OnClickDisarm()
{
    SendRowCommand(sender(), ALARM_POINT_DISARM);
}

// Acts on the check boxes; the selected row plays no part.
void AlarmHostGroupForm::on_btnArm_clicked()
{
    SendCheckedCommand(ALARM_POINT_ARM);
}

void AlarmHostGroupForm::on_btnDisarm_clicked()
{
    SendCheckedCommand(ALARM_POINT_DISARM);
}

// ---- AlarmHostChnForm

AlarmHostChnForm::AlarmHostChnForm(QWidget* parent) : AlarmHostPointForm(false, parent)
{
    connect(m_pTree, &DevicePanel::sel_changed, this, &AlarmHostChnForm::OnSelChanged);
    // The first button carries entry 2 of kHostCommands and the second entry 3, so the slots have
    // to be connected in that order.
    connect(m_pFirst, &QPushButton::clicked, this, &AlarmHostChnForm::on_btnBypass_clicked);
    connect(m_pSecond, &QPushButton::clicked, this, &AlarmHostChnForm::on_btnCancelBypass_clicked);
}

void AlarmHostChnForm::OnSelChanged()
{
    Reload();
}

void AlarmHostChnForm::OnClickBypass()
{
    SendRowCommand(sender(), ALARM_POINT_BYPASS);
}

void AlarmHostChnForm::OnClickCancelBypass()
{
    SendRowCommand(sender(), ALARM_POINT_CANCEL_BYPASS);
}

void AlarmHostChnForm::on_btnBypass_clicked()
{
    SendCheckedCommand(ALARM_POINT_BYPASS);
}

// The ids are gathered at the click, so marks changed up to then count.
void AlarmHostChnForm::on_btnCancelBypass_clicked()
{
    SendCheckedCommand(ALARM_POINT_CANCEL_BYPASS);
}
