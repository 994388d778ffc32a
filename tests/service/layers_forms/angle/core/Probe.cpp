#include <alarms/Alarms.h>
