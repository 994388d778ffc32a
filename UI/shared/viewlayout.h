#pragma once
// The layout bar under the view editor's pane grid: 1, 4, 9 and 16 panes,
// and a button that opens the full layout picker above it. It reports the
// chosen layout code and keeps no layout of its own.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class PlayCtrlLayout;
class VideoCtrlPanelBtn;

class ViewLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ViewLayout(QWidget* parent);

    PlayCtrlLayout* Popup() const { return m_pPopup; }
    // Where the picker opens for a button at a global position: 115 px to
    // its left, its bottom 6 px above the button.
    static QPoint PopupPos(const QPoint& btnGlobal, int nPopupHeight);

signals:
    void OnClickLayout(VIDEO_LAYOUT_E enLayout);

public slots:
    void on_btnLayout_clicked();
    void on_btn1_clicked() { emit OnClickLayout(VIDEO_LAYOUT_1); }
    void on_btn4_clicked() { emit OnClickLayout(VIDEO_LAYOUT_4); }
    void on_btn9_clicked() { emit OnClickLayout(VIDEO_LAYOUT_9); }
    void on_btn16_clicked() { emit OnClickLayout(VIDEO_LAYOUT_16); }

private:
    PlayCtrlLayout* m_pPopup = nullptr;
    VideoCtrlPanelBtn* btnLayout = nullptr;
};
