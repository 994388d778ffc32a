#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "widgets/commontipwdt.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

QLabel* LabelOf(CommonTipWdt& tip)
{
    return tip.findChild<QLabel*>();
}

QImage Render(CommonTipWdt& tip)
{
    QImage image(tip.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    tip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool Painted(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 0;
}

} // namespace

class TestCommonTipWdt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void sizesFollowTheText()
    {
        CommonTipWdt multi(3, true, nullptr);
        multi.SetText(QStringLiteral("In: 12\r\nOut: 7\r\nTotal: 19"));
        QCOMPARE(LabelOf(multi)->height(), 45);
        QCOMPARE(multi.height(), 60);
        QCOMPARE(multi.width(), LabelOf(multi)->width() + 15);
        QCOMPARE(LabelOf(multi)->pos(), QPoint(5, 5));

        CommonTipWdt single(0, true, nullptr);
        single.SetText(QStringLiteral("In: 12\r\nOut: 7\r\nTotal: 19"));
        QCOMPARE(LabelOf(single)->height(), 15);
        QCOMPARE(single.height(), 30);

        // "\n" alone is no line break for the box.
        CommonTipWdt plain(3, true, nullptr);
        plain.SetText(QStringLiteral("a\nb"));
        QCOMPARE(LabelOf(plain)->height(), 15);
    }

    void emptyTextKeepsTheSize()
    {
        CommonTipWdt tip(0, true, nullptr);
        tip.SetText(QStringLiteral("42"));
        const QSize size = tip.size();
        QVERIFY(!LabelOf(tip)->isHidden());
        tip.SetText(QString());
        QVERIFY(LabelOf(tip)->isHidden());
        QCOMPARE(tip.size(), size);
    }

    // The slider's tip is built without text; a later text shows it.
    void textShowsAfterShowTextOff()
    {
        CommonTipWdt tip(0, false, nullptr);
        tip.SetShowText(false);
        tip.SetText(QStringLiteral("57"));
        QVERIFY(!LabelOf(tip)->isHidden());
        QCOMPARE(LabelOf(tip)->text(), QStringLiteral("57"));
    }

    // The bubble is the label plus a 5-pixel margin; the arrows hang below it
    // (for a 100 x 15 label: type 0 from x 52 to 58 on row 24 with its tip at
    // (55, 30), type 1 from x 15 to 25 with its tip at (20, 29)).
    void bubbleAndArrows()
    {
        const QString text = QStringLiteral("0123456789 abc");
        CommonTipWdt centre(0, true, nullptr);
        centre.SetText(text);
        const int w = LabelOf(centre)->width();
        QCOMPARE(LabelOf(centre)->height(), 15);
        QCOMPARE(centre.size(), QSize(w + 15, 30));
        QImage image = Render(centre);
        const QColor border(StyleSheet::GetInstance()->GetStyle(STYLE_TIP_BORDER));
        QCOMPARE(QColor(image.pixel(0, 10)), border); // the bubble's left edge
        // A 1-pixel outline is drawn right of and below the mathematical
        // rectangle: the right edge lands on column w + 10.
        QCOMPARE(QColor(image.pixel(w + 10, 10)), border);
        QVERIFY(!Painted(image, w + 12, 10));
        const int middle = (w + 10) / 2;
        QVERIFY(Painted(image, middle, 28));
        QVERIFY(Painted(image, middle, 26));
        QVERIFY(!Painted(image, middle - 5, 26));
        QVERIFY(!Painted(image, middle + 5, 26));
        QVERIFY(!Painted(image, 20, 27));

        CommonTipWdt left(1, true, nullptr);
        left.SetText(text);
        image = Render(left);
        QVERIFY(Painted(image, 20, 28));
        QVERIFY(Painted(image, 20, 26));
        QVERIFY(!Painted(image, 13, 26));
        QVERIFY(!Painted(image, 27, 26));
        if (middle > 30)
            QVERIFY(!Painted(image, middle, 27));

        CommonTipWdt none(3, true, nullptr);
        none.SetText(text);
        image = Render(none);
        QCOMPARE(none.size(), QSize(w + 15, 30));
        for (int x = 0; x < none.width(); ++x)
            QVERIFY(!Painted(image, x, 26));
    }

    void mouseEnteringHidesIt()
    {
        CommonTipWdt tip(0, false, nullptr);
        tip.SetText(QStringLiteral("12"));
        tip.show();
        QVERIFY(tip.isVisible());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&tip, &enter);
        QVERIFY(!tip.isVisible());
    }
};

CORVANE_TEST(TestCommonTipWdt)
#include "tst_commontipwdt.moc"
