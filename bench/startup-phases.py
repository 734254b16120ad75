#!/usr/bin/env python3
"""Where a start of Vantor spends its CPU, phase by phase (not run by CI).

    bench/startup-profile.sh [build-dir] [runs]

records `perf record --call-graph dwarf` of `Vantor --quit-after-first-paint`
against the stand-in and hands the `perf script` texts to this program:

    bench/startup-phases.py RATE FILE...

RATE is the sampling rate given to perf (samples per second of CPU). Each
sample goes to the phase whose marker its stack holds (the first found from
the outermost frame); the phases are those of the way to the first paint.
Prints, per phase, the median over the files of its share and of its CPU
milliseconds (samples / RATE; perf loses samples on a busy machine, so the
shares are the steadier figure).
"""

import statistics
import sys

# (phase, markers): a frame that contains a marker puts the sample in the phase.
PHASES = [
    ("dynamic loader", ["_dl_start", "_dl_relocate_object", "_dl_map_object", "dl_main"]),
    ("static initialisers", ["call_init", "_GLOBAL__sub_I"]),
    ("QApplication", ["TVantorApplication::TVantorApplication"]),
    ("services, options", ["TShellStart::StartProgramServices", "TShellStart::ApplyConnectionOptions"]),
    ("style and settings", ["TAppStyle::Apply"]),
    ("main window built", ["TViewMainR7XOffice::TViewMainR7XOffice"]),
    ("show, polish, login layer", ["QWidget::show", "QWidgetPrivate::setVisible"]),
    ("event loop to first paint", ["QCoreApplication::exec"]),
    ("end of the process", ["TViewMainR7XOffice::~TViewMainR7XOffice", "__run_exit_handlers", "exit"]),
]


def phase_of(frames):
    # Outermost first: the phase of the step of the start that holds the sample.
    for frame in reversed(frames):
        for name, markers in PHASES:
            if any(m in frame for m in markers):
                return name
    return "other (kernel, libraries outside a phase)"


def read(path):
    counts = {}
    total = 0
    with open(path, encoding="utf-8", errors="replace") as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        lines = [l for l in block.split("\n") if l.strip()]
        if not lines or not lines[0].lstrip().startswith("Vantor"):
            continue
        frames = []
        for l in lines[1:]:
            parts = l.strip().split(None, 1)
            if len(parts) > 1:
                frames.append(parts[1])
        total += 1
        name = phase_of(frames)
        counts[name] = counts.get(name, 0) + 1
    return counts, total


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    rate = float(sys.argv[1])
    runs = [read(p) for p in sys.argv[2:]]
    names = [n for n, _ in PHASES] + ["other (kernel, libraries outside a phase)"]
    totals = [t for _, t in runs]
    print(f"{len(runs)} runs, samples per run: {' '.join(str(t) for t in totals)}")
    print(f"{'phase':44} {'share':>7} {'cpu ms':>8}")
    for name in names:
        shares = [100.0 * c.get(name, 0) / t for c, t in runs if t]
        ms = [1000.0 * c.get(name, 0) / rate for c, _ in runs]
        print(f"{name:44} {statistics.median(shares):6.1f}% {statistics.median(ms):8.1f}")
    print(f"{'all':44} {100.0:6.1f}% {statistics.median([1000.0 * t / rate for t in totals]):8.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
