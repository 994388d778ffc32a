#pragma once
#include "../alarms/Alarms.h"
