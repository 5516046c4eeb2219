#!/usr/bin/env python3
"""The main job as processes: the batch run of the sample into plain text scripts and into a
VORNAK exchange file beside the load alone, in interleaved rounds, so that every case shares
the machine's load of its round. With --before, the VORNAK run of an earlier build is timed in
the same rounds. Prints the medians and ranges of wall and processor (user + system) seconds
and each case's median over the load's, and over the earlier build's for the VORNAK run.

    bench/batch/main_job_rounds.py build/bench/bin/kavro [--before OLD/bin/kavro] [--rounds 60]
"""
import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

PROJECT = "examples/insurance/Insurance.xml"


def run(command, env):
    """Wall and processor seconds of the command, which must succeed."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.dup2(devnull, 2)
        os.execve(command[0], command, env)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kavro")
    parser.add_argument("--before", help="an earlier build's kavro, for the VORNAK run")
    parser.add_argument("--rounds", type=int, default=60)
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="kavro-main-job-")
    env = dict(os.environ, XDG_CONFIG_HOME=f"{scratch}/config", XDG_DOCUMENTS_DIR=f"{scratch}/Documents")

    def job(kavro, *extra):
        return [os.path.abspath(kavro), "-p", PROJECT, *extra, "-q"]

    cases = {
        "load": job(args.kavro),
        "plain_text": job(args.kavro, "-g", "-c", "PLAINTEXT", "-s", f"{scratch}/scripts"),
        "vornak": job(args.kavro, "-g", "-c", "VORNAK_XML", "-s", f"{scratch}/vornak/Insurance.xml"),
    }
    if args.before:
        cases["vornak_before"] = job(args.before, "-g", "-c", "VORNAK_XML", "-s", f"{scratch}/old/Insurance.xml")
    times = {name: ([], []) for name in cases}
    try:
        for name, command in cases.items():  # one run each to warm the caches
            run(command, env)
        order = list(cases.items())
        for _ in range(args.rounds):
            # Each round in the other order, so that no case always follows the same one.
            order.reverse()
            for name, command in order:
                wall, cpu = run(command, env)
                times[name][0].append(wall)
                times[name][1].append(cpu)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    print(f"load average {' '.join(f'{v:.2f}' for v in os.getloadavg())}, {args.rounds} rounds")
    for name, (walls, cpus) in times.items():
        print(f"{name:14} wall {statistics.median(walls):.3f} s ({min(walls):.3f}-{max(walls):.3f})"
              f"  cpu {statistics.median(cpus):.3f} s ({min(cpus):.3f}-{max(cpus):.3f})")

    def ratio(work, anchor):
        wall = statistics.median(times[work][0]) / statistics.median(times[anchor][0])
        cpu = statistics.median(times[work][1]) / statistics.median(times[anchor][1])
        print(f"{work} / {anchor}: wall x{wall:.2f}  cpu x{cpu:.2f}")

    ratio("plain_text", "load")
    ratio("vornak", "load")
    if args.before:
        ratio("vornak", "vornak_before")


if __name__ == "__main__":
    main()
