// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the gauge and
// its effect, the bounds, the hit shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop with its frame step, the drawing and the release. One guest routine with many entries:
// one body, entered at a label; the pieces other stages hold (the set-up's end, the drawing, the next
// state, the release and the exits) are plain bodies in guest/common/stage_st043.cpp.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0606A50A(sh2_ctx *c);
// The pieces of the routine that other stages hold (guest/common/stage_st043.cpp).
void stage_st043_setup_end(sh2_ctx *c);
void st043_060993F0(sh2_ctx *c);
void st043_0609945C(sh2_ctx *c);
void st043_0609948C(sh2_ctx *c);

// 060994C6 is the epilogue of the routine's frame.
SH2_SAME(0x060994C6, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st043::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    {186, game::F_0607EEA4, 0},  {216, game::F_06080FA0, 0}, {226, st043::F_060A65B4, 0},
    {326, game::F_06085E10, 0},  {336, game::F_060898B8, 0}, {406, st043::F_0609FDF4, 0},
    {558, st043::F_060A48A8, 0}, {588, game::F_0608A8E4, 0}, {598, st043::F_0609A960, 0},
    {658, game::F_0608D824, 0},  {668, game::F_0608403C, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356,
                               366, 376, 386, 396, 508, 518, 528, 538, 548, 568, 578, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    {172, game::F_06080808, game::F_060801E8},   {220, game::F_06083898, game::F_06082E24},
    {236, st043::F_060A6E86, st043::F_060A694A}, {384, game::F_060892C0, game::F_0608883C},
    {400, game::F_0608A1B6, game::F_06089D50},   {626, st043::F_060A3DBE, st043::F_060A363E},
    {722, st043::F_060A5DF2, st043::F_060A5938}, {770, game::F_0608D0C0, game::F_0608C618},
    {786, st043::F_0609DC30, st043::F_0609CAC4}, {882, game::F_0609095C, game::F_0608FF78},
    {898, game::F_0608562A, game::F_06084D88},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 568, 594, 610, 642, 658,
                             674, 690, 706, 738, 754, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    {184, game::F_06080720, game::F_0608077A},   {232, game::F_06083760, game::F_060837CA},
    {248, st043::F_060A6D5C, st043::F_060A6E28}, {408, game::F_0608911C, game::F_06089186},
    {544, game::F_0608A0FE, game::F_0608A170},   {656, st043::F_060A3BB8, st043::F_060A3C1A},
    {752, st043::F_060A5D18, st043::F_060A5D90}, {800, game::F_0608CF10, game::F_0608CF8C},
    {816, st043::F_0609D27C, st043::F_0609D2E6}, {912, game::F_0609075A, game::F_06090812},
    {928, game::F_0608552C, game::F_06085592},   {1316, game::F_0606943C, 0},
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560,
                              576, 592, 608, 624, 640, 672, 688, 704, 720, 736,  768, 784,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981F4u,
    E_STATES = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_578 = 0x06098524u,
    E_LOOP_STAT = 0x06098DB8u,
    E_ACTION = 0x06098DF2u,
    E_DISPATCH = 0x06098E24u,
    E_ARM_END = 0x06098F14u,  // 06098F14, 060990EC, 060991FC
    E_ARM_296 = 0x06098F5Eu,
    E_ARM_376 = 0x06098FA8u,
    E_ARM_576 = 0x06099074u,
    E_ARM_R4 = 0x060990AAu,  // 060990AA, 060991CA
    E_ARM_752 = 0x06099126u,
    E_ARM_864 = 0x06099190u,
    E_ARM_864_R4 = 0x06099194u,
    E_ARM_1024 = 0x06099236u,
    E_CONTACT = 0x06099380u,
    E_MOVE = 0x060993B8u,
};

}  // namespace

// 060981F4: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the task state's dispatch (R4 = the held byte's address for state 0).
// 06098276: the set-up by kind, R4 = the resource directory; then the next state.
// 06098524: set-up case 578 entered from the delay slot before it: its routine, then the common end.
// 06098DB8: the loop top with the threshold by the actor's speed.
// 06098DF2: a sub-step's timers and check flags, the kind's motion case, then the frame step.
// 06098E24: the motion table's read for the kind in R0 (below 84), its case, then the frame step.
// 06098F14 (and 060990EC, 060991FC): the end of a motion case: the check flags cleared, the frame step.
// 06098F5E: motion case 296's second call, then the frame step.
// 06098FA8: motion case 376: both calls, then the frame step.
// 06099074: motion case 576 from its first call's delay slot: R4 = the actor, the second call.
// 060990AA (and 060991CA): a motion case's last delay slot, R4 = the actor, then the frame step.
// 06099126: motion case 752's second call, then the frame step.
// 06099190: motion case 864: both calls, then the frame step.
// 06099194: motion case 864 from its first call's delay slot: R4 = the actor, the second call.
// 06099236: motion case 1024's second call, then the frame step.
// 06099380: the contact mark when the hit stop R2 is 0, then the rest of the frame step.
// 060993B8: the frame's movement, R2 added to the long at R14 + R0, the height step, then the counters.
SH2_INNER(st043_actor, 0x060981F4u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098DB8u, 0x06098DF2u,
          0x06098E24u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u, 0x060990AAu, 0x06099126u,
          0x06099190u, 0x06099194u, 0x06099236u, 0x06099380u, 0x060993B8u)
void st043_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_STATES: goto states;
    case E_SETUP: goto setup;
    case E_SETUP_578: d = 578, c->r[3] = EMPTY; goto setup_call;
    case E_LOOP_STAT: goto loop_stat;
    case E_ACTION: goto action;
    case E_DISPATCH: goto dispatch;
    case E_ARM_END: goto arm_end;
    case E_ARM_296: d = 296, stage_table_case(STEP, d, &k); goto step_second;
    case E_ARM_376: d = 376, stage_table_case(STEP, d, &k); goto step_first;
    case E_ARM_576: c->r[4] = c->r[14], d = 576, stage_table_case(STEP, d, &k); goto step_second;
    case E_ARM_R4: c->r[4] = c->r[14]; goto arm_end;
    case E_ARM_752: d = 752, stage_table_case(STEP, d, &k); goto step_second;
    case E_ARM_864: d = 864, stage_table_case(STEP, d, &k); goto step_first;
    case E_ARM_864_R4: c->r[4] = c->r[14], d = 864, stage_table_case(STEP, d, &k); goto step_second;
    case E_ARM_1024: d = 1024, stage_table_case(STEP, d, &k); goto step_second;
    case E_CONTACT: goto contact;
    case E_MOVE: goto move;
    }
    push_saves(c, st043::SAVES_060981F4);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
states:
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto state_step;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098264u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    c->r[4] = game::RES_DIR;
setup:
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[4] += 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[0] = rds16(st043::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(SETUP, d, &k)) GJUMP(c, case_at(st043::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::SETUP_BASE, d) + 6);
setup_end:
    stage_st043_setup_end(c);
    return;

    // State 1: the two scales, then the upkeep unless the world is held.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098690u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986A8u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(HELD) != 0) goto draw;

    // The gauge: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986CCu);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098738u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098742u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987EEu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987F4u);

    // The hit shake, one side per frame.
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[11] = 1;
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[2] = rd8(c->r[14] + act::KNOCK_TIME);
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
    }

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098876u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto budget;
    c->r[0] = rds16(st043::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto budget;
    if (!stage_table_case(PRE, d, &k)) GJUMP(c, case_at(st043::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st043::PRE_BASE, d) + 12);
    }

    // The sub-step budget: the threshold by the speed, or one sub-step a frame during an event.
budget:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0) {
        c->r[4] = c->r[9];
        goto compare;
    }
loop_stat:
    c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
compare:
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)sx16(c->r[4])) goto boxes;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;

    // One sub-step: the timers, the frame's check flags, the kind's checks and motion.
action:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DFAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098E00u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON, stage_table_case(STEP, d, &k);
        goto step_first;
    }
dispatch:
    c->r[0] = rds16(st043::STEP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(STEP, d, &k)) GJUMP(c, case_at(st043::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::STEP_BASE, d) + 6);
    if (k.second == 0) goto arm_end;
step_second:
    c->r[3] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::STEP_BASE, d) + 12);

    // The frame step: the frame's load, the contact mark, the mirrored frame, the frame's movement.
arm_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099366u);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[2] = rds16(c->r[14] + act::PAUSE);
    contact:
        if (c->r[2] == 0) wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto counters;
    c->r[0] = act::X;
    c->r[2] = rds8(c->r[14] + act::FRAME_DX) << 16;
move:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[2]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the flip bits, the draw record, the placement and the visibility test.
boxes:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993F0u);
draw:
    st043_060993F0(c);
    return;

    // State 2 (and the end of the set-up): the next state.
state_step:
    st043_0609945C(c);
    return;

    // State 3: the release.
release:
    st043_0609948C(c);
    return;

exit:
    pop_saves(c, st043::SAVES_060981F4);
    RTS(c);
}

// 06098582: set-up case 668's call of the routine in R3, then the common end (the code other stages hold).
SH2_SAME(0x06098582, st043_06098582)
// 0609864E: set-up case 872's call of the routine in R3, then the common end (the code other stages hold).
SH2_SAME(0x0609864E, st043_0609864E)
SH2_SAME(0x060990EC, st043_06098F14)
SH2_SAME(0x060991FC, st043_06098F14)
SH2_SAME(0x060991CA, st043_060990AA)
// 060993F0: the flip bits, the draw record, the placement and the drawing when on screen (the code other
// stages hold).
SH2_SAME(0x060993F0, st043_060993F0)
// 0609944C: pops R8 to R14 and jumps to R3 (the drawer, which returns to the routine's caller; the code
// other stages hold).
SH2_SAME(0x0609944C, st043_0609944C)
// 0609945C: the next task state, then the epilogue (the code other stages hold).
SH2_SAME(0x0609945C, st043_0609945C)
// 0609948C: state 3: the release (the code other stages hold).
SH2_SAME(0x0609948C, st043_0609948C)
// 0609948E: the release with R0 = the offset of the slot byte (the code other stages hold).
SH2_SAME(0x0609948E, st043_0609948E)
// 060994C4: pops R14, then the epilogue (the code other stages hold).
SH2_SAME(0x060994C4, st043_060994C4)
