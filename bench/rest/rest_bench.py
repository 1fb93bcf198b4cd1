#!/usr/bin/env python3
"""Lumenvault at rest beside the smallest WebKitGTK host (bare_web_host.c), in one run under a
private Xvfb with software rendering: first paint, memory of the process tree at rest and after
every page, and idle CPU. Reports the ratios against the goals; asserts nothing.

    bench/rest/rest_bench.py [--program build/default/src/app/lumenvault] [--pairs 6] [--rest-pairs 2]

No League client and no game run: every folder the programs read lies in a fresh scratch folder.
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
PAGES = ["home", "draft", "champions", "meta", "synergy", "arena", "aram", "guide", "history", "collection",
         "profile", "overlay", "settings"]
ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf"
GOALS = {"first paint": 1.15, "PSS at rest": 1.2, "PSS after every page": 1.35}
IDLE_CPU_GOAL_PERCENT = 0.3
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def build_tools(out: Path) -> dict:
    """Compiles the bare host and the paint probe with the system's compiler and pkg-config."""
    out.mkdir(parents=True, exist_ok=True)
    tools = {}
    for name, packages in (("bare_web_host", "webkit2gtk-4.1 gtk+-3.0"), ("paint_probe", "x11 xdamage")):
        source, binary = HERE / f"{name}.c", out / name
        if not binary.exists() or binary.stat().st_mtime < source.stat().st_mtime:
            flags = subprocess.run(["pkg-config", "--cflags", "--libs", *packages.split()], check=True,
                                   capture_output=True, text=True).stdout.split()
            subprocess.run(["cc", "-O2", "-Wall", "-Wextra", "-o", str(binary), str(source), *flags], check=True)
        tools[name] = binary
    return tools


class PrivateDisplay:
    def __enter__(self):
        read, write = os.pipe()
        # -noreset: after a program ends, a reset could recreate a socket file that a namespaced test's
        # server removed, and Xvfb would then never read the next program's connection.
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24",
                                        "-nolisten", "tcp", "-noreset"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.name = ":" + pipe.readline().strip()
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def environment(display: str, scratch: Path) -> dict:
    env = dict(os.environ)
    for sub in ("local", "run", "tmp", "home", "config", "cache", "data", "wine"):
        (scratch / sub).mkdir(mode=0o700, parents=True, exist_ok=True)
    env.update(LOCALAPPDATA=str(scratch / "local"), XDG_RUNTIME_DIR=str(scratch / "run"), TMPDIR=str(scratch / "tmp"),
               HOME=str(scratch / "home"), XDG_CONFIG_HOME=str(scratch / "config"),
               XDG_CACHE_HOME=str(scratch / "cache"), XDG_DATA_HOME=str(scratch / "data"),
               WINEPREFIX=str(scratch / "wine"), DISPLAY=display, WEBKIT_DISABLE_DMABUF_RENDERER="1",
               LIBGL_ALWAYS_SOFTWARE="1")
    for name in ("WAYLAND_DISPLAY", "LUMENVAULT_RELEASE_SMOKE", "LUMENVAULT_NATIVE_HUD_FORCE"):
        env.pop(name, None)
    return env


# --- the process tree -------------------------------------------------------------------------

def process_tree(root_pid: int) -> list:
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            stat = Path(f"/proc/{entry}/stat").read_text()
        except OSError:
            continue
        parent = int(stat[stat.rindex(")") + 2:].split()[1])
        children.setdefault(parent, []).append(int(entry))
    tree, pending = [], [root_pid]
    while pending:
        pid = pending.pop()
        tree.append(pid)
        pending.extend(children.get(pid, []))
    return tree


def tree_cpu_seconds(root_pid: int) -> float:
    ticks = 0
    for pid in process_tree(root_pid):
        try:
            stat = Path(f"/proc/{pid}/stat").read_text()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        ticks += int(fields[11]) + int(fields[12])  # utime, stime
    return ticks / CLOCK_TICKS


def tree_memory_mib(root_pid: int) -> tuple:
    """PSS, RSS and private (anonymous and shared-memory) PSS summed over the tree, from smaps_rollup.
    The last leaves out file pages, whose PSS shrinks when other programs on the machine map the
    same libraries, so it compares the two programs even on a busy machine."""
    pss = rss = private = 0
    for pid in process_tree(root_pid):
        try:
            lines = Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()
        except OSError:
            continue
        for line in lines:
            key, _, rest = line.partition(":")
            if key == "Pss":
                pss += int(rest.split()[0])
            elif key == "Rss":
                rss += int(rest.split()[0])
            elif key in ("Pss_Anon", "Pss_Shmem"):
                private += int(rest.split()[0])
    return pss / 1024, rss / 1024, private / 1024


def end_group(pid: int):
    try:
        os.killpg(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    for _ in range(100):
        if not Path(f"/proc/{pid}").exists():
            return
        time.sleep(0.1)
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


# --- measurements -----------------------------------------------------------------------------

def first_paint(tools: dict, command: list, env: dict) -> dict:
    """Starts the program through the paint probe; answers wall time and the tree's CPU time until
    its window first showed painted content, with the program still running."""
    probe = subprocess.run([str(tools["paint_probe"]), "--keep", *command], env=env, capture_output=True, text=True,
                           timeout=300)
    values = dict(line.split(" ", 1) for line in probe.stdout.splitlines() if " " in line)
    if probe.returncode != 0 or "pid" not in values:
        raise RuntimeError(f"{command[0]} showed nothing: {probe.stderr.strip()}")
    pid = int(values["pid"])
    return {"pid": pid, "paint_ms": float(values["first_paint_ms"]), "paint_cpu_s": tree_cpu_seconds(pid)}


def rest_figures(tools: dict, command: list, env: dict, settle_s: float, idle_s: float) -> dict:
    run = first_paint(tools, command, env)
    try:
        time.sleep(settle_s)
        run["pss"], run["rss"], run["private"] = tree_memory_mib(run["pid"])
        before = tree_cpu_seconds(run["pid"])
        started = time.monotonic()
        time.sleep(idle_s)
        run["idle_cpu_percent"] = 100 * (tree_cpu_seconds(run["pid"]) - before) / (time.monotonic() - started)
    finally:
        end_group(run["pid"])
    return run


def webdriver(port: int, method: str, path: str, body=None):
    data = None if body is None else json.dumps(body).encode()
    request = urllib.request.Request(f"http://127.0.0.1:{port}{path}", data=data, method=method,
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=300) as answer:
        return json.load(answer)["value"]


def eventually(check, limit_s: float):
    deadline = time.monotonic() + limit_s
    while time.monotonic() < deadline:
        try:
            value = check()
            if value:
                return value
        except OSError:
            pass
        time.sleep(0.25)
    return None


def after_every_page(program: Path, env: dict, settle_s: float, measure=None) -> dict:
    """Opens every page of the main window through WebKitGTK's WebDriver, waits, and measures the
    program's tree (and answers measure(pid of the program) as "measured" too, when given)."""
    port = int(subprocess.run([sys.executable, "-c", "import socket; s=socket.socket(); s.bind(('127.0.0.1',0));"
                               "print(s.getsockname()[1])"], capture_output=True, text=True).stdout)
    driver = subprocess.Popen(["WebKitWebDriver", f"--port={port}"], env=env, start_new_session=True,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        eventually(lambda: webdriver(port, "GET", "/status")["ready"], 30)
        options = {"binary": str(program), "args": ["--automation"]}
        session = webdriver(port, "POST", "/session",
                            {"capabilities": {"alwaysMatch": {"webkitgtk:browserOptions": options}}})["sessionId"]
        base = f"/session/{session}"
        opened = []
        for page in PAGES:
            selector = f"button.lv-rail-item[data-page={page}]"
            element = eventually(lambda: webdriver(port, "POST", f"{base}/elements",
                                                   {"using": "css selector", "value": selector}), 120)
            if not element:
                continue
            webdriver(port, "POST", f"{base}/element/{element[0][ELEMENT_KEY]}/click", {})
            current = "button.lv-rail-item[aria-current=page]"
            if eventually(lambda: any(webdriver(port, "GET", f"{base}/element/{e[ELEMENT_KEY]}/attribute/data-page")
                                      == page for e in webdriver(port, "POST", f"{base}/elements",
                                                                 {"using": "css selector", "value": current})), 30):
                opened.append(page)
            time.sleep(1)
        time.sleep(settle_s)
        program_pid = next(pid for pid in process_tree(driver.pid)
                           if Path(f"/proc/{pid}/exe").resolve() == program.resolve())
        pss, rss, private = tree_memory_mib(program_pid)
        measured = measure(program_pid) if measure else None
        try:
            webdriver(port, "DELETE", base)
        except OSError:
            pass  # the driver ends the program with the session either way
        return {"pages": len(opened), "pss": pss, "rss": rss, "private": private, "measured": measured}
    finally:
        end_group(driver.pid)


# --- report -----------------------------------------------------------------------------------

def machine() -> str:
    model = next((line.split(":", 1)[1].strip() for line in Path("/proc/cpuinfo").read_text().splitlines()
                  if line.startswith("model name")), "unknown CPU")
    load = " ".join(Path("/proc/loadavg").read_text().split()[:3])
    return f"{os.cpu_count()} cores, {model}; load average {load}"


def ratio_line(name: str, ours: float, bare: float, unit: str, goal=None) -> str:
    ratio = ours / bare if bare else float("nan")
    verdict = "" if goal is None else (" goal <= %.2fx: %s" % (goal, "met" if ratio <= goal else "NOT met"))
    return f"{name:<28} {ours:9.1f} {unit:<6} bare {bare:9.1f} {unit:<6} ratio {ratio:5.2f}x{verdict}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", type=Path, default=ROOT / "build/default/src/app/lumenvault")
    parser.add_argument("--tools", type=Path, default=ROOT / "build/default/bench/rest",
                        help="where the bare host and the paint probe are built")
    parser.add_argument("--pairs", type=int, default=6, help="first-paint pairs (median)")
    parser.add_argument("--rest-pairs", type=int, default=2, help="memory and idle-CPU pairs (median)")
    parser.add_argument("--settle", type=float, default=12.0, help="seconds at rest before memory is read")
    parser.add_argument("--idle", type=float, default=20.0, help="seconds of idle CPU")
    parser.add_argument("--skip-pages", action="store_true", help="leave out the WebDriver visit of every page")
    args = parser.parse_args()
    if not args.program.exists():
        sys.exit(f"{args.program} is missing: build it first (scripts/build default)")
    tools = build_tools(args.tools)
    print("machine:", machine())
    programs = {"bare": [str(tools["bare_web_host"])], "lumenvault": [str(args.program)]}
    paints = {"bare": [], "lumenvault": []}
    rests = {"bare": [], "lumenvault": []}
    with PrivateDisplay() as display, tempfile.TemporaryDirectory(prefix="lv-rest-bench-") as scratch_root:
        def fresh_env(kind: str, run: int) -> dict:
            return environment(display.name, Path(scratch_root) / f"{kind}-{run}")

        run = 0
        for pair in range(args.pairs):
            # Pairs interleaved, each pair in turn led by the other program.
            for kind in (("bare", "lumenvault") if pair % 2 == 0 else ("lumenvault", "bare")):
                run += 1
                figures = first_paint(tools, programs[kind], fresh_env(kind, run))
                end_group(figures["pid"])
                paints[kind].append(figures)
        for pair in range(args.rest_pairs):
            for kind in (("bare", "lumenvault") if pair % 2 == 0 else ("lumenvault", "bare")):
                run += 1
                rests[kind].append(rest_figures(tools, programs[kind], fresh_env(kind, run), args.settle, args.idle))
        pages = None if args.skip_pages else after_every_page(args.program, fresh_env("pages", 0), args.settle)
        print("load average after the runs:", " ".join(Path("/proc/loadavg").read_text().split()[:3]))

    def median(kind: str, key: str, table) -> float:
        return statistics.median(run[key] for run in table[kind])

    print(f"\nfirst paint: median of {args.pairs} interleaved pairs; memory and idle CPU: median of "
          f"{args.rest_pairs} pairs, {args.settle:.0f} s after the first paint, idle over {args.idle:.0f} s")
    print(ratio_line("first paint (wall)", median("lumenvault", "paint_ms", paints), median("bare", "paint_ms", paints),
                     "ms", GOALS["first paint"]))
    print(ratio_line("first paint (tree CPU)", 1000 * median("lumenvault", "paint_cpu_s", paints),
                     1000 * median("bare", "paint_cpu_s", paints), "ms"))
    bare_pss = median("bare", "pss", rests)
    print(ratio_line("PSS at rest", median("lumenvault", "pss", rests), bare_pss, "MiB", GOALS["PSS at rest"]))
    print(ratio_line("RSS at rest", median("lumenvault", "rss", rests), median("bare", "rss", rests), "MiB"))
    bare_private = median("bare", "private", rests)
    print(ratio_line("private PSS at rest", median("lumenvault", "private", rests), bare_private, "MiB"))
    if pages:
        print(ratio_line(f"PSS after {pages['pages']} pages", pages["pss"], bare_pss, "MiB",
                         GOALS["PSS after every page"]))
        print(ratio_line(f"RSS after {pages['pages']} pages", pages["rss"], median("bare", "rss", rests), "MiB"))
        print(ratio_line(f"private PSS after {pages['pages']} pages", pages["private"], bare_private, "MiB"))
    idle = median("lumenvault", "idle_cpu_percent", rests)
    print(f"{'idle CPU':<28} {idle:9.2f} %      bare {median('bare', 'idle_cpu_percent', rests):9.2f} %      "
          f"goal <= {IDLE_CPU_GOAL_PERCENT} % of a core: {'met' if idle <= IDLE_CPU_GOAL_PERCENT else 'NOT met'}")


if __name__ == "__main__":
    main()
