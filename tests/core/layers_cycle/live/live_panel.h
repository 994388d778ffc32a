#pragma once
// Any two of these three folders include each other one way only.
#include "emap/map_widget.h"
