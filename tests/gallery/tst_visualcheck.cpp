// The visual check: every screen of the gallery, built in the light and the
// dark skin and switched live into the other, must show no fault a user
// sees at a glance (visualcheck.h), and a live switch must leave every
// widget the size a fresh start in that skin gives it. A dialog the user can
// resize is checked once more in each skin at its smallest size. A page or dialog
// joins by becoming a gallery screen (gallery.h); nothing here changes.
//
// CTest runs the check in parts, each in its own process, so that each stays
// well inside its time limit: CORVANE_GALLERY_PART="k/n" checks the k-th of
// n parts of about equal time (all screens when it is not set).
// CORVANE_GALLERY_LANG=Chs checks the screens in that language of lang/.

#include "gallery.h"
#include "visualcheck.h"

#include "testmain.h"
#include "xerrors.h"

#include "login/load_translator.h"

#include "ServiceManager.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

QMutex g_warningsLock;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

// Qt's own complaints (style sheets that do not parse, painting outside a
// paint event, layouts fighting, X errors) are faults too, every one of
// them: while a screen is open, while the skin changes and while the site
// and the first window are made.
void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&g_warningsLock);
        g_warnings << text;
    }
    if (g_previous)
        g_previous(type, context, text);
}

// The part to check, from CORVANE_GALLERY_PART.
struct Part
{
    size_t k = 0; // from 0
    size_t n = 1;
    bool IsFirst() const { return k == 0; }
};

// Seconds the dearer screens took to check (both skins, the switches, the
// smallest sizes; every screen in one process, on 2026-12-17); any other
// screen counts as a typical one. A few screens cost as much as twenty
// others, so every n-th screen made parts of 120 to 159 s; dealt from the
// dearest down, each to the part with the least so far, they come out
// within a few seconds of each other.
const std::pair<const char*, double> kDearScreens[] = {
    // clang-format off
    {"main_tabs", 44.6}, {"main_message_panel", 43.5}, {"play_area_64", 39.9}, {"auxiliary_window", 25.3},
    {"main_alarm_panel", 24.9}, {"main_home", 22.8}, {"main_menu_grid", 22.1}, {"playback_favourites", 13.8},
    {"fisheye_views", 12.2}, {"mixdetection_vehicle_search", 11.7}, {"playback_event_search", 11.2},
    {"mixdetection_person_search", 9.6}, {"people_counting_realtime", 9.3}, {"mixdetection_live_page", 8.8},
    {"face_alarm_records", 8.3}, {"people_counting_report", 8.2}, {"playback_lock_list", 8.1},
    {"playback_page", 7.8}, {"face_live_epidemic_view", 7.6}, {"face_live_page", 7.6},
    {"face_alarm_records_not_match", 7.2}, {"play_area", 7.1}, {"behavior_page", 6.7}, {"access_pass_records", 6.4},
    {"face_pass_records", 6.4}, {"access_library_pictures", 6.2}, {"face_library_pictures", 6.0},
    {"alarm_view", 6.0}, {"mixdetection_face_search", 5.9}, {"live_page", 5.8}, {"face_library_detection_off", 5.5},
    {"emap_playback", 5.5}, {"patrol_route_editor", 5.4}, {"access_live_page", 5.3}, {"pickers", 5.3},
    {"notification_file", 5.2}, {"playback_picture_list", 5.2}, {"playback_views", 5.2}, {"ptz_panel_on_dome", 4.8},
    {"playback_smart_search", 4.7}, {"playback_tag_list", 4.7}, {"door_inout_records", 4.6},
    {"door_group_editor", 4.5}, {"emap_page", 4.4}, {"vehicle_alarm_records", 4.3}, {"access_library_page", 4.1},
    {"vehicle_live_page", 4.1}, {"face_task_page", 4.0}, {"face_library_page", 4.0}, {"wall_page_playback", 3.7},
    {"mixdetection_search_details", 3.7}, {"vehicle_library_page", 3.7}, {"emap_edit_mode", 3.6},
    {"alarm_video_bar", 3.6}, {"video_windows", 3.5}, {"vehicle_passing_records", 3.5}, {"vehicle_task_page", 3.5},
    {"face_batch_add", 3.5}, {"wall_page_audio", 3.4}, {"emap_sub_map", 3.4}, {"multi_download_window", 3.4},
    {"live_view_editor", 3.3}, {"device_management_decoders", 3.3}, {"door_attendance_details", 3.2},
    {"audio_page", 3.1}, {"wall_page", 3.1}, {"paging_and_sidebar", 3.1}, {"device_management_groups", 3.1}
};
// clang-format on
const double kTypicalScreen = 1.6;

// The part (from 0) of every screen, the same in every process.
std::vector<size_t> DealParts(const std::vector<Gallery::Screen>& screens, size_t n)
{
    QHash<QString, double> dear;
    for (const auto& d : kDearScreens)
        dear.insert(QLatin1String(d.first), d.second);
    std::vector<double> cost(screens.size());
    for (size_t i = 0; i < screens.size(); ++i)
        cost[i] = dear.value(screens[i].name, kTypicalScreen);
    std::vector<size_t> order(screens.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cost[a] > cost[b]; });
    std::vector<double> load(n, 0.0);
    std::vector<size_t> part(screens.size(), 0);
    for (size_t i : order) {
        const size_t k = size_t(std::min_element(load.begin(), load.end()) - load.begin());
        part[i] = k;
        load[k] += cost[i];
    }
    return part;
}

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
        const QStringList warnings = XErrors::WithoutOtherClients(TakeWarnings());
        QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("Qt warnings while the site started:\n") + warnings.join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        Gallery::Finish();
        const QStringList warnings = XErrors::WithoutOtherClients(TakeWarnings());
        qInstallMessageHandler(g_previous);
        QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("Qt warnings as the site ended:\n") + warnings.join(QLatin1Char('\n'))));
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
            for (const QString& w : XErrors::WithoutOtherClients(TakeWarnings()))
                faults << QStringLiteral("Qt warning in the %1 skin: %2").arg(Gallery::SkinName(theme), w);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void screens_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<Gallery::Screen> screens = Gallery::Screens();
        const Part part = ThisPart();
        const std::vector<size_t> parts = DealParts(screens, part.n);
        for (size_t i = 0; i < screens.size(); ++i)
            if (parts[i] == part.k)
                QTest::newRow(qPrintable(screens[i].name)) << int(i);
    }
    void screens()
    {
        QFETCH(int, index);
        const Gallery::Screen screen = Gallery::Screens()[size_t(index)];
        Faults faults;
        VisualCheck::Shapes fresh[2];
        // Built fresh in each skin and switched live into the other, what a
        // user who starts in either skin sees: the dark window into the
        // white skin, the white one (built there) back into the dark, where
        // every screen starts and ends.
        const int kDark = 1, kWhite = 0;
        // The dark window in the white skin, before the white sizes are known.
        VisualCheck::Shapes darkSwitched;
        for (int theme : {kDark, kWhite}) {
            if (theme != Gallery::CurrentSkin())
                Gallery::SetSkin(theme);
            // What the skin's change or the last screen's close left.
            for (const QString& w : XErrors::WithoutOtherClients(TakeWarnings()))
                faults.Add(QStringLiteral("as the skin changed to %1").arg(Gallery::SkinName(theme)), {QStringLiteral("Qt warning: ") + w});
            GalleryShot shot = Gallery::Open(screen);
            QVERIFY2(shot.window, "the screen built no window");
            faults.Add(Gallery::SkinName(theme), CheckOpen(shot));
            faults.Add(Gallery::SkinName(theme), VisualCheck::CheckFirstFocus(shot.window));
            fresh[theme] = VisualCheck::Sizes(shot.window);
            const int other = 1 - theme;
            const QString when = QStringLiteral("switched to %1").arg(Gallery::SkinName(other));
            Gallery::SetSkin(other);
            faults.Add(when, CheckOpen(shot));
            if (theme == kDark) {
                darkSwitched = VisualCheck::Sizes(shot.window);
            } else {
                faults.Add(when, VisualCheck::CompareSizes(fresh[kDark], VisualCheck::Sizes(shot.window)));
                faults.Add(QStringLiteral("switched to %1").arg(Gallery::SkinName(kWhite)),
                           VisualCheck::CompareSizes(fresh[kWhite], darkSwitched));
            }
            // Last: a window made small and back may lay itself out anew.
            faults.Add(Gallery::SkinName(other) + QStringLiteral(" at its smallest, built ") + Gallery::SkinName(theme),
                       CheckSmallest(shot));
            Gallery::Close(shot);
            for (const QString& w : XErrors::WithoutOtherClients(TakeWarnings()))
                faults.Add(QStringLiteral("closed in %1").arg(Gallery::SkinName(other)), {QStringLiteral("Qt warning: ") + w});
        }
        if (!faults.IsEmpty())
            std::fprintf(stderr, "%s: %d fault(s):\n%s\n", qPrintable(screen.name), faults.Count(), qPrintable(faults.Text()));
        QVERIFY2(faults.IsEmpty(), qPrintable(QStringLiteral("%1 fault(s), listed above").arg(faults.Count())));
    }
};

CORVANE_TEST(TestVisualCheck)
#include "tst_visualcheck.moc"
