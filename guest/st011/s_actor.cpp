// The actor routine, the task handler of every actor while the stage is loaded: the task-state
// dispatch, the set-up by kind, the per-frame first part (display size, the third point pair, bounds,
// the stop counter, the pad, the kind's per-frame routines) and the step loop that runs each kind's
// check and motion routines. The routine keeps R14 = the actor, R13 = 0, R12 = -1, and from the
// per-frame part on R8 = the scene byte, R9 = 32, R10 = the steps begun, R11 = 1. Its pieces that
// other stages share are in guest/common/stage_st011.cpp.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060981F8, st011_060981F8)
SH2_SAME(0x06098524, st011_06098524)
SH2_SAME(0x06098582, st011_06098582)
SH2_SAME(0x060985E4, st011_060985E4)
SH2_SAME(0x060993F0, st011_060993F0)
SH2_SAME(0x0609944C, st011_0609944C)
SH2_SAME(0x06099460, st011_06099460)
SH2_SAME(0x06099490, st011_06099490)
SH2_SAME(0x060994C4, vs_0609C27E)
SH2_SAME(0x060994CA, vs_0606A50A)

void st011_060993B8(sh2_ctx *c);
void st011_place_and_draw(sh2_ctx *c, uint32_t ret);  // guest/common/stage_st011.cpp

namespace {

// A block of a kind dispatch: its table value and its calls with R4 = the actor (0 = no call). A
// block's first call returns to block + 6, its second to block + 12.
using kind_block = stage_kind_case;
constexpr uint32_t X_ = st011::UNTRANSLATED;

// Set-up: one call per block (the blocks of values 572, 666 and 764 are entries of their own).
const kind_block SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {226, st011::F_0609ACF4, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658, stage_kinds::SETUP_668, {878, 0, 0},
};
const int16_t SETUP_ONCE[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356, 366,
                              376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                              618, 628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

// Per frame: the kind's per-frame (reaction) routine and its command recognisers.
const kind_block PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220, {236, st011::F_0609B5C6, st011::F_0609B08A},
    stage_kinds::PRE_384, stage_kinds::PRE_400, stage_kinds::PRE_770,
    stage_kinds::PRE_882, stage_kinds::PRE_898, {1026, 0, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

// Per step: the kind's check routine and its motion routine.
const kind_block STEP_CASES[] = {
    stage_kinds::STEP_184, stage_kinds::STEP_232, {248, st011::F_0609B49C, st011::F_0609B568},
    stage_kinds::STEP_408, stage_kinds::STEP_544, stage_kinds::STEP_800,
    stage_kinds::STEP_912, stage_kinds::STEP_928, stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376, 392,  560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752,  768, 784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases: the untranslated routine stands in for the kinds whose routines the module
// does not have (called once or twice).
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_ONCE, X_);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, X_);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, X_);
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// Where the step loop is entered.
enum loop_at { AT_HEAD, AT_CLEAR_CHECKS, AT_FRAME_LOAD, AT_CONTACT_PAUSE, AT_STEP_END };

// The step loop from `at`. Each step: frame timer, speed decay, check bits, the kind's routines, the
// check-flag clear, frame load, contact reset, facing mirror, the displacement of a new frame (through
// 060993B8, which comes back to the step end), reaction clear, step counter. A step while the stop
// counter runs keeps only the frame load, the mirror and the bookkeeping.
void step_loop(sh2_ctx *c, loop_at at) {
    kind_block b{};
    uint32_t budget = 0, k = 0;
    int16_t v = 0;
    switch (at) {
    case AT_HEAD: break;
    case AT_CLEAR_CHECKS: goto clear_checks;
    case AT_FRAME_LOAD: goto frame_load;
    case AT_CONTACT_PAUSE: goto contact_pause;
    case AT_STEP_END: goto step_end;
    }
    for (;;) {
        budget = rd8(c->r[8]) != 0 ? c->r[9] : (rd8(c->r[14] + act::SPEED) >> 1) + 30;
        if ((int32_t)rds16(c->r[14] + act::SUBSTEP) >= (int32_t)budget) {
            wr16(c->r[14] + act::SUBSTEP, rds16(c->r[14] + act::SUBSTEP) - budget);
            c->r[3] = game::F_0606D782;
            c->r[5] = c->r[14] + act::POS;
            c->r[6] = c->r[14] + act::ANIM;
            c->r[7] = c->r[14] + act::BOXES;
            st011_060993F0(c);
            return;
        }
        wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) + 32);
        c->r[10] += 1;
        if (rds16(c->r[14] + act::PAUSE) != 0) goto frame_load;
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D66E, 0x06098DFEu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CF74, 0x06098E06u);
        if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
            wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
        k = rd8(c->r[14] + act::KIND);
        c->r[4] = c->r[14];
        if (k >= 84) {
            GCALL(c, game::F_0606943C, 0x06098E2Cu);
            goto clear_checks;
        }
        v = (int16_t)rd16(st011::STEP_KINDS + 2 * k);
        if (!stage_table_case(TABLES.step, v, &b)) GJUMP(c, st011::STEP_BASE + (uint32_t)(int32_t)v);
        GCALL(c, b.first, st011::STEP_BASE + (uint32_t)(int32_t)v + 6);
        if (b.second) {
            c->r[4] = c->r[14];
            GCALL(c, b.second, st011::STEP_BASE + (uint32_t)(int32_t)v + 12);
        }
    clear_checks:
        wr8(c->r[14] + act::CHECKS, c->r[13]);
    frame_load:
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D6DE, 0x06099372u);
        if (rds8(c->r[14] + act::FRAME_HIT) != 0 && rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        contact_pause:
            if (rds16(c->r[14] + act::PAUSE) == 0) wr32(c->r[14] + act::CONTACT, c->r[12]);
        }
        if (rd8(c->r[14] + act::FACING) & c->r[11]) {
            stage_frame_mirror(c->r[14]);
        }
        if (rds16(c->r[14] + act::FRAME_TIMER) == 0 && rds16(c->r[14] + act::PAUSE) == 0) {
            c->r[2] = rds8(c->r[14] + act::FRAME_DX);
            st011_060993B8(c);
            return;
        }
    step_end:
        wr8(c->r[14] + act::REACTION, c->r[13]);
        wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023);
    }
}

// The calls of a step block from its call `from` (0 the first, 1 the second), then the check-flag clear.
// R_n = the register the block loaded the routine into.
void step_block_from(sh2_ctx *c, uint32_t block, int from, uint32_t routine) {
    kind_block b{};
    stage_table_case(TABLES.step, (int16_t)(block - st011::STEP_BASE), &b);
    if (from == 0) {
        c->r[4] = c->r[14];
        GCALL(c, routine, block + 6);
        routine = b.second;
    }
    c->r[4] = c->r[14];
    GCALL(c, routine, block + 12);
    step_loop(c, AT_CLEAR_CHECKS);
}

// The per-frame part of state 1 (its step loop ends the routine).
void per_frame(sh2_ctx *c) {
    kind_block b{};
    uint32_t k = 0, a = 0;
    int16_t v = 0, g = 0, s = 0;
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609869Cu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x060986B0u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        st011_place_and_draw(c, 0x060986DAu);  // held still: placed and drawn only
        return;
    }
    // The third point pair: recovery while it is not negative, the exhaustion effect while it is.
    if ((int16_t)rd16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098712u);
        if (c->r[0] == 0) {
            s = (int16_t)rd16(c->r[14] + act::STUN_MAX);
            wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN) + (uint32_t)(int32_t)(s / 64) + 1);
            if ((int16_t)rd16(c->r[14] + act::STUN) > (int16_t)rd16(c->r[14] + act::STUN_MAX))
                wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        }
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098742u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x0609874Cu);
            const uint32_t q = game::SPAWN_REQUEST;
            wr8(q + 54, 29);
            wr16(q + 42, rd16(c->r[14] + act::SCALE));
            g = (int16_t)rd16(c->r[14] + act::STUN);
            if (g >= -15) {
                wr8(q + 52, 68), wr16(q + 50, 0x1840);
            } else if ((g = (int16_t)rd16(c->r[14] + act::STUN)) >= -31) {
                wr8(q + 52, 76), wr16(q + 50, 0x1880);
            } else if ((g = (int16_t)rd16(c->r[14] + act::STUN)) >= -47) {
                wr8(q + 52, 78), wr16(q + 50, 0x1850);
            } else if ((g = (int16_t)rd16(c->r[14] + act::STUN)) >= -63) {
                wr8(q + 52, 77), wr16(q + 50, 0x1850);
            } else {
                wr8(q + 52, 69), wr16(q + 50, 0x1890);
            }
            wr8(q + 55, rd8(c->r[14] + act::FACING));
            wr16(q + 48, 0);
            wr16(q + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            wr32(q + 0, c->r[14]);
            c->r[4] = q;
            GCALL(c, game::F_06077FFC, 0x060987B0u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987BAu);
    // The stop counter and the shake it leaves in the placement offset.
    c->r[11] = 1;
    s = (int16_t)rd16(c->r[14] + act::PAUSE);
    if (s <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        wr16(c->r[14] + act::PAUSE, (uint32_t)(s - 1));
        a = rd8(c->r[14] + act::KNOCK_TIME);
        wr8(c->r[14] + act::NUDGE_X, ((uint32_t)(s - 1) & 1) ? a - (a >> 1) : 0u - (a >> 1));
    }
    c->r[8] = k0::STORY_EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 255) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098818u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }
    k = rd8(c->r[14] + act::KIND);
    if (k < 84) {
        v = (int16_t)rd16(st011::FRAME_KINDS + 2 * k);
        if (!stage_table_case(TABLES.pre, v, &b)) GJUMP(c, st011::FRAME_BASE + (uint32_t)(int32_t)v);
        if (b.first) {
            c->r[4] = c->r[14];
            GCALL(c, b.first, st011::FRAME_BASE + (uint32_t)(int32_t)v + 6);
        }
        if (b.second) {
            c->r[4] = c->r[14];
            GCALL(c, b.second, st011::FRAME_BASE + (uint32_t)(int32_t)v + 12);
        }
    }
    c->r[10] = 0;
    c->r[9] = 32;
    step_loop(c, AT_HEAD);
}

}  // namespace

// 06098276: the set-up from its second slot-bit store on: R14 = the actor, R3 = its slot, R4 = the
// resource directory, R11 = 256, R12 = -1, R13 = 0. Sprite and animation fields, the kind's resources,
// the kind's set-up routine through the set-up table, then the common end (06098524).
SH2_ENTRY void st011_06098276(sh2_ctx *c) {
    kind_block b{};
    uint32_t k = 0, e = 0;
    int16_t v = 0;
    wr8(c->r[14] + act::BIT, c->r[3]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    e = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(e));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(e + 4));
    wr32(c->r[14] + act::BOXES, rd32(e + 8));
    k = rd8(c->r[14] + act::KIND);
    if (k < 85) {
        v = (int16_t)rd16(st011::SETUP_KINDS + 2 * k);
        if (!stage_table_case(TABLES.setup, v, &b)) GJUMP(c, st011::SETUP_BASE + (uint32_t)(int32_t)v);
        if (b.first) {
            c->r[4] = c->r[14];
            GCALL(c, b.first, st011::SETUP_BASE + (uint32_t)(int32_t)v + 6);
        }
    }
    st011_06098524(c);
}

// 0609820C: the actor routine past its first pushes (060981F8): pushes PR and MACL and dispatches on
// the task state: 0 set-up (held while the freeze byte R4 points at is set), 1 the frame, 2 the next
// state, 3 removal, others nothing.
SH2_ENTRY void st011_0609820C(sh2_ctx *c) {
    push_saves(c, st011::SAVES_0609820C, 7);
    c->r[11] = 256;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0:
        if (rd8(c->r[4]) != 0) break;
        c->r[4] = c->r[14] + act::DRAW;
        GCALL(c, k0::F_06005C04, 0x0609825Cu);
        wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
        wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
        c->r[3] = rds8(c->r[14] + act::SLOT);
        c->r[0] = act::SLOT;
        c->r[4] = game::RES_DIR;
        st011_06098276(c);
        return;
    case 1: per_frame(c); return;
    case 2: st011_06099460(c); return;
    case 3: st011_06099490(c); return;
    default: break;
    }
    vs_0606A50A(c);
}

// The entries inside the step loop.
SH2_ENTRY void st011_06098DF2(sh2_ctx *c) {
    step_loop(c, AT_FRAME_LOAD);
}
SH2_ENTRY void st011_06098E24(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606943C, 0x06098E2Cu);
    step_loop(c, AT_CLEAR_CHECKS);
}
SH2_ENTRY void st011_06098F14(sh2_ctx *c) {
    step_block_from(c, 0x06098F0Cu, 1, c->r[2]);
}
SH2_ENTRY void st011_06098F5E(sh2_ctx *c) {
    step_block_from(c, 0x06098F5Cu, 0, c->r[2]);
}
SH2_ENTRY void st011_06098FA8(sh2_ctx *c) {
    step_loop(c, AT_CLEAR_CHECKS);
}
SH2_ENTRY void st011_06099074(sh2_ctx *c) {
    step_block_from(c, 0x06099074u, 0, st011::UNTRANSLATED);
}
SH2_ENTRY void st011_060990AA(sh2_ctx *c) {
    step_block_from(c, 0x060990A4u, 1, st011::UNTRANSLATED);
}
SH2_ENTRY void st011_060990EC(sh2_ctx *c) {
    step_block_from(c, 0x060990E4u, 1, c->r[2]);
}
SH2_ENTRY void st011_06099126(sh2_ctx *c) {
    step_block_from(c, 0x06099124u, 0, c->r[3]);
}
SH2_ENTRY void st011_06099190(sh2_ctx *c) {
    step_loop(c, AT_CLEAR_CHECKS);
}
SH2_ENTRY void st011_06099194(sh2_ctx *c) {
    step_block_from(c, 0x06099194u, 0, st011::UNTRANSLATED);
}
SH2_ENTRY void st011_060991CA(sh2_ctx *c) {
    step_block_from(c, 0x060991C4u, 1, game::F_06090812);
}
SH2_ENTRY void st011_060991FC(sh2_ctx *c) {
    step_block_from(c, 0x060991F4u, 1, c->r[3]);
}
SH2_ENTRY void st011_06099236(sh2_ctx *c) {
    step_block_from(c, 0x06099234u, 0, c->r[2]);
}
SH2_ENTRY void st011_06099380(sh2_ctx *c) {
    step_loop(c, AT_CONTACT_PAUSE);
}

// 060993B8: the displacement of a new animation frame, R2 = its X displacement (mirrored for the
// facing): whole units added to X and the height, then the rest of the step.
SH2_ENTRY void st011_060993B8(sh2_ctx *c) {
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (c->r[2] << 16));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
    step_loop(c, AT_STEP_END);
}
