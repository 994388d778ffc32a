
class CFaceInfo;
#pragma once
// Adding a captured face to person libraries, or changing the person it
// matched: the person dialog, then (for a new person) the library chooser,
// whose Previous button comes back here with the data entered so far. The
// live page, the record details and the snapshot labels all go this way.


class QWidget;

namespace AccessUi {

void AddFaceToLib(CFaceInfo& oFace, QWidget* pParent);

} // namespace AccessUi
