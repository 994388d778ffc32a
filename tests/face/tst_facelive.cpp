// The real-time face tab over the real service: a face storm reaching the
// snapshot strip and the record column in order, the views and the camera
// filter, the details with Previous / Next and the red face box, the day's
// counters across a restart, the epidemic alarm (pop-up throttle, letters),
// a stranger added to a library through the wizard and then matched, and
// closing the page ending every face subscription.
#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "alarms/sendemailthread.h"
#include "core/epidemic.h"
#include "core/popupthrottle.h"
#include "face/face_addtolibsnapinfo.h"
#include "face/face_liblist.h"
#include "face/face_livelists.h"
#include "face/face_liveform.h"
#include "face/faceaddtolibdialog.h"
#include "face/faceconfigsellib.h"
#include "face/facelivedetail.h"
#include "face/facerecorddetail.h"
#include "face/faceform.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"
#include "widgets/customlabel.h"
#include "face/face_listitem.h"
#include "framework/customtablewdt.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/picture_enlarge.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QApplication>
#include <QtCore/QMutex>
#include <QtCore/QSettings>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>
#include <QtWidgets/QStyleOption>

#include <algorithm>
#include <list>

namespace FaceLiveUiTests {

CServiceManager* fsvc()
{
    return CServiceManager::GetInstance();
}

// Keeps the letters instead of mailing them.
class Letters : public SendEmailThread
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

void Prevention(int nMask, int nTemp, int nPopup, int nMail, const QString& strThreshold, int nUnit = 1)
{
    CPreventionParam p;
    p.nMaskDetect = nMask;
    p.nTempDetect = nTemp;
    p.nPopupAlarm = nPopup;
    p.nSendEmail = nMail;
    p.nTempUnit = nUnit;
    p.strTempThreshold = strThreshold;
    QCOMPARE(fsvc()->SetSysConfig(SYS_CFG_PREVENTION, &p), 0);
}

CFaceRecordLogInfo Rec(long long lId, N_TIME_T nTime, int nKind, bool bSnap = false, float fTemp = 36.5f, int nMask = 2, CHN_ID lChn = 7)
{
    CFaceRecordLogInfo r;
    r.lRecordId = lId;
    r.nAlarmTime = nTime;
    r.nRecordType = nKind;
    r.bSnapshot = bSnap;
    r.fTemperature = fTemp;
    r.nMaskState = nMask;
    r.lChannelId = lChn;
    r.strAlarmSource = "Entrance";
    return r;
}

QList<long long> Ids(const QList<CFaceRecordLogInfo>& list)
{
    QList<long long> out;
    for (const CFaceRecordLogInfo& r : list)
        out << r.lRecordId;
    return out;
}

long long CardId(QListWidget* list, int nRow)
{
    auto* item = dynamic_cast<CustomListWidgetItem*>(list->item(nRow));
    return item ? item->m_oInfo.lRecordId : -1;
}

QByteArray Jpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(90, 110, 130));
    QPainter p(&image);
    p.setBrush(QColor(220, 180, 150));
    p.drawEllipse(QRect(w / 4, h / 5, w / 2, h * 3 / 5));
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPEG", 95);
    return bytes;
}

// Plays channels in the tab's windows and waits until each window is subscribed.
void Play(FaceLiveForm& page, const QList<CHN_ID>& listChn)
{
    if (listChn.size() > 1)
        page.VideoArea()->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
    // One after the other: a window counts as taken once it plays.
    for (int i = 0; i < listChn.size(); ++i) {
        page.VideoArea()->OnPlayStream(listChn[i], 255, 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(SimControl::SmartWindowCount(0), i + 1, 15000);
    }
    QTRY_COMPARE(page.LiveChannels().size(), listChn.size());
}

} // namespace FaceLiveUiTests

using namespace FaceLiveUiTests;

class TestFaceLive : public QObject
{
    Q_OBJECT

    long long m_nvr = -1;
    CHN_ID m_ch1 = 0, m_ch2 = 0, m_ch3 = 0;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_nvr = TestEnv::DeviceId("NVR Building A");
        m_ch1 = TestEnv::ChannelId(m_nvr, 0, 1);
        m_ch2 = TestEnv::ChannelId(m_nvr, 0, 2);
        m_ch3 = TestEnv::ChannelId(m_nvr, 0, 3);
        // Each test starts on a day of its own counters.
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        ini.remove(QStringLiteral("FacePeopleCount"));
    }

    // 25 strangers on two playing windows: both lists keep the newest 20,
    // newest card on top, in the order the faces came; the counters count
    // them, every fifth without a mask and feverish.
    void stormReachesBothListsInOrder()
    {
        Prevention(1, 1, 0, 0, QStringLiteral("37.3"));
        FaceLiveForm page;
        page.InitPage();
        Play(page, {m_ch2, m_ch3});
        QCOMPARE(SimControl::FaceStorm(25), 25);
        QVERIFY(SimControl::WaitIdle(10000));
        QTRY_COMPARE(page.SnapCards()->count(), 20);
        QTRY_COMPARE(page.AllCards()->count(), 20);
        const QList<long long> snaps = Ids(page.SnapList());
        QCOMPARE(snaps.size(), 20);
        for (int i = 1; i < snaps.size(); ++i)
            QVERIFY(snaps[i] > snaps[i - 1]);
        QCOMPARE(CardId(page.SnapCards(), 0), snaps.last());
        QCOMPARE(CardId(page.SnapCards(), 19), snaps.first());
        // Strangers on channels without a task: the comparisons are not-match alarms.
        QCOMPARE(Ids(page.NotMatchList()), snaps);
        QVERIFY(page.MatchList().isEmpty());
        QCOMPARE(CardId(page.AllCards(), 0), snaps.last());
        const FaceLive::Counters c = page.Counters();
        QCOMPARE(c.nTotal, 25u);
        QCOMPARE(c.nNoMask, 5u);
        QCOMPARE(c.nAbnormal, 5u);
        QCOMPARE(page.TotalLabel()->text(), QStringLiteral("25"));

        // Only the not-match button: that list alone, refilled from its records.
        page.MatchButton()->setChecked(false);
        page.slotSetCurrentAlarmRecord(false);
        QVERIFY(page.AllCards()->isHidden() && !page.NotMatchCards()->isHidden());
        QCOMPARE(page.NotMatchCards()->count(), 20);
        // Neither: nothing shown.
        page.NoMatchButton()->setChecked(false);
        page.slotSetCurrentAlarmRecord(false);
        QCOMPARE(page.AllCards()->count(), 0);
        QVERIFY(page.ShownRecordCards() == nullptr);

        // The mask and temperature view shows the statistics and takes the
        // alarming faces of the storm only, never as snapshots.
        page.RecordKindCombo()->setCurrentIndex(1);
        QVERIFY(!page.StatisticsBar()->isHidden());
        QVERIFY(page.MatchButton()->isHidden());
        QCOMPARE(SimControl::FaceStorm(10), 10);
        QVERIFY(SimControl::WaitIdle(10000));
        QTRY_COMPARE(page.TempList().size(), 2);
        QCOMPARE(page.AllCards()->count(), 2);
        for (const CFaceRecordLogInfo& r : page.MergedList())
            QVERIFY(!r.bSnapshot && r.nMaskState == 1);
    }

    // The kind of records shows whole in either kind ("Comparison Record",
    // not "Comparis…"), and the row stays inside its column.
    void recordKindShowsWhole()
    {
        FaceLiveForm page;
        page.resize(1440, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CustomBaseComboBox* kind = page.RecordKindCombo();
        for (int i = 0; i < kind->count(); ++i) {
            kind->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QStyleOptionComboBox option;
            option.initFrom(kind);
            option.editable = false;
            option.currentText = kind->currentText();
            const QRect field = kind->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kind);
            QVERIFY2(field.width() >= kind->fontMetrics().horizontalAdvance(kind->currentText()),
                     qPrintable(QStringLiteral("\"%1\" in %2 px").arg(kind->currentText()).arg(field.width())));
            QWidget* row = kind->parentWidget();
            for (QWidget* w : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(row))
                    QVERIFY2(row->rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
    }

    // Faces coming faster than the GUI takes them are taken in one turn:
    // each list shows the newest 20 in the order they came, every card its
    // own record, while the counters and the letters take every record. The
    // cards of the records pushed out show the next ones (no new cards).
    void stormInOneTurnKeepsTheNewest()
    {
        Prevention(1, 1, 0, 1, QStringLiteral("37.3"));
        FaceLiveForm page;
        auto* box = new Letters;
        page.SetMailThread(box);
        page.InitPage();
        Play(page, {m_ch2});
        int stripTurns = 0;
        connect(&page, &FaceLiveForm::sigRefreshBtnStatus, &page, [&](QList<CFaceRecordLogInfo>* l) {
            if (l == &page.SnapList())
                ++stripTurns;
        });
        QList<long long> ids;
        auto inject = [&](int nFaces) {
            for (int i = 0; i < nFaces; ++i) {
                // Every fifth face feverish without a mask.
                const bool alarm = ids.size() % 5 == 4;
                const long long id = SimControl::InjectFaceRecord(m_ch2, 0, -1, alarm ? 38.2f : 36.5f, alarm ? 1 : 2);
                QVERIFY(id > 0);
                ids << id;
            }
            // Delivered, none taken yet: the GUI thread has not turned.
            QVERIFY(SimControl::WaitIdle(10000));
        };
        auto checkCards = [&](QListWidget* list) {
            const QList<long long> newest = ids.mid(qMax(0, ids.size() - 20));
            QCOMPARE(list->count(), newest.size());
            for (int row = 0; row < list->count(); ++row) {
                const long long id = newest[newest.size() - 1 - row];
                QCOMPARE(CardId(list, row), id);
                auto* card = qobject_cast<FaceSnapInfoWdt*>(list->itemWidget(list->item(row)));
                QVERIFY(card);
                QCOMPARE(card->MaskLabel()->text(), ids.indexOf(id) % 5 == 4 ? QStringLiteral("No mask") : QStringLiteral("Mask"));
            }
        };
        struct Step
        {
            int faces, total, abnormal, letters;
        };
        // 3 cards first, then more than the strip at once, then a few more
        // onto a full strip (a third of the cards move down, the rest show
        // the new faces).
        const Step steps[] = {{3, 3, 0, 0}, {45, 48, 9, 18}, {7, 55, 11, 22}};
        QSet<QWidget*> cardsBefore;
        for (const Step& step : steps) {
            const int turnsBefore = stripTurns;
            inject(step.faces);
            QCOMPARE(stripTurns, turnsBefore);
            QTRY_VERIFY(!page.SnapList().isEmpty() && page.SnapList().last().lRecordId == ids.last());
            QCOMPARE(Ids(page.MergedList()).last(), ids.last());
            QCOMPARE(stripTurns, turnsBefore + 1);
            QCOMPARE(Ids(page.SnapList()), ids.mid(qMax(0, ids.size() - 20)));
            QCOMPARE(Ids(page.NotMatchList()), ids.mid(qMax(0, ids.size() - 20)));
            checkCards(page.SnapCards());
            checkCards(page.AllCards());
            QCOMPARE(page.Counters().nTotal, unsigned(step.total));
            QCOMPARE(page.Counters().nNoMask, unsigned(step.abnormal));
            QCOMPARE(page.Counters().nAbnormal, unsigned(step.abnormal));
            QCOMPARE(page.TotalLabel()->text(), QString::number(step.total));
            // Snapshot and comparison of a feverish face each alarm.
            QCOMPARE(box->Count(), step.letters);
            QSet<QWidget*> cards;
            for (int row = 0; row < page.SnapCards()->count(); ++row)
                cards << page.SnapCards()->itemWidget(page.SnapCards()->item(row));
            QVERIFY(cards.contains(cardsBefore));
            cardsBefore = cards;
        }
    }

    // A card filled again shows its new record alone: a stranger's word
    // leaves no mark on the next match, whose similarity shows.
    void cardFilledAgainShowsOnlyItsRecord()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        FaceSnapInfoWdt card;
        const CFaceRecordLogInfo stranger = Rec(1, 100, 1);
        CFaceRecordLogInfo match = Rec(2, 101, 0);
        match.oFaceInfo.strName = "Ann";
        match.nSimilarity = 91;
        card.SetRecord(stranger, 0);
        QCOMPARE(card.Line(2)->property("enPane").toString(), QStringLiteral("stranger"));
        QVERIFY(card.SimilarityBadge()->isHidden());
        card.SetRecord(match, 0);
        QCOMPARE(card.Line(2)->text(), QStringLiteral("Ann"));
        QCOMPARE(card.Line(2)->property("enPane").toString(), QStringLiteral("card"));
        QVERIFY(!card.SimilarityBadge()->isHidden());
        QCOMPARE(card.SimilarityBadge()->text(), QStringLiteral("91%"));
        card.SetRecord(stranger, 0);
        QVERIFY(card.SimilarityBadge()->isHidden());
    }

    // A card filled before its list lays it out: once shown, no line is
    // clipped by its label; a cut one ends in "…" and has the whole text
    // as tool tip.
    void cardLinesFitOnceLaidOut()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        CFaceRecordLogInfo match = Rec(2, 1797000000, 0);
        match.oFaceInfo.strName = "Chloe Kowalski-Okafor";
        match.strAlarmSource = "Entrance Gate North Camera 2";
        QListWidget list;
        auto* item = new QListWidgetItem(&list);
        auto* card = new FaceSnapInfoWdt(nullptr, 0);
        card->SetRecord(match, 0);
        item->setSizeHint(QSize(230, 190));
        list.setItemWidget(item, card);
        list.resize(260, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTRY_VERIFY(card->Line(2)->width() < 100);
        for (int slot = 0; slot < 4; ++slot) {
            QLabel* line = card->Line(slot);
            if (line->isHidden() || line->text().isEmpty())
                continue;
            const QFontMetrics fm(line->font());
            QVERIFY2(fm.horizontalAdvance(line->text()) <= line->width(), qPrintable(line->text()));
            if (line->text().endsWith(QChar(0x2026)))
                QVERIFY(!line->toolTip().isEmpty());
        }
        QCOMPARE(card->Line(2)->toolTip(), QStringLiteral("Chloe Kowalski-Okafor"));
    }

    // One face comes as comparison and snapshot, decoded once for both: the
    // stranger's badge stays on the stranger's card, and another face is
    // never taken for the last one.
    void cardPicturesStayApart()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        auto solid = [](const QColor& c) {
            QImage image(400, 500, QImage::Format_RGB32);
            image.fill(c);
            QByteArray bytes;
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            image.save(&b, "JPEG", 95);
            return bytes;
        };
        auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
        };
        const QColor grey(120, 120, 120);
        const QColor green(40, 160, 60);
        CFaceRecordLogInfo stranger = Rec(1, 100, 1);
        stranger.oFacePic.baData = solid(grey);
        CFaceRecordLogInfo snapshot = stranger;
        snapshot.bSnapshot = true;
        CFaceRecordLogInfo other = Rec(2, 101, 1, true);
        other.oFacePic.baData = solid(green);
        FaceSnapInfoWdt strangerCard, snapCard, otherCard;
        strangerCard.SetRecord(stranger, 0);
        snapCard.SetRecord(snapshot, 0);
        otherCard.SetRecord(other, 0);
        const QImage badged = strangerCard.SnapLabel()->pixmap(Qt::ReturnByValue).toImage();
        const QImage plain = snapCard.SnapLabel()->pixmap(Qt::ReturnByValue).toImage();
        const QImage second = otherCard.SnapLabel()->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(plain.size(), QSize(100, 102));
        // The badge's corner of the picture.
        const QRect corner(0, 0, 54, 17);
        QVERIFY(badged.copy(corner) != plain.copy(corner));
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x)
                QVERIFY(near(plain.pixelColor(x, y), grey));
        QVERIFY(near(badged.pixelColor(50, 80), grey));
        QVERIFY(near(second.pixelColor(3, 3), green));
    }

    // "Live Cameras": only the playing channels' records; the filter follows
    // the windows at once.
    void liveCameraFilterFollowsTheWindows()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        FaceLiveForm page;
        page.AddLiveRecord(Rec(1, 100, 1, false, 36.5f, 2, m_ch2));
        page.AddLiveRecord(Rec(2, 101, 1, false, 36.5f, 2, m_ch3));
        QCOMPARE(page.AllCards()->count(), 2);
        page.CameraFilterCombo()->setCurrentIndex(1);
        QCOMPARE(page.AllCards()->count(), 0); // nothing plays
        Play(page, {m_ch3});
        QTRY_COMPARE(page.AllCards()->count(), 1);
        QCOMPARE(CardId(page.AllCards(), 0), 2LL);
        // A record of a channel that does not play is kept, not shown.
        page.AddLiveRecord(Rec(3, 102, 1, false, 36.5f, 2, m_ch2));
        QCOMPARE(page.AllCards()->count(), 1);
        QCOMPARE(page.NotMatchList().size(), 3);
        page.CameraFilterCombo()->setCurrentIndex(0);
        QCOMPARE(page.AllCards()->count(), 3);
    }

    // Matches and strangers merged by time; at equal times the match first.
    void mergeByTime_data()
    {
        QTest::addColumn<QList<int>>("matchTimes");
        QTest::addColumn<QList<int>>("strangerTimes");
        QTest::addColumn<QList<long long>>("merged");
        // ids: matches 1.., strangers 101..
        QTest::newRow("interleaved") << QList<int>{10, 30} << QList<int>{20, 40} << QList<long long>{1, 101, 2, 102};
        QTest::newRow("equal times") << QList<int>{10} << QList<int>{10} << QList<long long>{1, 101};
        QTest::newRow("one side empty") << QList<int>{} << QList<int>{5, 6} << QList<long long>{101, 102};
        QList<int> many;
        for (int i = 0; i < 15; ++i)
            many << i * 2;
        QList<int> odd;
        for (int i = 0; i < 15; ++i)
            odd << i * 2 + 1;
        QList<long long> newest;
        for (int i = 5; i < 15; ++i)
            newest << 1 + i << 101 + i;
        QTest::newRow("newest 20 of 30") << many << odd << newest;
    }
    void mergeByTime()
    {
        QFETCH(QList<int>, matchTimes);
        QFETCH(QList<int>, strangerTimes);
        QFETCH(QList<long long>, merged);
        QList<CFaceRecordLogInfo> a, b;
        for (int i = 0; i < matchTimes.size(); ++i)
            a << Rec(1 + i, matchTimes[i], 0);
        for (int i = 0; i < strangerTimes.size(); ++i)
            b << Rec(101 + i, strangerTimes[i], 1);
        QCOMPARE(Ids(FaceLive::MergeByTime(a, b)), merged);
    }

    // Previous goes one card down (older), Next one up (newer), wrapping;
    // the dialog's buttons follow the row.
    // While the pointer is on a list its cards stay where they are: a new
    // record waits until the pointer leaves or rests; a choice of the
    // user's own refills at once.
    void cardsHoldStillUnderThePointer()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        FaceLiveForm page;
        for (int i = 1; i <= 3; ++i)
            page.AddLiveRecord(Rec(i, 100 + i, 1, true));
        QListWidget* strip = page.SnapCards();
        QCOMPARE(CardId(strip, 0), 3LL);
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(strip->viewport(), &enter);
        page.AddLiveRecord(Rec(4, 104, 1, true));
        QCOMPARE(strip->count(), 3);
        QCOMPARE(CardId(strip, 0), 3LL);
        QCOMPARE(CardId(strip, 1), 2LL);
        QCOMPARE(page.SnapList().size(), 4);
        QApplication::sendEvent(strip->viewport(), &leave);
        QCOMPARE(strip->count(), 4);
        QCOMPARE(CardId(strip, 0), 4LL);

        // A pointer parked on the list does not keep new records out.
        QApplication::sendEvent(strip->viewport(), &enter);
        page.AddLiveRecord(Rec(5, 105, 1, true));
        QCOMPARE(CardId(strip, 0), 4LL);
        QTRY_COMPARE_WITH_TIMEOUT(CardId(strip, 0), 5LL, 15000);

        // The record column: a filter chosen while the pointer is on it.
        QListWidget* column = page.AllCards();
        page.AddLiveRecord(Rec(6, 106, 1));
        QCOMPARE(CardId(column, 0), 6LL);
        QApplication::sendEvent(column->viewport(), &enter);
        page.AddLiveRecord(Rec(7, 107, 1));
        QCOMPARE(column->count(), 1);
        page.slotSetCurrentAlarmRecord(false);
        QCOMPARE(column->count(), 2);
        QCOMPARE(CardId(column, 0), 7LL);
        QApplication::sendEvent(column->viewport(), &leave);
    }

    void detailsStepThroughTheCards()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        FaceLiveForm page;
        const long long a = SimControl::InjectFaceRecord(m_ch2, 0, -1, 36.4f, 2);
        const long long b = SimControl::InjectFaceRecord(m_ch2, 0, -1, 36.4f, 2);
        const long long c = SimControl::InjectFaceRecord(m_ch2, 0, -1, 36.4f, 2);
        QVERIFY(SimControl::WaitIdle(5000));
        QTRY_COMPARE(page.SnapCards()->count(), 3);
        FaceLiveDetail* dlg = page.DetailDialog();
        QTimer::singleShot(0, dlg, [&] {
            // The newest card (row 0) of three.
            QCOMPARE(dlg->Heading()->text(), QStringLiteral("Not Match Info"));
            QVERIFY(dlg->PreviousButton()->isEnabled());
            QVERIFY(!dlg->NextButton()->isEnabled());
            // The scene with the face box drawn red where the record says.
            const QRect box = dlg->SceneBox();
            QVERIFY(box.isValid());
            const QImage full = dlg->Picture()->KeptPicture().toImage();
            QCOMPARE(full.pixelColor(box.left(), box.center().y()), QColor(255, 0, 0));
            QTest::mouseClick(dlg->PreviousButton(), Qt::LeftButton);
            QCOMPARE(page.CurrentCard()->m_oInfo.lRecordId, b);
            QTest::mouseClick(dlg->PreviousButton(), Qt::LeftButton);
            QCOMPARE(page.CurrentCard()->m_oInfo.lRecordId, a);
            QVERIFY(!dlg->PreviousButton()->isEnabled());
            QTest::mouseClick(dlg->NextButton(), Qt::LeftButton);
            QCOMPARE(page.CurrentCard()->m_oInfo.lRecordId, b);
            dlg->reject();
        });
        page.SnapCards()->setCurrentRow(0);
        page.slotSnapWdtPicClicked(page.SnapCards()->item(0));
        QCOMPARE(FaceLive::NeighbourRow(0, 3, false), 2); // next on the newest wraps to the oldest
        QCOMPARE(FaceLive::NeighbourRow(2, 3, true), 0);
        QCOMPARE(FaceLive::NeighbourRow(-1, 3, true), 19);
        QCOMPARE(FaceLive::NeighbourRow(0, 0, true), -1);
        Q_UNUSED(c);
    }

    // At 37.3 degrees the alarm, the counter and the view agree; two alarms
    // a second apart give one pop-up and two letters; after the 3 s another
    // pop-up.
    void epidemicAlarmThrottlesPopupsNotMail()
    {
        Prevention(1, 1, 1, 1, QStringLiteral("37.3"));
        FaceLiveForm page;
        auto* box = new Letters;
        page.SetMailThread(box);
        Play(page, {m_ch2});
        page.AddLiveRecord(Rec(1, 100, 1, true, 37.3f, 2, m_ch2));
        page.AddLiveRecord(Rec(2, 101, 1, true, 36.5f, 1, m_ch2));
        page.AddLiveRecord(Rec(3, 102, 1, true, 36.5f, 2, m_ch2)); // nothing wrong
        QCOMPARE(page.PopupCount(), 1);
        QCOMPARE(box->Count(), 2);
        QCOMPARE(page.Counters().nAbnormal, 1u);
        QCOMPARE(page.Counters().nNoMask, 1u);
        QVERIFY(page.Throttle()->IsHolding());
        page.Throttle()->Release(); // as if 3 s had passed
        page.AddLiveRecord(Rec(4, 105, 0, false, 38.0f, 2, m_ch2));
        QCOMPARE(page.PopupCount(), 2);
        QCOMPARE(box->Count(), 3);
        // A snapshot of a channel that plays nowhere alarms but is not counted.
        page.AddLiveRecord(Rec(5, 106, 1, true, 38.0f, 2, m_ch3));
        QCOMPARE(box->Count(), 4);
        QCOMPARE(page.Counters().nTotal, 3u);
    }

    // The letter: every field escaped, one decimal in the configured unit.
    void alarmLetter()
    {
        CFaceRecordLogInfo r = Rec(9, 1700000000, 1, true, 37.6f, 1);
        r.strAlarmSource = "Gate <b>1</b> & co";
        r.oFacePic.strPath = "/data/EmailPic/liveface_9.jpg";
        CPreventionParam p;
        p.nTempUnit = 0;
        p.strTempThreshold = QStringLiteral("99.5");
        p.nTempDetect = 1;
        const CEmailLetter letter = FaceLive::BuildLetter(r, p);
        const QString body = QString::fromStdString(letter.strContent);
        QCOMPARE(letter.strSubject, std::string("Alarm Mail"));
        QVERIFY(body.contains(QStringLiteral("Gate &lt;b&gt;1&lt;/b&gt; &amp; co")));
        QVERIFY(!body.contains(QStringLiteral("<b>")));
        QVERIFY(body.contains(QStringLiteral("Temperature: 99.7(℉)")));
        QVERIFY(body.contains(QStringLiteral("No Mask")));
        QVERIFY(!body.endsWith(QStringLiteral("<br>")));
        QCOMPARE(letter.strPicPath1, r.oFacePic.strPath);
        QVERIFY(Epidemic::IsAlarm(r, p));
    }

    // The counters continue on the same day after a restart and start at 0
    // on the next; "Clear Statistics" lasts only when the tab closed normally.
    void countersSurviveARestartOfTheDay()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        {
            FaceLiveForm page;
            Play(page, {m_ch2});
            for (int i = 0; i < 3; ++i)
                page.AddLiveRecord(Rec(i + 1, 100 + i, 1, true, 36.5f, 2, m_ch2));
            QCOMPARE(page.Counters().nTotal, 3u);
            page.OnPageClose();
        }
        {
            FaceLiveForm page;
            QCOMPARE(page.Counters().nTotal, 3u);
            QCOMPARE(page.TotalLabel()->text(), QStringLiteral("3"));
            page.slotZeroClear();
            QCOMPARE(page.TotalLabel()->text(), QStringLiteral("0"));
        }
        FaceLiveForm again;
        QCOMPARE(again.Counters().nTotal, 0u);

        QSettings ini(TestEnv::DataDir() + QStringLiteral("count.ini"), QSettings::IniFormat);
        FaceLive::Counters c;
        c.nTotal = 7;
        FaceLive::SaveCounters(ini, c, QDate(2026, 3, 1));
        QCOMPARE(FaceLive::LoadCounters(ini, QDate(2026, 3, 1)).nTotal, 7u);
        QCOMPARE(FaceLive::LoadCounters(ini, QDate(2026, 3, 2)).nTotal, 0u);
        QCOMPARE(FaceLive::LoadCounters(ini, QDate(2026, 3, 1)).nTotal, 0u); // the other day wrote its zeros
        QCOMPARE(FaceLive::MsToEndOfDay(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58, 999))), 1000LL);
    }

    // A stranger's snapshot joins a library through the wizard; the next
    // time the person passes, the record is a match with the person's name.
    void strangerAddedToALibraryIsMatched()
    {
        Prevention(0, 0, 0, 0, QStringLiteral("37.3"));
        FaceLiveForm page;
        Play(page, {m_ch2});
        QVERIFY(SimControl::InjectFaceRecord(m_ch2, 0, -1, 36.5f, 2) > 0);
        QVERIFY(SimControl::WaitIdle(5000));
        QTRY_COMPARE(page.SnapCards()->count(), 1);
        const CFaceRecordLogInfo snap = page.SnapList().first();
        QCOMPARE(snap.nRecordType, 1);

        long long vip = -1;
        QList<CFaceLibInfo> libs;
        SVC_VERIFY(fsvc()->FaceGetAllLib(m_nvr, libs));
        for (const CFaceLibInfo& l : libs)
            if (l.strName == QLatin1String("VIP"))
                vip = l.lLibId;
        QVERIFY(vip > 0);
        FaceAddToLibDialog wizard(snap.oFacePic, &page);
        wizard.show(); // the library tree loads when shown
        FaceAddToLibSnapInfo* person = wizard.PersonPage();
        // Next with an empty name stays on the form.
        wizard.slotBtnNextClicked();
        QCOMPARE(wizard.Pages()->currentIndex(), 0);
        person->NameEdit()->setText(QStringLiteral("Visitor Lee"));
        QTest::keyClicks(person->IdNoEdit(), QStringLiteral("AB 12-34"));
        QCOMPARE(person->IdNoEdit()->text(), QStringLiteral("AB1234")); // letters and digits only
        person->GenderButton(2)->setChecked(true);
        wizard.slotBtnNextClicked();
        QCOMPARE(wizard.Pages()->currentIndex(), 1);
        QVERIFY(!wizard.OkButton()->isHidden() && !wizard.PreviousButton()->isHidden() && wizard.NextButton()->isHidden());
        // OK with nothing checked keeps the wizard open.
        wizard.slotBtnOKClicked();
        QCOMPARE(wizard.result(), 0);
        // The tree fills when shown: the library is checked once its node is there.
        FaceLibList* libTree = wizard.LibraryPage()->Libraries();
        QTRY_VERIFY(libTree->isVisible());
        const auto holdsVip = [libTree, vip] {
            std::list<qint64> ids;
            libTree->Model()->GetVisibleIdList(TREE_NODE_LIBRARY, ids);
            return std::find(ids.begin(), ids.end(), vip) != ids.end();
        };
        QTRY_VERIFY_WITH_TIMEOUT(holdsVip(), 15000);
        libTree->SetCheckedLibs({vip});
        QList<COMMON_ID> checked;
        wizard.LibraryPage()->GetCheckedLibs(checked);
        QCOMPARE(checked, QList<COMMON_ID>({vip}));
        wizard.slotBtnOKClicked();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));

        CAlarmQueryCond cond;
        cond.nPageSize = 100;
        unsigned int total = 0;
        QList<CFaceInfo> members;
        QCOMPARE(fsvc()->FaceQueryLib(vip, cond, total, members), 0);
        long long added = -1;
        for (const CFaceInfo& m : members)
            if (m.strName == "Visitor Lee") {
                added = m.lFaceId;
                QCOMPARE(m.nGender, 2);
                QCOMPARE(m.strBirthday, std::string("2000-01-01"));
                QCOMPARE(m.oPic.baData, snap.oFacePic.baData);
            }
        QVERIFY(added > 0);
        QVERIFY(SimControl::InjectFaceRecord(m_ch2, added, -1, 36.5f, 2) > 0);
        QVERIFY(SimControl::WaitIdle(5000));
        QTRY_COMPARE(page.MatchList().size(), 1);
        QCOMPARE(page.MatchList().first().oFaceInfo.strName, std::string("Visitor Lee"));
        QCOMPARE(page.MatchList().first().oFaceInfo.lLibId, vip);
        QVERIFY(page.MatchList().first().nSimilarity >= 80);
    }

    // Closing the face page closes its windows and ends every face subscription.
    void closingThePageEndsTheSubscriptions()
    {
        FaceForm face;
        face.InitPage();
        FaceLiveForm* page = face.LivePage();
        Play(*page, {m_ch2, m_ch3});
        std::list<long long> subscribed;
        QCOMPARE(fsvc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, subscribed), 0);
        QCOMPARE(subscribed.size(), size_t(2));
        face.OnPageClose();
        QCOMPARE(SimControl::SmartWindowCount(0), 0);
        subscribed.clear();
        QCOMPARE(fsvc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, subscribed), 0);
        QVERIFY(subscribed.empty());
        QTRY_VERIFY(page->LiveChannels().isEmpty());
    }

    // The person form: fitting the picture, the attributes switched on
    // packed two a row, and what Next writes.
    void personForm()
    {
        QCOMPARE(FaceAddToLibSnapInfo::FitSize(QSize(400, 100)), QSize(158, 39));
        QCOMPARE(FaceAddToLibSnapInfo::FitSize(QSize(100, 400)), QSize(47, 188));
        for (int slot = 1; slot <= 5; ++slot) {
            CCustomProperty p;
            p.lId = slot;
            p.bEnable = slot == 2 || slot == 4;
            p.strName = QStringLiteral("Attr%1").arg(slot).toStdString();
            QCOMPARE(fsvc()->FaceEditProperty(p), 0);
        }
        CPicFile pic;
        pic.baData = Jpeg(400, 500);
        FaceAddToLibSnapInfo form(pic);
        int row = 0, col = 0, rs = 0, cs = 0;
        form.Grid()->getItemPosition(form.Grid()->indexOf(form.CustomLabelOf(2)), &row, &col, &rs, &cs);
        QCOMPARE(QPoint(col, row), QPoint(1, 5));
        form.Grid()->getItemPosition(form.Grid()->indexOf(form.CustomLabelOf(4)), &row, &col, &rs, &cs);
        QCOMPARE(QPoint(col, row), QPoint(4, 5));
        QVERIFY(form.CustomLabelOf(1)->isHidden());
        CFaceInfo face;
        face.mapProperty[1] = "stale";
        QVERIFY(!form.GetFaceInfo(face));
        QVERIFY(face.mapProperty.empty());
        form.NameEdit()->setText(QStringLiteral("张伟"));
        form.IdNoEdit()->setText(QStringLiteral("X1"));
        form.CustomEditOf(4)->setText(QStringLiteral("Floor 3"));
        QVERIFY(form.GetFaceInfo(face));
        QCOMPARE(QString::fromStdString(face.strName), QStringLiteral("张伟"));
        QCOMPARE(face.nGender, 0);
        QCOMPARE(face.oPic.strFileName, QStringLiteral("张伟")); // a snapshot without file name
        QCOMPARE(face.mapProperty.size(), size_t(2));
        QCOMPARE(face.mapProperty.at(4), std::string("Floor 3"));
        QCOMPARE(face.mapProperty.at(2), std::string());
    }

    // The pass-through panel keeps the picture's proportions: 1920 x 1080
    // shows 300 x 168, the box drawn at its place in both pictures.
    void passThroughPanelDrawsTheFaceBox()
    {
        CFaceRecordLogInfo r = Rec(1, 100, 1);
        r.nFaceLeft = 5000;
        r.nFaceTop = 5000;
        r.nFaceRight = 6000;
        r.nFaceBottom = 6000;
        r.fTemperature = 36.5f;
        QPixmap full, preview;
        QRect fullBox, previewBox;
        QVERIFY(FaceRecordView::DrawFaceBox(r, Jpeg(1920, 1080), 300, 0, full, preview, &fullBox, &previewBox));
        QCOMPARE(preview.size(), QSize(300, 168));
        QCOMPARE(previewBox, QRect(QPoint(150, 84), QPoint(180, 100)));
        QCOMPARE(fullBox, QRect(QPoint(960, 540), QPoint(1152, 648)));
        QPixmap none, nonePreview;
        QVERIFY(!FaceRecordView::DrawFaceBox(r, QByteArray(), 300, 0, none, nonePreview));

        Prevention(0, 0, 0, 0, QStringLiteral("37.3"), 0);
        FaceRecordPassingDetial panel;
        r.oScenePic.baData = Jpeg(1920, 1080);
        panel.SetRecord(r);
        QCOMPARE(panel.Field("oTemperature")->text(), QStringLiteral("97.7℉"));
        panel.SetTemperatureUnit(true);
        QCOMPARE(panel.Field("oTemperature")->text(), QStringLiteral("36.5℃"));
        panel.SetTemperatureUnit(true);
        QCOMPARE(panel.Field("oTemperature")->text(), QStringLiteral("36.5℃"));
        r.fTemperature = 0;
        panel.SetRecord(r);
        QCOMPARE(panel.Field("oTemperature")->text(), QStringLiteral("Unknown"));
        panel.SetTemperatureUnit(false);
        QCOMPARE(panel.Field("oTemperature")->text(), QStringLiteral("Unknown"));

        // A stranger hides the person block of the alarm panel.
        FaceRecordDetail alarm;
        r.nRecordType = 1;
        alarm.SetRecord(r);
        QVERIFY(alarm.PersonBlock()->isHidden());
        r.nRecordType = 0;
        alarm.SetRecord(r);
        QVERIFY(!alarm.PersonBlock()->isHidden());
    }
};

CORVANE_TEST(TestFaceLive)
#include "tst_facelive.moc"
