/*
 * Shows an alarm output's state as a picture and a caption, with a button for the opposite action.
 * The widget works on its own copy of the channel record: a click sends that copy to the service
 * and takes back the state left in it, and ApplyState then starts or stops the blinking. While the
 * output is triggered, a timer swaps the active and idle pictures. State changes made elsewhere do
 * not reach the widget, as it follows no service events.
 */
#include "shared/alarmoutactionwdt.h"

#include "core/style_sheet.h"
#include "core/svc.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Zero is the active state, so a record whose state is 0 shows as triggered and blinks.
const int kTriggered = 0;
const int kCleared = 1;

} // namespace

AlarmOutActionWdt::AlarmOutActionWdt(const CChannelBean& oOutput, QWidget* parent) : QWidget(parent), oOutput(oOutput)
{
    setObjectName(QStringLiteral("AlarmOutActionWdt"));
    resize(239, 36);
    setMinimumHeight(32);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(4, 0, 12, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    column->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 0);
    m_pIcon = new QLabel(frame);
    m_pIcon->setObjectName(QStringLiteral("oOutIconLbl"));
    m_pIcon->setFixedSize(24, 24);
    m_pName = new QLabel(frame);
    m_pName->setObjectName(QStringLiteral("oOutChnNameLbl"));
    m_pName->setTextFormat(Qt::PlainText);
    auto* separator = new QLabel(frame);
    separator->setFixedSize(10, 24);
    m_pButton = new QPushButton(frame);
    row->addWidget(m_pIcon);
    row->addWidget(m_pName, 1);
    row->addWidget(separator);
    row->addWidget(m_pButton);

    // Both stay -1 for other device types or when the device cannot be read; the pixmaps are then
    // null and the icon is blank.
    int idle = -1, active = -1;
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    if (svc && svc->DevGetElement(SvcDeviceOfChannel(oOutput.lChnId), dev) == SVC_OK) {
        if (dev.nDevSubType == 36865 || dev.nDevSubType == 36866) {
            idle = 238;
            active = 239;
        } else if (dev.nDevSubType == 36870 || dev.nDevSubType == 36871) {
            idle = 240;
            active = 241;
        }
    }
    if (idle >= 0) {
        pixIdle = QPixmap(StyleSheet::GetInstance()->GetStyle(idle));
        pixActive = QPixmap(StyleSheet::GetInstance()->GetStyle(active));
    }
    // ApplyState has no branch for an unknown state, so the idle picture set here is the one such
    // an output keeps.
    ShowPicture(false);
    const CAlarmOutChnStatus& status = oOutput.oAlarmOutStatus;
    const int number = status.OutputNo();
    // The module is taken out of the number in hundreds: 203 on module 2 is shown as 203 - 200 =
    // 3. For -1 the caption has no number.
    m_pName->setText(number == -1 ? tr("Alarm Output") : tr("Alarm Output %1").arg(number - 100 * status.ModuleNo()));
    // The button names what a click will do, not the present state; an unknown state offers no
    // action, so the button is disabled.
    const int state = status.nOutState;
    if (state == kCleared)
        m_pButton->setText(tr("Trigger"));
    else if (state == kTriggered)
        m_pButton->setText(tr("Clear"));
    else {
        m_pButton->setText(tr("Unknown"));
        m_pButton->setEnabled(false);
    }
    m_pButton->setObjectName(QStringLiteral("QuickSearchBtn"));
    separator->setObjectName(QStringLiteral("AlarmOutSeparatorLbl"));
    separator->setText(tr("|"));
    separator->setAlignment(Qt::AlignCenter);
    connect(m_pButton, &QPushButton::clicked, this, &AlarmOutActionWdt::slotOutOperationBtn);
    pBlinkTimer = new QTimer(this);
    pBlinkTimer->setInterval(kBlinkMs);
    connect(pBlinkTimer, &QTimer::timeout, this, &AlarmOutActionWdt::slotShowHideDot);
    // Comes last because it uses the timer created just above.
    ApplyState();
}

AlarmOutActionWdt::~AlarmOutActionWdt() = default;

bool AlarmOutActionWdt::IsBlinking() const
{
    return pBlinkTimer->isActive();
}

void AlarmOutActionWdt::ShowPicture(bool bActive)
{
    m_bActiveShown = bActive;
    m_pIcon->setPixmap(bActive ? pixActive : pixIdle);
}

void AlarmOutActionWdt::ApplyState()
{
    const int state = oOutput.oAlarmOutStatus.nOutState;
    if (state == kCleared) {
        pBlinkTimer->stop();
        ShowPicture(false);
    } else if (state == kTriggered) {
        pBlinkTimer->start();
        ShowPicture(true);
    }
}

void AlarmOutActionWdt::slotOutOperationBtn()
{
    const int state = oOutput.oAlarmOutStatus.nOutState;
    const int action = state == kTriggered ? ALARM_OUT_CLEAR : state == kCleared ? ALARM_OUT_TRIGGER
                                                                                 : 2;
    // The service works on this list, and front() below needs it to come back with its entry.
    // Without a service the record returns unchanged and the row stays as it was.
    std::list<CChannelBean> outputs{oOutput};
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->SetAlarmOutputStatus(static_cast<tagAlarmOutAction>(action), outputs));
    // The row follows the state the service left in the record.
    oOutput = outputs.front();
    const int now = oOutput.oAlarmOutStatus.nOutState;
    if (now == kCleared)
        m_pButton->setText(tr("Trigger"));
    else if (now == kTriggered)
        m_pButton->setText(tr("Clear"));
    ApplyState();
}

void AlarmOutActionWdt::slotShowHideDot()
{
    const int state = oOutput.oAlarmOutStatus.nOutState;
    if (state == kCleared) {
        ShowPicture(false);
    } else if (state == kTriggered) {
        // The active picture is up when the timer first starts, so the tick at 500 ms sets the
        // phase to true and shows the idle one, and the tick at 1000 ms shows the active one
        // again.
        bBlinkPhase = !bBlinkPhase;
        ShowPicture(!bBlinkPhase);
    }
}
