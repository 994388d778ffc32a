// The wall canvas at its largest: 36 x 36 screens (1296 bound outputs) with
// 64 windows of 64 panes each (4096 panes), edited locally. Measured: the
// time to build the scene, a full repaint of the canvas (1920 x 1080, every
// window and pane painted), and a window moved (the window and its 64 panes
// placed again), each beside the same steps on
// a small wall (2 x 2 screens, 4 one-pane windows) in the same run, and the
// longest single step on the GUI thread, of the build (the wall set, the
// scene loaded, each turn of the event loop that makes a further slice of
// windows, the events that follow, the first paint) and after it
// (goal: under 50 ms). The baseline: the same 64 windows of 64 panes as
// items of a plain QGraphicsScene (a framed rectangle each, a caption per
// window) built in one go and painted by a QGraphicsView of the same size.
// Run by hand: bench_wall_canvas [repeats]. BENCH_MARKS=1 prints each build
// step's start and end on CLOCK_MONOTONIC to stderr ("mark start end wall
// step"), for perf's samples of one step.

#include "../benchsite.h"
#include "../benchstats.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSimpleTextItem>
#include <QtWidgets/QGraphicsView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const int kUnits = 10080;

struct Figures
{
    double buildMs = 0;
    double repaintMs = 0;       // median of the repeats
    double moveMs = 0;          // median of the repeats
    double longestMs = 0;       // the longest single step after the build
    const char* longest = "";   // which step that was
    double buildStepMs = 0;     // the longest single step of the build
    const char* buildStep = ""; // which step that was
    int buildTurns = 0;         // turns of the event loop the build took after loading
};

CVideoWallInfo Wall(int nSide)
{
    CVideoWallInfo wall;
    wall.lWallId = 900;
    wall.nWallType = VIDEO_WALL_JN;
    wall.nColumns = wall.nRows = nSide;
    wall.nResolution = 20;
    for (int n = 1; n <= nSide * nSide; ++n)
        wall.mapBind[n].lOutputId = 1000 + n;
    return wall;
}

// nWindows windows of one layout side by side in a square.
CVideoWallScene Scene(int nSide, int nWindows, int nLayout)
{
    CVideoWallScene scene;
    const int perRow = static_cast<int>(std::ceil(std::sqrt(double(nWindows))));
    const int size = nSide * kUnits / perRow;
    for (int i = 0; i < nWindows; ++i) {
        CVideoWallSceneWndBean w;
        w.nWndId = -(i + 1);
        w.nWndNo = i + 1;
        w.nLayout = nLayout;
        w.nLayer = 10 + i;
        w.nLeft = (i % perRow) * size;
        w.nTop = (i / perRow) * size;
        w.nRight = w.nLeft + size - 1;
        w.nBottom = w.nTop + size - 1;
        scene.listWnd.push_back(w);
    }
    return scene;
}

Figures Measure(QApplication& app, int nSide, int nWindows, int nLayout, int nRepeats)
{
    Figures f;
    CADUCapability cap;
    cap.nOpenWndMode = 3;
    cap.nLayerSupport = cap.nOverlapSupport = 1;
    cap.nMaxWnd = 4096;
    WallScene canvas(true);
    canvas.SetOperateMode(WallScene::OperateLocal);
    canvas.resize(1920, 1080);
    canvas.show();
    app.processEvents();
    // Building is timed step by step: each step holds the GUI thread on its
    // own, the longest of them is what the user waits for at once.
    QElapsedTimer t;
    t.start();
    QElapsedTimer step;
    auto timed = [&step, &f, nSide, nWindows](const char* szStep, const std::function<void()>& work) {
        timespec a{}, b{};
        clock_gettime(CLOCK_MONOTONIC, &a);
        step.restart();
        work();
        const double ms = step.nsecsElapsed() / 1e6;
        clock_gettime(CLOCK_MONOTONIC, &b);
        // For a profile of one step (perf record -k CLOCK_MONOTONIC).
        if (getenv("BENCH_MARKS"))
            std::fprintf(stderr, "mark %ld.%09ld %ld.%09ld %dx%d/%d %s\n", a.tv_sec, a.tv_nsec, b.tv_sec, b.tv_nsec, nSide, nSide, nWindows,
                         szStep);
        if (ms > f.buildStepMs) {
            f.buildStepMs = ms;
            f.buildStep = szStep;
        }
    };
    timed("the wall set", [&] { canvas.SetWall(Wall(nSide), cap); });
    timed("the scene loaded", [&] { canvas.LoadScene(Scene(nSide, nWindows, nLayout)); });
    // A big scene is made in slices, one per turn of the event loop.
    int turns = 0;
    while (canvas.IsBuilding()) {
        timed("a turn of the build", [&] { app.processEvents(); });
        ++turns;
    }
    f.buildTurns = turns;
    timed("the events after the build", [&] { app.processEvents(); });

    // Painted into an image, so that every window and pane paints, whatever
    // part of the canvas the (offscreen) screen shows.
    QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    // The first paint polishes every widget: part of showing the scene.
    timed("the first paint", [&] { canvas.render(&target); });
    f.buildMs = t.nsecsElapsed() / 1e6;
    std::vector<double> repaints, moves;
    for (int i = 0; i < nRepeats; ++i) {
        t.restart();
        canvas.render(&target);
        repaints.push_back(t.nsecsElapsed() / 1e6);

        WallScreen* wnd = canvas.GetScreens().at(i % canvas.GetScreens().size());
        CVideoWallSceneWndInfo rec = wnd->GetWndRecord();
        const int step = (i % 2 ? -1 : 1) * 3000;
        rec.nLeft += step;
        rec.nRight += step;
        t.restart();
        canvas.ApplyScreenEdit(rec, true);
        app.processEvents();
        moves.push_back(t.nsecsElapsed() / 1e6);
    }
    f.repaintMs = Median(repaints);
    f.moveMs = Median(moves);
    const double repaintMax = *std::max_element(repaints.begin(), repaints.end());
    const double moveMax = *std::max_element(moves.begin(), moves.end());
    f.longestMs = std::max(repaintMax, moveMax);
    f.longest = repaintMax >= moveMax ? (repaints.front() == repaintMax ? "the first repaint" : "a repaint") : "a window moved";
    return f;
}

struct PlainFigures
{
    double buildMs = 0;   // the items made and the first paint, in one go
    double repaintMs = 0; // median of the repeats
};

// The baseline: nWindows windows of nPanes panes as rectangles of a plain
// scene, on a view of the canvas's size.
PlainFigures MeasurePlainScene(QApplication& app, int nWindows, int nPanes, int nRepeats)
{
    PlainFigures f;
    QGraphicsView view;
    view.resize(1920, 1080);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.show();
    app.processEvents();
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer t;
    t.start();
    QGraphicsScene scene;
    const int perRow = static_cast<int>(std::ceil(std::sqrt(double(nWindows))));
    const int panesPerRow = static_cast<int>(std::ceil(std::sqrt(double(nPanes))));
    const qreal size = 1080.0 / perRow, pane = size / panesPerRow;
    // Cosmetic pens: the scene's fast path for one-pixel lines.
    QPen frame(Qt::black);
    frame.setCosmetic(true);
    for (int w = 0; w < nWindows; ++w) {
        auto* window = scene.addRect(QRectF(0, 0, size, size), frame, QBrush(QColor(0x44, 0x44, 0x44)));
        window->setPos((w % perRow) * size, (w / perRow) * size);
        for (int p = 0; p < nPanes; ++p) {
            auto* item = new QGraphicsRectItem(QRectF(0, 0, pane, pane), window);
            item->setPos((p % panesPerRow) * pane, (p / panesPerRow) * pane);
            item->setPen(frame);
            item->setBrush(QColor(0x33, 0x33, 0x33));
        }
        auto* caption = new QGraphicsSimpleTextItem(QStringLiteral("%1").arg(w + 1), window);
        caption->setBrush(Qt::white);
    }
    view.setScene(&scene);
    view.setSceneRect(scene.itemsBoundingRect());
    auto paint = [&view, &target] {
        QPainter painter(&target);
        view.render(&painter);
    };
    paint();
    f.buildMs = t.nsecsElapsed() / 1e6;
    std::vector<double> repaints;
    for (int i = 0; i < nRepeats; ++i) {
        t.restart();
        paint();
        repaints.push_back(t.nsecsElapsed() / 1e6);
    }
    f.repaintMs = Median(repaints);
    view.setScene(nullptr);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    SimControl::Enable();
    SimControl::SetFastPasswordHashing(true);
    SimControl::Reset("default");
    if (CServiceManager::GetInstance()->StartupService() != 0) {
        std::fprintf(stderr, "service start failed\n");
        return 1;
    }

    const Figures small = Measure(app, 2, 4, VIDEO_LAYOUT_1, repeats);
    const Figures screens = Measure(app, 36, 1, VIDEO_LAYOUT_1, repeats);
    const Figures large = Measure(app, 36, 64, VIDEO_LAYOUT_64, repeats);
    const PlainFigures plain = MeasurePlainScene(app, 64, 64, repeats);
    std::printf("(36x36 screens with one one-pane window: repaint %.2f ms, move %.2f ms)\n", screens.repaintMs, screens.moveMs);
    std::printf("wall canvas             small (2x2, 4x1 panes)   large (36x36, 64x64 panes)   ratio\n");
    std::printf("build + show  [ms]      %10.2f               %10.2f                 %8.1f\n", small.buildMs, large.buildMs,
                large.buildMs / std::max(0.01, small.buildMs));
    std::printf("repaint       [ms]      %10.2f               %10.2f                 %8.1f\n", small.repaintMs, large.repaintMs,
                large.repaintMs / std::max(0.01, small.repaintMs));
    std::printf("window move   [ms]      %10.2f               %10.2f                 %8.1f\n", small.moveMs, large.moveMs,
                large.moveMs / std::max(0.01, small.moveMs));
    std::printf("baseline: a plain QGraphicsScene of the 64 x 64 panes: build + show %.2f ms, repaint %.2f ms;"
                " the canvas against it: build %.2f, repaint %.2f\n",
                plain.buildMs, plain.repaintMs, large.buildMs / std::max(0.01, plain.buildMs),
                large.repaintMs / std::max(0.01, plain.repaintMs));
    std::printf("longest step  [ms]      %10.2f               %10.2f   (goal < 50; the longest: %s)\n", small.longestMs, large.longestMs,
                large.longest);
    std::printf("longest build step [ms] %10.2f               %10.2f   (goal < 50; built over %d turns; the longest: %s)\n",
                small.buildStepMs, large.buildStepMs, large.buildTurns, large.buildStep);
    BENCH_REQUIRE(CServiceManager::GetInstance()->CleanupService());
    return 0;
}
