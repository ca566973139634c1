// The stage kind's burst move, jump attack and strike move: a pair of effect objects (actions 17 and 5)
// in front on the first tick of frame 1, the jump attack's flight and landing, and the strike object
// placed by the action's placement number on the first tick of frame 4.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// The burst's first effect request, R13 = the actor, R14 = the request, MACL = (2 x facing - 1) x
// scale: `ahead` and `above` are the scale's factors of the point.
void burst_fields(sh2_ctx *c, uint32_t ahead, int32_t above) {
    const uint32_t a = c->r[13], q = c->r[14];
    wr32(q + 4, rd32(a + act::X) - c->macl * ahead);
    wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE) * above));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 17);
    wr8(q + 54, 0);
    wr16(q + 50, 0x1850);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
}

void set_side(sh2_ctx *c, uint32_t a) {
    c->macl = (uint32_t)((2 * (int32_t)rd8(a + act::FACING) - 1) * (int32_t)rds16(a + act::SCALE));
}

}  // namespace

// 0609B0DE: the burst move, R4 = the actor; R13 = the actor, R14 = the spawn request. 0609B0E4: after
// R14 and R13 were pushed (R0 = 88). 0609B138: the burst from its first point (R0 = 124, MACL the side).
SH2_INNER(st301_burst, st301::F_0609B0DE, st301::F_0609B0E4, st301::F_0609B138)
void st301_burst(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609B0E4) goto pushed;
    if (entry == st301::F_0609B138) goto first;
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[0] = act::ANIM_END;
pushed:
    push_saves(c, st301::SAVES_0609B0DE, 2);
    if (rd8(c->r[4] + c->r[0]) == 1) {
        pop_saves(c, st301::SAVES_0609B0DE);
        GJUMP(c, game::F_0606AA36);
        return;
    }
    c->r[13] = c->r[4];
    c->r[14] = SPAWN;
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st301::SAVES_0609B0DE);
        RTS(c);
        return;
    }
    set_side(c, c->r[13]);
    c->r[0] = act::X;
first:
    burst_fields(c, 0x4800u, 0x3000);
    GCALL_ARGS(c, game::F_06077FFC, 0x0609B192u, c->r[14]);
    wr8(c->r[14] + 52, 5);
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    pop_saves(c, st301::SAVES_0609B0DE);
    GJUMP(c, game::F_060780CA);
}

// 0609B1E0: the jump attack, R4 = the actor: the burst of frame 1 nearer and higher, then the flight
// under gravity (the stronger pull once falling), a further jump on a new 0x10 while jumps are left, and
// the landing (actions 60 and 117 stand with an immediate re-choice).
SH2_ENTRY void st301_0609B1E0(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609B1E0);
    c->r[13] = c->r[4];
    c->r[14] = SPAWN;
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 0) {
        set_side(c, c->r[13]);
        burst_fields(c, 0x3000u, 0x3C00);
        GCALL_ARGS(c, game::F_06077FFC, 0x0609B27Au, c->r[14]);
        wr8(c->r[14] + 52, 5);
        wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609B28Cu, c->r[14]);
    }
    {
        const uint32_t a = c->r[13];
        if (rd8(a + act::FACING) == 0)
            wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        else
            wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::VHEIGHT) > 0) wr32(a + act::AHEIGHT, 0x4000);
    }
    if ((rd16(c->r[13] + act::PRESSED) & 0x10u) && rd8(c->r[13] + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, 0x0609B2F4u, c->r[13]);
    if ((int32_t)rd32(c->r[13] + act::HEIGHT) >= (int32_t)rd32(c->r[13] + act::FLOOR)) {
        wr32(c->r[13] + act::HEIGHT, rd32(c->r[13] + act::FLOOR));
        const uint32_t a = rd8(c->r[13] + act::ACTION);
        if (a != 60 && a != 117) {
            c->r[4] = c->r[13];
            pop_saves(c, st301::SAVES_0609B1E0);
            GJUMP(c, game::F_0606ACC0);
            return;
        }
        GCALL_ARGS(c, game::F_0606AA00, 0x0609B330u, c->r[13]);
        wr8(c->r[13] + act::RERUN, 1);
        wr8(c->r[13] + act::CHECKS, 7);
    }
    pop_saves(c, st301::SAVES_0609B1E0);
    RTS(c);
}

// 0609B94A: the strike move, R4 = the actor; R13 = the actor, R14 = the strike object. The head sets
// R0 = 88 and 0609B94C pushes the frame; 0609B998 and 0609B9A4 are the delay slots of the two
// allocation calls (R0 = their result); 0609B9DC the object's kind from R2 at R0 (R4 = 0); 0609BA12
// the placements 1 and 2 (R0 = 148, R4 = 0); 0609BA80 the last motion word at R0 and the rest.
SH2_INNER(st301_strike, st301::F_0609B94A, st301::F_0609B94C, st301::F_0609B998, st301::F_0609B9A4,
          st301::F_0609B9DC, st301::F_0609BA12, st301::F_0609BA80)
void st301_strike(sh2_ctx *c, uint32_t entry) {
    uint32_t v = 0;
    switch (entry) {
    case st301::F_0609B94C: goto head;
    case st301::F_0609B998: goto counted;
    case st301::F_0609B9A4: goto allocated;
    case st301::F_0609B9DC: goto kind;
    case st301::F_0609BA12: goto placements;
    case st301::F_0609BA80: goto last_word;
    default: break;
    }
    c->r[0] = act::ANIM_END;
head:
    push_saves(c, st301::SAVES_0609B94A);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + c->r[0]) == 1) {
        pop_saves(c, st301::SAVES_0609B94A);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto out;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609B99Au, 320u);
counted:
    c->r[6] = c->r[0];
    GCALL_ARGS(c, k0::F_06009478, 0x0609B9A6u, 176u, 528u, c->r[6], game::F_0607B5EA);
allocated:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B9B2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B9BCu, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B9C6u, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B9D0u, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B9DAu, c->r[14] + act::STATUS_OBJ);
    c->r[0] = act::KIND;
    c->r[2] = 3;
    c->r[4] = 0;
kind:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::ACTION, 253);
    wr8(c->r[14] + act::MOTION, c->r[4]);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[13] + 162));
    c->r[0] = act::AX;
    if (rd32(c->r[13] + c->r[0]) == 0) {
        wr32(c->r[14] + act::X,
             rd32(c->r[13] + act::X) - (uint32_t)((2 * (int32_t)rd8(c->r[13] + act::FACING) - 1) * 0x400000));
        goto height;
    }
placements:
    v = rd32(c->r[13] + c->r[0]);
    if (v == 1)
        wr32(c->r[14] + act::X,
             rd32(c->r[13] + act::X) - (uint32_t)((2 * (int32_t)rd8(c->r[13] + act::FACING) - 1) * 0xC00000));
    else if (v == 2)
        wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) -
                                    (uint32_t)((2 * (int32_t)rd8(c->r[13] + act::FACING) - 1) * 0x1400000));
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    for (uint32_t o = 156; o > 136; o -= 4) wr32(c->r[14] + o, 0);
    c->r[0] = act::VX;
last_word:
    wr32(c->r[14] + c->r[0], 0);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1);
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + 261, rd8(c->r[13] + 261));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    pop_saves(c, st301::SAVES_0609B94A);
    GJUMP(c, game::F_0606F434);
    return;
out:
    pop_saves(c, st301::SAVES_0609B94A);
    RTS(c);
}
