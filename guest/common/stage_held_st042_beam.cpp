// ST042.BIN's beam kind's action starters and frame hooks, written once against ST042.BIN's addresses for the
// stages that hold the kind at a shift (ST12VS.BIN's kind B, 0x33C8 higher): reaction 184 back on the floor,
// the wave 161, the leap 176 keeping the speeds and the beam 216 paid with 64 gauge points (nothing changes
// when the points are short); its command recognisers, its second attack input, its motion step and its
// reaction step. Each saves R14 and PR and sets R14 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st042::SAVES_0609C66A;

}  // namespace

// 0609C66A: reaction 184: back onto the floor (action 184, GAME.BIN's mode 2), no carried speed.
SH2_BODY(stg_0609C66A, st042::F_0609C66A)
void stg_0609C66A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C674u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C67Au));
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
SH2_BODY(stg_0609C69E, st042::F_0609C69E)
void stg_0609C69E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, img(m, 0x0609C6A8u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C6AEu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C6B4u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 0609C6D0: action 176 (mode 27): the action fields reset, the speeds and accelerations kept.
SH2_BODY(stg_0609C6D0, st042::F_0609C6D0)
void stg_0609C6D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C6DAu));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 176);
    wr8(a + act::MOTION, 27);
    wr8(a + act::CROUCH, 0);
    pop_saves(c, S);
    RTS(c);
}

// 0609C6F2: action 216 (mode 28, low posture): only when 64 points could be spent; the charge starts
// at 8.0 and the carried speed is cleared.
SH2_BODY(stg_0609C6F2, st042::F_0609C6F2)
void stg_0609C6F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, img(m, 0x0609C6FEu));
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609C708u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609C70Eu));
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

// 0609D6EC: command recognisers: the standard slots, then slots 16 and 17 from GAME.BIN's tables.
SH2_BODY(stg_0609D6EC, st042::F_0609D6EC)
void stg_0609D6EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609D6F6u));
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609D700u), c->r[14], game::KIND_E_SLOT8, 16u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_E_SLOT9;
    c->r[6] = 17;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// 0609DB44: motion step: the kind's modes 17 and 26 to 28, GAME.BIN's common step for the others;
// then the input step again when the re-run flag is 1.
SH2_BODY(stg_0609DB44, st042::F_0609DB44)
void stg_0609DB44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->r[3] = c->r[0] == 17   ? img(m, st042::F_0609C734)
              : c->r[0] == 26 ? img(m, st042::F_0609CA50)
              : c->r[0] == 27 ? img(m, st042::F_0609CFDE)
              : c->r[0] == 28 ? img(m, st042::F_0609D0E8)
                              : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609DB7Cu));
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st042::F_0609DACC), img(m, 0x0609DB8Au));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
// 0609DBA6: reaction step: the stun pair held at 9999, the escape from actions 96 to 98 (action 192
// on button 0x04 while the X acceleration is negative), then reaction 184 of the kind's own or
// GAME.BIN's reaction dispatcher.
SH2_BODY(stg_0609DBA6, st042::F_0609DBA6)
void stg_0609DBA6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    const uint32_t action = rd8(a + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, 0x0609DBDAu));
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, img(m, st042::F_0609C66A));
    GJUMP(c, game::F_06069540);
}

namespace {

void second_end(sh2_ctx *c, uint32_t r) {
    c->r[0] = r;
    c->r[15] += 4;
    pop_saves(c, st042::SAVES_0609D9C6);
    RTS(c);
}

}  // namespace

// 0609D9C6: second attack input: held 0x0002: action 60; else newly pressed 0x0001: action 178;
// else newly pressed 0x0004: the leap 176. R0 = 1 when one started.
SH2_BODY(stg_0609D9C6, st042::F_0609D9C6)
void stg_0609D9C6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st042::SAVES_0609D9C6);
    c->r[15] -= 4;
    const uint32_t h = rd16(c->r[4] + act::HELD), n = rd16(c->r[4] + act::PRESSED);
    wr16(c->r[15], h);
    if (h & 0x0002u) {
        GCALL(c, game::F_0606AED8, img(m, 0x0609D9DEu));
    } else if (n & 0x0001u) {
        GCALL(c, game::F_0606B100, img(m, 0x0609D9F0u));
    } else if (n & 0x0004u) {
        GCALL(c, img(m, st042::F_0609C6D0), img(m, 0x0609DA02u));
    } else {
        return second_end(c, 0);
    }
    second_end(c, 1);
}

// 0609CFDE: motion mode 27, the leap: X by the speed along the facing, the height by its speed and
// gravity; at the first tick of each of the frames 1 to 4 an effect object 32.0 ahead and above; the
// landing on the floor. Saves R14, PR and MACL.
// 0609D088: the spawn, R1 = the facing's sign x the X scale << 10, R3 = the new X.
SH2_BODY(stg_0609CFDE, st042::F_0609CFDE, st042::F_0609D088)
void stg_0609CFDE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t q = game::SPAWN_REQUEST;
    if (entry == st042::F_0609D088) goto spawn;
    push_saves(c, st042::SAVES_0609CFDE);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 16; off <= 36; off += 4) wr32(q + off, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        wr16(q + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(q + 52, 0xFF);
        wr8(q + 55, rd8(a + act::FACING));
        const uint32_t frame = rd8(a + act::FRAME);
        if (frame < 1 || frame > 4 || rds16(a + act::FRAME_TIMER) != 0) goto land;
        c->r[1] = ((2u * rd8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X)) << 10;
        c->r[3] = rd32(a + act::X);
    }
spawn:
    wr32(q + 4, c->r[3] - (c->r[1] << 3));
    wr32(q + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 8192u);
    wr16(q + 44, 0x140);
    c->r[4] = q;
    GCALL(c, img(m, st042::F_0609E278), img(m, 0x0609D0B4u));
land:
    c->r[4] = c->r[14];
    const bool landed = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR);
    pop_saves(c, st042::SAVES_0609CFDE);
    if (landed) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}
