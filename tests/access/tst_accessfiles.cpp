// The person files of face access: the template imports as the person it
// shows; an export read back by an independent CSV reader has lines as wide
// as its header, with hostile values quoted or guarded; importing the export
// into another library gives the same persons with their photos; a refused
// line goes to the failure-records file with the reason it was refused.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "access/accessfacelibform.h"
#include "access/exportaccessfaceinfothread.h"
#include "access/importaccessbackground.h"
#include "face/face_importdlg.h"
#include "framework/csvreader.h"
#include "core/txterrcode.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

namespace AccessFileTests {

CServiceManager* fsvc()
{
    return CServiceManager::GetInstance();
}

// The service writes the new library's id back into lib, and that id is what the tests work with.
// qFail marks the test as failed but does not leave this function, so the return is still reached
// after an error.
long long NewLibrary(const QString& strName)
{
    CFaceLibInfo lib;
    lib.strName = strName;
    if (const int rc = fsvc()->AccessAddLib(TestEnv::DeviceId("Lobby Face Terminal"), lib); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AccessAddLib answered %1").arg(rc)), __FILE__, __LINE__);
    return lib.lLibId;
}

// Fetches the persons of one library in a single page of at most 100. The tests here store 20 or
// fewer in a library, so one page holds them all; a test with more than 100 would need paging.
QList<CFaceInfo> Persons(long long lLibId)
{
    CAlarmQueryCond c;
    c.nPageSize = 100;
    c.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(lLibId)));
    unsigned int total = 0;
    QList<CFaceInfo> out;
    if (const int rc = fsvc()->FaceQueryLib(-1, c, total, out); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("FaceQueryLib answered %1").arg(rc)), __FILE__, __LINE__);
    return out;
}

// Builds a 300 by 300 JPEG whose pixels depend only on the seed, so a photo can be recognised
// after a round trip. With seed 3 the pixel at x 100, y 10 is red 300 % 256 = 44, green 70 + 3 =
// 73, blue 100 ^ 10 = 110. Persons whose photos must be told apart need different seeds.
QByteArray Photo(int nSeed)
{
    QImage image(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, qRgb((x * nSeed) % 256, (y * 7 + nSeed) % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPG", 95);
    return bytes;
}

// Drops a leading UTF-8 byte order mark before parsing; left in, it would become part of the first
// header cell.
QList<QStringList> ReadCsv(const QString& strPath)
{
    QFile f(strPath);
    f.open(QIODevice::ReadOnly);
    QByteArray data = f.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.mid(3);
    return CsvReader::ParseText(QString::fromUtf8(data));
}

} // namespace AccessFileTests

using namespace AccessFileTests;

// The tests store persons directly through the service or by importing a CSV, then compare what
// Persons() and ReadCsv() give back. The failure-records file has one fixed path shared by the
// tests, so a test that depends on its content or absence removes it first.
class TestAccessFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, and before every data row of a data-driven
    // one. If a check here fails, that test function is not run.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The import dialog of the face pages works for access libraries with
    // the access worker, which the access pages hand it.
    void theImportDialogTakesTheAccessWorker()
    {
        FaceImportDlg access(0, true, AccessFaceLibForm::GetTemplateCols());
        QVERIFY(qobject_cast<ImportAccessBackground*>(access.Worker()));
        FaceImportDlg face(0, false, AccessFaceLibForm::GetTemplateCols());
        // Worker() is tested for null first: qobject_cast of a null pointer is null too, so a
        // dialog with no worker would otherwise pass.
        QVERIFY(face.Worker() && !qobject_cast<ImportAccessBackground*>(face.Worker()));
    }

    void templateImportsItsSample()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("template.csv"));
        QString error;
        QVERIFY(AccessFaceLibForm::WriteTemplate(path, error));
        const QList<QStringList> rows = ReadCsv(path);
        // One header row and one sample person, each six cells wide.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).size(), 6);
        QCOMPARE(rows.at(1).size(), 6);
        QCOMPARE(rows.at(1).at(0), QStringLiteral("Ren Kavo"));

        const long long lib = NewLibrary(QStringLiteral("Template"));
        ImportAccessBackground worker(0, AccessFaceLibForm::GetTemplateCols());
        // The target library is set before ImportFile() runs, since the worker gets it from
        // nowhere else here.
        worker.m_listLibId = {lib};
        QVERIFY(worker.ImportFile(path));
        const QList<CFaceInfo> persons = Persons(lib);
        QCOMPARE(persons.size(), 1);
        QCOMPARE(persons.at(0).strPersonCode, QStringLiteral("C0001"));
        // Seventeen zeros must come back as text; treated as a number they would shrink to a
        // single 0.
        QCOMPARE(persons.at(0).strIdNo, std::string(17, '0'));
    }

    // Export to CSV with pictures, read back independently, then imported
    // into another library: the same persons, values and photos.
    void roundTripWithHostileValues()
    {
        const long long from = NewLibrary(QStringLiteral("From"));
        std::list<CFaceInfo> add;
        // The first three begin with characters a spreadsheet reads as the start of a formula; the
        // fourth holds a semicolon and quotes. The 20 persons take them in turn, so each remark is
        // used five times.
        const QStringList remarks = {QStringLiteral("=HYPERLINK(1)"), QStringLiteral("@cmd"), QStringLiteral("+1"), QStringLiteral("a;b 'x'")};
        for (int i = 0; i < 20; ++i) {
            CFaceInfo f;
            f.lIndex = i;
            // Person 0 has a name outside ASCII, which shows whether the encoding survives both
            // export and import.
            f.strName = i == 0 ? "张伟" : "Person " + std::to_string(i);
            // Person 1 gets a number starting with a minus, another formula character, so that
            // column is put to the test as well.
            f.strPersonCode = i == 1 ? QStringLiteral("-12") : QStringLiteral("N%1").arg(i);
            f.strRemarks = remarks.at(i % remarks.size());
            // Only persons 0 to 2 have photos, so the export also has to cope with rows that have
            // none. The name for person 2 tries to climb two folders up.
            if (i < 3) {
                f.oPic.baData = Photo(i + 3);
                f.oPic.strFileName = i == 2 ? QStringLiteral("../../escape.JPG") : QStringLiteral("p%1.jpg").arg(i);
            }
            add.push_back(f);
        }
        std::list<CBatchTaskResult> results;
        // The call as a whole answers 0 even though one person is refused. Each person's own
        // outcome is in results, matched by lIndex.
        QCOMPARE(fsvc()->AccessBatchAddFace(from, add, results), 0);
        // A photo's name is a name, not a path: refused when stored.
        for (const CBatchTaskResult& r : results)
            QCOMPARE(r.nResult, r.lIndex == 2 ? int(SVC_ERR_INVALID_PARAMETER) : 0);
        // The refused person is added again with a plain file name, which brings the library to
        // the full 20 that the row count below expects.
        for (CFaceInfo& f : add)
            if (f.lIndex == 2) {
                f.oPic.strFileName = QStringLiteral("escape.JPG");
                std::list<CFaceInfo> again{f};
                QCOMPARE(fsvc()->AccessBatchAddFace(from, again, results), 0);
                QCOMPARE(results.front().nResult, 0);
            }

        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("out/persons.csv"));
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
        ExportAccessFaceInfoThread exporter;
        // The file and the query condition are set before start(), because the export runs on a
        // thread of its own from then on.
        exporter.strFile = csv;
        CAlarmQueryCond cond;
        cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(from)));
        exporter.SetQueryCond(cond);
        exporter.start();
        // Waits up to 20 seconds for the export to end, so the CSV is complete before it is read;
        // a timeout fails the test.
        QVERIFY(exporter.wait(20000));

        const QList<QStringList> rows = ReadCsv(csv);
        // The header and 20 persons.
        QCOMPARE(rows.size(), 21);
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), rows.first().size());
        // Formulas are guarded, pictures written inside the export's folder.
        for (const QStringList& row : rows.mid(1)) {
            // Cell 4 holds the remark and cell 5 the picture path, which is empty for a person
            // without a photo.
            QVERIFY(!row.at(4).startsWith(QLatin1Char('=')) && !row.at(4).startsWith(QLatin1Char('@')));
            if (!row.at(5).isEmpty())
                QVERIFY2(QFileInfo(row.at(5)).absoluteFilePath().startsWith(dir.filePath(QStringLiteral("out/Image/"))), qPrintable(row.at(5)));
        }
        // This is where "../../escape.JPG" would land if it were joined to the picture folder:
        // out/Image/../../escape.JPG is escape.JPG directly in dir.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("escape.JPG"))));

        const long long to = NewLibrary(QStringLiteral("To"));
        ImportAccessBackground worker(0, AccessFaceLibForm::GetTemplateCols());
        worker.m_listLibId = {to};
        QVERIFY(worker.ImportFile(csv));
        QList<CFaceInfo> a = Persons(from);
        QList<CFaceInfo> b = Persons(to);
        // A differing count ends the test here, so the loop never reads past the end of b. The
        // loop pairs persons by position and so relies on both libraries listing them in the same
        // order.
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b.at(i).strName, a.at(i).strName);
            QCOMPARE(b.at(i).strPersonCode, a.at(i).strPersonCode);
            // Compared with the original remark, so the import must also take off the guard the
            // export put before a formula.
            QCOMPARE(b.at(i).strRemarks, a.at(i).strRemarks);
            // Equal byte for byte: the photo has to pass through export and import without being
            // encoded again.
            QCOMPARE(b.at(i).oPic.baData, a.at(i).oPic.baData);
        }
    }

    // Persons added by hand, imported from CSV with photos given by full
    // paths anywhere (two of them named alike), exported and imported into
    // a new library: every person keeps its own photo.
    void importExportRoundTripKeepsEveryPhoto()
    {
        const long long from = NewLibrary(QStringLiteral("Hand and file"));
        // Added as the person dialog adds: a named photo; and one stored
        // without a photo name, as imports stored them before.
        std::list<CFaceInfo> add;
        for (int i = 0; i < 2; ++i) {
            CFaceInfo f;
            f.lIndex = i;
            f.strName = "Hand " + std::to_string(i);
            f.strPersonCode = QStringLiteral("H%1").arg(i);
            f.oPic.baData = Photo(20 + i);
            // The second person has picture data but no file name, so the export has to find a
            // name for it.
            f.oPic.strFileName = i == 0 ? QStringLiteral("hand.jpg") : QString();
            add.push_back(f);
        }
        std::list<CBatchTaskResult> results;
        QCOMPARE(fsvc()->AccessBatchAddFace(from, add, results), 0);

        QTemporaryDir pictures;
        QTemporaryDir dir;
        QStringList lines;
        QStringList header;
        // The header texts come from the same column ids the importer is given, so the file and
        // the importer agree on the order.
        for (int id : AccessFaceLibForm::GetTemplateCols())
            header << AccessFaceLibForm::GetTemplateColText(id);
        lines << header.join(QLatin1Char(','));
        for (int i = 0; i < 3; ++i) {
            // Two photos called photo.jpg in two folders, one beside the CSV.
            const QString folder = i == 2 ? dir.path() : pictures.filePath(QString::number(i));
            QDir().mkpath(folder);
            QFile p(folder + QStringLiteral("/photo.jpg"));
            QVERIFY(p.open(QIODevice::WriteOnly));
            p.write(Photo(30 + i));
            p.close();
            const QString path = i == 2 ? QStringLiteral("photo.jpg") : p.fileName();
            // A 16-digit ID with a leading zero: what a spreadsheet would change.
            lines << QStringLiteral("File %1,F%1,%2,,,%3").arg(i).arg(i == 0 ? QStringLiteral("0012345678901234") : QString()).arg(path);
        }
        const QString in = dir.filePath(QStringLiteral("in.csv"));
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        f.close();
        // A file left by an earlier import would make the check for its absence fail.
        QFile::remove(ImportAccessBackground::FailureRecordsPath());
        ImportAccessBackground importer(0, AccessFaceLibForm::GetTemplateCols());
        importer.m_listLibId = {from};
        QVERIFY(importer.ImportFile(in));
        QVERIFY(!QFile::exists(ImportAccessBackground::FailureRecordsPath()));
        const QList<CFaceInfo> a = Persons(from);
        // Two persons added by hand and three from the file.
        QCOMPARE(a.size(), 5);
        for (const CFaceInfo& p : a)
            QVERIFY2(!p.oPic.baData.isEmpty(), p.strName.c_str());

        const QString csv = dir.filePath(QStringLiteral("out/persons.csv"));
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
        ExportAccessFaceInfoThread exporter;
        exporter.strFile = csv;
        CAlarmQueryCond cond;
        cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(from)));
        exporter.SetQueryCond(cond);
        exporter.start();
        QVERIFY(exporter.wait(20000));
        const QList<QStringList> rows = ReadCsv(csv);
        QCOMPARE(rows.size(), 6);
        QSet<QString> files;
        for (const QStringList& row : rows.mid(1)) {
            QVERIFY2(!row.at(5).isEmpty(), qPrintable(row.at(0)));
            files.insert(row.at(5));
        }
        // The set drops duplicates, so five entries mean five different picture paths, although
        // all three imported photos came from files called photo.jpg.
        QCOMPARE(files.size(), 5);
        // The ID keeps its digits in a spreadsheet: a tab before them.
        bool idWritten = false;
        // Only one person has an ID; searching all rows avoids relying on the export's order.
        for (const QStringList& row : rows.mid(1))
            idWritten = idWritten || row.at(2) == QStringLiteral("\t0012345678901234");
        QVERIFY(idWritten);

        // Moved with its picture folder, it imports from the new place.
        QTemporaryDir elsewhere;
        // The rename takes the old folder away, so no photo can be read from where the export
        // wrote it.
        QVERIFY(QDir().rename(dir.filePath(QStringLiteral("out")), elsewhere.filePath(QStringLiteral("out"))));
        const long long to = NewLibrary(QStringLiteral("Copy"));
        ImportAccessBackground again(0, AccessFaceLibForm::GetTemplateCols());
        again.m_listLibId = {to};
        QVERIFY(again.ImportFile(elsewhere.filePath(QStringLiteral("out/persons.csv"))));
        QVERIFY(!QFile::exists(ImportAccessBackground::FailureRecordsPath()));
        const QList<CFaceInfo> b = Persons(to);
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b.at(i).strName, a.at(i).strName);
            // The tab written before the digits must be gone again after the import.
            QCOMPARE(b.at(i).strIdNo, a.at(i).strIdNo);
            QVERIFY2(b.at(i).oPic.baData == a.at(i).oPic.baData, a.at(i).strName.c_str());
        }
    }

    // What a line's picture path and name may be, and the reason a refused
    // line carries into the failure-records file.
    void importRefusesWithTheRightReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("code");
        QTest::newRow("missing file") << "Ann"
                                      << "nothere.jpg" << int(SVC_ERR_IMAGE_NOT_FOUND);
        QTest::newRow("a folder") << "Ann"
                                  << "sub" << int(SVC_ERR_IO_FAILED);
        // beside.jpg exists and is a real photo, so it is the path that gets refused, not a
        // missing file.
        QTest::newRow("a relative path out of the folder") << "Ann"
                                                           << "../beside.jpg" << int(SVC_ERR_IO_FAILED);
        QTest::newRow("not a JPEG") << "Ann"
                                    << "fake.jpg" << int(SVC_ERR_IMPORT_INVALID_IMAGE_FORMAT);
        // The file is the first 2000 bytes of a real JPEG, so unlike fake.jpg it does start as
        // one.
        QTest::newRow("too small") << "Ann"
                                   << "small.jpg" << int(SVC_ERR_IMPORTED_IMAGE_TOO_SMALL);
        // The name goes into the CSV text as it stands, so it brings its own quotes; without them
        // the comma would split it and shift the later cells. This row and the next have no
        // picture, leaving the name as the cause of refusal.
        QTest::newRow("comma in the name") << "\"Lee, Ann\""
                                           << "" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("long name") << QString(21, QLatin1Char('n')) << "" << int(SVC_ERR_NAME_TOO_LONG);
    }

    void importRefusesWithTheRightReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QFETCH(int, code);
        // The file lies in "csv/"; one picture lies beside that folder.
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("csv/sub"));
        // The file is closed when p goes out of scope, so its bytes are written before the import
        // reads them. Folders must exist beforehand.
        const auto write = [&root](const char* file, const QByteArray& bytes) {
            QFile p(root.filePath(QLatin1String(file)));
            p.open(QIODevice::WriteOnly);
            p.write(bytes);
        };
        write("csv/fake.jpg", QByteArray(20000, 'x'));
        write("csv/small.jpg", Photo(1).left(2000));
        write("beside.jpg", Photo(2));
        QStringList header;
        for (int id : AccessFaceLibForm::GetTemplateCols())
            header << AccessFaceLibForm::GetTemplateColText(id);
        const QString csv = root.filePath(QStringLiteral("csv/in.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Both values are filled in by one arg() call, so a percent sign in the name could not be
        // taken for a placeholder. The "too small" row gives "Ann,A1,,,,small.jpg".
        f.write((header.join(QLatin1Char(',')) + QStringLiteral("\n%1,A1,,,,%2\n").arg(name, picture)).toUtf8());
        f.close();
        QFile::remove(ImportAccessBackground::FailureRecordsPath());
        const long long lib = NewLibrary(QStringLiteral("Refuse"));
        ImportAccessBackground worker(0, AccessFaceLibForm::GetTemplateCols());
        worker.m_listLibId = {lib};
        // ImportFile() answers true even though the only line is refused; the refusal shows in the
        // empty library and in the failure records.
        QVERIFY(worker.ImportFile(csv));
        QVERIFY(Persons(lib).isEmpty());
        const QList<QStringList> failures = ReadCsv(ImportAccessBackground::FailureRecordsPath());
        QCOMPARE(failures.size(), 2);
        // The six template columns and the reason, which comes last.
        QCOMPARE(failures.at(0).size(), 7);
        // A picture that could not be read is named as the file gives it.
        const QString text = TxtErrCode::GetInstance()->GetErrText(code);
        // For small.jpg the expected reason is the error text followed by " (picture: small.jpg)";
        // a row without a picture expects the text alone.
        QCOMPARE(failures.at(1).last(), picture.isEmpty() ? text : QStringLiteral("%1 (picture: %2)").arg(text, picture));
    }

    // A No. another person of the library has is named in the failure
    // records, with the library, not called a name that exists.
    void aTakenNumberIsNamedInTheFailureRecords()
    {
        QTemporaryDir root;
        QStringList header;
        for (int id : AccessFaceLibForm::GetTemplateCols())
            header << AccessFaceLibForm::GetTemplateColText(id);
        // Writes a CSV of the header and one line and returns its path. The file is closed on
        // return, so the result can be passed straight to ImportFile().
        auto csv = [&](const QString& strFile, const QString& strLine) {
            const QString path = root.filePath(strFile);
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write((header.join(QLatin1Char(',')) + QLatin1Char('\n') + strLine + QLatin1Char('\n')).toUtf8());
            return path;
        };
        {
            // The block closes the photo before the first import needs it.
            QFile photo(root.filePath(QStringLiteral("face.jpg")));
            QVERIFY(photo.open(QIODevice::WriteOnly));
            photo.write(Photo(3));
        }
        const long long lib = NewLibrary(QStringLiteral("Night Shift"));
        ImportAccessBackground worker(0, AccessFaceLibForm::GetTemplateCols());
        worker.m_listLibId = {lib};
        QVERIFY(worker.ImportFile(csv(QStringLiteral("first.csv"), QStringLiteral("Ann,E0001,,,,face.jpg"))));
        QCOMPARE(Persons(lib).size(), 1);
        QFile::remove(ImportAccessBackground::FailureRecordsPath());
        // Bob differs from Ann in name only, so the shared number E0001 is what gets this line
        // refused; the count below stays at one.
        QVERIFY(worker.ImportFile(csv(QStringLiteral("again.csv"), QStringLiteral("Bob,E0001,,,,face.jpg"))));
        QCOMPARE(Persons(lib).size(), 1);
        const QList<QStringList> failures = ReadCsv(ImportAccessBackground::FailureRecordsPath());
        QCOMPARE(failures.size(), 2);
        // The reason must give both the number and the library's name, so the exact text is
        // compared.
        QCOMPARE(failures.at(1).last(), QStringLiteral("The No. \"E0001\" is already taken in \"Night Shift\"."));
    }
};

CORVANE_TEST(TestAccessFiles)

#include "tst_accessfiles.moc"
