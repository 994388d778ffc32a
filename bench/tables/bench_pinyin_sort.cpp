// Sorting 10,000 rows by the pinyin of their names: ModelEx::sort beside
// std::stable_sort of the same texts with the same comparison, plus the
// reading table's load time and the cost of the adjacent-swap path.

#include "bench_tables.h"

#include "framework/pinyin_manager.h"

#include <QtCore/QFileInfo>

namespace {

// Names as sites have them: Chinese place and device names, Latin names with
// numbers, and many repeats.
QList<QStringList> MakeRows(int nRows)
{
    // Fixed seed: the same names on every run.
    QRandomGenerator rng(7);
    static const char* const latin[] = {"Camera", "cam", "Gate", "NVR", "Lobby", "door"};
    QList<QStringList> rows;
    rows.reserve(nRows);
    for (int i = 0; i < nRows; ++i) {
        QString name;
        // 0 gives a Latin name, 1 a Chinese one, 2 a Chinese one with a number from 0 to 63. The
        // Latin kind has only 6 * 500 = 3,000 possible names for about a third of 10,000 rows,
        // hence repeats.
        const int kind = int(rng.bounded(3));
        if (kind == 0) {
            name = QString::fromLatin1(latin[rng.bounded(6)]) + QLatin1Char(' ') + QString::number(rng.bounded(500));
        } else {
            // Two to five characters, drawn from U+4E00 to U+9FA4, since bounded() excludes its
            // limit.
            const int len = 2 + int(rng.bounded(4));
            for (int k = 0; k < len; ++k)
                name += QChar(ushort(0x4E00 + rng.bounded(0x51A5)));
            if (kind == 2)
                name += QString::number(rng.bounded(64));
        }
        rows << QStringList{QString(), name, QString::number(i)};
    }
    return rows;
}

} // namespace

// Times the table load first, then the model's sort against the reference in both orders, the
// swapping path and a bubble sort. The exit code reflects only whether the model's two paths gave
// the reference order, not how long they took.
int main(int argc, char** argv)
{
    Bench::PrepareProcess();
    QApplication app(argc, argv);

    const QString table = PinyinManager::DefaultTablePath();
    std::printf("Reading table: %s (%s)\n", qPrintable(table), QFileInfo::exists(table) ? "present" : "MISSING: code order");
    {
        QElapsedTimer t;
        t.start();
        // A separate instance, so the load is timed from its beginning. Both figures count from
        // the same start: the second includes the constructor.
        PinyinManager fresh(table);
        const double ctor = double(t.nsecsElapsed()) / 1e6;
        fresh.WaitLoaded();
        const double loaded = double(t.nsecsElapsed()) / 1e6;
        std::printf("Table load: GUI thread blocked %.2f ms; parsed on the worker in %.1f ms\n", ctor, loaded);
    }
    // The shared instance loads on its own. Waiting here keeps that load out of the sort timings
    // and keeps the order from changing between the reference and the measured sort.
    PinyinManager::GetInstance()->WaitLoaded();

    const QList<QStringList> rows = MakeRows(Bench::kRows);
    const QStringList keys = Bench::Column(rows, 1);
    TableViewEx view;
    Bench::Model model(&view, 3, true);
    view.setModel(&model);

    bool allEqual = true;
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const QStringList expected = Bench::StableSorted(keys, 0, order);
        QStringList baseline;
        const double base = MedianMs(
            7, [&] { baseline = keys; },
            [&] { baseline = Bench::StableSorted(baseline, 0, order); });
        const double mine = MedianMs(
            7, [&] { model.records = rows; }, [&] { model.sort(1, order); });
        // Both results are left over from the last timed run; only the name texts are compared.
        const bool equal = Bench::Column(model.records, 1) == expected && baseline == expected;
        allEqual = allEqual && equal;
        Bench::PrintRow(order == Qt::AscendingOrder ? "pinyin sort 10,000 rows, ascending"
                                                    : "pinyin sort 10,000 rows, descending",
                        mine, base);
    }

    // A model that still swaps in its changePos slot: same order, one signal
    // per inverted pair.
    {
        Bench::Model swapping(&view, 3, false);
        int swaps = 0;
        QObject::connect(&swapping, &ModelEx::changePos, [&swaps](int, int) { ++swaps; });
        // The count is zeroed with the rows, so the number printed is that of one sort and not the
        // sum of three.
        const double ms = MedianMs(
            3, [&] { swapping.records = rows; swaps = 0; }, [&] { swapping.sort(1); });
        const bool equal = Bench::Column(swapping.records, 1) == Bench::StableSorted(keys, 0, Qt::AscendingOrder);
        allEqual = allEqual && equal;
        std::printf("%-44s %9.2f ms   (%d changePos swaps)\n", "pinyin sort 10,000 rows, adjacent swaps", ms, swaps);
    }

    // The bubble sort of n(n-1)/2 comparisons, for scale, on fewer rows.
    for (int n : {1000, 2000}) {
        QList<QStringList> part = rows.mid(0, n);
        QElapsedTimer t;
        t.start();
        PinyinManager* pinyin = PinyinManager::GetInstance();
        // For 1,000 rows this makes 499,500 comparisons. Swapping only on a result above 0 leaves
        // equal names in their order.
        for (int i = 0; i < n - 1; ++i)
            for (int j = 0; j < n - 1 - i; ++j)
                if (pinyin->Compare(part[j][1], part[j + 1][1]) > 0)
                    part.swapItemsAt(j, j + 1);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // Scales by the square of the row ratio: 1,000 rows are a tenth of 10,000, so the time is
        // multiplied by 100; for 2,000 rows by 25.
        std::printf("%-44s %9.2f ms   (10,000 rows would take about %.0f ms)\n",
                    qPrintable(QStringLiteral("bubble sort %1 rows (keys only)").arg(n)), ms, ms * 100.0 * 100.0 / (n / 100.0) / (n / 100.0));
    }

    std::printf("Order equals the stable order: %s\n", allEqual ? "yes" : "NO");
    return allEqual ? 0 : 1;
}
