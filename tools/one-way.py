#!/usr/bin/env python3
"""Counts the ways each recurring thing is done in the tree; 1 is the goal.

    tools/one-way.py            prints each thing, its ways and where they are
    tools/one-way.py --check    the same, and exits 1 when a thing has two ways

A way is counted where it is used, by the marks below; the one kept for each
thing is named first.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def sources(*folders):
    for folder in folders:
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(names):
                if name.endswith(('.h', '.cpp')):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, ROOT), open(path, encoding='utf-8', errors='replace').read()


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def record_kit_spans(text):
    """The spans of the RecordKit::Search(...) calls of a text: what their
    lambdas call runs on the kit's worker."""
    for m in re.finditer(r'\bRecordKit::Search\s*\(', text):
        depth = 0
        for i in range(m.end() - 1, len(text)):
            if text[i] == '(':
                depth += 1
            elif text[i] == ')':
                depth -= 1
                if depth == 0:
                    yield m.start(), i
                    break


def outside_record_kit(pattern):
    """A way found where a call matching pattern stands outside every
    RecordKit::Search call of its file."""
    rx = re.compile(pattern)

    def found(text):
        spans = list(record_kit_spans(text))
        return any(not any(a <= m.start() < b for a, b in spans) for m in rx.finditer(text))
    return found


# Each thing: its folders, the files that define the way (left out), and its
# ways as (name, pattern) with the kept way first. A pattern is a regular
# expression, or a function that says whether a text holds the way.
THINGS = [
    ('service events reach pages', ['UI'], ['UI/core/service_events.h', 'UI/core/service_events.cpp'], [
        ('typed events (ServiceEvents::Connect…)', r'\bServiceEvents::Connect\w*\s*\('),
        ('an observer of its own (AttachServiceEvent)', r'\bAttachServiceEvent\s*\('),
        ('a raw event queued by hand (ServiceEvents::Queue)', r'\bServiceEvents::Queue\s*\('),
    ]),
    ('a note to the user', ['UI'], ['UI/core/notice.h', 'UI/core/notice.cpp', 'UI/widgets/pop_info.h', 'UI/widgets/pop_info.cpp'], [
        ('ShowNotice', r'\bShowNotice\s*\('),
        ('a plain text through PopInfo', r'PopInfo::GetInstance\(\)->ShowMsg\(PopMsg\((?:[^(),]|\([^()]*\))+,(?:[^(),]|\([^()]*\))+\)\)'),
    ]),
    ('the answer when the service is gone', ['UI'], ['UI/core/svc.h'], [
        ('kSvcMissing', r'\?\s*(?:svc|pSvc|service|Svc\(\))\s*->[^;?]*?:\s*kSvcMissing\b|return\s+kSvcMissing\b'),
        ('SVC_ERR_SYSTEM_FAILED', r'\?\s*(?:svc|pSvc|service|Svc\(\))\s*->[^;?]*?:\s*SVC_ERR_SYSTEM_FAILED\b'),
        ('a number', r'\?\s*(?:svc|pSvc|service|Svc\(\))\s*->[^;?]*?:\s*-?\d+\s*[;)]'),
        ('another code', r'\?\s*(?:svc|pSvc|service|Svc\(\))\s*->[^;?]*?:\s*SVC_(?!ERR_SYSTEM_FAILED)\w+'),
        ('another code or number, returned', r'if\s*\(\s*!\s*(?:svc|pSvc|service)\s*\)\s*return\s+(?:[1-9]\d*|SVC_\w+)\s*;'),
    ]),
    ('a record search runs', ['UI'], ['UI/framework/recordkit.h', 'UI/framework/recordkit.cpp'], [
        ("the record kit's worker (RecordKit::Search)", r'\bRecordKit::Search\s*\('),
        ('QtConcurrent around a record search', r'QtConcurrent::run\s*\([\s\S]{0,600}?(?:RecordGetElement|GetFaceRecord|SearchRecord|AlarmGetElement|BehaviorGetSearchData)\s*\('),
        ('a TaskThread around a record search', r'TaskThread[\s\S]{0,400}?AvSearchRecord|\bint\s+\w+Thread::RunTask\s*\(\)[\s\S]{0,1500}?\bAvSearchRecord\s*\('),
        # A page's own search of face records (the form without pictures),
        # called where the page is (the GUI thread) rather than inside the
        # worker's call.
        ('a face record search on the GUI thread', outside_record_kit(r'\bFaceAlarmGetElement\s*\([^;]*\bfalse\s*\)')),
    ]),
    ('a transaction in the service', ['service/sim'], ['service/sim/core/Store.h', 'service/sim/core/Store.cpp'], [
        ("core/Store.h's (Store::Write, ReadSnapshot)", r'\.Write\s*\(\s*\[|\bReadSnapshot\b'),
        ('a transaction class of its own', r'class\s+\w+\s*\{[^}]*"BEGIN'),
    ]),
    ('a channel on line', ['UI'], [], [
        ('by name (SvcStatusIsOnline, IsOnline)', r'\bSvcStatusIsOnline\s*\(|\.IsOnline\s*\('),
        ('a raw status number', r'\b(?:o?[Cc]am\w*|o?[Dd]ev\w*|o?[Cc]hn\w*|row\.o(?:Camera|Device))\.nStatus\s*[!=]=\s*[01]\b'),
    ]),
    # One way into full screen: FullScreenWindow puts the window on its
    # monitor and ends full screen on a close through the window manager;
    # a window shown full screen by hand did neither.
    ('a window goes full screen', ['UI'], ['UI/core/fullscreenwindow.h', 'UI/core/fullscreenwindow.cpp', 'UI/core/screenplace.h', 'UI/core/screenplace.cpp'], [
        ('FullScreenWindow', r'\bFullScreenWindow::(?:Detach|Enter)\s*\('),
        ('showFullScreen by hand', r'\bshowFullScreen\s*\('),
        ('the full-screen state set by hand', r'\bsetWindowStates?\s*\([^;]*\bWindowFullScreen\b'),
        ('ScreenPlace::ShowFullScreenOn outside FullScreenWindow', r'\bShowFullScreenOn\s*\('),
    ]),
    ('a result code compared', ['UI'], [], [
        ('by name (SVC_OK, SVC_ERR_…)', r'\b(?:rc|nRet|nCode|ret|code)\s*[!=]=\s*SVC_\w+'),
        ('a raw code other than 0', r'\b(?:rc|nRet|nCode|ret|code)\s*[!=]=\s*(?:[1-9]\d*)\b'),
    ]),
]


def main():
    check = '--check' in sys.argv[1:]
    more = False
    for thing, folders, left_out, ways in THINGS:
        found = []
        for name, pattern in ways:
            holds = pattern if callable(pattern) else re.compile(pattern).search
            files = [rel for rel, text in sources(*folders) if rel not in left_out and holds(strip_comments(text))]
            found.append((name, files))
        used = [(n, f) for n, f in found if f]
        print('%s: %d' % (thing, len(used)))
        for name, files in found:
            if files:
                print('    %-50s %4d files  %s' % (name, len(files), ', '.join(files[:4]) + (' …' if len(files) > 4 else '')))
        if len(used) > 1:
            more = True
    return 1 if check and more else 0


if __name__ == '__main__':
    sys.exit(main())
