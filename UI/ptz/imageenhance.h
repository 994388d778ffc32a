#pragma once
// The "Video Settings" dialog of one channel.

#include "framework/dialogex.h"

#include "SvcTypes.h"

class ImageEnhance : public DialogEx
{
    Q_OBJECT
public:
    ImageEnhance(CHN_ID lChnId, QWidget* parent);
    CHN_ID GetChnId() const { return lChnId; }

private:
    CHN_ID lChnId;
};
