#pragma once
// The faults a user sees at a glance, found in an open window: text cut off,
// widgets squeezed below what they need or cut by their parent, widgets with
// no size, pictures missing, stretched, shrunk, tiled or invisible,
// translucent windows painting no background, windows placed away from
// their parent, rows a view paints in the other skin's colours or in another
// colour than the empty part below them, title bars without a title, video
// windows showing a text written for another channel than theirs. Each
// fault is one line naming the widget by its path.

#include <QtCore/QMap>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

namespace VisualCheck {

// From now on, notes the fixed sizes code gives widgets before the style
// sheet first reaches them, so that Check can tell a sheet that overrides
// them.
void WatchCodeSizes();

// Faults of a shown window and the windows it opened. allowClipped names
// widgets (by object name) that are cut off on purpose.
QStringList Check(QWidget* pWindow, const QString& strAppSheet, const QStringList& allowClipped = {});

// Faults of the placement of every visible top-level window but the host:
// inside the available area of its screen, and over its parent window (or
// the host when it has none).
QStringList CheckPlacement(const QWidget* pHost);

// A dialog with a field to type in opens with the keyboard in one (the first,
// in Tab order): the fault says where the focus is instead.
QStringList CheckFirstFocus(QWidget* pWindow);

// Pictures a style sheet names that do not load.
QStringList CheckSheetPictures(const QString& strSheet, const QString& strWhere);

// Sizes of the visible widgets of a window, by path: what a live theme
// switch must leave as a fresh start in that skin builds it. A widget whose
// text changed in between (a live value such as a stream's bit rate) is not
// compared: its size follows its text.
struct WidgetShape
{
    QSize size;
    QString text;
};
using Shapes = QMap<QString, WidgetShape>;
Shapes Sizes(QWidget* pWindow);
QStringList CompareSizes(const Shapes& fresh, const Shapes& switched);

// A widget's path below its window: object names, or class names with an
// index among like siblings.
QString PathOf(const QWidget* pWidget);

} // namespace VisualCheck
