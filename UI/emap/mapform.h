#pragma once
// The E-map page: the map resource tree (with the resource side bar below
// it in edit mode) beside the map view, its tool buttons and filter boxes.
// Review ("Map") or edit ("Edit Map") mode by the user's map rights and by
// whether a map exists; the service's map, channel and theme events passed
// on to the tree and the view; live windows placed beside their hot spots.

#include "framework/pageform.h"

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QList>

#include <atomic>

class CustomCheck;
class CustomIconBtn;
class MapRelation;
class MapTreeWdt;
class MapWidget;
class QButtonGroup;
class QPushButton;
class WidgetForm;

class MapForm : public PageForm
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent = nullptr);
    ~MapForm() override;

    void InitPage() override;
    void OnPageClose() override;
    // Shows a channel on its map; false when no map holds it.
    bool LocateChannel(CHN_ID lChnId);

    MapWidget* View() const { return m_pView; }
    MapRelation* Relation() const { return m_pRelation; }
    MapTreeWdt* TreeWdt() const { return m_pTreeWdt; }
    QPushButton* ReviewButton() const { return m_pBtnReview; }
    QPushButton* EditButton() const { return m_pBtnEditMode; }
    CustomIconBtn* Button(const char* szName) const;
    CustomCheck* Filter(const char* szName) const;
    QWidget* EditPanel() const { return m_pEditPanel; }
    QWidget* PreviewPanel() const { return m_pPreviewPanel; }
    QWidget* FilterRow() const { return m_pFilterRow; }
    bool IsReviewMode() const { return m_bReviewMode; }
    bool HasNoRootMap() const { return m_bNoRootMap; }

signals:
    void closeAllLiveWdt();
    void close_playback();
    void sel_map(COMMON_ID lMapId);
    void find_point(COMMON_ID lPointId);

public slots:
    void openVideoSlot(WidgetForm* pPlayWdt, QPoint p);

private slots:
    void reviewClicked();
    void editClicked();
    void OnReportEvent(const SvcEvent& ev);
    void setBtnState(bool bEnabled);
    void on_btnPicManage_clicked();
    void OnUpdateCloseAllStatus(bool bEnabled);
    void OnSetBtnVisible(bool bVisible);
    void OnSelChecked(bool bChecked);
    void OnAlarmCheck(bool bChecked);
    void OnAlarmOutputCheck(bool bChecked);
    void OnDoorCheck(bool bChecked);
    void OnVideoCheck(bool bChecked);
    void OnDeviceCheck(bool bChecked);
    void setCbxStatues(QList<CHN_TYPE_E>& listType);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    void Connect();
    // InitPage without the root map.
    void ResetForUser();

    MapWidget* m_pView = nullptr;
    MapRelation* m_pRelation = nullptr;
    MapTreeWdt* m_pTreeWdt = nullptr;
    QPushButton* m_pBtnReview = nullptr;
    QPushButton* m_pBtnEditMode = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    CustomIconBtn* m_pBtnPicManage = nullptr;
    CustomIconBtn* m_pBtnAddArea = nullptr;
    CustomIconBtn* m_pBtnEdit = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    CustomIconBtn* m_pBtnSel = nullptr;
    CustomIconBtn* m_pBtnClearSel = nullptr;
    CustomIconBtn* m_pBtnClearAlarm = nullptr;
    QWidget* m_pEditPanel = nullptr;
    QWidget* m_pPreviewPanel = nullptr;
    QWidget* m_pFilterRow = nullptr;
    CustomCheck* m_pCbVideo = nullptr;
    CustomCheck* m_pCbAlarm = nullptr;
    CustomCheck* m_pCbDoor = nullptr;
    CustomCheck* m_pCbDevice = nullptr;
    CustomCheck* m_pCbAlarmOutput = nullptr;
    bool m_bReviewMode = true;
    bool m_bNoRootMap = true;
    bool m_bCanEdit = false;
    QList<CHN_TYPE_E> m_listFilterTypes;
    // Read by the service thread that delivers events.
    std::atomic<bool> m_bShown{false};
};
