#pragma once
// One element on the map view: a hot spot (a channel or device placed on the
// map) or a hot zone (a sub map). It paints a marker with its icon and name
// and, while its element reports alarms in review mode, a dot blinking every
// 600 ms; it offers its menus (colour and delete in edit mode; live view,
// playback and alarms, or the output switch, in review mode), opens its live
// window and writes its place and colour back to the service.

#include "beans/Map.h"

#include <QtCore/QObject>
#include <QtGui/QFont>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtGui/QStaticText>
#include <QtWidgets/QGraphicsItem>

class CustomMenu;
class MapWidget;
class QAction;
class QActionGroup;
class QMenu;
class QTimer;
class WidgetForm;

class MapGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    static const int kBlinkMs = 600;
    static const int kMaxLiveWindows = 4;
    static const int kNoChannelType = 14;

    explicit MapGraphicsItem(const CEmapPointBean& oPoint);
    ~MapGraphicsItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void UpdateIcon();
    void SetAlarmState(bool bAlarm);
    bool IsHotZone() const { return oPoint.nPointType != 0; }

    bool bReviewMode = false;
    bool bDotVisible = false;
    QRect rcIcon;
    QPixmap pixIcon;
    QPixmap pixAlarmDot;
    QList<QPixmap> lstBadges;
    QTimer* pBlinkTimer = nullptr;
    CEmapPointBean oPoint;
    int nCurChnType = kNoChannelType;
    WidgetForm* pLiveWnd = nullptr;
    MapWidget* pView = nullptr;
    bool bLiveHidden = true;
    CustomMenu* pEditMenu = nullptr;
    CustomMenu* pReviewMenu = nullptr;
    QMenu* pColorMenu = nullptr;
    QAction* pActDelete = nullptr;
    QAction* pActShowAlarm = nullptr;
    QAction* pActClearAlarm = nullptr;
    QAction* pActAlarmOut = nullptr;
    QAction* pActLive = nullptr;
    QAction* pActPlayback = nullptr;
    QAction* pActColors[7] = {};
    QActionGroup* pColorGroup = nullptr;
    bool bAlarm = false;

signals:
    void backToSlefMap(COMMON_ID lId);
    void clearAlarmSig(MapGraphicsItem* pItem, bool bShowMsg);
    void deleteItemSelf(MapGraphicsItem* pItem);
    void showAlarmDlgSig(COMMON_ID lId);
    void playbackSig(COMMON_ID lChnId);
    void sig_playLiveToTVWall(COMMON_ID lChnId);
    void openVideo(WidgetForm* pWnd, MapGraphicsItem* pItem);
    void closeAlarmSig();
    void selectOne(MapGraphicsItem* pItem);
    void selectOrignals();
    void wdtStatusChanged();

public slots:
    void deleteActionTriggered();
    void setReviewMode(bool isReviewMode);
    void ShowHideDot();
    void clearAlarmActionTriggered();
    void showAlarmActionTriggered();
    void slotAlarmOutputControl();
    void slot_liveView2TVWall();
    void preview();
    void playback();
    void wdtClosedSlot(WidgetForm* pWnd = nullptr);
    void showVideoSlot(bool bShow);
    void onChangeColor(QAction* pAction);
    void closePlayView();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // The marker's outline and the shown name change only with the icon:
    // kept, so that repainting hundreds of markers stays cheap.
    void UpdateMarker();
    QPainterPath m_marker;
    QStaticText m_shownName;
    // The name on its halo, drawn once: nine text draws per element made
    // every frame of a zoom slow with hundreds of elements on the map.
    QPixmap m_label;
    QRgb m_labelInk = 0;
    QFont m_labelFont;
    void RenderLabel(const QColor& ink, const QFont& font, qreal dpr);

    void BuildMenus();
    void BuildReviewMenu();
    void RefreshAlarmOutState();
    void RunMenu(QMenu* pMenu);
    bool MapLogicDrag(const QRectF& sceneRect, const QPointF& cursor, QPointF& newPos) const;
};
