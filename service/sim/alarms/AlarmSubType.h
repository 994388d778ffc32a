#pragma once
// Alarm sub-types shared with the alarm operations.

#include <string>

namespace Svc {
namespace Alarms {

// The language code (record 901) the service gives alarm sub-type names in:
// the one stored when AlarmInitSubType last rebuilt them, or at first use.
// Empty when the configuration cannot be read.
std::string SubTypeNameLanguage();

} // namespace Alarms
} // namespace Svc
