/*
 * Checks how ThemeFiles fills colour placeholders into style sheets and SVG pictures, and how
 * SingleApplication prepares the theme when the disk is full. The tests write small sources into a
 * temporary module folder, run a step, and compare the result with colours read back from the
 * service. The folder, the service's theme setting and the StyleSheet singleton are shared by all
 * slots and outlive each of them. Slots therefore return to theme 0 after a switch, and files
 * written by one slot are still there for the next.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "fulldisk.h"

#include "core/single_application.h"
#include "core/style_sheet.h"
#include "core/theme_files.h"
#include "core/user_files.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The theme step's files: the style sheet with its placeholders filled, and
// the SVG pictures recoloured into a folder of their own.
class TestTheme : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so sources pile up over the slots: a later
    // RecolourSvgPictures call for "White" also handles the pictures of earlier slots.
    QTemporaryDir m_module;

    // Creates missing folders and replaces an existing file. A failed open marks the test as
    // failed, but by default QVERIFY returns only from this helper, not from the calling slot.
    void Write(const QString& relative, const QByteArray& content)
    {
        const QString path = m_module.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // The marker text keeps a missing file apart from an empty one, so a test can demand that a
    // copy is absent.
    QByteArray Read(const QString& relative)
    {
        QFile f(m_module.path() + QLatin1Char('/') + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString Module() const { return m_module.path() + QLatin1Char('/'); }
    QString Copies() const { return Module() + QStringLiteral("res/custom_pic/svg/"); }
    // Asks the service for the colour table of the current theme and picks one entry; n = 3 reads
    // "CustomColor3". The value has no leading '#', so expected texts add it themselves.
    // QTest::qFail is called directly because QVERIFY returns without a value and would not
    // compile in a function returning a string.
    std::string Color(int n)
    {
        CCustomMainColor theme;
        if (const int rc = CServiceManager::GetInstance()->GetSysConfig(1101, &theme); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("GetSysConfig answered %1").arg(rc)), __FILE__, __LINE__);
        return theme.mapColor["CustomColor" + std::to_string(n)];
    }
    // Stores the theme number first and runs InitStyle afterwards, so that the style singleton is
    // set up under the new setting. Color() asks the service again on each call and needs no
    // refresh.
    void SetTheme(int n)
    {
        SVC_VERIFY(CServiceManager::GetInstance()->SetSysConfig(1100, &n));
        StyleSheet::GetInstance()->InitStyle();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SetTheme(0);
    }

    void styleSheetGetsPlaceholdersAndTheWhiteRule()
    {
        // The sheet text ends at the first NUL byte, and what follows must not reach the result.
        // The byte is appended as a QByteArray of its own because a NUL inside a plain literal
        // would end the string there.
        Write(QStringLiteral("res/style_white.qss"),
              QByteArray("QWidget{color:#$CustomColor4$;}") + QByteArray(1, '\0') + "trailing garbage");
        Write(QStringLiteral("res/style_black.qss"), "QWidget{color:#$CustomColor3$;} $Unknown$");
        QString qss;
        QVERIFY(ThemeFiles::LoadStyleSheetText(Module(), QStringLiteral("style_white.qss"), *StyleSheet::GetInstance(), qss));
        QCOMPARE(qss, QStringLiteral("QWidget{color:#%1;}QTableView::item:selected { background-color:#EAEAEA;}")
                          .arg(QString::fromStdString(Color(4))));
        // Any other file gets no extra rule; an unknown placeholder stays.
        QVERIFY(ThemeFiles::LoadStyleSheetText(Module(), QStringLiteral("style_black.qss"), *StyleSheet::GetInstance(), qss));
        QCOMPARE(qss, QStringLiteral("QWidget{color:#%1;} $Unknown$").arg(QString::fromStdString(Color(3))));
        QVERIFY(!ThemeFiles::LoadStyleSheetText(Module(), QStringLiteral("missing.qss"), *StyleSheet::GetInstance(), qss));
    }

    // The filled-in sheet is kept between starts; a changed sheet or colour
    // table is filled in again, never answered from the kept copy.
    void keptStyleSheetFollowsItsSources()
    {
        Write(QStringLiteral("res/style_black.qss"), "QLabel{color:#$CustomColor2$;}");
        // The return value is dropped: after a failed load the text stays empty or wrong and the
        // comparison at the caller fails.
        const auto load = [this] {
            QString qss;
            ThemeFiles::LoadStyleSheetText(Module(), QStringLiteral("style_black.qss"), *StyleSheet::GetInstance(), qss);
            return qss;
        };
        const QString first = load();
        QCOMPARE(first, QStringLiteral("QLabel{color:#%1;}").arg(QString::fromStdString(Color(2))));
        // Written beside the GUI thread.
        QTRY_VERIFY(QFile::exists(UserFiles::StyleSheetCacheDir() + QStringLiteral("style_black.qss.cache")));
        // The kept copy exists by now, so this load can be answered from it and must give the same
        // text as the fresh one.
        QCOMPARE(load(), first);

        const std::string colourBefore = Color(2);
        SetTheme(1);
        // If both themes had the same CustomColor2, the comparison below would pass even with an
        // outdated kept copy.
        QVERIFY(Color(2) != colourBefore);
        QCOMPARE(load(), QStringLiteral("QLabel{color:#%1;}").arg(QString::fromStdString(Color(2))));
        SetTheme(0);
        // Theme 0 is back, so the colours equal those of the first load and only the sheet
        // differs. A kept copy checked against colours alone would wrongly be used here.
        Write(QStringLiteral("res/style_black.qss"), "QLabel{background:#$CustomColor2$;}");
        QCOMPARE(load(), QStringLiteral("QLabel{background:#%1;}").arg(QString::fromStdString(Color(2))));
    }

    // A start whose pictures are already as they should be leaves them alone
    // (the same file, not a rewritten one).
    void unchangedCopiesAreNotRewritten()
    {
        Write(QStringLiteral("res/custom_pic/White/keep.svg"), "<svg fill=\"#$CustomColor1$\"/>");
        ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("White"), *StyleSheet::GetInstance(), Copies());
        const QString copy = Copies() + QStringLiteral("keep.svg");
        struct stat before = {}, after = {};
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &before), 0);
        ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("White"), *StyleSheet::GetInstance(), Copies());
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &after), 0);
        // Two checks for two ways of writing: replacing the file by a new one changes the inode,
        // while rewriting it in place keeps the inode but moves the modification time.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    // The name test is case-sensitive and looks for ".svg" anywhere, not only at the end:
    // c.svg.bak is copied, B.SVG is not. An existing copy is overwritten, and a file in the target
    // folder without a source is left alone.
    void svgPicturesAreRecolouredByName()
    {
        Write(QStringLiteral("res/custom_pic/White/a.svg"), "<svg fill=\"#$CustomColor1$\"/>");
        Write(QStringLiteral("res/custom_pic/White/B.SVG"), "<svg fill=\"#$CustomColor1$\"/>");
        Write(QStringLiteral("res/custom_pic/White/c.svg.bak"), "<svg stroke=\"#$CustomColor2$\"/>");
        Write(QStringLiteral("res/custom_pic/svg/a.svg"), "stale copy of an earlier theme step");
        Write(QStringLiteral("res/custom_pic/svg/orphan.svg"), "kept");
        ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("White"), *StyleSheet::GetInstance(), Copies());
        QCOMPARE(Read(QStringLiteral("res/custom_pic/svg/a.svg")),
                 QByteArray("<svg fill=\"#") + QByteArray::fromStdString(Color(1)) + "\"/>");
        QCOMPARE(Read(QStringLiteral("res/custom_pic/svg/c.svg.bak")),
                 QByteArray("<svg stroke=\"#") + QByteArray::fromStdString(Color(2)) + "\"/>");
        QCOMPARE(Read(QStringLiteral("res/custom_pic/svg/B.SVG")), QByteArray("<missing>"));
        QCOMPARE(Read(QStringLiteral("res/custom_pic/svg/orphan.svg")), QByteArray("kept"));
    }

    void switchingTheSkinRewritesTheCopies()
    {
        Write(QStringLiteral("res/custom_pic/Black/a.svg"), "<svg fill=\"#$CustomColor3$\"/>");
        SetTheme(1);
        ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("Black"), *StyleSheet::GetInstance(), Copies());
        QCOMPARE(Read(QStringLiteral("res/custom_pic/svg/a.svg")),
                 QByteArray("<svg fill=\"#") + QByteArray::fromStdString(Color(3)) + "\"/>");
        SetTheme(0);
        // White/a.svg is not written in this slot; it comes from svgPicturesAreRecolouredByName,
        // which has to run earlier.
        ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("White"), *StyleSheet::GetInstance(), Copies());
        QCOMPARE(Read(QStringLiteral("res/custom_pic/svg/a.svg")),
                 QByteArray("<svg fill=\"#") + QByteArray::fromStdString(Color(1)) + "\"/>");
    }

    // Style texts name the copies as "res/custom_pic/svg/..." beside the
    // program; they are read from the user's data folder instead.
    void styleTextsReadTheUsersCopies()
    {
        Write(QStringLiteral("res/style_black.qss"), "QCheckBox::indicator{image:url(res/custom_pic/svg/arrow_up.svg);}");
        QString qss;
        QVERIFY(ThemeFiles::LoadStyleSheetText(Module(), QStringLiteral("style_black.qss"), *StyleSheet::GetInstance(), qss));
        QCOMPARE(qss, QStringLiteral("QCheckBox::indicator{image:url(skinsvg:arrow_up.svg);}"));
        // Style texts from GetStyle must use the same prefix as the sheets, not just those loaded
        // from files.
        QVERIFY(StyleSheet::GetInstance()->GetStyle(153).startsWith(QLatin1String("skinsvg:")));

        const QString dir = UserFiles::RecolouredPictureDir();
        QVERIFY(dir.startsWith(TestEnv::DataDir()));
        QFile copy(dir + QStringLiteral("arrow_up.svg"));
        QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write("<svg/>");
        // Closing flushes the buffered bytes; without it the read below could find an empty file.
        copy.close();
        // Qt resolves "skinsvg:" as a search path prefix, so opening this name shows that the
        // prefix leads to the user's folder.
        QFile named(QStringLiteral("skinsvg:arrow_up.svg"));
        QVERIFY(named.open(QIODevice::ReadOnly));
        QCOMPARE(named.readAll(), QByteArray("<svg/>"));
    }

    // A full disk: no copy is left cut short or of an earlier theme, no
    // temporary file stays behind, and the step says why.
    void aFullDiskLeavesNoCutCopy()
    {
        Write(QStringLiteral("res/custom_pic/White/full.svg"), "<svg fill=\"#$CustomColor1$\">" + QByteArray(4096, ' ') + "</svg>");
        // An outdated copy is put in place so that the test can tell removing it from merely
        // failing to replace it.
        Write(QStringLiteral("res/custom_pic/svg/full.svg"), "<svg fill=\"#000000\"/>");
        ThemeFiles::RecolourResult result;
        {
            // The full disk lasts only for this block, so the checks and the second attempt below
            // run with space available. IsActive guards against a run in which the disk was never
            // full.
            FullDisk full(0);
            QVERIFY(full.IsActive());
            result = ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("White"), *StyleSheet::GetInstance(), Copies());
        }
        // At least one, not exactly one, because pictures left by earlier slots may fail in the
        // same call.
        QVERIFY(result.nFailed >= 1);
        QVERIFY(result.bDiskFull);
        QCOMPARE(Read(QStringLiteral("res/custom_pic/svg/full.svg")), QByteArray("<missing>"));
        // The wildcard also catches temporary files whose names begin with that of the picture.
        QCOMPARE(QDir(Copies()).entryList({QStringLiteral("full.svg*")}, QDir::Files), QStringList());
        // Space again: the copy is written whole.
        result = ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("White"), *StyleSheet::GetInstance(), Copies());
        QCOMPARE(result.nFailed, 0);
        QVERIFY(Read(QStringLiteral("res/custom_pic/svg/full.svg")).endsWith("</svg>"));
    }

    // The pictures shipped for each skin are the theme step's own copies
    // with the skin's theme colours: what shows where a copy is missing.
    void shippedPicturesAreTheThemeStepsCopies_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("skin");
        QTest::newRow("white") << 0 << "White";
        QTest::newRow("black") << 1 << "Black";
    }
    void shippedPicturesAreTheThemeStepsCopies()
    {
        QFETCH(int, theme);
        QFETCH(QString, skin);
        SetTheme(theme);
        QTemporaryDir copies;
        // The sources come from the program's own folder, not from m_module, and the copies go to
        // a fresh folder, so pictures of other slots cannot mix in.
        ThemeFiles::RecolourSvgPictures(CCommonUtil::GetModulePath(), skin, *StyleSheet::GetInstance(), copies.path());
        // Reset before the first check: a failing QCOMPARE leaves the slot at once and would hand
        // theme 1 to the slots after it.
        SetTheme(0);
        const QDir shipped(CCommonUtil::GetModulePath() + QStringLiteral("res/custom_pic/default/") + skin);
        const QStringList names = QDir(copies.path()).entryList(QDir::Files);
        // Without a lower bound, two empty folders would compare as equal and the test would pass
        // without looking at a picture.
        QVERIFY(names.size() >= 14);
        QCOMPARE(shipped.entryList(QDir::Files), names);
        for (const QString& name : names) {
            QFile made(copies.filePath(name));
            QFile ship(shipped.filePath(name));
            QVERIFY(made.open(QIODevice::ReadOnly) && ship.open(QIODevice::ReadOnly));
            QCOMPARE(ship.readAll(), made.readAll());
        }
    }

    // Starting on a full disk: the recoloured copies cannot be written, the
    // shipped pictures are found in their place, and it is said once.
    void theShippedPicturesShowWhenNoCopyCanBeWritten()
    {
        const QString dir = UserFiles::RecolouredPictureDir();
        // Copies from earlier steps must go, or they would answer for "skinsvg:" and hide whether
        // the shipped pictures are found.
        QDir(dir).removeRecursively();
        {
            FullDisk full(0);
            QVERIFY(full.IsActive());
            SingleApplication::PrepareTheme();
        }
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("checkbox_checked.svg")));
        QFile named(QStringLiteral("skinsvg:checkbox_checked.svg"));
        QVERIFY(named.open(QIODevice::ReadOnly));
        const QByteArray picture = named.readAll();
        QVERIFY(picture.contains("<svg"));
        // A '$' would mean a picture with unfilled placeholders was found instead of one with real
        // colours.
        QVERIFY(!picture.contains('$'));
        const QString notice = SingleApplication::TakeDiskFullNotice();
        QVERIFY2(notice.contains(QStringLiteral("disk space")), qPrintable(notice));
        // Taking the notice also clears it, so a second call gives an empty text and the user is
        // told once.
        QCOMPARE(SingleApplication::TakeDiskFullNotice(), QString());
        // With space, the next step writes them again.
        SingleApplication::PrepareTheme();
        QVERIFY(QFileInfo(dir + QStringLiteral("checkbox_checked.svg")).size() > 0);
    }

    void unreadableCopyIsNotEmptied()
    {
        if (geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        Write(QStringLiteral("res/custom_pic/White/locked.svg"), "<svg/>");
        // Without write permission on the folder no file can be created or replaced in it, while
        // existing ones stay readable. The folder itself exists thanks to earlier slots.
        QFile::setPermissions(Module() + QStringLiteral("res/custom_pic/svg"), QFile::ReadOwner | QFile::ExeOwner);
        ThemeFiles::RecolourSvgPictures(Module(), QStringLiteral("White"), *StyleSheet::GetInstance(), Copies());
        // Restored before the check, so that a failure cannot leave the folder locked for the
        // clean-up of m_module.
        QFile::setPermissions(Module() + QStringLiteral("res/custom_pic/svg"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("svg image copy:locked.svg failed")));
    }
};

CORVANE_TEST(TestTheme)
#include "tst_theme.moc"
