#!/usr/bin/env python3
"""Writes the default ("not supported") definition of every boundary operation.

Reads the declarations between the operation markers of a boundary header
(ServiceManager.h for CServiceManager, CommonUtil.h for CCommonUtil) and emits
one weak definition per declaration. A module of the simulated service
that defines the same operation replaces the default at link time, so adding
an operation never means editing a shared list. An operation that answers a
code answers 4 ("Function not supported."); one that returns a value
declares beside it, with "@none", the value meaning "none / not available".

With --probes it writes, for tests, a call of every code-returning
operation with default arguments, reachable by the operation's name.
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
    """Declarations with the comment on their line ("@value", "@none")."""
    stmt, note = '', ''
    for raw in lines:
        line = raw.split('//', 1)
        code = line[0].strip()
        if not code:
            continue
        if len(line) > 1:
            note += ' ' + line[1].strip()
        stmt += ' ' + code
        if code.endswith(';'):
            yield stmt.strip(), note.strip()
            stmt, note = '', ''


DECL = re.compile(r'^(?P<ret>.+?)\s*\b(?P<name>[A-Za-z_]\w*)\s*\((?P<params>.*)\)\s*(?P<const>const)?\s*;$')


def declarations(header):
    text = open(header, encoding='utf-8').read()
    m = re.search(r'//\s*@operations-begin(.*?)//\s*@operations-end', text, re.S)
    if not m:
        sys.exit('no operation markers in ' + header)
    for stmt, note in statements(m.group(1).splitlines()):
        d = DECL.match(stmt)
        if not d:
            sys.exit('cannot read declaration: ' + stmt)
        ret, name = d.group('ret').strip(), d.group('name')
        # Attributes belong to the declaration, not to the type the
        # definition repeats.
        ret = re.sub(r'\[\[[^\]]*\]\]\s*', '', ret).strip()
        if ret.startswith('virtual'):
            sys.exit('operations are not virtual: ' + stmt)
        if ret.startswith('static '):
            ret = ret[len('static '):].strip()
        ret = re.sub(r'\[\[[^\]]*\]\]\s*', '', ret).strip()
        params = [strip_default(p) for p in split_top(d.group('params'))]
        yield ret, name, params, d.group('const'), note, stmt


def none_value(note):
    m = re.search(r'@none\s+(.*?)\s*$', note)
    return m.group(1) if m else None


def write_if_changed(out, new):
    try:
        if open(out, encoding='utf-8').read() == new:
            return
    except OSError:
        pass
    with open(out, 'w', encoding='utf-8') as f:
        f.write(new)


def main(header, out, cls):
    body = [
        '// Generated from %s; do not edit.' % header.split('/')[-1],
        '#include "%s"' % header.split('/')[-1],
        '#include "core/Unsupported.h"',
        '',
        '#include <climits>',
        '',
    ]
    for ret, name, params, const, note, stmt in declarations(header):
        code = ret == 'int' and '@value' not in note and cls == 'CServiceManager'
        none = none_value(note)
        if ret == 'void':
            result = 'Svc::Unsupported("%s");' % name
        elif code:
            result = 'return Svc::Unsupported("%s");' % name
        elif none is None:
            sys.exit('a value operation declares the value meaning "none" (@none): ' + stmt)
        else:
            result = 'Svc::Unsupported("%s"); return %s;' % (name, none)
        body.append('__attribute__((weak)) %s %s::%s(%s)%s { %s }'
                    % (ret, cls, name, ', '.join(params), ' const' if const else '', result))
    body.append('')
    write_if_changed(out, '\n'.join(body))


def param_type(param):
    """The type of a declared parameter, without its name."""
    m = re.match(r'^(.*?[\s\*&>])\s*([A-Za-z_]\w*)$', param.strip())
    return (m.group(1) if m else param).strip()


def probes(header, out):
    """Calls of every code-returning operation with default arguments, for
    tests that must reach each operation by name (the rights test). The
    operation's first integer argument carries the probe's key."""
    body = [
        '// Generated from %s; do not edit.' % header.split('/')[-1],
        '#include "%s"' % header.split('/')[-1],
        '#include "operation_probes.h"',
        '',
        '#include <type_traits>',
        '',
        'namespace {',
        'template <class T> T ProbeArg(long long nKey, bool& bKeyUsed)',
        '{',
        '    T value{};',
        '    if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value) {',
        '        if (!bKeyUsed) {',
        '            value = static_cast<T>(nKey);',
        '            bKeyUsed = true;',
        '        }',
        '    }',
        '    return value;',
        '}',
        'template <> const char* ProbeArg<const char*>(long long, bool&) { return ""; }',
        '} // namespace',
        '',
        'const std::vector<OperationProbe>& OperationProbes()',
        '{',
        '    static const std::vector<OperationProbe> s = {',
    ]
    for ret, name, params, const, note, stmt in declarations(header):
        if ret != 'int' or '@value' in note:
            continue
        lines = ['bool used = false;'] if params else ['(void)nKey;']
        args = []
        for i, p in enumerate(params):
            lines.append('auto a%d = ProbeArg<std::decay_t<%s>>(nKey, used);' % (i, param_type(p)))
            args.append('a%d' % i)
        lines.append('return CServiceManager::GetInstance()->%s(%s);' % (name, ', '.join(args)))
        body.append('        {"%s", [](long long nKey) { %s }},' % (name, ' '.join(lines)))
    body += ['    };', '    return s;', '}', '']
    write_if_changed(out, '\n'.join(body))


if __name__ == '__main__':
    if len(sys.argv) > 1 and sys.argv[1] == '--probes':
        probes(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else 'CServiceManager')
