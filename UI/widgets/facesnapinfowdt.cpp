#include "facesnapinfowdt.h"

#include "core/epidemic.h"
#include "core/service_events.h"
#include "core/txt_rc.h"
#include "core/plain_text.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "widgets/customlabel.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcTypes.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtCore/QHash>
#include <QtCore/QtMath>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

namespace {

const QSize kCardPicSize(100, 102);
const QSize kCardLargeSnap(140, 140);
// The card as made; a record page's match cards grow from it.
const QSize kCardSize(239, 200);
const int kCardLineHeight = 17;
// The whole text of a line, cut again when the line changes width.
const char* const kFullTextProperty = "fullText";

void CardRepolish(QWidget* w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// A card filled again mostly keeps its looks: a style sheet set again would
// restyle the widget all the same.
void CardSheet(QWidget* w, const QString& strSheet)
{
    if (w->styleSheet() != strSheet)
        w->setStyleSheet(strSheet);
}

// The picture decoded straight at the card's size: a JPEG is then read at a
// fraction of its pixels rather than whole and scaled down. One face comes as
// snapshot and comparison, each with a card, and a live list fills up to 20
// cards at once before the other list: so many decodings are kept. Null when
// the data is no picture.
QPixmap CardPicture(const QByteArray& baData, const QSize& size)
{
    struct Decoded
    {
        QByteArray data;
        QSize size;
        QImage image;
    };
    static QList<Decoded> s_recent; // GUI thread only, newest first
    const int kRecent = 24;
    if (baData.isEmpty())
        return QPixmap();
    for (int i = 0; i < s_recent.size(); ++i) {
        if (s_recent[i].size == size && s_recent[i].data == baData) {
            s_recent.move(i, 0);
            return QPixmap::fromImage(s_recent.first().image);
        }
    }
    const QImage image = FaceSnapInfoWdt::DecodePicture(baData, size);
    if (image.isNull())
        return QPixmap();
    s_recent.prepend({baData, size, image});
    while (s_recent.size() > kRecent)
        s_recent.removeLast();
    return QPixmap::fromImage(image);
}

// The settings of the batch of cards being filled (FillBatch), read once.
struct BatchSettings
{
    bool bAttributesRead = false;
    CAttributeParam attributes;
    bool bPreventionRead = false;
    CPreventionParam prevention;
    QHash<long long, QString> libraries;
};
BatchSettings* g_pBatch = nullptr; // GUI thread only
int g_nBatches = 0;

CAttributeParam AttributeSettings()
{
    if (g_pBatch && g_pBatch->bAttributesRead)
        return g_pBatch->attributes;
    CAttributeParam a;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->GetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &a));
    if (g_pBatch) {
        g_pBatch->attributes = a;
        g_pBatch->bAttributesRead = true;
    }
    return a;
}

// The name of a face library; a batch asks the service once per library.
QString LibraryName(long long lLibId)
{
    if (!lLibId)
        return QString();
    if (g_pBatch) {
        const auto it = g_pBatch->libraries.constFind(lLibId);
        if (it != g_pBatch->libraries.constEnd())
            return *it;
    }
    QString name;
    CFaceLibInfo info;
    if (CServiceManager* svc = Svc(); svc && svc->FaceGetLibInfo(lLibId, info) == 0)
        name = info.strName;
    if (g_pBatch)
        g_pBatch->libraries.insert(lLibId, name);
    return name;
}

CPreventionParam PreventionSettings()
{
    if (g_pBatch && g_pBatch->bPreventionRead)
        return g_pBatch->prevention;
    const CPreventionParam p = Epidemic::Read();
    if (g_pBatch) {
        g_pBatch->prevention = p;
        g_pBatch->bPreventionRead = true;
    }
    return p;
}

// A card's text laid out once: a page fills its cards with the same few
// words, names and times again and again, and a label lays its text out
// anew to cut it, to size itself and at every paint. Kept as QPainter lays
// a one-line text out to draw it in a rectangle, so that it is drawn to
// the same pixels.
struct LaidText
{
    std::shared_ptr<QTextLayout> layout;
    qreal dAdvance = 0; // the line's advance, by which it is aligned
    qreal dHeight = 0;  // the line's height
    int nAdvance = 0;   // QFontMetrics' advance, which decides the cut
    QSize bounds;       // QFontMetrics' bounding box, the label's size
};

const LaidText& LaidOut(const QFont& font, const QString& strText, QPaintDevice* pDevice)
{
    static QHash<QString, LaidText> s_laid; // GUI thread only
    const QString key = font.key() + QLatin1Char('\x1f') + QString::number(pDevice->logicalDpiY()) + QLatin1Char('\x1f') + strText;
    auto it = s_laid.find(key);
    if (it != s_laid.end())
        return *it;
    // Enough for the texts of a few pages; a long day of searches starts over.
    if (s_laid.size() > 4096)
        s_laid.clear();
    LaidText laid;
    laid.layout = std::make_shared<QTextLayout>(strText, font, pDevice);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    laid.layout->setTextOption(option);
    laid.layout->beginLayout();
    QTextLine line = laid.layout->createLine();
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    laid.layout->endLayout();
    laid.dAdvance = line.horizontalAdvance();
    laid.dHeight = line.height();
    laid.bounds = QRectF(0, 0, line.naturalTextWidth(), line.height()).toAlignedRect().size();
    laid.nAdvance = QFontMetrics(font, pDevice).horizontalAdvance(strText);
    return *s_laid.insert(key, laid);
}

// A plain label of a card, sized and painted from its laid-out text; the
// same class to the style sheets (it adds no meta-object of its own).
// Anything a plain one-line text is not (a picture, a frame, a margin, a
// disabled look, leading spaces) it leaves to QLabel.
class CardTextLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return Laid() ? TextHint() : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return Laid() ? TextHint() : QLabel::minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!Laid()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        const LaidText& laid = LaidOut(font(), text(), this);
        // Where QPainter::drawText puts a line in the label's rectangle.
        const QRectF room = contentsRect();
        const Qt::Alignment align = QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
        qreal x = 0;
        if (align & Qt::AlignRight)
            x = room.width() - laid.dAdvance;
        else if (align & Qt::AlignHCenter)
            x = (room.width() - laid.dAdvance) / 2;
        qreal y = 0;
        if (align & Qt::AlignBottom)
            y = room.height() - laid.dHeight;
        else if (align & Qt::AlignVCenter)
            y = (room.height() - laid.dHeight) / 2;
        painter.setPen(palette().color(foregroundRole()));
        laid.layout->draw(&painter, QPointF(room.x() + x, room.y() + y));
    }

private:
    bool Laid() const
    {
        return !text().isEmpty() && !text().at(0).isSpace() && textFormat() == Qt::PlainText && !wordWrap()
               && pixmap(Qt::ReturnByValue).isNull() && !movie() && margin() == 0 && indent() < 0 && frameWidth() == 0 && isEnabled();
    }
    QSize TextHint() const
    {
        ensurePolished();
        const QMargins m = contentsMargins();
        const QSize size = LaidOut(font(), text(), const_cast<CardTextLabel*>(this)).bounds + QSize(m.left() + m.right(), m.top() + m.bottom());
        return size.expandedTo(minimumSize());
    }
};

QLabel* CardPlainLabel(QWidget* parent, const char* szName)
{
    auto* label = new CardTextLabel(parent);
    label->setTextFormat(Qt::PlainText); // names from the records
    label->setObjectName(QLatin1String(szName));
    return label;
}

// The advance of a card's text, as QFontMetrics gives it, measured once.
int TextAdvance(QWidget* pLabel, const QString& strText)
{
    return LaidOut(pLabel->font(), strText, pLabel).nAdvance;
}

// A badge with a translated word on it, painted at rcBadge of a picture.
// An SVG badge and the word are drawn at the picture's own resolution:
// sharp at any screen ratio, not a small bitmap scaled up.
void PaintBadge(QPainter& p, const QRect& rcBadge, const QString& strPic, const QString& strText, int nPixelSize = 12)
{
    // Read once per picture (a skin names its own): a page paints a badge
    // on every card, twice.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> s_badges; // GUI thread only
    std::shared_ptr<QSvgRenderer>& svg = s_badges[strPic];
    if (!svg && strPic.endsWith(QLatin1String(".svg"))) {
        svg = std::make_shared<QSvgRenderer>();
        svg->load(strPic);
    }
    QPixmap pix;
    if (svg && svg->isValid())
        svg->render(&p, rcBadge);
    else if (pix.load(strPic))
        p.drawPixmap(rcBadge, pix);
    else
        p.fillRect(rcBadge, QColor(0x4b, 0x90, 0xde));
    p.save();
    QFont font = p.font();
    font.setPixelSize(nPixelSize);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(rcBadge.topLeft() + QPoint(2, 12), strText);
    p.restore();
}

// The picture at the screen's ratio, so that what is painted over it is
// painted at full resolution.
QPixmap AtRatio(const QPixmap& pix, qreal dRatio)
{
    if (pix.isNull() || dRatio <= pix.devicePixelRatio())
        return pix;
    const QSize logical = pix.size() / pix.devicePixelRatio();
    QPixmap out = pix.scaled(logical * dRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(dRatio);
    return out;
}

// A placeholder picture, or one with a badge drawn on, kept by what it is
// made of (the skin's file among it): a page of cards draws it once.
QPixmap ComposedPlaceholder(const QString& strKey, const std::function<QPixmap()>& fnMake)
{
    static QHash<QString, QPixmap> s_made; // GUI thread only
    const auto it = s_made.constFind(strKey);
    if (it != s_made.constEnd())
        return *it;
    // A few per skin and ratio; a long day of screen changes stays small.
    if (s_made.size() > 64)
        s_made.clear();
    const QPixmap made = fnMake();
    s_made.insert(strKey, made);
    return made;
}

// The placeholder file at a card's size.
QPixmap PlaceholderAt(const QString& strFile, const QSize& size)
{
    const QString key = QStringLiteral("plain|%1|%2x%3").arg(strFile).arg(size.width()).arg(size.height());
    return ComposedPlaceholder(key, [&] {
        QPixmap pix;
        if (!pix.load(strFile))
            return QPixmap();
        return pix.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    });
}

} // namespace

FaceSnapInfoWdt::FaceSnapInfoWdt(QWidget* parent, int) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceSnapInfoWdt"));
    resize(kCardSize);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_7"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pPicFrame = new QFrame(this);
    m_pPicFrame->setObjectName(QStringLiteral("picFrame"));
    outer->addWidget(m_pPicFrame);
    auto* body = new QVBoxLayout(m_pPicFrame);
    body->setSpacing(5);
    body->setContentsMargins(10, 5, 10, 5);
    m_pRow = new QHBoxLayout;
    m_pRow->setSpacing(5);
    m_pRow->setContentsMargins(0, 0, 0, 0);
    m_pRow->addStretch();
    body->addLayout(m_pRow);

    m_pFrameLeft = new QFrame(m_pPicFrame);
    m_pFrameLeft->setObjectName(QStringLiteral("frameLeft"));
    m_pFrameLeft->setMaximumWidth(102);
    auto* left = new QVBoxLayout(m_pFrameLeft);
    left->setSpacing(5);
    left->setContentsMargins(0, 0, 0, 0);
    m_pSnapLabel = new CustomLabel(m_pFrameLeft);
    m_pSnapLabel->setObjectName(QStringLiteral("snapLabel"));
    m_pSnapLabel->setFixedSize(kCardPicSize);
    m_pSnapLabel->SetLabelType(9);
    left->addWidget(m_pSnapLabel);
    auto* maskRow = new QHBoxLayout;
    maskRow->setSpacing(0);
    m_pFrameMask = new QFrame(m_pFrameLeft);
    m_pFrameMask->setObjectName(QStringLiteral("frame_Mask"));
    m_pFrameMask->setMaximumSize(60, 19);
    auto* ml = new QHBoxLayout(m_pFrameMask);
    ml->setContentsMargins(0, 0, 0, 0);
    m_pMask = CardPlainLabel(m_pFrameMask, "label_Mask");
    m_pMask->setMaximumSize(60, 17);
    m_pMask->setAlignment(Qt::AlignCenter);
    ml->addWidget(m_pMask);
    m_pFrameTemp = new QFrame(m_pFrameLeft);
    m_pFrameTemp->setObjectName(QStringLiteral("frame_Temperature"));
    // Room for "Unknown" whole once the unit labels are hidden: those take
    // no room then, the number alone has the frame.
    m_pFrameTemp->setMaximumSize(60, 19);
    auto* tl = new QHBoxLayout(m_pFrameTemp);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    m_pTemperature = CardPlainLabel(m_pFrameTemp, "label_Temperature");
    m_pTemperature->setMaximumHeight(17);
    m_pTemperature->setMinimumWidth(30);
    m_pTemperature->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pUnitC = CardPlainLabel(m_pFrameTemp, "label_C");
    m_pUnitC->setText(QStringLiteral("℃"));
    m_pUnitC->setFixedSize(14, kCardLineHeight);
    m_pUnitF = CardPlainLabel(m_pFrameTemp, "label_F");
    m_pUnitF->setText(QStringLiteral("℉"));
    m_pUnitF->setFixedSize(14, kCardLineHeight);
    m_pUnitF->hide();
    tl->addWidget(m_pTemperature);
    tl->addWidget(m_pUnitC);
    tl->addWidget(m_pUnitF);
    maskRow->addWidget(m_pFrameMask);
    maskRow->addWidget(m_pFrameTemp);
    left->addLayout(maskRow);

    m_pFrameRight = new QFrame(m_pPicFrame);
    m_pFrameRight->setObjectName(QStringLiteral("frameRight"));
    m_pFrameRight->setMaximumWidth(102);
    auto* right = new QVBoxLayout(m_pFrameRight);
    right->setSpacing(5);
    right->setContentsMargins(0, 0, 0, 0);
    m_pPicLabel = CardPlainLabel(m_pFrameRight, "picLabel");
    m_pPicLabel->setFixedSize(kCardPicSize);
    right->addWidget(m_pPicLabel);
    m_pBlank = CardPlainLabel(m_pFrameRight, "label_blank");
    m_pBlank->setFixedHeight(23);
    right->addWidget(m_pBlank);

    const char* icons[4] = {"FaceSnapInfoWdtChanel", "FaceSnapInfoWdtTime", "FaceSnapInfoWdtName", "FaceSnapInfoWdtLib"};
    for (int i = 0; i < 4; ++i) {
        QFrame* side = i < 2 ? m_pFrameLeft : m_pFrameRight;
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        m_pIcons[i] = new QLabel(side);
        m_pIcons[i]->setObjectName(QLatin1String(icons[i]));
        m_pIcons[i]->setFixedSize(16, 16);
        m_pIcons[i]->setFocusPolicy(Qt::NoFocus);
        m_pLines[i] = CardPlainLabel(side, "CommonPropertyLabelColor");
        m_pLines[i]->setFixedHeight(16);
        m_pLines[i]->setProperty("enPane", QStringLiteral("card"));
        line->addWidget(m_pIcons[i]);
        line->addWidget(m_pLines[i], 1);
        static_cast<QVBoxLayout*>(side->layout())->addLayout(line);
    }
    m_pRow->addWidget(m_pFrameLeft);
    m_pRow->addWidget(m_pFrameRight);
    m_pRow->addStretch();

    // A whole date and time is wider than an enlarged card's column: that
    // card shows it on a line of its own across both columns.
    auto* across = new QHBoxLayout;
    across->setSpacing(3);
    m_pIcons[TimeAcross] = new QLabel(m_pPicFrame);
    m_pIcons[TimeAcross]->setObjectName(QStringLiteral("FaceSnapInfoWdtTime"));
    m_pIcons[TimeAcross]->setFixedSize(16, 16);
    m_pLines[TimeAcross] = CardPlainLabel(m_pPicFrame, "CommonPropertyLabelColor");
    m_pLines[TimeAcross]->setFixedHeight(16);
    m_pLines[TimeAcross]->setProperty("enPane", QStringLiteral("card"));
    across->addWidget(m_pIcons[TimeAcross]);
    across->addWidget(m_pLines[TimeAcross], 1);
    body->addLayout(across);
    HideLine(TimeAcross);

    m_pSimilarityLabel = new QLabel(this);
    m_pSimilarityLabel->setObjectName(QStringLiteral("labelSimilarity"));
    m_pSimilarityLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_CARD_SIMILARITY));
    m_pSimilarityLabel->setAlignment(Qt::AlignCenter);
    m_pSimilarityLabel->hide();

    connect(m_pSnapLabel, QOverload<CPicFile&>::of(&CustomLabel::sigBtnAddFaceToLibClick), this,
            &FaceSnapInfoWdt::sigBtnAddFaceToLibClick);
    connect(this, &FaceSnapInfoWdt::theme_switched, this, &FaceSnapInfoWdt::OnThemeSwitched, Qt::QueuedConnection);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &FaceSnapInfoWdt::OnServiceEvent);
}

FaceSnapInfoWdt::~FaceSnapInfoWdt()
{
}

QLabel* FaceSnapInfoWdt::Line(int nSlot) const
{
    return nSlot >= 0 && nSlot < kSlots ? m_pLines[nSlot] : nullptr;
}

void FaceSnapInfoWdt::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        emit theme_switched();
}

void FaceSnapInfoWdt::OnThemeSwitched()
{
    ApplyFrameStyle();
    SetSelected(m_bSelected);
}

void FaceSnapInfoWdt::SetPaneType(int nPaneType)
{
    m_nPaneType = nPaneType;
    QString pane;
    if (nPaneType >= 1 && nPaneType <= 6) {
        pane = QStringLiteral("detail");
    } else if (nPaneType >= 7 && nPaneType <= 9) {
        pane = QStringLiteral("card");
    } else if (nPaneType == 10) {
        CCustomMainColor theme;
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->GetSysConfig(SYS_CFG_MAIN_COLOR, &theme));
        if (theme.strSkinName == "White")
            pane = QStringLiteral("detail");
        else if (theme.strSkinName == "Black")
            pane = QStringLiteral("card");
    }
    // The frame's look goes with the pane type: set here, a card made ahead
    // of its first show has it before it shows.
    ApplyFrameStyle();
    if (pane.isEmpty())
        return;
    m_strPane = pane;
    // A card filled again keeps its pane: no polish for nothing.
    for (QLabel* label : m_pLines) {
        if (label->property("enPane").toString() == pane)
            continue;
        label->setProperty("enPane", pane);
        CardRepolish(label);
    }
}

QString FaceSnapInfoWdt::Placeholder() const
{
    return StyleSheet::GetInstance()->GetStyle(m_nPaneType >= 7 && m_nPaneType <= 9 ? STYLE_PIC_FACE_UNKNOWN : STYLE_PIC_FACE_UNKNOWN_DETAIL);
}

QPixmap FaceSnapInfoWdt::Scaled(const QByteArray& baData, const QString& strFallback, const QSize& size) const
{
    const QPixmap pix = CardPicture(baData, size);
    if (!pix.isNull())
        return pix;
    return PlaceholderAt(strFallback, size);
}

bool FaceSnapInfoWdt::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A card is filled before its list lays it out: the texts are cut
    // again to the width the label gets.
    if (pEvent->type() == QEvent::Resize)
        if (auto* label = qobject_cast<QLabel*>(pWatched)) {
            const QVariant full = label->property(kFullTextProperty);
            if (full.isValid())
                FitText(label, full.toString());
        }
    return QWidget::eventFilter(pWatched, pEvent);
}

void FaceSnapInfoWdt::FitText(QLabel* pLabel, const QString& strText)
{
    if (!pLabel->property(kFullTextProperty).isValid())
        pLabel->installEventFilter(this);
    pLabel->setProperty(kFullTextProperty, strText);
    // Cut to the room the label has, with the full text as tool tip.
    const int width = pLabel->contentsRect().width();
    if (width > 0 && TextAdvance(pLabel, strText) > width) {
        const QFontMetrics fm(pLabel->font());
        pLabel->setText(fm.elidedText(strText, Qt::ElideRight, width));
        pLabel->setToolTip(PlainText::ToolTip(strText));
    } else {
        pLabel->setText(strText);
        pLabel->setToolTip(QString());
    }
}

void FaceSnapInfoWdt::SetLine(Slot eSlot, const QString& strText, const char* szIcon, bool bIcon)
{
    if (m_pIcons[eSlot]->objectName() != QLatin1String(szIcon)) {
        m_pIcons[eSlot]->setObjectName(QLatin1String(szIcon));
        CardRepolish(m_pIcons[eSlot]);
    }
    m_pIcons[eSlot]->setVisible(bIcon);
    m_pLines[eSlot]->show();
    m_pLines[eSlot]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FitText(m_pLines[eSlot], strText);
}

void FaceSnapInfoWdt::HideLine(Slot eSlot)
{
    m_pIcons[eSlot]->hide();
    m_pLines[eSlot]->hide();
}

void FaceSnapInfoWdt::ResetLayout()
{
    m_nHiddenRows = 0;
    for (int i = 0; i < kSlots; ++i) {
        m_pIcons[i]->setVisible(i != TimeAcross);
        m_pLines[i]->setVisible(i != TimeAcross);
        m_pLines[i]->clear();
        m_pLines[i]->setToolTip(QString());
        if (m_pLines[i]->property(kFullTextProperty).isValid())
            m_pLines[i]->setProperty(kFullTextProperty, QString());
        // A card filled again may have shown a stranger before.
        if (m_pLines[i]->property("enPane").toString() != m_strPane) {
            m_pLines[i]->setProperty("enPane", m_strPane);
            CardRepolish(m_pLines[i]);
        }
    }
    m_pFrameMask->show();
    m_pFrameTemp->show();
    m_pBlank->show();
    m_pSimilarityLabel->hide();
    m_bNotMatchBadge = false;
    m_bMatchPhoto = false;
    m_nMatchKind = 0;
}

FaceSnapInfoWdt::FillBatch::FillBatch()
{
    // An inner batch reads what the outer one read.
    if (g_nBatches++ == 0)
        g_pBatch = new BatchSettings;
}

FaceSnapInfoWdt::FillBatch::~FillBatch()
{
    if (--g_nBatches > 0)
        return;
    delete g_pBatch;
    g_pBatch = nullptr;
}

void FaceSnapInfoWdt::FillMaskTemperature(const CFaceRecordLogInfo& oRecord, int nMode)
{
    const CPreventionParam param = PreventionSettings();
    const bool celsius = Epidemic::IsCelsius(param);
    const bool records = nMode >= 1 && nMode <= 3;
    m_pUnitC->setVisible(celsius);
    m_pUnitF->setVisible(!celsius);
    StyleSheet* ss = StyleSheet::GetInstance();
    const bool hot = param.nTempDetect == 1 && (oRecord.fTemperature == 0.0f || Epidemic::IsFever(oRecord, param));
    CardSheet(m_pFrameTemp, ss->GetStyle(hot ? STYLE_CARD_VALUE_ALARM : STYLE_CARD_VALUE_NORMAL));
    if (oRecord.fTemperature != 0.0f) {
        m_pTemperature->setProperty(kFullTextProperty, QVariant());
        m_pTemperature->setText(Epidemic::TemperatureText(oRecord.fTemperature, celsius));
    } else if (records) {
        FitText(m_pTemperature, tr("Unknown"));
        m_pUnitC->hide();
        m_pUnitF->hide();
    } else {
        m_pTemperature->setProperty(kFullTextProperty, QVariant());
        m_pTemperature->clear();
        m_pUnitC->hide();
        m_pUnitF->hide();
    }
    const bool maskAlarm = param.nMaskDetect == 1 && oRecord.nMaskState != 2;
    CardSheet(m_pMask, ss->GetStyle(maskAlarm ? STYLE_CARD_VALUE_ALARM : STYLE_CARD_VALUE_NORMAL));
    QString mask;
    if (oRecord.nMaskState == 1)
        mask = tr("No mask");
    else if (oRecord.nMaskState == 2)
        mask = tr("Mask");
    else if (records)
        mask = tr("Unknown");
    // A word or two: shown whole, the frame is sized for it.
    m_pMask->setText(mask);
}

void FaceSnapInfoWdt::FillSnapSide(const CFaceRecordLogInfo& oRecord, int nMode, bool bNotMatchBadge)
{
    const bool large = nMode == 1 || nMode == 3;
    m_pSnapLabel->clear();
    m_pSnapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (large) {
        // The frame holds the 216 px column inside its 5 px margins.
        PlanFixed(PartCard, QSize(190, 236));
        PlanFixed(PartLeft, QSize(140, 216));
        m_pSnapLabel->setFixedSize(kCardLargeSnap);
        for (QWidget* w : {static_cast<QWidget*>(m_pFrameMask), static_cast<QWidget*>(m_pMask), static_cast<QWidget*>(m_pFrameTemp)})
            w->setFixedWidth(69);
        PlanFixed(PartPicFrame, QSize(180, 226));
    }
    m_bNotMatchBadge = bNotMatchBadge;
    m_pSnapLabel->setPixmap(SnapPicture(CardPicture(oRecord.oFacePic.baData, SnapPictureSize())));
    FillMaskTemperature(oRecord, nMode);
    m_pSnapLabel->SetPicSize(large ? kCardLargeSnap.width() : kCardPicSize.width(), large ? kCardLargeSnap.height() : kCardPicSize.height());
    m_pSnapLabel->SetPicFile(oRecord.oFacePic);
    m_pSnapLabel->SetAccessMode(false);
    m_pFrameLeft->show();
    m_pFrameRight->hide();
}

QSize FaceSnapInfoWdt::SnapPictureSize() const
{
    return m_pSnapLabel->size() == kCardLargeSnap ? kCardLargeSnap : kCardPicSize;
}

QSize FaceSnapInfoWdt::MatchPictureSize() const
{
    return m_bMatchPhoto ? kCardPicSize : QSize();
}

QPixmap FaceSnapInfoWdt::SnapPicture(QPixmap pix) const
{
    const qreal ratio = devicePixelRatioF();
    auto badged = [&](QPixmap p) {
        p = AtRatio(p, ratio);
        QPainter painter(&p);
        PaintBadge(painter, QRect(0, 0, 54, 17), StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_NO_MATCH), tr("Not Match"), 9);
        return p;
    };
    if (pix.isNull()) {
        // A page of cards waiting for their faces shows the same few
        // placeholders: each is drawn once.
        const QString file = Placeholder();
        const QSize size = SnapPictureSize();
        if (!m_bNotMatchBadge)
            return PlaceholderAt(file, size);
        const QString key = QStringLiteral("snap|%1|%2x%3|%4|%5|%6")
                                .arg(file)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(ratio)
                                .arg(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_NO_MATCH), tr("Not Match"));
        return ComposedPlaceholder(key, [&] {
            const QPixmap plain = PlaceholderAt(file, size);
            return plain.isNull() ? plain : badged(plain);
        });
    }
    return m_bNotMatchBadge ? badged(pix) : pix;
}

QPixmap FaceSnapInfoWdt::MatchPicture(QPixmap pix) const
{
    const qreal ratio = devicePixelRatioF();
    auto badged = [&](QPixmap p) {
        p = AtRatio(p, ratio);
        QPainter painter(&p);
        PaintBadge(painter, QRect(0, 0, 32, 29), StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_LIB_BADGE), tr("Lib"));
        return p;
    };
    if (!pix.isNull())
        return badged(pix);
    const QString file = m_nMatchKind == 2 ? QStringLiteral(":/piccommon/face/face_unknown_snap.png") : Placeholder();
    if (m_nMatchKind == 2)
        return PlaceholderAt(file, kCardPicSize);
    const QString key = QStringLiteral("match|%1|%2|%3|%4")
                            .arg(file)
                            .arg(ratio)
                            .arg(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_LIB_BADGE), tr("Lib"));
    return ComposedPlaceholder(key, [&] {
        const QPixmap plain = PlaceholderAt(file, kCardPicSize);
        return plain.isNull() ? plain : badged(plain);
    });
}

QImage FaceSnapInfoWdt::DecodePicture(const QByteArray& baData, const QSize& size)
{
    if (baData.isEmpty() || size.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(baData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setScaledSize(size);
    return reader.read();
}

void FaceSnapInfoWdt::SetPictures(const CPicFile& oFacePic, const QImage& oFace, const QImage& oPhoto)
{
    if (!oFace.isNull())
        m_pSnapLabel->setPixmap(SnapPicture(QPixmap::fromImage(oFace)));
    if (m_bMatchPhoto && !oPhoto.isNull())
        m_pPicLabel->setPixmap(MatchPicture(QPixmap::fromImage(oPhoto)));
    // The add-to-library action takes the face's bytes.
    m_pSnapLabel->SetPicFile(oFacePic);
}

void FaceSnapInfoWdt::FillMatchSide(const CFaceRecordLogInfo& oRecord, int nMode)
{
    const int kind = oRecord.nRecordType;
    m_nMatchKind = kind;
    m_bMatchPhoto = nMode == 2 || kind == 0 || kind == 2;
    if (m_bMatchPhoto) {
        m_pPicLabel->setPixmap(MatchPicture(CardPicture(oRecord.oFaceInfo.oPic.baData, kCardPicSize)));
        if (kind != 2) {
            m_pSimilarityLabel->setText(QStringLiteral("%1%").arg(oRecord.nSimilarity));
            m_pSimilarityLabel->move(m_ptSimilarity);
            m_pSimilarityLabel->raise();
            m_pSimilarityLabel->show();
        }
    } else if (kind == 1 || kind == 4) {
        m_pPicLabel->setPixmap(Scaled(QByteArray(), m_strPlaceholderPic, kCardPicSize));
    }
    m_pFrameLeft->show();
    m_pFrameRight->show();
}

// Which of the information lines the attribute display settings keep, and
// how many 17-px lines the card loses. nForm: 0 match, 1 not match, 2 snapshot.
void FaceSnapInfoWdt::ApplyAttributes(const CFaceRecordLogInfo& oRecord, int nMode, int nForm)
{
    const CAttributeParam a = AttributeSettings();
    m_nHiddenRows = 0;
    const QString channel = QString::fromStdString(oRecord.strAlarmSource);
    const QString time = nMode >= 1 && nMode <= 3
                             ? TxtRc::GetEventTimeText(oRecord.lChannelId, oRecord.nAlarmTime)
                             : TxtRc::ShownEventTime(oRecord.lChannelId, oRecord.nAlarmTime).time().toString();
    bool showMask = true;
    bool showTemp = true;
    QList<int> items;
    if (nForm == 0) {
        if (a.nMatchChnName) items << 1;
        if (a.nMatchName) items << 2;
        if (a.nMatchTime) items << 3;
        if (a.nMatchLibName) items << 4;
        showMask = a.nMatchMask;
        showTemp = a.nMatchTemp;
        // Whether it was switched on, not whether the card is on screen yet.
        m_pSimilarityLabel->setVisible(!m_pSimilarityLabel->isHidden() && a.nMatchSimilarity);
    } else if (nForm == 1 || nMode == 3) {
        if (a.nNoMatchChnName) items << 1;
        if (a.nNoMatchTime) items << 3;
        showMask = a.nNoMatchMask;
        showTemp = a.nNoMatchTemp;
    } else {
        if (a.nSnapChnName) items << 1;
        if (a.nSnapTime) items << 3;
        showMask = a.nSnapMask;
        showTemp = a.nSnapTemp;
    }
    if (!showMask && !showTemp) {
        m_pFrameMask->hide();
        m_pFrameTemp->hide();
        if (nForm != 2)
            m_pBlank->hide();
        ++m_nHiddenRows;
    } else {
        if (!showMask)
            m_pMask->clear();
        if (!showTemp) {
            m_pTemperature->setProperty(kFullTextProperty, QVariant());
            m_pTemperature->clear();
            m_pUnitC->hide();
            m_pUnitF->hide();
        }
    }
    auto fill = [&](Slot slot, int item) {
        switch (item) {
        case 1: SetLine(slot, channel, "FaceSnapInfoWdtChanel"); break;
        case 2: SetLine(slot, QString::fromStdString(oRecord.oFaceInfo.strName), "FaceSnapInfoWdtName"); break;
        case 3: SetLine(slot, time, "FaceSnapInfoWdtTime"); break;
        default: {
            SetLine(slot, LibraryName(oRecord.oFaceInfo.lLibId), "FaceSnapInfoWdtLib", false);
        }
        }
    };
    const Slot order[4] = {L1, R1, L2, R2};
    if (nForm == 0) {
        for (int i = 0; i < items.size(); ++i)
            fill(order[i], items[i]);
        switch (items.size()) {
        case 0:
            HideLine(L1);
            HideLine(R1);
            HideLine(L2);
            HideLine(R2);
            m_nHiddenRows += 2;
            break;
        case 1:
            m_pIcons[R1]->hide();
            m_pLines[R1]->clear();
            HideLine(L2);
            HideLine(R2);
            ++m_nHiddenRows;
            break;
        case 2:
            HideLine(L2);
            HideLine(R2);
            ++m_nHiddenRows;
            break;
        case 3:
            m_pIcons[R2]->hide();
            m_pLines[R2]->clear();
            break;
        default: break;
        }
        // The enlarged card's time goes across under the columns; the other
        // items keep their places and the time's stays, empty, so that the
        // columns keep their shape. The card loses the lines it would have
        // lost with the time in a column.
        const int timeAt = items.indexOf(3);
        if (nMode == 2 && timeAt >= 0) {
            m_pIcons[order[timeAt]]->hide();
            m_pLines[order[timeAt]]->clear();
            m_pLines[order[timeAt]]->setProperty(kFullTextProperty, QString());
            m_pLines[order[timeAt]]->setToolTip(QString());
            fill(TimeAcross, 3);
        }
        return;
    }
    if (items.size() == 2) {
        fill(L1, 1);
        fill(L2, 3);
    } else if (items.size() == 1) {
        fill(L1, items[0]);
    }
    if (nForm == 1) {
        // Strangers carry the word in R1 of the comparison side.
        if (!items.isEmpty()) {
            SetLine(R1, tr("Stranger"), "FaceSnapInfoWdtName", false);
            m_pLines[R1]->setProperty("enPane", QStringLiteral("stranger"));
            CardRepolish(m_pLines[R1]);
        }
        if (items.size() == 2)
            m_pIcons[R2]->hide();
    }
    if (items.size() == 1) {
        HideLine(L2);
        if (nForm == 1)
            HideLine(R2);
        ++m_nHiddenRows;
    } else if (items.isEmpty()) {
        HideLine(L1);
        HideLine(L2);
        HideLine(R1);
        HideLine(R2);
        m_nHiddenRows += 2;
    }
}

void FaceSnapInfoWdt::FillFixedLines(const CFaceRecordLogInfo& oRecord)
{
    SetLine(L2, TxtRc::ShownEventTime(oRecord.lChannelId, oRecord.nAlarmTime).time().toString(), "FaceSnapInfoWdtTime");
    SetLine(L1, QString::fromStdString(oRecord.strAlarmSource), "FaceSnapInfoWdtChanel");
    const int kind = oRecord.nRecordType;
    QString name;
    QString library;
    if (kind == 0) {
        name = QString::fromStdString(oRecord.oFaceInfo.strName);
    } else if (kind == 1) {
        name = tr("Stranger");
    } else if (kind == 2) {
        name = tr("Unknown");
        library = tr("Not Found");
        if (oRecord.nVerifyResult == 1) {
            name = QString::fromStdString(oRecord.oFaceInfo.strName);
            CFaceLibInfo info;
            if (CServiceManager* svc = Svc(); svc && svc->GetAccessLibInfo(oRecord.oFaceInfo.lLibId, info) == 0)
                library = info.strName;
        }
    }
    if (oRecord.bSnapshot && kind != 2) {
        HideLine(R1);
    } else {
        SetLine(R1, name, "FaceSnapInfoWdtName", kind != 1 && kind != 4);
    }
    SetLine(R2, library, "FaceSnapInfoWdtLib", kind == 2);
}

void FaceSnapInfoWdt::SetRecord(const CFaceRecordLogInfo& oRecord, int nMode)
{
    BeginSizes();
    FillRecord(oRecord, nMode);
    if (m_bShrinkHidden)
        PlanShrink(m_nHiddenRows, nMode);
    EndSizes();
}

void FaceSnapInfoWdt::FillRecord(const CFaceRecordLogInfo& oRecord, int nMode)
{
    ResetLayout();
    m_ptSimilarity = nMode == 2 ? QPoint(118, 55) : QPoint(111, 50);
    const int kind = oRecord.nRecordType;
    if (nMode == 4) {
        // The notification pop-up.
        m_pSnapLabel->SetLabelType(10);
        m_ptSimilarity = QPoint(108, 45);
        m_strPlaceholderPic = kind == 2 ? QStringLiteral(":/pic/status/face_unknown_window.png") : Placeholder();
        FillSnapSide(oRecord, 4, kind == 1 || (kind == 2 && oRecord.nVerifyResult != 1));
        FillMatchSide(oRecord, 4);
        FillFixedLines(oRecord);
        if (oRecord.bSnapshot)
            HideLine(R1);
        return;
    }
    if (oRecord.bSnapshot || nMode == 1 || nMode == 3) {
        m_pSnapLabel->SetLabelType(oRecord.bSnapshot ? 9 : nMode == 3 ? 2
                                                                      : 3);
        FillSnapSide(oRecord, nMode, false);
        ApplyAttributes(oRecord, nMode, nMode == 3 ? 1 : 2);
        // Snapshot lines live on the left only.
        HideLine(R1);
        HideLine(R2);
    } else if (nMode == 2 || kind == 0) {
        m_pSnapLabel->SetLabelType(kind == 0 ? 7 : 1);
        FillSnapSide(oRecord, nMode, false);
        FillMatchSide(oRecord, nMode);
        if (nMode == 2) {
            // From the size as made, so that a card filled again stays the size.
            PlanFixed(PartCard, kCardSize + QSize(50, 20));
            PlanFixed(PartLeft, QSize(122, 200));
            PlanFixed(PartRight, QSize(122, 200));
            PlanFixed(PartPicFrame, QSize(272, 210));
        }
        ApplyAttributes(oRecord, nMode, 0);
        // The time across takes its line from the columns' height.
        if (!m_pLines[TimeAcross]->isHidden()) {
            const int across = m_pLines[TimeAcross]->height() + m_pPicFrame->layout()->spacing();
            PlanFixedHeight(PartLeft, PlannedHeight(PartLeft) - across);
            PlanFixedHeight(PartRight, PlannedHeight(PartRight) - across);
        }
    } else if (kind == 4 || kind == 1) {
        m_pSnapLabel->SetLabelType(8);
        m_strPlaceholderPic = Placeholder();
        FillSnapSide(oRecord, kind == 4 ? 0 : nMode, kind == 1);
        FillMatchSide(oRecord, 0);
        ApplyAttributes(oRecord, nMode, 1);
        if (kind == 4) {
            m_pIcons[R1]->hide();
            m_pLines[R1]->clear();
        }
    }
}

void FaceSnapInfoWdt::SetDetailRecord(const CFaceRecordLogInfo& oRecord)
{
    BeginSizes();
    FillDetailRecord(oRecord);
    EndSizes();
}

void FaceSnapInfoWdt::FillDetailRecord(const CFaceRecordLogInfo& oRecord)
{
    ResetLayout();
    m_ptSimilarity = QPoint(98, 45);
    const int kind = oRecord.nRecordType;
    if (kind == 0 || kind == 1 || (kind == 4 && !oRecord.bSnapshot)) {
        m_pRow->setSpacing(10);
        m_pSnapLabel->SetLabelType(kind == 0 ? 4 : 5);
        m_strPlaceholderPic = Placeholder();
        FillSnapSide(oRecord, 0, kind == 1);
        FillMatchSide(oRecord, 0);
        CFaceRecordLogInfo shown = oRecord;
        shown.bSnapshot = false;
        FillFixedLines(shown);
    } else if (oRecord.bSnapshot) {
        m_pSnapLabel->SetLabelType(6);
        FillSnapSide(oRecord, 0, false);
        FillFixedLines(oRecord);
    }
}

void FaceSnapInfoWdt::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    if (m_nPaneType >= 1 && m_nPaneType <= 3)
        CardSheet(m_pPicFrame, StyleSheet::GetInstance()->GetStyle(bSelected ? STYLE_CARD_FRAME_SELECTED : STYLE_CARD_FRAME));
}

void FaceSnapInfoWdt::SetTemperatureUnit(bool bCelsius)
{
    if (m_pUnitC->isHidden() && m_pUnitF->isHidden())
        return;
    if ((bCelsius && !m_pUnitC->isHidden()) || (!bCelsius && !m_pUnitF->isHidden()))
        return;
    bool ok = false;
    const double t = m_pTemperature->text().toDouble(&ok);
    if (!ok)
        return;
    m_pTemperature->setProperty(kFullTextProperty, QVariant());
    m_pTemperature->setText(Epidemic::ConvertedText(t, bCelsius));
    m_pUnitC->setVisible(bCelsius);
    m_pUnitF->setVisible(!bCelsius);
}

void FaceSnapInfoWdt::ShrinkByHiddenRows(int nLines, int nMode)
{
    BeginSizes();
    PlanShrink(nLines, nMode);
    EndSizes();
}

void FaceSnapInfoWdt::PlanShrink(int nLines, int nMode)
{
    const int dy = kCardLineHeight * nLines;
    if (dy <= 0)
        return;
    PlanFixedHeight(PartCard, PlannedHeight(PartCard) - dy);
    PlanFixedHeight(PartLeft, PlannedHeight(PartLeft) - dy);
    if (nMode == 2)
        PlanFixedHeight(PartRight, PlannedHeight(PartRight) - dy);
    PlanFixedHeight(PartPicFrame, PlannedHeight(PartPicFrame) - dy);
}

QWidget* FaceSnapInfoWdt::SizedWidget(SizedPart ePart) const
{
    switch (ePart) {
    case PartCard: return const_cast<FaceSnapInfoWdt*>(this);
    case PartPicFrame: return m_pPicFrame;
    case PartLeft: return m_pFrameLeft;
    default: return m_pFrameRight;
    }
}

QList<QLayout*> FaceSnapInfoWdt::FillLayouts() const
{
    // Outer ones first: each gives the next its room.
    return {layout(), m_pPicFrame->layout(), m_pFrameLeft->layout(), m_pFrameRight->layout()};
}

void FaceSnapInfoWdt::BeginSizes()
{
    if (m_nSizing++ > 0)
        return;
    // Each line shown in a card on screen would lay the card out there and
    // then, a dozen times a fill: laid out once at its end instead.
    if (isVisible())
        for (QLayout* l : FillLayouts())
            l->setEnabled(false);
}

void FaceSnapInfoWdt::EndSizes()
{
    if (--m_nSizing > 0)
        return;
    const bool held = !layout()->isEnabled();
    if (held)
        for (QLayout* l : FillLayouts())
            l->setEnabled(true);
    for (int i = 0; i < kSizedParts; ++i) {
        PlannedSize& planned = m_arrPlanned[i];
        QWidget* w = SizedWidget(static_cast<SizedPart>(i));
        const bool width = planned.nWidth >= 0 && (w->minimumWidth() != planned.nWidth || w->maximumWidth() != planned.nWidth);
        const bool height = planned.nHeight >= 0 && (w->minimumHeight() != planned.nHeight || w->maximumHeight() != planned.nHeight);
        if (width && height)
            w->setFixedSize(planned.nWidth, planned.nHeight);
        else if (width)
            w->setFixedWidth(planned.nWidth);
        else if (height)
            w->setFixedHeight(planned.nHeight);
        planned = PlannedSize();
    }
    if (held)
        for (QLayout* l : FillLayouts()) {
            l->invalidate();
            l->activate();
        }
}

void FaceSnapInfoWdt::PlanFixed(SizedPart ePart, const QSize& size)
{
    BeginSizes();
    m_arrPlanned[ePart].nWidth = size.width();
    m_arrPlanned[ePart].nHeight = size.height();
    EndSizes();
}

void FaceSnapInfoWdt::PlanFixedHeight(SizedPart ePart, int nHeight)
{
    BeginSizes();
    m_arrPlanned[ePart].nHeight = nHeight;
    EndSizes();
}

int FaceSnapInfoWdt::PlannedHeight(SizedPart ePart) const
{
    const int planned = m_arrPlanned[ePart].nHeight;
    return planned >= 0 ? planned : SizedWidget(ePart)->height();
}

void FaceSnapInfoWdt::ApplyFrameStyle()
{
    // Shown again (a card of a record page refilled) it mostly has it already.
    if (m_nPaneType >= 1 && m_nPaneType <= 3)
        CardSheet(m_pPicFrame, StyleSheet::GetInstance()->GetStyle(STYLE_CARD_FRAME));
    else if (m_nPaneType == 6)
        CardSheet(m_pPicFrame, StyleSheet::GetInstance()->GetStyle(STYLE_CARD_FRAME_EMPTY));
}

void FaceSnapInfoWdt::showEvent(QShowEvent* event)
{
    ApplyFrameStyle();
    QWidget::showEvent(event);
}

void FaceSnapInfoWdt::enterEvent(QEvent* event)
{
    if (m_nPaneType >= 1 && m_nPaneType <= 3)
        m_pPicFrame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_CARD_FRAME_HOVER));
    QWidget::enterEvent(event);
}

void FaceSnapInfoWdt::leaveEvent(QEvent* event)
{
    if (m_nPaneType >= 1 && m_nPaneType <= 3 && !m_bSelected)
        m_pPicFrame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_CARD_FRAME));
    QWidget::leaveEvent(event);
}
