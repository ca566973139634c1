// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, state
// step, removal), the set-up defaults and the set-up by kind from the set-up table with its common tail,
// the running frame's head (the two scales, the point counter's refill or its exhaustion effect), the
// bounds, the hold shake, the pad and the kind's reaction step and command recognisers from the
// per-frame table; then the sub-step loop: the pace by the rate stat (32 while input is held), per full
// sub-step the animation timer, the carried speeds' decay, the check flags and the kind's check and
// motion steps from the sub-step table, then the frame loaded, mirrored by the facing and its
// displacement applied; at the loop's end the collision boxes, the sprite control word, the sprite placed
// and drawn inside the screen widened by the wide margin; and the state tails.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 256 until the hold shake (1
// from there on, the facing mask), R10 = the sub-steps of this call, R9 = 32, R8 = the input-hold byte's
// address; the frame R14 to R8, PR and MACL. Which of R2 and R3 a sub-step case calls through is the
// guest's; the per-frame cases, whose registers no entry shows, call through R3.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060993D6: MACL, PR and R8 to R14 popped, return (the routine's common epilogue).
SH2_SAME(0x060993D6, vs_0606A50A)

// 06099ED8: the set-up of the kind of parameter block 0x0609370C.
SH2_SAME(0x06099ED8, st013_0609AA4C)

namespace {

constexpr uint32_t EMPTY = st201::EMPTY_STEP;
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t HOLD = k0::STORY_EVENT;
constexpr uint32_t SETUP_KINDS = 85, CASE_KINDS = 84;
constexpr int16_t SETUP_TAIL = 878;    // the set-up case that is the common tail
constexpr int16_t PRE_NONE = 1026;     // the per-frame case that calls nothing
constexpr int16_t STEP_COMMON = 1316;  // the sub-step case of kinds 84 and up

using kind_case = stage_kind_case;

// Set-up cases: GAME.BIN's kinds and the stage's one setter.
const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {296, st201::F_06099ED8, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336, stage_kinds::SETUP_588, stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);

// Per-frame cases: each kind's reaction step, then its command recognisers.
const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220, {336, st201::F_0609B0A0, st201::F_0609AA5C},
    stage_kinds::PRE_384, stage_kinds::PRE_400, stage_kinds::PRE_770,
    stage_kinds::PRE_882, stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);

// Sub-step cases: each kind's check step, then its motion step.
const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184, stage_kinds::STEP_232, {360, st201::F_0609AFDC, st201::F_0609B036},
    stage_kinds::STEP_408, stage_kinds::STEP_544, stage_kinds::STEP_800,
    stage_kinds::STEP_912, stage_kinds::STEP_928, stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752,  768, 784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The sub-step cases whose first call goes through R2 (the second through R3); the others the reverse,
// the one-call cases through R3.
bool first_through_r2(int16_t d) {
    switch (d) {
    case 200:
    case 232:
    case 264:
    case 296:
    case 328:
    case 360:
    case 392:
    case 544:
    case 576:
    case 608:
    case 640:
    case 672:
    case 704:
    case 736:
    case 768:
    case 800:
    case 832:
    case 864:
    case 896:
    case 928:
    case 960:
    case 992:
    case 1024: return true;
    default: return false;
    }
}

uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

enum entry_point : uint32_t {
    E_START = 0x06098104u,
    E_SETUP_STORED = 0x06098582u,
    E_REFILL = 0x060985E4u,
    E_EXHAUSTED = 0x0609864Eu,
    E_PRE_304 = 0x060988FCu,
    E_PRE_400 = 0x0609895Au,
    E_STEP_216 = 0x06098E24u,
    E_STEP_280 = 0x06098E5Eu,
    E_STEP_328 = 0x06098E92u,
    E_STEP_608 = 0x06098FA8u,
    E_STEP_672 = 0x06098FE0u,
    E_STEP_720 = 0x06099018u,
    E_STEP_816 = 0x06099074u,
    E_STEP_864 = 0x060990AAu,
    E_STEP_928 = 0x060990ECu,
    E_STEP_992 = 0x06099126u,
    E_LOOP_HEAD = 0x0609926Au,
    E_COUNTER_STORE = 0x060992ECu,
    E_EDGES = 0x06099336u,
    E_NEXT_STATE = 0x0609936Cu,
    E_REMOVAL = 0x0609939Cu,
    E_LAST_DRAW = 0x060993B8u,
};

}  // namespace

// 06098104: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state. 06098582: the set-up's stats from the slot's character
// record, then the state step. 060985E4: the point counter's refill, then the bounds. 0609864E: the
// exhaustion effect (R3 = the sound routine), then the bounds. 060988FC: per-frame case 304's end: the
// sub-step loop's start. 0609895A: per-frame case 400's second call's delay slot (R4 = the actor), then
// the loop's start. 06098E24, 060990EC: sub-step cases 216 and 928 past their second call. 06098E5E,
// 06099126: cases 280 and 992 past their first call. 06098E92, 060990AA: cases 328 and 864 in their second
// call's delay slot (R4 = the actor, no call). 06098FA8, 06099018: cases 608 and 720 at their second call
// (to R3, to R2). 06098FE0: case 672 whole. 06099074: case 816 in its first call's delay slot, then its
// second call. 0609926A: the loop head past the sub-step case. 060992EC: the sub-step accumulator stored
// (R3 at R14 + R0), then the boxes and the sprite. 06099336: the edge test, R0 = the screen X.
// 0609936C: the state step. 0609939C: the removal. 060993B8: the last draw (R0 = the pattern, R3 the
// drawer, R4 the actor) and the free.
SH2_INNER(st201_actor, 0x06098104u, 0x06098582u, 0x060985E4u, 0x0609864Eu, 0x060988FCu, 0x0609895Au,
          0x06098E24u, 0x06098E5Eu, 0x06098E92u, 0x06098FA8u, 0x06098FE0u, 0x06099018u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x0609926Au, 0x060992ECu, 0x06099336u, 0x0609936Cu,
          0x0609939Cu, 0x060993B8u)
void st201_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP_STORED: goto stored_stats;
    case E_REFILL: goto refill;
    case E_EXHAUSTED: goto exhausted;
    case E_PRE_304: goto loop_start;
    case E_PRE_400: c->r[4] = c->r[14]; goto loop_start;
    case E_STEP_216: goto loop_head;
    case E_STEP_280:
        c->r[2] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st201::STEP_BASE, 280) + 12);
        goto loop_head;
    case E_STEP_328: c->r[4] = c->r[14]; goto loop_head;
    case E_STEP_608:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st201::STEP_BASE, 608) + 12);
        goto loop_head;
    case E_STEP_672: d = 672, k = {d, EMPTY, EMPTY}; goto step_first_call;
    case E_STEP_720:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st201::STEP_BASE, 720) + 12);
        goto loop_head;
    case E_STEP_816:
        c->r[4] = c->r[14];
        c->r[2] = EMPTY;
        GCALL(c, c->r[2], case_at(st201::STEP_BASE, 816) + 12);
        goto loop_head;
    case E_STEP_864: c->r[4] = c->r[14]; goto loop_head;
    case E_STEP_928: goto loop_head;
    case E_STEP_992:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st201::STEP_BASE, 992) + 12);
        goto loop_head;
    case E_LOOP_HEAD: goto loop_head;
    case E_COUNTER_STORE: wr16(c->r[14] + c->r[0], c->r[3]); goto boxes;
    case E_EDGES: goto edges;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVAL: goto removal;
    case E_LAST_DRAW: goto last_draw;
    }
    push_saves(c, st201::SAVES_06098104);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 256;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto running;
    case 2: goto next_state;
    case 3: goto removal;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are suspended.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098170u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));

    // The set-up by kind (85 and up: no case), then the common tail.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    d = (int16_t)rds16(st201::SETUP_CASES + 2 * c->r[0]);
    if (d == SETUP_TAIL) goto setup_tail;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st201::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st201::SETUP_BASE, d) + 6);

    // The common tail: the response word, then the attributes from the parameter block (a party byte
    // below zero) or from the slot's character record.
setup_tail:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606F474, 0x06098580u);
        goto next_state;
    }
stored_stats:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606F0E8, 0x0609858Au);
    goto next_state;

    // State 1: the two scales, each the kind's stretch times the overall scale over 256.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985A0u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985B8u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    // Suspended: placed and drawn only.
    if (rd8(c->r[4]) != 0) goto control_word;

    // The point counter: a refill every 16 counts, or below zero the exhaustion effect every 24.
    c->r[4] = (uint32_t)(int32_t)rds16(c->r[14] + act::TICKS);
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + act::STUN);
    c->r[1] = c->r[4];
    if ((int32_t)c->r[3] >= 0) {
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060985DCu);
        if (c->r[0] != 0) goto bounds;
        goto refill;
    }
    c->r[3] = k0::F_0601B7A4;
    c->r[0] = 24;
    GCALL(c, c->r[3], 0x06098648u);
    if (c->r[0] != 0) goto bounds;
    c->r[3] = k0::F_060082B4;
    goto exhausted;

refill:
    stage_gauge_regen(c);
    goto bounds;

exhausted:
    c->r[4] = 41;
    GCALL(c, c->r[3], 0x06098652u);
    c->r[4] = game::SPAWN_REQUEST;
    stage_gauge_request(c->r[4], c->r[14]);
    GCALL(c, game::F_06077FFC, 0x060986FEu);

    // The bounds, the hold shake, the pad unless input is held or the actor has none.
bounds:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098704u);
    c->r[11] = 1;
    stage_hold_shake(c);
    c->r[8] = HOLD;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098786u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= CASE_KINDS) goto loop_start;
    d = (int16_t)rds16(st201::PRE_CASES + 2 * c->r[0]);
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st201::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st201::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st201::PRE_BASE, d) + 12);
    }

    // The sub-step loop's start: no sub-step yet this call.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;

    // The budget by the rate stat, 32 while input is held.
budget:
    if (rd8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[4];
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        c->r[5] -= c->r[4];
        c->r[0] = act::SUBSTEP;
        wr16(c->r[14] + c->r[0], c->r[5]);
        goto boxes;
    }
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[3] = rd16(c->r[14] + act::PAUSE);
    c->r[10] += 1;
    c->r[4] = c->r[14] + act::ANIM;
    if (c->r[3] != 0) goto load;

    // A full sub-step: the frame timer, the carried speeds, the frame's check flags merged.
    GCALL(c, game::F_0606D66E, 0x06098D0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D10u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's check and motion steps from the sub-step table; kinds 84 and up take the common step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= CASE_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = (uint32_t)(int32_t)rds16(st201::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st201::STEP_BASE, d));
step_first_call:
    c->r[4] = c->r[14];
    if (k.second != 0 && first_through_r2(d)) {
        c->r[2] = k.first;
        GCALL(c, c->r[2], case_at(st201::STEP_BASE, d) + 6);
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st201::STEP_BASE, d) + 12);
    } else {
        c->r[3] = k.first;
        GCALL(c, c->r[3], case_at(st201::STEP_BASE, d) + 6);
        if (k.second != 0) {
            c->r[2] = k.second;
            c->r[4] = c->r[14];
            GCALL(c, c->r[2], case_at(st201::STEP_BASE, d) + 12);
        }
    }

    // The loop head: the check flags live for one sub-step.
loop_head:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
    c->r[4] = c->r[14] + act::ANIM;

    // The frame loaded; a flagged frame's first tick marks the contact word; the facing decides the
    // mirror; the displacement on the frame's first tick; the reaction cleared, the tick counted.
load:
    GCALL(c, game::F_0606D6DE, 0x06099276u);
    if ((int32_t)(int16_t)c->r[10] > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (((uint32_t)rds8(c->r[14] + act::FACING) & c->r[11]) != 0) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023);
    goto budget;

    // The collision boxes of the frame.
boxes:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06099300u);

    // The sprite control word from the facing and the frame's flip bits, its frame and draw word, the
    // placement.
control_word:
    wr16(c->r[14] + act::FLIP,
         (((uint32_t)rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099334u);
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_X);

    // Drawn only inside the screen widened by the margin on every side but the bottom.
edges:
    w = sh2_wide_x;
    c->r[3] = (uint32_t)(-64 - w);
    c->r[4] = c->r[0];
    x = (int32_t)c->r[4];
    if (x <= (int32_t)c->r[3]) goto exit;
    c->r[1] = (uint32_t)(384 + w);
    if (x >= (int32_t)c->r[1]) goto exit;
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (y <= (int32_t)c->r[3]) goto exit;
    c->r[2] = 480;
    if (y >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st201::SAVES_06098104);
    GJUMP(c, c->r[3]);

next_state:
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + act::STATE) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the slot's three table entries cleared, the sprite drawn with pattern 0, the records freed
    // by a jump with the frame popped (the free returns to the routine's caller).
removal:
    c->r[0] = act::SLOT;
    c->r[4] = (uint32_t)rd8(c->r[14] + c->r[0]) << 2;
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(c->r[3], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14];
last_draw:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], 0x060993BEu);
    c->r[4] = c->r[14];
    pop_saves(c, st201::SAVES_06098104);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    vs_0606A50A(c);
}
