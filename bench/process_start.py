#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Process start-up of the program (not a test: times vary): `velquor
--version` and the README's design as whole processes, against the same
commands of a build without Qt, and the desktop program's start to its
first painted main window (VELQUOR_QUIT_WHEN_SHOWN, offscreen), against
another build's when one is given. The programs run in turns, so a load
that comes and goes on the machine falls on each alike; the figures are
medians of wall time.

    bench/process_start.py PROGRAM QT_FREE_PROGRAM [OTHER_DESKTOP_PROGRAM] [--runs N] [--cpu K]

`make bench-start` builds both and runs it: bench/process_start.py
build/release/velquor build/release-noqt/velquor. OTHER_DESKTOP_PROGRAM is
another build's program, e.g. one from before a change, started in turns
with PROGRAM.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

DESIGN = ["design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100"]


def timed(argv, env):
    start = time.perf_counter()
    try:
        # A desktop program without the start-up hook would wait for its user.
        done = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False,
                              timeout=60)
    except subprocess.TimeoutExpired:
        sys.exit("process_start: %s did not end within 60 s (a desktop program without the start-up hook?)"
                 % " ".join(argv))
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("process_start: %s exited with %d" % (" ".join(argv), done.returncode))
    return elapsed


def race(label, commands, runs, env):
    """Runs the commands in turns, `runs` times each; prints each median."""
    times = [[] for _ in commands]
    for _ in range(runs):
        for k, argv in enumerate(commands):
            times[k].append(timed(argv, env))
    medians = [statistics.median(t) * 1e3 for t in times]
    return label, medians


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("qt_free")
    parser.add_argument("other", nargs="?")
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("--cpu", type=int)
    args = parser.parse_args()
    if args.cpu is not None:
        os.sched_setaffinity(0, {args.cpu})
    home = tempfile.mkdtemp(prefix="velquor-start-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"))
    program, qt_free = os.path.abspath(args.program), os.path.abspath(args.qt_free)

    print("%-28s %10s %10s %7s" % ("process", "program ms", "Qt-free ms", "ratio"))
    for label, tail in (("velquor --version", ["--version"]), ("velquor design (README)", DESIGN)):
        _, (mine, reference) = race(label, [[program] + tail, [qt_free] + tail], args.runs, env)
        print("%-28s %10.2f %10.2f %7.2f" % (label, mine, reference, mine / reference))

    desktop = dict(env, QT_QPA_PLATFORM="offscreen", VELQUOR_QUIT_WHEN_SHOWN="1")
    commands = [[program]] + ([[os.path.abspath(args.other)]] if args.other else [])
    _, medians = race("desktop", commands, max(10, args.runs // 2), desktop)
    print("%-28s %10.2f" % ("desktop to main window", medians[0]), end="")
    if args.other:
        print("   other build %.2f ms, ratio %.2f" % (medians[1], medians[0] / medians[1]), end="")
    print()


if __name__ == "__main__":
    main()
