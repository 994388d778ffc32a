#pragma once
// Hands the client a service event the way the library raises one: on the
// service's dispatcher thread, through the events layer, to every receiver
// connected to the group. Returns once the event was delivered (and so
// copied), so a payload on the caller's stack may go; the receivers' slots
// run when the GUI thread next handles its queued calls.

#include "SimControl.h"

#include <QtTest/QtTest>

namespace TestEvents {

inline bool Raise(int nGroup, const CEventBean& oEvent)
{
    SimControl::RaiseEvent(nGroup, oEvent);
    return SimControl::WaitIdle(15000);
}

} // namespace TestEvents
