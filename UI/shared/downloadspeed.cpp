#include "downloadspeed.h"

#include "core/svc.h"

#include "ServiceManager.h"
#include "SvcTypes.h"
#include "SvcConfigIds.h"
#include "beans/Config.h"

#include <QtWidgets/QRadioButton>

DownloadSpeedChoice::DownloadSpeedChoice(QRadioButton* pTop, QRadioButton* pHigh, QRadioButton* pNormal)
    : m_pTop(pTop), m_pHigh(pHigh), m_pNormal(pNormal)
{
}

void DownloadSpeedChoice::Load() const
{
    CRecordParam param;
    CServiceManager* svc = Svc();
    const int speed = svc && svc->GetSysConfig(SYS_CFG_RECORD, &param) == 0 ? param.nDownloadSpeed : int(DOWNLOAD_SPEED_HIGH);
    m_pTop->hide();
    if (speed == DOWNLOAD_SPEED_NORMAL)
        m_pNormal->setChecked(true);
    else if (speed == DOWNLOAD_SPEED_TOP)
        m_pTop->setChecked(true);
    else
        m_pHigh->setChecked(true);
}

int DownloadSpeedChoice::Chosen() const
{
    if (m_pNormal->isChecked())
        return DOWNLOAD_SPEED_NORMAL;
    return m_pTop->isChecked() ? DOWNLOAD_SPEED_TOP : DOWNLOAD_SPEED_HIGH;
}

void DownloadSpeedChoice::Remember(int nSpeed)
{
    CServiceManager* svc = Svc();
    CRecordParam fresh;
    int rc = svc ? svc->GetSysConfig(SYS_CFG_RECORD, &fresh) : kSvcMissing;
    if (rc == 0) {
        fresh.nDownloadSpeed = nSpeed;
        rc = svc->SetSysConfig(SYS_CFG_RECORD, &fresh);
    }
    if (rc != 0)
        ShowSvcError(rc);
}
