// ST021.BIN's kind A's action setters, written once against ST021.BIN's addresses for the stage that holds
// them at a shift (ST081.BIN's fighter B, 0x1AC lower). Each restarts the animation, clears the motion
// longs and stores its action, motion mode, stance 0 and starting speeds; some keep the carried speed
// first, some turn the actor to its held pad direction by a tail jump. The charged move refuses when the
// points do not pay.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st021::SAVES_0609C95E;

// 0609C9FE: the stores from the vertical speed on (R0 = its offset, R2 its value, R3 the vertical
// acceleration, R4's low byte the air jumps), then the facing by a tail jump.
void air_tail(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr8(c->r[14] + act::AIR_JUMPS, c->r[4]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 0609C9CA: action 161 (mode 21) with the carried speed kept and the air jumps cleared; the facing.
// 0609C9D4: the same from the resets after the carried speed (R14 = the actor, the frame pushed).
void air_setter(sh2_ctx *c, const sh2_reloc *m, bool after_carry) {
    if (!after_carry) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606C62E, img(m, st021::F_0609C9D4), c->r[14]);
    }
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C9DCu), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609C9E4u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00030000u);
    c->r[0] = act::VHEIGHT;
    c->r[2] = 0xFFFE0000u;
    c->r[3] = 0x00001400u;
    c->r[4] = 0;
    air_tail(c);
}

// 0609CBAA: the stance from R3 and the X speed from R2 on the actor R14; R14 and PR popped.
void slide_tail(sh2_ctx *c) {
    wr8(c->r[14] + act::CROUCH, c->r[3]);
    wr32(c->r[14] + act::VX, c->r[2]);
    pop_saves(c, S);
    RTS(c);
}

// 0609CB8A: action 222 (mode 28), its stance 0 and speed 3.0 written by the tail from R3 and R2.
void slide_setter(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609CB94u), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609CB9Cu), c->r[14]);
    wr8(c->r[14] + act::ACTION, 222);
    wr8(c->r[14] + act::MOTION, 28);
    c->r[3] = 0;
    c->r[2] = 0x00030000u;
    slide_tail(c);
}

// The setters in the shared form: the n-th of the leaper's starters at `at` (the module's address).
void start(sh2_ctx *c, int n, uint32_t at) {
    stage_leaper_start(c, stage_leaper_starter(n, at), S);
}

}  // namespace

// 0609C95E (canonical) .. 0609CC1C: the setters, R4 = the actor (R14 and PR saved). 0609C9D4 is 0609C9CA's
// resets and 0609C9FE its tail, 0609CBAA 0609CB8A's (the frame pushed, R14 = the actor, the values in R0,
// R2 .. R4).
SH2_BODY(stg_0609C95E, st021::F_0609C95E, st021::F_0609C990, st021::F_0609C9CA, st021::F_0609C9D4,
         st021::F_0609C9FE, st021::F_0609CA12, st021::F_0609CA46, st021::F_0609CAD8, st021::F_0609CB22,
         st021::F_0609CB56, st021::F_0609CB8A, st021::F_0609CBAA, st021::F_0609CBB8, st021::F_0609CC1C)
void stg_0609C95E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_0609C990) return start(c, 1, img(m, st021::F_0609C990));
    if (entry == st021::F_0609C9CA) return air_setter(c, m, false);
    if (entry == st021::F_0609C9D4) return air_setter(c, m, true);
    if (entry == st021::F_0609C9FE) return air_tail(c);
    if (entry == st021::F_0609CA12) return start(c, 3, img(m, st021::F_0609CA12));
    if (entry == st021::F_0609CA46) return start(c, 4, img(m, st021::F_0609CA46));
    if (entry == st021::F_0609CAD8) return start(c, 5, img(m, st021::F_0609CAD8));
    if (entry == st021::F_0609CB22) return start(c, 6, img(m, st021::F_0609CB22));
    if (entry == st021::F_0609CB56) return start(c, 7, img(m, st021::F_0609CB56));
    if (entry == st021::F_0609CB8A) return slide_setter(c, m);
    if (entry == st021::F_0609CBAA) return slide_tail(c);
    if (entry == st021::F_0609CBB8) return start(c, 9, img(m, st021::F_0609CBB8));
    if (entry == st021::F_0609CC1C) return stage_leaper_charged_start(c, img(m, st021::F_0609CC1C), S);
    start(c, 0, img(m, st021::F_0609C95E));
}
