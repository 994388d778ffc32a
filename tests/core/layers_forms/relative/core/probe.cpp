#include "./../live/liveform.h"
