#pragma once
#include "../media/MediaEngine.h"
