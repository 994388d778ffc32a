// The main window's logo and the About dialog's mark come from the program's
// folder, wherever the client was started from.

#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "login/aboutdlg.h"
#include "mainwindow/frametitle.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

#include <memory>

namespace {

// Colours the button paints over a plain background: one when its picture
// did not load.
int Colours(QWidget* button)
{
    QImage image(button->size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Without the fill, leftover memory would count as
    // colours and a missing picture could pass.
    image.fill(Qt::transparent);
    button->render(&image);
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    // A button painted in one flat colour gives 1, and one with no area gives 0; the caller asks
    // for more than 1.
    return seen.size();
}

} // namespace

class TestProgramPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Done before any case builds its widget.
        StyleSheet::GetInstance()->InitStyle();
    }

    void logosFromAnyCurrentFolder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("main window's logo") << "title"
                                            << "mainBtn_3";
        QTest::newRow("About dialog's mark") << "about"
                                             << "pushButton";
    }
    void logosFromAnyCurrentFolder()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        // The current folder belongs to the whole process, so it is kept here to be put back.
        const QString program = QDir::currentPath();
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        std::unique_ptr<QWidget> widget;
        // Built only after the switch to an empty folder, so a picture path relative to the
        // current folder would find nothing there.
        if (window == QLatin1String("title"))
            widget.reset(new FrameTitle);
        else
            widget.reset(new AboutDlg(nullptr));
        widget->show();
        // Shown first, so the button has its laid-out size when Colours makes an image to match.
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        auto* logo = widget->findChild<QPushButton*>(button);
        QVERIFY(logo);
        const int colours = Colours(logo);
        // Put back before the colours are judged, because a failing QVERIFY2 returns at once.
        QVERIFY(QDir::setCurrent(program));
        QVERIFY2(colours > 1, "the picture did not load");
    }
};

CORVANE_TEST(TestProgramPictures)
#include "tst_programpictures.moc"
