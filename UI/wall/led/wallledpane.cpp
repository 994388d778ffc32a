/*
 * Draws an LED record as a styled label and turns the operator's actions into signals carrying
 * m_lLedId. SetLedInfo stores the record's font and base style, then ApplyFont asks for the canvas
 * scale through cal_RealPointSize and writes the final font and style sheet. SetBackground and
 * SetAlignment apply their own parts of the record separately. The status strip's buttons only
 * emit requests; m_bEnabled changes when SetEnabled is called. Signals that fill a reference
 * argument need a directly connected receiver, because the result is read right after the emit.
 */
#include "wall/led/wallledpane.h"

#include "wall/led/wallledtextmetrics.h"
#include "wall/led/wallpaneledstatus.h"
#include "widgets/custombtn.h"

#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace {

const int kPaneLedSizeCustom = 7;
const int kPaneLedSpacingAuto = 10;

// The LED font kinds name Chinese system fonts; the Debian fonts the build
// installs stand in for them (and for Arial where it is missing).
void RegisterLedFontSubstitutes()
{
    // The static initialiser runs once per process, so later panes do not register the lists
    // again.
    static const bool done = [] {
        QFont::insertSubstitutions(QString::fromUtf8("宋体"), {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                                               QStringLiteral("WenQuanYi Micro Hei")});
        QFont::insertSubstitutions(QString::fromUtf8("黑体"), {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans")});
        QFont::insertSubstitutions(QString::fromUtf8("楷体"), {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"),
                                                               QStringLiteral("WenQuanYi Micro Hei")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(done);
}

// The mask drops bits above 24 and the zero padding keeps six digits: 255 gives #0000ff, where an
// unpadded #ff would not be a valid colour.
QString LedColourText(int nColour)
{
    return QStringLiteral("#%1").arg(nColour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

WallLedPane::WallLedPane(int* pMaxXPos, int* pMaxYPos, QWidget* parent) : WallPaneBase(pMaxXPos, pMaxYPos, parent)
{
    RegisterLedFontSubstitutes();
    setObjectName(QStringLiteral("WallLedPane"));
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // reach UpdateStatusBar before m_pStatusBar exists.
    resize(400, 144);
    ui.horizontalLayout = new QHBoxLayout(this);
    ui.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui.horizontalLayout->setSpacing(0);
    ui.horizontalLayout->setContentsMargins(0, 0, 0, 0);
    ui.label = new QLabel(this);
    ui.label->setObjectName(QStringLiteral("label"));
    // LED text is the operator's own: never rich text.
    ui.label->setTextFormat(Qt::PlainText);
    // The label covers the whole pane, so it meets the mouse first. Both it and the pane need
    // tracking for moves without a pressed button to get through to the pane.
    ui.label->setMouseTracking(true);
    ui.horizontalLayout->addWidget(ui.label);
    setMouseTracking(true);
    // Without this the palette's Window colour, which SetBackground and SetEnabled set, would not
    // be painted.
    setAutoFillBackground(true);

    m_pStatusBar = new WallPaneLedStatus(this);
    m_pStatusBar->hide();
    connect(m_pStatusBar->ui->btnClose, &QPushButton::clicked, this, &WallLedPane::OnClose);
    connect(m_pStatusBar->ui->btnDisable, &QPushButton::clicked, this, &WallLedPane::OnDisable);
    connect(m_pStatusBar->ui->btnEdit, &QPushButton::clicked, this, &WallLedPane::OnEdit);
    connect(this, &WallPaneBase::pane_moved, this, &WallLedPane::OnLedMoved);
}

WallLedPane::~WallLedPane() = default;

QString WallLedPane::FamilyOfKind(int nFont)
{
    switch (nFont) {
    case 0: return QString::fromUtf8("宋体");
    case 1: return QString::fromUtf8("黑体");
    case 2: return QString::fromUtf8("楷体");
    case 3: return QStringLiteral("Arial");
    default: return QString();
    }
}

QColor WallLedPane::TransparentWhite(int nPercent)
{
    // Integer arithmetic: 0 percent gives alpha 255, 80 gives 255 - 204 = 51, and 100 gives 0.
    return QColor(255, 255, 255, 255 - nPercent * 255 / 100);
}

void WallLedPane::SetLedInfo(const CVideoWallLEDBean& oLed)
{
    m_oFontInfo = oLed.oFont;
    ui.label->setText(QString::fromStdString(oLed.strText).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    const int back = oLed.nBackColor & 0xFFFFFF;
    // Only the value 1 paints the background colour; any other value makes it fully see-through.
    const int alpha = oLed.nTransparent == 1 ? 255 : 0;
    m_strLabelStyle = QStringLiteral("QLabel{color: %1;background-color: rgba(%2, %3, %4, %5);border: 1px Dashed #6a6a6a}")
                          .arg(LedColourText(oLed.oFont.nFontColor))
                          .arg((back >> 16) & 0xFF)
                          .arg((back >> 8) & 0xFF)
                          .arg(back & 0xFF)
                          .arg(alpha);
    ui.label->setStyleSheet(m_strLabelStyle);
    // Comes last because ApplyFont reads the label's text for automatic spacing and builds on
    // m_strLabelStyle.
    ApplyFont();
}

void WallLedPane::SetBackground(const CVideoWallLEDBean& oLed)
{
    QPalette pal = palette();
    QColor white(Qt::white);
    white.setAlpha(oLed.nTransparent == 1 ? 255 : 0);
    pal.setColor(QPalette::Window, white);
    setPalette(pal);
}

void WallLedPane::SetAlignment(const CVideoWallLEDBean& oLed)
{
    // An unknown alignment value adds no flag for its axis, and the text then sits at the left or
    // top.
    Qt::Alignment align;
    switch (oLed.oFont.nHAlign) {
    case 0: align |= Qt::AlignLeft; break;
    case 1: align |= Qt::AlignHCenter; break;
    case 2: align |= Qt::AlignRight; break;
    default: break;
    }
    switch (oLed.oFont.nVAlign) {
    case 0: align |= Qt::AlignTop; break;
    case 1: align |= Qt::AlignVCenter; break;
    case 2: align |= Qt::AlignBottom; break;
    default: break;
    }
    ui.label->setAlignment(align);
}

void WallLedPane::SetEnabled(bool bOn)
{
    m_pStatusBar->SetEnabled(bOn);
    m_bEnabled = bOn;
    // setChecked does not emit clicked, so updating the button here does not call OnDisable and
    // send a new request.
    m_pStatusBar->ui->btnDisable->setChecked(!bOn);
    // Enabling leaves the grey look in place; SetLedInfo and SetBackground bring back the record's
    // colours.
    if (bOn)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255, 51));
    setPalette(pal);
    m_strLabelStyle = QStringLiteral("QLabel{color:#6a6a6a;background-color: rgba(0, 0, 0, 80); border: 2px Dashed #6a6a6a; font-size: %1px}")
                          .arg(ui.label->font().pixelSize());
    ui.label->setStyleSheet(m_strLabelStyle);
    ApplyFont();
}

void WallLedPane::ApplyFont()
{
    QFont font;
    const QString family = FamilyOfKind(m_oFontInfo.nFont);
    if (!family.isEmpty())
        font.setFamily(family);
    // The custom size is also a level: with nFontSize 7 the level comes from nCustomSize,
    // otherwise nFontSize is the level itself.
    const int level = m_oFontInfo.nFontSize == kPaneLedSizeCustom ? m_oFontInfo.nCustomSize : m_oFontInfo.nFontSize;
    const int levelPixels = WallLedTextMetrics::FontSizeOfLevel(level);
    // Stays 0 when nothing answers the signal, and then no pixel size is set.
    double scaled = 0;
    emit cal_RealPointSize(levelPixels, scaled);
    if (scaled > 0)
        font.setPixelSize(static_cast<int>(scaled));
    int spacing = 0;
    if (m_oFontInfo.nSpacing == kPaneLedSpacingAuto) {
        // Fitted to the pane's current width with the already scaled size, so the result is not
        // scaled again, unlike the fixed kinds below.
        spacing = WallLedTextMetrics::FitSpacing(ui.label->text(), width(), static_cast<int>(scaled));
    } else {
        double realSpacing = 0;
        emit cal_RealPointSize(WallLedTextMetrics::SpacingOfKind(m_oFontInfo.nSpacing, levelPixels), realSpacing);
        spacing = static_cast<int>(realSpacing);
    }
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    ui.label->setFont(font);
    // The scaled size goes after the record's look, which the style sheet
    // would otherwise override; a pane without a canvas keeps its size unset.
    QString style = m_strLabelStyle;
    if (scaled > 0)
        style += QStringLiteral("QLabel{font-size: %1px;}").arg(static_cast<int>(scaled));
    ui.label->setStyleSheet(style);
}

void WallLedPane::RefreshView()
{
    // Geometry goes first, since automatic spacing in ApplyFont depends on width().
    RefreshGeometry();
    ApplyFont();
}

void WallLedPane::UpdateStatusBar()
{
    WallPaneLedStatus::Form* s = m_pStatusBar->ui;
    s->labelArea->setVisible(m_bShowCoord);
    s->btnDisable->setVisible(!m_bShowCoord);
    s->btnEdit->setVisible(!m_bShowCoord);
    s->btnClose->setVisible(!m_bShowCoord);
    if (m_bShowCoord) {
        // Stays a null rectangle if no receiver fills it, which would read
        // (X1:0,Y1:0),(X2:-1,Y2:-1). QRect's right and bottom are inclusive: left 0 with width
        // 1920 shows X2 as 1919.
        QRect px;
        emit convert_pos_2_pixel(m_oArea, px);
        s->labelArea->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)").arg(px.left()).arg(px.top()).arg(px.right()).arg(px.bottom()));
    }
    // Sized after the parts are switched and the text is set, so the hint can follow them. The
    // move then aligns it right: a strip 120 wide in a pane of 400 starts at x 280.
    m_pStatusBar->resize(m_pStatusBar->sizeHint());
    m_pStatusBar->move(width() - m_pStatusBar->width(), 0);
    // While coordinates are shown the strip stays up without the mouse; otherwise it follows the
    // hover state.
    m_pStatusBar->setVisible(m_bShowCoord || m_bHover);
    if (m_pStatusBar->isVisible())
        m_pStatusBar->raise();
}

void WallLedPane::OnLedMoved(QRect& oArea)
{
    // The rectangle is passed on by reference, so a directly connected receiver can alter it for
    // whoever emitted pane_moved.
    emit led_moved(m_lLedId, oArea);
}

void WallLedPane::OnClose()
{
    emit led_closed(m_lLedId);
}

void WallLedPane::OnEdit()
{
    emit led_edited(m_lLedId);
}

// Qt toggles a checkable button before it emits clicked, so isChecked() already gives the state
// the operator asked for.
void WallLedPane::OnDisable()
{
    // Toggled on means disabled.
    emit led_enabled(m_lLedId, !m_pStatusBar->ui->btnDisable->isChecked());
}

void WallLedPane::OnShowCoord(bool bShow)
{
    m_bShowCoord = bShow;
    UpdateStatusBar();
}

void WallLedPane::enterEvent(QEvent* event)
{
    m_bHover = true;
    UpdateStatusBar();
    WallPaneBase::enterEvent(event);
}

void WallLedPane::leaveEvent(QEvent* event)
{
    m_bHover = false;
    UpdateStatusBar();
    WallPaneBase::leaveEvent(event);
}

void WallLedPane::resizeEvent(QResizeEvent* event)
{
    WallPaneBase::resizeEvent(event);
    // The strip is placed from the pane's width, so each resize has to move it back to the right
    // edge.
    UpdateStatusBar();
}
