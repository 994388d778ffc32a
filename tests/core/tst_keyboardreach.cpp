// Names a screen reader reads for controls that show none: a picture-only
// button by its tool tip (following the tip), a field or combo box by the
// label beside it (never by its value, nor by a "~" between two fields), a
// text-less check box by its caption; a name set in code stays.
// And a dialog that shows puts the keyboard in its first field, also when
// its code gave the focus to the default button.
#include "testmain.h"

#include "core/accessible_names.h"
#include "core/txt_rc.h"

#include <QtGui/QAccessible>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QListView>

class TestKeyboardReach : public QObject
{
    Q_OBJECT
private slots:
    void namesFromWhatTheUserSees()
    {
        QWidget window;
        auto* rows = new QVBoxLayout(&window);
        auto* line = new QHBoxLayout;
        rows->addLayout(line);
        line->addWidget(new QLabel(QStringLiteral("Server"), &window));
        auto* server = new QLineEdit(&window);
        line->addWidget(server);
        auto* grid = new QGridLayout;
        rows->addLayout(grid);
        grid->addWidget(new QLabel(QStringLiteral("Stream"), &window), 0, 0);
        auto* stream = new QComboBox(&window);
        stream->addItems({QStringLiteral("Main Stream"), QStringLiteral("Sub Stream")});
        grid->addWidget(stream, 0, 1);
        auto* caption = new QHBoxLayout;
        rows->addLayout(caption);
        auto* check = new QCheckBox(&window);
        caption->addWidget(check);
        caption->addWidget(new QLabel(QStringLiteral("Auto Login"), &window));
        // An ampersand would become a shortcut of the label's buddy.
        auto* shortcut = new QHBoxLayout;
        rows->addLayout(shortcut);
        shortcut->addWidget(new QLabel(QStringLiteral("R&D"), &window));
        auto* department = new QLineEdit(&window);
        shortcut->addWidget(department);
        // A range: the field after "~" is the range's end, not "~".
        auto* range = new QHBoxLayout;
        rows->addLayout(range);
        range->addWidget(new QLabel(QStringLiteral("Time"), &window));
        auto* from = new QDateTimeEdit(&window);
        range->addWidget(from);
        range->addWidget(new QLabel(QStringLiteral("~"), &window));
        auto* to = new QDateTimeEdit(&window);
        range->addWidget(to);
        auto* picture = new QPushButton(&window);
        picture->setToolTip(QStringLiteral("Snapshot"));
        rows->addWidget(picture);
        auto* named = new QPushButton(&window);
        named->setToolTip(QStringLiteral("Close all"));
        named->setAccessibleName(QStringLiteral("Close"));
        rows->addWidget(named);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(AccessibleNames::NameOf(server), QStringLiteral("Server"));
        // Qt's own combo box would read "Main Stream" as its name.
        QCOMPARE(AccessibleNames::NameOf(stream), QStringLiteral("Stream"));
        QAccessibleInterface* streamIface = QAccessible::queryAccessibleInterface(stream);
        QCOMPARE(streamIface->role(), QAccessible::ComboBox);
        QCOMPARE(streamIface->text(QAccessible::Value), QStringLiteral("Main Stream"));
        stream->setCurrentIndex(1);
        QCOMPARE(streamIface->text(QAccessible::Value), QStringLiteral("Sub Stream"));
        QCOMPARE(AccessibleNames::NameOf(from), QStringLiteral("Time"));
        QCOMPARE(AccessibleNames::NameOf(to), QStringLiteral("Time (to)"));
        QCOMPARE(AccessibleNames::NameOf(check), QStringLiteral("Auto Login"));
        QCOMPARE(AccessibleNames::NameOf(department), QString());
        QCOMPARE(AccessibleNames::NameOf(picture), QStringLiteral("Snapshot"));
        QCOMPARE(AccessibleNames::NameOf(named), QStringLiteral("Close"));
        // A play button whose tip turns to "Pause" is read out so.
        picture->setToolTip(QStringLiteral("Pause"));
        QCOMPARE(AccessibleNames::NameOf(picture), QStringLiteral("Pause"));
        named->setToolTip(QStringLiteral("Close the window"));
        QCOMPARE(AccessibleNames::NameOf(named), QStringLiteral("Close"));
    }

    // A table, tree or list: by the label above it, else by its tab, else
    // by the page holding it; also when it was polished before it was put
    // on its tab.
    void viewsAreNamedByWhatHoldsThem()
    {
        QWidget window;
        auto* rows = new QVBoxLayout(&window);
        rows->addWidget(new QLabel(QStringLiteral("Linked Cameras"), &window));
        auto* labelled = new QListView(&window);
        rows->addWidget(labelled);
        auto* tabs = new QTabWidget(&window);
        rows->addWidget(tabs);
        auto* onTab = new QTableView;
        onTab->ensurePolished();
        tabs->addTab(onTab, QStringLiteral("Latest &Alarms"));
        auto* page = new QWidget(&window);
        page->setAccessibleName(QStringLiteral("User Management"));
        rows->addWidget(page);
        auto* inPage = new QTreeView(page);
        (new QVBoxLayout(page))->addWidget(inPage);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(AccessibleNames::NameOf(labelled), QStringLiteral("Linked Cameras"));
        QCOMPARE(AccessibleNames::NameOf(onTab), QStringLiteral("Latest Alarms"));
        QCOMPARE(AccessibleNames::NameOf(inPage), QStringLiteral("User Management"));
    }

    void aDialogOpensInItsFirstField()
    {
        QDialog dialog;
        auto* rows = new QVBoxLayout(&dialog);
        auto* title = new QPushButton(QStringLiteral("x"), &dialog); // first in Tab order, as a title bar's
        rows->addWidget(title);
        auto* name = new QLineEdit(&dialog);
        rows->addWidget(name);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        rows->addWidget(ok);
        TxtRc::SetDefaultBtn(ok);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(name));
        // Return in the field still presses the default button.
        QVERIFY(ok->isDefault());
    }
};

CORVANE_TEST(TestKeyboardReach)
#include "tst_keyboardreach.moc"
