#pragma once
// Whom a call is made for, for code that serves both: the user, who asked
// for it, or the client on its own account (a restore, a refresh after an
// event, a timer, a sequence). See SvcFailed in core/svc.h.

enum class SvcFor
{
    User,
    Client
};
