// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, ending,
// removal), the set-up defaults and the set-up by kind from the set-up table with its common tail, the
// running frame's upkeep (the scales, the point counter and its deficit marker, the bounds, the hold
// shake, the pad) and the kind's reaction step and command recognisers from the per-frame table; then
// the sub-step loop: the pace by the rate stat (one sub-step a frame while input is held), per sub-step
// the animation timer, the carried speeds' decay, the check flags and the kind's check and motion steps
// from the sub-step table, then the frame loaded, mirrored by the facing and its displacement applied;
// at the loop's end the collision boxes, the sprite control word, the sprite placed and drawn inside the
// screen widened by the wide margin; and the state tails.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold shake
// (1 from there on, the facing mask), R10 = the sub-steps of this call, R9 = 32, R8 = the input-hold
// byte's address; the frame R14 to R8, PR and MACL. The return points of the calls are chosen inside the
// routine where the guest's are not known; a case's calls return 6 and 12 bytes past its start. Which of
// R2 and R3 a case's call goes through is the guest's where an entry shows it (sub-step case 184's
// first call through R2, case 944's second through R2, the per-frame cases' second through R3); the
// others take R3 for the first call and R2 for the second of a sub-step case, R3 for both of a per-frame
// case.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060993F0: pops PR and R8 to R14 and tail-calls the sprite draw with R4 (the drawing exit); 0609946E:
// pops MACL, PR and R8 to R14 and returns (the plain exit); 06099190: a sub-step case's second call, to
// R2, then 06099194.
SH2_SAME(0x060993F0, st011_0609944C)
SH2_SAME(0x0609946E, vs_0606A50A)
SH2_SAME(0x06099190, st092_06099190)

// Parameter-block setters of the set-up table.
SH2_SAME(0x0609A158, st013_0609AA4C)
SH2_SAME(0x0609B858, st032_060A460C)
SH2_SAME(0x0609B866, st032_060A461A)
SH2_SAME(0x0609BBAC, st032_060A4960)
SH2_SAME(0x0609BE62, st032_060A4C16)
SH2_SAME(0x0609C11C, st171_0609F410)

// 0609E7E4: R4 = the actor: the parameter block 0x060939CC and scale 1.0.
SH2_ENTRY void st193_0609E7E4(sh2_ctx *c) {
    c->r[2] = 0x060939CCu;
    wr32(c->r[4] + act::PARAMS, c->r[2]);
    c->r[2] = 0x100;
    wr16(c->r[4] + act::SCALE, c->r[2]);
    RTS(c);
}

namespace {

constexpr uint32_t EMPTY = st193::EMPTY;
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t HOLD = k0::STORY_EVENT;
constexpr uint32_t SETUP_KINDS = 85, CASE_KINDS = 84;
constexpr int16_t SETUP_TAIL = 878;    // the set-up case that is the common tail
constexpr int16_t PRE_NONE = 1026;     // the per-frame case that is the loop's start
constexpr int16_t STEP_COMMON = 1316;  // the sub-step case of kinds 84 and up
constexpr int16_t STEP_944 = 944;      // the sub-step case whose second call is a row of its own

using kind_case = stage_kind_case;

// Set-up cases: GAME.BIN's kinds and the parameter-block setters of the stage's kinds.
const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st193::F_0609A158, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      {396, st193::F_0609E7E4, 0},
    stage_kinds::SETUP_588,      stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
    {698, st193::F_0609C11C, 0}, {738, st193::F_0609B858, 0}, {748, st193::F_0609B866, 0},
    {758, st193::F_0609BE62, 0}, {872, st193::F_0609BBAC, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346,
                               356, 366, 376, 386, 406, 508, 518, 528, 538, 548, 558, 568,
                               578, 598, 608, 618, 628, 638, 648, 678, 688, 708, 718, 728};
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);

// Per-frame cases: each kind's reaction step, then its command recognisers.
const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st193::F_0609B320, st193::F_0609ACDC},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {610, st193::F_0609FA32, st193::F_0609F488},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {946, st193::F_0609E070, st193::F_0609D7EC},
    {1010, st193::F_0609BBA8, 0},
    {1020, st193::F_0609C0BC, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552,
                             568, 594, 626, 642, 658, 674, 690, 706, 722, 738, 754,
                             786, 802, 818, 834, 850, 866, 914, 930, 962, 978, 994};
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);

// Sub-step cases: each kind's check step, then its motion step.
const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st193::F_0609B25C, st193::F_0609B2B6},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {640, st193::F_0609F944, st193::F_0609F9AA},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {976, st193::F_0609DF64, st193::F_0609DFCA},
    {1040, st193::F_0609BB90, 0},
    {1050, st193::F_0609BE98, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560,
                              576, 592, 608, 624, 656, 672, 688, 704, 720, 736, 752,  768,
                              784, 816, 832, 848, 864, 880, 896, 944, 960, 992, 1008, 1024};
constexpr stage_case_table STEP = {STEP_CASES, sizeof STEP_CASES / sizeof *STEP_CASES, nullptr, 0,
                                   STEP_TWICE, sizeof STEP_TWICE / sizeof *STEP_TWICE, EMPTY};

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

enum entry_point : uint32_t {
    E_START = 0x0609819Cu,
    E_DEFAULTS = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_TAIL = 0x06098524u,
    E_SETUP_758 = 0x06098582u,
    E_SCALE_Y = 0x0609864Eu,
    E_PRE_252 = 0x0609895Au,
    E_MERGE = 0x06098DB8u,
    E_STEP_184 = 0x06098E92u,
    E_STEP_312 = 0x06098F14u,
    E_STEP_376 = 0x06098F5Eu,
    E_STEP_576 = 0x06099018u,
    E_JOIN = 0x06099074u,
    E_STEP_720 = 0x060990AAu,
    E_STEP_784 = 0x060990ECu,
    E_STEP_832 = 0x06099126u,
    E_JOIN_944 = 0x06099194u,
    E_STEP_1008 = 0x060991CAu,
    E_FRAME_END = 0x06099336u,
    E_COUNTER = 0x06099380u,
    E_DRAW = 0x060993B8u,
    E_NEXT_STATE = 0x06099404u,
    E_REMOVAL = 0x06099434u,
    E_RELEASE = 0x0609944Cu,
};

}  // namespace

// 0609819C: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state. 0609820C: the set-up defaults, R0 = 258, R2 = the slot.
// 06098276: the set-up by kind, R0 = the kind. 06098524: the return of set-up case 658's call: the common
// tail. 06098582: set-up case 758 from its start. 0609864E: the second scale division's delay slot
// (R0 = R11, no division), then the store and the running frame. 0609895A: per-frame case 252's second
// call, then the loop. 06098DB8: the check flags' merge, R0 = 273, R2 and R3 the two flag bytes, then
// the sub-step case. 06098E92: sub-step case 184's first call, to R2, then its second. 06098F14: case
// 312's first call's delay slot (R4 = the actor), then its second call. 06098F5E: case 376's last
// instruction, then case 392 whole. 06099018: case 576 whole. 06099074: the sub-step join. 060990AA:
// case 720's first call, to R3, then its second. 060990EC: case 784's first call's delay slot, then its
// second. 06099126: case 832's last instruction, then case 848 whole. 06099194: the join past case 944.
// 060991CA: case 1008's first call, to R3, then its second. 06099336: the mirror (T clear: facing left)
// and the displacement. 06099380: the frame counter stored (R0 = 236, R3 & R2), then the loop head.
// 060993B8: the draw tail, R0 = 108. 06099404: the next task state. 06099434: the removal. 0609944C: its
// second half, R0 (0) stored as the sprite's frame.
SH2_INNER(st193_actor, 0x0609819Cu, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DB8u, 0x06098E92u, 0x06098F14u, 0x06098F5Eu, 0x06099018u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u, 0x060991CAu, 0x06099336u, 0x06099380u,
          0x060993B8u, 0x06099404u, 0x06099434u, 0x0609944Cu)
void st193_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DEFAULTS: goto defaults;
    case E_SETUP: goto setup_dispatch;
    case E_SETUP_TAIL: goto setup_tail;
    case E_SETUP_758: d = 758; goto setup_case;
    case E_SCALE_Y: c->r[0] = c->r[11]; goto scale_y_store;
    case E_PRE_252:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st193::PRE_BASE, 252) + 12);
        goto loop_start;
    case E_MERGE: goto merge;
    case E_STEP_184:
        d = 184, stage_table_case(TABLES.step, d, &k);
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st193::STEP_BASE, d) + 6);
        goto step_second_call;
    case E_STEP_312: d = 312, k = {d, EMPTY, EMPTY}, c->r[4] = c->r[14]; goto step_second_call;
    case E_STEP_376: d = 392, k = {d, EMPTY, EMPTY}; goto step_first_call;
    case E_STEP_576: d = 576, k = {d, EMPTY, EMPTY}; goto step_first_call;
    case E_JOIN: goto step_join;
    case E_STEP_720:
        d = 720, k = {d, EMPTY, EMPTY};
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st193::STEP_BASE, d) + 6);
        goto step_second_call;
    case E_STEP_784: d = 784, k = {d, EMPTY, EMPTY}, c->r[4] = c->r[14]; goto step_second_call;
    case E_STEP_832: d = 848, k = {d, EMPTY, EMPTY}; goto step_first_call;
    case E_JOIN_944: goto step_join;
    case E_STEP_1008:
        d = 1008, k = {d, EMPTY, EMPTY};
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st193::STEP_BASE, d) + 6);
        goto step_second_call;
    case E_FRAME_END: goto mirror;
    case E_COUNTER: goto counter;
    case E_DRAW: goto draw;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVAL: goto removal;
    case E_RELEASE: goto release;
    }
    push_saves(c, st193::SAVES_0609819C);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    c->r[4] = HELD;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: goto next_state;
    case 3: goto removal;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are suspended.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981F8u);
    c->r[0] = act::SLOT;
    c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);

    // The kind-independent defaults and the kind's directory entry.
defaults:
    wr8(c->r[14] + act::BIT, c->r[2]);
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);

    // The set-up by kind (85 and up: no case), then the common tail.
setup_dispatch:
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    c->r[0] = rds16(st193::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_TAIL) goto setup_tail;
setup_case:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st193::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st193::SETUP_BASE, d) + 6);

    // The common tail: the response word, then the attributes from the parameter block (a status byte
    // below zero) or from the player's character record.
setup_tail:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = (uint32_t)(int32_t)rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609860Au);
    else
        GCALL(c, game::F_0606F0E8, 0x06098614u);
    goto next_state;

    // State 1: the two scales, each the kind's base scale times the overall scale over 256.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098636u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098650u);
scale_y_store:
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(c->r[4]) != 0) goto control_word;

    // The point counter: regeneration every 16 counts, or in deficit the marker every 24.
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098664u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x0609868Cu);
        if (c->r[0] == 0) {
            c->r[4] = 0x29;
            GCALL(c, k0::F_060082B4, 0x06098696u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x06098740u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098756u);

    // The hold shake, one side per frame.
    c->r[11] = 1;
    stage_hold_shake(c);

    // The pad, unless input is held or the actor has none.
    c->r[8] = HOLD;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x060987A2u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= CASE_KINDS) goto loop_start;
    c->r[0] = rds16(st193::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st193::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st193::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st193::PRE_BASE, d) + 12);
    }

    // The sub-step loop's start: no sub-step yet this call.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;

    // The loop head: the limit by the rate stat, 32 while input is held.
budget:
    if (rds8(c->r[8]) != 0)
        c->r[3] = c->r[9];
    else
        c->r[3] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = (uint32_t)(int32_t)rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        GCALL(c, game::F_0606D782, 0x06098CECu);
        goto control_word;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DA0u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DA6u);
    if (rd16(c->r[14] + act::INPUT_DELAY) != 0) goto step_dispatch;
    c->r[0] = act::FRAME_CHECK;
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = act::CHECKS;
    c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
merge:
    c->r[3] |= c->r[2];
    wr8(c->r[14] + c->r[0], c->r[3]);

    // The kind's check and motion steps from the sub-step table; kinds 84 and up take the common step.
step_dispatch:
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= CASE_KINDS)
        d = STEP_COMMON;
    else
        d = (int16_t)rds16(st193::STEP_CASES + 2 * c->r[0]);
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st193::STEP_BASE, d));
step_first_call:
    if (d == 184) {
        c->r[2] = k.first;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st193::STEP_BASE, d) + 6);
    } else {
        c->r[3] = k.first;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st193::STEP_BASE, d) + 6);
    }
    if (k.second == 0) goto step_join;
    if (d == STEP_944) {
        c->r[2] = k.second;
        st092_06099190(c);
        return;
    }
step_second_call:
    if (d == 184) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st193::STEP_BASE, d) + 12);
    } else {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st193::STEP_BASE, d) + 12);
    }

    // The join: the check flags live for one sub-step.
step_join:
    c->r[0] = act::CHECKS;
    wr8(c->r[14] + c->r[0], c->r[13]);

    // The frame loaded; a flagged frame's first tick marks the contact word; the facing decides the
    // mirror.
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099318u);
    if ((int32_t)(int16_t)c->r[10] > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    c->r[0] = act::FACING;
    c->t = ((uint32_t)rds8(c->r[14] + c->r[0]) & c->r[11]) == 0;

    // The mirror and the displacement on the frame's first tick, the reaction cleared.
mirror:
    if (!c->t) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[0] = act::TICKS;
    c->r[2] = 1023;
    c->r[3] = rd16(c->r[14] + c->r[0]) + 1;
counter:
    c->r[3] &= c->r[2];
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto budget;

    // The sprite control word from the facing and the frame's flip bits, then the draw tail.
control_word:
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
    wr16(c->r[14] + act::FLIP, ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4);
    c->r[0] = act::BOX_PAT;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The draw tail: the sprite's frame and draw word, the placement, drawn only inside the screen
    // widened by the margin on every side but the bottom.
draw:
    wr16(c->r[14] + act::PATTERN, rd8(c->r[4] + c->r[0]));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993D0u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (x <= -64 - w || x >= 384 + w || y <= -64 - w || y >= 480) goto exit;
    c->macl = pop(c);
    c->r[4] = c->r[14] + act::DRAW;
    st011_0609944C(c);
    return;

next_state:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the slot's three table entries cleared, the sprite drawn with pattern 0, the records freed.
removal:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
release:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099456u);
    c->r[4] = c->r[14];
    pop_saves(c, st193::SAVES_0609819C);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    vs_0606A50A(c);
}
