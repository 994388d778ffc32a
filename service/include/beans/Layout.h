#pragma once
// Custom pane layouts (ids 22 to 29).

#include "../SvcTypes.h"
#include <QtCore/QList>
#include <QtGui/QPixmap>

class CORVANE_SVC_EXPORT CCustomLayout
{
public:
    int nId = 0;   // 22..29
    int nRows = 0; // 1..8; 0 in a free slot
    int nColumns = 0;
    int nWndCount = 0;   // 0 marks a free slot
    QList<int> listCell; // row by row; -1 a window of its own, else the combined window 0..63
    QPixmap oIcon;       // miniature; build it on the GUI thread only
};
