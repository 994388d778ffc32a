#pragma once
// What the vehicle library pages share: the root library's id, the photo
// size rule and the notes they post.

#include "widgets/pop_info.h"
#include "core/txterrcode.h"

#include "SvcTypes.h"

#include <QtCore/QString>

namespace VehicleUi {

// Library 1 holds every vehicle.
const COMMON_ID kRootLibrary = 1;
// The largest vehicle photo, in bytes.
const qint64 kMaxPhotoBytes = 2097152;

// A note of the pop-up: type 0 error, 1 information.
inline void Note(int nType, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nType, strText));
}

// The text of a failed call's code, as an error note.
inline void NoteCode(int nCode)
{
    Note(0, TxtErrCode::GetInstance()->GetErrText(nCode));
}

} // namespace VehicleUi
