// Recording schedules in the client: the slot rules of the week table, the
// typed period editors and their checks, dragging on the axis, the template
// editor, and the page over the real service (offline cameras, saving, and
// the per-camera summary of a copy).
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "recplan/addholidaydlg.h"
#include "recplan/recplan_edit.h"
#include "recplan/recplan_logic.h"
#include "recplan/recplancopyto.h"
#include "recplan/recplanform.h"
#include "recplan/recplantableviewex.h"
#include "recplan/recplantimesection.h"
#include "recplan/timesection.h"
#include "widgets/customcheck.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

namespace RecPlanUiTests {

using Sections = CTimeSectionBean[8];

// "hh:mm-hh:mm,..." into eight periods, the rest empty.
void Fill(Sections& s, const QString& strPeriods)
{
    // All eight entries are reset first, so an array filled a second time keeps nothing from the
    // earlier call, resource ids included.
    for (CTimeSectionBean& p : s)
        p = CTimeSectionBean();
    // An empty string gives an empty list here, and so a day without periods. The index below is
    // not checked, so pass at most eight periods.
    const QStringList list = strPeriods.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int k = 0; k < list.size(); ++k) {
        // Seconds are appended as text and nothing is parsed, so "23:00-24:00" becomes "23:00:00"
        // and "24:00:00".
        const QStringList b = list[k].split(QLatin1Char('-'));
        s[k].strStartTime = (b[0] + QStringLiteral(":00")).toStdString();
        s[k].strEndTime = (b[1] + QStringLiteral(":00")).toStdString();
    }
}

// The reverse of Fill: the non-empty periods in array order. Seconds are cut off, and gaps between
// the entries are not visible in the result, so a test that cares about either compares the entry
// itself.
QString Show(const Sections& s)
{
    QStringList out;
    for (const CTimeSectionBean& p : s)
        if (!RecPlanLogic::IsEmpty(p))
            out << QString::fromStdString(p.strStartTime).left(5) + QLatin1Char('-') + QString::fromStdString(p.strEndTime).left(5);
    return out.join(QLatin1Char(','));
}

// Ids are looked up by device name in the running service, so FreshService must have been called
// before.
long long Camera(const char* szDevice, int nIndex = 1)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

// The event goes straight to the widget and is handled before this returns, so a test can read the
// plan on the next line. A move has no button of its own and carries the held one in buttons; a
// release passes NoButton there, because the button is already up.
void SendMouse(QWidget* pTarget, QEvent::Type eType, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(eType, pos, eType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &event);
}

// Works on plain arrays of periods, with no widget and no service. Each _data method supplies the
// rows for the test of the same name.
class TestRecPlanLogic : public QObject
{
    Q_OBJECT
private slots:
    // A slot is a quarter of an hour counted from midnight, 0 to 95: slot 48 starts at 48 * 15 =
    // 720 minutes, which is 12:00.
    void slotRules_data()
    {
        QTest::addColumn<QString>("periods");
        QTest::addColumn<bool>("add");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("result");
        QTest::newRow("first slot of the day") << "" << true << 0 << "00:00-00:15" << int(RecPlanLogic::SlotChanged);
        QTest::newRow("last slot ends the day") << "" << true << 95 << "23:45-24:00" << int(RecPlanLogic::SlotChanged);
        // Slot 48 is 12:00-12:15. It shares no time with the period but touches its end, and
        // touching is enough to grow the period instead of starting a new one.
        QTest::newRow("extends a period's end") << "08:00-12:00" << true << 48 << "08:00-12:15" << int(RecPlanLogic::SlotChanged);
        QTest::newRow("extends a period's start") << "08:00-12:00" << true << 31 << "07:45-12:00" << int(RecPlanLogic::SlotChanged);
        // The slot fills the gap 12:00-12:15 exactly and touches a period on both sides, so two
        // entries become one.
        QTest::newRow("joins two periods") << "08:00-12:00,12:15-13:00" << true << 48 << "08:00-13:00" << int(RecPlanLogic::SlotChanged);
        QTest::newRow("already covered") << "08:00-12:00" << true << 40 << "08:00-12:00" << int(RecPlanLogic::SlotUnchanged);
        QTest::newRow("new period sorted first") << "12:00-13:00" << true << 4 << "01:00-01:15,12:00-13:00" << int(RecPlanLogic::SlotChanged);
        // Slot 70 is 17:30-17:45 and touches none of the eight periods, so it would need an entry
        // of its own. The expected text equals the input: a refused change must leave the day as
        // it was.
        QTest::newRow("ninth period refused")
            << "00:00-01:00,02:00-03:00,04:00-05:00,06:00-07:00,08:00-09:00,10:00-11:00,12:00-13:00,14:00-15:00" << true << 70
            << "00:00-01:00,02:00-03:00,04:00-05:00,06:00-07:00,08:00-09:00,10:00-11:00,12:00-13:00,14:00-15:00"
            << int(RecPlanLogic::SlotFull);
        // Slot 40 is 10:00-10:15, inside the period, so the erase leaves a piece on each side and
        // uses one entry more.
        QTest::newRow("erase splits a period") << "08:00-12:00" << false << 40 << "08:00-10:00,10:15-12:00" << int(RecPlanLogic::SlotChanged);
        QTest::newRow("erase the start") << "08:00-12:00" << false << 32 << "08:15-12:00" << int(RecPlanLogic::SlotChanged);
        QTest::newRow("erase the end of the day") << "23:00-24:00" << false << 95 << "23:00-23:45" << int(RecPlanLogic::SlotChanged);
        QTest::newRow("erase a whole slot period") << "08:00-08:15" << false << 32 << "" << int(RecPlanLogic::SlotChanged);
        // Erasing can run out of entries as well: slot 64 is 16:00-16:15, and cutting it from
        // 14:00-18:00 would leave nine periods. Nothing is erased then.
        QTest::newRow("split needs a ninth period")
            << "00:00-01:00,02:00-03:00,04:00-05:00,06:00-07:00,08:00-09:00,10:00-11:00,12:00-13:00,14:00-18:00" << false << 64
            << "00:00-01:00,02:00-03:00,04:00-05:00,06:00-07:00,08:00-09:00,10:00-11:00,12:00-13:00,14:00-18:00"
            << int(RecPlanLogic::SlotFull);
    }
    void slotRules()
    {
        QFETCH(QString, periods);
        QFETCH(bool, add);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        QFETCH(int, result);
        Sections s;
        Fill(s, periods);
        // Slot number to seconds since midnight: slot 40 gives 40 * 900 = 36000, which is 10:00.
        const int a = slot * RecPlanLogic::kSlotSeconds;
        const RecPlanLogic::SlotResult r = add ? RecPlanLogic::AddSlot(s, a, a + RecPlanLogic::kSlotSeconds)
                                               : RecPlanLogic::EraseSlot(s, a, a + RecPlanLogic::kSlotSeconds);
        QCOMPARE(int(r), result);
        QCOMPARE(Show(s), expected);
    }

    void normalizeSortsAndJoins()
    {
        Sections s;
        // Covers both kinds of join: 08:00-09:00 and 08:30-10:00 overlap, 12:00-13:00 and
        // 13:00-14:00 merely touch. The zero-length third period counts as empty and disappears.
        Fill(s, QStringLiteral("12:00-13:00,08:00-09:00,00:00-00:00,08:30-10:00,13:00-14:00"));
        // Entry 0 starts as 12:00-13:00 and ends as 08:00-10:00, so an id that travelled with its
        // period would no longer be found here.
        s[0].nResourceId = 7;
        RecPlanLogic::NormalizeSections(s);
        QCOMPARE(Show(s), QStringLiteral("08:00-10:00,12:00-14:00"));
        QCOMPARE(s[0].nResourceId, 7); // only the texts move
    }

    // first and second are zero-based entry numbers, and -1 means that no period is named. An
    // overlap names two periods, a wrong order one.
    void typedChecks_data()
    {
        QTest::addColumn<QString>("periods");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        using R = RecPlanLogic::CheckResult;
        // Typed periods are judged more strictly than dragged ones: a shared edge at 12:00 is an
        // error here, while AddSlot and NormalizeSections join such periods.
        QTest::newRow("touching periods overlap") << "08:00-12:00,12:00-18:00" << int(R::Overlap) << 0 << 1;
        QTest::newRow("apart") << "08:00-11:45,12:00-18:00" << int(R::Ok) << -1 << -1;
        // The leading commas leave entries 0 and 1 blank, so the wrong period sits in entry 2 and
        // must be reported under that number.
        QTest::newRow("start after end") << ",,10:00-09:00" << int(R::StartNotBeforeEnd) << 2 << -1;
        QTest::newRow("first wrong period wins") << ",10:00-09:00,10:00-09:00" << int(R::StartNotBeforeEnd) << 1 << -1;
        // 00:00 is read as 0 milliseconds even in the end field, so it lies before 10:00 and does
        // not stand for the end of the day.
        QTest::newRow("end at midnight is wrong") << "10:00-00:00" << int(R::StartNotBeforeEnd) << 0 << -1;
        // The empty period shares its 00:00 with the start of the second one, which must not be
        // taken for an overlap.
        QTest::newRow("empty period ignored") << "00:00-00:00,00:00-06:00" << int(R::Ok) << -1 << -1;
        // Entries 0 and 1 overlap, yet entry 2 is reported: the order within every period is
        // checked before periods are compared with each other.
        QTest::newRow("start error before overlap") << "08:00-12:00,09:00-10:00,15:00-14:00" << int(R::StartNotBeforeEnd) << 2 << -1;
    }
    void typedChecks()
    {
        QFETCH(QString, periods);
        QFETCH(int, kind);
        QFETCH(int, first);
        QFETCH(int, second);
        int starts[8] = {};
        int ends[8] = {};
        // Empty parts are kept here, in contrast to Fill, because the position of a period is part
        // of what is tested. A blank part leaves its entry at 0 and 0, which counts as empty.
        const QStringList list = periods.split(QLatin1Char(','));
        for (int k = 0; k < list.size(); ++k) {
            if (list[k].isEmpty())
                continue;
            const QStringList b = list[k].split(QLatin1Char('-'));
            // CheckTyped is given milliseconds, so 08:00 becomes 28800000. QTime knows no 24:00
            // and would yield 0 for it, so the rows have to stay below that.
            starts[k] = QTime::fromString(b[0], QStringLiteral("hh:mm")).msecsSinceStartOfDay();
            ends[k] = QTime::fromString(b[1], QStringLiteral("hh:mm")).msecsSinceStartOfDay();
        }
        const RecPlanLogic::CheckResult r = RecPlanLogic::CheckTyped(starts, ends);
        QCOMPARE(int(r.eKind), kind);
        QCOMPARE(r.nFirst, first);
        QCOMPARE(r.nSecond, second);
    }
};

// The service is set up once for the whole class, so a template saved by one test stays changed
// for those after it. Messages arrive through the PopInfo signal and are collected in m_popped.
class TestRecPlanEditors : public QObject
{
    Q_OBJECT
    QStringList m_popped;
    QWidget m_host;

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        // PopInfo is a singleton that outlives this object; passing this as the context ends the
        // connection when the test object is destroyed.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanupTestCase()
    {
        // The singleton must let go of m_host before that member is destroyed. The message box
        // responder is global too and is reset here in case a test returned early.
        PopInfo::GetInstance()->pMainFrame = nullptr;
        MyMessagBox::SetTestResponder(nullptr);
    }
    // Runs before each test, so m_popped.value(0) is the first message of the current one.
    void init() { m_popped.clear(); }

    void periodEditorNormalisesWhatIsTyped()
    {
        TimeSection section;
        section.show();
        QLineEdit* sh = section.StartHourEdit();
        QLineEdit* sm = section.StartMinuteEdit();
        sh->setFocus();
        QTest::keyClick(sh, Qt::Key_7);
        // Return completes the single digit: 7 becomes 07.
        QTest::keyClick(sh, Qt::Key_Return);
        QCOMPARE(sh->text(), QStringLiteral("07"));
        QTest::keyClicks(sm, QStringLiteral("75"));
        QCOMPARE(sm->text(), QStringLiteral("7")); // 75 is no minute
        sh->clear();
        // Hour 24 allows one minute value, so the 7 left in the minute field is replaced by 00,
        // and the key 5 typed below has no effect.
        QTest::keyClicks(sh, QStringLiteral("24"));
        QCOMPARE(sm->text(), QStringLiteral("00"));
        sm->selectAll();
        QTest::keyClick(sm, Qt::Key_5);
        QCOMPARE(sm->text(), QStringLiteral("00"));

        CTimeSectionBean bean;
        bean.strStartTime = "08:30:00";
        bean.strEndTime = "23:59:59";
        // The warning is set beforehand so that the empty style sheet after SetTime proves that
        // loading a time clears it.
        section.SetWarning(true);
        section.SetTime(bean);
        QVERIFY(section.styleSheet().isEmpty());
        QCOMPARE(section.EndHourEdit()->text(), QStringLiteral("24"));
        int start = 0, end = 0;
        section.GetRange(start, end);
        // 08:30 is 8 * 3600000 + 30 * 60000 = 30600000 ms. The end shown as 24:00 is given as
        // 86399000, the last full second of the day, which keeps it within the day's range.
        QCOMPARE(start, 30600000);
        QCOMPARE(end, 86399000);
        CTimeSectionBean out;
        out.nResourceId = 3;
        section.GetTime(out);
        QCOMPARE(out.strStartTime, std::string("08:30:00"));
        // 23:59:59 went in and 24:00:00 comes out: the two mean the same day end, and the editor
        // writes the second form. The resource id in the target is left alone.
        QCOMPARE(out.strEndTime, std::string("24:00:00"));
        QCOMPARE(out.nResourceId, 3);
        // An empty time text is accepted and shown as 00.
        bean.strStartTime = "";
        section.SetTime(bean);
        QCOMPARE(section.StartHourEdit()->text(), QStringLiteral("00"));
    }

    void dayEditorPassesOnlyCheckedEdits()
    {
        RecPlanTimeSection editor;
        QSignalSpy edited(&editor, &RecPlanTimeSection::edit_timesection);
        Sections s;
        Fill(s, QStringLiteral("08:00-12:00,12:00-18:00"));
        editor.SetSections(s);
        // Signalling the end of editing on one period checks the whole day. The shared edge at
        // 12:00 blocks edit_timesection and marks both periods. The message counts periods from 1,
        // and it appears with a delay, hence the QTRY.
        emit editor.Section(1)->editingFinished();
        QCOMPARE(edited.count(), 0);
        QTRY_COMPARE(m_popped.value(0), QStringLiteral("The 1 time period and the 2 time period overlap."));
        QVERIFY(!editor.Section(0)->styleSheet().isEmpty());
        QVERIFY(!editor.Section(1)->styleSheet().isEmpty());

        Fill(s, QStringLiteral("08:00-11:45,12:00-18:00"));
        editor.SetSections(s);
        // With a gap of 15 minutes the same signal passes the check, and the edit is reported
        // once.
        emit editor.Section(1)->editingFinished();
        QCOMPARE(edited.count(), 1);
        QVERIFY(editor.Section(1)->styleSheet().isEmpty());
    }

    // Drags snap to 15-minute slots and stop at the day's two ends.
    void dragSnapsAtTheDaysEdges()
    {
        RecPlanEdit edit;
        edit.resize(1200, 560);
        edit.show();
        edit.SetEditEnabled(true);
        edit.SetPlan(CPlanBean());
        RecPlanTableViewEx* table = edit.Table();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // The axis is narrower than column 1 by 36 pixels; the positions computed below depend on
        // this width matching the table's own.
        const int axis = table->columnWidth(1) - 36;
        // Above 500 pixels a slot is at least 5 pixels wide, so a point in its middle cannot slip
        // into the next slot by rounding.
        QVERIFY(axis > 500);
        // Maps a slot number to a point in the Monday row. 4.5 is the middle of slot 4,
        // 01:00-01:15; values below 0 or above 96 lie off the axis.
        auto at = [&](double slot) { return QPoint(table->columnWidth(0) + int(slot * axis / 96), table->rowViewportPosition(0) + 8); };
        QWidget* viewport = table->viewport();
        // The first press selects Monday, the second adds the slot under it.
        SendMouse(viewport, QEvent::MouseButtonPress, at(4.5), Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, at(4.5), Qt::NoButton);
        CPlanBean plan;
        edit.GetPlan(plan);
        // Row 0 is Monday but its plan is oDays[1]. It must still be empty, as the first press
        // merely selects.
        QCOMPARE(Show(plan.oDays[1].oSections), QString());
        SendMouse(viewport, QEvent::MouseButtonPress, at(4.5), Qt::LeftButton);
        edit.GetPlan(plan);
        QCOMPARE(Show(plan.oDays[1].oSections), QStringLiteral("01:00-01:15"));
        // Past the axis end: slots beyond the day are ignored, the day ends at 24:00.
        SendMouse(viewport, QEvent::MouseMove, at(100), Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, at(100), Qt::NoButton);
        edit.GetPlan(plan);
        QCOMPARE(Show(plan.oDays[1].oSections), QStringLiteral("01:00-24:00"));
        // Show cuts the seconds, so the stored text is compared in full as well.
        QCOMPARE(plan.oDays[1].oSections[0].strEndTime, std::string("24:00:00"));
        // From a bar the drag erases, down past the axis start.
        SendMouse(viewport, QEvent::MouseButtonPress, at(8.5), Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseMove, at(-3), Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, at(-3), Qt::NoButton);
        edit.GetPlan(plan);
        QCOMPARE(Show(plan.oDays[1].oSections), QStringLiteral("02:15-24:00"));
        // The Holiday row edits day 0.
        SendMouse(viewport, QEvent::MouseButtonPress, QPoint(at(0.5).x(), table->rowViewportPosition(7) + 8), Qt::LeftButton);
        // Two presses again: the first selects the row, the second adds slot 0.
        SendMouse(viewport, QEvent::MouseButtonPress, QPoint(at(0.5).x(), table->rowViewportPosition(7) + 8), Qt::LeftButton);
        edit.GetPlan(plan);
        QCOMPARE(Show(plan.oDays[0].oSections), QStringLiteral("00:00-00:15"));
    }

    void copyRowToAll()
    {
        RecPlanEdit edit;
        CPlanBean plan;
        Fill(plan.oDays[3].oSections, QStringLiteral("08:00-09:00"));
        plan.oHolidays.push_back(CExPlanBean());
        plan.oHolidays.back().strDate = "2027-01-01";
        edit.SetEditEnabled(true);
        edit.SetPlan(plan);
        // copyTo takes the current row as its source, so the row must be selected first. Row 2
        // belongs to oDays[3], the day filled above.
        edit.Table()->SetCurrentRow(2); // Wednesday
        edit.Table()->copyTo(0);
        edit.GetPlan(plan);
        for (const CDayPlanBean& day : plan.oDays)
            QCOMPARE(Show(day.oSections), QStringLiteral("08:00-09:00"));
        // The holiday went in with a date and no periods, so what it has now can only come from
        // the copy.
        QCOMPARE(Show(plan.oHolidays.front().oSections), QStringLiteral("08:00-09:00"));
    }

    void templatesInTheTemplateDialog()
    {
        TemplateDlg dlg(nullptr);
        RecPlanEdit* edit = dlg.Editor();
        // TemplateAction takes a template id counted from 1, so id 5 is the entry named Template
        // 3.
        QCOMPARE(edit->SelectButton()->menu()->actions().size(), 6);
        QCOMPARE(edit->TemplateAction(1)->text(), QStringLiteral("All Day"));
        QCOMPARE(edit->TemplateAction(2)->text(), QStringLiteral("Work Day"));
        QCOMPARE(edit->TemplateAction(3)->text(), QStringLiteral("Night Watch"));
        QCOMPARE(edit->TemplateAction(5)->text(), QStringLiteral("Template 3"));
        // Template 1 is shown read-only.
        QCOMPARE(edit->CurrentTemplateId(), 1);
        QVERIFY(!edit->ClearButton()->isEnabled());
        QVERIFY(!edit->SaveButton()->isEnabled());
        // Template 5 can be edited, so choosing it brings the buttons back.
        edit->TemplateAction(5)->trigger();
        QVERIFY(edit->ClearButton()->isEnabled());

        // An unsaved change is asked about; No drops it.
        int asked = 0;
        // The returned number is the answer: 0 is No, 1 is Yes. The counter shows whether a
        // question was asked at all.
        MyMessagBox::SetTestResponder([&](MyMessagBox*) { ++asked; return 0; });
        // Nothing was changed in template 5, so leaving it asks nothing.
        edit->TemplateAction(3)->trigger();
        QCOMPARE(asked, 0);
        // Empties template 3 in the editor alone; nothing is stored until it is saved.
        edit->on_oClearBtn_clicked();
        edit->TemplateAction(5)->trigger();
        QCOMPARE(asked, 1);
        CPlanTemplateBean stored;
        QCOMPARE(CServiceManager::GetInstance()->TempGetElement(3, stored), 0);
        // The service still holds 00:00-07:00, so the cleared plan was really dropped and not just
        // hidden.
        QCOMPARE(stored.oPlan.oDays[2].oSections[0].strStartTime, std::string("00:00:00"));
        QCOMPARE(stored.oPlan.oDays[2].oSections[0].strEndTime, std::string("07:00:00"));

        // Yes saves the change first.
        edit->TemplateAction(4)->trigger();
        QCOMPARE(asked, 1);
        MyMessagBox::SetTestResponder([&](MyMessagBox*) { ++asked; return 1; });
        edit->on_oClearBtn_clicked();
        edit->TemplateAction(3)->trigger();
        QCOMPARE(asked, 2);
        QCOMPARE(CServiceManager::GetInstance()->TempGetElement(4, stored), 0);
        // Saving wrote the empty plan to template 4, the one being left, not to template 3 that
        // was chosen. Its name must survive the save.
        QVERIFY(stored.oPlan == CPlanBean());
        QCOMPARE(stored.strName, std::string("Business Hours"));
        // The responder holds a reference to the local counter, so it must be removed before this
        // method ends.
        MyMessagBox::SetTestResponder(nullptr);
    }

    void holidaysKeepDateOrder()
    {
        RecPlanEdit edit;
        edit.SetHolidayEnabled(true);
        edit.SetEditEnabled(true);
        edit.SetPlan(CPlanBean());
        auto addDate = [&](const QDate& date) {
            // The answer is prepared before the button's slot is called, because that call opens
            // the dialog. The lambda then picks the date and accepts.
            AnswerModal<AddHolidayDlg>([date](AddHolidayDlg* dlg) {
                dlg->Calendar()->setSelectedDate(date);
                // Setting the date from code does not make QCalendarWidget emit clicked, so the
                // signal is sent by hand as a user's click would.
                emit dlg->Calendar()->clicked(date);
                dlg->accept();
            });
            edit.on_oAddHolidayBtn_clicked();
        };
        addDate(QDate(2027, 5, 1));
        addDate(QDate(2027, 1, 1));
        addDate(QDate(2027, 3, 5));
        CPlanBean plan;
        edit.GetPlan(plan);
        QStringList dates;
        for (const CExPlanBean& ex : plan.oHolidays)
            dates << QString::fromStdString(ex.strDate);
        // The dates were entered as May, January, March, so order of entry would fail here.
        QCOMPARE(dates, (QStringList{"2027-01-01", "2027-03-05", "2027-05-01"}));
        addDate(QDate(2027, 3, 5));
        QTRY_VERIFY(m_popped.contains(QStringLiteral("The date already exists.")));
        edit.GetPlan(plan);
        // The repeated date is refused and the list stays at three. nIndex counts from 1 in date
        // order, so the last entry has 3.
        QCOMPARE(plan.oHolidays.size(), size_t(3));
        QCOMPARE(plan.oHolidays.back().nIndex, 3);
        // Thirteen more dates bring the list from 3 to 16, where the button for adding is
        // disabled.
        for (int d = 1; d <= 13; ++d)
            addDate(QDate(2027, 7, d));
        QVERIFY(!edit.HolidayButton()->isEnabled()); // 16 dates
    }
};

// Each test gets a fresh service, because one saves new plans and the other takes the recorder off
// line.
class TestRecPlanPage : public QObject
{
    Q_OBJECT
    QStringList m_popped;
    QWidget m_host;

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        MyMessagBox::SetTestResponder(nullptr);
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_popped.clear();
    }

    void camerasAndTheirStates()
    {
        RecPlanForm page;
        page.InitPage();
        // An offline device: empty, disabled, no message.
        page.LoadCamera(Camera("Loading Bay Camera"));
        QVERIFY(!page.SaveButton()->isEnabled());
        QVERIFY(!page.Editor()->Table()->isEnabled());
        // An empty message list proves something only after pending work is done, so the service
        // and the timers are waited for first.
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(1));
        QVERIFY(m_popped.isEmpty());
        // A centre-recorded camera: enabled with its plan.
        page.LoadCamera(Camera("NVR Building A"));
        QVERIFY(page.EnableCheck()->IsChecked());
        QVERIFY(page.SaveButton()->isEnabled());
        // The page itself is not shown, so isVisible would be false; isVisibleTo asks whether the
        // button would appear along with the page.
        QVERIFY(page.Editor()->HolidayButton()->isVisibleTo(&page));
        CPlanBean plan;
        page.Editor()->GetPlan(plan);
        QCOMPARE(Show(plan.oDays[1].oSections), QStringLiteral("06:00-22:00"));

        // Switched off and saved: stored with the empty plan, nothing asked on leaving.
        int asked = 0;
        MyMessagBox::SetTestResponder([&](MyMessagBox*) { ++asked; return 1; });
        page.EnableCheck()->SetChecked(false);
        // A user's click is played in two steps: the check mark is set, then the page's click slot
        // is called by name so that it reacts to the new state.
        QMetaObject::invokeMethod(&page, "on_openCheckBox_clicked");
        QVERIFY(page.SaveButton()->isEnabled());
        page.SaveButton()->click();
        CLocalRecordPlanBean stored;
        QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(Camera("NVR Building A"), stored), 0);
        QCOMPARE(stored.nEnable, 0);
        QVERIFY(stored.oPlan == CPlanBean());
        // Moving to another camera is what would ask about unsaved changes; after the save the
        // count must remain 0.
        page.LoadCamera(Camera("NVR Building A", 2));
        QCOMPARE(asked, 0);

        // Switched on: the default plan; leaving asks, Yes saves.
        page.EnableCheck()->SetChecked(true);
        QMetaObject::invokeMethod(&page, "on_openCheckBox_clicked");
        // Loading -1 leaves the current camera without opening another. The plan is unsaved, so
        // the question comes, and the responder's 1 saves it.
        page.LoadCamera(-1);
        QCOMPARE(asked, 1);
        QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(Camera("NVR Building A", 2), stored), 0);
        QCOMPARE(stored.nEnable, 1);
        // oDays[4] is Thursday, as Monday is 1; its default period runs to the end of the day.
        QCOMPARE(stored.oPlan.oDays[4].oSections[0].strEndTime, std::string("24:00:00"));
        MyMessagBox::SetTestResponder(nullptr);
    }

    // The copy offers only the source device's online cameras; its result is
    // summed up per camera, a camera gone off line meanwhile counted as failed.
    void copyIsSummedUpPerCamera()
    {
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        RecPlanForm page;
        page.InitPage();
        page.LoadCamera(Camera("NVR Building A"));
        QList<long long> offered;
        AnswerModal<RecPlanCopyTo>([&](RecPlanCopyTo* dlg) {
            RecPlanCopyPanel* panel = dlg->Panel();
            // An empty panel fails the checks of the offered cameras below.
            (void)QTest::qWaitFor([panel] { return !panel->IsRefreshPending() && panel->GetModel()->rowCount() > 0; }, 5000);
            QList<TreeItem*> items;
            panel->GetModel()->GetChildItems(nullptr, items);
            // Other tree nodes are skipped, and an id that turns up more than once is kept once,
            // so that the mid() calls pick distinct cameras.
            for (TreeItem* item : qAsConst(items))
                if (item->bean.nodeType == TREE_NODE_CHANNEL && !offered.contains(TreeModel::IdOf(item->bean.id)))
                    offered << TreeModel::IdOf(item->bean.id);
            // Takes the second and third camera offered, leaving out the first. Two targets give
            // the "2 succeeded" expected below.
            panel->SetCheckedList(offered.mid(1, 2), TREE_NODE_CHANNEL);
            dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        page.CopyButton()->click();
        // The second copy uses entries 3 and 4 of this list, so five cameras are the minimum.
        QVERIFY(offered.size() >= 5);
        for (long long id : qAsConst(offered))
            QCOMPARE(SvcDeviceOfChannel(id), nvr);
        // The result message comes some time after the click. On a timeout the messages received
        // so far are printed.
        QTRY_VERIFY2_WITH_TIMEOUT(m_popped.contains(QStringLiteral("Recording schedule copied: 2 succeeded, 0 failed.")),
                                  qPrintable(m_popped.join(QLatin1Char('|'))), 10000);

        // The recorder goes off line after the cameras were chosen and before
        // the batch reaches the first of them: every camera fails, however
        // slowly the machine gets from the click to the batch.
        AnswerModal<RecPlanCopyTo>([&](RecPlanCopyTo* dlg) {
            RecPlanCopyPanel* panel = dlg->Panel();
            // An empty panel fails the checks of the offered cameras below.
            (void)QTest::qWaitFor([panel] { return !panel->IsRefreshPending() && panel->GetModel()->rowCount() > 0; }, 5000);
            // Entries 3 and 4 were not targets of the first copy.
            panel->SetCheckedList(offered.mid(3, 2), TREE_NODE_CHANNEL);
            // The status changes while the dialog is open and the cameras are already checked.
            // Done earlier, the panel would no longer offer them; done after the click, the batch
            // might already have copied one.
            QCOMPARE(SimControl::SetDeviceStatus(nvr, 2005), 0);
            dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        page.CopyButton()->click();
        QTRY_VERIFY2_WITH_TIMEOUT(m_popped.contains(QStringLiteral("Recording schedule copied: 0 succeeded, 2 failed.")),
                                  qPrintable(m_popped.join(QLatin1Char('|'))), 10000);
    }
};

CORVANE_TEST(TestRecPlanLogic)
CORVANE_TEST(TestRecPlanEditors)
CORVANE_TEST(TestRecPlanPage)

} // namespace RecPlanUiTests

#include "tst_recplan.moc"
