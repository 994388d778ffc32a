// LED text windows on the wall canvas: the editor opened for a new or an
// existing LED, the area rules (bound screens, no overlap), automatic text
// sizing, deleting, enabling and moving LEDs through the service, and the
// panes kept in step with the LED records the service reports.
#include "wall/canvas/wall_scene.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wallcustomscreen.h"
#include "wall/led/wallledinfo.h"
#include "wall/led/wallledpane.h"
#include "wall/led/wallledtextmetrics.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "SvcResult.h"

namespace {

const char* const kSceneLedLogSource = "UI/wall_scene";
// Lower bound, in wall pixels, on each side of the area OnCalcAutoSize measures text for.
const int kSceneLedMinPixels = 48;
// Value of nFontSize that lets the text decide the LED's height in OnCalcAutoSize.
const int kSceneLedSizeAuto = 7;
const int kSceneLedSpacingAuto = 10;

} // namespace

// The scene keeps two parallel collections, panes in m_lstLedPanes and records in
// m_oCurScene.listLed, tied by LED id. This searches the panes and gives nullptr when the id has
// none, which callers use to tell a new LED from a known one.
WallLedPane* WallScene::FindLedPane(COMMON_ID lLedId) const
{
    for (WallLedPane* pane : m_lstLedPanes)
        if (pane->m_lLedId == lLedId)
            return pane;
    return nullptr;
}

// Tells the user the reason itself when it refuses an area, so callers only act on the result. The
// record with the LED's own id is skipped, otherwise an LED could not be shifted by less than its
// own size.
bool WallScene::CheckLedArea(COMMON_ID lLedId, const QRect& area)
{
    if (IsAreaUnbound(area)) {
        ShowNotice(MSG_KIND_ERROR, tr("Cannot create LED on areas not bound to a decoding channel."));
        return false;
    }
    // One unit is taken off each side so that LEDs may share an edge. With one LED ending at x 100
    // and another starting at 100, the inner area ends at 99 and does not intersect, although
    // QRect counts its edges as part of the area.
    const QRect inner = area.adjusted(1, 1, -1, -1);
    for (const CVideoWallLEDBean& led : m_oCurScene.listLed) {
        if (led.lLedId != lLedId && inner.intersects(led.rcArea)) {
            ShowNotice(MSG_KIND_INFO, tr("Cannot overlap LEDs."));
            return false;
        }
    }
    return true;
}

// Answers the editor's sign_CheckLedArea. The result travels back through bOk, so the signal must
// stay a direct call.
void WallScene::OnCheckLedArea(COMMON_ID lLedId, QRect& oArea, bool& bOk)
{
    bOk = CheckLedArea(lLedId, oArea);
}

// Opens the editor for a new LED and adds neither record nor pane itself. Those appear in
// ApplyLedChange once the service reports the LED.
void WallScene::OnAddLed(QRect& oArea)
{
    if (m_lstLedPanes.size() >= m_oCapability.nMaxLed) {
        ShowNotice(MSG_KIND_INFO, tr("No more LEDs allowed."));
        return;
    }
    // Two corners at (0, 0) make a rectangle one unit wide and high, which isNull() does not
    // catch, hence both tests. Either one stands for "no area given" and is replaced by a strip
    // over the wall's width, half of kWallUnits high. oArea is a reference, so the caller gets the
    // strip too.
    if (oArea == QRect(QPoint(0, 0), QPoint(0, 0)) || oArea.isNull())
        oArea = QRect(QPoint(0, 0), QPoint(m_lMaxXPos, kWallUnits / 2));
    CVideoWallLEDBean led;
    led.rcArea = oArea;
    RunLedEditor(led);
}

void WallScene::OnEditlLed(COMMON_ID lLedId)
{
    for (const CVideoWallLEDBean& led : m_oCurScene.listLed)
        if (led.lLedId == lLedId) {
            RunLedEditor(led);
            return;
        }
}

void WallScene::RunLedEditor(const CVideoWallLEDBean& oLed)
{
    WallLedInfo dialog(this);
    // The dialog asks the scene for conversions, sizing and checks through signals with reference
    // arguments. They are connected before SetLedInfo, so that a question raised while the dialog
    // is being filled is answered as well.
    connect(&dialog, &WallLedInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    connect(&dialog, &WallLedInfo::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(&dialog, &WallLedInfo::convert_pixel_2_pos, this, &WallScene::OnPixel2Pos);
    connect(&dialog, &WallLedInfo::sign_CalcAutoSize, this, &WallScene::OnCalcAutoSize);
    connect(&dialog, &WallLedInfo::sign_CheckLedArea, this, &WallScene::OnCheckLedArea);
    connect(&dialog, &WallLedInfo::sign_getDLEDCount, this, &WallScene::OnDLedCount);
    m_pCustomScreen->resize(0, 0);
    m_pCustomScreen->show();
    m_pCustomScreen->BringToFront();
    // The signal reaches the LED panes, while the flag makes DrawLedGrid write pixel corners on
    // the windows. Both must be reset after exec(), or the coordinates stay on the canvas.
    emit show_led_coord(true);
    m_bShowLedCoord = true;
    repaint();
    // oLed may be an element of m_oCurScene.listLed, as when called from OnEditlLed. exec() runs
    // its own event loop, in which change events can replace or erase that element, so the dialog
    // works on copies.
    CVideoWallLEDBean led = oLed;
    CADUCapability cap = m_oCapability;
    dialog.SetLedInfo(m_oWallInfo.lWallId, led, cap, m_nRealWidth, m_nRealHeight);
    dialog.exec();
    m_bShowLedCoord = false;
    emit show_led_coord(false);
    repaint();
    m_pCustomScreen->hide();
    disconnect(&dialog, nullptr, this, nullptr);
}

// Works in wall pixels: converts the area from wall units, measures the text, stores the resulting
// font size and spacing in the record and converts the area back. Both the editor and
// onLedPaneMoved use it.
void WallScene::OnCalcAutoSize(CVideoWallLEDBean& oBean)
{
    QRect px;
    OnPos2Pixel(oBean.rcArea, px);
    // QRect's right edge is inclusive, hence the + 1 and - 1. From left 10 to right 39 is 30
    // pixels, so right becomes 57, which is exactly 48.
    if (px.right() - px.left() + 1 < kSceneLedMinPixels)
        px.setRight(px.left() + kSceneLedMinPixels - 1);
    if (px.bottom() - px.top() + 1 < kSceneLedMinPixels)
        px.setBottom(px.top() + kSceneLedMinPixels - 1);
    // Text, dimensions and line count have to be filled in before SetModes. The font size, spacing
    // and text height are read from the object afterwards.
    WallLedTextMetrics metrics(m_oCapability);
    metrics.strText = QString::fromStdString(oBean.strText);
    metrics.nHeight = px.bottom() - px.top();
    metrics.nWidth = px.right() - px.left();
    metrics.nLineCount = WallLedTextMetrics::CountLines(metrics.strText);
    metrics.SetModes(oBean.oFont.nFontSize, oBean.oFont.nSpacing);
    oBean.oFont.nCustomSize = metrics.nFontSize;
    oBean.oFont.nSpacingValue = metrics.nSpacing;
    // With automatic size the height follows the text. Otherwise nHeight is used, which was filled
    // in as bottom minus top: 100 to 147 gives 47, and 100 + 47 is 147 again.
    px.setBottom(px.top() + (oBean.oFont.nFontSize == kSceneLedSizeAuto ? metrics.nTextHeight : metrics.nHeight));
    QRect area = oBean.rcArea;
    OnPixel2Pos(px, area);
    // Text taller than the room below the LED is cut at the wall's last unit. The top stays where
    // it is, so the LED gets shorter and does not move up.
    if (area.bottom() > m_lMaxYPos - 1)
        area.setBottom(m_lMaxYPos - 1);
    oBean.rcArea = area;
}

// Sends a dragged or resized pane's new area to the service. Local mode sends nothing, and an id
// without a record is ignored.
void WallScene::onLedPaneMoved(COMMON_ID lLedId, QRect& oVmsArea)
{
    if (m_nOperateMode == OperateLocal)
        return;
    const CVideoWallLEDBean* stored = nullptr;
    for (const CVideoWallLEDBean& led : m_oCurScene.listLed)
        if (led.lLedId == lLedId)
            stored = &led;
    if (!stored)
        return;
    if (CheckLedArea(lLedId, oVmsArea)) {
        // A copy is changed and sent. The stored record keeps the old area until UpdateLedPane
        // receives the service's version, so a failed call leaves nothing to undo.
        CVideoWallLEDBean moved = *stored;
        moved.rcArea = oVmsArea;
        // Either automatic mode depends on the area, so the font values are worked out again for
        // the new one before sending.
        if (moved.oFont.nFontSize == kSceneLedSizeAuto || moved.oFont.nSpacing == kSceneLedSpacingAuto)
            OnCalcAutoSize(moved);
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallEditLED(m_oWallInfo.lWallId, moved) : kSvcMissing;
        // The pane follows the change event.
        if (rc == 0)
            return;
        ShowSvcError(rc);
    }
    // Reached when the area was refused or the service failed. No change event can be counted on
    // then, so the pane is refreshed from here.
    if (WallLedPane* pane = FindLedPane(lLedId))
        pane->RefreshView();
}

// Only asks the service. The pane and record stay until the deletion is reported and
// ApplyLedChange calls RemoveLedPane, so a failed call changes nothing on the canvas.
void WallScene::OnDellLed(COMMON_ID lLedId)
{
    std::list<CBatchTaskResult> items{CBatchTaskResult(lLedId, -1)};
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallDelLED(m_oWallInfo.lWallId, items) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

// Deletes the scene's LEDs in one service call, which is skipped when there are none. On failure
// the records are kept.
void WallScene::DeleteLed()
{
    if (m_oCurScene.listLed.empty())
        return;
    std::list<CBatchTaskResult> items;
    for (const CVideoWallLEDBean& led : m_oCurScene.listLed)
        items.push_back(CBatchTaskResult(led.lLedId, -1));
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallDelLED(m_oWallInfo.lWallId, items) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // Only the records go here, the panes stay until their deletion is reported. RemoveLedPane
    // therefore has to cope with a pane that no longer has a record.
    m_oCurScene.listLed.clear();
}

void WallScene::OnEnablelLed(COMMON_ID lLedId, bool bEnable)
{
    // Turning an LED on repeats the area rules, since screens may have been unbound since it was
    // placed. Turning it off needs no such check.
    if (bEnable) {
        for (const CVideoWallLEDBean& led : m_oCurScene.listLed)
            if (led.lLedId == lLedId && !CheckLedArea(lLedId, led.rcArea))
                return;
    }
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallLEDSetEnable(m_oWallInfo.lWallId, lLedId, bEnable ? 1 : 0) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        // The pane's button toggled with the click: it shows the stored state again.
        if (WallLedPane* pane = FindLedPane(lLedId))
            pane->SetEnabled(pane->IsLedEnabled());
    }
}

void WallScene::SetAllLedEnable(bool bEnable)
{
    CServiceManager* svc = Svc();
    // The loop runs over a copy, so listLed may change in the meantime without breaking the
    // iteration. A failure is shown and the next LED is still tried.
    const std::list<CVideoWallLEDBean> leds = m_oCurScene.listLed;
    for (const CVideoWallLEDBean& led : leds) {
        const int rc = svc ? svc->VideoWallLEDSetEnable(m_oWallInfo.lWallId, led.lLedId, bEnable ? 1 : 0) : kSvcMissing;
        if (rc != 0)
            ShowSvcError(rc);
    }
}

// Splits the LEDs by scroll mode. Of five LEDs with two scrolling, nDCount is 2 and nCount is 3.
void WallScene::OnDLedCount(qint32& nDCount, qint32& nCount)
{
    nDCount = 0;
    for (const CVideoWallLEDBean& led : m_oCurScene.listLed)
        if (led.nScrollMode != 0)
            ++nDCount;
    nCount = static_cast<qint32>(m_oCurScene.listLed.size()) - nDCount;
}

// Scales a size from the wall's real height to the height drawn on the canvas: 48 on a wall 1080
// high, drawn 540 high, gives 24. The product is taken in 64 bits so it cannot overflow an int,
// and a real height of 0 gives 0 instead of a division by zero.
void WallScene::OnCalRealPointSize(int nSize, double& dOut)
{
    if (m_nRealHeight == 0) {
        dOut = 0;
        return;
    }
    dOut = static_cast<double>(static_cast<long long>(nSize) * GetDrawnHeight()) / m_nRealHeight;
}

// Enlarges the area first and writes it back, so the caller's record matches the pane. No record
// is stored here.
void WallScene::createLedPaneSlot(CVideoWallLEDBean& oLed)
{
    QRect area = oLed.rcArea;
    ApplyMinWndSize(area);
    oLed.rcArea = area;
    CreateLedPane(oLed);
}

WallLedPane* WallScene::CreateLedPane(const CVideoWallLEDBean& oLed)
{
    // The pane is a child of the scene and receives the addresses of its limits, not their values,
    // so these must remain members that stay in place.
    auto* pane = new WallLedPane(&m_lMaxXPos, &m_lMaxYPos, this);
    // Connected before the setters below, so that conversions the pane asks for while being filled
    // reach the scene.
    connect(pane, &WallLedPane::led_moved, this, &WallScene::onLedPaneMoved);
    connect(pane, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(pane, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(pane, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(pane, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(pane, &WallLedPane::cal_RealPointSize, this, &WallScene::OnCalRealPointSize);
    connect(this, &WallScene::show_led_coord, pane, &WallLedPane::OnShowCoord);
    connect(pane, &WallLedPane::led_closed, this, &WallScene::OnDellLed);
    connect(pane, &WallLedPane::led_edited, this, &WallScene::OnEditlLed);
    connect(pane, &WallLedPane::led_enabled, this, &WallScene::OnEnablelLed);
    m_lstLedPanes.append(pane);
    pane->SetArea(oLed.rcArea);
    pane->SetLedInfo(oLed);
    pane->SetBackground(oLed);
    pane->SetAlignment(oLed);
    pane->SetEnabled(oLed.nEnable != 0);
    // FindLedPane goes by this id, so the pane cannot be found before it is set.
    pane->m_lLedId = oLed.lLedId;
    pane->SetFixed(m_nOperateMode == OperateView);
    // LED panes show only in show type 1, the same type in which a right-drag creates an LED.
    pane->setVisible(m_nShowType == 1);
    return pane;
}

// Brings pane and record in line with one record from the service, creating whichever of them the
// scene lacks.
void WallScene::UpdateLedPane(const CVideoWallLEDBean& oLed)
{
    WallLedPane* pane = FindLedPane(oLed.lLedId);
    if (!pane) {
        CreateLedPane(oLed);
        m_oCurScene.listLed.push_back(oLed);
        return;
    }
    pane->SetArea(oLed.rcArea);
    pane->SetLedInfo(oLed);
    pane->SetBackground(oLed);
    pane->SetAlignment(oLed);
    pane->SetEnabled(oLed.nEnable != 0);
    for (CVideoWallLEDBean& led : m_oCurScene.listLed)
        if (led.lLedId == oLed.lLedId) {
            led = oLed;
            return;
        }
    // The pane had no record, as after createLedPaneSlot or DeleteLed.
    m_oCurScene.listLed.push_back(oLed);
}

bool WallScene::RemoveLedPane(COMMON_ID lLedId)
{
    bool bPaneRemoved = false;
    if (WallLedPane* pane = FindLedPane(lLedId)) {
        // Taken off the list before it is destroyed, so that m_lstLedPanes never holds a dangling
        // pointer.
        m_lstLedPanes.removeOne(pane);
        delete pane;
        bPaneRemoved = true;
    }
    auto& leds = m_oCurScene.listLed;
    for (auto it = leds.begin(); it != leds.end(); ++it)
        if (it->lLedId == lLedId) {
            leds.erase(it);
            return true;
        }
    // True as well when only a pane was there, which still changed the canvas.
    return bPaneRemoved;
}

// Applies one reported change and tells whether the canvas changed. Operation 1 removes a known
// LED, 0 adds an unknown one, and 2 updates it or creates it if it has no pane. An addition for an
// existing pane and a deletion for an unknown LED are ignored.
bool WallScene::ApplyLedChange(COMMON_ID lLedId, int nOperation)
{
    WallLedPane* pane = FindLedPane(lLedId);
    if (pane && nOperation == 1)
        return RemoveLedPane(lLedId);
    if (nOperation != 2 && !(nOperation == 0 && !pane))
        return false;
    // The event carries just an id, so the wall's LED list is read again and searched for it. An
    // id no longer in that list changes nothing.
    std::list<CVideoWallLEDBean> leds;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallGetLEDList(m_oWallInfo.lWallId, leds) : kSvcMissing;
    if (rc != 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneLedLogSource, __LINE__, QStringLiteral("Failed to get wall %1 led").arg(m_oWallInfo.lWallId));
        return false;
    }
    for (const CVideoWallLEDBean& led : leds) {
        if (led.lLedId != lLedId)
            continue;
        if (pane) {
            UpdateLedPane(led);
        } else {
            CreateLedPane(led);
            m_oCurScene.listLed.push_back(led);
        }
        SetShowType(3);
        return true;
    }
    return false;
}

bool WallScene::OnLedsChanged(const VideoWallChangeList& listItem, int nOperation, bool bSameController)
{
    Q_UNUSED(bSameController); // every LED window belongs to one wall here
    bool changed = false;
    // Each item pairs an LED id with a wall id, where 0 passes for any wall. ApplyLedChange stands
    // left of the || on purpose: the other way round, the first success would keep later items
    // from being applied.
    for (const auto& item : listItem)
        if (item.second == 0 || item.second == m_oWallInfo.lWallId)
            changed = ApplyLedChange(item.first, nOperation) || changed;
    return changed;
}

void WallScene::CreateLedFromDrag(const QPoint& ptTopLeft, const QPoint& ptBottomRight)
{
    if (m_lstLedPanes.size() >= m_oCapability.nMaxLed) {
        ShowNotice(MSG_KIND_INFO, tr("No more LEDs allowed."));
        return;
    }
    // The drag comes in canvas pixels and LEDs are stored in wall units. The rectangle is a local
    // variable because OnAddLed may replace it.
    QRect area(QPoint(ScreenToPosX(ptTopLeft.x()), ScreenToPosY(ptTopLeft.y())),
               QPoint(ScreenToPosX(ptBottomRight.x()), ScreenToPosY(ptBottomRight.y())));
    OnAddLed(area);
}
