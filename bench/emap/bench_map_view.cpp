// A map with 500 hot spots (cameras of the site spread over the campus
// plan): the time of each frame while the map view zooms step by step and
// pans, a frame being the change and the repaint it causes, beside a plain
// QGraphicsView with the same picture and 500 pixmap items doing the same
// (the baseline), in the same run. Median and worst frame of each; one
// 60 Hz frame is 16.7 ms. Run by hand: bench_map_view [rounds].

#include "../benchsite.h"
#include "core/Store.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsPixmapItem>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

const int kHotSpots = 500;
const int kViewWidth = 1280;
const int kViewHeight = 760;

// Adds the hot spots to the root map: the site's cameras, again and again,
// on a grid over the picture.
bool AddHotSpots(long long lMap, int nWidth, int nHeight)
{
    return Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt chn(db, "SELECT id, name FROM channels WHERE kind=0 ORDER BY id");
        std::vector<std::pair<long long, std::string>> cameras;
        while (chn.Step())
            cameras.emplace_back(chn.Int64(0), chn.Text(1));
        if (cameras.empty())
            return 1;
        const int columns = 25;
        for (int i = 0; i < kHotSpots; ++i) {
            const auto& cam = cameras[static_cast<size_t>(i) % cameras.size()];
            Svc::Stmt add(db, "INSERT INTO map_elements(map_id, kind, name, link_id, pos_x, pos_y, color, chn_type)"
                              " VALUES(?1, 0, ?2, ?3, ?4, ?5, ?6, 0)");
            // clang-format off
            add.Bind(1, lMap).Bind(2, cam.second).Bind(3, cam.first)
                .Bind(4, -nWidth / 2 + 30 + (i % columns) * (nWidth - 60) / columns)
                .Bind(5, -nHeight / 2 + 30 + (i / columns) * (nHeight - 60) / (kHotSpots / columns)).Bind(6, i % 7);
            // clang-format on
            if (!add.Exec())
                return 1;
        }
        return 0;
    }) == 0;
}

struct Frames
{
    double median = 0;
    double worst = 0;
    int over = 0;
    int count = 0;
};

// Times nFrames frames: each runs step(frame) and repaints the viewport.
Frames Measure(QGraphicsView& view, int nFrames, const std::function<void(int)>& step)
{
    std::vector<double> times;
    for (int f = 0; f < nFrames; ++f) {
        QElapsedTimer clock;
        clock.start();
        step(f);
        view.viewport()->repaint();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    Frames out;
    out.count = static_cast<int>(times.size());
    for (double t : times)
        out.over += t >= 1000.0 / 60;
    std::sort(times.begin(), times.end());
    out.median = times[times.size() / 2];
    out.worst = times.back();
    return out;
}

void Print(const char* szWhat, const Frames& map, const Frames& plain)
{
    std::printf("%-6s map view (%d hot spots): median %6.2f ms, worst %6.2f ms, %d of %d frames over 16.7 ms   "
                "plain view (%d pixmap items): median %6.2f ms, worst %6.2f ms   median ratio %.1f\n",
                szWhat, kHotSpots, map.median, map.worst, map.over, map.count, kHotSpots, plain.median, plain.worst,
                plain.median > 0 ? map.median / plain.median : 0.0);
}

// The zoom values of the steps: in and out between 360 and 450, as a wheel
// turned to and fro.
int ZoomAt(int nFrame)
{
    const int phase = nFrame % 30;
    return phase < 15 ? 360 + phase * 6 : 450 - (phase - 15) * 6;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 4;
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    std::list<CEmapPointBean> roots;
    BENCH_REQUIRE(svc->EmapGetHotZone(0, roots));
    CEmapPic pic;
    if (roots.empty() || svc->PicGetElement(roots.front().lLinkId, pic) != 0) {
        std::fprintf(stderr, "the site has no map\n");
        return 1;
    }
    const QPixmap picture(pic.strLocalFileName);
    if (!AddHotSpots(roots.front().lId, picture.width(), picture.height())) {
        std::fprintf(stderr, "hot spots could not be stored\n");
        return 1;
    }

    MapWidget map(nullptr);
    map.resize(kViewWidth, kViewHeight);
    map.show();
    map.LoadRootMap();
    map.SetReviewMode(true);
    // The picture is decoded on a worker: frames are timed with it drawn.
    QElapsedTimer decoding;
    decoding.start();
    while (!map.IsPictureShown() && decoding.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!map.IsPictureShown()) {
        std::fprintf(stderr, "the map picture was not shown\n");
        return 1;
    }
    QApplication::processEvents();

    // The baseline: the same picture as the background's stand-in,
    // 500 pixmap items keeping their size on screen.
    QGraphicsScene scene;
    scene.setSceneRect(-picture.width() / 2.0, -picture.height() / 2.0, picture.width(), picture.height());
    scene.addPixmap(picture)->setPos(scene.sceneRect().topLeft());
    const QPixmap icon(QStringLiteral(":/piccommon/minibtn/hot_point.png"));
    for (MapGraphicsItem* item : map.Items()) {
        QGraphicsPixmapItem* p = scene.addPixmap(icon);
        p->setPos(item->pos());
        p->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    }
    QGraphicsView plain(&scene);
    plain.resize(kViewWidth, kViewHeight);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.show();
    QApplication::processEvents();
    std::printf("map items: %d\n", static_cast<int>(map.Items().size()));

    const int frames = 30 * rounds;
    double plainZoom = 400;
    const Frames zoomMap = Measure(map, frames, [&](int f) { map.ZoomSlider()->setValue(ZoomAt(f)); });
    const Frames zoomPlain = Measure(plain, frames, [&](int f) {
        const double factor = std::pow(1.02, ZoomAt(f) - plainZoom);
        plain.scale(factor, factor);
        plainZoom = ZoomAt(f);
    });
    Print("zoom", zoomMap, zoomPlain);

    map.ZoomSlider()->setValue(440);
    const double factor = std::pow(1.02, 440 - plainZoom);
    plain.scale(factor, factor);
    auto panTo = [](QGraphicsView& view, int f) {
        QScrollBar* h = view.horizontalScrollBar();
        QScrollBar* v = view.verticalScrollBar();
        const double t = (f % 60) / 59.0;
        h->setValue(h->minimum() + static_cast<int>((h->maximum() - h->minimum()) * t));
        v->setValue(v->minimum() + static_cast<int>((v->maximum() - v->minimum()) * (1 - t)));
    };
    const Frames panMap = Measure(map, frames, [&](int f) { panTo(map, f); });
    const Frames panPlain = Measure(plain, frames, [&](int f) { panTo(plain, f); });
    Print("pan", panMap, panPlain);
    SimControl::Reset("default");
    return 0;
}
