#!/usr/bin/env python3
"""Writes configuration texts just under the 16 MiB reading limit, one per shape that strains the
reader, from a sound configuration BASE (for instance one written by `dorva-cli new`). Each file is
checked to be what its name claims before the next is written.

    dorva-cli new -o base.qx2
    bench/make_large_configs.py base.qx2 OUTDIR
    /usr/bin/time -v dorva-cli check OUTDIR/empty-lines.qx2   # "Maximum resident set size", "Elapsed"
"""
import os
import sys

LIMIT = (16 << 20) - (64 << 10)


def base_lines(path):
    with open(path, 'rb') as f:
        text = f.read()
    lines = text.replace(b'\r\n', b'\n').split(b'\n')
    assert lines[-1] == b'' and lines[-2] == b'', 'the base must end with an empty line'
    return lines[:-1]


def headers_of(lines):
    return [l for l in lines if l.startswith(b'[')]


def filler(make, size):
    out, total, i = [], size, 0
    while total < LIMIT:
        line = make(i)
        out.append(line)
        total += len(line) + 2
        i += 1
    return out


def shapes(base):
    size = sum(len(l) + 2 for l in base)
    body = base[:-1]  # the last group without its ending empty line
    headers = headers_of(base)
    keys = [l for l in base if l and not l.startswith(b'[')]
    yield 'empty-lines', b'\r\n', base + filler(lambda i: b'', size)
    yield 'empty-lines-lf', b'\n', base + [b''] * (LIMIT - sum(len(l) + 1 for l in base))
    yield 'stacked-headers', b'\r\n', headers + filler(lambda i: b'Relleno%d=x' % i, size) + keys + [b'']
    yield 'one-enormous-group', b'\r\n', body + filler(lambda i: b'k=', size) + [b'']
    yield 'tiny-distinct-keys', b'\r\n', body + filler(lambda i: b'%x=' % i, size) + [b'']
    yield 'stacked-junk-headers', b'\r\n', base + filler(lambda i: b'[%x]' % i, size) + [b'']


def check(name, path, lines, base):
    data = open(path, 'rb').read()
    assert LIMIT - (1 << 10) <= len(data) <= (16 << 20), (name, len(data))
    assert data.count(b'[Version archivo]') == 1, name
    if name.startswith('empty-lines'):
        assert data.count(b'=') == sum(l.count(b'=') for l in base), name
    if name == 'stacked-headers':
        assert all(l.startswith(b'[') for l in lines[:len(headers_of(base))]), name
    if name in ('one-enormous-group', 'tiny-distinct-keys'):
        last_empty = len(lines) - 1
        assert lines[last_empty] == b'' and all(lines[len(base) - 1:last_empty]), name


def main():
    base = base_lines(sys.argv[1])
    out_dir = sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for name, end, lines in shapes(base):
        path = os.path.join(out_dir, name + '.qx2')
        with open(path, 'wb') as f:
            f.write(end.join(lines) + end)
        check(name, path, lines, base)
        print('%-22s %9d bytes %9d lines' % (name, os.path.getsize(path), len(lines)))


if __name__ == '__main__':
    main()
