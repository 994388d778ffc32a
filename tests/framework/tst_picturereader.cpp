// Pictures from outside are read header first and decoded only as large as
// they are shown; what is no picture, or declares more pixels than its kind
// may have, is never decoded.
#include "../service/picturebytes.h"
#include "testmain.h"

#include "framework/picturereader.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

// Each row pairs bytes and a pixel limit with the outcome and size expected; readAsLargeAsShown
// puts them through Fitted, Probe and FittedFile, which must agree.
class TestPictureReader : public QObject
{
    Q_OBJECT
private slots:
    void readAsLargeAsShown_data()
    {
        using namespace PictureBytes;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QSize>("shown"); // in a 158 x 188 box; 0 x 0 nothing decoded
        const int read = int(PictureReader::Outcome::Read);
        const int notPicture = int(PictureReader::Outcome::NotPicture);
        const int tooLarge = int(PictureReader::Outcome::TooLarge);
        // Height is the tighter side: 188 / 500 is 0.376, and 400 x 0.376 is 150.4, cut to 150.
        // Scaled by width alone it would be 158 x 197 and overrun the box.
        QTest::newRow("photo scaled into the box") << Jpeg(QSize(400, 500)) << PictureReader::kPhotoLimit << read << QSize(150, 188);
        // Already inside the box, so it must come back at its own size, not enlarged.
        QTest::newRow("small photo kept") << Jpeg(QSize(100, 80)) << PictureReader::kPhotoLimit << read << QSize(100, 80);
        // 1080 x 188 / 1920 is 105.75, so the expected 105 also fixes that the fraction is
        // dropped, not rounded.
        QTest::newRow("portrait at the limit") << Jpeg(QSize(1080, 1920)) << PictureReader::kPhotoLimit << read << QSize(105, 188);
        QTest::newRow("photo declaring 20000 x 20000") << JpegDeclaring(QSize(20000, 20000)) << PictureReader::kPhotoLimit
                                                       << tooLarge << QSize(0, 0);
        QTest::newRow("map declaring 30000 x 30000") << JpegDeclaring(QSize(30000, 30000)) << PictureReader::kMapLimit
                                                     << tooLarge << QSize(0, 0);
        // A right beginning is not enough: without a readable header the answer is NotPicture, not
        // TooLarge.
        QTest::newRow("the JPEG marker and then anything") << JpegMagicOnly(12000) << PictureReader::kPhotoLimit << notPicture
                                                           << QSize(0, 0);
        QTest::newRow("empty") << QByteArray() << PictureReader::kPhotoLimit << notPicture << QSize(0, 0);
    }
    void readAsLargeAsShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, limit);
        QFETCH(int, outcome);
        QFETCH(QSize, shown);
        PictureReader::Outcome got = PictureReader::Outcome::Read;
        const QImage image = PictureReader::Fitted(bytes, QSize(158, 188), limit, &got);
        QCOMPARE(int(got), outcome);
        // A null QImage has the size 0 x 0, so this comparison also covers the rows that decode
        // nothing.
        QCOMPARE(image.size(), shown);
        QCOMPARE(int(PictureReader::Probe(bytes, limit)), outcome);

        // The same from a file.
        QTemporaryDir dir;
        // QFile buffers what is written, so the file has to be closed before FittedFile opens it
        // by name.
        QFile file(dir.filePath(QStringLiteral("p.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(PictureReader::FittedFile(file.fileName(), QSize(158, 188), limit, &got).size(), shown);
        QCOMPARE(int(got), outcome);
    }
};

CORVANE_TEST(TestPictureReader)
#include "tst_picturereader.moc"
