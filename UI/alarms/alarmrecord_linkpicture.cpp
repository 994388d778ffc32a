/*
 * Fetches the pictures linked to an alarm and shows them three to a page, with zoom, saving and a
 * full-screen view for each panel. AlarmRecordLinkAction passes a request to
 * AlarmRecordLinkPicture, which stores the files in a temporary folder of its own and hands each
 * panel the whole list with one index. m_nLastIndex, the index of the last picture on the page,
 * drives all paging. A panel decodes only the picture it currently shows, and in full screen it
 * can walk through the whole list before it returns to its own picture.
 */
#include "alarmrecord_linkpicture.h"

#include "widgets/pop_info.h"
#include "core/fullscreenwindow.h"
#include "core/notice.h"
#include "core/screenplace.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/formbuilder.h"

#include "SvcConfigIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

// One sheet over the three panels: a sheet on each panel restyled its
// whole tree, three times a page.
const char kPanelFrames[] = "#PictureFrame{border:1px solid #666666;}"
                            "#PictureFrame[marked=\"true\"]{border:2px solid #FF9933;}";

using FormBuilder::PictureButtonStyle;

// The buttons' pictures by name, in one sheet on the tool bar rather than
// one on each of its buttons.
QString ToolBarStyle(bool bFull)
{
    // The sizes 40 and 24 are the same ones that SetFullScreenStyle and PlaceToolBar use for the
    // bar's height, so the three have to change together.
    const int size = bFull ? 40 : 24;
    struct Picture
    {
        const char* szButton;
        const char* szEmbedded;
        const char* szFull;
    };
    static const Picture kPictures[] = {
        {"btnZoomin", ":/pic/button/zoom_in.png", ":/pic/play_ctrl/zoom_in.png"},
        {"btnZoomout", ":/pic/button/zoom_out.png", ":/pic/play_ctrl/zoom_out.png"},
        {"btnPrev", ":/pic/play_ctrl/prev_normal.png", ":/pic/bigbtn/prev_fullscreen.png"},
        {"btnNext", ":/pic/play_ctrl/next_normal.png", ":/pic/bigbtn/next_fullscreen.png"},
        {"btnSave", ":/pic/button/save.png", ":/pic/play_ctrl/save.png"},
        {"btnFullscreen", ":/pic/play_ctrl/full_screen.png", ":/pic/play_ctrl/restore_screen.png"},
    };
    // Each rule is tied to a button by its object name, so the names in the table have to match
    // those given in the constructor of the tool bar.
    QString sheet;
    for (const Picture& p : kPictures)
        sheet += PictureButtonStyle(QLatin1String(bFull ? p.szFull : p.szEmbedded), size, QLatin1String(p.szButton));
    return sheet;
}

} // namespace

// ---- Tool bar

AlarmRecordLinkPictureCtrl::AlarmRecordLinkPictureCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkPictureCtrl"));
    resize(480, 24);
    setMinimumHeight(24);
    setMaximumHeight(40);
    setAutoFillBackground(false);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(3);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    // Creates a button and adds it to the row at once, so the order of the calls below is the
    // order on screen, with the page label between the two arrows.
    auto makeBtn = [&](const char* name) {
        auto* btn = new QPushButton(this);
        btn->setObjectName(QLatin1String(name));
        row->addWidget(btn);
        return btn;
    };
    btnZoomin = makeBtn("btnZoomin");
    btnZoomout = makeBtn("btnZoomout");
    btnPrev = makeBtn("btnPrev");
    lblPage = new QLabel(this);
    lblPage->setObjectName(QStringLiteral("PicturePage"));
    row->addWidget(lblPage);
    btnNext = makeBtn("btnNext");
    btnSave = makeBtn("btnSave");
    btnFullscreen = makeBtn("btnFullscreen");
    row->addStretch();
    SetFullScreenStyle(false);
}

void AlarmRecordLinkPictureCtrl::SetFullScreenStyle(bool bFull)
{
    const int size = bFull ? 40 : 24;
    setStyleSheet(ToolBarStyle(bFull));
    setMinimumHeight(size);
    setMaximumHeight(size);
}

// ---- Panel

AlarmRecordLinkPicturePanel::AlarmRecordLinkPicturePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkPicturePanel"));
    resize(400, 300);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("PictureFrame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFocusPolicy(Qt::NoFocus);
    m_pFrame->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    outer->addWidget(m_pFrame);
    auto* inner = new QHBoxLayout(m_pFrame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pWidgetPic = new QWidget(m_pFrame);
    m_pWidgetPic->setObjectName(QStringLiteral("widgetPic"));
    auto* picRow = new QHBoxLayout(m_pWidgetPic);
    picRow->setSpacing(0);
    picRow->setContentsMargins(0, 0, 0, 0);
    m_pBigPrev = new QPushButton(m_pWidgetPic);
    m_pBigPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    m_pBigPrev->setFixedSize(64, 64);
    picRow->addWidget(m_pBigPrev);
    picRow->addStretch();
    m_pBigNext = new QPushButton(m_pWidgetPic);
    m_pBigNext->setObjectName(QStringLiteral("btnNextPicture"));
    m_pBigNext->setFixedSize(64, 64);
    picRow->addWidget(m_pBigNext);
    inner->addWidget(m_pWidgetPic);
    m_pWidgetNoPic = new QWidget(m_pFrame);
    m_pWidgetNoPic->setObjectName(QStringLiteral("widgetNoPic"));
    inner->addWidget(m_pWidgetNoPic);
    m_pBigPrev->hide();
    m_pBigNext->hide();
    // Empty until a picture is set: the empty side takes the panel.
    m_pWidgetPic->hide();

    // The bar is a child of the frame but is in no layout, so it floats over the picture;
    // PlaceToolBar gives it its position. The arrows and the page label stay hidden until full
    // screen.
    m_pCtrl = new AlarmRecordLinkPictureCtrl(m_pFrame);
    m_pCtrl->btnPrev->hide();
    m_pCtrl->btnNext->hide();
    m_pCtrl->lblPage->hide();
    m_pCtrl->btnZoomin->setToolTip(tr("Zoom In"));
    m_pCtrl->btnZoomout->setToolTip(tr("Zoom Out"));
    m_pCtrl->btnSave->setToolTip(tr("Save"));
    m_pCtrl->btnFullscreen->setToolTip(tr("Full Screen"));
    m_pCtrl->hide();

    connect(m_pCtrl->btnZoomin, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomInPicture);
    connect(m_pCtrl->btnZoomout, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomOutPicture);
    connect(m_pCtrl->btnSave, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnSavePicture);
    connect(m_pCtrl->btnFullscreen, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnFullScreen);
    connect(m_pCtrl->btnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnPrev);
    connect(m_pCtrl->btnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnNext);
    connect(m_pBigPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnPrev);
    connect(m_pBigNext, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnNext);
}

// Keeps the whole list, not just one path, so that OnPrev and OnNext can move through all the
// pictures in full screen. m_nOwnIndex remembers the panel's own picture for the way back. An
// index outside the list puts the panel into its empty state.
void AlarmRecordLinkPicturePanel::SetPicture(const QStringList& listPicture, int nIndex)
{
    if (nIndex >= 0 && nIndex < listPicture.size()) {
        m_listPicture = listPicture;
        m_nOwnIndex = m_nCurIndex = nIndex;
        m_dScale = 1.0;
        m_bHasPicture = true;
        m_pWidgetPic->show();
        m_pWidgetNoPic->hide();
        LoadCurrent();
    } else {
        m_bHasPicture = false;
        m_image = QImage();
        m_pWidgetPic->hide();
        m_pWidgetNoPic->show();
    }
    update();
}

// The flag, the list and the indexes are reset together, since m_bHasPicture tells the other
// methods that m_nCurIndex may be used on the list.
void AlarmRecordLinkPicturePanel::ClearPicture()
{
    m_bHasPicture = false;
    m_listPicture.clear();
    m_nOwnIndex = m_nCurIndex = 0;
    m_image = QImage();
    m_pCtrl->hide();
    update();
}

void AlarmRecordLinkPicturePanel::SetMarked(bool bMarked)
{
    // Restyling is costly compared with this test, and SetSelWin calls in for all three panels on
    // each press, so an unchanged mark ends here.
    if (IsMarked() == bMarked)
        return;
    m_pFrame->setProperty("marked", bMarked);
    // The border follows the property once the frame is styled again, and
    // its width once the frame hears of the change.
    m_pFrame->style()->unpolish(m_pFrame);
    m_pFrame->style()->polish(m_pFrame);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(m_pFrame, &change);
    m_pFrame->update();
}

bool AlarmRecordLinkPicturePanel::IsMarked() const
{
    return m_pFrame->property("marked").toBool();
}

void AlarmRecordLinkPicturePanel::LoadCurrent()
{
    // The old image goes first, so an unreadable file leaves a null image and not the previous
    // picture. m_nDecodes counts the attempts, whether or not they succeed.
    m_image = QImage();
    if (!m_bHasPicture || m_nCurIndex < 0 || m_nCurIndex >= m_listPicture.size())
        return;
    ++m_nDecodes;
    QImageReader reader(m_listPicture.at(m_nCurIndex));
    m_image = reader.read();
}

// Three outcomes are possible: a decoded image is stretched over the panel, a picture that could
// not be decoded leaves the plain background, and a panel without a picture shows the centred
// failure image.
void AlarmRecordLinkPicturePanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0F, 0x17, 0x21));
    if (m_bHasPicture) {
        if (!m_image.isNull()) {
            const int pw = m_image.width();
            const int ph = m_image.height();
            // At scale s the central 1/s of each side fills the panel.
            const int cw = std::max(1, int(pw / m_dScale));
            const int ch = std::max(1, int(ph / m_dScale));
            const QRect source((pw - cw) / 2, (ph - ch) / 2, cw, ch);
            painter.drawImage(QRect(0, 0, width(), height()), m_image, source);
        }
    } else {
        const QPixmap fail(QStringLiteral(":/pic/status/load_pic_fail.png"));
        if (!fail.isNull())
            painter.drawPixmap((width() - fail.width()) / 2, (height() - fail.height()) / 2, fail);
    }
    painter.end();
    QWidget::paintEvent(event);
}

// Moves in steps of 0.5 up to 5.0. From 4.0 it goes to 4.5, which is kept; from 4.5 it goes to
// 5.0, and a further click gives 5.5, which is set back to 5.0.
void AlarmRecordLinkPicturePanel::OnZoomInPicture()
{
    if (!m_bHasPicture)
        return;
    m_dScale += 0.5;
    if (m_dScale > 4.5)
        m_dScale = 5.0;
    update();
}

// Mirrors zooming in, with 1.0 as the floor: from 1.5 or from 1.0 the result is below 1.5 and
// becomes 1.0. A smaller scale would make the source rectangle larger than the image.
void AlarmRecordLinkPicturePanel::OnZoomOutPicture()
{
    if (!m_bHasPicture)
        return;
    m_dScale -= 0.5;
    if (m_dScale < 1.5)
        m_dScale = 1.0;
    update();
}

void AlarmRecordLinkPicturePanel::ShowPageLabel()
{
    m_pCtrl->lblPage->setText(QStringLiteral("%1/%2").arg(m_nCurIndex + 1).arg(m_listPicture.size()));
}

// Stops at the first picture instead of wrapping round. Only m_nCurIndex moves; m_nOwnIndex stays,
// so that leaving full screen can go back to the panel's own picture. Each new picture starts
// unzoomed.
void AlarmRecordLinkPicturePanel::OnPrev()
{
    if (!m_bHasPicture || m_nCurIndex == 0)
        return;
    --m_nCurIndex;
    ShowPageLabel();
    m_dScale = 1.0;
    LoadCurrent();
    update();
}

void AlarmRecordLinkPicturePanel::OnNext()
{
    if (!m_bHasPicture || m_nCurIndex + 1 >= m_listPicture.size())
        return;
    ++m_nCurIndex;
    ShowPageLabel();
    m_dScale = 1.0;
    LoadCurrent();
    update();
}

void AlarmRecordLinkPicturePanel::OnSavePicture()
{
    if (!m_bHasPicture)
        return;
    CSnapshotParam param;
    CServiceManager* svc = Svc();
    // A missing service is handled like a failed read, with kSvcMissing as its code.
    if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_SNAPSHOT, &param) : kSvcMissing) {
        ShowSvcError(rc);
        return;
    }
    const QString folder = param.strPicPath;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // Copies the stored file as it is, so the zoom has no effect on what is saved. The name is the
    // part before the first dot plus .jpg, so 7_1000_3_0.jpg keeps its name.
    const QFileInfo current(m_listPicture.at(m_nCurIndex));
    const QString name = current.fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".jpg");
    const QString target = QDir(folder).filePath(name);
    // A file that already has this name in the folder is left untouched, and the method then ends
    // without a message.
    if (QFile::exists(target) || !QFile::copy(current.filePath(), target))
        return;
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, tr("Image saved successfully (%1).").arg(name), folder, -1, target));
}

// Toggles between the page and full screen, and m_bFullScreen decides which way. Going in keeps
// the current picture and resets the zoom; coming back loads the panel's own picture again, since
// the operator may have moved on to another one.
void AlarmRecordLinkPicturePanel::OnFullScreen()
{
    if (!m_bHasPicture)
        return;
    if (!m_bFullScreen) {
        // The screen the panel is on while it is still inside its window.
        const QRect screen = ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(this));
        // The callback leaves full screen only while the flag is still set; without that test the
        // toggle could send the panel back into full screen.
        FullScreenWindow::Detach(this, [this] {
            if (m_bFullScreen)
                OnFullScreen();
        });
        // Qt ignores a change of modality on a visible window, so it is set before the panel is
        // shown.
        setWindowModality(Qt::WindowModal);
        FullScreenWindow::Show(this, screen);
        m_pBigPrev->show();
        m_pBigNext->show();
        m_pCtrl->SetFullScreenStyle(true);
        m_pCtrl->show();
        for (QWidget* w : {static_cast<QWidget*>(m_pCtrl->btnPrev), static_cast<QWidget*>(m_pCtrl->btnNext),
                           static_cast<QWidget*>(m_pCtrl->lblPage), static_cast<QWidget*>(m_pCtrl->btnZoomin),
                           static_cast<QWidget*>(m_pCtrl->btnZoomout), static_cast<QWidget*>(m_pCtrl->btnSave),
                           static_cast<QWidget*>(m_pCtrl->btnFullscreen)})
            w->show();
        ShowPageLabel();
        m_dScale = 1.0;
        m_bFullScreen = true;
        UpdateToolTips(true);
    } else {
        FullScreenWindow::Return(this);
        m_pBigPrev->hide();
        m_pBigNext->hide();
        m_pCtrl->SetFullScreenStyle(false);
        m_pCtrl->btnPrev->hide();
        m_pCtrl->btnNext->hide();
        m_pCtrl->lblPage->hide();
        m_nCurIndex = m_nOwnIndex;
        LoadCurrent();
        m_dScale = 1.0;
        m_bFullScreen = false;
        UpdateToolTips(false);
    }
    // Resize events during the switch can arrive while the flag still has its old value. The bar
    // is therefore placed once more, now with the height of the new mode.
    PlaceToolBar();
    update();
}

void AlarmRecordLinkPicturePanel::UpdateToolTips(bool bFull)
{
    m_pCtrl->btnFullscreen->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

// The bar is shown only while the pointer is over a panel that has a picture; leaveEvent hides it
// again.
void AlarmRecordLinkPicturePanel::enterEvent(QEvent* event)
{
    if (m_bHasPicture)
        m_pCtrl->show();
    QWidget::enterEvent(event);
}

void AlarmRecordLinkPicturePanel::leaveEvent(QEvent* event)
{
    m_pCtrl->hide();
    QWidget::leaveEvent(event);
}

void AlarmRecordLinkPicturePanel::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit mousePressSignal(m_nPanelIndex);
}

// Escape only ever leaves full screen. On a panel inside the page it does nothing, because
// OnFullScreen would otherwise enter it.
void AlarmRecordLinkPicturePanel::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
}

void AlarmRecordLinkPicturePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceToolBar();
}

// Puts the bar 5 pixels above the lower edge: in a panel 300 high the 24 pixel bar starts at 271.
// Having no layout, the bar relies on this call after each resize and each change of mode.
void AlarmRecordLinkPicturePanel::PlaceToolBar()
{
    const int h = m_bFullScreen ? 40 : 24;
    m_pCtrl->setGeometry(1, height() - h - 5, width(), h);
}

// ---- Page of three

AlarmRecordLinkPicture::AlarmRecordLinkPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkPicture"));
    resize(350, 540);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("PanelCtrl"));
    toolbar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* toolRow = new QHBoxLayout(toolbar);
    toolRow->setSpacing(5);
    toolRow->setContentsMargins(0, 2, 0, 2);
    m_pLblPic = new QLabel(toolbar);
    m_pLblPic->setObjectName(QStringLiteral("lblPic"));
    toolRow->addWidget(m_pLblPic);
    toolRow->addStretch();
    m_pBtnPrev = new QPushButton(toolbar);
    m_pBtnPrev->setObjectName(QStringLiteral("PrevPage"));
    toolRow->addWidget(m_pBtnPrev);
    m_pLblPage = new QLabel(toolbar);
    m_pLblPage->setObjectName(QStringLiteral("lblPage"));
    toolRow->addWidget(m_pLblPage);
    m_pBtnNext = new QPushButton(toolbar);
    m_pBtnNext->setObjectName(QStringLiteral("NextPage"));
    toolRow->addWidget(m_pBtnNext);
    column->addWidget(toolbar);
    auto* pics = new QFrame(this);
    pics->setObjectName(QStringLiteral("frmPic"));
    pics->setFrameShape(QFrame::NoFrame);
    pics->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pics->setStyleSheet(QLatin1String(kPanelFrames));
    auto* picColumn = new QVBoxLayout(pics);
    picColumn->setSpacing(1);
    picColumn->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(pics);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    picColumn->addWidget(line);
    auto* lytPic = new QVBoxLayout;
    lytPic->setObjectName(QStringLiteral("lytPic"));
    lytPic->setSpacing(1);
    picColumn->addLayout(lytPic, 1);
    column->addWidget(pics, 1);
    for (int i = 0; i < 3; ++i) {
        // Made under its parent: one made without is styled again when it moves.
        auto* panel = new AlarmRecordLinkPicturePanel(pics);
        // The index is what mousePressSignal carries to SetSelWin, so it has to equal the panel's
        // place in m_arrPanel.
        panel->SetIndex(i);
        lytPic->addWidget(panel, 1);
        panel->show();
        connect(panel, &AlarmRecordLinkPicturePanel::mousePressSignal, this, &AlarmRecordLinkPicture::SetSelWin);
        m_arrPanel[i] = panel;
    }
    connect(m_pBtnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicture::PrevPageBtnClickedSlot);
    connect(m_pBtnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicture::NextPageBtnClickedSlot);
    m_pLblPic->setText(tr("Total %1 image(s)").arg(0));
    m_pLblPage->setText(tr("Page %1").arg(1));
    UpdatePageButtons();
}

// The panels are deleted by hand, so their end does not depend on which parent they have at that
// moment. A deleted child leaves its parent's list, so none is deleted twice.
AlarmRecordLinkPicture::~AlarmRecordLinkPicture()
{
    for (AlarmRecordLinkPicturePanel* panel : m_arrPanel)
        delete panel;
    // m_pTempDir removes this page's folder and nothing else.
}

QString AlarmRecordLinkPicture::TempFolder() const
{
    return m_pTempDir && m_pTempDir->isValid() ? m_pTempDir->path() : QString();
}

// Returns the page to its empty state. The panels drop their paths before the temporary folder is
// removed, so no panel is left with a path to a file that is gone.
void AlarmRecordLinkPicture::ResetCtrl()
{
    m_pLblPic->setText(tr("Total %1 image(s)").arg(0));
    m_pLblPage->setText(tr("Page %1").arg(1));
    m_listPicture.clear();
    m_nLastIndex = 0;
    for (AlarmRecordLinkPicturePanel* panel : m_arrPanel) {
        panel->SetMarked(false);
        panel->ClearPicture();
    }
    // The files of the previous alarm go with it.
    m_pTempDir.reset();
    UpdatePageButtons();
}

// Clears the previous alarm, asks the service for the picture references, stores each picture
// locally and fills the first page. If nothing matches, open_link_picture is still emitted and the
// empty page comes with a notice; on another error only the error is shown.
void AlarmRecordLinkPicture::OnOpenPicture(qint64 lSourceId, N_TIME_T lTime, ALARM_TYPE_E eType, int nSubType)
{
    ResetCtrl();
    CServiceManager* svc = Svc();
    std::list<CAlarmSnapshotPic> refs;
    const int code = svc ? svc->AlarmFindAlarmSnapShotURL(lSourceId, lTime, static_cast<tagAlarmType>(eType),
                                                          nSubType, refs)
                         : kSvcMissing;
    if (code == SVC_ERR_NO_MATCH_FOUND) {
        emit open_link_picture();
        ShowNotice(MSG_KIND_INFO, tr("No image."));
        UpdatePageButtons();
        return;
    }
    if (code != 0) {
        ShowSvcError(code);
        UpdatePageButtons();
        return;
    }
    // The folder is made in the cache location first. If that cannot be created, a default
    // QTemporaryDir takes its place; either one removes its files when m_pTempDir is reset.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (QDir().mkpath(cache))
        m_pTempDir.reset(new QTemporaryDir(cache + QStringLiteral("/alarmpic-XXXXXX")));
    if (!m_pTempDir || !m_pTempDir->isValid())
        m_pTempDir.reset(new QTemporaryDir);
    QStringList stored;
    int i = 0;
    for (const CAlarmSnapshotPic& ref : refs) {
        // Numbers only: nothing the service sends shapes the path.
        const QString path = m_pTempDir->filePath(QStringLiteral("%1_%2_%3_%4").arg(lSourceId).arg(lTime).arg(int(eType)).arg(i));
        // The service is given the path without an ending, and .jpg is added for the list.
        // Pictures that fail are skipped but still use up a number: if the second of three fails,
        // the list holds the files ending in _0 and _2.
        if (svc->AlarmSaveSnapshotFile(ref.strPicUrl, path) == 0)
            stored << path + QStringLiteral(".jpg");
        ++i;
    }
    if (!stored.isEmpty()) {
        m_listPicture = stored;
        // Five pictures give 2, the last place of a full page, and two pictures give 1. Panels
        // beyond this index stay empty from ResetCtrl.
        m_nLastIndex = stored.size() > 3 ? 2 : stored.size() - 1;
        m_pLblPic->setText(tr("Total %1 image(s)").arg(stored.size()));
        m_pLblPage->setText(tr("Page %1").arg(1));
        for (int p = 0; p <= m_nLastIndex; ++p)
            m_arrPanel[p]->SetPicture(m_listPicture, p);
    }
    emit open_link_picture();
    UpdatePageButtons();
}

// Here r is the number of pictures after the current page and c the number the next page shows, at
// most 3. With 8 pictures and k = 2, r is 5 and c is 3, so pictures 3 to 5 appear and m_nLastIndex
// becomes 5. The next step has r = 2, shows 6 and 7, clears the third panel and ends at 7, which
// is page 7 / 3 + 1 = 3.
void AlarmRecordLinkPicture::NextPageBtnClickedSlot()
{
    const int n = m_listPicture.size();
    const int k = m_nLastIndex;
    const int r = n - k - 1;
    const int c = r < 4 ? r : 3;
    if (r > 0)
        m_arrPanel[0]->SetPicture(m_listPicture, k + 1);
    else
        m_arrPanel[0]->ClearPicture();
    if (c < 2) {
        m_arrPanel[1]->ClearPicture();
        m_arrPanel[2]->ClearPicture();
    } else {
        m_arrPanel[1]->SetPicture(m_listPicture, k + 2);
        if (c == 2)
            m_arrPanel[2]->ClearPicture();
        else
            m_arrPanel[2]->SetPicture(m_listPicture, k + 3);
    }
    // With an empty list r is -1, and the lower limit of 0 keeps the index from moving backwards.
    m_nLastIndex = k + std::max(0, c);
    m_pLblPage->setText(tr("Page %1").arg(m_nLastIndex / 3 + 1));
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::PrevPageBtnClickedSlot()
{
    if (IsFirstPage())
        return;
    // A page that is not full is stepped back by its own length, a full one by 3. With 8 pictures,
    // index 7 gives b = 2 and goes to 5; from 5, b is 0 and the index goes to 2. A page reached
    // this way is full, so all three panels get a picture.
    const int b = (m_nLastIndex + 1) % 3;
    m_nLastIndex -= b != 0 ? b : 3;
    m_pLblPage->setText(tr("Page %1").arg(m_nLastIndex / 3 + 1));
    for (int p = 0; p < 3; ++p)
        m_arrPanel[p]->SetPicture(m_listPicture, m_nLastIndex - 2 + p);
    UpdatePageButtons();
}

bool AlarmRecordLinkPicture::IsFirstPage() const
{
    return m_listPicture.isEmpty() || m_nLastIndex < 3;
}

bool AlarmRecordLinkPicture::IsLastPage() const
{
    const int n = m_listPicture.size();
    if (n < 4)
        return true;
    // The remainder gives the size of the last page, and n minus it the index where that page
    // begins. With 8 pictures it begins at 6, so index 7 is on it and 5 is not; with 6 pictures
    // the remainder is 0, the page holds 3 and begins at 3.
    return m_nLastIndex >= n - (n % 3 != 0 ? n % 3 : 3);
}

// Both tests read m_nLastIndex and the list, so this has to run after they have changed. An empty
// list counts as first and last page at once and disables both buttons.
void AlarmRecordLinkPicture::UpdatePageButtons()
{
    m_pBtnPrev->setEnabled(!IsFirstPage());
    m_pBtnNext->setEnabled(!IsLastPage());
}

void AlarmRecordLinkPicture::SetSelWin(int iWinId)
{
    // As an unsigned number a negative id becomes very large, so one comparison refuses both -1
    // and 3.
    if (static_cast<unsigned>(iWinId) >= 3u) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid win [%1]").arg(iWinId));
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_arrPanel[i]->SetMarked(i == iWinId);
}

// ---- Side panel

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkAction"));
    resize(350, 572);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pPicture = new AlarmRecordLinkPicture(m_pTabs);
    m_pTabs->addTab(m_pPicture, tr("Image"));
    column->addWidget(m_pTabs);
    // The panel does no work of its own here: requests and resets go down to the picture page by
    // signal, and the page's open_link_picture goes up as open_link_action.
    connect(this, &AlarmRecordLinkAction::open_picture, m_pPicture, &AlarmRecordLinkPicture::OnOpenPicture);
    connect(m_pPicture, &AlarmRecordLinkPicture::open_link_picture, this, &AlarmRecordLinkAction::open_link_action);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_pPicture, &AlarmRecordLinkPicture::ResetCtrl);
}
