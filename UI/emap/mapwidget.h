#pragma once
// The map view: one map at a time, its picture as the background (drawn at
// the view's scale, not cached) and one item per hot spot or hot zone; wheel
// zoom and hand panning, remembered per map in the map record; the navigator
// in the bottom-right corner; sub maps opened from their zones; in review
// mode alarms, live windows (at most four per map) and playback from the hot
// spots.
//
// Scene coordinates have their origin at the picture centre, so element
// positions hold whatever the zoom or scroll position.

#include "beans/Map.h"
#include "beans/Common.h"
#include "beans/Map.h"
#include "SvcTypes.h"

#include <QtCore/QFutureWatcher>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>

class UnreadNote;
class CustomIconBtn;
class MapAlarmDlg;
class MapGraphicsItem;
class MapPlaybackDlg;
class MapPreviewPanel;
class MapScene;
class QLabel;
class QMimeData;
class QSlider;
class QTimer;
class WallSelect;
class WidgetForm;

class MapWidget : public QGraphicsView
{
    Q_OBJECT
public:
    explicit MapWidget(QWidget* parent);
    ~MapWidget() override;
    // Stands in the view while the maps could not be read.
    UnreadNote* Unread() const { return m_pUnread; }

    bool LoadRootMap();
    // LoadRootMap in two: the root map without its items, then the items of
    // the map on show.
    bool OpenRootMap();
    void CreateItems();
    // Opens a map: false, with the previous map left on show, when its
    // element, picture or record cannot be read or its picture is no
    // picture. The picture's size comes from its header, so the elements are
    // placed at once; its pixels are decoded on a worker and shown when
    // ready (pictureShown).
    bool LoadMap(COMMON_ID lMapId, bool bReset);
    void ClearMap();
    void ShowMapControls(bool bMapShown);
    void SetReviewMode(bool bReview);
    void OnMapChanged(COMMON_ID lMapId, long long nReset);
    void OnThemeChanged();
    void DelayRefreshAlarm();
    void DelayRefreshChn();
    void ApplyFilter();
    int GetLiveWndCount() const;
    // Places a hot spot of a channel (or device) at a scene point; the
    // service's map event shows it. False when the channel cannot be read
    // or the service refuses it.
    bool AddHotPoint(COMMON_ID lChnId, bool bVideo, bool bAlarmIn, bool bAlarmOut, double dX, double dY);
    // What a drop of this drag payload at a view point places (edit mode).
    void DropPayload(const QMimeData* pData, const QPoint& ptView);
    // Stores a position change still waiting (tests, the page at close).
    void FlushMapPos();

    const CEmapBean& CurrentMap() const { return m_oMap; }
    const QList<MapGraphicsItem*>& Items() const { return m_listItems; }
    bool IsReviewMode() const { return m_bReviewMode; }
    double AppliedZoom() const { return m_dAppliedZoom; }
    int FitZoom() const { return m_nFitZoom; }
    QSlider* ZoomSlider() const { return m_pSlider; }
    MapPreviewPanel* PreviewPanel() const { return m_pPreviewPanel; }
    MapAlarmDlg* AlarmDialog() const { return m_pAlarmDlg; }
    MapPlaybackDlg* PlaybackDialog() const { return m_pPlaybackDlg; }
    CustomIconBtn* AddMapButton() const { return m_pBtnAddMap; }
    QWidget* ZoomPanel() const { return m_pZoomPanel; }
    const QList<int>& FilterList() const { return m_listFilter; }
    bool IsSelectMode() const { return m_bSelectMode; }
    int AlarmRefreshCount() const { return m_nAlarmRefreshes; }
    // The current map's picture is decoded and drawn.
    bool IsPictureShown() const { return m_ePicture == PictureShown; }
    // The picture as drawn (null until shown).
    const QPixmap& Picture() const { return m_pixMap; }

signals:
    void drawRectSig(double x, double y, double width, double height);
    void root_map_exist(bool bExist);
    void show_video(bool bShow);
    void openVideo(WidgetForm* pWnd, QPoint pt);
    void current_map(CEmapBean& oMap);
    void updateCloseAll(bool bEnabled);
    void setBtnVisible(bool bVisible);
    void setSelChecked(bool bChecked);
    void setAlarmCheck(bool bChecked);
    void setAlarmOutputCheck(bool bChecked);
    void setVideoCheck(bool bChecked);
    void setDoorCheck(bool bChecked);
    void setDeviceCheck(bool bChecked);
    // The current map's picture has been decoded and is drawn.
    void pictureShown();

public slots:
    void OnZoomin();
    void OnZoomout();
    void OnReset();
    void onEdit();
    void addMapBtnClick();
    void onAddArea();
    void onDel();
    void DelItems(std::list<CBatchTaskResult>& listZone, std::list<CBatchTaskResult>& listPoint);
    void onDelGrapItem(MapGraphicsItem* pItem);
    void OnSelect(bool bSel);
    void OnFilterMap(QList<CHN_TYPE_E>& listType);
    void FindItem(COMMON_ID lPointId);
    void OnClearSel();
    void RubberBandDragMode();
    void ScrollHandDragMode();
    void sliderValueChanged(int nValue);
    void hScrollBarValueChanged(int nValue);
    void vScrollBarValueChanged(int nValue);
    void showAlarmDlg(COMMON_ID lItemId);
    void playbackVideo(CHN_ID lChnId);
    void slot_playLiveToTVWall(CHN_ID lChnId);
    void resetPos(int nWidth, int nHeight, bool bShow);
    void moveMapSlot(double dStartX, double dStartY, double dWidth, double dHeight);
    void OnFilterMap();
    void OnAlarmFilter(bool bOn);
    void OnAlarmOutputFilter(bool bOn);
    void OnVideoFilter(bool bOn);
    void OnDoorFilter(bool bOn);
    void OnDeviceFilter(bool bOn);
    void goToSelfMap(COMMON_ID lHotzoneId);
    void backParentMapSlot(COMMON_ID lMapId);
    void clearAlarmSlot(MapGraphicsItem* pItem, bool bShowMsg);
    void showplayLiveOnTVWallDlg(QList<CHN_ID>& listChn);
    void openVideoSlot(WidgetForm* pWnd, MapGraphicsItem* pItem);
    void closeAllLiveWdtSlot();
    void ClosePlaybackSlot();
    void selectOneSlot(MapGraphicsItem* pItem);
    void OnRefreshChn();
    void OnRefreshAlarm();
    void closeAlarmDlg();
    void OnUpdateCloseAll();
    void OnClearAlarm();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The empty-site offer and the unread note, centred on the view.
    void PlaceOverlays();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    static const int kStyleBackground = 565; // the colour around and under a map
    static const int kSavePosMs = 300;
    void BuildOverlays();
    void ApplySceneRect();
    void RestorePosition();
    void AddItem(const CEmapPointBean& oPoint);
    void ConnectItem(MapGraphicsItem* pItem);
    void UpdateViewRect();
    // Puts the navigator panel of the given size into the bottom-right
    // corner of what the view shows on its screen.
    void PlacePreviewPanel(int nWidth, int nHeight);
    void ComputeFit(int nMinSteps);
    // The navigator's size for the picture, and its thumbnail once decoded.
    void SaveThumbnail();
    void StartPictureLoad(const QString& strPath);
    void OnPictureDecoded();
    // The position is stored at most every kSavePosMs while it changes, and
    // at once before another map opens: a write per wheel step would cost
    // frames.
    void SaveMapPos();
    void FillEmptyPicture();
    // A new sub map of the current map; false (after the pop-up) at the
    // deepest layer.
    bool CanAddSubMap();
    // The view centre as a scene point, integer parts.
    QPointF CentreInScene() const;
    // Places ids in a row from a start point, 50 units apart towards the
    // wider side of the picture; a channel that is not placed leaves no gap.
    void AddRow(const QList<COMMON_ID>& listId, bool bVideo, bool bAlarmIn, bool bAlarmOut, QPointF ptStart);
    void DropDevice(COMMON_ID lDevId);
    void RunAreaBatch();
    void ShowPlayback(const QList<CHN_ID>& listChn);
    // Reads the hot spots' alarms on a worker; the states are set when it
    // answers, if no newer pass or map came meanwhile.
    void StartAlarmPass();
    void OnAlarmPassRead();

    enum PictureState
    {
        PictureNone,
        PictureLoading,
        PictureShown,
        PictureFailed
    };
    struct DecodedPicture
    {
        QImage picture;
        QImage thumbnail;
        int nLoad = 0;
    };

    MapScene* m_pScene = nullptr;
    // The picture's pixels as drawn; m_sizePic is its own size from the
    // header, in which element positions are given.
    QPixmap m_pixMap;
    QSize m_sizePic;
    QImage m_imgThumb;
    QString m_strPicPath;
    PictureState m_ePicture = PictureNone;
    // Only the newest load's picture is taken.
    int m_nPicLoad = 0;
    QFutureWatcher<DecodedPicture>* m_pPicWatcher = nullptr;
    double m_dPicWidth = 0;
    double m_dPicHeight = 0;
    CEmapBean m_oMap;
    QList<MapGraphicsItem*> m_listItems;
    QList<int> m_listFilter;
    double m_dAppliedZoom = 400;
    int m_nFitZoom = 400;
    double m_dFitWidth = 0;
    double m_dFitHeight = 0;
    double m_dThumbWidth = 0;
    double m_dThumbHeight = 0;
    QTimer* m_pPosTimer = nullptr;
    bool m_bPosPending = false;
    bool m_bBusy = false;
    bool m_bNavigating = false;
    bool m_bFitPending = false;
    bool m_bNavExpanded = true;
    bool m_bReviewMode = false;
    bool m_bSelectMode = false;
    bool m_bAlarmRefreshPending = false;
    bool m_bChnRefreshPending = false;
    bool m_bAlarmDlgShown = false;
    bool m_bAlarmDlgOpened = false;
    bool m_bFilterAlarmIn = true;
    bool m_bFilterAlarmOut = true;
    bool m_bFilterDevice = true;
    bool m_bFilterDoor = true;
    bool m_bFilterVideo = true;
    // The category of resources the side bar places (edit mode).
    bool m_bAlarmCategory = false;
    bool m_bDeviceCategory = false;
    bool m_bAlarmOutCategory = false;
    int m_nAlarmRefreshes = 0;
    int m_nAlarmPass = 0;
    // The pass the worker reads for, and whether another was asked meanwhile.
    int m_nAlarmPassRead = 0;
    bool m_bAlarmPassAgain = false;
    QFutureWatcher<QHash<qint64, bool>>* m_pAlarmWatcher = nullptr;

    QLabel* m_pEmptyPic = nullptr;
    CustomIconBtn* m_pBtnAddMap = nullptr;
    UnreadNote* m_pUnread = nullptr;
    QWidget* m_pZoomPanel = nullptr;
    QSlider* m_pSlider = nullptr;
    MapAlarmDlg* m_pAlarmDlg = nullptr;
    MapPlaybackDlg* m_pPlaybackDlg = nullptr;
    MapPreviewPanel* m_pPreviewPanel = nullptr;
    WallSelect* m_pWallSelect = nullptr;
};
