/*
 * Builds a dialog of four number fields, left, top, width and height in wall pixels, and turns
 * them into a QRect and back. Each text change runs OnTextChanged, which sends the typed rectangle
 * out through sig_AreaChanged. Finishing X or Y narrows the range allowed for Width or Height, and
 * OK checks the sums once more before accepting. The wall size and the smallest window size are
 * read once in the constructor and serve both the ranges and the final check.
 */
#include "wall/canvas/wallscreeninfo.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <algorithm>

namespace {

// Empty or non-numeric text reads as 0, so callers that must tell an empty field from a typed 0
// ask AllFilled first.
int Read(const CustomEdit* pEdit)
{
    return pEdit->text().toInt();
}

// A range whose maximum lies below its minimum keeps the minimum.
void SetEditRange(CustomEdit* pEdit, int nMax, int nMin)
{
    // Both limits are raised before the cast, because a negative int would become a huge unsigned
    // limit. A maximum of 220 with a minimum of 320 gives the range 320 to 320.
    pEdit->SetRange(static_cast<unsigned long long>(std::max(nMax, nMin)), static_cast<unsigned long long>(std::max(0, nMin)), nullptr);
}

} // namespace

WallScreenInfo::WallScreenInfo(const int* pMinW, const int* pMinH, const int* pWallW, const int* pWallH, QWidget* parent)
    : DialogEx(parent)
{
    if (objectName().isEmpty() || objectName() == QLatin1String("DialogBK"))
        setObjectName(QStringLiteral("WallScreenInfo"));
    resize(361, 251);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(0, 40, 0, 0); // below the dialog's title bar
    outer->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(20, 5, 20, 5);
    auto row = [&](int r, const char* labName, const char* editName, QLabel*& lab, CustomEdit*& edit) {
        lab = new QLabel(this);
        lab->setObjectName(QLatin1String(labName));
        edit = new CustomEdit(this);
        edit->setObjectName(QLatin1String(editName));
        grid->addWidget(lab, r, 0);
        grid->addWidget(edit, r, 1);
    };
    row(0, "lab_X", "edit_X", ui.lab_X, ui.edit_X);
    row(1, "lab_Y", "edit_Y", ui.lab_Y, ui.edit_Y);
    row(2, "lab_Width", "edit_Width", ui.lab_Width, ui.edit_Width);
    row(3, "lab_Height", "edit_Height", ui.lab_Height, ui.edit_Height);
    outer->addLayout(grid, 1, 0);
    outer->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    ui.frame = new QFrame(this);
    ui.frame->setObjectName(QStringLiteral("frame"));
    auto* buttons = new QHBoxLayout(ui.frame);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui.btnOk = new CustomMainBtn(ui.frame);
    ui.btnOk->setObjectName(QStringLiteral("btnOk"));
    ui.btnOk->setMinimumHeight(28);
    ui.btnCancel = new CustomComBtn(ui.frame);
    ui.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui.btnCancel->setMinimumHeight(28);
    buttons->addWidget(ui.btnOk);
    buttons->addWidget(ui.btnCancel);
    outer->addWidget(ui.frame, 3, 0);

    setWindowTitle(tr("Window Configuration"));
    ui.lab_X->setText(tr("X Coordinate(px)"));
    ui.lab_Y->setText(tr("Y Coordinate(px)"));
    ui.lab_Width->setText(tr("Width(px)"));
    ui.lab_Height->setText(tr("Height(px)"));
    ui.btnOk->setText(tr("OK"));
    ui.btnCancel->setText(tr("Cancel"));
    // Binds on_btnOk_clicked and on_btnCancel_clicked by object name, so both buttons must exist
    // and carry their names by now.
    QMetaObject::connectSlotsByName(this);

    SetMaximizable(false);
    // A null pointer counts as 0. The values are copied, so later changes to the caller's integers
    // do not reach the dialog.
    m_nMinWidth = pMinW ? *pMinW : 0;
    m_nMinHeight = pMinH ? *pMinH : 0;
    m_nWallWidth = pWallW ? *pWallW : 0;
    m_nWallHeight = pWallH ? *pWallH : 0;
    ui.frame->setObjectName(QStringLiteral("BottomFrame"));
    // The position leaves room for the smallest window: a wall 1920 wide with a minimum of 320
    // allows X from 0 to 1600.
    SetEditRange(ui.edit_X, m_nWallWidth - m_nMinWidth, 0);
    SetEditRange(ui.edit_Y, m_nWallHeight - m_nMinHeight, 0);
    SetEditRange(ui.edit_Width, m_nWallWidth, m_nMinWidth);
    SetEditRange(ui.edit_Height, m_nWallHeight, m_nMinHeight);
    TxtRc::SetDefaultBtn(ui.btnOk);
    for (CustomEdit* edit : {ui.edit_X, ui.edit_Y, ui.edit_Width, ui.edit_Height})
        connect(edit, &QLineEdit::textChanged, this, &WallScreenInfo::OnTextChanged);
    connect(ui.edit_X, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartXEditFinished);
    connect(ui.edit_Y, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartYEditFinished);
}

// Hidden while still whole: the focus leaving an edit finishes its editing,
// which QDialog's own hiding would ask of a dialog already half destroyed.
WallScreenInfo::~WallScreenInfo()
{
    hide();
}

void WallScreenInfo::SetArea(const QRect& rect)
{
    // Each setText that changes a field runs OnTextChanged, so listeners can see intermediate
    // areas before the last field is set. It does not emit editingFinished, so the Width and
    // Height ranges stay as they were.
    ui.edit_X->setText(QString::number(rect.left()));
    ui.edit_Y->setText(QString::number(rect.top()));
    // The size is the difference of the edges, not QRect::width(), which is one larger. Edges 100
    // and 740 show 640, and GetArea adds the same 640 back.
    ui.edit_Width->setText(QString::number(rect.right() - rect.left()));
    ui.edit_Height->setText(QString::number(rect.bottom() - rect.top()));
}

void WallScreenInfo::GetArea(QRect& rect) const
{
    const int x = Read(ui.edit_X), y = Read(ui.edit_Y);
    rect = QRect(QPoint(x, y), QPoint(x + Read(ui.edit_Width), y + Read(ui.edit_Height)));
}

bool WallScreenInfo::AllFilled() const
{
    // Tests the text and not the value, since a typed 0 is a complete entry.
    return !ui.edit_X->text().isEmpty() && !ui.edit_Y->text().isEmpty() && !ui.edit_Width->text().isEmpty()
           && !ui.edit_Height->text().isEmpty();
}

void WallScreenInfo::OnStartXEditFinished()
{
    // With a wall of 1920, a minimum of 320 and X at 600, Width may run from 320 to 1320.
    SetEditRange(ui.edit_Width, m_nWallWidth - Read(ui.edit_X), m_nMinWidth);
}

void WallScreenInfo::OnStartYEditFinished()
{
    SetEditRange(ui.edit_Height, m_nWallHeight - Read(ui.edit_Y), m_nMinHeight);
}

void WallScreenInfo::OnTextChanged()
{
    // While a field is empty, listeners get this rectangle with both corners at the origin instead
    // of a half-typed one.
    QRect area(QPoint(0, 0), QPoint(0, 0));
    if (AllFilled())
        GetArea(area);
    emit sig_AreaChanged(area);
}

void WallScreenInfo::on_btnOk_clicked()
{
    if (!AllFilled()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please complete the settings."));
        return;
    }
    // The ranges alone do not ensure a fit: at X 1700 on a 1920 wall the width range is held at
    // the minimum 320, which sums to 2020 and is refused here. Touching the edge is allowed, as in
    // 1280 + 640 = 1920.
    if (Read(ui.edit_X) + Read(ui.edit_Width) <= m_nWallWidth && Read(ui.edit_Y) + Read(ui.edit_Height) <= m_nWallHeight) {
        accept();
        return;
    }
    ShowNotice(MSG_KIND_ERROR, tr("Width/height exceeds the range."));
}

void WallScreenInfo::on_btnCancel_clicked()
{
    reject();
}
