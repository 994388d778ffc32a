#include "../maps/Maps.h"
