#include "testmain.h"

#include "core/png_icon.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>

#include <thread>

namespace {

QImage PngIconImage(const QIcon& icon, int nSide)
{
    return icon.pixmap(nSide, nSide).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Pictures read as PNG without asking the image plug-ins look as they did
// when read by name; what is not a PNG gives no icon.
class TestPngIcon : public QObject
{
    Q_OBJECT

private slots:
    void readsOurPicturesAsTheNamedIconDid()
    {
        for (const char* path : {":/pic/app.png", ":/pic/button/probe_enable.png", ":/pic/button/probe_disable.png"}) {
            const QString name = QLatin1String(path);
            const QIcon icon = PngIcon::FromFile(name);
            QVERIFY2(!icon.isNull(), path);
            const QImage source(name);
            QVERIFY2(!source.isNull(), path);
            QCOMPARE(icon.availableSizes(), QList<QSize>{source.size()});
            QCOMPARE(PngIconImage(icon, source.width()), PngIconImage(QIcon(name), source.width()));
        }
    }

    void whatIsNotAPngGivesNoIcon()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A JPEG under a PNG name is not read by guessing.
        const QString jpeg = dir.filePath(QStringLiteral("photo.png"));
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(jpeg, "JPG"));
        QVERIFY(!QImage(jpeg).isNull());
        QVERIFY(PngIcon::FromFile(jpeg).isNull());
        QVERIFY(PngIcon::FromFile(dir.filePath(QStringLiteral("missing.png"))).isNull());
    }

    // Plug-ins loaded on another thread serve the GUI thread afterwards.
    void pluginsLoadedOnAThreadServeTheGuiThread()
    {
        std::thread loader(&PngIcon::LoadImagePlugins);
        loader.join();
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::blue);
        for (const char* format : {"jpg", "gif", "ico"}) {
            if (!QImageReader::supportedImageFormats().contains(format))
                continue;
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            if (!dot.save(&out, format)) // a format read but not written here
                continue;
            QBuffer in(&bytes);
            in.open(QIODevice::ReadOnly);
            QImageReader reader(&in);
            QCOMPARE(reader.format(), QByteArray(format == QByteArray("jpg") ? "jpeg" : format));
            QCOMPARE(reader.read().size(), dot.size());
        }
    }
};

CORVANE_TEST(TestPngIcon)
#include "tst_pngicon.moc"
