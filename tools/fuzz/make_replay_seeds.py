#!/usr/bin/env python3
"""Writes the seed files of the replay fuzzer into the folder given: replay
files as the game writes them (a tournament seat, practice, no presses, a
long stalled routine) and as they get damaged (cut short, CR LF, a mark,
numbers at and past their limits, odd names)."""
import os
import sys


def replay(name="A選手", seat="1", match="1", wait="55", date="2026-05-01 12:34",
           points="7 9 9 10", yields=89, presses=((0, "f1"), (5, "h1"), (17, "h2 f1 h1"), (62, "h1"), (85, "f3")),
           end="end\n"):
    text = (f"kezora replay 1\nname {name}\nseat {seat}\nmatch {match}\nwait {wait}\ndate {date}\n"
            f"points {points}\nyields {yields}\n")
    text += "".join(f"{y} {runs}\n" for y, runs in presses)
    return (text + end).encode("utf-8")


def main(out):
    os.makedirs(out, exist_ok=True)
    good = replay()
    seeds = {
        "tournament": good,
        "practice": replay(seat="practice", match="10", wait="10", points="10 10 10 10"),
        "no_presses": replay(presses=(), yields=140, points="0 5 2 0"),
        "stalled": replay(yields=20000, presses=tuple((31 * k, "h1") for k in range(600))),
        "crlf_mark": b"\xef\xbb\xbf" + good.replace(b"\n", b"\r\n"),
        "no_last_line_end": good[:-1],
        "cut_short": good[: len(good) // 2],
        "limits": replay(yields=10000000, presses=((9999999, "h999 f999"),)),
        "past_limits": replay(yields=10000001, presses=((0, "h1000"),)),
        "runs_not_alternating": replay(presses=((3, "h1 h1"),)),
        "many_runs": replay(presses=((3, " ".join("h1 f1" for _ in range(999))),)),
        "odd_name": replay(name="𠮷田😀 ,\"x\"\t"),
        "empty_name": replay(name=""),
        "other_version": good.replace(b"replay 1", b"replay 9"),
        "empty": b"",
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "corpus")
