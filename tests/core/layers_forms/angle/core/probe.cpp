#include <live/liveform.h>
