/*
 * Loads a device's alarm inputs and their settings, shows one input in a form and saves that one
 * back. LoadConfig fills the combo and keeps the settings of all inputs in m_listParam; choosing
 * another input copies its entry to m_current and from there to the widgets. SaveConfig goes the
 * other way, from the widgets through m_current to the service, and updates the kept entry once
 * the service has accepted it. LoadConfig has to succeed before choosing an input has any effect.
 */
#include "alarminput.h"

#include "core/svc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

AlarmInput::AlarmInput(QWidget* parent) : QWidget(parent)
{
    // Qt needs the type registered under this name to carry the list through a queued connection
    // of showInputNumberSig.
    qRegisterMetaType<std::list<CResourceBean>>("std::list<CResourceBean>");
    setObjectName(QStringLiteral("AlarmInput"));
    resize(297, 193);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* form = new QFormLayout;
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setFixedWidth(100);
        return l;
    };
    m_pInput = new CustomBaseComboBox(this);
    m_pInput->setObjectName(QStringLiteral("oSwitchInIdCombo"));
    m_pInput->setView(new QListView(m_pInput));
    m_pInput->setFixedWidth(140);
    form->addRow(label(tr("Select Alarm")), m_pInput);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oAlarmNameEdit"));
    m_pName->SetInputRule(8, 20, 1);
    m_pName->setFixedWidth(140);
    form->addRow(label(tr("Alarm Name")), m_pName);
    m_pId = new CustomEdit(this);
    m_pId->setObjectName(QStringLiteral("oAlarmIdEdit"));
    m_pId->SetInputRule(1, 20, 1);
    m_pId->setFixedWidth(140);
    form->addRow(label(tr("Alarm ID")), m_pId);
    m_pStatus = new CustomBaseComboBox(this);
    m_pStatus->setObjectName(QStringLiteral("oStatusCombo"));
    m_pStatus->setView(new QListView(m_pStatus));
    m_pStatus->setFixedWidth(140);
    form->addRow(label(tr("Status")), m_pStatus);
    m_pEnable = new QCheckBox(tr("Enable Alarm Input"), this);
    m_pEnable->setObjectName(QStringLiteral("oEnableCheck"));
    m_pEnable->setMinimumWidth(140);
    // Placed in the field column without a label, so the box lines up with the edits above.
    form->setWidget(form->rowCount(), QFormLayout::FieldRole, m_pEnable);
    row->addLayout(form);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
    InitStatusItems();
    connect(m_pInput, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AlarmInput::changeBySwitchId);
}

// The item data are the stored status values, and ShowCurrent relies on their order: status n has
// to sit at index n - 1. A new status must keep to that, or the index has to be looked up by data.
void AlarmInput::InitStatusItems()
{
    m_pStatus->addItem(tr("N.O."), 1);
    m_pStatus->addItem(tr("N.C."), 2);
}

int AlarmInput::LoadConfig(long long lDevId)
{
    // Dropped first, so that after a failed load changeBySwitchId finds nothing and does not show
    // another device's settings.
    m_listParam.clear();
    std::list<CResourceBean> inputs;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGetSwitchInList(lDevId, inputs) : kSvcMissing;
    // Sent before the result is checked, so listeners also hear of a device that has no inputs.
    emit showInputNumberSig(inputs);
    if (rc != 0)
        return rc;
    if (inputs.empty())
        return 1;
    {
        // Clearing and refilling change the current index; the blocker keeps changeBySwitchId from
        // running at each of those steps.
        const QSignalBlocker block(m_pInput);
        m_pInput->clear();
        // Ids are shown counted from one while the item data keep the id itself: id 0 reads "Alarm
        // Input 1". That id is what is matched with lSwitchInNo later.
        for (const CResourceBean& r : inputs)
            m_pInput->addItem(tr("Alarm Input %1").arg(r.lId + 1), static_cast<int>(r.lId));
        m_pInput->setCurrentIndex(0);
    }
    std::list<tagAlarmInputParam> params;
    // On a failure here the inputs stay listed but no settings are held, so choosing one changes
    // nothing.
    if (const int code = svc->DevGetAlarmInputConfig(lDevId, params))
        return code;
    if (params.empty())
        return 1;
    m_listParam = params;
    const tagAlarmInputParam& first = m_listParam.front();
    m_current.nEnable = first.nEnable;
    m_current.nHidden = first.nHidden;
    m_current.nStatus = first.nStatus;
    m_current.strAlarmName = first.strAlarmName;
    m_current.strAlarmId = first.strAlarmId;
    ShowCurrent();
    return 0;
}

void AlarmInput::ShowCurrent()
{
    m_pEnable->setChecked(m_current.nEnable != 0);
    m_pId->setText(QString::fromUtf8(m_current.strAlarmId.c_str()));
    m_pName->setText(QString::fromUtf8(m_current.strAlarmName.c_str()));
    // Status 2 selects index 1. Status 0 gives -1, which leaves the combo without a selection, and
    // CollectInput then reads 0 back from it.
    m_pStatus->setCurrentIndex(m_current.nStatus - 1);
}

// Shows the kept settings of the chosen input. Edits live in the widgets until SaveConfig, so
// unsaved ones are replaced here.
void AlarmInput::changeBySwitchId()
{
    if (m_listParam.empty())
        return;
    const long long number = m_pInput->currentData().toInt();
    for (const tagAlarmInputParam& p : m_listParam) {
        if (p.lSwitchInNo != number)
            continue;
        m_current.nEnable = p.nEnable;
        m_current.strAlarmName = p.strAlarmName;
        m_current.strAlarmId = p.strAlarmId;
        m_current.nStatus = p.nStatus;
        ShowCurrent();
    }
}

// Takes the input number from the combo, as loading and switching do not set it in m_current. The
// texts go out as UTF-8, the encoding ShowCurrent reads.
void AlarmInput::CollectInput()
{
    m_current.lSwitchInNo = static_cast<long long>(m_pInput->currentData().toInt());
    m_current.nEnable = m_pEnable->isChecked() ? 1 : 0;
    m_current.strAlarmId = m_pId->text().toStdString();
    m_current.strAlarmName = m_pName->text().toStdString();
    m_current.nStatus = m_pStatus->currentData().toInt();
}

int AlarmInput::SaveConfig(long long lDevId)
{
    CollectInput();
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->DevSetAlarmInputConfig(lDevId, m_current) : kSvcMissing)
        return rc;
    // The kept entry is brought up to date only after the service took the change, so leaving this
    // input and returning shows the saved values. After a failure it still holds the old ones.
    for (tagAlarmInputParam& p : m_listParam) {
        if (p.lSwitchInNo != m_current.lSwitchInNo)
            continue;
        p.nEnable = m_current.nEnable;
        p.strAlarmId = m_current.strAlarmId;
        p.strAlarmName = m_current.strAlarmName;
        p.nStatus = m_current.nStatus;
    }
    return 0;
}
