#pragma once
// Electronic maps: elements (hot spots and hot zones), maps and map pictures.

#include "Device.h"
#include <QtCore/QString>
#include <list>
#include <string>

// One element of a map: a hot spot (linked channel or device) or a hot zone
// (a sub map).
class CORVANE_SVC_EXPORT CEmapPointBean
{
public:
    long long lId = -1;   // -1 new; EmapAddElement writes the id
    long long lMapId = 0; // map the element lies on; 0 top level
    std::string strName;
    int nPointType = 0;    // 0 hot spot, 1 hot zone
    long long lLinkId = 0; // hot spot: channel (device for type 13); hot zone: picture id
    int nPosX = 0;
    int nPosY = 0;
    int nColor = 0; // icon colour 0..6
    int nCloudFlag = 0;
    std::string strInfo1;
    std::string strInfo2;
    int nChnType = 0; // CHN_TYPE_E of the linked resource
    CAlarmOutChnStatus oAlarmOutStatus;
};

// A map: its own hot-zone element, the last view position and its elements.
class CORVANE_SVC_EXPORT CEmapBean : public CEmapPointBean
{
public:
    int nScrollX = 0;
    int nScrollY = 0;
    int nZoom = 400; // 300..450; scale = 1.02^(value - 400)
    int nLayer = 0;  // nesting depth, assigned by the library
    std::list<CEmapPointBean> lstPoints;
};

// A map picture.
class CORVANE_SVC_EXPORT CEmapPic
{
public:
    long long lId = -1;
    QString strName;          // at most 64 characters
    QString strFileName;      // thumbnail in CCommonUtil::GetLitPicTempDir
    QString strLocalFileName; // full path of the picture
};
