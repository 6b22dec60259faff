#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes COUNT requirement lines (JSON Lines) for `velquor design --batch`,
a mix of the five applications on both shapes, for measuring a batch's
memory and time against its length (not a test: times vary).

    bench/batch_lines.py 100000 > /tmp/batch.jsonl
    /usr/bin/time -v taskset -c 0,1 build/release/velquor design --batch /tmp/batch.jsonl --jobs 2 > /dev/null
"""
import json
import sys


def requirement(i):
    step = i % 7
    shape = "ecore" if i % 3 == 0 else "toroid"
    kind = i % 5
    if kind == 0:
        line = dict(app="dcbiased", L1=50 + step * 25, I1=2 + i % 5, Von=12, Voff=5, f=100)
    elif kind == 1:
        line = dict(app="pfcboost", L1=200 + step * 50, I1=1 + i % 3, Vpfc2=210, Vpfc1=400, f=50)
    elif kind == 2:
        line = dict(app="acinductor", L1=1000 + step * 500, I1rms=1 + i % 4, fHz=60, Ta=40)
    elif kind == 3:
        line = dict(app="resonant", L1=20 + step * 10, I1=2 + i % 4, Vpk=100)
    else:
        line = dict(app="ctrlswng", L1=100, I1=5 + i % 5, L2=200 + step * 20, I2=1, Von=12, Voff=5, f=100)
    line["shape"] = shape
    line["id"] = "r%d" % i
    return line


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    out = sys.stdout
    for i in range(count):
        out.write(json.dumps(requirement(i)) + "\n")


if __name__ == "__main__":
    main()
