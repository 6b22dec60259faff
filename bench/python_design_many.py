#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""1000 designs through velquor.design_many against `velquor design --batch -`
of the same requirements, in the same build (not a test: times vary).

    PYTHONPATH=build/release/python bench/python_design_many.py build/release/velquor [COUNT] [JOBS]
"""
import json
import subprocess
import sys
import time

import velquor


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    requirements = [dict(app="dcbiased", L1=50 + (i % 7) * 25, I1=2 + (i % 5), Von=12, Voff=5, f=100)
                    for i in range(count)]
    lines = "".join(json.dumps(r) + "\n" for r in requirements)

    # Every kept row of each requirement, then the first kept row only
    # (--best): the second shows the cost of the designs themselves, the
    # first adds that of making Python values of every row (about 50 kB of
    # JSON a requirement).
    for best in (False, True):
        flag = ["--best"] if best else []

        def batch():
            subprocess.run([binary, "design", "--batch", "-", "--jobs", str(jobs), *flag], input=lines,
                           text=True, capture_output=True, check=False)

        def batch_read():
            # What a script reading the command's output has in hand: Python values.
            done = subprocess.run([binary, "design", "--batch", "-", "--jobs", str(jobs), *flag], input=lines,
                                  text=True, capture_output=True, check=False)
            [json.loads(line) for line in done.stdout.splitlines()]

        def many():
            velquor.design_many(requirements, jobs=jobs, best=best)

        for name, run in [("velquor design --batch -", batch), ("  and json.loads of its lines", batch_read),
                          ("velquor.design_many", many)]:
            seconds = min(timed(run) for _ in range(3))
            label = name + (" (best)" if best else "")
            print(f"{label:36s} {count} designs, {jobs} threads: {seconds:.3f} s")


def timed(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


if __name__ == "__main__":
    main()
