/*
 * Sends messages through the one shared PopInfo window and checks what a PopInfoList records from
 * it, in which order and under which type. The tests that send messages make their own list first,
 * then usually click the window's close button, so that everything still queued is handed over
 * before the rows are read. The window outlives the single tests: it is closed before each of them
 * and destroyed after the last.
 */
#include "testenv.h"
#include "testmain.h"

#include "framework/alarmhistoryviewex.h"
#include "framework/msgmodel.h"
#include "widgets/pop_info.h"
#include "framework/popinfolist.h"
#include "framework/modelex.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHeaderView>

#include <memory>

class TestPopInfoList : public QObject
{
    Q_OBJECT
private:
    // PopInfo is given a raw pointer to this widget. As a member it lives until the test object
    // goes, which is after cleanupTestCase has destroyed PopInfo.
    std::unique_ptr<QWidget> m_mainFrame;

    static QStringList Column(PopInfoList& list, int nColumn)
    {
        QStringList out;
        MsgModel* model = list.Model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, nColumn).data(ModelEx::kTextRole).toString();
        return out;
    }
    // The pop-up shows a message and hands it on when the next one takes
    // its place or the window closes.
    static void Show(int nType, const QString& strText)
    {
        PopInfo::GetInstance()->ShowMsg(PopMsg(nType, strText));
    }
    static void ClosePopup()
    {
        auto* close = PopInfo::GetInstance()->findChild<QAbstractButton*>(QStringLiteral("ModuleClose"));
        QVERIFY(close);
        close->click();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        m_mainFrame.reset(new QWidget);
        m_mainFrame->show();
        PopInfo::GetInstance()->pMainFrame = m_mainFrame.get();
        PopInfo::GetInstance()->nScreenWidth = 1920;
        PopInfo::GetInstance()->SetIntervalForTest(20);
    }
    void cleanupTestCase() { PopInfo::DestroyInstance(); }
    // QtTest runs this before each test function, so a message left by the last one is flushed
    // before the new list exists and cannot turn up in its rows.
    void init() { ClosePopup(); }

    void newestFirstIncludingWhatCloseSent()
    {
        PopInfoList list;
        QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Show(1, QStringLiteral("A"));
        Show(0, QStringLiteral("B"));
        Show(2, QStringLiteral("C"));
        // Nothing clicks close here: C has no successor, so its row appears only once the window
        // closes by itself, and the comparison has to wait for that.
        QTRY_COMPARE(Column(list, 2), (QStringList{"C", "B", "A"}));
        // D opens the window; E and F are still queued when it closes, and
        // E is recorded before F.
        Show(3, QStringLiteral("D"));
        Show(1, QStringLiteral("E"));
        Show(1, QStringLiteral("F"));
        ClosePopup();
        // No waiting this time: D, E and F must all be rows by the time the click returns.
        QCOMPARE(Column(list, 2), (QStringList{"F", "E", "D", "C", "B", "A"}));
        // Newest first, so the one Alarm is B, sent with type 0; types 1, 2 and 3 give Message.
        QCOMPARE(Column(list, 0), (QStringList{"Message", "Message", "Message", "Message", "Alarm", "Message"}));
        for (const QString& time : Column(list, 1))
            QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(time).hasMatch());
    }

    void faceAlertsAreNeverListed()
    {
        PopInfoList list;
        Show(4, QString());
        Show(1, QStringLiteral("after the face"));
        ClosePopup();
        QCOMPARE(Column(list, 2), QStringList{"after the face"});
    }

    void headerPressesNeverReorder()
    {
        PopInfoList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        Show(1, QStringLiteral("b"));
        Show(1, QStringLiteral("c"));
        Show(1, QStringLiteral("a"));
        ClosePopup();
        QCOMPARE(Column(list, 2), (QStringList{"a", "c", "b"}));
        QHeaderView* header = list.TableView()->horizontalHeader();
        // Column 2 is pressed twice because a second press on a sortable header turns the order
        // round. The texts a, c, b are neither ascending nor descending, so a sort by text in
        // either direction would show.
        for (int section : {2, 0, 2}) {
            const QPoint at(header->sectionViewportPosition(section) + 10, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(Column(list, 2), (QStringList{"a", "c", "b"}));
            QVERIFY(!header->isSortIndicatorShown());
        }
        Show(1, QStringLiteral("z"));
        ClosePopup();
        QCOMPARE(Column(list, 2), (QStringList{"z", "a", "c", "b"}));
    }

    void tableLayout()
    {
        PopInfoList list;
        MsgModel* model = list.Model();
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("   Type"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("   Msg"));
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable));
        QVERIFY(!list.TableView()->IsCheckable());
        QCOMPARE(list.TableView()->columnWidth(0), 100);
        QCOMPARE(list.TableView()->columnWidth(1), 100);
        QVERIFY(list.findChild<QFrame*>(QStringLiteral("FramePop")));
        // The list has no messages yet, so even row 0 has no index, and data() must answer an
        // invalid index with an invalid QVariant.
        QVERIFY(!model->index(0, 0).isValid());
        QVERIFY(!model->data(model->index(5, 1), ModelEx::kTextRole).isValid());
    }
};

CORVANE_TEST(TestPopInfoList)
#include "tst_popinfolist.moc"
