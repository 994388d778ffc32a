#pragma once
// Runs one blocking service call on a short-lived thread while the GUI
// thread goes on serving events other than user input in a local loop, and
// returns the call's code.

#include <functional>

int RunOffGuiThread(const std::function<int()>& fnCall);
