// The member views of the face library page over the real service: paging
// with checks kept across pages and views, deleting back to the page
// before, faces in use; the member dialog's dates, ID types and photo
// sizes; batch add; the custom attributes; the Assign dialog; the tile.
#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include <QtGui/QTextDocument>
#include "testmain.h"
#include "tablecells.h"

#include "answermodal.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "face/face_libform.h"
#include "face/facebatchadddlg.h"
#include "face/facecustomproperty.h"
#include "face/facelibmemberdlg.h"
#include "login/load_translator.h"
#include <QtWidgets/QStyleOptionFrame>
#include "face/facelibmemebermodel.h"
#include "recognition/faceshowpictruewdt.h"
#include "face/facewipeindlg.h"
#include "framework/commonpagewdt.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/customcheck.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"
#include "widgets/pictablewidget.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintEngine>
#include <QtGui/QScreen>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

namespace FaceMemberUiTests {

CServiceManager* memberUiSvc()
{
    return CServiceManager::GetInstance();
}

// Picks the library of that name on the given device, passing over an entry with id 0. A failing
// service call is recorded as a test failure, but the function goes on with an empty list, so -1
// comes back both for a failed call and for a name that is not there.
long long MemberUiLibrary(const char* szDevice, const QString& strName)
{
    QList<CFaceLibInfo> libs;
    if (const int rc = memberUiSvc()->FaceGetAllLib(TestEnv::DeviceId(szDevice), libs); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("FaceGetAllLib answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

// A JPEG of exactly nBytes (trailing bytes after the image end are ignored
// by readers).
QByteArray MemberUiJpeg(int nBytes)
{
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(QColor(120, 90, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    // Padding can only lengthen. An encoded image that is already larger than nBytes comes back as
    // it is, so the exact size holds only for an nBytes at or above what this small one-coloured
    // picture takes.
    if (bytes.size() < nBytes)
        bytes.append(QByteArray(nBytes - bytes.size(), '\0'));
    return bytes;
}

// A JPEG of noise (about 60 KB) cut to its first half: its header reads
// and it decodes, the missing half grey.
QByteArray MemberUiCutJpeg()
{
    QImage image(300, 300, QImage::Format_RGB32);
    // The seed is fixed so that each run draws the same noise and gets a file of the same size.
    // Noise also compresses badly, which keeps even half of the file above the lower size limit
    // that memberDialogChecks counts on.
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits by definition, and the generator relies on
            // that.
            seed = seed * 1664525u + 1013904223u;
            // The shift keeps the upper 24 bits as the colour, because the low bits of such a
            // generator repeat after very few steps and would draw stripes that compress well.
            image.setPixel(x, y, seed >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    // Taking the left half also drops the marker that ends a JPEG, so a reader can tell the data
    // is incomplete even though the header is whole.
    return bytes.left(bytes.size() / 2);
}

// Opening with WriteOnly empties a file of the same name, so a name used twice holds only the
// later size. The file is closed when the function returns, and it lives no longer than the
// temporary directory.
QString MemberUiFile(const QTemporaryDir& dir, const QString& strName, int nBytes)
{
    const QString path = dir.filePath(strName);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(MemberUiJpeg(nBytes));
    return path;
}

// Adds nCount members in one batch call, each with its own name, ID number and photo, and returns
// the id from the first result. With no results at all it returns -1. A refused batch is recorded
// as a failure of the running test, without ending that test here.
long long AddMembers(long long lLibId, int nCount, const char* szPrefix)
{
    std::list<CFaceInfo> faces;
    for (int i = 0; i < nCount; ++i) {
        CFaceInfo f;
        f.lIndex = i + 1;
        // The number is padded to two digits, so a count of 17 with the prefix "Member" runs from
        // "Member 01" to "Member 17". Names up to 99 therefore sort as text in the same order as
        // by number.
        f.strName = QStringLiteral("%1 %2").arg(QLatin1String(szPrefix)).arg(i + 1, 2, 10, QLatin1Char('0')).toStdString();
        f.strIdNo = std::to_string(1000 + i);
        f.oPic.baData = MemberUiJpeg(12000);
        f.oPic.strFileName = QStringLiteral("p.jpg");
        faces.push_back(f);
    }
    std::list<CBatchTaskResult> results;
    if (const int rc = memberUiSvc()->BatchAddFace(lLibId, faces, results); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("BatchAddFace answered %1").arg(rc)), __FILE__, __LINE__);
    return results.empty() ? -1 : results.front().lId;
}

// Keeps the notes shown and counts the questions asked while it lives. Tests create it before
// their pages and dialogs, so that it hears everything they say and is destroyed after them.
struct MemberUiWatch : QObject
{
    QStringList notes;
    QStringList asked;
    // Read anew at each question, so a test may change it between two of them. deleteMembers
    // relies on 1 letting the deletion go ahead.
    int answer = 1;
    MemberUiWatch()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        // With this object as the context, the connection ends by itself when the watch is
        // destroyed, so no later note can write into a dead list.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { notes << m.strText; });
        MyMessagBox::SetTestResponder([this](MyMessagBox*) {
            // The text of the question is not kept, only one mark for each, so tests compare how
            // many were asked and not what they said.
            asked << QStringLiteral("?");
            return answer;
        });
    }
    // The responder is one for the whole program and its lambda holds this object's address. Left
    // in place, the next message box would call into a destroyed watch. It also means two watches
    // must not overlap, as the first to go would take the responder from the other.
    ~MemberUiWatch() override { MyMessagBox::SetTestResponder(nullptr); }
    // Runs the event loop until the note arrives or three seconds have passed, and returns at once
    // if it is already in the list. Since notes pile up, an earlier note with the same text
    // satisfies it too, which is why tests clear the list before they expect a text again.
    bool Noted(const QString& strText)
    {
        return QTest::qWaitFor([&] { return notes.contains(strText); }, 3000);
    }
};

// A paint device that keeps the texts drawn on it, as drawn.
class DrawnTexts : public QPaintDevice
{
    // Receives what a painter draws and throws away everything but text. All features are claimed
    // so that the painter passes its calls on directly instead of emulating some of them by other
    // drawing.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(QStringList* pTexts) : QPaintEngine(AllFeatures), m_pTexts(pTexts) {}
        // A painter becomes active only if this returns true; with false nothing would be drawn
        // and the list of texts would stay empty.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawRects(const QRect*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        // One string can arrive as several items, for instance where the font changes for a
        // character, so readers join the list before they compare it.
        void drawTextItem(const QPointF&, const QTextItem& item) override { *m_pTexts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList* m_pTexts;
    };

public:
    // Declared before the engine, which keeps a pointer to it, so that the list is created first
    // and destroyed last.
    QStringList texts;
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // Answers what Qt asks about the size and resolution of the device. Fonts are laid out by
    // these values, so a resolution other than the screen's would change text widths, and with
    // them the place where a name is cut.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 2000;
        case PdmWidthMM:
        case PdmHeightMM: return 500;
        // The screen's, so that texts measure as on the table itself.
        case PdmDpiX:
        case PdmPhysicalDpiX: return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY: return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        case PdmDevicePixelRatio: return 1;
        // This is the ratio 1 in Qt's fixed-point form. If it fell to the default branch, 32 would
        // be divided by the scale and read as a ratio close to zero.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 32;
        }
    }

private:
    // Mutable because paintEngine() is const in the base class and still has to hand out a pointer
    // through which the painter changes the engine.
    mutable Engine m_engine{&texts};
};

// Gives the names on the page now shown, in its order, not those of the whole library: with 17
// members and 16 to a page, the second page gives one name.
QStringList PageNames(FaceLibForm& page)
{
    QStringList names;
    for (const CFaceInfo& f : page.Members())
        names << QString::fromStdString(f.strName);
    return names;
}

} // namespace FaceMemberUiTests

using namespace FaceMemberUiTests;

// Each test function, and each row of a data-driven one, starts with init(), so a test may rename,
// delete or add what it likes without the next one depending on it. The host widget stands in for
// the main window during the whole run.
class TestFaceMemberViews : public QObject
{
    Q_OBJECT
    QWidget m_host;

private slots:
    // PopInfo keeps a plain pointer to the host, so cleanupTestCase has to set it back to null
    // before the host is destroyed along with this object.
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    // A comparison that fails here makes Qt Test skip the test function, so no test runs against a
    // service that did not start or that nobody is logged in to.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Checks survive paging and switching views, are forgotten with the
    // library; page sizes 16, 24 and 32 give the pages they should.
    void pagingAndChecks()
    {
        FaceLibForm page;
        page.InitPage();
        const long long staff = MemberUiLibrary("NVR Building A", "Staff");
        page.SelectLibrary(staff);
        CommonPageWdt* bar = page.PagingBar();
        QCOMPARE(bar->GetPerPageNum(), 16);
        QCOMPARE(page.Members().size(), 16);
        FaceLibMemeberModel* model = page.MemberModel();
        // From here on the tester listens to the model and checks its rows, indexes and signals at
        // each change, so a broken reset or insert during the paging below fails the test at once.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model->setData(model->index(3, 0), Qt::Checked, Qt::CheckStateRole));
        const QList<COMMON_ID> checked = model->Checked();
        QCOMPARE(checked.size(), 2);
        // The ids do not fit in 32 bits. Code that passed one through an int would lose its upper
        // part, and the checks would no longer find their members.
        QVERIFY(checked.first() > 0xFFFFFFFFLL);

        // The bar is set and the slot is then called directly with the offset of the first member
        // and the page size. Page 2 of 16 starts at offset 16, and the 14 members found there make
        // 30 in the library.
        bar->SetCurPage(2);
        page.slotPageChanged(16, 16);
        QCOMPARE(page.Members().size(), 14);
        // Checked() speaks only for the rows on the page, so it is empty here although the two
        // checks are remembered; they show again when page 1 comes back.
        QVERIFY(model->Checked().isEmpty());
        bar->SetCurPage(1);
        page.slotPageChanged(0, 16);
        QCOMPARE(model->Checked(), checked);
        QCOMPARE(model->data(model->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));

        // Pictures and back keep them; the picks read back as members.
        page.on_btnPic_clicked();
        QList<COMMON_ID> grid;
        page.PictureGrid()->GetCheckedIds(grid);
        // Compared as sets, because the grid need not list its picks in the order of the table's
        // rows.
        QCOMPARE(QSet<COMMON_ID>(grid.begin(), grid.end()), QSet<COMMON_ID>(checked.begin(), checked.end()));
        QCOMPARE(page.PictureGrid()->rowCount(), 2);
        QList<CFaceInfo> faces;
        page.GetCheckedFaces(faces);
        QCOMPARE(faces.size(), 2);
        page.on_btnTable_clicked();
        QCOMPARE(QSet<COMMON_ID>(model->Checked().begin(), model->Checked().end()),
                 QSet<COMMON_ID>(checked.begin(), checked.end()));

        page.SelectLibrary(MemberUiLibrary("NVR Building A", "VIP"));
        page.SelectLibrary(staff);
        QVERIFY(model->Checked().isEmpty());
        // Checked() alone would not prove this, since it leaves out checks on other pages; the
        // remembered ones must be gone as well.
        QVERIFY(model->KeptChecks().isEmpty());

        // The search goes to the service as typed.
        page.SetSearch(QStringLiteral("%"), QString(), -1);
        // Read as a wildcard the percent sign would match every name and fill the page. No members
        // found means it was looked for as a plain character.
        page.on_btnQuery_clicked();
        QCOMPARE(page.Members().size(), 0);
        page.on_btnReset_clicked();
        QCOMPARE(page.Members().size(), 16);
    }

    // Names are shown whole where the table has room (the column widens
    // to the longest on the page, never narrows), and the table reads as
    // shown, its hidden status column left out.
    void namesShowWholeAndReadAsShown()
    {
        FaceLibForm page;
        page.InitPage();
        page.resize(1920, 1000);
        page.show();
        // Column widths and painted text are only meaningful once the window is laid out, so the
        // test waits for it to be on screen before it selects a library.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.SelectLibrary(MemberUiLibrary("NVR Building A", "Staff"));
        TableViewEx* view = page.MemberTable();
        // Without this check an empty table would pass, as the loop below would have nothing to
        // compare.
        QVERIFY(view->model()->rowCount() > 0);
        int longest = 0;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QModelIndex name = view->model()->index(r, 1);
            const QString shown = TableCells::PaintedText(view, name);
            // The painted text is compared with the text the model gives, so a name that was cut
            // or ended in an ellipsis would differ here.
            QCOMPARE(shown, name.data(ModelEx::kTextRole).toString());
            // The width belongs to the column and not to a row, so this ends as the width that the
            // names of this page led to.
            longest = qMax(longest, view->columnWidth(1));
        }
        const QStringList unread = TableCells::Unread(view);
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
        // A later page of shorter names keeps the width.
        page.SetSearch(QStringLiteral("%"), QString(), -1);
        // As pagingAndChecks shows, this search finds no member, so the page becomes empty. That
        // is the strongest case for the rule: even with no name left to fit, the column must keep
        // its width.
        page.on_btnQuery_clicked();
        QCOMPARE(view->columnWidth(1), longest);
    }

    // Deleting the only member of the last page shows the page before once
    // the service reports the change; a face in use is not deleted.
    void deleteMembers()
    {
        MemberUiWatch watch;
        FaceLibForm page;
        page.InitPage();
        CFaceLibInfo lib;
        lib.strName = "Paged";
        QCOMPARE(memberUiSvc()->FaceAddLib(TestEnv::DeviceId("NVR Building A"), lib), 0);
        // One more than a page of 16 holds, so page 2 has a single member and deleting it leaves
        // that page with nothing to show. The library id used here was filled in by the call that
        // added the library.
        AddMembers(lib.lLibId, 17, "Member");
        page.SelectLibrary(lib.lLibId);
        page.PagingBar()->SetCurPage(2);
        page.slotPageChanged(16, 16);
        QCOMPARE(PageNames(page), QStringList{"Member 17"});
        page.slot_OnDelFaceInfo(page.Members().first().lFaceId);
        QCOMPARE(watch.asked.size(), 1);
        // The slot only asks the service to delete. The list changes later, when the change is
        // reported, so the test has to keep trying instead of comparing once.
        QTRY_COMPARE(page.Members().size(), 16);
        QCOMPARE(page.PagingBar()->GetCurPage(), 1);

        const long long blacklist = MemberUiLibrary("NVR Building A", "Blacklist");
        page.SelectLibrary(blacklist);
        const int before = page.Members().size();
        page.slot_OnDelFaceInfo(page.Members().first().lFaceId);
        QVERIFY(watch.Noted(QStringLiteral("The face is in use for monitoring and cannot be deleted.")));
        // Deleting through the button is refused with a note about the library, while deleting one
        // face above gave a note about the face, so the two texts tell the two paths apart.
        page.on_btnDel_clicked();
        QVERIFY(watch.Noted(QStringLiteral("This face library is in use for monitoring and cannot be edited.")));
        page.SelectLibrary(blacklist);
        QCOMPARE(page.Members().size(), before);
    }

    void memberDialogDates_data()
    {
        // Whatever form is stored, the dialog shows the date without leading zeros and writes it
        // back with hyphens and two-digit months and days. Saving a member without touching the
        // date can therefore change how it is written but not which day it is.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("slashes") << "1990/05/06"
                                 << "1990/5/6"
                                 << "1990-05-06";
        QTest::newRow("hyphens") << "1990-05-06"
                                 << "1990/5/6"
                                 << "1990-05-06";
        QTest::newRow("digits") << "19900506"
                                << "1990/5/6"
                                << "1990-05-06";
        QTest::newRow("none stays none") << ""
                                         << ""
                                         << "";
        // Month 13 and day 40 do not exist, so the field stays empty. A fallback to today or to
        // some first date would be saved as a birthday nobody entered.
        QTest::newRow("unreadable stays none") << "1990-13-40"
                                               << ""
                                               << "";
    }
    void memberDialogDates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        CFaceInfo face;
        face.strName = "Ada";
        face.strIdNo = "1";
        face.strBirthday = stored.toStdString();
        face.nIdType = 1; // no item: written back as 0
        FaceLibMemberDlg dlg(face, FaceLibMemberDlg::kModeAdd);
        // Trimmed, so that a field showing only blanks counts as empty in the rows without a date.
        QCOMPARE(dlg.findChild<CustomDateTimeEdit*>(QStringLiteral("dateTimeEdit"))->text().trimmed(), shown);
        QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("comboIdType"))->currentIndex(), -1);
        CFaceInfo out;
        QVERIFY(dlg.GetFaceInfo(out));
        QCOMPARE(QString::fromStdString(out.strBirthday), written);
        QCOMPARE(out.nIdType, 0);
    }

    // In Chinese too, a long ID number shows whole (its first digit not
    // scrolled away) and the one-character genders keep apart.
    void memberDialogFitsItsTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "En";
        QTest::newRow("Chinese") << "Chs";
    }
    void memberDialogFitsItsTexts()
    {
        QFETCH(QString, language);
        // Loaded before the dialog is built, so that it takes its texts, and the widths that
        // follow from them, in the language being tested.
        LoadTranslator(language);
        CFaceInfo face;
        face.strName = "Ada";
        face.strIdNo = "4403197595898690";
        FaceLibMemberDlg dlg(face, FaceLibMemberDlg::kModeAdd);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* idNo = dlg.findChild<CustomEdit*>(QStringLiteral("oIdNo"));
        QCOMPARE(idNo->text(), QStringLiteral("4403197595898690"));
        // What a line edit leaves for its text: the frame and margins.
        QStyleOptionFrame frame;
        frame.initFrom(idNo);
        // initFrom() copies the general state of the widget but not its frame, so the width of the
        // frame is filled in by hand; without it the style would report more room than the text
        // has.
        frame.lineWidth = idNo->hasFrame() ? idNo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, idNo) : 0;
        const QRect room = idNo->style()->subElementRect(QStyle::SE_LineEditContents, &frame, idNo);
        // The full text is measured, whether or not the field has scrolled, and it must fit with 4
        // px to spare. A text that is too wide would push its first digits out of sight once the
        // cursor stands at the end.
        QVERIFY2(idNo->fontMetrics().horizontalAdvance(idNo->text()) + 4 <= room.width(),
                 qPrintable(QStringLiteral("%1 px of text in %2 px").arg(idNo->fontMetrics().horizontalAdvance(idNo->text())).arg(room.width())));
        const QStringList order{QStringLiteral("radioUnidentified"), QStringLiteral("radioMale"), QStringLiteral("radioFemale")};
        for (int i = 0; i < order.size(); ++i) {
            auto* radio = dlg.findChild<QRadioButton*>(order.at(i));
            QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(radio->text()));
            if (i > 0) {
                auto* before = dlg.findChild<QRadioButton*>(order.at(i - 1));
                // Measures the gap from the right edge of one button to the left edge of the next.
                // A button at x 100 that is 50 wide ends at 150, so the next one must start at 160
                // or later.
                QVERIFY2(radio->x() - (before->x() + before->width()) >= 10, qPrintable(before->text() + radio->text()));
            }
        }
        // The language applies to the whole program and later tests compare English texts, so it
        // is put back.
        LoadTranslator(QStringLiteral("En"));
    }

    // A date of birth typed whole, or a year typed over the one shown, is the
    // date saved; what is no date leaves the one there was.
    void memberDialogTypedDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("digits into none") << ""
                                          << "19900307"
                                          << "1990-03-07";
        QTest::newRow("slashes into none") << ""
                                           << "1990/3/7"
                                           << "1990-03-07";
        QTest::newRow("hyphens over a date") << "2000-01-05"
                                             << "1988-12-24"
                                             << "1988-12-24";
        // Four digits replace only the year: 1985 typed over 2000-01-05 keeps the fifth of January
        // and gives 1985-01-05.
        QTest::newRow("a year over a date") << "2000-01-05"
                                            << "1985"
                                            << "1985-01-05";
        // Read as year, month and day this would be month 13 and day 45, which is no date, so the
        // stored one is written back.
        QTest::newRow("no such day") << "2000-01-05"
                                     << "19901345"
                                     << "2000-01-05";
        QTest::newRow("letters") << ""
                                 << "abc"
                                 << "";
    }
    void memberDialogTypedDates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        CFaceInfo face;
        face.strName = "Ada";
        face.strIdNo = "1";
        face.strBirthday = stored.toStdString();
        FaceLibMemberDlg dlg(face, FaceLibMemberDlg::kModeAdd);
        auto* edit = dlg.findChild<CustomDateTimeEdit*>(QStringLiteral("dateTimeEdit"));
        // Selects the whole text first, so that the keys replace the date shown instead of being
        // added to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // The keys go through the field's own key handling, as setText() would not. No Enter and
        // no change of focus follows, so GetFaceInfo() has to take the typed text as it stands.
        QTest::keyClicks(edit, typed);
        CFaceInfo out;
        QVERIFY(dlg.GetFaceInfo(out));
        QCOMPARE(QString::fromStdString(out.strBirthday), written);
    }

    // Required inputs, photo sizes at their limits, and a face in use.
    void memberDialogChecks()
    {
        MemberUiWatch watch;
        QTemporaryDir dir;
        CFaceInfo face;
        face.strName = "Ada";
        FaceLibMemberDlg dlg(face, FaceLibMemberDlg::kModeAdd);
        CFaceInfo out;
        // The name is there but the ID number is not: the dialog answers false and says which
        // input is missing.
        QVERIFY(!dlg.GetFaceInfo(out));
        QVERIFY(watch.Noted(QStringLiteral("Please enter an ID number.")));
        dlg.findChild<CustomEdit*>(QStringLiteral("oIdNo"))->setText(QStringLiteral("77"));
        // clang-format off
        struct Size { int bytes; const char* note; };
        // Both limits are inclusive: 10240 and 524288 bytes are taken, one byte less or more is
        // refused. The refused sizes come first, while no photo is held, so that 0 bytes is the
        // right result after them. The accepted 524288 comes last and is the photo that the
        // damaged file further down must not replace.
        const Size sizes[] = {{10239, "The imported image is too small."}, {524289, "The imported image is too large."},
                              {10240, nullptr}, {524288, nullptr}};
        // clang-format on
        for (const Size& s : sizes) {
            // Cleared in each round, so that a note left by the size before cannot pass for this
            // one.
            watch.notes.clear();
            dlg.ChoosePhoto(MemberUiFile(dir, QStringLiteral("p%1.jpg").arg(s.bytes), s.bytes));
            if (s.note)
                QVERIFY(watch.Noted(QString::fromLatin1(s.note)));
            // Succeeds after a refused photo too, because a member may be saved without one.
            QVERIFY(dlg.GetFaceInfo(out));
            QCOMPARE(out.oPic.baData.size(), s.note ? 0 : s.bytes); // a refused photo keeps none
            if (!s.note)
                QCOMPARE(out.oPic.strFileName, QStringLiteral("p%1.jpg").arg(s.bytes));
        }

        // Cut short, it is refused when picked, said damaged; the photo
        // taken before stays.
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        {
            // The block closes the file before ChoosePhoto() reads it; bytes still waiting in the
            // buffer would otherwise be missing from it.
            QFile f(cut);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray half = MemberUiCutJpeg();
            // Makes sure the sample tests what it is meant to: it is above the lower size limit
            // and Qt still decodes it, so neither the size check nor a failed decoding can be what
            // refuses it.
            QVERIFY(half.size() > 10240 && !QImage::fromData(half).isNull());
            f.write(half);
        }
        watch.notes.clear();
        dlg.ChoosePhoto(cut);
        QVERIFY(watch.Noted(QStringLiteral("The picture is damaged: it is cut short or broken.")));
        QVERIFY(dlg.GetFaceInfo(out));
        QCOMPARE(out.oPic.strFileName, QStringLiteral("p524288.jpg"));

        // In use: the note, everything disabled, Close instead of Finish.
        CFaceInfo used;
        used.strName = "Bo";
        used.strIdNo = "2";
        used.nStatus = 1;
        FaceLibMemberDlg edit(used, FaceLibMemberDlg::kModeEdit);
        QVERIFY(!edit.findChild<CustomEdit*>(QStringLiteral("oName"))->isEnabled());
        // Asks isHidden() because this dialog is never shown. isVisible() would be false for all
        // its widgets and prove nothing.
        QVERIFY(edit.findChild<QPushButton*>(QStringLiteral("btnOK"))->isHidden());
        QCOMPARE(edit.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Close"));
    }

    // Finish in edit mode saves through the service; a refusal keeps it open.
    void memberDialogSaves()
    {
        MemberUiWatch watch;
        const long long vip = MemberUiLibrary("NVR Building A", "VIP");
        FaceLibForm page;
        page.InitPage();
        page.SelectLibrary(vip);
        // A copy, so it still holds the old photo after the page has reloaded its members; the
        // last line compares against it.
        CFaceInfo face = page.Members().first();
        FaceLibMemberDlg dlg(face, FaceLibMemberDlg::kModeEdit);
        QVERIFY(dlg.findChild<QLineEdit*>(QStringLiteral("lineFaceLib"))->text().startsWith(QLatin1String("VIP;")));
        dlg.findChild<CustomEdit*>(QStringLiteral("oCity"))->setText(QStringLiteral("Porto"));
        // Only the next call fails. The first click must leave the dialog open with its input, so
        // that the second click can save the same edit.
        SimControl::FailNext("FaceEditInfo", SVC_ERR_DB_OPERATION_FAILED);
        dlg.on_btnOK_clicked();
        QVERIFY(dlg.result() != QDialog::Accepted);
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QTRY_COMPARE(page.Members().first().strCity, std::string("Porto"));
        // Changing the city must not touch the photo: an edit that sent the face without its
        // picture would empty it here.
        QCOMPARE(page.Members().first().oPic.baData, face.oPic.baData);
    }

    // Batch add: sizes, the 16-photo limit, checks following their faces,
    // incomplete faces refused, and the worker adding to every target.
    void batchAdd()
    {
        MemberUiWatch watch;
        QTemporaryDir dir;
        FaceBatchAdddlg dlg;
        CFaceLibInfo second;
        second.strName = "Visitors";
        QCOMPARE(memberUiSvc()->FaceAddLib(TestEnv::DeviceId("Reception Face Camera"), second), 0);
        // The two targets lie on different devices, so the batch has to reach both and not just
        // the device of the first library.
        QList<COMMON_ID> targets = {MemberUiLibrary("NVR Building A", "VIP"), second.lLibId};
        dlg.SetLibraries(targets);
        QVERIFY(!dlg.SelectAll()->findChild<QCheckBox*>()->isEnabled());
        QStringList files;
        // Five of these sizes are within the limits and two are just outside, mixed in so that a
        // refusal in the middle must not stop the files after it.
        for (int bytes : {12000, 10239, 13000, 524289, 14000, 15000, 16000})
            files << MemberUiFile(dir, QStringLiteral("f%1.jpg").arg(bytes), bytes);
        // A text file and a PNG named .jpg are no photos either.
        const QString text = dir.filePath(QStringLiteral("notes.jpg"));
        const QString png = dir.filePath(QStringLiteral("shot.jpg"));
        {
            QFile t(text);
            QVERIFY(t.open(QIODevice::WriteOnly));
            // Large enough to pass the size check, so the refusal can only come from what the file
            // contains.
            t.write(QByteArray(12000, 'a'));
            QImage image(200, 200, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(png, "PNG"));
            QFile p(png);
            QVERIFY(p.open(QIODevice::Append));
            // A plain red PNG is very small. The added zeros lift it above the lower size limit,
            // so that its format is the reason given and not its size.
            p.write(QByteArray(12000, '\0'));
        }
        // A text file too small for a photo is still no picture first; a
        // JPEG cut short is damaged, whatever its size.
        const QString tiny = dir.filePath(QStringLiteral("tiny.jpg"));
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        {
            QFile t(tiny);
            QVERIFY(t.open(QIODevice::WriteOnly));
            // Five bytes are too few for a photo as well, so this file shows which check comes
            // first: the note must be about the content and not the size.
            t.write("hello");
            QFile c(cut);
            QVERIFY(c.open(QIODevice::WriteOnly));
            c.write(MemberUiCutJpeg());
        }
        dlg.AddPictures(files + QStringList{text, png, tiny, cut});
        // Of the 11 files, the four with the wrong content and the two with the wrong size are
        // left out, which leaves the five good ones in the order they were given.
        QCOMPARE(dlg.Persons().size(), 5);
        QVERIFY(watch.Noted(QStringLiteral("f10239.jpg: The imported image is too small.")));
        QVERIFY(watch.Noted(QStringLiteral("f524289.jpg: The imported image is too large.")));
        QVERIFY(watch.Noted(QStringLiteral("notes.jpg: The file is not a picture.")));
        QVERIFY(watch.Noted(QStringLiteral("tiny.jpg: The file is not a picture.")));
        QVERIFY(watch.Noted(QStringLiteral("cut.jpg: The picture is damaged: it is cut short or broken.")));
        QVERIFY(watch.Noted(QStringLiteral("shot.jpg: Invalid image format. Only JPG is allowed.")));
        QVERIFY(dlg.SelectAll()->findChild<QCheckBox*>()->isEnabled());

        // Second and fourth checked; the third deleted from its tile.
        dlg.Table()->SetCheckedIds({1, 3});
        // Checks go by position in the list. With positions 1 and 3 checked and 2 removed, the
        // face at 3 moves to 2, so the checks must become 1 and 2. The list 12000, 13000, 14000,
        // 15000, 16000 loses 14000, which puts f15000.jpg at position 2.
        dlg.slotDelFaceShowPictrue(2);
        QCOMPARE(dlg.Persons().size(), 4);
        QList<COMMON_ID> checked;
        dlg.Table()->GetCheckedIds(checked);
        QCOMPARE(QSet<COMMON_ID>(checked.begin(), checked.end()), (QSet<COMMON_ID>{1, 2}));
        QCOMPARE(dlg.Persons().at(2).oFace.oPic.strFileName, QStringLiteral("f15000.jpg"));

        QStringList many;
        for (int i = 0; i < 13; ++i)
            many << files.first();
        // 4 and 13 make 17, one above the limit of 16. The whole selection is refused with a
        // single question box; the 12 photos that would still fit are not taken either.
        dlg.AddPictures(many);
        QCOMPARE(dlg.Persons().size(), 4);
        QCOMPARE(watch.asked.size(), 1);

        dlg.slotBtnOKClicked();
        QCOMPARE(watch.asked.size(), 2); // "Please complete personnel info."
        QVERIFY(dlg.result() != QDialog::Accepted);

        // Each face completed through the member dialog, stepping with Next.
        int total = 0;
        for (int i = 0; i < dlg.Persons().size(); ++i) {
            // The answer has to be arranged before the slot is called: the dialog is modal, so the
            // call does not return until somebody has closed it.
            AnswerModal<FaceLibMemberDlg>([i](FaceLibMemberDlg* member) {
                member->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(QStringLiteral("Batch %1").arg(i));
                member->findChild<CustomEdit*>(QStringLiteral("oIdNo"))->setText(QStringLiteral("9%1").arg(i));
                member->on_btnOK_clicked();
            });
            dlg.slotEditFaceInfo(i);
            QCOMPARE(dlg.Persons().at(i).oFace.strName, QStringLiteral("Batch %1").arg(i).toStdString());
        }
        // Counts the members in both targets before the batch starts, because the libraries may
        // already hold some and only the increase can be tested.
        for (COMMON_ID lib : targets) {
            unsigned int n = 0;
            CAlarmQueryCond cond;
            SVC_VERIFY(memberUiSvc()->FaceQueryElement(lib, cond, n));
            total += static_cast<int>(n);
        }
        // Cleared after the refusals above, so that the check at the end sees only what the worker
        // reports.
        watch.notes.clear();
        dlg.slotBtnOKClicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The next opening empties the dialog while the worker has its copy.
        dlg.SetLibraries(targets);
        // Accepting the dialog does not wait for the worker, so the list is emptied while faces
        // are still being added. A worker that read the dialog's own list would now add too few.
        QCOMPARE(dlg.Persons().size(), 0);
        QTRY_VERIFY([&] {
            int now = 0;
            for (COMMON_ID lib : targets) {
                unsigned int n = 0;
                CAlarmQueryCond cond;
                // A query that fails counts as not yet done and is tried again, so that a partial
                // sum is never compared.
                if (memberUiSvc()->FaceQueryElement(lib, cond, n) != 0)
                    return false;
                now += static_cast<int>(n);
            }
            // Four faces go to each of two libraries, which makes eight new members.
            return now == total + 8;
        }());
        // The members are all there by now, and a batch without a failure is meant to stay quiet.
        QVERIFY(watch.notes.isEmpty()); // no failure, no summary
    }

    // A library gone while the dialog was open refuses the whole batch
    // without a result per photo: the summary still counts every photo as
    // failed instead of saying nothing.
    void batchAddToAGoneLibraryIsReported()
    {
        MemberUiWatch watch;
        QTemporaryDir dir;
        CFaceLibInfo lib;
        lib.strName = "Gone Soon";
        QCOMPARE(memberUiSvc()->FaceAddLib(TestEnv::DeviceId("Reception Face Camera"), lib), 0);
        FaceBatchAdddlg dlg;
        dlg.SetLibraries({lib.lLibId});
        dlg.AddPictures({MemberUiFile(dir, QStringLiteral("a.jpg"), 12000), MemberUiFile(dir, QStringLiteral("b.jpg"), 13000)});
        QCOMPARE(dlg.Persons().size(), 2);
        for (int i = 0; i < dlg.Persons().size(); ++i) {
            AnswerModal<FaceLibMemberDlg>([i](FaceLibMemberDlg* member) {
                member->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(QStringLiteral("Late %1").arg(i));
                member->findChild<CustomEdit*>(QStringLiteral("oIdNo"))->setText(QStringLiteral("7%1").arg(i));
                member->on_btnOK_clicked();
            });
            dlg.slotEditFaceInfo(i);
        }
        // Deleted only after both faces are complete and before OK is pressed, so the dialog goes
        // on with an id that the service no longer knows.
        QCOMPARE(memberUiSvc()->FaceDeleteLib(lib.lLibId, 1), 0);
        watch.notes.clear();
        dlg.slotBtnOKClicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The dialog is accepted at once and the worker reports afterwards, hence the longer wait.
        // Two photos for one library make two failures, even though the refused call gave no
        // result for either.
        QTRY_VERIFY_WITH_TIMEOUT(watch.notes.contains(QStringLiteral("Result: 0 succeeded, 2 failed.")), 15000);
    }

    // Attributes: a rename goes through the dialog, a switch through the
    // service; the list changes when the service reports it.
    void attributes()
    {
        MemberUiWatch watch;
        FaceCustomProperty list(nullptr);
        CustomTreeModel* model = list.Model();
        QCOMPARE(model->rowCount(), 5);
        const QModelIndex third = model->index(2, 0);
        // The third attribute starts switched off, which the model shows by this muted text
        // colour; the test then switches it on.
        QCOMPARE(model->data(third, Qt::ForegroundRole).value<QColor>(), QColor(147, 159, 177));
        QModelIndex index = third;
        list.on_pushTreeItemButton(FaceCustomProperty::kBtnEnable, index);
        // The index is made anew at each try, because the model may rebuild its rows when the
        // service reports the change, and an older index would then be stale.
        QTRY_VERIFY(model->data(model->index(2, 0), Qt::ForegroundRole).value<QColor>() != QColor(147, 159, 177));

        // Set up before the edit button is pressed, as the dialog blocks until it is closed. The
        // first OK with an empty name must leave it open, or the second name could not be typed
        // into the same dialog.
        AnswerModal<FaceCustomPropertyDlg>([](FaceCustomPropertyDlg* d) {
            d->NameEdit()->clear();
            d->on_btnOK_clicked(); // refused, stays open
            d->NameEdit()->setText(QStringLiteral("Badge"));
            d->on_btnOK_clicked();
        });
        index = model->index(2, 0);
        list.on_pushTreeItemButton(FaceCustomProperty::kBtnEdit, index);
        QVERIFY(watch.Noted(QStringLiteral("Please enter a name.")));
        QTRY_COMPARE(model->data(model->index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("Badge"));

        SimControl::FailNext("FaceGetPropertyInfo", SVC_ERR_DB_OPERATION_FAILED);
        index = model->index(0, 0);
        list.on_pushTreeItemButton(-1, index);
        // Compared with the text looked up for the code, so the test holds whatever the wording of
        // that error is.
        QVERIFY(watch.Noted(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));

        // A list that cannot be read says so and keeps the rows it shows.
        watch.notes.clear();
        // The failed read must not be taken for an empty list: all five rows stay, with the name
        // changed above.
        SimControl::FailNext("GetAllCustomProperty", SVC_ERR_DB_OPERATION_FAILED);
        list.Refresh();
        QVERIFY(watch.Noted(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->data(model->index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("Badge"));
    }

    // An attribute switched off is painted in the muted colour, one switched
    // on in the skin's text colour.
    void attributeMutedPaint()
    {
        FaceCustomProperty list(nullptr);
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        CustomTreeModel* model = list.Model();
        // After the loop these are the last row of each kind, or -1 if there is none. The check
        // below needs both, since otherwise one half of the comparison would have no row to look
        // at.
        int off = -1;
        int on = -1;
        for (int r = 0; r < model->rowCount(); ++r) {
            const bool muted = model->IsMuted(model->index(r, 0));
            (muted ? off : on) = r;
        }
        QVERIFY(off >= 0 && on >= 0);
        const QColor mutedColour(147, 159, 177);
        // The viewport is grabbed and not the whole view, because visualRect() counts from the
        // viewport's corner; a frame or header in the picture would shift the rows.
        const QImage shot = list.View()->viewport()->grab().toImage();
        // Counts the pixels of exactly the muted colour in one row. Smoothed edges of letters are
        // blends and do not count, so the muted row need only have some of them while the other
        // must have none. The row is cut to the picture so that no pixel outside it is read.
        const auto mutedPixels = [&](int nRow) {
            const QRect rect = list.View()->visualRect(model->index(nRow, 0)) & shot.rect();
            int n = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    n += QColor(shot.pixel(x, y)) == mutedColour ? 1 : 0;
            return n;
        };
        QVERIFY2(mutedPixels(off) > 0, "a switched-off attribute is drawn muted");
        QCOMPARE(mutedPixels(on), 0);
    }

    // Assign: the page's library, library 1 and libraries in use are not
    // offered; nothing checked says so; OK hands the chosen ids over.
    void assign()
    {
        MemberUiWatch watch;
        const long long staff = MemberUiLibrary("NVR Building A", "Staff");
        const long long vip = MemberUiLibrary("NVR Building A", "VIP");
        // The library passed in is the one the page shows, and it is left out of the offer, since
        // assigning its faces to itself would make no sense.
        FaceWipeInDlg dlg(staff);
        QStringList names;
        for (int r = 0; r < dlg.Model()->rowCount(); ++r)
            names << dlg.Model()->data(dlg.Model()->index(r, 0), Qt::DisplayRole).toString();
        QCOMPARE(names, QStringList{"VIP"}); // Blacklist and the camera's Staff are in use
        QList<COMMON_ID> got;
        // Connected before OK is pressed. The lists come by reference, so the chosen ids are
        // copied for the comparison below; if the signal never came, the copy would stay empty and
        // fail it. The dialog does not know the faces, and hands over an empty list for them.
        connect(&dlg, &FaceWipeInDlg::sig_BatchWipeIn, this, [&](QList<COMMON_ID>& f, QList<COMMON_ID>& l) {
            QVERIFY(f.isEmpty());
            got = l;
        });
        dlg.on_btnOK_clicked();
        QVERIFY(watch.Noted(QStringLiteral("Please select at least one item.")));
        dlg.Model()->SetCheckedIdList({vip}, TREE_NODE_NONE);
        dlg.on_btnOK_clicked();
        QCOMPARE(got, QList<COMMON_ID>{vip});
    }

    void tileFit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("fitted");
        // The longer side is brought to the limit and the other follows in proportion: 400 to 158
        // is a factor of 0.395, and 200 times that is 79.
        QTest::newRow("wide") << QSize(400, 200) << QSize(158, 79);
        QTest::newRow("tall") << QSize(200, 400) << QSize(79, 158);
        // A size without a height has no proportion to keep, so it is given back unchanged instead
        // of being divided by.
        QTest::newRow("no height") << QSize(10, 0) << QSize(10, 0);
    }
    void tileFit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, fitted);
        // The box is 160 wide and high but the limit is 158, and it is the limit that shows in the
        // results.
        QCOMPARE(FaceShowPictrueWdt::FitSize(picture, QSize(160, 160), 158), fitted);
    }

    // A tile filled while out of sight (its page behind another tab) shows
    // the picture as large as one filled on screen.
    void tileFilledOutOfSight()
    {
        CFaceInfo face;
        face.strName = "Ann";
        face.oPic.baData = MemberUiJpeg(12000); // 120 x 150
        QWidget page;
        // Its parent is never shown, so this tile gets no layout before it is filled and cannot go
        // by the size its label has at that moment.
        FaceShowPictrueWdt hidden(1, true, true, false, 0, &page);
        hidden.slot_OnFaceInfoEdit(face);
        FaceShowPictrueWdt shown(2, true, true, false, 0, nullptr);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        shown.slot_OnFaceInfoEdit(face);
        const QSize onScreen = shown.PictureLabel()->pixmap(Qt::ReturnByValue).size();
        // Makes sure the visible tile shows the picture at its full height of 150 or more; two
        // pictures that were equally tiny would otherwise pass the comparison.
        QVERIFY2(onScreen.height() >= 150, qPrintable(QStringLiteral("%1x%2").arg(onScreen.width()).arg(onScreen.height())));
        QCOMPARE(hidden.PictureLabel()->pixmap(Qt::ReturnByValue).size(), onScreen);
    }

    // In the table a name too long for its column ends in "…" instead of
    // being cut mid-letter, and the whole name is the cell's tool tip; a
    // name that fits is drawn whole and has none.
    void tableNamesEndInAnEllipsis()
    {
        const long long staff = MemberUiLibrary("NVR Building A", "Staff");
        CFaceInfo face;
        face.strName = "Chloe Kowalski-Okafor";
        face.strIdNo = "77";
        face.oPic.baData = MemberUiJpeg(12000);
        face.oPic.strFileName = QStringLiteral("p.jpg");
        std::list<CFaceInfo> faces{face};
        std::list<CBatchTaskResult> results;
        QCOMPARE(memberUiSvc()->BatchAddFace(staff, faces, results), 0);

        FaceLibForm page;
        page.resize(1280, 800);
        page.show();
        page.InitPage();
        page.SelectLibrary(staff);
        // Part of the added name is enough to bring that face to row 0, whichever page it would be
        // on without a search.
        page.SetSearch(QStringLiteral("Kowalski-Okafor"), QString(), -1);
        page.on_btnQuery_clicked();
        QCOMPARE(PageNames(page), QStringList{QString::fromStdString(face.strName)});
        TableViewEx* view = page.MemberTable();
        const QModelIndex name = page.MemberModel()->index(0, 1);
        QStyleOptionViewItem option;
        option.rect = view->visualRect(name);
        option.font = view->font();
        option.state = QStyle::State_Enabled;
        // The test means something only at such a width: too narrow for the 21 characters of the
        // name, but wide enough that some letters remain before the ellipsis.
        QVERIFY(option.rect.width() > 50 && option.rect.width() < 140);

        DrawnTexts drawn;
        {
            // The block ends the painter before the texts are read and before the device goes out
            // of scope, as a painter must not outlive the device it draws on.
            QPainter painter(&drawn);
            painter.setFont(view->font());
            view->itemDelegate(name)->paint(&painter, option, name);
        }
        const QString shown = drawn.texts.join(QString());
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // Without its last character the text must be the beginning of the name, so "Chloe Kow…"
        // would pass and a name cut in the middle would not. More than three characters means at
        // least three letters are left.
        QVERIFY2(shown.size() > 3 && QString::fromStdString(face.strName).startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY2(QFontMetrics(view->font()).horizontalAdvance(shown) <= option.rect.width() - 20,
                 qPrintable(QStringLiteral("%1: %2 px in %3").arg(shown).arg(QFontMetrics(view->font()).horizontalAdvance(shown)).arg(option.rect.width())));
        QHelpEvent tip(QEvent::ToolTip, option.rect.center(), view->viewport()->mapToGlobal(option.rect.center()));
        // The delegate answers true when it has handled the request for a tool tip; the text
        // itself is then read from QToolTip, which keeps one for the whole program.
        QVERIFY(view->itemDelegate(name)->helpEvent(&tip, view, option, name));
        QCOMPARE(QToolTip::text(), QString::fromStdString(face.strName));

        // The ID number fits its column: drawn as it is.
        const QModelIndex number = page.MemberModel()->index(0, 8);
        option.rect = view->visualRect(number);
        // A second device, so that the texts of the name cell are not mixed with those of the
        // number.
        DrawnTexts whole;
        {
            QPainter painter(&whole);
            painter.setFont(view->font());
            view->itemDelegate(number)->paint(&painter, option, number);
        }
        QCOMPARE(whole.texts.join(QString()), QStringLiteral("77"));
        QHelpEvent none(QEvent::ToolTip, option.rect.center(), view->viewport()->mapToGlobal(option.rect.center()));
        // False means that no tool tip was shown, as nothing of this cell is hidden.
        QVERIFY(!view->itemDelegate(number)->helpEvent(&none, view, option, number));
    }

    // A long name is elided with the whole name as tool tip; a face in use
    // and one without a photo still show a picture.
    void tileTexts()
    {
        FaceShowPictrueWdt tile(7, true, true, false, 0, nullptr);
        tile.show();
        CFaceInfo face;
        face.strName = "Maximilian Alexander von Habsburg";
        tile.slot_OnFaceInfoEdit(face);
        QVERIFY(tile.NameLabel()->text().endsWith(QChar(0x2026)));
        QCOMPARE(tile.NameLabel()->toolTip(), QString::fromStdString(face.strName));
        // Without an ID number the label shows this text in its place and does not stay blank.
        QCOMPARE(tile.NumberLabel()->text(), QStringLiteral("<ID No.>"));
        // A name that looks like markup is shown as typed in the tool tip too.
        CFaceInfo marked;
        marked.strName = "<b>Maximilian</b> Alexander von Habsburg";
        tile.slot_OnFaceInfoEdit(marked);
        const QString tip = tile.NameLabel()->toolTip();
        // Repeats what a tool tip does with its text: anything that looks like markup is read as
        // HTML. Escaped text turns back into the name as typed, while the raw name would lose its
        // tags here and fail the comparison.
        QTextDocument shownTip;
        if (Qt::mightBeRichText(tip))
            shownTip.setHtml(tip);
        else
            shownTip.setPlainText(tip);
        QCOMPARE(shownTip.toPlainText(), QString::fromStdString(marked.strName));
        QVERIFY(tile.IsDefaultPicture());
        face.strName.clear();
        face.strIdNo = "4403";
        face.oPic.baData = MemberUiJpeg(12000);
        face.nStatus = 1;
        tile.slot_OnFaceInfoEdit(face);
        QVERIFY(!tile.IsDefaultPicture());
        // The name is empty now, yet the label still holds a text, and that one ends in an
        // ellipsis too.
        QVERIFY(tile.NameLabel()->text().endsWith(QChar(0x2026)));
        QCOMPARE(tile.NumberLabel()->text(), QStringLiteral("4403"));
        // The id is the 7 given to the constructor. Filling the tile with other faces must not
        // change it, since it is what tells the tile apart.
        QCOMPARE(tile.property("faceId").toLongLong(), 7LL);
    }
};

CORVANE_TEST(TestFaceMemberViews)

#include "tst_facemembers.moc"
