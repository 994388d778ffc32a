#!/usr/bin/env python3
"""Merges two translation catalogues (lang/*.ts) as a git merge driver.

Two branches that each add texts both change lang_Chs.ts, and a line merge
of the XML conflicts on nearly every landing. This merges by message: every
message of either side is kept, a finished translation wins over an
unfinished one; where both are finished and differ, the side that changed
the base's translation wins (ours when both did). Run
tools/update-translations.sh after the merge to drop entries neither side
still uses.

    git config merge.ts-catalogue.driver "tools/merge-translations.py %O %A %B"
    (lang/*.ts merge=ts-catalogue is set in .gitattributes)

Also usable by hand: merge-translations.py BASE OURS THEIRS  (OURS is rewritten).
"""
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape


def key(msg):
    src = msg.findtext('source') or ''
    com = msg.findtext('comment') or ''
    return (src, com, msg.get('numerus') or '')


def finished(msg):
    tr = msg.find('translation')
    return tr is not None and tr.get('type') not in ('unfinished', 'obsolete', 'vanished')


def translated(msg):
    tr = msg.find('translation')
    if tr is None:
        return None
    forms = tr.findall('numerusform')
    return tuple(f.text or '' for f in forms) if forms else (tr.text or '')


def load(path):
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, FileNotFoundError):
        return None


def text(s):
    return escape(s or '', {'"': '&quot;', "'": '&apos;'})


def write_message(out, msg):
    attrs = ''.join(f' {k}="{text(v)}"' for k, v in msg.attrib.items())
    out.append(f'    <message{attrs}>')
    for child in msg:
        if child.tag == 'translation':
            tattrs = ''.join(f' {k}="{text(v)}"' for k, v in child.attrib.items())
            forms = child.findall('numerusform')
            if forms:
                out.append(f'        <translation{tattrs}>')
                for f in forms:
                    out.append(f'            <numerusform>{text(f.text)}</numerusform>')
                out.append('        </translation>')
            else:
                out.append(f'        <translation{tattrs}>{text(child.text)}</translation>')
        else:
            cattrs = ''.join(f' {k}="{text(v)}"' for k, v in child.attrib.items())
            out.append(f'        <{child.tag}{cattrs}>{text(child.text)}</{child.tag}>')
    out.append('    </message>')


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    base_path, ours_path, theirs_path = sys.argv[1:]
    base, ours, theirs = load(base_path), load(ours_path), load(theirs_path)
    if ours is None or theirs is None:
        return 1  # leave the conflict to a person

    # What the base said, so that a translation one side changed on purpose
    # is not undone by the other side's old one.
    before = {}
    if base is not None:
        for ctx in base.findall('context'):
            name = ctx.findtext('name') or ''
            for msg in ctx.findall('message'):
                if finished(msg):
                    before[(name, key(msg))] = translated(msg)

    contexts = {}   # name -> {key: message}, in first-seen order
    for root in (ours, theirs):
        for ctx in root.findall('context'):
            name = ctx.findtext('name') or ''
            msgs = contexts.setdefault(name, {})
            for msg in ctx.findall('message'):
                k = key(msg)
                if k not in msgs or (not finished(msgs[k]) and finished(msg)):
                    msgs[k] = msg
                elif (root is theirs and finished(msg) and finished(msgs[k])
                      and translated(msgs[k]) == before.get((name, k))
                      and translated(msg) != translated(msgs[k])):
                    msgs[k] = msg

    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>']
    attrs = ''.join(f' {k}="{text(v)}"' for k, v in ours.attrib.items())
    out.append(f'<TS{attrs}>')
    for name, msgs in contexts.items():
        out.append('<context>')
        out.append(f'    <name>{text(name)}</name>')
        for msg in msgs.values():
            write_message(out, msg)
        out.append('</context>')
    out.append('</TS>')
    with open(ours_path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
