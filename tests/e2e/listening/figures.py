"""The figures of a series of runs, side by side, and the listening bot's goal.

Usage: figures.py [--check | --check-rate | --document] RUN.json... (the JSON files
listening-bot.py writes); prints a Markdown table; with --document, a page around it; with
--check, exits 1 when the listening bot eats fewer than half the apples a minute of the sighted
bot at the same speed, or loses more than one life per ten apples; with --check-rate, on the
first of the two alone."""
import datetime
import json
import sys

BOTS = ("listening", "sighted", "random")
LIVES_PER_GAME = 3


def totals(run):
    apples = sum(game["apples"] for game in run["games"])
    lives = sum(game["lives_lost"] for game in run["games"])
    finished = sum(1 for game in run["games"] if game["finished"])
    minutes = run["seconds"] / 60
    return {
        "apples": apples,
        "lives_lost": lives,
        "finished": finished,
        "seconds": run["seconds"],
        "per_minute": apples / minutes if minutes else 0.0,
        # Per three lives lost, so that an unfinished game counts for the lives it used.
        "per_game": apples * LIVES_PER_GAME / lives if lives else None,
        "lives_per_apple": lives / apples if apples else None,
        "seconds_per_apple": run["seconds"] / apples if apples else None,
    }


def shown(value, digits=2):
    return "–" if value is None else f"{value:.{digits}f}"


def table(runs):
    lines = ["| speed | bot | time (s) | apples | lives lost | games ended | apples per game "
             "| apples per minute | lives lost per apple | seconds per apple |",
             "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for speed in sorted({run["speed"] for run in runs}, reverse=True):
        for bot in BOTS:
            for run in (r for r in runs if r["speed"] == speed and r["bot"] == bot):
                t = totals(run)
                lines.append(
                    f"| {speed} | {bot} | {t['seconds']:.0f} | {t['apples']} | {t['lives_lost']} "
                    f"| {t['finished']} | {shown(t['per_game'], 1)} | {shown(t['per_minute'], 1)} "
                    f"| {shown(t['lives_per_apple'], 3)} | {shown(t['seconds_per_apple'], 1)} |")
    return "\n".join(lines)


def check(runs, rate_only=False):
    """The goal's failures, one line each; none when it is met."""
    failures = []
    for speed in sorted({run["speed"] for run in runs}):
        by_bot = {run["bot"]: totals(run) for run in runs if run["speed"] == speed}
        listening, sighted = by_bot.get("listening"), by_bot.get("sighted")
        if listening is None or sighted is None:
            failures.append(f"{speed}: expected a listening and a sighted run side by side")
            continue
        if listening["per_minute"] < sighted["per_minute"] / 2:
            failures.append(f"{speed}: the listening bot ate {listening['per_minute']:.1f} apples "
                            f"a minute, under half the sighted bot's {sighted['per_minute']:.1f}")
        if not rate_only and listening["lives_lost"] * 10 > listening["apples"]:
            failures.append(f"{speed}: the listening bot lost {listening['lives_lost']} lives for "
                            f"{listening['apples']} apples, more than one per ten")
    return failures


DOCUMENT = """# The listening bot

Three players of the real game, one after another in one session (a private Xvfb, a private
PulseAudio with a null sink, the game with its cues on as under a screen reader), each for the
same time at each speed, and never pausing:

- **listening**: hears the null sink's monitor (parec) and nothing else: the beacon's pan,
  pitch and timbre give the apple's place in the snake's own frame; the danger buzz and the side
  tocks, walls and trail ahead; the event sounds, an apple eaten, a crash, a new level. It keeps
  the board in mind from those and from the turns it asked for, and steers by the same planner
  as the sighted bot.
- **sighted**: reads the board's pixels at every tick and steers by the planner.
- **random**: a left or right turn, or none, about once a tick.

The harness starts each game, closes the message boxes and reads the counters (over the
accessibility bus) when a game ends and when the time is up; apples count every level's.
Apples per game are per three lives lost, so that a game the time cut short counts for the lives
it used; "–" where no life was lost. Measured {date} with `{command}`.

{table}

What the listening bot heard (per run): {heard}
"""


def document(runs):
    seconds = max(run["seconds"] for run in runs)
    heard = "; ".join(f"{run['speed']}: " + ", ".join(f"{k} {v}" for k, v in
                                                      sorted(run.get("heard", {}).items()))
                      for run in runs if run["bot"] == "listening")
    return DOCUMENT.format(
        date=datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
        command=f"make listen LISTEN_SECONDS={seconds:.0f}", table=table(runs), heard=heard)


def main():
    arguments = sys.argv[1:]
    rate_only = "--check-rate" in arguments
    checking = rate_only or "--check" in arguments
    runs = []
    for path in (a for a in arguments if not a.startswith("--")):
        with open(path, encoding="utf-8") as file:
            runs.append(json.load(file))
    print(document(runs) if "--document" in arguments else table(runs))
    if checking:
        failures = check(runs, rate_only)
        for failure in failures:
            print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
