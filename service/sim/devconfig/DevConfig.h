
class CImageBean;
#pragma once
// Remote configuration of cameras: the picture settings and the encoding
// streams each video channel keeps (the defaults until first changed).


struct sqlite3;

namespace Svc {
namespace DevConfig {

// The channel's picture settings: 0, or 1001 when the store failed.
int ReadImage(sqlite3* pDb, long long lChnId, CImageBean& out);

} // namespace DevConfig
} // namespace Svc
