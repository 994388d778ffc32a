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

bool CFaceInfo::operator==(const CFaceInfo& o) const
{
    return lIndex == o.lIndex && lFaceId == o.lFaceId && lLibId == o.lLibId && strPersonCode == o.strPersonCode
           && strName == o.strName && nGender == o.nGender && strBirthday == o.strBirthday
           && strNationality == o.strNationality && strProvince == o.strProvince && strCity == o.strCity
           && nIdType == o.nIdType && strIdNo == o.strIdNo && strICCard == o.strICCard && oPic == o.oPic
           && strRemarks == o.strRemarks && mapProperty == o.mapProperty && nStatus == o.nStatus
           && listLibId == o.listLibId;
}

bool CFaceRecordLogInfo::operator==(const CFaceRecordLogInfo& o) const
{
    return lRecordId == o.lRecordId && nAlarmTime == o.nAlarmTime && nRecordType == o.nRecordType
           && bSnapshot == o.bSnapshot && fTemperature == o.fTemperature && nMaskState == o.nMaskState
           && strAlarmSource == o.strAlarmSource && lChannelId == o.lChannelId && nSimilarity == o.nSimilarity
           && nVerifyResult == o.nVerifyResult && oScenePic == o.oScenePic && oFacePic == o.oFacePic
           && nFaceLeft == o.nFaceLeft && nFaceTop == o.nFaceTop && nFaceRight == o.nFaceRight
           && nFaceBottom == o.nFaceBottom && oFaceInfo == o.oFaceInfo;
}
