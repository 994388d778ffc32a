// The Mixed-Traffic Detection page over the simulated service: its texts as
// a table, the live lists and cards fed with payloads, the live lists
// holding still under the pointer, the live details stepping through one kind, the tree of structured cameras and its
// registry outliving no tab, the tabs a user gets, and the searches: the
// condition they send, a search of injected records on a card grid, and
// the details stepping up to a page boundary and no further.
#include "analyticstest.h"
#include "testevents.h"
#include "testenv.h"
#include "testmain.h"
#include "quickranges.h"

#include "analytics/mixdetection_records.h"
#include "analytics/mixdetectionform.h"
#include "analytics/mixdetectionlivecards.h"
#include "analytics/mixdetectionliveform.h"
#include "analytics/mixdetectionlivpanel.h"
#include "analytics/mixdetectionnovehdetail.h"
#include "analytics/mixdetectionsearches.h"
#include "analytics/mixdetectionvideostructform.h"
#include "analytics/mixdetectlivesnapdetail.h"
#include "face/face_libform.h"
#include "vehicle/vehicleform.h"
#include "framework/commonpagecontrolwdt.h"
#include "video/playareas.h"
#include "video/playwindows.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/elidedlabel.h"
#include "widgets/picture_enlarge.h"
#include "widgets/pointerhold.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

using namespace AnalyticsTest;

namespace {

// An id of this size shows any narrowing to 32 bits: 5000000000 would come back as 705032704
// (5000000000 - 4294967296) and the comparisons would fail. The live tests add a small number to
// it, so their records stay apart and above the limit as well.
const long long kBigId = 5000000000LL; // above 32 bits

// Colour and sleeve together give the coat text that the details test reads: colour 4 with sleeve
// 2 is "Red Long Sleeve", colour 5 "Blue Long Sleeve". A change of the sleeve code here changes
// those expected texts.
CStructPersonInfo Person(long long lId, int nUpperColor = 1)
{
    CStructPersonInfo p;
    p.lRecordId = lId;
    p.strChnName = QStringLiteral("Yard");
    p.nGender = 1;
    p.nUpperColor = nUpperColor;
    p.nUpperSleeve = 2;
    return p;
}

CStructFaceInfo Face(long long lId)
{
    CStructFaceInfo f;
    f.lRecordId = lId;
    f.nAgeGroup = 3;
    return f;
}

enum LiveList
{
    kPersonRow,
    kVehicleRow,
    kFaceList
};

// Record n of a live list, told apart by its camera "Cam n".
CStructDataInfo LiveRecord(LiveList eList, int n)
{
    const QString camera = QStringLiteral("Cam %1").arg(n);
    CStructDataInfo data;
    CStructPersonInfo p = Person(kBigId + n);
    p.strChnName = camera;
    // A vehicle goes out alone, and the person prepared above is dropped with the return.
    // Otherwise row 0 would fill along with row 1.
    if (eList == kVehicleRow) {
        CStructVehicleInfo v;
        v.lRecordId = kBigId + n;
        v.strChnName = camera;
        data.listVehicle << v;
        return data;
    }
    data.listPerson << p;
    // The person stays in the payload beside the face because the page shows no face that comes
    // without one. Both carry the same id and camera name, and the list type decides which of the
    // two a test looks at.
    if (eList == kFaceList) {
        CStructFaceInfo f = Face(kBigId + n);
        f.strChnName = camera;
        data.listFace << f;
    }
    return data;
}

// Hands the page an event as the service raises it.
void Deliver(MixDetectionLiveForm& page, const CStructDataInfo& data)
{
    // The event carries only the address of data, as an integer, so data has to stay alive for the
    // whole call. The temporaries that the tests pass do, since they last to the end of the
    // calling statement.
    CEventBean e(SVC_EVENT_LIVE_STRUCT_RECORD, 0, reinterpret_cast<long long>(&data), 0);
    QVERIFY(TestEvents::Raise(EVENT_GROUP_STRUCT_LIVE, e));
    // Handles whatever was queued for the page before returning, so a test can compare the lists
    // right after Deliver() without waiting.
    QCoreApplication::sendPostedEvents(&page);
}


// What a colour name looks like, by name: the pictures of a record must show
// the colour its attribute text names.
const QList<QPair<QString, QColor>>& NamedColours()
{
    // Built once and handed out by reference. The names are compared as whole strings with the
    // texts of the forms, so an entry must be spelled just as its text is. A colour without an
    // entry would be reported under the name of its nearest neighbour.
    static const QList<QPair<QString, QColor>> kNamed{
        // clang-format off
        {"Black", QColor(25, 25, 25)},          {"White", QColor(245, 245, 245)},       {"Gray", QColor(128, 128, 128)},
        {"Red", QColor(200, 30, 30)},           {"Blue", QColor(30, 60, 200)},          {"Yellow", QColor(230, 210, 30)},
        {"Orange", QColor(245, 140, 20)},       {"Brown", QColor(120, 75, 35)},         {"Green", QColor(30, 150, 50)},
        {"Purple", QColor(130, 50, 170)},       {"Cyan", QColor(30, 200, 210)},         {"Pink", QColor(245, 150, 190)},
        {"Transparent", QColor(185, 215, 230)}, {"Silvery White", QColor(200, 200, 210)}, {"Dark", QColor(60, 60, 70)},
        {"Light", QColor(235, 225, 185)},       {"No Color", QColor(165, 160, 150)},    {"Yellow&Green", QColor(170, 210, 40)},
        {"Gradated Green", QColor(90, 175, 120)}, {"Other", QColor(150, 110, 130)}};
    // clang-format on
    return kNamed;
}

// Squared distance, with no root taken: limits must be squared too, as in 15 * 15. The largest
// value is 3 * 255 * 255 = 195075, which fits an int easily.
int Distance(const QColor& a, const QColor& b)
{
    const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
    return r * r + g * g + bl * bl;
}

// The name whose colour is nearest to the picture's main colour: the most
// common colour apart from the cut-out's grey background.
QString MainColourName(const QByteArray& baJpeg)
{
    // Bytes that are no picture give a null image of width and height 0, so the loops below do
    // nothing and the result is an empty name. The conversion gives every picture plain RGB
    // pixels, whatever format it was decoded to.
    const QImage image = QImage::fromData(baJpeg).convertToFormat(QImage::Format_RGB32);
    const QColor background(96, 102, 110);
    QHash<int, QList<QRgb>> bins;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // A small spread round the background is skipped, since JPEG does not keep a flat
            // colour exact. The limit stays well clear of the table's greys: "Gray" at (128, 128,
            // 128) is 32² + 26² + 18² = 2024 away, far above 225.
            if (Distance(QColor(px), background) < 15 * 15)
                continue;
            // The top three bits of each channel make the bin number, so each channel has 8 steps
            // of 32 and slightly different shades of one paint mostly fall together. Red (200, 30,
            // 30) gives 6, 0, 0 and so bin 384; blue (30, 60, 200) gives 0, 1, 6 and so bin 14.
            bins[(qRed(px) >> 5) << 6 | (qGreen(px) >> 5) << 3 | (qBlue(px) >> 5)].append(px);
        }
    QList<QRgb> main;
    for (const QList<QRgb>& b : bins)
        if (b.size() > main.size())
            main = b;
    // Nothing but background, or no picture at all. The empty name equals no entry of the table,
    // so the calling test reports a mismatch for that record.
    if (main.isEmpty())
        return QString();
    // 64-bit sums, because 255 times the pixel count passes the range of an int at about 8.4
    // million pixels.
    qint64 r = 0, g = 0, bl = 0;
    for (QRgb px : main) {
        r += qRed(px);
        g += qGreen(px);
        bl += qBlue(px);
    }
    // The mean of the pixels themselves is used, not the middle of the bin. A bin is 32 steps
    // wide, too coarse to tell near neighbours such as "White" and "Light" apart reliably.
    const QColor mean(int(r / main.size()), int(g / main.size()), int(bl / main.size()));
    QString best;
    int bestDistance = INT_MAX;
    // There is no upper limit on the distance: any mean gets some name, however far off it is. On
    // a tie the entry that comes first in the table stays, because only a strictly smaller
    // distance replaces it.
    for (const auto& named : NamedColours())
        if (Distance(mean, named.second) < bestDistance) {
            bestDistance = Distance(mean, named.second);
            best = named.first;
        }
    return best;
}

// Whether a line edit shows its whole text: the text fits the contents
// rectangle the style leaves inside frame and padding.
bool ShowsWhole(const QLineEdit* pField)
{
    QStyleOptionFrame opt;
    // Takes over the state, font and palette of the field, so that the style, and a style sheet if
    // one is set, answers for this very field and not for a default one.
    opt.initFrom(pField);
    opt.rect = pField->rect();
    opt.lineWidth = pField->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, pField);
    const QRect contents = pField->style()->subElementRect(QStyle::SE_LineEditContents, &opt, pField);
    const QMargins m = pField->textMargins();
    // Two pixels on each side come off besides the field's own text margins. A contents rectangle
    // 100 wide without text margins leaves room for a text of 96 pixels.
    const int room = contents.width() - 2 * 2 - m.left() - m.right();
    return pField->fontMetrics().horizontalAdvance(pField->text()) <= room;
}

// The skin's style sheet for the time of a test: its padding is what leaves
// a field too little room.
struct SkinSheet
{
    // If the sheet cannot be read the application keeps the style it had, and nothing is reported
    // here. The test that uses this therefore checks that the style sheet is not empty before it
    // measures anything.
    SkinSheet()
    {
        QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/res/style_white.qss"));
        if (f.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(f.readAll()));
    }
    // The style sheet belongs to the whole application, so it has to go even when a failed check
    // leaves the test early; the destructor sees to that. It sets an empty sheet and does not
    // bring back an earlier one.
    ~SkinSheet() { qApp->setStyleSheet(QString()); }
};

} // namespace

// Lookups and plain calculations with no page and no records, which is why this class has no
// init() that starts a fresh service, as the other three have.
class TestMixDetectionTexts : public QObject
{
    Q_OBJECT
private slots:
    // The rows sit at the edges of the code ranges. Colour 20 is the last known one and 21 already
    // reads "Unknown"; negative codes must not index a table. Zero is no common case: it is
    // "Unknown" for a colour or a speed but a real value, "No", for a bag.
    void codesReadTheSameEverywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("colour 0") << MixDetectionForm::GetColorText(0) << "Unknown";
        QTest::newRow("colour 20") << MixDetectionForm::GetColorText(20) << "Other";
        QTest::newRow("colour 21") << MixDetectionForm::GetColorText(21) << "Unknown";
        QTest::newRow("bag 0") << MixDetectionForm::GetBagStyleText(0) << "No";
        QTest::newRow("bag 2") << MixDetectionForm::GetBagStyleText(2) << "Backpack";
        QTest::newRow("bag -1") << MixDetectionForm::GetBagStyleText(-1) << "Unknown";
        QTest::newRow("non-motor 2") << MixDetectionForm::GetNonMotorTypeText(2) << "3-wheel Vehicle";
        QTest::newRow("non-motor 6") << MixDetectionForm::GetNonMotorTypeText(6) << "Unknown";
        QTest::newRow("age 5") << MixDetectionForm::GetAgeGroupText(5) << "Senior";
        QTest::newRow("age -3") << MixDetectionForm::GetAgeGroupText(-3) << "Unknown";
        QTest::newRow("direction 9") << MixDetectionForm::GetDirectionText(9) << "Lower Right";
        QTest::newRow("speed 0") << MixDetectionForm::GetSpeedText(0) << "Unknown";
        QTest::newRow("glasses 3") << MixDetectionForm::GetGlassesText(3) << "Other";
        QTest::newRow("hair 1") << MixDetectionForm::GetHairstyleText(1) << "Long Hair";
    }
    void codesReadTheSameEverywhere()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // A person and a face may carry the same record id, so the key adds the kind after a "$": 0
    // for the person, 1 for the face. Without it a lookup by key could open the wrong one of the
    // two.
    void keysTellKindsApartAboveThirtyTwoBits()
    {
        const MixDetectionRecord person(Person(kBigId));
        const MixDetectionRecord face(Face(kBigId));
        QCOMPARE(person.strKey, QStringLiteral("5000000000$0"));
        QCOMPARE(face.strKey, QStringLiteral("5000000000$1"));
        long long id = 0;
        int kind = -1;
        QVERIFY(MixDetect::ParseKey(face.strKey, id, kind));
        QCOMPARE(id, kBigId);
        QCOMPARE(kind, 1);
        // A bare number names no kind and is refused instead of being taken for kind 0.
        QVERIFY(!MixDetect::ParseKey(QStringLiteral("1234"), id, kind));
    }

    void picturesKeepTheirProportions()
    {
        // The width follows the height: 200 * 137 / 100 = 274. In the fits below the longer side
        // becomes 137 and the other is cut to a whole pixel: 137 * 100 / 300 = 45.67 gives 45, and
        // 137 * 100 / 200 = 68.5 gives 68.
        QCOMPARE(MixDetect::AtHeight(QSize(200, 100), 137), QSize(274, 137));
        QCOMPARE(MixDetect::FitToLabel(QSize(300, 100), QSize(100, 100), 137), QSize(137, 45));
        QCOMPARE(MixDetect::FitToLabel(QSize(100, 200), QSize(100, 100), 137), QSize(68, 137));
        // A height of zero has no proportions, and scaling by it would divide by zero; the answer
        // is an invalid size that the caller can test for.
        QVERIFY(!MixDetect::AtHeight(QSize(10, 0), 137).isValid());
    }

    void aSearchSpansAtMostOneWeek()
    {
        // Equal times already count as not ordered, while the limit itself is still allowed:
        // 604800 seconds are 7 * 86400, exactly one week, and one second more is too long.
        QCOMPARE(MixDetect::CheckTimeRange(1000, 1000, 604800), MixDetect::kRangeNotOrdered);
        QCOMPARE(MixDetect::CheckTimeRange(1000, 1000 + 604800, 604800), MixDetect::kRangeOk);
        QCOMPARE(MixDetect::CheckTimeRange(1000, 1000 + 604801, 604800), MixDetect::kRangeTooLong);
        QCOMPARE(MixDetect::CheckTimeRange(1000, 1000 + 604799, 604800), MixDetect::kRangeOk);
    }
};

// The page is driven with payloads through Deliver() and read back through its tables, its record
// lists and its details dialog. In each list the newest record is at position 0, which the
// expected positions in these tests rely on.
class TestMixDetectionLive : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so no test sees the
    // records, the login or the play state of the service that another one left. If a check fails
    // here, the test itself is not run.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void personsAndVehiclesFillTheirRowsNewestFirst()
    {
        MixDetectionLiveForm page;
        CStructDataInfo three;
        // Within one payload the later entry counts as the newer, so person 3 ends up in column 0.
        three.listPerson << Person(1) << Person(2) << Person(3);
        Deliver(page, three);
        QTableWidget* table = page.CardTable();
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("3$0"));
        QCOMPARE(page.FaceCards()->count(), 0);
        // Faces without a person are not shown.
        CStructDataInfo faces;
        faces.listFace << Face(9);
        Deliver(page, faces);
        QCOMPARE(page.FaceList().size(), 0);
        QCOMPARE(page.FaceCards()->count(), 0);
        // Two faces with a person: both listed, one card for the first.
        CStructDataInfo mixed;
        mixed.listPerson << Person(4);
        mixed.listFace << Face(kBigId) << Face(kBigId + 1);
        Deliver(page, mixed);
        QCOMPARE(page.FaceList().size(), 2);
        QCOMPARE(page.FaceCards()->count(), 1);
        QCOMPARE(page.FaceCards()->item(0)->data(Qt::UserRole).toLongLong(), kBigId);
        // The eleventh drops the oldest; the row never exceeds ten cards.
        CStructDataInfo more;
        // Persons 1 to 4 are already listed, and these seven make eleven. Person 1 drops out, and
        // person 2 becomes the last entry.
        for (int i = 5; i <= 11; ++i)
            more.listPerson << Person(i);
        Deliver(page, more);
        QCOMPARE(page.PersonList().size(), 10);
        QCOMPARE(page.PersonList().last().stPerson.lRecordId, 2LL);
        QCOMPARE(table->columnCount(), 10);
        // Vehicles in row 1 only.
        CStructDataInfo cars;
        CStructVehicleInfo v;
        v.lRecordId = kBigId + 7;
        v.strPlateNo = QStringLiteral("A12345");
        v.strLogoKey = QStringLiteral("no-such-make");
        cars.listVehicle << v;
        Deliver(page, cars);
        // Row 1 holds one kind only and keeps the bare record id. Row 0 mixes persons and
        // non-motor vehicles and keeps a key with the kind in it, such as "3$0".
        QCOMPARE(table->item(1, 0)->data(Qt::UserRole).toLongLong(), kBigId + 7);
        // Both rows share the ten columns that the persons needed, so the cells of row 1 beyond
        // its vehicles exist but must carry no item.
        QVERIFY(!table->item(1, 1));
        auto* card = qobject_cast<MixDetectionLiveFormInfo*>(table->cellWidget(1, 0));
        QVERIFY(card);
        QCOMPARE(card->Value(1)->FullText(), QStringLiteral("A12345"));
        QCOMPARE(card->Value(4)->FullText(), QString()); // unknown make: empty
        // A new login empties everything.
        page.ResetPage();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(page.FaceCards()->count(), 0);
        QVERIFY(page.PersonList().isEmpty() && page.VehicleList().isEmpty() && page.FaceList().isEmpty());
    }

    void aClickOpensTheRecordUnderThePointer_data()
    {
        QTest::addColumn<int>("list");
        // The enum is stored as an int because a test data column needs a type known to the
        // meta-type system; the test casts it back.
        QTest::newRow("persons and non-motor vehicles") << int(kPersonRow);
        QTest::newRow("motor vehicles") << int(kVehicleRow);
        QTest::newRow("faces") << int(kFaceList);
    }

    // Records keep coming between the press and the release on the second
    // entry: the details are of the record that was under the pointer, the
    // list moves once the pointer has left, and Next steps to the record
    // that was beside the opened one.
    void aClickOpensTheRecordUnderThePointer()
    {
        QFETCH(int, list);
        const auto kind = static_cast<LiveList>(list);
        MixDetectionLiveForm page;
        page.resize(1400, 900);
        page.show();
        // The click needs real cell positions, and these are settled only once the window has been
        // shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int n = 1; n <= 3; ++n)
            Deliver(page, LiveRecord(kind, n));
        // The two widgets have different types, so one branch is cast to the common base to give
        // the conditional expression a single type.
        QAbstractItemView* view = kind == kFaceList ? static_cast<QAbstractItemView*>(page.FaceCards()) : page.CardTable();
        const int row = kind == kVehicleRow ? 1 : 0;
        // The record id an entry keeps, by position.
        auto shownId = [&](int nPos) -> long long {
            if (kind == kFaceList) {
                const QListWidgetItem* item = page.FaceCards()->item(nPos);
                return item ? item->data(Qt::UserRole).toLongLong() : -1;
            }
            const QTableWidgetItem* item = page.CardTable()->item(row, nPos);
            if (!item)
                return -1;
            // In row 0 the item holds a key, which does not convert to a number, so the id read
            // here is replaced by the one ParseKey() takes out of the key. In row 1 the number is
            // used as it stands.
            long long id = item->data(Qt::UserRole).toLongLong();
            int type = 0;
            if (row == 0 && !MixDetect::ParseKey(item->data(Qt::UserRole).toString(), id, type))
                return -1;
            return id;
        };
        QCOMPARE(shownId(0), kBigId + 3);
        // The face list counts its entries by model row, while the table has one entry per column
        // of a fixed row. Position 1 is therefore (1, 0) in the one and (row, 1) in the other.
        const QModelIndex second = kind == kFaceList ? view->model()->index(1, 0) : view->model()->index(row, 1);
        const QPoint at = view->visualRect(second).center();
        QVERIFY(view->viewport()->rect().contains(at));

        // Enter, and Leave further down, are sent by hand, so the test itself decides when the
        // pointer counts as being over the list.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(view->viewport(), &enter);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // If the list moved now, the order would be 5, 4, 3, 2, 1 and the release would land on
        // "Cam 4" instead of "Cam 2". Two records are sent so that the entry under the pointer
        // changes by more than one step.
        Deliver(page, LiveRecord(kind, 4));
        Deliver(page, LiveRecord(kind, 5));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        MixDetectLiveFormSnapDetail* dlg = page.DetailDialog();
        // Polled, because the dialog need not be open yet when the release has been handled.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible(), 15000);
        QCOMPARE(dlg->Scene().pSource->text(), QStringLiteral("Cam 2"));
        QCOMPARE(shownId(0), kBigId + 3);
        QCOMPARE(shownId(1), kBigId + 2);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view->viewport(), &leave);
        // Both waiting records come in at once, newest first, so "Cam 2" goes from position 1 to
        // position 3. The dialog must follow the record and not the position, or Next and Previous
        // would start from "Cam 4".
        QCOMPARE(shownId(0), kBigId + 5);
        QCOMPARE(shownId(3), kBigId + 2);
        QCOMPARE(dlg->Scene().pSource->text(), QStringLiteral("Cam 2"));
        emit dlg->show_next(dlg->Kind());
        QCOMPARE(dlg->Scene().pSource->text(), QStringLiteral("Cam 1"));
        emit dlg->show_pre(dlg->Kind());
        // The first step goes back from "Cam 1" to "Cam 2", the second on to "Cam 3", the newer
        // neighbour at the time of the click and still its neighbour after the move.
        emit dlg->show_pre(dlg->Kind());
        QCOMPARE(dlg->Scene().pSource->text(), QStringLiteral("Cam 3"));
        dlg->hide();
    }

    // The cards fill the cells, so the table's own viewport sees no move
    // while the pointer goes over them: a pointer moving there still holds
    // the row, one that rests lets the new record in.
    void aPointerMovingOverTheCardsHoldsThem()
    {
        MixDetectionLiveForm page;
        page.resize(1400, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int n = 1; n <= 3; ++n)
            Deliver(page, LiveRecord(kPersonRow, n));
        QTableWidget* table = page.CardTable();
        QWidget* card = table->cellWidget(0, 1);
        QVERIFY(card);
        // The hold and its timer are reached as children of the table, so this test depends on
        // that parentage: a hold created under another parent would not be found.
        auto* hold = table->findChild<PointerHold*>();
        QVERIFY(hold);
        auto* rest = hold->findChild<QTimer*>();
        QVERIFY(rest);
        // The test waits for the timer's own timeouts instead of fixed times, so it follows the
        // real interval whatever its length.
        QSignalSpy rested(rest, &QTimer::timeout);
        const QPoint centre = card->mapToGlobal(card->rect().center());
        QCursor::setPos(centre);
        QTRY_VERIFY_WITH_TIMEOUT(hold->IsHeld(), 15000);
        Deliver(page, LiveRecord(kPersonRow, 4));
        // The move comes after the new record. The first timeout finds the pointer in another
        // place and keeps the hold; the second finds it where it was and lets go, and only then
        // does record 4 take column 0.
        QCursor::setPos(centre + QPoint(6, 3));
        QVERIFY(rested.wait(15000));
        QVERIFY(hold->IsHeld());
        QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toString(), MixDetect::MakeKey(kBigId + 3, MIXDETECTION_TYPE_PERSON));
        QVERIFY(rested.wait(15000));
        QVERIFY(!hold->IsHeld());
        QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toString(), MixDetect::MakeKey(kBigId + 4, MIXDETECTION_TYPE_PERSON));
        // Takes the pointer off the page, so that it does not rest over the cards of a later
        // test's window.
        QCursor::setPos(page.mapToGlobal(QPoint(-50, -50)));
    }

    void detailsStepThroughOneKind()
    {
        MixDetectionLiveForm page;
        page.resize(1200, 800);
        CStructDataInfo data;
        // The bike has no entry in its list of persons, and this is the case in which the rider
        // rows of the dialog have to stay empty.
        CStructNonMotorVehicleInfo bike;
        bike.lRecordId = kBigId;
        bike.nNonMotorType = 2;
        data.listPerson << Person(kBigId + 1, 4) << Person(kBigId + 2, 5);
        data.listNonMotor << bike;
        Deliver(page, data);
        // Newest first: the bike, then person 2, then person 1.
        MixDetectLiveFormSnapDetail* dlg = page.DetailDialog();
        // Calls the slot directly for row 0, column 0, so the page need not be shown. Row 0 mixes
        // non-motor vehicles and persons, so stepping along it also has to switch the dialog from
        // one kind to the other.
        page.OnInfoWidDoubleClick(0, 0);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->Kind(), MIXDETECTION_TYPE_NONMOTOR);
        QCOMPARE(dlg->NonMotorRow(6).pField->text(), QStringLiteral("3-wheel Vehicle"));
        QVERIFY(dlg->NonMotorRow(1).pField->text().isEmpty()); // no rider
        // isVisibleTo() asks whether the button itself is hidden inside the dialog, apart from
        // whether the dialog is on the screen.
        QVERIFY(!dlg->PreButton()->isVisibleTo(dlg));
        QVERIFY(dlg->NextButton()->isVisibleTo(dlg));
        emit dlg->show_next(dlg->Kind());
        QCOMPARE(dlg->Kind(), MIXDETECTION_TYPE_PERSON);
        QCOMPARE(dlg->PersonRow(3).pField->text(), QStringLiteral("Blue Long Sleeve"));
        emit dlg->show_next(dlg->Kind());
        QCOMPARE(dlg->PersonRow(3).pField->text(), QStringLiteral("Red Long Sleeve"));
        QVERIFY(dlg->PreButton()->isVisibleTo(dlg));
        QVERIFY(!dlg->NextButton()->isVisibleTo(dlg));
        // Past the end: the dialog keeps what it shows.
        emit dlg->show_next(dlg->Kind());
        QCOMPARE(dlg->PersonRow(3).pField->text(), QStringLiteral("Red Long Sleeve"));
        QCOMPARE(dlg->Scene().pSource->text(), QStringLiteral("Yard"));
    }

    void theTreeShowsStructuredCamerasAndOutlivesNoTab()
    {
        {
            MixDetectionLiveForm page;
            page.ResetPage();
            // The tree registers itself as the target of refreshes while the page lives. The inner
            // block ends that life, after which the target must be null, since a play state change
            // would otherwise reach a deleted tree.
            QCOMPARE(MixDetectionLivPanel::RefreshTarget(), page.ChannelTree());
            const QString names = TreeText(page.ChannelTree());
            QVERIFY2(names.contains(QStringLiteral("Yard Analytics Camera")), qPrintable(names));
            QVERIFY2(!names.contains(QStringLiteral("Gate LPR Camera")), qPrintable(names));
        }
        // The tab is gone: a window of its play area changing state reaches no tree.
        QCOMPARE(MixDetectionLivPanel::RefreshTarget(), static_cast<MixDetectionLivPanel*>(nullptr));
        // The handle is just a number that Add() and Remove() have in common. The play state is
        // kept apart from any tree, so it can be asked for with no tab open; the Remove() below
        // also keeps the entry out of later tests.
        PlayWindows::Add(PLAY_AREA_MIX_DETECTION, 77, reinterpret_cast<N_HWND>(0x77));
        QVERIFY(MixDetectionLivPanel::IsChnPlaying(77));
        PlayWindows::Remove(PLAY_AREA_MIX_DETECTION, reinterpret_cast<N_HWND>(0x77));
        QVERIFY(!MixDetectionLivPanel::IsChnPlaying(77));
    }

    void aGroupPlaysAtMostTwoCameras()
    {
        MixDetectionLiveForm page;
        std::list<CHN_ID> played;
        // The signal passes its list by reference, so it is copied here before the page goes on.
        connect(&page, &MixDetectionLiveForm::play_group, this, [&played](std::list<CHN_ID>& l) { played = l; });
        std::list<CHN_ID> five{1, 2, 3, 4, 5};
        page.OnPlayGroup(five);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(played, (std::list<CHN_ID>{1, 2}));
    }

    void tabsFollowTheRights()
    {
        MixDetectionForm form;
        form.InitPage();
        QCOMPARE(form.TabWidget()->count(), 2);
        QCOMPARE(form.TabWidget()->tabText(0), QStringLiteral("Realtime Monitoring"));
        QCOMPARE(form.TabWidget()->currentIndex(), 0);
        QCOMPARE(form.TabWidget()->tabText(1), QStringLiteral("Detection Records"));
        MixDetectionVideoStructForm* records = form.RecordsPage();
        // The order of the stack is not that of the buttons: persons are on page 1 and shown
        // first, vehicles on page 0.
        QCOMPARE(records->Stack()->currentIndex(), 1);
        QVERIFY(records->PersonButton()->isChecked());
        records->VehicleButton()->click();
        QCOMPARE(records->Stack()->currentIndex(), 0);
        QVERIFY(records->VehicleButton()->isChecked());
        QVERIFY(!records->PersonButton()->isChecked());
        // A second click on the chosen button must leave it checked; a plain toggle would leave
        // neither page marked.
        records->VehicleButton()->click();
        QVERIFY(records->VehicleButton()->isChecked());
    }

private:
    // Walks the models of all item views under the widget with a stack of its own, reading column
    // 0. The names do not come in the order on the screen, so the result is good for asking
    // whether a name is in it and not for comparing order.
    static QString TreeText(QWidget* pTree)
    {
        QStringList names;
        for (QAbstractItemView* v : pTree->findChildren<QAbstractItemView*>()) {
            QList<QModelIndex> stack{QModelIndex()};
            while (!stack.isEmpty()) {
                const QModelIndex parent = stack.takeLast();
                for (int r = 0; v->model() && r < v->model()->rowCount(parent); ++r) {
                    const QModelIndex i = v->model()->index(r, 0, parent);
                    names << i.data().toString();
                    stack << i;
                }
            }
        }
        return names.join(QLatin1Char('|'));
    }
};

// Records are put into the simulated service first, then a search page asks for them. By what
// these tests find, kinds 0 and 2 turn up on the person page, kind 1 on the face page and kind 3
// on the vehicle page.
class TestMixDetectionSearch : public QObject
{
    Q_OBJECT

    long long m_cam = -1;

    long long Inject(int nKind, const std::map<int, std::string>& attrs, long long nTime)
    {
        return SimControl::InjectStructRecord(nKind, m_cam, nTime, attrs);
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Looked up again for each test, because the service has just been started afresh and an
        // id from before need not hold.
        m_cam = TestEnv::ChannelId(TestEnv::DeviceId("Yard Analytics Camera"), CHN_TYPE_VIDEO, 1);
    }

    // The quick ranges work by keys: Space on each sets the range and
    // checks it alone.
    void quickRangesByKeys()
    {
        MixDetectionPerson page;
        page.show();
        // Key presses go to the widget with the focus, and for that the window has to be active,
        // not merely visible.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        const QDateTime far(QDate(2020, 1, 1), QTime(8, 0));
        const QStringList faults = QuickRanges::PressEachBySpace(
            &page, QDate::currentDate(),
            [&] {
                // Puts both fields into 2020, a range that does not belong to today's date, so a
                // key press that changes nothing cannot be mistaken for one that worked.
                page.StartEdit()->setDateTime(far);
                page.EndEdit()->setDateTime(far.addSecs(3600));
            },
            [&] { return QuickRanges::Range(page.StartEdit()->dateTime(), page.EndEdit()->dateTime()); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void theConditionHoldsWhatIsChosen()
    {
        MixDetectionPerson person;
        CAlarmQueryCond c = person.BuildQueryCond();
        QCOMPARE(c.nPageSize, 20);
        // With nothing chosen only the three items of field 5 are sent. Each choice adds one item
        // in front of them, which is why the list below ends in 5, 5, 5.
        QCOMPARE(int(c.listItem.size()), 3);
        QCOMPARE(c.listItem.front().nFieldId, 5);
        // Direction goes after speed and type, whatever the grid's order.
        person.findChild<CustomBaseComboBox*>(QStringLiteral("oDirectionBox"))->setCurrentIndex(3);
        person.findChild<CustomBaseComboBox*>(QStringLiteral("oSpeedbox"))->setCurrentIndex(2);
        // Two spaces are a filter like any other text: the item is sent with the spaces kept,
        // neither trimmed nor left out as empty.
        person.ChannelEdit()->setText(QStringLiteral("  "));
        c = person.BuildQueryCond();
        QList<int> keys;
        for (const CAlarmQueryCondItem& i : c.listItem)
            keys << i.nFieldId;
        QCOMPARE(keys, (QList<int>{4, 51, 40, 5, 5, 5}));
        QCOMPARE(c.listItem.front().strValue, std::string("  "));
        auto it = std::next(c.listItem.begin(), 2);
        QCOMPARE(it->strValue, std::string("2")); // "All", then codes from 0

        MixDetectionVehicle vehicle;
        c = vehicle.BuildQueryCond();
        // The vehicle page sends an item of field 54 even when nothing is chosen, so its shortest
        // condition has four items and not three.
        QCOMPARE(c.listItem.front().nFieldId, 54);
        QCOMPARE(int(c.listItem.size()), 4);
    }

    void aSearchFillsTheGridAndDetailsStopAtThePageBoundary()
    {
        Notes notes;
        const long long now = QDateTime::currentSecsSinceEpoch();
        QList<long long> ids;
        // Each record is one second newer than the one before, and prepend() puts the newest id
        // first. That is the order of the results, so first() and last() can be compared directly.
        for (int i = 0; i < 23; ++i)
            ids.prepend(Inject(1, {{42, "2"}, {48, "1"}, {50, "2"}}, now - 100 + i));
        MixDetectionFace face;
        face.findChild<CustomBaseComboBox*>(QStringLiteral("oGlassesBox"))->setCurrentIndex(3);  // code 2
        face.findChild<CustomBaseComboBox*>(QStringLiteral("oShoesbox"))->setCurrentIndex(2);    // code 1
        face.findChild<CustomBaseComboBox*>(QStringLiteral("oCarryBagbox"))->setCurrentIndex(3); // code 2
        face.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 3600));
        face.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now + 60));
        face.on_queryBtn_clicked();
        QVERIFY2(notes.texts.isEmpty(), qPrintable(notes.texts.join(QLatin1Char(';'))));
        QCOMPARE(face.RecordCount(), 20);
        QCOMPARE(face.PageControl()->GetTotalCount(), 23u);
        // Four cards to a row: 20 records fill rows 0 to 4, and one more row is there without a
        // card, as the check below on row 5 shows.
        QCOMPARE(face.ResultTable()->rowCount(), 20 / 4 + 1);
        QVERIFY(!face.ResultTable()->item(5, 0));
        QCOMPARE(face.Records().first().lRecordId, ids.first());

        // The last card of the page: Next is not offered, and a step past it shows nothing new.
        emit face.ResultTable()->cellDoubleClicked(4, 2);
        QCOMPARE(face.CurrentIndex(), 18);
        MixDetectionNoVehDetail* dlg = face.DetailDialog();
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(dlg->NextButton()->isVisibleTo(dlg));
        emit dlg->sig_next();
        QCOMPARE(face.CurrentIndex(), 19);
        QVERIFY(!dlg->NextButton()->isVisibleTo(dlg));
        QVERIFY(dlg->LastButton()->isVisibleTo(dlg));
        QCOMPARE(dlg->FaceRow(3).pField->text(), QStringLiteral("Sunglasses"));
        QCOMPARE(dlg->Scene().pSource->text(), QStringLiteral("Yard Analytics Camera"));
        // The scene the service drew for the record, at the column's width.
        QCOMPARE(dlg->Scene().pScene->KeptPicture().width(), 1280);
        emit dlg->sig_next();
        QCOMPARE(face.RecordCount(), 20); // no other page was asked for
        // Page 2 holds the other three; a step counts in the new page.
        face.PageSearch(20, 20);
        QCOMPARE(face.RecordCount(), 3);
        QCOMPARE(face.Records().last().lRecordId, ids.last());
        emit face.ResultTable()->cellDoubleClicked(0, 0);
        // Index 0 of page 2 offers no step back, although page 1 has records: the details move
        // within the loaded page only.
        QVERIFY(!dlg->LastButton()->isVisibleTo(dlg));
        // An empty cell opens nothing.
        emit face.ResultTable()->cellDoubleClicked(1, 3);
        // Row 1, column 3 would be index 7, but this page has indexes 0 to 2 only, so the earlier
        // choice stays.
        QCOMPARE(face.CurrentIndex(), 0);
    }

    // Pages after the first keep the search's end, the moment it was made:
    // a record stored since moves no page and no total.
    void laterPagesHoldWhatTheSearchFound()
    {
        Notes notes;
        const long long now = QDateTime::currentSecsSinceEpoch();
        SimControl::SetClock(now);
        for (int i = 0; i < 23; ++i)
            Inject(1, {}, now - 100 + i);
        MixDetectionFace face;
        face.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 3600));
        // The chosen end lies an hour ahead, so the moment of the search is what really limits the
        // result. A range that ended in the past could not show the difference.
        face.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now + 3600));
        face.on_queryBtn_clicked();
        // The site's own records of the hour come with the 23.
        const quint32 found = face.PageControl()->GetTotalCount();
        // The lower bound covers the 23 injected records. The upper one keeps found - 20 at 19 or
        // less, so that the rest fits on the second page and its count can be foretold.
        QVERIFY(found >= 23 && found < 40);
        SimControl::AdvanceClock(30);
        // This record lies inside the chosen range but after the moment of the search. Page 2 must
        // not count it, while the new search further down has to find it.
        QVERIFY(Inject(1, {}, now + 10) > 0);
        face.PageSearch(20, 20);
        QCOMPARE(face.RecordCount(), int(found) - 20);
        QCOMPARE(face.PageControl()->GetTotalCount(), found);
        face.on_queryBtn_clicked();
        QVERIFY(face.PageControl()->GetTotalCount() > found);
        SimControl::SetClock(0);
        QVERIFY2(notes.texts.isEmpty(), qPrintable(notes.texts.join(QLatin1Char(';'))));
    }

    // The next search fills the cards of the one before: nothing of the
    // record they showed stays, down to a rider's looks on a lone vehicle.
    void cardsFilledAgainShowOnlyTheirNewRecord()
    {
        Notes notes;
        const long long now = QDateTime::currentSecsSinceEpoch();
        Inject(0, {{41, "5"}, {17, "2"}, {44, "4"}, {43, "2"}}, now - 600);
        Inject(2, {{52, "5"}, {0, "0"}}, now - 60);
        MixDetectionPerson person;
        // Fetched anew at each use, so the values are always read from the widget that is in the
        // cell now and not from one seen earlier.
        auto card = [&person]() { return person.ResultTable()->cellWidget(0, 0); };
        auto value = [&card](const char* szName) {
            for (ElidedLabel* l : card()->findChildren<ElidedLabel*>())
                if (l->property("valueName").toString() == QLatin1String(szName))
                    return l->FullText();
            // A missing label must not look like an empty one: the checks for isEmpty() below
            // would pass without having seen any label.
            return QStringLiteral("(no label)");
        };
        // The window from 700 to 500 seconds ago holds only the first record, and the one from 100
        // seconds ago to now only the second. Each search therefore fills the same single cell.
        person.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 700));
        person.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 500));
        person.on_queryBtn_clicked();
        QCOMPARE(person.RecordCount(), 1);
        QCOMPARE(value("AgeLab"), QStringLiteral("Senior"));
        QVERIFY(!value("CoatLab").isEmpty());
        // A QPointer turns null when its widget is deleted. The comparison after the second search
        // thus proves that the card was used again, not that a new one happened to get the same
        // address.
        QPointer<QWidget> first = card();
        person.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 100));
        person.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now));
        person.on_queryBtn_clicked();
        QCOMPARE(person.RecordCount(), 1);
        QCOMPARE(card(), first.data());
        for (const char* name : {"AgeLab", "GenderLab", "CoatLab", "TrousersLab"})
            QVERIFY2(value(name).isEmpty(), name);
        // No cards pile up: a page of one keeps one card.
        QCOMPARE(person.ResultTable()->viewport()->findChildren<MixDetectionPersonWig*>().size(), 1);
        QVERIFY2(notes.texts.isEmpty(), qPrintable(notes.texts.join(QLatin1Char(';'))));
    }

    void resetsNeverAskForAPageOfNothing()
    {
        // Just after midnight the site has seen nothing of today yet.
        QVERIFY(Inject(3, {}, 0) > 0);
        Notes notes;
        MixDetectionVehicle vehicle;
        QList<uint> sizes;
        // Every page size asked for by the page control is kept, including any sent while the page
        // size changes or the results are cleared; a single 0 among them fails the test.
        connect(vehicle.PageControl(), &CommonPageControlWdt::page_search, this, [&sizes](uint, uint n) { sizes << n; });
        vehicle.PageControl()->SetPerPageNum(50);
        vehicle.ClearResults();
        vehicle.on_queryBtn_clicked();
        QCOMPARE(vehicle.QueryCond().nPageSize, 50);
        QVERIFY(!sizes.contains(0u));
        QVERIFY2(notes.texts.isEmpty(), qPrintable(notes.texts.join(QLatin1Char(';'))));
        QVERIFY(vehicle.RecordCount() > 0);
    }

    void badRangesAndFailuresAreSaid()
    {
        Notes notes;
        MixDetectionPerson person;
        // The times are equal, the smallest range that is refused. The second search is one second
        // over a week, so the two messages come from different checks and must appear in this
        // order.
        person.EndEdit()->setDateTime(person.StartEdit()->dateTime());
        person.on_queryBtn_clicked();
        person.EndEdit()->setDateTime(person.StartEdit()->dateTime().addSecs(604801));
        person.on_queryBtn_clicked();
        QTRY_COMPARE(notes.texts.size(), 2);
        QCOMPARE(notes.texts[0], QStringLiteral("The start time should be earlier than the end time."));
        QCOMPARE(notes.texts[1], QStringLiteral("The search time should not exceed one week."));
        // A failed search leaves the previous page.
        person.EndEdit()->setDateTime(person.StartEdit()->dateTime().addSecs(86399));
        person.on_queryBtn_clicked();
        const int shown = person.RecordCount();
        // Makes the next call of that name fail with 1001. It is set only after a search has
        // filled the page, so there are records to lose; the failure must add one message and
        // leave their count alone.
        SimControl::FailNext("GetNonVehicleRecordByDetail", 1001);
        person.PageSearch(20, 20);
        QTRY_COMPARE(notes.texts.size(), 3);
        QCOMPARE(person.RecordCount(), shown);
    }
};

class TestMixDetectionPictures : public QObject
{
    Q_OBJECT

    long long m_cam = -1;
    // 300 seconds before the clock that init() sets, so the records lie in the past of the
    // service. A fixed time makes the search range the same on every run.
    const long long m_time = 1900000000 - 300;

    // Covers ten seconds on either side of m_time, where all the injected records lie. The page
    // size of 100 lets them come back in one answer together with the site's own records, so
    // neither test has to page.
    CAlarmQueryCond Cond() const
    {
        CAlarmQueryCond c;
        c.nPageSize = 100;
        c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(m_time - 10)));
        c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(m_time + 10)));
        c.listItem.push_back(CAlarmQueryCondItem(5, 7, std::string()));
        return c;
    }

private slots:
    void init()
    {
        // The clock is set before the service starts, so that the service comes up at the fixed
        // time and not at the real one.
        SimControl::SetClock(1900000000);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_cam = TestEnv::ChannelId(TestEnv::DeviceId("Yard Analytics Camera"), CHN_TYPE_VIDEO, 1);
        QVERIFY(m_cam > 0);
    }

    // Every vehicle and plate colour code, and "Other" beyond them: the car
    // and its plate are drawn in the colour their texts name.
    void vehiclesAndPlatesLookLikeTheirColours()
    {
        QList<int> codes;
        for (int c = 0; c <= 19; ++c)
            codes << c;
        codes << 25;
        QSet<long long> ids;
        for (int c : codes)
            ids << SimControl::InjectStructRecord(3, m_cam, m_time, {{24, std::to_string(c)}, {22, std::to_string(c)}});
        // -1 marks a record that was not taken. Equal ids would shrink the set as well and would
        // show up later in the count of records seen.
        QVERIFY(!ids.contains(-1));
        int total = 0;
        QList<CStructVehicleRecordLogInfo> records;
        QCOMPARE(CServiceManager::GetInstance()->GetVehicleRecordByDetail(Cond(), total, records), 0);
        QStringList wrong;
        int seen = 0;
        for (const CStructVehicleRecordLogInfo& r : records) {
            if (!ids.contains(r.lRecordId))
                continue; // the site's own traffic
            ++seen;
            // Trimmed, because the names in the colour table have no blanks round them and the
            // comparison is exact.
            const QString body = VehicleForm::GetVehicleColorText(r.nVehicleColor).trimmed();
            const QString plate = VehicleForm::GetPlateColorText(r.nPlateColor);
            // Mismatches are collected and reported together at the end, so one run names every
            // colour that is off and not just the first.
            if (MainColourName(r.oVehiclePic.baData) != body)
                wrong << QStringLiteral("vehicle %1 \"%2\" looks %3").arg(r.nVehicleColor).arg(body, MainColourName(r.oVehiclePic.baData));
            if (MainColourName(r.oPlatePic.baData) != plate)
                wrong << QStringLiteral("plate %1 \"%2\" looks %3").arg(r.nPlateColor).arg(plate, MainColourName(r.oPlatePic.baData));
        }
        // Without this count a record that never came back would go unnoticed, since an empty list
        // of mismatches would still pass.
        QCOMPARE(seen, codes.size());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Every garment colour code: a person in long sleeves and trousers of
    // one colour is drawn in the colour the text names.
    void garmentsLookLikeTheirColours()
    {
        QSet<long long> ids;
        // Starts at 1 because code 0 reads "Unknown", which has no colour to look for. Upper and
        // lower garment get the same code, so one paint outweighs the rest of the picture and
        // checking the upper colour is enough.
        for (int c = 1; c <= 20; ++c)
            ids << SimControl::InjectStructRecord(0, m_cam, m_time,
                                                  {{44, std::to_string(c)}, {46, std::to_string(c)}, {43, "2"}, {45, "2"}});
        QVERIFY(!ids.contains(-1));
        int total = 0;
        QList<CStructNoMotorVheicleRecordLogInfo> records;
        QCOMPARE(CServiceManager::GetInstance()->GetNonVehicleRecordByDetail(Cond(), total, records), 0);
        QStringList wrong;
        int seen = 0;
        for (const CStructNoMotorVheicleRecordLogInfo& r : records) {
            if (!ids.contains(r.lRecordId))
                continue;
            ++seen;
            QCOMPARE(r.listPersonAttr.size(), 1);
            const QString name = MixDetectionForm::GetColorText(r.listPersonAttr.first().nUpperColor);
            if (MainColourName(r.oNonMotorPic.baData) != name)
                wrong << QStringLiteral("garment %1 \"%2\" looks %3")
                             .arg(r.listPersonAttr.first().nUpperColor)
                             .arg(name, MainColourName(r.oNonMotorPic.baData));
        }
        QCOMPARE(seen, 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // The details show each value whole, the longest ones included, in the
    // search-result dialog and in the live one, also at their smallest.
    void detailsShowWholeValues()
    {
        CStructNoMotorVheicleRecordLogInfo r;
        r.strChnName = QStringLiteral("Yard");
        r.nNonMotorType = 2; // "3-wheel Vehicle"
        r.nDirection = 9;    // "Lower Right"
        r.nSpeedClass = 3;   // "Moderate"
        CStructPersonAttrInfo a;
        a.nGender = 2;
        a.nAgeGroup = 4;
        a.nUpperColor = 19;
        a.nUpperSleeve = 2;
        a.nLowerColor = 14;
        a.nLowerType = 2;
        a.nShoeStyle = 2;
        a.nHairstyle = 1;
        a.nBagStyle = 2;
        r.listPersonAttr << a;
        // Set before the dialogs are made and, being declared first, removed after they are
        // destroyed, so both are measured with the skin's padding from start to end.
        SkinSheet skin;
        QVERIFY(!qApp->styleSheet().isEmpty());
        MixDetectionNoVehDetail dlg;
        dlg.ShowNonVehicleRecord(r, true, true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // A window does not become smaller than its minimum size, so asking for one pixel gives
        // the narrowest fields a user can get.
        dlg.resize(1, 1); // at its smallest, as a small screen shows it
        QCOMPARE(dlg.PersonRow(1).pField->text(), QStringLiteral("Female"));
        QCOMPARE(dlg.PersonRow(10).pField->text(), QStringLiteral("3-wheel Vehicle"));
        for (int row = 1; row <= 10; ++row) {
            const QLineEdit* field = dlg.PersonRow(row).pField;
            // Polled, since the layout may take the new size only after some events have been
            // handled.
            QTRY_VERIFY2(ShowsWhole(field), qPrintable(field->text()));
            // The cursor at 0 keeps the start of the text in view; at the end, a long value would
            // show its tail if it did not fit.
            QCOMPARE(field->cursorPosition(), 0);
        }

        MixDetectLiveFormSnapDetail live;
        CStructNonMotorVehicleInfo n;
        n.strChnName = r.strChnName;
        n.nNonMotorType = 4; // "Electric Scooter"
        n.nDirection = 8;
        n.nSpeedClass = 3;
        n.listPersonAttr << a;
        live.ShowNonMotorVehicleInfo(n, true, true);
        live.show();
        QVERIFY(QTest::qWaitForWindowExposed(&live));
        live.resize(1, 1);
        for (int row = 1; row <= 6; ++row) {
            const QLineEdit* field = live.NonMotorRow(row).pField;
            // Rows that are hidden or have no value for this record have nothing to measure and
            // are passed over.
            if (!field->isVisibleTo(&live) || field->text().isEmpty())
                continue;
            QTRY_VERIFY2(ShowsWhole(field), qPrintable(field->text()));
        }
    }
};

// The test classes are defined in a .cpp, so the generated code for their Q_OBJECT macros has to
// be included in it too, below the class definitions it refers to.
CORVANE_TEST(TestMixDetectionTexts)
CORVANE_TEST(TestMixDetectionPictures)
CORVANE_TEST(TestMixDetectionLive)
CORVANE_TEST(TestMixDetectionSearch)
#include "tst_mixdetection.moc"
