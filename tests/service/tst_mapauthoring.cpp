// Authoring maps in the service: pictures checked and copied in (or refused
// with nothing stored), maps nested at most seven layers deep, hot spots
// placed on existing resources, deletions by kind, a picture taking its
// maps with it, and everything still there after a restart.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "CommonUtil.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <mutex>

namespace MapAuthoringTests {

// The accessor is asked anew on each call, so no test keeps a service pointer of its own, not even
// across the shutdown and startup in authoredMapsSurviveARestart.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Reads through the EmapGetElement overload that fills a CEmapBean: the map with its layer and
// lstPoints, the entries lying directly on it. The overload taking a CEmapPointBean, used in the
// tests below, reads one entry as it stands on its parent.
CEmapBean Map(long long lId)
{
    CEmapBean map;
    SVC_EXPECT(svc()->EmapGetElement(lId, map));
    return map;
}

// Parent 0 stands for the top level, so this takes the first top-level map. It gives -1 when there
// is none. The deletion tests rely on that map holding the zones "Building A" and "Parking".
long long RootId()
{
    std::list<CEmapPointBean> zones;
    SVC_EXPECT(svc()->EmapGetHotZone(0, zones));
    return zones.empty() ? -1 : zones.front().lId;
}

int PictureCount()
{
    std::list<CEmapPic> pics;
    SVC_EXPECT(svc()->PicQueryElement(pics));
    return int(pics.size());
}

// Builds a zone without storing it. The id keeps its default, which EmapAddElement needs: it
// refuses an entry that already has one. Point type 1 is a map of its own, for which lLinkId is
// the picture; for a hot spot (type 0) the same field is the device or channel. Parent 0 makes a
// top-level map.
CEmapPointBean Zone(long long lParent, const std::string& strName, long long lPicture)
{
    CEmapPointBean zone;
    zone.nPointType = 1;
    zone.lMapId = lParent;
    zone.strName = strName;
    zone.lLinkId = lPicture;
    return zone;
}

// Collects what the service reports. The mutex lets OnNotify and Saw run on different threads, and
// only the type and first parameter are copied out, so the event pointer is not used after
// OnNotify returns.
struct MapEvents : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<QPair<int, long long>> seen;
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.append({static_cast<int>(e->nType), e->lParam1});
    }
    // Looks at what has arrived so far and does not wait. A caller has to let the service go idle
    // first, or an event still on its way counts as not seen.
    bool Saw(int nType, long long lParam)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.contains({nType, lParam});
    }
};

// m_files belongs to the test object, so its pictures last across all the tests while init() gives
// each of them a fresh service. A file name used twice is simply written over.
class TestMapAuthoring : public QObject
{
    Q_OBJECT
    QTemporaryDir m_files;

    // The format argument decides what is written, not the suffix of the name, so a caller has to
    // keep the two in step when it wants a matching file.
    QString Picture(const QString& strName, const QSize& size = QSize(320, 200), const char* szFormat = "PNG")
    {
        const QString path = m_files.filePath(strName);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, szFormat);
        return path;
    }

    // A real PNG of nBytes: a private chunk of zeros before its end.
    QString PaddedPicture(const QString& strName, int nBytes)
    {
        QFile file(Picture(strName));
        if (!file.open(QIODevice::ReadWrite))
            return QString();
        QByteArray png = file.readAll();
        const int end = png.size() - 12; // the IEND chunk
        // The new chunk costs 12 bytes besides its data: length, type and CRC, four each. A PNG of
        // 1000 bytes padded to 20971520 gets 20970508 bytes of zeros, and 1000 + 12 + 20970508 is
        // the size asked for. nBytes must be at least 12 more than the plain picture.
        const int length = nBytes - png.size() - 12;
        QByteArray chunk;
        // PNG stores numbers with the high byte first: a length of 20970508 (0x013FFC0C) goes out
        // as 01 3F FC 0C.
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char(length >> shift));
        // The lower-case first letter marks the chunk as one a decoder may skip when it does not
        // know it, so the picture still loads. Type and data are kept together because the CRC
        // covers both, but not the length.
        QByteArray body = QByteArray("paDd") + QByteArray(length, '\0');
        // The CRC-32 that PNG prescribes, worked bit by bit: it starts with all bits set and is
        // inverted at the end. With a wrong sum the file would no longer be a well-formed PNG, and
        // a refusal could come from that instead of from the size.
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : body) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        crc ^= 0xFFFFFFFFu;
        chunk += body;
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char(crc >> shift));
        // IEND has to stay the last chunk, so the padding goes in front of it. The result is
        // longer than the old file, so writing from the start leaves no old bytes behind.
        png.insert(end, chunk);
        file.seek(0);
        file.write(png);
        // The QFile closes as it goes out of scope here, which flushes the data before the caller
        // measures the file.
        return file.fileName();
    }

    // The new id comes back in the bean passed to PicAddElement; a refused picture gives -1, which
    // callers can test with a plain "> 0".
    long long AddPicture(const QString& strName)
    {
        CEmapPic pic;
        pic.strName = strName;
        pic.strLocalFileName = Picture(strName + QStringLiteral(".png"));
        return svc()->PicAddElement(pic) == 0 ? pic.lId : -1;
    }

private slots:
    // Qt Test runs this before every test function, so a test may delete the maps it finds without
    // spoiling the next one.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // A picture is copied into the picture folder under the service's own
    // name; the chosen file may go afterwards.
    void aPictureIsCopiedInWithAWideId()
    {
        const int before = PictureCount();
        CEmapPic pic;
        pic.strName = QStringLiteral("Warehouse");
        pic.strLocalFileName = Picture(QStringLiteral("warehouse.jpg"), QSize(640, 480), "JPG");
        // The chosen file is readable by all; the copy in the data folder is its owner's alone.
        QVERIFY(QFile::setPermissions(pic.strLocalFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(svc()->PicAddElement(pic), 0);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // After the add, strLocalFileName names the stored copy, no longer the chosen file. That
        // one was just made readable by group and others, so permissions carried over with the
        // copy would show up here.
        QCOMPARE(QFileInfo(pic.strLocalFileName).permissions() & others, QFileDevice::Permissions());
        // The id has to lie beyond 32 bits: code that squeezed it into an int would lose its upper
        // part and miss the record in the look-up below.
        QVERIFY(pic.lId > (1LL << 32));
        // The source goes before the picture is read back, so the size found below can only come
        // from the service's copy.
        QVERIFY(QFile::remove(m_files.filePath(QStringLiteral("warehouse.jpg"))));
        CEmapPic stored;
        QCOMPARE(svc()->PicGetElement(pic.lId, stored), 0);
        QCOMPARE(stored.strName, QStringLiteral("Warehouse"));
        QVERIFY(stored.strLocalFileName.startsWith(CCommonUtil::GetPicTempDir()));
        QCOMPARE(QImage(stored.strLocalFileName).size(), QSize(640, 480));
        QCOMPARE(PictureCount(), before + 1);
    }

    // Whatever is refused leaves no record and no file behind.
    void refusedPicturesStoreNothing()
    {
        // Only the suffix says PNG here; the refusal has to come from looking at the content.
        QFile text(m_files.filePath(QStringLiteral("notes.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all");
        text.close();
        // A proper image, but of a kind the service does not take. The check that it exists keeps
        // a failed save from passing as a refusal.
        const QString ppm = Picture(QStringLiteral("plan.ppm"), QSize(40, 40), "PPM");
        QVERIFY(QFileInfo::exists(ppm));
        // A real PNG padded (inside a chunk of its own: a picture is whole)
        // past 20 MiB, and one of exactly 20 MiB.
        const QString big = PaddedPicture(QStringLiteral("big.png"), 20971521);
        QCOMPARE(QFileInfo(big).size(), 20971521LL);

        struct Refusal
        {
            const char* szName;
            QString strName;
            QString strPath;
            int nCode;
        };
        // A sound picture for the two name cases, so that the name alone can be the reason for
        // their refusal.
        const QString ok = Picture(QStringLiteral("ok.png"));
        const QList<Refusal> refusals = {
            {"missing file", "Missing", m_files.filePath(QStringLiteral("none.png")), SVC_ERR_IMAGE_NOT_FOUND},
            {"over 20 MiB", "Big", big, SVC_ERR_IMAGE_TOO_BIG},
            {"text named .png", "Notes", text.fileName(), SVC_ERR_IMAGE_FILE_OPEN_FAILED},
            {"another image kind", "Plan", ppm, SVC_ERR_IMAGE_FILE_OPEN_FAILED},
            {"empty name", "", ok, SVC_ERR_NAME_EMPTY},
            {"65 characters", QString(65, QLatin1Char('n')), ok, SVC_ERR_NAME_TOO_LONG},
        };
        const int before = PictureCount();
        // The names are compared, not just their number, so a file replaced by another would be
        // noticed too.
        const QStringList files = QDir(CCommonUtil::GetPicTempDir()).entryList(QDir::Files);
        for (const Refusal& r : refusals) {
            CEmapPic pic;
            pic.strName = r.strName;
            pic.strLocalFileName = r.strPath;
            QVERIFY2(svc()->PicAddElement(pic) == r.nCode, r.szName);
            QCOMPARE(pic.lId, -1LL);
        }
        QCOMPARE(PictureCount(), before);
        QCOMPARE(QDir(CCommonUtil::GetPicTempDir()).entryList(QDir::Files), files);

        // Exactly 20 MiB is taken.
        CEmapPic limit;
        // The upper limits are met together: 64 characters and 20971520 bytes pass here, while 65
        // characters and one byte more were refused above.
        limit.strName = QString(64, QLatin1Char('x'));
        limit.strLocalFileName = PaddedPicture(QStringLiteral("limit.png"), 20971520);
        QCOMPARE(QFileInfo(limit.strLocalFileName).size(), 20971520LL);
        QCOMPARE(svc()->PicAddElement(limit), 0);
    }

    // Depths 0..6: a map at depth 6 takes no sub map; the new map's depth
    // is the library's, one below its parent.
    void mapsNestSevenLayersDeep()
    {
        const long long pic = AddPicture(QStringLiteral("floor"));
        QVERIFY(pic > 0);
        CEmapPointBean top = Zone(0, "Depot", pic);
        QCOMPARE(svc()->EmapAddElement(top), 0);
        QCOMPARE(Map(top.lId).nLayer, 0);
        long long parent = top.lId;
        // Each turn hangs a map under the last one: "Level 1" lies on "Depot" at layer 1, "Level
        // 6" at layer 6. All seven share one picture, so a picture may serve several maps.
        for (int depth = 1; depth <= 6; ++depth) {
            CEmapPointBean sub = Zone(parent, "Level " + std::to_string(depth), pic);
            sub.nPosX = -10 * depth;
            QCOMPARE(svc()->EmapAddElement(sub), 0);
            QCOMPARE(Map(sub.lId).nLayer, depth);
            QCOMPARE(Map(sub.lId).lMapId, parent);
            parent = sub.lId;
        }
        CEmapPointBean seventh = Zone(parent, "Too deep", pic);
        QCOMPARE(svc()->EmapAddElement(seventh), int(SVC_ERR_RANGE_EXCEEDED));
        QCOMPARE(seventh.lId, -1LL);
        QVERIFY(Map(parent).lstPoints.empty());

        struct Refusal
        {
            const char* szName;
            CEmapPointBean zone;
            int nCode;
        };
        // A name in use is answered by a different code at the top level than below another map.
        // "Level 1" clashes only because it is added under the same parent as the first one.
        const QList<Refusal> refusals = {
            {"a top-level map's name", Zone(0, "Campus", pic), SVC_ERR_EMAP_NAME_EXISTS},
            {"a sibling's name", Zone(top.lId, "Level 1", pic), SVC_ERR_HOT_ZONE_NAME_EXISTS},
            {"no such picture", Zone(0, "Annex", pic + 1000), SVC_ERR_IMAGE_NOT_FOUND},
            {"no such parent", Zone(top.lId + 100000, "Annex", pic), SVC_ERR_OBJECT_NOT_FOUND},
            {"empty name", Zone(0, "", pic), SVC_ERR_NAME_EMPTY},
        };
        // Taken by value because EmapAddElement needs an entry it can write to, and the list is
        // const.
        for (Refusal r : refusals)
            QVERIFY2(svc()->EmapAddElement(r.zone) == r.nCode, r.szName);
    }

    // A hot spot needs an existing map and resource; its type is the
    // resource's, and its map is told to reload.
    void hotSpotsArePlacedOnExistingResources()
    {
        MapEvents events;
        // Attached before the hot spot is added, so the change cannot be reported unheard.
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_MAP));
        const long long root = RootId();
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        CEmapPointBean spot;
        spot.lMapId = root;
        spot.lLinkId = TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 3);
        spot.strName = "A-Cam 03";
        spot.nPosX = -700;
        spot.nPosY = 10;
        QCOMPARE(svc()->EmapAddElement(spot), 0);
        QVERIFY(spot.lId > (1LL << 32));
        CEmapPointBean stored;
        QCOMPARE(svc()->EmapGetElement(spot.lId, stored), 0);
        // The last value is the channel type, which the test never set on the spot. The negative
        // position has to come back unchanged.
        QCOMPARE(QList<int>({stored.nPointType, stored.nPosX, stored.nPosY, stored.nChnType}), QList<int>({0, -700, 10, 0}));
        QCOMPARE(stored.lMapId, root);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(events.Saw(SVC_EVENT_MAP_CHANGED, root));
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_MAP));

        CEmapPointBean device = spot;
        // The copied spot already carries the id it was given; without the reset the add would be
        // refused for that, as the last case shows, and not test the device link.
        device.lId = -1;
        device.lLinkId = nvr;
        device.nChnType = CHN_TYPE_DEVICE;
        QCOMPARE(svc()->EmapAddElement(device), 0);

        CEmapPointBean ghost = spot;
        ghost.lId = -1;
        ghost.lLinkId = TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 99);
        // Only some refusal is asked for here, not a particular code.
        QVERIFY(svc()->EmapAddElement(ghost) != 0);
        CEmapPointBean nowhere = spot;
        nowhere.lId = -1;
        // Parent 0 is good for a zone, which becomes a top-level map, but a hot spot has to lie on
        // a real map.
        nowhere.lMapId = 0;
        QCOMPARE(svc()->EmapAddElement(nowhere), int(SVC_ERR_INVALID_PARAMETER));
        CEmapPointBean stored2 = spot;
        QCOMPARE(svc()->EmapAddElement(stored2), int(SVC_ERR_INVALID_PARAMETER)); // already has an id
    }

    // Each call deletes its own kind only: a zone id among hot spots, or a
    // hot spot id among zones, is refused for that entry alone.
    void deletionGoesByKind()
    {
        const CEmapBean campus = Map(RootId());
        CEmapPointBean spot, zone;
        for (const CEmapPointBean& p : campus.lstPoints) {
            // The default id -1 tells that none has been taken yet, so the first hot spot is kept.
            if (p.nPointType == 0 && spot.lId == -1)
                spot = p;
            if (p.strName == "Building A")
                zone = p;
        }
        QVERIFY(spot.lId > 0 && zone.lId > 0);
        // Read while the zone still exists: its entries are needed by id after the deletion, when
        // the map itself can no longer be asked.
        const CEmapBean buildingA = Map(zone.lId);
        long long floor = -1;
        for (const CEmapPointBean& p : buildingA.lstPoints)
            if (p.nPointType == 1)
                floor = p.lId;
        QVERIFY(floor > 0);

        // The entry of the wrong kind comes first, so the deletion of the second shows that a
        // refusal does not end the batch. The call itself answers 0; the outcome of each entry is
        // in its nResult.
        std::list<CBatchTaskResult> points{CBatchTaskResult(zone.lId, 0), CBatchTaskResult(spot.lId, 0)};
        QCOMPARE(svc()->EmapDelHotPoints(points), 0);
        QCOMPARE(points.front().nResult, int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(points.back().nResult, 0);
        CEmapPointBean gone;
        QCOMPARE(svc()->EmapGetElement(spot.lId, gone), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(Map(zone.lId).lId, zone.lId);

        CEmapPointBean other;
        // The map is read again because the first hot spot is gone from it; this picks the last
        // one left.
        for (const CEmapPointBean& p : Map(campus.lId).lstPoints)
            if (p.nPointType == 0)
                other = p;
        std::list<CBatchTaskResult> zones{CBatchTaskResult(other.lId, 0), CBatchTaskResult(zone.lId, 0)};
        QCOMPARE(svc()->EmapDelHotZones(zones), 0);
        QCOMPARE(zones.front().nResult, int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(zones.back().nResult, 0);
        QCOMPARE(svc()->EmapGetElement(other.lId, gone), 0);
        // The zone goes with its sub maps and what lies on them.
        for (long long id : {zone.lId, floor, buildingA.lstPoints.front().lId})
            QCOMPARE(svc()->EmapGetElement(id, gone), int(SVC_ERR_OBJECT_NOT_FOUND));
        std::list<CEmapPointBean> left;
        SVC_VERIFY(svc()->EmapGetHotZone(campus.lId, left));
        QCOMPARE(int(left.size()), 2);
    }

    // "Deleting the picture will also remove all the related maps."
    void aDeletedPictureTakesItsMaps()
    {
        const CEmapBean campus = Map(RootId());
        CEmapPointBean parking;
        for (const CEmapPointBean& p : campus.lstPoints)
            if (p.strName == "Parking")
                parking = p;
        CEmapPic pic;
        // The file's path has to be fetched now, as the record is gone once the picture is
        // deleted.
        QCOMPARE(svc()->PicGetElement(parking.lLinkId, pic), 0);
        QVERIFY(QFile::exists(pic.strLocalFileName));
        std::list<CBatchTaskResult> pics{CBatchTaskResult(parking.lLinkId, 0), CBatchTaskResult(parking.lLinkId + 1000, 0)};
        QCOMPARE(svc()->PicDelElements(pics), 0);
        QCOMPARE(pics.front().nResult, 0);
        QCOMPARE(pics.back().nResult, int(SVC_ERR_IMAGE_NOT_FOUND));
        QVERIFY(!QFile::exists(pic.strLocalFileName));
        CEmapPointBean gone;
        QCOMPARE(svc()->EmapGetElement(parking.lId, gone), int(SVC_ERR_OBJECT_NOT_FOUND));
        // The same missing picture has two codes: the batch deletion answers that the image was
        // not found, the single read that the object was not.
        QCOMPARE(svc()->PicGetElement(parking.lLinkId, pic), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void authoredMapsSurviveARestart()
    {
        const long long pic = AddPicture(QStringLiteral("annex"));
        CEmapPointBean annex = Zone(0, "Annex", pic);
        QCOMPARE(svc()->EmapAddElement(annex), 0);
        CEmapPointBean hall = Zone(annex.lId, "Annex Hall", pic);
        hall.nColor = 3;
        QCOMPARE(svc()->EmapAddElement(hall), 0);
        CEmapPointBean spot;
        spot.lMapId = hall.lId;
        spot.lLinkId = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), CHN_TYPE_VIDEO, 1);
        spot.strName = "Dome";
        QCOMPARE(svc()->EmapAddElement(spot), 0);

        // The service is shut down and started again without FreshService, so what is read below
        // has to come from the stored data. The login is repeated after the startup.
        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CEmapPic stored;
        QCOMPARE(svc()->PicGetElement(pic, stored), 0);
        QVERIFY(!QImage(stored.strLocalFileName).isNull());
        const CEmapBean map = Map(hall.lId);
        QCOMPARE(map.strName, std::string("Annex Hall"));
        QCOMPARE(map.nColor, 3);
        // The layer comes out as 1 because "Annex" is at the top with 0 and the hall lies directly
        // on it.
        QCOMPARE(map.nLayer, 1);
        QCOMPARE(int(map.lstPoints.size()), 1);
        QCOMPARE(map.lstPoints.front().lLinkId, spot.lLinkId);
    }
};

CORVANE_TEST(TestMapAuthoring)

} // namespace MapAuthoringTests

#include "tst_mapauthoring.moc"
