/*
 * Hands all callers one shared set of hooks.
 */
#include "video/video_pagedialogs.h"

VideoPageDialogs& VideoPageDialogs::Instance()
{
    // Made on the first call, its hooks still empty.
    static VideoPageDialogs s;
    return s;
}
