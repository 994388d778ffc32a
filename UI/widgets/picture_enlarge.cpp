/*
 * Shows a picture in a label and, on a button press or double click, the kept picture in a
 * full-screen window. The setters of PictureEnlarge pass through KeepPicture, so the label may
 * show a scaled or framed version while m_pixKept holds what full screen uses. OnFullScreen makes
 * the window on first use, hands it the kept picture and shows it; the window then refits the
 * picture on each resize. A placeholder is remembered by its type instead, so that a theme switch
 * can draw it again from the new skin.
 */
#include "picture_enlarge.h"

#include "custombtn.h"

#include "core/fullscreenwindow.h"
#include "core/screenplace.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "SvcEvents.h"

#include <QtCore/QHash>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {
const char kPictureEnlargeSource[] = "UI/picture_enlarge";
}

// ---- EnlargeLabel -------------------------------------------------------------------

EnlargeLabel::EnlargeLabel(QWidget* parent) : QLabel(parent) {}

void EnlargeLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    // The flag is tested at the time of the click, so PictureEnlarge can switch double clicks off
    // without touching the connection.
    if (m_bDoubleClick)
        emit double_clicked();
}

// ---- PicView --------------------------------------------------------------------------

PicView::PicView(QWidget* parent) : QGraphicsView(parent)
{
    // Made without a parent, so the destructor has to delete it.
    m_pScene = new QGraphicsScene(nullptr);
    setScene(m_pScene);
}

PicView::~PicView()
{
    // Detached first, so that the view holds no scene while it is deleted.
    setScene(nullptr);
    delete m_pScene;
}

// ---- PictureFullScreen -------------------------------------------------------------------

PictureFullScreen::PictureFullScreen(bool bKeepRatio, QWidget* parent) : QWidget(parent), m_bKeepRatio(bKeepRatio)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PictureFullScreen"));
    resize(400, 300);
    setWindowTitle(QString());
    auto* vbox = new QVBoxLayout(this);
    vbox->setObjectName(QStringLiteral("verticalLayout"));
    vbox->setSpacing(0);
    vbox->setContentsMargins(0, 0, 0, 0);
    m_pView = new PicView(this);
    m_pView->setObjectName(QStringLiteral("scenePic"));
    m_pView->setFrameShape(QFrame::StyledPanel);
    m_pView->setFrameShadow(QFrame::Raised);
    vbox->addWidget(m_pView);

    // The window flag makes this a top-level window although it has a parent; the parent still
    // owns it, and window modality blocks the window it was opened from.
    setWindowFlags(Qt::Window);
    setWindowModality(Qt::WindowModal);
    // Kept out of the layout and made after the view, so it lies on top of the picture; enterEvent
    // places it by hand.
    m_pCloseBtn = new CustomBtn(this);
    m_pCloseBtn->setObjectName(QStringLiteral("VideoCloseBtn"));
    m_pCloseBtn->hide();
    connect(m_pCloseBtn, &QPushButton::clicked, this, &PictureFullScreen::Close);
}

void PictureFullScreen::ShowFullScreenOver(const QWidget* pFrom)
{
    FullScreenWindow::Enter(this, ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(pFrom)), [this] { Close(); });
}

void PictureFullScreen::Close()
{
    FullScreenWindow::Leave(this);
    hide();
    // The keys go back to the window it was opened from: without a window
    // manager nothing else hands them on, and Qt, still counting the
    // hidden window as the one with the keys, took none when it showed
    // again.
    if (QWidget* from = parentWidget() ? parentWidget()->window() : nullptr)
        if (from->isVisible())
            from->activateWindow();
}

// Scales the kept picture to the current window size and puts it in the scene as the only item.
// Both SetPixmap and resizeEvent come here, so the picture may be set before the window has its
// full-screen size. It always scales from m_pixKept, never from the last result, so repeated
// resizes do not add up losses.
void PictureFullScreen::Place()
{
    QPixmap scaled;
    // A null picture skips the division by its width below and leaves the scene empty.
    if (!m_pixKept.isNull()) {
        if (m_bKeepRatio) {
            const int h = height() - 2;
            // Height-fitted with the ratio kept, computed as the client always has.
            const float ratio = float(m_pixKept.height()) / float(m_pixKept.width());
            // A 400x300 picture in a window 1080 high: h is 1078, the ratio 0.75, and w becomes
            // 1437. The width of the window plays no part, so a wide picture can come out wider
            // than the screen.
            const int w = int(float(h) / ratio);
            if (h > 0 && w > 0)
                scaled = m_pixKept.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        } else if (width() > 2 && height() > 2) {
            scaled = m_pixKept.scaled(width() - 2, height() - 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
    }
    m_szShown = scaled.size();
    QGraphicsScene* scene = m_pView->scene();
    // Deletes the item of the previous picture; without it the pictures would pile up in the
    // scene.
    scene->clear();
    // Set explicitly because a scene's own automatic rectangle only grows, and a smaller picture
    // would then sit off centre.
    scene->setSceneRect(QRectF(scaled.rect()));
    if (!scaled.isNull())
        scene->addPixmap(scaled);
}

void PictureFullScreen::SetPixmap(const QPixmap& pixmap)
{
    m_pixKept = pixmap;
    // A height-fitted picture can leave the sides uncovered, and these turn black; a stretched one
    // leaves no such bars.
    if (m_bKeepRatio)
        setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0)"));
    Place();
}

void PictureFullScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void PictureFullScreen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Close();
}

void PictureFullScreen::enterEvent(QEvent* event)
{
    m_pCloseBtn->show();
    // Top right corner, worked out on each entry because the window width may have changed since
    // the last one.
    m_pCloseBtn->move(width() - m_pCloseBtn->width(), 1);
    QWidget::enterEvent(event);
}

void PictureFullScreen::leaveEvent(QEvent* event)
{
    m_pCloseBtn->hide();
    QWidget::leaveEvent(event);
}

// ---- PictureEnlarge ---------------------------------------------------------------------

PictureEnlarge::PictureEnlarge(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PictureEnlarge"));
    resize(400, 300);
    setWindowTitle(QString());
    auto* vbox = new QVBoxLayout(this);
    vbox->setObjectName(QStringLiteral("verticalLayout"));
    vbox->setSpacing(0);
    vbox->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new EnlargeLabel(this);
    m_pLabel->setObjectName(QStringLiteral("labelPic"));
    m_pLabel->setText(QString());
    vbox->addWidget(m_pLabel);

    m_bPlaceholder = false;
    // A child of the label outside any layout, so it floats over the picture. LoadButtonIcon needs
    // it to exist.
    m_pBtnFull = new QPushButton(m_pLabel);
    m_pBtnFull->setObjectName(QStringLiteral("btnFullScreenInPic"));
    LoadButtonIcon();
    m_pBtnFull->hide();
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
    connect(m_pBtnFull, &QPushButton::pressed, this, &PictureEnlarge::OnFullScreen);
    connect(m_pLabel, &EnlargeLabel::double_clicked, this, &PictureEnlarge::OnFullScreen);
    m_bFullScreen = true;
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &PictureEnlarge::OnReportEvent);
}

PictureEnlarge::~PictureEnlarge()
{
    // Deleting a child takes it off its parent's list, so QWidget does not delete it again;
    // m_pFull is null when full screen was never opened.
    delete m_pBtnFull;
    delete m_pFull;
}

void PictureEnlarge::LoadButtonIcon()
{
    // The button shows the normal picture; hover and disabled pictures follow
    // the skin. Read once per skin: a page of records holds dozens.
    StyleSheet* sheet = StyleSheet::GetInstance();
    const QString normalPath = sheet->GetStyle(STYLE_PIC_ENLARGE);
    const QString hoverPath = sheet->GetStyle(STYLE_PIC_ENLARGE_HOVER);
    const QString disabledPath = sheet->GetStyle(STYLE_PIC_ENLARGE_DISABLED);
    struct Loaded
    {
        QIcon icon;
        QSize size;
    };
    static QHash<QString, Loaded> s_loaded; // GUI thread only
    // The three paths together name the skin's set: when a theme switch changes one of them, a new
    // entry is made and the old one stays for switching back.
    const QString key = normalPath + QLatin1Char('\n') + hoverPath + QLatin1Char('\n') + disabledPath;
    auto it = s_loaded.find(key);
    if (it == s_loaded.end()) {
        Loaded l;
        l.icon = QIcon(normalPath);
        l.icon.addFile(hoverPath, QSize(), QIcon::Active);
        l.icon.addFile(disabledPath, QSize(), QIcon::Disabled);
        l.size = QPixmap(normalPath).size();
        it = s_loaded.insert(key, l);
    }
    m_pBtnFull->setIcon(it->icon);
    // A picture that failed to load has the size 0x0, which counts as valid but empty. The button
    // then keeps its own size instead of shrinking to nothing.
    if (it->size.isValid() && !it->size.isEmpty()) {
        m_pBtnFull->setIconSize(it->size);
        m_pBtnFull->setFixedSize(it->size);
    }
}

// Common first step of the setters. Clearing m_bPlaceholder matters for theme switches: otherwise
// OnReportEvent would draw the placeholder over the real picture.
void PictureEnlarge::KeepPicture(const QPixmap& pixmap)
{
    m_bPlaceholder = false;
    m_pixKept = pixmap;
    if (!m_bFullScreen)
        m_pLabel->m_bDoubleClick = false;
}

void PictureEnlarge::SetPixmap(const QPixmap& pixmap)
{
    KeepPicture(pixmap);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setPixmap(pixmap);
}

void PictureEnlarge::SetPixmaps(const QPixmap& shown, const QPixmap& full)
{
    // Full screen gets the second picture, the label only the first.
    KeepPicture(full);
    m_pLabel->setPixmap(shown);
}

void PictureEnlarge::SetPixMapFixedWidth(const QPixmap& pixmap, int nWidth)
{
    SYS_LOG_AT(LOG_LEVEL_TRACE, kPictureEnlargeSource, __LINE__, QStringLiteral("SetPixMapFixedWidth"));
    KeepPicture(pixmap);
    SYS_LOG_AT(LOG_LEVEL_TRACE, kPictureEnlargeSource, __LINE__,
               QStringLiteral("SetPixMapFixedWidth::Get Play Picture [%1x%2] succeed")
                   .arg(pixmap.width())
                   .arg(pixmap.height()));
    // Height for the given width with the ratio kept: 640x480 at width 320 gives 240. The product
    // is taken in 64 bits so that large pictures do not overflow, and a picture without width
    // gives 0 rather than a division by zero.
    const int h = pixmap.width() == 0 ? 0 : int(qint64(nWidth) * pixmap.height() / pixmap.width());
    QPixmap scaled = m_pixKept.scaled(nWidth, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A null result cannot be painted on. The frame goes on the scaled copy, so the kept picture
    // has none in full screen.
    if (!scaled.isNull()) {
        QPainter painter(&scaled);
        painter.setPen(QPen(QColor(210, 210, 210, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(0, 0, nWidth, h);
    }
    m_pLabel->setPixmap(scaled);
    m_pLabel->setFixedSize(nWidth, h);
}

QPixmap PictureEnlarge::Placeholder(int nType) const
{
    StyleSheet* sheet = StyleSheet::GetInstance();
    if (nType == 1)
        return QPixmap(sheet->GetStyle(STYLE_PIC_ACCESS_UNKNOWN)).scaled(102, 108, Qt::IgnoreAspectRatio);
    if (nType == 0) {
        const QPixmap source(sheet->GetStyle(STYLE_PIC_FACE_UNKNOWN_DETAIL));
        // A placeholder that failed to load has no width: show nothing rather than divide by it.
        if (source.width() == 0)
            return QPixmap();
        // Width 200 with the ratio kept in whole numbers: a 400x300 source becomes 200x150.
        return source.scaled(200, 200 * source.height() / source.width(), Qt::IgnoreAspectRatio);
    }
    return QPixmap();
}

void PictureEnlarge::SetDefaultPicture(int nType)
{
    // Flag and type are what OnReportEvent needs to draw the placeholder again after a theme
    // switch.
    m_bPlaceholder = true;
    m_nPlaceholderType = nType;
    m_bFullScreen = false;
    m_pLabel->m_bDoubleClick = false;
    const QPixmap picture = Placeholder(nType);
    if (nType == 1)
        m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_ENLARGED_LABEL));
    else if (nType == 0 && !picture.isNull())
        m_pLabel->setFixedHeight(picture.height() + 4);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setPixmap(picture);
}

void PictureEnlarge::SetBackgroundColor(const QColor& color)
{
    QPalette palette = m_pLabel->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    m_pLabel->setPalette(palette);
    // A plain label does not fill its background; without this the palette colour would not be
    // seen.
    m_pLabel->setAutoFillBackground(true);
}

void PictureEnlarge::ClearPicture()
{
    m_pLabel->clear();
}

void PictureEnlarge::SetBtnToolTip(const QString& strTip)
{
    m_pBtnFull->setToolTip(strTip);
}

PictureFullScreen* PictureEnlarge::FullScreenWindow()
{
    if (!m_pFull)
        m_pFull = new PictureFullScreen(true, this);
    return m_pFull;
}

void PictureEnlarge::OnFullScreen()
{
    PictureFullScreen* full = FullScreenWindow();
    full->SetPixmap(m_pixKept);
    full->ShowFullScreenOver(this);
}

void PictureEnlarge::enterEvent(QEvent* event)
{
    if (m_bFullScreen) {
        m_pBtnFull->show();
        // Bottom right corner of the label: a 24x24 button on a 400x300 label goes to 376, 276.
        // Done on entry, as the label's size changes with the pictures.
        m_pBtnFull->move(m_pLabel->width() - m_pBtnFull->width(), m_pLabel->height() - m_pBtnFull->height());
    } else {
        m_pBtnFull->hide();
    }
    QWidget::enterEvent(event);
}

void PictureEnlarge::leaveEvent(QEvent* event)
{
    m_pBtnFull->hide();
    QWidget::leaveEvent(event);
}

void PictureEnlarge::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED) {
        // The common label style goes first, and a type 1 placeholder then replaces it with its
        // own. A real picture is left alone, since only placeholders come from the skin.
        m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
        LoadButtonIcon();
        if (m_bPlaceholder) {
            if (m_nPlaceholderType == 1)
                m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_ENLARGED_LABEL));
            m_pLabel->setAlignment(Qt::AlignCenter);
            m_pLabel->setPixmap(Placeholder(m_nPlaceholderType));
        }
    }
}
