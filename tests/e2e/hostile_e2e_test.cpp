// The real plixo2 on a copy of its demo's first level with hostile values:
// a breakaway two million units wide and a glass wall 131 072 units square
// broken at the start, a monitor box of 2e8, a texture's entity repeated
// over the breakaway, and a song, a stream and a sound named outside their
// folders. The game goes on drawing frames, opens nothing outside its
// folders and reports each refused name once.
#include "tests/support/hostile_level.h"

namespace {

class HostileE2e : public HostileLevelFixture {
protected:
    HostileE2e() : HostileLevelFixture("plixo2") {}
};

TEST_F(HostileE2e, AHostileLevelPlaysOnWithoutFreezingOrLeavingItsFolders) {
    // A pulse at the player's start fires the added multitap ten times a
    // second, which reaches the added triggers: they are numbered on from
    // the demo's.
    int t = LevelLines("plixo2/", "Testbed", "TRIGGER");
    int multitap = LevelLines("plixo2/", "Testbed", "MULTITAP") + 1;
    auto link = [&](int added) { return "LINK " + std::to_string(t + added) + " LNK_TRIGGER\n"; };
    WriteHostileLevel("plixo2/", "Testbed",
                      "TRIGGER 0 200 100 -50 " + std::to_string(multitap) + " pulse NULL LNK_MTAP 100\n"
                      "TRIGGER -1000000 -700 1000000 -800 0 breakaway hostile_wall NONE 0\n"
                      "TRIGGER -65536 -1000 65536 -132072 2 envdamage metal NONE 0\n"
                      "TRIGGER -100000000 100000000 100000000 -100000000 1 monitor NULL NONE 0\n"
                      "TRIGGER 300 300 350 250 0 music ../../../outside NONE 0\n"
                      "TRIGGER 360 300 410 250 0 stream ../../.././outside NONE 0\n"
                      "TRIGGER 420 300 470 250 0 sfx ../../outside NONE 0\n"
                      "MULTITAP\n" + link(1) + link(2) + link(4) + link(5) + link(6) + "END\n",
                      "TEXCLONE hostile_wall metal 0\nTEXLITE hostile_wall medkit 50 50\n");
    PlaysOn({{"G_ActivateTrigger", "../../../outside"},
             {"Snd_LoadAmbience", "../../.././outside"},
             {"Snd_LoadSampleDynamic", "../../outside"}},
            "hostile_level");
}

}  // namespace
