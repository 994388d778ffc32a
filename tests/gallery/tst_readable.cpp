// What a user reads stands out from what it is drawn on, in both skins, as
// the X server shows it: the texts of the vehicle alarm details, the icon
// and text of a toolbar button under the pointer, and the default button of
// a question, which looks like one and is what Enter presses. Contrast is
// measured as the Web's accessibility guidelines do (relative luminance);
// 3:1 is their least for large text and for the parts of a control.

#include "gallery.h"

#include "testmain.h"

#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>

namespace {

const double kLeastContrast = 3.0;
// Their least for text of the ordinary size.
const double kLeastBodyContrast = 4.5;
// A thin icon's lines are smoothed into what is behind them: its most
// standing-out pixel is a little short of its colour.
const double kLeastIconContrast = 2.5;

double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the rectangle have: what the rest is drawn on.
QRgb Commonest(const QImage& image, const QRect& rect)
{
    QHash<QRgb, int> counts;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// How far the pixel that stands out most stands out from the background.
double TextContrast(const QImage& image, const QRect& rect)
{
    const QRgb background = Commonest(image, rect);
    double best = 1.0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, Contrast(image.pixel(x, y), background));
    return best;
}

// The widget as its window draws it: a widget drawn on its own has no
// background under its translucent parts.
QImage Shot(QWidget* widget)
{
    QWidget* window = widget->window();
    const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

QString Hex(QRgb c)
{
    return QColor(c).name();
}

// A button's two faces in one question, as measured.
struct Faces
{
    QRgb yes = 0;
    QRgb no = 0;
    bool yesDefault = false;
    bool noDefault = false;
};

Faces Measure(QPushButton* yes, QPushButton* no)
{
    Faces f;
    const QImage a = Shot(yes), b = Shot(no);
    // The face, inside the frame and away from the text.
    f.yes = Commonest(a, a.rect().adjusted(2, 2, -2, -2));
    f.no = Commonest(b, b.rect().adjusted(2, 2, -2, -2));
    f.yesDefault = yes->isDefault();
    f.noDefault = no->isDefault();
    return f;
}

} // namespace

class TestReadable : public QObject
{
    Q_OBJECT
private:
    static Gallery::Screen Find(const QString& name)
    {
        for (const Gallery::Screen& s : Gallery::Screens())
            if (s.name == name)
                return s;
        return Gallery::Screen();
    }
    // Puts the pointer over the widget, as the user does, and waits until
    // it knows.
    static bool Hover(QWidget* widget)
    {
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        Gallery::SettleUntil([widget] { return widget->underMouse(); }, 5000);
        Gallery::Settle();
        return widget->underMouse();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: the pointer's hover is the server's");
        QVERIFY(Gallery::StartSite());
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        Gallery::Finish();
    }
    void init() { QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight()); }

    // The details of a vehicle alarm: every caption and value stands out
    // from the panel behind it (in the dark skin it was light grey on white).
    void vehicleAlarmDetails()
    {
        const Gallery::Screen screen = Find(QStringLiteral("vehicle_alarm_records"));
        QVERIFY(screen.build);
        QStringList faults;
        for (int theme : {0, 1}) {
            Gallery::SetSkin(theme);
            GalleryShot shot = Gallery::Open(screen);
            QVERIFY(shot.window);
            auto* panel = shot.window->findChild<QWidget*>(QStringLiteral("VehicleRecordAlarmDetail"));
            QVERIFY(panel && panel->isVisible());
            const QImage image = Shot(panel);
            int measured = 0;
            for (QLabel* label : panel->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
                    continue;
                const QRect rect(label->mapTo(panel, QPoint(0, 0)), label->size());
                const double contrast = TextContrast(image, rect);
                ++measured;
                if (contrast < kLeastContrast)
                    faults << QStringLiteral("%1 \"%2\": contrast %3 on %4 [%5]")
                                  .arg(label->objectName(), label->text())
                                  .arg(contrast, 0, 'f', 2)
                                  .arg(Hex(Commonest(image, rect)), Gallery::SkinName(theme));
            }
            QVERIFY2(measured >= 10, "the panel shows no record");
            Gallery::Close(shot);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The note of a page whose read failed reads well in both skins, at the
    // size of ordinary text, in a colour of its own (not the page's text) on
    // a ground of its own (not the page's).
    void theUnreadNoteStandsOut_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("device management") << "unread_device_management";
        QTest::newRow("face library") << "unread_face_library";
        QTest::newRow("system configuration") << "unread_system_configuration_mail";
        QTest::newRow("e-map") << "unread_emap";
        QTest::newRow("map pictures") << "unread_map_pictures";
        QTest::newRow("channel tree of a dialog") << "unread_sequence_channels";
    }
    void theUnreadNoteStandsOut()
    {
        QFETCH(QString, screen);
        const Gallery::Screen found = Find(screen);
        QVERIFY2(found.build, qPrintable(screen));
        QStringList faults;
        for (int theme : {0, 1}) {
            Gallery::SetSkin(theme);
            GalleryShot shot = Gallery::Open(found);
            QVERIFY(shot.window);
            int measured = 0;
            for (QLabel* note : shot.window->findChildren<QLabel*>(QStringLiteral("lblLoadFailed"))) {
                if (!note->isVisible())
                    continue;
                ++measured;
                const QImage image = Shot(note);
                const QRgb ground = Commonest(image, image.rect());
                const double contrast = TextContrast(image, image.rect());
                const QString name = QStringLiteral("\"%1\" [%2]").arg(note->text(), Gallery::SkinName(theme));
                if (contrast < kLeastBodyContrast)
                    faults << name + QStringLiteral(": contrast %1 on %2").arg(contrast, 0, 'f', 2).arg(Hex(ground));
                // Its own ground: the one around it is the page's.
                const QImage around = Shot(note->parentWidget());
                if (Commonest(around, around.rect()) == ground)
                    faults << name + QStringLiteral(": no ground of its own, %1 as around it").arg(Hex(ground));
                const QColor text = note->palette().color(QPalette::WindowText);
                if (text.red() < text.green() + 60 || text.red() < text.blue() + 40)
                    faults << name + QStringLiteral(": its text is %1, no colour of an error").arg(text.name());
            }
            if (measured == 0)
                faults << QStringLiteral("%1: no note shown [%2]").arg(screen, Gallery::SkinName(theme));
            Gallery::Close(shot);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Under the pointer, every toolbar button of these pages keeps its icon
    // and its text visible: the icon is measured against the same button
    // drawn with an empty icon of the same size.
    void hoveredToolbarButtons_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("first"); // the text of a button to click before, or none
        QTest::newRow("cloud account") << "cloud_account"
                                       << "";
        QTest::newRow("face library") << "face_library_page"
                                      << "";
        QTest::newRow("vehicle library") << "vehicle_library_page"
                                         << "";
        QTest::newRow("device management") << "device_management"
                                           << "";
        // In a dialog: a button that had the focus there was its default.
        QTest::newRow("recording download, by time") << "record_download"
                                                     << "By Time";
    }
    void hoveredToolbarButtons()
    {
        QFETCH(QString, screen);
        QFETCH(QString, first);
        const Gallery::Screen found = Find(screen);
        QVERIFY2(found.build, qPrintable(screen));
        QStringList faults;
        for (int theme : {0, 1}) {
            Gallery::SetSkin(theme);
            GalleryShot shot = Gallery::Open(found);
            QVERIFY(shot.window);
            if (!first.isEmpty()) {
                const QList<QPushButton*> buttons = shot.window->findChildren<QPushButton*>();
                const auto it = std::find_if(buttons.begin(), buttons.end(), [&](QPushButton* b) { return b->text() == first; });
                QVERIFY2(it != buttons.end(), qPrintable(first));
                QPushButton* button = *it;
                QTest::mouseClick(button, Qt::LeftButton);
                Gallery::Settle();
            }
            QApplication::setActiveWindow(shot.window);
            int hovered = 0;
            for (CustomIconBtn* button : shot.window->findChildren<CustomIconBtn*>()) {
                if (!button->isVisible() || !button->isEnabled() || button->text().isEmpty() || button->icon().isNull())
                    continue;
                const QString name = QStringLiteral("%1 \"%2\" [%3]").arg(button->objectName(), button->text(), Gallery::SkinName(theme));
                // Clicked before, as a user does: the focus stays on it.
                button->setFocus(Qt::MouseFocusReason);
                if (!Hover(button)) {
                    faults << name + QStringLiteral(": the pointer could not be put over it");
                    continue;
                }
                ++hovered;
                const QImage withIcon = Shot(button);
                const QIcon icon = button->icon();
                QPixmap blank(button->iconSize());
                blank.fill(Qt::transparent);
                button->setIcon(QIcon(blank));
                const QImage without = Shot(button);
                button->setIcon(icon);
                double iconContrast = 1.0;
                QRect iconArea;
                for (int y = 0; y < withIcon.height(); ++y)
                    for (int x = 0; x < withIcon.width(); ++x)
                        if (withIcon.pixel(x, y) != without.pixel(x, y)) {
                            iconContrast = std::max(iconContrast, Contrast(withIcon.pixel(x, y), without.pixel(x, y)));
                            iconArea |= QRect(x, y, 1, 1);
                        }
                if (iconArea.isEmpty())
                    faults << name + QStringLiteral(": no icon drawn");
                else if (iconContrast < kLeastIconContrast)
                    faults << name + QStringLiteral(": icon contrast %1 on %2").arg(iconContrast, 0, 'f', 2).arg(Hex(Commonest(without, iconArea)));
                // The text, right of the icon.
                const QRect textArea(iconArea.isEmpty() ? 0 : iconArea.right() + 1, 0,
                                     without.width() - (iconArea.isEmpty() ? 0 : iconArea.right() + 1), without.height());
                const double textContrast = TextContrast(without, textArea);
                if (textContrast < kLeastContrast)
                    faults << name + QStringLiteral(": text contrast %1 on %2").arg(textContrast, 0, 'f', 2).arg(Hex(Commonest(without, textArea)));
            }
            QVERIFY2(hovered > 0, qPrintable(screen + QStringLiteral(": no toolbar button to hover")));
            QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
            Gallery::Close(shot);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The exit question opens with "Yes" as its default, which looks
    // unlike "No", also after "No" was clicked in an earlier question (the
    // box is shared), and Enter answers "Yes". Tabbed to "No", that looks
    // like the default and Enter answers "No": Enter does what it shows.
    void theDefaultButtonLooksLikeOneAndEnterPressesIt()
    {
        QStringList faults;
        for (int theme : {0, 1}) {
            Gallery::SetSkin(theme);
            const QString skin = Gallery::SkinName(theme);
            MyMessagBox::SetMainFrame(Gallery::Host(), Gallery::Host()->screen()->availableGeometry().width());
            Gallery::Host()->show();
            auto answer = [](std::function<void(MyMessagBox*, QPushButton*, QPushButton*)> act) {
                QTimer::singleShot(0, [act] {
                    // Open, and with the keyboard: focus moves only in the active window.
                    Gallery::SettleUntil([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
                    auto* box = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
                    if (!box)
                        return;
                    // The keyboard, as a window manager gives it: without one
                    // the host window takes it back when it is exposed.
                    QApplication::setActiveWindow(box);
                    Gallery::Settle();
                    act(box, box->findChild<QPushButton*>(QStringLiteral("btnOK")), box->findChild<QPushButton*>(QStringLiteral("btnCancel")));
                });
            };
            // An earlier question answered "No" with the mouse.
            answer([](MyMessagBox*, QPushButton*, QPushButton* no) { QTest::mouseClick(no, Qt::LeftButton); });
            if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, QStringLiteral("Delete it?")) != 0)
                faults << QStringLiteral("the earlier question was not answered No [%1]").arg(skin);

            Faces opened, tabbed;
            answer([&](MyMessagBox* box, QPushButton* yes, QPushButton* no) {
                opened = Measure(yes, no);
                QTest::keyClick(box, Qt::Key_Return);
            });
            const int enter = MyMessagBox::ShowMessage(MSGBOX_YES_NO, QStringLiteral("Exit?"));
            if (enter != 1)
                faults << QStringLiteral("Enter answered %1, not Yes [%2]").arg(enter).arg(skin);
            if (!opened.yesDefault || opened.noDefault)
                faults << QStringLiteral("Yes is not the only default when the question opens [%1]").arg(skin);
            if (Contrast(opened.yes, opened.no) < 1.5)
                faults << QStringLiteral("Yes (%1) and No (%2) look alike [%3]").arg(Hex(opened.yes), Hex(opened.no), skin);

            answer([&](MyMessagBox* box, QPushButton* yes, QPushButton* no) {
                no->setFocus(Qt::TabFocusReason);
                Gallery::Settle();
                tabbed = Measure(yes, no);
                QTest::keyClick(box, Qt::Key_Return);
            });
            const int tabbedEnter = MyMessagBox::ShowMessage(MSGBOX_YES_NO, QStringLiteral("Exit?"));
            if (tabbedEnter != 0 || !tabbed.noDefault)
                faults << QStringLiteral("tabbed to No, Enter answered %1 [%2]").arg(tabbedEnter).arg(skin);
            // The look went with the default: No now wears what Yes wore.
            if (Contrast(tabbed.no, opened.yes) > 1.2 || Contrast(tabbed.yes, tabbed.no) < 1.5)
                faults << QStringLiteral("tabbed to No, No looks %1 and Yes %2; the default looked %3 [%4]")
                              .arg(Hex(tabbed.no), Hex(tabbed.yes), Hex(opened.yes), skin);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

CORVANE_TEST(TestReadable)
#include "tst_readable.moc"
