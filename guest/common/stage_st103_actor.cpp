// ST103.BIN's actor routine past its first pushes, which other stages hold at the same addresses with
// their own kind tables: the state dispatch, the set-up by kind, the running frame (scales, the third
// point pair and its effect, the bounds, the hold shake, the pad, the kind's per-frame pair from the
// first kind table), the step loop with the kind's check and motion pair from the second, and the frame's
// end. One guest routine with many entries: one body, entered at a label. Its first pushes, the ends of
// its set-up and its exits are ST011.BIN's pieces at the same addresses, run here as they are.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold shake
// (1 from there on, the facing mask), and from the step loop on R10 = the steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/stage_st103_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

void st011_06098524(sh2_ctx *c);  // guest/common/stage_st011.cpp
void st011_060993F0(sh2_ctx *c);
void st011_06099460(sh2_ctx *c);
void st011_06099490(sh2_ctx *c);
void st011_place_and_draw(sh2_ctx *c, uint32_t ret);
void vs_0606A50A(sh2_ctx *c);

namespace {

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and step tables hold 84 kinds
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr int16_t SETUP_NONE = 878, FRAME_NONE = 1026;
constexpr uint32_t RET_DRAW = 0x06099428u;  // the draw exit's placement call (060993F4 on)

using kind_case = stage_kind_case;
using case_regs = stage_case_regs;

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The registers of step case d as the stage's code loads them.
case_regs step_regs(const stage_st103_tables *t, int16_t d) {
    for (size_t i = 0; i < t->n_regs; ++i)
        if (t->regs[i].d == d) return t->regs[i];
    return {d, 0, 0};
}

// A step case's load of its routine `fn` into register `reg` (0: none).
inline void load_reg(sh2_ctx *c, uint8_t reg, uint32_t fn) {
    if (reg != 0) c->r[reg] = fn;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SHAKEN = 0x06098DF2u,
    E_COMMON = 0x06098E24u,
    E_R2_216 = 0x06098F14u,
    E_R2_296 = 0x06098F5Eu,
    E_CLOSE_360 = 0x06098FA8u,
    E_CASE_576 = 0x06099074u,
    E_SECOND_624 = 0x060990AAu,
    E_R2_688 = 0x060990ECu,
    E_R3_752 = 0x06099126u,
    E_CLOSE_848 = 0x06099190u,
    E_CASE_864 = 0x06099194u,
    E_SECOND_912 = 0x060991CAu,
    E_R3_960 = 0x060991FCu,
    E_R2_1024 = 0x06099236u,
    E_MARK = 0x06099380u,
    E_DISPLACE = 0x060993B8u,
};

}  // namespace

// The routine from entry e: its head (0609820C) pushes PR and MACL and dispatches on the task state; the
// other entries are labels of the set-up, the step loop and the step cases (see the entry points above).
void stage_st103_actor_run(sh2_ctx *c, const stage_st103_tables *t, uint32_t e) {
    kind_case k{};
    case_regs rg{};
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_SHAKEN: goto load;
    case E_COMMON: goto common;
    case E_R2_216: d = 216, stage_table_case(t->step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_R2_296:
        d = 296, stage_table_case(t->step, d, &k), rg = step_regs(t, d), k.first = c->r[2];
        goto step_first_call;
    case E_CLOSE_360: goto join;
    case E_CASE_576: d = 576, stage_table_case(t->step, d, &k), rg = step_regs(t, d); goto step_first;
    case E_SECOND_624: d = 624, stage_table_case(t->step, d, &k), rg = step_regs(t, d); goto step_second;
    case E_R2_688: d = 688, stage_table_case(t->step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_R3_752:
        d = 752, stage_table_case(t->step, d, &k), rg = step_regs(t, d), k.first = c->r[3];
        goto step_first_call;
    case E_CLOSE_848: goto join;
    case E_CASE_864: d = 864, stage_table_case(t->step, d, &k), rg = step_regs(t, d); goto step_first;
    case E_SECOND_912: d = 912, stage_table_case(t->step, d, &k), rg = step_regs(t, d); goto step_second;
    case E_R3_960: d = 960, stage_table_case(t->step, d, &k), k.second = c->r[3]; goto step_second_call;
    case E_R2_1024:
        d = 1024, stage_table_case(t->step, d, &k), rg = step_regs(t, d), k.first = c->r[2];
        goto step_first_call;
    case E_MARK: goto mark;
    case E_DISPLACE: goto displace;
    }
    push_saves(c, st103::SAVES_0609820C, 7);
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: st011_06099460(c); return;
    case 3: st011_06099490(c); return;
    default: vs_0606A50A(c); return;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rd8(c->r[4]) != 0) {
        vs_0606A50A(c);
        return;
    }
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098264u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    c->r[0] = act::SLOT;
    c->r[2] = c->r[3] = rds8(c->r[14] + act::SLOT);
    c->r[4] = game::RES_DIR;
setup:
    wr8(c->r[14] + act::BIT, c->r[3]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, 0);
    c->r[4] += 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = SETUP_KINDS;
    if (c->r[0] < SETUP_KINDS) {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st103::SETUP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
        if (d != SETUP_NONE) {
            if (!stage_table_case(t->setup, d, &k)) GJUMP(c, case_at(st103::SETUP_BASE, d));
            c->r[3] = k.first;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], case_at(st103::SETUP_BASE, d) + 6);
        }
    }
    st011_06098524(c);
    return;

    // State 1: the scales, then while the actors are held only the placement and the drawing.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098694u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986ACu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(HELD) != 0) {
        st011_place_and_draw(c, RET_DRAW);
        return;
    }

    // The third point pair: the recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986D0u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x0609873Cu);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098746u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987F2u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987F8u);

    // The hold shake, one side per frame.
    c->r[11] = 1;
    stage_hold_shake(c);

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x0609887Au);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers (or its single per-frame routine).
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] < STEP_KINDS) {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st103::FRAME_CASES + c->r[1]);
        d = (int16_t)c->r[0];
        if (d != FRAME_NONE) {
            if (!stage_table_case(t->pre, d, &k)) GJUMP(c, case_at(st103::FRAME_BASE, d));
            c->r[3] = k.first;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], case_at(st103::FRAME_BASE, d) + 6);
            if (k.second != 0) {
                c->r[3] = k.second;
                c->r[4] = c->r[14];
                GCALL(c, c->r[3], case_at(st103::FRAME_BASE, d) + 12);
            }
        }
    }
    c->r[10] = 0;
    c->r[9] = 32;

    // The step loop: a step while the accumulator is below the cost (by the speed, or 32 during an
    // event), else the frame's end: the boxes, the placement and the drawing.
    for (;;) {
        if (rd8(c->r[8]) != 0) {
            c->r[4] = c->r[9];
        } else {
            c->r[3] = 0;
            c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
        }
        c->r[0] = act::SUBSTEP;
        c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[4];
        if ((int32_t)rds16(c->r[14] + act::SUBSTEP) >= (int32_t)c->r[2]) break;

        // One step: the accumulator, the frame timer, the carried speeds, the frame's check flags, the
        // kind's check and motion pair.
        wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) + 32);
        c->r[0] = act::PAUSE;
        c->r[10] += 1;
        if (rds16(c->r[14] + act::PAUSE) != 0) goto load;
        c->r[3] = game::F_0606D66E;
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, c->r[3], 0x06098DFEu);
        c->r[2] = game::F_0606CF74;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x06098E04u);
        if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
            wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
        c->r[0] = rd8(c->r[14] + act::KIND);
        c->r[1] = STEP_KINDS;
        if (c->r[0] >= STEP_KINDS) {
            c->t = 1;
        common:
            c->r[3] = game::F_0606943C;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], st103::JOIN);
            goto join;
        }
        c->r[1] = 2 * c->r[0];
        c->t = 0;
        c->r[0] = rds16(st103::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
        if (!stage_table_case(t->step, d, &k)) GJUMP(c, case_at(st103::STEP_BASE, d));
        rg = step_regs(t, d);
    step_first:
        load_reg(c, rg.first, k.first);
    step_first_call:
        c->r[4] = c->r[14];
        GCALL(c, k.first, case_at(st103::STEP_BASE, d) + 6);
        if (k.second == 0) goto join;
    step_second:
        load_reg(c, rg.second, k.second);
    step_second_call:
        c->r[4] = c->r[14];
        GCALL(c, k.second, case_at(st103::STEP_BASE, d) + 12);

        // The join: the check flags cleared, the frame reloaded, the contact mark of a flagged new frame,
        // the mirror, a new frame's displacement, the reaction cleared, the step counted.
    join:
        wr8(c->r[14] + act::CHECKS, c->r[13]);
    load:
        c->r[3] = game::F_0606D6DE;
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, c->r[3], 0x0609936Au);
        c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[10];
        if ((int32_t)c->r[2] > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
            rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        mark:
            if (rds16(c->r[14] + act::PAUSE) == 0) wr32(c->r[14] + act::CONTACT, c->r[12]);
        }
        c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
        if (c->r[3] & c->r[11]) stage_frame_mirror(c->r[14]);
        if (rds16(c->r[14] + act::FRAME_TIMER) == 0 && rds16(c->r[14] + act::PAUSE) == 0) {
            c->r[2] = rds8(c->r[14] + act::FRAME_DX);
        displace:
            wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (c->r[2] << 16));
            wr32(c->r[14] + act::HEIGHT,
                 rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
        }
        wr8(c->r[14] + act::REACTION, c->r[13]);
        wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    }
    wr16(c->r[14] + act::SUBSTEP, rds16(c->r[14] + act::SUBSTEP) - c->r[4]);
    c->r[3] = game::F_0606D782;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    c->t = 1;
    st011_060993F0(c);
}
