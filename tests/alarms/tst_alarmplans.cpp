/*
 * Tests alarm plans at two levels. The first class calls the plan logic on plain values: text
 * forms, limits and the matching of rules to sources. The second runs the plan list and the
 * three-step wizard over a simulated site, where plans are stored through the service or the
 * wizard and results are checked in the widgets and by reading back from the service. Slots and
 * buttons are driven directly, messages are collected through Notes, and the QTRY macros wait
 * where an answer comes through the event loop.
 */
#include "testcodes.h"
#include "alarmtest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarmconfig/alarmconfig_linkaction.h"
#include "alarmconfig/alarmconfig_linktabs.h"
#include "alarmconfig/alarmconfig_planinfo.h"
#include "alarmconfig/alarmconfigdialog.h"
#include "alarmconfig/alarmconfigform.h"
#include "alarmconfig/alarmconfigplan.h"
#include "alarmconfig/alarmconfigsource.h"
#include "alarmconfig/alarmconfigsrclist.h"
#include "alarmconfig/alarmplan_logic.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"
#include "widgets/custommenu.h"

#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <mutex>

using namespace AlarmTest;

Q_DECLARE_METATYPE(AlarmPlanLogic::ActionFit)

namespace {

CAlarmSrcBean PlanSrc(int nType, long long lId, int nSub = 0)
{
    CAlarmSrcBean s;
    s.nAlarmType = nType;
    s.nSubType = nSub;
    s.lSourceId = lId;
    return s;
}

CAlarmLinkRule PlanRuleOf(const CAlarmSrcBean& oSrc, QList<long long> listLive = {})
{
    CAlarmLinkRule r;
    r.oAlarmSrc = oSrc;
    for (long long chn : listLive) {
        CLinkLiveBean live;
        live.lChnId = chn;
        r.listLive.push_back(live);
    }
    return r;
}

// The service writes the new plan's id into the bean, which is what comes back; -1 means it was
// refused, so callers test for a value above 0. The one rule has a source but no actions.
long long StorePlan(const char* szName, long long lTemplate, const CAlarmSrcBean& oSrc)
{
    CAlarmPlanBean plan;
    plan.strPlanName = szName;
    plan.lTemplateId = lTemplate;
    plan.listRule.push_back(PlanRuleOf(oSrc));
    return Svc()->AlarmAddPlan(plan) == 0 ? plan.lPlanId : -1;
}

// Finds the row by plan id and sets the check state of column 0, as a click on the box would. An
// id that is not listed changes nothing, so the caller has to check the outcome.
void CheckPlan(AlarmConfigPlan& list, long long lPlanId)
{
    for (int row = 0; row < list.Plans().size(); ++row)
        if (list.Plans().at(row).lPlanId == lPlanId)
            list.Model()->setData(list.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

QStringList PlanNames(const AlarmConfigPlan& list)
{
    QStringList out;
    for (const CAlarmPlanInfo& p : list.Plans())
        out << QString::fromStdString(p.strPlanName);
    return out;
}

// Live-view events of the alarms, collected on the service's threads.
class LiveSink : public IObserver<CEventBean>
{
public:
    // Called on the service's threads, hence the lock. The event carries a pointer to its list;
    // push_back copies that list, so the sink does not depend on it once the call returns.
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (p->nType == SVC_EVENT_ALARM_LIVE_LINK)
            live.push_back(*reinterpret_cast<const std::list<CLinkLiveBean>*>(p->lParam2));
    }
    std::mutex mutex;
    // One entry for each event, itself a list of live views: size() counts events, not channels.
    std::vector<std::list<CLinkLiveBean>> live;
};

void TickChannels(DevicePanel* pTree, const QList<long long>& listId)
{
    QList<qint64> ids;
    for (long long id : listId)
        ids << id;
    pTree->SetCheckedList(ids, TREE_NODE_CHANNEL);
}

} // namespace

// What the plan wizard decides without widgets: the sound text's two forms,
// the expression under a cursor, how many ticked actions and sources fit,
// and the rules that follow the chosen sources.
class TestAlarmPlanLogic : public QObject
{
    Q_OBJECT
private:
    // The position is the index in the stored text, so ${1} is Device and ${4} is Alarm Type. A
    // different order would give stored texts another meaning.
    const QStringList names{"Organization", "Device", "Alarm Source", "Alarm Time", "Alarm Type"};

private slots:
    // The rows must hold in both directions. With five names, 7 has no entry and ${7} stays as it
    // is; ${ 1} has a space and is plain text.
    void soundTextTravelsBetweenForms_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two expressions") << "Alarm on ${1} at ${3}"
                                         << "Alarm on ${Device} at ${Alarm Time}";
        QTest::newRow("unknown index kept") << "${7} and ${0}"
                                            << "${7} and ${Organization}";
        QTest::newRow("not an expression") << "$1 {2} ${ 1}"
                                           << "$1 {2} ${ 1}";
        QTest::newRow("repeated") << "${4}${4}"
                                  << "${Alarm Type}${Alarm Type}";
    }
    void soundTextTravelsBetweenForms()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(AlarmPlanLogic::ToShownForm(stored, names), shown);
        QCOMPARE(AlarmPlanLogic::ToStoredForm(shown, names), stored);
    }

    // Cursor positions count the characters to the left. In ab${Device}cd the dollar is character
    // 2 and the closing brace character 10, so a cursor at 10 still stands before the brace and is
    // inside, while 2 lies before the expression and 11 behind it.
    void theExpressionUnderTheCursor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("dollar"); // -1: none
        QTest::addColumn<int>("brace");
        QTest::newRow("inside") << "ab${Device}cd" << 5 << 2 << 10;
        QTest::newRow("on the brace") << "ab${Device}cd" << 10 << 2 << 10;
        QTest::newRow("after it") << "ab${Device}cd" << 11 << -1 << -1;
        QTest::newRow("on the dollar") << "ab${Device}cd" << 2 << -1 << -1;
        QTest::newRow("before it") << "ab${Device}cd" << 1 << -1 << -1;
        QTest::newRow("between two") << "${A}x${B}" << 4 << -1 << -1;
        QTest::newRow("unclosed") << "ab${Dev" << 4 << -1 << -1;
    }
    void theExpressionUnderTheCursor()
    {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(int, dollar);
        int d = -1, b = -1;
        QCOMPARE(AlarmPlanLogic::ExpressionAround(text, pos, d, b), dollar >= 0);
        if (dollar >= 0) {
            QCOMPARE(d, dollar);
            QTEST(b, "brace");
        }
    }

    // A tab takes 16 rows and a plan 256, counting this tab's rows and those of other sources. For
    // 2 rows, 250 elsewhere and 10 fresh, the tab has room for 14 and the plan for 4: 4 are added
    // and just planFull is set. For 10, 245 and 10 the tab has 6 left and the plan 1; both fall
    // short of 10, so both flags are set though the plan decides.
    void onlyWhatFitsIsAdded_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("tabFull");
        QTest::addColumn<bool>("planFull");
        QTest::newRow("room for all") << 2 << 0 << 3 << 3 << false << false;
        QTest::newRow("tab fills at 16") << 10 << 0 << 10 << 6 << true << false;
        QTest::newRow("14 rows, 5 new") << 14 << 0 << 5 << 2 << true << false;
        QTest::newRow("plan fills at 256") << 2 << 250 << 10 << 4 << false << true;
        QTest::newRow("preset plan full") << 3 << 250 << 10 << 3 << false << true;
        QTest::newRow("both limits") << 10 << 245 << 10 << 1 << true << true;
        QTest::newRow("plan already full") << 0 << 256 << 1 << 0 << false << true;
    }
    void onlyWhatFitsIsAdded()
    {
        QFETCH(int, rows);
        QFETCH(int, other);
        QFETCH(int, fresh);
        const AlarmPlanLogic::ActionFit fit = AlarmPlanLogic::FitActions(rows, other, fresh);
        QTEST(fit.nAdd, "added");
        QTEST(fit.bTabFull, "tabFull");
        QTEST(fit.bPlanFull, "planFull");
    }

    void sourcesStopAt128()
    {
        QList<CAlarmSrcBean> chosen;
        // 127 sources leave room for one under the limit of 128.
        for (int i = 0; i < 127; ++i)
            chosen << PlanSrc(ALARM_TYPE_MOTION_START, 1000 + i);
        bool limit = false;
        // One duplicate (dropped silently), then three new: one fits.
        const QList<CAlarmSrcBean> added = AlarmPlanLogic::SourcesToAdd(
            chosen, {chosen.first(), PlanSrc(ALARM_TYPE_MOTION_START, 1), PlanSrc(ALARM_TYPE_MOTION_START, 2), PlanSrc(ALARM_TYPE_MOTION_START, 3)},
            limit);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().lSourceId, 1LL);
        QVERIFY(limit);
        // The call also lowers the flag: it was true before, and a lone duplicate sets it back to
        // false, since nothing was turned away for lack of room.
        QVERIFY(AlarmPlanLogic::SourcesToAdd(chosen, {chosen.last()}, limit).isEmpty());
        QVERIFY(!limit);
    }

    // How the picked type is stored depends on the group. The device and video rows keep it as the
    // alarm type with subtype 0; the panel and door rows move it to the subtype, so 100101 becomes
    // type 701 with subtype 100101; the external row turns 1 into 601.
    void aGroupMakesItsSourceRecord_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("srcType");
        QTest::addColumn<int>("srcSub");
        QTest::addColumn<int>("chnKind");
        QTest::newRow("device") << 5000 << 19 << 19 << 0 << 14;
        QTest::newRow("video channel") << 5002 << 501 << 501 << 0 << 0;
        QTest::newRow("alarm panel") << 5005 << 100101 << 701 << 100101 << 7;
        QTest::newRow("door access") << 5006 << 100401 << 801 << 100401 << 8;
        QTest::newRow("external alarm") << 5007 << 1 << 601 << 0 << 10;
    }
    void aGroupMakesItsSourceRecord()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        const CAlarmSrcBean s = AlarmPlanLogic::SourceOf(group, type, 42);
        QTEST(s.nAlarmType, "srcType");
        QTEST(s.nSubType, "srcSub");
        QCOMPARE(s.lSourceId, 42LL);
        AlarmPlanLogic::SourceFilter filter;
        QVERIFY(AlarmPlanLogic::FilterOfGroup(group, type, filter));
        QTEST(filter.nChnKind, "chnKind");
        QVERIFY(!AlarmPlanLogic::FilterOfGroup(5009, type, filter));
    }

    void rulesFollowTheSources()
    {
        const CAlarmSrcBean a = PlanSrc(501, 1), b = PlanSrc(501, 2), c = PlanSrc(503, 1);
        CAlarmLinkRule ruleA = PlanRuleOf(a, {11, 12});
        ruleA.lRuleId = 7;
        ruleA.listText.push_back("kept");
        std::list<CAlarmLinkRule> rules{ruleA, PlanRuleOf(b, {13})};
        // Rule a survives with its id and texts, b's is dropped, and c gets a fresh rule with id
        // -1 and no actions. Survivors come first and the new rule behind them, so the result is
        // a, c although the sources were passed as c, a.
        AlarmPlanLogic::SyncRules(rules, {c, a});
        QCOMPARE(rules.size(), size_t(2));
        QCOMPARE(rules.front().lRuleId, 7LL);
        QCOMPARE(rules.front().listText.size(), size_t(1));
        QCOMPARE(rules.back().oAlarmSrc, c);
        QCOMPARE(rules.back().lRuleId, -1LL);
        QVERIFY(rules.back().listLive.empty());
        // The counts a tab asks for leave the current source out.
        QCOMPARE(AlarmPlanLogic::OtherActionCount(rules, c, AlarmPlanLogic::KindLive), 2);
        QCOMPARE(AlarmPlanLogic::OtherActionCount(rules, a, AlarmPlanLogic::KindLive), 0);
    }
};

CORVANE_TEST(TestAlarmPlanLogic)

// The alarm plan page over the default site: the plan list's batch actions
// and checks, the wizard's steps, limits and refusals, and a plan it stores
// acting on an alarm.
class TestAlarmPlanEditor : public QObject, private TestEnv::DefaultSite
{
    Q_OBJECT
private slots:
    void init() { QCOMPARE(StartDefaultSite(), 0); }
    // A responder or a changed clock could outlast the test that set it, so they are undone here,
    // which Qt Test calls after a failure too.
    void cleanup()
    {
        MyMessagBox::SetTestResponder(nullptr);
        SimControl::ClearFaults();
        SimControl::SetClock(0);
    }

    void disablingReportsThePlanThatFailed()
    {
        const long long north = StorePlan("North Gate", 1, PlanSrc(ALARM_TYPE_MOTION_START, domeCam));
        const long long south = StorePlan("South Gate", 1, PlanSrc(ALARM_TYPE_MOTION_START, ChannelId(nvr, 0, 1)));
        QVERIFY(north > 0 && south > 0);
        AlarmConfigForm page;
        AlarmConfigPlan& list = *page.PlanList();
        QCOMPARE(PlanNames(list), (QStringList{"North Gate", "South Gate"}));
        Notes notes;
        CheckPlan(list, north);
        CheckPlan(list, south);
        QVERIFY(list.Model()->IsAllChecked());
        // The south plan goes before the page hears of it.
        std::list<CBatchTaskResult> gone{CBatchTaskResult(south, 0)};
        // Deleted behind the page's back. The test runs no event loop between this and the click,
        // so the page still lists and sends both plans, which gives one success and one failure.
        QCOMPARE(Svc()->AlarmDelPlan(gone), 0);
        list.findChild<QPushButton*>(QStringLiteral("btnDisable"))->click();
        QTRY_COMPARE(notes.texts, QStringList{"Result: 1 succeeded, 1 failed."});
        QCOMPARE(PlanNames(list), QStringList{"North Gate"});
        QCOMPARE(list.Plans().front().nEnable, 0);
        QVERIFY(list.Model()->Checked().isEmpty());
        QCOMPARE(list.Model()->data(list.Model()->index(0, 3), ModelEx::kTextRole).toString(), QStringLiteral("Disabled"));
        QCOMPARE(list.Model()->data(list.Model()->index(0, 2), ModelEx::kTextRole).toString(), QStringLiteral("All Day"));
        // The template's name came with the list: painting, sorting and
        // filtering ask the table, which never waits on the service.
        SimControl::FailNext("TempGetInfo", SVC_ERR_SERVER_BUSY, 1000);
        list.Model()->sort(2);
        list.Model()->SetFilterText(QStringLiteral("All Day"));
        list.Model()->RefreshAll();
        QCOMPARE(list.Model()->data(list.Model()->index(0, 2), ModelEx::kTextRole).toString(), QStringLiteral("All Day"));
        // The row stays visible because the filter matched the template's name held by the list;
        // the service is set to refuse that question.
        QVERIFY(!list.Table()->isRowHidden(0));
        SimControl::ClearFaults();
    }

    void checksFollowTheFilterAndTheAnswers()
    {
        for (const char* name : {"North Gate", "South Gate", "Lobby"})
            QVERIFY(StorePlan(name, 1, PlanSrc(ALARM_TYPE_MOTION_START, domeCam)) > 0);
        AlarmConfigPlan list;
        list.RefreshList();
        list.show();
        Notes notes;
        list.onFilter(QStringLiteral("gate"));
        list.onAlarmTableViewHeaderClicked(0);
        // The filter ignores case and leaves the two gates shown; the header checks shown rows, so
        // Lobby stays unchecked and survives the delete below.
        QCOMPARE(list.Model()->Checked().size(), 2);
        list.findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
        QTRY_COMPARE(notes.texts, QStringList{"Please select one item."});
        // Declined: nothing goes, the checks stay.
        int asked = 0;
        // The responder's number is the box's answer: 0 declines, 1 accepts. The comma expression
        // counts the question and still returns 0.
        MyMessagBox::SetTestResponder([&asked](MyMessagBox*) { return ++asked, 0; });
        list.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
        QCOMPARE(asked, 1);
        QCOMPARE(list.Plans().size(), 3);
        QCOMPARE(list.Model()->Checked().size(), 2);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        list.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
        QCOMPARE(PlanNames(list), QStringList{"Lobby"});
        list.onFilter(QString());
        list.findChild<QPushButton*>(QStringLiteral("btnEnable"))->click();
        QTRY_COMPARE(notes.texts.size(), 2);
        QCOMPARE(notes.texts.last(), QStringLiteral("Please select at least one item."));
    }

    void thePageFollowsPlanEvents()
    {
        AlarmConfigForm page;
        QVERIFY(page.PlanList()->Plans().isEmpty());
        QVERIFY(StorePlan("Night Watch", 3, PlanSrc(ALARM_TYPE_MOTION_START, domeCam)) > 0);
        // The page is not told to refresh: the service's event does it, and QTRY_COMPARE runs the
        // event loop while it waits for that.
        QTRY_COMPARE(PlanNames(*page.PlanList()), QStringList{"Night Watch"});
        std::list<CBatchTaskResult> off{CBatchTaskResult(page.PlanList()->Plans().front().lPlanId, 0)};
        QCOMPARE(Svc()->AlarmEnablePlan(0, off), 0);
        QTRY_COMPARE(page.PlanList()->Plans().front().nEnable, 0);
    }

    void theSoundTextKeepsExpressionsWhole()
    {
        AlarmConfigLinkInfo info;
        CAlarmPlanInfo plan;
        plan.strPlanName = "Lobby";
        plan.lTemplateId = 99; // gone: the first template is shown
        plan.strSoundText = "Alarm ${1} at ${3}";
        info.SetInfo(plan);
        SoundTextEdit* edit = info.SoundEdit();
        QCOMPARE(edit->text(), QStringLiteral("Alarm ${Device} at ${Alarm Time}"));
        QCOMPARE(info.TemplateBox()->currentText(), QStringLiteral("All Day"));
        QStringList offered;
        for (QAction* a : info.ExpressionMenu()->actions())
            offered << a->text();
        // The menu leaves out what the text already uses, here Device and Alarm Time.
        QCOMPARE(offered, (QStringList{"${Organization}", "${Alarm Source}", "${Alarm Type}"}));

        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, "$x{}");
        // Typed $, { and } are swallowed and just x gets in, so typing them cannot leave half an
        // expression.
        QCOMPARE(edit->text(), QStringLiteral("Alarm ${Device} at ${Alarm Time}x"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The first Backspace removed x; this one takes the whole ${Alarm Time}, not just its
        // brace.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("Alarm ${Device} at "));
        edit->setCursorPosition(15); // just after ${Device}
        // The word Alarm and its space take 6 characters and ${Device} another 9, so one key press
        // moves between 15 and 6.
        QTest::keyClick(edit, Qt::Key_Left);
        QCOMPARE(edit->cursorPosition(), 6);
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->cursorPosition(), 15);
        // An expression from the menu goes in at the cursor.
        edit->setCursorPosition(0);
        info.OnTriggered(info.ExpressionMenu()->actions().first());
        QCOMPARE(edit->text(), QStringLiteral("${Organization}Alarm ${Device} at "));
        CAlarmPlanInfo back;
        info.GetInfo(back);
        QCOMPARE(back.strSoundText, std::string("${0}Alarm ${1} at "));
        // The shown template is what gets stored: 99 was replaced by the first one, and the plan
        // comes back with id 1.
        QCOMPARE(back.lTemplateId, 1LL);
    }

    void actionTabsHoldTheirLimits()
    {
        // Twenty cameras of the two recorders to tick.
        QList<long long> cameras;
        for (const char* name : {"NVR Building A", "NVR Building B"})
            for (int i = 1; i <= 16 && cameras.size() < 20; ++i) {
                CChannelBean chn;
                if (Svc()->GetChnInfo(ChannelId(DeviceId(name), 0, i), chn) == 0)
                    cameras << chn.lChnId;
            }
        QCOMPARE(cameras.size(), 20);
        // The first source holds 10 live views, the others 224 between them.
        const CAlarmSrcBean first = PlanSrc(ALARM_TYPE_MOTION_START, domeCam);
        std::list<CAlarmLinkRule> rules{PlanRuleOf(first, cameras.mid(0, 10))};
        // 14 rules of 16 make the 224. The ids from 9000 on are made up; for the limits it matters
        // how many there are.
        for (int i = 0; i < 14; ++i) {
            QList<long long> sixteen;
            for (int k = 0; k < 16; ++k)
                sixteen << 9000 + k;
            rules.push_back(PlanRuleOf(PlanSrc(ALARM_TYPE_MOTION_START, cameras.at(i)), sixteen));
        }
        AlarmConfigLinkAction step;
        step.SetLinkRules(rules);
        QCOMPARE(step.CurrentSource(), first);
        AlarmConfigLinkLive* live = step.LiveTab();
        QCOMPARE(live->Table()->rowCount(), 10);
        Notes notes;
        // Ten more ticked, two of them already rows: six fit the tab.
        TickChannels(live->Tree(), cameras.mid(8, 10));
        // Ticked are indexes 8 to 17; 8 and 9 are rows already, so eight are new and 16 - 10 = 6
        // go in, indexes 10 to 15. The plan then holds 240 and sets no limit yet.
        live->AddButton()->click();
        QTRY_COMPARE(notes.texts, QStringList{"Up to 16 triggered actions are allowed."});
        QCOMPARE(live->Table()->rowCount(), 16);
        QCOMPARE(live->RowChannels(), cameras.mid(0, 16));

        // With 250 elsewhere and two rows here, four more reach 256.
        std::list<CLinkLiveBean> two;
        live->GetActions(two);
        two.resize(2);
        // The rows are set by hand because the first source stays current through the next
        // SetLinkRules. Tab and rule must both hold two for the count to come out right.
        live->SetActions(two);
        rules.front().listLive = two;
        // 26 empty actions raise the last rule from 16 to 42 and the other sources' total from 224
        // to 250. That is past a tab's 16, which does not matter here, as that source is not
        // selected.
        for (int k = 0; k < 26; ++k)
            rules.back().listLive.push_back(CLinkLiveBean());
        step.SetLinkRules(rules);
        QCOMPARE(live->Table()->rowCount(), 2);
        // Lets notes that are still queued arrive now, so that the clear below removes them and
        // the next comparison sees one text.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        notes.texts.clear();
        // Ten new channels, 252 actions already counted: 256 - 252 = 4 are added, giving 6 rows,
        // while the tab itself would still have room for 14.
        TickChannels(live->Tree(), cameras.mid(2, 10));
        live->AddButton()->click();
        const QString full = QStringLiteral("Up to 256 triggered actions of the same type (live view, goto preset, or "
                                            "alarm output) are allowed in one alarm plan.");
        // The long message is shown shortened to a width, so the expected text is cut in the same
        // way; how much is left depends on the font.
        const QStringList planFull{QFontMetrics(QApplication::font()).elidedText(full, Qt::ElideRight, 720)};
        QTRY_COMPARE(notes.texts, planFull);
        QCOMPARE(live->Table()->rowCount(), 6);

        // Each source's actions stay its own across a switch.
        const CAlarmSrcBean second = PlanSrc(ALARM_TYPE_TAMPERING_START, domeCam);
        // Same camera, other alarm type: the two sources differ in their type alone, so matching
        // rules by source id would mix them up.
        std::list<CAlarmLinkRule> pair{PlanRuleOf(first, cameras.mid(0, 3)), PlanRuleOf(second, cameras.mid(3, 2))};
        step.SetLinkRules(pair);
        live->SetActions(pair.front().listLive); // the first source was already current
        QCOMPARE(live->Table()->rowCount(), 3);
        CAlarmSrcBean pick = second;
        step.OnSelAlarmSrc(pick);
        QCOMPARE(live->RowChannels(), cameras.mid(3, 2));
        TickChannels(live->Tree(), {cameras.at(5)});
        live->AddButton()->click();
        pick = first;
        step.OnSelAlarmSrc(pick);
        QCOMPARE(live->RowChannels(), cameras.mid(0, 3));
        std::list<CAlarmLinkRule> out;
        // Collected after switching back, so the second source's rule must have kept the row added
        // while it was current: indexes 3, 4 and 5.
        step.GetLinkRules(out);
        QCOMPARE(out.front().listLive.size(), size_t(3));
        QCOMPARE(out.back().listLive.size(), size_t(3));
        QCOMPARE(out.back().listLive.back().lChnId, cameras.at(5));
    }

    void theWizardRefusesWhatCannotBeStored()
    {
        QVERIFY(StorePlan("Night Watch", 3, PlanSrc(ALARM_TYPE_MOTION_START, domeCam)) > 0);
        AlarmConfigDialog dlg(-1);
        QVERIFY(dlg.IsLoaded());
        // isVisibleTo is used because the dialog is not shown; isVisible would be false for its
        // buttons on any step.
        QVERIFY(!dlg.PrevButton()->isVisibleTo(&dlg) && !dlg.OkButton()->isVisibleTo(&dlg));
        Notes notes;
        dlg.NextButton()->click();
        QTRY_COMPARE(notes.texts, QStringList{"Please enter alarm plan name."});
        dlg.InfoStep()->NameEdit()->setText(QStringLiteral("Night Watch"));
        dlg.NextButton()->click();
        QTRY_COMPARE(notes.texts.size(), 2);
        QCOMPARE(notes.texts.last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NAME_EXISTS));
        QCOMPARE(dlg.CurrentStep(), 0);
        dlg.InfoStep()->NameEdit()->setText(QStringLiteral("Lobby"));
        dlg.NextButton()->click();
        QCOMPARE(dlg.CurrentStep(), 1);
        // No source: the last step is refused, the plan not stored.
        dlg.findChild<QPushButton*>(QStringLiteral("btnLink"))->click();
        QTRY_COMPARE(notes.texts.last(), QStringLiteral("Please add at least one alarm source."));
        QCOMPARE(dlg.CurrentStep(), 1);
        dlg.OkButton()->click();
        // Rejected is also what a dialog that was not yet closed returns, so the step and the
        // second note below show that the press was refused.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.CurrentStep(), 1);
        QTRY_COMPARE(notes.texts.count(QStringLiteral("Please add at least one alarm source.")), 2);
        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
        QCOMPARE(plans.size(), size_t(1));
    }

    void aPlanStoredByTheWizardActsInsideItsTemplate_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("acts");
        // Working Hours: Monday to Friday, 08:00-18:00.
        QTest::newRow("Monday morning") << QDateTime(QDate(2026, 1, 5), QTime(10, 0)) << true;
        QTest::newRow("Sunday morning") << QDateTime(QDate(2026, 1, 4), QTime(10, 0)) << false;
    }
    void aPlanStoredByTheWizardActsInsideItsTemplate()
    {
        QFETCH(QDateTime, at);
        QFETCH(bool, acts);
        const long long camA1 = ChannelId(nvr, 0, 1);
        AlarmConfigDialog dlg(-1);
        AlarmConfigLinkInfo* info = dlg.InfoStep();
        info->NameEdit()->setText(QStringLiteral("Office Hours"));
        info->TemplateBox()->setCurrentIndex(info->TemplateBox()->findText(QStringLiteral("Working Hours")));
        dlg.NextButton()->click();
        QCOMPARE(dlg.CurrentStep(), 1);
        // Motion of the dome, picked in the type tree and ticked in the source tree.
        AlarmConfigSource* source = dlg.SourceStep();
        QVERIFY(source->TypeModel()->SetCurItem(QVariant(int(ALARM_TYPE_MOTION_START)), TREE_NODE_ALARM_TYPE));
        QModelIndex none;
        // SetCurItem moves the selection; calling the slot does the rest of a click and brings up
        // the type's group. -1 is an ordinary click here, while the last test passes 101 for
        // Delete.
        source->OnClickAlarmTypeTree(-1, none);
        QCOMPARE(source->CurGroup(), int(ALARM_GROUP_VIDEO_CHANNEL));
        TickChannels(source->SourcePanel(), {domeCam});
        source->AddButton()->click();
        QCOMPARE(source->SourceList()->GetSourceCount(), 1);
        source->AddButton()->click(); // nothing ticked any more
        QCOMPARE(source->SourceList()->GetSourceCount(), 1);
        dlg.NextButton()->click();
        QCOMPARE(dlg.CurrentStep(), 2);
        AlarmConfigLinkLive* live = dlg.ActionStep()->LiveTab();
        TickChannels(live->Tree(), {camA1});
        live->AddButton()->click();
        // The row and its editor are there only once the action was added. Column 2 holds the play
        // time, read back as nPlayTime 45 below.
        qobject_cast<CustomEdit*>(live->Table()->cellWidget(0, 2))->setText(QStringLiteral("45"));
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
        QCOMPARE(plans.size(), size_t(1));
        CAlarmPlanBean stored;
        QCOMPARE(Svc()->AlarmGetPlan(plans.front().lPlanId, stored), 0);
        QCOMPARE(stored.lTemplateId, 2LL);
        QCOMPARE(stored.listRule.size(), size_t(1));
        QCOMPARE(stored.listRule.front().oAlarmSrc, PlanSrc(ALARM_TYPE_MOTION_START, domeCam));

        // The row's time is local; toSecsSinceEpoch turns it into seconds since 1970 in UTC. The
        // clock is set and earlier alarm work waited for before the sink is attached, so that the
        // sink hears the injected alarm and not older ones.
        SimControl::SetClock(at.toSecsSinceEpoch());
        QVERIFY(SimControl::WaitAlarms(5000));
        LiveSink sink;
        QCOMPARE(Svc()->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_LIVE), 0);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, domeCam) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QVERIFY(SimControl::WaitIdle(5000));
        // The sink is a local object called from other threads, so it is detached before it is
        // read and before it goes out of scope. The waits above come first; otherwise an event
        // still on its way would be missed.
        SVC_VERIFY(Svc()->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_LIVE));
        QCOMPARE(sink.live.size() == 1, acts);
        if (acts) {
            QCOMPARE(sink.live.front().front().lChnId, camA1);
            QCOMPARE(sink.live.front().front().nPlayTime, 45);
        }
    }

    void editingKeepsWhatTheEditorDoesNotShow()
    {
        CAlarmPlanBean plan;
        plan.strPlanName = "Lobby";
        plan.lTemplateId = 1;
        CAlarmLinkRule rule = PlanRuleOf(PlanSrc(ALARM_TYPE_MOTION_START, domeCam), {ChannelId(nvr, 0, 2)});
        // The text and the listTvwall entry are not touched in the wizard; saving must carry them
        // over from the loaded rule instead of building the rule from the live tab alone.
        rule.listText.push_back("note");
        CLinkTvwallBean tv;
        tv.lValue = 77;
        rule.listTvwall.push_back(tv);
        plan.listRule.push_back(rule);
        QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
        AlarmConfigDialog dlg(plan.lPlanId);
        QCOMPARE(dlg.InfoStep()->NameEdit()->text(), QStringLiteral("Lobby"));
        dlg.findChild<QPushButton*>(QStringLiteral("btnLink"))->click();
        // The button jumps over the source step; that works here since the loaded plan already has
        // a source, which the new plan in the refusal test lacks.
        QCOMPARE(dlg.CurrentStep(), 2);
        QCOMPARE(dlg.ActionStep()->LiveTab()->Table()->rowCount(), 1);
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CAlarmPlanBean back;
        QCOMPARE(Svc()->AlarmGetPlan(plan.lPlanId, back), 0);
        QCOMPARE(back.listRule.front().listText, std::list<std::string>{"note"});
        QCOMPARE(back.listRule.front().listTvwall.front().lValue, 77LL);
        QCOMPARE(back.listRule.front().listLive.size(), size_t(1));

        // A plan that cannot be read closes its wizard with the reason.
        Notes notes;
        AlarmConfigDialog missing(12345);
        QVERIFY(!missing.IsLoaded());
        const QStringList expected{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_OBJECT_NOT_FOUND)};
        QTRY_COMPARE(notes.texts, expected);
    }

    void userNamedTypesComeAndGo()
    {
        std::list<long long> known;
        QCOMPARE(Svc()->AlarmGetSubTypeList(known), 0);
        QVERIFY(known.size() >= 2);
        const long long first = known.front(), second = *std::next(known.begin());
        // Both types go to the panel group and none to the door group, so the lists below start
        // from a known order.
        std::list<long long> panel{first, second}, door;
        QCOMPARE(Svc()->InitAlarmSubType(panel, door), 0);
        std::list<long long> listed;
        QCOMPARE(Svc()->RemoveAlarmSubType(first), 0);
        QCOMPARE(Svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, listed), 0);
        QCOMPARE(listed, std::list<long long>{second});
        // A plan's source brings its type back, at the end of the list.
        QCOMPARE(Svc()->CheckAlarmSubType(first), 0);
        QCOMPARE(Svc()->CheckAlarmSubType(first), 0);
        QCOMPARE(Svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, listed), 0);
        QCOMPARE(listed, (std::list<long long>{second, first}));
        QCOMPARE(Svc()->CheckAlarmSubType(987654321), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(Svc()->RemoveAlarmSubType(987654321), int(SVC_ERR_INVALID_PARAMETER));

        // The chooser's Delete on a type rebuilds its tree without it.
        AlarmConfigSource source;
        source.SetSources({});
        QVERIFY(source.TypeModel()->SetCurItem(QVariant(int(second)), TREE_NODE_ALARM_TYPE));
        QModelIndex none;
        source.OnClickAlarmTypeTree(101, none);
        // SetCurItem returning false is the sign that the type is gone. The wait allows for a tree
        // rebuilt later, and the other type must still be found.
        QTRY_VERIFY(!source.TypeModel()->SetCurItem(QVariant(int(second)), TREE_NODE_ALARM_TYPE));
        QVERIFY(source.TypeModel()->SetCurItem(QVariant(int(first)), TREE_NODE_ALARM_TYPE));
    }
};

CORVANE_TEST(TestAlarmPlanEditor)
#include "tst_alarmplans.moc"
