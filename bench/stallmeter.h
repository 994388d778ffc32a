#pragma once
// What the benchmarks of the GUI thread share: the resident memory, a meter
// of the GUI thread's longest stall (and of the peak memory meanwhile), the
// same measure on an idle thread (what the machine's load alone costs), a
// wait that keeps the GUI thread turning, and deterministic JPEG photos.
#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// Resident memory in MB, from /proc.
inline double ResidentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// The GUI thread's longest gap between two 2 ms ticks, and the peak memory
// unless told to leave it.
class Meter : public QObject
{
public:
    explicit Meter(bool bMemory = true)
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, [this, bMemory] {
            m_worst = std::max(m_worst, m_last.restart());
            if (bMemory)
                m_peak = std::max(m_peak, ResidentMb());
        });
    }
    void Start()
    {
        m_worst = 0;
        m_start = m_peak = ResidentMb();
        m_last.start();
        m_timer.start();
    }
    qint64 Stop()
    {
        m_worst = std::max(m_worst, m_last.elapsed());
        m_timer.stop();
        return m_worst;
    }
    qint64 Stall() const { return m_worst; }
    double Growth() const { return m_peak - m_start; }

private:
    QTimer m_timer;
    QElapsedTimer m_last;
    qint64 m_worst = 0;
    double m_start = 0;
    double m_peak = 0;
};

// The longest gap between two 2 ms naps of a thread that does nothing else,
// meanwhile: the stall the machine's load alone gives any thread, the
// reference for a GUI thread's stall in the same run. A GUI stall far above
// it is the client's; one near it is the machine's.
class LoadProbe
{
public:
    ~LoadProbe() { Stop(); }
    void Start()
    {
        Stop();
        m_worst = 0;
        m_stop = false;
        m_thread = std::thread([this] {
            using Clock = std::chrono::steady_clock;
            Clock::time_point last = Clock::now();
            while (!m_stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                const Clock::time_point now = Clock::now();
                const qint64 gap = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
                m_worst = std::max<qint64>(m_worst, gap);
                last = now;
            }
        });
    }
    qint64 Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_worst;
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{true};
    std::atomic<qint64> m_worst{0};
};

// Turns the event loop until done, or until the time-out (ms) when one is
// given. The loop sleeps between events as the client's does: a GUI thread
// polling without pause used its share of the two cores and was then left
// waiting behind the workers, a stall the client does not have.
inline void Spin(const std::function<bool()>& done, int nTimeoutMs = -1)
{
    if (done())
        return;
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || (nTimeoutMs >= 0 && t.elapsed() >= nTimeoutMs))
            loop.quit();
    });
    check.start();
    loop.exec();
}

// A noisy 240 x 300 JPEG, the same for the same seed.
inline QByteArray Photo(int nSeed)
{
    QImage image(240, 300, QImage::Format_RGB32);
    quint32 x = 0x9E3779B9u * static_cast<quint32>(nSeed + 1);
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            image.setPixel(i, y, qRgb(100 + (x & 63), 80 + ((x >> 8) & 63), 60 + ((x >> 16) & 63)));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 60);
    return bytes;
}

// The JPEG with a comment naming n after its start marker: a photo of its
// own bytes for each line of an import, as real photos are, from a few drawn
// ones.
inline QByteArray UniquePhoto(const QByteArray& jpeg, int n)
{
    const QByteArray text = "photo " + QByteArray::number(n);
    const int length = text.size() + 2;
    QByteArray comment("\xFF\xFE", 2);
    comment.append(char(length >> 8)).append(char(length & 0xFF)).append(text);
    return jpeg.left(2) + comment + jpeg.mid(2);
}

// nCount photos of their own ("p0.jpg", "p1.jpg", ...) written into
// strFolder, made from nDrawn drawn ones; their bytes in that order.
inline QList<QByteArray> WritePhotoFiles(const QString& strFolder, int nCount, int nDrawn = 16)
{
    QList<QByteArray> drawn, photos;
    for (int i = 0; i < nDrawn; ++i)
        drawn << Photo(i);
    QDir().mkpath(strFolder);
    for (int i = 0; i < nCount; ++i) {
        photos << UniquePhoto(drawn.at(i % nDrawn), i);
        QFile f(strFolder + QStringLiteral("/p%1.jpg").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(photos.last());
    }
    return photos;
}
