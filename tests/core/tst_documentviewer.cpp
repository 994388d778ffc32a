/*
 * Each test lays out a small desktop of entry files and association lists through a
 * DesktopFixture, then asks DocumentViewer what it finds there. The fixture also records the URLs
 * handed to the desktop in its opened list, so a test can tell a refused document from an opened
 * one. Qt Test runs init and cleanup around every data row, so no row sees the files of another.
 */
#include "desktopfixture.h"
#include "testmain.h"

#include "core/document_viewer.h"

#include <QtCore/QScopedPointer>
#include <QtTest/QtTest>

// Finding the desktop's PDF viewer and opening a document with it.
class TestDocumentViewer : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<DesktopFixture> m_desktop;

private slots:
    void init() { m_desktop.reset(new DesktopFixture); }
    // Dropped here and not left to the next init, where reset would build the new fixture before
    // deleting the old one.
    void cleanup() { m_desktop.reset(); }

    void viewersAreFound_data()
    {
        QTest::addColumn<QStringList>("files"); // "path=content"
        QTest::addColumn<QStringList>("viewers");
        // Ends in a newline, so a row can append further keys such as MimeType to the same group.
        const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nExec=v %f\n");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("system entry for PDF")
            << QStringList{"sys2/applications/evince.desktop=" + entry + "MimeType=image/tiff;application/pdf;\n"}
            << QStringList{"evince.desktop"};
        // The viewer is expected by its bare file name, without the kde folder, and the type list
        // counts without a closing semicolon too.
        QTest::newRow("user entry in a subfolder")
            << QStringList{"home/applications/kde/okular.desktop=" + entry + "MimeType=application/pdf\n"}
            << QStringList{"okular.desktop"};
        // application/pdfx begins with the wanted type, so a plain substring search would wrongly
        // take this entry.
        QTest::newRow("entry for other types")
            << QStringList{"sys1/applications/gimp.desktop=" + entry + "MimeType=image/png;application/pdfx;\n"}
            << QStringList();
        QTest::newRow("hidden entry")
            << QStringList{"sys1/applications/old.desktop=" + entry + "Hidden=true\nMimeType=application/pdf;\n"}
            << QStringList();
        QTest::newRow("association to an entry")
            << QStringList{"sys1/applications/browser.desktop=" + entry + "MimeType=text/html;\n",
                           "config/mimeapps.list=[Default Applications]\napplication/pdf=browser.desktop;\n"}
            << QStringList{"browser.desktop"};
        // No row file provides gone.desktop, so the association alone must not count as a viewer.
        QTest::newRow("association to a missing entry")
            << QStringList{"etc/mimeapps.list=[Added Associations]\napplication/pdf=gone.desktop;\n"} << QStringList();
        QTest::newRow("association in another group")
            << QStringList{"sys1/applications/browser.desktop=" + entry,
                           "config/mimeapps.list=[Removed Associations]\napplication/pdf=browser.desktop;\n"}
            << QStringList();
    }
    void viewersAreFound()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, viewers);
        // Only the first equals sign separates path from content. In
        // "config/mimeapps.list=[Default Applications]\napplication/pdf=browser.desktop;" the path
        // is config/mimeapps.list, and the later sign stays in the content.
        for (const QString& file : files)
            QVERIFY(m_desktop->Write(file.section(QLatin1Char('='), 0, 0), file.section(QLatin1Char('='), 1).toUtf8()));
        QCOMPARE(DocumentViewer::PdfViewers(), viewers);
    }

    // Whether the desktop has a program for a downloaded clip or its folder:
    // by the file's type or one it derives from.
    void canOpenByTheFilesType()
    {
        QVERIFY(m_desktop->InstallMimeTypes());
        // The content is no real video, so the type has to come from the file name.
        QVERIFY(m_desktop->Write(QStringLiteral("dl/clip.mp4"), "x"));
        const QString clip = m_desktop->Dir(QStringLiteral("dl/clip.mp4"));
        const QString folder = m_desktop->Dir(QStringLiteral("dl"));
        QVERIFY(!DocumentViewer::CanOpen(clip));
        QVERIFY(!DocumentViewer::CanOpen(folder));
        const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nExec=p %f\n");
        QVERIFY(m_desktop->Write(QStringLiteral("sys2/applications/player.desktop"), (entry + "MimeType=video/mp4;\n").toUtf8()));
        // The same question got a no before the entry was written, so an answer kept from the
        // first call would fail here. The folder still has no program, as video/mp4 says nothing
        // about inode/directory.
        QVERIFY(DocumentViewer::CanOpen(clip));
        QVERIFY(!DocumentViewer::CanOpen(folder));
        QVERIFY(m_desktop->Write(QStringLiteral("home/applications/files.desktop"), (entry + "MimeType=inode/directory;\n").toUtf8()));
        QVERIFY(DocumentViewer::CanOpen(folder));
    }

    void openSaysWhatWentWrong()
    {
        QVERIFY(m_desktop->Write(QStringLiteral("doc/manual.pdf"), "%PDF-1.4\n"));
        const QString pdf = m_desktop->Dir(QStringLiteral("doc/manual.pdf"));
        // Without a viewer nothing is handed to the desktop.
        QCOMPARE(DocumentViewer::Open(pdf), DocumentViewer::Result::NoViewer);
        QVERIFY(m_desktop->opened.isEmpty());

        // Installed before the next checks, so that NoFile can only be due to the path: one names
        // nothing, the other a folder.
        QVERIFY(m_desktop->InstallPdfViewer());
        QCOMPARE(DocumentViewer::Open(m_desktop->Dir(QStringLiteral("doc/missing.pdf"))), DocumentViewer::Result::NoFile);
        QCOMPARE(DocumentViewer::Open(m_desktop->Dir(QStringLiteral("doc"))), DocumentViewer::Result::NoFile);
        QVERIFY(m_desktop->opened.isEmpty());
        QCOMPARE(DocumentViewer::Open(pdf), DocumentViewer::Result::Opened);
        // Comparing the whole list also shows that the document was handed over once, as a local
        // file URL.
        QCOMPARE(m_desktop->opened, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    }
};

CORVANE_TEST(TestDocumentViewer)
#include "tst_documentviewer.moc"
