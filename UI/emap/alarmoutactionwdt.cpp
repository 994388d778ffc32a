/*
 * Switches one alarm output through the service and shows its state from a private copy of the
 * output's record. Both buttons end in the same call, and the dot is painted from that copy alone,
 * once at construction and again after each successful switch.
 */
#include "emap/alarmoutactionwdt.h"

#include "core/svc.h"

#include "SvcResult.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
// Only this value paints the red dot; any other state counts as cleared.
const int kStateTriggered = 0;
}

AlarmOutActionWdt::AlarmOutActionWdt(const CChannelBean& oOutput, QWidget* parent) : QWidget(parent), m_oOutput(oOutput)
{
    setObjectName(QStringLiteral("AlarmOutActionWdt"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 2, 10, 2);
    row->setSpacing(8);
    auto* name = new QLabel(tr("Alarm Output %1").arg(oOutput.nChnNo), this);
    name->setObjectName(QStringLiteral("labAlarmOutName"));
    name->setTextFormat(Qt::PlainText);
    name->setToolTip(QString::fromUtf8(oOutput.strChnName.c_str()));
    m_pTrigger = new QPushButton(tr("Trigger"), this);
    m_pTrigger->setObjectName(QStringLiteral("btnAlarmOutTrigger"));
    m_pClear = new QPushButton(tr("Clear"), this);
    m_pClear->setObjectName(QStringLiteral("btnAlarmOutClear"));
    m_pDot = new QLabel(this);
    m_pDot->setObjectName(QStringLiteral("labAlarmOutState"));
    row->addWidget(name, 1);
    row->addWidget(m_pTrigger);
    row->addWidget(m_pClear);
    row->addWidget(m_pDot);
    connect(m_pTrigger, &QPushButton::clicked, this, [this] { Switch(true); });
    connect(m_pClear, &QPushButton::clicked, this, [this] { Switch(false); });
    ShowState();
}

void AlarmOutActionWdt::Switch(bool bTrigger)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // The service works on a list holding a copy, so after a failed call the record and the dot
    // keep the old state.
    std::list<CChannelBean> outputs{m_oOutput};
    const int rc = svc->SetAlarmOutputStatus(bTrigger ? ALARM_OUT_TRIGGER : ALARM_OUT_CLEAR, outputs);
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // The state is read back from the list, not assumed from the button, so the list must still
    // hold its entry after the call.
    m_oOutput.oAlarmOutStatus.nOutState = outputs.front().oAlarmOutStatus.nOutState;
    ShowState();
}

void AlarmOutActionWdt::ShowState()
{
    const bool on = m_oOutput.oAlarmOutStatus.nOutState == kStateTriggered;
    m_pDot->setPixmap(QPixmap(on ? QStringLiteral(":/piccommon/status/alarm_dot.png") : QStringLiteral(":/pic/status/offline.png")));
    m_pDot->setProperty("state", on ? "on" : "off");
}
