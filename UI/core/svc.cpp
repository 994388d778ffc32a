#include "core/svc.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"

void ShowSvcError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nCode)));
}
