#include "alarms/Alarms.h"
