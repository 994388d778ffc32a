#!/usr/bin/env python3
# test-cputime.py LOG NAME COMMAND...: runs one test and adds
# "NAME<TAB>wall seconds<TAB>CPU seconds" to LOG (CPU: the test and every
# process it waited for, the virtual X server included). The test's exit
# code is this one's.
import resource
import signal
import subprocess
import sys
import time

log, name, cmd = sys.argv[1], sys.argv[2], sys.argv[3:]
start = time.monotonic()
child = subprocess.Popen(cmd)
# CTest's time limit ends this process: the test goes with it.
signal.signal(signal.SIGTERM, lambda *_: (child.kill(), sys.exit(143)))
rc = child.wait()
wall = time.monotonic() - start
use = resource.getrusage(resource.RUSAGE_CHILDREN)
with open(log, "a") as f:
    f.write("%s\t%.1f\t%.1f\n" % (name, wall, use.ru_utime + use.ru_stime))
sys.exit(rc if rc >= 0 else 128 - rc)
