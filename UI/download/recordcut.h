#pragma once
// The clip dialog: the marked part of a recording, to be downloaded.

#include "framework/dialogex.h"

#include "SvcTypes.h"

class RecordCut : public DialogEx
{
    Q_OBJECT
public:
    RecordCut(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, int nSrc, int nType, QWidget* parent);

    CHN_ID GetChnId() const { return lChnId; }
    N_TIME_T GetBegin() const { return lBegin; }
    N_TIME_T GetEnd() const { return lEnd; }
    int GetSrc() const { return nSrc; }
    int GetType() const { return nType; }
    // Whether the start and end times may be changed in the dialog.
    void SetTimeEditable(bool bEditable) { bTimeEditable = bEditable; }
    bool IsTimeEditable() const { return bTimeEditable; }

private:
    CHN_ID lChnId;
    N_TIME_T lBegin;
    N_TIME_T lEnd;
    int nSrc;
    int nType;
    bool bTimeEditable = true;
};
