// Face CSV files over the real service: the template, an export read back by
// Python's csv module and imported again field by field, a hostile file
// refused line by line into the failure records, stopping, and the import
// dialog's failed-items table.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "answermodal.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "face/exportfaceinfothread.h"
#include "face/face_importbackground.h"
#include "face/face_importdlg.h"
#include "face/face_libform.h"
#include "framework/csvreader.h"
#include "framework/mymessagbox.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtTest/QtTest>

#include <atomic>

#include <sys/stat.h>

namespace FaceCsvTests {

CServiceManager* csvSvc()
{
    return CServiceManager::GetInstance();
}

// A JPEG of about nBytes (noise keeps it from compressing away).
QByteArray CsvJpeg(int nSeed, int nMinBytes)
{
    QImage image(300, 360, QImage::Format_RGB32);
    quint32 x = 2463534242u + static_cast<quint32>(nSeed);
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            image.setPixel(i, y, x & 0xffffff);
        }
    QByteArray bytes;
    for (int quality = 20; quality <= 100 && bytes.size() < nMinBytes; quality += 10) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
    }
    return bytes;
}

void CsvWriteFile(const QString& strPath, const QByteArray& bytes)
{
    QFile f(strPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray CsvReadFile(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<CFaceInfo> CsvMembers(long long lLibId)
{
    CAlarmQueryCond cond;
    cond.listItem.emplace_back(26, 0, std::to_string(lLibId));
    unsigned int total = 0;
    QList<CFaceInfo> out;
    if (const int rc = csvSvc()->FaceQueryLib(lLibId, cond, total, out); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("FaceQueryLib answered %1").arg(rc)), __FILE__, __LINE__);
    return out;
}

long long CsvNewLibrary(const QString& strName)
{
    CFaceLibInfo lib;
    lib.strName = strName;
    if (csvSvc()->FaceAddLib(TestEnv::DeviceId("NVR Building A"), lib) != 0)
        return -1;
    return lib.lLibId;
}

// Records of a CSV file as Python's csv module reads them.
QList<QStringList> CsvPythonRows(const QString& strPath)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return {};
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import csv,json,sys\n"
                                    "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                    "    print(json.dumps(list(csv.reader(f))))\n"),
                     strPath});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& v : row.toArray())
            fields << v.toString();
        rows << fields;
    }
    return rows;
}

// Runs one import on the test's thread, collecting what the worker reports.
struct CsvImport
{
    ImportFaceBackground worker;
    QStringList messages;
    QList<QPair<QString, int>> failed; // name, code
    explicit CsvImport(const QList<COMMON_ID>& listLib) : worker(listLib.value(0), {0, 1, 3, 4, 5, 6, 7, 8, 11})
    {
        worker.m_listLibId = listLib;
        QObject::connect(&worker, qOverload<QString>(&ImportBackground::show_error_msg), [this](QString m) { messages << m; });
        QObject::connect(&worker, qOverload<const CFaceInfo&, const CBatchTaskResult&>(&ImportBackground::show_error_msg),
                         [this](const CFaceInfo& f, const CBatchTaskResult& r) {
                             failed.append({QString::fromStdString(f.strName), r.nResult});
                         });
    }
    void Run(const QString& strPath) { worker.OnImportFile(strPath); }
};

} // namespace FaceCsvTests

using namespace FaceCsvTests;

class TestFaceCsv : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QFile::remove(ImportFaceBackground::FailureRecordsPath());
    }

    // The template: the header, one sample row, UTF-8 with a byte-order
    // mark and CRLF; with two attributes switched on their names stand
    // before "Image Path" and the sample row keeps nine fields.
    void templateFile()
    {
        FaceLibForm page;
        const QString path = m_dir.filePath(QStringLiteral("template.csv"));
        AnswerModal<QFileDialog>([&](QFileDialog* d) { ChooseFile(d, path); });
        page.on_btnDownload_clicked();
        const QByteArray bytes = CsvReadFile(path);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.mid(3),
                 QByteArray("Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                            "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n"
                            ",,20000101,,,,,\"\"\"00000000000000000\"\"\",\r\n"));

        // The sample row left in fails on its empty name, once per library.
        CsvImport run({CsvNewLibrary("A"), CsvNewLibrary("B")});
        run.Run(path);
        QCOMPARE(run.failed, (QList<QPair<QString, int>>{{"", SVC_ERR_NAME_EMPTY}, {"", SVC_ERR_NAME_EMPTY}}));
        QCOMPARE(run.messages, QStringList{"Import finished."});
        const QList<QStringList> failures = CsvPythonRows(ImportFaceBackground::FailureRecordsPath());
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures.at(0).last(), QStringLiteral("Error Info"));
        QCOMPARE(failures.at(1),
                 (QStringList{"", "", "20000101", "", "", "", "", "\"00000000000000000\"", "", "The name is empty."}));
    }

    // CsvMembers with commas, quotes, a line break, formula-like and Chinese
    // texts go out and come back the same, field by field.
    void roundTrip()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is needed to read the file independently");
        const long long source = CsvNewLibrary("Source");
        struct Row
        {
            const char* name;
            int gender;
            const char* born;
            const char* city;
            int idType;
            const char* idNo;
            const char* attr1;
        };
        const Row rows[] = {
            {"Smith, John", 1, "1990-05-17", "Lyon", 0, "0012345", "Floor 3, \"East\""},
            {"O\"Neil", 2, "", "=HYPERLINK(\"x\")", 2, "P-778", "line one\nline two"},
            {"张伟", 0, "2001-01-09", "深圳", 99, "440300199001011234", ""},
            {"-minus", 1, "1970-12-31", "+city", 3, "@77", "@sum"},
        };
        std::list<CFaceInfo> faces;
        int n = 0;
        for (const Row& r : rows) {
            CFaceInfo f;
            f.lIndex = ++n;
            f.strName = r.name;
            f.nGender = r.gender;
            f.strBirthday = r.born;
            f.strCity = r.city;
            f.strNationality = std::string("N-") + r.city;
            f.strProvince = std::string("P, ") + r.name;
            f.nIdType = r.idType;
            f.strIdNo = r.idNo;
            if (*r.attr1)
                f.mapProperty[1] = r.attr1;
            f.oPic.baData = CsvJpeg(n, 12000);
            // Members share a photo name; one name tries to leave the folder.
            f.oPic.strFileName = n == 4 ? QStringLiteral("../../escape.jpg") : QStringLiteral("same.jpg");
            faces.push_back(f);
        }
        std::list<CBatchTaskResult> results;
        QCOMPARE(csvSvc()->BatchAddFace(source, faces, results), 0);
        for (const CBatchTaskResult& r : results)
            QCOMPARE(r.nResult, r.lIndex == 4 ? int(SVC_ERR_INVALID_PARAMETER) : 0); // a name, not a path
        faces.back().oPic.strFileName = QStringLiteral("same.jpg");
        std::list<CFaceInfo> last{faces.back()};
        QCOMPARE(csvSvc()->BatchAddFace(source, last, results), 0);
        QCOMPARE(results.front().nResult, 0);

        QTemporaryDir out;
        const QString csv = out.filePath(QStringLiteral("faces.csv"));
        CAlarmQueryCond cond;
        cond.listItem.emplace_back(26, 0, std::to_string(source));
        ExportFaceInfoThread exporter(csv, 4, cond, nullptr);
        QCOMPARE(exporter.ExportFaceInfo(), 0);
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("../escape.jpg"))));
        QCOMPARE(QDir(out.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size(), 4);

        const QList<QStringList> parsed = CsvPythonRows(csv);
        QCOMPARE(parsed.size(), 5);
        QCOMPARE(parsed.at(0).size(), 11); // nine columns and the two attributes switched on
        QCOMPARE(parsed.at(1).mid(0, 3), (QStringList{"Smith, John", "Male", "19900517"}));
        QCOMPARE(parsed.at(1).at(8), QStringLiteral("Floor 3, \"East\""));
        QCOMPARE(parsed.at(2).at(0), QStringLiteral("O\"Neil"));
        QCOMPARE(parsed.at(2).at(5), QStringLiteral("'=HYPERLINK(\"x\")")); // not a formula in a spreadsheet
        QCOMPARE(parsed.at(2).at(8), QStringLiteral("line one\nline two"));
        QCOMPARE(parsed.at(3).mid(0, 2), (QStringList{QString::fromUtf8("张伟"), "Unidentified"}));
        QCOMPARE(parsed.at(3).at(7), QStringLiteral("\"440300199001011234\""));
        QCOMPARE(parsed.at(4).at(0), QStringLiteral("'-minus"));
        QStringList pictures;
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(parsed.at(i).size(), 12); // one empty field more than the header
            pictures << parsed.at(i).at(10);
        }
        QCOMPARE(QSet<QString>(pictures.begin(), pictures.end()).size(), 4); // no photo replaced another
        // Photos are named by their full path inside the folder beside the file.
        const QString images = QDir(out.filePath(QStringLiteral("Image"))).absolutePath() + QLatin1Char('/');
        for (const QString& p : pictures)
            QVERIFY2(p.startsWith(images) && !p.contains(QLatin1String("..")) && QFile::exists(p), qPrintable(p));

        const long long target = CsvNewLibrary("Target");
        CsvImport run({target});
        run.Run(csv);
        QCOMPARE(run.failed, (QList<QPair<QString, int>>{}));
        QCOMPARE(run.messages, QStringList{"Import finished."});
        const QList<CFaceInfo> before = CsvMembers(source);
        const QList<CFaceInfo> after = CsvMembers(target);
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            const CFaceInfo& a = before.at(i);
            const CFaceInfo& b = after.at(i);
            QCOMPARE(b.strName, a.strName);
            QCOMPARE(b.nGender, a.nGender);
            QCOMPARE(b.strBirthday, a.strBirthday);
            QCOMPARE(b.strCity, a.strCity);
            QCOMPARE(b.strNationality, a.strNationality);
            QCOMPARE(b.strProvince, a.strProvince);
            QCOMPARE(b.nIdType, a.nIdType);
            QCOMPARE(b.strIdNo, a.strIdNo);
            QCOMPARE(b.mapProperty, a.mapProperty);
            QCOMPARE(b.oPic.baData, a.oPic.baData);
        }
        QVERIFY(!QFile::exists(ImportFaceBackground::FailureRecordsPath()));
    }

    void exportMovedWithItsPictures_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved") << true;
        QTest::newRow("mailed (a copy elsewhere)") << false;
    }

    // The client's own export, moved or mailed with its "Image" folder,
    // imports from its new place with every photo (the full paths written
    // lead nowhere, or outside the folder, then); a photo missing there
    // fails its line, which names the picture.
    void exportMovedWithItsPictures()
    {
        QFETCH(bool, moved);
        const long long source = CsvNewLibrary("Source");
        std::list<CFaceInfo> faces;
        for (int n = 1; n <= 3; ++n) {
            CFaceInfo f;
            f.lIndex = n;
            f.strName = "Member " + std::to_string(n);
            f.strIdNo = "44030019900101123" + std::to_string(n);
            f.oPic.baData = CsvJpeg(n, 12000);
            f.oPic.strFileName = QStringLiteral("photo%1.jpg").arg(n);
            faces.push_back(f);
        }
        std::list<CBatchTaskResult> results;
        QCOMPARE(csvSvc()->BatchAddFace(source, faces, results), 0);
        QTemporaryDir first;
        const QString written = first.filePath(QStringLiteral("export/faces.csv"));
        QVERIFY(QDir().mkpath(QFileInfo(written).path()));
        CAlarmQueryCond cond;
        cond.listItem.emplace_back(26, 0, std::to_string(source));
        ExportFaceInfoThread exporter(written, 3, cond, nullptr);
        QCOMPARE(exporter.ExportFaceInfo(), 0);

        QTemporaryDir second;
        const QString place = second.filePath(QStringLiteral("received"));
        if (moved) {
            QVERIFY(QDir().rename(QFileInfo(written).path(), place));
        } else {
            QVERIFY(QDir().mkpath(place + QStringLiteral("/Image")));
            QVERIFY(QFile::copy(written, place + QStringLiteral("/faces.csv")));
            for (const QString& name : QDir(first.filePath(QStringLiteral("export/Image"))).entryList(QDir::Files))
                QVERIFY(QFile::copy(first.filePath(QStringLiteral("export/Image/") + name), place + QStringLiteral("/Image/") + name));
        }
        const QString csv = place + QStringLiteral("/faces.csv");
        const long long target = CsvNewLibrary("Target");
        {
            CsvImport run({target});
            run.Run(csv);
            QCOMPARE(run.failed, (QList<QPair<QString, int>>{}));
            QCOMPARE(run.messages, QStringList{"Import finished."});
        }
        const QList<CFaceInfo> imported = CsvMembers(target);
        QCOMPARE(imported.size(), 3);
        for (const CFaceInfo& f : imported)
            QCOMPARE(f.oPic.baData, CsvJpeg(QString::fromStdString(f.strName).section(QLatin1Char(' '), 1).toInt(), 12000));

        // The photos gone: each line fails and says which picture.
        QDir(place + QStringLiteral("/Image")).removeRecursively();
        if (!moved)
            QDir(first.filePath(QStringLiteral("export/Image"))).removeRecursively();
        const long long again = CsvNewLibrary("Again");
        CsvImport run({again});
        run.Run(csv);
        QCOMPARE(run.failed.size(), 3);
        const QString failures = QString::fromUtf8(CsvReadFile(ImportFaceBackground::FailureRecordsPath()));
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(failures.contains(QStringLiteral("(picture: ")) && failures.contains(QStringLiteral("photo%1.jpg").arg(n)),
                     qPrintable(failures));
    }

    // Every hostile line is refused on its own into the failure records;
    // the good line is still imported and nothing blocks on the FIFO.
    void hostileFile()
    {
        QTemporaryDir outside;
        QTemporaryDir dir;
        CsvWriteFile(dir.filePath(QStringLiteral("ok.jpg")), CsvJpeg(1, 12000));
        CsvWriteFile(outside.filePath(QStringLiteral("secret.jpg")), CsvJpeg(2, 12000));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.jpg")), dir.filePath(QStringLiteral("link.jpg"))));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.jpg"))).constData(), 0600), 0);
        QByteArray big = CsvJpeg(3, 12000);
        big.append(QByteArray(600 * 1024 - big.size(), '\0'));
        CsvWriteFile(dir.filePath(QStringLiteral("big.jpg")), big);
        CsvWriteFile(dir.filePath(QStringLiteral("small.jpg")), CsvJpeg(4, 100).left(9000));
        CsvWriteFile(dir.filePath(QStringLiteral("text.jpg")), QByteArray(20000, 'a'));
        const QString relativeOut = QDir(dir.path()).relativeFilePath(outside.filePath(QStringLiteral("secret.jpg")));
        struct Line
        {
            const char* name;
            QString picture;
            int code;
        };
        const QList<Line> lines = {
            {"Good", "ok.jpg", 0},
            {"Up", relativeOut, SVC_ERR_IO_FAILED},
            {"Absolute", outside.filePath(QStringLiteral("secret.jpg")), SVC_ERR_IO_FAILED},
            {"Link", "link.jpg", SVC_ERR_IO_FAILED},
            {"Fifo", "pipe.jpg", SVC_ERR_IO_FAILED},
            {"Big", "big.jpg", SVC_ERR_IMPORTED_IMAGE_TOO_LARGE},
            {"Small", "small.jpg", SVC_ERR_IMPORTED_IMAGE_TOO_SMALL},
            {"Text", "text.jpg", SVC_ERR_IMPORT_INVALID_IMAGE_FORMAT},
            {"Folder", ".", SVC_ERR_IO_FAILED},
        };
        QByteArray csv = "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                         "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n";
        for (const Line& l : lines)
            csv += QByteArray(l.name) + ",Male,19900101,,,,ID Card,\"\"\"12\"\"\",,," + l.picture.toUtf8() + "\r\n";
        // A quoted name holding the separator still reaches its own column.
        csv += "\"Dash, Quoted\",Female,1990-01-01,,,,,7,,,ok.jpg\r\n";
        const QString path = dir.filePath(QStringLiteral("hostile.csv"));
        CsvWriteFile(path, csv);

        const long long lib = CsvNewLibrary("Hostile");
        CsvImport run({lib});
        run.Run(path);
        QList<QPair<QString, int>> expected;
        for (const Line& l : lines)
            if (l.code)
                expected.append({QString::fromLatin1(l.name), l.code});
        expected.append({"Dash, Quoted", SVC_ERR_INVALID_BIRTH_DATE});
        QCOMPARE(run.failed, expected);
        QCOMPARE(CsvMembers(lib).size(), 1);
        QCOMPARE(CsvMembers(lib).first().strName, std::string("Good"));

        const QList<QStringList> failures = CsvPythonRows(ImportFaceBackground::FailureRecordsPath());
        if (!failures.isEmpty()) {
            QCOMPARE(failures.size(), expected.size() + 1);
            QCOMPARE(failures.at(2).first(), QStringLiteral("Absolute"));
            // The picture it could not read is named.
            QVERIFY2(failures.at(2).last().startsWith(QStringLiteral("I/O failed. (picture: "))
                         && failures.at(2).last().endsWith(QStringLiteral("secret.jpg)")),
                     qPrintable(failures.at(2).last()));
            QCOMPARE(failures.last().first(), QStringLiteral("Dash, Quoted"));
            QCOMPARE(failures.last().last(), QStringLiteral("Invalid date of birth."));
        }
    }

    // A quote that never closes, or one that closes lines later into a
    // record of too many fields, costs its own line: the lines after it are
    // imported or refused on their own, and the counts add up to the lines.
    void brokenQuotesCostTheirOwnLine_data()
    {
        QTest::addColumn<QByteArray>("fifth");
        QTest::newRow("never closed") << QByteArray("Row 5,Male,19900101,,,,ID Card,105,,,ok.jpg");
        // A quote inside a later name closes the open one there: three
        // lines would fold into one record of far too many fields.
        QTest::newRow("closed on a later line") << QByteArray("R\"ow 5,Male,19900101,,,,ID Card,105,,,ok.jpg");
    }
    void brokenQuotesCostTheirOwnLine()
    {
        QFETCH(QByteArray, fifth);
        QTemporaryDir dir;
        CsvWriteFile(dir.filePath(QStringLiteral("ok.jpg")), CsvJpeg(1, 12000));
        QByteArray csv = "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                         "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n";
        const auto row = [](int n) {
            return "Row " + QByteArray::number(n) + ",Male,19900101,,,,ID Card," + QByteArray::number(100 + n) + ",,,ok.jpg\r\n";
        };
        csv += row(1) + "Row 2,Male,19900101,,,,ID Card,\"102,,,ok.jpg\r\n" + row(3) + row(4) + fifth + "\r\n" + row(6);
        const QString path = dir.filePath(QStringLiteral("open.csv"));
        CsvWriteFile(path, csv);
        const long long lib = CsvNewLibrary("Open quote");
        CsvImport run({lib});
        run.Run(path);
        QCOMPARE(run.failed.size(), 1);
        QCOMPARE(run.failed.first().second, int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(CsvMembers(lib).size(), 5);
        QVERIFY(run.messages.contains(ImportFaceBackground::tr("Import finished.")));
    }

    // The store failing stops the import after the batch it failed and says
    // so, each line of that batch with its reason; what earlier batches
    // stored stays. A row that is no text (invalid UTF-8) is refused whole,
    // never stored with replacement characters; and failure records that
    // cannot be written are reported, not dropped.
    void storeFailureStopsTheImport()
    {
        QTemporaryDir dir;
        CsvWriteFile(dir.filePath(QStringLiteral("ok.jpg")), CsvJpeg(1, 12000));
        QByteArray csv = "\xEF\xBB\xBF"
                         "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                         "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n";
        for (const QByteArray& name : {QByteArray("One"), QByteArray("Gate\xC3\x28"), QByteArray("Two"), QByteArray("Three"),
                                       QByteArray("Four")})
            csv += name + ",Male,19900101,,,,ID Card,12,,,ok.jpg\r\n";
        const QString path = dir.filePath(QStringLiteral("store.csv"));
        CsvWriteFile(path, csv);
        // The failure records cannot be written where they go.
        QVERIFY(QDir().mkpath(ImportFaceBackground::FailureRecordsPath()));
        struct RemoveAfter
        {
            ~RemoveAfter() { QDir(ImportFaceBackground::FailureRecordsPath()).removeRecursively(); }
        } removeAfter;

        const long long lib = CsvNewLibrary("Store");
        CsvImport run({lib});
        run.worker.m_nMaxBatchLines = 2;
        // Once the first batch (One, and the refused row) is through, the
        // store fails.
        QObject::connect(&run.worker, qOverload<const CFaceInfo&, const CBatchTaskResult&>(&ImportBackground::show_error_msg),
                         [](const CFaceInfo&, const CBatchTaskResult&) { SimControl::FailNext("BatchAddFace", SVC_ERR_DB_OPERATION_FAILED, 100); });
        run.Run(path);
        SimControl::ClearFaults();
        QCOMPARE(run.failed, (QList<QPair<QString, int>>{{QString(), int(SVC_ERR_INVALID_PARAMETER)},
                                                         {QStringLiteral("Two"), int(SVC_ERR_DB_OPERATION_FAILED)},
                                                         {QStringLiteral("Three"), int(SVC_ERR_DB_OPERATION_FAILED)}}));
        QCOMPARE(run.messages.size(), 2);
        QCOMPARE(run.messages.at(0), QStringLiteral("The failure records could not be written to %1.")
                                         .arg(ImportFaceBackground::FailureRecordsPath()));
        QVERIFY2(run.messages.at(1).startsWith(QStringLiteral("The import stopped: ")), qPrintable(run.messages.at(1)));
        const QList<CFaceInfo> members = CsvMembers(lib);
        QCOMPARE(members.size(), 1);
        QCOMPARE(members.first().strName, std::string("One"));
    }

    // Lines go to the service many to a call, and each keeps its own
    // result: a line the service refuses in the middle of a batch fails
    // alone, once per library, with its reason in the failure records at
    // its place; the lines around it are stored in both libraries, and a
    // photo used by both libraries is stored once and read back whole.
    void batchKeepsEveryLinesResult()
    {
        QTemporaryDir dir;
        const QByteArray photo = CsvJpeg(5, 12000);
        CsvWriteFile(dir.filePath(QStringLiteral("ok.jpg")), photo);
        const QByteArray tooLong(64, 'x'); // the service takes 63 characters
        QByteArray csv = "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                         "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n";
        const QList<QByteArray> names = {"First", "Empty Id", tooLong, "Fourth", "Fifth"};
        for (const QByteArray& name : names)
            csv += name + ",Male,19900101,,,,ID Card," + (name == "Empty Id" ? "" : "12") + ",,,ok.jpg\r\n";
        const QString path = dir.filePath(QStringLiteral("batch.csv"));
        CsvWriteFile(path, csv);
        const QList<COMMON_ID> libs = {CsvNewLibrary("Batch A"), CsvNewLibrary("Batch B")};
        CsvImport run(libs);
        run.Run(path);
        QCOMPARE(run.messages, QStringList{"Import finished."});
        const QString longName = QString::fromLatin1(tooLong);
        QCOMPARE(run.failed, (QList<QPair<QString, int>>{{QStringLiteral("Empty Id"), int(SVC_ERR_EMPTY_ID_NUMBER)},
                                                         {QStringLiteral("Empty Id"), int(SVC_ERR_EMPTY_ID_NUMBER)},
                                                         {longName, int(SVC_ERR_NAME_TOO_LONG)},
                                                         {longName, int(SVC_ERR_NAME_TOO_LONG)}}));
        for (COMMON_ID lib : libs) {
            QStringList stored;
            for (const CFaceInfo& f : CsvMembers(lib)) {
                stored << QString::fromStdString(f.strName);
                QCOMPARE(f.oPic.baData, photo);
            }
            QCOMPARE(stored, (QStringList{"First", "Fourth", "Fifth"}));
        }
        const QList<QStringList> failures = CsvPythonRows(ImportFaceBackground::FailureRecordsPath());
        if (!failures.isEmpty()) {
            QCOMPARE(failures.size(), 3);
            QCOMPARE(failures.at(1).last(), QStringLiteral("Empty ID number."));
            QCOMPARE(failures.at(2).first(), longName);
            QCOMPARE(failures.at(2).last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NAME_TOO_LONG));
        }
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("header only") << QByteArray("Name,Image Path\r\n") << "Empty file.";
        QTest::newRow("empty") << QByteArray() << "Empty file.";
        QTest::newRow("wrong columns") << QByteArray("a,b,c\r\nx,y,z\r\n")
                                       << "The imported file is invalid. Please download the template and try again.";
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(QStringLiteral("refused.csv"));
        CsvWriteFile(path, content);
        CsvImport run({CsvNewLibrary("R")});
        QList<int> progress;
        QObject::connect(&run.worker, &ImportBackground::set_progress, [&](int p) { progress << p; });
        run.Run(path);
        QCOMPARE(run.messages, QStringList{message});
        QCOMPARE(progress, QList<int>{100});
        run.messages.clear();
        run.Run(m_dir.filePath(QStringLiteral("missing.csv")));
        QCOMPARE(run.messages, QStringList{"Please select a valid file."});
    }

    // A stop before the next line ends the import at once: no final
    // progress, no message, no failure records.
    void stop()
    {
        QTemporaryDir dir;
        QByteArray csv = "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                         "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n";
        csv += ",,,,,,,,,,\r\n";
        CsvWriteFile(dir.filePath(QStringLiteral("a.csv")), csv);
        CsvImport run({CsvNewLibrary("S")});
        run.worker.OnStopImport();
        run.Run(dir.filePath(QStringLiteral("a.csv")));
        QVERIFY(run.messages.isEmpty());
        QVERIFY(run.failed.isEmpty());
        QVERIFY(!QFile::exists(ImportFaceBackground::FailureRecordsPath()));
    }

    // The dialog: failed members in nine columns, names that cannot be read
    // as "Not Found", the count beside "Failed Items", and an idle Close
    // that asks nothing.
    void dialog()
    {
        QWidget host;
        PopInfo::GetInstance()->pMainFrame = &host;
        QStringList asked;
        MyMessagBox::SetTestResponder([&](MyMessagBox*) {
            asked << QStringLiteral("asked");
            return 1;
        });
        const long long lib = CsvNewLibrary("Dlg");
        FaceImportDlg dlg(lib, false, {0, 1, 3, 4, 5, 6, 7, 8, 11});
        QList<COMMON_ID> libs = {lib};
        dlg.SetLibraryList(libs);
        dlg.InitFailedTable(false);
        CustomTableWdt* table = dlg.FailedTable();
        QCOMPARE(table->columnCount(), 9);
        QCOMPARE(table->columnWidth(1), 70);
        dlg.show();
        for (long long failedLib : {lib, (99LL << 32) | 5, lib}) {
            CFaceInfo face;
            face.strName = "Ann";
            face.nGender = 2;
            face.strCity = "Lyon";
            dlg.OnShowImportMsg(face, CBatchTaskResult(failedLib, SVC_ERR_NAME_EMPTY));
        }
        QCOMPARE(table->rowCount(), 3);
        QStringList cells;
        for (int c = 0; c < 9; ++c)
            cells << static_cast<TableWidgetItemEx*>(table->item(0, c))->GetText();
        QCOMPARE(cells, (QStringList{"Ann", "Female", "", "  Lyon", "ID Card", "", "NVR Building A", "Dlg", "The name is empty."}));
        QCOMPARE(static_cast<TableWidgetItemEx*>(table->item(1, 6))->GetText(), QStringLiteral("Not Found"));
        QCOMPARE(static_cast<TableWidgetItemEx*>(table->item(1, 7))->GetText(), QStringLiteral("Not Found"));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblFailed"))->text(), QStringLiteral("Failed Items(3)"));
        // A cut cell reads whole as its tool tip; a failed photo is named.
        CFaceInfo photo;
        photo.strName = "Bea";
        photo.oPic.strFileName = QStringLiteral("bea_small.jpg");
        dlg.OnShowImportMsg(photo, CBatchTaskResult(lib, SVC_ERR_IMPORTED_IMAGE_TOO_SMALL));
        QCOMPARE(table->item(3, 8)->toolTip(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMPORTED_IMAGE_TOO_SMALL)
                                                   + QStringLiteral("\nPhoto: bea_small.jpg"));
        QCOMPARE(table->item(0, 8)->toolTip(), QStringLiteral("The name is empty."));
        QCOMPARE(table->item(3, 0)->toolTip(), QStringLiteral("Bea"));
        // "Error Info" has no width of its own: it takes its widest reason,
        // and the table scrolls sideways to it, rather than cut it.
        for (int row = 0; row < table->rowCount(); ++row)
            QVERIFY(table->columnWidth(8) >= table->fontMetrics().horizontalAdvance(table->item(row, 8)->text()));
        QVERIFY(table->horizontalScrollBar()->maximum() > 0);

        // A real import through the worker thread returns the dialog to idle.
        QTemporaryDir dir;
        CsvWriteFile(dir.filePath(QStringLiteral("x.csv")), "Name\r\nAnn\r\n");
        QList<QPair<bool, bool>> refresh;
        connect(&dlg, &FaceImportDlg::RefreshLater, this, [&](bool a, bool b) { refresh.append({a, b}); });
        dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(dir.filePath(QStringLiteral("x.csv")));
        dlg.on_btnUpload_clicked();
        QVERIFY(!dlg.IsIdle());
        QTRY_VERIFY(dlg.IsIdle());
        QCOMPARE(refresh, (QList<QPair<bool, bool>>{{true, true}, {false, true}}));

        // The failure records are shown, and where they are is said, so they
        // can be found without a file manager.
        CsvWriteFile(ImportFaceBackground::FailureRecordsPath(), "Name,Error Info\nAnn,The name is empty.\n");
        // A notice's text is cut to 720 pixels, and the data folder's name
        // may be long: the file goes with it whole, for Open Folder.
        QList<PopMsg> notes;
        QObject listener;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &listener, [&notes](PopMsg& m) { notes << m; });
        dlg.on_btnFailedRecords_clicked();
        QTRY_VERIFY(!notes.isEmpty());
        const QString records = ImportFaceBackground::FailureRecordsPath();
        QCOMPARE(notes.first().nType, int(MSG_KIND_FILE_READY));
        QCOMPARE(notes.first().strFile, records);
        QCOMPARE(QDir(notes.first().strPath), QFileInfo(records).absoluteDir());
        QCOMPARE(notes.first().strText,
                 QFontMetrics(QApplication::font())
                     .elidedText(QStringLiteral("The failure records are saved in ") + QDir::toNativeSeparators(records),
                                 Qt::ElideRight, 720));
        dlg.on_btnClose_clicked();
        QVERIFY(asked.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        MyMessagBox::SetTestResponder(nullptr);
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    // Closed while the worker's failed rows are still queued to it, the
    // dialog goes without reading them.
    void dialogClosedWithRowsInFlight()
    {
        const long long lib = CsvNewLibrary("Closing");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty-names.csv"));
        CsvWriteFile(path, "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                           "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n"
                           ",,20000101,,,,,,,,\r\n,,20000101,,,,,,,,\r\n");
        auto* dlg = new FaceImportDlg(lib, false, {0, 1, 3, 4, 5, 6, 7, 8, 11});
        QList<COMMON_ID> libs = {lib};
        dlg->SetLibraryList(libs);
        std::atomic<int> failed{0};
        std::atomic<bool> done{false};
        // Heard on the worker's thread: the rows stay queued to the dialog
        // as long as this thread runs no event loop.
        connect(dlg->Worker(), qOverload<const CFaceInfo&, const CBatchTaskResult&>(&ImportBackground::show_error_msg),
                [&](const CFaceInfo&, const CBatchTaskResult&) { ++failed; });
        connect(dlg->Worker(), &ImportBackground::set_progress, [&](int n) { done = done || n >= 100; });
        emit dlg->import_file(path);
        QDeadlineTimer deadline(30000);
        while (!done && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY(done);
        QCOMPARE(failed.load(), 2);
        delete dlg;
        // The rows carry their records by value: they go with the dialog's
        // queue, none reaches it afterwards, and the leak checker finds none.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

CORVANE_TEST(TestFaceCsv)

#include "tst_facecsv.moc"
