#!/usr/bin/env python3
"""Writes the seed files of a records fuzzer into the folder given:
  make_record_seeds.py highscores|statistics FOLDER
files as the game writes them (full, empty, ties, the final's placings,
practice and tournament routines) and as they get damaged (cut short, CR
LF with a mark, numbers at and past their limits, odd names, another
version, noise)."""
import os
import sys


def entry(name="ハナコ", total="873.5500000134111", reached="final 1", players=2, date="2026-05-01 12:34"):
    return f"entry\nname {name}\ntotal {total}\nreached {reached}\nplayers {players}\ndate {date}\n"


def highscores(entries):
    return ("kezora highscores 1\n" + "".join(entries) + "end\n").encode("utf-8")


def player(name="ハナコ", tournaments=12, cleared=40, furthest=10, finals="1 0 2 1", best_eval="9.25",
           best_score="93.45000000000002", routines=("tournament 3 7 9 9 10 87.45000001192093 1 0 0 0",
                                                     "practice 5 4 6 8 7 0 2 1 3")):
    text = (f"player {name}\ntournaments {tournaments}\ncleared {cleared}\nfurthest {furthest}\nfinals {finals}\n"
            f"best-evaluation {best_eval}\nbest-score {best_score}\nroutines {len(routines)}\n")
    return text + "".join(r + "\n" for r in routines)


def statistics(players):
    return ("kezora statistics 1\n" + "".join(players) + "end\n").encode("utf-8")


def seeds(kind):
    if kind == "highscores":
        good = highscores([entry(), entry("𠮷田😀 ,\"x\"", "640.25", "match 8", 1), entry("", "640.25", "match 3", 4),
                           entry("タロウ", "0.75", "match 1", 1, "2026-05-04 23:59")])
        return {
            "four": good,
            "empty": highscores([]),
            "ten": highscores([entry(f"選手{k}", str(900 - 10 * k), f"match {1 + k % 10}") for k in range(10)]),
            "eleven": highscores([entry(f"選手{k}", "100") for k in range(11)]),
            "out_of_order": highscores([entry(total="1"), entry(total="2")]),
            "long_decimal": highscores([entry(total="0.00000000000000000001")]),
            "past_limits": highscores([entry(total="10000.5", reached="final 101", players=5)]),
            "crlf_mark": b"\xef\xbb\xbf" + good.replace(b"\n", b"\r\n"),
            "cut_short": good[: len(good) // 2],
            "no_last_line_end": good[:-1],
            "other_version": good.replace(b"highscores 1", b"highscores 2"),
            "noise": bytes(range(256)),
            "nothing": b"",
        }
    good = statistics([player(), player("A,\"B\" ", 0, 0, 0, "0 0 0 0", "1.25", "none",
                                        ("practice 1 0 5 0 0 999 999 999 999",)), player("C選手", routines=())])
    return {
        "three": good,
        "empty": statistics([]),
        "fifty_routines": statistics([player(routines=tuple(f"tournament {1 + k % 10} {k % 11} 5 10 {k % 11} {50 + k} 0 0 0 0"
                                                             for k in range(50)))]),
        "many_players": statistics([player(f"選手{k}") for k in range(100)]),
        "name_twice": statistics([player(), player()]),
        "counts_at_limits": statistics([player(tournaments=999999999, cleared=999999999, finals="999999999 0 0 0")]),
        "counts_past_limits": statistics([player(tournaments=1000000000, furthest=11)]),
        "odd_best": statistics([player(best_eval="9.3", best_score="201")]),
        "practice_with_score": statistics([player(routines=("practice 5 4 6 8 7 1.5 0 2 1 3",))]),
        "crlf_mark": b"\xef\xbb\xbf" + good.replace(b"\n", b"\r\n"),
        "cut_short": good[: len(good) // 2],
        "other_version": good.replace(b"statistics 1", b"statistics 2"),
        "noise": bytes(range(256)),
        "nothing": b"",
    }


def main(kind, out):
    os.makedirs(out, exist_ok=True)
    for name, data in seeds(kind).items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "corpus")
