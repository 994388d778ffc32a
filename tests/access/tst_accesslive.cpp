// The face access live page over the real service: a storm of passes keeps
// ten cards with the newest current, Previous / Next wrap around, the
// pop-up throttle lets one alarm through every 3 s while every alarm is
// mailed, the letter escapes what came from outside, a threshold that is
// not a number raises no temperature alarm, and the mail pictures' folder
// is never looked for under an empty data path.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "access/accessliveform.h"
#include "access/accessrecorddetail.h"
#include "access/accesssnapinfoshow.h"
#include "alarms/sendemailthread.h"
#include "widgets/pop_info.h"
#include "core/popupthrottle.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"

#include <QtCore/QDir>
#include <QtCore/QMutex>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtTest/QtTest>

namespace AccessLiveTests {

// Keeps the letters instead of mailing them.
class LetterBox : public SendEmailThread
{
public:
    void AddAlarmLetter(const CEmailLetter& oLetter, int nSource, long long lId) override
    {
        QMutexLocker lock(&mutex);
        letters.append(oLetter);
        sources.append({nSource, lId});
    }
    int Count()
    {
        QMutexLocker lock(&mutex);
        return letters.size();
    }
    QMutex mutex;
    QList<CEmailLetter> letters;
    QList<QPair<int, long long>> sources;
};

void SetPrevention(int nMask, int nTemp, int nPopup, int nMail, const QString& strThreshold, int nUnit = 1)
{
    CPreventionParam p;
    p.nMaskDetect = nMask;
    p.nTempDetect = nTemp;
    p.nPopupAlarm = nPopup;
    p.nSendEmail = nMail;
    p.nTempUnit = nUnit;
    p.strTempThreshold = strThreshold;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_PREVENTION, &p), 0);
}

bool WaitCards(AccessLiveForm& page, int nCount)
{
    SimControl::WaitIdle(15000);
    const bool shown = QTest::qWaitFor([&] { return page.CardList()->count() >= nCount; }, 15000);
    // What the same records queued besides their cards (pop-ups, mail) is handled too.
    TestWait::QueuedHandled();
    return shown;
}

} // namespace AccessLiveTests

using namespace AccessLiveTests;

class TestAccessLive : public QObject
{
    Q_OBJECT

    long long gate = -1;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        gate = TestEnv::DeviceId("Main Gate Face Terminal");
    }

    // 25 passes: ten cards, the oldest dropped first, the newest current;
    // Next on the newest wraps to the oldest, Previous back again.
    void passStormKeepsTenCards()
    {
        SetPrevention(0, 0, 0, 0, QStringLiteral("37.3"));
        AccessLiveForm page;
        QList<long long> ids;
        for (int i = 0; i < 25; ++i)
            ids << SimControl::InjectPassRecord(gate, 0, 36.5f, 2);
        QVERIFY(WaitCards(page, 10));
        QTRY_COMPARE(page.CardList()->count(), AccessLiveForm::kMaxCards);
        QCOMPARE(page.CardAt(0)->Record().lRecordId, ids.at(15));
        QCOMPARE(page.CardAt(9)->Record().lRecordId, ids.at(24));
        QCOMPARE(page.CardList()->currentRow(), 9);

        page.slotSnapInfoClicked(ids.at(24));
        QVERIFY(page.DetailDialog()->isVisible());
        page.slotSnapDetailShow(true, ids.at(24), 2);
        QCOMPARE(page.CardList()->currentRow(), 0);
        page.slotSnapDetailShow(false, ids.at(15), 2);
        QCOMPARE(page.CardList()->currentRow(), 9);
        // A searched record (no live bit) moves nothing.
        page.slotSnapDetailShow(true, ids.at(24), 8);
        QCOMPARE(page.CardList()->currentRow(), 9);
        page.DetailDialog()->hide();

        page.OnPageClose();
        QCOMPARE(page.CardList()->count(), 0);
        page.slotSnapDetailShow(true, 0, 2); // an empty list: nothing
    }

    // Alarms 1 s apart: one pop-up, a letter each; a second pop-up only
    // after the 3 s throttle. A pass with a mask and a normal temperature
    // raises nothing.
    void popupThrottleAndMail()
    {
        SetPrevention(1, 1, 1, 1, QStringLiteral("37.3"));
        AccessLiveForm page;
        auto* box = new LetterBox;
        page.SetMailThread(box);
        SimControl::InjectPassRecord(gate, 0, 36.5f, 1); // no mask
        SimControl::InjectPassRecord(gate, 0, 37.3f, 2); // exactly at the threshold
        SimControl::InjectPassRecord(gate, 0, 36.5f, 2); // nothing
        QVERIFY(WaitCards(page, 3));
        QCOMPARE(page.PopupCount(), 1);
        QCOMPARE(box->Count(), 2);
        QVERIFY(page.Throttle()->IsHolding());
        page.Throttle()->Release(); // as if 3 s had passed
        SimControl::InjectPassRecord(gate, 0, 38.0f, 2);
        QVERIFY(WaitCards(page, 4));
        QCOMPARE(page.PopupCount(), 2);
        QCOMPARE(box->Count(), 3);
    }

    // Which passes alarm, by the settings.
    void alarmRule_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("tempCheck");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<float>("temperature");
        QTest::addColumn<int>("maskState");
        QTest::addColumn<bool>("alarm");
        QTest::newRow("equal to the threshold") << 0 << 1 << 1 << "37.3" << 37.3f << 2 << true;
        QTest::newRow("below it") << 0 << 1 << 1 << "37.3" << 37.2f << 2 << false;
        QTest::newRow("Fahrenheit: 37.0 is 98.6") << 0 << 1 << 0 << "98.6" << 37.0f << 2 << true;
        QTest::newRow("no mask, check on") << 1 << 0 << 1 << "37.3" << 36.5f << 1 << true;
        QTest::newRow("no mask, check off") << 0 << 0 << 1 << "37.3" << 36.5f << 1 << false;
        QTest::newRow("both checks off") << 0 << 0 << 1 << "30" << 40.0f << 1 << false;
        QTest::newRow("threshold not a number") << 0 << 1 << 1 << "abc" << 36.5f << 2 << false;
        QTest::newRow("empty threshold") << 0 << 1 << 1 << "" << 39.0f << 2 << false;
    }
    void alarmRule()
    {
        QFETCH(int, mask);
        QFETCH(int, tempCheck);
        QFETCH(int, unit);
        QFETCH(QString, threshold);
        QFETCH(float, temperature);
        QFETCH(int, maskState);
        QFETCH(bool, alarm);
        CPreventionParam p;
        p.nMaskDetect = mask;
        p.nTempDetect = tempCheck;
        p.nTempUnit = unit;
        p.strTempThreshold = threshold;
        CFaceRecordLogInfo rec;
        rec.fTemperature = temperature;
        rec.nMaskState = maskState;
        QCOMPARE(AccessSnapInfoShow::IsAlarm(rec, p), alarm);
    }

    // Names and camera names are outside text: escaped in the HTML body.
    void letterEscapesOutsideText()
    {
        CFaceRecordLogInfo rec;
        rec.nVerifyResult = 1;
        rec.fTemperature = 37.56f;
        rec.nMaskState = 1;
        rec.strAlarmSource = "Gate <script>alert(1)</script>";
        rec.oFaceInfo.strName = "Tom & <b>Jerry</b>";
        rec.oFaceInfo.strPersonCode = QStringLiteral("A\"1");
        rec.oFaceInfo.strIdNo = "X<1";
        rec.oFaceInfo.strICCard = "C>2";
        rec.oFacePic.strPath = "/tmp/face.jpg";
        CPreventionParam p;
        p.nTempUnit = 1;
        const CEmailLetter letter = AccessLiveForm::BuildLetter(rec, p);
        const QString body = QString::fromStdString(letter.strContent);
        QCOMPARE(letter.strSubject, std::string("Alarm Mail"));
        QVERIFY(!body.contains(QLatin1String("<script>")));
        QVERIFY(!body.contains(QLatin1String("<b>")));
        QVERIFY(body.contains(QLatin1String("Tom &amp; &lt;b&gt;Jerry&lt;/b&gt;")));
        QVERIFY(body.contains(QLatin1String("Gate &lt;script&gt;")));
        QVERIFY(body.contains(QLatin1String("A&quot;1")));
        QCOMPARE(body.split(QStringLiteral("<br>")).size(), 8);
        QVERIFY(body.endsWith(QStringLiteral("Temperature: 37.5(℃)")));
        QCOMPARE(letter.strPicPath1, std::string("/tmp/face.jpg"));

        rec.nVerifyResult = 2;
        const QString stranger = QString::fromStdString(AccessLiveForm::BuildLetter(rec, p).strContent);
        QCOMPARE(stranger.count(QStringLiteral("Unknown")), 4);
        QVERIFY(stranger.contains(QStringLiteral("Mask Type: No Mask")));
    }

    // "EmailPic/" goes with the page, but never under an empty data path.
    void mailPicturesRemovedOnlyUnderTheDataPath()
    {
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("EmailPic/sub")));
        QVERIFY(AccessLiveForm::RemoveEmailPictures(data.path() + QLatin1Char('/')));
        QVERIFY(!QDir(data.path() + QStringLiteral("/EmailPic")).exists());

        QTemporaryDir cwd;
        const QString before = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        QVERIFY(QDir(cwd.path()).mkpath(QStringLiteral("EmailPic")));
        QVERIFY(!AccessLiveForm::RemoveEmailPictures(QString()));
        QVERIFY(!AccessLiveForm::RemoveEmailPictures(QStringLiteral("  ")));
        QVERIFY(QDir(cwd.path() + QStringLiteral("/EmailPic")).exists());
        QDir::setCurrent(before);
    }

    // A temperature unit change turns every card; below 1.0 nothing shows.
    void unitChangeTurnsCards()
    {
        SetPrevention(0, 0, 0, 0, QStringLiteral("37.3"));
        AccessLiveForm page;
        SimControl::InjectPassRecord(gate, 0, 36.55f, 2);
        SimControl::InjectPassRecord(gate, 0, 0.0f, 2);
        QVERIFY(WaitCards(page, 2));
        QCOMPARE(page.CardAt(0)->TemperatureLabel()->text(), QStringLiteral("36.5℃"));
        SetPrevention(0, 0, 0, 0, QStringLiteral("99.1"), 0);
        QTRY_COMPARE(page.CardAt(0)->TemperatureLabel()->text(), QStringLiteral("97.7℉"));
        QCOMPARE(page.CardAt(1)->TemperatureLabel()->text(), QString());
    }
};

CORVANE_TEST(TestAccessLive)

#include "tst_accesslive.moc"
