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

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
