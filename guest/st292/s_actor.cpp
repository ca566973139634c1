// The stage's actor routine, the handler of every actor: the phase dispatch (set-up, running, the two
// removal phases), the set-up by kind, the running frame's upkeep (scaled sizes, the point pair and its
// warning effect, the bounds, the shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop, the drawing and the removal. One guest routine with many entries: one body, entered at
// a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the shake step (1
// from there on, the facing mask), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32,
// R8 = the event-mode byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The routine's shared tails: four words popped and a jump to R3, two and a jump to R2, the whole frame
// popped and a return.
SH2_SAME(0x060994FE, vs_060A3678)
SH2_SAME(0x0609956C, vs_0609C27E)
SH2_SAME(0x06099572, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st292::F_0609C514;
constexpr uint32_t SETUP_KINDS = 85, KINDS = 84;  // the per-frame and sub-step tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;               // the set-up case that is the set-up's end itself
constexpr int16_t PRE_NONE = 1026;                // the per-frame case that is the loop's start itself
constexpr int16_t STEP_COMMON = 1316;             // the sub-step case of the generic motion step
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st292::F_0609A550, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      stage_kinds::SETUP_588,
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,      {738, st292::F_0609BC50, 0},
    {748, st292::F_0609BC5E, 0}, {758, st292::F_0609C25A, 0}, {872, st292::F_0609BFA4, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578,
                               598, 608, 618, 628, 638, 648, 678, 688, 698, 708, 718, 728};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,         stage_kinds::PRE_220, {336, st292::F_0609B718, st292::F_0609B0D4},
    stage_kinds::PRE_384,         stage_kinds::PRE_400, stage_kinds::PRE_770,
    stage_kinds::PRE_882,         stage_kinds::PRE_898, {1010, st292::F_0609BFA0, 0},
    {1020, st292::F_0609C4B4, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,        stage_kinds::STEP_232,  {360, st292::F_0609B654, st292::F_0609B6AE},
    stage_kinds::STEP_408,        stage_kinds::STEP_544,  stage_kinds::STEP_800,
    stage_kinds::STEP_912,        stage_kinds::STEP_928,  {1040, st292::F_0609BF88, 0},
    {1050, st292::F_0609C290, 0}, stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752,  768, 784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};
const int16_t STEP_ONCE[] = {0};  // none: the one-call cases are rows of STEP_CASES

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), STEP_ONCE, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// A case's block and the return points of its two calls (a load, the call and its delay slot each).
uint32_t block(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060982A0u,
    E_SETUP_404 = 0x06098524u,
    E_SETUP_596 = 0x060985E4u,
    E_SETUP_702 = 0x0609864Eu,
    E_STEP = 0x06098E92u,
    E_STEP_204 = 0x06098FA8u,
    E_STEP_260 = 0x06098FE0u,
    E_STEP_316 = 0x06099018u,
    E_STEP_408 = 0x06099074u,
    E_STEP_586 = 0x06099126u,
    E_STEP_692 = 0x06099190u,
    E_STEP_696 = 0x06099194u,
    E_STEP_750 = 0x060991CAu,
    E_STEP_800 = 0x060991FCu,
    E_STEP_858 = 0x06099236u,
    E_STEP_910 = 0x0609926Au,
    E_STEP_1040 = 0x060992ECu,
    E_AFTER_STEP = 0x0609944Cu,
    E_LATCH = 0x06099482u,
    E_BOXES = 0x0609948Eu,
    E_DISPLAY = 0x060994C4u,
    E_NEXT_PHASE = 0x06099508u,
    E_REMOVE = 0x06099538u,
};

}  // namespace

// 060982A0: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the phase.
// 06098524, 060985E4: the set-up cases at offsets 404 and 596, which run the cases 406 and 598.
// 0609864E: the set-up case at offset 702: R4 = the actor, then the set-up's end.
// 06098E92: a motion sub-step, R0 = 238 (the shake countdown's offset).
// 06098FA8, 06099018: the delay slot of the first call of the sub-step cases 200 and 312: their second
// call. 06098FE0: the end of case 248, the sub-step's tail. 06099074, 060991CA, 060991FC, 0609926A,
// 060992EC: the sub-step cases 408, 752, 800, 912 and 1040 whole. 06099126, 06099236: R4 = the actor and
// the tail. 06099190: case 688 from its first call's delay slot (R2 = the interpreted routine), 06099194:
// its second call, to R2.
// 0609944C: after a sub-step: the frame's displacement, then the latch. 06099482: the latch, R0 = 236,
// R2 = 1023, R3 = the sub-step counter. 0609948E: the frame's boxes through R3 (R7 = the actor), then the
// display. 060994C4: the placement (R0 = 160, R4 = the actor, R5, R6 its position and animation blocks)
// and the drawing inside the widened screen.
// 06099508: the next phase. 06099538: the removal.
SH2_INNER(st292_actor, 0x060982A0u, 0x06098524u, 0x060985E4u, 0x0609864Eu, 0x06098E92u, 0x06098FA8u,
          0x06098FE0u, 0x06099018u, 0x06099074u, 0x06099126u, 0x06099190u, 0x06099194u, 0x060991CAu,
          0x060991FCu, 0x06099236u, 0x0609926Au, 0x060992ECu, 0x0609944Cu, 0x06099482u, 0x0609948Eu,
          0x060994C4u, 0x06099508u, 0x06099538u)
void st292_actor(sh2_ctx *c, uint32_t e) {
    stage_kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, lo = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP_404: d = 406; goto setup_block;
    case E_SETUP_596: d = 598; goto setup_block;
    case E_SETUP_702: c->r[4] = c->r[14]; goto setup_tail;
    case E_STEP: goto step;
    case E_STEP_204: d = 200, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_260: goto join;
    case E_STEP_316: d = 312, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_408: d = 408; goto step_block;
    case E_STEP_586: c->r[4] = c->r[14]; goto join;
    case E_STEP_692: d = 688, c->r[2] = EMPTY; goto step_second_call_r2;
    case E_STEP_696: d = 688; goto step_second_call_r2;
    case E_STEP_750: d = 752; goto step_block;
    case E_STEP_800: d = 800; goto step_block;
    case E_STEP_858: c->r[4] = c->r[14]; goto join;
    case E_STEP_910: d = 912; goto step_block;
    case E_STEP_1040: d = 1040; goto step_block;
    case E_AFTER_STEP: goto after_step;
    case E_LATCH: goto latch;
    case E_BOXES: goto boxes;
    case E_DISPLAY: goto display;
    case E_NEXT_PHASE: goto next_phase;
    case E_REMOVE: goto remove;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push_saves(c, st292::SAVES_060982A0, 1);
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    if (c->r[0] == 0) goto setup;
    if (c->r[0] == 1) goto live;
    if (c->r[0] == 2) goto next_phase;
    if (c->r[0] == 3) goto remove;
    goto exit;

    // Phase 0: the set-up, tried again next frame while the actors are frozen.
setup:
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609830Cu);
    stage_actor_defaults(c);
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[4] = game::RES_DIR + 16 * c->r[0];
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    d = (int16_t)rds16(st292::SETUP_CASES + 2 * c->r[0]);
    if (d == SETUP_NONE) goto setup_tail;
setup_block:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, block(st292::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], block(st292::SETUP_BASE, d) + 6);

    // The end of the set-up: the response word, the stats (a computer's derived, a player's loaded), the
    // next phase.
setup_tail:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0) {
        GCALL(c, game::F_0606F474, 0x0609871Cu);
    } else {
        GCALL(c, game::F_0606F0E8, 0x06098726u);
    }
    goto next_phase;

    // Phase 1: the scaled sizes, then nothing more but the drawing while the actors are frozen.
live:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609873Cu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098754u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(c->r[4]) != 0) {
        wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                       << 4);
        wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
        c->r[0] = act::COLOUR;
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        goto display;
    }

    // The point pair: recovery every 16th tick while it is not negative, else the warning effect every
    // 24th.
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098778u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060987E4u);
        if (c->r[0] == 0) {
            c->r[4] = 0x29;
            GCALL(c, k0::F_060082B4, 0x060987EEu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609889Au);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060988A0u);

    // The shake while its countdown runs, one side per frame.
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

    // The pad, outside the event mode and for actors that have one.
    c->r[8] = EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098922u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    if (rd8(c->r[14] + act::KIND) >= KINDS) goto loop_setup;
    d = (int16_t)rds16(st292::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto loop_setup;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, block(st292::PRE_BASE, d));
    c->r[4] = c->r[14];
    GCALL(c, k.first, block(st292::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[4] = c->r[14];
        GCALL(c, k.second, block(st292::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the budget by the speed, or one sub-step a frame in the event mode.
loop_setup:
    c->r[10] = c->r[13];
    c->r[9] = 32;
budget:
    if (rd8(c->r[8]) != 0)
        c->r[3] = c->r[9];
    else
        c->r[3] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)(int16_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        c->r[7] = c->r[14];
        c->r[3] = game::F_0606D782;
        goto boxes;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    c->r[0] = act::PAUSE;

    // A sub-step: the frame timer, the carried speeds, the frame's check requests and the kind's case,
    // all skipped while the actor shakes.
step:
    c->r[2] = rds16(c->r[14] + c->r[0]);
    c->r[10] += 1;
    if (c->r[2] != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098EA6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098EACu);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    if (rd8(c->r[14] + act::KIND) >= KINDS) {
        d = STEP_COMMON;
    } else {
        d = (int16_t)rds16(st292::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
    }
step_block:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, block(st292::STEP_BASE, d));
    c->r[4] = c->r[14];
    GCALL(c, k.first, block(st292::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, block(st292::STEP_BASE, d) + 12);
    goto join;
step_second_call_r2:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], block(st292::STEP_BASE, d) + 12);

    // The sub-step's tail: the check flags cleared, the frame loaded, the contact word re-armed on a
    // flagged frame's first tick, the frame mirrored for the facing.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099412u);
    if ((int32_t)(int16_t)c->r[10] > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (((uint32_t)rds8(c->r[14] + act::FACING) & c->r[11]) != 0) stage_frame_mirror(c->r[14]);

    // After a sub-step: the frame's displacement on its first tick unless shaking, the reaction cleared.
after_step:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[0] = act::TICKS;
    c->r[2] = 1023;
    c->r[3] = rds16(c->r[14] + act::TICKS);

    // The latch: the counter advanced, then another sub-step while the budget allows.
latch:
    wr16(c->r[14] + c->r[0], (c->r[3] + 1) & c->r[2]);
    goto budget;

    // The frame's boxes through R3, the drawable's flip bits and frame number, then the display.
boxes:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] += act::BOXES;
    GCALL(c, c->r[3], 0x0609949Cu);
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) & 0xFFu) ^ rd8(c->r[14] + act::FRAME_FLIP))
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    c->r[0] = act::COLOUR;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The placement, drawn only inside the screen widened by the margin (the lower bound of both
    // coordinates widened, the bottom not).
display:
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + c->r[0]));
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060994D0u);
    lo = -64 - sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (x <= lo || x >= 384 + sh2_wide_x || y <= lo || y >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st292::SAVES_060982A0);
    GJUMP(c, c->r[3]);

next_phase:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // Phase 3: the removal: the slot's panel, actor and sub-task entries cleared, the drawable drawn with
    // frame 0, the work blocks freed (the frame popped, then a jump to R2).
remove:
    c->r[0] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x0609955Au);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st292::SAVES_060982A0);
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st292::SAVES_060982A0);
    RTS(c);
}
