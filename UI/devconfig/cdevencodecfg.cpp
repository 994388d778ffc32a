// The configuration dialog itself: the device, the camera chosen, switching
// tabs (each loads once per camera), the preview's end and closing.
#include "cdevencodecfg.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/widgettitle.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/sliderdisplay.h"

#include "SvcConfigIds.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QTabWidget>

namespace {

// The device type the configuration tells apart is the sub-type of the record.
bool IsRecorder(int nDevType) { return nDevType == 1 || nDevType == 36869; }

} // namespace

// The widgets are built first, since everything after works on them. The dialog then starts empty:
// Save is off, both tabs count as unread and no camera is chosen until SetDevice runs.
CDevEncodeCfg::CDevEncodeCfg(QWidget* parent) : QDialog(parent), ui(new CDevEncodeCfgForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->frameEnTabSave->setObjectName(QStringLiteral("BottomFrame"));
    ui->streams[1].frame->setObjectName(QStringLiteral("BottomFrame"));
    ui->streams[2].frame->setObjectName(QStringLiteral("BottomFrame"));
    ui->frameDevCbx->setObjectName(QStringLiteral("SecondTopFrame"));
    ui->frame_5->setObjectName(QStringLiteral("FaceDetailFrame"));
    for (QFrame* mark : ui->sectionMarks)
        mark->setObjectName(QStringLiteral("FaceDetailFrame"));

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui->widget->SetTitle(tr("Configuration"));
    ui->widget->HideMaxRestoreBtn();
    setContentsMargins(1, 1, 1, 1);

    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setView(new QListView(this));

    // A toggled signal comes only with a change, so both slots are also called once by hand below.
    // Otherwise the sub and third panels would not match their boxes until the first click.
    connect(ui->streams[1].enable, &CustomCheck::toggled, this, &CDevEncodeCfg::slotSetEnableSubPanel);
    connect(ui->streams[2].enable, &CustomCheck::toggled, this, &CDevEncodeCfg::slotSetEnableThirdPanel);
    slotSetEnableSubPanel();
    slotSetEnableThirdPanel();

    CCustomizedInfo custom;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom) : kSvcMissing)
        ShowSvcError(rc);
    const QString smart = custom.strSmartEncoding == "Smart Encoding" ? tr("Smart Encoding") : tr("Smart Codec");
    for (const CDevEncodeCfgForm::Stream& s : ui->streams)
        s.smartCaption->setText(smart);

    // The camera chooser is for recorders alone; SetDevice shows it again for one.
    ui->frameDevCbx->hide();
    ui->oNvrChanlistcombo->hide();
    for (const CDevEncodeCfgForm::Stream& s : ui->streams) {
        s.bitRate->SetRange(EncodeLimits::kMaxBitRate, EncodeLimits::kMinBitRate, nullptr);
        s.iFrame->SetRange(EncodeLimits::kMaxIFrame, EncodeLimits::kMinIFrame, nullptr);
        // A number out of range is refused at Save, naming the range.
        s.bitRate->SetClamped(false);
        s.iFrame->SetClamped(false);
    }
    FillRotationList();
    // Nothing to save before the streams of a camera were read.
    SetEncodeLoaded(0);
    m_nImageLoaded = 0;

    connect(ui->widget, &WidgetTitle::closeWdtSig, this, &CDevEncodeCfg::closeWdtSlot);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &CDevEncodeCfg::OnTabIndexChanged);
}

// The preview is stopped while the dialog's widgets still exist. Deleting ui frees only the struct
// of pointers, not the widgets it points to.
CDevEncodeCfg::~CDevEncodeCfg()
{
    StopPreview();
    delete ui;
}

void CDevEncodeCfg::ShowError(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_ERROR, strText, QString(), -1, QString(), CFaceRecordLogInfo()));
}

// Picks the first camera and reads its Image tab; the Encoding tab waits until it is opened. A
// recorder starts with its first online camera, another device with the first one listed. The
// early returns leave m_bHasChannel false, so OnTabIndexChanged loads nothing for a device without
// a usable camera.
void CDevEncodeCfg::SetDevice(const CDeviceBean& oDev)
{
    m_oDev = oDev;
    m_listDevChn.clear();
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->DevGetChannelList(oDev.lDevId, CHN_TYPE_VIDEO, 0xffffffffu, m_listDevChn) : kSvcMissing)
        ShowSvcError(rc);
    if (IsRecorder(oDev.nDevSubType)) {
        ui->oNvrChanlistcombo->show();
        ui->frameDevCbx->show();
        ui->imageLabels[5]->hide();
        ui->imageSliders[5]->hide();
        ui->streams[1].title->setText(tr("Sub Stream"));
        ui->streams[2].title->setText(tr("Third Stream"));
        FillChannelChooser();
        if (m_listOfferedChn.empty()) {
            ui->tabWidget->setEnabled(false);
            ShowError(tr("Failed to obtain channel info."));
            return;
        }
        m_lChnId = m_listOfferedChn.front().lChnId;
    } else {
        // A device without cameras offers nothing to configure.
        if (m_listDevChn.empty()) {
            ui->tabWidget->setEnabled(false);
            ShowError(tr("Failed to obtain channel info."));
            return;
        }
        m_lChnId = m_listDevChn.front().lChnId;
    }
    m_bHasChannel = true;
    if (LoadImageTab() != 0)
        ShowError(tr("Failed to obtain configurations."));
}

// Each item carries its position in m_listOfferedChn, not in m_listDevChn. With cameras A online,
// B offline and C online, C gets 1. The signal is connected after the filling, so the first item
// added does not start a load, and the unique connection keeps a second fill from doubling the
// slot.
void CDevEncodeCfg::FillChannelChooser()
{
    m_listOfferedChn.clear();
    ui->oNvrChanlistcombo->clear();
    for (const CChannelBean& chn : m_listDevChn) {
        if (!SvcStatusIsOnline(chn.nStatus))
            continue;
        ui->oNvrChanlistcombo->addItem(QString::fromStdString(chn.strChnName), static_cast<int>(m_listOfferedChn.size()));
        m_listOfferedChn.push_back(chn);
    }
    connect(ui->oNvrChanlistcombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDevEncodeCfg::OnChannelChanged,
            Qt::UniqueConnection);
}

void CDevEncodeCfg::OnChannelChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    if (m_listOfferedChn.empty())
        return;
    bool ok = false;
    // Item data that is missing or outside the offered list falls back to the first camera, so the
    // advance below stays within the list.
    int pos = ui->oNvrChanlistcombo->currentData().toInt(&ok);
    if (!ok || pos <= 0 || pos >= static_cast<int>(m_listOfferedChn.size()))
        pos = 0;
    auto it = m_listOfferedChn.begin();
    std::advance(it, pos);
    m_lChnId = it->lChnId;
    // The controls are unwired before the new camera is read. The Image tab writes each change at
    // once, so filling it while wired could send values to the camera just chosen.
    DisconnectTabSignals();
    m_nImageLoaded = 0;
    SetEncodeLoaded(0);
    if (LoadImageTab() != 0)
        ShowError(tr("Failed to obtain configurations."));
}

// A tab is read only while its flag is 0. A failed read of the Encoding tab leaves the flag at 0,
// so opening the tab again retries it.
void CDevEncodeCfg::OnTabIndexChanged(int nIndex)
{
    if (!m_bHasChannel)
        return;
    if (nIndex == 0 && m_nImageLoaded == 0 && !m_bImageLoading) {
        if (LoadImageTab() != 0)
            ShowError(tr("Failed to obtain configurations."));
    } else if (nIndex == 1 && m_nEncodeLoaded == 0) {
        if (LoadEncodeTab() != 0)
            ShowError(tr("Failed to obtain configurations."));
    }
}

void CDevEncodeCfg::DisconnectTabSignals()
{
    WireImageSignals(false);
    WireEncodeSignals(false);
}

// Reads the box itself rather than the signal's argument, so the constructor can call it too.
void CDevEncodeCfg::slotSetEnableSubPanel()
{
    ui->streams[1].content->setEnabled(ui->streams[1].enable->IsChecked());
}

void CDevEncodeCfg::slotSetEnableThirdPanel()
{
    ui->streams[2].content->setEnabled(ui->streams[2].enable->IsChecked());
}

void CDevEncodeCfg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
    TxtRc::SetDefaultBtn(ui->oEncodeCfgBtn);
}

void CDevEncodeCfg::closeWdtSlot()
{
    close();
}

// A null handle means nothing plays, so calling this twice does no harm. The handle is cleared
// even when the service is gone, and a failing stop raises no message here.
void CDevEncodeCfg::StopPreview()
{
    if (!m_hPreview)
        return;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvStopPlay(m_hPreview), SvcWhy::Teardown);
    m_hPreview = nullptr;
}
