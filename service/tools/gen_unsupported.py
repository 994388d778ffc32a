#!/usr/bin/env python3
"""Writes the default ("not supported") definition of every boundary operation.

Reads the declarations between the operation markers of a boundary header
(ServiceManager.h for CServiceManager, CommonUtil.h for CCommonUtil) and emits
one weak definition per declaration. A module of the simulated service
that defines the same operation replaces the default at link time, so adding
an operation never means editing a shared list.
"""
import re
import sys


def split_top(text, sep=','):
    parts, depth, cur, quote = [], 0, '', None
    for ch in text:
        if quote:
            cur += ch
            if ch == quote:
                quote = None
            continue
        if ch in '"\'':
            quote = ch
        elif ch in '<([{':
            depth += 1
        elif ch in '>)]}':
            depth -= 1
        elif ch == sep and depth == 0:
            parts.append(cur)
            cur = ''
            continue
        cur += ch
    if cur.strip():
        parts.append(cur)
    return parts


def strip_default(param):
    depth = 0
    for i, ch in enumerate(param):
        if ch in '<([{':
            depth += 1
        elif ch in '>)]}':
            depth -= 1
        elif ch == '=' and depth == 0:
            return param[:i].rstrip()
    return param.strip()


def statements(lines):
    stmt, value = '', False
    for raw in lines:
        line = raw.split('//', 1)
        code = line[0].strip()
        if len(line) > 1 and '@value' in line[1]:
            value = True
        if not code:
            continue
        stmt += ' ' + code
        if code.endswith(';'):
            yield stmt.strip(), value
            stmt, value = '', False


DECL = re.compile(r'^(?P<ret>.+?)\s*\b(?P<name>[A-Za-z_]\w*)\s*\((?P<params>.*)\)\s*(?P<const>const)?\s*;$')


def main(header, out, cls):
    text = open(header, encoding='utf-8').read()
    m = re.search(r'//\s*@operations-begin(.*?)//\s*@operations-end', text, re.S)
    if not m:
        sys.exit('no operation markers in ' + header)
    body = [
        '// Generated from %s; do not edit.' % header.split('/')[-1],
        '#include "%s"' % header.split('/')[-1],
        '#include "core/Unsupported.h"',
        '',
    ]
    count = 0
    for stmt, value in statements(m.group(1).splitlines()):
        d = DECL.match(stmt)
        if not d:
            sys.exit('cannot read declaration: ' + stmt)
        ret, name = d.group('ret').strip(), d.group('name')
        if ret.startswith('virtual'):
            sys.exit('operations are not virtual: ' + stmt)
        if ret.startswith('static '):
            ret = ret[len('static '):].strip()
        params = ', '.join(strip_default(p) for p in split_top(d.group('params')))
        const = ' const' if d.group('const') else ''
        if ret == 'void':
            result = 'Svc::Unsupported("%s");' % name
        elif ret == 'int' and not value and cls == 'CServiceManager':
            result = 'return Svc::Unsupported("%s");' % name
        else:
            result = 'Svc::Unsupported("%s"); return {};' % name
        body.append('__attribute__((weak)) %s %s::%s(%s)%s { %s }'
                    % (ret, cls, name, params, const, result))
        count += 1
    body.append('')
    new = '\n'.join(body)
    try:
        if open(out, encoding='utf-8').read() == new:
            return
    except OSError:
        pass
    with open(out, 'w', encoding='utf-8') as f:
        f.write(new)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else 'CServiceManager')
