#pragma once
// While a widget's base destructor takes its children down, a child that
// hides, loses focus or changes its text still emits: a slot of the part of
// the widget already destroyed must not run then. Widgets that listen to
// their own children's signals cut them first thing in their destructor.

class QObject;

namespace ChildSignals {

// Disconnects every signal of pReceiver's descendants from pReceiver.
void Cut(QObject* pReceiver);

} // namespace ChildSignals
