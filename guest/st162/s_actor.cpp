// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// release), the set-up by kind from the set-up table, the running frame's upkeep (the scales, the third
// point pair and its effect, the bounds, the hold shake, the pad) and the kind's reaction step and
// command recognisers from the per-frame table; then the sub-step loop: the pace by the
// speed stat (one sub-step a frame during an event), per sub-step the animation timer, the carried
// speeds' decay, the check flags and the kind's input and motion steps from the sub-step table, then
// the frame loaded, mirrored by the facing and its displacement applied; at the loop's end the
// collision boxes, the sprite placed and drawn inside the screen widened by the wide margin; and the
// state tails: the next state, and the release from the slot tables with the records freed.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold shake
// (1 from there on, the facing mask), R10 = the sub-steps of this call, R9 = 32, R8 = the event mode
// byte's address; the frame R14 to R8, PR and MACL. The set-up's and the upkeep's return points are
// chosen inside the routine (the guest's own are used wherever they are known: the cases' calls return
// 6 and 12 bytes past their case's start).
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190 calls the routine in R3 for the actor and goes on at 06099194; 0609940A pops the routine's
// frame and returns.
SH2_SAME(0x06099190, st012_06099190)
SH2_SAME(0x0609940A, vs_0606A50A)

// The kinds' set-ups the set-up table calls: their parameter blocks and scales.
SH2_SAME(0x06099BD0, st013_0609AA4C)
SH2_SAME(0x0609B2D0, st043_0609FDF4)

namespace {

constexpr uint32_t EMPTY = st162::EMPTY_STEP;
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;
constexpr int16_t SETUP_TAIL = 878;    // the set-up case that is the common tail
constexpr int16_t PRE_NONE = 1026;     // the per-frame case that is the loop's start
constexpr int16_t STEP_COMMON = 1316;  // the sub-step case of kinds 84 and up
constexpr int16_t STEP_HANDED_ON = 1050;

using kind_case = stage_kind_case;

// Set-up cases: GAME.BIN's kinds and the parameter-block setters of the stage's two kinds.
const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {296, st162::F_06099BD0, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336, {406, st162::F_0609B2D0, 0},
    stage_kinds::SETUP_588, stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 396, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);

// Per-frame cases: each kind's reaction step, then its command recognisers (the first call through R3,
// the second through R2).
const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220, {336, st162::F_0609AD98, st162::F_0609A754},
    stage_kinds::PRE_384, stage_kinds::PRE_400, {626, st162::F_0609F29A, st162::F_0609EB1A},
    stage_kinds::PRE_770, stage_kinds::PRE_882, stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552, 568,
                             594, 610, 642, 658, 674, 690, 706, 722, 738, 754, 786, 802,
                             818, 834, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,  stage_kinds::STEP_232, {360, st162::F_0609ACD4, st162::F_0609AD2E},
    stage_kinds::STEP_408,  stage_kinds::STEP_544, {656, st162::F_0609F094, st162::F_0609F0F6},
    stage_kinds::STEP_800,  stage_kinds::STEP_912, stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376,  392, 560, 576,
                              592, 608, 624, 640, 672, 688, 704, 720, 736, 752,  768, 784, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The sub-step cases whose first call goes through R3 (the others' through R2; the second call through
// the other register).
bool step_first_r3(int16_t d) {
    if (d >= 184 && d <= 408 && (d - 184) % 32 == 0) return true;
    if (d >= 560 && d <= 1040 && (d - 560) % 32 == 0) return true;
    return d == 1050 || d == STEP_COMMON;
}

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The return points of a case's two calls (a load, the call and its delay slot each).
uint32_t ret_first(int16_t d) {
    return st162::STEP_BASE + (uint32_t)(int32_t)d + 6;
}
uint32_t ret_second(int16_t d) {
    return st162::STEP_BASE + (uint32_t)(int32_t)d + 12;
}

enum entry_point : uint32_t {
    E_START = 0x06098138u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_758 = 0x06098524u,
    E_RUNNING = 0x060985E4u,
    E_PRE_252 = 0x060988FCu,
    E_PRE_352 = 0x0609895Au,
    E_STEP_232 = 0x06098E5Eu,
    E_STEP_280 = 0x06098E92u,
    E_STEP_408 = 0x06098F14u,
    E_STEP_560 = 0x06098FA8u,
    E_STEP_608 = 0x06098FE0u,
    E_STEP_672 = 0x06099018u,
    E_STEP_768 = 0x06099074u,
    E_STEP_816 = 0x060990AAu,
    E_STEP_880 = 0x060990ECu,
    E_STEP_944 = 0x06099126u,
    E_STEP_1050_END = 0x06099194u,
    E_ROOT = 0x060992ECu,
    E_FRAME_END = 0x06099336u,
    E_ON_SCREEN = 0x06099380u,
    E_NEXT_STATE = 0x060993A0u,
    E_RELEASE = 0x060993D0u,
    E_RELEASE_FREE = 0x060993F0u,
};

}  // namespace

// 06098138: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state. 0609820C: the set-up dispatch (R0 = 100, raised to the
// type's field). 06098524: the return of set-up case 758's call: the common tail. 060985E4: the running
// frame from the second scale's division (MACL = its product). 060988FC: per-frame case 252 past its
// calls: the loop. 0609895A: per-frame case 352's second call, to the interpreted routine, then the loop.
// 06098E5E: sub-step case 232's first call, to R2, then its second. 06098E92: case 280's second call.
// 06098F14: case 408's second call, to R2. 06098FA8: case 560's first call's delay slot (R4 = the actor),
// then its second call. 06098FE0: case 608 past its calls. 06099018: case 672's first call's delay slot,
// then its second call. 06099074: case 768 from its start.
// 060990AA: sub-step case 816's second call, to the interpreted routine. 060990EC: case 880's second
// call, to R2. 06099126: case 944's first call, to R3, then its second. 06099194: case 1050's end, the
// flags cleared. 060992EC: the frame's displacement, then the loop. 06099336: the frame end (R0 = the
// facing's offset): the sprite's flip, pattern and draw words, the placement, the screen test.
// 06099380: the screen test's lower bound on Y passed (R0 = the screen Y). 060993A0: the next task
// state. 060993D0: state 3, the release. 060993F0: the release's draw call's delay slot, then the free.
SH2_INNER(st162_actor, 0x06098138u, 0x0609820Cu, 0x06098524u, 0x060985E4u, 0x060988FCu, 0x0609895Au,
          0x06098E5Eu, 0x06098E92u, 0x06098F14u, 0x06098FA8u, 0x06098FE0u, 0x06099018u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u, 0x060992ECu, 0x06099336u, 0x06099380u,
          0x060993A0u, 0x060993D0u, 0x060993F0u)
void st162_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int reg = 3;
    int32_t x = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup_dispatch;
    case E_SETUP_758: goto setup_tail;
    case E_RUNNING: goto running;
    case E_PRE_252: goto loop_start;
    case E_PRE_352:
        c->r[2] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st162::PRE_BASE, 352) + 12);
        goto loop_start;
    case E_STEP_232:
        d = 232, stage_table_case(TABLES.step, d, &k);
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], ret_first(d));
        goto step_second_call;
    case E_STEP_280: d = 280, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_408: d = 408, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_560: d = 560, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second_call;
    case E_STEP_608: goto step_done;
    case E_STEP_672: d = 672, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second_call;
    case E_STEP_768: d = 768, stage_table_case(TABLES.step, d, &k); goto step_first_call;
    case E_STEP_816: d = 816, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_880: d = 880, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_944: d = 944, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_1050_END: c->r[0] = act::CHECKS; goto step_end;
    case E_ROOT: goto root;
    case E_FRAME_END: goto frame_end;
    case E_ON_SCREEN: goto on_screen;
    case E_NEXT_STATE: goto next_state;
    case E_RELEASE: goto release;
    case E_RELEASE_FREE: c->r[4] = c->r[14] + act::DRAW; goto release_free;
    }
    push_saves(c, st162::SAVES_06098138);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    c->r[4] = HELD;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto scale;
    case 2: goto next_state;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098164u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = 100;

    // The set-up dispatch on the type (85 and up: no case), then the common tail.
setup_dispatch:
    c->r[0] += 86;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    c->r[0] = rds16(st162::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_TAIL) goto setup_tail;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st162::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st162::SETUP_BASE, d) + 6);

    // The common tail: the parameter word, then the character's record loaded (a player's slot) or the
    // attributes derived (a slot byte below zero).
setup_tail:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] >= 0)
        GCALL(c, game::F_0606F0E8, 0x060985A8u);
    else
        GCALL(c, game::F_0606F474, 0x060985B2u);
    goto next_state;

    // State 1: the two effective scales, the second divided on the running frame.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985CEu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));

    // The running frame: a held frame is only displayed.
running:
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985EAu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(HELD) != 0) {
        c->r[0] = act::FACING;
        goto frame_end;
    }

    // The third point pair: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098604u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x0609862Cu);
        if (c->r[0] == 0) {
            c->r[4] = 0x29;
            GCALL(c, k0::F_060082B4, 0x06098636u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060986E0u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060986F6u);

    // The hold shake, one side per frame.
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
        GCALL(c, game::F_0606CEA6, 0x06098742u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[0] = rds16(st162::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st162::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st162::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st162::PRE_BASE, d) + 12);
    }

    // The sub-step loop's start (06098BF6): no sub-step yet this call.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;

    // The loop head: the pace by the speed stat, one sub-step a frame during an event.
budget:
    if (rd8(c->r[8]) != 0)
        c->r[3] = c->r[9];
    else
        c->r[3] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)(int16_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        GCALL(c, game::F_0606D782, 0x06099334u);
        c->r[0] = act::FACING;
        goto frame_end;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D3Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D40u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's input and motion steps from the sub-step table; kinds 84 and up take the common step.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS)
        d = STEP_COMMON;
    else
        d = (int16_t)rds16(st162::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == STEP_HANDED_ON) {
        c->r[3] = EMPTY;
        GJUMP(c, st162::F_06099190);
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st162::STEP_BASE + (uint32_t)(int32_t)d);
step_first_call:
    reg = step_first_r3(d) ? 3 : 2;
    c->r[reg] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], ret_first(d));
    if (k.second == 0) goto step_done;
step_second_call:
    reg = step_first_r3(d) ? 2 : 3;
    c->r[reg] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], ret_second(d));
step_done:
    c->r[0] = act::CHECKS;
step_end:
    // The check flags live for one sub-step.
    wr8(c->r[14] + c->r[0], c->r[13]);

    // The frame loaded, the contact re-armed on a new attack frame, mirrored by the facing.
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992B4u);
    if ((int32_t)(int16_t)c->r[10] > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (((uint32_t)rds8(c->r[14] + act::FACING) & c->r[11]) != 0) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
root:
    // The frame's displacement on its first tick.
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + ((uint32_t)rds8(c->r[14] + act::FRAME_DX) << 16));
        wr32(c->r[14] + act::HEIGHT,
             rd32(c->r[14] + act::HEIGHT) + ((uint32_t)rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto budget;

    // The frame end: the flip word, the sprite's pattern and draw word, the placement, drawn only inside
    // the screen widened by the margin on every side but the bottom.
frame_end:
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::FLIP, ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099368u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    w = sh2_wide_x;
    c->r[3] = (uint32_t)(-64 - w);
    if (x <= (int32_t)c->r[3] || x >= 384 + w) goto exit;
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if ((int32_t)c->r[0] <= (int32_t)c->r[3]) goto exit;
on_screen:
    c->r[2] = 480;
    if ((int32_t)c->r[0] >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st162::SAVES_06098138);
    GJUMP(c, c->r[3]);

next_state:
    c->r[0] = rds16(c->r[14] + act::STATE) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the slot's panel, actor and sub-task entries cleared, the sprite drawn with pattern 0, the
    // records freed (the frame popped, then a jump to R2).
release:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060993F2u);
release_free:
    c->r[4] = c->r[14];
    pop_saves(c, st162::SAVES_06098138);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st162::SAVES_06098138);
    RTS(c);
}
