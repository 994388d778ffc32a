#pragma once
#include "live/live_panel.h"
