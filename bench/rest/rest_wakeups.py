#!/usr/bin/env python3
"""Wake-ups and CPU time per thread of a program at rest, against the bare WebKitGTK host: each one
starts under a private Xvfb with fresh data folders (as rest_bench.py does), rests, and then every
thread of its process tree is read over a window. A wake-up is counted as a context switch (a
thread that sleeps and wakes again switches once). Reports, never asserts.

    bench/rest/rest_wakeups.py [--program build/default/src/app/lumenvault] [--settle 12] [--window 60]
"""
import argparse
import os
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import rest_bench  # noqa: E402


def thread_counts(root_pid: int) -> dict:
    """(process name, pid, thread name, tid) -> (context switches, CPU nanoseconds)."""
    counts = {}
    for pid in rest_bench.process_tree(root_pid):
        try:
            process = Path(f"/proc/{pid}/comm").read_text().strip()
            tids = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in tids:
            base = Path(f"/proc/{pid}/task/{tid}")
            try:
                name = (base / "comm").read_text().strip()
                status = (base / "status").read_text().splitlines()
                # Time on the CPU in nanoseconds, finer than the clock ticks of /proc/<pid>/stat.
                run_ns = int((base / "schedstat").read_text().split()[0])
            except OSError:
                continue
            switches = sum(int(line.split()[1]) for line in status
                           if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
            counts[(process, pid, name, int(tid))] = (switches, run_ns)
    return counts


def measure(tools: dict, command: list, env: dict, settle_s: float, window_s: float) -> tuple:
    run = rest_bench.first_paint(tools, command, env)
    try:
        time.sleep(settle_s)
        before = thread_counts(run["pid"])
        time.sleep(window_s)
        after = thread_counts(run["pid"])
    finally:
        rest_bench.end_group(run["pid"])
    rows = []
    for key, (switches, run_ns) in after.items():
        was = before.get(key, (0, 0))
        rows.append((key, switches - was[0], run_ns - was[1], key not in before))
    return rows


def report(label: str, rows: list, window_s: float):
    ns_per_s = 1e9
    total_wakes = sum(row[1] for row in rows)
    total_cpu = sum(row[2] for row in rows) / ns_per_s
    print(f"\n{label}: {total_wakes} wake-ups, {total_cpu:.3f} CPU-s over {window_s:.0f} s")
    by_process = {}
    for (process, pid, name, tid), wakes, run_ns, new in sorted(rows, key=lambda r: (r[0][1], -r[1])):
        by_process.setdefault((process, pid), []).append((name, tid, wakes, run_ns, new))
    for (process, pid), threads in by_process.items():
        wakes = sum(t[2] for t in threads)
        cpu = sum(t[3] for t in threads) / ns_per_s
        print(f"  {process} ({pid}): {wakes} wake-ups, {cpu:.3f} CPU-s, {len(threads)} threads")
        for name, tid, thread_wakes, run_ns, new in threads:
            if thread_wakes or run_ns:
                print(f"    {name:<18} {thread_wakes:6d} wake-ups {run_ns / ns_per_s:7.3f} CPU-s"
                      f"{'  (started in the window)' if new else ''}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", type=Path, default=rest_bench.ROOT / "build/default/src/app/lumenvault")
    parser.add_argument("--tools", type=Path, default=rest_bench.ROOT / "build/default/bench/rest")
    parser.add_argument("--settle", type=float, default=12.0, help="seconds after the first paint before counting")
    parser.add_argument("--window", type=float, default=60.0, help="seconds counted")
    parser.add_argument("--skip-bare", action="store_true", help="count the program only")
    args = parser.parse_args()
    tools = rest_bench.build_tools(args.tools)
    print("machine:", rest_bench.machine())
    programs = {"lumenvault": [str(args.program)]}
    if not args.skip_bare:
        programs["bare"] = [str(tools["bare_web_host"])]
    with rest_bench.PrivateDisplay() as display, tempfile.TemporaryDirectory(prefix="lv-rest-wakeups-") as scratch:
        for kind, command in programs.items():
            env = rest_bench.environment(display.name, Path(scratch) / kind)
            report(kind, measure(tools, command, env, args.settle, args.window), args.window)
    print("\nload average after the runs:", " ".join(Path("/proc/loadavg").read_text().split()[:3]))


if __name__ == "__main__":
    main()
