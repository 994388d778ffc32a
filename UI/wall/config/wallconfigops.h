#pragma once
// Adding, editing and deleting walls from the wall page, and splicing the
// screens of the wall shown: the limits (20 walls, 2 decoding-card walls)
// are checked before the wall dialog opens; the page learns the result from
// the service's wall events.

#include "SvcTypes.h"

class CVideoWallInfo;

class QWidget;
class WallScene;

namespace WallConfigOps {

// Opens the wall dialog for a new wall of a kind (0 decoder, 1 controller,
// 2 decoding card) unless a limit is reached; true with the stored wall when
// it was added.
bool AddWall(QWidget* pParent, int nWallType, int nWallCount, CVideoWallInfo& oAdded);
// Asks first (the wall's settings are replaced), then opens the dialog.
void EditWall(QWidget* pParent, const CVideoWallInfo& oWall, WallScene* pScene);
// Deletes a wall; a refusal is said.
bool DeleteWall(WALL_ID lWallId);
// The splice dialog on the scene a canvas shows; true when saved.
bool SpliceScreens(QWidget* pParent, WallScene* pScene);

} // namespace WallConfigOps
