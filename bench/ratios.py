#!/usr/bin/env python3
"""Prints every hot path next to its floor, with the ratio of their medians.

Usage: ratios.py BENCH_JSON [PROCESS_JSON [WEB_JSON]] [--markdown]

BENCH_JSON is numchart_bench's --benchmark_format=json output (run with
repetitions; the median aggregates are used), PROCESS_JSON the output of
process_bench.py, WEB_JSON that of web_bench.mjs. The exit status is 1 when a target is missed.
"""
import json
import sys

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def medians(path):
    with open(path) as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if "error_occurred" in b and b["error_occurred"]:
            out[b["run_name"].removesuffix("/real_time")] = None
            continue
        name = b["run_name"].removesuffix("/real_time")
        # Without repetitions there is one plain run: take it as the median.
        if b.get("run_type") == "aggregate" or name not in out:
            out[name] = b["real_time"] * UNIT_MS[b["time_unit"]]
    return out


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    markdown = "--markdown" in sys.argv
    bench = medians(args[0])
    proc = {}
    if len(args) > 1:
        with open(args[1]) as f:
            proc = json.load(f)
    web = {}
    if len(args) > 2:
        with open(args[2]) as f:
            web = json.load(f)

    rows = []  # (path, hot, floor, unit, ratio, target, ok)
    missed = []

    def pair(path, hot, floor, target, unit="ms"):
        if hot is None or floor is None:
            rows.append((path, hot, floor, unit, None, target, False))
            missed.append(path)
            return
        ratio = hot / floor
        ok = ratio <= target
        rows.append((path, hot, floor, unit, ratio, target, ok))
        if not ok:
            missed.append(path)

    pair("Calculation run without drawing vs plain POSIX file sequence", bench.get("BM_Run"), bench.get("BM_RunFloor"), 1.3)
    pair("The run and its readings JSON with the working recorded vs the same without",
         bench.get("BM_RunReadingsRecorded"), bench.get("BM_RunReadings"), 2.0)
    pair("DrawChart on the Qt canvas vs draw list replayed to QPainter", bench.get("BM_DrawChart"), bench.get("BM_DrawChartFloor"), 1.15)
    pair("JPEG of a chart vs libjpeg-turbo fed BGRX", bench.get("BM_Jpeg"), bench.get("BM_JpegFloor"), 1.05)
    pair("DrawChart at scale 2 on the scalable canvas, background included, vs the same drawing with plain QPainter calls at scale 2", bench.get("BM_DrawChartScale2"), bench.get("BM_DrawChartScale2Floor"), 1.15)
    pair("PDF of a chart vs a bare QPdfWriter page with the same texts and lines", bench.get("BM_Pdf"), bench.get("BM_PdfFloor"), 1.3)
    pair("SVG of a chart vs Qt's SVG generator painting the same chart", bench.get("BM_Svg"), bench.get("BM_SvgQt"), 1.0)
    pair("10 000 clients opened from the store and sorted in Slovak order vs 100 ms", bench.get("BM_ClientsOpen10000"), 100, 1.0)
    pair("The window's list of 10 000 clients opened (read, sorted, every row made) vs 100 ms", bench.get("BM_ClientListWindowOpen10000"), 100, 1.0)
    pair("One search key over 10 000 clients vs a frame (16 ms)", bench.get("BM_ClientsSearchKey10000"), 16, 1.0)
    pair("10 000 CSV rows read and imported into the store vs 1 s", bench.get("BM_ClientsImport10000"), 1000, 1.0)
    floors = [bench.get(n) for n in ("BM_RunFloor", "BM_DrawChartFloor", "BM_JpegFloor")]
    floor_sum = sum(floors) if None not in floors else None
    per_chart = {}
    for n in (10, 100, 1000):
        total = bench.get(f"BM_Batch/{n}")
        per_chart[n] = total / n if total is not None else None
    pair("Batch of 1000, one chart to its JPEG file vs sum of the three floors", per_chart[1000], floor_sum, 1.3)
    if "process_png" in proc:
        p = proc["process_png"]
        pair("numchart-render to PNG, whole process vs minimal Qt offscreen PNG", p["render"], p["floor"], 1.3)
    if "window_start" in proc:
        w = proc["window_start"]
        pair("numchart start to first paint (Xvfb) vs minimal Qt Widgets window with the same controls", w["numchart"], w["floor"], 1.25)
        r = proc["window_rss"]
        pair("numchart peak resident memory vs the same minimal window", r["numchart"] / 1024, r["floor"] / 1024, 1.25, "MiB")
    if "first_chart" in proc:
        c = proc["first_chart"]
        pair("First chart after start vs the second chart (click to painted)", c["first"], c["second"], 2.0)

    if web:
        pair("render() of the WebAssembly module in Node vs the same C++ natively, 100 dates",
             web["render_ms"], bench.get("BM_WebRenderNative"), 2.0)
        pair("numchart.mjs size vs 500 KB", web["size"] / 1000, 500, 1.0, "KB")
        pair("numchart.mjs gzipped vs 200 KB", web["gzip_size"] / 1000, 200, 1.0, "KB")

    def fmt(v, unit):
        return "n/a" if v is None else f"{v:.3f} {unit}"

    if markdown:
        print("| Hot path vs its floor | Hot path (median) | Floor (median) | Ratio | Target |")
        print("|---|---|---|---|---|")
        for path, hot, floor, unit, ratio, target, ok in rows:
            r = "n/a" if ratio is None else f"{ratio:.2f}"
            print(f"| {path} | {fmt(hot, unit)} | {fmt(floor, unit)} | {r} | at most {target}{'' if ok else ' (missed)'} |")
    else:
        for path, hot, floor, unit, ratio, target, ok in rows:
            r = "n/a" if ratio is None else f"{ratio:.2f}"
            print(f"{path}: {fmt(hot, unit)} vs floor {fmt(floor, unit)} = ratio {r} (target {target}) {'ok' if ok else 'MISSED'}")

    print()
    if per_chart[1000]:
        print(f"Batch throughput: {1000 / per_chart[1000]:.0f} charts per second (batch of 1000)")
    line = ", ".join(f"{n} dates {fmt(v, 'ms')}" for n, v in per_chart.items())
    print(f"Batch cost per chart (linearity): {line}")
    if "first_chart" in proc:
        print(f"Charts after the second (click to painted): {proc['first_chart']['later']:.3f} ms")
    if "batch_memory" in proc:
        m = proc["batch_memory"]
        small, large = m["100"]["peak_rss_kib"], m["10000"]["peak_rss_kib"]
        diff = (large - small) / 1024
        ok = diff <= 5
        if not ok:
            missed.append("batch memory")
        print(f"Batch peak resident memory: 100 dates {small / 1024:.1f} MiB, 10000 dates {large / 1024:.1f} MiB,"
              f" difference {diff:.2f} MiB (target at most 5 MiB) {'ok' if ok else 'MISSED'}")
        print(f"Batch of 10000 as one process: {m['10000']['wall_ms'] / 1000:.1f} s,"
              f" {10000 / (m['10000']['wall_ms'] / 1000):.0f} charts per second")
    if missed:
        print(f"\nMissed: {', '.join(missed)}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
