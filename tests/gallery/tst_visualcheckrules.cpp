// Rules of the visual check on small windows made to show one fault each:
// the check must see the fault and must stay quiet once it is mended.

#include "visualcheck.h"

#include "testmain.h"

#include "widgets/videoctrlpanelbtn.h"
#include "framework/dialogex.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

#include <algorithm>

namespace {

// Paints every row in one colour over its full width, as the resource trees do.
class FilledRows : public QStyledItemDelegate
{
public:
    // The parent owns the delegate and deletes it.
    explicit FilledRows(const QColor& fill, QObject* parent) : QStyledItemDelegate(parent), m_fill(fill) {}
    // The base class paint is not called, so selection, hover and icons are not drawn: a row is
    // one flat colour with its text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, m_fill);
        // Drawn after the fill, which would otherwise cover it; only the left edge moves in, by 4
        // pixels.
        painter->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter, index.data().toString());
    }

private:
    QColor m_fill;
};

// Matches part of a fault's text, so other faults in the list do not matter and an empty list
// gives false.
bool Mentions(const QStringList& faults, const QString& text)
{
    return std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.contains(text); });
}

} // namespace

class TestVisualCheckRules : public QObject
{
    Q_OBJECT
private slots:
    // The rows are filled #F5F5F5 and the view is 300 pixels high, so three short rows leave an
    // empty part below them. It shows as a step in colour with #FFFFFF and blends in with #F5F5F5.
    void rowsEndingOverAnotherColour_data()
    {
        QTest::addColumn<QString>("viewColour");
        QTest::addColumn<bool>("fault");
        QTest::newRow("white view under grey rows") << QStringLiteral("#FFFFFF") << true;
        QTest::newRow("view in the rows' colour") << QStringLiteral("#F5F5F5") << false;
    }
    void rowsEndingOverAnotherColour()
    {
        QFETCH(QString, viewColour);
        QFETCH(bool, fault);
        QStandardItemModel model;
        for (const char* name : {"Building A", "Building B", "Parking"})
            model.appendRow(new QStandardItem(QString::fromLatin1(name)));
        QTreeView view;
        view.setHeaderHidden(true);
        view.setModel(&model);
        // A view does not take ownership of its delegate, hence the view as parent.
        view.setItemDelegate(new FilledRows(QColor(0xF5, 0xF5, 0xF5), &view));
        view.setStyleSheet(QStringLiteral("QTreeView { background-color: %1; border: none; }").arg(viewColour));
        view.resize(220, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QStringList faults = VisualCheck::Check(&view, QString());
        // The colour is in lower case, as QColor::name() writes it. If the check's wording
        // changes, the first data row fails but the second still passes, as it expects no match.
        QCOMPARE(Mentions(faults, QStringLiteral("rows filled #f5f5f5 end over an empty part of")), fault);
    }

    // A picture button whose picture the sheet does not give is a blank box.
    void pictureButtonWithoutPicture_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("fault");
        QTest::newRow("no picture") << QStringLiteral("QPushButton { border: 1px solid #E1E1E1; background: #FFFFFF; }") << true;
        // %1 stands for the picture's path, known only once the test has made its temporary
        // folder.
        QTest::newRow("picture") << QStringLiteral("QPushButton { border: none; image: url(%1); }") << false;
    }
    void pictureButtonWithoutPicture()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, fault);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage picture(16, 16, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared before the 8 x 8 dark square is
        // painted in its middle.
        picture.fill(Qt::transparent);
        // The temporary painter ends with this statement, so the image is complete before it is
        // saved.
        QPainter(&picture).fillRect(4, 4, 8, 8, QColor(0x33, 0x33, 0x33));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("layout.png"))));
        // The sheet without a picture has no %1, and QString::arg would warn about the missing
        // place marker.
        if (sheet.contains(QLatin1String("%1")))
            sheet = sheet.arg(dir.filePath(QStringLiteral("layout.png")));
        QWidget bar;
        bar.setStyleSheet(QStringLiteral("QWidget { background: #FFFFFF; }"));
        auto* button = new VideoCtrlPanelBtn(&bar);
        // The expected fault names the button by this object name.
        button->setObjectName(QStringLiteral("btnLayout"));
        button->setStyleSheet(sheet);
        button->setGeometry(10, 10, 24, 24);
        bar.resize(100, 44);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(Mentions(VisualCheck::Check(&bar, QString()), QStringLiteral("btnLayout (VideoCtrlPanelBtn): a button that shows nothing")), fault);
    }

    // Both dialogs have the same size, so the title alone decides whether the fault appears.
    void titleBarWithoutTitle()
    {
        DialogEx untitled;
        untitled.resize(300, 200);
        untitled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&untitled));
        QVERIFY(Mentions(VisualCheck::Check(&untitled, QString()), QStringLiteral("a title bar with no title")));

        DialogEx titled;
        titled.setWindowTitle(QStringLiteral("Download Recording"));
        titled.resize(300, 200);
        titled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&titled));
        QVERIFY(!Mentions(VisualCheck::Check(&titled, QString()), QStringLiteral("a title bar with no title")));
    }

    // The screenshot program's help says how it is used and writes nothing,
    // nor does it start on an option it does not know.
    void galleryHelpWritesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("usageOnStdout");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << true;
        // Help wins even after a folder argument, and that folder must not be made.
        QTest::newRow("-h after a folder") << QStringList{QStringLiteral("shots"), QStringLiteral("-h")} << 0 << true;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("shots"), QStringLiteral("--bogus")} << 2 << false;
    }
    void galleryHelpWritesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(bool, usageOnStdout);
        QTemporaryDir cwd;
        QProcess gallery;
        gallery.setWorkingDirectory(cwd.path());
        // The program is looked for beside this test's own executable; if it cannot start, the
        // wait below fails.
        gallery.start(QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-gallery"), args);
        QVERIFY(gallery.waitForFinished(30000));
        // Checked first, since the exit code means nothing after a crash.
        QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
        QCOMPARE(gallery.exitCode(), exitCode);
        // Help asked for belongs on standard output, the usage after a wrong option on standard
        // error.
        const QByteArray out = usageOnStdout ? gallery.readAllStandardOutput() : gallery.readAllStandardError();
        QVERIFY2(out.contains("Usage: corvane-gallery"), out.constData());
        // The working folder started empty, so any entry, hidden ones included, was written by the
        // program.
        QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

CORVANE_TEST(TestVisualCheckRules)
#include "tst_visualcheckrules.moc"
