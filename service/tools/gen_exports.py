#!/usr/bin/env python3
"""Writes the linker version script of libCorvaneSvc: the library exports
what its public headers mark CORVANE_SVC_EXPORT (classes with their vtables,
type information and thunks, functions, data) and the few names given with
--also, and nothing else. Everything else binds inside the library, so the
loader relocates it without looking a name up.

    gen_exports.py OUTPUT HEADER... [--also NAME]...

A NAME is one function's demangled name, exactly as c++filt writes it
("Svc::Log(int, char const*, int, QString const&)").
"""
import re
import sys

MARK = "CORVANE_SVC_EXPORT"
CLASS = re.compile(r"\b(?:class|struct)\s+" + MARK + r"\s+([A-Za-z_]\w*)")
FUNCTION = re.compile(MARK + r"\s+[^;(]*?\b([A-Za-z_]\w*)\s*\(")
DATA = re.compile(r"\bextern\s+" + MARK + r"\s+[^;(]*?\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*;")
NAMESPACE_OPEN = re.compile(r"^\s*namespace\s+([A-Za-z_]\w*)\s*\{")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def patterns_of(path):
    """The version-script patterns for what one header exports."""
    with open(path, encoding="utf-8") as f:
        lines = strip_comments(f.read()).splitlines()
    found = []
    # Namespaces are opened and closed on lines of their own in this tree
    # ("namespace X {" ... "} // namespace X"); the depth of other braces
    # tells which closing brace ends one.
    scopes = []  # (name, brace depth at which it opened)
    depth = 0
    for line in lines:
        opened = NAMESPACE_OPEN.match(line)
        if opened:
            scopes.append((opened.group(1), depth))
        if "#define" not in line:
            prefix = "".join(name + "::" for name, _ in scopes)
            for m in CLASS.finditer(line):
                name = prefix + m.group(1)
                # Exact names are looked up in a table; each pattern is
                # matched against every symbol of the link, so a class has
                # one, and its thunks only when it can have any.
                found += [name + "::*"] + ['"%s for %s"' % (kind, name) for kind in ("vtable", "typeinfo", "typeinfo name")]
                bases = line[m.end():].split("{")[0]
                if "," in bases:
                    found.append("non-virtual?thunk?to?" + name + "::*")
                if re.search(r"\bvirtual\b", bases):
                    found.append("virtual?thunk?to?" + name + "::*")
            if not CLASS.search(line):
                data = DATA.search(line)
                if data:
                    found.append(prefix + data.group(1))
                else:
                    for m in FUNCTION.finditer(line):
                        found.append(prefix + m.group(1) + "?*")
        depth += line.count("{") - line.count("}")
        while scopes and depth <= scopes[-1][1]:
            scopes.pop()
    return found


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    output = argv[0]
    headers, also = [], []
    args = iter(argv[1:])
    for arg in args:
        if arg == "--also":
            also.append(next(args))
        else:
            headers.append(arg)
    patterns = []
    for header in sorted(headers):
        patterns += patterns_of(header)
    patterns += ['"%s"' % name for name in also]
    if not patterns:
        sys.exit("gen_exports.py: no header marks anything " + MARK)
    text = "{\n  global:\n    extern \"C++\" {\n"
    text += "".join("      " + p + ";\n" for p in sorted(set(patterns)))
    text += "    };\n  local:\n    *;\n};\n"
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
