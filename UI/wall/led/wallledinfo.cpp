/*
 * Edits one LED text window of a wall and saves it through the service. SetLedInfo copies the LED,
 * the controller's capability and the wall size, and fills the form from them; the change slots
 * then keep linked fields, ranges and text limits in step. Positions are converted, LEDs counted
 * and the area tested by whoever is connected to the signals. Answers come back through reference
 * arguments and are read right after the emit, so those connections must be direct and exist
 * before SetLedInfo is called. OK checks the input, builds a changed copy and closes when the
 * service accepts it.
 */
#include "wall/led/wallledinfo.h"

#include "core/notice.h"
#include "core/childsignals.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "SvcResult.h"

#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtGui/QTextDocument>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Serves as the smallest width and height of an LED and also as the smallest custom font size.
const int kLedInfoMinPixels = 48;
const int kLedInfoMaxFont = 1024;
// On a basic controller 0 to 6 mean 1x to 7x and 7 means automatic. On an extended one the stored
// size is in pixels, from 48 upwards, so 7 can still mean automatic without a clash.
const int kLedInfoSizeAuto = 7;
// Exists just as a choice in the combo box. When it is selected, the slider's pixel size is saved
// instead of 8.
const int kLedInfoSizeCustom = 8;

QString LedInfoColourStyle(const QString& strColour)
{
    return QStringLiteral("QPushButton{background-color: %1;border: 1px solid #B2B6B9;border-radius: 2px;}").arg(strColour);
}

// The colour shows as the button's picture as well, so that it is drawn
// whatever the style sheet of the skin does with the background.
void LedInfoSwatch(QPushButton* pButton, const QString& strColour, int nColour)
{
    pButton->setStyleSheet(LedInfoColourStyle(strColour));
    // Uses the button's present size, so that has to be fixed beforehand: an 80 x 25 button gets a
    // 72 x 17 picture.
    QPixmap swatch(pButton->width() - 8, pButton->height() - 8);
    swatch.fill(QColor(QRgb(nColour & 0xFFFFFF)));
    pButton->setIconSize(swatch.size());
    pButton->setIcon(QIcon(swatch));
}

// Pads to six digits, since a shorter number would be another colour or none: 255 becomes #0000ff.
// The mask drops everything above the lower 24 bits.
QString LedInfoHex(int nColour)
{
    return QStringLiteral("#%1").arg(nColour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

void LedInfoFill(CustomBaseComboBox* pBox, const QList<QPair<QString, int>>& items)
{
    // Clearing and refilling changes the current index. With signals blocked, no slot runs on a
    // half-filled box.
    const QSignalBlocker block(pBox);
    pBox->clear();
    for (const auto& item : items)
        pBox->addItem(item.first, item.second);
}

// Selects by stored code, not by position. A code that is not in the box falls back to the first
// entry, so the box does not stay empty.
void LedInfoSelect(CustomBaseComboBox* pBox, int nValue)
{
    const int index = pBox->findData(nValue);
    pBox->setCurrentIndex(index >= 0 ? index : 0);
}

int LedInfoValue(const CustomBaseComboBox* pBox)
{
    return pBox->currentData().toInt();
}

int LedInfoNumber(const CustomEdit* pEdit)
{
    return pEdit->text().toInt();
}

// Keeps the limits usable for the unsigned range. On a wall 0 pixels wide the left limit would be
// 0 - 48 = -48, which becomes 0; with 20 pixels left for a width, the range becomes 48 to 48.
void LedInfoRange(CustomEdit* pEdit, int nMax, int nMin)
{
    pEdit->SetRange(static_cast<unsigned long long>(std::max(nMax, nMin)), static_cast<unsigned long long>(std::max(0, nMin)), nullptr);
}

} // namespace

WallLedInfo::WallLedInfo(QWidget* parent) : DialogEx(parent), ui(new Form)
{
    if (objectName().isEmpty() || objectName() == QLatin1String("DialogBK"))
        setObjectName(QStringLiteral("WallLedInfo"));
    resize(481, 602);
    setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(20);
    outer->setContentsMargins(0, 45, 0, 0); // below the dialog's title bar
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(20, 0, 20, 0);
    auto label = [this](const char* name) {
        auto* lab = new QLabel(this);
        lab->setObjectName(QLatin1String(name));
        return lab;
    };
    auto edit = [this](const char* name) {
        auto* e = new CustomEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedSize(80, 25);
        return e;
    };
    auto combo = [this](const char* name) {
        auto* c = new CustomBaseComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setFixedHeight(25);
        c->setView(new QListView(c));
        return c;
    };
    // Short name for the form; changes through f are changes to ui.
    Form& f = *ui;
    f.label_11 = label("label_11");
    f.leLeft = edit("leLeft");
    f.label_13 = label("label_13");
    f.leWidth = edit("leWidth");
    grid->addWidget(f.label_11, 0, 0);
    grid->addWidget(f.leLeft, 0, 1);
    grid->addWidget(f.label_13, 0, 3);
    grid->addWidget(f.leWidth, 0, 4);
    f.label_12 = label("label_12");
    f.leTop = edit("leTop");
    f.label_14 = label("label_14");
    f.leHeight = edit("leHeight");
    grid->addWidget(f.label_12, 1, 0);
    grid->addWidget(f.leTop, 1, 1);
    grid->addWidget(f.label_14, 1, 3);
    grid->addWidget(f.leHeight, 1, 4);
    f.label = label("label");
    auto* contentCol = new QVBoxLayout;
    contentCol->addWidget(f.label);
    // Pushes the label to the top, level with the first line of the taller text field.
    contentCol->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(contentCol, 2, 0);
    f.ledTxt = new MulitLineEdit(this);
    f.ledTxt->setObjectName(QStringLiteral("ledTxt"));
    f.ledTxt->setFixedHeight(65);
    // LED text is plain: pasted formatting would not reach the LED.
    f.ledTxt->setAcceptRichText(false);
    grid->addWidget(f.ledTxt, 2, 1, 1, 4);
    f.label_2 = label("label_2");
    f.cbxShowMode = combo("cbxShowMode");
    grid->addWidget(f.label_2, 3, 0);
    grid->addWidget(f.cbxShowMode, 3, 1, 1, 4);
    f.label_6 = label("label_6");
    f.cbxFontSize = combo("cbxFontSize");
    grid->addWidget(f.label_6, 5, 0);
    grid->addWidget(f.cbxFontSize, 5, 1, 1, 4);
    f.frame_3 = new QFrame(this);
    f.frame_3->setObjectName(QStringLiteral("frame_3"));
    f.frame_3->setFixedHeight(30);
    f.frame_3->setFrameShape(QFrame::NoFrame);
    auto* sizeRow = new QHBoxLayout(f.frame_3);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    f.hsFontSize = new QSlider(Qt::Horizontal, f.frame_3);
    f.hsFontSize->setObjectName(QStringLiteral("hsFontSize"));
    f.hsFontSize->setFixedWidth(214);
    f.lineEdit = new CustomEdit(f.frame_3);
    f.lineEdit->setObjectName(QStringLiteral("lineEdit"));
    f.lineEdit->setMaximumWidth(48);
    sizeRow->addWidget(f.hsFontSize);
    sizeRow->addWidget(f.lineEdit);
    sizeRow->addStretch();
    grid->addWidget(f.frame_3, 6, 1, 1, 4);
    f.label_9 = label("label_9");
    f.cbxFontCap = combo("cbxFontCap");
    grid->addWidget(f.label_9, 7, 0);
    grid->addWidget(f.cbxFontCap, 7, 1, 1, 4);
    f.label_10 = label("label_10");
    f.cbxLeftRight = combo("cbxLeftRight");
    f.cbxUpDown = combo("cbxUpDown");
    grid->addWidget(f.label_10, 8, 0, 2, 1);
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(f.cbxLeftRight);
    alignRow->addWidget(f.cbxUpDown);
    grid->addLayout(alignRow, 8, 1, 2, 4);
    f.label_7 = label("label_7");
    f.btnFontColor = new QPushButton(this);
    f.btnFontColor->setObjectName(QStringLiteral("btnFontColor"));
    f.btnFontColor->setFixedSize(80, 25);
    f.label_8 = label("label_8");
    f.btnBackColor = new QPushButton(this);
    f.btnBackColor->setObjectName(QStringLiteral("btnBackColor"));
    f.btnBackColor->setFixedSize(80, 25);
    grid->addWidget(f.label_7, 10, 0);
    grid->addWidget(f.btnFontColor, 10, 1);
    grid->addWidget(f.label_8, 10, 3);
    grid->addWidget(f.btnBackColor, 10, 4);
    f.label_4 = label("label_4");
    f.cbxTransparent = combo("cbxTransparent");
    grid->addWidget(f.label_4, 11, 0, 4, 1);
    grid->addWidget(f.cbxTransparent, 11, 1, 4, 4);
    f.label_5 = label("label_5");
    f.frame_2 = new QFrame(this);
    f.frame_2->setObjectName(QStringLiteral("frame_2"));
    f.frame_2->setFixedHeight(30);
    auto* speedRow = new QHBoxLayout(f.frame_2);
    speedRow->setContentsMargins(0, 0, 0, 0);
    f.hsMovingSpeed = new QSlider(Qt::Horizontal, f.frame_2);
    f.hsMovingSpeed->setObjectName(QStringLiteral("hsMovingSpeed"));
    f.hsMovingSpeed->setFixedWidth(214);
    f.label_MovingSpeed = new QLabel(f.frame_2);
    f.label_MovingSpeed->setObjectName(QStringLiteral("label_MovingSpeed"));
    f.label_MovingSpeed->setFixedSize(40, 20);
    speedRow->addWidget(f.hsMovingSpeed);
    speedRow->addWidget(f.label_MovingSpeed);
    speedRow->addStretch();
    grid->addWidget(f.label_5, 15, 0, 2, 1);
    grid->addWidget(f.frame_2, 15, 1, 2, 4);
    f.label_3 = label("label_3");
    f.cbxMoveMode = combo("cbxMoveMode");
    grid->addWidget(f.label_3, 17, 0);
    grid->addWidget(f.cbxMoveMode, 17, 1, 1, 4);
    outer->addLayout(grid);
    outer->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.frame = new QFrame(this);
    f.frame->setObjectName(QStringLiteral("frame"));
    auto* bottom = new QHBoxLayout(f.frame);
    bottom->setObjectName(QStringLiteral("horizontalLayout_3"));
    bottom->setSpacing(6);
    bottom->setContentsMargins(10, 8, 10, 8);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.btnOK = new CustomMainBtn(f.frame);
    f.btnOK->setObjectName(QStringLiteral("btnOK"));
    f.btnCancel = new CustomComBtn(f.frame);
    f.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(f.btnOK);
    bottom->addWidget(f.btnCancel);
    outer->addWidget(f.frame);

    setWindowTitle(tr("LED Configuration"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    f.label_11->setText(tr("X Coordinate(px)"));
    f.label_12->setText(tr("Y Coordinate(px)"));
    f.label_13->setText(tr("Width(px)"));
    f.label_14->setText(tr("Height(px)"));
    f.label->setText(tr("Content"));
    f.label_2->setText(tr("Font"));
    f.label_6->setText(tr("Font Size"));
    f.label_9->setText(tr("Font Spacing"));
    f.label_10->setText(tr("Font Alignment"));
    f.label_7->setText(tr("Font Color"));
    f.label_8->setText(tr("Background Color"));
    f.label_4->setText(tr("Transparent"));
    f.label_5->setText(tr("Scrolling Speed"));
    f.label_3->setText(tr("Scrolling Mode"));
    f.btnOK->setText(tr("OK"));
    f.btnCancel->setText(tr("Cancel"));
    // The on_..._clicked slots are matched by object name, so both colour buttons and OK and
    // Cancel must exist and carry their names by now.
    QMetaObject::connectSlotsByName(this);

    SetMaximizable(false);
    // Renaming comes after the slots were matched. Two frames and two sliders now share a name
    // each, so they should be reached through ui and not looked up by name.
    f.frame_3->setObjectName(QStringLiteral("frameLedBackParency"));
    f.frame_3->hide();
    f.frame_2->setObjectName(QStringLiteral("frameLedBackParency"));
    f.hsFontSize->setObjectName(QStringLiteral("WallLedSlider"));
    f.hsMovingSpeed->setObjectName(QStringLiteral("WallLedSlider"));
    f.frame->setObjectName(QStringLiteral("BottomFrame"));
    TxtRc::SetDefaultBtn(f.btnOK);
    // Sends the key presses of the text field through eventFilter first, which holds back line
    // breaks beyond the limit.
    f.ledTxt->installEventFilter(this);

    // The slider and the number field for the font size update each other. m_nCustomFontSize stops
    // that from going round in circles.
    connect(f.hsMovingSpeed, &QSlider::valueChanged, this, &WallLedInfo::setMovingSpeedValue);
    connect(f.hsFontSize, &QSlider::valueChanged, this, &WallLedInfo::setFontSizeValue);
    for (CustomEdit* e : {f.leLeft, f.leTop, f.leWidth, f.leHeight})
        connect(e, &QLineEdit::textChanged, this, &WallLedInfo::OnCoordTextChanged);
    connect(f.cbxFontSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WallLedInfo::OnFontSizeChanged);
    connect(f.cbxMoveMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WallLedInfo::OnMoveModeChanged);
    connect(f.lineEdit, &QLineEdit::textChanged, this, &WallLedInfo::setLineEditFontSizeValue);
    connect(f.lineEdit, &QLineEdit::editingFinished, this, &WallLedInfo::OnLineEditFinished);
    connect(f.leLeft, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartXEditFinished);
    connect(f.leTop, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartYEditFinished);
}

WallLedInfo::~WallLedInfo()
{
    // A focused edit finishes its editing as it goes, after the form.
    ChildSignals::Cut(this);
    // Comes last because the slots reach the widgets through ui. Only the struct is freed here;
    // the widgets belong to the dialog and its frames.
    delete ui;
}

// A maximum font size of -1 marks a basic controller. The answer selects the meaning of the font
// size and spacing codes, the text length limit and the way LEDs are counted, so it must not
// change while the dialog is open.
bool WallLedInfo::IsExtended() const
{
    return m_oCapability.nMaxLedFontSize != -1;
}

// The copies come first because the slots that run during filling read them. Later changes to the
// caller's objects are not seen here.
void WallLedInfo::SetLedInfo(COMMON_ID lWallId, CVideoWallLEDBean& oLed, CADUCapability& oCap, int& nWallWidth, int& nWallHeight)
{
    Form& f = *ui;
    m_lWallId = lWallId;
    m_oLed = oLed;
    m_oCapability = oCap;
    m_nWallWidth = nWallWidth;
    m_nWallHeight = nWallHeight;
    const bool extended = IsExtended();

    // Leaves room for the smallest LED to the right and below: on a wall 1920 wide the left edge
    // may go up to 1872. Widths and heights start with the whole wall as their limit and are
    // narrowed once a position has been edited.
    LedInfoRange(f.leLeft, m_nWallWidth - kLedInfoMinPixels, 0);
    LedInfoRange(f.leTop, m_nWallHeight - kLedInfoMinPixels, 0);
    LedInfoRange(f.leWidth, m_nWallWidth, kLedInfoMinPixels);
    LedInfoRange(f.leHeight, m_nWallHeight, kLedInfoMinPixels);
    // Qt takes 0 as no limit, so a negative capability is raised to 0. Beyond a limit the document
    // drops blocks from its beginning.
    f.ledTxt->document()->setMaximumBlockCount(std::max(0, m_oCapability.nMaxTextLines));

    CDeviceVerInfo version;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->GetDevVersion(version));
    // The codes belong to the fonts and are what gets saved: 3 for Arial, 0 to 2 for the Chinese
    // fonts. The two sets are not offered together.
    if (version.nInternational)
        LedInfoFill(f.cbxShowMode, {{QStringLiteral("Arial"), 3}});
    else
        LedInfoFill(f.cbxShowMode, {{QString::fromUtf8("宋体"), 0}, {QString::fromUtf8("黑体"), 1}, {QString::fromUtf8("楷体"), 2}});
    // A new LED has the id -1 and keeps the first font of the list.
    if (m_oLed.lLedId != -1)
        LedInfoSelect(f.cbxShowMode, m_oLed.oFont.nFont);

    f.cbxFontSize->clear();
    // An extended controller has just Auto and Custom here. Any stored size other than 7, such as
    // 64, selects Custom, and the pixel value goes to the slider.
    if (extended) {
        f.cbxFontSize->addItem(tr("Auto"), kLedInfoSizeAuto);
        f.cbxFontSize->addItem(tr("Custom"), kLedInfoSizeCustom);
        LedInfoSelect(f.cbxFontSize, m_oLed.oFont.nFontSize == kLedInfoSizeAuto ? kLedInfoSizeAuto : kLedInfoSizeCustom);
    } else {
        for (int level = 0; level <= 6; ++level)
            f.cbxFontSize->addItem(QStringLiteral("%1x").arg(level + 1), level);
        f.cbxFontSize->addItem(tr("Auto"), kLedInfoSizeAuto);
        LedInfoSelect(f.cbxFontSize, m_oLed.oFont.nFontSize);
    }
    // Called by hand because selecting the entry that is already current sends no signal, and the
    // slider row would then keep its old state.
    OnFontSizeChanged(f.cbxFontSize->currentIndex());

    // The codes do not follow the order shown. On extended controllers 0 to 4 are the odd steps 1x
    // to 9x, 5 to 9 the even steps 2x to 10x, and 10 is automatic. Code 2 therefore means 5x here,
    // but 3x on a basic controller.
    if (extended) {
        // clang-format off
        LedInfoFill(f.cbxFontCap, {{tr("Auto"), 10},        {QStringLiteral("1x"), 0}, {QStringLiteral("2x"), 5},
                                   {QStringLiteral("3x"), 1}, {QStringLiteral("4x"), 6}, {QStringLiteral("5x"), 2},
                                   {QStringLiteral("6x"), 7}, {QStringLiteral("7x"), 3}, {QStringLiteral("8x"), 8},
                                   {QStringLiteral("9x"), 4}, {QStringLiteral("10x"), 9}});
        // clang-format on
    } else {
        // clang-format off
        LedInfoFill(f.cbxFontCap, {{QStringLiteral("1x"), 0}, {QStringLiteral("2x"), 1}, {QStringLiteral("3x"), 2},
                                   {QStringLiteral("4x"), 3}, {QStringLiteral("5x"), 4}});
        // clang-format on
    }
    LedInfoSelect(f.cbxFontCap, m_oLed.oFont.nSpacing);
    LedInfoFill(f.cbxLeftRight, {{tr("Align Left"), 0}, {tr("Align Center"), 1}, {tr("Align Right"), 2}});
    LedInfoSelect(f.cbxLeftRight, m_oLed.oFont.nHAlign);
    LedInfoFill(f.cbxUpDown, {{tr("Align Top"), 0}, {tr("Align Center"), 1}, {tr("Align Bottom"), 2}});
    LedInfoSelect(f.cbxUpDown, m_oLed.oFont.nVAlign);
    f.cbxMoveMode->clear();
    // The second argument is the code that is saved. It differs from the position in the list: the
    // second entry has code 2 and the third has code 1. Code 0 is the one that does not scroll.
    f.cbxMoveMode->addItem(tr("Static"), 0);
    f.cbxMoveMode->addItem(tr("From Left to Right"), 2);
    f.cbxMoveMode->addItem(tr("From Right to Left"), 1);
    f.cbxMoveMode->addItem(tr("From Top to Bottom"), 4);
    f.cbxMoveMode->addItem(tr("From Bottom to Top"), 3);
    LedInfoSelect(f.cbxMoveMode, m_oLed.nScrollMode);
    // The codes run against intuition: 0 means transparent and 1 means not transparent.
    LedInfoFill(f.cbxTransparent, {{tr("Yes"), 0}, {tr("No"), 1}});
    LedInfoSelect(f.cbxTransparent, m_oLed.nTransparent);

    // The range has to be set before the value, because the slider clamps to the range in force: a
    // stored speed of 0 shows as 1.
    f.hsMovingSpeed->setRange(1, 10);
    f.hsMovingSpeed->setPageStep(1);
    f.hsMovingSpeed->setValue(m_oLed.nSpeed);
    // Sets the label even when the slider already stood at this value and sent no signal.
    setMovingSpeedValue(f.hsMovingSpeed->value());
    // The text must be in the field before OnMoveModeChanged runs below, which may shorten it to
    // the limit of the scrolling mode.
    f.ledTxt->setPlainText(QString::fromStdString(m_oLed.strText).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    OnMoveModeChanged(f.cbxMoveMode->currentIndex());
    LedInfoSwatch(f.btnFontColor, LedInfoHex(m_oLed.oFont.nFontColor), m_oLed.oFont.nFontColor);
    LedInfoSwatch(f.btnBackColor, LedInfoHex(m_oLed.nBackColor), m_oLed.nBackColor);

    QRect px;
    // The receiver writes the pixel rectangle into px. It has to be connected by now, since px is
    // read in the next lines.
    emit convert_pos_2_pixel(m_oLed.rcArea, px);
    f.leLeft->setText(QString::number(px.left()));
    f.leTop->setText(QString::number(px.top()));
    // The size is the plain difference of the edges, not QRect::width(), which is one larger.
    // Edges of 100 and 740 give 640, and TypedPixels adds them up again the same way.
    f.leWidth->setText(QString::number(px.right() - px.left()));
    f.leHeight->setText(QString::number(px.bottom() - px.top()));

    // Hidden only on an extended controller without scrolling LEDs. The hidden boxes keep their
    // values, and OK still reads them.
    const bool scrollRows = m_oCapability.nMaxScrollLed > 0 || !extended;
    for (QWidget* w : std::initializer_list<QWidget*>{f.label_5, f.frame_2, f.label_3, f.cbxMoveMode})
        w->setVisible(scrollRows);
}

// An index of -1, sent when the box is cleared, reads as 0 and hides the slider row like any other
// entry except Custom.
void WallLedInfo::OnFontSizeChanged(int index)
{
    Form& f = *ui;
    if (f.cbxFontSize->itemData(index).toInt() != kLedInfoSizeCustom) {
        f.frame_3->hide();
        return;
    }
    f.frame_3->show();
    // Changes the dialog's own copy of the capability, so the number field's slots clamp to the
    // same limit as the slider. The Custom entry is offered just on extended controllers, so
    // IsExtended gives the same answer before and after.
    m_oCapability.nMaxLedFontSize = kLedInfoMaxFont;
    f.hsFontSize->setRange(kLedInfoMinPixels, kLedInfoMaxFont);
    f.hsFontSize->setPageStep(1);
    f.lineEdit->SetRange(kLedInfoMaxFont, kLedInfoMinPixels, nullptr);
    f.lineEdit->setToolTip(tr("Please enter an even number in the range of %1-%2").arg(kLedInfoMinPixels).arg(kLedInfoMaxFont));
    // Brings the stored size into the slider's range: after a change from Auto, 7 becomes 48.
    const int size = std::min(std::max(m_oLed.oFont.nFontSize, kLedInfoMinPixels), kLedInfoMaxFont);
    f.hsFontSize->setValue(size);
    f.lineEdit->setText(QString::number(size));
}

// The value is stored before the text is set. The text change calls setLineEditFontSizeValue,
// which finds the same number and stops.
void WallLedInfo::setFontSizeValue(int value)
{
    if (value == m_nCustomFontSize)
        return;
    m_nCustomFontSize = value;
    ui->lineEdit->setText(QString::number(value));
}

// Follows the typing without rewriting it. While 64 is being typed, the 6 is below 48 and leaves
// the slider alone, then 64 moves it. An emptied field moves the slider to 48 but stays empty,
// because setFontSizeValue sees an unchanged number and returns.
void WallLedInfo::setLineEditFontSizeValue()
{
    const QString text = ui->lineEdit->text();
    int candidate = text.isEmpty() ? kLedInfoMinPixels : text.toInt();
    candidate = std::min(candidate, m_oCapability.nMaxLedFontSize);
    if (candidate != m_nCustomFontSize && candidate >= kLedInfoMinPixels) {
        m_nCustomFontSize = candidate;
        ui->hsFontSize->setValue(candidate);
    }
}

// Corrects the number once typing is done: 101 becomes 100, 30 becomes 48. Rounding comes first
// and both limits are even, so the result is even too. The corrected text then moves the slider
// through setLineEditFontSizeValue.
void WallLedInfo::OnLineEditFinished()
{
    int n = ui->lineEdit->text().toInt();
    n -= n % 2;
    n = std::min(std::max(n, kLedInfoMinPixels), m_oCapability.nMaxLedFontSize);
    ui->lineEdit->setText(QString::number(n));
}

void WallLedInfo::OnMoveModeChanged(int index)
{
    Form& f = *ui;
    const int mode = f.cbxMoveMode->itemData(index).toInt();
    // A basic controller uses the scrolling limit for static text as well; an extended one has a
    // separate limit for static text.
    const bool scrollingLimit = mode != 0 || !IsExtended();
    // One QChar takes at most three bytes in the UTF-8 that OK saves. A limit of 600 gives 200
    // characters, which cannot exceed 600 bytes.
    const int maxChars = (scrollingLimit ? m_oCapability.nMaxScrollTextLen : m_oCapability.nMaxStaticTextLen) / 3;
    f.ledTxt->SetLengthRange(maxChars, 1);
    f.ledTxt->setToolTip(tr("At least 1 character. Up to %1 characters and %2 lines.").arg(maxChars).arg(m_oCapability.nMaxTextLines));
    // Cuts text that is too long for the new mode. The cut part is gone: switching back to static
    // does not bring it back.
    if (scrollingLimit && maxChars > 0) {
        const QString text = f.ledTxt->toPlainText();
        if (text.size() > maxChars)
            f.ledTxt->setPlainText(text.left(maxChars));
    }
}

// Swallows Enter when the last allowed line exists. With a limit of 4, a fifth line would make the
// document drop its first one. A limit of 0 or less lets the key through, and other keys go on to
// the base class.
bool WallLedInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ledTxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_oCapability.nMaxTextLines > 0
            && ui->ledTxt->document()->blockCount() >= m_oCapability.nMaxTextLines)
            return true;
    }
    return DialogEx::eventFilter(watched, event);
}

// The width may reach from the left edge to the wall's end: on a wall of 1920 a left edge of 1000
// leaves 920. The range does not go below 48, so OK still tests the sum.
void WallLedInfo::OnStartXEditFinished()
{
    LedInfoRange(ui->leWidth, m_nWallWidth - LedInfoNumber(ui->leLeft), kLedInfoMinPixels);
}

void WallLedInfo::OnStartYEditFinished()
{
    LedInfoRange(ui->leHeight, m_nWallHeight - LedInfoNumber(ui->leTop), kLedInfoMinPixels);
}

// An empty field would read as 0 and look like a real coordinate, so it is asked for separately.
bool WallLedInfo::AllCoordsFilled() const
{
    return !ui->leLeft->text().isEmpty() && !ui->leTop->text().isEmpty() && !ui->leWidth->text().isEmpty()
           && !ui->leHeight->text().isEmpty();
}

// The right and bottom edges are x + width and y + height, one past the last pixel. Compare them
// with right() and bottom(); QRect::width() would give 641 for a typed 640.
QRect WallLedInfo::TypedPixels() const
{
    const int x = LedInfoNumber(ui->leLeft), y = LedInfoNumber(ui->leTop);
    return QRect(QPoint(x, y), QPoint(x + LedInfoNumber(ui->leWidth), y + LedInfoNumber(ui->leHeight)));
}

// Runs on each keystroke, and also when SetLedInfo fills the fields. While a field is empty, a
// rectangle with all edges at 0 is sent, so receivers do not get a half-typed area.
void WallLedInfo::OnCoordTextChanged()
{
    QRect area(QPoint(0, 0), QPoint(0, 0));
    if (AllCoordsFilled())
        area = TypedPixels();
    emit sig_AreaChanged(area);
}

void WallLedInfo::setMovingSpeedValue(int value)
{
    ui->label_MovingSpeed->setText(QStringLiteral("%1x").arg(value));
}

// Returns the colour as 0xRRGGBB, or -1 when the dialog was cancelled. Black is 0, so callers must
// test for a negative value and not for 0. Red 255, green 128 and blue 0 give 0xFF8000.
int WallLedInfo::PickColour(int nCurrent)
{
    QColorDialog dialog(QColor(QRgb(nCurrent & 0xFFFFFF)));
    dialog.setWindowFlags(Qt::Drawer | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(ui->label_7->text());
    if (dialog.exec() != QDialog::Accepted || !dialog.currentColor().isValid())
        return -1;
    const QColor c = dialog.currentColor();
    return c.red() << 16 | c.green() << 8 | c.blue();
}

void WallLedInfo::on_btnFontColor_clicked()
{
    const int colour = PickColour(m_oLed.oFont.nFontColor);
    if (colour < 0)
        return;
    // The button only displays the colour. m_oLed holds the choice, and OK takes it from there
    // into the copy it saves.
    m_oLed.oFont.nFontColor = colour;
    LedInfoSwatch(ui->btnFontColor, QStringLiteral("rgb(%1,%2,%3)").arg(colour >> 16).arg((colour >> 8) & 0xFF).arg(colour & 0xFF), colour);
}

void WallLedInfo::on_btnBackColor_clicked()
{
    const int colour = PickColour(m_oLed.nBackColor);
    if (colour < 0)
        return;
    // Kept in m_oLed like the font colour, so a second click opens the picker with the colour
    // chosen last.
    m_oLed.nBackColor = colour;
    LedInfoSwatch(ui->btnBackColor, QStringLiteral("rgb(%1,%2,%3)").arg(colour >> 16).arg((colour >> 8) & 0xFF).arg(colour & 0xFF), colour);
}

// Returns the refusal text, or an empty string when the mode is allowed. An LED that keeps its
// kind needs no new place and passes even at the limit; a new one, or one changing between static
// and scrolling, needs a free place.
QString WallLedInfo::CheckCounts(int nMoveMode) const
{
    qint32 scrolling = 0, still = 0;
    // The receiver writes both counts, which stay 0 without one. The cast is needed because the
    // signal is not const while this method is.
    emit const_cast<WallLedInfo*>(this)->sign_getDLEDCount(scrolling, still);
    // An extended controller splits its total: 8 LEDs of which 3 may scroll leave 5 static ones. A
    // basic one allows 1 scrolling LED, and the full total as static.
    const int scrollLimit = IsExtended() ? m_oCapability.nMaxScrollLed : 1;
    const int staticLimit = IsExtended() ? m_oCapability.nMaxLed - m_oCapability.nMaxScrollLed : m_oCapability.nMaxLed;
    const bool isNew = m_oLed.lLedId == -1;
    if (nMoveMode != 0 && scrolling >= scrollLimit && (isNew || m_oLed.nScrollMode == 0))
        return tr("No more Scrolling LEDs allowed.");
    if (nMoveMode == 0 && still >= staticLimit && (isNew || m_oLed.nScrollMode != 0))
        return tr("No more static LEDs allowed.");
    return QString();
}

// The checks that need just the form come first, then the ones answered by signals, then the
// service. Each refusal returns with the dialog open and the input kept.
void WallLedInfo::on_btnOK_clicked()
{
    Form& f = *ui;
    auto refuse = [](const QString& strText) { ShowNotice(MSG_KIND_ERROR, strText); };
    if (!AllCoordsFilled()) {
        refuse(tr("Please complete the settings."));
        return;
    }
    if (f.ledTxt->toPlainText().isEmpty()) {
        refuse(tr("The content cannot be empty."));
        return;
    }
    const int moveMode = LedInfoValue(f.cbxMoveMode);
    const QString countRefusal = CheckCounts(moveMode);
    if (!countRefusal.isEmpty()) {
        refuse(countRefusal);
        return;
    }
    const QRect pixels = TypedPixels();
    // Needed besides the field ranges, because those follow the position only after its editing
    // has finished. On a wall of 1920, 1280 + 640 passes and 1281 + 640 is refused.
    if (pixels.right() > m_nWallWidth || pixels.bottom() > m_nWallHeight) {
        refuse(tr("Width/height exceeds the range."));
        return;
    }
    // Everything goes into a working copy: the record changes only when the
    // service took it, so a refusal leaves the LED as it was.
    CVideoWallLEDBean led = m_oLed;
    // Reverses the conversion made in SetLedInfo: line feeds go back to the carriage returns used
    // in stored LED text.
    led.strText = f.ledTxt->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('\r')).toUtf8().toStdString();
    if (IsExtended()) {
        // The slider can stop at an odd number, so the size is rounded down to an even one: 101 is
        // saved as 100.
        const int size = f.hsFontSize->value();
        led.oFont.nFontSize = LedInfoValue(f.cbxFontSize) == kLedInfoSizeAuto ? kLedInfoSizeAuto : size - size % 2;
    } else {
        led.oFont.nFontSize = LedInfoValue(f.cbxFontSize);
    }
    led.oFont.nFont = LedInfoValue(f.cbxShowMode);
    led.nScrollMode = moveMode;
    led.oFont.nSpacing = LedInfoValue(f.cbxFontCap);
    led.oFont.nHAlign = LedInfoValue(f.cbxLeftRight);
    led.oFont.nVAlign = LedInfoValue(f.cbxUpDown);
    led.nTransparent = LedInfoValue(f.cbxTransparent);
    led.nSpeed = f.hsMovingSpeed->value();
    led.nReserved = 0;
    QRect area = led.rcArea;
    // The wall position has to be worked out before the area test below, which gets the converted
    // rectangle and not the pixels.
    emit convert_pixel_2_pos(pixels, area);
    led.rcArea = area;
    // Starts as false, so without an answer from a receiver nothing is saved and the dialog stays
    // open.
    bool areaOk = false;
    emit sign_CheckLedArea(led.lLedId, area, areaOk);
    if (!areaOk)
        return;
    // Sent when text, font and area are all in the copy, so the receiver sees the LED as it is
    // about to be saved.
    emit sign_CalcAutoSize(led);
    CServiceManager* svc = Svc();
    // Starts as a failure, so a missing service manager is reported like a refused save.
    int rc = SVC_ERR_FAILED;
    // The id decides between adding and editing: -1 is an LED that is not stored yet.
    if (svc)
        rc = led.lLedId == -1 ? svc->VideoWallAddLED(m_lWallId, led) : svc->VideoWallEditLED(m_lWallId, led);
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    m_oLed = led;
    accept();
}

void WallLedInfo::on_btnCancel_clicked()
{
    reject();
}
