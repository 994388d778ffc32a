#include "alarmoutctrldlg.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"
#include "widgets/custombtn.h"

#include "ServiceManager.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

AlarmOutCtrlDlg::AlarmOutCtrlDlg(long long lId, QWidget* parent) : DialogEx(parent), lDevId(lId)
{
    setObjectName(QStringLiteral("AlarmOutCtrlDlg"));
    SetTitle(tr("Alarm Output Control"));
    resize(360, 300);
    auto* pLayout = new QVBoxLayout;
    pList = new QListWidget(this);
    pList->setObjectName(QStringLiteral("listAlarmOut"));
    pLayout->addWidget(pList);
    if (CServiceManager* pSvc = CServiceManager::GetInstance())
        pSvc->DevGetChannelList(lDevId, CHN_TYPE_ALARM_OUT, 0, listOutputs);
    for (const CChannelBean& oChn : listOutputs) {
        auto* pItem = new QListWidgetItem(QString::fromUtf8(oChn.strChnName.c_str()), pList);
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(Qt::Unchecked);
    }
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    auto* btnOn = new CustomMainBtn(this);
    btnOn->setObjectName(QStringLiteral("btnOpen"));
    btnOn->setText(tr("Open"));
    auto* btnOff = new CustomMainBtn(this);
    btnOff->setObjectName(QStringLiteral("btnClose"));
    btnOff->setText(tr("Close"));
    pButtons->addWidget(btnOn);
    pButtons->addWidget(btnOff);
    pLayout->addLayout(pButtons);
    pLayout->setContentsMargins(10, 40, 10, 10); // below the dialog's title bar
    setLayout(pLayout);
    connect(btnOn, &QPushButton::clicked, this, [this] { SwitchChecked(true); });
    connect(btnOff, &QPushButton::clicked, this, [this] { SwitchChecked(false); });
}

int AlarmOutCtrlDlg::SwitchChecked(bool bOn)
{
    std::list<CChannelBean> listChecked;
    int i = 0;
    for (const CChannelBean& oChn : listOutputs) {
        if (pList->item(i++)->checkState() == Qt::Checked)
            listChecked.push_back(oChn);
    }
    if (listChecked.empty())
        return 0;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nCode = pSvc ? pSvc->SetAlarmOutputStatus(bOn ? ALARM_OUT_TRIGGER : ALARM_OUT_CLEAR, listChecked) : 4;
    if (nCode != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nCode), QString(), -1, QString()));
    return nCode;
}
