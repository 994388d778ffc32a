#!/usr/bin/env python3
"""Prints what each file of a source tree includes, as the compiler finds it.

For every .h and .cpp in the folders of ROOT, runs the preprocessor over the
file alone (-E -H) and prints one line per header it includes directly:

    <file relative to ROOT>\t<absolute path of the included header>

The compiler resolves the include, so its spelling ("x/y.h", <x/y.h>,
"./../x/y.h") does not matter, and a header under an #if that is off is not
listed. The layer checks (tests/core/check_layers.cmake,
tests/service/check_layers.cmake) read these lines.

The compiler's flags come from the build's compile_commands.json (every
command that names ROOT as an include folder lends its -I, -D and -std
flags), or from --flag for a small tree of fixtures.

Only the tree's own folders are searched: the -isystem folders (Qt, the
system) and the compiler's own are left out, and a header found in none of
the kept folders is taken as outside the tree (-MG) instead of failing the
file. The preprocessor then reads no library header at all, which was
nearly all of its time: an include of the tree still resolves to the same
file, since the kept folders come before the library folders in the
compiler's search order.
"""
import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

# What changes which headers a file reaches (the -isystem folders only to
# be left out).
KEPT = ('-I', '-isystem', '-iquote', '-D', '-U', '-std=')


def flags_from(compile_commands, root):
    with open(compile_commands, encoding='utf-8') as f:
        entries = json.load(f)
    flags, seen, system = [], set(), set()
    for entry in entries:
        args = entry.get('arguments') or shlex.split(entry['command'])
        pairs, i = [], 1
        while i < len(args):
            a = args[i]
            if a in ('-I', '-isystem', '-iquote', '-D', '-U') and i + 1 < len(args):
                pairs.append((a, args[i + 1]))
                i += 2
                continue
            if a.startswith(KEPT):
                pairs.append((a,))
            i += 1
        includes = {p[1] if len(p) == 2 else p[0][2:] for p in pairs if p[0].startswith(('-I', '-iquote'))}
        if os.path.realpath(root) not in {os.path.realpath(d) for d in includes}:
            continue
        for p in pairs:
            if p[0].startswith('-isystem'):
                system.add(os.path.realpath(p[1] if len(p) == 2 else p[0][len('-isystem'):]))
                continue
            if p not in seen:
                seen.add(p)
                flags.extend(p)
    if not flags:
        sys.exit('no compile command names %s as an include folder' % root)
    # A folder of the tree given as a library folder would hide its
    # includes from the check: refuse rather than pass it silently.
    ours = [os.path.realpath(root)] + [os.path.realpath(d) for d in includes_of(flags)]
    for folder in sorted(system):
        for own in ours:
            if within(own, folder) or within(folder, own):
                sys.exit('%s is an -isystem folder and holds or lies in %s: the check would not see '
                         'what is included from it' % (folder, own))
    return flags


def includes_of(flags):
    found, i = [], 0
    while i < len(flags):
        if flags[i] in ('-I', '-iquote') and i + 1 < len(flags):
            found.append(flags[i + 1])
            i += 2
            continue
        if flags[i].startswith('-iquote'):
            found.append(flags[i][len('-iquote'):])
        elif flags[i].startswith('-I'):
            found.append(flags[i][2:])
        i += 1
    return found


def within(path, folder):
    return path == folder or path.startswith(folder.rstrip(os.sep) + os.sep)


def direct_includes(path, flags):
    # -M -MG: a header of no kept folder is listed as a dependency, not an
    # error; -H still prints every header read, dotted by its depth.
    cmd = ['c++'] + flags + ['-nostdinc', '-x', 'c++', '-fdirectives-only', '-M', '-MG', '-H', '-o', os.devnull, path]
    run = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        errors = [l for l in run.stderr.splitlines() if 'error' in l]
        return None, '\n'.join(errors[:5]) or run.stderr[-500:]
    found = []
    for line in run.stderr.splitlines():
        # -H prints each header once, dotted by its depth: one dot is the
        # file's own include.
        if line.startswith('. '):
            found.append(os.path.realpath(line[2:].strip()))
    return found, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', required=True)
    ap.add_argument('--compile-commands')
    ap.add_argument('--flag', action='append', default=[])
    # The cores this process may run on (taskset, a CI container), not the
    # machine's: more compilers than cores only take turns.
    usable = len(os.sched_getaffinity(0)) if hasattr(os, 'sched_getaffinity') else os.cpu_count()
    ap.add_argument('--jobs', type=int, default=usable or 2)
    opts = ap.parse_args()
    root = os.path.realpath(opts.root)
    flags = list(opts.flag)
    if opts.compile_commands:
        flags += flags_from(opts.compile_commands, root)
    else:
        flags += ['-I' + root]
    files = []
    for folder in sorted(os.listdir(root)):
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            continue
        for dirpath, _, names in os.walk(base):
            files += [os.path.join(dirpath, n) for n in sorted(names) if n.endswith(('.h', '.cpp'))]
    failed = False
    out = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
        for path, (found, error) in zip(files, pool.map(lambda p: direct_includes(p, flags), files)):
            rel = os.path.relpath(path, root)
            if found is None:
                print('%s does not preprocess:\n%s' % (rel, error), file=sys.stderr)
                failed = True
                continue
            out += ['%s\t%s' % (rel, inc) for inc in found]
    sys.stdout.write('\n'.join(out) + ('\n' if out else ''))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
