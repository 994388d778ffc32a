// The person files of face access: the template imports as the person it
// shows; an export read back by an independent CSV reader has lines as wide
// as its header, with hostile values quoted or guarded; importing the export
// into another library gives the same persons with their photos; a picture
// path outside the file's folder is refused and the line goes to the
// failure-records file.
#include "testenv.h"
#include "testmain.h"

#include "access/accessfacelibform.h"
#include "access/exportaccessfaceinfothread.h"
#include "access/importaccessbackground.h"
#include "framework/csvreader.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

namespace AccessFileTests {

CServiceManager* fsvc()
{
    return CServiceManager::GetInstance();
}

long long NewLibrary(const QString& strName)
{
    CFaceLibInfo lib;
    lib.strName = strName;
    fsvc()->AccessAddLib(TestEnv::DeviceId("Lobby Face Terminal"), lib);
    return lib.lLibId;
}

QList<CFaceInfo> Persons(long long lLibId)
{
    CAlarmQueryCond c;
    c.nPageSize = 100;
    c.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(lLibId)));
    unsigned int total = 0;
    QList<CFaceInfo> out;
    fsvc()->FaceQueryLib(-1, c, total, out);
    return out;
}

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

class TestAccessFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void templateImportsItsSample()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("template.csv"));
        QString error;
        QVERIFY(AccessFaceLibForm::WriteTemplate(path, error));
        const QList<QStringList> rows = ReadCsv(path);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).size(), 6);
        QCOMPARE(rows.at(1).size(), 6);
        QCOMPARE(rows.at(1).at(0), QStringLiteral("Ren Kavo"));

        const long long lib = NewLibrary(QStringLiteral("Template"));
        ImportAccessBackground worker(0, AccessFaceLibForm::GetTemplateCols());
        worker.m_listLibId = {lib};
        QVERIFY(worker.ImportFile(path));
        const QList<CFaceInfo> persons = Persons(lib);
        QCOMPARE(persons.size(), 1);
        QCOMPARE(persons.at(0).strPersonCode, QStringLiteral("C0001"));
        QCOMPARE(persons.at(0).strIdNo, std::string(17, '0'));
    }

    // Export to CSV with pictures, read back independently, then imported
    // into another library: the same persons, values and photos.
    void roundTripWithHostileValues()
    {
        const long long from = NewLibrary(QStringLiteral("From"));
        std::list<CFaceInfo> add;
        const QStringList remarks = {QStringLiteral("=HYPERLINK(1)"), QStringLiteral("@cmd"), QStringLiteral("+1"), QStringLiteral("a;b 'x'")};
        for (int i = 0; i < 20; ++i) {
            CFaceInfo f;
            f.lIndex = i;
            f.strName = i == 0 ? "张伟" : "Person " + std::to_string(i);
            f.strPersonCode = i == 1 ? QStringLiteral("-12") : QStringLiteral("N%1").arg(i);
            f.strRemarks = remarks.at(i % remarks.size());
            if (i < 3) {
                f.oPic.baData = Photo(i + 3);
                f.oPic.strFileName = i == 2 ? QStringLiteral("../../escape.JPG") : QStringLiteral("p%1.jpg").arg(i);
            }
            add.push_back(f);
        }
        std::list<CBatchTaskResult> results;
        QCOMPARE(fsvc()->AccessBatchAddFace(from, add, results), 0);
        // A photo's name is a name, not a path: refused when stored.
        for (const CBatchTaskResult& r : results)
            QCOMPARE(r.nResult, r.lIndex == 2 ? int(SVC_ERR_INVALID_PARAMETER) : 0);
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
        exporter.strFile = csv;
        CAlarmQueryCond cond;
        cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(from)));
        exporter.SetQueryCond(cond);
        exporter.start();
        QVERIFY(exporter.wait(20000));

        const QList<QStringList> rows = ReadCsv(csv);
        QCOMPARE(rows.size(), 21);
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), rows.first().size());
        // Formulas are guarded, pictures written inside the export's folder.
        for (const QStringList& row : rows.mid(1)) {
            QVERIFY(!row.at(4).startsWith(QLatin1Char('=')) && !row.at(4).startsWith(QLatin1Char('@')));
            if (!row.at(5).isEmpty())
                QVERIFY2(QFileInfo(row.at(5)).absoluteFilePath().startsWith(dir.filePath(QStringLiteral("out/Image/"))), qPrintable(row.at(5)));
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("escape.JPG"))));

        const long long to = NewLibrary(QStringLiteral("To"));
        ImportAccessBackground worker(0, AccessFaceLibForm::GetTemplateCols());
        worker.m_listLibId = {to};
        QVERIFY(worker.ImportFile(csv));
        QList<CFaceInfo> a = Persons(from);
        QList<CFaceInfo> b = Persons(to);
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b.at(i).strName, a.at(i).strName);
            QCOMPARE(b.at(i).strPersonCode, a.at(i).strPersonCode);
            QCOMPARE(b.at(i).strRemarks, a.at(i).strRemarks);
            QCOMPARE(b.at(i).oPic.baData, a.at(i).oPic.baData);
        }
    }

    // A picture path that leaves the file's folder is refused: the line
    // fails with the I/O error and goes to the failure file, nothing is added.
    void pictureOutsideTheFolderIsRefused()
    {
        QTemporaryDir outside;
        const QString photo = outside.filePath(QStringLiteral("secret.jpg"));
        QFile p(photo);
        QVERIFY(p.open(QIODevice::WriteOnly));
        p.write(Photo(9));
        p.close();
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("in.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QStringList header;
        for (int id : AccessFaceLibForm::GetTemplateCols())
            header << AccessFaceLibForm::GetTemplateColText(id);
        f.write((header.join(QLatin1Char(',')) + QStringLiteral("\nAnn,A1,,,,") + photo + QStringLiteral("\n")).toUtf8());
        f.close();
        QFile::remove(ImportAccessBackground::FailureRecordsPath());
        const long long lib = NewLibrary(QStringLiteral("Refuse"));
        ImportAccessBackground worker(0, AccessFaceLibForm::GetTemplateCols());
        worker.m_listLibId = {lib};
        QVERIFY(worker.ImportFile(csv));
        QVERIFY(Persons(lib).isEmpty());
        const QList<QStringList> failures = ReadCsv(ImportAccessBackground::FailureRecordsPath());
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures.at(0).size(), 7);
        QCOMPARE(failures.at(1).at(0), QStringLiteral("Ann"));
    }
};

CORVANE_TEST(TestAccessFiles)

#include "tst_accessfiles.moc"
