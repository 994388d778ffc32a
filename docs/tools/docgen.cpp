// docgen: makes the PDF documents shipped beside the client.
//
//   docgen manual <guide.md> <out.pdf> <version>
//       the user manual from a Markdown guide; pictures are named relative
//       to the guide and scaled to the page width
//   docgen licences <packages.txt> <out.pdf> <version>
//       "Open Source Software Licenses" from the Debian copyright files of
//       the packages the list names
//
// Both are laid out by QTextDocument and written by QPdfWriter (A4, page
// numbers at the foot). Any missing input ends the run with a message and
// status 1, so that the build stops rather than ship an incomplete document.

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFragment>
#include <QtGui/QTextImageFormat>

#include <cstdio>
#include <cstdlib>

namespace {

// Text width of an A4 page with QTextDocument::print's 2 cm margins, in the
// 96 dpi units the document is laid out in.
constexpr qreal kTextWidth = (210.0 - 40.0) / 25.4 * 96.0;

// Prints the message to stderr and ends the process with status 1. Callers rely on its never
// returning: they use a value right after the check that guards it. std::exit runs no destructors
// of local objects, so a caller with something to close does that first.
[[noreturn]] void Fail(const QString& strText)
{
    std::fprintf(stderr, "docgen: %s\n", qPrintable(strText));
    std::exit(1);
}

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read %1: %2").arg(strPath, file.errorString()));
    return file.readAll();
}

// Both commands end here. The PDF is first built as "<out>.part" and takes its final name only
// when complete, so a run that stops while printing leaves an earlier PDF at the output path as it
// was.
void Write(QTextDocument& doc, const QString& strTitle, const QString& strVersion, const QString& strOut)
{
    QDir().mkpath(QFileInfo(strOut).absolutePath());
    const QString temp = strOut + QStringLiteral(".part");
    {
        // The inner block ends the writer's life, and with it closes the file, before the size is
        // read and the file is renamed.
        QPdfWriter writer(temp);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(strTitle);
        writer.setCreator(QStringLiteral("Corvane %1").arg(strVersion));
        doc.print(&writer);
    }
    // size() is 0 for a missing file as well as for an empty one, so this one test catches a
    // writer that could not open its file and one that wrote nothing.
    if (QFileInfo(temp).size() == 0)
        Fail(QStringLiteral("nothing written to %1").arg(temp));
    // QFile::rename does not replace an existing file, so the old one goes first. The result is
    // not looked at: it is false when there was no old file, and if one stays behind, the rename
    // fails and is reported.
    QFile::remove(strOut);
    if (!QFile::rename(temp, strOut))
        Fail(QStringLiteral("cannot write %1").arg(strOut));
}

QFont BodyFont()
{
    // Noto Sans for Latin text; CJK text falls back through fontconfig.
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(10.5);
    return font;
}

// Every picture the guide names is loaded from beside the guide and drawn at
// most as wide as the text.
void PlacePictures(QTextDocument& doc, const QDir& base)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // A relative name is resolved against the guide's folder, not the working directory;
            // an absolute one stays as it is.
            const QString path = base.absoluteFilePath(format.name());
            const QImage image(path);
            if (image.isNull())
                Fail(QStringLiteral("the guide names a picture that cannot be read: %1").arg(path));
            const QUrl url = QUrl::fromLocalFile(path);
            // The picture is stored in the document under its file URL, and the format is then
            // given the same string as its name. The layout finds pictures by that name, so the
            // two must match.
            doc.addResource(QTextDocument::ImageResource, url, image);
            format.setName(url.toString());
            // Pictures are shrunk but never enlarged. The text is about 642.5 units wide, so one
            // of 1285 by 600 is set to 642.5 by 300, while one of 200 by 100 keeps its size.
            const qreal width = qMin<qreal>(kTextWidth, image.width());
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            // The selection covers exactly this fragment, so the new name and size reach no text
            // beside the picture.
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

int MakeManual(const QString& strGuide, const QString& strOut, const QString& strVersion)
{
    const QString text = QString::fromUtf8(ReadAll(strGuide));
    // With MultilineOption, ^ and $ match at each line, so the first "# " heading found becomes
    // the PDF's title. A "## " line does not match, because a space must follow the first mark.
    const QRegularExpressionMatch heading = QRegularExpression(QStringLiteral("^# (.+)$"),
                                                               QRegularExpression::MultilineOption)
                                                .match(text);
    if (!heading.hasMatch())
        Fail(QStringLiteral("%1 has no title (a first line \"# ...\")").arg(strGuide));
    QTextDocument doc;
    doc.setDefaultFont(BodyFont());
    doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    // Has to come between setMarkdown, which creates the picture fragments, and Write, which lays
    // them out.
    PlacePictures(doc, QFileInfo(strGuide).absoluteDir());
    Write(doc, heading.captured(1).trimmed(), strVersion, strOut);
    return 0;
}

struct Package
{
    QString strTitle;
    QStringList names;
};

QVector<Package> ReadPackageList(const QString& strList)
{
    QVector<Package> packages;
    const QStringList lines = QString::fromUtf8(ReadAll(strList)).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int bar = line.indexOf(QLatin1Char('|'));
        // -1 means no bar and 0 an empty title. As the line is already trimmed, a bar further
        // right has a title that is not blank before it.
        if (bar <= 0)
            Fail(QStringLiteral("%1: \"%2\" is not \"title | package ...\"").arg(strList, line));
        Package p;
        p.strTitle = line.left(bar).trimmed();
        // simplified() turns tabs and runs of blanks into single spaces, so "Qt | a   b" gives the
        // title "Qt" and the names "a" and "b".
        p.names = line.mid(bar + 1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (p.names.isEmpty())
            Fail(QStringLiteral("%1: \"%2\" names no package").arg(strList, line));
        packages << p;
    }
    if (packages.isEmpty())
        Fail(QStringLiteral("%1 names no package").arg(strList));
    return packages;
}

// Returns an empty string when dpkg-query cannot be started, takes over 30 seconds or reports an
// error. The caller then lists the package by name alone, so a missing version does not end the
// run.
QString InstalledVersion(const QString& strPackage)
{
    QProcess dpkg;
    // The arguments go to the program directly, without a shell, so ${Version} reaches dpkg-query
    // unexpanded as its own format field.
    dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Version}"), strPackage});
    if (!dpkg.waitForFinished(30000) || dpkg.exitStatus() != QProcess::NormalExit || dpkg.exitCode() != 0)
        return QString();
    return QString::fromUtf8(dpkg.readAllStandardOutput()).trimmed();
}

int MakeLicences(const QString& strList, const QString& strOut, const QString& strVersion)
{
    const QString docRoot = qEnvironmentVariable("CORVANE_DOC_ROOT", QStringLiteral("/usr/share/doc"));
    QString html = QStringLiteral("<h1>Open Source Software Licenses</h1>"
                                  "<p>Corvane %1 uses the following open source software, as packaged by Debian. "
                                  "Each section gives the package and its copyright and licence terms as Debian "
                                  "ships them.</p>")
                       .arg(strVersion.toHtmlEscaped());
    QHash<QByteArray, QString> seen; // the same terms are given once
    for (const Package& p : ReadPackageList(strList)) {
        QStringList names;
        QByteArray terms;
        for (const QString& name : p.names) {
            const QString path = docRoot + QLatin1Char('/') + name + QStringLiteral("/copyright");
            if (!QFileInfo::exists(path))
                Fail(QStringLiteral("no copyright file for %1 (%2): install the package").arg(name, path));
            const QString version = InstalledVersion(name);
            names << (version.isEmpty() ? name : QStringLiteral("%1 %2").arg(name, version));
            const QByteArray text = ReadAll(path);
            if (terms.isEmpty())
                terms = text;
            else if (text != terms)
                Fail(QStringLiteral("%1: the packages of \"%2\" have different terms; list them apart").arg(strList, p.strTitle));
        }
        html += QStringLiteral("<h2>%1</h2><p>Debian: %2</p>")
                    .arg(p.strTitle.toHtmlEscaped(), names.join(QStringLiteral(", ")).toHtmlEscaped());
        const QByteArray digest = QCryptographicHash::hash(terms, QCryptographicHash::Sha256);
        if (seen.contains(digest)) {
            // The section keeps its heading and package names and only points to the earlier
            // title, so each listed package still appears.
            html += QStringLiteral("<p>The same terms as %1.</p>").arg(seen.value(digest).toHtmlEscaped());
            continue;
        }
        seen.insert(digest, p.strTitle);
        // Inside <pre> the line breaks of the terms survive, and escaping keeps text such as
        // "<name@host>" from being read as a tag.
        html += QStringLiteral("<pre style=\"font-family:'DejaVu Sans Mono'; font-size:7pt\">%1</pre>")
                    .arg(QString::fromUtf8(terms).toHtmlEscaped());
    }
    QTextDocument doc;
    doc.setDefaultFont(BodyFont());
    doc.setHtml(html);
    Write(doc, QStringLiteral("Open Source Software Licenses"), strVersion, strOut);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QGuiApplication is constructed, which picks its platform plugin then;
    // "offscreen" lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("manual"))
        return MakeManual(args.at(2), args.at(3), args.at(4));
    if (args.size() == 5 && args.at(1) == QLatin1String("licences"))
        return MakeLicences(args.at(2), args.at(3), args.at(4));
    Fail(QStringLiteral("usage: docgen manual <guide.md> <out.pdf> <version> | "
                        "docgen licences <packages.txt> <out.pdf> <version>"));
}
