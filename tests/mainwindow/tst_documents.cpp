/*
 * Checks that the PDF files stand beside the program with enough pages, and that the help slots of
 * FrameTitle open the right one or post a notice when no viewer is installed. The expected manuals
 * are derived from the language catalogues found in the lang folder. For the help rows the
 * language is written to configuration 901, a desktop fixture records the opened addresses, and
 * m_posted collects the notices. The notice window is made anew around each test, so init has to
 * connect to it again.
 */
#include "testcodes.h"
#include "desktopfixture.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "mainwindow/frametitle.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopedPointer>
#include <QtTest/QtTest>

// The documents beside the program (made at build time) and the help
// menu's entries that open them.
class TestHelpDocuments : public QObject
{
    Q_OBJECT
private:
    // Stands in for the main window that PopInfo needs; it lives through the whole run, while
    // PopInfo does not.
    QScopedPointer<QWidget> m_main;

    // Ends in a slash, so a file name can be appended directly.
    static QString Module() { return QDir(CCommonUtil::GetModulePath()).absolutePath() + QLatin1Char('/'); }

    QStringList m_posted; // notifications shown since init

    // Page objects ("/Type /Page", not "/Type /Pages") of a PDF as QPdfWriter writes it.
    static int Pages(const QByteArray& pdf)
    {
        // "/Type /Page" is 11 characters long, so the character at offset 11 tells a page from the
        // page tree: "/Type /Pages" followed by two "/Type /Page" objects counts 2.
        int pages = 0;
        for (int at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
            if (pdf.mid(at + 11, 1) != "s")
                ++pages;
        return pages;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_main.reset(new QWidget);
        m_main->resize(800, 600);
    }
    void init()
    {
        m_posted.clear();
        // cleanup destroys the PopInfo instance, and the window and the connection set on it go
        // too; both are set again here.
        PopInfo::GetInstance()->pMainFrame = m_main.data();
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_posted << msg.strText; });
    }
    void cleanup()
    {
        PopInfo::DestroyInstance();
        // The help rows change the language, so English is put back for the next test.
        // SetSysConfig takes a pointer, hence the named string.
        std::string code = "En";
        SVC_VERIFY(CServiceManager::GetInstance()->SetSysConfig(901, &code));
    }

    // A manual for every shipped language, and the licences.
    void documentsAreShipped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minPages");
        const QStringList catalogues = QDir(Module() + QStringLiteral("lang")).entryList({QStringLiteral("lang_*.qm")});
        // Without this an empty or missing lang folder would leave just the licences row, and the
        // test would pass with no manual checked.
        QVERIFY(catalogues.size() >= 2);
        for (const QString& qm : catalogues) {
            // Cuts off "lang_" (5 characters) and ".qm" (3): lang_Chs.qm has 11 characters, so 3
            // are taken from position 5, giving Chs.
            const QString code = qm.mid(5, qm.size() - 8);
            QTest::newRow(qPrintable(code)) << QStringLiteral("User_Manual_%1.pdf").arg(code) << 3;
        }
        // Qt's terms alone fill dozens of pages.
        QTest::newRow("licences") << QStringLiteral("Open Source Software Licenses.pdf") << 40;
    }
    void documentsAreShipped()
    {
        QFETCH(QString, file);
        QFETCH(int, minPages);
        QFile pdf(Module() + file);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
        const QByteArray content = pdf.readAll();
        QVERIFY(content.startsWith("%PDF-"));
        QVERIFY2(Pages(content) >= minPages, qPrintable(QString::number(Pages(content))));
    }

    void helpOpensTheDocument_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<QString>("opened"); // empty: nothing opened
        QTest::addColumn<QString>("message");
        QTest::newRow("English manual") << "En"
                                        << "userManual_slots" << true << "User_Manual_En.pdf" << QString();
        QTest::newRow("Chinese manual") << "Chs"
                                        << "userManual_slots" << true << "User_Manual_Chs.pdf" << QString();
        QTest::newRow("language without a manual")
            << "Fr"
            << "userManual_slots" << true << "User_Manual_En.pdf" << QString();
        QTest::newRow("licences") << "En"
                                  << "licenceDlg_slots" << true << "Open Source Software Licenses.pdf" << QString();
        QTest::newRow("manual without a viewer")
            << "En"
            << "userManual_slots" << false << QString()
            << QStringLiteral("No PDF viewer is installed. Install one to read User_Manual_En.pdf.");
        QTest::newRow("licences without a viewer")
            << "En"
            << "licenceDlg_slots" << false << QString()
            << QStringLiteral("No PDF viewer is installed. Install one to read Open Source Software Licenses.pdf.");
    }
    void helpOpensTheDocument()
    {
        QFETCH(QString, language);
        QFETCH(QString, action);
        QFETCH(bool, viewer);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        std::string code = language.toStdString();
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(901, &code), 0);
        // Made anew for each row, so the list of opened documents starts empty. Without
        // InstallPdfViewer the slot has to take the way of the notice.
        DesktopFixture desktop;
        if (viewer)
            QVERIFY(desktop.InstallPdfViewer());
        FrameTitle title;
        // The slot is called by name; if FrameTitle has no slot of that name, invokeMethod answers
        // false and the row fails.
        QVERIFY(QMetaObject::invokeMethod(&title, action.toLatin1().constData()));
        if (opened.isEmpty())
            QVERIFY(desktop.opened.isEmpty());
        else
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(Module() + opened)});
        // The whole list is compared, so a notice beside an opened document fails as well as a
        // missing one.
        QCOMPARE(m_posted, message.isEmpty() ? QStringList() : QStringList{message});
    }
};

CORVANE_TEST(TestHelpDocuments)
#include "tst_documents.moc"
