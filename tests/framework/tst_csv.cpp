#include "testenv.h"
#include "testmain.h"

#include "framework/csvreader.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

class TestCsv : public QObject
{
    Q_OBJECT
private slots:
    void fieldForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Camera 1" << "Camera 1";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("LF") << "one\ntwo" << "\"one\ntwo\"";
        QTest::newRow("CR in the middle") << "one\rtwo" << "\"one\rtwo\"";
        QTest::newRow("formula") << "=SUM(A1:A9)" << "'=SUM(A1:A9)";
        QTest::newRow("plus") << "+cmd" << "'+cmd";
        QTest::newRow("minus") << "-cmd" << "'-cmd";
        QTest::newRow("at") << "@cmd" << "'@cmd";
        QTest::newRow("tab") << "\t1234" << "'\t1234";
        QTest::newRow("leading CR") << "\rx" << "\"'\rx\"";
        QTest::newRow("formula with comma") << "=HYPERLINK(\"x\",\"y\")" << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"";
        QTest::newRow("negative number") << "-12.5" << "-12.5";
        QTest::newRow("signed exponent") << "+3e-4" << "+3e-4";
        QTest::newRow("lone minus") << "-" << "'-";
        QTest::newRow("apostrophe before formula") << "'=x" << "''=x";
        QTest::newRow("apostrophe alone") << "'abc" << "'abc";
        QTest::newRow("formula char inside") << "a=b" << "a=b";
    }
    void fieldForm()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(CsvWriter::Field(value), field);
    }

    // Every value comes back through the reader, through a real file.
    void roundTripThroughAFile()
    {
        const QList<QStringList> rows = {
            {"Name", "Remarks", "Time"},
            {"a,b", "line one\nline two", "2024/01/02 03:04:05"},
            {"say \"hi\"", "\"", ""},
            {"=1+1", "+cmd", "-cmd"},
            {"@SUM(A1)", "\tID123", "\r\nstarts with a break"},
            {"-42", "'=x", "Kamera Süd 摄像机"},
            {"", "", ""},
            {"ends with CRLF\r\n", ",,,", "''"},
        };
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        CsvWriter writer;
        QVERIFY(writer.Open(path));
        for (const QStringList& row : rows)
            QVERIFY(writer.WriteRow(row));
        QVERIFY(writer.Commit());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CsvReader reader(&file);
        QStringList fields;
        int count = 0;
        while (reader.ReadRecord(fields)) {
            QVERIFY(count < rows.size());
            QVERIFY(!reader.LastRecordBroken());
            QStringList values;
            for (const QString& field : fields)
                values << CsvReader::StripGuard(field);
            QCOMPARE(values, rows.at(count));
            ++count;
        }
        QCOMPARE(count, rows.size());
    }

    void linesEndWithLineFeedOnly()
    {
        QCOMPARE(CsvWriter::Line({"a", "b"}), QStringLiteral("a,b\n"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.csv"));
        CsvWriter writer;
        QVERIFY(writer.Open(path));
        QVERIFY(writer.WriteRow({"h1", "h2"}));
        QVERIFY(writer.WriteRow({"v1", "v2"}));
        QVERIFY(writer.Commit());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("h1,h2\nv1,v2\n"));
    }

    // Until Commit the old file stays; Cancel keeps it.
    void cancelledWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.csv"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        {
            CsvWriter writer;
            QVERIFY(writer.Open(path));
            QVERIFY(writer.WriteRow({"new"}));
            writer.Cancel();
        }
        {
            CsvWriter writer;
            QVERIFY(writer.Open(path));
            QVERIFY(writer.WriteRow({"dropped with the writer"}));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.csv")});
    }

    void openFailsBelowAFile()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CsvWriter writer;
        QVERIFY(!writer.Open(dir.filePath(QStringLiteral("blocker/out.csv"))));
        QVERIFY(!writer.IsOpen());
        QVERIFY(!writer.WriteRow({"x"}));
        QVERIFY(!writer.ErrorString().isEmpty());
    }

    void unterminatedQuoteIsReported()
    {
        QByteArray bytes("a,\"open\nstill open");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(&buffer);
        QStringList fields;
        QVERIFY(reader.ReadRecord(fields));
        QVERIFY(reader.LastRecordBroken());
        QCOMPARE(fields, (QStringList{"a", "open\nstill open"}));
        QVERIFY(!reader.ReadRecord(fields));
    }

    void pictureNamesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "cam1_20240101" << "cam1_20240101";
        QTest::newRow("parent steps") << "../../etc/passwd" << "etcpasswd";
        QTest::newRow("absolute") << "/tmp/x" << "tmpx";
        QTest::newRow("backslashes") << "..\\..\\win" << "win";
        QTest::newRow("dots only") << ".." << "unnamed";
        QTest::newRow("control characters") << QString("a\nb\tc") + QChar(0x7F) << "abc";
        QTest::newRow("forbidden characters") << "a:b*c?d\"e<f>g|h" << "abcdefgh";
        QTest::newRow("hidden") << ".bashrc" << "bashrc";
        QTest::newRow("empty") << "" << "unnamed";
        QTest::newRow("keeps unicode") << "Tor Süd 门" << "Tor Süd 门";
    }
    void pictureNamesStayInTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(FileNames::Clean(name), file);
        const QString path = FileNames::PathInside(QStringLiteral("/data/export/Image"), name, QStringLiteral(".jpg"));
        QCOMPARE(path, QStringLiteral("/data/export/Image/") + file + QStringLiteral(".jpg"));
    }
};

CORVANE_TEST(TestCsv)
#include "tst_csv.moc"
