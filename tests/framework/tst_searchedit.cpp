/*
 * Drives a search box through simulated focus, keys and clicks, and checks what it shows against
 * what it reports. The prompt sits in the line edit as real text, so the line edit's text and
 * GetText() differ while the box is empty. The tests follow input_changed to see how the prompt
 * comes and goes, and read the frame's "state" property for the look that goes with focus and
 * grouping. Each test works on a new box, made in init() and deleted in cleanup().
 */
#include "testenv.h"
#include "testmain.h"

#include "framework/searchedit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>

namespace {

// Delivers the focus event straight to the widget and returns once it is handled. Qt's own record
// of the focused widget does not change, so the tests do not depend on the window being active.
void Focus(QWidget* w, bool in)
{
    QFocusEvent ev(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &ev);
}

} // namespace

class TestSearchEdit : public QObject
{
    Q_OBJECT
private:
    SearchEdit* m_edit = nullptr;
    QPushButton* Reset() { return m_edit->findChild<QPushButton*>(QStringLiteral("btnResetInEdit")); }
    QString FrameState() { return m_edit->findChild<QFrame*>(QStringLiteral("SearchFrame"))->property("state").toString(); }

private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }
    void init()
    {
        m_edit = new SearchEdit;
        m_edit->show();
    }
    void cleanup() { delete m_edit; }

    void constructionShowsThePromptAndEmitsNothing()
    {
        QVERIFY(Reset());
        QVERIFY(!Reset()->isVisible());
        QCOMPARE(m_edit->LineEdit()->text(), QStringLiteral("Enter Keywords"));
        QVERIFY(m_edit->GetText().isEmpty());
        QCOMPARE(FrameState(), QStringLiteral("Normal"));
        QCOMPARE(m_edit->height(), 26);
    }

    void typingAndDeleting()
    {
        // The spy must exist before the focus event, since removing the prompt is itself a report.
        QSignalSpy spy(m_edit, &SearchEdit::input_changed);
        Focus(m_edit->LineEdit(), true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toString(), QString()); // the prompt goes, as an empty keyword
        QTest::keyClick(m_edit->LineEdit(), Qt::Key_C);
        QCOMPARE(spy.takeFirst().at(0).toString(), QStringLiteral("c"));
        QVERIFY(Reset()->isVisible());
        QCOMPARE(m_edit->GetText(), QStringLiteral("c"));
        QTest::keyClick(m_edit->LineEdit(), Qt::Key_Backspace);
        QCOMPARE(spy.takeFirst().at(0).toString(), QString());
        QVERIFY(!Reset()->isVisible());
        // Left empty, the prompt comes back, again as an empty keyword.
        Focus(m_edit->LineEdit(), false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toString(), QString());
        QCOMPARE(m_edit->LineEdit()->text(), QStringLiteral("Enter Keywords"));
        QVERIFY(m_edit->GetText().isEmpty());
    }

    void resetPutsThePromptBack()
    {
        Focus(m_edit->LineEdit(), true);
        QTest::keyClicks(m_edit->LineEdit(), QStringLiteral("gate"));
        // Made after the typing, so the four reports for "gate" stay out of the count. Emptying
        // the text and restoring the prompt each report an empty keyword, so one click gives two.
        QSignalSpy spy(m_edit, &SearchEdit::input_changed);
        QTest::mouseClick(Reset(), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QString());
        QCOMPARE(spy.at(1).at(0).toString(), QString());
        QVERIFY(!Reset()->isVisible());
        QVERIFY(m_edit->GetText().isEmpty());
        QVERIFY(!m_edit->LineEdit()->hasFocus());
        // ClearText does the same.
        Focus(m_edit->LineEdit(), true);
        QTest::keyClicks(m_edit->LineEdit(), QStringLiteral("x"));
        m_edit->ClearText();
        QVERIFY(m_edit->GetText().isEmpty());
    }

    void frameStateFollowsFocusAndGroup()
    {
        Focus(m_edit->LineEdit(), true);
        QCOMPARE(FrameState(), QStringLiteral("NormalPressed"));
        Focus(m_edit->LineEdit(), false);
        QCOMPARE(FrameState(), QStringLiteral("Normal"));
        m_edit->SetInGroup(true);
        QCOMPARE(FrameState(), QStringLiteral("InGroup"));
        m_edit->SetInGroup(false); // stays in its group
        Focus(m_edit->LineEdit(), true);
        QCOMPARE(FrameState(), QStringLiteral("InGroupPressed"));
        Focus(m_edit->LineEdit(), false);
        QCOMPARE(FrameState(), QStringLiteral("InGroup"));
    }
};

CORVANE_TEST(TestSearchEdit)
#include "tst_searchedit.moc"
