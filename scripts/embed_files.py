#!/usr/bin/env python3
"""Writes a C++ source that holds files as byte arrays, for the core to write out at run time.

    embed_files.py OUT.cpp HEADER FUNCTION NAME=PATH...

FUNCTION() returns a std::span<const EmbeddedFile> of {name, bytes} in the order given; HEADER is
the include that declares it.
"""
import sys


def main():
    out, header, function = sys.argv[1:4]
    files = [arg.split('=', 1) for arg in sys.argv[4:]]
    lines = ['// Made by scripts/embed_files.py; do not edit.', f'#include "{header}"', '',
             'namespace talvero {', '', 'namespace {']
    for k, (name, path) in enumerate(files):
        data = open(path, 'rb').read()
        lines.append(f'const unsigned char kFile{k}[] = {{')
        for at in range(0, len(data), 24):
            lines.append('    ' + ','.join(str(b) for b in data[at:at + 24]) + ',')
        lines.append('};')
    lines += ['}  // namespace', '', f'std::span<const EmbeddedFile> {function}() {{',
              '    static const EmbeddedFile files[] = {']
    for k, (name, path) in enumerate(files):
        lines.append(f'        {{"{name}", {{reinterpret_cast<const char*>(kFile{k}), sizeof kFile{k}}}}},')
    lines += ['    };', '    return files;', '}', '', '}  // namespace talvero', '']
    text = '\n'.join(lines)
    try:
        if open(out).read() == text:
            return
    except OSError:
        pass
    with open(out, 'w') as f:
        f.write(text)


if __name__ == '__main__':
    main()
