// Video files through FFmpeg (see media/LocalRecord.h): the corvane_media
// module (media/VideoFileModule.h). The writer does its own file I/O, so that
// a full disk is told apart from other failures and the test control can make
// a disk full.
#include "media/VideoFileModule.h"
#include "SvcResult.h"

#include "core/Log.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Svc {
namespace Media {
namespace {

// Writes pictures into MP4 or MPEG-TS files and reads such files back picture by picture, behind a
// table of two functions exported at the end. The writer encodes into a ".part" file: Open sets up
// the file, container and encoder, Append converts and encodes, and CloseAs finishes the file and
// gives it its real name, while any other end removes it. The reader opens and checks a file in
// Load, then FrameAt seeks or decodes on to the picture of a given time. Both sides count in
// milliseconds, and each object guards its state with one mutex.
const int kIoBufferSize = 64 * 1024;
// Time base of one millisecond, used for the encoder's frame times and for all conversions in the
// reader.
const AVRational kMsBase{1, 1000};
// Tags of an MPEG-TS service are at most 255 bytes.
const int kMaxTsTag = 250;


bool IsTs(const QString& strPath) { return QFileInfo(strPath).suffix().compare(QLatin1String("ts"), Qt::CaseInsensitive) == 0; }

// The 4:2:0 pixel format halves the colour planes in both directions, so sizes are made even: 577
// becomes 576, and 1 becomes 2 rather than 0.
int EvenAtLeast2(int v) { return std::max(2, v & ~1); }

// The frame size written for a stream of w x h.
QSize FileFrameSize(int w, int h)
{
    // A header without a size reads as 0 x 0 and gets this default instead of failing the
    // recording.
    if (w <= 0 || h <= 0) {
        w = 704;
        h = 576;
    }
    // Too wide a picture is scaled down with its proportions kept: at twice the allowed width the
    // height is halved. The product is taken in 64 bits so that a large height cannot overflow it.
    if (w > kMaxFileFrameWidth) {
        h = static_cast<int>(static_cast<long long>(h) * kMaxFileFrameWidth / w);
        w = kMaxFileFrameWidth;
    }
    return QSize(EvenAtLeast2(w), EvenAtLeast2(h));
}

QByteArray Utf8Prefix(const QString& s, int nMaxBytes)
{
    QByteArray b = s.toUtf8();
    if (b.size() <= nMaxBytes)
        return b;
    // Steps back while the byte at the cut is a continuation byte (10xxxxxx). With a limit of 250
    // and a three-byte character at bytes 249 to 251, the cut moves to 249 and the character is
    // left out whole.
    int n = nMaxBytes;
    while (n > 0 && (static_cast<uchar>(b[n]) & 0xC0) == 0x80)
        --n; // never cut inside a character
    return b.left(n);
}

// FFmpeg's own chatter (encoder statistics) stays out of the client's output.
[[maybe_unused]] const bool g_quietLibraries = [] {
    av_log_set_level(AV_LOG_ERROR);
    return true;
}();

// No space, an exceeded quota and the file size limit all count as a full disk. Anything else, 0
// included, is a plain write failure.
int WriteCode(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG ? SVC_ERR_DISK_SPACE_NOT_ENOUGH : SVC_ERR_FILE_WRITE_FAILED; }

} // namespace

// The writer behind LocalRecordWriter.
class AvRecordWriter : public VideoFileWriter
{
public:
    AvRecordWriter();
    ~AvRecordWriter() override; // an unfinished file is removed
    int Open(const QString& strPath, const QJsonObject& header) override;
    bool Append(long long nMediaMs, const QImage& image) override;
    QString Close() override;
    QString CloseAs(const QString& strPath) override;
    void Abort() override;
    bool IsOpen() const override;
    QString Path() const override;
    long long BytesWritten() const override;
    int Error() const override;
    int Width() const override;
    int Height() const override;
    int Fps() const override;
    QString Codec() const override;

private:
    struct Av;
    // Expects the mutex to be held and m_av to be possibly null.
    void Release(bool bRemovePart);
    bool Drain(bool bFlush);

    mutable std::mutex m_mutex;
    // Set exactly while a file is open; Release resets it, and IsOpen is nothing but this test.
    std::unique_ptr<Av> m_av;
    QString m_path;
    // Copied from Av after each step, so the size can still be asked for after Release has freed
    // Av. The error below outlives the file in the same way, until the next Open.
    long long m_bytes = 0;
    int m_error = 0;
};

struct AvRecordWriter::Av
{
    int fd = -1;
    // Name of the unfinished file. Empty means there is nothing for Release to unlink, either
    // because the file belongs to someone else or because it was renamed.
    QString part;
    AVFormatContext* fmt = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* enc = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* pkt = nullptr;
    SwsContext* sws = nullptr;
    int width = 0;
    int height = 0;
    int fps = 25;
    const char* codec = "";
    // Media time of the first picture, from which all frame times count; -1 until there is one.
    long long firstMs = -1;
    // Time of the last encoded picture. While it is -1 the file holds none, and CloseAs does not
    // keep it.
    long long lastPts = -1;
    long long written = 0;
    // Most bytes this file may take, negative for no limit.
    long long limit = -1;
    // Cause of the last failed write. The library reports only that something failed, so the code
    // for a full disk is worked out from this.
    int ioErrno = 0;
    bool headerWritten = false;
    bool failed = false;

    // Called by FFmpeg with a full or flushed buffer; it has to write everything or return an
    // error.
    static int Write(void* opaque, uint8_t* buf, int size)
    {
        Av* av = static_cast<Av*>(opaque);
        // Behaves as a disk that is full at the limit: with a limit of 1000 and 900 written, a
        // block of 200 is refused whole, before any of it reaches the file.
        if (av->limit >= 0 && av->written + size > av->limit) {
            av->ioErrno = ENOSPC;
            return AVERROR(ENOSPC);
        }
        int done = 0;
        // write may take only part of the block or be interrupted by a signal, so it is repeated
        // from where it stopped. A return of 0 sets no errno and is counted as no space, which
        // also keeps the loop from spinning.
        while (done < size) {
            const ssize_t n = ::write(av->fd, buf + done, static_cast<size_t>(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                av->ioErrno = n < 0 ? errno : ENOSPC;
                return AVERROR(av->ioErrno);
            }
            done += static_cast<int>(n);
        }
        av->written += size;
        return size;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence)
    {
        Av* av = static_cast<Av*>(opaque);
        // A question for the file size and not a move: the end is found by seeking there, and the
        // position is put back so that the next write lands where it should.
        if (whence & AVSEEK_SIZE) {
            const off_t here = ::lseek(av->fd, 0, SEEK_CUR);
            const off_t end = ::lseek(av->fd, 0, SEEK_END);
            ::lseek(av->fd, here, SEEK_SET);
            return end;
        }
        // The force flag is FFmpeg's own and means nothing to lseek, so it is masked out.
        const off_t pos = ::lseek(av->fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
        return pos < 0 ? AVERROR(errno) : static_cast<int64_t>(pos);
    }
};

AvRecordWriter::AvRecordWriter() = default;

AvRecordWriter::~AvRecordWriter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Release(true);
}


// Frees whatever Open got as far as creating, so it serves failures at any step, a normal end and
// the destructor alike. A second call finds m_av null and does nothing.
void AvRecordWriter::Release(bool bRemovePart)
{
    if (!m_av)
        return;
    Av& a = *m_av;
    if (a.fmt) {
        if (a.io) {
            // The buffer is taken from the context and not from the pointer Open allocated, since
            // the library may have replaced it. It has to go first, as freeing the context does
            // not free it.
            av_freep(&a.io->buffer);
            avio_context_free(&a.io);
        }
        // The context for the I/O is already gone, so the container must not keep a pointer to it
        // while it is freed.
        a.fmt->pb = nullptr;
        avformat_free_context(a.fmt);
    }
    avcodec_free_context(&a.enc);
    av_frame_free(&a.frame);
    av_packet_free(&a.pkt);
    sws_freeContext(a.sws);
    if (a.fd >= 0)
        ::close(a.fd);
    if (bRemovePart && !a.part.isEmpty())
        ::unlink(QFile::encodeName(a.part).constData());
    m_av.reset();
}

int AvRecordWriter::Open(const QString& strPath, const QJsonObject& header)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Opening again while a file is still open discards the unfinished one.
    Release(true);
    m_path = strPath;
    m_bytes = 0;
    m_error = 0;
    m_av.reset(new Av);
    Av& a = *m_av;
    // A disk without room for even the header is said as such, not as a
    // write failure of any kind.
    auto fail = [&](const char* what) {
        // The code and the log line read Av through a, which Release destroys, so both come before
        // it.
        const int code = a.ioErrno ? WriteCode(a.ioErrno) : int(SVC_ERR_FILE_WRITE_FAILED);
        SVC_LOG(4, QStringLiteral("Video file not started (%1) [%2] [%3]").arg(QLatin1String(what), strPath).arg(a.ioErrno));
        Release(true);
        m_error = code;
        return code;
    };
    const QSize size = FileFrameSize(header.value(QStringLiteral("width")).toInt(), header.value(QStringLiteral("height")).toInt());
    a.width = size.width();
    a.height = size.height();
    // 25 when the header gives no rate, and otherwise kept within 1 to 60, so later divisions by
    // the rate never meet 0.
    a.fps = qBound(1, header.value(QStringLiteral("fps")).toInt(25), 60);

    a.part = strPath + QStringLiteral(".part");
    // O_EXCL makes the open fail when the part file already exists, so two writers never share
    // one.
    a.fd = ::open(QFile::encodeName(a.part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (a.fd < 0) {
        a.part.clear(); // not ours to remove
        // Only a lack of space is kept as the cause; every other reason is reported as a write
        // failure.
        a.ioErrno = errno == ENOSPC || errno == EDQUOT ? errno : 0;
        return fail("part file");
    }
    // Held while the file is written: a start that finds the part unlocked
    // knows its writer is gone (CutFile.h), and leaves a locked one alone.
    ::flock(a.fd, LOCK_EX | LOCK_NB);
    // Asked only now because a canonical path is empty for a file that does not exist yet.
    a.limit = WriteLimitFor(QFileInfo(a.part).canonicalFilePath());
    const bool ts = IsTs(strPath);
    if (avformat_alloc_output_context2(&a.fmt, nullptr, ts ? "mpegts" : "mp4", nullptr) < 0 || !a.fmt)
        return fail("container");
    // Allocated with FFmpeg's allocator because the library may free or replace it. Once the I/O
    // context exists the buffer goes with it; if creating that fails it is freed here.
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    a.io = buffer ? avio_alloc_context(buffer, kIoBufferSize, 1, &a, nullptr, &Av::Write, &Av::Seek) : nullptr;
    if (!a.io) {
        av_free(buffer);
        return fail("io");
    }
    a.fmt->pb = a.io;
    // Tells the library that the I/O context is the caller's and not its own to close.
    a.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;

    // H.264 where the library has it (every player takes it), MPEG-4 part 2 otherwise.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    const bool h264 = codec != nullptr;
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    a.codec = h264 ? "H.264" : "MPEG-4";
    if (!codec || !(a.enc = avcodec_alloc_context3(codec)))
        return fail("encoder");
    a.enc->width = a.width;
    a.enc->height = a.height;
    a.enc->pix_fmt = AV_PIX_FMT_YUV420P;
    // Frame times can then be given directly as milliseconds since the first picture, however
    // unevenly a live view delivers them.
    a.enc->time_base = kMsBase;
    a.enc->framerate = AVRational{a.fps, 1};
    a.enc->gop_size = a.fps; // a key frame every second keeps seeking cheap
    // Without B-frames packets come out in the order of the pictures, so none has to wait for a
    // later one.
    a.enc->max_b_frames = 0;
    a.enc->thread_count = 1;
    // MP4 keeps the encoder's parameters in its header and not in the stream. The flag only works
    // when it is set before the encoder is opened.
    if (a.fmt->oformat->flags & AVFMT_GLOBALHEADER)
        a.enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* opts = nullptr;
    if (h264) {
        av_dict_set(&opts, "preset", "ultrafast", 0);
        av_dict_set(&opts, "crf", "26", 0);
        // The stream says its frame rate (an MPEG-TS has no other place
        // for it): the frames' own times, a live view's, vary around it.
        av_dict_set(&opts, "x264-params", "force-cfr=1", 0);
    } else {
        // The MPEG-4 encoder gets a fixed quantiser of 5 rather than a bit rate; FF_QP2LAMBDA
        // converts it to the unit the field uses.
        a.enc->flags |= AV_CODEC_FLAG_QSCALE;
        a.enc->global_quality = FF_QP2LAMBDA * 5;
    }
    const int opened = avcodec_open2(a.enc, codec, &opts);
    // Options the encoder did not take remain in the dictionary, so it is freed whether or not the
    // opening succeeded.
    av_dict_free(&opts);
    if (opened < 0)
        return fail("encoder open");
    a.stream = avformat_new_stream(a.fmt, nullptr);
    if (!a.stream || avcodec_parameters_from_context(a.stream->codecpar, a.enc) < 0)
        return fail("stream");
    // Only a wish: avformat_write_header may replace it, as MPEG-TS does with its 90 kHz clock.
    // Drain therefore converts the times of every packet.
    a.stream->time_base = kMsBase;
    a.stream->avg_frame_rate = AVRational{a.fps, 1};

    QJsonObject tags{{QStringLiteral("channel"), header.value(QStringLiteral("channel"))},
                     {QStringLiteral("stream"), header.value(QStringLiteral("stream"))},
                     {QStringLiteral("kbps"), header.value(QStringLiteral("kbps"))},
                     {QStringLiteral("start"), header.value(QStringLiteral("start"))}};
    const QString name = header.value(QStringLiteral("name")).toString();
    // MPEG-TS has two short texts per service, so the details go into the provider as JSON and the
    // name into the service name. MP4 takes everything, the name included, as JSON in the comment.
    // AvRecordFile::Load reads both forms back.
    if (ts) {
        const QByteArray json = QJsonDocument(tags).toJson(QJsonDocument::Compact);
        av_dict_set(&a.fmt->metadata, "service_provider", json.left(kMaxTsTag).constData(), 0);
        av_dict_set(&a.fmt->metadata, "service_name", Utf8Prefix(name, kMaxTsTag).constData(), 0);
    } else {
        tags.insert(QStringLiteral("name"), name);
        av_dict_set(&a.fmt->metadata, "comment", QJsonDocument(tags).toJson(QJsonDocument::Compact).constData(), 0);
        av_dict_set(&a.fmt->metadata, "title", name.toUtf8().constData(), 0);
    }
    // An MP4 is written in fragments of a second (a key frame starts each),
    // each whole in the file once written: a file cut off by a kill plays up
    // to its last written second, where a single index at the end would
    // leave nothing playable. MPEG-TS is a stream of packets anyway.
    AVDictionary* muxOpts = nullptr;
    if (!ts)
        av_dict_set(&muxOpts, "movflags", "frag_keyframe+empty_moov", 0);
    const int headerRc = avformat_write_header(a.fmt, &muxOpts);
    av_dict_free(&muxOpts);
    if (headerRc < 0)
        return fail("header");
    // The header may still sit in the buffer when the call above reports success. Flushing makes a
    // full disk show here, in Open, and not at the first picture.
    avio_flush(a.io);
    if (a.io->error < 0 || a.ioErrno)
        return fail("header");
    a.headerWritten = true;
    a.frame = av_frame_alloc();
    a.pkt = av_packet_alloc();
    if (!a.frame || !a.pkt)
        return fail("frame");
    // Format and size have to be set before av_frame_get_buffer, which works out the planes from
    // them.
    a.frame->format = AV_PIX_FMT_YUV420P;
    a.frame->width = a.width;
    a.frame->height = a.height;
    if (av_frame_get_buffer(a.frame, 0) < 0)
        return fail("frame buffer");
    m_bytes = a.written;
    return 0;
}

// Under the lock: hands the encoder's packets to the container.
bool AvRecordWriter::Drain(bool bFlush)
{
    Av& a = *m_av;
    for (;;) {
        // One picture may yield no packet or several. EAGAIN means the encoder wants more input
        // and EOF that it has been flushed; both are a normal end of the loop.
        const int rc = avcodec_receive_packet(a.enc, a.pkt);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0)
            return false;
        a.pkt->stream_index = a.stream->index;
        // The duration is in milliseconds here, 40 at 25 frames a second, so it has to be filled
        // in before the times are converted.
        if (a.pkt->duration <= 0)
            a.pkt->duration = 1000 / a.fps;
        // From milliseconds to the container's units: in MPEG-TS 1000 becomes 90000.
        av_packet_rescale_ts(a.pkt, a.enc->time_base, a.stream->time_base);
        const int wrc = av_interleaved_write_frame(a.fmt, a.pkt);
        av_packet_unref(a.pkt);
        // What the container finished (a fragment, TS packets) goes to the
        // file now rather than waiting in the buffer for a kill to lose it.
        avio_flush(a.fmt->pb);
        // The container may accept a packet whose bytes then fail in the flush, so the error of
        // the I/O context is checked as well.
        if (wrc < 0 || a.fmt->pb->error < 0)
            return false;
        (void)bFlush;
    }
}

bool AvRecordWriter::Append(long long nMediaMs, const QImage& image)
{
    // An empty picture is skipped and not treated as a failure, so a gap in the source does not
    // end the recording.
    if (image.isNull())
        return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_av || m_av->failed)
        return false;
    Av& a = *m_av;
    if (a.firstMs < 0)
        a.firstMs = nMediaMs;
    // The encoder needs rising times. With a first picture at 5000, one at 5040 gets 40; another
    // at 5040 or an earlier one is dropped, and the call still succeeds.
    const long long pts = nMediaMs - a.firstMs;
    if (pts <= a.lastPts)
        return true;
    // Both formats hold a pixel in the same four bytes, so they go to the scaler as they are; all
    // others are converted first.
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    // The scaler is reused while the picture size stays the same and rebuilt when it changes, so a
    // source may change resolution within a file whose own size is fixed.
    a.sws = sws_getCachedContext(a.sws, rgb.width(), rgb.height(), AV_PIX_FMT_RGB32, a.width, a.height, AV_PIX_FMT_YUV420P,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The encoder may still hold the previous picture's planes; this call gives the frame its own
    // copy in that case, so they are not overwritten.
    bool ok = a.sws && av_frame_make_writable(a.frame) >= 0;
    if (ok) {
        const uint8_t* src[1] = {rgb.constBits()};
        const int stride[1] = {static_cast<int>(rgb.bytesPerLine())};
        sws_scale(a.sws, src, stride, 0, rgb.height(), a.frame->data, a.frame->linesize);
        a.frame->pts = pts;
        ok = avcodec_send_frame(a.enc, a.frame) >= 0 && Drain(false);
    }
    m_bytes = a.written;
    if (!ok) {
        // A failure is final for this file: every later Append returns false at once, and CloseAs
        // removes the part instead of naming it.
        a.failed = true;
        m_error = WriteCode(a.ioErrno);
        SVC_LOG(4, QStringLiteral("Video file write failed [%1] [%2]").arg(m_path).arg(a.ioErrno));
        return false;
    }
    // Moved on only after the picture was encoded, so CloseAs can take a value of 0 or more as
    // proof that the file has content.
    a.lastPts = pts;
    return true;
}

QString AvRecordWriter::Close()
{
    // Path takes the mutex and lets it go before CloseAs takes it again. Holding it across the
    // call would deadlock, as std::mutex is not recursive.
    return CloseAs(Path());
}

QString AvRecordWriter::CloseAs(const QString& strPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_av)
        return QString();
    if (!strPath.isEmpty())
        m_path = strPath;
    Av& a = *m_av;
    // A file without a single picture is treated as failed and removed.
    bool ok = !a.failed && a.lastPts >= 0;
    if (ok) {
        // A null frame tells the encoder to give out what it still holds. The trailer is written
        // even when that failed, but the earlier failure still decides the result.
        ok = avcodec_send_frame(a.enc, nullptr) >= 0 && Drain(true);
        ok = av_write_trailer(a.fmt) >= 0 && ok;
        avio_flush(a.io);
        // The data is forced to disk before the file gets its final name, so that name does not
        // appear for content still on its way there.
        ok = ok && a.io->error >= 0 && ::fsync(a.fd) == 0;
    }
    m_bytes = a.written;
    if (!ok) {
        // An error already recorded by Append is kept, as it is the first cause.
        if (!m_error)
            m_error = a.lastPts < 0 && !a.ioErrno ? SVC_ERR_FILE_WRITE_FAILED : WriteCode(a.ioErrno);
        Release(true);
        return QString();
    }
    // The name only once the file is whole; a name taken meanwhile is not overwritten.
    const QFileInfo info(m_path);
    QString target = m_path;
    int moved = -1;
    // Tries the name asked for, then numbered ones: when cam.mp4 is taken it becomes cam_1.mp4,
    // then cam_2.mp4. link refuses an existing name, where rename would replace it, so the test
    // and the naming are one step.
    for (int i = 1; i < 1000; ++i) {
        const QByteArray from = QFile::encodeName(a.part);
        const QByteArray to = QFile::encodeName(target);
        moved = ::link(from.constData(), to.constData());
        if (moved != 0 && errno != EEXIST && !QFileInfo::exists(target)) {
            // A file system without hard links: a plain rename, the part is gone then.
            moved = ::rename(from.constData(), to.constData());
            if (moved == 0)
                a.part.clear();
        }
        if (moved == 0 || errno != EEXIST)
            break;
        target = info.absolutePath() + QLatin1Char('/') + QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(i).arg(info.suffix());
    }
    if (moved != 0) {
        SVC_LOG(4, QStringLiteral("Video file could not be named [%1] [%2]").arg(m_path).arg(errno));
        m_error = SVC_ERR_FILE_WRITE_FAILED;
        Release(true);
        return QString();
    }
    Release(true); // the part's own name goes; the file stays under its final one
    // May differ from the path asked for when a number was added. The return value is the actual
    // name, while Path keeps the requested one.
    return target;
}

void AvRecordWriter::Abort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Release(true);
}

bool AvRecordWriter::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_av != nullptr;
}

QString AvRecordWriter::Path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

long long AvRecordWriter::BytesWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

int AvRecordWriter::Error() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

int AvRecordWriter::Width() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Size, rate and codec belong to the open file, so after closing these calls give 0 or an
    // empty text, unlike the path, byte count and error.
    return m_av ? m_av->width : 0;
}

int AvRecordWriter::Height() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_av ? m_av->height : 0;
}

int AvRecordWriter::Fps() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_av ? m_av->fps : 0;
}

QString AvRecordWriter::Codec() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_av ? QString::fromLatin1(m_av->codec) : QString();
}

// ---- Reading

namespace {

// Keeps two decoded pictures around the time asked for: m_cur is the latest one at or before it,
// m_next the one after. Playing forward then mostly needs one more decoded picture per step, and a
// seek only for jumps.
class AvRecordFile : public LocalRecordFile
{
public:
    ~AvRecordFile() override;
    int Load(const QString& strPath);
    QImage FrameAt(long long nMediaMs) override;

private:
    // A decoded frame and its time from the first frame, in ms.
    struct Decoded
    {
        AVFrame* frame = nullptr;
        // -1 marks the slot as empty. The AVFrame itself stays allocated and is reused by the next
        // decode.
        long long ms = -1;
        bool Valid() const { return ms >= 0; }
    };
    bool DecodeNext(Decoded& out);
    void SeekTo(long long nRelMs);
    long long RelMs(int64_t pts) const;
    QImage ToImage(const AVFrame* frame);

    std::mutex m_mutex;
    AVFormatContext* m_fmt = nullptr;
    AVCodecContext* m_dec = nullptr;
    AVPacket* m_pkt = nullptr;
    SwsContext* m_sws = nullptr;
    int m_index = -1;
    // Time stamp of the stream's start in its own units; MPEG-TS often does not begin at 0.
    int64_t m_startPts = 0;
    bool m_eof = false;
    Decoded m_cur;
    Decoded m_next;
    // Time of the picture in m_shown. It starts at -2, a value no decoded picture has.
    long long m_shownMs = -2;
    QImage m_shown;
};

// The free functions accept null, so a file whose Load stopped halfway is cleaned up here as well.
AvRecordFile::~AvRecordFile()
{
    av_frame_free(&m_cur.frame);
    av_frame_free(&m_next.frame);
    av_packet_free(&m_pkt);
    avcodec_free_context(&m_dec);
    avformat_close_input(&m_fmt);
    sws_freeContext(m_sws);
}

long long AvRecordFile::RelMs(int64_t pts) const
{
    if (pts == AV_NOPTS_VALUE)
        return 0;
    // In a 90 kHz stream that starts at 126000, a stamp of 216000 is 90000 units in and gives 1000
    // ms. Stamps before the start count as 0.
    return std::max<long long>(0, av_rescale_q(pts - m_startPts, m_fmt->streams[m_index]->time_base, kMsBase));
}

QString Tag(AVDictionary* dict, const char* key)
{
    const AVDictionaryEntry* e = dict ? av_dict_get(dict, key, nullptr, 0) : nullptr;
    return e ? QString::fromUtf8(e->value) : QString();
}

// Returns 0 only after a first picture has been decoded. On any other result the object is not to
// be used, and OpenAvFile drops it.
int AvRecordFile::Load(const QString& strPath)
{
    AVDictionary* opts = nullptr;
    // Only a local file of the two kinds written here: no playlist reaching elsewhere.
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    av_dict_set(&opts, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2,mpegts", 0);
    // With the explicit prefix a colon in the file name is not taken for the name of a protocol.
    const QByteArray url = QByteArray("file:") + QFile::encodeName(strPath);
    const int opened = avformat_open_input(&m_fmt, url.constData(), nullptr, &opts);
    av_dict_free(&opts);
    if (opened < 0)
        return 8011;
    if (avformat_find_stream_info(m_fmt, nullptr) < 0)
        return 8011;
    const AVCodec* codec = nullptr;
    m_index = av_find_best_stream(m_fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_index < 0 || !codec)
        return 8011;
    AVStream* st = m_fmt->streams[m_index];
    m_dec = avcodec_alloc_context3(codec);
    if (!m_dec || avcodec_parameters_to_context(m_dec, st->codecpar) < 0)
        return 8011;
    m_dec->thread_count = 1;
    if (avcodec_open2(m_dec, codec, nullptr) < 0)
        return 8011;
    m_pkt = av_packet_alloc();
    m_cur.frame = av_frame_alloc();
    m_next.frame = av_frame_alloc();
    if (!m_pkt || !m_cur.frame || !m_next.frame)
        return 5;
    m_startPts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;

    // The average rate is preferred, then the stream's base rate. A missing rate, or one above
    // 120, is replaced by 25, so the divisions below have a usable value.
    AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    m_fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25;
    if (m_fps <= 0 || m_fps > 120)
        m_fps = 25;
    // The stream's duration is in its own time base, the container's in microseconds, hence the
    // division by 1000. With neither known it stays 0.
    long long durationMs = 0;
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        durationMs = av_rescale_q(st->duration, st->time_base, kMsBase);
    else if (m_fmt->duration != AV_NOPTS_VALUE && m_fmt->duration > 0)
        durationMs = m_fmt->duration / 1000;
    const long long stepMs = std::max<long long>(1, static_cast<long long>(1000 / m_fps));

    // What the writer put into the tags.
    QJsonObject tags;
    QString name;
    const QString comment = Tag(m_fmt->metadata, "comment");
    QString provider = Tag(m_fmt->metadata, "service_provider");
    // FFmpeg attaches the service texts of an MPEG-TS to its programs, so they are searched until
    // one has a provider; the name is taken from that same program.
    for (unsigned i = 0; provider.isEmpty() && i < m_fmt->nb_programs; ++i) {
        provider = Tag(m_fmt->programs[i]->metadata, "service_provider");
        name = Tag(m_fmt->programs[i]->metadata, "service_name");
    }
    // A comment that does not start with a brace was not written as JSON, and the provider is
    // tried instead. Text that does not parse leaves tags empty, and the defaults below apply.
    const QByteArray json = (comment.startsWith(QLatin1Char('{')) ? comment : provider).toUtf8();
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (doc.isObject())
        tags = doc.object();
    if (tags.contains(QStringLiteral("name")))
        name = tags.value(QStringLiteral("name")).toString();
    if (name.isEmpty())
        name = QFileInfo(strPath).completeBaseName();
    // The start is expected as a text of digits; a missing tag, or a JSON number, leaves known
    // false.
    bool known = false;
    long long start = tags.value(QStringLiteral("start")).toString().toLongLong(&known);
    if (!known) // made elsewhere: it ended when it was last written
        start = QFileInfo(strPath).lastModified().toMSecsSinceEpoch() - durationMs;

    m_firstMs = start;
    // Time at which the last picture begins, not when it ends: 10 seconds at 25 frames a second
    // end at start + 9960.
    m_lastMs = start + std::max<long long>(0, durationMs - stepMs);
    // Without a count in the container it is estimated from duration and rate, rounded to the
    // nearest: 10000 ms at 29.97 gives (10000 * 29970 + 500000) / 1000000 = 300. It is at least 1.
    m_frameCount = st->nb_frames > 0 ? static_cast<int>(st->nb_frames)
                                     : static_cast<int>(std::max<long long>(1, (durationMs * static_cast<long long>(m_fps * 1000) + 500000) / 1000000));
    const char* codecName = st->codecpar->codec_id == AV_CODEC_ID_H264    ? "H.264"
                            : st->codecpar->codec_id == AV_CODEC_ID_MPEG4 ? "MPEG-4"
                                                                          : avcodec_get_name(st->codecpar->codec_id);
    m_header = QJsonObject{{QStringLiteral("channel"), tags.value(QStringLiteral("channel")).toString()},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("stream"), tags.value(QStringLiteral("stream")).toInt()},
                           {QStringLiteral("width"), st->codecpar->width},
                           {QStringLiteral("height"), st->codecpar->height},
                           {QStringLiteral("fps"), m_fps},
                           {QStringLiteral("kbps"), tags.value(QStringLiteral("kbps")).toInt()},
                           {QStringLiteral("codec"), QString::fromLatin1(codecName)},
                           {QStringLiteral("start"), QString::number(start)}};
    // A file whose first picture cannot be decoded is no use.
    SeekTo(0);
    // The picture stays in m_next, so a first FrameAt near the start shows it without seeking or
    // decoding it again.
    if (!DecodeNext(m_next))
        return 8011;
    return 0;
}

// Feeds packets to the decoder until it gives a picture. On false out.ms keeps its old value, so
// callers have to clear it themselves.
bool AvRecordFile::DecodeNext(Decoded& out)
{
    for (;;) {
        const int rc = avcodec_receive_frame(m_dec, out.frame);
        if (rc >= 0) {
            out.ms = RelMs(out.frame->best_effort_timestamp);
            return true;
        }
        if (rc == AVERROR_EOF || (rc != AVERROR(EAGAIN)))
            return false;
        // The decoder has been flushed and still has nothing; asking on would loop forever.
        if (m_eof)
            return false;
        const int read = av_read_frame(m_fmt, m_pkt);
        // Any read error is handled as the end of the file, so a file cut off in the middle still
        // shows the pictures before the cut.
        if (read < 0) {
            m_eof = true;
            avcodec_send_packet(m_dec, nullptr); // the frames still held come out
            continue;
        }
        // Packets of other streams, such as sound, are read and thrown away.
        if (m_pkt->stream_index == m_index)
            avcodec_send_packet(m_dec, m_pkt);
        av_packet_unref(m_pkt);
    }
}

void AvRecordFile::SeekTo(long long nRelMs)
{
    const AVStream* st = m_fmt->streams[m_index];
    const int64_t ts = m_startPts + av_rescale_q(std::max<long long>(0, nRelMs), kMsBase, st->time_base);
    // Backward lands on a key frame at or before the time, from which decoding can reach it. If
    // that fails, the stream's start is tried.
    if (av_seek_frame(m_fmt, m_index, ts, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(m_fmt, m_index, m_startPts, AVSEEK_FLAG_BACKWARD);
    // Drops pictures held from the old position, and lets a decoder that was flushed at the end of
    // the file take packets again.
    avcodec_flush_buffers(m_dec);
    m_eof = false;
    m_cur.ms = -1;
    m_next.ms = -1;
}

QImage AvRecordFile::ToImage(const AVFrame* frame)
{
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    // Only the pixel format changes; the picture keeps the size it has in the file. The context is
    // shared between calls, which is why this runs under the lock of FrameAt.
    m_sws = sws_getCachedContext(m_sws, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                                 frame->height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_sws || image.isNull())
        return QImage();
    uint8_t* dst[1] = {image.bits()};
    const int stride[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(m_sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
    return image;
}

// Takes a time on the same scale as m_firstMs. With pictures at 0, 40 and 80, a time of 50 leaves
// 40 in m_cur and 80 in m_next; 60 is then answered without decoding, while 30 lies behind and
// needs a seek.
QImage AvRecordFile::FrameAt(long long nMediaMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const long long t = std::max<long long>(0, nMediaMs - m_firstMs);
    const long long kForwardMs = 3000; // decoding on is cheaper than seeking for short steps
    const bool behind = m_cur.Valid() && t < m_cur.ms;
    // From a picture at 1000, a time of 3900 is reached by decoding on and 4500 by seeking.
    const bool farAhead = (m_cur.Valid() ? m_cur.ms : (m_next.Valid() ? m_next.ms : 0)) + kForwardMs < t;
    if (behind || farAhead || (!m_cur.Valid() && !m_next.Valid()))
        SeekTo(t);
    auto decodeTo = [&] {
        for (;;) {
            if (m_next.Valid() && m_next.ms <= t) {
                // Swapping hands the old frame to m_next, where the next decode reuses it.
                std::swap(m_cur, m_next);
                m_next.ms = -1;
            }
            if (m_next.Valid() && m_next.ms > t)
                break;
            if (!DecodeNext(m_next)) {
                // At the end of the file m_cur keeps the last picture, so times beyond it still
                // show that one.
                m_next.ms = -1;
                break;
            }
        }
    };
    decodeTo();
    // An MPEG-TS is sought by its time stamps, which may land past the key
    // frame before t (in the last pictures of a file): nothing decodes
    // then, so the seek goes further back.
    for (long long back = 1000; !m_cur.Valid() && !m_next.Valid() && back < 2 * (t + 1000); back *= 2) {
        // The distance doubles until it passes t. For t = 5000 it goes 1000, 2000, 4000, 8000, and
        // the last is clamped to the start of the file by SeekTo, so the start is tried before
        // giving up.
        SeekTo(t - back);
        decodeTo();
    }
    // When no picture lies at or before t, the first one after it is shown. If nothing could be
    // decoded at all, the caller gets the last picture shown, which may be null.
    const Decoded& show = m_cur.Valid() ? m_cur : m_next;
    if (!show.Valid())
        return m_shown;
    // Converted only when another picture is due. A failed conversion leaves the old image and its
    // time together, so the next call tries again.
    if (show.ms != m_shownMs || m_shown.isNull()) {
        QImage image = ToImage(show.frame);
        if (!image.isNull()) {
            m_shown = image;
            m_shownMs = show.ms;
        }
    }
    return m_shown;
}

} // namespace

// Null on failure, with the reason in pCode where the caller passed one; on success pCode gets 0.
std::shared_ptr<LocalRecordFile> OpenAvFile(const QString& strPath, int* pCode)
{
    auto file = std::make_shared<AvRecordFile>();
    const int rc = file->Load(strPath);
    if (pCode)
        *pCode = rc;
    return rc ? std::shared_ptr<LocalRecordFile>() : file;
}

// The caller owns the writer. Deleting it with a file still open removes the unfinished part.
VideoFileWriter* CreateAvWriter()
{
    return new AvRecordWriter;
}

} // namespace Media
} // namespace Svc

// Exported with C linkage so it can be looked up by its plain name. The table is static, so the
// pointer stays valid as long as the module is loaded.
extern "C" Q_DECL_EXPORT const Svc::Media::VideoFileModule* CorvaneVideoFileModule()
{
    static const Svc::Media::VideoFileModule table{Svc::Media::kVideoFileModuleVersion, &Svc::Media::CreateAvWriter,
                                                   &Svc::Media::OpenAvFile};
    return &table;
}
