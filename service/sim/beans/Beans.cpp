// Comparisons of records that pages compare before they write.
#include "Beans.h"

bool CStartupParam::operator==(const CStartupParam& o) const
{
    return nAutoLogin == o.nAutoLogin && nSavePassword == o.nSavePassword && strServer == o.strServer
           && nPort == o.nPort && strUser == o.strUser && strPassword == o.strPassword
           && nOsAutoLogin == o.nOsAutoLogin && strOsUser == o.strOsUser && strOsPassword == o.strOsPassword
           && nCloudLogin == o.nCloudLogin && nCloudArea == o.nCloudArea && strCloudUser == o.strCloudUser
           && strCloudPassword == o.strCloudPassword && strCloudDevId == o.strCloudDevId;
}

bool CServiceParam::operator==(const CServiceParam& o) const
{
    return nAutoSync == o.nAutoSync && nUseDevTime == o.nUseDevTime && nSyncInterval == o.nSyncInterval
           && strText1 == o.strText1 && strText2 == o.strText2 && strText3 == o.strText3 && strText4 == o.strText4;
}
