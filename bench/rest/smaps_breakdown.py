#!/usr/bin/env python3
"""Where the memory of Lumenvault's process tree goes beside the bare WebKitGTK host: both run one
after the other under one private Xvfb (as in rest_bench.py), and after the settling time every
mapping of every process (/proc/<pid>/smaps) is grouped by process and by what it maps: each mapped
file, the font and ICU files as classes of their own, and anonymous memory split into the heap,
read-write regions, executable (compiled code) regions and shared memory. Prints PSS and private memory per
group, the two trees side by side, largest difference first; asserts nothing.

    bench/rest/smaps_breakdown.py [--settle 12] [--pages] [--top 40] [--json out.json]

With --pages, Lumenvault's tree is read again after every page was opened through WebDriver.
"""
import argparse
import json
import os
import re
import struct
import sys
import tempfile
import time
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import rest_bench  # noqa: E402  (the benchmark's display, environment and process helpers)

FIELDS = ("Rss", "Pss", "Private_Clean", "Private_Dirty", "Swap")
MAPPING_HEADER = re.compile(r"^([0-9a-f]+-[0-9a-f]+) (\S{4}) \S+ \S+ \S+\s*(.*)$")
PFN_MASK = (1 << 55) - 1


def mapping_group(permissions: str, path: str) -> str:
    """The group a mapping counts in: one per mapped file, a few for anonymous memory."""
    path = path.removesuffix(" (deleted)")
    if not path:
        if "x" in permissions:
            return "anon: executable (compiled code)"
        if permissions.startswith("---"):
            return "anon: reserved, no access"
        return "anon: read-write"
    if path in ("[heap]", "[stack]"):
        return f"anon: {path}"
    if path.startswith("["):
        return "kernel: " + path
    if path.startswith("/memfd:") or path.startswith("/dev/shm/") or path.startswith("/SYSV"):
        return "shared memory: " + re.sub(r"[0-9]+", "N", path)
    if path.startswith("/dev/"):
        return "device: " + path
    return path


def file_class(group: str) -> str:
    """A coarser class for a mapped file: what kind of thing maps it."""
    if not group.startswith("/"):
        return group.split(":")[0]
    name = os.path.basename(group)
    if re.search(r"\.(ttf|otf|ttc|pfb|woff2?)$", name) or "/fonts/" in group:
        return "file: fonts"
    if "icudt" in name or "libicudata" in name:
        return "file: ICU data"
    if "fontconfig" in group and name.endswith("cache-8"):
        return "file: fontconfig cache"
    if re.search(r"\.so(\.[0-9.]+)?$", name):
        return "file: shared libraries"
    if group.endswith("/locale/locale-archive"):
        return "file: locale archive"
    return "file: other"


def resident_frames(pid: int, ranges: dict) -> dict:
    """Mapping group → set of the physical frames of its resident pages (from /proc/<pid>/pagemap,
    which shows frame numbers to root only; empty sets otherwise). The union over a tree counts each
    shared page once, however many processes inside or outside the tree map it."""
    frames: dict = defaultdict(set)
    page = os.sysconf("SC_PAGE_SIZE")
    try:
        pagemap = open(f"/proc/{pid}/pagemap", "rb")
    except OSError:
        return frames
    with pagemap:
        for group, spans in ranges.items():
            for start, end in spans:
                try:
                    pagemap.seek(start // page * 8)
                    entries = pagemap.read((end - start) // page * 8)
                except OSError:
                    continue
                for (entry,) in struct.iter_unpack("<Q", entries):
                    if entry >> 63 and entry & PFN_MASK:
                        frames[group].add(entry & PFN_MASK)
    return frames


def read_smaps(pid: int) -> dict:
    """Mapping group → summed fields in KiB for one process."""
    groups: dict = defaultdict(lambda: dict.fromkeys(FIELDS, 0))
    ranges: dict = defaultdict(list)
    current = None
    try:
        lines = Path(f"/proc/{pid}/smaps").read_text().splitlines()
    except OSError:
        return {}
    for line in lines:
        header = MAPPING_HEADER.match(line)
        if header:
            group = mapping_group(header.group(2), header.group(3).strip())
            current = groups[group]
            ranges[group].append((int(header.group(1).split("-")[0], 16), int(header.group(1).split("-")[1], 16)))
            continue
        key, _, rest = line.partition(":")
        if current is not None and key in FIELDS:
            current[key] += int(rest.split()[0])
    for group, frames in resident_frames(pid, ranges).items():
        groups[group]["frames"] = frames
    return dict(groups)


def process_role(pid: int, root_pid: int) -> str:
    if pid == root_pid:
        return "ui"
    try:
        name = Path(f"/proc/{pid}/exe").resolve().name
    except OSError:
        return "?"
    return {"WebKitWebProcess": "web", "WebKitNetworkProcess": "network"}.get(name, name)


def tree_breakdown(root_pid: int) -> dict:
    """"roles": role → group → summed fields (several processes of one role, such as more web
    processes, are summed; "counts" keeps how many), and "footprint": group → KiB of the distinct
    resident pages across the whole tree, each shared page counted once."""
    roles: dict = {}
    counts: dict = defaultdict(int)
    frames: dict = defaultdict(set)
    for pid in rest_bench.process_tree(root_pid):
        role = process_role(pid, root_pid)
        if role in ("paint_probe", "?"):
            continue
        smaps = read_smaps(pid)
        if not smaps:
            continue
        counts[role] += 1
        into = roles.setdefault(role, {})
        for group, fields in smaps.items():
            frames[group] |= fields.get("frames", set())
            slot = into.setdefault(group, dict.fromkeys(FIELDS, 0))
            for key in FIELDS:
                slot[key] += fields[key]
    page_kib = os.sysconf("SC_PAGE_SIZE") // 1024
    return {"roles": roles, "counts": dict(counts),
            "footprint": {group: len(pages) * page_kib for group, pages in frames.items()}}


def private_kib(fields: dict) -> int:
    return fields["Private_Clean"] + fields["Private_Dirty"]


def summarize(tree: dict, classify) -> dict:
    """(role, class) → fields, classify mapping a group to its class."""
    out: dict = defaultdict(lambda: dict.fromkeys(FIELDS, 0))
    for role, groups in tree["roles"].items():
        for group, fields in groups.items():
            slot = out[(role, classify(group))]
            for key in FIELDS:
                slot[key] += fields[key]
    return out


def print_side_by_side(title: str, ours: dict, bare: dict, top: int):
    print(f"\n== {title} (MiB; PSS and private = Private_Clean + Private_Dirty) ==")
    print(f"{'process':<8} {'group':<72} {'PSS ours':>9} {'bare':>7} {'diff':>7}   {'priv ours':>9} {'bare':>7}")
    keys = set(ours) | set(bare)
    zero = dict.fromkeys(FIELDS, 0)

    def diff(key):
        return ours.get(key, zero)["Pss"] - bare.get(key, zero)["Pss"]

    for key in sorted(keys, key=lambda k: -abs(diff(k)))[:top]:
        a, b = ours.get(key, zero), bare.get(key, zero)
        role, group = key
        label = group if len(group) <= 72 else "…" + group[-71:]
        print(f"{role:<8} {label:<72} {a['Pss'] / 1024:9.1f} {b['Pss'] / 1024:7.1f} {diff(key) / 1024:+7.1f}   "
              f"{private_kib(a) / 1024:9.1f} {private_kib(b) / 1024:7.1f}")
    for role in sorted({k[0] for k in keys}):
        a = sum(v["Pss"] for k, v in ours.items() if k[0] == role)
        b = sum(v["Pss"] for k, v in bare.items() if k[0] == role)
        pa = sum(private_kib(v) for k, v in ours.items() if k[0] == role)
        pb = sum(private_kib(v) for k, v in bare.items() if k[0] == role)
        print(f"{role:<8} {'(all)':<72} {a / 1024:9.1f} {b / 1024:7.1f} {(a - b) / 1024:+7.1f}   "
              f"{pa / 1024:9.1f} {pb / 1024:7.1f}")
    a, b = sum(v["Pss"] for v in ours.values()), sum(v["Pss"] for v in bare.values())
    print(f"{'tree':<8} {'(all)':<72} {a / 1024:9.1f} {b / 1024:7.1f} {(a - b) / 1024:+7.1f}")


def print_footprint(title: str, ours: dict, bare: dict, classify, top: int):
    """The tree's distinct resident pages: what PSS would show on a machine where nothing else
    maps the same libraries."""
    print(f"\n== {title}: distinct resident pages of the tree, shared ones once (MiB) ==")
    sums: dict = defaultdict(lambda: [0, 0])
    for side, tree in ((0, ours), (1, bare)):
        for group, kib in tree["footprint"].items():
            sums[classify(group)][side] += kib
    rows = sorted(sums.items(), key=lambda item: -abs(item[1][0] - item[1][1]))
    print(f"{'group':<81} {'ours':>9} {'bare':>7} {'diff':>7}")
    for group, (a, b) in rows[:top]:
        label = group if len(group) <= 81 else "…" + group[-80:]
        print(f"{label:<81} {a / 1024:9.1f} {b / 1024:7.1f} {(a - b) / 1024:+7.1f}")
    a, b = sum(v[0] for v in sums.values()), sum(v[1] for v in sums.values())
    print(f"{'(all)':<81} {a / 1024:9.1f} {b / 1024:7.1f} {(a - b) / 1024:+7.1f}")


def report(label: str, ours: dict, bare: dict, top: int):
    print(f"\n##### {label}: Lumenvault's processes {ours['counts']}")
    print_side_by_side(f"{label}, by class", summarize(ours, file_class), summarize(bare, file_class), top)
    print_side_by_side(f"{label}, by mapping", summarize(ours, lambda g: g), summarize(bare, lambda g: g), top)
    print_footprint(f"{label}, by class", ours, bare, file_class, top)
    print_footprint(f"{label}, by mapping", ours, bare, lambda g: g, top)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", type=Path, default=rest_bench.ROOT / "build/default/src/app/lumenvault")
    parser.add_argument("--tools", type=Path, default=rest_bench.ROOT / "build/default/bench/rest")
    parser.add_argument("--settle", type=float, default=12.0, help="seconds at rest before the mappings are read")
    parser.add_argument("--pages", action="store_true", help="also read Lumenvault's tree after every page")
    parser.add_argument("--top", type=int, default=40, help="rows per table")
    parser.add_argument("--json", type=Path, help="write the raw breakdowns here")
    args = parser.parse_args()
    tools = rest_bench.build_tools(args.tools)
    print("machine:", rest_bench.machine())
    raw = {}
    with rest_bench.PrivateDisplay() as display, tempfile.TemporaryDirectory(prefix="lv-smaps-") as scratch:
        def env(kind):
            return rest_bench.environment(display.name, Path(scratch) / kind)

        # One program at a time: a window covered by the other's would drop its backing store and
        # paint less through the X server, and its figures would no longer be the ones at rest.
        for key, command in (("bare", [str(tools["bare_web_host"])]), ("rest", [str(args.program)])):
            run = rest_bench.first_paint(tools, command, env(key))
            try:
                time.sleep(args.settle)
                raw[key] = tree_breakdown(run["pid"])
            finally:
                rest_bench.end_group(run["pid"])
        if args.pages:
            raw["pages"] = rest_bench.after_every_page(args.program, env("pages"), args.settle,
                                                       measure=tree_breakdown)["measured"]
    print("load average after the runs:", " ".join(Path("/proc/loadavg").read_text().split()[:3]))
    report("at rest", raw["rest"], raw["bare"], args.top)
    if "pages" in raw:
        report("after every page", raw["pages"], raw["bare"], args.top)
    if args.json:
        args.json.write_text(json.dumps(raw, indent=1))


if __name__ == "__main__":
    main()
