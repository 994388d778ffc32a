// The operation log and user management by the keyboard alone: Tab goes
// from the search through the table on to the pager and back, arrows pick a
// row, Enter does what a double click does, and a screen reader reads the
// cells as they are shown.
#include "answermodal.h"
#include "tablecells.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "admin/logdetailinfodlg.h"
#include "admin/logform.h"
#include "admin/userform.h"
#include "admin/userinfo.h"
#include "framework/commonpagewdt.h"
#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtGui/QAccessible>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

namespace {

// Presses Tab (or Shift+Tab) on whatever has the focus until pTarget has it;
// false when it is not reached within nMost presses.
bool TabTo(QWidget* pTarget, int nMost, bool bBack = false)
{
    for (int i = 0; i < nMost; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == pTarget)
            return true;
        if (!focus)
            return false;
        QTest::keyClick(focus, bBack ? Qt::Key_Backtab : Qt::Key_Tab);
    }
    return QApplication::focusWidget() == pTarget;
}

QString FocusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() + QLatin1Char('(') + QLatin1String(w->metaObject()->className()) + QLatin1Char(')')
             : QStringLiteral("nothing");
}

void ShowActive(QWidget* pPage)
{
    pPage->resize(1280, 800);
    pPage->show();
    QApplication::setActiveWindow(pPage);
    QVERIFY(QTest::qWaitForWindowActive(pPage));
}

} // namespace

class TestAdminKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Enough log entries for three pages of ten.
        for (int i = 0; i < 25; ++i) {
            CDeviceBean dev;
            dev.strName = QStringLiteral("Keys %1").arg(i).toStdString();
            dev.strAddress = QStringLiteral("10.8.0.%1").arg(i + 1).toStdString();
            dev.nPort = 80;
            dev.nChannelCount = 1;
            SVC_VERIFY(CServiceManager::GetInstance()->DevAddElement(dev, -1));
        }
        for (const char* name : {"keys-one", "keys-two"}) {
            CUserBean u;
            u.strUserName = name;
            u.nUserLevel = 2;
            u.strPassword = CCommonUtil::Encrypt("Keys-Pass-1");
            SVC_VERIFY(CServiceManager::GetInstance()->UserAddElement(u));
        }
    }

    // Search, Tab into the table, a row, Tab on to the pager's next page;
    // back by Shift+Tab to the previous page and into the table, where Enter
    // opens the row's details as a double click does.
    void aRecordPageByKeys()
    {
        LogForm page;
        ShowActive(&page);
        QVERIFY(TestWait::SearchesDone());
        auto* search = page.findChild<QPushButton*>(QStringLiteral("queryBtn"));
        auto* table = page.findChild<TableViewEx*>(QStringLiteral("logTableView"));
        auto* pager = page.findChild<CommonPageWdt*>();
        QVERIFY(search && table && pager);
        auto* next = pager->findChild<QPushButton*>(QStringLiteral("NextPageBtn"));
        auto* previous = pager->findChild<QPushButton*>(QStringLiteral("PrePageBtn"));
        QVERIFY(next && previous);

        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Space);
        QVERIFY(TestWait::SearchesDone());
        QTRY_VERIFY(page.Total() > 20);
        QTRY_COMPARE(table->model()->rowCount(), 10);
        QVERIFY2(TabTo(table, 12), qPrintable(FocusName()));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
        QVERIFY(table->selectionModel()->isRowSelected(1, QModelIndex()));
        // Arrows kept the focus in the table; Tab leaves it for the pager.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
        const QString firstOnPage1 = table->model()->index(0, 0).data(ModelEx::kTextRole).toString()
                                     + table->model()->index(0, 2).data(ModelEx::kTextRole).toString();
        QVERIFY2(TabTo(next, 14), qPrintable(FocusName()));
        QTest::keyClick(next, Qt::Key_Space);
        QTRY_COMPARE(pager->GetCurPage(), 2);
        QVERIFY(TestWait::SearchesDone());
        QCOMPARE(table->model()->rowCount(), 10);

        QVERIFY2(TabTo(previous, 14, true), qPrintable(FocusName()));
        QTest::keyClick(previous, Qt::Key_Space);
        QTRY_COMPARE(pager->GetCurPage(), 1);
        QVERIFY(TestWait::SearchesDone());
        QCOMPARE(table->model()->index(0, 0).data(ModelEx::kTextRole).toString()
                     + table->model()->index(0, 2).data(ModelEx::kTextRole).toString(),
                 firstOnPage1);
        QVERIFY2(TabTo(table, 14, true), qPrintable(FocusName()));

        table->setCurrentIndex(table->model()->index(2, 1));
        bool opened = false;
        AnswerModal<LogDetailInfoDlg>([&](LogDetailInfoDlg* dlg) {
            opened = true;
            dlg->reject();
        });
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_VERIFY(opened);
    }

    // From the search field into the list, down to a user, Enter: the editor
    // of that user. Shift+Tab to Edit and Space: the same editor, because the
    // row reached by the keys is the one ticked.
    void aUserEditedByKeys()
    {
        UserForm page;
        ShowActive(&page);
        TableViewEx* table = page.Table();
        QVERIFY(table->model()->rowCount() >= 2);
        auto* edit = page.findChild<QPushButton*>(QStringLiteral("btnEdit"));
        QVERIFY(edit);
        table->setFocus(Qt::TabFocusReason);
        QCOMPARE(table->currentIndex().column(), 1); // not the check column
        QTest::keyClick(table, Qt::Key_Down);
        const int row = table->currentIndex().row();
        QCOMPARE(row, 1);
        const QString name = table->model()->index(row, 1).data(ModelEx::kTextRole).toString();
        QVERIFY(!name.isEmpty());

        QString editing;
        AnswerModal<UserInfo>([&](UserInfo* dlg) {
            editing = dlg->NameEdit()->text();
            dlg->reject();
        });
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_COMPARE(editing, name);
        // The window back, the keyboard is where it was.
        QApplication::setActiveWindow(&page);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));

        editing.clear();
        QVERIFY2(TabTo(edit, 8, true), qPrintable(FocusName()));
        AnswerModal<UserInfo>([&](UserInfo* dlg) {
            editing = dlg->NameEdit()->text();
            dlg->reject();
        });
        QTest::keyClick(edit, Qt::Key_Space);
        QTRY_COMPARE(editing, name);
    }

    void cellsAreReadAsShown()
    {
        LogForm log;
        log.on_queryBtn_clicked();
        QTRY_VERIFY(log.findChild<TableViewEx*>(QStringLiteral("logTableView"))->model()->rowCount() > 0);
        QStringList faults = TableCells::Unread(log.findChild<TableViewEx*>(QStringLiteral("logTableView")));
        UserForm users;
        faults += TableCells::Unread(users.Table());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

CORVANE_TEST(TestAdminKeys)
#include "tst_adminkeys.moc"
