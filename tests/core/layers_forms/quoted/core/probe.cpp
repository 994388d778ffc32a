#include "live/liveform.h"
