#pragma once
// How LED text fits an LED window: the font size (a level of the size table,
// or pixels within the controller's font limit), the line count, the room
// the text needs and the character spacing (a spacing kind, or computed from
// the widths of half-width and full-width characters). Sizes are in output
// pixels unless a caller passes canvas-scaled values.

#include "beans/Wall.h"

#include <QtCore/QString>

class WallLedTextMetrics
{
public:
    WallLedTextMetrics() = default;
    explicit WallLedTextMetrics(const CADUCapability& oCap) : oCapability(oCap) {}

    // The level's pixel size for levels 0 to 6; any other value unchanged.
    static int FontSizeOfLevel(int nLevel);
    static int SpacingOfKind(int nKind, int nFontSize);
    // Lines separated by "\r"; an empty text is one line.
    static int CountLines(const QString& strText);
    static int CountHalfWidth(const QString& strLine);
    static bool IsHalfWidth(QChar ch);
    // The spacing that fits every "\n"-separated line into nWidth; 0 when
    // any line is shorter than two characters or nothing fits.
    static int FitSpacing(const QString& strText, int nWidth, int nFontSize);

    void SetModes(int nSize, int nSpacing);
    void AutoFontSize();
    void FitFontLevel();
    void FitFontPixels();
    int GetTextHeight();
    void AutoSpacing();
    void FitSpacingLevel();
    void FitSpacingPixels();

    bool HasMaxFontSize() const { return oCapability.nMaxLedFontSize != -1; }
    bool HasSpacingLimit() const { return oCapability.nLedSpacing != -1; }
    int GetLedLimit() const;
    int GetTextLimit(bool bScrolling) const;

    CADUCapability oCapability;
    QString strText;
    int nHeight = 0;
    int nWidth = 0;
    int nFontSize = 0;
    int nSpacing = 0;
    int nTextHeight = 0;
    int nLineCount = 0;
    int nSizeMode = 0;
    int nSpacingMode = 0;
    int nMarginTop = 8;
    int nMarginBottom = 8;
    int nMinFontSize = 48;
    int nMarginSide = 8;
    int nMinSpacing = 0;
};
