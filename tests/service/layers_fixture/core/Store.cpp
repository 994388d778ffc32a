#include "../alarms/Alarms.h"
