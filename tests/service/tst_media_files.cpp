#include "mediatest.h"
#include "videoprobe.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include "core/Store.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace MediaTest;

// Files a window writes: snapshots, local recordings (played back into a
// window), central recording marks; and the voice state.
class TestMediaFiles : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    QTemporaryDir m_dir;

    QString Folder(const QString& name)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name + QLatin1Char('/');
        QDir().mkpath(path);
        return path;
    }

    // Plays a channel into the window and waits for its first frame.
    void PlayLive(QWidget& window, CHN_ID chn, int stream, int wndType = WND_PLAY_TYPE_LIVE)
    {
        window.resize(256, 144);
        window.show();
        QCOMPARE(svc()->AvPlayLive(chn, Handle(window), stream, 0, 1, static_cast<tagWndPlayType>(wndType)), 0);
        QImage frame;
        QTRY_VERIFY(SimControl::SurfaceFrame(Handle(window), frame));
    }

    // Two seconds of the frame-index format of earlier versions, written by hand.
    static QByteArray LegacyRecording(CHN_ID chn)
    {
        auto le = [](quint64 v, int n) {
            QByteArray b(n, 0);
            for (int i = 0; i < n; ++i)
                b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
            return b;
        };
        const QByteArray json = QByteArray("{\"channel\":\"") + QByteArray::number(chn)
                                + "\",\"name\":\"old\",\"width\":64,\"height\":48,\"fps\":1,\"start\":\"1000\"}";
        QByteArray out = QByteArray("CVRF") + le(1, 4) + le(static_cast<quint64>(json.size()), 4) + json;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        for (int i = 0; i < 2; ++i)
            out += QByteArray("FRM0") + le(static_cast<quint64>(1000 + i * 1000), 8) + le(static_cast<quint64>(jpeg.size()), 4) + jpeg;
        return out;
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void snapshotWritesThePicture_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("jpeg") << 1 << QByteArray("\xFF\xD8\xFF", 3) << "jpg";
        QTest::newRow("bmp") << 0 << QByteArray("BM") << "bmp";
    }
    void snapshotWritesThePicture()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, magic);
        QFETCH(QString, suffix);
        CSnapshotParam param;
        QCOMPARE(svc()->GetSysConfig(2, &param), 0);
        param.nPicFormat = format;
        param.strPicPath = Folder(QStringLiteral("snap"));
        QCOMPARE(svc()->SetSysConfig(2, &param), 0);
        QWidget window;
        PlayLive(window, Channel(kCounterCam), 0);
        QString name;
        QCOMPARE(svc()->AvSnapshot(Handle(window), 0, name), 0);
        QCOMPARE(QFileInfo(name).absolutePath() + QLatin1Char('/'), QFileInfo(param.strPicPath).canonicalFilePath() + QLatin1Char('/'));
        QCOMPARE(QFileInfo(name).suffix(), suffix);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(magic.size()), magic);
        // At the stream's size, not the window's.
        QCOMPARE(QImage(name).size(), QSize(1920, 1080));
        // A second one in the same millisecond does not overwrite the first.
        QString second;
        QCOMPARE(svc()->AvSnapshot(Handle(window), 0, second), 0);
        QVERIFY(second != name);
        SVC_VERIFY(svc()->AvStopPlay(Handle(window)));
    }

    void snapshotRefusals()
    {
        CSnapshotParam param;
        SVC_VERIFY(svc()->GetSysConfig(2, &param));
        param.strPicPath = m_dir.path() + QStringLiteral("/snap/../../etc/");
        QCOMPARE(svc()->SetSysConfig(2, &param), 2);
        param.strPicPath = QStringLiteral("relative/folder/");
        QCOMPARE(svc()->SetSysConfig(2, &param), 2);
        QWidget idle;
        QString name;
        QCOMPARE(svc()->AvSnapshot(Handle(idle), 0, name), 8002);
        QCOMPARE(svc()->AvSnapshot(nullptr, 0, name), 2);
        // A folder that is not there any more is not created behind the user's back.
        param.strPicPath = Folder(QStringLiteral("gone"));
        QCOMPARE(svc()->SetSysConfig(2, &param), 0);
        QVERIFY(QDir(param.strPicPath).removeRecursively());
        QWidget window;
        PlayLive(window, Channel(kCounterCam), 1);
        QCOMPARE(svc()->AvSnapshot(Handle(window), 0, name), 8010);
        QVERIFY(!QFileInfo::exists(param.strPicPath));
        SVC_VERIFY(svc()->AvStopPlay(Handle(window)));
    }

    // A folder set anew for recordings, downloads or snapshots must take
    // files: a missing one, a file, or one that refuses them even to root
    // (/proc/self/) is refused with 2 and nothing is stored. One stored
    // that has gone since keeps nothing else from being stored.
    void newFoldersMustTakeFiles_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("code");
        for (const char* field : {"recordings", "downloads", "snapshots"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, missing").arg(QLatin1String(field)))) << field << "missing/" << 2;
            QTest::newRow(qPrintable(QStringLiteral("%1, a file").arg(QLatin1String(field)))) << field << "file" << 2;
            QTest::newRow(qPrintable(QStringLiteral("%1, /proc/self/").arg(QLatin1String(field)))) << field << "/proc/self/" << 2;
            QTest::newRow(qPrintable(QStringLiteral("%1, writable").arg(QLatin1String(field)))) << field << "fine/" << 0;
        }
    }
    void newFoldersMustTakeFiles()
    {
        QFETCH(QString, field);
        QFETCH(QString, folder);
        QFETCH(int, code);
        const QString path = folder.startsWith(QLatin1Char('/')) ? folder : m_dir.path() + QLatin1Char('/') + folder;
        Folder(QStringLiteral("fine"));
        QFile file(m_dir.path() + QStringLiteral("/file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        CRecordParam record;
        QCOMPARE(svc()->GetSysConfig(3, &record), 0);
        CSnapshotParam snap;
        QCOMPARE(svc()->GetSysConfig(2, &snap), 0);
        const CRecordParam recordBefore = record;
        const CSnapshotParam snapBefore = snap;
        int rc = -1;
        if (field == QLatin1String("snapshots")) {
            snap.strPicPath = path;
            rc = svc()->SetSysConfig(2, &snap);
        } else {
            (field == QLatin1String("recordings") ? record.strLocalPath : record.strDownloadPath) = path;
            rc = svc()->SetSysConfig(3, &record);
        }
        QCOMPARE(rc, code);
        CRecordParam recordAfter;
        QCOMPARE(svc()->GetSysConfig(3, &recordAfter), 0);
        CSnapshotParam snapAfter;
        QCOMPARE(svc()->GetSysConfig(2, &snapAfter), 0);
        QCOMPARE(recordAfter == recordBefore && snapAfter.strPicPath == snapBefore.strPicPath, code != 0);
        QVERIFY(!QFileInfo::exists(m_dir.path() + QStringLiteral("/missing")));
        if (code != 0)
            return;
        // Gone since: the record still takes its other changes.
        QVERIFY(QDir(path).removeRecursively());
        recordAfter.nDownloadSpeed = 2;
        QCOMPARE(svc()->SetSysConfig(3, &recordAfter), 0);
        snapAfter.nSnapCount = 5;
        QCOMPARE(svc()->SetSysConfig(2, &snapAfter), 0);
    }

    // Every field of the recording settings survives a store and a read.
    void recordSettingsKeepEveryField()
    {
        CRecordParam param;
        QCOMPARE(svc()->GetSysConfig(3, &param), 0);
        param.nRecordSpace = 4000000000u;
        param.nFileSize = 512;
        QCOMPARE(svc()->SetSysConfig(3, &param), 0);
        CRecordParam back;
        QCOMPARE(svc()->GetSysConfig(3, &back), 0);
        QCOMPARE(back.nRecordSpace, 4000000000u);
        QCOMPARE(back.nFileSize, 512u);
    }

    void localRecordingPlaysBack()
    {
        CRecordParam param;
        QCOMPARE(svc()->GetSysConfig(3, &param), 0);
        param.strLocalPath = Folder(QStringLiteral("rec"));
        param.nLocalFormat = 1;
        QCOMPARE(svc()->SetSysConfig(3, &param), 0);
        QWidget window;
        Recorder events;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&events, Handle(window)));
        PlayLive(window, Channel(kCounterCam), 1);
        QCOMPARE(svc()->AvStartRecord(Handle(window)), 0);
        Recorder::Event started{};
        QVERIFY(events.Wait(126, &started));
        QCOMPARE(started.p3, 0LL);
        CPlayStatusBean status;
        SVC_VERIFY(svc()->AvPlayGetStatus(Handle(window), status));
        QCOMPARE(status.bLocalRecord, 1);
        // A live recording lasts as long as it records: the file is to hold
        // over a second of pictures.
        QTest::qWait(1500);
        QCOMPARE(svc()->AvStopRecord(Handle(window)), 0);
        Recorder::Event finished{};
        QVERIFY(events.Wait(69, &finished));
        const QString path = finished.strPath;
        QVERIFY(path.startsWith(QFileInfo(param.strLocalPath).canonicalFilePath()));
        QCOMPARE(QFileInfo(path).suffix(), QStringLiteral("ts"));
        // A real MPEG-TS: packets of 188 bytes, each starting with the sync byte.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(189);
        QCOMPARE(head.size(), 189);
        QCOMPARE(head.at(0), char(0x47));
        QCOMPARE(head.at(188), char(0x47));
        file.close();
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".part")));
        // Its stream names its frame rate (avg_frame_rate), as its frames' times show it.
        const VideoProbe probe = VideoProbe::Of(path);
        if (probe.bAvailable) {
            QVERIFY2(probe.bRead, qPrintable(probe.strError));
            QVERIFY2(probe.dAvgFps > 0 && qAbs(probe.dAvgFps - probe.dFps) < 0.01, qPrintable(QString::number(probe.dAvgFps)));
        }
        SVC_VERIFY(svc()->AvStopPlay(Handle(window)));
        SVC_VERIFY(svc()->DetachVideoPlayEvent(Handle(window)));

        // Played back into another window.
        QWidget player;
        player.resize(256, 144);
        player.show();
        Recorder playEvents;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&playEvents, Handle(player)));
        QCOMPARE(svc()->AvFilePlay(Handle(player), path), 0);
        QVERIFY(playEvents.Wait(64, nullptr, 5));
        SVC_VERIFY(svc()->AvPlayGetStatus(Handle(player), status));
        QCOMPARE(status.nPlayType, 5);
        QCOMPARE(status.lChnId, Channel(kCounterCam));
        int seconds = 0;
        QCOMPARE(svc()->AvGetFileTime(Handle(player), seconds), 0);
        QVERIFY2(seconds >= 1 && seconds <= 3, qPrintable(QString::number(seconds)));
        QImage frame;
        QTRY_VERIFY(SimControl::SurfaceFrame(Handle(player), frame));
        QVERIFY(frame.width() > 16);
        QTRY_VERIFY(SimControl::VideoSurface(Handle(player)) != nullptr);
        // The end of the file is reported.
        QVERIFY(playEvents.Wait(65, nullptr, 2078, 15000));
        SVC_VERIFY(svc()->AvStopPlay(Handle(player)));

        // A file of the frame-index format earlier versions wrote still plays.
        QFile legacy(m_dir.path() + QStringLiteral("/earlier.mp4"));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write(LegacyRecording(Channel(kCounterCam)));
        legacy.close();
        QCOMPARE(svc()->AvFilePlay(Handle(player), legacy.fileName()), 0);
        QTRY_VERIFY(SimControl::SurfaceFrame(Handle(player), frame));
        SVC_VERIFY(svc()->AvStopPlay(Handle(player)));

        // A recording cut short still plays; a damaged one does not.
        QFile::copy(path, m_dir.path() + QStringLiteral("/cut.ts"));
        QFile cut(m_dir.path() + QStringLiteral("/cut.ts"));
        QVERIFY(cut.open(QIODevice::ReadWrite));
        QVERIFY(cut.resize(cut.size() - 30));
        cut.close();
        QCOMPARE(svc()->AvFilePlay(Handle(player), cut.fileName()), 0);
        SVC_VERIFY(svc()->AvStopPlay(Handle(player)));
        QFile bad(m_dir.path() + QStringLiteral("/bad.mp4"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a recording at all");
        bad.close();
        QCOMPARE(svc()->AvFilePlay(Handle(player), bad.fileName()), 8011);
        QCOMPARE(svc()->AvFilePlay(Handle(player), path + QStringLiteral(".txt")), 2);
        QCOMPARE(svc()->AvFilePlay(Handle(player), QStringLiteral("relative.ts")), 2);
        QCOMPARE(svc()->AvFilePlay(Handle(player), m_dir.path() + QStringLiteral("/missing.ts")), 6);
        SVC_VERIFY(svc()->DetachVideoPlayEvent(Handle(player)));
    }

    void stoppingPlayEndsTheRecording()
    {
        QWidget window;
        Recorder events;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&events, Handle(window)));
        PlayLive(window, Channel(kCounterCam), 2);
        QCOMPARE(svc()->AvStartRecord(Handle(window)), 0);
        QVERIFY(events.Wait(126));
        // A few frames into the file.
        const long long shown = SimControl::FramesDelivered(Handle(window));
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::FramesDelivered(Handle(window)) >= shown + 3, 15000);
        QCOMPARE(svc()->AvStopPlay(Handle(window)), 0);
        Recorder::Event finished{};
        QVERIFY(events.Wait(69, &finished));
        QVERIFY(QFileInfo(finished.strPath).size() > 100);
        // Nothing to stop any more.
        QCOMPARE(svc()->AvStopRecord(Handle(window)), 0);
        QCOMPARE(svc()->AvStartRecord(Handle(window)), 8002);
        SVC_VERIFY(svc()->DetachVideoPlayEvent(Handle(window)));
    }

    void noLocalRecordingInSequenceDisplay()
    {
        QWidget window;
        PlayLive(window, Channel(kCounterCam), 2, WND_PLAY_TYPE_DEFAULT_SEQUENCE);
        QCOMPARE(svc()->AvStartRecord(Handle(window)), 4);
        SVC_VERIFY(svc()->AvStopPlay(Handle(window)));
    }

    void centralRecordingMarks()
    {
        QWidget window;
        Recorder events;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&events, Handle(window)));
        PlayLive(window, Channel(kCounterCam), 2);
        QCOMPARE(svc()->AvStartManualRec(Handle(window)), 0);
        CPlayStatusBean status;
        SVC_VERIFY(svc()->AvPlayGetStatus(Handle(window), status));
        QCOMPARE(status.bCentralRecord, 1);
        // Another stream of the same channel carries the recording on.
        QCOMPARE(svc()->AvRealPlayChangeStream(Handle(window), 1), 0);
        SVC_VERIFY(svc()->AvPlayGetStatus(Handle(window), status));
        QCOMPARE(status.bCentralRecord, 1);
        QCOMPARE(svc()->AvStopManualRec(Handle(window)), 0);
        SVC_VERIFY(svc()->AvPlayGetStatus(Handle(window), status));
        QCOMPARE(status.bCentralRecord, 0);
        // A window that stops playing ends its central recording and says so.
        QCOMPARE(svc()->AvStartManualRec(Handle(window)), 0);
        SVC_VERIFY(svc()->AvStopPlay(Handle(window)));
        QVERIFY(events.Wait(70));
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT COUNT(*), COUNT(end_time), MIN(channel_id) FROM central_recordings");
        QVERIFY(st.Step());
        QCOMPARE(st.Int(0), 2);
        QCOMPARE(st.Int(1), 2);
        QCOMPARE(st.Int64(2), static_cast<long long>(Channel(kCounterCam)));
        QCOMPARE(svc()->AvStartManualRec(Handle(window)), 8002);
        SVC_VERIFY(svc()->DetachVideoPlayEvent(Handle(window)));
    }

    void voiceState()
    {
        QWidget plain, audio;
        PlayLive(plain, Channel(kCounterCam), 2);
        PlayLive(audio, Channel(kAudioCam), 2);
        QCOMPARE(svc()->AvStartSound(Handle(plain)), 4); // no audio on that camera
        QCOMPARE(svc()->AvStartSound(Handle(audio)), 0);
        CVoiceStateInfo voice;
        QCOMPARE(svc()->AvGetVoiceStatus(voice), 0);
        QCOMPARE(voice.hSoundWnd, reinterpret_cast<long long>(Handle(audio)));
        QCOMPARE(voice.lSoundChnId, Channel(kAudioCam));
        // Talking ends listening.
        QCOMPARE(svc()->AvStartIntercom(static_cast<long long>(Channel(kAudioCam))), 0);
        SVC_VERIFY(svc()->AvGetVoiceStatus(voice));
        QVERIFY(voice.hTalk != 0);
        QCOMPARE(voice.lTalkChnId, Channel(kAudioCam));
        QCOMPARE(voice.hSoundPlay, 0LL);
        QCOMPARE(svc()->AvStopIntercom(), 0);
        SVC_VERIFY(svc()->AvGetVoiceStatus(voice));
        QCOMPARE(voice.hTalk, 0LL);
        QCOMPARE(svc()->AvStartIntercom(static_cast<long long>(Channel(kOfflineCam))), 2019);
        // A window that stops takes its listening audio with it.
        QCOMPARE(svc()->AvStartSound(Handle(audio)), 0);
        SVC_VERIFY(svc()->AvStopPlay(Handle(audio)));
        SVC_VERIFY(svc()->AvGetVoiceStatus(voice));
        QCOMPARE(voice.hSoundPlay, 0LL);
        SVC_VERIFY(svc()->AvStopPlay(Handle(plain)));
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(svc()->AvStartIntercom(static_cast<long long>(Channel(kAudioCam))), 2022);
    }
};

CORVANE_TEST(TestMediaFiles)
#include "tst_media_files.moc"
