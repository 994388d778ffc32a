#pragma once

namespace Svc {
// Answer of an operation the simulated service does not offer yet: logs it
// and returns 4 ("Function not supported.").
int Unsupported(const char* szOp);
} // namespace Svc
