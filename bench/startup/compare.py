#!/usr/bin/env python3
"""Start-up of the main window against a bare Qt window, interleaved in one run.

usage: compare.py ROUNDS [OUT.json]     (environment: DISPLAY, an X server with DAMAGE;
                                        FIRSTPAINT, BAREWINDOW, PROGRAM: the three programs)

Each round starts both programs once, one after the other, the order swapped every round
(round 0 warms the caches and is dropped). `firstpaint` times each from launch to its first
mapped top-level window and to the first pixels drawn on it (the first paint), takes the CPU
time the program had used at those moments, and its resident memory 1 s after the map.
Printed: the median and range of each figure for each program, the median of the per-round
ratios main/bare (the two ran seconds apart, so a busy machine weighs on both alike), and the
load average before and after.
"""
import json, os, statistics, subprocess, sys

FIRSTPAINT = os.environ["FIRSTPAINT"]
PROGRAMS = [("bare Qt window", [os.environ["BAREWINDOW"]]),
            ("main window", [os.environ["PROGRAM"]])]


def run_one(cmd):
    r = subprocess.run([FIRSTPAINT, "-s", "1.0", "-t", "30", "--"] + cmd, capture_output=True, text=True)
    f = r.stdout.split()
    return {f[i]: float(f[i + 1]) for i in range(0, len(f) - 1, 2)}


def load():
    return open("/proc/loadavg").read().split()[:3]


def main():
    rounds = int(sys.argv[1])
    out = sys.argv[2] if len(sys.argv) > 2 else None
    before = load()
    results = {name: [] for name, _ in PROGRAMS}
    for r in range(rounds + 1):
        order = PROGRAMS if r % 2 == 0 else PROGRAMS[::-1]
        for name, cmd in order:
            d = run_one(cmd)
            if r > 0:
                results[name].append(d)
            print(f"round {r:2d} {name:15s} map {d.get('map', -1) * 1000:7.1f} ms  paint {d.get('paint', -1) * 1000:7.1f} ms  "
                  f"cpu to paint {d.get('cpu_paint', -1) * 1000:7.1f} ms  rss {d.get('rss_kib', 0) / 1024:5.1f} MiB", flush=True)
    after = load()

    bare, main_ = results[PROGRAMS[0][0]], results[PROGRAMS[1][0]]

    def med(rows, key, scale):
        v = [x[key] * scale for x in rows if x.get(key, -1) > 0]
        return (statistics.median(v), min(v), max(v)) if v else (float("nan"),) * 3

    def ratio(key):
        v = [a[key] / b[key] for a, b in zip(main_, bare) if a.get(key, -1) > 0 and b.get(key, -1) > 0]
        return statistics.median(v) if v else float("nan")

    print()
    print(f"{rounds} rounds, load average before {' '.join(before)}, after {' '.join(after)}")
    print(f"{'':26s} {'bare Qt window':>26s} {'main window':>26s} {'main/bare':>10s}")
    rows = [("map (ms)", "map", 1000), ("first paint (ms)", "paint", 1000),
            ("CPU to first paint (ms)", "cpu_paint", 1000), ("resident 1 s after (MiB)", "rss_kib", 1 / 1024)]
    summary = {}
    for label, key, scale in rows:
        b, m = med(bare, key, scale), med(main_, key, scale)
        q = ratio(key)
        summary[key] = {"bare": b[0], "main": m[0], "ratio": q}
        print(f"{label:26s} {b[0]:8.1f} [{b[1]:6.1f}-{b[2]:6.1f}] {m[0]:8.1f} [{m[1]:6.1f}-{m[2]:6.1f}] {q:10.3f}")
    if out:
        json.dump({"rounds": results, "summary": summary, "load_before": before, "load_after": after},
                  open(out, "w"), indent=1)


main()
