/*
 * Checks which picture the kit's picture buttons show as they are entered, left, checked, disabled
 * or given an open menu, and that a theme switch reloads pictures given by id. Expected pictures
 * are fetched from the style table at the moment of the check, so they follow the theme then in
 * force. Changing the table and telling the buttons are two separate steps here, and the order
 * matters: the table first, then the event. Each test ends by going back to theme 0. Further tests
 * cover the contrast of text buttons and the width that keeps a button's text whole.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/single_application.h"
#include "core/style_sheet.h"
#include "widgets/custombtn.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

#include <cmath>
#include <memory>

namespace {

// Expected and shown pictures are both taken at this one size, so their images can be compared
// directly.
const QSize kPic(24, 24);

// Goes through QIcon, as the buttons' pictures do, so both sides are scaled in the same way.
QImage Picture(const QString& path)
{
    return QIcon(path).pixmap(kPic).toImage();
}

// Looks the path up at each call, so the same id can give another picture after a theme change. A
// picture needed from before a switch must be fetched before it.
QImage PictureOf(int nId)
{
    return Picture(StyleSheet::GetInstance()->GetStyle(nId));
}

// Which of the three icons the button shows: each holds its picture in its
// own mode only.
QString ShownIcon(const QPushButton& btn)
{
    // Exactly one mode is expected to hold a picture. Asking for a pixmap would not tell which,
    // because QIcon makes one for a missing mode out of another, so the available sizes are asked
    // for instead.
    const QIcon icon = btn.icon();
    if (!icon.availableSizes(QIcon::Normal).isEmpty())
        return QStringLiteral("normal");
    if (!icon.availableSizes(QIcon::Active).isEmpty())
        return QStringLiteral("active");
    if (!icon.availableSizes(QIcon::Disabled).isEmpty())
        return QStringLiteral("disabled");
    return QStringLiteral("none");
}

// WCAG contrast of two colours: 1 (same) to 21 (black on white).
double Contrast(QColor a, QColor b)
{
    const auto lum = [](QColor c) {
        // Undoes the sRGB curve, so that the weights below apply to linear light.
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double x = lum(a), y = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. For black on
    // white this is (1 + 0.05) / (0 + 0.05) = 21, and the added 0.05 keeps the divisor above zero.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The strongest contrast between the button's face (taken beside the text)
// and any pixel of its text.
double TextContrast(QPushButton& btn)
{
    const QImage image = btn.grab().toImage();
    // Six pixels in from the left edge lies past the border and, with the loops starting at 12,
    // before the area searched for text.
    const QColor face = image.pixelColor(6, image.height() / 2);
    // Starts at the lowest ratio there is. The maximum is what counts, because the smoothed edges
    // of letters blend into the face and would pull an average down.
    double best = 1;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 12; x < image.width() - 12; ++x)
            best = std::max(best, Contrast(face, image.pixelColor(x, y)));
    return best;
}

QImage ShownPicture(const QPushButton& btn)
{
    const QIcon icon = btn.icon();
    // Takes the pixmap in the mode that really holds a picture, so that QIcon does not return one
    // it derived for another mode. The image is null when no mode has any.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled})
        if (!icon.availableSizes(mode).isEmpty())
            return icon.pixmap(kPic, mode).toImage();
    return QImage();
}

// sendEvent handles the event before it returns, so the button's picture can be checked on the
// next line.
void Send(QWidget* w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

void SetTheme(int n)
{
    // Stores the theme in the service's configuration and then has the style table read again.
    // Buttons already made are not told, so they keep their pictures until the event sent by
    // SwitchTheme.
    SVC_VERIFY(CServiceManager::GetInstance()->SetSysConfig(1100, &n));
    StyleSheet::GetInstance()->InitStyle();
}

// What the main window does after the user picked the other skin.
void SwitchTheme(int n)
{
    // The table must hold the new theme before the event goes out: a button reloading on the event
    // would otherwise fetch its old picture again.
    SetTheme(n);
    QCOMPARE(CServiceManager::GetInstance()->ReportEvent(CEventBean(134, 0, 0, -1)), 0);
    QVERIFY(SimControl::WaitIdle(5000));
    // WaitIdle covers the service's side. Work it has queued for this thread runs only here, so
    // without this step a check could come before the reload.
    QCoreApplication::processEvents();
}

} // namespace

// Picture buttons: which picture shows in which state, the size of the
// transparent button, and the reload on a theme switch.
class TestCustomBtn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SetTheme(0);
    }

    // Several tests leave the dark theme set, and the next one expects to start from theme 0.
    void cleanup() { SetTheme(0); }

    void sameIdInAllStates()
    {
        CustomIconBtn btn(nullptr);
        btn.SetIconIds(12, 671, 671);
        const QImage twelve = PictureOf(12);
        QVERIFY(!twelve.isNull());
        QCOMPARE(ShownPicture(btn), twelve);
        // The active and disabled ids are 671 here. The button changes to the active mode all the
        // same, but shows the normal picture in it.
        Send(&btn, QEvent::Enter);
        QCOMPARE(ShownIcon(btn), QStringLiteral("active"));
        QCOMPARE(ShownPicture(btn), twelve);
    }

    // A button given no disabled picture of its own shows its normal one
    // faded when disabled, in both skins and after a switch: an action
    // closed (an unread list, no selection) looks closed.
    void noDisabledPictureShowsTheNormalOneFaded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("theme");
        // Five kinds in two themes make ten rows. The kinds ending in "file" are given a path, the
        // others style ids, and the test tells them apart by these words.
        for (const char* kind : {"icon", "icon by file", "picture", "transparent", "transparent by file"})
            for (int theme : {0, 1})
                QTest::addRow("%s, %s", kind, theme == 0 ? "light" : "dark") << QString::fromLatin1(kind) << theme;
    }
    void noDisabledPictureShowsTheNormalOneFaded()
    {
        QFETCH(QString, kind);
        QFETCH(int, theme);
        // Starts from the opposite theme, so that the switch further down is a real change in both
        // rows.
        SetTheme(theme == 0 ? 1 : 0);
        const int normalId = 579; // the e-map's Edit
        // This path belongs to the starting theme. For the file kinds it is also the expected
        // picture after the switch.
        const QString file = StyleSheet::GetInstance()->GetStyle(normalId);
        std::unique_ptr<QPushButton> btn;
        if (kind.startsWith(QLatin1String("icon"))) {
            // The typed pointer is kept beside the owning one because the calls that set pictures
            // do not belong to QPushButton.
            auto* icon = new CustomIconBtn(nullptr);
            btn.reset(icon);
            if (kind.endsWith(QLatin1String("file")))
                icon->SetIconFiles(file, QString(), QString());
            else
                icon->SetIconIds(normalId, 580, 671);
        } else {
            auto* picture = kind == QLatin1String("picture") ? new CustomPicBtn(nullptr) : new CustomTranPicBtn(nullptr);
            btn.reset(picture);
            // Ids go to the transparent button through a pointer of its own class, so that the
            // call is resolved there and not in the class it derives from.
            if (kind.endsWith(QLatin1String("file")))
                picture->SetIconFiles(file, QString(), QString());
            else if (auto* transparent = qobject_cast<CustomTranPicBtn*>(picture))
                transparent->SetIconIds(normalId, 580, 671);
            else
                picture->SetIconIds(normalId, 580, 671);
        }
        // Disabled before the switch, so the reload has to make the faded picture anew as well,
        // not only the normal one.
        btn->setEnabled(false);
        // Pictures given by style id follow the switch; by file they stay.
        SwitchTheme(theme);
        const QImage normal = kind.endsWith(QLatin1String("file")) ? Picture(file) : PictureOf(normalId);
        QVERIFY(!normal.isNull());
        // This format keeps colour apart from opacity, so a faded pixel can be compared with the
        // full one channel by channel.
        const QImage shown = btn->icon().pixmap(kPic, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), normal.size());
        // The same glyph in the same colour, about 0.4 as opaque.
        double normalInk = 0, shownInk = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const QColor n = normal.pixelColor(x, y), d = shown.pixelColor(x, y);
                // Sums the opacity of all pixels, partly transparent edges included, to compare
                // how much of each picture is there.
                normalInk += n.alphaF();
                shownInk += d.alphaF();
                // Colour is compared only where the normal picture is fully opaque, since faint
                // pixels lose precision in their channels. Such a pixel must come out at 255 * 0.4
                // = 102, give or take 2.
                if (n.alpha() == 255)
                    QVERIFY2(std::abs(d.red() - n.red()) <= 2 && std::abs(d.green() - n.green()) <= 2 && std::abs(d.blue() - n.blue()) <= 2
                                 && std::abs(d.alpha() - 102) <= 2,
                             qPrintable(QStringLiteral("%1,%2: %3 over %4").arg(x).arg(y).arg(d.name(QColor::HexArgb), n.name(QColor::HexArgb))));
            }
        // An almost blank picture would make the ratio below meaningless and let it pass by
        // chance.
        QVERIFY(normalInk > 10);
        QVERIFY2(std::abs(shownInk / normalInk - 0.4) < 0.02, qPrintable(QString::number(shownInk / normalInk)));
        // Enabled again, the picture is whole.
        btn->setEnabled(true);
        QCOMPARE(ShownPicture(*btn), normal);
    }

    void iconFollowsState_data()
    {
        QTest::addColumn<bool>("checked");
        // Words separated by spaces, carried out in order. A menu step calls the button's slot
        // directly, without a menu.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("shown");

        QTest::newRow("enter") << false << "enter"
                               << "active";
        QTest::newRow("unchecked leaves") << false << "enter leave"
                                          << "normal";
        QTest::newRow("checked leaves") << true << "enter leave"
                                        << "active";
        // While the menu is open, leaving the button does not end the active look. The next rows
        // show that closing the menu does, unless the button is checked.
        QTest::newRow("menu open, leaves") << false << "enter menu leave"
                                           << "active";
        QTest::newRow("menu closes") << false << "enter menu leave unmenu"
                                     << "normal";
        QTest::newRow("menu closes, checked") << true << "enter menu leave unmenu"
                                              << "active";
        QTest::newRow("disabled") << false << "disable"
                                  << "disabled";
        QTest::newRow("disabled ignores enter") << false << "disable enter"
                                                << "disabled";
        // Enabling works the picture out again from the checked state and does not simply go back
        // to the normal one.
        QTest::newRow("enabled again, checked") << true << "disable enable"
                                                << "active";
        QTest::newRow("enabled again") << false << "disable enable"
                                       << "normal";
        QTest::newRow("toggled on") << false << "check"
                                    << "active";
        QTest::newRow("toggled off") << true << "uncheck"
                                     << "normal";
    }

    void iconFollowsState()
    {
        QFETCH(bool, checked);
        QFETCH(QString, steps);
        CustomIconBtn btn(nullptr);
        btn.setCheckable(true);
        // Checked before the pictures are given, so the very first picture must already follow the
        // checked state.
        btn.setChecked(checked);
        btn.SetIconIds(12, 13, 14);
        QCOMPARE(ShownIcon(btn), checked ? QStringLiteral("active") : QStringLiteral("normal"));
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("enter"))
                Send(&btn, QEvent::Enter);
            else if (step == QLatin1String("leave"))
                Send(&btn, QEvent::Leave);
            else if (step == QLatin1String("menu"))
                btn.slotShowMenu();
            else if (step == QLatin1String("unmenu"))
                btn.slotHideMenu();
            else if (step == QLatin1String("disable"))
                btn.setEnabled(false);
            else if (step == QLatin1String("enable"))
                btn.setEnabled(true);
            else if (step == QLatin1String("check"))
                btn.setChecked(true);
            else if (step == QLatin1String("uncheck"))
                btn.setChecked(false);
        }
        QTEST(ShownIcon(btn), "shown");
        // Turns the mode shown into the id given for it. This way the picture itself is compared
        // too: the right mode holding the wrong picture would fail here.
        const int id = ShownIcon(btn) == QLatin1String("normal") ? 12 : ShownIcon(btn) == QLatin1String("active") ? 13
                                                                                                                  : 14;
        QCOMPARE(ShownPicture(btn), PictureOf(id));
    }

    // Text buttons keep a readable text at rest, under the mouse and
    // pressed, in both skins: the blue main buttons ("Search", "Next"), and a
    // secondary button while it is its dialog's default, the look a dialog's
    // button takes once it has had the focus ("Combine" after a click).
    void textButtonReadableInEveryState_data()
    {
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("state");
        const char* states[] = {"rest", "hover", "pressed"};
        // Two kinds of button, two themes and three states give twelve rows.
        for (bool secondary : {false, true})
            for (int theme : {0, 1})
                for (int state = 0; state < 3; ++state)
                    QTest::addRow("%s, %s, %s", secondary ? "default secondary" : "main", theme == 0 ? "light" : "dark",
                                  states[state])
                        << secondary << theme << state;
    }
    void textButtonReadableInEveryState()
    {
        QFETCH(bool, secondary);
        QFETCH(int, theme);
        QFETCH(int, state);
        SetTheme(theme);
        // Loaded after the theme is set, because the sheet is expected in the colours of that
        // theme.
        SingleApplication::LoadStyleSheet();
        // A default button has its meaning within a dialog, so the button is given one as its
        // parent.
        QDialog dialog;
        QPushButton* btn = secondary ? static_cast<QPushButton*>(new CustomComBtn(&dialog)) : new CustomMainBtn(&dialog);
        btn->setText(secondary ? QStringLiteral("Combine") : QStringLiteral("Search"));
        btn->resize(90, 30);
        if (secondary)
            btn->setDefault(true);
        // The style takes the hover look from this attribute, so no real pointer has to be moved.
        if (state == 1)
            btn->setAttribute(Qt::WA_UnderMouse);
        // Shows the pressed look without a click, and so without running anything tied to one.
        if (state == 2)
            btn->setDown(true);
        // A pressed button flashes a lighter face; its text still stands out.
        const double least = state == 2 ? 2.0 : 3.0;
        QVERIFY2(TextContrast(*btn) >= least, qPrintable(QString::number(TextContrast(*btn))));
        // The sheet applies to the whole application and would otherwise change the sizes and
        // looks seen by later tests.
        qApp->setStyleSheet(QString());
    }

    void menuSignalsDriveTheFlag()
    {
        CustomIconBtn btn(nullptr);
        btn.SetIconIds(566, 567, 671);
        QMenu menu;
        btn.setMenu(&menu);
        // The text form of connect is resolved at run time, so these slots must stay declared as
        // slots under exactly these names.
        connect(&menu, SIGNAL(aboutToShow()), &btn, SLOT(slotShowMenu()));
        connect(&menu, SIGNAL(aboutToHide()), &btn, SLOT(slotHideMenu()));
        Send(&btn, QEvent::Enter);
        // Emitted by hand: no menu opens, and only the flag behind the two slots is put to the
        // test.
        emit menu.aboutToShow();
        // The pointer leaves while the menu counts as open, so the active picture has to stay
        // until the menu closes.
        Send(&btn, QEvent::Leave);
        QCOMPARE(ShownPicture(btn), PictureOf(567));
        emit menu.aboutToHide();
        QCOMPARE(ShownPicture(btn), PictureOf(566));
    }

    void picButtonHasNoCheckedState()
    {
        CustomPicBtn btn(nullptr);
        btn.setCheckable(true);
        btn.SetIconIds(12, 13, 14);
        btn.setChecked(true);
        // Unlike CustomIconBtn, this class does not show being checked: only the pointer and being
        // disabled change its picture.
        QCOMPARE(ShownIcon(btn), QStringLiteral("normal"));
        Send(&btn, QEvent::Enter);
        QCOMPARE(ShownIcon(btn), QStringLiteral("active"));
        Send(&btn, QEvent::Leave);
        QCOMPARE(ShownIcon(btn), QStringLiteral("normal"));
        btn.setEnabled(false);
        QCOMPARE(ShownIcon(btn), QStringLiteral("disabled"));
    }

    // The pointer goes to the menu and the menu closes: no leave event
    // reaches the button, yet its hover look must end.
    void hoverEndsWhenItsMenuClosesElsewhere_data()
    {
        QTest::addColumn<bool>("pointerBack");
        QTest::newRow("pointer over the menu") << false;
        QTest::newRow("pointer back on the button") << true;
    }
    void hoverEndsWhenItsMenuClosesElsewhere()
    {
        QFETCH(bool, pointerBack);
        QWidget window;
        window.resize(300, 200);
        auto* btn = new CustomPicBtn(&window);
        btn->setGeometry(10, 10, 24, 24);
        btn->SetIconIds(12, 13, 14);
        QMenu menu;
        menu.addAction(QStringLiteral("Light Theme"));
        btn->setMenu(&menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCursor::setPos(btn->mapToGlobal(QPoint(5, 5)));
        // Sets the hover state by hand along with the pointer, so the test does not depend on the
        // platform delivering an enter event.
        btn->setAttribute(Qt::WA_UnderMouse, true);
        Send(btn, QEvent::Enter);
        QCOMPARE(ShownIcon(*btn), QStringLiteral("active"));
        // Started before the press, because the press opens the menu in an event loop of its own
        // and does not return until the menu is closed. The timer fires inside that loop.
        QTimer::singleShot(50, &menu, [&]() {
            // The pointer is moved before the menu closes, since its place at that moment decides
            // whether the hover look stays.
            QCursor::setPos(pointerBack ? btn->mapToGlobal(QPoint(5, 5)) : menu.geometry().center());
            menu.close();
        });
        QTest::mousePress(btn, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(btn, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The attribute must be put right along with the picture, as the style also draws from it.
        QCOMPARE(btn->testAttribute(Qt::WA_UnderMouse), pointerBack);
        QCOMPARE(ShownIcon(*btn), pointerBack ? QStringLiteral("active") : QStringLiteral("normal"));
    }

    void transparentButtonTakesItsPictureSize()
    {
        CustomTranPicBtn btn(nullptr);
        const QSize before = btn.size();
        btn.SetIconIds(671, 671, 671);
        // With 671 for all three ids there is no picture to take a size from, so the button keeps
        // the one it had.
        QCOMPARE(btn.size(), before);

        // Loaded as a plain pixmap to get the picture's own size, not one scaled for an icon. The
        // check after it rules out a missing file, whose size would be zero.
        const QSize size = QPixmap(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_ADD_AREA)).size();
        QVERIFY(size.width() > 0 && size.height() > 0);
        btn.SetIconIds(566, 567, 671);
        QCOMPARE(btn.size(), size);
        // Equal minimum and maximum sizes fix the button, so a layout can neither stretch nor
        // squeeze it.
        QCOMPARE(btn.minimumSize(), size);
        QCOMPARE(btn.maximumSize(), size);
        QCOMPARE(btn.iconSize(), size);
    }

    void themeSwitchReloadsPicturesById()
    {
        std::unique_ptr<CustomIconBtn> iconBtn(new CustomIconBtn(nullptr));
        iconBtn->setCheckable(true);
        // Checked, so after the switch the active picture, id 13, is the one that must have been
        // reloaded.
        iconBtn->setChecked(true);
        iconBtn->SetIconIds(12, 13, 14);
        std::unique_ptr<CustomPicBtn> picBtn(new CustomPicBtn(nullptr));
        picBtn->SetIconIds(566, 567, 671);
        std::unique_ptr<CustomIconBtn> fileBtn(new CustomIconBtn(nullptr));
        const QString whiteFile = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_ADD);
        fileBtn->SetIconFiles(whiteFile, QString(), QString());
        QCOMPARE(ShownPicture(*fileBtn), Picture(whiteFile));
        // A button gone before the switch must not be called.
        delete new CustomIconBtn(nullptr);

        // Kept from before the switch. If both themes had the same picture, the checks that follow
        // could not show a reload, so the two are first compared with each other.
        const QImage white13 = PictureOf(13);
        SwitchTheme(1);
        QVERIFY(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_ADD_ACTIVE).startsWith(QLatin1String(":/picblack/")));
        QVERIFY(PictureOf(13) != white13);
        QCOMPARE(ShownPicture(*iconBtn), PictureOf(13));
        QCOMPARE(ShownPicture(*picBtn), PictureOf(566));
        // Pictures given only as files have no id to reload: they stay.
        QCOMPARE(ShownPicture(*fileBtn), Picture(whiteFile));
    }

    void otherEventsOfTheGroupChangeNothing()
    {
        CustomIconBtn btn(nullptr);
        btn.SetIconIds(12, 13, 14);
        // Taken under theme 0, to be compared after the table has changed.
        const QImage white = ShownPicture(btn);
        // Changes the table without telling the button. Should it reload on the event below, it
        // would pick up the dark picture and no longer match.
        SetTheme(1);
        SimControl::RaiseEvent(36, CEventBean(135, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QCOMPARE(ShownPicture(btn), white);
    }

    // A text button between stretching neighbours, its window at its
    // smallest: the sheet's minimum width for text buttons must not cut its
    // text, nor after the sheet is applied again (a skin change) and the text
    // grows (a language change).
    void keptTextWidthHoldsItsTextAtTheSmallest()
    {
        // Kept so that the application's own sheet can be put back at the end.
        const QString sheet = qApp->styleSheet();
        // A minimum width in a sheet takes the place of the one Qt works out from the text, so a
        // layout may squeeze a matching button down to about 40 pixels plus padding.
        qApp->setStyleSheet(QStringLiteral(".QPushButton[text][maximumWidth=\"16777215\"] { min-width: 40px; padding: 1px 10px; }"));
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        // The lists on both sides take all the spare width, which leaves the buttons no more than
        // they insist on.
        row->addWidget(new QListWidget(&window), 1);
        auto* kept = new QPushButton(QStringLiteral("Import Selected Cameras"), &window);
        auto* plain = new QPushButton(QStringLiteral("Import Selected Cameras"), &window);
        row->addWidget(kept);
        row->addWidget(plain);
        row->addWidget(new QListWidget(&window), 1);
        // Only this button is protected. Its twin with the same text shows what the sheet does
        // otherwise.
        KeepTextWidth(kept);
        window.show();
        auto textFits = [](QPushButton* b) {
            // The 20 is the padding of 10 pixels on either side from the sheet above.
            return b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 20;
        };
        auto smallest = [&window] {
            // Pending style and layout work is done first, so the minimum size is up to date. The
            // second pass then applies the new size to the buttons.
            QCoreApplication::processEvents();
            window.resize(window.minimumSizeHint());
            QCoreApplication::processEvents();
        };
        smallest();
        QVERIFY(!textFits(plain)); // the fault the keeper mends
        QVERIFY(textFits(kept));
        // The added space changes no rule but makes the text of the sheet different, so it is
        // applied again and sets its minimum width once more.
        qApp->setStyleSheet(qApp->styleSheet() + QLatin1Char(' '));
        smallest();
        QVERIFY(textFits(kept));
        kept->setText(QStringLiteral("Import Every Selected Camera Now"));
        QEvent language(QEvent::LanguageChange);
        // Sent after the longer text is in place, as in a language change, so the width is worked
        // out from the new text.
        QApplication::sendEvent(kept, &language);
        smallest();
        QVERIFY(textFits(kept));
        qApp->setStyleSheet(sheet);
    }
};

CORVANE_TEST(TestCustomBtn)
#include "tst_custombtn.moc"
