#include "./../alarms/Alarms.h"
