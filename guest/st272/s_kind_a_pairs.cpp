// The first own kind's paired releases: on the first tick of some animation steps two objects of the
// stage's spawner around the actor (the actor their owner, action 254); the end of the animation stands
// the actor (the first release) or gives it action 18 (the second). Both describe the actor in the shared
// request on every frame that does not end the action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The request q's fields that every frame writes for the actor a.
void pair_common(uint32_t a, uint32_t q) {
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 254);
    wr16(q + 50, (rd16(a + act::BASE_COLOUR) + 16u) | 0x1800u);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr32(q + 0, a);
}

// One object's place: X less the forward sign x the X display scale x fx, the height less the height
// display scale x fh; its +44 = 255.
void pair_place(uint32_t a, uint32_t q, uint32_t fx, uint32_t fh) {
    const uint32_t s = 2 * (uint32_t)rds8(a + act::FACING) - 1;
    wr32(q + 4, rd32(a + act::X) - s * (uint32_t)rds16(a + act::SCALE_X) * fx);
    wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * fh);
    wr16(q + 44, 255);
}

}  // namespace

// 0609AFA6: the paired release, R4 = the actor. 0609B03E: the test for steps 8 and 10 (R4 = the step,
// T = step 8), the first-tick test and the two spawns (R14 = the actor, R13 = the request).
SH2_INNER(st272_pairs, 0x0609AFA6u, 0x0609B03Eu)
void st272_pairs(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B03Eu) goto late_steps;
    push_saves(c, st272::SAVES_0609AFA6);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609AFA6);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[13] = game::SPAWN_REQUEST;
    pair_common(c->r[14], c->r[13]);
    c->r[4] = rd8(c->r[14] + act::FRAME);
    if (c->r[4] == 4 || c->r[4] == 6) goto first_tick;
    c->t = c->r[4] == 8;
late_steps:
    if (!c->t && c->r[4] != 10) goto done;
first_tick:
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    pair_place(c->r[14], c->r[13], 0x1800u, 0x3C00u);
    c->r[4] = c->r[13];
    GCALL(c, st272::F_0609DB42, 0x0609B0A2u);
    pair_place(c->r[14], c->r[13], 0x3000u, 0x3E00u);
    c->r[4] = c->r[13];
    pop_saves(c, st272::SAVES_0609AFA6);
    GJUMP(c, st272::F_0609DB42);
done:
    pop_saves(c, st272::SAVES_0609AFA6);
    RTS(c);
}

// 0609B2F2: the second paired release, R4 = the actor: on the first tick of steps 2, 4, 6 and 8 one object
// a little behind the actor and one ahead; action 18 once the animation has ended.
SH2_ENTRY void st272_0609B2F2(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609AFA6);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609AFA6);
        GJUMP(c, game::F_0606AA36);
    }
    c->r[13] = game::SPAWN_REQUEST;
    pair_common(c->r[14], c->r[13]);
    c->r[4] = rd8(c->r[14] + act::FRAME);
    if ((c->r[4] != 2 && c->r[4] != 4 && c->r[4] != 6 && c->r[4] != 8) ||
        rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st272::SAVES_0609AFA6);
        RTS(c);
    }
    pair_place(c->r[14], c->r[13], 0u - 0x400u, 0x1800u);
    c->r[4] = c->r[13];
    GCALL(c, st272::F_0609DB42, 0x0609B3FCu);
    pair_place(c->r[14], c->r[13], 0x1800u, 0x1800u);
    c->r[4] = c->r[13];
    pop_saves(c, st272::SAVES_0609AFA6);
    GJUMP(c, st272::F_0609DB42);
}
