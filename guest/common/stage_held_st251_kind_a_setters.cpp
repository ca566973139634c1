// ST251.BIN's kind A's action setters, written once against ST251.BIN's addresses for the stages that hold
// them at a shift (ST211.BIN, 0x788 higher), R4 = the actor: the action fields reset (and all but the air
// attack the motion longs cleared) through GAME.BIN, then the action, the motion mode and the stance.
// R14 and PR pushed; R14 = the actor. The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st251::SAVES_0609C14A;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609C14A (canonical): action 184 in motion mode 2 on the floor, no carried speed.
SH2_BODY(stg_0609C14A, st251::F_0609C14A)
void stg_0609C14A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, S);
    r[14] = r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C156u), r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609C15Eu), r[14]);
    wr8(r[14] + act::ACTION, 184);
    wr8(r[14] + act::MOTION, 2);
    wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
    wr8(r[14] + act::CROUCH, 0);
    wr32(r[14] + act::CARRY, 0);
    leave(c);
}

// 0609C17E (canonical): action 161 in motion mode 26, the X speed carried first, the facing from the held
// pad by GAME.BIN's tail call.
SH2_BODY(stg_0609C17E, st251::F_0609C17E)
void stg_0609C17E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, S);
    r[14] = r[4];
    GCALL_ARGS(c, game::F_0606C62E, img(m, 0x0609C18Au), r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C192u), r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609C19Au), r[14]);
    wr8(r[14] + act::ACTION, 161);
    wr8(r[14] + act::MOTION, 26);
    wr8(r[14] + act::CROUCH, 0);
    r[4] = r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 0609C1B0 (canonical): action 176 in motion mode 27, the speeds kept.
SH2_BODY(stg_0609C1B0, st251::F_0609C1B0)
void stg_0609C1B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, S);
    r[14] = r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C1BCu), r[14]);
    wr8(r[14] + act::ACTION, 176);
    wr8(r[14] + act::MOTION, 27);
    wr8(r[14] + act::CROUCH, 0);
    leave(c);
}

// 0609C1D2 (canonical): 64 points spent, then action 216 in motion mode 28 with the charge 128.0,
// crouched, no carried speed; with too few points nothing changes.
SH2_BODY(stg_0609C1D2, st251::F_0609C1D2)
void stg_0609C1D2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, S);
    r[14] = r[4];
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609C1E0u), r[14], 64u);
    if ((r[0] & 0xFFu) != 0) return leave(c);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C1EAu), r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609C1F2u), r[14]);
    wr8(r[14] + act::ACTION, 216);
    wr8(r[14] + act::MOTION, 28);
    wr32(r[14] + act::MOTION_WORD, 0x00800000);
    wr8(r[14] + act::CROUCH, 1);
    wr32(r[14] + act::CARRY, 0);
    leave(c);
}
