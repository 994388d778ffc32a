/*
 * Builds a form for a wall's grid size and, with the LED check on, for the pixel sizes of its
 * screens. The constructor creates the fields, connects the change slots and then loads the wall,
 * so from that point each edit of the check, the row or the column decides which size fields are
 * enabled. OK tests the input and closes the dialog without copying anything. The values stay in
 * the edits until GetWallInfo is called, so the dialog object has to live until its owner has read
 * them.
 */
#include "wall/config/wallinfo.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"
#include "beans/Wall.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Smallest width and height in pixels for both the standard screens and the last column and row.
// They also stand in as the upper limit when the wall's output size is smaller.
const int kWallInfoMinWidth = 352;
const int kWallInfoMinHeight = 288;

QPushButton* WallInfoMark(QWidget* parent)
{
    auto* mark = new QPushButton(QStringLiteral("*"), parent);
    mark->setObjectName(QStringLiteral("WallMemberBtn"));
    mark->setFixedSize(16, 16);
    mark->setFocusPolicy(Qt::NoFocus);
    return mark;
}

// Empty text or text that is not a number gives 0. GetWallInfo and the even-number test both build
// on that.
int WallInfoValue(const CustomEdit* pEdit)
{
    return pEdit->text().toInt();
}

} // namespace

WallInfo::WallInfo(const CVideoWallInfo& oWall, const CADUCapability& oCap, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallInfo"));
    setWindowTitle(tr("Video Wall Info"));
    resize(423, 310);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 50, 0, 0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(30, 10, 30, 10);
    grid->setHorizontalSpacing(8);
    auto makeEdit = [this](const char* szName) {
        auto* edit = new CustomEdit(this);
        edit->setObjectName(QLatin1String(szName));
        edit->setFixedSize(160, 25);
        return edit;
    };
    // A row without a mark gets a spacer in column 0, so its label still lines up with the marked
    // ones.
    auto addRow = [&](int row, QPushButton* mark, const QString& text, CustomEdit* edit) {
        if (mark)
            grid->addWidget(mark, row, 0, Qt::AlignRight);
        else
            grid->addItem(new QSpacerItem(22, 16), row, 0);
        grid->addWidget(new QLabel(text, this), row, 1);
        grid->addWidget(edit, row, 2);
    };
    m_pRow = makeEdit("oRow");
    m_pCol = makeEdit("oCol");
    m_pLedWidth = makeEdit("oLedWidth");
    m_pLedHeight = makeEdit("oLedHeight");
    m_pSpecWidth = makeEdit("oSpecWidth");
    m_pSpecHeight = makeEdit("oSpecHeight");
    m_pLed = new CustomCheck(this);
    m_pLed->setObjectName(QStringLiteral("cbLed"));
    m_pLed->SetText(tr("Small Pixel Pitch LED"));
    m_pLedWidthMark = WallInfoMark(this);
    m_pLedHeightMark = WallInfoMark(this);
    addRow(0, WallInfoMark(this), tr("Row"), m_pRow);
    addRow(1, WallInfoMark(this), tr("Column"), m_pCol);
    grid->addWidget(m_pLed, 2, 0, 1, 3);
    addRow(3, m_pLedWidthMark, tr("LED Width(px)"), m_pLedWidth);
    addRow(4, m_pLedHeightMark, tr("LED Height(px)"), m_pLedHeight);
    addRow(5, nullptr, tr("Special LED Width(px)"), m_pSpecWidth);
    addRow(6, nullptr, tr("Special LED Height(px)"), m_pSpecHeight);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), m_pOk, m_pCancel));
    // connectSlotsByName below ties on_btnOk_clicked to a child called btnOk, so the name has to
    // be set before that call.
    m_pOk->setObjectName(QStringLiteral("btnOk"));
    m_pLedWidthMark->hide();
    m_pLedHeightMark->hide();
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(m_pOk);
    connect(m_pLed, &CustomCheck::toggled, this, &WallInfo::OnLedCheckToggled);
    connect(m_pRow, &QLineEdit::textChanged, this, &WallInfo::OnRowChanged);
    connect(m_pCol, &QLineEdit::textChanged, this, &WallInfo::OnColChanged);

    // The upper limit comes first, then the lower one. A capability of 0 or less still leaves the
    // range 1 to 1 instead of an upper limit below the lower one.
    m_pRow->SetRange(static_cast<unsigned long long>(qMax(1, oCap.nMaxRow)), 1, nullptr);
    m_pCol->SetRange(static_cast<unsigned long long>(qMax(1, oCap.nMaxColumn)), 1, nullptr);
    // The output size has to be known before OnLedCheckToggled runs and before the size ranges are
    // set, because both use it.
    CCommonUtil::GetRealPixel(oWall.nResolution, m_nOutWidth, m_nOutHeight);
    // Column and row come before OnLedCheckToggled, which reads them back from the edits to decide
    // on the last column and row.
    m_pCol->setText(QString::number(oWall.nColumns));
    m_pRow->setText(QString::number(oWall.nRows));
    {
        // The stored sizes are shown below; switching on is what resets them.
        const QSignalBlocker block(m_pLed);
        m_pLed->SetChecked(oWall.bCustomSize != 0);
    }
    // Called by hand because the signal is blocked above, and because a check that stays off would
    // not send one. With the check on it writes the output size into the fields, so the stored
    // sizes must be set after it.
    OnLedCheckToggled(oWall.bCustomSize != 0);
    // A width of 1920 allows 352 to 1920; an output width of 0 allows just 352.
    m_pLedWidth->SetRange(static_cast<unsigned long long>(qMax(kWallInfoMinWidth, m_nOutWidth)), kWallInfoMinWidth, nullptr);
    m_pSpecWidth->SetRange(static_cast<unsigned long long>(qMax(kWallInfoMinWidth, m_nOutWidth)), kWallInfoMinWidth, nullptr);
    m_pLedHeight->SetRange(static_cast<unsigned long long>(qMax(kWallInfoMinHeight, m_nOutHeight)), kWallInfoMinHeight, nullptr);
    m_pSpecHeight->SetRange(static_cast<unsigned long long>(qMax(kWallInfoMinHeight, m_nOutHeight)), kWallInfoMinHeight, nullptr);
    m_pLedWidth->setText(QString::number(oWall.nStdScreenWidth));
    m_pLedHeight->setText(QString::number(oWall.nStdScreenHeight));
    m_pSpecWidth->setText(QString::number(oWall.nLastColumnWidth));
    m_pSpecHeight->setText(QString::number(oWall.nLastRowHeight));
    // Disabling the check does not clear it: a wall stored with custom sizes keeps its flag, and
    // GetWallInfo hands it back.
    m_pLed->setEnabled((oWall.nWallType == VIDEO_WALL_JN || oWall.nWallType == VIDEO_WALL_CARD) && oCap.nCustomSizeSupport != 0);
}

WallInfo::~WallInfo() = default;

// Switching on resets the sizes to the output size; switching off just disables the fields and
// leaves their text. With a single column the last column is also the only one, so its special
// width stays disabled and untouched, and the same goes for a single row. A wall of 1 row and 3
// columns gets a special width but no special height.
void WallInfo::OnLedCheckToggled(bool bOn)
{
    const int rows = WallInfoValue(m_pRow);
    const int cols = WallInfoValue(m_pCol);
    m_pSpecHeight->setEnabled(bOn && rows != 1);
    m_pSpecWidth->setEnabled(bOn && cols != 1);
    m_pLedHeight->setEnabled(bOn);
    m_pLedWidth->setEnabled(bOn);
    m_pLedWidthMark->setVisible(bOn);
    m_pLedHeightMark->setVisible(bOn);
    if (!bOn)
        return;
    if (cols != 1)
        m_pSpecWidth->setText(QString::number(m_nOutWidth));
    if (rows != 1)
        m_pSpecHeight->setText(QString::number(m_nOutHeight));
    m_pLedWidth->setText(QString::number(m_nOutWidth));
    m_pLedHeight->setText(QString::number(m_nOutHeight));
}

// Typing a row count frees or locks the last row's height at once. An emptied field reads as 0 and
// locks it too. The height's text is kept.
void WallInfo::OnRowChanged(const QString& strText)
{
    if (m_pLed->IsChecked())
        m_pSpecHeight->setEnabled(strText.toInt() > 1);
}

void WallInfo::OnColChanged(const QString& strText)
{
    if (m_pLed->IsChecked())
        m_pSpecWidth->setEnabled(strText.toInt() > 1);
}

void WallInfo::on_btnOk_clicked()
{
    if (m_pRow->text().isEmpty() || m_pCol->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The row or column cannot be empty."));
        return;
    }
    // Without the LED check the four sizes are not tested, so odd or empty ones do not stop OK.
    if (!m_pLed->IsChecked()) {
        accept();
        return;
    }
    if (m_pLedWidth->text().isEmpty() || m_pLedHeight->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Special LED width and height cannot be empty."));
        return;
    }
    // Special sizes that are empty count as 0, pass as even and are filled in by GetWallInfo.
    // Disabled fields are tested as well. 1921 % 2 is 1 and is refused, 1920 passes.
    for (const CustomEdit* edit : {m_pLedWidth, m_pLedHeight, m_pSpecWidth, m_pSpecHeight}) {
        if (WallInfoValue(edit) % 2 != 0) {
            ShowNotice(MSG_KIND_ERROR, tr("Please enter an even number."));
            return;
        }
    }
    accept();
}

void WallInfo::on_btnCancel_clicked()
{
    reject();
}

void WallInfo::GetWallInfo(CVideoWallInfo& oWall) const
{
    // The sizes are copied even with the check off, so bCustomSize has to be read together with
    // them. Other members of the record are left alone.
    oWall.nRows = WallInfoValue(m_pRow);
    oWall.nColumns = WallInfoValue(m_pCol);
    oWall.bCustomSize = m_pLed->IsChecked() ? 1 : 0;
    oWall.nStdScreenWidth = WallInfoValue(m_pLedWidth);
    oWall.nStdScreenHeight = WallInfoValue(m_pLedHeight);
    oWall.nLastColumnWidth = WallInfoValue(m_pSpecWidth);
    oWall.nLastRowHeight = WallInfoValue(m_pSpecHeight);
    // Runs after the standard sizes are in place, since it copies from them: a standard width of
    // 960 with an empty last width gives 960 for both.
    if (oWall.nLastColumnWidth == 0)
        oWall.nLastColumnWidth = oWall.nStdScreenWidth;
    if (oWall.nLastRowHeight == 0)
        oWall.nLastRowHeight = oWall.nStdScreenHeight;
}
