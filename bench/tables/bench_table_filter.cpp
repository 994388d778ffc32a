// Filtering 10,000 rows of five columns: ModelEx::SetFilterText (reading
// every cell through the model and hiding rows of the view) beside a plain
// loop over the same cell texts with the same case-insensitive match.

#include "bench_tables.h"

int main(int argc, char** argv)
{
    Bench::PrepareProcess();
    QApplication app(argc, argv);

    QRandomGenerator rng(5);
    QList<QStringList> rows;
    for (int i = 0; i < Bench::kRows; ++i)
        rows << QStringList{QString(), QStringLiteral("Camera %1").arg(rng.bounded(2000)),
                            QStringLiteral("192.168.%1.%2").arg(rng.bounded(256)).arg(rng.bounded(256)),
                            rng.bounded(2) ? QStringLiteral("Online") : QStringLiteral("Offline"),
                            QStringLiteral("Hall %1").arg(i % 97)};
    TableViewEx view;
    Bench::Model model(&view, 5, true);
    view.setModel(&model);
    model.records = rows;
    model.RefreshAll();
    view.resize(800, 600);
    view.show(); // a shown view repaints, as on a page

    std::vector<char> visible(size_t(rows.size()));
    auto plain = [&](const QString& text) {
        for (int r = 0; r < rows.size(); ++r) {
            bool match = text.isEmpty();
            const QStringList& cells = rows.at(r);
            for (int c = 0; c < cells.size() && !match; ++c)
                match = cells.at(c).contains(text, Qt::CaseInsensitive);
            visible[size_t(r)] = match;
        }
    };

    bool allEqual = true;
    // Each filter starts from everything shown, as when a user types it.
    for (const char* text : {"camera 1", "offline", "hall 9", "zzz", ""}) {
        const QString filter = QString::fromLatin1(text);
        const double base = MedianMs(
            15, [] {}, [&] { plain(filter); });
        const double mine = MedianMs(
            15, [&] { model.SetFilterText(QString()); }, [&] { model.SetFilterText(filter); });
        int shown = 0;
        for (int r = 0; r < rows.size(); ++r) {
            shown += view.isRowHidden(r) ? 0 : 1;
            allEqual = allEqual && (view.isRowHidden(r) != bool(visible[size_t(r)]));
        }
        Bench::PrintRow(qPrintable(QStringLiteral("filter \"%1\" (%2 rows shown)").arg(filter).arg(shown)), mine, base);
    }
    std::printf("Rows shown equal the plain loop: %s\n", allEqual ? "yes" : "NO");
    return allEqual ? 0 : 1;
}
