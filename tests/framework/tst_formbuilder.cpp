/*
 * Checks the layouts that the FormBuilder helpers put on a bare widget: the margins of a dialog's
 * column and form, the label made for a row and its tie to the field, and the order, styling and
 * centring of picture buttons. The widgets are not shown, so the checks read layout settings,
 * object names and style sheets instead of pixels.
 */
#include "testmain.h"

#include "framework/formbuilder.h"

#include <QtTest/QtTest>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// The builders new dialogs are made of: the house margins, plain-text
// labels, picture buttons in order.
class TestFormBuilder : public QObject
{
    Q_OBJECT
private slots:
    void bodyAndRows()
    {
        QWidget dialog;
        const FormBuilder::DialogBody body = FormBuilder::MakeDialogBody(&dialog);
        QCOMPARE(dialog.layout(), body.pColumn);
        QCOMPARE(body.pColumn->contentsMargins(), QMargins(0, 30, 0, 0));
        QCOMPARE(body.pForm->contentsMargins(), QMargins(20, 22, 20, 0));
        QCOMPARE(body.pForm->horizontalSpacing(), 12);
        auto* field = new QLineEdit(&dialog);
        // A name from outside stays text.
        QLabel* label = FormBuilder::AddLabelledRow(body.pForm, QStringLiteral("<b>Gate</b>"), field);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The test passes no parent for the label; it ends up a child of the dialog, which
        // therefore deletes it together with the field.
        QCOMPARE(label->parentWidget(), &dialog);
        QCOMPARE(body.pForm->labelForField(field), label);
    }

    void pictureToolBar()
    {
        QWidget bar;
        // clang-format off
        const QList<QPushButton*> buttons = FormBuilder::MakePictureToolBar(
            &bar, {{QStringLiteral("btnZoomin"), QStringLiteral(":/pic/button/zoom_in.png")},
                   {QStringLiteral("btnSave"), QStringLiteral(":/pic/button/save.png")}},
            24);
        // clang-format on
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0)->objectName(), QStringLiteral("btnZoomin"));
        QCOMPARE(buttons.at(1)->objectName(), QStringLiteral("btnSave"));
        QVERIFY(buttons.at(1)->styleSheet().contains(QStringLiteral("image:url(:/pic/button/save.png)")));
        QVERIFY(buttons.at(1)->styleSheet().contains(QStringLiteral("min-width:24px")));
        // Stretch, the buttons, stretch: the bar is centred.
        QCOMPARE(bar.layout()->count(), 4);
        // With two buttons the items are stretch 0, buttons 1 and 2, stretch 3, so the first
        // button is item 1.
        QCOMPARE(bar.layout()->itemAt(1)->widget(), buttons.at(0));
    }
};

CORVANE_TEST(TestFormBuilder)
#include "tst_formbuilder.moc"
