/*
 * Lets the user pick a window on a video wall and plays the given channels there. The WallPicker
 * functions build the wall list, the canvas and the button row, and load a wall with its current
 * scene into the canvas. WallSelect puts them together in a modal dialog: LoadWalls fills the
 * choices and shows the first wall, OnSelWall follows the user's choice, and the OK button hands
 * the channels to the selected pane. LoadWalls also empties the channel list, so SetChannelList
 * has to come after construction or SetMode.
 */
#include "wall/operate/wallselect.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "video/patrollist.h"
#include "widgets/custombasecombobox.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace WallPicker {

CustomBaseComboBox* MakeWallCombo(QWidget* pParent)
{
    auto* combo = new CustomBaseComboBox(pParent);
    combo->setObjectName(QStringLiteral("cbxWall"));
    combo->setMinimumWidth(200);
    combo->setView(new QListView(combo));
    return combo;
}

const QSize kWallPickerCanvasMin(320, 180);

WallScene* MakeCanvas(QWidget* pParent)
{
    auto* canvas = new WallScene(true);
    canvas->setParent(pParent);
    canvas->setObjectName(QStringLiteral("oWallArea"));
    canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The wall stays big enough to tell its windows apart in a dialog made small.
    canvas->setMinimumSize(kWallPickerCanvasMin);
    canvas->SetOperateMode(WallScene::OperateView);
    return canvas;
}

// Hands the two buttons back through pOk and pCancel. Their object names matter to callers that
// connect slots by name, and the stretch at both ends keeps them in the middle.
QHBoxLayout* MakeButtonRow(QWidget* pParent, const QString& strOk, const QString& strCancel, QPushButton*& pOk,
                           QPushButton*& pCancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(6);
    buttons->addStretch();
    pOk = new QPushButton(strOk, pParent);
    pOk->setObjectName(QStringLiteral("btnOK"));
    pCancel = new QPushButton(strCancel, pParent);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(pOk);
    buttons->addWidget(pCancel);
    buttons->addStretch();
    return buttons;
}

void FillWalls(CustomBaseComboBox* pCombo)
{
    pCombo->clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<CVideoWallInfo> walls;
    // A failure is reported but does not end the function; the loop then simply covers whatever
    // the list holds.
    ShowSvcFailure(svc->VideoWallGetList(walls));
    for (CVideoWallInfo& wall : walls) {
        CADUCapability cap;
        // Walls without decoding, or whose capabilities cannot be read, are left out without a
        // message. The id travels as item data, so OnSelWall does not depend on positions in the
        // list.
        if (svc->VideoWallGetCap(wall, cap) == 0 && cap.bDecodeSupport)
            pCombo->addItem(QString::fromStdString(wall.strName), QVariant::fromValue<qlonglong>(wall.lWallId));
    }
}

// Loads the wall, its capabilities and its current scene, each only if the step before gave 0. The
// canvas is touched only after all three succeed, so on failure it keeps showing what it had, and
// the caller gets false after the error is reported.
bool ShowWall(WallScene* pCanvas, WALL_ID lWallId)
{
    CServiceManager* svc = Svc();
    CVideoWallInfo wall;
    // kSvcMissing has to differ from 0, since that is what keeps the next two calls from using a
    // null service.
    int rc = svc ? svc->VideoWallGetWall(lWallId, wall) : kSvcMissing;
    CADUCapability cap;
    CVideoWallScene scene;
    if (rc == 0)
        rc = svc->VideoWallGetCap(wall, cap);
    if (rc == 0)
        rc = svc->VideoWallGetCurScene(lWallId, wall.nWallType, scene);
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    // A window is only chosen here: none is moved, and LED text is not shown.
    for (CVideoWallSceneWndBean& wnd : scene.listWnd)
        wnd.bLocked = 1;
    scene.listLed.clear();
    pCanvas->SetWall(wall, cap);
    pCanvas->LoadScene(scene);
    return true;
}

} // namespace WallPicker

WallSelect::WallSelect(int nMode, QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallSelect"));
    resize(713, 616);
    setWindowTitle(tr("Play To Video Wall"));
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    // Qt does not paint a style sheet background on a QWidget subclass unless this is set.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    auto* label = new QLabel(tr("Video Wall"), this);
    label->setObjectName(QStringLiteral("label"));
    cbxWall = WallPicker::MakeWallCombo(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(cbxWall, 0, 1);
    grid->setColumnStretch(2, 1);
    lab_Stream = new QLabel(tr("Stream Type"), this);
    lab_Stream->setObjectName(QStringLiteral("lab_Stream"));
    cbxStream = new CustomBaseComboBox(this);
    cbxStream->setObjectName(QStringLiteral("cbxStream"));
    cbxStream->setView(new QListView(cbxStream));
    auto* modeRow = new QHBoxLayout;
    modeRow->setObjectName(QStringLiteral("horizontalLayout2"));
    modeRow->setSpacing(6);
    lab_Model = new QLabel(tr("Mode"), this);
    lab_Model->setObjectName(QStringLiteral("lab_Model"));
    lab_Model->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rdo_toScreen = new QRadioButton(tr("Play on Screen"), this);
    rdo_toScreen->setObjectName(QStringLiteral("rdo_toScreen"));
    rdo_toWall = new QRadioButton(tr("Play on Wall"), this);
    rdo_toWall->setObjectName(QStringLiteral("rdo_toWall"));
    modeRow->addWidget(lab_Model);
    modeRow->addWidget(rdo_toScreen);
    modeRow->addWidget(rdo_toWall);
    grid->addWidget(lab_Stream, 1, 0);
    grid->addWidget(cbxStream, 1, 1);
    grid->addLayout(modeRow, 1, 2, Qt::AlignLeft);
    outer->addLayout(grid);
    oWallArea = WallPicker::MakeCanvas(this);
    outer->addWidget(oWallArea, 1);
    outer->addLayout(WallPicker::MakeButtonRow(this, tr("Play To Video Wall"), tr("Close"), btnOK, btnCancel));

    // Finds on_btnOK_clicked and on_btnCancel_clicked by the names of the child widgets, so the
    // buttons must exist and be called btnOK and btnCancel by now.
    QMetaObject::connectSlotsByName(this);
    // The connection is already made and does not depend on the name, so renaming the button keeps
    // its slot working.
    btnOK->setObjectName(QStringLiteral("btnOk"));
    m_nMode = nMode;
    // activated fires only for a choice made by the user, not for setCurrentIndex, so LoadWalls
    // has to call OnSelWall itself.
    connect(cbxWall, QOverload<int>::of(&QComboBox::activated), this, &WallSelect::OnSelWall);
    LoadWalls();
}

WallSelect::~WallSelect() = default;

void WallSelect::SetMode(int nMode)
{
    m_nMode = nMode;
    LoadWalls();
}

void WallSelect::SetChannelList(const QList<CHN_ID>& listChn)
{
    m_listChn = listChn;
}

void WallSelect::LoadWalls()
{
    WallPicker::FillWalls(cbxWall);
    if (cbxWall->count() > 0) {
        cbxWall->setCurrentIndex(0);
        OnSelWall(0);
    } else {
        cbxWall->setCurrentIndex(-1);
    }
    cbxStream->clear();
    // The first entry has no text and carries 255; streams 0, 1 and 2 follow. With index 0 preset,
    // 255 is what goes to the pane unless the user picks a stream.
    cbxStream->addItem(QString(), 255);
    for (int stream = 0; stream <= 2; ++stream)
        cbxStream->addItem(PatrolList::GetStreamText(stream), stream);
    cbxStream->setCurrentIndex(0);
    rdo_toWall->setChecked(true);
    // Mode 1 shows the stream and the screen-or-wall choice, mode 0 the stream alone, and other
    // modes neither.
    const bool several = m_nMode == 1;
    const bool stream = m_nMode == 0 || m_nMode == 1;
    lab_Model->setVisible(several);
    rdo_toScreen->setVisible(several);
    rdo_toWall->setVisible(several);
    lab_Stream->setVisible(stream);
    cbxStream->setVisible(stream);
    // The pane and the channels belonged to the previous use of the dialog, so both are dropped.
    m_pSelPane = nullptr;
    m_listChn.clear();
}

void WallSelect::OnSelWall(int nIndex)
{
    Q_UNUSED(nIndex);
    // With no wall in the list the index is -1 and there is no id to load.
    if (cbxWall->currentIndex() < 0)
        return;
    WallPicker::ShowWall(oWallArea, cbxWall->currentData().toLongLong());
}

void WallSelect::on_btnOK_clicked()
{
    m_pSelPane = oWallArea->GetSelPane();
    // The window is checked before the channels, so a missing selection is reported even when
    // there is nothing to play. An empty channel list ends quietly.
    if (!m_pSelPane) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a window that is bound to a decoding channel."));
        return;
    }
    const int stream = cbxStream->currentData().toInt();
    if (m_listChn.isEmpty())
        return;
    if (m_nMode == 0) {
        // Only the first channel plays in this mode; further ones in the list are ignored.
        m_pSelPane->PlayLive(m_listChn.first(), stream, 0);
    } else if (m_nMode == 1) {
        // BatchPlay gets a copy, so the dialog, which stays open, still has the same channels for
        // the next press.
        QList<CHN_ID> listChn = m_listChn;
        m_pSelPane->BatchPlay(listChn, stream, rdo_toScreen->isChecked());
    }
}

void WallSelect::on_btnCancel_clicked()
{
    close();
}

void WallSelect::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    activateWindow();
    // Done at each showing, so OK is the default button again whenever the dialog reopens.
    TxtRc::SetDefaultBtn(btnOK);
}
