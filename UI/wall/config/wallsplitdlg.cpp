/*
 * Shows a wall in a grid and passes the user's splice commands on to it. The grid holds the
 * selection and the blocks; the dialog asks it for its state after each change and sets the button
 * strip from the answer. The scene is needed only during construction, while the wall record
 * fetched there is kept for saving. GetSpliceWnds reads from the grid, so it has to be called
 * while the dialog still exists.
 */
#include "wall/config/wallsplitdlg.h"

#include "wall/config/wall_wnd.h"
#include "wall/config/walllayout.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

WallSplitDlg::WallSplitDlg(const CVideoWallScene& oScene, int nMode, QWidget* parent) : DialogEx(parent), m_nMode(nMode)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallSplitDlg"));
    resize(754, 476);
    setWindowTitle(tr("Splice Screens"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 50, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(10);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setObjectName(QStringLiteral("verticalLayout"));
    inFrame->setSpacing(0);
    inFrame->setContentsMargins(0, 0, 0, 0);
    m_pWallWnd = new WallWnd(frame);
    m_pWallWnd->setObjectName(QStringLiteral("oWallWnd"));
    m_pStrip = new WallLayout(frame);
    m_pStrip->setObjectName(QStringLiteral("oConfigCtrl"));
    m_pStrip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inFrame->addWidget(m_pWallWnd, 1);
    inFrame->addWidget(m_pStrip);
    column->addWidget(frame, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_4"));
    bottom->setContentsMargins(10, 8, 10, 8);
    auto* tip = new QLabel(tr("Note: Press Ctrl or drag your mouse to select."), this);
    tip->setObjectName(QStringLiteral("TipText"));
    bottom->addWidget(tip);
    bottom->addStretch();
    m_pOk = new CustomMainBtn(this);
    m_pOk->setObjectName(QStringLiteral("btnOK"));
    m_pOk->setText(tr("OK"));
    m_pCancel = new CustomComBtn(this);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pCancel->setText(tr("Cancel"));
    bottom->addWidget(m_pOk);
    bottom->addWidget(m_pCancel);
    column->addLayout(bottom);
    outer->addLayout(column);
    // Finds on_btnOK_clicked and on_btnCancel_clicked through the object names, so it has to
    // follow the creation and naming of both buttons.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(m_pOk);

    // A scene with wall id -1 leaves the grid without a wall. The buttons are still connected
    // below.
    if (oScene.lWallId != -1) {
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->VideoWallGetWall(oScene.lWallId, m_oWall));
        // The grid needs the wall before any blocks can be loaded into it.
        m_pWallWnd->SetWallInfo(m_oWall);
        m_pWallWnd->SetEditable(false);
        OnSelWndChanged();
        // Mode 2 takes the blocks from the window list of the given scene; in other modes the grid
        // gets no list from here.
        if (m_nMode == 2)
            m_pWallWnd->LoadSplice(oScene.listWnd);
        else
            m_pWallWnd->LoadSplice();
    }
    connect(m_pStrip->ui.btnSplice, &QPushButton::clicked, this, &WallSplitDlg::OnSplice);
    connect(m_pStrip->ui.btnUnsplice, &QPushButton::clicked, this, &WallSplitDlg::OnUnsplice);
    // Connected after loading, so selection signals sent while the grid is being filled do not
    // reach the strip.
    connect(m_pWallWnd, &WallWnd::select_changed, this, &WallSplitDlg::OnSelWndChanged);
}

WallSplitDlg::~WallSplitDlg() = default;

std::list<CVideoWallSceneWndInfo> WallSplitDlg::GetSpliceWnds() const
{
    return m_pWallWnd->GetSpliceWnds();
}

// The three flags go from the grid to the strip unchanged, which keeps the rule for what may be
// spliced in the grid alone.
void WallSplitDlg::OnSelWndChanged()
{
    bool supported = false, spliced = false, enabled = false;
    m_pWallWnd->GetSpliceState(supported, spliced, enabled);
    m_pStrip->SetSpliceMode(supported, spliced, enabled);
}

// Splicing can change what the same selection allows, so the strip is refreshed here without
// waiting for a selection signal.
void WallSplitDlg::OnSplice()
{
    m_pWallWnd->Splice();
    OnSelWndChanged();
}

void WallSplitDlg::OnUnsplice()
{
    m_pWallWnd->Unsplice();
    OnSelWndChanged();
}

void WallSplitDlg::on_btnOK_clicked()
{
    // Saves before accept, so the grid has finished its work when exec returns to the caller. The
    // id comes from the fetched wall record, not from the scene.
    m_pWallWnd->SaveSpliceWnds(m_oWall.lWallId, m_nMode);
    accept();
}

void WallSplitDlg::on_btnCancel_clicked()
{
    reject();
}
