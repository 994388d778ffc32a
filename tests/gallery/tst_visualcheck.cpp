// The visual check: every screen of the gallery, built in the light and the
// dark skin and switched live into the other, must show no fault a user
// sees at a glance (visualcheck.h), and a live switch must leave every
// widget the size a fresh start in that skin gives it. A dialog the user can
// resize is checked once more in each skin at its smallest size. A page or dialog
// joins by becoming a gallery screen (gallery.h); nothing here changes.
//
// CTest runs the check in parts, each in its own process, so that each stays
// well inside its time limit: CORVANE_GALLERY_PART="k/n" checks every n-th
// screen from the k-th on (all of them when it is not set).
// CORVANE_GALLERY_LANG=Chs checks the screens in that language of lang/.

#include "gallery.h"
#include "visualcheck.h"

#include "testmain.h"
#include "xerrors.h"

#include "login/load_translator.h"

#include "ServiceManager.h"

#include <QtCore/QMutex>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

QMutex g_warningsLock;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

// Qt's own complaints while a screen is open (style sheets that do not
// parse, painting outside a paint event, layouts fighting) are faults too.
void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        // Platform remarks that say nothing about our screens; an X error
        // does (a window drawn into or focused that is gone or not shown).
        static const char* const kNoise[] = {"propagateSizeHints", "QXcbConnection", "XDG_RUNTIME_DIR", "QStandardPaths"};
        bool noise = false;
        for (const char* n : kNoise)
            noise = noise || text.contains(QLatin1String(n));
        noise = noise && !XErrors::IsReport(text);
        if (!noise) {
            QMutexLocker lock(&g_warningsLock);
            g_warnings << text;
        }
    }
    if (g_previous)
        g_previous(type, context, text);
}

// The screens of this part, from CORVANE_GALLERY_PART: every n-th screen
// from the k-th on. Screens of one kind stand together in the gallery and
// cost alike (the wall's pages are the heaviest), so dealing them out in
// turn keeps the parts close in time where consecutive runs did not.
struct Part
{
    size_t k = 0; // from 0
    size_t n = 1;
    bool Has(size_t index) const { return index % n == k; }
    bool IsFirst() const { return k == 0; }
};

Part ThisPart()
{
    Part part;
    const QStringList kn = qEnvironmentVariable("CORVANE_GALLERY_PART").split(QLatin1Char('/'));
    if (kn.size() != 2)
        return part;
    bool okK = false, okN = false;
    const int k = kn[0].toInt(&okK), n = kn[1].toInt(&okN);
    if (!okK || !okN || n < 1 || k < 1 || k > n)
        qFatal("CORVANE_GALLERY_PART must be k/n with 1 <= k <= n");
    part.k = size_t(k - 1);
    part.n = size_t(n);
    return part;
}

QStringList TakeWarnings()
{
    QMutexLocker lock(&g_warningsLock);
    QStringList out;
    out.swap(g_warnings);
    return out;
}

// Faults by text, with the skins and switches they were seen in.
class Faults
{
public:
    void Add(const QString& when, const QStringList& faults)
    {
        for (const QString& f : faults) {
            if (!m_seen.contains(f))
                m_order << f;
            if (!m_seen[f].contains(when))
                m_seen[f] << when;
        }
    }
    bool IsEmpty() const { return m_order.isEmpty(); }
    QString Text() const
    {
        QStringList lines;
        for (const QString& f : m_order)
            lines << QStringLiteral("%1   [%2]").arg(f, m_seen[f].join(QStringLiteral(", ")));
        return lines.join(QLatin1Char('\n'));
    }
    int Count() const { return m_order.size(); }

private:
    QStringList m_order;
    QMap<QString, QStringList> m_seen;
};

} // namespace

class TestVisualCheck : public QObject
{
    Q_OBJECT
private:
    static QStringList CheckOpen(const GalleryShot& shot)
    {
        QStringList faults = VisualCheck::Check(shot.window, qApp->styleSheet(), shot.allowClipped);
        faults << VisualCheck::CheckPlacement(Gallery::Host());
        if (!XErrors::Flush())
            faults << QStringLiteral("the X server did not answer");
        for (const QString& w : XErrors::WithoutOtherClients(TakeWarnings()))
            faults << QStringLiteral("Qt warning: ") + w;
        return faults;
    }

    // A dialog the user can resize must still show everything at the
    // smallest size it lets itself be made.
    static QStringList CheckSmallest(const GalleryShot& shot)
    {
        const QSize smallest = Gallery::SmallestSize(shot.window);
        if (!smallest.isValid())
            return {};
        // Shrunk about its centre, so that it still lies over its parent;
        // and back, as some windows outlive their screen (the login
        // dialog's choosers).
        const QRect before = shot.window->geometry();
        QRect small(QPoint(), smallest);
        small.moveCenter(before.center());
        shot.window->setGeometry(small);
        Gallery::Settle();
        const QStringList faults = CheckOpen(shot);
        shot.window->setGeometry(before);
        Gallery::Settle();
        return faults;
    }

private slots:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(CollectWarnings);
        VisualCheck::WatchCodeSizes();
        if (qEnvironmentVariableIsSet("CORVANE_GALLERY_LANG"))
            LoadTranslator(qEnvironmentVariable("CORVANE_GALLERY_LANG"));
        QVERIFY(Gallery::StartSite());
        TakeWarnings();
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        Gallery::Finish();
    }

    // The skins' own style sheets name only pictures that exist.
    void skinSheets()
    {
        if (!ThisPart().IsFirst())
            QSKIP("checked in the first part");
        QStringList faults;
        for (int theme : {0, 1}) {
            Gallery::SetSkin(theme);
            faults << VisualCheck::CheckSheetPictures(qApp->styleSheet(), Gallery::SkinName(theme));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void screens_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<Gallery::Screen> screens = Gallery::Screens();
        const Part part = ThisPart();
        for (size_t i = 0; i < screens.size(); ++i)
            if (part.Has(i))
                QTest::newRow(qPrintable(screens[i].name)) << int(i);
    }
    void screens()
    {
        QFETCH(int, index);
        const Gallery::Screen screen = Gallery::Screens()[size_t(index)];
        Faults faults;
        VisualCheck::Shapes fresh[2];
        // Each skin fresh, then each switched live into the other.
        for (int theme : {1, 0}) {
            Gallery::SetSkin(theme);
            TakeWarnings();
            GalleryShot shot = Gallery::Open(screen);
            QVERIFY2(shot.window, "the screen built no window");
            faults.Add(Gallery::SkinName(theme), CheckOpen(shot));
            fresh[theme] = VisualCheck::Sizes(shot.window);
            if (theme == 0) {
                for (int other : {1, 0}) {
                    Gallery::SetSkin(other);
                    const QString when = QStringLiteral("switched to %1").arg(Gallery::SkinName(other));
                    faults.Add(when, CheckOpen(shot));
                    faults.Add(when, VisualCheck::CompareSizes(fresh[other], VisualCheck::Sizes(shot.window)));
                }
            }
            // Last: a window made small and back may lay itself out anew.
            faults.Add(Gallery::SkinName(theme) + QStringLiteral(" at its smallest"), CheckSmallest(shot));
            Gallery::Close(shot);
        }
        if (!faults.IsEmpty())
            std::fprintf(stderr, "%s: %d fault(s):\n%s\n", qPrintable(screen.name), faults.Count(), qPrintable(faults.Text()));
        QVERIFY2(faults.IsEmpty(), qPrintable(QStringLiteral("%1 fault(s), listed above").arg(faults.Count())));
    }
};

CORVANE_TEST(TestVisualCheck)
#include "tst_visualcheck.moc"
