// Every operation that stores a picture reads its header first: bytes that
// only start like a picture are refused, and so is a picture declaring more
// pixels than its kind allows (photos 1920 x 1080 either way round, map
// pictures 8192 on a side), before anything decodes it. A picture must also
// be whole: cut short, with a chunk that lies about its length or fails its
// CRC, or with other data after its end, it is refused with the kind's
// picture code. Refused, nothing is stored.
#include "picturebytes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>

namespace PictureCheckTests {

CServiceManager* psvc() { return CServiceManager::GetInstance(); }

// Large enough for every kind's smallest picture in bytes.
const int kBytes = 12 * 1024;

// Looks a library up by name in one of two lists, the access one or the face one as bAccess says.
// Entries with id 0 are passed over even when the name fits, and -1 comes back when no entry
// matches, so a caller that doesn't check hands -1 on as a library id.
long long FaceLibraryOf(long long lDevId, const QString& strName, bool bAccess)
{
    QList<CFaceLibInfo> list;
    if (bAccess)
        SVC_EXPECT(psvc()->AccessGetDevLib(lDevId, list));
    else
        SVC_EXPECT(psvc()->FaceGetAllLib(lDevId, list));
    for (const CFaceLibInfo& l : list)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

// Folds a batch call's two levels of result into one code. The call's own code wins when it isn't
// 0; otherwise the first item's code counts, and an empty result list gives -1. A call returning 0
// whose one item was refused therefore reports the item's refusal. Only the first item is read,
// which is enough because the kinds here send one item per batch.
int FirstResult(int nCall, const std::list<CBatchTaskResult>& results)
{
    return nCall != 0 ? nCall : results.empty() ? -1
                                                : results.front().nResult;
}

// Stores the picture as one kind; the call's code (a batch's item code).
struct Kind
{
    const char* szName;
    // Picks the expected code for a row: Case::nMapCode when true, Case::nPhotoCode when false.
    bool bMap;
    // nRow must differ between calls, because names, numbers and file names are built from it.
    std::function<int(const QByteArray&, int nRow)> fn;
};

// Points at the test object's own directory from initTestCase to cleanupTestCase. The map picture
// kind writes its files there and must not run outside that span.
QTemporaryDir* g_files = nullptr;
// Libraries of the test's own, in use by no task.
long long g_faceLib = -1;
long long g_vehicleLib = -1;

// The kinds are built once, and a position in this vector is the "kind" column of the data rows,
// so the order must not change during a run. The functions capture nothing: they read the library
// ids and the directory when called, not when the table is built.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"face member", false, [](const QByteArray& photo, int nRow) {
             CFaceInfo f;
             f.strName = "Photo " + std::to_string(nRow);
             f.strIdNo = "P" + std::to_string(nRow);
             f.nGender = 1;
             f.oPic.baData = photo;
             f.oPic.strFileName = QStringLiteral("p.jpg");
             std::list<CFaceInfo> faces{f};
             std::list<CBatchTaskResult> results;
             return FirstResult(psvc()->BatchAddFace(g_faceLib, faces, results), results);
         }},
        {"access person", false, [](const QByteArray& photo, int nRow) {
             CFaceInfo f;
             f.strName = "Photo " + std::to_string(nRow);
             f.strPersonCode = QStringLiteral("PX%1").arg(nRow);
             f.oPic.baData = photo;
             f.oPic.strFileName = QStringLiteral("p.jpg");
             std::list<CFaceInfo> faces{f};
             std::list<CBatchTaskResult> results;
             // Looked up again on each call, in the terminal's access list. This kind uses a
             // library the site already has, not one made in initTestCase.
             const long long lib = FaceLibraryOf(TestEnv::DeviceId("Main Gate Face Terminal"), QStringLiteral("Employees"), true);
             return FirstResult(psvc()->AccessBatchAddFace(lib, faces, results), results);
         }},
        {"visitor", false, [](const QByteArray& photo, int nRow) {
             CAcsPersonInfo p;
             p.strName = "Visitor " + std::to_string(nRow);
             p.nGender = 2;
             p.nIdType = 2;
             p.strIdNo = "V" + std::to_string(nRow);
             CPicFile pic;
             pic.baData = photo;
             p.listPic << pic;
             return psvc()->AcsAddPersonInfo(p);
         }},
        {"vehicle", false, [](const QByteArray& photo, int nRow) {
             CVehicleInfo v;
             v.nIndex = 1;
             // Adding to 10000 keeps the number at five digits: row 1 gives 10001 and row 75 gives
             // 10075.
             v.strPlateNo = QStringLiteral("京A%1").arg(10000 + nRow).toStdString();
             v.nPlateColor = 4;
             v.nPlateType = 1;
             v.nVehicleType = 27;
             v.nVehicleColor = 19;
             v.oPicFile.baData = photo;
             v.oPicFile.strFileName = QStringLiteral("car.jpg");
             std::list<CVehicleInfo> vehicles{v};
             std::list<CBatchTaskResult> results;
             return FirstResult(psvc()->BatchAddVehicle(g_vehicleLib, vehicles, results), results);
         }},
        {"map picture", true, [](const QByteArray& photo, int nRow) {
             // The map call takes a path instead of bytes, so the picture has to be on disk first.
             // A file that can't be opened or is written only in part ends the row with -1 before
             // the service is asked.
             const QString path = g_files->filePath(QStringLiteral("map%1.jpg").arg(nRow));
             QFile file(path);
             if (!file.open(QIODevice::WriteOnly) || file.write(photo) != photo.size())
                 return -1;
             // Closing flushes what QFile still buffers; without it the service could read a
             // shorter file than the row describes.
             file.close();
             CEmapPic pic;
             pic.strName = QStringLiteral("Plan %1").arg(nRow);
             pic.strLocalFileName = path;
             return psvc()->PicAddElement(pic);
         }},
    };
    return kinds;
}

// One picture and the codes it must give, 0 meaning it is stored. The two codes differ where the
// limits or the formats differ: a whole PNG is refused as a photo but stored as a map picture.
struct Case
{
    const char* szName;
    QByteArray bytes;
    int nPhotoCode;
    int nMapCode;
};

const std::vector<Case>& Cases()
{
    using namespace PictureBytes;
    // Sizes sit just beside the limits: 1921 x 1080 is one pixel too wide for a photo yet fine for
    // a map, and 8193 is one over the map's 8192. The CRC row flips the byte 20 after the start of
    // "IDAT"; the type takes 4 of those, so it is byte 16 of the chunk's data, and length and type
    // still read well.
    static const std::vector<Case> cases = {
        {"a real photo", Jpeg(QSize(400, 500), kBytes), 0, 0},
        {"the JPEG marker and then anything", JpegMagicOnly(kBytes), SVC_ERR_IMAGE_NOT_JPG, SVC_ERR_IMAGE_FILE_OPEN_FAILED},
        {"declares 20000 x 20000", JpegDeclaring(QSize(20000, 20000), kBytes), SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH,
         SVC_ERR_IMAGE_TOO_BIG},
        {"declares 30000 x 30000", JpegDeclaring(QSize(30000, 30000), kBytes), SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH,
         SVC_ERR_IMAGE_TOO_BIG},
        {"declares 1921 x 1080", JpegDeclaring(QSize(1921, 1080), kBytes), SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH, 0},
        {"declares 1080 x 1920 (portrait)", JpegDeclaring(QSize(1080, 1920), kBytes), 0, 0},
        {"declares 8193 x 100", JpegDeclaring(QSize(8193, 100), kBytes), SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH,
         SVC_ERR_IMAGE_TOO_BIG},
        // Whole pictures only: the header of each of these reads well.
        {"a JPEG cut short", Jpeg(QSize(800, 600)).left(kBytes + 9000), SVC_ERR_IMAGE_NOT_JPG, SVC_ERR_IMAGE_FILE_OPEN_FAILED},
        {"a JPEG cut before its end marker", Jpeg(QSize(400, 500), kBytes).left(Jpeg(QSize(400, 500)).size() - 2),
         SVC_ERR_IMAGE_NOT_JPG, SVC_ERR_IMAGE_FILE_OPEN_FAILED},
        {"a JPEG with data after its end", Jpeg(QSize(400, 500)) + JpegMagicOnly(4096), SVC_ERR_IMAGE_NOT_JPG,
         SVC_ERR_IMAGE_FILE_OPEN_FAILED},
        {"a real PNG", Png(QSize(300, 200)), SVC_ERR_IMAGE_NOT_JPG, 0},
        {"a PNG cut short", Png(QSize(300, 200)).left(Png(QSize(300, 200)).size() / 2), SVC_ERR_IMAGE_NOT_JPG,
         SVC_ERR_IMAGE_FILE_OPEN_FAILED},
        {"a PNG whose chunk claims more than it holds", PngLyingLength(QSize(300, 200), 4096), SVC_ERR_IMAGE_NOT_JPG,
         SVC_ERR_IMAGE_FILE_OPEN_FAILED},
        {"a PNG whose data fails its CRC", WithByteFlipped(Png(QSize(300, 200)), Png(QSize(300, 200)).indexOf("IDAT") + 20),
         SVC_ERR_IMAGE_NOT_JPG, SVC_ERR_IMAGE_FILE_OPEN_FAILED},
        // (Under every kind's limit in bytes: the data after the end is what is refused.)
        {"a PNG with 300 KB after its end", Png(QSize(300, 200)) + QByteArray(300 * 1024, 'x'), SVC_ERR_IMAGE_NOT_JPG,
         SVC_ERR_IMAGE_FILE_OPEN_FAILED},
    };
    return cases;
}

} // namespace PictureCheckTests

// Runs each picture of Cases() through each kind of Kinds(): 15 pictures by 5 kinds make 75 rows.
// The service and the two libraries are set up once for all of them, so what one row stores is
// still there for the next.
class TestPictureChecks : public QObject
{
    Q_OBJECT
    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        PictureCheckTests::g_files = &m_files;
        QVERIFY(m_files.isValid());
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CFaceLibInfo faces;
        faces.strName = "Pictures";
        QCOMPARE(PictureCheckTests::psvc()->FaceAddLib(TestEnv::DeviceId("NVR Building A"), faces), 0);
        // The call writes the new library's id into the bean it was given, so the id can be read
        // only after it.
        PictureCheckTests::g_faceLib = faces.lLibId;
        CVehicleLibInfo vehicles;
        vehicles.strName = "Pictures";
        QCOMPARE(PictureCheckTests::psvc()->VehicleAddLib(vehicles), 0);
        PictureCheckTests::g_vehicleLib = vehicles.lLibId;
    }
    void cleanupTestCase()
    {
        CodeNotChecked(PictureCheckTests::psvc()->SessionLogout());
        PictureCheckTests::g_files = nullptr;
    }

    void picturesAreReadBeforeTheyAreStored_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        const auto& kinds = PictureCheckTests::Kinds();
        // Row names join both parts, as in "vehicle, a real PNG", so a failure tells the kind and
        // the picture.
        for (size_t k = 0; k < kinds.size(); ++k)
            for (const PictureCheckTests::Case& c : PictureCheckTests::Cases())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kinds[k].szName), QLatin1String(c.szName))))
                    << int(k) << c.bytes << (kinds[k].bMap ? c.nMapCode : c.nPhotoCode);
    }
    void picturesAreReadBeforeTheyAreStored()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        // An empty array would mean the picture was never made, and a refusal of it would prove
        // nothing about the checks.
        QVERIFY(!bytes.isEmpty());
        // Static, so it goes on counting across data rows. A picture stored by an earlier row then
        // never shares its name or number with this one.
        static int row = 0;
        ++row;
        // Taken before the call, so that a refused picture can be shown to leave no new file
        // behind. The comparison is by file name and is skipped for code 0, where a stored picture
        // may add one.
        const QStringList before = QDir(CCommonUtil::GetPicTempDir()).entryList(QDir::Files);
        QCOMPARE(PictureCheckTests::Kinds().at(size_t(kind)).fn(bytes, row), code);
        if (code != 0)
            QCOMPARE(QDir(CCommonUtil::GetPicTempDir()).entryList(QDir::Files), before);
    }
};

CORVANE_TEST(TestPictureChecks)
#include "tst_pictures.moc"
