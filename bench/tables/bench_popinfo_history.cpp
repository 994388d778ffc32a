// The notification history at 10,000 messages: the cost of recording one
// more message (a model reset, the kept filter and the kept sort), plain and
// after a header press, beside prepending to a plain list.

#include "bench_tables.h"

#include "framework/msgmodel.h"
#include "widgets/pop_info.h"
#include "framework/popinfolist.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QHeaderView>

int main(int argc, char** argv)
{
    Bench::PrepareProcess();
    QTemporaryDir data;
    qputenv("CORVANE_DATA_DIR", data.path().toUtf8());
    QApplication app(argc, argv);

    PopInfoList list;
    list.resize(800, 600);
    list.show();
    QList<PopMsg> messages;
    for (int i = 0; i < Bench::kRows; ++i)
        messages << PopMsg(i % 4, QStringLiteral("Device %1 went offline").arg(i));

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < Bench::kRows; ++i)
        list.OnShowMsg(messages[i]);
    const double fill = double(t.nsecsElapsed()) / 1e6;
    std::printf("recording 10,000 messages one by one: %.1f ms in all, %.3f ms each on average\n", fill, fill / Bench::kRows);

    QList<PopMsg> plainList = messages;
    PopMsg extra(MSG_KIND_INFO, QStringLiteral("one more"));
    const double plain = MedianMs(
        15, [] {}, [&] { plainList.prepend(extra); });
    const double one = MedianMs(
        15, [] {}, [&] { list.OnShowMsg(extra); });
    std::printf("one more message at 10,000: %.3f ms (prepending to a plain list: %.4f ms)\n", one, plain);

    // After a header press the refresh also sorts (and keeps the order).
    list.Model()->sort(2, Qt::AscendingOrder);
    const double sorted = MedianMs(
        15, [] {}, [&] { list.OnShowMsg(extra); });
    std::printf("one more message at 10,000 after a header press: %.3f ms\n", sorted);
    return 0;
}
