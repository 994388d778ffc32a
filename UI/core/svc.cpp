#include "core/svc.h"

#include "core/notice.h"
#include "core/txterrcode.h"

void ShowSvcError(int nCode)
{
    ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(nCode));
}
