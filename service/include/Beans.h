#pragma once
// Every record of the service boundary.
#include "beans/Common.h"
#include "beans/Config.h"
#include "beans/Device.h"
#include "beans/Session.h"
#include "beans/Av.h"
#include "beans/Face.h"
