// The stage's actor routine, the handler of every actor: the phase dispatch (set-up, running, the two
// removal phases), the set-up by kind through the set-up table, the end of the running frame (placement
// and the on-screen draw test), the phase advance and the removal. One guest routine with many entries:
// one body, entered at a label. The running frame's update from 060985E4 is not native yet: the routine
// hands over there.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The routine's shared tails: R12 to R14 popped and a jump to R3; the whole frame popped and a return.
SH2_SAME(0x060993B8, vs_06099AD2)
SH2_SAME(0x0609942A, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st291::SCRIPT;
constexpr uint32_t SETUP_KINDS = 85;
constexpr int16_t SETUP_NONE = 878;  // the set-up case that is the set-up's end itself
constexpr int16_t SETUP_TAIL = 732;  // the case whose delay slot is the entry 06098524

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336, stage_kinds::SETUP_588, {618, st291::F_0609C014, 0},
    stage_kinds::SETUP_658, stage_kinds::SETUP_668, {678, st291::F_0609A0B4, 0},
};
constexpr uint32_t KINDS = 84;      // the per-frame table holds 84 kinds
constexpr int16_t PRE_NONE = 1026;  // the per-frame case that is the sub-step loop itself

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220, stage_kinds::PRE_384,
    stage_kinds::PRE_400, stage_kinds::PRE_770, {818, st291::F_0609FD8C, st291::F_0609F33C},
    stage_kinds::PRE_882, stage_kinds::PRE_898, {914, st291::F_0609B970, st291::F_0609B136},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 336, 352, 368, 536, 552,
                             568, 594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754,
                             786, 802, 834, 850, 866, 930, 946, 962, 978, 994};
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);

const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598,
                               608, 628, 638, 648, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);

// The sub-step cases: a kind's check routine and motion routine, or the empty routine twice or once;
// kinds past the table get the common motion step alone, the case at 1316.
const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,  stage_kinds::STEP_232, stage_kinds::STEP_408,
    stage_kinds::STEP_544,  stage_kinds::STEP_800, {848, st291::F_0609FA74, st291::F_0609FADE},
    stage_kinds::STEP_912,  stage_kinds::STEP_928, {944, st291::F_0609B846, st291::F_0609B8BC},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 360,  376, 392, 560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720,  736, 752, 768,
                              784, 816, 832, 864, 880, 896, 960, 976, 992, 1008, 1024};
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};
constexpr int16_t STEP_COMMON = 1316;
// The cases that load their first routine into R2 (the others into R3, the second into the other one).
const int16_t STEP_VIA_R2[] = {200, 232, 264, 296, 328, 360, 392, 544, 576, 608, 640, 672,
                               704, 736, 768, 800, 832, 864, 896, 928, 960, 992, 1024};

// Where a sub-step case is entered: its start, its first call, that call's delay slot, past it, its
// second call, past that.
enum step_from : int { AT_START = 0, AT_CALL1 = 2, AT_SLOT1 = 4, AT_PAST1 = 6, AT_CALL2 = 8, AT_PAST2 = 12 };

// The sub-step case k from position `from`: each call with R4 = the actor, returning to the case's
// start + 6 and + 12. False when a call did not come back.
bool step_case(sh2_ctx *c, const stage_kind_case &k, int from) {
    bool via_r2 = false;
    for (int16_t v : STEP_VIA_R2) via_r2 = via_r2 || v == k.d;
    uint32_t &first = c->r[via_r2 ? 2 : 3];
    uint32_t &second = c->r[via_r2 ? 3 : 2];
    const uint32_t at = st291::STEP_BASE + (uint32_t)(int32_t)k.d;
    if (from <= AT_START) first = k.first;
    if (from <= AT_SLOT1) c->r[4] = c->r[14];
    if (from <= AT_CALL1) GCALL_BOOL(c, first, at + 6);
    if (k.second == 0) return true;
    if (from <= AT_PAST1) second = k.second;
    if (from <= AT_CALL2) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, second, at + 12);
    }
    return true;
}

enum entry_point : uint32_t {
    E_START = 0x06098158u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_TAIL = 0x06098524u,
    E_LIVE = 0x060985E4u,
    E_REGEN_REST = 0x0609864Eu,
    E_LOOP_AFTER_PRE = 0x060988FCu,
    E_LOOP_AFTER_SCRIPT = 0x0609895Au,
    E_STEP_200_CALL1 = 0x06098E5Eu,
    E_STEP_248_PAST1 = 0x06098E92u,
    E_STEP_376_CALL2 = 0x06098F14u,
    E_STEP_576_PAST2 = 0x06098FE0u,
    E_STEP_640_SLOT1 = 0x06099018u,
    E_STEP_736_START = 0x06099074u,
    E_STEP_784_PAST1 = 0x060990AAu,
    E_STEP_848_CALL2 = 0x060990ECu,
    E_STEP_912_CALL1 = 0x06099126u,
    E_STEP_1008_PAST2 = 0x06099190u,
    E_STEP_1024_START = 0x06099194u,
    E_MIRROR = 0x060992ECu,
    E_COUNT = 0x06099336u,
    E_PLACE = 0x06099380u,
    E_NEXT_PHASE = 0x060993C0u,
    E_REMOVE = 0x060993F0u,
};

}  // namespace

// 06098158: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the phase.
// 0609820C: the set-up by kind, R3 = the kind (sign-extended), R4 = the resource directory.
// 06098524: the delay slot of the set-up case before 732: R4 = the actor, then the set-up's end.
// 060985E4: the running frame, R0 = 170, R4 = the hold byte's address: the scaled sizes, the point pair's
// recovery or pulse effect, the bounds, the shake, the pad and the kind's per-frame cases, then the
// sub-step loop at 06098C16 (R11 = 1, R8 = the event byte's address).
// 0609864E: the recovery's rest: R0 = 250, R1 = the points, R3 = the maximum (+63 when negative) >> 4.
// 06099380: the end of the running frame: R0 = 50, R3 = the value for +50, R4 = the actor, R5 and R6 its
// position and animation blocks; the placement and the drawing inside the widened screen.
// 060993C0: the next phase. 060993F0: the removal.
// 060988FC: past the second call of the per-frame case 220: the sub-step loop.
// 0609895A: the second call of the per-frame case 320 (the empty routine), then the sub-step loop.
// 06098E5E to 06099194: positions inside the sub-step cases (R2 or R3 the routine its call takes).
// 060992EC: the sub-step's mirror and displacement (R11 = 1). 06099336: the counter, R0 = 275, R2 = 1023.
SH2_INNER(st291_actor, 0x06098158u, 0x0609820Cu, 0x06098524u, 0x060985E4u, 0x0609864Eu, 0x060988FCu,
          0x0609895Au, 0x06098E5Eu, 0x06098E92u, 0x06098F14u, 0x06098FE0u, 0x06099018u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099190u, 0x06099194u, 0x060992ECu, 0x06099336u,
          0x06099380u, 0x060993C0u, 0x060993F0u)
void st291_actor(sh2_ctx *c, uint32_t e) {
    stage_kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0;
    uint32_t dir = 0;
    int from = AT_START;
    switch (e) {
    case E_LOOP_AFTER_PRE: goto sub_steps;
    case E_LOOP_AFTER_SCRIPT:
        c->r[2] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x06098960u);
        goto sub_steps;
    case E_STEP_200_CALL1: d = 200, from = AT_CALL1; goto step_entry;
    case E_STEP_248_PAST1: d = 248, from = AT_PAST1; goto step_entry;
    case E_STEP_376_CALL2: d = 376, from = AT_CALL2; goto step_entry;
    case E_STEP_576_PAST2: d = 576, from = AT_PAST2; goto step_entry;
    case E_STEP_640_SLOT1: d = 640, from = AT_SLOT1; goto step_entry;
    case E_STEP_736_START: d = 736, from = AT_START; goto step_entry;
    case E_STEP_784_PAST1: d = 784, from = AT_PAST1; goto step_entry;
    case E_STEP_848_CALL2: d = 848, from = AT_CALL2; goto step_entry;
    case E_STEP_912_CALL1: d = 912, from = AT_CALL1; goto step_entry;
    case E_STEP_1008_PAST2: d = 1008, from = AT_PAST2; goto step_entry;
    case E_STEP_1024_START: d = 1024, from = AT_START; goto step_entry;
    case E_MIRROR: goto mirror;
    case E_COUNT: goto count;
    case E_START: break;
    case E_SETUP: goto setup_kind;
    case E_SETUP_TAIL: goto setup_tail_r4;
    case E_LIVE: goto live;
    case E_REGEN_REST: goto regen_rest;
    case E_PLACE: goto place;
    case E_NEXT_PHASE: goto next_phase;
    case E_REMOVE: goto remove;
    }
    push_saves(c, st291::SAVES_06098158);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    c->r[4] = k0::STORY_PAUSE;
    c->r[0] = rd16(c->r[14] + act::STATE);
    if (c->r[0] == 1) {
        c->r[0] = 170;
        goto live;
    }
    if (c->r[0] == 2) {
        c->r[0] = E_NEXT_PHASE;
        goto next_phase;
    }
    if (c->r[0] == 3) {
        c->r[0] = E_REMOVE;
        goto remove;
    }
    if (c->r[0] != 0) goto exit;

    // Phase 0: the set-up, tried again next frame while the actors are held.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609819Cu);
    stage_actor_defaults(c);
    dir = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(dir));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[0] = act::KIND;
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + act::KIND);
    c->r[4] = game::RES_DIR;

setup_kind:
    c->r[4] += 16 * (c->r[3] & 0xFFu);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    if ((c->r[3] & 0xFFu) >= SETUP_KINDS) goto setup_tail;
    d = (int16_t)rds16(st291::SETUP_CASES + 2 * (c->r[3] & 0xFFu));
    if (d == SETUP_NONE) goto setup_tail;
    if (d == SETUP_TAIL) goto setup_tail_r4;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st291::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[4] = c->r[14];
    GCALL(c, k.first, st291::SETUP_BASE + (uint32_t)(int32_t)d + 6);
    goto setup_tail;

setup_tail_r4:
    c->r[4] = c->r[14];
    // The end of the set-up: the response word, the stats (a computer's derived, a player's loaded), the
    // next phase.
setup_tail:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0) {
        GCALL(c, game::F_0606F474, 0x060985D4u);
    } else {
        GCALL(c, game::F_0606F0E8, 0x060985DEu);
    }
    goto next_phase;

    // Phase 1: the scaled sizes, then nothing more but the drawing while the actors are held.
live:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985F4u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609860Cu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(c->r[4]) != 0) goto sprite_fields;

    // The point pair: recovery every 16th tick while it is not negative, else the pulse effect every
    // 24th.
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098636u);
        if (c->r[0] == 0) {
            c->r[0] = act::STUN;
            c->r[1] = rds16(c->r[14] + act::STUN);
            c->r[3] = rds16(c->r[14] + act::STUN_MAX);
            if ((int32_t)c->r[3] < 0) c->r[3] += 63;
            c->r[3] = (uint32_t)((int32_t)c->r[3] >> 4);
        regen_rest:
            c->r[3] = (uint32_t)((int32_t)c->r[3] >> 2);
            wr16(c->r[14] + c->r[0], c->r[1] + c->r[3] + 1);
            if ((int32_t)rds16(c->r[14] + act::STUN) > (int32_t)rds16(c->r[14] + act::STUN_MAX))
                wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        }
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098676u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x06098680u, 41u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x06098752u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098758u);

    // The shake while the freeze runs, one side per frame.
    c->r[11] = 1;
    if ((int32_t)rds16(c->r[14] + act::PAUSE) <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[2] = rds16(c->r[14] + act::PAUSE) - 1;
        wr16(c->r[14] + act::PAUSE, c->r[2]);
        c->r[3] = rd8(c->r[14] + act::KNOCK_TIME);
        if (c->r[2] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[3] - (c->r[3] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[3] >> 1));
    }

    // The pad, outside the scenes and for actors that have one.
    c->r[8] = k0::STORY_EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x060987DAu);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame cases, then the sub-step loop.
    if (rd8(c->r[14] + act::KIND) >= KINDS) goto sub_steps;
    d = (int16_t)rds16(st291::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto sub_steps;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st291::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[4] = c->r[14];
    GCALL(c, k.first, st291::PRE_BASE + (uint32_t)(int32_t)d + 6);
    if (k.second != 0) {
        c->r[4] = c->r[14];
        GCALL(c, k.second, st291::PRE_BASE + (uint32_t)(int32_t)d + 12);
    }

    // The sub-step loop (R8 = the scene byte's address, R11 = 1, R12 = -1, R13 = 0): 32 units a sub-step
    // against an allowance of 32 in a scene, else 30 + half the speed stat; the remainder carries over.
sub_steps:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop_test:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    if ((int32_t)rds16(c->r[14] + act::SUBSTEP) >= (int32_t)sx16(c->r[4])) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) + 32);
    c->r[10] += 1;
    if (rds16(c->r[14] + act::PAUSE) != 0) goto load_frame;
    c->r[4] = c->r[14] + act::ANIM;
    c->r[3] = game::F_0606D66E;
    GCALL(c, c->r[3], 0x06098D5Eu);
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606CF74;
    GCALL(c, c->r[2], 0x06098D64u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's sub-step case: its check routine and motion routine.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = KINDS;
    d = c->r[0] >= c->r[1] ? STEP_COMMON : (int16_t)rds16(st291::STEP_CASES + 2 * c->r[0]);
    from = AT_START;
step_entry:
    if (!stage_table_case(TABLES.step, d, &k))
        GJUMP(c, st291::STEP_BASE + (uint32_t)(int32_t)d + (uint32_t)from);
    if (!step_case(c, k, from)) return;
    wr8(c->r[14] + act::CHECKS, c->r[13]);

    // The current frame reloaded; the contact word set on a frame that starts an attack, at its first
    // tick, once a sub-step has begun and outside the pause.
load_frame:
    c->r[4] = c->r[14] + act::ANIM;
    c->r[3] = game::F_0606D6DE;
    GCALL(c, c->r[3], 0x060992CAu);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rds16(c->r[14] + act::FRAME_TIMER) == 0 && rds16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
mirror:
    if ((rd8(c->r[14] + act::FACING) & c->r[11]) != 0) stage_frame_mirror(c->r[14]);
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0 && rds16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[0] = act::REACTION;
    c->r[2] = 1023;
count:
    c->r[0] -= 39;
    wr16(c->r[14] + c->r[0], (rds16(c->r[14] + c->r[0]) + 1) & c->r[2]);
    goto loop_test;

    // The allowance used up: the remainder kept, the boxes registered.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    c->r[3] = game::F_0606D782;
    GCALL(c, c->r[3], 0x06099354u);
    // The sprite's flip bits and pattern, then the placement's registers (also while the actors are held).
sprite_fields:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + act::COLOUR);
    c->r[0] = 50;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The end of the running frame: the placement, then the drawing only inside the widened screen.
place:
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099388u);
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
    c->r[1] = (uint32_t)(384 + sh2_wide_x);
    c->r[2] = 480;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (x <= (int32_t)c->r[3] || x >= (int32_t)c->r[1] || y <= (int32_t)c->r[3] || y >= (int32_t)c->r[2])
        goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st291::SAVES_06098158);
    GJUMP(c, c->r[3]);

next_phase:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // Phase 3: the removal: the slot's panel, actor and sub-task entries cleared, the drawable drawn with
    // pattern 0, the work blocks freed (the frame popped, then a jump to R2).
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x06099412u);
    c->r[4] = c->r[14];
    pop_saves(c, st291::SAVES_06098158);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st291::SAVES_06098158);
    RTS(c);
}
