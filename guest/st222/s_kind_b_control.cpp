// Kind B's computer control: the per-frame task that fights (a target now and then, GAME.BIN's approach
// input, the nearest opponent, the kind's attack decisions, the guard reaction) or, from start state 1,
// supervises a leaving action until the actor is off the screen's left edge; and the attack decisions
// that replace the pad words by the distances, the floors, random draws and the gauge.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_0609D6CC;
const sh2_saves &T = st222::SAVES_0609D89C;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D6CC: R4 = the control record (R13), R14 = the actor, R12 = 0, R11 = 48, R10 = 2, R9 = the action
// reset, R8 = 16. 0609D6D2: past the first three pushes. 0609D718: the changed word cleared (R0 = 420),
// then the state's step.
SH2_INNER(st222_kind_b_control, 0x0609D6CCu, 0x0609D6D2u, 0x0609D718u)
void st222_kind_b_control(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609D718u) goto changed;
    if (e == 0x0609D6D2u)
        push_saves(c, S, 3);
    else
        push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 48;
    c->r[10] = 2;
    c->r[9] = game::F_0606C5F0;
    c->r[8] = 16;
    if (rd16(c->r[13] + ctl::STATE) < c->r[11] &&
        (rd16(c->r[14] + act::STATE) >= c->r[10] || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    c->r[0] = act::PRESSED;
changed:
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, 0);
        GCALL_ARGS(c, c->r[9], 0x0609D734u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, 0);
        wr32(c->r[14] + act::VHEIGHT, 0);
        wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) == 0 ? 16 : 17);
        return done(c);
    case 16:
        if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
            wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609D76Au, c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609D772u);
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609D786u, c->r[13]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609D78Eu, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return done(c);
        GCALL_ARGS(c, st222::F_0609D89C, 0x0609D79Au, c->r[13]);
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case 17:
        if (rd8(c->r[14] + act::ACTION) == 107) {
            GCALL_ARGS(c, c->r[9], 0x0609D7B8u, c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, 0x0609D7C0u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, 1);
        }
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
        if (rd8(c->r[14] + act::ACTION) == 16) wr16(c->r[14] + act::FRAME_TIMER, 0);
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x00800000u)) {
            wr16(c->r[13] + ctl::STATE, c->r[11]);
            wr16(c->r[14] + act::STATE, c->r[10]);
        }
        return done(c);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return done(c);
    }
}

namespace {

void decide_exit(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, T);
    RTS(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, int32_t bound) {
    return (int32_t)v < bound;
}

}  // namespace

// 0609D89C: the attack decisions for control record R4: R14 = the actor A, R13 = its nearest opponent O,
// R12 = dx, R11 the absolute value and then the turn toward O, R10 = 1, R9 = 0x600000, R8 = 0; three
// longwords below the saves: dy, toward and toward with the low stance. 0609D8A0: past the first two
// pushes. 0609DAD0: a press's end with the new 0x0001 (R0 = 418, the held word written). 0609DAF0: the
// rules for both in the air with O higher.
SH2_INNER(st222_kind_b_decide, 0x0609D89Cu, 0x0609D8A0u, 0x0609DAD0u, 0x0609DAF0u)
void st222_kind_b_decide(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0;
    switch (e) {
    case 0x0609DAD0u: goto press_1;
    case 0x0609DAF0u: goto both_air;
    case 0x0609D8A0u: push_saves(c, T, 2); break;
    default: push_saves(c, T); break;
    }
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 0;
    c->r[9] = 0x00600000;
    c->r[10] = 1;
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609D8BAu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_exit(c);
    GCALL_ARGS(c, c->r[11], 0x0609D8CAu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609D8D8u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, c->r[11], 0x0609D8E6u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) return decide_exit(c);
    {
        const uint32_t toward =
            below(rd32(c->r[14] + act::X), (int32_t)rd32(c->r[13] + act::X)) ? 0x80u : 0x40u;
        wr32(c->r[15] + 4, toward);
        wr32(c->r[15] + 8, toward | 0x20u);
    }
    c->r[11] = game::F_0606EEFE;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air;

    // Both on their floors: now and then a jump toward O from 0x800000 to 0xA00000, else the table.
    if ((int32_t)c->r[12] > 0x00800000 && below(c->r[12], 0x00A00000)) {
        GRANDOM(c, 0x0609D93Cu);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            return decide_exit(c);
        }
    }
    GRANDOM(c, 0x0609D958u);
    if (c->r[0] & 1u) {
        if (below(c->r[12], 0x00280000)) {
            held = rd32(c->r[15] + 4), pressed = 4;
            goto press;
        }
        if (below(c->r[12], 0x00600000)) {
            held = 0, pressed = 1;
            goto press;
        }
        if (below(c->r[12], 0x02000000) && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609D9A6u, 0x0609D9AEu);
            if (c->r[0] == 0) {
                wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? 354u : 358u), 1);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                return decide_exit(c);
            }
        }
        goto air;
    }
    if (below(c->r[12], 0x00280000)) {
        held = 0, pressed = 4;
        goto press;
    }
    if (below(c->r[12], 0x00400000)) {
        held = rd32(c->r[15] + 8), pressed = 1;
        goto press;
    }
    if (below(c->r[12], 0x00C00000)) {
        held = rd32(c->r[15] + 4), pressed = 4;
        goto press;
    }

air : {
    // The heights: A on its floor under O in the air; A higher than O; both in the air with O higher.
    const uint32_t a = c->r[14], o = c->r[13], dy = rd32(c->r[15]);
    if (on_floor(a) && in_air(o)) {
        if (below(c->r[12], 0x00600000) && below(dy, 0x00600000)) {
            held = 0, pressed = 1;
            goto press;
        }
        if (below(c->r[12], 0x00C00000) && below(dy, 0x00800000)) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    if (below(rd32(a + act::HEIGHT), (int32_t)rd32(o + act::HEIGHT)) && below(c->r[12], 0x00600000) &&
        below(dy, 0x00600000)) {
        held = 0, pressed = 1;
        goto press;
    }
}
both_air : {
    const uint32_t a = c->r[14], o = c->r[13], dy = rd32(c->r[15]);
    if (!in_air(a) || !in_air(o) || (int32_t)rd32(a + act::HEIGHT) <= (int32_t)rd32(o + act::HEIGHT))
        return decide_exit(c);
    if (below(c->r[12], 0x00600000) && below(dy, 0x00600000)) {
        held = 0, pressed = 1;
        goto press;
    }
    if (below(c->r[12], 0x00C00000) && below(dy, 0x00800000)) {
        held = 0, pressed = 4;
        goto press;
    }
    return decide_exit(c);
}

press:
    c->r[0] = act::HELD;
    wr16(c->r[14] + c->r[0], held);
    if (pressed == 1) goto press_1;
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], 0x0609DAC4u, c->r[14], c->r[13]);
    return decide_exit(c);
press_1:
    wr16(c->r[14] + c->r[0] + 2, c->r[10]);
    GCALL_ARGS(c, c->r[11], 0x0609DADEu, c->r[14], c->r[13]);
    decide_exit(c);
}
