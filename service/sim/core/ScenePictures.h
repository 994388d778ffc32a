#pragma once
// The scene pictures behind GetSystemPicture: each kind of record that
// carries a scene reference registers a resolver for the scheme its
// references start with ("structpic:", ...). A reference names a record and
// nothing else, so no caller can make the service read a file or an
// address of its choosing.

#include <functional>
#include <string>

class CAlarmSnapshotPic;
class CPicFile;

namespace Svc {
namespace ScenePictures {

// Answers a reference of its scheme: 0 with the picture, 8 for no such
// record, 2 for a malformed reference, 1001 for a failed read.
using Resolver = std::function<int(const CAlarmSnapshotPic& oRef, CPicFile& oPic)>;

// Registered at load time (a static object of the module); returns true.
bool Register(const std::string& strScheme, Resolver fnResolve);

// 2 when no resolver takes the reference.
int Resolve(const CAlarmSnapshotPic& oRef, CPicFile& oPic);

} // namespace ScenePictures
} // namespace Svc
