/*
 * Shows one picture stretched over the widget, with wheel zoom, drag panning and buttons that step
 * through per-channel lists in a ring. Pictures come either from files listed in the map given to
 * SetPictureMap, or as bytes handed to SetPictureData for a row. Both routes load m_pixSource and
 * call Fit, and paintEvent draws it into the rectangle made of m_ptOffset and m_szShown. m_listCur
 * is a copy of the list m_itChannel points to, so the two have to change together.
 */
#include "cshowpicturewidget.h"

#include "core/style_sheet.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
QList<CSnapBean> ToList(const SNAP_LIST& list)
{
    QList<CSnapBean> result;
    for (const CSnapBean& snap : list)
        result.append(snap);
    return result;
}
} // namespace

CShowPictureWidget::CShowPictureWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CShowPictureWidget"));
    resize(534, 353);
    setWindowTitle(QString());
    auto* vbox = new QVBoxLayout(this);
    vbox->setObjectName(QStringLiteral("verticalLayout"));
    vbox->setSpacing(0);
    vbox->setContentsMargins(0, 0, 0, 0);
    auto* hbox = new QHBoxLayout;
    hbox->setObjectName(QStringLiteral("horizontalLayout"));
    hbox->setSpacing(0);
    m_pBtnPrev = new QPushButton(this);
    // connectSlotsByName finds on_btnPrev_clicked by this name, so name and slot have to match
    // until it has run.
    m_pBtnPrev->setObjectName(QStringLiteral("btnPrev"));
    m_pBtnPrev->setFixedSize(64, 64);
    m_pBtnNext = new QPushButton(this);
    m_pBtnNext->setObjectName(QStringLiteral("btnNext"));
    m_pBtnNext->setFixedSize(64, 64);
    hbox->addWidget(m_pBtnPrev);
    hbox->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hbox->addWidget(m_pBtnNext);
    vbox->addLayout(hbox);
    // Connect by name first; the style sheet knows the buttons by their later names.
    QMetaObject::connectSlotsByName(this);
    m_pBtnPrev->setObjectName(QStringLiteral("btnPrevInPlay"));
    m_pBtnNext->setObjectName(QStringLiteral("btnNextInPlay"));

    // end() stands for "no channel"; CurrentChannel then reports 0.
    m_itChannel = m_mapPicture.end();
    setAutoFillBackground(true);
    setMouseTracking(true);
}

CHN_ID CShowPictureWidget::CurrentChannel() const
{
    return m_itChannel != m_mapPicture.end() ? m_itChannel->first : 0;
}

void CShowPictureWidget::Fit()
{
    m_dZoom = kMinZoom;
    m_ptOffset = QPoint(0, 0);
    // The widget's size, not the picture's: the picture fills the widget whatever its proportions.
    m_szShown = size();
    update();
}

void CShowPictureWidget::LoadFile(int nIndex)
{
    // The index is not checked here; ShowPicture and PicturePreview do that before they call.
    const QString path = QString::fromStdString(m_listCur[nIndex].strPicPath);
    // A file that is no picture leaves a null picture: only the background shows.
    if (path.isEmpty() || !m_pixSource.load(path))
        m_pixSource = QPixmap();
}

void CShowPictureWidget::ShowPicture(int nIndex)
{
    // An index outside the list keeps the present picture and emits nothing.
    if (nIndex < 0 || nIndex >= m_listCur.size())
        return;
    m_ptOffset = QPoint(0, 0);
    m_dZoom = kMinZoom;
    m_nCurIndex = nIndex;
    LoadFile(nIndex);
    Fit();
    emit picture_changed(CurrentChannel(), nIndex);
}

void CShowPictureWidget::SetPictureMap(std::map<CHN_ID, SNAP_LIST>& mapPicture)
{
    // The assignment invalidates m_itChannel, so both branches below set it anew.
    m_mapPicture = mapPicture;
    if (!m_mapPicture.empty()) {
        m_itChannel = m_mapPicture.begin();
        m_listCur = ToList(m_itChannel->second);
        ShowPicture(0);
    } else {
        m_itChannel = m_mapPicture.end();
        m_pixSource = QPixmap();
        m_listCur.clear();
        Fit();
    }
}

void CShowPictureWidget::ResetPictures()
{
    m_mapPicture.clear();
    // SetPictureMap takes a non-const reference, so the empty map needs a name.
    std::map<CHN_ID, SNAP_LIST> empty;
    SetPictureMap(empty);
    m_nPictureRow = 0;
    m_pixSource = QPixmap();
    Fit();
}

void CShowPictureWidget::SetPictureData(int nRow, const QByteArray& baPicture)
{
    m_nPictureRow = nRow;
    if (baPicture.isEmpty() || !m_pixSource.loadFromData(baPicture))
        m_pixSource = QPixmap();
    Fit();
}

void CShowPictureWidget::ClearPicture()
{
    m_pixSource = QPixmap();
    Fit();
}

void CShowPictureWidget::SetPrevNextButtons(bool bEnabled, bool bVisible)
{
    for (QPushButton* btn : {m_pBtnPrev, m_pBtnNext}) {
        btn->setEnabled(bEnabled);
        btn->setVisible(bVisible);
    }
}

void CShowPictureWidget::on_btnNext_clicked()
{
    // The row moves and is reported even without a map, so an owner that feeds SetPictureData can
    // supply the next picture. No limit is applied to it here.
    ++m_nPictureRow;
    emit linkPictureRow(m_nPictureRow);
    if (m_listCur.isEmpty() || m_mapPicture.empty())
        return;
    int index = m_nCurIndex + 1;
    if (index >= m_listCur.size()) {
        // The test for end() comes first because end() must not be incremented. With two pictures
        // in channel 1 and three in channel 4, the second of channel 1 leads to the first of
        // channel 4, and the last of channel 4 back to the first of channel 1.
        if (m_itChannel == m_mapPicture.end() || ++m_itChannel == m_mapPicture.end())
            m_itChannel = m_mapPicture.begin();
        index = 0;
        m_listCur = ToList(m_itChannel->second);
    }
    ShowPicture(index);
}

void CShowPictureWidget::on_btnPrev_clicked()
{
    --m_nPictureRow;
    emit linkPictureRow(m_nPictureRow);
    if (m_listCur.isEmpty() || m_mapPicture.empty())
        return;
    int index;
    if (m_nCurIndex <= 0) {
        if (m_itChannel == m_mapPicture.end() || m_itChannel == m_mapPicture.begin())
            m_itChannel = std::prev(m_mapPicture.end());
        else
            --m_itChannel;
        m_listCur = ToList(m_itChannel->second);
        // Going back enters a channel at its last picture; an empty list gives -1, which
        // ShowPicture turns away.
        index = m_listCur.size() - 1;
    } else {
        index = m_nCurIndex - 1;
    }
    ShowPicture(index);
}

void CShowPictureWidget::PicturePreview(CHN_ID lChnId, int nIndex)
{
    auto it = m_mapPicture.find(lChnId);
    // An unknown channel keeps the current list, and the index then applies to that. Unlike
    // ShowPicture, this emits no picture_changed.
    if (it != m_mapPicture.end()) {
        m_itChannel = it;
        m_listCur = ToList(it->second);
    }
    if (nIndex >= 0 && nIndex < m_listCur.size()) {
        m_nCurIndex = nIndex;
        LoadFile(nIndex);
        Fit();
    }
}

void CShowPictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_BACKGROUND)));
    if (!m_pixSource.isNull() && !m_szShown.isEmpty())
        painter.drawPixmap(QRect(m_ptOffset, m_szShown), m_pixSource);
}

void CShowPictureWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The shown size follows the widget, so resizing drops any zoom and panning.
    Fit();
}

void CShowPictureWidget::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    const QPoint delta = event->angleDelta();
    // A purely sideways turn zooms as well.
    const int d = delta.y() != 0 ? delta.y() : delta.x();
    const QPoint p = event->position().toPoint();
    const double oldZoom = m_dZoom;
    const double newZoom = d > 0 ? qMin(oldZoom + kZoomStep, kMaxZoom) : qMax(oldZoom - kZoomStep, kMinZoom);
    // Keep the point under the cursor where it is.
    const double ratio = newZoom / oldZoom;
    // With offset 0, the pointer at 100 and a ratio of 2, the offset becomes 100 - 200 = -100; the
    // picture point once at 100 now lies 200 into the picture, again at 100.
    m_ptOffset.setX(p.x() - int((p.x() - m_ptOffset.x()) * ratio));
    m_ptOffset.setY(p.y() - int(ratio * (p.y() - m_ptOffset.y())));
    m_dZoom = newZoom;
    m_szShown = QSize(int(width() * newZoom), int(height() * newZoom));
    // Clamp reads m_szShown, so the new size has to be set first. Near an edge it may shift the
    // point from under the cursor.
    Clamp();
    update();
}

void CShowPictureWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    m_ptLast = event->pos();
}

void CShowPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_move();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        m_ptOffset += event->pos() - m_ptLast;
        // Moved along with each event, so the next step adds only the new distance.
        m_ptLast = event->pos();
        Clamp();
        update();
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void CShowPictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    setCursor(Qt::ArrowCursor);
}

void CShowPictureWidget::Clamp()
{
    // Keeps the picture covering the widget, given that it is at least as large. In a widget 500
    // wide, a picture shown 750 wide may have x from -250 to 0; at equal size only 0 is left.
    if (m_ptOffset.x() > 0)
        m_ptOffset.setX(0);
    if (m_ptOffset.y() > 0)
        m_ptOffset.setY(0);
    if (m_ptOffset.x() + m_szShown.width() < width())
        m_ptOffset.setX(width() - m_szShown.width());
    if (m_ptOffset.y() + m_szShown.height() < height())
        m_ptOffset.setY(height() - m_szShown.height());
}
