// Kind A's moving attacks: motion mode 27, the rising attack (a wind-up, the arc up and forward with the
// forward speed running down, the straight drop, the landing with its dust); mode 28, the steered dash
// (ST171.BIN's steered flight, which this stage holds); mode 30, the dash with an afterimage every third
// frame (the trail written once for the stages that hold it).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

void stage_fighter_trail(sh2_ctx *c, uint32_t at, bool last_fields);
void stage_st171_steered(sh2_ctx *c, bool sinking);

// 0609AD24: motion mode 28, the steered dash.
SH2_SAME(0x0609AD24, st171_0609FBEC)

// 0609AC1E: motion mode 27 of actor R4, no frame: from animation frame 5 on and before the landing, the
// rise (the X speed run down by the X acceleration to 0, X along the facing) or the drop (gravity
// 0.1875), then the height; at or below the floor in a held frame (length 255) the landing: on the floor,
// the next frame from its start, the landing counted, the dust at the actor by a tail jump through
// 0609AD0C; else standing once the animation ends (the arc's record work is the leapers' of
// guest/common/stage_leaper.h).
namespace {

// The arc from its height step on (R4 = the actor), then the end test.
void arc_height_on(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (stage_arc_fall(a)) {
        c->r[5] = game::SPAWN_REQUEST;
        c->r[4] = c->r[5];
        GJUMP(c, game::F_0607862C);
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st242_0609AC1E(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) >= 5) {
        if ((int32_t)rd32(a + act::VHEIGHT) < 0)
            stage_arc_rise(a);
        else
            wr32(a + act::AHEIGHT, 0x00003000u);
        return arc_height_on(c);
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
// 0609AC66: inside the rise's X update with facing 1, as its instructions go: R6 += R2, less the X speed
// +136, stored as X (on the routine's own path R6 + R2 is the old X there); then the height step, the
// landing and the end test as above.
SH2_ENTRY void st242_0609AC66(sh2_ctx *c) {
    c->r[6] += c->r[2];
    c->r[6] -= rd32(c->r[4] + act::VX);
    wr32(c->r[4] + act::X, c->r[6]);
    arc_height_on(c);
}
// 0609AD0C: the landing dust: R4 = R5 (the spawn request), then its spawner by a tail jump.
SH2_ENTRY void st242_0609AD0C(sh2_ctx *c) {
    c->r[4] = c->r[5];
    GJUMP(c, game::F_0607862C);
}

// 0609AD60: the steered dash's sink test (R4 = the actor; held 0x0020 in a steered frame), then the move,
// the floor and the end.
SH2_ENTRY void st242_0609AD60(sh2_ctx *c) {
    stage_st171_steered(c, true);
}

// 0609AE00: motion mode 30, the afterimage dash.
SH2_ENTRY void st242_0609AE00(sh2_ctx *c) {
    stage_fighter_trail(c, 0x0609AE00u, false);
}
