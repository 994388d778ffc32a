// Sorting 10,000 rows by IPv4 address: ModelEx::sort beside std::stable_sort
// of the same texts with the same comparison.

#include "bench_tables.h"

// Sorts the same rows with the model and the same texts with the plain stable sort, in both
// orders, and exits with 1 if either result differs from the reference, so a fast but wrong sort
// fails the run.
int main(int argc, char** argv)
{
    Bench::PrepareProcess();
    QApplication app(argc, argv);

    // The fixed seed gives the same addresses on every run, which keeps timings comparable.
    QRandomGenerator rng(11);
    QList<QStringList> rows;
    for (int i = 0; i < Bench::kRows; ++i) {
        // Several devices per address (NVR channels), so equal keys are common.
        const QString ip = QStringLiteral("%1.%2.%3.%4")
                               .arg(rng.bounded(3) == 0 ? 10 : 192)
                               .arg(rng.bounded(256))
                               .arg(rng.bounded(8))
                               .arg(1 + rng.bounded(254));
        rows << QStringList{QString(), QStringLiteral("Device %1").arg(i), ip};
    }
    const QStringList keys = Bench::Column(rows, 2);
    TableViewEx view;
    Bench::Model model(&view, 3, true);
    // Must match the type given to StableSorted below, or the two sides would order by different
    // comparisons.
    model.SetType(2, ModelEx::SortIpv4);
    view.setModel(&model);

    bool allEqual = true;
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const QStringList expected = Bench::StableSorted(keys, ModelEx::SortIpv4, order);
        QStringList baseline;
        // The first lambda puts the unsorted texts back, so the timed one does not sort a list
        // already in order.
        const double base = MedianMs(
            5, [&] { baseline = keys; }, [&] { baseline = Bench::StableSorted(baseline, ModelEx::SortIpv4, order); });
        const double mine = MedianMs(
            5, [&] { model.records = rows; }, [&] { model.sort(2, order); });
        allEqual = allEqual && Bench::Column(model.records, 2) == expected && baseline == expected;
        Bench::PrintRow(order == Qt::AscendingOrder ? "IPv4 sort 10,000 rows, ascending" : "IPv4 sort 10,000 rows, descending",
                        mine, base);
    }
    std::printf("Order equals the stable order: %s\n", allEqual ? "yes" : "NO");
    return allEqual ? 0 : 1;
}
