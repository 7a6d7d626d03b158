// The real plixo on a copy of its demo's first level with hostile values:
// a breakaway two million units wide and a glass wall 131 072 units square
// broken at the start, a monitor box of 2e8, a texture's entity repeated
// over the breakaway, and a song and a stream named outside their folders.
// The game goes on drawing frames, opens nothing outside its folders and
// reports each refused name once.
#include "tests/support/hostile_level.h"

namespace {

class FirstHostileE2e : public HostileLevelFixture {
protected:
    FirstHostileE2e() : HostileLevelFixture("plixo") {}
};

TEST_F(FirstHostileE2e, AHostileLevelPlaysOnWithoutFreezingOrLeavingItsFolders) {
    // The demo holds 22 triggers and one multitap: the player's start
    // fires the second multitap every frame, which reaches the rest.
    WriteHostileLevel("data/", "Level_1-A",
                      "TRIGGER -400 200 -150 -50 2 always NULL LNK_MTAP 0\n"
                      "TRIGGER -1000000 -700 1000000 -800 0 breakaway hostile_wall NONE 0\n"
                      "TRIGGER -65536 -1000 65536 -132072 2 envdamage concrete NONE 0\n"
                      "TRIGGER -100000000 100000000 100000000 -100000000 1 monitor NULL NONE 0\n"
                      "TRIGGER -300 300 -250 250 0 music ../../../outside NONE 0\n"
                      "TRIGGER -240 300 -190 250 0 stream ../../.././outside NONE 0\n"
                      "MULTITAP\nLINK 23 LNK_TRIGGER\nLINK 24 LNK_TRIGGER\nLINK 26 LNK_TRIGGER\nLINK 27 LNK_TRIGGER\n"
                      "MULTITAP_END\n",
                      "TEXCLONE hostile_wall brick 0\nTEXLITE hostile_wall crate 50 50\n");
    PlaysOn({{"G_ActivateTrigger", "../../../outside"}, {"Snd_LoadAmbience", "../../.././outside"}},
            "first_hostile_level");
}

}  // namespace
