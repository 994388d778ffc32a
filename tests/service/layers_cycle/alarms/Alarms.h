#pragma once
#include "../devices/DeviceStore.h"
