/*
 * Lets the user pick a wall and one of its windows, then hands that window to a video window that
 * wants to play there. WallPicker supplies the wall list, canvas and button row; a choice in the
 * list loads the canvas, and OK keeps the selected pane for the caller. A hook set during static
 * initialization opens the dialog modally and passes the pane on.
 */
#include "wall/operate/wallselectdlg.h"
#include "video/video_pagedialogs.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/operate/wallselect.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

WallSelectDlg::WallSelectDlg(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallSelectDlg"));
    resize(743, 587);
    setWindowTitle(tr("Select Video Wall"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(11, 11, 11, 11);
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* label = new QLabel(tr("Video Wall"), this);
    label->setObjectName(QStringLiteral("label"));
    cbxWall = WallPicker::MakeWallCombo(this);
    top->addWidget(label);
    top->addWidget(cbxWall);
    top->addStretch();
    outer->addLayout(top);
    oWallArea = WallPicker::MakeCanvas(this);
    outer->addWidget(oWallArea, 1);
    outer->addLayout(WallPicker::MakeButtonRow(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));

    // Slots are matched against the object names the children have at this moment, case included.
    // The connections then hold to the objects, so renaming btnOK must stay after this call.
    QMetaObject::connectSlotsByName(this);
    btnOK->setObjectName(QStringLiteral("btnOk"));
    // No wall is chosen at first: the canvas stays empty until one is.
    WallPicker::FillWalls(cbxWall);
    cbxWall->setCurrentIndex(-1);
    // activated fires on a user's choice only, so filling the list or setting its index in code
    // loads no wall.
    connect(cbxWall, QOverload<int>::of(&QComboBox::activated), this, &WallSelectDlg::OnSelWall);
}

WallSelectDlg::~WallSelectDlg() = default;

void WallSelectDlg::OnSelWall(int nIndex)
{
    Q_UNUSED(nIndex);
    if (cbxWall->currentIndex() < 0)
        return;
    WallPicker::ShowWall(oWallArea, cbxWall->currentData().toLongLong());
}

void WallSelectDlg::on_btnOK_clicked()
{
    WallPane* pane = oWallArea->GetSelPane();
    if (!pane) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a window that is bound to a decoding channel."));
        return;
    }
    m_pSelPane = pane;
    accept();
}

void WallSelectDlg::on_btnCancel_clicked()
{
    reject();
}

void WallSelectDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
    TxtRc::SetDefaultBtn(btnOK);
}

// A video window's "play on the wall": the chosen wall window takes over its
// stream.
[[maybe_unused]] static const bool g_playOnWallForVideo = [] {
    VideoPageDialogs::Instance().fnPlayOnWall = [](N_HWND hWnd) {
        WallSelectDlg dlg;
        if (dlg.exec() != QDialog::Accepted)
            return;
        // The pane belongs to the canvas inside dlg, so it must be used before this function
        // returns and destroys the dialog.
        WallPane* pane = dlg.GetSelPane();
        if (!pane) {
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Select pane is null"));
            return;
        }
        pane->PlayTransByWnd(hWnd);
    };
    return true;
}();
