// Names a screen reader reads for controls that show none: a picture-only
// button by its tool tip (following the tip), a field by the label beside
// it, a text-less check box by its caption; a name set in code stays.
// And a dialog that shows puts the keyboard in its first field, also when
// its code gave the focus to the default button.
#include "testmain.h"

#include "core/accessible_names.h"
#include "core/txt_rc.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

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
        QCOMPARE(AccessibleNames::NameOf(stream), QStringLiteral("Stream"));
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
