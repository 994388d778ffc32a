#pragma once
#include "playback/playback_page.h"
