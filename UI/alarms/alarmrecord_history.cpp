/*
 * Collects the filters of an alarm history search, turns them into a list of query conditions and
 * hands that list to the result table. A search checks the time range, builds the conditions from
 * the current state of the widgets and dialogs, and starts the table's query. A filter that stands
 * at "All" or is empty adds no condition, so it does not narrow the result. The type and sub-type
 * dialogs hold the actual choices while the page shows a text for them, so both have to change
 * together. Default ranges and query times use the alarms' record clock instead of this machine's
 * date.
 */
#include "alarmrecord_history.h"
#include "core/plain_text.h"
#include "core/svc.h"
#include "framework/recordkit.h"

#include "alarmconfig_subtype.h"
#include "alarmlogic.h"
#include "alarmquickrange.h"
#include "alarmrecord_historyrecordinfo.h"
#include "alarmrecord_level.h"
#include "alarmrecord_subtype.h"
#include "alarmrecordform.h"

#include "widgets/pop_info.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/cscopeselectwgt.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Field and comparison codes of the alarm searches.
enum HistoryField
{
    // These values go into the query items as they stand, so renumbering one would make its filter
    // act on another field.
    kHistoryFieldTime = 5,
    kHistoryFieldType = 6,
    kHistoryFieldSource = 7,
    kHistoryFieldLevel = 8,
    kHistoryFieldStatus = 9,
    kHistoryFieldAckUser = 10,
    kHistoryFieldSubType = 14
};
// Item data for "All", next to 0 and 1 for the two real states. It is not sent: BuildQueryCond()
// leaves the status out when it finds this value.
const int kStatusAll = 2;

} // namespace

// ---- UserComboBox

UserComboBox::UserComboBox(QWidget* parent) : CustomBaseComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setRootIsDecorated(false);
    m_pTree->setHeaderHidden(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // The combo box must take the tree's own model before it takes the tree as its view: a
    // QTreeWidget does not accept another model.
    setModel(m_pTree->model());
    setView(m_pTree);
    auto* all = new QTreeWidgetItem(m_pTree, {tr("All")});
    all->setToolTip(0, all->text(0));
    setCurrentIndex(0);
}

void UserComboBox::SelectAll()
{
    setCurrentIndex(0);
}

QString UserComboBox::SelectedUser() const
{
    // "All" carries no name; a user's item carries the user's name.
    return currentData(Qt::UserRole).toString();
}

bool UserComboBox::Rebuild()
{
    // Read before clear(), which destroys the item that holds the name.
    const QString chosen = SelectedUser();
    m_pTree->clear();
    CServiceManager* svc = Svc();
    std::list<CUserBean> users;
    int code = svc ? svc->UserQueryElement(users) : kSvcMissing;
    CUserBean me;
    // A code of 0 means that the first call was made, so svc is not null here.
    if (code == 0)
        code = svc->SessionQueryUserInfo(me);
    if (code != 0) {
        ShowSvcError(code);
        return false;
    }
    // Added before the users so that it has index 0, which SelectAll() and the fallback below rely
    // on.
    auto* all = new QTreeWidgetItem(m_pTree, {tr("All")});
    all->setToolTip(0, all->text(0));
    int select = 0;
    // A larger nUserLevel is a lower rank. For a logged-in user of level 2, users of level 3 and
    // above are listed, another user of level 2 or less is skipped, and the logged-in user is
    // listed by name.
    for (const CUserBean& user : users) {
        // Users ranked below the logged-in user, and the user themself.
        if (user.nUserLevel <= me.nUserLevel && user.strUserName != me.strUserName)
            continue;
        const QString name = QString::fromUtf8(user.strUserName.c_str());
        auto* item = new QTreeWidgetItem(m_pTree, {name});
        item->setData(0, Qt::UserRole, name);
        item->setToolTip(0, PlainText::ToolTip(name));
        // Rebuilding keeps the earlier choice by name, since its index may have moved. A user who
        // is no longer listed leaves select at 0, which is "All".
        if (!chosen.isEmpty() && name == chosen)
            select = m_pTree->indexOfTopLevelItem(item);
    }
    m_pTree->expandAll();
    setCurrentIndex(select);
    return true;
}

void UserComboBox::showPopup()
{
    // The users are read anew at each opening, so added or removed accounts show up. After a
    // failure the error has been reported and no list opens.
    if (Rebuild())
        CustomBaseComboBox::showPopup();
}

// ---- AlarmRecordHistory

AlarmRecordHistory::AlarmRecordHistory(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(30, 15, 10, 10);
    topColumn->setSpacing(15);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(15);

    auto label = [&](const QString& text, const char* name) {
        auto* l = new QLabel(text, top);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    grid->addWidget(label(tr("Alarm Source"), "label_alarmsouce"), 0, 0);
    m_pSourceEdit = new CustomEdit(top);
    m_pSourceEdit->setObjectName(QStringLiteral("devNameEdit"));
    m_pSourceEdit->setFixedWidth(220);
    grid->addWidget(m_pSourceEdit, 0, 1);
    grid->addWidget(label(tr("Search Time"), "label_benginEndTime"), 0, 2);
    auto* timeRow = new QHBoxLayout;
    // Its own spacing: the grid's none would run the three links together.
    timeRow->setSpacing(6);
    m_pTime = new CScopeSelectWgt(top);
    m_pTime->setObjectName(QStringLiteral("oDateTimeWgt"));
    m_pTime->setFixedWidth(287);
    timeRow->addWidget(m_pTime);
    m_pQuick = new AlarmQuickRange(top, timeRow, tr("Today"), tr("Last 3 days"), tr("Last 7 days"));
    // The links count back from today on the alarms' clock, which can be a different date from
    // this machine's.
    m_pQuick->SetToday([] { return RecordKit::ClockOf(RecordKit::Records::Alarms).Today(); });
    timeRow->addStretch();
    grid->addLayout(timeRow, 0, 3, 1, 3);

    grid->addWidget(label(tr("Alarm Type"), "label_mainType"), 1, 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(0);
    m_pTypeEdit = new CustomEdit(top);
    m_pTypeEdit->setObjectName(QStringLiteral("alarmSubTypeEdit"));
    m_pTypeEdit->setFixedWidth(193);
    m_pTypeEdit->setReadOnly(true);
    typeRow->addWidget(m_pTypeEdit);
    m_pTypeBtn = new QPushButton(top);
    m_pTypeBtn->setObjectName(QStringLiteral("BtnAlarmType"));
    typeRow->addWidget(m_pTypeBtn);
    typeRow->addSpacing(10);
    m_pCheckAll = new CustomCheck(top);
    m_pCheckAll->setObjectName(QStringLiteral("check_all"));
    m_pCheckAll->setMinimumWidth(20);
    typeRow->addWidget(m_pCheckAll);
    m_pSubTypeBtn = new CustomComBtn(top);
    m_pSubTypeBtn->setObjectName(QStringLiteral("btnIcon"));
    m_pSubTypeBtn->setText(tr("Alarm Sub Type"));
    typeRow->addWidget(m_pSubTypeBtn);
    grid->addLayout(typeRow, 1, 1);
    grid->addWidget(label(tr("Alarm Status"), "label_5"), 1, 2);
    auto* statusRow = new QHBoxLayout;
    m_pStatus = new CustomBaseComboBox(top);
    m_pStatus->setObjectName(QStringLiteral("alarmStatusCombo"));
    statusRow->addWidget(m_pStatus);
    statusRow->addSpacing(20);
    statusRow->addWidget(label(tr("Acknowledged By"), "labelAck"));
    m_pUser = new UserComboBox(top);
    m_pUser->setObjectName(QStringLiteral("configUserCombo"));
    m_pUser->setFixedWidth(220);
    statusRow->addWidget(m_pUser);
    statusRow->addStretch();
    grid->addLayout(statusRow, 1, 3, 1, 3);
    grid->setColumnStretch(5, 1);
    topColumn->addLayout(grid);

    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(label(tr("Alarm Level Filter"), "label_level"));
    m_pLevel = new AlarmRecordLevel(top);
    m_pLevel->setObjectName(QStringLiteral("wdt_level"));
    levelRow->addWidget(m_pLevel);
    levelRow->addStretch();
    m_pSearch = new CustomMainBtn(top);
    m_pSearch->setObjectName(QStringLiteral("queryBtn"));
    m_pSearch->setText(tr("Search"));
    levelRow->addWidget(m_pSearch);
    m_pReset = new CustomComBtn(top);
    m_pReset->setObjectName(QStringLiteral("resetBtn"));
    m_pReset->setText(tr("Reset"));
    levelRow->addWidget(m_pReset);
    topColumn->addLayout(levelRow);
    column->addWidget(top);

    m_pTable = new AlarmRecordHistoryRecordInfo(this);
    m_pTable->setObjectName(QStringLiteral("tablewdt_record"));
    column->addWidget(m_pTable, 1);

    // Runs before the connections below, so the initial values set off none of this page's slots.
    InitWidgets();

    connect(m_pSearch, &QPushButton::clicked, this, &AlarmRecordHistory::queryBtn_slot);
    connect(m_pReset, &QPushButton::clicked, this, &AlarmRecordHistory::resetBtn_slot);
    connect(m_pSubTypeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::subTypeBtn_slot);
    // Setting the range may come back through timeChanged and uncheck the links; AlarmQuickRange
    // checks the chosen one after this signal returns.
    connect(m_pQuick, &AlarmQuickRange::rangeChosen, m_pTime, &CScopeSelectWgt::SetTimeRange);
    connect(m_pUser, &QComboBox::currentTextChanged, this, &AlarmRecordHistory::OnShowUserTip);
    connect(m_pTypeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::slotAlarmType);
    connect(m_pTime, &CScopeSelectWgt::timeChanged, this, &AlarmRecordHistory::slotTimeChanged);
    // A new page size runs the whole search again with the filters as they now stand, not with
    // those of the last search.
    connect(m_pTable, &AlarmRecordHistoryRecordInfo::sigPerNumberChange, this, &AlarmRecordHistory::queryBtn_slot);
}

AlarmRecordHistory::~AlarmRecordHistory()
{
    // The sub-type dialog is created on first use, so this may be null, which delete accepts.
    // Deleting a child also removes it from its parent, so neither dialog is freed twice.
    delete m_pSubTypeDlg;
    delete m_pTypeDlg;
}

QList<CustomLinkBtn*> AlarmRecordHistory::QuickButtons() const
{
    return m_pQuick->Buttons();
}

void AlarmRecordHistory::InitWidgets()
{
    // Has to exist before UpdateCheckAllStatus() below, which selects all types in it.
    m_pTypeDlg = new AlarmConfigSubType(true, this);
    m_pTypeDlg->OfferDetectorType();
    m_pStatus->setView(new QListView(m_pStatus));
    m_pTable->SetServerMode(false);
    m_pSourceEdit->SetInputRule(1, 64, 0);
    // Now and today as the alarms are read, when their devices share a clock.
    const QDateTime now = RecordKit::ClockOf(RecordKit::Records::Alarms).Now();
    // Opened at 14:05, the page starts with 14:05:00 to 23:59:59 of that day, whereas
    // ResetFilters() starts the range at midnight.
    m_pTime->SetTimeRange(now, QDateTime(now.date(), QTime(23, 59, 59)));
    UpdateCheckAllStatus(ALARM_MAIN_ALL);
    // "All" comes first because ResetFilters() selects index 0. The data of the other two, 0 for
    // not acknowledged and 1 for acknowledged, is what the query sends.
    m_pStatus->addItem(tr("All"), kStatusAll);
    m_pStatus->addItem(AlarmRecordForm::GetAckStatusName(false), 0);
    m_pStatus->addItem(AlarmRecordForm::GetAckStatusName(true), 1);
    m_pTypeEdit->setFocusPolicy(Qt::NoFocus);
}

void AlarmRecordHistory::ClearQuery()
{
    // Unlike the Reset button, this starts no search: the filters return to their defaults and the
    // table stays empty.
    ResetFilters();
    m_pTable->ClearRecords();
    // Called for each new user's session: no figure of the last one's
    // search stays on the paging bar either.
    m_pTable->ClearPaging();
}

void AlarmRecordHistory::ResetFilters()
{
    m_pSourceEdit->clear();
    const QDate today = RecordKit::ClockOf(RecordKit::Records::Alarms).Today();
    m_pTime->SetTimeRange(QDateTime(today, QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59)));
    // Done explicitly, so the links are unchecked even if setting the range reports no change.
    m_pQuick->Check(nullptr);
    m_pTypeEdit->clear();
    // The query reads the types from this dialog and not from the text field, so the dialog is
    // reset along with the text.
    m_pTypeDlg->ResetSelection();
    m_pTypeEdit->setText(tr("All"));
    ShowSubTypeChoice(false);
    m_pLevel->SelectAllLevels();
    m_pStatus->setCurrentIndex(0);
    m_pUser->SelectAll();
}

void AlarmRecordHistory::resetBtn_slot()
{
    ResetFilters();
    // Searches at once, so the table matches the filters shown.
    queryBtn_slot();
}

void AlarmRecordHistory::slotTimeChanged()
{
    m_pQuick->Check(nullptr);
}

void AlarmRecordHistory::OnShowUserTip(const QString& strText)
{
    m_pUser->setToolTip(PlainText::ToolTip(strText));
}

void AlarmRecordHistory::slotAlarmType()
{
    m_pTypeDlg->RestoreSelection(m_pTypeDlg->GetMainType());
    // Cancelling leaves the type text and the sub-type button as they were.
    if (m_pTypeDlg->exec() != QDialog::Accepted)
        return;
    m_pTypeEdit->clear();
    m_pTypeEdit->setText(AlarmLogic::TypeFilterText(m_pTypeDlg->GetSelectedTypes(), m_pTypeDlg->GetAllTypeCount()));
    // Puts the view at the start of the text, so a long list of names shows its first ones and not
    // its end.
    m_pTypeEdit->setCursorPosition(0);
    // Sub-types are offered for the detector type alone; any other choice hides the button and
    // drops the sub-types chosen earlier.
    ShowSubTypeChoice(m_pTypeDlg->GetMainType() == ALARM_MAIN_DETECTOR);
}

void AlarmRecordHistory::subTypeBtn_slot()
{
    // Kept after the first opening so that its choice lasts. Until then the pointer is null and
    // BuildQueryCond() adds no sub-type condition.
    if (!m_pSubTypeDlg)
        m_pSubTypeDlg = new AlarmSubType(this);
    m_pSubTypeDlg->exec();
}

void AlarmRecordHistory::UpdateCheckAllStatus(ALARMRECORD_MAIN_TYPE eType)
{
    // Sets the controls beside the type field by main type: the sub-type button for detectors,
    // nothing for all types, the check box for the rest.
    if (eType == ALARM_MAIN_DETECTOR) {
        m_pCheckAll->hide();
        m_pSubTypeBtn->show();
    } else if (eType == ALARM_MAIN_ALL) {
        m_pCheckAll->hide();
        m_pSubTypeBtn->hide();
        m_pTypeDlg->SelectAllTypes();
        m_pTypeEdit->setText(tr("All"));
    } else {
        // Unchecked before it appears, and the sub-types are cleared below, so no choice from
        // another main type carries over.
        m_pCheckAll->SetChecked(false);
        m_pCheckAll->show();
        m_pSubTypeBtn->hide();
        if (m_pSubTypeDlg)
            m_pSubTypeDlg->ClearSelection();
    }
}

void AlarmRecordHistory::ShowSubTypeChoice(bool bShow)
{
    m_pCheckAll->hide();
    m_pSubTypeBtn->setVisible(bShow);
    // Hiding the button is not enough: BuildQueryCond() reads the dialog whether or not the button
    // is visible, so an old choice would go on filtering.
    if (!bShow && m_pSubTypeDlg)
        m_pSubTypeDlg->ClearSelection();
}

void AlarmRecordHistory::BuildQueryCond(CAlarmQueryCond& oCond)
{
    QDateTime begin;
    QDateTime end;
    m_pTime->GetTimeRange(begin, end);
    // The text goes out as UTF-8, and an empty field adds no condition.
    const QString source = m_pSourceEdit->text();
    if (!source.isEmpty())
        oCond.listItem.emplace_back(kHistoryFieldSource, 5, source.toUtf8().toStdString());
    // "All" in the type field means every alarm: the dialog's "All" list
    // leaves out whole groups (video channel, alarm input), so sending it
    // would hide their alarms from a search that says it covers all.
    QStringList types;
    const QList<qint64> chosen = m_pTypeDlg->GetSelectedTypes();
    // Compares counts just as TypeFilterText() does, so the field says "All" exactly when no type
    // is sent. Choosing types 3 and 7 out of more sends "3,7".
    if (chosen.size() != m_pTypeDlg->GetAllTypeCount())
        for (qint64 type : chosen)
            types << QString::number(type);
    if (!types.isEmpty())
        oCond.listItem.emplace_back(kHistoryFieldType, 9, types.join(QLatin1Char(',')).toStdString());
    if (m_pSubTypeDlg) {
        QString subTypes;
        m_pSubTypeDlg->GetSelectedText(subTypes);
        if (!subTypes.isEmpty())
            oCond.listItem.emplace_back(kHistoryFieldSubType, 9, subTypes.toStdString());
    }
    const int status = m_pStatus->currentData().toInt();
    // With nothing selected the index is -1 and the missing data reads as 0, the code for not
    // acknowledged. The index test keeps that from becoming a filter.
    if (m_pStatus->currentIndex() >= 0 && status != kStatusAll)
        oCond.listItem.emplace_back(kHistoryFieldStatus, 0, std::to_string(status));
    // With every level selected the condition is left out; otherwise the chosen levels go out as
    // one list.
    if (!m_pLevel->IsAllSelected()) {
        QString levels;
        m_pLevel->GetSelectedLevels(levels);
        oCond.listItem.emplace_back(kHistoryFieldLevel, 9, levels.toStdString());
    }
    // Empty for "All", which then adds no condition.
    const QString user = m_pUser->SelectedUser();
    if (!user.isEmpty())
        oCond.listItem.emplace_back(kHistoryFieldAckUser, 0, user.toUtf8().toStdString());
    // The range reads as the list does: on the clock the alarms' devices
    // share, or each alarm on its own device's.
    const RecordKit::Clock clock = RecordKit::ClockOf(RecordKit::Records::Alarms);
    RecordKit::TimeRange range;
    range.begin = begin;
    range.end = end;
    // The field to compare depends on the clock, so the key and both texts must come from the same
    // clock object, or the bounds would be read against the wrong time.
    const int key = range.Key(clock);
    oCond.listItem.emplace_back(key, 3, range.BeginText(clock));
    oCond.listItem.emplace_back(key, 4, range.EndText(clock));
    oCond.listItem.emplace_back(kHistoryFieldTime, 7, range.EndText(clock));
}

void AlarmRecordHistory::queryBtn_slot()
{
    QDateTime begin;
    QDateTime end;
    m_pTime->GetTimeRange(begin, end);
    // A refused range ends the search here, before the table is touched, so the earlier results
    // stay.
    if (!RecordKit::TimeRange{begin, end}.Check(MSG_KIND_ERROR))
        return;
    // Built afresh for each search, so no condition of an earlier one remains.
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // Its pages and its export end where the search was made.
    RecordKit::AddSearchMoment(cond);
    // Comes last because the condition has to be complete, search moment included, when the table
    // receives it.
    m_pTable->StartQuery(cond);
}
