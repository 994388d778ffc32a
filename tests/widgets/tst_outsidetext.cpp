/*
 * Checks that names from outside reach the screen letter for letter, with no tag, image or entity
 * in them rendered. Cases() is a table of builders. The data-driven test runs each builder with
 * each entry of kNames, collects what the finished widget shows through ShownTexts() and compares
 * that with the name. Rows that take the name from the service instead of an argument depend on
 * the site and the login set up in initTestCase(). Two further tests call PlainText directly, for
 * tool tips and for names with right-to-left text.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/plain_text.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/commontipwdt.h"
#include "framework/dialogtitle.h"
#include "framework/mymessagbox.h"
#include "framework/widgettitle.h"
#include "framework/sidebaritem.h"
#include "login/cversiondlg.h"
#include "mainwindow/framestatue.h"
#include "shared/viewconfigpane.h"
#include "video/cfisheyeex.h"
#include "video/video_play.h"
#include "wall/led/wallctrlled.h"
#include "wall/operate/wallcustommenu.h"
#include "widgets/customcheck.h"
#include "widgets/customheightlabel.h"
#include "widgets/custommenu.h"

#include "ServiceManager.h"

#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Names from outside that rich text would turn into markup, a picture of
// the local disk or an entity. The site "outside_text" has users and devices
// (one channel each, device ids 1..3) with these names.
const char* const kNames[] = {"<b>bob</b>", "<img src=\"file:///usr/share/pixmaps/debian-logo.png\">bob", "bob &amp; co"};
// Parallel to kNames: entry i is the password of user kNames[i], so both arrays must keep the same
// order and length.
const char* const kPasswords[] = {"Bold#2026", "Image#2026", "Entity#2026"};

// What a user sees of a text in a widget with this format.
QString Shown(const QString& strText, Qt::TextFormat eFormat)
{
    // Follows Qt's own rule: RichText is rendered, AutoText just when Qt::mightBeRichText() says
    // so. As RichText, "<b>bob</b>" comes back as "bob" and "bob &amp; co" as "bob & co", so a
    // spoiled name differs from the stored one.
    const bool rich = eFormat == Qt::RichText || (eFormat == Qt::AutoText && Qt::mightBeRichText(strText));
    if (!rich)
        return strText;
    QTextDocument doc;
    doc.setHtml(strText);
    return doc.toPlainText();
}

// Every label text and tool tip of the widget and its children (and of the
// top-level entries of their lists and tables), as shown.
QStringList ShownTexts(QWidget* pRoot)
{
    QStringList out;
    QList<QWidget*> widgets = pRoot->findChildren<QWidget*>();
    // findChildren() returns descendants without the root, and some cases build a bare label or a
    // widget with its own tool tip.
    widgets.prepend(pRoot);
    for (QWidget* w : widgets) {
        if (auto* label = qobject_cast<QLabel*>(w))
            out << Shown(label->text(), label->textFormat());
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            // Called without a parent index, so the loops stay on the top level. Entries without a
            // tool tip add empty strings, which the test later skips.
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    out << Shown(model->index(r, c).data(Qt::ToolTipRole).toString(), Qt::AutoText);
        }
        if (!w->toolTip().isEmpty())
            out << Shown(w->toolTip(), Qt::AutoText);
    }
    return out;
}

// One widget that shows a name from outside: builds it showing strName.
struct Case
{
    // Goes into the row name, so a failure tells which widget it was.
    const char* szWidget;
    // Gets the name as text and its index in kNames; rows that need a stored user or device use
    // the index. The caller deletes the result, except for the message box.
    std::function<QWidget*(const QString& strName, int nIndex)> build;
};

// Filled on the first call and kept for the run. The data function passes positions in this vector
// to the test, so the order must not change between calls.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"message box", [](const QString& name, int) {
             MyMessagBox* box = MyMessagBox::GetInstance();
             box->SetMessage(MSGBOX_OK, QStringLiteral("Delete %1?").arg(name), QString(), QString());
             return static_cast<QWidget*>(box);
         }},
        {"status bar user", [](const QString&, int i) {
             // Ends the session of initTestCase() or of the previous name before the next login.
             // QVERIFY cannot be used in a lambda that returns a value, because it expands to a
             // bare return; qFail() records the failure and the builder carries on.
             if (const int rc = CServiceManager::GetInstance()->SessionLogout(); rc != 0)
                 QTest::qFail(qPrintable(QStringLiteral("SessionLogout answered %1").arg(rc)), __FILE__, __LINE__);
             if (const int rc = CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, kNames[i], kPasswords[i]); rc != 0)
                 QTest::qFail(qPrintable(QStringLiteral("SessionLogin answered %1").arg(rc)), __FILE__, __LINE__);
             auto* status = new FrameStatue;
             status->UpdateUserName();
             return static_cast<QWidget*>(status);
         }},
        {"video window tool tip", [](const QString&, int i) {
             auto* w = new VideoPlay(true, 0, 0);
             w->resize(600, 300);
             w->show();
             // The low half of the id runs over the device ids 1..3 while the high half stays 1: i
             // = 2 gives 4294967299. The tool tip changes some time after the start, hence the
             // wait of up to 5 s. A timeout is ignored here, as the search for the name in the
             // test decides.
             w->StartLive((1LL << 32) | (i + 1), 1, false, true, WND_PLAY_TYPE_LIVE);
             (void)QTest::qWaitFor([w] { return !w->toolTip().startsWith(QLatin1String("Window")); }, 5000);
             return static_cast<QWidget*>(w);
         }},
        {"dialog title", [](const QString& name, int) {
             auto* title = new DialogTitle(nullptr);
             title->SetTitle(name);
             return static_cast<QWidget*>(title);
         }},
        {"window title", [](const QString& name, int) {
             auto* title = new WidgetTitle;
             title->SetTitle(name);
             return static_cast<QWidget*>(title);
         }},
        {"tip", [](const QString& name, int) {
             auto* tip = new CommonTipWdt(0, true, nullptr);
             tip->SetText(name);
             return static_cast<QWidget*>(tip);
         }},
        {"check item with tool tip", [](const QString& name, int) {
             auto* check = new CustomCheck(nullptr);
             check->SetItem(name, 1);
             return static_cast<QWidget*>(check);
         }},
        {"menu entry", [](const QString& name, int) { return static_cast<QWidget*>(new CustomActionWidget(name, nullptr)); }},
        {"message line", [](const QString& name, int) {
             auto* label = new CustomHeightLabel(nullptr);
             label->SetText(QStringLiteral("Exported to %1").arg(name));
             return static_cast<QWidget*>(label);
         }},
        {"fisheye title", [](const QString& name, int) {
             auto* fisheye = new CFisheyeEx;
             fisheye->SetWndInfo(0, name);
             return static_cast<QWidget*>(fisheye);
         }},
        {"face record", [](const QString& name, int) {
             auto* face = new FaceSnapInfoWdt;
             face->resize(1600, 200);
             CFaceRecordLogInfo record;
             record.nRecordType = 0;
             // The name goes into both the alarm source and the face's name, so a label showing
             // either one is checked.
             record.strAlarmSource = name.toStdString();
             record.oFaceInfo.strName = name.toStdString();
             face->SetRecord(record, 4);
             return static_cast<QWidget*>(face);
         }},
        {"side bar item", [](const QString& name, int) {
             auto* item = new SidebarItem;
             item->SetItem(name, QString());
             return static_cast<QWidget*>(item);
         }},
        {"update description", [](const QString& name, int) {
             auto* dlg = new CVersionDlg(nullptr);
             dlg->SetVersionInfo(1, name, CDeviceBean());
             return static_cast<QWidget*>(dlg);
         }},
        {"view pane", [](const QString&, int i) {
             auto* pane = new ViewConfigPane(nullptr);
             CViewRes res;
             // The pane is given an id and no name, so the text it shows has to come from the
             // device stored on the site.
             res.lChnId = (1LL << 32) | (i + 1);
             pane->SetRes(res);
             return static_cast<QWidget*>(pane);
         }},
        {"wall button", [](const QString& name, int) {
             CVideoWallInfo wall;
             wall.strName = name.toStdString();
             return static_cast<QWidget*>(new WallAddWallBtn(wall, false));
         }},
        {"LED list", [](const QString& name, int) {
             auto* list = new WallCtrlLed(nullptr);
             CVideoWallLEDBean led;
             led.lLedId = 1;
             led.strText = name.toStdString();
             list->SetLedList({led});
             return static_cast<QWidget*>(list);
         }},
    };
    return cases;
}

} // namespace

// Names from outside (users, devices, channels, files, alarms) are shown as
// they are in every widget that could render rich text. A new widget joins
// by one row of Cases().
class TestOutsideText : public QObject
{
    Q_OBJECT
private slots:
    // The admin login also gives the first "status bar user" row a session to log out of.
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("outside_text"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanupTestCase()
    {
        // The test never deletes the message box, as it is a shared instance, so it is released
        // here.
        MyMessagBox::DestroyInstance();
        QCOMPARE(TestEnv::FreshService(), 0);
    }

    void namesAreShownAsTheyAre_data()
    {
        QTest::addColumn<int>("widget");
        QTest::addColumn<int>("name");
        // The bound 3 must match the length of kNames, and each name needs its user and device on
        // the site.
        for (int w = 0; w < int(Cases().size()); ++w)
            for (int n = 0; n < 3; ++n)
                QTest::addRow("%s: %s", Cases()[w].szWidget, kNames[n]) << w << n;
    }
    void namesAreShownAsTheyAre()
    {
        QFETCH(int, widget);
        QFETCH(int, name);
        const QString text = QString::fromUtf8(kNames[name]);
        QWidget* built = Cases()[widget].build(text, name);
        // Deletes the widget on every way out, including the early return of a failed QVERIFY2.
        // The shared message box is left out, or the next row would use a deleted instance.
        std::unique_ptr<QWidget> owned(built == MyMessagBox::GetInstance() ? nullptr : built);
        const QStringList shown = ShownTexts(built);
        bool found = false;
        // Whatever mentions the name shows all of it, nothing read as markup.
        for (const QString& s : shown) {
            // "bob" is part of all three names and survives rendering, so a text reduced to a
            // plain "bob" is still picked up here and then fails the check below.
            if (!s.contains(QLatin1String("bob")))
                continue;
            // A label too narrow for it shows the start or end of it as it
            // is, around an ellipsis.
            const int dots = s.indexOf(QChar(0x2026));
            const QString head = s.left(std::max(dots, 0));
            const QString tail = s.mid(dots + 1);
            bool elided = dots >= 0 && (tail.isEmpty() || text.endsWith(tail));
            int shared = std::min(head.size(), text.size());
            // Looks for the longest start of the name that ends head. For "Delete <b>bob…" shared
            // falls from 10 to 6, matching "<b>bob".
            while (shared > 0 && !head.endsWith(text.left(shared)))
                --shared;
            // An empty head is accepted when the tail holds the name's end, as in "…bob</b>". A
            // rendered "bob…" fails for "<b>bob</b>": shared reaches 0 while head is not empty.
            elided = elided && (shared > 0 || (head.isEmpty() && !tail.isEmpty()));
            QVERIFY2(s.contains(text) || elided, qPrintable(QStringLiteral("shown as [%1]").arg(s)));
            found = true;
        }
        // A widget that shows the name nowhere fails too, and the message lists what was seen.
        QVERIFY2(found, qPrintable(shown.join(QLatin1String(" | "))));
    }

    void toolTipKeepsTheText()
    {
        // Qt reads tool tips as AutoText, so the prepared text must come back as the name after
        // that same reading.
        for (const char* name : kNames)
            QCOMPARE(Shown(PlainText::ToolTip(QString::fromUtf8(name)), Qt::AutoText), QString::fromUtf8(name));
        QCOMPARE(PlainText::ToolTip(QString()), QString());
    }

    // A name stored with a direction override (or in a right-to-left
    // script) is drawn inside an isolate: what is drawn after it in the same
    // text keeps its order and stays to its right.
    void namesAreIsolatedFromWhatFollows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isolated");
        QTest::newRow("plain") << QStringLiteral("A-Cam 02") << false;
        // Characters beyond ASCII are no reason for an isolate; Chinese runs left to right.
        QTest::newRow("Chinese") << QStringLiteral("大堂全景") << false;
        QTest::newRow("right-to-left override") << QStringLiteral("Gate\u202Eexe.gnp") << true;
        QTest::newRow("right-to-left embedding") << QStringLiteral("Gate\u202Bx") << true;
        // U+2067 opens an isolate that the name never closes with U+2069, so its effect would
        // reach into the text that follows.
        QTest::newRow("right-to-left isolate left open") << QStringLiteral("Gate\u2067x") << true;
        QTest::newRow("Hebrew") << QString::fromUtf8("\xD7\xA9\xD7\xA2\xD7\xA8 1") << true;
        QTest::newRow("Arabic") << QString::fromUtf8("\xD8\xA8\xD9\x88\xD8\xA7\xD8\xA8\xD8\xA9") << true;
    }
    void namesAreIsolatedFromWhatFollows()
    {
        QFETCH(QString, name);
        QFETCH(bool, isolated);
        const QString shown = PlainText::Isolated(name);
        // U+2068 takes the direction from the first strong character inside and U+2069 ends the
        // isolate. Names without right-to-left content must come back unchanged.
        QCOMPARE(shown, isolated ? QChar(0x2068) + name + QChar(0x2069) : name);

        // Starts with a colon, which has no direction of its own and would be drawn into a
        // right-to-left run next to it.
        const QString after = QStringLiteral(":camera offline");
        QTextLayout layout(shown + after, QApplication::font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough to keep everything on one line, so the x positions can be compared.
        line.setLineWidth(100000);
        layout.endLayout();
        qreal nameRight = 0;
        // Takes the maximum over all positions, because x does not grow with the index inside a
        // right-to-left run.
        for (int i = 0; i <= shown.size(); ++i)
            nameRight = std::max(nameRight, line.cursorToX(i));
        qreal previous = -1;
        for (int i = shown.size(); i <= shown.size() + after.size(); ++i) {
            const qreal x = line.cursorToX(i);
            // Each position after the name must lie at or beyond its right edge, with half a pixel
            // for rounding, and further right than the one before.
            QVERIFY2(x >= nameRight - 0.5 && x > previous, qPrintable(QStringLiteral("character %1 at %2").arg(i).arg(x)));
            previous = x;
        }
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file.
CORVANE_TEST(TestOutsideText)
#include "tst_outsidetext.moc"
