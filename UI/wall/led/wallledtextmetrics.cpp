/*
 * Works out font size, text height and character spacing for LED text from the window size,
 * margins, line count and the controller's limits. SetModes is the entry point: it settles the
 * font size first, because the spacing calculation reads it. A capability of -1 means the
 * controller sets no such limit, and sizes are then chosen as table levels; otherwise they are
 * computed in pixels. The results stay in the public fields, so text, dimensions and line count
 * must be filled in beforehand.
 */
#include "wall/led/wallledtextmetrics.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const int kMetricsLevelPixels[] = {48, 64, 96, 128, 192, 256, 512};
const int kMetricsTopLevel = 6;
const int kMetricsSizeAuto = 7;
const int kMetricsSpacingAuto = 10;
// No line is narrower than this, so any real spacing is smaller.
const int kMetricsSpacingNone = 2048;

const char kMetricsHalfWidthPunct[] = "~!@#$%^&*():;,./?><'\"\\|";

} // namespace

int WallLedTextMetrics::FontSizeOfLevel(int nLevel)
{
    return nLevel >= 0 && nLevel <= kMetricsTopLevel ? kMetricsLevelPixels[nLevel] : nLevel;
}

int WallLedTextMetrics::SpacingOfKind(int nKind, int s)
{
    // Multiplying before dividing keeps the fraction until the last step: kind 8 at 50 pixels
    // gives 350 / 4 = 87.
    switch (nKind) {
    case 0: return 0;
    case 1: return s / 2;
    case 2: return s;
    case 3: return 3 * s / 2;
    case 4: return 2 * s;
    case 5: return s / 4;
    case 6: return 3 * s / 4;
    case 7: return 5 * s / 4;
    case 8: return 7 * s / 4;
    case 9: return 9 * s / 4;
    default: return nKind;
    }
}

int WallLedTextMetrics::CountLines(const QString& strText)
{
    return strText.split(QLatin1Char('\r')).size();
}

bool WallLedTextMetrics::IsHalfWidth(QChar ch)
{
    const ushort u = ch.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ')
        return true;
    // strchr also finds the terminating zero, so a null character has to be ruled out first.
    return u < 128 && u != 0 && std::strchr(kMetricsHalfWidthPunct, static_cast<char>(u)) != nullptr;
}

int WallLedTextMetrics::CountHalfWidth(const QString& strLine)
{
    return static_cast<int>(std::count_if(strLine.begin(), strLine.end(), &WallLedTextMetrics::IsHalfWidth));
}

int WallLedTextMetrics::FitSpacing(const QString& strText, int nWidth, int s)
{
    int result = kMetricsSpacingNone;
    for (const QString& line : strText.split(QLatin1Char('\n'))) {
        const int n = line.size();
        const int h = CountHalfWidth(line);
        // Divides by n, not by the gaps: four half-width characters at size 64 in 640 pixels give
        // (640 - 128) / 4 = 128.
        const int g = n < 2 ? 0 : (nWidth - h * (s / 2) - (n - h) * s) / n;
        result = std::min(result, g);
    }
    return std::max(result, 0);
}

void WallLedTextMetrics::FitFontPixels()
{
    if (nLineCount <= 0)
        return;
    const int perLine = (nHeight - nMarginTop - nMarginBottom) / nLineCount;
    // The controller's limit is applied last, so it wins even over the minimum size.
    nFontSize = std::min(oCapability.nMaxLedFontSize, std::max(perLine, nMinFontSize));
}

void WallLedTextMetrics::FitFontLevel()
{
    nFontSize = 0;
    // Takes the largest level that fits: two lines in 216 pixels with margins of 8 need 272 at
    // level 3 but 208 at level 2. If nothing fits, level 0 stays.
    for (int level = kMetricsTopLevel; level >= 1; --level)
        if (kMetricsLevelPixels[level] * nLineCount + nMarginTop + nMarginBottom <= nHeight) {
            nFontSize = level;
            return;
        }
}

void WallLedTextMetrics::AutoFontSize()
{
    if (HasMaxFontSize())
        FitFontPixels();
    else
        FitFontLevel();
}

int WallLedTextMetrics::GetTextHeight()
{
    const int s = !HasMaxFontSize() && nFontSize <= kMetricsTopLevel ? FontSizeOfLevel(nFontSize) : nFontSize;
    nTextHeight = std::max(s * nLineCount, nHeight);
    return nTextHeight;
}

void WallLedTextMetrics::FitSpacingPixels()
{
    nSpacing = kMetricsSpacingNone;
    int s = nFontSize;
    if (nSizeMode >= 0 && nSizeMode <= kMetricsTopLevel)
        s = FontSizeOfLevel(nSizeMode);
    else if (nSizeMode != kMetricsSizeAuto)
        s = nSizeMode;
    for (const QString& line : strText.split(QLatin1Char('\r'))) {
        const int n = line.size();
        const int h = CountHalfWidth(line);
        int g = 0;
        if (n >= 2) {
            // Characters count at nine tenths of their nominal width, and the room is shared among
            // the n - 1 gaps.
            const double room = (nWidth - 2 * nMarginSide) - 0.9 * (h * (s / 2) + (n - h) * s);
            g = static_cast<int>(std::trunc(room)) / (n - 1);
        }
        g = std::min(std::max(g, nMinSpacing), oCapability.nLedSpacing);
        // A single character has no gap, so it does not narrow the spacing of the other lines.
        if (n != 1)
            nSpacing = std::min(nSpacing, g);
        if (nSpacing <= 0) {
            nSpacing = 0;
            break;
        }
    }
}

void WallLedTextMetrics::FitSpacingLevel()
{
    // Every level asks the same of the height, so the widest spacing fits
    // whenever the text fits at all.
    nSpacingMode = FontSizeOfLevel(nFontSize) * nLineCount + nMarginTop + nMarginBottom <= nHeight ? 4 : 0;
}

void WallLedTextMetrics::AutoSpacing()
{
    if (HasSpacingLimit())
        FitSpacingPixels();
    else
        FitSpacingLevel();
}

void WallLedTextMetrics::SetModes(int nSize, int nSpacingKind)
{
    if (nSize == kMetricsSizeAuto) {
        AutoFontSize();
        nSizeMode = kMetricsSizeAuto;
        GetTextHeight();
    } else {
        nSizeMode = nSize;
    }
    if (nSpacingKind == kMetricsSpacingAuto)
        AutoSpacing();
    nSpacingMode = nSpacingKind;
}

int WallLedTextMetrics::GetLedLimit() const
{
    // The scrolling limit takes precedence; -1 falls back to the general one.
    return oCapability.nMaxScrollLed != -1 ? oCapability.nMaxScrollLed : oCapability.nMaxLed;
}

int WallLedTextMetrics::GetTextLimit(bool bScrolling) const
{
    if (!bScrolling && oCapability.nMaxStaticTextLen != -1)
        return oCapability.nMaxStaticTextLen;
    return oCapability.nMaxScrollTextLen;
}
