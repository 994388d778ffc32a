#pragma once
// Runs one blocking service call on a short-lived thread while the GUI
// thread goes on serving events in a local loop, and returns the call's code.
// Callers keep their windows from starting a second call meanwhile.

#include <functional>

int RunOffGuiThread(const std::function<int()>& fnCall);
