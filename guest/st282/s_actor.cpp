// The stage's actor routine, the handler of every actor: the task state dispatch, the set-up by kind, the
// running frame's upkeep (scale factors, the second gauge and its effect, the bounds, the hold shake, the
// pad), the kind's cases from the three kind tables, the sub-step loop, the boxes, the drawing and the
// removal. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060990AA and 060991CA are delay slots of a sub-step case's second call like 06098E92; 060990EC is the
// end of a case past its second call like 06098F14; 060993F0 pops R10 to R14 and jumps to R3 (the
// drawer); 06099466 pops the routine's frame and returns.
SH2_SAME(0x060990AA, st282_06098E92)
SH2_SAME(0x060990EC, st282_06098F14)
SH2_SAME(0x060991CA, st282_06098E92)
SH2_SAME(0x060993F0, vs_060927E8)
SH2_SAME(0x06099466, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st282::EMPTY;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and sub-step tables hold 84 kinds
constexpr int16_t SETUP_TAIL = 878;                    // the set-up case that is the common tail
constexpr int16_t SETUP_JOIN = 672;                    // the set-up case that only joins the tail
constexpr int16_t PRE_NONE = 1026;                     // the per-frame case that is the loop's entry
constexpr int16_t STEP_COMMON = 1316;                  // the sub-step case of kinds 84 and up
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st282::F_0609A440, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      stage_kinds::SETUP_588,
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,      {738, st282::F_0609BB40, 0},
    {748, st282::F_0609BB4E, 0}, {758, st282::F_0609C14A, 0}, {872, st282::F_0609BE94, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578,
                               598, 608, 618, 628, 638, 648, 678, 688, 698, 708, 718, 728};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,         stage_kinds::PRE_220, {336, st282::F_0609B608, st282::F_0609AFC4},
    stage_kinds::PRE_384,         stage_kinds::PRE_400, stage_kinds::PRE_770,
    stage_kinds::PRE_882,         stage_kinds::PRE_898, {1010, st282::F_0609BE90, 0},
    {1020, st282::F_0609C3A4, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,        stage_kinds::STEP_232,  {360, st282::F_0609B544, st282::F_0609B59E},
    stage_kinds::STEP_408,        stage_kinds::STEP_544,  stage_kinds::STEP_800,
    stage_kinds::STEP_912,        stage_kinds::STEP_928,  {1040, st282::F_0609BE78, 0},
    {1050, st282::F_0609C180, 0}, stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752,  768, 784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
const int16_t STEP_NONE[] = {0};  // no sub-step case calls the interpreted routine once
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), STEP_NONE, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098194u,
    E_DEFAULTS = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_672 = 0x06098524u,
    E_UPDATE = 0x0609864Eu,
    E_PRE_172 = 0x060988FCu,
    E_PRE_268 = 0x0609895Au,
    E_DISPATCH = 0x06098DB8u,
    E_SLOT_SECOND = 0x06098E92u,
    E_PAST_SECOND = 0x06098F14u,
    E_STEP_392 = 0x06098F5Eu,
    E_STEP_576 = 0x06099018u,
    E_STEP_672 = 0x06099074u,
    E_STEP_848 = 0x06099126u,
    E_STEP_960 = 0x06099190u,
    E_STEP_960_SLOT = 0x06099194u,
    E_MIRRORED = 0x06099336u,
    E_BOXES = 0x06099380u,
    E_DISPLAY = 0x060993B8u,
    E_NEXT_STATE = 0x060993FCu,
    E_REMOVE = 0x0609942Cu,
    E_REMOVE_FREE = 0x0609944Cu,
};

}  // namespace

// 06098194: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the set-up, R0 = 196 (the status object's offset), R4 = the resource directory: the field
// defaults and the kind's data from its directory entry, then the set-up case.
// 06098276: the set-up case of the kind in R0, then the common tail.
// 06098524: set-up case 672: R4 = the actor, then the common tail.
// 0609864E: the running frame from its held-frame test (R4 = the held byte's address).
// 060988FC: per-frame case 172, both its calls, then the loop. 0609895A: the no-operation that ends
// per-frame case 252, running on into case 268 (one interpreted call), then the loop.
// 06098DB8: the sub-step case of the kind in R0's low byte, then the rest of the sub-step.
// 06098E92: the delay slot of a sub-step case's second call (R4 = the actor), then the rest.
// 06098F14: a sub-step case past its second call: the rest of the sub-step.
// 06098F5E: sub-step case 392 past its first call: its second call, the interpreted routine.
// 06099018: sub-step case 576's second call, to R3.
// 06099074: the delay slot of sub-step case 672's first call, then its second call.
// 06099126: sub-step case 848 past its first call: its second call.
// 06099190: sub-step case 960, both calls; 06099194: the delay slot of its first, then its second.
// 06099336: the mirrored frame's X offset R2 stored at R14 + R0, then the rest of the sub-step.
// 06099380: the frame's boxes (R7 = the actor), the sprite's flip and frame, then the display.
// 060993B8: the draw word from R14 + R0, the placement (R5, R6 the blocks) and the screen test.
// 060993FC: the next task state, then the epilogue.
// 0609942C: state 3: the slot's table words cleared, the display record drawn with frame 0, the
// actor's records freed. 0609944C: the return of that drawing: R4 = the actor, the frame popped,
// the records freed.
SH2_INNER(st282_actor, 0x06098194u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x0609864Eu, 0x060988FCu,
          0x0609895Au, 0x06098DB8u, 0x06098E92u, 0x06098F14u, 0x06098F5Eu, 0x06099018u, 0x06099074u,
          0x06099126u, 0x06099190u, 0x06099194u, 0x06099336u, 0x06099380u, 0x060993B8u, 0x060993FCu,
          0x0609942Cu, 0x0609944Cu)
void st282_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DEFAULTS: goto defaults;
    case E_SETUP: goto setup_case;
    case E_SETUP_672: goto setup_672;
    case E_UPDATE: goto update;
    case E_PRE_172: d = 172; goto pre_case;
    case E_PRE_268: d = 268; goto pre_case;
    case E_DISPATCH: c->r[0] &= 0xFFu; goto dispatch;
    case E_SLOT_SECOND: c->r[4] = c->r[14]; goto join;
    case E_PAST_SECOND: goto join;
    case E_STEP_392: d = 392; goto step_second;
    case E_STEP_576:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st282::STEP_BASE, 576) + 12);
        goto join;
    case E_STEP_672: d = 672, c->r[4] = c->r[14]; goto step_second;
    case E_STEP_848: d = 848; goto step_second;
    case E_STEP_960: d = 960; goto step_case;
    case E_STEP_960_SLOT: d = 960, c->r[4] = c->r[14]; goto step_second;
    case E_MIRRORED: goto mirrored;
    case E_BOXES: goto boxes;
    case E_DISPLAY: goto display;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    case E_REMOVE_FREE: goto remove_free;
    }
    push_saves(c, st282::SAVES_06098194);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto next_state;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981F0u);
    wr8(c->r[14] + act::BIT, rds8(c->r[14] + act::SLOT));
    c->r[4] = game::RES_DIR;
    c->r[0] = act::STATUS_OBJ;
defaults:
    wr32(c->r[14] + c->r[0], c->r[13]);
    wr8(c->r[14] + act::BIT, rds8(c->r[14] + act::SLOT));
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
setup_case:
    if ((c->r[0] & 0xFFu) >= SETUP_KINDS) goto setup_tail;
    d = (int16_t)rds16(st282::SETUP_CASES + 2 * (c->r[0] & 0xFFu));
    if (d == SETUP_TAIL) goto setup_tail;
    if (d == SETUP_JOIN) goto setup_672;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st282::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st282::SETUP_BASE, d) + 6);
    goto setup_tail;
setup_672:
    c->r[4] = c->r[14];

    // The common tail: the response word, the attributes (a player's or a computer's), state 1.
setup_tail:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0)
        GCALL(c, game::F_0606F474, 0x06098610u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609861Au);
    goto next_state;

    // State 1: the two scales, then the update.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098630u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098648u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);

    // The update: a held frame is only placed and drawn.
update:
    if (rd8(c->r[4]) != 0) {
        wr16(c->r[14] + act::FLIP, ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                       << 4);
        wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[0] = act::COLOUR;
        goto display;
    }

    // The second gauge: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x0609866Cu);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986D8u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986E2u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609878Eu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098794u);

    // The hold shake, one side per frame.
    c->r[11] = 1;
    stage_hold_shake(c);

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098816u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    d = (int16_t)rds16(st282::PRE_CASES + 2 * c->r[0]);
    if (d == PRE_NONE) goto loop_start;
pre_case:
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st282::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st282::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st282::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the allowance by the speed, or one sub-step a frame during an event.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rd8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)sx16(c->r[4])) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
        c->r[7] = c->r[14];
        goto boxes;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D9Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DA0u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);

    // The sub-step case of the kind: its check routine, then its motion routine.
dispatch:
    d = c->r[0] >= STEP_KINDS ? STEP_COMMON : (int16_t)rds16(st282::STEP_CASES + 2 * c->r[0]);
step_case:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st282::STEP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st282::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
    c->r[4] = c->r[14];
step_second:
    stage_table_case(TABLES.step, d, &k);
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st282::STEP_BASE, d) + 12);

    // The rest of the sub-step: the frame's load, the contact re-arm, the mirrored frame, the nudges.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099304u);
    if (rds8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        c->r[2] = 0u - rd16(c->r[14] + act::FRAME_X);
        c->r[0] = act::FRAME_X;
    mirrored:
        wr16(c->r[14] + c->r[0], c->r[2]);
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, the sprite's flip and frame, then the display.
boxes:
    c->r[7] += act::BOXES;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D782, 0x0609938Cu);
    wr16(c->r[14] + act::FLIP, ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    c->r[0] = act::COLOUR;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The draw word, the placement and the screen test; on screen the drawer ends the routine.
display:
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + c->r[0]));
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993C4u);
    w = sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) goto exit;
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14] + act::DRAW;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    vs_060927E8(c);
    return;

    // State 2 (and the end of the set-up): the next state.
next_state:
    c->r[0] = rd16(c->r[14] + act::STATE) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x0609944Cu);
remove_free:
    c->r[4] = c->r[14];
    pop_saves(c, st282::SAVES_06098194);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st282::SAVES_06098194);
    RTS(c);
}
