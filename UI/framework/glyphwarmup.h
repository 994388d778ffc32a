#pragma once
// The glyphs a page's first search is about to show, loaded into the fonts'
// caches while the page is idle: a font's first use of a letter reads it
// from its file, and the first Chinese name finds and opens the fallback
// font that has it, milliseconds that would otherwise fall in the click.

#include <QtCore/QList>
#include <QtGui/QFont>

class QWidget;

namespace GlyphWarmup {

// The fonts of pRoot and its labels, each measured and drawn aside once
// with the letters of names, times and numbers. GUI thread only.
void Warm(const QWidget* pRoot);
void Warm(const QList<QFont>& listFonts);

} // namespace GlyphWarmup
