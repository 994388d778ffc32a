#pragma once
// perf's recording turned on or off around one measured call, through the
// control fifo of `perf record -D -1 --control fifo:FIFO,ACK`:
// BENCH_PERF_CONTROL names the fifo, BENCH_PERF_ACK perf's answers. Without
// them nothing happens.

#include <cstdio>
#include <cstdlib>

inline void PerfControl(const char* command)
{
    const char* fifo = std::getenv("BENCH_PERF_CONTROL");
    if (!fifo || !*fifo)
        return;
    if (FILE* f = std::fopen(fifo, "w")) {
        std::fputs(command, f);
        std::fclose(f);
    }
    // Answered once perf has done it: the call is recorded whole.
    const char* ack = std::getenv("BENCH_PERF_ACK");
    if (ack && *ack)
        if (FILE* f = std::fopen(ack, "r")) {
            char line[16];
            std::fgets(line, sizeof line, f);
            std::fclose(f);
        }
}
