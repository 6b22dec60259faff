#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""1000 designs through velquor.design_many against `velquor design --batch -`
of the same requirements, in the same build (not a test: times vary).

    PYTHONPATH=build/release/python taskset -c 0,1 python3 bench/python_design_many.py build/release/velquor [COUNT] [JOBS] [RUNS]

Each way is run RUNS times (default 7), the ways taking turns so a load that
comes and goes falls on all of them alike; the median and the fastest run
are shown. On a shared machine, pin the process to as many processors as
JOBS (taskset) so the batch and the module run on the same ones.
"""
import json
import statistics
import subprocess
import sys
import time

import velquor


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    requirements = [dict(app="dcbiased", L1=50 + (i % 7) * 25, I1=2 + (i % 5), Von=12, Voff=5, f=100)
                    for i in range(count)]
    lines = "".join(json.dumps(r) + "\n" for r in requirements)

    # Every kept row of each requirement, then the first kept row only
    # (--best): the second shows the cost of the designs themselves, the
    # first adds that of making Python values of every row (about 36 kB of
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

        ways = [("velquor design --batch -", batch), ("  and json.loads of its lines", batch_read),
                ("velquor.design_many", many)]
        times = {name: [] for name, _ in ways}
        for _ in range(runs):
            for name, run in ways:
                times[name].append(timed(run))
        for name, _ in ways:
            label = name + (" (best)" if best else "")
            print(f"{label:36s} {count} designs, {jobs} threads: median {statistics.median(times[name]):.3f} s,"
                  f" fastest {min(times[name]):.3f} s")


def timed(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


if __name__ == "__main__":
    main()
