// The stage's actor routine, the handler of every actor: the task states (set-up, running, advance,
// removal), the set-up by kind, the running frame's upkeep (scale factors, the third point pair and its
// effect, the bounds, the hold timer's shake, the pad), the kind's reaction and command case, the
// sub-step loop with the kind's motion case, the boxes, the drawing and the removal. One guest routine
// with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold timer's
// step (1 from there on, the facing mask), and from the pad on R8 = the event-mode byte's address; in
// the sub-step loop R10 = the sub-steps begun in this frame, R9 = 32.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099126 holds a copy of 06098F5E's code; 060994A2 is the epilogue of the routine's frame.
SH2_SAME(0x06099126, st05vs_06098F5E)
SH2_SAME(0x060994A2, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st05vs::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the reaction and motion tables hold 84 kinds
constexpr int16_t SETUP_TAIL = 878;                    // the set-up case that is the common end
constexpr int16_t PRE_NONE = 1026;                     // the reaction case that is the loop's start
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t PAUSE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,       stage_kinds::SETUP_216,       stage_kinds::SETUP_326,
    stage_kinds::SETUP_336,       {356, st05vs::F_0609A034, 0}, {366, st05vs::F_0609C274, 0},
    {578, st05vs::F_0609D2A4, 0}, stage_kinds::SETUP_588,       {648, st05vs::F_0609AC30, 0},
    stage_kinds::SETUP_658,       stage_kinds::SETUP_668,       {688, st05vs::F_0609E7E4, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608,
                               618, 628, 638, 678, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {552, st05vs::F_0609A7AA, st05vs::F_0609A34A},
    {568, st05vs::F_0609CACC, st05vs::F_0609C5BC},
    {754, st05vs::F_0609DF7A, st05vs::F_0609D88E},
    stage_kinds::PRE_770,
    {866, st05vs::F_0609BAD8, st05vs::F_0609B430},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {930, st05vs::F_0609F67A, st05vs::F_0609EFEC},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 336, 352, 368, 536, 594, 610, 626, 642, 658,
                             674, 690, 706, 722, 738, 786, 802, 818, 834, 850, 914, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {576, st05vs::F_0609A6B4, st05vs::F_0609A73C},
    {592, st05vs::F_0609C9B4, st05vs::F_0609CA64},
    {784, st05vs::F_0609DE82, st05vs::F_0609DEE8},
    stage_kinds::STEP_800,
    {896, st05vs::F_0609BA0C, st05vs::F_0609BA7A},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {960, st05vs::F_0609F590, st05vs::F_0609F604},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344,  360, 376, 392,
                              560, 608, 624, 640, 656, 672, 688, 704, 720,  736, 752, 768,
                              816, 832, 848, 864, 880, 944, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981D0u,
    E_JUMP_R0 = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_R4 = 0x06098524u,
    E_SETUP_708 = 0x06098582u,
    E_SETUP_F0E8 = 0x0609864Eu,
    E_PRE_204 = 0x0609895Au,
    E_STEP = 0x06098DF2u,
    E_STEP_264 = 0x06098F14u,
    E_STEP_ARG = 0x06098F5Eu,
    E_STEP_408 = 0x06098FA8u,
    E_STEP_608 = 0x06099074u,
    E_STEP_672 = 0x060990AAu,
    E_STEP_736 = 0x060990ECu,
    E_STEP_896 = 0x06099190u,
    E_STEP_R3 = 0x06099194u,
    E_STEP_960 = 0x060991CAu,
    E_STEP_1008 = 0x060991FCu,
    E_STEP_END = 0x06099336u,
    E_CONTINUE = 0x06099380u,
    E_STORE_END = 0x060993B8u,
    E_DRAW = 0x060993F0u,
    E_ADVANCE = 0x06099438u,
    E_REMOVE = 0x06099468u,
    E_BLANK = 0x06099482u,
    E_FREE = 0x0609948Eu,
};

}  // namespace

// 060981D0: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: a jump to the address in R0 (state 3 goes to the removal this way).
// 06098276: the set-up by kind, R4 + R3 = the kind's directory entry: the graphics pointers, the kind's
// set-up case, the parameter word, the status and state 1.
// 06098524: a set-up case's argument (R4 = R14), then the common end.
// 06098582: into the set-up case 708 (the interpreted routine), then the common end.
// 0609864E: the status from the character record, then state 1.
// 0609895A: reaction case 204 from its first call, to R3 (then the interpreted routine); then the loop.
// 06098DF2: the motion case of the kind byte at R14 + R0.
// 06098F14: motion case 264 (the interpreted routine twice).
// 06098F5E: a motion case's second argument (R4 = R14), then past the motion step.
// 06098FA8: motion case 408 from its first argument: its second call.
// 06099074: motion case 608's second call, to R3.
// 060990AA: past a motion case, into case 672 (the interpreted routine twice).
// 060990EC: motion case 736 (the interpreted routine twice).
// 06099190: motion case 896 from its first argument: R3 = its second routine, then its call.
// 06099194: a motion case's second call, to R3.
// 060991CA: past a motion case, into case 960.
// 060991FC: motion case 1008 (the interpreted routine twice).
// 06099336: past the motion step: the check flags cleared, the frame's load, contact mark and mirror,
// then the continuation.
// 06099380: the sub-step's continuation, R2 = the frame timer: the displacement, the counters, the loop
// test, another sub-step or the frame's end.
// 060993B8: the halfword R3 at R14 + R0, then the frame's boxes, flip bits and drawing.
// 060993F0: the placement with pattern R0 and the drawing when near the visible area.
// 06099438: the next task state, then the epilogue.
// 06099468: the removal: the slot's entries cleared, the sprite drawn blank, the records freed.
// 06099482: the pattern R0, the drawing through R3, MACL popped, then the records freed.
// 0609948E: PR and R8 to R14 popped, then the records of R4 freed.
SH2_INNER(st05vs_actor, 0x060981D0u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DF2u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099336u, 0x06099380u,
          0x060993B8u, 0x060993F0u, 0x06099438u, 0x06099468u, 0x06099482u, 0x0609948Eu)
void st05vs_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t w = 0, y = 0;
    switch (e) {
    case E_START: break;
    case E_JUMP_R0: GJUMP(c, c->r[0]);
    case E_SETUP: goto setup;
    case E_SETUP_R4: c->r[4] = c->r[14]; goto setup_end;
    case E_SETUP_708:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st05vs::SETUP_BASE, 708) + 6);
        goto setup_end;
    case E_SETUP_F0E8: goto setup_f0e8;
    case E_PRE_204: d = 204; goto pre_r3;
    case E_STEP: goto step;
    case E_STEP_264: d = 264, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_ARG: c->r[4] = c->r[14]; goto step_end;
    case E_STEP_408: d = 408, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_608: d = 608, c->r[4] = c->r[14]; goto step_r3;
    case E_STEP_672: d = 672, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_736: d = 736, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_896: d = 896, c->r[4] = c->r[14], c->r[3] = st05vs::F_0609BA7A; goto step_r3;
    case E_STEP_R3: d = 896, c->r[4] = c->r[14]; goto step_r3;
    case E_STEP_960: d = 960, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_1008: d = 1008, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_END: goto step_end;
    case E_CONTINUE: goto cont;
    case E_STORE_END: wr16(c->r[14] + c->r[0], c->r[3]); goto boxes_2;
    case E_DRAW: goto draw;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    case E_BLANK: goto blank;
    case E_FREE: goto free;
    }
    push_saves(c, st05vs::SAVES_060981D0);
    c->r[14] = c->r[4];
    c->r[11] = 0x100;
    c->r[12] = 0xFFFFFFFFu;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: goto setup_defaults;
    case 1: goto scale;
    case 2: goto advance;
    case 3: c->r[0] = st05vs::F_06099468; goto remove;
    default: goto exit;
    }

    // State 0: tried again next frame while the pause byte is set; else the display object's defaults,
    // the field defaults, then the set-up by kind.
setup_defaults:
    if (rd8(PAUSE) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609821Eu);
    stage_actor_defaults(c);
    c->r[3] = (uint32_t)rd8(c->r[14] + act::KIND) << 4;
    c->r[4] = game::RES_DIR;

    // The kind's graphics from its directory entry (R4 + R3), then its set-up case.
setup:
    c->r[4] += c->r[3];
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    d = (int16_t)rds16(st05vs::SETUP_CASES + c->r[1]);
    if (d == SETUP_TAIL) goto setup_end;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st05vs::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st05vs::SETUP_BASE, d) + 6);

    // The common end: the parameter word, then the status from the parameter block or the character.
setup_end:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[3]) < 0) {
        GCALL(c, game::F_0606F474, 0x06098648u);
        goto advance;
    }
setup_f0e8:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606F0E8, 0x06098654u);
    goto advance;

    // State 1: the scale products.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609866Au);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609867Cu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(PAUSE) != 0) goto frame_end;

    // The third point pair: below zero the effect every 24 steps, else the recovery every 16.
    if ((int32_t)rds16(c->r[14] + act::STUN) < 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986D0u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986DAu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x06098776u);
        }
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986A0u);
        if (c->r[0] == 0) {
            // The sum is taken and capped in 32 bits: a gauge near the top stays at its maximum.
            c->r[3] = rds16(c->r[14] + act::STUN_MAX);
            c->r[2] = c->r[3];
            if ((int32_t)c->r[2] < 0) c->r[2] += 63;
            c->r[2] = rds16(c->r[14] + act::STUN) + shar(c->r[2], 6) + 1;
            if ((int32_t)c->r[2] > (int32_t)c->r[3]) c->r[2] = c->r[3];
            wr16(c->r[14] + act::STUN, c->r[2]);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098794u);

    // The hold timer and its shake, one side per frame.
    c->r[11] = 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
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
        GCALL(c, game::F_0606CEA6, 0x06098830u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction and command case.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    d = (int16_t)rds16(st05vs::PRE_CASES + c->r[1]);
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st05vs::PRE_BASE, d));
    c->r[3] = k.first;
pre_r3:
    if (d == 204) k = {d, c->r[3], EMPTY};
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st05vs::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st05vs::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the limit by the speed stat, or one sub-step a frame during an event.
loop_start:
    c->r[10] = 0;
    c->r[9] = 32;
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        GCALL(c, game::F_0606D782, 0x06098CB2u);
        goto frame_end;
    }
substep:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098CCAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098CD2u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = act::KIND;

    // The kind's motion case (the byte at R14 + R0): its checks step and its motion step.
step:
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        d = (int16_t)rds16(st05vs::STEP_CASES + c->r[1]);
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st05vs::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st05vs::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_end;
step_second:
    c->r[3] = k.second;
    c->r[4] = c->r[14];
step_r3:
    GCALL(c, c->r[3], case_at(st05vs::STEP_BASE, d) + 12);

    // Past the motion step: the check flags cleared, then the frame's load, its contact mark and mirror.
step_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099342u);
    if ((int32_t)sx16(c->r[10]) > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rds8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    c->r[2] = rds16(c->r[14] + act::FRAME_TIMER);

    // The sub-step's continuation (R2 = the frame timer): the frame's displacement while neither timer
    // runs, the reaction byte cleared, the step counter, then the loop test again.
cont:
    if (c->r[2] == 0 && rd16(c->r[14] + act::PAUSE) == 0) stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    if (rds8(EVENT) != 0)
        c->r[4] = 32;
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] < (int32_t)c->r[2]) goto substep;
    c->r[3] = c->r[5] - c->r[2];
    c->r[0] = act::SUBSTEP;
    wr16(c->r[14] + c->r[0], c->r[3]);
boxes_2:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993CCu);

    // The frame's end: the flip bits, then the drawing with the frame's pattern.
frame_end:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    c->r[0] = rd8(c->r[14] + act::BOX_PAT);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The placement (R0 = the pattern) and the drawing when near the visible area.
draw:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099406u);
    w = sh2_wide_x;
    c->r[1] = (uint32_t)(384 + w);
    c->r[3] = (uint32_t)(-64 - w);
    c->r[2] = rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!((int32_t)c->r[2] > (int32_t)c->r[3]) || !((int32_t)c->r[2] < (int32_t)c->r[1])) goto exit;
    if (!(y > (int32_t)c->r[3]) || y >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st05vs::SAVES_060981D0);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the slot's panel, actor and sub-task entries cleared, the sprite drawn with pattern 0 and
    // the actor's records freed.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    c->r[0] = 0;
    c->r[3] = k0::F_0600F0A8;
blank:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x0609948Au);
    c->r[4] = c->r[14];
    c->macl = pop(c);
free:
    pop_saves(c, st05vs::SAVES_0609948E);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st05vs::SAVES_060981D0);
    RTS(c);
}
