// Kind B is ST043.BIN's type B, held 0x8D0 lower (guest/common/stage_held_st043_type_b_*.cpp): here its
// set-up and the leaf rows that are other modules' code, and the points of its held setters and frame
// routines that the stage is entered at besides their starts.
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "guest/st122/module.h"
#include "runtime/sh2_unit.h"

void stg_0609FEC6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // kind B's action 52 setter

// 0609F524: the parameter block 06093A4C and a scale of 1.0.
SH2_SAME(0x0609F524, st043_0609FDF4)
// 060A2D66: R12, R13 and R14 popped, return.
SH2_SAME(0x060A2D66, demo_0606285C)
// 060A3224: the command check's exit after a started move: R0 = 1, PR and R12 to R14 popped.
SH2_SAME(0x060A3224, vs_060A0A28)
// 060A14CA: the standing move with one effect below at its last pop: R14 popped, return.
SH2_SAME(0x060A14CA, vs_06092A9C)
// 060A32BA: R0 = 0, return (no routine of the stage calls it).
SH2_SAME(0x060A32BA, m_0krnl_06016810)

namespace {
const sh2_saves &SETTER = st043::SAVES_0609FE02;
const sh2_saves &STEP = st043::SAVES_060A3A08;
}  // namespace

// 0609FAB8: the action 226 setter after its payment (R0 = the answer's low byte, R14 = the actor under
// the setter's frame): nothing when it failed; else the resets, action 226 in mode 47, the target 48.0.
SH2_ENTRY void st122_0609FAB8(sh2_ctx *c) {
    if (c->r[0] != 0) {
        pop_saves(c, SETTER);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609FAC6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609FACCu);
    wr8(c->r[14] + act::ACTION, 226);
    wr8(c->r[14] + act::MOTION, 47);
    wr32(c->r[14] + act::MOTION_WORD, 0x00300000u);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, SETTER);
    RTS(c);
}

// 060A2F40: the walk check from its facing-1 walk test on, written once with the overlays that hold the
// same code.
SH2_SAME(0x060A2F40, st122_060A2F40)

// 060A3318: the check step from the ground button check on (R0 = the check flags, sign-extended, R14 =
// the actor under the step's frame): 0x02 the ground button check (an action started ends the step),
// then 0x08 the air button check.
SH2_ENTRY void st122_060A3318(sh2_ctx *c) {
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A2F6A, 0x060A3322u);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, STEP);
            RTS(c);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A3138, 0x060A3334u);
    }
    pop_saves(c, STEP);
    RTS(c);
}

// 060A33CE: the motion step's case block of mode 31 (R14 = the actor under the step's frame): the ground
// strike, then the re-run of the check step when asked.
SH2_ENTRY void st122_060A33CE(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, st122::F_0609FF7A, 0x060A33D4u);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A32E8, 0x060A3492u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, STEP);
    RTS(c);
}

// 060A3F08: the description-record spawner after its allocation (R13 = the record, R14 = the object or
// 0, T = no object; R14, R13 and PR pushed): the object's blocks cleared and the record copied into it;
// R0 = the object, or 0.
SH2_ENTRY void st122_060A3F08(sh2_ctx *c) {
    if (!c->t) {
        GCALL_ARGS(c, game::F_0606CCFC, 0x060A3F12u, c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, 0x060A3F1Au, c->r[14] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x060A3F22u, c->r[14] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x060A3F2Au, c->r[14] + act::POS);
        stage_effect_copy(c->r[14], c->r[13]);
        stage_effect_copy_rest(c->r[14], c->r[13]);
    }
    c->r[0] = c->r[14];
    pop_saves(c, st043::SAVES_060A47B8);
    RTS(c);
}

// 0609FAE6: the lane shift (motion mode 26): standing at the end; the depth to the lane target on frame
// 3's first tick.
SH2_SAME(0x0609FAE6, st043_060A03B6)

// 0609FAF8: the lane shift after its end test (R4 = the actor, R0 = the frame byte): on frame 3's first
// tick the depth from +156 (R0 = 132, R3 = the depth); return.
SH2_ENTRY void st122_0609FAF8(sh2_ctx *c) {
    c->r[0] &= 0xFFu;
    if (c->r[0] == 3 && rd16(c->r[4] + act::FRAME_TIMER) == 0) {
        c->r[3] = rd32(c->r[4] + act::MOTION_WORD);
        c->r[0] = act::DEPTH;
        wr32(c->r[4] + c->r[0], c->r[3]);
    }
    RTS(c);
}

// 0609FE90: the two-effect burst's last step, which another stage runs with the same code
// (guest/common/stage_st122.cpp).
SH2_SAME(0x0609FE90, st122_0609FE90)

void stg_060A07EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // the refill's spawn request

// 0609FF02: the refill's epilogue, PR then R14 popped, return.
SH2_SAME(0x0609FF02, vs_0606BCC8)

// 0609FED0: the gauge refill from its step (R4 = the step, R0 = 246, R14 = the actor under the refill's
// frame): the gauge raised and capped; at the end standing with the checks run again (+274 = 1, +273 = 7);
// on the first tick of frame 0 the effect object's request and the spawner by a tail jump.
SH2_ENTRY void st122_0609FED0(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr16(a + c->r[0], rd16(a + c->r[0]) + c->r[4]);
    if ((int32_t)rds16(a + act::GAUGE) > (int32_t)rds16(a + act::GAUGE_MAX))
        wr16(a + act::GAUGE, rd16(a + act::GAUGE_MAX));
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AA00, 0x0609FEE0u);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        return vs_0606BCC8(c);
    }
    if (rd8(a + act::FRAME) == 0 && rd16(a + act::FRAME_TIMER) == 0) {
        c->r[4] = game::SPAWN_REQUEST;
        c->r[0] = act::X;
        return stg_060A07EC(c, &st122_reloc, st043::F_060A07EC);
    }
    vs_0606BCC8(c);
}

void stg_060A102E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // the thrown part's move

// 060A075C: the attack wave's last instruction entered on its own (R14 popped), then on into the thrown
// part's move at its start.
SH2_ENTRY void st122_060A075C(sh2_ctx *c) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 4;
    stg_060A102E(c, &st122_reloc, st043::F_060A102E);
}
