// Computer control task C: a stage sub-task that plays its actor through the actor's pad words
// (GAME.BIN's chase step toward a random opponent, the task's own close-range choice on the nearest
// one, GAME.BIN's guard reaction), and the close-range choice itself: by the three distances to the
// nearest opponent, who stands and who is higher up, and one or two random draws, a held and a newly
// pressed word, then the turn toward the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// The start step's ending is the same code as the second ST03 overlay's, and the endings of the
// working and end states are other stages' too: all three held in guest/common.
void st032_060A53EE(sh2_ctx *c);
void st03vs_0609BB1C(sh2_ctx *c);
void st03vs_0609BB5A(sh2_ctx *c);
SH2_SAME(0x0609BADC, st032_060A53EE)
SH2_SAME(0x0609BB1C, st03vs_0609BB1C)
SH2_SAME(0x0609BB5A, st03vs_0609BB5A)

namespace {

// Task states.
constexpr uint32_t START = 0, WORKING = 16, ENDING = 48, FREEING = 49;
constexpr uint32_t RETARGET_MASK = 0x4FF;  // the retarget timer: 0-255 or 1024-1279 frames

void task_leave(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609BA5E);
    RTS(c);
}

// The dispatch on the task state (R14 = the record, R13 = the actor).
void dispatch(sh2_ctx *c) {
    switch (rd16(c->r[14] + ctl::STATE)) {
    case START:
        if (rd16(c->r[13] + act::STATE) == 0) return task_leave(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BAC6u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        c->r[4] = WORKING;
        st032_060A53EE(c);
        return;
    case WORKING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609BAF0u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609BAF8u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BB06u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BB0Eu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_leave(c);
        GCALL_ARGS(c, st03vs::F_0609BB72, 0x0609BB1Eu, c->r[14]);
        st03vs_0609BB1C(c);
        return;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); return st03vs_0609BB5A(c);
    case FREEING: return st03vs_0609BB5A(c);
    default: return task_leave(c);
    }
}

// Outside the scene phases the pad words are cleared for this frame's choice; then the dispatch.
void pads_step(sh2_ctx *c) {
    if (rd8(k0::STORY_EVENT) != 0) return task_leave(c);
    wr16(c->r[13] + act::HELD, 0);
    wr16(c->r[13] + act::PRESSED, 0);
    wr16(c->r[13] + act::CHANGED, 0);
    dispatch(c);
}

// From the test of the actor's run length on: a freed actor ends the task in this frame, before the
// scene test.
void after_state_test(sh2_ctx *c) {
    if (rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        return dispatch(c);
    }
    pads_step(c);
}

}  // namespace

// 0609BA5E: control task C, R4 = its control record; R14 = the record, R13 = the actor.
SH2_ENTRY void st03vs_0609BA5E(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609BA5E);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < ENDING) {
        if (rd16(c->r[13] + act::STATE) >= 2) {
            wr16(c->r[14] + ctl::STATE, ENDING);
            return dispatch(c);
        }
        return after_state_test(c);
    }
    pads_step(c);
}
SH2_ENTRY void st03vs_0609BA80(sh2_ctx *c) {
    after_state_test(c);
}
namespace {

// The close-range choice's registers: R14 = me (the controlled actor), R13 = opp (the nearest
// opponent), R12 = dx, R11 = dy, R10 = dz.
constexpr uint32_t PAD_HELD = act::HELD, PAD_PRESSED = act::PRESSED;

enum choice_entry {
    E_ROLL,       // 0609BB8A: R0 = the skill roll
    E_DEPTH,      // 0609BBBA: R0 = dz
    E_STANDS,     // 0609BBE6
    E_ODD,        // 0609BC2C
    E_PRESS1,     // 0609BC8E
    E_OPP_AIR,    // 0609BCC0
    E_HEIGHTS,    // 0609BCF2
    E_SET_0_4,    // 0609BD24
    E_SET_20_4,   // 0609BD7C
    E_START = -1  // 0609BB72
};

bool stands(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool lt(uint32_t v, int32_t bound) {
    return (int32_t)v < bound;
}

void choice_leave(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609BB72);
    RTS(c);
}

void choice(sh2_ctx *c, choice_entry e) {
    uint32_t held = 0, pressed = 0;
    switch (e) {
    case E_START: break;
    case E_ROLL: goto roll;
    case E_DEPTH: goto depth;
    case E_STANDS: goto both;
    case E_ODD: goto odd;
    case E_PRESS1: pressed = 1; goto write_pressed;
    case E_OPP_AIR: goto opp_air;
    case E_HEIGHTS: goto heights;
    case E_SET_0_4: held = 0, pressed = 4; goto set;
    case E_SET_20_4: held = 0x20, pressed = 4; goto set;
    }
    push_saves(c, st03vs::SAVES_0609BB72);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609BB8Cu);
roll:
    c->r[4] = c->r[14];
    if ((c->r[0] & 0xFFu) == 0) return choice_leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BB9Eu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609BBACu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BBBAu);
depth:
    c->r[10] = c->r[0];
    if ((int32_t)c->r[10] > 0x00100000) return choice_leave(c);
    if (!stands(c->r[14])) goto heights;
both:
    if (!stands(c->r[13])) goto opp_air;
    if ((int32_t)c->r[12] > 0x00800000 && c->r[12] < 0x00A00000u) {
        GRANDOM(c, 0x0609BC08u);
        if ((c->r[0] & 0xFu) == 0) {
            const bool toward_plus = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
            wr16(c->r[14] + PAD_HELD, toward_plus ? 0x90u : 0x50u);
            return choice_leave(c);
        }
    }
    GRANDOM(c, 0x0609BC24u);
    if ((c->r[0] & 1u) == 0) {
        if (lt(c->r[12], 0x00300000)) {
            wr16(c->r[14] + PAD_HELD, 0x20);
            pressed = 1;
            goto write_pressed;
        }
        if (lt(c->r[12], 0x00600000)) {
            held = 0x20, pressed = 4;
            goto set;
        }
        goto opp_air;
    }
odd:
    if (lt(c->r[12], 0x00300000)) {
        held = 0, pressed = 1;
        goto set;
    }
    if (lt(c->r[12], 0x00600000)) {
        held = 0, pressed = 4;
        goto set;
    }
opp_air:
    if (in_air(c->r[13])) {
        if (lt(c->r[12], 0x00300000) && lt(c->r[11], 0x00600000)) {
            held = 0, pressed = 4;
            goto set;
        }
        if (lt(c->r[12], 0x00600000) && lt(c->r[11], 0x00600000)) {
            held = 0, pressed = 1;
            goto set;
        }
    }
heights:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (lt(c->r[12], 0x00300000) && lt(c->r[11], 0x00500000)) {
            held = 0, pressed = 1;
            goto set;
        }
        if (!lt(c->r[12], 0x00300000) && c->r[12] < 0x00400000u && lt(c->r[11], 0x00500000)) {
            held = 0, pressed = 4;
            goto set;
        }
        if (lt(c->r[12], 0x00600000) && lt(c->r[11], 0x00600000)) {
            held = 0x20, pressed = 4;
            goto set;
        }
        return choice_leave(c);
    }
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT) &&
        lt(c->r[12], 0x00600000) && lt(c->r[11], 0x00600000)) {
        held = 0x20, pressed = 4;
        goto set;
    }
    return choice_leave(c);
set:
    wr16(c->r[14] + PAD_HELD, held);
write_pressed:
    wr16(c->r[14] + PAD_PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609BD9Au, c->r[14], c->r[13]);
    choice_leave(c);
}

}  // namespace

// 0609BB72: the close-range choice of control task C, R4 = its control record (opponent at +16).
SH2_ENTRY void st03vs_0609BB72(sh2_ctx *c) {
    choice(c, E_START);
}
SH2_ENTRY void st03vs_0609BB8A(sh2_ctx *c) {
    choice(c, E_ROLL);
}
SH2_ENTRY void st03vs_0609BBBA(sh2_ctx *c) {
    choice(c, E_DEPTH);
}
SH2_ENTRY void st03vs_0609BBE6(sh2_ctx *c) {
    choice(c, E_STANDS);
}
SH2_ENTRY void st03vs_0609BC2C(sh2_ctx *c) {
    choice(c, E_ODD);
}
SH2_ENTRY void st03vs_0609BC8E(sh2_ctx *c) {
    choice(c, E_PRESS1);
}
SH2_ENTRY void st03vs_0609BCC0(sh2_ctx *c) {
    choice(c, E_OPP_AIR);
}
SH2_ENTRY void st03vs_0609BCF2(sh2_ctx *c) {
    choice(c, E_HEIGHTS);
}
SH2_ENTRY void st03vs_0609BD24(sh2_ctx *c) {
    choice(c, E_SET_0_4);
}
SH2_ENTRY void st03vs_0609BD7C(sh2_ctx *c) {
    choice(c, E_SET_20_4);
}
