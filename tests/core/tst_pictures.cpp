/*
 * Checks the client's pictures: that paths written in the style table, the sources and the style
 * sheets lead to something that decodes, and that the pictures themselves have the right size,
 * colour and detail. PicturePaths pulls names out of text and CheckPath tries them, while
 * AllPictures lists what the resources really hold, so the tests work from both ends. Tests over
 * many files collect their failures in a list and report them together at the end. The service and
 * the StyleSheet instance are shared by the tests: initTestCase sets the service up first, and a
 * theme set by SwitchTheme stays in force for the tests after it.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/hidpi_pixmap.h"
#include "core/single_application.h"
#include "core/style_sheet.h"

#include "ServiceManager.h"

#include <QtCore/QDirIterator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtTest/QtTest>

namespace {

// Roots that AllPictures walks with their subfolders. A picture under another root is not seen by
// the tests that go through the files, only by those that look up its path.
const QStringList kResourceFolders = {QStringLiteral(":/picwhite"), QStringLiteral(":/picblack"),
                                      QStringLiteral(":/piccommon"), QStringLiteral(":/pic"), QStringLiteral(":/png")};

// Stores the theme in the service first and then has the style table built again, so that GetStyle
// calls made afterwards answer for this theme. Must return void because QCOMPARE leaves the
// function with a plain return. The callers use 0 and 1.
void SwitchTheme(int nTheme)
{
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(1100, &nTheme), 0);
    StyleSheet::GetInstance()->InitStyle();
}

// Picture paths written in a text: resources (":/..." and the root-relative
// ":pic/..."), recoloured SVG copies and logos below res/. Paths built at run
// time ("%1", placeholders) are not complete names and are left out.
QSet<QString> PicturePaths(const QString& text)
{
    // The character class has no percent sign, so a match that starts at
    // ":/piccommon/button/AlarmLevel%1.svg" stops before the "%1", finds no extension there and
    // fails. The class does hold the dot, so a name with several dots is taken up to its last
    // known extension, and the word boundary refuses a longer extension that merely starts with
    // "png".
    static const QRegularExpression re(
        QStringLiteral("(:/?[A-Za-z_][A-Za-z0-9_./+-]*|res/custom[A-Za-z0-9_./+-]*)\\.(png|gif|svg|jpg)\\b"));
    // A set, so a path written several times in one text is checked and reported once for that
    // text.
    QSet<QString> paths;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        paths.insert(it.next().captured(0));
    return paths;
}

bool Readable(const QString& path, QString* why)
{
    // Decodes the whole picture instead of asking for its size, so a file with a good header and
    // broken data fails too. The reason is written only on failure; on success the caller's text
    // is left as it was.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        *why = reader.errorString();
        return false;
    }
    return true;
}

// Checks one path the client names; returns an empty text when it is fine.
QString CheckPath(const QString& path)
{
    QString why;
    const QString bin = TestEnv::BinDir();
    // This prefix has to be tested before the plain "res/" one below, which it also matches. The
    // recoloured copy itself need not exist here: its sources are checked in its place.
    if (path.startsWith(QLatin1String("res/custom_pic/svg/"))) {
        // Written by the theme step from the skin's source with the accent colours filled in.
        const QString name = path.mid(int(qstrlen("res/custom_pic/svg/")));
        // Both skins must have the source, whichever theme is set, because one path in the style
        // table or a style sheet stands for the copy made from either.
        for (const QString& skin : {QStringLiteral("White"), QStringLiteral("Black")}) {
            QFile source(bin + QStringLiteral("res/custom_pic/") + skin + QLatin1Char('/') + name);
            if (!source.open(QIODevice::ReadOnly))
                return QStringLiteral("no SVG source for %1 in %2").arg(path, skin);
            QString text = QString::fromUtf8(source.readAll());
            // Fills in the colours within the text itself. A dollar sign still there afterwards is
            // a placeholder that no colour was found for, and it fails the check even if the SVG
            // parses.
            StyleSheet::GetInstance()->ReplaceColor(text);
            if (!QSvgRenderer(text.toUtf8()).isValid() || text.contains(QLatin1Char('$')))
                return QStringLiteral("SVG source for %1 in %2 does not render").arg(path, skin);
        }
        return QString();
    }
    // Paths below res/ are relative to the program's folder and get it put in front; BinDir ends
    // with a slash, since nothing is added between the two. Resource paths go to the reader as
    // they stand.
    const QString file = path.startsWith(QLatin1String("res/")) ? bin + path : path;
    return Readable(file, &why) ? QString() : QStringLiteral("%1: %2").arg(path, why);
}

QVector<QString> AllPictures()
{
    QVector<QString> files;
    for (const QString& folder : kResourceFolders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    return files;
}

QString AtTwice(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// Root mean square difference of two pictures of one size, over all four
// channels (0 to 255): 0 when they are the same.
double Rmse(const QImage& a, const QImage& b)
{
    // One common format makes the channels comparable: a premultiplied picture is turned back to
    // straight colour values first.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    // No real difference is negative, so -1 fails both uses below, the one that wants more than
    // 2.0 and the one that wants exactly 0.
    if (x.size() != y.size())
        return -1;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                sum += double(d) * d;
        }
    // The 4 stands for the channels. If red, green and blue each differ by 10 in every pixel and
    // alpha is equal, the result is the root of 300 / 4, about 8.7.
    return std::sqrt(sum / (4.0 * x.width() * x.height()));
}

// A pixmap as a painter of the given ratio paints it at its own size.
QImage Painted(const QPixmap& picture, qreal ratio)
{
    // Size in device-independent units. A 48 x 48 pixmap of ratio 2 and a 24 x 24 one of ratio 1
    // are both 24 x 24 here, so at a painter ratio of 2 both get a 48 x 48 canvas and can be
    // compared pixel by pixel.
    const QSizeF logical = QSizeF(picture.size()) / picture.devicePixelRatioF();
    QImage canvas((logical * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    // A new QImage holds undefined memory, so the canvas must be filled before painting. White
    // also makes it opaque, and see-through parts of the picture compare as equal.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawPixmap(QPointF(0, 0), picture);
    return canvas;
}

// Mean grey value (0 dark to 255 light) of the nearly opaque pixels. Soft edges and the
// transparent ground are left out, as their colour says little about the glyph. Answers -1 when no
// pixel counts, which includes a picture that did not load.
double MeanLuminance(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) > 200) {
                sum += qGray(px);
                ++count;
            }
        }
    return count ? sum / count : -1;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other slots; SwitchTheme needs the service to store its setting.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void everyPathOfTheStyleTableHasAPicture()
    {
        QStringList failures;
        int checked = 0;
        for (int theme : {0, 1}) {
            SwitchTheme(theme);
            // Without the replacement below, the pattern would take "skinsvg:name.svg" from its
            // colon on, as the resource ":name.svg", and report a picture that is not meant to
            // exist.
            for (int id = 0; id <= 700; ++id)
                // The table names the recoloured copies through their search path.
                for (const QString& path : PicturePaths(StyleSheet::GetInstance()->GetStyle(id).replace(
                         QLatin1String("skinsvg:"), QLatin1String("res/custom_pic/svg/")))) {
                    ++checked;
                    const QString failure = CheckPath(path);
                    if (!failure.isEmpty())
                        failures << QStringLiteral("style %1: %2").arg(id).arg(failure);
                }
        }
        // Guards against passing on nothing: an empty table or a pattern that no longer matches
        // would give no failures either. The count runs over both themes, and a path used by two
        // styles counts twice.
        QVERIFY2(checked > 400, qPrintable(QString::number(checked)));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void everyPathInTheSourcesAndStyleSheetsHasAPicture()
    {
        const QString root = QStringLiteral(CORVANE_SOURCE_DIR);
        QStringList failures;
        int files = 0;
        QDirIterator it(root + QStringLiteral("/UI"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList sources;
        while (it.hasNext())
            sources << it.next();
        // The style sheets are added by name, outside the search below UI.
        sources << root + QStringLiteral("/res/style_white.qss") << root + QStringLiteral("/res/style_black.qss");
        for (const QString& source : sources) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QString& path : PicturePaths(text)) {
                const QString failure = CheckPath(path);
                if (!failure.isEmpty())
                    failures << QStringLiteral("%1: %2").arg(QFileInfo(source).fileName(), failure);
            }
        }
        // The two style sheets alone make 2, so more than 2 proves that the search below UI found
        // something.
        QVERIFY(files > 2);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Tests the checker itself, since the tests above would also pass if CheckPath accepted
    // everything. The third line covers the root-relative form without a slash, the last one a
    // name with a placeholder being left out.
    void aPathWithoutPictureIsCaught()
    {
        QVERIFY(!CheckPath(QStringLiteral(":/picwhite/button/no_such_picture.png")).isEmpty());
        QVERIFY(!CheckPath(QStringLiteral("res/custom_pic/svg/no_such_picture.svg")).isEmpty());
        QVERIFY(CheckPath(QStringLiteral(":pic/button/dev_remote_normal.png")).isEmpty());
        QCOMPARE(PicturePaths(QStringLiteral("url(:/piccommon/button/AlarmLevel%1.svg) \"res/custom_pic/svg/step_hover.svg\"")),
                 QSet<QString>{QStringLiteral("res/custom_pic/svg/step_hover.svg")});
    }

    // Not a blank and not a plain square: every picture has a shape.
    void everyPictureIsDrawn()
    {
        const QVector<QString> files = AllPictures();
        QVERIFY2(files.size() > 600, qPrintable(QString::number(files.size())));
        QStringList failures;
        for (const QString& file : files) {
            // For an animation this is the first frame only; the later ones are read in
            // animations().
            const QImage img = QImageReader(file).read().convertToFormat(QImage::Format_ARGB32);
            if (img.isNull()) {
                failures << file + QStringLiteral(": does not decode");
                continue;
            }
            int opaque = 0;
            QSet<QRgb> colours;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb px = img.pixel(x, y);
                    if (qAlpha(px) >= 128) {
                        ++opaque;
                        // Only "one colour or more" matters below, so the set stops growing at
                        // three and stays small for a photo-like picture.
                        if (colours.size() < 3)
                            colours.insert(px);
                    }
                }
            // Share of pixels at least half opaque. In a 16 x 16 picture (256 pixels) 2 such
            // pixels give 0.008 and count as blank, 3 give 0.012 and pass. A full square passes as
            // soon as it has two colours.
            const double share = double(opaque) / (img.width() * img.height());
            if (share < 0.01)
                failures << QStringLiteral("%1: blank").arg(file);
            else if (share > 0.98 && colours.size() < 2)
                failures << QStringLiteral("%1: a plain square").arg(file);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Dark glyphs on the light skin, light glyphs on the dark one; states differ.
    void skinsAndStatesAreRecoloured()
    {
        int compared = 0;
        QDirIterator it(QStringLiteral(":/picwhite"), {QStringLiteral("*_normal.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString white = it.next();
            // Works on a copy, because replace() changes the string it is called on.
            const QString black = QString(white).replace(QLatin1String(":/picwhite/"), QLatin1String(":/picblack/"));
            const double lw = MeanLuminance(QImage(white));
            const double lb = MeanLuminance(QImage(black));
            // Needed before the comparison: a light picture without a solid pixel scores -1 and
            // would pass as darker than its partner.
            QVERIFY2(lw >= 0 && lb >= 0, qPrintable(white));
            QVERIFY2(lw < lb, qPrintable(QStringLiteral("%1: %2 vs %3").arg(white).arg(lw).arg(lb)));
            ++compared;
        }
        QVERIFY(compared > 40);
        for (const QString& skin : {QStringLiteral(":/picwhite"), QStringLiteral(":/picblack")}) {
            const QImage normal(skin + QStringLiteral("/button/add_normal.png"));
            QVERIFY(normal != QImage(skin + QStringLiteral("/button/add_active.png")));
            QVERIFY(normal != QImage(skin + QStringLiteral("/button/add_disable.png")));
        }
    }

    void animations_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // Qt Test turns a plain literal in a data row into a QString, which is what the column
        // holds.
        QTest::newRow("small busy") << ":/piccommon/gif/loading_s.gif" << QSize(54, 54);
        QTest::newRow("large busy, light") << ":/picwhite/gif/loading_circle.gif" << QSize(100, 100);
        QTest::newRow("large busy, dark") << ":/picblack/gif/loading_circle.gif" << QSize(100, 100);
        QTest::newRow("celebrate") << ":/piccommon/gif/celebrate.gif" << QSize(1440, 900);
        QTest::newRow("alarm") << ":/piccommon/gif/alarm.gif" << QSize(24, 24);
        QTest::newRow("recording") << ":/piccommon/gif/recording.gif" << QSize(16, 16);
        QTest::newRow("pausing") << ":/piccommon/gif/pausing.gif" << QSize(16, 16);
        QTest::newRow("intercom") << ":/piccommon/gif/intercom.gif" << QSize(16, 16);
        QTest::newRow("wall alarm") << ":/piccommon/gif/wall_alarm.gif" << QSize(16, 16);
        QTest::newRow("downloading") << ":/picwhite/gif/downloading.gif" << QSize(16, 16);
    }

    void animations()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("gif"));
        QCOMPARE(reader.size(), size);
        QVERIFY(reader.supportsAnimation());
        QVERIFY2(reader.imageCount() > 1, qPrintable(QString::number(reader.imageCount())));
        // 0 would mean an animation that plays once and stops; an endless one answers -1.
        QVERIFY(reader.loopCount() != 0);
        QSet<qint64> distinct;
        // Each read() moves on to the next frame, so the loop decodes the whole animation and
        // finds a broken frame anywhere in it.
        for (int i = 0; i < reader.imageCount(); ++i) {
            const QImage frame = reader.read();
            QVERIFY2(!frame.isNull(), qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(reader.errorString())));
            QCOMPARE(frame.size(), size);
            distinct.insert(frame.cacheKey() ^ qHash(QByteArray(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes()))));
        }
        QVERIFY(distinct.size() > 1);
    }

    // Every still picture has its "@2x" form of exactly twice the size,
    // which Qt takes on a screen of ratio 2: the resources and the skins'
    // SVG sources that the theme step recolours.
    void stillPicturesHaveATwiceAsLargeForm()
    {
        QStringList files;
        for (const QString& file : AllPictures())
            if (!file.contains(QLatin1String("@2x")) && !file.endsWith(QLatin1String(".gif")))
                files << file;
        // These sources lie in the program's folder, not in the resources, so AllPictures does not
        // list them.
        for (const QString& skin : {QStringLiteral("White"), QStringLiteral("Black")}) {
            const QDir sources(TestEnv::BinDir() + QStringLiteral("res/custom_pic/") + skin);
            for (const QString& name : sources.entryList({QStringLiteral("*.svg")}, QDir::Files))
                if (!name.contains(QLatin1String("@2x")))
                    files << sources.filePath(name);
        }
        QVERIFY2(files.size() > 600, qPrintable(QString::number(files.size())));
        QStringList failures;
        for (const QString& file : files) {
            const auto sizeOf = [](const QString& path) {
                if (!path.endsWith(QLatin1String(".svg")))
                    return QImageReader(path).size();
                // The skins' sources hold colour placeholders, which do not parse as colours.
                QFile source(path);
                // When an "@2x" source does not exist, nothing is read, the renderer has no
                // document and its size is invalid. That is how the missing form is noticed below.
                source.open(QIODevice::ReadOnly);
                return QSvgRenderer(source.readAll().replace("$", "0")).defaultSize();
            };
            // A plain form of 24 x 24 needs one of exactly 48 x 48; 47 x 48 is reported.
            const QSize plain = sizeOf(file), twice = sizeOf(AtTwice(file));
            if (!twice.isValid())
                failures << QStringLiteral("%1: no @2x form").arg(file);
            else if (twice != plain * 2)
                failures << QStringLiteral("%1: @2x form %2x%3 for %4x%5").arg(file).arg(twice.width()).arg(twice.height()).arg(plain.width()).arg(plain.height());
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Painted from code, a picture is its @2x form on a device of ratio 2:
    // it paints at the size of the plain one, with detail that its plain
    // form enlarged does not have. One without an @2x form is the plain one.
    void codePaintsTheFormOfTheRatio_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("skin picture") << ":/picwhite/button/acknowledge_normal.png";
        QTest::newRow("common picture") << ":/piccommon/button/AlarmLevel1.svg";
        QTest::newRow("recoloured SVG of the skin") << "skin";
    }
    void codePaintsTheFormOfTheRatio()
    {
        QFETCH(QString, path);
        // "skin" is a mark, not a path: the real one is known only at run time. The order matters:
        // choose the theme, have the copies written, then look the path up and make sure the file
        // is there.
        if (path == QLatin1String("skin")) {
            SwitchTheme(0);
            // The theme step writes the recoloured copies into the user's folder.
            SingleApplication::LoadStyleSheet();
            path = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_CHECKBOX_CHECKED);
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        }
        const QPixmap plain = HiDpi::Pixmap(path, 1.0), twice = HiDpi::Pixmap(path, 2.0);
        QVERIFY(!plain.isNull());
        QCOMPARE(plain.devicePixelRatioF(), 1.0);
        QCOMPARE(twice.devicePixelRatioF(), 2.0);
        // Twice the pixels at twice the ratio: the size on screen stays that of the plain form.
        QCOMPARE(twice.size(), plain.size() * 2);
        const QImage sharp = Painted(twice, 2.0), enlarged = Painted(plain, 2.0);
        QCOMPARE(sharp.size(), enlarged.size());
        // Shows that the larger form is drawn with more detail; one made by merely scaling up the
        // plain form would come out close to 0.
        QVERIFY2(Rmse(sharp, enlarged) > 2.0, qPrintable(QString::number(Rmse(sharp, enlarged))));

        // Without an @2x form: the plain picture, enlarged by the painter.
        QTemporaryDir dir;
        // Copied alone into an empty folder, the picture has no "@2x" neighbour to be found. The
        // suffix is kept because SVG and PNG both pass through here.
        QVERIFY(QFile::copy(path, dir.filePath(QStringLiteral("alone.") + QFileInfo(path).suffix())));
        const QPixmap alone = HiDpi::Pixmap(dir.filePath(QStringLiteral("alone.") + QFileInfo(path).suffix()), 2.0);
        QCOMPARE(alone.devicePixelRatioF(), 1.0);
        // Exactly 0: the same pixels painted the same way, so a fallback that scaled the picture
        // itself would show up.
        QCOMPARE(Rmse(Painted(alone, 2.0), enlarged), 0.0);
    }

    void busyAnimationOfTheStyleTable()
    {
        for (int theme : {0, 1}) {
            SwitchTheme(theme);
            QCOMPARE(QImageReader(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_LOADING)).size(), QSize(100, 100));
        }
    }

    void pinyinTableIsInstalled()
    {
        QFile file(TestEnv::BinDir() + QStringLiteral("res/Unihan_Readings.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int mandarin = 0;
        // Stops at the thousandth entry instead of reading the large file to its end, so 1000 is a
        // least number and not the total. The tabs around the field name keep a mention of it in
        // other text from counting.
        while (!file.atEnd() && mandarin < 1000)
            if (file.readLine().contains("\tkMandarin\t"))
                ++mandarin;
        QCOMPARE(mandarin, 1000);
    }
};

CORVANE_TEST(TestPictures)
#include "tst_pictures.moc"
