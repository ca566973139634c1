// Fighter kind A's burst motion modes: mode 26 (the dashes: the sideways shift), mode 27 (the change of
// depth line) and mode 16 (taken over from GAME.BIN's numbering), each with bursts of six effect objects
// of action 67 at random points of the actor's box, then sound effect 51.
//
// Registers through a burst: R13 = the actor, R14 = the spawn description, R12 = 0, R9 or a local word
// the objects still to spawn; the random and absolute value routines and the look word in the others
// (mode 26: R8 = 67, R10 = random, R11 = absolute value; mode 27: R8 = 0x1880, R10 = absolute value,
// R11 = random; mode 16: R8 = -1.0, R9 = 0x1880, R10 = random, R11 = absolute value). The locals hold
// the draws' offsets.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t WIDTH = 24, HEIGHT = 28;  // the actor_params' box, 16.16

enum burst_entry : uint32_t {
    E_MODE26 = 0x0609CB14u,
    E_MODE27 = 0x0609CCAAu,
    E_MODE27_BODY = 0x0609CCB0u,
    E_MODE27_OBJECT = 0x0609CDD6u,
    E_MODE16 = 0x0609CE6Cu,
    E_MODE16_BODY = 0x0609CE74u,
    E_MODE16_OBJECT = 0x0609D088u,
};

// The kinds of burst: the common one of modes 26 and 27, the two of mode 16.
enum burst_kind { COMMON, FIRST_16, SECOND_16 };

int32_t half_toward_zero(uint32_t v) {
    return (int32_t)v / 2;
}

}  // namespace

// 0609CB14: motion mode 26 of actor R4: standing once the animation ends; the shift by the X speed
// along the facing at step 1, timer 0; a burst at (0, 0) and (1, 8).
// 0609CCAA: motion mode 27: standing once the animation ends; the depth to the target depth at step 1,
// timer 16; a burst at (0, 0) and (1, 16). 0609CCB0 is its body past the saves of R14 and R13 (R0 = 88).
// 0609CDD6: a burst object of mode 27 from its field +24 on (the fields +4 to +20 written).
// 0609CE6C: motion mode 16: action 5 (points below zero) or standing once the animation ends; the first
// burst at (0, 0) with its sound, the second at (1, 8). 0609CE74 is its body past the saves of R14 and R13
// (R13 = the actor, R0 = 88); 0609D088 an object of its second burst from field +24 on.
SH2_INNER(st12vs_bursts, 0x0609CB14u, 0x0609CCAAu, 0x0609CCB0u, 0x0609CDD6u, 0x0609CE6Cu, 0x0609CE74u,
          0x0609D088u)
void st12vs_bursts(sh2_ctx *c, uint32_t e) {
    burst_kind kind = COMMON;
    uint32_t ret = 0;
    bool tail_sound = true;
    switch (e) {
    case E_MODE26: goto mode26;
    case E_MODE27: goto mode27;
    case E_MODE27_BODY: goto mode27_body;
    case E_MODE27_OBJECT: goto object_rest;
    case E_MODE16: goto mode16;
    case E_MODE16_BODY: goto mode16_body;
    case E_MODE16_OBJECT: kind = SECOND_16, ret = 0x0609D0A0u; goto object_rest;
    default: break;
    }

mode26:
    push_saves(c, st12vs::SAVES_0609CB14);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) goto standing;
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 0) {
        const uint32_t x = rd32(c->r[13] + act::X), v = rd32(c->r[13] + act::VX);
        wr32(c->r[13] + act::X, rd8(c->r[13] + act::FACING) == 0 ? x + v : x - v);
    }
    if (!((rd8(c->r[13] + act::FRAME) == 0 && rd16(c->r[13] + act::FRAME_TIMER) == 0) ||
          (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 8)))
        goto leave;
    c->r[14] = REQ, c->r[12] = 0, c->r[8] = 67, c->r[9] = 6;
    c->r[10] = k0::F_06012336, c->r[11] = k0::F_0601BBBC;
    goto object;

mode27:
    c->r[0] = act::ANIM_END;
    push(c, c->r[14]);
    push(c, c->r[13]);
mode27_body:
    push_saves(c, st12vs::SAVES_0609CCAA, 2);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + c->r[0]) == 1) goto standing;
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 16)
        wr32(c->r[13] + act::DEPTH, rd32(c->r[13] + act::MOTION_WORD));
    if (!((rd8(c->r[13] + act::FRAME) == 0 && rd16(c->r[13] + act::FRAME_TIMER) == 0) ||
          (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 16)))
        goto leave;
    c->r[14] = REQ, c->r[12] = 0, c->r[8] = 0x1880, c->r[9] = 6;
    c->r[10] = k0::F_0601BBBC, c->r[11] = k0::F_06012336;
    goto object;

mode16:
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
mode16_body:
    push_saves(c, st12vs::SAVES_0609CE6C, 2);
    c->r[15] -= 12;
    if (rd8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 12;
        pop_saves(c, st12vs::SAVES_0609CE6C);
        if ((int32_t)rds16(c->r[4] + act::STUN) < 0) GJUMP(c, game::F_0606C528);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[14] = REQ, c->r[12] = 0, c->r[10] = k0::F_06012336, c->r[11] = k0::F_0601BBBC;
    if (rd8(c->r[13] + act::FRAME) == 0 && rd16(c->r[13] + act::FRAME_TIMER) == 0) {
        kind = FIRST_16, tail_sound = false;
        wr32(c->r[15] + 0, 6);
        goto object;
    }
mode16_second:
    if (!(rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 8)) goto leave16;
    kind = SECOND_16, tail_sound = true;
    c->r[8] = 0xFFFF0000u, c->r[9] = 0x1880;
    wr32(c->r[15] + 0, 6);
    goto object;

    // One object: three draws, each with its remainder by the box, then the offsets and the fields.
object : {
    const uint32_t rnd = kind == COMMON && e != E_MODE26 ? c->r[11] : c->r[10];
    const uint32_t abs_fn = rnd == c->r[10] ? c->r[11] : c->r[10];
    const uint32_t loc = kind == COMMON ? 0u : 4u;  // mode 16 keeps its count in the first local
    const uint32_t base = 0x0609CB60u + (e == E_MODE26      ? 0u
                                         : kind == COMMON   ? 0x1A0u
                                         : kind == FIRST_16 ? 0x340u
                                                            : 0x420u);
    GCALL(c, rnd, base);
    c->r[1] = c->r[0];
    c->r[0] = rd32(rd32(c->r[13] + act::PARAMS) + WIDTH);
    GCALL(c, k0::F_0601B86C, base + 0x08u);
    wr32(c->r[15] + loc, c->r[0]);
    GCALL(c, rnd, base + 0x0Cu);
    c->r[1] = c->r[0];
    c->r[0] = rd32(rd32(c->r[13] + act::PARAMS) + HEIGHT);
    if (kind == FIRST_16) c->r[0] = (uint32_t)((int32_t)c->r[0] / 4);
    GCALL(c, k0::F_0601B86C, base + 0x16u);
    wr32(c->r[15] + loc + 4, c->r[0]);
    GCALL(c, rnd, base + 0x1Au);
    c->r[1] = c->r[0];
    c->r[0] = rd32(rd32(c->r[13] + act::PARAMS) + WIDTH);
    GCALL(c, k0::F_0601B86C, base + 0x22u);
    c->r[4] = c->r[0];
    GCALL(c, abs_fn, base + 0x26u);
    if (kind == FIRST_16) {
        c->r[4] = 2 * rd32(c->r[15] + loc);
    } else {
        c->r[1] = rd32(c->r[15] + loc);
        c->r[0] = 3;
        GCALL(c, k0::F_0601BBE0, base + 0x2Eu);
        c->r[4] = 4 * c->r[0];
    }
    GCALL(c, abs_fn, base + 0x34u);
    wr32(c->r[15] + loc, c->r[0]);
    c->r[4] = rd32(c->r[15] + loc + 4);
    GCALL(c, abs_fn, base + 0x3Au);
    wr32(c->r[15] + loc + 4, c->r[0]);
}
    {
        const uint32_t w = rd32(rd32(c->r[13] + act::PARAMS) + WIDTH);
        const uint32_t off = kind == FIRST_16 ? w : (uint32_t)half_toward_zero(w);
        const uint32_t loc = kind == COMMON ? 0u : 4u;
        wr32(c->r[14] + 4, rd32(c->r[13] + act::X) + rd32(c->r[15] + loc) - off);
        uint32_t y = rd32(c->r[13] + act::HEIGHT) - rd32(c->r[15] + loc + 4);
        if (kind == SECOND_16) y -= 0x00200000u;
        wr32(c->r[14] + 8, y);
        wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
        wr32(c->r[14] + 16, c->r[12]);
        wr32(c->r[14] + 20, 0xFFFF0000u);
        c->r[2] = 0, c->r[1] = 0;
        c->r[0] = act::SCALE;
        ret = 0x0609CDF8u + (e == E_MODE26      ? 0xFFFFFE60u
                             : kind == COMMON   ? 0u
                             : kind == FIRST_16 ? 0x1A0u
                                                : 0x2C8u);
    }

    // The object from its field +24 on (R0 = 164), the spawn, the count and the loop, then the sound.
object_rest:
    if (ret == 0) ret = 0x0609CDF8u;
    wr32(c->r[14] + 24, 0);
    wr32(c->r[14] + 36, 0);
    wr32(c->r[14] + 32, 0);
    wr32(c->r[14] + 28, 0);
    {
        const uint32_t s = rds16(c->r[13] + c->r[0]);
        wr16(c->r[14] + 42, s + (uint32_t)half_toward_zero(s));
    }
    wr8(c->r[14] + 52, 67);
    wr8(c->r[14] + 54, 0);
    wr16(c->r[14] + 50, 0x1880);
    wr8(c->r[14] + 55, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, ret);
    if (kind == COMMON) {
        c->r[9] -= 1;
        if ((int32_t)c->r[9] > 0) goto object;
    } else {
        wr32(c->r[15] + 0, rd32(c->r[15] + 0) - 1);
        if ((int32_t)rd32(c->r[15] + 0) > 0) goto object;
    }
    c->r[4] = 51;
    if (!tail_sound) {
        GCALL(c, k0::F_060082B4, 0x0609CF7Cu);
        goto mode16_second;
    }
    c->r[15] += kind == COMMON ? 8 : 12;
    pop_saves(c, st12vs::SAVES_0609CB14);
    GJUMP(c, k0::F_060082B4);

standing:
    c->r[4] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, st12vs::SAVES_0609CB14);
    GJUMP(c, game::F_0606AA00);
leave16:
    c->r[15] += 12;
    pop_saves(c, st12vs::SAVES_0609CE6C);
    RTS(c);
leave:
    c->r[15] += 8;
    pop_saves(c, st12vs::SAVES_0609CB14);
    RTS(c);
}
