/*
 * Lets the user create or change a wall: name, size, resolution and the output behind each screen.
 * The dialog keeps the record in m_oWallInfo, while ui.oWallWnd works on its own copy, so changes
 * of size or device go into the record first and then through SetWallInfo. Bindings travel the
 * other way and are read from the grid when OK is pressed. Choosing a controller, a resolution or
 * a size drops the bindings in add mode and, if the check box is set, binds free outputs again.
 * Nothing is written to the service before OK.
 */
#include "wall/config/wallconfigdlg.h"

#include "wall/config/decoder_chnconfig.h"
#include "wall/config/decoder_panel.h"
#include "wall/config/wall_wnd.h"
#include "wall/config/wallinfo.h"
#include "wall/config/walllayout.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <set>
#include <vector>

namespace {

const int kCfgDlgNameMax = 20;
// Resolution code for none chosen. OnEditWall passes it on when the list has no selection, and
// OnADUDevChanged answers it in a capability by taking the highest code offered.
const int kCfgDlgNoResolution = 27;

// A missing service or a device that cannot be read counts as offline.
bool CfgDlgDeviceOnline(DEV_ID lDevId)
{
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    if (!svc || svc->DevGetElement(lDevId, dev) != 0)
        return false;
    return SvcStatusIsOnline(dev.nStatus);
}

// One batch item per record, carrying the record's id.
template <class T, class IdOf>
std::list<CBatchTaskResult> CfgDlgBatchOf(const std::list<T>& listItem, IdOf idOf)
{
    std::list<CBatchTaskResult> items;
    for (const T& item : listItem) {
        CBatchTaskResult result;
        result.lId = idOf(item);
        items.push_back(result);
    }
    return items;
}

} // namespace

// A wall id of -1 means a new wall; another id is read from the service. The wall type goes into
// the record before the resolution list is filled, because addDCResolution decides by it. The grid
// comes after that, once the size and bindings of the record are settled.
WallConfigDlg::WallConfigDlg(int nWallType, WallScene* pScene, WALL_ID lWallId, QWidget* parent)
    : DialogEx(parent), m_lWallId(lWallId), m_pScene(pScene)
{
    BuildForm();
    ui.oNameEdit->SetInputRule(1, kCfgDlgNameMax, 1);
    m_oWallInfo.nWallType = nWallType;
    ui.cbAutoBind->SetChecked(true);
    m_bAddMode = lWallId == -1;
    connect(ui.oDecodePanel, &DecoderPanel::adu_changed, this, &WallConfigDlg::OnADUDevChanged, Qt::DirectConnection);
    // Queued, so the resolution list is refilled from the event loop after the panel has finished
    // the work that emitted the signal.
    connect(ui.oDecodePanel, &DecoderPanel::update_signal, this, &WallConfigDlg::addDCResolution, Qt::QueuedConnection);
    // Must be direct: GetChannelStatus answers through a reference argument, which the panel can
    // read only if the slot has run when the emit returns.
    connect(ui.oDecodePanel, &DecoderPanel::get_decchn_status, ui.oWallWnd, &WallWnd::GetChannelStatus, Qt::DirectConnection);
    connect(ui.oConfigCtrl->ui.btnUnbind, &QPushButton::clicked, this, &WallConfigDlg::OnUnbindAll);
    connect(ui.oConfigCtrl->ui.btnBindAll, &QPushButton::clicked, this, &WallConfigDlg::OnBindAll);
    connect(ui.btnEdit, &QPushButton::clicked, this, &WallConfigDlg::OnEditWall);
    connect(ui.cbxResolution, QOverload<int>::of(&QComboBox::activated), this, &WallConfigDlg::OnResolutionChanged);
    connect(ui.oWallWnd, &WallWnd::bind_status_changed, ui.oDecodePanel, &DecoderPanel::OnChnStatusChanged);

    ui.oDecodePanel->SetWallType(nWallType, m_bAddMode);
    addDCResolution();
    if (!m_bAddMode) {
        CServiceManager* svc = Svc();
        // The result is kept because on_btnOK_clicked refuses to save a wall that could not be
        // read.
        m_nReadCode = svc ? svc->VideoWallGetWall(lWallId, m_oWallInfo) : kSvcMissing;
        ShowSvcFailure(m_nReadCode);
        if (m_oWallInfo.lDevId > 0 && m_oWallInfo.nWallType != VIDEO_WALL_DECODER) {
            ui.oDecodePanel->SelectAdu(m_oWallInfo.lDevId, false);
            // Fills the resolution list for the wall's controller. In edit mode it returns before
            // the bindings are touched, and the wall's own resolution is selected below, replacing
            // the one chosen from the capability.
            OnADUDevChanged(m_oWallInfo.lDevId);
        }
        ui.cbxResolution->setCurrentIndex(ui.cbxResolution->findData(m_oWallInfo.nResolution));
        ui.oDecodePanel->SetResolution(m_oWallInfo.nResolution);
    } else {
        m_oWallInfo.strName = MakeDefaultName().toUtf8().constData();
        m_oWallInfo.nRows = 2;
        m_oWallInfo.nColumns = 2;
        // What a chosen controller bound already is free again for the count.
        ui.oWallWnd->UnbindAll();
        CCommonUtil::GetDefaultWallLayout(ui.oDecodePanel->GetFreeChannelCount(), m_oWallInfo.nRows, m_oWallInfo.nColumns);
    }
    ui.oNameEdit->setText(QString::fromUtf8(m_oWallInfo.strName.c_str()));
    ShowSize();
    ui.oWallWnd->SetWallInfo(m_oWallInfo);
    ui.oWallWnd->SetEditable(true);
    UpdateEditButton();
    ui.oConfigCtrl->SetBindMode();
    if (!m_bAddMode)
        ui.oWallWnd->LoadSceneWnds();
    else if (m_oWallInfo.lDevId > 0 && ui.cbAutoBind->IsChecked())
        AutoBind();
}

WallConfigDlg::~WallConfigDlg() = default;

void WallConfigDlg::BuildForm()
{
    setObjectName(QStringLiteral("WallConfigDlg"));
    setWindowTitle(tr("Video Wall  Info"));
    resize(1094, 700);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 50, 0, 0);
    outer->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(20, 0, 20, 0);
    top->setSpacing(8);
    auto* label = new QLabel(tr("Name"), this);
    label->setObjectName(QStringLiteral("label"));
    ui.oNameEdit = new CustomEdit(this);
    ui.oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    ui.oNameEdit->setFixedWidth(200);
    auto* label3 = new QLabel(tr("Size"), this);
    label3->setObjectName(QStringLiteral("label_3"));
    ui.labelRow = new QLabel(QStringLiteral("2"), this);
    ui.labelRow->setObjectName(QStringLiteral("labelRow"));
    auto* label4 = new QLabel(QStringLiteral("X"), this);
    label4->setObjectName(QStringLiteral("label_4"));
    ui.labelColumn = new QLabel(QStringLiteral("2"), this);
    ui.labelColumn->setObjectName(QStringLiteral("labelColumn"));
    ui.btnEdit = new CustomTranPicBtn(this);
    ui.btnEdit->setObjectName(QStringLiteral("btnEdit"));
    ui.btnEdit->SetIconIds(15, 16, 17);
    auto* label5 = new QLabel(tr("Resolution "), this);
    label5->setObjectName(QStringLiteral("label_5"));
    ui.cbxResolution = new CustomBaseComboBox(this);
    ui.cbxResolution->setObjectName(QStringLiteral("cbxResolution"));
    ui.cbxResolution->setFixedWidth(200);
    ui.cbxResolution->setView(new QListView(ui.cbxResolution));
    ui.cbAutoBind = new CustomCheck(this);
    ui.cbAutoBind->setObjectName(QStringLiteral("cbAutoBind"));
    auto* label2 = new QLabel(tr("Auto-Bind Output Channel"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    for (QWidget* w : std::initializer_list<QWidget*>{label, ui.oNameEdit})
        top->addWidget(w);
    top->addSpacing(20);
    for (QWidget* w : std::initializer_list<QWidget*>{label3, ui.labelRow, label4, ui.labelColumn, ui.btnEdit})
        top->addWidget(w);
    top->addSpacing(20);
    top->addWidget(label5);
    top->addWidget(ui.cbxResolution);
    top->addSpacing(20);
    top->addWidget(ui.cbAutoBind);
    top->addWidget(label2);
    top->addStretch();
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(10);
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("PanelBackgroudWall"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* panelFrame = new QFrame(left);
    panelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    panelFrame->setFixedWidth(250);
    auto* panelLayout = new QVBoxLayout(panelFrame);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    auto* title = new QPushButton(tr("Output Channel"), panelFrame);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    ui.oDecodePanel = new DecoderPanel(panelFrame);
    ui.oDecodePanel->setObjectName(QStringLiteral("oDecodePanel"));
    panelLayout->addWidget(title);
    panelLayout->addWidget(ui.oDecodePanel, 1);
    leftLayout->addWidget(panelFrame);
    body->addWidget(left);
    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("WallCfgFormLeft"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    ui.oWallWnd = new WallWnd(right);
    ui.oWallWnd->setObjectName(QStringLiteral("wallwnd_background"));
    ui.oConfigCtrl = new WallLayout(right);
    ui.oConfigCtrl->setObjectName(QStringLiteral("oConfigCtrl"));
    rightLayout->addWidget(ui.oWallWnd, 1);
    rightLayout->addWidget(ui.oConfigCtrl);
    body->addWidget(right, 1);
    outer->addLayout(body, 1);

    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), ui.btnOK, ui.btnCancel));
    // Runs after the children exist, including the OK and Cancel buttons from the button bar,
    // because the slots are matched to them by object name.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(ui.btnOK);
}

// The first "Video Wall N" no wall uses; with at most 20 walls one is free.
QString WallConfigDlg::MakeDefaultName() const
{
    std::list<CVideoWallInfo> walls;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->VideoWallGetList(walls));
    std::set<std::string> taken;
    for (const CVideoWallInfo& wall : walls)
        taken.insert(wall.strName);
    // N walls can occupy at most N names, so N + 1 candidates always contain a free one: with 25
    // walls, 26 are tried. If the list cannot be read, nothing is taken and the first name is
    // used.
    const int last = std::max<int>(20, static_cast<int>(walls.size()) + 1);
    for (int n = 1; n <= last; ++n) {
        const QString candidate = tr("Video Wall %1").arg(n);
        if (!taken.count(candidate.toUtf8().constData()))
            return candidate;
    }
    return QString();
}

void WallConfigDlg::ShowSize()
{
    ui.labelRow->setText(QString::number(m_oWallInfo.nRows));
    ui.labelColumn->setText(QString::number(m_oWallInfo.nColumns));
}

// Callers pass the value they want for an empty selection: 0 for a record, 27 for the size dialog,
// and -1 where none must differ from code 0.
int WallConfigDlg::CurrentResolution(int nNone) const
{
    return ui.cbxResolution->currentIndex() >= 0 ? ui.cbxResolution->currentData().toInt() : nNone;
}

// Offers every resolution that some online decoder supports, each once and in ascending order:
// outputs with codes 3, 5 and 5, 8 give 3, 5, 8. Controller and card walls return at once, since
// their list comes from the chosen device in FillAduResolutions.
void WallConfigDlg::addDCResolution()
{
    if (m_oWallInfo.nWallType == VIDEO_WALL_JN || m_oWallInfo.nWallType == VIDEO_WALL_CARD)
        return;
    CServiceManager* svc = Svc();
    std::list<long long> decoders;
    if (!svc || svc->DevGetDeviceList(tagDeviceType(1), decoders) != 0)
        return;
    std::vector<int> merged;
    for (long long id : decoders) {
        if (!CfgDlgDeviceOnline(id))
            continue;
        std::list<CChannelBean> outputs;
        if (svc->DevGetChannelList(id, CHN_TYPE_DECODE_OUT, 0, outputs) != 0)
            continue;
        for (const CChannelBean& out : outputs)
            merged.insert(merged.end(), out.oDecodeChn.listResolution.begin(), out.oDecodeChn.listResolution.end());
    }
    std::sort(merged.begin(), merged.end());
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    // Three cases: a list that was empty looks for code 0, a filled list without a selection stays
    // without one, and otherwise the same code is looked up again. A code no longer offered ends
    // as no selection.
    const int previous = ui.cbxResolution->count() > 0 ? CurrentResolution(-1) : 0;
    ui.cbxResolution->clear();
    for (int code : merged)
        ui.cbxResolution->addItem(DecoderChnConfig::GetResolutionText(code), code);
    // Setting the index from code does not emit activated, so OnResolutionChanged is not run and
    // the bindings survive a refresh.
    ui.cbxResolution->setCurrentIndex(previous < 0 ? -1 : ui.cbxResolution->findData(previous));
}

// Replaces the list with the codes of one device. An offline device leaves the present entries
// alone.
void WallConfigDlg::FillAduResolutions(DEV_ID lDevId)
{
    if (!CfgDlgDeviceOnline(lDevId))
        return;
    // A capability that cannot be read leaves the list empty.
    CADUCapability cap;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->JnDevGetCap(lDevId, cap));
    ui.cbxResolution->clear();
    std::vector<int> codes(cap.listResolution.begin(), cap.listResolution.end());
    std::sort(codes.begin(), codes.end());
    for (int code : codes)
        ui.cbxResolution->addItem(DecoderChnConfig::GetResolutionText(code), code);
    // The codes of the last entry follow as a sorted group of their own; they are not merged into
    // the codes above.
    if (!cap.listResolutionEntry.empty()) {
        std::vector<int> extra(cap.listResolutionEntry.back().second.begin(), cap.listResolutionEntry.back().second.end());
        std::sort(extra.begin(), extra.end());
        for (int code : extra)
            ui.cbxResolution->addItem(DecoderChnConfig::GetResolutionText(code), code);
    }
}

// Selects a resolution for the device and, for a new wall, starts over with a fitting size, a
// fresh grid and new bindings. For an existing wall only the resolution list and the device id
// change.
void WallConfigDlg::OnADUDevChanged(DEV_ID lDevId)
{
    FillAduResolutions(lDevId);
    CServiceManager* svc = Svc();
    if (svc && CfgDlgDeviceOnline(lDevId)) {
        CADUCapability cap;
        ShowSvcFailure(svc->JnDevGetCap(lDevId, cap));
        std::list<CChannelBean> outputs;
        const tagChannelType kind = m_oWallInfo.nWallType == VIDEO_WALL_CARD ? CHN_TYPE_CARD_OUT : CHN_TYPE_DECODE_OUT;
        ShowSvcFailure(svc->DevGetChannelList(lDevId, kind, 0, outputs));
        if (outputs.empty()) {
            // With no outputs there is nothing to bind, and on_btnOK_clicked refuses to save while
            // no resolution is selected.
            ui.cbxResolution->setCurrentIndex(-1);
        } else if (cap.nResolution == kCfgDlgNoResolution) {
            const auto highest = std::max_element(cap.listResolution.begin(), cap.listResolution.end());
            ui.cbxResolution->setCurrentIndex(highest == cap.listResolution.end() ? -1 : ui.cbxResolution->findData(*highest));
        } else {
            ui.cbxResolution->setCurrentIndex(ui.cbxResolution->findData(cap.nResolution));
        }
    }
    m_oWallInfo.lDevId = lDevId;
    if (!m_bAddMode)
        return;
    // Unbinding comes before the count, so outputs held by this grid can be counted as free when
    // the default size is worked out.
    ui.oWallWnd->UnbindAll();
    CCommonUtil::GetDefaultWallLayout(ui.oDecodePanel->GetFreeChannelCount(), m_oWallInfo.nRows, m_oWallInfo.nColumns);
    // SetWallInfo below creates the cells from these maps, so entries left here would bring back
    // the outputs of the previous controller.
    m_oWallInfo.mapBind.clear();
    m_oWallInfo.mapScreenResolution.clear();
    m_oWallInfo.nResolution = CurrentResolution(0);
    ui.oDecodePanel->SelectAdu(lDevId, true);
    ui.oDecodePanel->SetResolution(m_oWallInfo.nResolution);
    ShowSize();
    ui.oWallWnd->SetWallInfo(m_oWallInfo);
    UpdateEditButton();
    if (ui.cbAutoBind->IsChecked())
        AutoBind();
}

// Reacts to a choice by the user. All bindings are dropped, and automatic binding then works with
// the panel set to the new resolution.
void WallConfigDlg::OnResolutionChanged(int)
{
    if (ui.cbxResolution->currentIndex() < 0)
        return;
    const int code = CurrentResolution(0);
    ui.oWallWnd->UnbindAll();
    ui.oDecodePanel->SetResolution(code);
    // Written straight into the grid's copy, as the grid is not always rebuilt here.
    // GetScreenResolution compares each screen with this value.
    ui.oWallWnd->m_oWall.nResolution = code;
    // A custom screen size may not exceed the pixels of the resolution. If the code yields 1920 x
    // 1080, a width of 2560 is cut to 1920 while a height of 1080 stays; smaller sizes are never
    // raised.
    if (m_bAddMode && m_oWallInfo.bCustomSize) {
        int w = 0, h = 0;
        CCommonUtil::GetRealPixel(code, w, h);
        bool lowered = false;
        auto lower = [&lowered](int& size, int limit) {
            if (size > limit) {
                size = limit;
                lowered = true;
            }
        };
        lower(m_oWallInfo.nStdScreenWidth, w);
        lower(m_oWallInfo.nLastColumnWidth, w);
        lower(m_oWallInfo.nStdScreenHeight, h);
        lower(m_oWallInfo.nLastRowHeight, h);
        if (lowered) {
            m_oWallInfo.nResolution = code;
            // Read after UnbindAll, so the record takes over the cleared state; otherwise
            // SetWallInfo would restore the old bindings.
            ui.oWallWnd->GetBindInfo(m_oWallInfo.mapBind);
            ui.oWallWnd->SetWallInfo(m_oWallInfo);
        }
    }
    if (ui.cbAutoBind->IsChecked())
        AutoBind();
}

// Opens the size dialog on the current values. Cancelling it leaves the grid and its bindings as
// they are.
void WallConfigDlg::OnEditWall()
{
    m_oWallInfo.nRows = ui.labelRow->text().toInt();
    m_oWallInfo.nColumns = ui.labelColumn->text().toInt();
    m_oWallInfo.nResolution = CurrentResolution(kCfgDlgNoResolution);
    CADUCapability cap;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->VideoWallGetCap(m_oWallInfo, cap));
    WallInfo dlg(m_oWallInfo, cap, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetWallInfo(m_oWallInfo);
    ui.oWallWnd->UnbindAll();
    // Screen numbers depend on the column count: number 3 is row 1, column 0 with two columns, but
    // row 0, column 2 with three. Old entries would therefore land on other screens.
    m_oWallInfo.mapBind.clear();
    m_oWallInfo.mapScreenResolution.clear();
    ui.oWallWnd->SetWallInfo(m_oWallInfo);
    ShowSize();
    if (ui.cbAutoBind->IsChecked())
        AutoBind();
}

// Takes the channels in the panel's order; BindAll sorts out those in use. Callers unbind or
// rebuild the grid first, so filling starts from unbound screens.
void WallConfigDlg::AutoBind()
{
    std::list<CHN_ID> outputs;
    ui.oDecodePanel->GetChannelList(outputs);
    ui.oWallWnd->BindAll(outputs);
}

void WallConfigDlg::OnUnbindAll()
{
    ui.oWallWnd->UnbindAll();
}

void WallConfigDlg::OnBindAll()
{
    ui.oWallWnd->UnbindAll();
    AutoBind();
}

void WallConfigDlg::OnBindChannel(bool bBind, CHN_ID lChnId)
{
    ui.oWallWnd->BindChannel(bBind, lChnId);
}

// The size of a decoder wall can always be edited. For the other types it is open only while the
// wall is being created, and not when the chosen device is offline.
void WallConfigDlg::UpdateEditButton()
{
    bool visible = true;
    if (m_oWallInfo.nWallType != VIDEO_WALL_DECODER) {
        if (!m_bAddMode)
            visible = false;
        else if (m_oWallInfo.lDevId > 0 && !CfgDlgDeviceOnline(m_oWallInfo.lDevId))
            visible = false;
    }
    ui.btnEdit->setVisible(visible);
}

// A refused edit must lose nothing: the wall is edited first, and only once
// the service took it are the old windows and LED panes replaced.
void WallConfigDlg::on_btnOK_clicked()
{
    // An unread wall is not edited: its defaults would replace it.
    if (m_nReadCode != SVC_OK) {
        ShowSvcError(m_nReadCode);
        return;
    }
    if (ui.cbxResolution->currentIndex() < 0) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select resolution."));
        return;
    }
    if (ui.oNameEdit->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the video wall name."));
        return;
    }
    m_oWallInfo.strName = ui.oNameEdit->text().toUtf8().constData();
    m_oWallInfo.nRows = ui.labelRow->text().toInt();
    m_oWallInfo.nColumns = ui.labelColumn->text().toInt();
    m_oWallInfo.nResolution = CurrentResolution(0);
    // The grid holds the current bindings; the maps in the record date from the last rebuild and
    // are replaced here. A wall without any binding is refused below.
    ui.oWallWnd->GetBindInfo(m_oWallInfo.mapBind);
    ui.oWallWnd->GetScreenResolution(m_oWallInfo.mapScreenResolution);
    if (m_oWallInfo.mapBind.empty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please bind decoding channel(s)."));
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    int rc = 0;
    if (!m_bAddMode) {
        m_oWallInfo.lWallId = m_lWallId;
        rc = svc->VideoWallCheckWallExist(m_oWallInfo);
        if (rc == 0)
            rc = svc->VideoWallEditWall(m_oWallInfo);
        if (rc == 0) {
            DeletedAllWndAndLed();
            // Read again after the deletion, so that SaveSpliceWnds compares the grid with what
            // the service still has and not with windows already removed.
            ui.oWallWnd->LoadSceneWnds(m_oWallInfo.lWallId);
        }
    } else {
        rc = svc->VideoWallAddWall(m_oWallInfo);
    }
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // Taken from the record after the wall was added or edited, so the grid's copy carries the
    // same id as the call below.
    ui.oWallWnd->m_oWall.lWallId = m_oWallInfo.lWallId;
    // Any mode but 2 sends the windows to the service. A failure there is shown by the method
    // itself, and the dialog still closes because the wall has been stored.
    ui.oWallWnd->SaveSpliceWnds(m_oWallInfo.lWallId, 1);
    accept();
}

void WallConfigDlg::on_btnCancel_clicked()
{
    reject();
}

// Removes all scene windows and LED panes of the wall in two batches. Failures are shown but do
// not stop the remaining steps. An empty window batch is not sent, while the LED batch is sent in
// either case.
void WallConfigDlg::DeletedAllWndAndLed()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<CVideoWallSceneWndBean> wnds;
    ShowSvcFailure(svc->VideoWallGetSceneWndList(m_oWallInfo.lWallId, wnds));
    std::list<CBatchTaskResult> gone = CfgDlgBatchOf(wnds, [](const CVideoWallSceneWndBean& w) { return w.nWndId; });
    if (!gone.empty())
        ShowSvcFailure(svc->VideoWallDelSceneWnd(m_oWallInfo.lWallId, gone));
    std::list<CVideoWallLEDBean> leds;
    ShowSvcFailure(svc->VideoWallGetLEDList(m_oWallInfo.lWallId, leds));
    std::list<CBatchTaskResult> ledItems = CfgDlgBatchOf(leds, [](const CVideoWallLEDBean& l) { return l.lLedId; });
    ShowSvcFailure(svc->VideoWallDelLED(m_oWallInfo.lWallId, ledItems));
}
