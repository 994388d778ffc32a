#pragma once
// The keys of a window with a tab bar (the main window and the auxiliary
// windows), as KDE applications have them:
//   Ctrl+Tab, Ctrl+PageDown         the next tab (the home tab included),
//   Ctrl+Shift+Tab, Ctrl+PageUp     the previous one, round the bar,
//   Ctrl+W                          closes the current tab (never home),
//   F6, Shift+F6                    the keyboard to the next / previous region
//                                   of the window: title bar, tab bar, page,
//                                   status bar, the alarm panel while it is
//                                   up (those the window has).
// A region is entered at its first Tab stop, the tab bar at its current tab
// and the page where its focus last was (else at its first field, else its
// first stop). Shortcuts of the window: a dialog
// or a pop-up of its own keeps its keys. Tab walks the regions in the same
// order (the window hands its focusNextPrevChild here): pages come into
// the window after its status bar, and would otherwise be reached last.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QKeySequence>

class CCustomTabWidget;
class QWidget;

class WindowKeys : public QObject
{
    Q_OBJECT
public:
    // Regions in F6 order; the tab bar and the page area are two of them
    // (the page area: the widget whose current page has the focus). A
    // region holding the tab bar leaves it out of its own stops. A region
    // may be a window of the window's own (a panel), reached while shown.
    WindowKeys(QWidget* pWindow, CCustomTabWidget* pTabs, QWidget* pPageArea, const QList<QWidget*>& listRegions);

    // The keys, for the tool tips and the manual.
    static QList<QKeySequence> NextTabKeys();
    static QList<QKeySequence> PreviousTabKeys();
    static QKeySequence CloseTabKey();
    static QKeySequence NextRegionKey();
    static QKeySequence PreviousRegionKey();
    // "Ctrl+Tab or Ctrl+PgDown" as the desktop writes the keys.
    static QString Named(const QList<QKeySequence>& listKeys);
    // The tool tip of a button of a region (title bar, status bar): its
    // name, then the keys to the next and previous region; with bAllKeys
    // the tab keys too (the Help button names them all).
    static QString RegionTip(const QString& strName, bool bAllKeys = false);

    // What the keys do, for the tests as for the shortcuts.
    void StepTab(int nStep);
    void CloseTab();
    void StepRegion(int nStep);
    // The keyboard into the current page (where it last was there), unless
    // the window's focus is in that page already: for a window coming up.
    void FocusPage();
    // Tab (bNext) or Shift+Tab from the focus, region by region; false when
    // the focus is on no stop of the window, for Qt's own walk to take it.
    bool TabStep(bool bNext);
    // The region holding the focus (-1: none of them).
    int FocusRegion() const;
    // Where the focus goes on entering a region; null when it has no stop.
    QWidget* Entry(int nRegion) const;

private:
    QWidget* CurrentPage() const;
    QList<QWidget*> StopsOf(QWidget* pRoot) const;

    QWidget* m_pWindow;
    CCustomTabWidget* m_pTabs;
    QWidget* m_pPageArea;
    QList<QPointer<QWidget>> m_listRegions;
};
