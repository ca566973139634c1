// Computer control task C of ST03VS.BIN that stages hold at a shift (ST03VS.BIN's own addresses,
// ST161.BIN's basic control 0xDAC lower): a stage sub-task that plays its actor through the actor's pad
// words (GAME.BIN's chase step toward a random opponent, the task's own close-range choice on the
// nearest one, GAME.BIN's guard reaction), and the close-range choice itself: by the three distances to
// the nearest opponent, who stands and who is higher up, and one or two random draws, a held and a newly
// pressed word, then the turn toward the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// The start step's ending and the endings of the working and end states are other stages' code too:
// plain bodies of guest/common.
void st032_060A53EE(sh2_ctx *c);
void st03vs_0609BB1C(sh2_ctx *c);
void st03vs_0609BB5A(sh2_ctx *c);

namespace {

const sh2_saves &SAVES_TASK = st03vs::SAVES_0609BA5E;
const sh2_saves &SAVES_CHOICE = st03vs::SAVES_0609BB72;

// Task states.
constexpr uint32_t START = 0, WORKING = 16, ENDING = 48, FREEING = 49;
constexpr uint32_t RETARGET_MASK = 0x4FF;  // the retarget timer: 0-255 or 1024-1279 frames

void task_leave(sh2_ctx *c) {
    pop_saves(c, SAVES_TASK);
    RTS(c);
}

enum task_point { DISPATCH, AT_START, AT_NEAREST };

// The dispatch on the task state (R14 = the record, R13 = the actor).
void dispatch(sh2_ctx *c, const sh2_reloc *m, task_point at) {
    if (at == AT_START) goto start;
    if (at == AT_NEAREST) goto nearest;
    switch (rd16(c->r[14] + ctl::STATE)) {
    case START:
    start:
        if (rd16(c->r[13] + act::STATE) == 0) return task_leave(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609BAC6u), c->r[13]);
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
            GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609BAF0u), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x0609BAF8u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
        }
        // The chase call's slot is the last word before the nearest-opponent step, which the chase
        // test branches to.
        if (rd32(c->r[14] + ctl::TARGET) != 0)
            GCALL_ARGS(c, game::F_0606C70E, img(m, st03vs::F_0609BB0C), c->r[14]);
    nearest:
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609BB12u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_leave(c);
        GCALL_ARGS(c, img(m, st03vs::F_0609BB72), img(m, 0x0609BB1Eu), c->r[14]);
        st03vs_0609BB1C(c);
        return;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); return st03vs_0609BB5A(c);
    case FREEING: return st03vs_0609BB5A(c);
    default: return task_leave(c);
    }
}

// Outside the scene phases the pad words are cleared for this frame's choice; then the dispatch.
void pads_step(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(k0::STORY_EVENT) != 0) return task_leave(c);
    wr16(c->r[13] + act::HELD, 0);
    wr16(c->r[13] + act::PRESSED, 0);
    wr16(c->r[13] + act::CHANGED, 0);
    dispatch(c, m, DISPATCH);
}

// From the test of the actor's run length on: a freed actor ends the task in this frame, before the
// scene test.
void after_state_test(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        return dispatch(c, m, DISPATCH);
    }
    pads_step(c, m);
}

}  // namespace

// 0609BA5E (canonical): control task C, R4 = its control record; R14 = the record, R13 = the actor.
// 0609BA80: from the test of the actor's run length; 0609BAB8: the start state and 0609BB0C: the
// working state's nearest-opponent step (both with R12 = 0, R13 = the actor, R14 = the record, the frame
// pushed).
SH2_BODY(stg_0609BA5E, st03vs::F_0609BA5E, st03vs::F_0609BA80, st03vs::F_0609BAB8, st03vs::F_0609BB0C)
void stg_0609BA5E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609BA80) return after_state_test(c, m);
    if (entry == st03vs::F_0609BAB8) return dispatch(c, m, AT_START);
    if (entry == st03vs::F_0609BB0C) return dispatch(c, m, AT_NEAREST);
    push_saves(c, SAVES_TASK);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < ENDING) {
        if (rd16(c->r[13] + act::STATE) >= 2) {
            wr16(c->r[14] + ctl::STATE, ENDING);
            return dispatch(c, m, DISPATCH);
        }
        return after_state_test(c, m);
    }
    pads_step(c, m);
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
    E_TURN,       // 0609BD84: R0 = 420, R8 = the pressed word, R11 = the turn routine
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
    pop_saves(c, SAVES_CHOICE);
    RTS(c);
}

void choice(sh2_ctx *c, const sh2_reloc *m, choice_entry e) {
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
    case E_TURN: goto turn;
    }
    push_saves(c, SAVES_CHOICE);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609BB8Cu));
roll:
    c->r[4] = c->r[14];
    if ((c->r[0] & 0xFFu) == 0) return choice_leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609BB9Eu));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609BBACu));
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, st03vs::F_0609BBBA));
depth:
    c->r[10] = c->r[0];
    if ((int32_t)c->r[10] > 0x00100000) return choice_leave(c);
    if (!stands(c->r[14])) goto heights;
both:
    if (!stands(c->r[13])) goto opp_air;
    if ((int32_t)c->r[12] > 0x00800000 && c->r[12] < 0x00A00000u) {
        GRANDOM(c, img(m, 0x0609BC08u));
        if ((c->r[0] & 0xFu) == 0) {
            const bool toward_plus = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
            wr16(c->r[14] + PAD_HELD, toward_plus ? 0x90u : 0x50u);
            return choice_leave(c);
        }
    }
    GRANDOM(c, img(m, 0x0609BC24u));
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
    c->r[8] = pressed;
    c->r[0] = PAD_PRESSED;
    c->r[11] = game::F_0606EEFE;
turn:
    wr16(c->r[14] + c->r[0], c->r[8]);
    GCALL_ARGS(c, c->r[11], img(m, 0x0609BD9Au), c->r[14], c->r[13]);
    choice_leave(c);
}

}  // namespace

// 0609BB72 (canonical): the close-range choice of control task C, R4 = its control record (opponent at
// +16); its other entries join the choice inside its frame, 0609BD84 at the shared tail (the pressed
// word from R8, the turn through R11).
SH2_BODY(stg_0609BB72, st03vs::F_0609BB72, st03vs::F_0609BB8A, st03vs::F_0609BBBA, st03vs::F_0609BBE6,
         st03vs::F_0609BC2C, st03vs::F_0609BC8E, st03vs::F_0609BCC0, st03vs::F_0609BCF2, st03vs::F_0609BD24,
         st03vs::F_0609BD7C, st03vs::F_0609BD84)
void stg_0609BB72(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609BB8A) return choice(c, m, E_ROLL);
    if (entry == st03vs::F_0609BBBA) return choice(c, m, E_DEPTH);
    if (entry == st03vs::F_0609BBE6) return choice(c, m, E_STANDS);
    if (entry == st03vs::F_0609BC2C) return choice(c, m, E_ODD);
    if (entry == st03vs::F_0609BC8E) return choice(c, m, E_PRESS1);
    if (entry == st03vs::F_0609BCC0) return choice(c, m, E_OPP_AIR);
    if (entry == st03vs::F_0609BCF2) return choice(c, m, E_HEIGHTS);
    if (entry == st03vs::F_0609BD24) return choice(c, m, E_SET_0_4);
    if (entry == st03vs::F_0609BD7C) return choice(c, m, E_SET_20_4);
    if (entry == st03vs::F_0609BD84) return choice(c, m, E_TURN);
    choice(c, m, E_START);
}
