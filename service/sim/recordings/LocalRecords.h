#pragma once
// Recordings of source 8: the files windows recorded locally (the media
// engine's own format), found in the local recording folder of record 3.

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Svc {
namespace Media {
class LocalRecordFile;
}
namespace Rec {

struct LocalFile
{
    QString path;
    long long begin = 0; // first and last second of the file (local time)
    long long end = 0;
    int group = 0; // one per file: files never play as one window
};

// A channel's files overlapping [nBegin, nEnd], in time order. pRc, when
// given, receives the code of a failed read of the recording settings
// (otherwise left alone).
std::vector<LocalFile> LocalFiles(long long nChnId, long long nBegin, long long nEnd, int* pRc = nullptr);
// Opens one of them for playback; null when it cannot be read.
std::shared_ptr<Media::LocalRecordFile> OpenLocalFile(const QString& strPath);

} // namespace Rec
} // namespace Svc
