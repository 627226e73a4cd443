#!/usr/bin/python3
"""Writes the golden replay inputs; with --tool, also runs quibbit-replay on them, checks the
facts each game is meant to pin and only then writes the expected outputs.

    tests/replay/make_goldens.py --tool build/default/tools/replay/quibbit-replay
"""

import argparse
import json
import pathlib
import struct
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ERRORS = HERE / "errors"

WIDTH, HEIGHT = 51, 25
TOP = 0.99999994  # the largest single-precision number below 1

WALL_PROMPT = "Oww. Those walls are hard. Maybe you shouldn't run into them anymore."
WALL_OVER = "Splat! That hurt. Oh well. At least you got 0 points."
BITE_OVER = "Chomp! That stings. At least you got 0 points."

NEW, LEFT, RIGHT, TICK, PAUSE = ["new"], ["left"], ["right"], ["tick"], ["pause"]


def speed(index):
    return ["speed", index]


def key(code):
    return ["key", code]


def ticks(count):
    return [TICK] * count


def as_single(number):
    return struct.unpack("f", struct.pack("f", number))[0]


def apple_coordinate(random, extent):
    # Python's round() also sends exact halves to the even neighbour.
    return round(as_single(random) * (extent - 2) + 1)


def apple_at(column, row):
    """The two random numbers that put an apple on (column, row)."""
    randoms = [min((column - 1) / (WIDTH - 2), TOP), min((row - 1) / (HEIGHT - 2), TOP)]
    assert apple_coordinate(randoms[0], WIDTH) == column, (column, randoms)
    assert apple_coordinate(randoms[1], HEIGHT) == row, (row, randoms)
    return randoms


def flat(*pairs):
    return [number for pair in pairs for number in pair]


# Each game: (randoms, events, check). A check reads the tool's lines and asserts what the
# game is there to pin.


def three_lives():
    randoms = flat(apple_at(1, 1), apple_at(50, 24), apple_at(26, 12))
    events = [NEW] + ticks(25) + ticks(25) + ticks(25) + [TICK]

    def check(lines):
        crashes = [index for index, line in enumerate(lines) if messages(line)]
        assert crashes == [25, 50, 75], crashes
        for board, index in enumerate(crashes):
            line = lines[index]
            assert head(lines[index - 1]) == (25, 24), "the row above the bottom wall is safe"
            assert line["labels"]["lblLives"] == str(2 - board)
            if board < 2:
                assert messages(line) == [[WALL_PROMPT, "Splat!"]]
                assert line["log"][:1] == [["dot", 25, 25, "fg"]], "the crash dot comes first"
                assert ["clear"] in line["log"] and head(line) == (25, 0), "a fresh board"
                assert line["timer"] == [True, 250]
            else:
                assert messages(line) == [[WALL_OVER, "Game Over"]]
                assert ["clear"] not in line["log"], "the last board keeps its drawing"
                assert_no_game(line)
        after = lines[76]
        assert after["log"] == [] and without_event(after) == without_event(lines[75])

    return randoms, events, check


def level_change():
    randoms = apple_at(25, 1)
    for row in range(2, 25):
        randoms += apple_at(25, row)
    randoms += apple_at(26, 24)  # the 25th, reached by a left turn at the bottom
    randoms += apple_at(1, 1)  # placed for the 25th apple, then cleared by the new level
    randoms += apple_at(10, 20)  # the new level's first apple
    events = [speed(0), NEW] + ticks(24) + [LEFT, TICK, TICK]

    def check(lines):
        assert lines[1]["timer"] == [True, 70] and lines[1]["state"]["PointsPerApple"] == 3
        for eaten in range(1, 25):
            line = lines[1 + eaten]
            assert head(line) == (25, eaten) and not messages(line)
            assert line["labels"]["lblApples"] == str(eaten)
            assert line["labels"]["lblScore"] == str(3 * eaten)
            assert line["state"]["MaxLength"] == 5 + 3 * eaten
        assert lines[26]["state"]["Direction"] == 3, "a left turn from down heads right"
        level = lines[27]
        assert level["log"] == [
            ["dot", 26, 24, "fg"],
            ["dot", 1, 1, 255],
            ["clear"],
            ["dot", 25, 0, "fg"],
            ["dot", 10, 20, 255],
        ], level["log"]
        assert level["timer"] == [True, 60]
        assert level["labels"] == {"lblApples": "0", "lblLives": "3", "lblScore": "75"}
        state = level["state"]
        assert (state["GrowthPerApple"], state["PointsPerApple"]) == (5, 4)
        assert (state["MaxLength"], state["SnakeLength"], head(level)) == (5, 1, (25, 0))
        assert head(lines[28]) == (25, 1) and lines[28]["timer"] == [True, 60]

    return randoms, events, check


def bite_and_wall_last_life():
    randoms = flat(apple_at(1, 1), apple_at(50, 24), apple_at(1, 24))
    # Two lives lost on the bottom wall, then a reversal on the second tick of the last board.
    events = [NEW] + ticks(25) + ticks(25) + [TICK, key(37), LEFT, TICK, TICK]

    def check(lines):
        assert lines[50]["labels"]["lblLives"] == "1" and head(lines[51]) == (25, 1)
        assert lines[53]["state"]["Direction"] == 2, "key and button both turned"
        bite = lines[54]
        assert head(bite) == (25, 0), "back on the start cell, on the wall row"
        assert messages(bite) == [[BITE_OVER, "Game Over"]], "one box, the bite one"
        assert bite["labels"]["lblLives"] == "0"
        assert bite["state"]["Crashed"] == -1 and bite["state"]["KeyTaken"] == 0
        assert bite["body"][2] == [25, 0], "the start cell is the body's third slot"
        assert_no_game(bite)
        assert lines[55]["log"] == [] and without_event(lines[55]) == without_event(bite)

    return randoms, events, check


def leftover_slot():
    randoms = flat(apple_at(25, 2), apple_at(25, 4), apple_at(1, 24), apple_at(1, 1))
    # The first board eats twice down column 25 and then runs right, up column 28, right along
    # row 1 and up into the top wall; (28, 1) is five cells behind the head at the crash.
    first_board = ticks(5) + [LEFT] + ticks(3) + [LEFT] + ticks(4) + [RIGHT] + ticks(4)
    first_board += [LEFT, TICK]
    # The new snake goes down one cell, then right along row 1 onto (28, 1) on its fourth tick.
    second_board = [TICK, LEFT] + ticks(5)
    events = [NEW] + first_board + second_board

    def check(lines):
        crash = next(i for i, line in enumerate(lines) if messages(line))
        assert crash == 21 and messages(lines[crash]) == [[WALL_PROMPT, "Splat!"]]
        before = lines[crash - 1]
        assert head(before) == (32, 1) and before["state"]["SnakeLength"] == 11
        # The crash tick shifts slot 4 to slot 5; the reset writes slot 0 only.
        assert before["body"][4] == [28, 1]
        onto = lines[crash + 5]
        assert head(onto) == (28, 1) and onto["state"]["SnakeLength"] == 5
        assert onto["state"]["MaxLength"] == 5, "this tick still grew the snake"
        assert onto["body"] == [[28, 1], [27, 1], [26, 1], [25, 1], [25, 0]]
        assert onto["log"] == [["dot", 28, 1, "fg"]], "no box, nothing erased"
        assert onto["state"]["Crashed"] == 0 and onto["labels"]["lblLives"] == "2"
        assert not any(messages(line) for line in lines[crash + 1 :])
        assert head(lines[-1]) == (30, 1) and lines[-1]["labels"]["lblLives"] == "2"

    return randoms, events, check


def key_limits():
    randoms = flat(apple_at(1, 1), apple_at(50, 24), apple_at(1, 24))
    events = [
        LEFT,  # 0: disabled, nothing
        key(37),  # 1: no game, yet it turns and takes the keyboard
        NEW,  # 2: heading down again, the key still taken
        key(39),  # 3: no turn
        speed(2),  # 4: disabled, nothing
        RIGHT,  # 5: buttons turn at once
        LEFT,  # 6
        TICK,  # 7: releases the keyboard
        key(37),  # 8: turns
        key(39),  # 9: a second key between two ticks does not
        TICK,  # 10
        key(38),  # 11: up arrow takes the keyboard without turning
        key(37),  # 12: no turn
        TICK,  # 13
        LEFT,  # 14: heading up
        TICK,  # 15: top wall
        RIGHT,  # 16: heading left along the wall row
        TICK,  # 17: wall again
        key(37),  # 18: the crash tick released the keyboard
        TICK,  # 19: game over
        TICK,  # 20: stopped timer, nothing
        RIGHT,  # 21: disabled, nothing
        speed(2),  # 22: enabled again, sets the stopped timer's interval
        key(39),  # 23: the keyboard is never switched off
    ]

    def check(lines):
        def unchanged(index):
            return lines[index]["log"] == [] and without_event(lines[index]) == without_event(
                lines[index - 1]
            )

        start = lines[0]
        assert start["log"] == [] and set(start["state"].values()) == {0} and start["body"] == []
        assert start["labels"] == {"lblApples": "0", "lblLives": "3", "lblScore": "0"}
        assert start["timer"] == [False, 250] and start["checked"] == [False, True, False]
        assert_no_game(start)
        assert state_of(lines[1], "Direction", "KeyTaken") == (3, -1)
        assert state_of(lines[2], "Direction", "KeyTaken") == (0, -1)
        assert unchanged(3)
        assert unchanged(4) and lines[4]["timer"] == [True, 250]
        assert lines[4]["checked"] == [False, True, False]
        assert state_of(lines[5], "Direction") == (1,) and state_of(lines[6], "Direction") == (0,)
        assert head(lines[7]) == (25, 1) and state_of(lines[7], "KeyTaken") == (0,)
        assert state_of(lines[8], "Direction", "KeyTaken") == (3, -1)
        assert unchanged(9)
        assert head(lines[10]) == (26, 1)
        assert state_of(lines[11], "Direction", "KeyTaken") == (3, -1)
        assert unchanged(12)
        assert head(lines[13]) == (27, 1)
        assert messages(lines[15]) == [[WALL_PROMPT, "Splat!"]] and lines[15]["log"][0] == [
            "dot", 27, 0, "fg"]
        assert messages(lines[17]) == [[WALL_PROMPT, "Splat!"]] and lines[17]["log"][0] == [
            "dot", 24, 0, "fg"]
        assert state_of(lines[18], "Direction", "KeyTaken") == (3, -1)
        assert messages(lines[19]) == [[WALL_OVER, "Game Over"]]
        assert lines[19]["log"][0] == ["dot", 26, 0, "fg"]
        assert_no_game(lines[19])
        assert unchanged(20) and unchanged(21)
        assert lines[22]["timer"] == [False, 170] and lines[22]["checked"] == [False, False, True]
        assert state_of(lines[23], "Direction", "KeyTaken") == (0, -1)

    return randoms, events, check


def pause_and_resume():
    randoms = flat(apple_at(1, 1), apple_at(1, 1), apple_at(50, 24), apple_at(1, 24))
    events = [
        PAUSE,  # 0: no game, disabled
        NEW,  # 1
        TICK,  # 2
        PAUSE,  # 3: paused
        TICK,  # 4: stopped timer, nothing
        LEFT,  # 5: disabled, nothing
        key(37),  # 6: no key counts, none is taken
        speed(0),  # 7: still disabled
        PAUSE,  # 8: on again
        key(37),  # 9: the first key after the pause turns
        TICK,  # 10
        PAUSE,  # 11
        NEW,  # 12: starts running
    ] + ticks(25) * 3 + [PAUSE]  # three walls, game over, then the item is off

    def check(lines):
        def unchanged(index):
            return lines[index]["log"] == [] and without_event(lines[index]) == without_event(
                lines[index - 1]
            )

        assert_no_game(lines[0])
        assert lines[0]["state"]["SnakeLength"] == 0
        assert lines[1]["pause"] == [True, False] and head(lines[2]) == (25, 1)
        paused = lines[3]
        assert paused["log"] == [] and paused["state"]["Paused"] == -1
        assert paused["pause"] == [True, True] and paused["timer"] == [False, 250]
        assert paused["enabled"] == {
            "cmdLeft": False,
            "cmdRight": False,
            "mnuSpeed0": False,
            "mnuSpeed1": False,
            "mnuSpeed2": False,
        }
        assert head(paused) == (25, 1) and paused["body"] == lines[2]["body"]
        assert all(unchanged(index) for index in range(4, 8))
        resumed = lines[8]
        assert resumed["log"] == [] and resumed["pause"] == [True, False]
        assert resumed["timer"] == [True, 250] and resumed["enabled"] == lines[2]["enabled"]
        assert without_event(resumed) == without_event(lines[2])
        assert state_of(lines[9], "Direction", "KeyTaken") == (3, -1)
        assert head(lines[10]) == (26, 1)
        assert lines[11]["pause"] == [True, True]
        fresh = lines[12]
        assert ["clear"] in fresh["log"] and head(fresh) == (25, 0)
        assert fresh["pause"] == [True, False] and fresh["timer"] == [True, 250]
        assert fresh["state"]["Paused"] == 0
        assert messages(lines[-2]) == [[WALL_OVER, "Game Over"]]
        assert_no_game(lines[-2])
        assert unchanged(len(lines) - 1)

    return randoms, events, check


GOLDENS = {
    "three-lives": three_lives,
    "level-change": level_change,
    "bite-and-wall-last-life": bite_and_wall_last_life,
    "leftover-slot": leftover_slot,
    "key-limits": key_limits,
    "pause-and-resume": pause_and_resume,
}

# Inputs the tool must refuse; out-of-randoms also keeps the lines of the events before.
ERROR_INPUTS = {
    "unknown-event": {"rng": [0, 0], "events": [NEW, ["jump"]]},
    "bad-json": '{"rng": [0, 0], "events": [["new"],\n',
    "speed-out-of-range": {"rng": [], "events": [speed(3)]},
    "out-of-randoms": {"rng": apple_at(25, 7) + [0.5], "events": [NEW] + ticks(7)},
}


def head(line):
    return line["state"]["HeadX"], line["state"]["HeadY"]


def state_of(line, *fields):
    return tuple(line["state"][field] for field in fields)


def messages(line):
    return [entry[1:] for entry in line["log"] if entry[0] == "msg"]


def without_event(line):
    return {name: value for name, value in line.items() if name not in ("ev", "log")}


def assert_no_game(line):
    assert line["timer"][0] is False
    assert line["pause"] == [False, False] and line["state"]["Paused"] == 0
    assert line["enabled"] == {
        "cmdLeft": False,
        "cmdRight": False,
        "mnuSpeed0": True,
        "mnuSpeed1": True,
        "mnuSpeed2": True,
    }


def script_text(randoms, events):
    # One event a line, so a reader can count them.
    rows = ",\n    ".join(json.dumps(event) for event in events)
    return '{\n  "rng": %s,\n  "events": [\n    %s\n  ]\n}\n' % (json.dumps(randoms), rows)


def run(tool, path):
    return subprocess.run([tool, str(path)], capture_output=True, text=True, check=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="quibbit-replay, to write the checked expected outputs")
    options = parser.parse_args()

    ERRORS.mkdir(exist_ok=True)
    for name, make in GOLDENS.items():
        randoms, events, check = make()
        source = HERE / f"{name}.json"
        source.write_text(script_text(randoms, events))
        if not options.tool:
            continue
        result = run(options.tool, source)
        if result.returncode != 0:
            sys.exit(f"{name}: exit status {result.returncode}: {result.stderr.strip()}")
        lines = [json.loads(line) for line in result.stdout.splitlines()]
        assert len(lines) == len(events), name
        assert all(line["ev"] == event for line, event in zip(lines, events)), name
        try:
            check(lines)
        except AssertionError as failure:
            sys.exit(f"{name}: not accepted as golden: {failure!r}")
        (HERE / f"{name}.jsonl").write_text(result.stdout)
        print(f"{name}: {len(lines)} lines checked")

    for name, script in ERROR_INPUTS.items():
        source = ERRORS / f"{name}.json"
        text = script if isinstance(script, str) else script_text(script["rng"], script["events"])
        source.write_text(text)
    if options.tool:
        result = run(options.tool, ERRORS / "out-of-randoms.json")
        lines = result.stdout.splitlines()
        assert result.returncode == 2 and len(lines) == 7, (result.returncode, len(lines))
        assert result.stderr == (
            'quibbit-replay: event 7 ["tick"]: ran out of random numbers\n'
        ), result.stderr
        (ERRORS / "out-of-randoms.jsonl").write_text(result.stdout)
        print("out-of-randoms: 7 lines checked")


if __name__ == "__main__":
    main()
