/*
 * Builds the screen power page of one wall and passes its settings and switch requests to the
 * service. The constructor creates the widgets, InitControls fills the port and protocol lists,
 * and LoadConfig then selects the stored values in them, so that order must hold. m_oCtrl keeps
 * the port and protocol settings between loading and saving. A delayed switch-off is carried out
 * by the service; m_pDelayTimer runs alongside it only to decide how long the notice frame stays
 * visible. Buttons act on the page only after the service has accepted the request.
 */
#include "wall/config/wall_contral.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/customtimeedit.h"

#include "SvcResult.h"

#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtGui/QIntValidator>
#include <QtGui/QMovie>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {

// Limits of the switch-off delay in minutes, used for both the validator and the range of the
// delay field.
const int kScreenCtrlDelayMin = 1;
const int kScreenCtrlDelayMax = 720;

// The fixed vertical policy keeps a caption at its own height when the page grows, so spare space
// goes elsewhere.
QLabel* ScreenCtrlCaption(const QString& strText, const char* szName, QWidget* pParent)
{
    auto* label = new QLabel(strText, pParent);
    label->setObjectName(QLatin1String(szName));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

} // namespace

WallContral::WallContral(WALL_ID lWallId, QWidget* parent) : QWidget(parent), m_lWallId(lWallId)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallContral"));
    resize(366, 538);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 10, 0, 10);

    // Settings: port, protocol, daily times, Save.
    auto* settings = new QFrame(frame);
    frameLayout->addWidget(settings);
    auto* settingsLayout = new QVBoxLayout(settings);
    settingsLayout->setSpacing(12);
    settingsLayout->setContentsMargins(10, 1, 10, 10);
    settingsLayout->addWidget(ScreenCtrlCaption(tr("Serial Port"), "label", settings));
    oCOM = new CustomBaseComboBox(settings);
    oCOM->setObjectName(QStringLiteral("oCOM"));
    settingsLayout->addWidget(oCOM);
    settingsLayout->addWidget(ScreenCtrlCaption(tr("Protocol"), "label_2", settings));
    oProtocal = new CustomBaseComboBox(settings);
    oProtocal->setObjectName(QStringLiteral("oProtocal"));
    settingsLayout->addWidget(oProtocal);
    settingsLayout->addWidget(ScreenCtrlCaption(tr("Turn On/Off Screen Automatically"), "label_3", settings));
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setVerticalSpacing(12);
    oOnChk = new QCheckBox(tr("Turn On At"), settings);
    oOnChk->setObjectName(QStringLiteral("oOnChk"));
    openTimeEdit = new CustomTimeEdit(settings);
    openTimeEdit->setObjectName(QStringLiteral("openTimeEdit"));
    oOffChk = new QCheckBox(tr("Turn Off At"), settings);
    oOffChk->setObjectName(QStringLiteral("oOffChk"));
    closeTimeEdit = new CustomTimeEdit(settings);
    closeTimeEdit->setObjectName(QStringLiteral("closeTimeEdit"));
    for (CustomTimeEdit* edit : {openTimeEdit, closeTimeEdit})
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    grid->addWidget(oOnChk, 1, 0);
    grid->addWidget(openTimeEdit, 1, 1);
    grid->addWidget(oOffChk, 2, 0);
    grid->addWidget(closeTimeEdit, 2, 1);
    settingsLayout->addLayout(grid);
    auto* saveRow = new QHBoxLayout;
    saveRow->setSpacing(0);
    saveButton = new CustomMainBtn(settings);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setText(tr("Save"));
    saveRow->addWidget(saveButton);
    saveRow->addStretch();
    settingsLayout->addLayout(saveRow);

    // Switching now, or off after a delay.
    auto* switches = new QVBoxLayout;
    switches->setSpacing(10);
    switches->setContentsMargins(10, 10, 10, 0);
    // The stretch factor gives this part the spare height of the page, while the settings above
    // keep theirs.
    frameLayout->addLayout(switches, 1);
    auto* onRow = new QHBoxLayout;
    openAllButton = new CustomSecBtn(frame);
    openAllButton->setObjectName(QStringLiteral("openAllButton"));
    openAllButton->setText(tr("Turn On Screen"));
    onRow->addWidget(openAllButton);
    onRow->addSpacing(60);
    onRow->addStretch();
    switches->addLayout(onRow);
    auto* offRow = new QHBoxLayout;
    offRow->setSpacing(6);
    closeAllButton = new CustomSecBtn(frame);
    closeAllButton->setObjectName(QStringLiteral("closeAllButton"));
    closeAllButton->setText(tr("Turn Off Screen"));
    offRow->addWidget(closeAllButton);
    offRow->addSpacing(12);
    delayedCheckBox = new CustomCheck(frame);
    delayedCheckBox->setObjectName(QStringLiteral("delayedCheckBox"));
    offRow->addWidget(delayedCheckBox);
    oDelayTime = new CustomEdit(frame);
    oDelayTime->setObjectName(QStringLiteral("oDelayTime"));
    oDelayTime->setFixedWidth(40);
    offRow->addWidget(oDelayTime);
    auto* minutes = new QLabel(tr("min(s)"), frame);
    minutes->setObjectName(QStringLiteral("label_4"));
    minutes->setMargin(2);
    offRow->addWidget(minutes);
    offRow->addStretch();
    switches->addLayout(offRow);
    switches->addStretch();
    // Notice with the Cancel button, visible only after a delayed switch-off has been accepted and
    // until it is cancelled, runs out or is replaced by a direct switch.
    pop_delayclose = new QFrame(frame);
    auto* delayOuter = new QVBoxLayout(pop_delayclose);
    auto* delayInner = new QVBoxLayout;
    delayInner->setContentsMargins(24, -1, 10, -1);
    delayOuter->addLayout(delayInner);
    auto* delayRow = new QHBoxLayout;
    delayRow->setContentsMargins(0, 0, 10, 0);
    delayInner->addLayout(delayRow);
    icon = new QLabel(pop_delayclose);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setFixedSize(54, 54);
    delaylabel = new QLabel(tr("A timer has been set."), pop_delayclose);
    delaylabel->setObjectName(QStringLiteral("delaylabel"));
    delaylabel->setWordWrap(true);
    oCancelBtn = new CustomMainBtn(pop_delayclose);
    oCancelBtn->setObjectName(QStringLiteral("oCancelBtn"));
    oCancelBtn->setText(tr("Cancel"));
    delayRow->addWidget(icon);
    delayRow->addWidget(delaylabel, 1);
    delayRow->addSpacing(10);
    delayRow->addWidget(oCancelBtn);
    switches->addWidget(pop_delayclose);

    // Construction proper.
    pop_delayclose->hide();
    // Neither the timer nor the movie gets a parent, so Qt does not delete them with the page; the
    // destructor does.
    m_pDelayTimer = new QTimer;
    m_pDelayTimer->setSingleShot(true);
    m_pDelayMovie = new QMovie(QStringLiteral(":/piccommon/gif/delaying.gif"));
    icon->setMovie(m_pDelayMovie);
    // Started once and left running; showing and hiding the frame does not touch the animation.
    m_pDelayMovie->start();
    InitControls();
    openTimeEdit->SetTimeType(1);
    closeTimeEdit->SetTimeType(1);
    frame->setObjectName(QStringLiteral("PanelWallCtrlBackgroud"));
    settings->setObjectName(QStringLiteral("WallBottomFrame"));
    // This shared object name replaces the ones given to the three buttons at creation, so a
    // lookup by "saveButton" and the like no longer finds them.
    for (QPushButton* btn : {static_cast<QPushButton*>(saveButton), static_cast<QPushButton*>(openAllButton),
                             static_cast<QPushButton*>(closeAllButton)}) {
        btn->setFixedHeight(30);
        btn->setMinimumWidth(120);
        btn->setObjectName(QStringLiteral("BtnWallCtrWidthMin"));
    }
    // The edit is the validator's parent and deletes it.
    oDelayTime->setValidator(new QIntValidator(kScreenCtrlDelayMin, kScreenCtrlDelayMax, oDelayTime));
    oDelayTime->SetRange(kScreenCtrlDelayMax, kScreenCtrlDelayMin, nullptr);
    oDelayTime->setText(QStringLiteral("10"));

    connect(m_pDelayTimer, &QTimer::timeout, this, &WallContral::OnDelayTimeOut);
    connect(oOnChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOnChkChanged);
    connect(oOffChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOffChkChanged);
    connect(delayedCheckBox, &CustomCheck::toggled, this, &WallContral::OnDelayChkChanged);
    connect(saveButton, &QAbstractButton::clicked, this, &WallContral::OnSaveConfig);
    connect(openAllButton, &QAbstractButton::clicked, this, &WallContral::OnSwitchOnAll);
    connect(closeAllButton, &QAbstractButton::clicked, this, &WallContral::OnSwitchOffAll);
    connect(oCancelBtn, &QAbstractButton::clicked, this, &WallContral::OnCanelSwitchOff);
    // Runs after the connections, so a box that LoadConfig ticks already enables its time field
    // through the slots.
    LoadConfig();
    // stateChanged fires only on a real change. A box that stays unticked, or a LoadConfig that
    // returns early, sends nothing, so the enabled state of the fields is set here once for
    // certain.
    openTimeEdit->setEnabled(oOnChk->isChecked());
    closeTimeEdit->setEnabled(oOffChk->isChecked());
    oDelayTime->setEnabled(delayedCheckBox->IsChecked());
}

// QLabel does not take ownership of a movie set on it, so both objects are deleted here.
WallContral::~WallContral()
{
    delete m_pDelayTimer;
    delete m_pDelayMovie;
}

// Fills the lists and sets the starting state that does not depend on stored settings. Without a
// service the port list stays empty, but the protocols are still offered.
void WallContral::InitControls()
{
    icon->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    delaylabel->setStyleSheet(QStringLiteral("background-color:transparent;color:rgb(255,255,255)"));
    pop_delayclose->setObjectName(QStringLiteral("FrameWallCtrlDelay"));
    oCOM->setView(new QListView(oCOM));
    oProtocal->setView(new QListView(oProtocal));
    if (CServiceManager* svc = Svc()) {
        CVideoWallInfo wall;
        // Without the wall its controller's ports are not known.
        const bool read = !ShowSvcFailure(svc->VideoWallGetWall(m_lWallId, wall));
        std::list<CVideoWallComCfgInfo> ports;
        // The ports belong to the wall's controller, so the wall must be read first to learn its
        // device id.
        if (read && svc->VideoWallGetComInfoList(wall.lDevId, ports) == SVC_OK) {
            int number = 1;
            // The label is just the position in the list, while the item data holds the real port
            // id. Ports with ids 5 and 9 appear as COM1 and COM2, and choosing COM2 saves 9.
            for (const CVideoWallComCfgInfo& port : ports)
                oCOM->addItem(QStringLiteral("COM%1").arg(number++), QVariant(port.nPortId));
        }
    }
    // The numbers are the stored protocol values: LoadConfig finds the item by them and
    // OnSaveConfig writes them back. Items may be reordered or renamed, but their numbers must
    // stay.
    oProtocal->addItem(QStringLiteral("UA"), 0);
    oProtocal->addItem(QStringLiteral("UA-A"), 1);
    oProtocal->addItem(QStringLiteral("MODBUS"), 2);
    delayedCheckBox->SetChecked(false);
    delayedCheckBox->SetText(tr("Turn Off In"));
    oDelayTime->setEnabled(false);
}

// Two separate reads, port and protocol first, then the daily times. A failure returns quietly and
// leaves the remaining controls at their defaults; if the first read fails, the second is not
// tried.
void WallContral::LoadConfig()
{
    if (m_lWallId == -1) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/wall_contral", __LINE__, QStringLiteral("Invalid wall"));
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc || svc->VideoWallGetScreenCtrlInfo(m_lWallId, m_oCtrl) != SVC_OK)
        return;
    // findData returns -1 for a port that is not in the list, and the box then shows no selection.
    oCOM->setCurrentIndex(oCOM->findData(QVariant(m_oCtrl.nComPort)));
    oProtocal->setCurrentIndex(oProtocal->findData(QVariant(m_oCtrl.nProtocol)));
    CVideoWallTimingSwitchInfo timing;
    if (svc->VideoWallGetTimingSwitchInfo(m_lWallId, timing) != SVC_OK)
        return;
    oOnChk->setChecked(timing.nSwitchOn != 0);
    oOffChk->setChecked(timing.nSwitchOff != 0);
    // The format must match the one OnSaveConfig writes. "07:30:00" parses, while a string in
    // another form, or an empty one, yields an invalid QTime.
    openTimeEdit->setTime(QTime::fromString(QString::fromUtf8(timing.strOnTime.c_str()), QStringLiteral("hh:mm:ss")));
    closeTimeEdit->setTime(QTime::fromString(QString::fromUtf8(timing.strOffTime.c_str()), QStringLiteral("hh:mm:ss")));
}

void WallContral::OnTimingOnChkChanged()
{
    openTimeEdit->setEnabled(oOnChk->isChecked());
}

void WallContral::OnTimingOffChkChanged()
{
    closeTimeEdit->setEnabled(oOffChk->isChecked());
}

void WallContral::OnDelayChkChanged()
{
    oDelayTime->setEnabled(delayedCheckBox->IsChecked());
}

// Sends port and protocol, then the daily times, as two requests, each with its own result. Equal
// on and off times are refused before anything is sent.
void WallContral::OnSaveConfig()
{
    if (openTimeEdit->time() == closeTimeEdit->time()) {
        ShowNotice(MSG_KIND_INFO, tr("The turn on/off times must be different."));
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Only these two fields are overwritten; whatever else LoadConfig read into m_oCtrl goes back
    // to the service unchanged.
    m_oCtrl.nComPort = static_cast<unsigned int>(oCOM->currentData().toInt());
    m_oCtrl.nProtocol = oProtocal->currentData().toInt();
    const int ctrl = svc->VideoWallSetScreenCtrlInfo(m_lWallId, m_oCtrl);
    if (ctrl != SVC_OK)
        ShowSvcError(ctrl);
    // Starts from a fresh record, so a time is filled in only when its box is ticked.
    CVideoWallTimingSwitchInfo timing;
    timing.nSwitchOn = oOnChk->isChecked() ? 1 : 0;
    timing.nSwitchOff = oOffChk->isChecked() ? 1 : 0;
    if (timing.nSwitchOn)
        timing.strOnTime = openTimeEdit->time().toString(QStringLiteral("hh:mm:ss")).toStdString();
    if (timing.nSwitchOff)
        timing.strOffTime = closeTimeEdit->time().toString(QStringLiteral("hh:mm:ss")).toStdString();
    const int rc = svc->VideoWallSetTimingSwitchInfo(m_lWallId, timing);
    if (rc != SVC_OK)
        ShowSvcError(rc);
    else
        ShowNotice(MSG_KIND_INFO, tr("Operation succeeded."));
}

// Ends the local countdown and its notice. Does nothing when no countdown is running, so it can
// follow any successful switch-off or cancel.
void WallContral::EndDelay()
{
    if (m_pDelayTimer->isActive()) {
        m_pDelayTimer->stop();
        pop_delayclose->hide();
    }
}

// Switching on leaves a pending delayed switch-off to the service.
void WallContral::OnSwitchOnAll()
{
    CServiceManager* svc = Svc();
    // kSvcMissing takes the place of a result code when there is no service, so that case goes
    // through the same error message as a refused request.
    const int rc = svc ? svc->VideoWallManualSwitchPower(m_lWallId, SCREEN_SWITCH_ON) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    pop_delayclose->hide();
    ShowNotice(MSG_KIND_INFO, tr("Operation succeeded."));
}

// With the delay box ticked, the switch-off is handed to the service with a number of minutes;
// otherwise it happens at once. Either way the page changes only after the service has agreed.
void WallContral::OnSwitchOffAll()
{
    CServiceManager* svc = Svc();
    if (delayedCheckBox->IsChecked()) {
        if (oDelayTime->text().isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please set a timer to turn off the screen."));
            return;
        }
        CVideoWallDelaySwitchInfo delay;
        delay.nSwitchType = SCREEN_SWITCH_OFF;
        delay.nDelayMinutes = oDelayTime->text().toInt();
        const int rc = svc ? svc->VideoWallDelaySwitchPower(m_lWallId, delay) : kSvcMissing;
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return;
        }
        // Minutes to milliseconds: 10 gives 600000, and the maximum of 720 gives 43200000, well
        // within an int. Raising the limit beyond 35791 minutes would overflow. Starting a timer
        // that already runs restarts it, so a second delay replaces the first countdown.
        m_pDelayTimer->start(delay.nDelayMinutes * 60000);
        pop_delayclose->show();
        // No success message here, as the frame just shown tells the user that the timer is set.
        return;
    }
    const int rc = svc ? svc->VideoWallManualSwitchPower(m_lWallId, SCREEN_SWITCH_OFF) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Operation succeeded."));
    // With the screens switched off directly, the countdown has nothing left to announce. A failed
    // request returns earlier and leaves it running.
    EndDelay();
}

// The service is asked first, because it holds the real delay. If it refuses, the frame and
// countdown stay, as the switch-off may still come.
void WallContral::OnCanelSwitchOff()
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallDelDelaySwitchPower(m_lWallId) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Operation succeeded."));
    EndDelay();
}

// Sends no request: the service switches the screens by its own delay, and only the notice is
// taken away here.
void WallContral::OnDelayTimeOut()
{
    pop_delayclose->hide();
}

// Runs at each show, so Save is set as the default button again whenever the page comes back into
// view.
void WallContral::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    activateWindow();
    TxtRc::SetDefaultBtn(saveButton);
}
