#!/usr/bin/env python3
"""The house check on small planted source trees: each fault it exists for
is reported at its file and line, and a tree without them passes."""
import os
import subprocess
import sys
import tempfile
import textwrap

CHECK = sys.argv[1]
failures = []


def run(files):
    """Runs the check on a tree of the given files; (exit code, output)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(textwrap.dedent(text))
        done = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout


def expect(name, files, code, lines=()):
    got, out = run(files)
    if got != code:
        failures.append("%s: exit %d, expected %d\n%s" % (name, got, code, out))
    for line in lines:
        if line not in out:
            failures.append("%s: no '%s' in\n%s" % (name, line, out))


def function(name, body_lines, head="void"):
    body = "".join("    step(%d);\n" % k for k in range(body_lines))
    return "%s %s(int32_t a,\n        int32_t b) {\n%s}\n" % (head, name, body)


WRAP = "#include \"platform/sys/program.h\"\n\nPLIXO_GAME_BEGIN\n\n%sPLIXO_GAME_END\n"

# A function of 151 lines fails at the line its signature starts on; one of
# 150 lines passes.
expect("long function",
       {"game/sequel/long.cpp": WRAP % ("namespace {\n\n" + function("Short", 147) + "\n" +
                                        function("TooLong", 148) + "\n}  // namespace\n")},
       1, ["game/sequel/long.cpp:158: TooLong is 151 lines long"])
got, out = run({"game/sequel/long.cpp": WRAP % function("Short", 147)})
if got != 0:
    failures.append("a function of 150 lines is reported:\n" + out)

# A long switch table on the allow-list passes; the same name elsewhere does
# not.
expect("allowed switch table", {"world/sequel/trigger_setup.cpp": WRAP % function("SetupByType", 300)}, 0)
expect("allowed name in another file", {"world/sequel/other.cpp": WRAP % function("SetupByType", 300)},
       1, ["world/sequel/other.cpp:5: SetupByType is"])

# Bare digit indexes into the timers and the clocks, in code but not in a
# comment or a string; named roles and computed indexes pass. (The planted
# indexes are written "@[" here so that a search of the tree for bare
# indexes finds none in this file.)
expect("bare indexes", {"render/sequel/draw.cpp": WRAP % """\
    // timers@[3] in a comment is no fault
    void Draw(Entity& e, int32_t k) {
        e.timers[TIMER_SWING] = gameClocks[CLOCK_WORLD];
        e.timers[k] = G_GameClock(k);
        const char* s = "gameClocks@[0]";
        e.timers@[ 3] = 0;
        uint32_t now = gameClocks@[1];
    }
    """.replace("@[", "[")}, 1, ["render/sequel/draw.cpp:10: bare index into timers[]",
              "render/sequel/draw.cpp:11: bare index into gameClocks[]"])
got, out = run({"render/sequel/draw.cpp": WRAP % "void F(Entity& e) { e.timers[TIMER_SWING] = 0; }\n"})
if got != 0:
    failures.append("a named timer role is reported:\n" + out)

# A helper of the short list defined twice in one program; once per game
# is each game's own.
helper = "namespace {\nbool ValidPlayer(int32_t p) {\n    return p >= 0;\n}\n}  // namespace\n"
expect("helper twice", {"game/sequel/a.cpp": WRAP % helper, "world/sequel/b.cpp": WRAP % helper},
       1, ["world/sequel/b.cpp:6: ValidPlayer defined again in plixo2 (first at game/sequel/a.cpp:6)"])
expect("helper once per game", {"game/sequel/a.cpp": WRAP % helper, "first/game/a.cpp": WRAP % helper}, 0)

# A function declared in two headers of one program; the two games' own
# headers, and the per-game blocks of a shared header, may each declare it.
expect("declared in two headers",
       {"game/player.h": WRAP % "// Stat change.\nvoid G_PlayerStat(int32_t player, int32_t stat);\n",
        "game/sequel/entity.h": WRAP % "struct Entity {\n    int32_t health;\n};\n"
                                       "void G_PlayerStat(int32_t player, int32_t stat);\n"},
       1, ["game/sequel/entity.h:8: G_PlayerStat is declared in two headers (also game/player.h:6)"])
expect("per-game declarations",
       {"world/sequel/map.h": WRAP % "void Map_Load(const char* name);\n",
        "first/world/map.h": WRAP % "void Map_Load(const char* name);\n",
        "world/map.h": WRAP % ("#if PLIXO_GAME == 1\nvoid Map_Clear(int32_t a);\n#else\n"
                               "int32_t Map_VisColumn(float x);\n#endif\n"),
        "world/sequel/vis.h": WRAP % "int32_t Map_VisColumn(float x);\n"},
       1, ["world/sequel/vis.h:5: Map_VisColumn is declared in two headers (also world/map.h:8)"])

# A file's own small helper whose body repeats a helper of a shared header
# under another name fails at its line, whatever its spacing, comments and
# parameter names; so does one that repeats another file's own helper.
CLOCK_H = WRAP % "// The world clock.\nuint32_t G_WorldNow(int32_t clock);\n"
CLOCK_CPP = WRAP % "uint32_t G_WorldNow(int32_t clock) {\n    return gameClocks[clock] + clockBase;\n}\n"
COPY = WRAP % """\
namespace {
// Now, by our clock.
uint32_t Stamp(int32_t which) {
    return gameClocks[ which ]   // the clock
        + clockBase;
}
}  // namespace
"""
LOCAL = "namespace {\nbool LiveDef(int32_t d) {\n    return d >= 0 && d < numDefs && d < MAX_DEFS;\n}\n}  // namespace\n"
SHARED = {"game/clock.h": CLOCK_H, "game/clock.cpp": CLOCK_CPP}
expect("copy of a shared helper", dict(SHARED, **{"first/world/movers.cpp": COPY}),
       1, ["first/world/movers.cpp:7: Stamp repeats the shared helper G_WorldNow (game/clock.cpp:5)"])
expect("copy of another file's helper",
       {"first/effects/hud.cpp": WRAP % LOCAL, "first/world/fire.cpp": WRAP % LOCAL.replace("LiveDef", "DefOk")},
       1, ["first/world/fire.cpp:6: DefOk repeats LiveDef (first/effects/hud.cpp:6)"])

# The known copies' list turns a listed copy into a warning, and names a
# line whose copy has gone; a copy it does not list still fails.
KNOWN = "scripts/house-check-copies.txt"
expect("known copy", dict(SHARED, **{"first/world/movers.cpp": COPY, KNOWN: "# folded soon\nfirst/world/movers.cpp Stamp\n"}),
       0, ["warning: first/world/movers.cpp:7: Stamp repeats the shared helper G_WorldNow"])
expect("folded copy still listed", dict(SHARED, **{KNOWN: "first/world/movers.cpp Stamp\n"}),
       0, ["warning: scripts/house-check-copies.txt:1: Stamp in first/world/movers.cpp is no copy now"])
expect("copy not on the list", dict(SHARED, **{"first/world/movers.cpp": COPY, "first/game/aim.cpp": COPY,
                                               KNOWN: "first/world/movers.cpp Stamp\n"}),
       1, ["first/game/aim.cpp:7: Stamp repeats the shared helper G_WorldNow"])

# What is no copy: a body that differs in a text, a number or a name; a
# body too short to say what it is for; a function a header declares (each
# game defines its interface its own way); the same helper in each game's
# own files; a long function.
no_copies = [
    ("other text", "void Say() {\n    Log(\"stamp\", 1);\n}\n", "void Tell() {\n    Log(\"stump\", 1);\n}\n"),
    ("other number", "int32_t A(int32_t x) {\n    return x * 3 + 1;\n}\n", "int32_t B(int32_t y) {\n    return y * 3 + 2;\n}\n"),
    ("other type", "int32_t A(int32_t x) {\n    return x * 3 + 1;\n}\n", "float B(float y) {\n    return y * 3 + 1;\n}\n"),
    ("too short", "bool Never() {\n    return false;\n}\n", "bool Off() {\n    return false;\n}\n"),
    ("long", function("Walk", 12), function("Run", 12)),
]
for name, a, b in no_copies:
    expect("no copy: " + name, {"first/game/a.cpp": WRAP % a, "first/world/b.cpp": WRAP % b}, 0)
expect("no copy: an interface", {"game/step.h": WRAP % "void G_Step(int32_t a, int32_t b);\n"
                                                    "void G_Walk(int32_t a, int32_t b);\n",
                                 "first/game/step.cpp": WRAP % function("G_Step", 3),
                                 "first/game/walk.cpp": WRAP % function("G_Walk", 3)}, 0)
expect("no copy: each game's own", {"first/game/a.cpp": WRAP % LOCAL, "game/sequel/a.cpp": WRAP % LOCAL}, 0)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
