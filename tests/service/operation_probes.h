#pragma once
// Every code-returning facade operation, callable by name with default
// arguments (null pointers, empty records); the operation's first integer
// argument carries nKey. Generated from ServiceManager.h by
// service/tools/gen_unsupported.py --probes, so a new operation can be
// reached by a table-driven test the moment it is declared.

#include <vector>

struct OperationProbe
{
    const char* szOp;
    int (*fn)(long long nKey);
};

// One entry per declaration, overloads as separate entries.
const std::vector<OperationProbe>& OperationProbes();
