// Screenshots of every screen of the gallery in both skins, for people to
// look at and compare:
//
//   xvfb-run -a -s "-screen 0 1440x900x24" build/bin/corvane-gallery <output folder> [--switched] [--smallest] [--lang Chs] [screen ...]
//
// Writes <screen>_White.png and <screen>_Black.png, side_<screen>.png with
// both skins next to each other, and sheets of the compiled pictures. The
// screens are those of gallery.h; the visual check runs over the same ones.
// --switched shows each screen after a live switch to the other skin and
// back, as a user who changed the theme sees it. --smallest shows each
// dialog the user can resize at its smallest size (the others as they
// open). --lang shows the screens
// in another language of lang/ (as chosen in the login dialog).

#include "gallery.h"

#include "testenv.h"

#include "core/single_application.h"
#include "core/style_sheet.h"
#include "login/load_translator.h"

#include "ServiceManager.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {

QString g_out;

void Save(const QImage& image, const QString& name)
{
    const QString path = g_out + name + QStringLiteral(".png");
    if (image.save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "corvane-gallery: could not write %s\n", qPrintable(path));
}

// Every picture below the given resource folders, on the skin's background.
QImage PictureSheet(const QStringList& folders, const QColor& background, const QColor& text)
{
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    files.sort();
    const int cellW = 92, cellH = 58, cols = 16;
    const int rows = (files.size() + cols - 1) / cols;
    QImage sheet(cols * cellW, qMax(1, rows) * cellH, QImage::Format_ARGB32);
    sheet.fill(background);
    QPainter p(&sheet);
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(9);
    p.setFont(f);
    for (int i = 0; i < files.size(); ++i) {
        const QRect cell((i % cols) * cellW, (i / cols) * cellH, cellW, cellH);
        QImage img = QImageReader(files[i]).read();
        if (img.width() > 40 || img.height() > 36)
            img = img.scaled(40, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(cell.center().x() - img.width() / 2, cell.top() + 4 + (36 - img.height()) / 2, img);
        p.setPen(text);
        const QString name = QFileInfo(files[i]).completeBaseName();
        p.drawText(QRect(cell.left() + 2, cell.top() + 42, cellW - 4, 14), Qt::AlignCenter,
                   QFontMetrics(f).elidedText(name, Qt::ElideMiddle, cellW - 4));
    }
    return sheet;
}

QImage SideBySide(const QImage& a, const QImage& b)
{
    QImage out(a.width() + b.width() + 8, qMax(a.height(), b.height()), QImage::Format_ARGB32);
    out.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&out);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + 8, 0, b);
    return out;
}

// The screen's window with the windows it opened over it, as they stand.
QImage Grab(QWidget* window)
{
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter p(&image);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && top->parentWidget() && top->parentWidget()->window() == window)
            p.drawImage(top->geometry().topLeft() - window->geometry().topLeft(), top->grab().toImage());
    return image;
}

const char kUsage[] =
    "Usage: corvane-gallery <output folder> [--switched] [--smallest] [--lang <code>] [screen ...]\n"
    "Renders every screen of the gallery (or the screens named) in both skins\n"
    "to PNG files in the output folder (\"gallery\" when none is given).\n"
    "  --switched   each screen after a live switch to the other skin and back\n"
    "  --smallest   each resizable dialog at its smallest size\n"
    "  --lang CODE  the screens in a language of lang/ (for example Chs)\n"
    "  --help       this text; nothing is written\n";

} // namespace

int main(int argc, char** argv)
{
    // Asked for help, or given an option it does not know: it says how it
    // is used and neither starts a site nor writes a file.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        const bool known = arg == "--switched" || arg == "--smallest" || arg == "--lang";
        if (arg.startsWith('-') && !known) {
            std::fprintf(stderr, "corvane-gallery: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        }
        if (arg == "--lang")
            ++i;
    }
    // On a desktop (or under xvfb-run) the screens are drawn on its X
    // server, as the visual check draws them; offscreen only without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    TestEnv::PrepareProcess();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    g_out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery")).absolutePath() + QLatin1Char('/');
    QStringList only;
    bool switched = false;
    bool smallest = false;
    QString language = QStringLiteral("En");
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--switched"))
            switched = true;
        else if (arg == QLatin1String("--smallest"))
            smallest = true;
        else if (arg == QLatin1String("--lang") && i + 1 < argc)
            language = QString::fromLocal8Bit(argv[++i]);
        else
            only << arg;
    }
    LoadTranslator(language);
    QDir().mkpath(g_out);
    if (!Gallery::StartSite()) {
        std::fprintf(stderr, "corvane-gallery: the service did not start\n");
        return 1;
    }

    QMap<QString, QImage> shots[2];
    for (int theme = 0; theme < 2; ++theme) {
        const QString skin = Gallery::SkinName(theme);
        Gallery::SetSkin(theme);
        for (const Gallery::Screen& screen : Gallery::Screens()) {
            if (!only.isEmpty() && !only.contains(screen.name))
                continue;
            GalleryShot shot = Gallery::Open(screen);
            if (switched) {
                Gallery::SetSkin(1 - theme);
                Gallery::SetSkin(theme);
            }
            if (smallest && Gallery::SmallestSize(shot.window).isValid()) {
                shot.window->resize(Gallery::SmallestSize(shot.window));
                Gallery::Settle();
            }
            if (shot.window) {
                shots[theme][screen.name] = Grab(shot.window);
                Save(shots[theme][screen.name], screen.name + QLatin1Char('_') + skin);
            }
            Gallery::Close(shot);
        }
        if (!only.isEmpty())
            continue;
        const QColor bg = StyleSheet::GetInstance()->GetColor(STYLE_DIALOG_BACKGROUND);
        const QColor fg = theme == 0 ? QColor(0x66, 0x66, 0x66) : QColor(0xBF, 0xBF, 0xBF);
        Save(PictureSheet({theme == 0 ? QStringLiteral(":/picwhite") : QStringLiteral(":/picblack")}, bg, fg),
             QStringLiteral("pictures_skin_") + skin);
        Save(PictureSheet({QStringLiteral(":/piccommon"), QStringLiteral(":/pic"), QStringLiteral(":/png")}, bg, fg),
             QStringLiteral("pictures_common_") + skin);
    }
    for (const QString& name : shots[0].keys())
        if (shots[1].contains(name))
            Save(SideBySide(shots[0][name], shots[1][name]), QStringLiteral("side_") + name);
    Gallery::Finish();
    return 0;
}
