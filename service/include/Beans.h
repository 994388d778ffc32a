#pragma once
// Every record of the service boundary.
#include "beans/Config.h"
#include "beans/Device.h"
#include "beans/Session.h"
