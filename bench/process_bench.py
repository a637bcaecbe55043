#!/usr/bin/env python3
"""Whole-process measurements of numchart next to their floors.

Usage: process_bench.py BUILD_DIR OUT_JSON [--quick]

Each pair runs alternately, so both sides see the same machine; the medians
go to OUT_JSON. Start-up to first paint is watched from outside by
first_paint_probe on a private Xvfb server; peak resident memory is the
child's ru_maxrss from wait4.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

NOW = "2024-06-01 12:34:56"


def run_timed(argv, cwd, env=None):
    """Wall time in ms and peak RSS in KiB of one process."""
    with tempfile.TemporaryFile() as err:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(proc.pid, 0)
        elapsed = (time.perf_counter() - start) * 1e3
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            err.seek(0)
            raise RuntimeError(f"{argv[0]} failed ({proc.returncode}): {err.read().decode(errors='replace')}")
    return elapsed, usage.ru_maxrss


def alternate(pairs, rounds):
    """Runs each named command once per round, in turn; lists of results."""
    results = {name: [] for name in pairs}
    for _ in range(rounds):
        for name, fn in pairs.items():
            results[name].append(fn())
    return results


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def probe_window(probe, program, env, cwd):
    out = subprocess.run([probe, "400", program], env=env, cwd=cwd, capture_output=True, text=True, check=True)
    values = dict(line.split() for line in out.stdout.splitlines())
    return float(values["first_paint_ms"]), int(values["peak_rss_kib"])


def first_chart(probe, env, cwd):
    out = subprocess.run([probe], env=env, cwd=cwd, capture_output=True, text=True, check=True)
    values = {"first_ms": [], "second_ms": [], "later_ms": []}
    for line in out.stdout.splitlines():
        key, value = line.split()
        values[key].append(float(value))
    return values["first_ms"][0], values["second_ms"][0], statistics.median(values["later_ms"])


def write_dates(path, n):
    with open(path, "w") as f:
        for i in range(n):
            f.write(f"{1 + (i * 7) % 28} {1 + (i * 5) % 12} {1900 + (i * 37) % 150}\n")


def main():
    build, out_json = os.path.abspath(sys.argv[1]), sys.argv[2]
    quick = "--quick" in sys.argv
    rounds = 3 if quick else 15
    render = os.path.join(build, "src", "numchart-render")
    numchart = os.path.join(build, "src", "numchart")
    minimal_png = os.path.join(build, "bench", "minimal_png")
    minimal_window = os.path.join(build, "bench", "minimal_window")
    paint_probe = os.path.join(build, "bench", "first_paint_probe")
    chart_probe = os.path.join(build, "bench", "first_chart_probe")
    work = tempfile.mkdtemp(prefix="numchart-bench-")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.setdefault("XDG_RUNTIME_DIR", work)
    result = {}
    try:
        # One numchart-render invocation to PNG against the minimal program.
        png = alternate({
            "render": lambda: run_timed([render, "29", "12", "1975", "--now", NOW, "-o", "chart.png"], work, env)[0],
            "floor": lambda: run_timed([minimal_png, "minimal.png"], work, env)[0],
        }, rounds)
        result["process_png"] = {k: statistics.median(v) for k, v in png.items()}

        # Peak memory of a batch of 100 against one of 10000.
        memory = {}
        for n in (100, 10000):
            dates = os.path.join(work, f"dates-{n}.txt")
            write_dates(dates, n)
            outdir = os.path.join(work, f"out-{n}")
            ms, rss = run_timed([render, "--batch", dates, "--output-dir", outdir, "--quiet", "--now", NOW], work, env)
            memory[str(n)] = {"peak_rss_kib": rss, "wall_ms": ms}
            shutil.rmtree(outdir, ignore_errors=True)
        result["batch_memory"] = memory

        # The window: start to first paint and peak memory, under Xvfb.
        if shutil.which("Xvfb") and os.path.exists(paint_probe):
            xvfb, display = start_xvfb()
            try:
                xenv = dict(env, DISPLAY=display)
                window = alternate({
                    "numchart": lambda: probe_window(paint_probe, numchart, xenv, work),
                    "floor": lambda: probe_window(paint_probe, minimal_window, xenv, work),
                }, max(3, rounds * 2 // 3))
                result["window_start"] = {k: statistics.median(t for t, _ in v) for k, v in window.items()}
                result["window_rss"] = {k: statistics.median(r for _, r in v) for k, v in window.items()}
                charts = [first_chart(chart_probe, xenv, work) for _ in range(max(3, rounds // 2))]
                result["first_chart"] = {"first": statistics.median(c[0] for c in charts),
                                         "second": statistics.median(c[1] for c in charts),
                                         "later": statistics.median(c[2] for c in charts)}
            finally:
                xvfb.terminate()
                xvfb.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    with open(out_json, "w") as f:
        json.dump(result, f, indent=2)


if __name__ == "__main__":
    main()
