// Comparisons of records that pages compare before they write.
#include "Beans.h"

// Compares records field by field for equality, so that a page can tell an edited record from the
// stored one. Nearly all the operators are one chain of && that stops at the first difference, so
// the order of fields affects speed and not the result. The plan records hold fixed arrays and
// walk them in loops instead. Members that are objects themselves are compared through their own
// operator, so a change deep inside a nested record reaches the outer answer. A field added to a
// class has to be added to its operator here too, or an edit to that field alone still compares as
// equal.
bool CStartupParam::operator==(const CStartupParam& o) const
{
    return nAutoLogin == o.nAutoLogin && nSavePassword == o.nSavePassword && strServer == o.strServer
           && nPort == o.nPort && strUser == o.strUser && strPassword == o.strPassword
           && nOsAutoLogin == o.nOsAutoLogin && strOsUser == o.strOsUser && strOsPassword == o.strOsPassword
           && nCloudLogin == o.nCloudLogin && nCloudArea == o.nCloudArea && strCloudUser == o.strCloudUser
           && strCloudPassword == o.strCloudPassword && strCloudDevId == o.strCloudDevId
           && nScreenRestore == o.nScreenRestore;
}

// The four text fields take part like the numeric settings, so a change to one text makes the
// whole record different.
bool CServiceParam::operator==(const CServiceParam& o) const
{
    return nAutoSync == o.nAutoSync && nUseDevTime == o.nUseDevTime && nSyncInterval == o.nSyncInterval
           && strText1 == o.strText1 && strText2 == o.strText2 && strText3 == o.strText3 && strText4 == o.strText4;
}

// The picture and the property map go through their own comparison, so what counts as the same
// picture is decided in the picture's type. The library list is compared beside the single library
// id: the same person with other library memberships is a different record.
bool CFaceInfo::operator==(const CFaceInfo& o) const
{
    return lIndex == o.lIndex && lFaceId == o.lFaceId && lLibId == o.lLibId && strPersonCode == o.strPersonCode
           && strName == o.strName && nGender == o.nGender && strBirthday == o.strBirthday
           && strNationality == o.strNationality && strProvince == o.strProvince && strCity == o.strCity
           && nIdType == o.nIdType && strIdNo == o.strIdNo && strICCard == o.strICCard && oPic == o.oPic
           && strRemarks == o.strRemarks && mapProperty == o.mapProperty && nStatus == o.nStatus
           && listLibId == o.listLibId;
}

// The last term compares the whole matched person through CFaceInfo's operator. Two entries with
// the same record id therefore differ as soon as, say, the person's remarks differ.
bool CFaceRecordLogInfo::operator==(const CFaceRecordLogInfo& o) const
{
    return lRecordId == o.lRecordId && nAlarmTime == o.nAlarmTime && nRecordType == o.nRecordType
           && bSnapshot == o.bSnapshot && fTemperature == o.fTemperature && nMaskState == o.nMaskState
           && strAlarmSource == o.strAlarmSource && lChannelId == o.lChannelId && nSimilarity == o.nSimilarity
           && nVerifyResult == o.nVerifyResult && oScenePic == o.oScenePic && oFacePic == o.oFacePic
           && nFaceLeft == o.nFaceLeft && nFaceTop == o.nFaceTop && nFaceRight == o.nFaceRight
           && nFaceBottom == o.nFaceBottom && oFaceInfo == o.oFaceInfo;
}

// Position, content and momentary state all count: a window that was only maximized, locked or
// paused differs from its earlier self. The two reserved fields count as well, so code that copies
// a window has to carry them along.
bool CVideoWallSceneWndInfo::operator==(const CVideoWallSceneWndInfo& o) const
{
    return nWndId == o.nWndId && nSubKind == o.nSubKind && nWndNo == o.nWndNo && bLocked == o.bLocked
           && strName == o.strName && nLayout == o.nLayout && nLayer == o.nLayer && nLeft == o.nLeft
           && nTop == o.nTop && nRight == o.nRight && nBottom == o.nBottom && lChnId == o.lChnId
           && bMaximized == o.bMaximized && nFullScreenState == o.nFullScreenState
           && nFullScreenPane == o.nFullScreenPane && lPatrolBindId == o.lPatrolBindId && bSeqPaused == o.bSeqPaused
           && lReserved1 == o.lReserved1 && lReserved2 == o.lReserved2;
}

bool CVideoParam::operator==(const CVideoParam& o) const
{
    return nProcessMode == o.nProcessMode && nDefaultStream == o.nDefaultStream && nDisplayMode == o.nDisplayMode
           && nProtocol == o.nProtocol && nMaxWndMainStream == o.nMaxWndMainStream && nGpu == o.nGpu
           && nShowVcaRules == o.nShowVcaRules && nShortPtz == o.nShortPtz && nTransPolicy == o.nTransPolicy;
}

bool CSnapshotParam::operator==(const CSnapshotParam& o) const
{
    return nPicFormat == o.nPicFormat && nSnapCount == o.nSnapCount && nSnapInterval == o.nSnapInterval
           && nSnapMode == o.nSnapMode && strPicPath == o.strPicPath;
}

bool CRecordParam::operator==(const CRecordParam& o) const
{
    return nLocalFormat == o.nLocalFormat && nDownloadFormat == o.nDownloadFormat && strLocalPath == o.strLocalPath
           && strDownloadPath == o.strDownloadPath && nRecordSpace == o.nRecordSpace && nFileSize == o.nFileSize
           && nDiskFullPolicy == o.nDiskFullPolicy && nDownloadSpeed == o.nDownloadSpeed
           && nMaxRecordCount == o.nMaxRecordCount;
}

// The reserved field is compared like the two retention settings. A record rebuilt without
// carrying it over may look edited.
bool CLogParam::operator==(const CLogParam& o) const
{
    return nOpLogRetention == o.nOpLogRetention && nAlarmLogRetention == o.nAlarmLogRetention && nReserved == o.nReserved;
}

// Each sound file is a term of its own, so exchanging one file is enough to make the settings
// differ, even while nSoundOn is the same on both sides.
bool CAlarmParam::operator==(const CAlarmParam& o) const
{
    return nSoundOn == o.nSoundOn && nPlaybackBefore == o.nPlaybackBefore && nPlaybackAfter == o.nPlaybackAfter
           && strSoundFile == o.strSoundFile && nSoundMode == o.nSoundMode && nRepeatCount == o.nRepeatCount
           && strAlarmInputSound == o.strAlarmInputSound && strDeviceOfflineSound == o.strDeviceOfflineSound
           && strTamperingSound == o.strTamperingSound && strMotionSound == o.strMotionSound
           && strOtherSound == o.strOtherSound;
}

bool CEmailParam::operator==(const CEmailParam& o) const
{
    return strSmtpServer == o.strSmtpServer && nPort == o.nPort && nEncryption == o.nEncryption
           && nAuthentication == o.nAuthentication && strUser == o.strUser && strPassword == o.strPassword
           && strSender == o.strSender && strRecipient1 == o.strRecipient1 && strRecipient2 == o.strRecipient2
           && strRecipient3 == o.strRecipient3;
}

bool CPreventionParam::operator==(const CPreventionParam& o) const
{
    return nMaskDetect == o.nMaskDetect && nTempDetect == o.nTempDetect && nAlarmSound == o.nAlarmSound
           && nPopupAlarm == o.nPopupAlarm && nTempUnit == o.nTempUnit && nSendEmail == o.nSendEmail
           && strTempThreshold == o.strTempThreshold;
}

bool CAttributeParam::operator==(const CAttributeParam& o) const
{
    return nMatchChnName == o.nMatchChnName && nMatchName == o.nMatchName && nMatchTime == o.nMatchTime
           && nMatchLibName == o.nMatchLibName && nMatchSimilarity == o.nMatchSimilarity && nMatchTemp == o.nMatchTemp
           && nMatchMask == o.nMatchMask && nNoMatchChnName == o.nNoMatchChnName && nNoMatchTime == o.nNoMatchTime
           && nNoMatchTemp == o.nNoMatchTemp && nNoMatchMask == o.nNoMatchMask && nSnapChnName == o.nSnapChnName
           && nSnapTime == o.nSnapTime && nSnapTemp == o.nSnapTemp && nSnapMask == o.nSnapMask;
}

// Acknowledging an alarm changes its flag, user and time, so the acknowledged alarm no longer
// equals the copy read before, although its id is the same.
bool CAlarmBean::operator==(const CAlarmBean& o) const
{
    return lAlarmId == o.lAlarmId && nAlarmType == o.nAlarmType && nSubType == o.nSubType
           && nAlarmLevel == o.nAlarmLevel && lSourceId == o.lSourceId && nSpare1 == o.nSpare1
           && strAlarmTime == o.strAlarmTime && strSourceName == o.strSourceName
           && strSourceDetail == o.strSourceDetail && bAcknowledged == o.bAcknowledged && strAckUser == o.strAckUser
           && strAckTime == o.strAckTime && strRemarks == o.strRemarks && nSpare2 == o.nSpare2
           && bHasVideo == o.bHasVideo && strDeviceTime == o.strDeviceTime;
}

// The cloud side of a device is not compared: cloud online state, register code, managed flag,
// owner and sharing validity may differ between two beans that still count as equal.
bool CDeviceBean::operator==(const CDeviceBean& o) const
{
    // Identity and what a list shows: two reads of an unchanged device compare equal.
    return lDevId == o.lDevId && strName == o.strName && strAddress == o.strAddress && nPort == o.nPort
           && strUser == o.strUser && nDevType == o.nDevType && nDevSubType == o.nDevSubType
           && nDevCategory == o.nDevCategory && nAddrType == o.nAddrType && strDisplayAddress == o.strDisplayAddress
           && nStatus == o.nStatus && nStatusDetail == o.nStatusDetail && strModel == o.strModel
           && strVersion == o.strVersion && strDevConfig == o.strDevConfig && strDevCode == o.strDevCode
           && strSerialNo == o.strSerialNo && nProtocol == o.nProtocol && nConnState == o.nConnState
           && nTransport == o.nTransport && nPtzSupport == o.nPtzSupport && lOrgId == o.lOrgId;
}

// The sections are compared by position, so the same two sections stored in swapped slots make two
// different plans.
bool CDayPlanBean::operator==(const CDayPlanBean& o) const
{
    if (lReserved != o.lReserved)
        return false;
    // Writing !(a == b) needs only operator== from the section type. All eight slots are compared,
    // the unused ones too.
    for (int i = 0; i < 8; ++i)
        if (!(oSections[i] == o.oSections[i]))
            return false;
    return true;
}

bool CExPlanBean::operator==(const CExPlanBean& o) const
{
    // The index and the date are checked before the array, so entries for different dates are told
    // apart without looking at their sections.
    if (nIndex != o.nIndex || strDate != o.strDate)
        return false;
    for (int i = 0; i < 8; ++i)
        if (!(oSections[i] == o.oSections[i]))
            return false;
    return true;
}

// The text and the holiday collection come first, then the eight day entries by position. One
// changed section in one day is enough to make the whole plan unequal, as each day is compared by
// its own operator.
bool CPlanBean::operator==(const CPlanBean& o) const
{
    if (strText != o.strText || oHolidays != o.oHolidays)
        return false;
    for (int i = 0; i < 8; ++i)
        if (!(oDays[i] == o.oDays[i]))
            return false;
    return true;
}
