/*
 * Builds a frameless tool window with a row of mount buttons and a row of display mode buttons,
 * driven by two tables whose row numbers match the button arrays. A click goes through a named
 * slot to ChooseMount or ChooseMode, which stores the value, restyles the buttons and emits
 * fisheye_fixptzmode. SetFixPtzMode takes the same route from outside but stays silent, so filling
 * the window does not echo back as a user choice. The style sheet of a button doubles as the
 * record of whether it is active.
 */
#include "video/cfisheyeex.h"

#include "widgets/custombtn.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

// These numbers are cast straight to FISHEYE_FIX_MODE_E, so they must agree with that enum.
enum FisheyeMounts
{
    kMountCeiling = 0,
    kMountDesktop = 1,
    kMountWall = 2
};

struct FisheyeModeRow
{
    // The value stored and reported, which is not the row index: mode 7 sits at index 4, and modes
    // 5 and 6 have no row.
    int nMode;
    // Becomes the object name and must fit a slot called on_<name>_clicked, or the click reaches
    // nothing.
    const char* szButton;
    const char* szTip;
    const char* szPicture;
    bool bWallMount; // offered for the wall mount, else for ceiling and desktop
};

// In the order of the button row.
const FisheyeModeRow kFisheyeModes[11] = {
    {0, "btnOriginal", QT_TRANSLATE_NOOP("CFisheyeEx", "Original Image"), "original", false},
    {2, "btn360_1PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "360° Panoramic + 1PTZ"), "360+1PTZ", false},
    {1, "btn180", QT_TRANSLATE_NOOP("CFisheyeEx", "180° Panoramic"), "2-180", false},
    {4, "btnFish_3PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 3PTZ"), "fish+3PTZ", false},
    {7, "btnFish_LEFT_4PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 4PTZ"), "fishleft+4PTZ", false},
    {3, "btn360_6PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "360° Panoramic + 6PTZ"), "360+6PTZ", false},
    {8, "btnFish_8PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 8PTZ"), "fish+8PTZ", false},
    {9, "btnPanorama", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic"), "full_fisheye", true},
    {10, "btnPr_3PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 3PTZ"), "full+3PTZ", true},
    {11, "btnPr_4PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 4PTZ"), "full+4PTZ", true},
    {12, "btnPr_8PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 8PTZ"), "full+8PTZ", true},
};

// A row's position is also its index in arrMountBtn. It differs from nMount: the wall mount has
// the value 2 but stands at index 1.
struct FisheyeMountRow
{
    int nMount;
    const char* szButton;
    const char* szTip;
    const char* szPicture;
};

// In the order of the mount row.
const FisheyeMountRow kFisheyeMounts[3] = {
    {kMountCeiling, "btnCeil", QT_TRANSLATE_NOOP("CFisheyeEx", "Ceiling"), "ceil"},
    {kMountWall, "btnWall", QT_TRANSLATE_NOOP("CFisheyeEx", "Wall"), "wall"},
    {kMountDesktop, "btnTable", QT_TRANSLATE_NOOP("CFisheyeEx", "Desktop"), "table"},
};

// For example "ceil" and "active" give :/piccommon/fish_eye/ceil_active.png, so each picture base
// needs a normal and an active file.
QString FisheyePicture(const char* szBase, const char* szState)
{
    return QStringLiteral(":/piccommon/fish_eye/%1_%2.png").arg(QLatin1String(szBase), QLatin1String(szState));
}

void StyleFisheyeBtn(QPushButton* pBtn, const char* szBase, bool bActive)
{
    const QString strRule = QStringLiteral("QPushButton{background-image:url(%1);background-position:center;"
                                           "background-repeat:no-repeat;border:none;}");
    QString strStyle = strRule.arg(FisheyePicture(szBase, bActive ? "active" : "normal"));
    // The hover rule previews the active picture and is left out for an active button. IsActive
    // depends on that difference, so a hover rule added to the active style would make it report
    // false.
    if (!bActive)
        strStyle += QStringLiteral("QPushButton:hover{background-image:url(%1);}").arg(FisheyePicture(szBase, "active"));
    pBtn->setStyleSheet(strStyle);
}

QPushButton* MakeFisheyeBtn(QWidget* parent, const char* szName, const char* szTip)
{
    auto* btn = new CustomBtn(parent);
    btn->setObjectName(QLatin1String(szName));
    // The table texts are marked for translation in the CFisheyeEx context, so they have to be
    // looked up through that class's tr.
    btn->setToolTip(CFisheyeEx::tr(szTip));
    btn->setFixedSize(40, 40);
    return btn;
}

} // namespace

CFisheyeEx::CFisheyeEx(QWidget* parent) : QDialog(parent)
{
    BuildForm();
    // Has to come after BuildForm and before the renaming below. Once btnClose is called
    // MiniCloseBtn, on_btnClose_clicked would find no sender; connections already made survive the
    // new name.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    pHead->setObjectName(QStringLiteral("PopWindTitle"));
    pClose->setObjectName(QStringLiteral("MiniCloseBtn"));
    // The labels are found by the names BuildForm gave them, and the result is used unchecked, so
    // both places must change together. Afterwards all three share one name and can no longer be
    // told apart by it.
    for (const char* szLabel : {"labName", "lab_mounting", "lab_display"})
        findChild<QLabel*>(QLatin1String(szLabel))->setObjectName(QStringLiteral("LabPlayLayout"));
    pName->setText(strName);
    // The first styling marks ceiling and mode 0, matching the initial values of enFixMode,
    // enPtzMode and nStyledMode. UpdatePtzModeButtons relies on that match to know which button to
    // reset.
    for (int i = 0; i < 3; ++i)
        StyleFisheyeBtn(arrMountBtn[i], kFisheyeMounts[i].szPicture, kFisheyeMounts[i].nMount == kMountCeiling);
    for (int i = 0; i < 11; ++i)
        StyleFisheyeBtn(arrModeBtn[i], kFisheyeModes[i].szPicture, kFisheyeModes[i].nMode == 0);
    ShowPtzModeButtons(kMountCeiling);
}

CFisheyeEx::~CFisheyeEx() = default;

void CFisheyeEx::BuildForm()
{
    setObjectName(QStringLiteral("CFisheyeEx"));
    setWindowTitle(tr("Fisheye Mode"));
    resize(546, 180);
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout_2"));
    box->setSpacing(10);
    box->setContentsMargins(0, 0, 0, 10);

    pHead = new QWidget(this);
    pHead->setObjectName(QStringLiteral("widgetHead"));
    pHead->setMaximumHeight(18);
    auto* head = new QHBoxLayout(pHead);
    head->setObjectName(QStringLiteral("horizontalLayout_2"));
    head->setSpacing(0);
    head->setContentsMargins(0, 0, 0, 0);
    pName = new QLabel(pHead);
    pName->setObjectName(QStringLiteral("labName"));
    pName->setTextFormat(Qt::PlainText); // a channel name
    pClose = new CustomBtn(pHead);
    pClose->setObjectName(QStringLiteral("btnClose"));
    head->addWidget(pName, 1);
    head->addWidget(pClose);
    box->addWidget(pHead);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto* bodyBox = new QVBoxLayout(body);
    bodyBox->setObjectName(QStringLiteral("verticalLayout"));
    bodyBox->setSpacing(10);
    bodyBox->setContentsMargins(12, 0, 12, 0);
    auto* mountLabel = new QLabel(tr("Mount"), body);
    mountLabel->setObjectName(QStringLiteral("lab_mounting"));
    bodyBox->addWidget(mountLabel);
    auto* mounts = new QHBoxLayout;
    mounts->setObjectName(QStringLiteral("horizontalLayout"));
    mounts->setSpacing(8);
    for (int i = 0; i < 3; ++i) {
        arrMountBtn[i] = MakeFisheyeBtn(body, kFisheyeMounts[i].szButton, kFisheyeMounts[i].szTip);
        mounts->addWidget(arrMountBtn[i]);
    }
    // The expanding spacer takes the spare width and keeps the mount buttons together on the left.
    mounts->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bodyBox->addLayout(mounts);

    auto* modes = new QWidget(body);
    modes->setObjectName(QStringLiteral("widget_2"));
    auto* modesBox = new QVBoxLayout(modes);
    modesBox->setObjectName(QStringLiteral("verticalLayout_3"));
    modesBox->setContentsMargins(0, 0, 0, 0);
    auto* line = new QLabel(modes);
    line->setObjectName(QStringLiteral("lab_line1"));
    line->setFixedHeight(2);
    line->setMaximumWidth(1000000);
    modesBox->addWidget(line);
    auto* modeLabel = new QLabel(tr("Display Mode"), modes);
    modeLabel->setObjectName(QStringLiteral("lab_display"));
    modesBox->addWidget(modeLabel);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(8);
    for (int i = 0; i < 11; ++i) {
        arrModeBtn[i] = MakeFisheyeBtn(modes, kFisheyeModes[i].szButton, kFisheyeModes[i].szTip);
        // All modes share row 0. Hidden buttons take up no cell width, so the visible ones close
        // up whichever mount is chosen.
        grid->addWidget(arrModeBtn[i], 0, i);
    }
    modesBox->addLayout(grid);
    bodyBox->addWidget(modes);
    box->addWidget(body);
}

QString CFisheyeEx::GetTitle() const
{
    return pName->text();
}

// Reads the state back from the style sheet: a button without a hover rule counts as active. That
// also holds for a button that was never styled, while null gives false.
bool CFisheyeEx::IsActive(const QPushButton* pBtn)
{
    return pBtn && !pBtn->styleSheet().contains(QLatin1String(":hover"));
}

QPushButton* CFisheyeEx::ModeButton(int nMode) const
{
    for (int i = 0; i < 11; ++i)
        if (kFisheyeModes[i].nMode == nMode)
            return arrModeBtn[i];
    return nullptr;
}

// The mode is highlighted before visibility is set, so a mode of another mount would be active but
// hidden. A mode without a table row leaves no mode button active.
void CFisheyeEx::SetFixPtzMode(int nFixMode, int nPtzMode)
{
    enFixMode = static_cast<FISHEYE_FIX_MODE_E>(nFixMode);
    enPtzMode = static_cast<FISHEYE_PTZ_MODE_E>(nPtzMode);
    UpdateFixModeButtons(nFixMode);
    UpdatePtzModeButtons(nPtzMode);
    ShowPtzModeButtons(nFixMode);
}

void CFisheyeEx::SetWndInfo(int nIndex, const QString& strNameIn)
{
    nWndIndex = nIndex;
    strName = strNameIn;
    pName->setText(strName);
}

void CFisheyeEx::UpdateFixModeButtons(int nMount)
{
    for (int i = 0; i < 3; ++i)
        StyleFisheyeBtn(arrMountBtn[i], kFisheyeMounts[i].szPicture, kFisheyeMounts[i].nMount == nMount);
}

// Rewrites just the old and the new button instead of all eleven. Going from 0 to 4 sets
// btnOriginal to normal and btnFish_3PTZ to active.
void CFisheyeEx::UpdatePtzModeButtons(int nMode)
{
    // The callers have already overwritten enPtzMode, so the previously highlighted mode has to be
    // remembered separately.
    const int nPrevious = nStyledMode;
    nStyledMode = nMode;
    for (int i = 0; i < 11; ++i)
        if (kFisheyeModes[i].nMode == nPrevious)
            StyleFisheyeBtn(arrModeBtn[i], kFisheyeModes[i].szPicture, false);
    // Second, so that a mode equal to the previous one ends active.
    for (int i = 0; i < 11; ++i)
        if (kFisheyeModes[i].nMode == nMode)
            StyleFisheyeBtn(arrModeBtn[i], kFisheyeModes[i].szPicture, true);
}

// Starts at index 1 because the original image is offered for every mount. Ceiling and desktop
// show indexes 1 to 6, the wall mount shows 7 to 10, and an unknown mount shows the original
// alone.
void CFisheyeEx::ShowPtzModeButtons(int nMount)
{
    const bool bRound = nMount == kMountCeiling || nMount == kMountDesktop;
    for (int i = 1; i < 11; ++i)
        arrModeBtn[i]->setVisible(kFisheyeModes[i].bWallMount ? nMount == kMountWall : bRound);
    // Lets the window shrink or grow to the buttons now visible.
    adjustSize();
}

// Choosing the current mount again changes nothing and emits nothing, so the display mode survives
// a repeated click.
void CFisheyeEx::ChooseMount(int nMount)
{
    if (enFixMode == nMount)
        return;
    enFixMode = static_cast<FISHEYE_FIX_MODE_E>(nMount);
    // The mode falls back to the original image because the old one may not be offered for the new
    // mount: mode 9 exists for the wall, not for the ceiling.
    enPtzMode = static_cast<FISHEYE_PTZ_MODE_E>(0);
    UpdateFixModeButtons(nMount);
    UpdatePtzModeButtons(0);
    ShowPtzModeButtons(nMount);
    emit fisheye_fixptzmode(nWndIndex, enFixMode, enPtzMode, false);
}

void CFisheyeEx::ChooseMode(int nMode)
{
    if (enPtzMode == nMode)
        return;
    enPtzMode = static_cast<FISHEYE_PTZ_MODE_E>(nMode);
    UpdatePtzModeButtons(nMode);
    // The last argument is false for the original image and true for every other mode. Both stored
    // values go out, so a receiver needs no earlier signal.
    emit fisheye_fixptzmode(nWndIndex, enFixMode, enPtzMode, nMode != 0);
}

void CFisheyeEx::on_btnClose_clicked()
{
    // The window is hidden, not destroyed, so its mount, mode and name are kept for the next
    // showing.
    bWanted = false;
    hide();
}

void CFisheyeEx::on_btnCeil_clicked() { ChooseMount(kMountCeiling); }
void CFisheyeEx::on_btnWall_clicked() { ChooseMount(kMountWall); }
void CFisheyeEx::on_btnTable_clicked() { ChooseMount(kMountDesktop); }
void CFisheyeEx::on_btnOriginal_clicked() { ChooseMode(0); }
void CFisheyeEx::on_btn180_clicked() { ChooseMode(1); }
void CFisheyeEx::on_btn360_1PTZ_clicked() { ChooseMode(2); }
void CFisheyeEx::on_btn360_6PTZ_clicked() { ChooseMode(3); }
void CFisheyeEx::on_btnFish_3PTZ_clicked() { ChooseMode(4); }
void CFisheyeEx::on_btnFish_LEFT_4PTZ_clicked() { ChooseMode(7); }
void CFisheyeEx::on_btnFish_8PTZ_clicked() { ChooseMode(8); }
void CFisheyeEx::on_btnPanorama_clicked() { ChooseMode(9); }
void CFisheyeEx::on_btnPr_3PTZ_clicked() { ChooseMode(10); }
void CFisheyeEx::on_btnPr_4PTZ_clicked() { ChooseMode(11); }
void CFisheyeEx::on_btnPr_8PTZ_clicked() { ChooseMode(12); }

void CFisheyeEx::mousePressEvent(QMouseEvent* event)
{
    // The position is relative to the dialog. It can be compared with the size of the head
    // directly because the layout has no left or top margin.
    if (event->button() == Qt::LeftButton)
        ptPress = event->localPos().toPoint();
    QDialog::mousePressEvent(event);
}

// Keeps the pressed point under the cursor: with a press at (100, 8) and the cursor at global
// (500, 308), the window moves to (400, 300).
void CFisheyeEx::mouseMoveEvent(QMouseEvent* event)
{
    // Only a press on the head, off the close button, drags the window.
    if ((event->buttons() & Qt::LeftButton) && ptPress.x() > 0 && ptPress.x() < pHead->width() - pClose->width() && ptPress.y() > 0
        && ptPress.y() < pHead->height())
        move(event->globalPos() - ptPress);
    QDialog::mouseMoveEvent(event);
}

void CFisheyeEx::mouseReleaseEvent(QMouseEvent* event)
{
    // Zero fails the "greater than 0" tests in mouseMoveEvent, so no drag can start until the next
    // left press.
    ptPress = QPoint(0, 0);
    QDialog::mouseReleaseEvent(event);
}
