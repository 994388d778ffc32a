#include "testmain.h"

#include "core/form_parts.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

Q_DECLARE_METATYPE(QMargins)

// A form built with the helpers must lay out as one built call by call: what
// a form sets is set, and what it leaves is Qt's (the style's margins of a
// window's own layout, the style's spacing).
class TestFormParts : public QObject
{
    Q_OBJECT
private slots:
    void boxes_data()
    {
        QTest::addColumn<bool>("bColumn");
        QTest::addColumn<int>("nSpacing");
        QTest::addColumn<QMargins>("margins");
        QTest::newRow("column, both set") << true << 6 << QMargins(10, 30, 10, 10);
        QTest::newRow("row, zero") << false << 0 << QMargins(0, 0, 0, 0);
        QTest::newRow("column, Qt's spacing") << true << int(Boxes::kStyleSpacing) << QMargins(5, 0, 0, 0);
        QTest::newRow("row, Qt's margins") << false << 10 << Boxes::kStyleMargins;
        QTest::newRow("column, all Qt's") << true << int(Boxes::kStyleSpacing) << Boxes::kStyleMargins;
    }

    void boxes()
    {
        QFETCH(bool, bColumn);
        QFETCH(int, nSpacing);
        QFETCH(QMargins, margins);
        QWidget byHand, byHelper;
        QBoxLayout* expected = bColumn ? static_cast<QBoxLayout*>(new QVBoxLayout(&byHand)) : new QHBoxLayout(&byHand);
        if (nSpacing != Boxes::kStyleSpacing)
            expected->setSpacing(nSpacing);
        if (margins != Boxes::kStyleMargins)
            expected->setContentsMargins(margins);
        QBoxLayout* made = bColumn ? static_cast<QBoxLayout*>(Boxes::V(&byHelper, nSpacing, margins, "made"))
                                   : Boxes::H(&byHelper, nSpacing, margins, "made");
        QCOMPARE(made->direction(), expected->direction());
        QCOMPARE(byHelper.layout(), made);
        QCOMPARE(made->spacing(), expected->spacing());
        QCOMPARE(made->contentsMargins(), expected->contentsMargins());
        QCOMPARE(made->objectName(), QStringLiteral("made"));

        // Nested: not laid over any widget until a layout takes it.
        QScopedPointer<QVBoxLayout> nested(Boxes::V(nullptr, 4));
        QVERIFY(!nested->parent());
        QCOMPARE(nested->spacing(), 4);
        QVERIFY(nested->objectName().isEmpty());
    }

    // The constructor's own arguments follow the name.
    void named()
    {
        QWidget parent;
        auto* label = Named<QLabel>("TipText", QStringLiteral("Face Info"), &parent);
        QCOMPARE(label->objectName(), QStringLiteral("TipText"));
        QCOMPARE(label->text(), QStringLiteral("Face Info"));
        QCOMPARE(label->parentWidget(), &parent);
        QCOMPARE(parent.findChild<QLabel*>(QStringLiteral("TipText")), label);
    }
};

CORVANE_TEST(TestFormParts)
#include "tst_formparts.moc"
