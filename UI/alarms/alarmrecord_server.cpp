/*
 * Lays out the search page for the server's alarm log and turns the state of its controls into a
 * query for the result table. The constructor builds the widgets, lets InitWidgets fill them and
 * only then connects the signals. Search, Reset and the table's sigPerNumberChange all end in
 * OnQueryServerAlarmLogs, which checks the time range, builds a condition and hands it to the
 * table. No filter state is kept besides the widgets, so each query reflects what they hold at
 * that moment.
 */
#include "alarmrecord_server.h"

#include "alarmconfig_subtype.h"
#include "alarmlogic.h"
#include "alarmquickrange.h"
#include "alarmrecord_historyrecordinfo.h"
#include "alarmrecord_level.h"
#include "alarmrecordform.h"
#include "framework/recordkit.h"
#include "customcheck_manager.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"

#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Item data of the "All" status entry. It must differ from 0 and 1, the data of the two
// acknowledge states, and is never put into a condition.
const int kServerStatusAll = 2;

std::string ServerTimeText(const QDateTime& t)
{
    // Whole seconds since 1970 in UTC, as decimal text: midnight UTC of 2 January 1970 gives
    // "86400". Milliseconds are dropped.
    return std::to_string(static_cast<unsigned int>(t.toTime_t()));
}

} // namespace

AlarmRecordServer::AlarmRecordServer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordServer"));
    resize(946, 545);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->setContentsMargins(10, 10, 10, 10);
    auto* top = new QFrame(this);
    // The search panel's background, as on the history tab, in both skins.
    top->setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const QString& text, const char* name, QWidget* parentWidget) {
        auto* l = new QLabel(text, parentWidget);
        l->setObjectName(QLatin1String(name));
        return l;
    };

    auto* timeFrame = new QFrame(top);
    timeFrame->setObjectName(QStringLiteral("frameTop_Top"));
    auto* timeRow = new QHBoxLayout(timeFrame);
    timeRow->setContentsMargins(0, 0, 0, 0);
    timeRow->addWidget(label(tr("Search Time"), "label_benginEndTime", timeFrame));
    m_pStart = new QDateTimeEdit(timeFrame);
    // Both time fields carry the same object name, so a lookup by name cannot tell them apart;
    // StartEdit and EndEdit do.
    m_pStart->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    m_pStart->setFixedWidth(160);
    timeRow->addWidget(m_pStart);
    timeRow->addWidget(label(QStringLiteral("~"), "label_separator", timeFrame));
    m_pEnd = new QDateTimeEdit(timeFrame);
    m_pEnd->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    m_pEnd->setFixedWidth(160);
    timeRow->addWidget(m_pEnd);
    m_pQuick = new AlarmQuickRange(timeFrame, timeRow, tr("Today"), tr("Last 3 days"), tr("Last 7 days"));
    timeRow->addStretch();
    topColumn->addWidget(timeFrame);

    auto* typeFrame = new QFrame(top);
    typeFrame->setObjectName(QStringLiteral("frameTop_Center"));
    auto* typeRow = new QHBoxLayout(typeFrame);
    typeRow->setContentsMargins(0, 0, 0, 0);
    // Aligned to the top, as is the check box, so that both stay level with the first line of the
    // grid when it grows taller.
    typeRow->addWidget(label(tr("Alarm Type"), "label", typeFrame), 0, Qt::AlignTop);
    m_pSelectAll = new CustomCheck(typeFrame);
    m_pSelectAll->setObjectName(QStringLiteral("select_all"));
    typeRow->addWidget(m_pSelectAll, 0, Qt::AlignTop);
    m_pGrid = new CustomCheckManager(typeFrame);
    m_pGrid->setObjectName(QStringLiteral("wdt_serveralarm"));
    typeRow->addWidget(m_pGrid, 1);
    topColumn->addWidget(typeFrame);

    auto* bottomFrame = new QFrame(top);
    bottomFrame->setObjectName(QStringLiteral("frameTop_bottom"));
    auto* bottomRow = new QHBoxLayout(bottomFrame);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(label(tr("Alarm Status"), "label_5", bottomFrame));
    m_pStatus = new CustomBaseComboBox(bottomFrame);
    m_pStatus->setObjectName(QStringLiteral("alarmStatusCombo"));
    m_pStatus->setFixedWidth(160);
    bottomRow->addWidget(m_pStatus);
    bottomRow->addSpacing(20);
    bottomRow->addWidget(label(tr("Alarm Level Filter"), "label_level", bottomFrame));
    m_pLevel = new AlarmRecordLevel(bottomFrame);
    m_pLevel->setObjectName(QStringLiteral("wdt_level"));
    bottomRow->addWidget(m_pLevel);
    bottomRow->addStretch();
    topColumn->addWidget(bottomFrame);
    column->addWidget(top);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pSearch = new CustomMainBtn(this);
    m_pSearch->setObjectName(QStringLiteral("queryBtn"));
    m_pSearch->setText(tr("Search"));
    buttons->addWidget(m_pSearch);
    m_pReset = new CustomComBtn(this);
    m_pReset->setObjectName(QStringLiteral("resetBtn"));
    m_pReset->setText(tr("Reset"));
    buttons->addWidget(m_pReset);
    column->addLayout(buttons);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    m_pTable = new AlarmRecordHistoryRecordInfo(this);
    m_pTable->setObjectName(QStringLiteral("tablewdt_record"));
    column->addWidget(m_pTable, 1);

    m_pTable->SetServerMode(true);
    // Needs every widget above to exist. It runs before the connections below, so setting the
    // defaults starts no query.
    InitWidgets();

    // The grid follows the box through this connection; ResetFilters sets only the box and makes
    // no call on the grid itself.
    connect(m_pSelectAll, &CustomCheck::toggled, m_pGrid, &CustomCheckManager::OnCheckAllAlarmType);
    // A quick choice only fills in the two time fields. The query waits for Search.
    connect(m_pQuick, &AlarmQuickRange::rangeChosen, this, [this](const QDateTime& start, const QDateTime& end) {
        m_pStart->setDateTime(start);
        m_pEnd->setDateTime(end);
    });
    connect(m_pSearch, &QPushButton::clicked, this, &AlarmRecordServer::OnQueryServerAlarmLogs);
    connect(m_pReset, &QPushButton::clicked, this, &AlarmRecordServer::OnResetQuery);
    // Runs the whole search again from the current widgets, so filters edited since the last
    // search take effect here too.
    connect(m_pTable, &AlarmRecordHistoryRecordInfo::sigPerNumberChange, this, &AlarmRecordServer::OnQueryServerAlarmLogs);
}

AlarmRecordServer::~AlarmRecordServer() = default;

QList<CustomLinkBtn*> AlarmRecordServer::QuickButtons() const
{
    return m_pQuick->Buttons();
}

void AlarmRecordServer::InitWidgets()
{
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    m_pStart->setDisplayFormat(format);
    m_pEnd->setDisplayFormat(format);
    const QDate today = QDate::currentDate();
    m_pStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    // The last second of the day: with the start at 00:00:00 the default range spans 86399 seconds
    // on a day without a clock change.
    m_pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pSelectAll->SetText(tr("Select All"));
    QList<AlarmTypeItem> types;
    GetServerAlarmTypes(types);
    m_pGrid->SetAlarmTypes(types);
    m_pStatus->clear();
    // "All" must stay the first entry, because ResetFilters selects it by index 0. The query reads
    // the item data, not the index.
    m_pStatus->addItem(tr("All"), kServerStatusAll);
    m_pStatus->addItem(AlarmRecordForm::GetAckStatusName(false), 0);
    m_pStatus->addItem(AlarmRecordForm::GetAckStatusName(true), 1);
    m_pTable->HideLinkPanel();
}

// Appends to the list without clearing it. After a failure the error is shown and the loop still
// runs over whatever ids were received; without a service there are none.
void AlarmRecordServer::GetServerAlarmTypes(QList<AlarmTypeItem>& listType)
{
    std::list<long long> ids;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->GetAlarmType(ALARM_GROUP_SYSTEM, ids) : kSvcMissing)
        ShowSvcError(rc);
    for (long long id : ids) {
        AlarmTypeItem item;
        item.id = static_cast<int>(id);
        item.name = AlarmRecordForm::GetAlarmTypeName(0, item.id, -1);
        listType << item;
    }
}

// Changes the widgets only; OnResetQuery adds the query that follows.
void AlarmRecordServer::ResetFilters()
{
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    m_pStart->setDisplayFormat(format);
    m_pEnd->setDisplayFormat(format);
    const QDate today = QDate::currentDate();
    m_pStart->setDate(today);
    m_pEnd->setDate(today);
    m_pEnd->setTime(QTime(23, 59, 59));
    m_pQuick->Check(nullptr);
    m_pSelectAll->SetChecked(true);
    m_pLevel->SelectAllLevels();
    m_pStatus->setCurrentIndex(0);
}

// Appends to the condition without clearing it, so the caller passes a new one. A filter that does
// not narrow the result adds no entry.
void AlarmRecordServer::BuildQueryCond(CAlarmQueryCond& oCond)
{
    oCond.listItem.emplace_back(0, 0, "1");
    QString types;
    m_pGrid->GetCheckedTypes(types);
    // With no type text the entry is left out altogether rather than sent with an empty value.
    if (!types.isEmpty())
        oCond.listItem.emplace_back(6, 9, types.toStdString());
    const int status = m_pStatus->currentData().toInt();
    // Without a current entry the item data is invalid and toInt gives 0, which is also the data
    // of the first acknowledge state. The index check keeps that from being sent as a real choice.
    if (m_pStatus->currentIndex() >= 0 && status != kServerStatusAll)
        oCond.listItem.emplace_back(9, 0, std::to_string(status));
    // The level entry is left out only when all levels are selected; otherwise it is added
    // whatever the text holds.
    if (!m_pLevel->IsAllSelected()) {
        QString levels;
        m_pLevel->GetSelectedLevels(levels);
        oCond.listItem.emplace_back(8, 9, levels.toStdString());
    }
    oCond.listItem.emplace_back(5, 3, ServerTimeText(m_pStart->dateTime()));
    // The end time goes into two entries that differ only in their second number, so a change to
    // how it is computed must cover both.
    oCond.listItem.emplace_back(5, 4, ServerTimeText(m_pEnd->dateTime()));
    oCond.listItem.emplace_back(5, 7, ServerTimeText(m_pEnd->dateTime()));
}

void AlarmRecordServer::OnQueryServerAlarmLogs()
{
    // When the range is rejected, StartQuery is not called.
    if (!RecordKit::TimeRange::Of(m_pStart, m_pEnd).Check(MSG_KIND_ERROR))
        return;
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    m_pTable->StartQuery(cond);
}

void AlarmRecordServer::OnResetQuery()
{
    // The filters must be reset first, since the query reads them from the widgets.
    ResetFilters();
    OnQueryServerAlarmLogs();
}
