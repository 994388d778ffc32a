#include "testenv.h"
#include "testmain.h"

#include "widgets/commontipwdt.h"
#include "widgets/sliderdisplay.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

namespace {

CommonTipWdt* TipOf(SliderDisplay&)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (CommonTipWdt* tip = qobject_cast<CommonTipWdt*>(w))
            return tip;
    return nullptr;
}

QPoint HandleCentre(QSlider& slider)
{
    QStyleOptionSlider opt;
    opt.initFrom(&slider);
    opt.orientation = slider.orientation();
    opt.minimum = slider.minimum();
    opt.maximum = slider.maximum();
    opt.sliderPosition = slider.sliderPosition();
    opt.sliderValue = slider.value();
    return slider.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &slider).center();
}

int ExpectedX(QSlider& slider, const QString& text)
{
    const int range = slider.maximum() - slider.minimum();
    const int offset = range == 0 ? 0 : (slider.value() - slider.minimum()) * slider.width() / range;
    return slider.mapToGlobal(QPoint(0, 0)).x() + offset - (slider.fontMetrics().horizontalAdvance(text) + 20) / 2;
}

} // namespace

// The value tip above a held slider handle; the wheel-proof image slider.
class TestSliderDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void tipFollowsTheHeldHandle()
    {
        QWidget host;
        SliderDisplay* slider = new SliderDisplay(&host);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setGeometry(20, 80, 200, 24);
        host.resize(300, 150);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        CommonTipWdt* tip = TipOf(*slider);
        QVERIFY(tip);
        QVERIFY(tip->isHidden());

        // Not pressed: no tip.
        slider->setValue(40);
        QVERIFY(tip->isHidden());

        QTest::mousePress(slider, Qt::LeftButton, {}, HandleCentre(*slider));
        QVERIFY(!tip->isHidden());
        const QString shown = tip->findChild<QLabel*>()->text();
        QCOMPARE(shown, QString::number(slider->value()));
        QCOMPARE(tip->pos(), QPoint(ExpectedX(*slider, shown), slider->mapToGlobal(QPoint(0, 0)).y() - 40));

        slider->setValue(75);
        QCOMPARE(tip->findChild<QLabel*>()->text(), QStringLiteral("75"));
        QCOMPARE(tip->x(), ExpectedX(*slider, QStringLiteral("75")));

        QTest::mouseRelease(slider, Qt::LeftButton, {}, HandleCentre(*slider));
        QVERIFY(tip->isHidden());
    }

    void switchedOffShowsNothing()
    {
        QWidget host;
        SliderDisplay* slider = new SliderDisplay(&host, false);
        slider->setOrientation(Qt::Horizontal);
        slider->setGeometry(0, 50, 200, 24);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mousePress(slider, Qt::LeftButton, {}, HandleCentre(*slider));
        QVERIFY(TipOf(*slider)->isHidden());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, HandleCentre(*slider));
    }

    void emptyRangeStaysAtTheLeftEdge()
    {
        QWidget host;
        SliderDisplay* slider = new SliderDisplay(&host);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(5, 5);
        slider->setGeometry(30, 60, 200, 24);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mousePress(slider, Qt::LeftButton, {}, HandleCentre(*slider));
        CommonTipWdt* tip = TipOf(*slider);
        QCOMPARE(tip->x(), slider->mapToGlobal(QPoint(0, 0)).x() - (slider->fontMetrics().horizontalAdvance(QStringLiteral("5")) + 20) / 2);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, HandleCentre(*slider));
    }

    void wheel()
    {
        QWidget host;
        ImageSlider* image = new ImageSlider(&host);
        SliderDisplay* plain = new SliderDisplay(&host);
        for (QSlider* s : {static_cast<QSlider*>(image), static_cast<QSlider*>(plain)}) {
            s->setOrientation(Qt::Horizontal);
            s->setRange(0, 100);
            s->setValue(50);
        }
        plain->move(0, 40);
        host.show();
        for (QSlider* s : {static_cast<QSlider*>(image), static_cast<QSlider*>(plain)}) {
            const QPoint at = s->rect().center();
            QWheelEvent up(at, s->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(s, &up);
        }
        QCOMPARE(image->value(), 50);
        QVERIFY(plain->value() != 50);
        QVERIFY(TipOf(*plain)->isHidden());
    }

    void tipLaysItselfOut()
    {
        CommonTipWdt lines(3, true, nullptr);
        lines.SetText(QStringLiteral("a\r\nbb\r\nccc"));
        QLabel* label = lines.findChild<QLabel*>();
        QCOMPARE(label->height(), 45);
        QCOMPARE(lines.height(), 60);
        QCOMPARE(lines.width(), label->width() + 15);

        CommonTipWdt one(0, true, nullptr);
        one.SetText(QStringLiteral("a\r\nbb\r\nccc"));
        QCOMPARE(one.findChild<QLabel*>()->height(), 15);
        const QSize size = one.size();
        one.SetText(QString());
        QVERIFY(one.findChild<QLabel*>()->isHidden());
        QCOMPARE(one.size(), size);

        CommonTipWdt off(0, false, nullptr);
        off.SetShowText(false);
        off.SetText(QStringLiteral("42"));
        QVERIFY(!off.findChild<QLabel*>()->isHidden());
        QCOMPARE(off.findChild<QLabel*>()->text(), QStringLiteral("42"));
    }
};

CORVANE_TEST(TestSliderDisplay)
#include "tst_sliderdisplay.moc"
