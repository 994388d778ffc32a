#pragma once
// What a fisheye camera delivers (the scene seen through a round lens) and
// the dewarped views of its display modes, for each mount.

#include "SvcTypes.h"

#include <QtGui/QImage>

namespace Svc {
namespace Media {

// The circle picture of a panoramic scene strip (360 degrees wide, sky at
// the top), as a ceiling lens sees it: the horizon round the rim, the
// ground below the camera in the middle.
QImage FisheyeCircle(const QImage& scene, int nWidth, int nHeight);
// The picture a display mode shows of a circle picture, at its size.
// Mode 0 and unknown modes give the circle unchanged.
QImage DewarpFisheye(const QImage& circle, int nPtzMode, int nFixMode);
// A window's stored modes (0, 0 when never set).
void FisheyeModesOf(N_HWND hWnd, int& nPtzMode, int& nFixMode);

} // namespace Media
} // namespace Svc
