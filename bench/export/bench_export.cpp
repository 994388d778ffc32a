// Exporting records to CSV through the export thread base (200 records per
// query, the shared CSV writer) beside a plain QFile loop writing the same
// values joined by "," in the same run. Prints times and peak memory.
//
//   bench_export [records]     (default 100000)

#include "../benchstats.h"
#include "framework/superexportthread.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// One synthetic alarm record: what a page of the service would return.
QStringList Record(quint32 n)
{
    // Every value follows from n alone, so both writers get identical rows. For n = 31 the time is
    // 2024/03/04 07:31:37 (1 + 31 % 28 = 4, 31 % 24 = 7, 217 % 60 = 37) and the source is "NVR-31
    // Camera 16". The remark of every tenth record holds a comma, which the plain loop writes
    // unquoted.
    return {QStringLiteral("2024/03/%1 %2:%3:%4")
                .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                .arg(n % 24, 2, 10, QLatin1Char('0'))
                .arg(n % 60, 2, 10, QLatin1Char('0'))
                .arg((n * 7) % 60, 2, 10, QLatin1Char('0')),
            QStringLiteral("NVR-%1 Camera %2").arg(n % 97).arg(n % 16 + 1),
            QStringLiteral("Motion Detection"),
            QStringLiteral("High"),
            (n % 3) ? QStringLiteral("Acknowledged") : QStringLiteral("Unacknowledged"),
            QStringLiteral("operator%1").arg(n % 5),
            QStringLiteral("2024/03/%1 12:00:00").arg(1 + n % 28, 2, 10, QLatin1Char('0')),
            (n % 10 == 0) ? QStringLiteral("checked, all clear") : QStringLiteral("ok")};
}

// The order matches the eight values of Record(); a column added here needs its value there.
const QStringList kHeader = {"Alarm Time", "Alarm Source", "Alarm Type", "Alarm Level",
                             "Alarm Status", "Acknowledged By", "Acknowledged At", "Remarks"};

// Feeds records made in memory to the paged export, so no real query time enters the figure.
// nRecords and strFile must be set before start().
class BenchExport : public SuperExportThread
{
public:
    quint32 nRecords = 0;
    // Stays -1 until the finished signal brings a result.
    int nResult = -1;

protected:
    void DoExport() override
    {
        PagedExport job;
        job.listHeader = kHeader;
        // The same page size as the step in RunPlain; change both together.
        job.nPerQuery = 200;
        job.strPageFailLog = QStringLiteral("get alarm record fail [startNum:%1][per page:%2]");
        job.fnCount = [this](quint32& total) {
            total = nRecords;
            return 0;
        };
        job.fnPage = [this](quint32 start, quint32 count) {
            // A page of records as the service hands it over.
            QList<QStringList> page;
            // The second bound cuts the last page short: with 2050 records, start 2000 and count
            // 200 give 50 rows.
            for (quint32 i = start; i < start + count && i < nRecords; ++i)
                page << Record(i);
            for (const QStringList& row : page) {
                if (!WriteRow(row))
                    break;
            }
            return 0;
        };
        RunPagedExport(job);
    }
};

// Samples the resident set every millisecond while a run goes on; the
// peak over the run minus the use before it is what the run needed.
class RssSampler
{
public:
    // m_nBefore is declared ahead of m_nPeak and so is initialised first; the thread starts in the
    // body, once all members exist.
    RssSampler() : m_nBefore(StatusKb("VmRSS:")), m_nPeak(m_nBefore)
    {
        m_thread = std::thread([this] {
            while (!m_bStop.load()) {
                // Load and store are separate steps, which is enough because only this thread
                // writes the peak until Stop() has joined it.
                m_nPeak = std::max(m_nPeak.load(), StatusKb("VmRSS:"));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    // Must be called exactly once per sampler: destroying a thread that is still joinable ends the
    // program, and a second join throws.
    long Stop()
    {
        m_bStop = true;
        m_thread.join();
        // A last sample covers a run too short for the thread to have caught its final size.
        m_nPeak = std::max(m_nPeak.load(), StatusKb("VmRSS:"));
        return m_nPeak - m_nBefore;
    }

private:
    long m_nBefore;
    std::atomic<long> m_nPeak;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

struct Figures
{
    double ms = 0;
    long peakGrowthKb = 0;
    qint64 bytes = 0;
};

Figures RunExport(const QString& path, quint32 records)
{
    BenchExport thread;
    // The direct connection runs the lambda in the emitting thread. A queued one would wait for an
    // event loop, which this function never runs, and nResult would still be -1 after wait().
    QObject::connect(
        &thread, &SuperExportThread::sig_exprotfinished, &thread,
        [&thread](const QString&, const QString&, const QString&, int result) { thread.nResult = result; },
        Qt::DirectConnection);
    thread.nRecords = records;
    thread.strFile = path;
    thread.nTotal = 0xFFFFFFFF;
    // Created before the timer starts, so that starting the sampling thread is not timed.
    RssSampler sampler;
    QElapsedTimer timer;
    timer.start();
    thread.start();
    thread.wait();
    Figures f;
    // Read before Stop(), whose join can wait out the sampler's 1 ms sleep.
    f.ms = timer.nsecsElapsed() / 1e6;
    f.peakGrowthKb = sampler.Stop();
    f.bytes = QFile(path).size();
    if (thread.nResult != SuperExportThread::ExportSucceeded)
        std::fprintf(stderr, "export ended with %d\n", thread.nResult);
    return f;
}

Figures RunPlain(const QString& path, quint32 records)
{
    RssSampler sampler;
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write((kHeader.join(QLatin1Char(',')) + QLatin1Char('\n')).toLocal8Bit());
        // Builds each page in full before writing it, as the export's page callback does, so both
        // sides hold the same rows in memory.
        for (quint32 start = 0; start < records; start += 200) {
            QList<QStringList> page;
            for (quint32 i = start; i < start + 200 && i < records; ++i)
                page << Record(i);
            for (const QStringList& row : page)
                file.write((row.join(QLatin1Char(',')) + QLatin1Char('\n')).toLocal8Bit());
        }
        // Closed within the timed span, so flushing the last buffered bytes counts.
        file.close();
    }
    Figures f;
    f.ms = timer.nsecsElapsed() / 1e6;
    f.peakGrowthKb = sampler.Stop();
    f.bytes = QFile(path).size();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number gives 0 records, not the default.
    const quint32 records = argc > 1 ? QByteArray(argv[1]).toUInt() : 100000;
    QTemporaryDir dir;
    QTextStream out(stdout);

    // Warm-up, then the small and the full run; memory is compared between them.
    RunExport(dir.filePath(QStringLiteral("warm.csv")), 2000);
    RunPlain(dir.filePath(QStringLiteral("warm_plain.csv")), 2000);

    const quint32 small = records / 10;
    // Runs ahead of the full rounds: growth is measured from the resident size at the start, and
    // memory kept from a larger run would hide what the small one needs.
    const Figures exportSmall = RunExport(dir.filePath(QStringLiteral("small.csv")), small);
    // Alternating rounds on a shared machine; the best round of each counts.
    Figures plain, exported;
    // Higher than any real time, so the first round always replaces it.
    plain.ms = exported.ms = 1e30;
    for (int round = 0; round < 5; ++round) {
        const Figures p = RunPlain(dir.filePath(QStringLiteral("plain.csv")), records);
        const Figures e = RunExport(dir.filePath(QStringLiteral("export.csv")), records);
        // Copies the whole struct, so the time and the byte count come from the same round.
        if (p.ms < plain.ms)
            plain = p;
        if (e.ms < exported.ms)
            exported = e;
        plain.peakGrowthKb = std::max(plain.peakGrowthKb, p.peakGrowthKb);
        exported.peakGrowthKb = std::max(exported.peakGrowthKb, e.peakGrowthKb);
    }

    out << "records: " << records << " (200 per query), best of 5 alternating rounds\n";
    out << "plain QFile loop:   " << QString::number(plain.ms, 'f', 1) << " ms, " << plain.bytes << " bytes, peak RSS +"
        << plain.peakGrowthKb << " KiB\n";
    out << "export thread base: " << QString::number(exported.ms, 'f', 1) << " ms, " << exported.bytes
        << " bytes, peak RSS +" << exported.peakGrowthKb << " KiB\n";
    // Above 1 the export is slower: 120 ms against 100 ms prints 1.20.
    out << "ratio export / plain: " << QString::number(exported.ms / plain.ms, 'f', 2) << " (goal <= 1.50)\n";
    // The full run has ten times the records, so similar growth in both means memory does not rise
    // with the record count.
    out << "peak growth at " << small << " records: +" << exportSmall.peakGrowthKb << " KiB; at " << records
        << " records: +" << exported.peakGrowthKb << " KiB\n";
    return 0;
}
