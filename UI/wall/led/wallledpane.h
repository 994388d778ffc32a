#pragma once
// One LED text window on the wall canvas: the LED's text drawn with its
// font, colours, alignment and spacing scaled to the canvas, movable and
// resizable like a window, with a strip in its top right corner (enable /
// disable, edit, delete, or the position in output pixels while an LED
// editor is open). The pane only reports what the operator did; the canvas
// decides, through the service, and updates the pane from the LED record.

#include "wall/canvas/wall_panebase.h"

#include "beans/Wall.h"

#include <QtGui/QColor>

class QHBoxLayout;
class QLabel;
class WallPaneLedStatus;

class WallLedPane : public WallPaneBase
{
    Q_OBJECT
public:
    WallLedPane(int* pMaxXPos, int* pMaxYPos, QWidget* parent);
    ~WallLedPane() override;

    void SetLedInfo(const CVideoWallLEDBean& oLed);
    void SetBackground(const CVideoWallLEDBean& oLed);
    void SetAlignment(const CVideoWallLEDBean& oLed);
    void SetEnabled(bool bOn);
    void ApplyFont();
    void RefreshView();
    void UpdateStatusBar();
    static QColor TransparentWhite(int nPercent);
    // The family an LED font kind is drawn with; empty for the default.
    static QString FamilyOfKind(int nFont);

    COMMON_ID m_lLedId = -1;

    QLabel* Label() const { return ui.label; }
    WallPaneLedStatus* StatusBar() const { return m_pStatusBar; }
    bool IsLedEnabled() const { return m_bEnabled; }

signals:
    void led_moved(COMMON_ID lLedId, QRect& oArea);
    void led_closed(COMMON_ID lLedId);
    void led_edited(COMMON_ID lLedId);
    void led_enabled(COMMON_ID lLedId, bool bEnable);
    void cal_RealPointSize(int nSize, double& dRealSize);

public slots:
    void OnLedMoved(QRect& oArea);
    void OnClose();
    void OnEdit();
    void OnDisable();
    void OnShowCoord(bool bShow);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form
    {
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* label = nullptr;
    } ui;
    bool m_bEnabled = true;
    bool m_bShowCoord = false;
    bool m_bHover = false;
    // The label's look from the record (or the disabled look), before the
    // scaled font size is added.
    QString m_strLabelStyle;
    CVideoWallFontInfo m_oFontInfo;
    WallPaneLedStatus* m_pStatusBar = nullptr;
};
