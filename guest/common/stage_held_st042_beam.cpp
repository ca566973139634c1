// ST042.BIN's beam kind's action starters, written once against ST042.BIN's addresses for the stages that
// hold the kind at a shift (ST12VS.BIN's kind B, 0x33C8 higher): reaction 184 back on the floor, the wave
// 161, the leap 176 keeping the speeds and the beam 216 paid with 64 gauge points (nothing changes when
// the points are short). Each saves R14 and PR and sets R14 = the actor.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = stg42b::SAVES_0609C66A;

}  // namespace

// 0609C66A: reaction 184: back onto the floor (action 184, GAME.BIN's mode 2), no carried speed.
SH2_BODY(stg_0609C66A, stg42b::F_0609C66A)
void stg_0609C66A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, stg42b::F_0606C5F0, img(m, 0x0609C674u));
    c->r[4] = c->r[14];
    GCALL(c, stg42b::F_0606C612, img(m, 0x0609C67Au));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

// 0609C69E: action 161 (mode 26): the X speed carried, the resets, then the facing from the pad.
SH2_BODY(stg_0609C69E, stg42b::F_0609C69E)
void stg_0609C69E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, stg42b::F_0606C62E, img(m, 0x0609C6A8u));
    c->r[4] = c->r[14];
    GCALL(c, stg42b::F_0606C5F0, img(m, 0x0609C6AEu));
    c->r[4] = c->r[14];
    GCALL(c, stg42b::F_0606C612, img(m, 0x0609C6B4u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, stg42b::F_0606C66E);
}

// 0609C6D0: action 176 (mode 27): the action fields reset, the speeds and accelerations kept.
SH2_BODY(stg_0609C6D0, stg42b::F_0609C6D0)
void stg_0609C6D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, stg42b::F_0606C5F0, img(m, 0x0609C6DAu));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 176);
    wr8(a + act::MOTION, 27);
    wr8(a + act::CROUCH, 0);
    pop_saves(c, S);
    RTS(c);
}

// 0609C6F2: action 216 (mode 28, low posture): only when 64 points could be spent; the charge starts
// at 8.0 and the carried speed is cleared.
SH2_BODY(stg_0609C6F2, stg42b::F_0609C6F2)
void stg_0609C6F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, stg42b::F_0606D428, img(m, 0x0609C6FEu));
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, stg42b::F_0606C5F0, img(m, 0x0609C708u));
        c->r[4] = c->r[14];
        GCALL(c, stg42b::F_0606C612, img(m, 0x0609C70Eu));
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 28);
        wr32(a + act::MOTION_WORD, 0x00800000u);
        wr8(a + act::CROUCH, 1);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
