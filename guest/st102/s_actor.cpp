// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the scales of a running actor, the set-up by kind with its common end, the frame body (the
// gauge's two arms, the bounds, the hold shake, the pad, the kind's per-frame pair from the first kind
// table), the step loop with the kind's check and motion pair from the second, the frame's end, and the
// routine's exits (the placement with the widened cull and the drawing, the next task state, the
// removal, the plain return). One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the bounds (1 from
// there on, the facing mask), and from the step loop on R10 = the steps begun in this frame, R9 = 32,
// R8 = the event mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060993F0: the plain exit's last pops (R13, R14) and the return. 06099018 closes step case 704 as
// 06098FA8 closes 592; 06099126 is step case 976's second argument move as 06098E5E is case 264's.
SH2_SAME(0x060993F0, vs_0609A4E8)
SH2_SAME(0x06099018, st102_06098FA8)
SH2_SAME(0x06099126, st102_06098E5E)

namespace {

constexpr uint32_t EMPTY = st102::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85;
constexpr int16_t SETUP_NONE = 878;  // the offset of the common end itself
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t STEP_KINDS = 84;  // the per-frame and step tables hold 84 kinds
constexpr int16_t PRE_NONE = 1026, PRE_ENTRY = 304, STEP_COMMON = 1316;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {296, st102::F_06099AE8, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336, stage_kinds::SETUP_588, stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
// 872 is the case just before the common end: its call returns there.
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220, {336, st102::F_0609ACB0, st102::F_0609A66C},
    stage_kinds::PRE_384, stage_kinds::PRE_400, stage_kinds::PRE_770,
    stage_kinds::PRE_882, stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184, stage_kinds::STEP_232, {360, st102::F_0609ABEC, st102::F_0609AC46},
    stage_kinds::STEP_408, stage_kinds::STEP_544, stage_kinds::STEP_800,
    stage_kinds::STEP_912, stage_kinds::STEP_928, stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752,  768, 784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the set-up case of displacement d; its call returns to start + 6.
uint32_t case_at(int16_t d) {
    return st102::SETUP_BASE + (uint32_t)(int32_t)d;
}
// The start of a kind case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t kind_case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098110u,
    E_SETUP_END = 0x06098582u,
    E_ARM_A = 0x060985E4u,
    E_ARM_B = 0x0609864Eu,
    E_PRE_304 = 0x060988FCu,
    E_PRE_400 = 0x0609895Au,
    E_STEP_216 = 0x06098E24u,
    E_MOVE_264 = 0x06098E5Eu,
    E_LAST_312 = 0x06098E92u,
    E_CLOSE_592 = 0x06098FA8u,
    E_MOVE_656 = 0x06098FE0u,
    E_R3_800 = 0x06099074u,
    E_LAST_848 = 0x060990AAu,
    E_STEP_928 = 0x060990ECu,
    E_LATCH = 0x060992ECu,
    E_DRAW = 0x06099336u,
    E_ADVANCE = 0x06099378u,
    E_REMOVE = 0x060993A8u,
    E_REMOVE_TABLES = 0x060993B8u,
    E_EXIT = 0x060993E2u,
};

}  // namespace

// 06098110: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers (R4 = the hold byte's address) and dispatches on the task state.
// 06098582: the set-up's attributes, R2 = the signed party byte of the actor's slot (a computer's from
// its parameters, a player's from the character record), then the next task state.
// 060985E4: the gauge's refill arm, R1 = the step counter, R2 = the remainder routine.
// 0609864E: the gauge's deficit arm, R4 = the step counter, R3 = the remainder routine.
// 060988FC: per-frame case 304 (the interpreted routine twice), then the step loop.
// 0609895A: per-frame case 400 from the instruction before it, then the step loop.
// 06098E24: step case 216 from its start. 06098E5E: step case 264's second argument move: the close.
// 06098E92: the last instruction of step case 312, running on into case 328.
// 06098FA8: the close of step case 592. 06098FE0: step case 656 from its first argument move.
// 06099074: step case 800's second call, to R3. 060990AA: the last instruction of step case 848,
// running on into case 864. 060990EC: step case 928 from its start.
// 060992EC: the step loop's latch, R0 = 275 (the step counter at R0 - 39), then the loop head.
// 06099336: the draw exit, R3 = the draw word, R5 and R6 the position and animation blocks (as handed in):
// the placement, then the drawing inside the screen widened by the margin on every side but the bottom.
// 06099378: the next task state, then the plain exit.
// 060993A8: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed. 060993B8: from the actor table's entry on, R3 = its address, R4 = 4 x the slot.
// 060993E2: the plain exit: the frame popped, the return.
SH2_INNER(st102_actor, 0x06098110u, 0x06098582u, 0x060985E4u, 0x0609864Eu, 0x060988FCu, 0x0609895Au,
          0x06098E24u, 0x06098E5Eu, 0x06098E92u, 0x06098FA8u, 0x06098FE0u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x060992ECu, 0x06099336u, 0x06099378u, 0x060993A8u, 0x060993B8u, 0x060993E2u)
void st102_actor(sh2_ctx *c, uint32_t e) {
    stage_kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, low = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP_END: goto setup_end;
    case E_ARM_A: goto arm_a;
    case E_ARM_B: goto arm_b;
    case E_PRE_304: d = PRE_ENTRY, stage_table_case(TABLES.pre, d, &k); goto pre_first;
    case E_PRE_400: d = 400, stage_table_case(TABLES.pre, d, &k); goto pre_first;
    case E_STEP_216: d = 216, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_MOVE_264: c->r[4] = c->r[14]; goto close;
    case E_LAST_312: d = 328, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_CLOSE_592: goto close;
    case E_MOVE_656: d = 656, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_R3_800: d = 800, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_LAST_848: d = 864, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_928: d = 928, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_LATCH: goto latch;
    case E_DRAW: goto draw;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    case E_REMOVE_TABLES: goto remove_tables;
    case E_EXIT: goto exit;
    }
    push_saves(c, st102::SAVES_06098110);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609817Cu);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    c->r[0] = rds16(st102::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_tail;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(d) + 6);

    // The common end of the set-up: the response word, the attributes (a computer's or a player's).
setup_tail:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[2] = rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT));
setup_end:
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609858Cu);
    else
        GCALL(c, game::F_0606F0E8, 0x06098596u);
    goto advance;

    // State 1: the scales, then the frame body, or while the actors are held only the frame's look and
    // the drawing.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985ACu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985C4u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(HELD) != 0) {
        wr16(c->r[14] + act::FLIP,
             ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) << 4) & 0xFF0u);
        wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
        c->r[0] = act::COLOUR;
        c->r[3] = rds16(c->r[14] + act::COLOUR);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        goto draw;
    }
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] < 0) {
        c->r[3] = k0::F_0601B7A4;
        c->t = 0;
        goto arm_b;
    }
    c->r[1] = c->r[4];
    c->r[2] = k0::F_0601B7A4;
    c->t = 1;

    // The gauge's refill every 16 counts, or below zero its effect every 24.
arm_a:
    c->r[0] = 16;
    GCALL(c, c->r[2], 0x060985E8u);
    if (c->r[0] == 0) stage_gauge_regen(c);
    goto upkeep;
arm_b:
    c->r[1] = c->r[4];
    c->r[0] = 24;
    GCALL(c, c->r[3], 0x06098654u);
    if (c->r[0] == 0) {
        c->r[4] = 41;
        GCALL(c, k0::F_060082B4, 0x0609865Eu);
        c->r[4] = game::SPAWN_REQUEST;
        stage_gauge_request(c->r[4], c->r[14]);
        GCALL(c, game::F_06077FFC, 0x0609870Au);
    }

    // The upkeep: the bounds, the hold shake one side per frame, the pad outside events.
upkeep:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098710u);
    c->r[11] = 1;
    stage_hold_shake(c);
    c->r[8] = EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098792u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st102::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, kind_case_at(st102::PRE_BASE, d));
pre_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], kind_case_at(st102::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], kind_case_at(st102::PRE_BASE, d) + 12);
    }

    // The step loop: a step while the accumulator is below the cost (by the speed, or 32 during an
    // event), else the frame's end.
loop:
    c->r[10] = 0;
    c->r[9] = 32;
    for (;;) {
        if (rd8(c->r[8]) != 0)
            c->r[4] = c->r[9];
        else
            c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
        if ((int32_t)rds16(c->r[14] + act::SUBSTEP) >= (int32_t)c->r[4]) break;
        wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) + 32);
        c->r[10] += 1;

        // One step: the frame timer, the carried speeds, the frame's check flags, the kind's pair.
        if (rds16(c->r[14] + act::PAUSE) != 0) goto load;
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D66E, 0x06098D16u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CF74, 0x06098D1Cu);
        if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
            wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
        c->r[0] = rd8(c->r[14] + act::KIND);
        if (c->r[0] >= STEP_KINDS) {
            d = STEP_COMMON;
        } else {
            c->r[0] = rds16(st102::STEP_CASES + 2 * c->r[0]);
            d = (int16_t)c->r[0];
        }
        if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, kind_case_at(st102::STEP_BASE, d));
    step_first:
        c->r[3] = k.first;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], kind_case_at(st102::STEP_BASE, d) + 6);
        if (k.second == 0) goto close;
    step_second:
        c->r[3] = k.second;
    step_second_call:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], kind_case_at(st102::STEP_BASE, d) + 12);

        // The close: the check flags cleared, the frame reloaded, the contact mark of a flagged new frame,
        // the mirror, a new frame's displacement, the reaction cleared, then the latch.
    close:
        wr8(c->r[14] + act::CHECKS, c->r[13]);
    load:
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D6DE, 0x06099282u);
        if (rds8(c->r[14] + act::FRAME_HIT) != 0 && rds16(c->r[14] + act::FRAME_TIMER) == 0 &&
            rds16(c->r[14] + act::PAUSE) == 0)
            wr32(c->r[14] + act::CONTACT, c->r[12]);
        if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
        if (rds16(c->r[14] + act::FRAME_TIMER) == 0 && rds16(c->r[14] + act::PAUSE) == 0)
            stage_frame_displace(c->r[14]);
        c->r[0] = act::REACTION;
        wr8(c->r[14] + c->r[0], c->r[13]);
    latch:
        wr16(c->r[14] + c->r[0] - 39, (rd16(c->r[14] + c->r[0] - 39) + 1) & 0x3FFu);
    }

    // The frame's end: the accumulator, the boxes, the frame's look, then the draw exit.
    wr16(c->r[14] + act::SUBSTEP, rds16(c->r[14] + act::SUBSTEP) - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x0609930Cu);
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    c->r[3] = rds16(c->r[14] + act::COLOUR);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The draw exit: the draw word, the placement, the cull (all bounds exclusive, the lower one shared by
    // X and Y and widened like the sides), the drawing by a tail jump when the sprite is inside.
draw:
    wr16(c->r[14] + act::DRAW_WORD, c->r[3]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099340u);
    low = -64 - sh2_wide_x;
    c->r[3] = (uint32_t)low;
    c->r[1] = (uint32_t)(384 + sh2_wide_x);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[0] = (uint32_t)x;
    if (x <= low || x >= (int32_t)c->r[1]) goto exit;
    c->r[2] = 480;
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    c->r[0] = (uint32_t)y;
    if (y <= low || y >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st102::SAVES_06098110);
    GJUMP(c, c->r[3]);

    // State 2 (and the end of the set-up): the next state.
advance:
    c->r[0] = rds16(c->r[14] + act::STATE) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
remove_tables:
    wr32(c->r[3], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060993CAu);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st102::SAVES_06098110);
    GJUMP(c, c->r[2]);

    // The plain exit: MACL, PR and R8 to R12, then the shared last pops and the return.
exit:
    c->macl = pop(c);
    c->pr = pop(c);
    for (int r = 8; r <= 12; ++r) c->r[r] = pop(c);
    vs_0609A4E8(c);
}
