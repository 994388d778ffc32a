/*
 * Checks the CSV writer and reader as a pair, and the file name helpers beside them, against fixed
 * tables of inputs and expected outputs. A value goes out through CsvWriter, which quotes it where
 * needed and puts an apostrophe before text a spreadsheet would take for a formula. It comes back
 * through CsvReader, whose fields are unquoted but keep that guard until StripGuard takes it off.
 * A writer is driven from Open through WriteRow to Commit, Cancel or its destructor, and the
 * target file is read only after that. Slots ending in _data fill the rows for the slot of the
 * same name, which QtTest runs once per row.
 */
#include "testenv.h"
#include "testmain.h"
#include "fulldisk.h"

#include "framework/csvreader.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// Both round trips, through CsvReader and through Python, write these rows, so the two readers are
// judged by the same values. Each row has three fields. Commas, quotes and line breaks force
// quoting, the formula signs force a guard, and values that already start with an apostrophe, such
// as '=x, would come back changed if one apostrophe too many were taken off.
QList<QStringList> RoundTripRows()
{
    return {
        {"Name", "Remarks", "Time"},
        {"a,b", "line one\nline two", "2024/01/02 03:04:05"},
        {"say \"hi\"", "\"", ""},
        {"=1+1", "+cmd", "-cmd"},
        {"@SUM(A1)", "\tID123", "\r\nstarts with a break"},
        {"-42", "'=x", "Kamera Süd 摄像机"},
        {"", "", ""},
        {"ends with CRLF\r\n", ",,,", "''"},
    };
}

} // namespace

class TestCsv : public QObject
{
    Q_OBJECT
private slots:
    // Pairs a raw value with the text its field has in the file. Two rules combine here: a formula
    // start gets an apostrophe, and a comma, quote, LF or CR puts the field in quotes with inner
    // quotes doubled. The guard goes on first, so it ends up inside the quotes.
    void fieldForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Camera 1"
                               << "Camera 1";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote") << "say \"hi\""
                               << "\"say \"\"hi\"\"\"";
        QTest::newRow("LF") << "one\ntwo"
                            << "\"one\ntwo\"";
        // A CR without an LF counts as a line break as well, so it needs quotes. Away from the
        // first position it needs no guard.
        QTest::newRow("CR in the middle") << "one\rtwo"
                                          << "\"one\rtwo\"";
        QTest::newRow("formula") << "=SUM(A1:A9)"
                                 << "'=SUM(A1:A9)";
        QTest::newRow("plus") << "+cmd"
                              << "'+cmd";
        QTest::newRow("minus") << "-cmd"
                               << "'-cmd";
        QTest::newRow("at") << "@cmd"
                            << "'@cmd";
        // A tab before a letter or a digit is how IDs keep their digits in a
        // spreadsheet; before anything else it is guarded.
        QTest::newRow("tab before digits") << "\t4403197586227103"
                                           << "\t4403197586227103";
        QTest::newRow("tab before a letter") << "\tE1234567"
                                             << "\tE1234567";
        QTest::newRow("tab before a formula") << "\t=1+1"
                                              << "'\t=1+1";
        QTest::newRow("tab before a sign") << "\t-1+2"
                                           << "'\t-1+2";
        QTest::newRow("tab before a tab") << "\t\t12"
                                          << "'\t\t12";
        QTest::newRow("tab before a blank") << "\t 12"
                                            << "'\t 12";
        QTest::newRow("tab alone") << "\t"
                                   << "'\t";
        // In first position a CR gets both treatments: the apostrophe because of where it stands,
        // the quotes because of what it is.
        QTest::newRow("leading CR") << "\rx"
                                    << "\"'\rx\"";
        // Both rules at once: =HYPERLINK("x","y") first gets its apostrophe, then its four quotes
        // are doubled and the whole is quoted because of the comma and the quotes.
        QTest::newRow("formula with comma") << "=HYPERLINK(\"x\",\"y\")"
                                            << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"";
        // A leading sign is left alone when the whole value is a number, so -12.5 and +3e-4 can
        // still be calculated with. A lone minus or -cmd is no number and gets the guard.
        QTest::newRow("negative number") << "-12.5"
                                         << "-12.5";
        QTest::newRow("signed exponent") << "+3e-4"
                                         << "+3e-4";
        QTest::newRow("lone minus") << "-"
                                    << "'-";
        // On reading, '=x would look like a guarded =x and lose its apostrophe. The second
        // apostrophe prevents that: ''=x is stripped to '=x, the value written.
        QTest::newRow("apostrophe before formula") << "'=x"
                                                   << "''=x";
        // No formula sign follows, so this apostrophe cannot be mistaken for a guard and is
        // written unchanged.
        QTest::newRow("apostrophe alone") << "'abc"
                                          << "'abc";
        // Only the start of the value decides about the guard; an equals sign further in does no
        // harm.
        QTest::newRow("formula char inside") << "a=b"
                                             << "a=b";
    }
    void fieldForm()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(CsvWriter::Field(value), field);
    }

    // A tab goes before digits that a spreadsheet would alter as a number: twelve or more of them,
    // or a longer number with leading zeros. The rows with eleven and twelve digits mark the two
    // sides of that limit.
    void digitsKeptAsText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("16-digit ID") << "4403197586227103"
                                     << "\t4403197586227103";
        QTest::newRow("twelve digits") << "123456789012"
                                       << "\t123456789012";
        QTest::newRow("leading zero") << "0012345"
                                      << "\t0012345";
        QTest::newRow("eleven digits") << "13800000000"
                                       << "13800000000"; // a spreadsheet shows it as it is
        // A single zero has no digits to lose in front of it, so it gets no tab, unlike 0012345.
        QTest::newRow("zero") << "0"
                              << "0";
        // One letter is enough for the value to be taken as text, so its fifteen characters need
        // no tab.
        QTest::newRow("ID with a letter") << "44031975862271X"
                                          << "44031975862271X";
        // The sign means the value is not made of digits alone, so the thirteen digits after it
        // are not counted against the limit.
        QTest::newRow("signed") << "+8613800000000"
                                << "+8613800000000";
        QTest::newRow("empty") << ""
                               << "";
    }

    // What the export writes for a number a spreadsheet would change, and
    // what an import reads back from it.
    void digitsKeptAsText()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(CsvWriter::DigitsAsText(value), field);
        // The second field keeps the line from being blank when the value is empty: the line is
        // then ",x" and still one record with a first field to look at.
        const QList<QStringList> read = CsvReader::ParseText(CsvWriter::Line({CsvWriter::DigitsAsText(value), QStringLiteral("x")}));
        QCOMPARE(read.size(), 1);
        // The tab is not a guard. StripGuard leaves it in place, and only TextAsDigits takes it
        // off again: 0012345 is written with a tab, comes out of StripGuard with the tab, and ends
        // as 0012345. An import therefore needs both calls, in this order.
        QCOMPARE(CsvReader::StripGuard(read.first().first()), field);
        QCOMPARE(CsvWriter::TextAsDigits(CsvReader::StripGuard(read.first().first())), value);
    }

    // The order of the candidates is part of what is compared. First come the ends of the written
    // path with at most two folders kept, longest first, then the Image and VehicleImage folders
    // beside the CSV, with no path listed twice.
    void picturesBesideTheCsv_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("candidates");
        // The ends of the path give place/Image/a.jpg, Image/a.jpg and a.jpg; the folder "old" is
        // one too many and is dropped. Image/a.jpg is already listed by then, so only the
        // VehicleImage path is added.
        QTest::newRow("face export moved") << "/old/place/Image/a.jpg"
                                           << QStringList{"/csv/place/Image/a.jpg", "/csv/Image/a.jpg", "/csv/a.jpg",
                                                          "/csv/VehicleImage/a.jpg"};
        QTest::newRow("access export with its dated folder")
            << "/home/u/Image/20261214101500/p.jpg"
            << QStringList{"/csv/Image/20261214101500/p.jpg", "/csv/20261214101500/p.jpg", "/csv/p.jpg", "/csv/Image/p.jpg",
                           "/csv/VehicleImage/p.jpg"};
        // Backslashes separate folders just as slashes do, whatever platform reads the CSV.
        // VehicleImage/v.jpg already comes from the path itself, which leaves Image/v.jpg to add.
        QTest::newRow("written on Windows") << "C:\\exports\\VehicleImage\\v.jpg"
                                            << QStringList{"/csv/exports/VehicleImage/v.jpg", "/csv/VehicleImage/v.jpg", "/csv/v.jpg",
                                                           "/csv/Image/v.jpg"};
        // clang-format off
        QTest::newRow("steps out are not followed") << "/x/../../etc/passwd" << QStringList{"/csv/etc/passwd", "/csv/passwd",
                                                                                           "/csv/Image/passwd", "/csv/VehicleImage/passwd"};
        // clang-format on
        QTest::newRow("nothing written") << "" << QStringList();
    }

    // Where an import looks for a picture its CSV names by a path that does
    // not lead to it: inside the CSV's folder only.
    void picturesBesideTheCsv()
    {
        QFETCH(QString, written);
        QFETCH(QStringList, candidates);
        QCOMPARE(FileNames::PicturesBeside(QStringLiteral("/csv"), written), candidates);
    }

    // Every value comes back through the reader, through a real file.
    void roundTripThroughAFile()
    {
        const QList<QStringList> rows = RoundTripRows();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        CsvWriter writer;
        QVERIFY(writer.Open(path));
        for (const QStringList& row : rows)
            QVERIFY(writer.WriteRow(row));
        // The rows are at the target path only once Commit has succeeded, so it has to come before
        // the file is opened for reading.
        QVERIFY(writer.Commit());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CsvReader reader(&file);
        QStringList fields;
        int count = 0;
        while (reader.ReadRecord(fields)) {
            // Ends the test before rows.at(count) runs past the list, should the reader split one
            // record into two.
            QVERIFY(count < rows.size());
            QVERIFY(!reader.LastRecordBroken());
            QStringList values;
            // ReadRecord removes quotes but not guards, so every field has to pass through
            // StripGuard before it equals the value written.
            for (const QString& field : fields)
                values << CsvReader::StripGuard(field);
            QCOMPARE(values, rows.at(count));
            ++count;
        }
        // The loop compares only the records it gets; this catches rows missing at the end.
        QCOMPARE(count, rows.size());
    }

    // What the client writes is read alike by the csv module of Python (a
    // reader spreadsheets' importers follow): same rows, same values.
    void pythonReadsTheSameRows()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const QList<QStringList> rows = RoundTripRows();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        CsvWriter writer;
        // Python opens the file as utf-8-sig, which drops the BOM. Read as plain utf-8, the BOM
        // would become part of the first field, and "Name" would not match.
        writer.SetUtf8Bom(true);
        QVERIFY(writer.Open(path));
        for (const QStringList& row : rows)
            QVERIFY(writer.WriteRow(row));
        QVERIFY(writer.Commit());
        QProcess py;
        // With newline='' Python leaves line breaks inside quoted fields as they are, so a CRLF in
        // a value arrives as a CRLF. The rows return as JSON, whose default output is ASCII only,
        // so the encoding of the console does not matter.
        py.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                         "    print(json.dumps(list(csv.reader(f))))\n"),
                          path});
        QVERIFY(py.waitForFinished(30000));
        QCOMPARE(py.exitCode(), 0);
        const QJsonArray read = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
        // Output that is not valid JSON gives an empty array, which fails here instead of passing
        // through a loop that never runs.
        QCOMPARE(read.size(), rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            QStringList values;
            for (const QJsonValue& v : read.at(r).toArray())
                values << CsvReader::StripGuard(v.toString());
            QCOMPARE(values, rows.at(r));
        }
    }

    void linesEndWithCrLf()
    {
        QCOMPARE(CsvWriter::Line({"a", "b"}), QStringLiteral("a,b\r\n"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.csv"));
        CsvWriter writer;
        QVERIFY(writer.Open(path));
        QVERIFY(writer.WriteRow({"h1", "h2"}));
        QVERIFY(writer.WriteRow({"v1", "v2"}));
        QVERIFY(writer.Commit());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is opened without QIODevice::Text, so the CRLFs are compared as the bytes on
        // disk. There is no BOM in front, since SetUtf8Bom was not called.
        QCOMPARE(file.readAll(), QByteArray("h1,h2\r\nv1,v2\r\n"));
    }

    // Until Commit the old file stays; Cancel keeps it.
    void cancelledWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.csv"));
        {
            // The block closes this file, so its text is on disk before a writer opens the same
            // path.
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
            // Neither Commit nor Cancel is called here: the destructor at the end of the block has
            // to drop the row, as Cancel did above.
            CsvWriter writer;
            QVERIFY(writer.Open(path));
            QVERIFY(writer.WriteRow({"dropped with the writer"}));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old\n"));
        // Looks at the whole folder, because a working file left behind by either writer would not
        // show in the text of keep.csv.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.csv")});
    }

    // On a full disk the last lines of a small file fail only when they are
    // flushed: the commit fails, and the old file stays as it was.
    void fullDiskFailsTheCommitAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.csv"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        {
            FullDisk full(16);
            // If the fault were not in force, the commit would succeed and the writer would be
            // blamed for it.
            QVERIFY(full.IsActive());
            // Declared after the full disk, the writer is destroyed before it, so its clean-up
            // still runs under the fault. The old file is read back after the block, when both are
            // gone.
            CsvWriter writer;
            writer.SetUtf8Bom(true);
            QVERIFY(writer.Open(path));
            QVERIFY(writer.WriteRow({"name", "photo"}));
            QVERIFY(writer.WriteRow({"a longer line than the disk holds", "p.jpg"}));
            QVERIFY(!writer.Commit());
            QVERIFY(!writer.ErrorString().isEmpty());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.csv")});
    }

    // A record holding bytes that are no UTF-8 is broken like one cut inside
    // a quote; the records around it are not.
    void invalidTextIsReported()
    {
        // The literal is split after the BOM because a hex escape takes in every hex digit that
        // follows, and the "a" of the first field is one. C3 announces a two-byte character but 28
        // is no continuation byte; E4 B8 are the first two bytes of a three-byte character that
        // the comma cuts short.
        QByteArray bytes("\xEF\xBB\xBF"
                         "a,b\r\nGate\xC3\x28,x\r\n\xE4\xB8,y\r\nc,d\r\n");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(&buffer);
        QStringList fields;
        const QList<bool> broken{false, true, true, false};
        for (bool expected : broken) {
            QVERIFY(reader.ReadRecord(fields));
            QCOMPARE(reader.LastRecordUndecodable(), expected);
            // The two flags are separate: bytes that cannot be decoded set LastRecordUndecodable,
            // while LastRecordBroken speaks of the quoting, which is sound in all four records.
            QVERIFY(!reader.LastRecordBroken());
        }
        QCOMPARE(fields, (QStringList{"c", "d"}));
        QVERIFY(!reader.ReadRecord(fields));
    }

    void openFailsBelowAFile()
    {
        QTemporaryDir dir;
        // A plain file stands where the path needs a folder, so opening fails whatever rights the
        // test runs with, which a write-protected folder would not ensure.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CsvWriter writer;
        QVERIFY(!writer.Open(dir.filePath(QStringLiteral("blocker/out.csv"))));
        QVERIFY(!writer.IsOpen());
        QVERIFY(!writer.WriteRow({"x"}));
        QVERIFY(!writer.ErrorString().isEmpty());
    }

    // A broken record costs its own line only: the reader goes on at the
    // next line, so every line after it is a record of its own (an import's
    // counts then add up to the lines of the file). Records: fields joined
    // by "|", a broken one marked "!".
    void brokenRecordsCostTheirOwnLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        // The comma after "open" lies inside the quote that never closes, so the first line ends
        // with two fields, "a" and "open,c", and is marked broken.
        QTest::newRow("a quote that never closes") << QByteArray("a,\"open,c\nb,c,d\ne,f,g\n")
                                                   << QStringList{"!a|open,c", "b|c|d", "e|f|g"};
        // The quote opened on the first line is closed by the one before x on the third. Read as
        // one record that makes four fields: a, the long text, y and z. Only the field count of
        // three shows that this cannot be right, so the first line alone is given up.
        QTest::newRow("closed lines later, into too many fields") << QByteArray("a,\"open,c\nb,c,d\n\"x\",y,z\n")
                                                                  << QStringList{"!a|open,c", "b|c|d", "x|y|z"};
        QTest::newRow("the last line open, without a line end") << QByteArray("a,b,c\nd,\"e")
                                                                << QStringList{"a|b|c", "!d|e"};
        // The lines after it read as their own, their quotes as such.
        QTest::newRow("never closed, then quotes of the next lines") << QByteArray("a,\"x\nb,\"\"q\"\",c\nd,\"\",f\n")
                                                                     << QStringList{"!a|x", "b|q\"\"|c", "d||f"};
        // Not broken: a quoted line break belongs to its field.
        QTest::newRow("a quoted line break") << QByteArray("a,\"two\r\nlines\",c\nd,e,f\n")
                                             << QStringList{"a|two\r\nlines|c", "d|e|f"};
    }
    void brokenRecordsCostTheirOwnLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(&buffer);
        // Has to be set before the first read. Without an expected count, a quote that closes
        // lines later would pass as a field with line breaks in it.
        reader.SetFieldCount(3, 3);
        QStringList read;
        QStringList fields;
        while (reader.ReadRecord(fields))
            read << (reader.LastRecordBroken() ? QStringLiteral("!") : QString()) + fields.join(QLatin1Char('|'));
        QCOMPARE(read, records);
        QVERIFY(reader.AtEnd());
    }

    // Separators and forbidden characters are removed, not replaced, and leading dots go as well.
    // "../../etc/passwd" without its slashes is "....etcpasswd", and without the leading dots
    // "etcpasswd".
    void pictureNamesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "cam1_20240101"
                               << "cam1_20240101";
        QTest::newRow("parent steps") << "../../etc/passwd"
                                      << "etcpasswd";
        QTest::newRow("absolute") << "/tmp/x"
                                  << "tmpx";
        QTest::newRow("backslashes") << "..\\..\\win"
                                     << "win";
        // Nothing is left once the dots are gone, and an empty name would give a file called just
        // ".jpg", so a fixed name steps in.
        QTest::newRow("dots only") << ".."
                                   << "unnamed";
        QTest::newRow("control characters") << QString("a\nb\tc") + QChar(0x7F) << "abc";
        QTest::newRow("forbidden characters") << "a:b*c?d\"e<f>g|h"
                                              << "abcdefgh";
        QTest::newRow("hidden") << ".bashrc"
                                << "bashrc";
        QTest::newRow("empty") << ""
                               << "unnamed";
        QTest::newRow("keeps unicode") << "Tor Süd 门"
                                       << "Tor Süd 门";
    }
    void pictureNamesStayInTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(FileNames::Clean(name), file);
        // The raw name is passed, so PathInside has to clean it itself: ".." gives
        // /data/export/Image/unnamed.jpg.
        const QString path = FileNames::PathInside(QStringLiteral("/data/export/Image"), name, QStringLiteral(".jpg"));
        QCOMPARE(path, QStringLiteral("/data/export/Image/") + file + QStringLiteral(".jpg"));
    }

    // A file chosen in a save dialog without a suffix gets the format's; a
    // suffix typed, or a dot in a folder name, is left as it is.
    void savedFilesGetTheirSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare name") << "/home/u/Template"
                                   << "/home/u/Template.csv";
        QTest::newRow("suffix typed") << "/home/u/Template.csv"
                                      << "/home/u/Template.csv";
        QTest::newRow("other suffix") << "/home/u/list.txt"
                                      << "/home/u/list.txt";
        // Only the part after the last slash counts. Looking for the last dot in the whole path
        // would take "2/Vehicle Info" for a suffix and add none.
        QTest::newRow("dot in folder") << "/home/u/v1.2/Vehicle Info"
                                       << "/home/u/v1.2/Vehicle Info.csv";
        // A cancelled file dialog returns an empty path. It has to stay empty so that the caller
        // can still tell it from a chosen file.
        QTest::newRow("cancelled") << ""
                                   << "";
    }
    void savedFilesGetTheirSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(FileNames::WithSuffix(chosen, QStringLiteral("csv")), saved);
    }
};

CORVANE_TEST(TestCsv)
#include "tst_csv.moc"
