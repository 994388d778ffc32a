// The face alarm and pass-through record tabs: their rules (temperature
// bounds as typed and as sent, quick ranges, the card grid), searches over
// the real service with the cards, the detail and the comparison, and the
// exports: CSV read back by a strict RFC 4180 reader, pictures named safely
// and once, fetches of 32, cancel, and one export at a time.
#include "testenv.h"
#include "testmain.h"
#include "quickranges.h"
#include "testwait.h"
#include "spreadsheet.h"

#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "widgets/pop_info.h"
#include "face/face_picshow.h"
#include "face/face_recordexport.h"
#include "face/face_recordform.h"
#include "face/face_recordlogic.h"
#include "face/face_recordpassing.h"
#include "face/facerecorddetail.h"
#include "framework/commonpagewdt.h"
#include "framework/csvreader.h"
#include "framework/csvwriter.h"
#include "framework/progressbardialog.h"
#include "framework/recordkit.h"
#include "framework/treemodel.h"
#include "framework/waitingdlg.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/customedit.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/pictablewidget.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtGui/QAccessible>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace FaceRecordUiTests {

// RFC 4180, strictly: fields split by commas, records by CRLF; a quoted
// field may hold commas, CRLF and doubled quotes; a bare CR or LF outside
// quotes, or a quote inside an unquoted field, is an error (ok false).
QList<QStringList> ReadRfc4180(const QByteArray& bytes, bool& ok)
{
    ok = true;
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> records;
    QStringList record;
    QString field;
    enum
    {
        Start,
        Plain,
        Quoted,
        QuoteInQuoted
    } state = Start;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (state) {
        case Start:
        case Plain:
            if (c == QLatin1Char('"') && state == Start) {
                state = Quoted;
            } else if (c == QLatin1Char(',')) {
                record << field;
                field.clear();
                state = Start;
            } else if (c == QLatin1Char('\r')) {
                if (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n')) {
                    ok = false;
                    return records;
                }
                ++i;
                record << field;
                records << record;
                record.clear();
                field.clear();
                state = Start;
            } else if (c == QLatin1Char('\n') || c == QLatin1Char('"')) {
                ok = false;
                return records;
            } else {
                field += c;
                state = Plain;
            }
            break;
        case Quoted:
            if (c == QLatin1Char('"'))
                state = QuoteInQuoted;
            else
                field += c;
            break;
        case QuoteInQuoted:
            if (c == QLatin1Char('"')) {
                field += c;
                state = Quoted;
            } else {
                --i; // the quote closed the field; read c as after a plain field
                state = Plain;
            }
            break;
        }
    }
    if (state != Start || !field.isEmpty() || !record.isEmpty())
        ok = false; // the last record must end with CRLF
    return records;
}

QByteArray ReadAll(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Jpeg(int nShade)
{
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(QColor(nShade, 90, 120));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

class Notes : public QObject
{
public:
    Notes()
    {
        PopInfo::GetInstance()->pMainFrame = &host;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { texts << msg.strText; });
    }
    ~Notes() override { PopInfo::GetInstance()->pMainFrame = nullptr; }
    QWidget host;
    QStringList texts;
};

int CallsOf(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        if (c.strOp == szOp)
            ++n;
    return n;
}

// Checks every face channel of the device shown and sets the week before now.
void ChooseWeek(FaceRecordPageBase& page)
{
    TreeModel* model = page.Panel()->GetModel();
    QList<TreeItem*> items;
    model->GetChildItems(nullptr, items);
    QVERIFY(!items.isEmpty());
    model->setData(model->IndexOf(items.first()), Qt::Checked, Qt::CheckStateRole);
    const QDateTime now = QDateTime::currentDateTime();
    page.TimeRange()->SetTimeRange(now.addDays(-7), now.addSecs(60));
}

// Counts the events of one type a watched object gets.
class EventCounter : public QObject
{
public:
    EventCounter(QObject* pWatched, QEvent::Type eType, int& nCount) : m_eType(eType), m_nCount(nCount)
    {
        pWatched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == m_eType)
            ++m_nCount;
        return false;
    }

private:
    QEvent::Type m_eType;
    int& m_nCount;
};

// Runs what starts a search (by default the Search button) and waits for
// the page to show its answer: the code it ended with, -1 when none came.
int Searched(FaceRecordPageBase& page, const std::function<void()>& fnStart = {})
{
    QSignalSpy done(&page, &FaceRecordPageBase::queryFinished);
    if (fnStart)
        fnStart();
    else
        page.on_queryBtn_clicked();
    if (!QTest::qWaitFor([&done] { return !done.isEmpty(); }, 15000 * TestEnv::kSlowFactor))
        return -1;
    return done.first().first().toInt();
}

// The page from nStart, as the paging bar asks for it.
int TurnedTo(FaceRecordPageBase& page, int nPage, int nStart)
{
    return Searched(page, [&page, nPage, nStart] {
        page.Paging()->SetCurPage(nPage);
        emit page.Paging()->sigPageChange(nStart, 16);
    });
}

} // namespace FaceRecordUiTests

using namespace FaceRecordUiTests;

class TestFaceRecordRules : public QObject
{
    Q_OBJECT
private slots:
    void tidyBounds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("tidied");
        QTest::newRow("below Celsius") << "34" << true << "35";
        QTest::newRow("above Celsius") << "42.5" << true << "42";
        QTest::newRow("whole number") << "36.0" << true << "36";
        QTest::newRow("inside stays as typed") << "37.25" << true << "37.25";
        QTest::newRow("no number (Celsius)") << "warm" << true << "35";
        QTest::newRow("above Fahrenheit") << "107.7" << false << "107.6";
        QTest::newRow("below Fahrenheit") << "90" << false << "95";
        QTest::newRow("no number (Fahrenheit)") << "" << false << "95";
    }
    void tidyBounds()
    {
        QFETCH(QString, typed);
        QFETCH(bool, celsius);
        QFETCH(QString, tidied);
        QCOMPARE(FaceRecordLogic::TidyBound(typed, celsius), tidied);
    }

    void boundsAsSent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("sent");
        QTest::newRow("Celsius as typed") << "35.5" << true << "35.5";
        QTest::newRow("95.9 F") << "95.9" << false << "35.5";
        QTest::newRow("103.1 F") << "103.1" << false << "39.5";
        QTest::newRow("107.6 F") << "107.6" << false << "42";
        QTest::newRow("100 F, six digits") << "100" << false << "37.7778";
    }
    void boundsAsSent()
    {
        QFETCH(QString, typed);
        QFETCH(bool, celsius);
        QFETCH(QString, sent);
        QCOMPARE(QString::fromStdString(FaceRecordLogic::ConditionTemperature(typed, celsius)), sent);
    }

    void rangesAndGrid()
    {
        QDateTime b, e;
        FaceRecordLogic::QuickRangeOf(FaceRecordLogic::RangeLast30Days, QDate(2024, 3, 31), b, e);
        QCOMPARE(b, QDateTime(QDate(2024, 3, 2), QTime(0, 0, 0)));
        QCOMPARE(e, QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)));
        FaceRecordLogic::QuickRangeOf(FaceRecordLogic::RangeLast7Days, QDate(2024, 3, 1), b, e);
        QCOMPARE(b.date(), QDate(2024, 2, 24));
        QCOMPARE(FaceRecordLogic::LastRow(12, 5), 2);
        QCOMPARE(FaceRecordLogic::LastRow(14, 7), 1);
        QCOMPARE(FaceRecordLogic::LastRow(7, 7), 0);
        QCOMPARE(FaceRecordLogic::LastRow(8, 7), 1);
        QCOMPARE(FaceRecordLogic::ConvertBound(QStringLiteral("95.9"), true), QStringLiteral("35.5"));
    }

    // Values that could break a line or run as a formula, written and read
    // back by an independent reader; pictures named from service data stay
    // inside the folder, and one name for two pictures keeps both.
    void exportLinesReadBack()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("alarms.csv"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Image"))));
        FaceExportPictures pictures(dir.filePath(QStringLiteral("Image")));
        const QStringList names = {QStringLiteral("Lee, Ann"), QStringLiteral("say \"hi\""), QStringLiteral("two\r\nlines"),
                                   QStringLiteral("=SUM(A1)"), QString::fromUtf8("王小明"), QStringLiteral("@cmd"),
                                   QStringLiteral("-1+2")};
        QList<CFaceRecordLogInfo> records;
        for (int i = 0; i < names.size(); ++i) {
            CFaceRecordLogInfo r;
            r.nAlarmTime = 1700000000 + i;
            r.strAlarmSource = (i == 0 ? QStringLiteral("Gate, north") : QStringLiteral("Cam %1").arg(i)).toStdString();
            r.nMaskState = i % 4;
            r.fTemperature = i == 1 ? 0.0f : 36.6f;
            r.oFaceInfo.strName = names.at(i).toStdString();
            r.oFaceInfo.nGender = i % 3;
            r.oFaceInfo.strIdNo = "440301199001010011";
            // Service names with folders, "..", and a name two pictures share.
            r.oFacePic.strFileName = i == 2 ? QStringLiteral("../../escape.jpg") : i == 3 ? QStringLiteral("a/b\\c:d*.jpg")
                                                                                          : QStringLiteral("same.jpg");
            r.oFacePic.baData = Jpeg(20 * i);
            r.oFaceInfo.oPic.strFileName = QStringLiteral("member.jpg");
            r.oFaceInfo.oPic.baData = Jpeg(250); // the same photo every time
            records << r;
        }
        CsvWriter writer;
        writer.SetUtf8Bom(true);
        QVERIFY(writer.Open(csv));
        QVERIFY(writer.WriteRow(ExportBRecordThread::HeaderLine()));
        for (const CFaceRecordLogInfo& r : records)
            QVERIFY(writer.WriteRow(ExportBRecordThread::Line(r, pictures, false)));
        QVERIFY(writer.Commit());

        const QByteArray bytes = ReadAll(csv);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        bool ok = false;
        const QList<QStringList> rows = ReadRfc4180(bytes.mid(3), ok);
        QVERIFY(ok);
        QCOMPARE(rows.size(), records.size() + 1);
        QCOMPARE(rows.first().size(), 13);
        QSet<QString> facePaths;
        for (int i = 0; i < records.size(); ++i) {
            const QStringList& row = rows.at(i + 1);
            QCOMPARE(row.size(), 13);
            QCOMPARE(row.at(1), QString::fromStdString(records.at(i).strAlarmSource));
            // A formula is shown as text behind a quote; anything else as it is.
            const QString name = names.at(i);
            const bool guarded = QStringLiteral("=+-@").contains(name.at(0));
            QCOMPARE(row.at(4), guarded ? QLatin1Char('\'') + name : name);
            QCOMPARE(row.at(3), i == 1 ? QStringLiteral("Unknown") : QStringLiteral("97.9"));
            const QString face = row.at(11);
            QVERIFY2(QFileInfo(face).absolutePath() == QDir(dir.filePath(QStringLiteral("Image"))).absolutePath(), qPrintable(face));
            QCOMPARE(ReadAll(face), records.at(i).oFacePic.baData);
            facePaths << face;
            QCOMPARE(QFileInfo(row.at(12)).fileName(), QStringLiteral("member.jpg"));
        }
        QCOMPARE(rows.at(1).at(2), QStringLiteral("Unknown"));
        QCOMPARE(rows.at(2).at(2), QStringLiteral("No mask"));
        QCOMPARE(rows.at(3).at(2), QStringLiteral("Mask"));
        // Every face kept its own file; the shared library photo is written once.
        QCOMPARE(facePaths.size(), records.size());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size(), records.size() + 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("escape.jpg"))));
        QVERIFY(!QFileInfo::exists(QDir(dir.path()).absoluteFilePath(QStringLiteral("../escape.jpg"))));
    }

    // A record without a library match shows the face cut out of its scene
    // and the whole scene; a match the member's photo and the similarity.
    void comparisonView()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        const long long ch2 = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), CHN_TYPE_VIDEO, 2);
        const long long id = SimControl::InjectFaceRecord(ch2, 0, 30, 36.5f, 2);
        QVERIFY(id > 0);
        FacePicShow view;
        view.resize(269, 196);
        view.show();
        CFaceRecordLogInfo r;
        r.lRecordId = id;
        r.nRecordType = 1;
        r.nFaceLeft = 2500;
        r.nFaceTop = 2500;
        r.nFaceRight = 5000;
        r.nFaceBottom = 7500;
        view.SetRecord(r);
        QVERIFY(!view.Record().oScenePic.baData.isEmpty());
        QCOMPARE(view.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
        QCOMPARE(view.StandardLabel()->pixmap(Qt::ReturnByValue).size(), QSize(230, 186));
        QVERIFY(view.SimilarityLabel()->isHidden());

        CFaceRecordLogInfo m;
        m.nRecordType = 0;
        m.nSimilarity = 85;
        m.oFacePic.baData = Jpeg(10);
        m.oFaceInfo.oPic.baData = Jpeg(200);
        view.SetRecord(m);
        QCOMPARE(view.StandardLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
        QCOMPARE(view.SimilarityLabel()->text(), QStringLiteral("85%"));
        QVERIFY(view.SimilarityLabel()->isVisible());
        view.resize(500, 196);
        QTRY_COMPARE(view.SimilarityLabel()->width(), 500 - 20);
        QCOMPARE(view.SimilarityLabel()->y(), 196 - 30);
    }
};

class TestFaceRecordPages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Both record tabs' quick ranges work by keys: Space on each sets the
    // range and checks it alone.
    void quickRangesByKeys()
    {
        for (bool alarms : {true, false}) {
            std::unique_ptr<FaceRecordPageBase> page;
            if (alarms)
                page.reset(new FaceRecordForm);
            else
                page.reset(new FaceRecordPassing);
            page->show();
            QVERIFY(QTest::qWaitForWindowActive(page.get()));
            const QDateTime far(QDate(2020, 1, 1), QTime(8, 0));
            const QStringList faults = QuickRanges::PressEachBySpace(
                page.get(), QDate::currentDate(), [&] { page->TimeRange()->SetTimeRange(far, far.addSecs(3600)); },
                [&] {
                    QDateTime begin, end;
                    page->TimeRange()->GetTimeRange(begin, end);
                    return QuickRanges::Range(begin, end);
                });
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    // Checks before any request; a refused search leaves nothing to export.
    void refusedSearches()
    {
        Notes notes;
        FaceRecordPassing page;
        page.resize(1400, 800);
        // Building the page asks for nothing (it is built in the background
        // after a login).
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        QCOMPARE(notes.texts, QStringList());
        page.on_queryBtn_clicked();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Please select at least one channel.")));
        QVERIFY(!page.IsQuerying());
        QCOMPARE(page.Total(), 0u);
        page.on_exportBtn_clicked();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Please search first.")));

        ChooseWeek(page);
        page.LowTemperature()->setText(QStringLiteral("37"));
        page.HighTemperature()->setText(QStringLiteral("37"));
        SimControl::ClearCallLog();
        page.on_queryBtn_clicked();
        // Equal bounds refuse the search even with the temperature unchecked.
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("The temperature range is invalid.")));
        QVERIFY(!page.IsQuerying());
        QCOMPARE(CallsOf("FaceAlarmGetElement"), 0);
    }

    void passThroughCardsDetailAndPaging()
    {
        FaceRecordPassing page;
        page.resize(1920, 1080); // the tab's number of cards fits a row
        page.show();
        ChooseWeek(page);
        page.MaskButton(2)->setChecked(true);
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Total() > 16);
        QCOMPARE(page.Records().size(), 16);
        for (const CFaceRecordLogInfo& r : page.Records())
            QCOMPARE(r.nMaskState, 2);
        // The condition: type, time range, the moment of the search, mask, ordering.
        const std::list<CAlarmQueryCondItem>& items = page.Condition().listItem;
        QCOMPARE(int(items.size()), 6);
        QCOMPARE(items.front().nFieldId, 6);
        QCOMPARE(items.back().nOperator, 7);
        PicTableWidget* table = page.Table();
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->rowHeight(2), page.Card(14)->height() + 10);

        // Clicks past the last card do nothing; a card shows its details.
        page.slotCellClicked(2, 5);
        QVERIFY(page.DetailFrame()->isHidden());
        page.slotCellClicked(1, 2);
        QVERIFY(page.DetailFrame()->isVisible());
        QVERIFY(page.ShowButton()->isChecked());
        // Hidden by the button, it stays hidden for later clicks.
        page.on_btnShow_clicked();
        page.slotCellClicked(0, 0);
        QVERIFY(page.DetailFrame()->isHidden());
        QVERIFY(page.ShowButton()->isVisible());
        QVERIFY(!page.ShowButton()->isChecked());

        // The next page from index 16 with the same condition.
        const QList<CFaceRecordLogInfo> first = page.Records();
        QCOMPARE(TurnedTo(page, 2, 16), 0);
        QCOMPARE(page.Condition().nStartIndex, 16);
        QVERIFY(page.Records().first().lRecordId != first.first().lRecordId);
        QVERIFY(page.Records().first().nAlarmTime <= first.last().nAlarmTime);
    }

    // A card looked at whose scene cannot be read shows its details all the
    // same and says why the picture is missing.
    void aSceneNotReadIsTold()
    {
        Notes notes;
        FaceRecordPassing page;
        page.resize(1600, 900);
        page.show();
        ChooseWeek(page);
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Records().size() > 1);
        SimControl::FailNext("FaceGetBigPicSingle", SVC_ERR_DB_OPERATION_FAILED);
        page.slotCellClicked(0, 1);
        QVERIFY(page.DetailFrame()->isVisible());
        QTRY_VERIFY(notes.texts.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        SimControl::ClearFaults();
    }

    // The page shows before its pictures, which then reach each card from
    // its own record: also when a page change overtakes the pictures of the
    // page before, and for a card looked at before its picture came.
    void picturesFollowThePage()
    {
        FaceRecordPassing page;
        page.resize(1600, 900);
        page.show();
        ChooseWeek(page);
        SimControl::Delay("FaceGetRecordPictures", 40);
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Total() > 32);
        QVERIFY(page.PicturesPending());
        QVERIFY(page.Records().at(3).oFacePic.baData.isEmpty());
        page.slotCellClicked(0, 3);
        QVERIFY(!page.Records().at(3).oFacePic.baData.isEmpty());
        QCOMPARE(TurnedTo(page, 2, 16), 0);
        QVERIFY(page.PicturesPending());
        SimControl::Delay("FaceGetRecordPictures", 0);
        QTRY_VERIFY_WITH_TIMEOUT(!page.PicturesPending(), 15000 * TestEnv::kSlowFactor);
        // Anything still queued for the first page lands now, or never.
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();

        std::list<CFaceRecordLogInfo> expected;
        unsigned int total = 0;
        QCOMPARE(CServiceManager::GetInstance()->FaceAlarmGetElement(page.Condition(), FACE_RECORD_PASS, total, expected), 0);
        QCOMPARE(int(expected.size()), page.Records().size());
        int i = 0;
        QSet<QByteArray> faces;
        for (const CFaceRecordLogInfo& want : expected) {
            QCOMPARE(page.Records().at(i).lRecordId, want.lRecordId);
            QCOMPARE(page.Records().at(i).oFacePic.baData, want.oFacePic.baData);
            FaceSnapInfoWdt* card = page.Card(i);
            QCOMPARE(card->SnapLabel()->PicFile().baData, want.oFacePic.baData);
            const QImage shown = card->SnapLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage face = FaceSnapInfoWdt::DecodePicture(want.oFacePic.baData, card->SnapPictureSize()).convertToFormat(QImage::Format_RGB32);
            QVERIFY(!face.isNull());
            QVERIFY2(shown == face, qPrintable(QStringLiteral("card %1").arg(i)));
            faces << want.oFacePic.baData;
            ++i;
        }
        // Enough different faces that a card showing another's would be seen.
        QVERIFY(faces.size() > 4);
    }

    // A record whose pictures cannot be read keeps its placeholder and the
    // rest come all the same; a page closed while they come goes quietly.
    void unreadPicturesKeepThePlaceholder()
    {
        auto* page = new FaceRecordForm;
        page->resize(1600, 900);
        page->show();
        ChooseWeek(*page);
        SimControl::FailNext("FaceGetRecordPictures", SVC_ERR_DB_OPERATION_FAILED);
        QCOMPARE(Searched(*page), 0);
        QVERIFY(page->Records().size() > 3);
        const QImage placeholder = page->Card(0)->SnapLabel()->pixmap(Qt::ReturnByValue).toImage();
        QTRY_VERIFY_WITH_TIMEOUT(!page->PicturesPending(), 15000 * TestEnv::kSlowFactor);
        QVERIFY(page->Records().at(0).oFacePic.baData.isEmpty());
        QCOMPARE(page->Card(0)->SnapLabel()->pixmap(Qt::ReturnByValue).toImage(), placeholder);
        for (int i = 1; i < page->Records().size(); ++i)
            QVERIFY(!page->Records().at(i).oFacePic.baData.isEmpty());
        QVERIFY(page->Card(1)->SnapLabel()->pixmap(Qt::ReturnByValue).toImage() != placeholder);

        SimControl::Delay("FaceGetRecordPictures", 40);
        QCOMPARE(Searched(*page), 0);
        QVERIFY(page->PicturesPending());
        // And a search still under way: its answer finds nobody.
        page->on_queryBtn_clicked();
        QVERIFY(page->IsQuerying());
        delete page;
        SimControl::Delay("FaceGetRecordPictures", 0);
        // Its answer finds nobody, and goes quietly too.
        QThreadPool::globalInstance()->waitForDone();
        TestWait::QueuedHandled();
    }

    // The search runs beside the GUI thread, which answers meanwhile under
    // the overlay; of two searches only the later one's page shows, once,
    // also when the earlier answers last; a search whose results were
    // cleared before it answered shows nothing.
    void searchesRunBesideTheGuiThread()
    {
        FaceRecordPassing passes;
        passes.resize(1600, 900);
        passes.show();
        ChooseWeek(passes);
        QSignalSpy done(&passes, &FaceRecordPageBase::queryFinished);
        SimControl::Delay("FaceAlarmGetElement", 500);
        passes.MaskButton(1)->setChecked(true);
        passes.on_queryBtn_clicked();
        QVERIFY(SimControl::WaitDelayed("FaceAlarmGetElement", 1, 15000));
        QVERIFY(passes.IsQuerying());
        QVERIFY(passes.Records().isEmpty());
        SimControl::Delay("FaceAlarmGetElement", 0);
        passes.MaskButton(2)->setChecked(true);
        passes.on_queryBtn_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!passes.IsQuerying(), 15000 * TestEnv::kSlowFactor);
        QCOMPARE(done.count(), 1);
        // The earlier answer comes after, unseen.
        QTRY_VERIFY_WITH_TIMEOUT(!RecordKit::Searching(&passes), 15000 * TestEnv::kSlowFactor);
        QCOMPARE(done.count(), 1);
        QVERIFY(passes.Total() > 0);
        for (const CFaceRecordLogInfo& r : passes.Records())
            QCOMPARE(r.nMaskState, 2);

        // A change of type clears the results while the search runs.
        FaceRecordForm alarms;
        alarms.resize(1600, 900);
        alarms.show();
        ChooseWeek(alarms);
        QSignalSpy alarmsDone(&alarms, &FaceRecordPageBase::queryFinished);
        SimControl::Delay("FaceAlarmGetElement", 400);
        alarms.on_queryBtn_clicked();
        QVERIFY(SimControl::WaitDelayed("FaceAlarmGetElement", 1, 15000));
        alarms.TypeCombo()->setCurrentIndex(1);
        QVERIFY(!alarms.IsQuerying());
        SimControl::Delay("FaceAlarmGetElement", 0);
        QTRY_VERIFY_WITH_TIMEOUT(!RecordKit::Searching(&alarms), 15000 * TestEnv::kSlowFactor);
        QCOMPARE(alarmsDone.count(), 0);
        QCOMPARE(alarms.Total(), 0u);
        QCOMPARE(alarms.Table()->rowCount(), 0);
    }

    // Not-match alarms: seven to a row, no options, only type, time and
    // ordering sent; the detail shows the comparison of the record.
    void alarmTypesAndOptions()
    {
        FaceRecordForm page;
        page.resize(1920, 1080); // the tab's number of cards fits a row
        page.show();
        ChooseWeek(page);
        // Hidden options take no part, even with a name typed.
        page.NameEdit()->setText(QStringLiteral("nobody at all"));
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Total() > 0);
        QCOMPARE(page.Table()->columnCount(), 5);
        for (const CFaceRecordLogInfo& r : page.Records())
            QCOMPARE(r.nRecordType, 0);
        page.OnOptionChanged();
        QVERIFY(page.OptionsShown());
        QCOMPARE(page.MoreButton()->text(), QStringLiteral("Hide"));
        Notes notes;
        QCOMPARE(Searched(page), 0);
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("No matches found.")));
        page.NameEdit()->clear();
        page.MatchSpin()->setValue(97);
        QCOMPARE(Searched(page), 0);
        for (const CFaceRecordLogInfo& r : page.Records())
            QVERIFY(r.nSimilarity >= 97);

        page.TypeCombo()->setCurrentIndex(1);
        QCOMPARE(page.Table()->rowCount(), 0);
        QCOMPARE(page.Total(), 0u);
        QVERIFY(!page.OptionsShown());
        QVERIFY(page.MoreButton()->isHidden());
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Total() > 0);
        QCOMPARE(page.Table()->columnCount(), 7);
        QCOMPARE(int(page.Condition().listItem.size()), 5);
        QCOMPARE(page.Condition().listItem.front().strValue, std::string("2"));
        page.slotCellClicked(0, 0);
        QCOMPARE(page.Comparison()->Record().nRecordType, 1);
        QVERIFY(!page.Comparison()->Record().oScenePic.baData.isEmpty());
    }

    // A screen reader reads every card of a page, the last row's too, by
    // what the card shows: its face's time and camera, and the person and
    // similarity of a match.
    void everyCardIsRead()
    {
        FaceRecordForm page;
        page.resize(1920, 1080);
        page.show();
        ChooseWeek(page);
        QCOMPARE(Searched(page), 0);
        const int cards = page.Records().size();
        QVERIFY(cards > 5);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(page.Table());
        QVERIFY(table && table->tableInterface());
        const int columns = page.Table()->columnCount();
        QCOMPARE(table->tableInterface()->columnCount(), columns);
        for (int i = 0; i < cards; ++i) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(i / columns, i % columns);
            QVERIFY(cell);
            const QString read = cell->text(QAccessible::Name);
            for (int line = 0; line < 4; ++line) {
                QLabel* shown = page.Card(i)->Line(line);
                if (shown && shown->isVisibleTo(page.Card(i)) && !shown->text().trimmed().isEmpty())
                    QVERIFY2(read.contains(shown->text().simplified()), qPrintable(QStringLiteral("card %1 read as '%2'").arg(i).arg(read)));
            }
        }
        // The cells past the last card are empty.
        if (cards % columns != 0)
            QCOMPARE(table->tableInterface()->cellAt(cards / columns, columns - 1)->text(QAccessible::Name), QString());
    }

    // Beside the open details at 1440 x 900 a row takes the cards that fit
    // whole, the tab's number where they fit; closed again, rows widen.
    // The same cards move, the chosen one stays chosen, and a click finds
    // its record in the rows as they are now.
    void cardsFitBesideTheDetails_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("most");
        QTest::newRow("match alarms") << 0 << 5;
        QTest::newRow("not-match alarms") << 1 << 7;
        QTest::newRow("pass-through") << 2 << 7;
    }
    void cardsFitBesideTheDetails()
    {
        QFETCH(int, tab);
        QFETCH(int, most);
        std::unique_ptr<FaceRecordPageBase> page;
        if (tab == 2) {
            page.reset(new FaceRecordPassing);
        } else {
            auto* alarms = new FaceRecordForm;
            alarms->TypeCombo()->setCurrentIndex(tab);
            page.reset(alarms);
        }
        page->resize(1440, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        ChooseWeek(*page);
        QCOMPARE(Searched(*page), 0);
        PicTableWidget* table = page->Table();
        QVERIFY(page->Records().size() > most);
        QWidget* viewport = table->viewport();
        auto whole = [&] {
            if (table->horizontalScrollBar()->maximum() != 0)
                return false;
            for (int i = 0; i < page->Records().size(); ++i) {
                FaceSnapInfoWdt* card = page->Card(i);
                if (!card || !card->isVisible())
                    return false;
                const QPoint at = card->mapTo(viewport, QPoint(0, 0));
                if (at.x() < 0 || at.x() + card->width() > viewport->width())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(whole());
        const int wide = table->columnCount();
        QVERIFY(wide >= 1 && wide <= most);
        // A wider list holds the tab's own number.
        page->resize(2600, 900);
        QTRY_COMPARE(table->columnCount(), most);
        QTRY_VERIFY(whole());
        page->resize(1440, 900);
        QTRY_COMPARE(table->columnCount(), wide);

        QList<FaceSnapInfoWdt*> cards;
        for (int i = 0; i < page->Records().size(); ++i)
            cards << page->Card(i);
        const int chosen = wide + 1; // second row, second card
        page->slotCellClicked(1, 1);
        QVERIFY(page->DetailFrame()->isVisible());
        QTRY_VERIFY(table->columnCount() < wide);
        QTRY_VERIFY(whole());
        const int narrow = table->columnCount();
        // The details scroll: the page keeps its height, paging in sight,
        // and the details are not pressed below the height they need.
        QCOMPARE(page->height(), 900);
        QVERIFY(page->minimumSizeHint().height() <= 900);
        QVERIFY(page->DetailFrame()->minimumSizeHint().height() <= page->DetailFrame()->height());
        QVERIFY(page->Paging()->isVisible());
        QVERIFY(page->Paging()->mapTo(page.get(), QPoint(0, page->Paging()->height())).y() <= 900);
        for (int i = 0; i < cards.size(); ++i)
            QCOMPARE(page->Card(i), cards.at(i));
        QVERIFY(cards.at(chosen)->IsSelected());
        QCOMPARE(table->rowCount(), (cards.size() + narrow - 1) / narrow);
        QCOMPARE(table->rowHeight(table->rowCount() - 1), cards.last()->height() + 10);

        // The last card of the first row as it is now.
        page->slotCellClicked(0, narrow - 1);
        QVERIFY(!cards.at(chosen)->IsSelected());
        QVERIFY(cards.at(narrow - 1)->IsSelected());
        page->on_btnShow_clicked();
        QTRY_COMPARE(table->columnCount(), wide);
        QTRY_VERIFY(whole());
        QVERIFY(cards.at(narrow - 1)->IsSelected());
        page->slotCellClicked(0, narrow - 1);
        QVERIFY(cards.at(narrow - 1)->IsSelected());
        page->slotCellClicked(1, 0);
        QVERIFY(!cards.at(narrow - 1)->IsSelected());
        QVERIFY(cards.at(wide)->IsSelected());
    }

    // A new search fills the cards of the last one again: the same cards in
    // the same cells while the page has as many, each the size and the
    // texts a new card of its record has, none selected; a page of fewer
    // takes as many rows as it needs; cards of the other monitoring type
    // are made anew.
    void cardsAreFilledAgain()
    {
        FaceRecordForm page;
        FaceRecordForm fresh;
        for (FaceRecordForm* p : {&page, &fresh}) {
            p->resize(1600, 900);
            p->show();
            ChooseWeek(*p);
        }
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Records().size() > 5);
        QList<FaceSnapInfoWdt*> cards;
        for (int i = 0; i < page.Records().size(); ++i)
            cards << page.Card(i);
        page.slotCellClicked(0, 1);
        QVERIFY(cards.at(1)->IsSelected());
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(Searched(page), 0);
            TestWait::QueuedHandled();
        }
        QCOMPARE(Searched(fresh), 0);
        QCOMPARE(page.Records().size(), fresh.Records().size());
        auto sameAsFresh = [&] {
            QCOMPARE(page.Table()->rowCount(), fresh.Table()->rowCount());
            QCOMPARE(page.Table()->columnCount(), fresh.Table()->columnCount());
            const int columns = page.Table()->columnCount();
            for (int i = 0; i < page.Records().size(); ++i) {
                FaceSnapInfoWdt* card = page.Card(i);
                QVERIFY(cards.contains(card));
                QCOMPARE(card->size(), fresh.Card(i)->size());
                QCOMPARE(page.Table()->rowHeight(i / columns), fresh.Table()->rowHeight(i / columns));
                QCOMPARE(page.Table()->columnWidth(i % columns), fresh.Table()->columnWidth(i % columns));
                QVERIFY(!card->IsSelected());
                for (int line = 0; line < 5; ++line) {
                    QCOMPARE(card->Line(line)->text(), fresh.Card(i)->Line(line)->text());
                    QCOMPARE(card->Line(line)->isVisibleTo(card), fresh.Card(i)->Line(line)->isVisibleTo(fresh.Card(i)));
                }
            }
            QVERIFY(!page.Card(page.Records().size()));
        };
        sameAsFresh();
        for (int i = 0; i < page.Records().size(); ++i)
            QCOMPARE(page.Card(i), cards.at(i));

        // Fewer matches (the six newest and those of their second): fewer
        // rows of the same cards.
        const CFaceRecordLogInfo sixth = page.Records().at(5);
        const QDateTime from = TxtRc::ShownEventTime(sixth.lChannelId, sixth.nAlarmTime);
        for (FaceRecordForm* p : {&page, &fresh})
            p->TimeRange()->SetTimeRange(from, QDateTime::currentDateTime().addSecs(60));
        QCOMPARE(Searched(page), 0);
        QCOMPARE(Searched(fresh), 0);
        QVERIFY(page.Records().size() > 0);
        QVERIFY(page.Records().size() < cards.size());
        QCOMPARE(page.Records().size(), fresh.Records().size());
        sameAsFresh();

        page.TypeCombo()->setCurrentIndex(1);
        fresh.TypeCombo()->setCurrentIndex(1);
        QCOMPARE(Searched(page), 0);
        QCOMPARE(Searched(fresh), 0);
        QVERIFY(page.Records().size() > 0);
        for (int i = 0; i < page.Records().size(); ++i) {
            QVERIFY(!cards.contains(page.Card(i)));
            QCOMPARE(page.Card(i)->size(), fresh.Card(i)->size());
        }
    }

    // Every fill reads the display settings as they are then: the cards of
    // the next search follow a change made between the two.
    void cardsFollowTheSettingsOfEachFill()
    {
        FaceRecordPassing page;
        page.resize(1600, 900);
        page.show();
        ChooseWeek(page);
        QCOMPARE(Searched(page), 0);
        const QString channel = QString::fromStdString(page.Records().at(0).strAlarmSource);
        QCOMPARE(page.Card(0)->Line(0)->text(), channel);
        QVERIFY(page.Card(0)->Line(1)->isVisibleTo(page.Card(0)));

        CAttributeParam a;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &a), 0);
        const CAttributeParam before = a;
        a.nSnapChnName = 0;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &a), 0);
        QCOMPARE(Searched(page), 0);
        for (int i = 0; i < page.Records().size(); ++i) {
            FaceSnapInfoWdt* card = page.Card(i);
            QVERIFY(card->Line(0)->text() != QString::fromStdString(page.Records().at(i).strAlarmSource));
            QVERIFY(!card->Line(1)->isVisibleTo(card));
        }
        CAttributeParam restored = before;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &restored), 0);
        QCOMPARE(Searched(page), 0);
        QCOMPARE(page.Card(0)->Line(0)->text(), QString::fromStdString(page.Records().at(0).strAlarmSource));
    }

    // The overlay covers the page only once a search has taken longer than
    // a moment, and goes with its answer; a search answered sooner leaves
    // the page as it was, its last cards in sight until the new ones come.
    void overlayCoversOnlyASlowSearch()
    {
        FaceRecordPassing page;
        page.resize(1600, 900);
        page.show();
        ChooseWeek(page);
        QCOMPARE(Searched(page), 0);
        FaceSnapInfoWdt* first = page.Card(0);
        QVERIFY(first);
        auto* overlay = page.findChild<WaitWidget*>();
        QVERIFY(overlay);
        int shown = 0;
        EventCounter shows(overlay, QEvent::Show, shown);

        // Waited for far longer than the search takes: never shown.
        FaceRecordPageBase::SetWaitDelayMs(60000);
        SimControl::Delay("FaceAlarmGetElement", 300);
        page.on_queryBtn_clicked();
        QVERIFY(page.IsQuerying());
        QCOMPARE(page.Card(0), first);
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsQuerying(), 15000 * TestEnv::kSlowFactor);
        QCOMPARE(shown, 0);
        QVERIFY(!page.WaitingShown());

        // Taken longer than that: shown while it runs, gone with its page.
        FaceRecordPageBase::SetWaitDelayMs(0);
        SimControl::Delay("FaceAlarmGetElement", 1500);
        page.on_queryBtn_clicked();
        QTRY_VERIFY(page.WaitingShown());
        QVERIFY(page.IsQuerying());
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsQuerying(), 15000 * TestEnv::kSlowFactor);
        QVERIFY(!page.WaitingShown());
        QCOMPARE(shown, 1);
        SimControl::Delay("FaceAlarmGetElement", 0);
        FaceRecordPageBase::SetWaitDelayMs(200);
    }

    // A tab left open makes its first page's cards ahead; the first search
    // fills those and they come out as cards made at the search do.
    void cardsMadeAheadMatchNewOnes()
    {
        FaceRecordForm ahead;
        FaceRecordForm direct;
        for (FaceRecordForm* p : {&ahead, &direct}) {
            p->resize(1600, 900);
            p->show();
            ChooseWeek(*p);
        }
        // The search begun before any turn of the event loop: nothing is
        // made ahead while it runs, or after.
        QCOMPARE(Searched(direct), 0);
        QCOMPARE(direct.SpareCards(), 0);
        QTRY_VERIFY(ahead.SpareCards() >= ahead.Paging()->GetPerPageNum());
        QList<FaceSnapInfoWdt*> made = ahead.findChildren<FaceSnapInfoWdt*>();
        QCOMPARE(Searched(ahead), 0);
        QCOMPARE(ahead.Records().size(), direct.Records().size());
        QCOMPARE(ahead.SpareCards(), 0);
        for (int i = 0; i < ahead.Records().size(); ++i) {
            FaceSnapInfoWdt* card = ahead.Card(i);
            FaceSnapInfoWdt* fresh = direct.Card(i);
            QVERIFY(made.contains(card));
            QCOMPARE(card->size(), fresh->size());
            QCOMPARE(ahead.Table()->columnCount(), direct.Table()->columnCount());
            QCOMPARE(ahead.Table()->rowHeight(i / ahead.Table()->columnCount()), direct.Table()->rowHeight(i / direct.Table()->columnCount()));
            QCOMPARE(card->RightSide()->isVisibleTo(card), fresh->RightSide()->isVisibleTo(fresh));
            QCOMPARE(card->SimilarityBadge()->text(), fresh->SimilarityBadge()->text());
            for (int line = 0; line < 4; ++line) {
                QCOMPARE(card->Line(line)->text(), fresh->Line(line)->text());
                QCOMPARE(card->Line(line)->isVisibleTo(card), fresh->Line(line)->isVisibleTo(fresh));
            }
            QCOMPARE(card->MaskLabel()->text(), fresh->MaskLabel()->text());
            QCOMPARE(card->TemperatureLabel()->text(), fresh->TemperatureLabel()->text());
        }
    }

    // The export fetches 32 records a call, reports its progress and ends
    // with a file that parses, every picture it names in place; a second
    // start while it runs is refused.
    void passThroughExport()
    {
        Notes notes;
        QTemporaryDir dir;
        FaceRecordPassing page;
        ChooseWeek(page);
        QCOMPARE(Searched(page), 0);
        const unsigned int total = page.Total();
        QVERIFY(total > 64);
        SimControl::ClearCallLog();
        const QString csv = dir.filePath(QStringLiteral("passes.csv"));
        // Slow enough to be caught running.
        SimControl::Delay("FaceAlarmGetElement", 20);
        page.StartExport(csv);
        QVERIFY(page.ExportThread()->isRunning());
        page.StartExport(dir.filePath(QStringLiteral("other.csv")));
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("An export is still running.")));
        QCOMPARE(page.ExportThread()->strFile, csv);
        QTRY_VERIFY_WITH_TIMEOUT(page.ExportThread()->isFinished(), 60000);
        SimControl::ClearFaults();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Export finished.") + QLatin1Char('\n') + csv));
        // One count, then pages of 32.
        QCOMPARE(CallsOf("FaceAlarmGetElement"), 1 + int((total + 31) / 32));
        bool ok = false;
        const QList<QStringList> rows = ReadRfc4180(ReadAll(csv).mid(3), ok);
        QVERIFY(ok);
        QCOMPARE(rows.size(), int(total) + 1);
        QCOMPARE(rows.first(), (QStringList{"Alarm Time", "Alarm Source", "Mask Status", "Temperature", "Face Image"}));
        // Named from the file's folder: the two move together.
        for (int i = 1; i < rows.size(); i += 97)
            QVERIFY2(rows.at(i).at(4).startsWith(QStringLiteral("Image/")) && QFile::exists(dir.filePath(rows.at(i).at(4))),
                     qPrintable(rows.at(i).at(4)));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("other.csv"))));
    }

    // The export of a search as a spreadsheet keeps it: every ID number of
    // the file still has its digits after LibreOffice Calc opened and saved
    // it (a bare 16-digit number loses its last), and the writer's own reader
    // gives each ID behind the tab spreadsheets keep as text.
    void alarmExportKeepsIdDigitsInASpreadsheet()
    {
        Notes notes;
        QTemporaryDir dir;
        FaceRecordForm page;
        ChooseWeek(page);
        page.TypeCombo()->setCurrentIndex(0); // matches: the members' IDs
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Total() > 0);
        const QString csv = dir.filePath(QStringLiteral("alarms.csv"));
        page.StartExport(csv);
        QTRY_VERIFY_WITH_TIMEOUT(page.ExportThread()->isFinished(), 120000);
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Export finished.") + QLatin1Char('\n') + csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CsvReader reader(&file);
        QList<QStringList> written;
        QStringList fields;
        while (reader.ReadRecord(fields))
            written << fields;
        QCOMPARE(written.size(), int(page.Total()) + 1);
        QCOMPARE(written.first().at(7), QStringLiteral("ID No."));
        QStringList ids;
        for (int i = 1; i < written.size(); ++i) {
            const QString field = written.at(i).at(7);
            if (field.isEmpty())
                continue;
            QVERIFY2(field.startsWith(QLatin1Char('\t')) && field.size() > 1, qPrintable(field));
            ids << field.mid(1);
        }
        QVERIFY2(ids.size() > 0, "no record with an ID number");
        // Long digit strings among them: what a spreadsheet would change.
        QVERIFY(std::any_of(ids.cbegin(), ids.cend(), [](const QString& id) { return id.size() >= 16; }));

        QString why;
        const QList<QStringList> kept = Spreadsheet::RoundTrip(csv, why);
        if (Spreadsheet::Tool().isEmpty())
            QSKIP("LibreOffice Calc (libreoffice-calc-nogui) is not installed: the export is checked by the writer's reader only");
        QVERIFY2(!kept.isEmpty(), qPrintable(why));
        QCOMPARE(kept.size(), written.size());
        int changed = 0;
        for (int i = 1, n = 0; i < kept.size(); ++i) {
            if (written.at(i).at(7).isEmpty())
                continue;
            if (kept.at(i).at(7).trimmed() != ids.at(n++))
                ++changed;
        }
        QCOMPARE(changed, 0);
    }

    // A cancel stops before the next fetch; the file holds the header and
    // whole lines only, each naming a picture that exists.
    void cancelLeavesAConsistentFile()
    {
        QTemporaryDir dir;
        FaceRecordForm page;
        ChooseWeek(page);
        page.TypeCombo()->setCurrentIndex(1);
        QCOMPARE(Searched(page), 0);
        QVERIFY(page.Total() > 64);
        const QString csv = dir.filePath(QStringLiteral("alarms.csv"));
        SimControl::Delay("FaceAlarmGetElement", 30);
        page.StartExport(csv);
        ProgressBarDialog* progress = page.ProgressDialog();
        QVERIFY(progress && progress->isVisible());
        // Cancel once the first page is written (its pictures wait beside
        // the folder until the export ends).
        auto picturesWaiting = [&dir] {
            QDirIterator it(dir.path(), {QStringLiteral(".Image.partial-*")}, QDir::Dirs | QDir::Hidden);
            while (it.hasNext())
                if (!QDir(it.next()).isEmpty())
                    return true;
            return false;
        };
        QTRY_VERIFY(picturesWaiting());
        emit progress->sig_stop();
        QTRY_VERIFY_WITH_TIMEOUT(page.ExportThread()->isFinished(), 20000);
        SimControl::ClearFaults();
        bool ok = false;
        const QList<QStringList> rows = ReadRfc4180(ReadAll(csv).mid(3), ok);
        QVERIFY(ok);
        QVERIFY2(rows.size() > 1 && rows.size() - 1 < int(page.Total()), qPrintable(QString::number(rows.size())));
        QCOMPARE((rows.size() - 1) % 32, 0);
        for (int i = 1; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).size(), 13);
            QVERIFY2(QFile::exists(dir.filePath(rows.at(i).at(11))), qPrintable(rows.at(i).at(11)));
        }
    }
};

CORVANE_TEST(TestFaceRecordRules)
CORVANE_TEST(TestFaceRecordPages)
#include "tst_facerecords.moc"
