#!/usr/bin/env python3
"""Prints the README's rows of the Google Benchmark figures of one run of
bench/run-all.sh: the medians of its repetitions, read from the JSON files
it wrote into the folder given."""
import json
import sys
from pathlib import Path

folder = Path(sys.argv[1])


def median(run, name, field="real_time"):
    """The median of a benchmark's repetitions in one file, or None."""
    path = folder / f"{run}.json"
    if not path.exists():
        return None
    for b in json.loads(path.read_text())["benchmarks"]:
        run_name = b.get("run_name", "").split("/")[0]
        if run_name == name and b.get("aggregate_name") == "median" and "error_occurred" not in b:
            return b.get(field)
    return None


def ms(value):
    if value is None:
        return "not measured"
    return f"{value:.0f} ms" if value >= 100 else f"{value:.3g} ms"


def mb(value):
    return "not measured" if value is None else f"{value:.0f} MB"


rows = [
    ("start-up, from exec to the first event with the name input shown and the 66 piano samples decoded",
     f"{ms(median('app_none', 'BM_StartUp'))} without a MIDI server; "
     f"{ms(median('app_jack', 'BM_StartUp'))} with the JACK server the tests use", "400 ms"),
    ("peak memory after start-up (every window built, none shown but the name input)",
     f"{mb(median('app_none', 'BM_StartUp', 'peak_MB'))} without a MIDI server; "
     f"{mb(median('app_jack', 'BM_StartUp', 'peak_MB'))} with the JACK server the tests use",
     "150 MB"),
    ("one frame of scrolling notes on a grand staff, with the piano and the counters, the open note answered "
     "twice a second (mean over the frames drawn and the frames left undrawn)",
     ms(median("app_jack", "BM_Frame")), "2 ms"),
    ("one frame at rest, the same as the frame shown: recorded and compared, not drawn",
     ms(median("app_jack", "BM_FrameAtRest")), ""),
    ("a frame of the drawing layer alone (1120 by 700, 60 sprites at scale 1.5, 20 rectangles, 10 texts at "
     "80 px, 5 staves), everything moved by a pixel: drawn whole / the same frame again, not drawn",
     f"{ms(median('draw_frame', 'BM_DrawFrame'))} / {ms(median('draw_frame', 'BM_DrawFrameAgain'))}", "2 ms"),
    ("decoding the 66 piano samples: one after another / side by side",
     f"{ms(median('sample_loading', 'OneAfterAnother'))} / {ms(median('sample_loading', 'AsOneBatch'))}", ""),
]
for run, what in (("midi512", "MIDI note-on on a JACK port to its grade by the 60 Hz poll, JACK dummy driver at 512 frames"),
                  ("midi128", "the same with 128-frame JACK periods")):
    p50 = median(run, "BM_NoteOnToTickPoll", "p50_ms")
    p95 = median(run, "BM_NoteOnToTickPoll", "p95_ms")
    figure = "not measured" if p50 is None else f"median {p50:.1f} ms, 95th percentile {p95:.1f} ms"
    rows.append((what, figure, "20 ms"))

for what, figure, target in rows:
    print(f"| {what} | {figure} | {target} |")
