#pragma once
// The focus frame of a control whose face is a child covering it (a tab, a
// side bar entry): the child paints over whatever the control draws, so the
// frame is drawn over the child once it has painted. The frame is the style
// sheet's focus rule for the control ("outline" on `Class:focus`), so both
// skins draw it from their sheet and no widget gets a sheet of its own.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace FocusOutline {

// pFace (a child of pControl, or pControl itself) shows pControl's focus
// frame, inset by nInset, while pControl has the keyboard focus. Both live
// as long as each other; nothing to undo.
void Attach(QWidget* pControl, QWidget* pFace, int nInset = 1);

// The same frame over one of many faces, for a control that stands for all
// of them (a wall's canvas and its selected pane): a widget of its own laid
// over the face it follows, drawn while the control has the keyboard.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    explicit FocusMark(QWidget* pControl);

    // The face to frame; null hides the mark. With bFaceRule the frame is
    // the face's own focus rule (a day button of a calendar: its selected
    // look has a light frame), else the control's.
    void Follow(QWidget* pFace, bool bFaceRule = false);
    // Shown or hidden as the control's focus says (on its focus changes).
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pControl;
    QPointer<QWidget> m_pFace;
    bool m_bFaceRule = false;
};

} // namespace FocusOutline
