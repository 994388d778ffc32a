// The map view: construction, opening maps and building their items.
#include "emap/mapwidget.h"
#include "core/notice.h"
#include "core/hidpi_pixmap.h"
#include "core/childsignals.h"

#include "emap/mapalarmdlg.h"
#include "emap/mapgraphicsitem.h"
#include "emap/maplogic.h"
#include "emap/mapprevwdt.h"
#include "emap/mappreviewpanel.h"
#include "emap/mapscene.h"
#include "video/widgetform.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/picturereader.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <set>

namespace {
const char kLogFile[] = "UI/mapwidget";
} // namespace

#define MAP_LOG(level, text) SYS_LOG_AT((level), kLogFile, __LINE__, (text))

MapWidget::MapWidget(QWidget* parent) : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("MapWidget"));
    m_pScene = new MapScene(nullptr);
    m_dAppliedZoom = MapLogic::kZoomOne;
    m_pAlarmWatcher = new QFutureWatcher<QHash<qint64, bool>>(this);
    connect(m_pAlarmWatcher, &QFutureWatcherBase::finished, this, &MapWidget::OnAlarmPassRead);
    m_pPicWatcher = new QFutureWatcher<DecodedPicture>(this);
    connect(m_pPicWatcher, &QFutureWatcherBase::finished, this, &MapWidget::OnPictureDecoded);
    m_pPosTimer = new QTimer(this);
    m_pPosTimer->setSingleShot(true);
    connect(m_pPosTimer, &QTimer::timeout, this, &MapWidget::FlushMapPos);
    BuildOverlays();
    setMinimumSize(600, 400);
    horizontalScrollBar()->hide();
    verticalScrollBar()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pSlider, &QSlider::valueChanged, this, &MapWidget::sliderValueChanged);
    connect(m_pBtnAddMap, &QPushButton::clicked, this, &MapWidget::addMapBtnClick);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &MapWidget::hScrollBarValueChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MapWidget::vScrollBarValueChanged);

    m_pAlarmDlg = new MapAlarmDlg(this);
    m_pAlarmDlg->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pAlarmDlg->hide();
    connect(m_pAlarmDlg, &MapAlarmDlg::closedByUser, this, &MapWidget::closeAlarmDlg);

    m_pPreviewPanel = new MapPreviewPanel(this);
    connect(m_pPreviewPanel, &MapPreviewPanel::resize_signal, this, &MapWidget::resetPos);
    connect(this, &MapWidget::drawRectSig, m_pPreviewPanel->Navigator(), &MapPrevWdt::drawRectSlot);
    connect(m_pPreviewPanel->Navigator(), &MapPrevWdt::moveMapSig, this, &MapWidget::moveMapSlot);

    m_bReviewMode = false;
    ShowMapControls(false);
    m_bNavExpanded = true;
    setScene(m_pScene);
    // No cached background: the view makes its cache anew, a viewport-sized
    // pixmap, at every change of scale, and the first touch of that memory
    // took a wheel step over a 60 Hz frame. The picture drawn at the view's
    // scale costs no more than drawing it into that cache did.
    setCacheMode(QGraphicsView::CacheNone);
    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setCursor(Qt::ClosedHandCursor);
}

MapWidget::~MapWidget()
{
    // The alarm reads end before the service they call can go.
    m_pAlarmWatcher->waitForFinished();
    FlushMapPos();
    // Items first: their live windows are children of this view.
    for (MapGraphicsItem* item : m_listItems)
        item->wdtClosedSlot(nullptr);
    m_listItems.clear();
    // Taking the scene away moves the scroll bars, and a scroll of the
    // viewport (native once a live window was in it) makes Qt 5.15 keep a
    // region to flush on it that is never freed when the viewport goes.
    // Nothing is left to scroll into view.
    const QSignalBlocker horizontal(horizontalScrollBar());
    const QSignalBlocker vertical(verticalScrollBar());
    setScene(nullptr);
    delete m_pScene;
    // The preview panel collapses as it hides with this view, after this
    // part is gone: its resize must not reach resetPos then.
    ChildSignals::Cut(this);
}

void MapWidget::BuildOverlays()
{
    m_pEmptyPic = new QLabel(this);
    m_pEmptyPic->setObjectName(QStringLiteral("MapEmptyPicture"));
    m_pEmptyPic->setFixedSize(200, 140);
    m_pEmptyPic->setAlignment(Qt::AlignCenter);
    m_pEmptyPic->setPixmap(HiDpi::Pixmap(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_MAP_EMPTY), m_pEmptyPic));

    m_pBtnAddMap = new CustomIconBtn(this);
    m_pBtnAddMap->setObjectName(QStringLiteral("btnAddMap"));
    m_pBtnAddMap->setIconSize(QSize(24, 24));
    m_pBtnAddMap->setText(tr("Add Map"));
    // An empty site offers a first map; one whose maps could not be read
    // says so instead, and offers none over a map that may be stored.
    m_pUnread = new UnreadNote(tr("The maps could not be read."), this);
    m_pUnread->setAlignment(Qt::AlignCenter);
    m_pUnread->setFixedWidth(360);

    m_pZoomPanel = new QWidget(this);
    m_pZoomPanel->setObjectName(QStringLiteral("PanelBackgroud1"));
    m_pZoomPanel->setFixedSize(34, 102);
    auto* column = new QVBoxLayout(m_pZoomPanel);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto makeButton = [this](const char* szName, const QString& strTip) {
        auto* btn = new CustomTranPicBtn(m_pZoomPanel);
        btn->setObjectName(QLatin1String(szName));
        btn->setToolTip(strTip);
        btn->setFixedSize(34, 34);
        return btn;
    };
    CustomTranPicBtn* reset = makeButton("MapReset", tr("Reset"));
    m_pSlider = new QSlider(Qt::Vertical, m_pZoomPanel);
    m_pSlider->setObjectName(QStringLiteral("MapZoomSlider"));
    m_pSlider->setCursor(Qt::ArrowCursor);
    m_pSlider->setRange(MapLogic::kZoomMin, MapLogic::kZoomMax);
    m_pSlider->setValue(MapLogic::kZoomOne);
    m_pSlider->setSliderPosition(MapLogic::kZoomOne);
    m_pSlider->setMinimumHeight(180);
    m_pSlider->hide();
    CustomTranPicBtn* zoomIn = makeButton("MapZoomIn", tr("Zoom In"));
    CustomTranPicBtn* zoomOut = makeButton("MapZoomOut", tr("Zoom Out"));
    column->addWidget(reset);
    column->addWidget(m_pSlider);
    column->addWidget(zoomIn);
    column->addWidget(zoomOut);
    connect(reset, &QPushButton::clicked, this, &MapWidget::OnReset);
    connect(zoomIn, &QPushButton::clicked, this, &MapWidget::OnZoomin);
    connect(zoomOut, &QPushButton::clicked, this, &MapWidget::OnZoomout);
}

void MapWidget::ShowMapControls(bool bMapShown)
{
    const bool offerFirst = !bMapShown && !m_bReviewMode && !m_pUnread->Unread();
    m_pBtnAddMap->setVisible(offerFirst);
    m_pEmptyPic->setVisible(offerFirst);
    m_pZoomPanel->setVisible(bMapShown);
    m_pPreviewPanel->setVisible(bMapShown);
    emit setBtnVisible(bMapShown);
}

bool MapWidget::LoadRootMap()
{
    if (!OpenRootMap())
        return false;
    CreateItems();
    return true;
}

bool MapWidget::OpenRootMap()
{
    std::list<CEmapPointBean> zones;
    CServiceManager* svc = Svc();
    m_pUnread->Take(svc ? svc->EmapGetHotZone(0, zones) : kSvcMissing);
    m_pUnread->adjustSize();
    PlaceOverlays();
    if (zones.empty()) {
        ClearMap();
        emit root_map_exist(false);
        return false;
    }
    const COMMON_ID id = zones.front().lId;
    if (id == -1) {
        MAP_LOG(3, QStringLiteral("Invalid main map"));
        return false;
    }
    if (!LoadMap(id, true)) {
        emit root_map_exist(false);
        return false;
    }
    RestorePosition();
    emit root_map_exist(true);
    return true;
}

bool MapWidget::LoadMap(COMMON_ID lMapId, bool bReset)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    FlushMapPos();
    CEmapPointBean element;
    CEmapPic pic;
    if (svc->EmapGetElement(lMapId, element) != SVC_OK || svc->PicGetElement(element.lLinkId, pic) != SVC_OK)
        return false;
    // The same picture still loading or on show is not read again.
    const bool samePicture = lMapId == m_oMap.lId && pic.lId == m_oMap.lLinkId
                             && (m_ePicture == PictureLoading || m_ePicture == PictureShown);
    QSize declared;
    if (!samePicture) {
        if (!QFileInfo::exists(pic.strLocalFileName)) {
            MAP_LOG(4, QStringLiteral("Emap pic [%1][%2] not exist (fileName: %3, LocalFileName: %4)")
                           .arg(pic.strName)
                           .arg(pic.lId)
                           .arg(pic.strFileName, pic.strLocalFileName));
            return false;
        }
        // Element positions are in the picture's own pixels: the header
        // gives them their frame now, the pixels follow from a worker. One
        // declaring more than a map picture may have is not decoded at all.
        if (PictureReader::ProbeFile(pic.strLocalFileName, PictureReader::kMapLimit, &declared) != PictureReader::Outcome::Read) {
            emit current_map(m_oMap);
            ShowNotice(MSG_KIND_INFO, tr("Failed to load the image: %1.").arg(pic.strLocalFileName));
            MAP_LOG(4, QStringLiteral("Load emap pic [%1][%2] failed (path: %3)").arg(pic.strName).arg(pic.lId).arg(pic.strLocalFileName));
            return false;
        }
    }
    // A map whose record cannot be read says so and shows no map: neither
    // its picture without its elements nor the map that was on show before.
    CEmapBean map;
    const int rc = svc->EmapGetElement(lMapId, map);
    if (rc != SVC_OK) {
        MAP_LOG(4, QStringLiteral("Read emap [%1] failed [%2]").arg(lMapId).arg(rc));
        ClearMap();
        ShowSvcError(rc);
        return false;
    }
    ShowMapControls(true);
    m_oMap = map;
    m_bBusy = true;
    m_listItems.clear();
    m_pScene->clear();
    if (!samePicture) {
        m_sizePic = declared;
        StartPictureLoad(pic.strLocalFileName);
    }
    m_dPicWidth = m_sizePic.width();
    m_dPicHeight = m_sizePic.height();
    ComputeFit(0);
    ApplySceneRect();
    m_bNavigating = false;
    scale(1.000001, 1.000001);
    SaveThumbnail();
    if (bReset) {
        OnReset();
        m_pPreviewPanel->SetExpanded(m_bNavExpanded);
        m_bFitPending = false;
    } else {
        UpdateViewRect();
        if (m_pPreviewPanel->isVisible())
            m_pPreviewPanel->SetExpanded(m_bNavExpanded);
    }
    m_bBusy = false;
    closeAlarmDlg();
    emit current_map(m_oMap);
    return true;
}

void MapWidget::ApplySceneRect()
{
    m_pScene->setSceneRect(-m_dPicWidth / 2, -m_dPicHeight / 2, m_dPicWidth, m_dPicHeight);
    setScene(m_pScene);
    viewport()->update();
}

void MapWidget::ComputeFit(int nMinSteps)
{
    const int e = MapLogic::FitSteps(m_dPicWidth, m_dPicHeight, width(), height(), nMinSteps);
    m_nFitZoom = MapLogic::kZoomOne - e;
    const double k = std::pow(1.02, e);
    m_dFitWidth = m_dPicWidth / k;
    m_dFitHeight = m_dPicHeight / k;
}

void MapWidget::SaveThumbnail()
{
    const QSizeF thumb = MapLogic::ThumbnailSize(m_dPicWidth, m_dPicHeight);
    if (thumb.isEmpty())
        return;
    // Until the picture is decoded the navigator shows no other map's.
    if (m_ePicture != PictureShown || m_imgThumb.isNull())
        QFile::remove(MapPrevWdt::ThumbnailPath());
    else if (!m_imgThumb.save(MapPrevWdt::ThumbnailPath()))
        MAP_LOG(4, QStringLiteral("Save map thumbnail failed (path: %1)").arg(MapPrevWdt::ThumbnailPath()));
    m_dThumbWidth = thumb.width();
    m_dThumbHeight = thumb.height();
    m_pPreviewPanel->Navigator()->dThumbWidth = thumb.width();
    m_pPreviewPanel->Navigator()->dThumbHeight = thumb.height();
    m_pPreviewPanel->Navigator()->update();
}

void MapWidget::StartPictureLoad(const QString& strPath)
{
    m_pixMap = QPixmap();
    m_imgThumb = QImage();
    m_strPicPath = strPath;
    m_ePicture = PictureLoading;
    const int load = ++m_nPicLoad;
    const QSizeF fit = MapLogic::ThumbnailSize(m_sizePic.width(), m_sizePic.height());
    const QSize thumb(static_cast<int>(fit.width()), static_cast<int>(fit.height()));
    // Up to 8192 x 8192 pixels take seconds to decode: never on this thread.
    m_pPicWatcher->setFuture(QtConcurrent::run([strPath, thumb, load] {
        DecodedPicture out;
        out.nLoad = load;
        QImage image = PictureReader::FittedFile(strPath, QSize(), PictureReader::kMapLimit);
        if (image.isNull())
            return out;
        // The pixmap's own format, so that taking it on the GUI thread copies nothing.
        image = std::move(image).convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32);
        if (!thumb.isEmpty())
            out.thumbnail = image.scaled(thumb, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        out.picture = std::move(image);
        return out;
    }));
}

void MapWidget::OnPictureDecoded()
{
    DecodedPicture decoded = m_pPicWatcher->result();
    if (decoded.nLoad != m_nPicLoad || m_ePicture != PictureLoading)
        return; // another map (or none) opened meanwhile
    if (decoded.picture.isNull()) {
        m_ePicture = PictureFailed;
        ShowNotice(MSG_KIND_INFO, tr("Failed to load the image: %1.").arg(m_strPicPath));
        MAP_LOG(4, QStringLiteral("Decode emap pic failed (path: %1)").arg(m_strPicPath));
        return;
    }
    if (decoded.picture.size() != m_sizePic)
        MAP_LOG(3, QStringLiteral("Emap pic [%1] decoded at another size than its header says").arg(m_strPicPath));
    m_pixMap = QPixmap::fromImage(std::move(decoded.picture));
    m_imgThumb = std::move(decoded.thumbnail);
    m_ePicture = PictureShown;
    SaveThumbnail();
    viewport()->update();
    emit pictureShown();
}

void MapWidget::RestorePosition()
{
    m_bBusy = true;
    m_pSlider->setValue(m_oMap.nZoom);
    m_bBusy = false;
    horizontalScrollBar()->setValue(m_oMap.nScrollX);
    verticalScrollBar()->setValue(m_oMap.nScrollY);
    m_dAppliedZoom = m_oMap.nZoom;
    m_bFitPending = true;
}

void MapWidget::goToSelfMap(COMMON_ID lHotzoneId)
{
    LoadMap(lHotzoneId, false);
    RestorePosition();
    CreateItems();
}

void MapWidget::backParentMapSlot(COMMON_ID lMapId)
{
    goToSelfMap(lMapId);
}

void MapWidget::CreateItems()
{
    ++m_nAlarmPass; // a pass over the old items ends
    m_listItems.clear();
    m_pScene->clear();
    if (m_oMap.lId == -1) {
        MAP_LOG(3, QStringLiteral("Invalid hot point [%1]").arg(QString::fromUtf8(m_oMap.strName.c_str())));
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (CEmapPointBean point : m_oMap.lstPoints)
        if (svc->EmapCheckLinkChannel(point) == 1)
            AddItem(point);
    ApplyFilter();
}

void MapWidget::AddItem(const CEmapPointBean& oPoint)
{
    auto* item = new MapGraphicsItem(oPoint);
    item->setPos(oPoint.nPosX, oPoint.nPosY);
    item->pView = this;
    item->setReviewMode(m_bReviewMode);
    ConnectItem(item);
    m_pScene->addItem(item);
    m_listItems.append(item);
    connect(item, &MapGraphicsItem::wdtStatusChanged, this, &MapWidget::OnUpdateCloseAll, Qt::UniqueConnection);
}

void MapWidget::ConnectItem(MapGraphicsItem* pItem)
{
    if (!pItem) {
        MAP_LOG(4, QStringLiteral("grapItem is null"));
        return;
    }
    connect(pItem, &MapGraphicsItem::selectOne, this, &MapWidget::selectOneSlot, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::deleteItemSelf, this, &MapWidget::onDelGrapItem, Qt::UniqueConnection);
    if (pItem->IsHotZone()) {
        // Later: opening the map deletes the item whose double click asked for it.
        connect(pItem, &MapGraphicsItem::backToSlefMap, this,
                [this](COMMON_ID lId) { QTimer::singleShot(0, this, [this, lId] { goToSelfMap(lId); }); });
        return;
    }
    connect(pItem, &MapGraphicsItem::closeAlarmSig, this, &MapWidget::closeAlarmDlg, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::openVideo, this, &MapWidget::openVideoSlot, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::showAlarmDlgSig, this, &MapWidget::showAlarmDlg, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::clearAlarmSig, this, &MapWidget::clearAlarmSlot, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::playbackSig, this, &MapWidget::playbackVideo, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::sig_playLiveToTVWall, this, &MapWidget::slot_playLiveToTVWall, Qt::UniqueConnection);
    connect(this, &MapWidget::show_video, pItem, &MapGraphicsItem::showVideoSlot, Qt::UniqueConnection);
}

void MapWidget::ClearMap()
{
    FlushMapPos();
    for (MapGraphicsItem* item : m_listItems)
        item->wdtClosedSlot(nullptr);
    m_listItems.clear();
    m_pScene->clear();
    m_oMap = CEmapBean();
    m_oMap.lId = -1;
    ++m_nPicLoad; // a picture still decoding is not taken
    m_ePicture = PictureNone;
    FillEmptyPicture();
    ApplySceneRect();
    scale(1.0001, 1.0001);
    ShowMapControls(false);
}

void MapWidget::FillEmptyPicture()
{
    const QSize size = m_sizePic.isEmpty() ? viewport()->size() : m_sizePic;
    m_pixMap = QPixmap(size.isEmpty() ? QSize(600, 400) : size);
    m_pixMap.fill(StyleSheet::GetInstance()->GetColor(kStyleBackground));
    m_sizePic = m_pixMap.size();
    m_dPicWidth = m_sizePic.width();
    m_dPicHeight = m_sizePic.height();
}

void MapWidget::OnMapChanged(COMMON_ID lMapId, long long nReset)
{
    if (lMapId == 0) {
        LoadRootMap();
        return;
    }
    if (nReset == 0 && lMapId != m_oMap.lId)
        return;
    std::set<COMMON_ID> selected;
    for (MapGraphicsItem* item : m_listItems)
        if (item->isSelected())
            selected.insert(item->oPoint.lId);
    LoadMap(lMapId, nReset != 0);
    RestorePosition();
    CreateItems();
    for (MapGraphicsItem* item : m_listItems)
        if (selected.count(item->oPoint.lId))
            item->setSelected(true);
}

void MapWidget::OnThemeChanged()
{
    scale(1.000001, 1.000001);
    std::list<CEmapPointBean> zones;
    // A theme change reads on the client's own account; the view's note
    // says when the maps could not be read.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->EmapGetHotZone(0, zones), SvcWhy::Noted);
    if (zones.empty())
        FillEmptyPicture();
    viewport()->update();
}
