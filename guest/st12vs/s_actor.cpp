// The stage's actor routine, the handler of every actor: the task states (set-up, running, advance,
// removal), the set-up by kind, the running frame's upkeep (scale factors, the third point pair and its
// effect, the bounds, the hold timer's shake, the pad), the kind's per-frame case, the sub-step loop with
// the kind's sub-step case, the boxes, the drawing and the removal. One guest routine with many entries:
// one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold timer's
// step (1 from there on), and from the pad on R8 = the event-mode byte's address; in the sub-step loop
// R10 = the sub-steps begun in this frame, R9 = 32.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190: a sub-step case's second call, to R3 (returning to 06099194); 0609948E: R8 to R14 popped,
// then on to R2; 0609949E: the common exit (MACL, PR and R8 to R14 popped).
SH2_SAME(0x06099190, st012_06099190)
SH2_SAME(0x0609948E, st043_060A730A)
SH2_SAME(0x0609949E, vs_0606A50A)

// The kinds' set-ups the set-up table calls: their parameter blocks and scales.
SH2_SAME(0x0609A038, st011_0609ACF4)
SH2_SAME(0x0609B200, st012_06099FD0)
SH2_SAME(0x0609C844, st021_060A220C)
SH2_SAME(0x0609E7C4, st071_0609CD68)
SH2_SAME(0x0609FA24, st013_0609C14C)

// Entries no routine of the stage calls: R0 = 0, return.
SH2_SAME(0x0609A7C0, m_0krnl_06016810)
SH2_SAME(0x0609BFD8, m_0krnl_06016810)
SH2_SAME(0x0609E1EA, m_0krnl_06016810)
SH2_SAME(0x0609E270, m_0krnl_06016810)
SH2_SAME(0x0609F492, m_0krnl_06016810)
SH2_SAME(0x060A0E90, m_0krnl_06016810)

namespace {

constexpr uint32_t EMPTY = st12vs::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and sub-step tables hold 84 kinds
constexpr int16_t SETUP_TAIL = 878;                    // the set-up case that is the common tail
constexpr int16_t PRE_NONE = 1026;                     // the per-frame case that calls nothing
constexpr int16_t STEP_COMMON = 1316;                  // the sub-step case of kinds 84 and up
constexpr uint32_t PAUSE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,       stage_kinds::SETUP_216, {226, st12vs::F_0609A038, 0},
    {316, st12vs::F_0609C844, 0}, stage_kinds::SETUP_326, stage_kinds::SETUP_336,
    {558, st12vs::F_0609FA24, 0}, stage_kinds::SETUP_588, {608, st12vs::F_0609E7C4, 0},
    {648, st12vs::F_0609B200, 0}, stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 568, 578, 598, 618,
                               628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st12vs::F_0609A90A, st12vs::F_0609A3CE},
    {368, st12vs::F_0609E3AA, st12vs::F_0609DEEC},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {722, st12vs::F_060A0F6E, st12vs::F_060A0AB4},
    stage_kinds::PRE_770,
    {802, st12vs::F_0609F560, st12vs::F_0609EFEE},
    {866, st12vs::F_0609C0A8, st12vs::F_0609BA00},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 536, 552, 568, 594, 610, 626, 642, 658,
                             674, 690, 706, 738, 754, 786, 818, 834, 850, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st12vs::F_0609A7E0, st12vs::F_0609A8AC},
    {392, st12vs::F_0609E298, st12vs::F_0609E2F0},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {752, st12vs::F_060A0E94, st12vs::F_060A0F0C},
    stage_kinds::STEP_800,
    {832, st12vs::F_0609F496, st12vs::F_0609F502},
    {896, st12vs::F_0609BFDC, st12vs::F_0609C04A},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360,  376, 560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720,  736, 768, 784,
                              816, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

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

// The sub-step length: 32 during an event phase, else 30 plus half the speed stat.
uint32_t step_length(const sh2_ctx *c) {
    if (rds8(EVENT) != 0) return 32;
    return 30 + (rd8(c->r[14] + act::SPEED) >> 1);
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981CCu,
    E_IDLE = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_616 = 0x06098524u,
    E_SETUP_R3 = 0x06098582u,
    E_SETUP_R2 = 0x0609864Eu,
    E_PRE_204 = 0x0609895Au,
    E_SUBSTEP = 0x06098DB8u,
    E_STEP = 0x06098DF2u,
    E_STEP_264 = 0x06098F14u,
    E_STEP_342 = 0x06098F5Eu,
    E_STEP_408 = 0x06098FA8u,
    E_STEP_NONE = 0x06099074u,
    E_STEP_672 = 0x060990AAu,
    E_STEP_736 = 0x060990ECu,
    E_STEP_798 = 0x06099126u,
    E_STEP_960 = 0x060991CAu,
    E_STEP_1008 = 0x060991FCu,
    E_STEP_END = 0x06099336u,
    E_DISPLACE = 0x06099380u,
    E_BOXES = 0x060993B8u,
    E_DRAW = 0x060993F0u,
    E_ADVANCE = 0x06099434u,
    E_RELEASE = 0x06099464u,
    E_RELEASE_DRAW = 0x06099482u,
};

}  // namespace

// 060981CC: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: states 4 and above: the common exit.
// 06098276: the set-up, R4 = the resource directory, R2 = the kind's first directory word: the graphics
// pointers, the kind's set-up case, the parameter word, the attributes and state 1.
// 06098524: a set-up case's call of the empty routine, then the set-up's tail.
// 06098582: a set-up case's call of the routine in R3, then the set-up's tail.
// 0609864E: the character's status through R2, then state 1.
// 0609895A: the second call of per-frame case 204 (the empty routine), then the sub-step decision.
// 06098DB8: a sub-step from R5 = the accumulator + 32.
// 06098DF2: the sub-step case of the actor's kind.
// 06098F14: the delay slot of case 264's first call, then its second call.
// 06098F5E: into case 344: the empty routine twice.
// 06098FA8: case 408's second call, to R2.
// 06099074 and 06099194: past a sub-step case's calls.
// 060990AA: case 672's calls, the first to R2.
// 060990EC: the delay slot of case 736's first call, then its second call.
// 06099126: into case 800.
// 060991CA: case 960's calls, the first to R2.
// 060991FC: the delay slot of case 1008's first call, then its second call.
// 06099336: the sub-step's end: the frame's load, the contact mark, the mirror, the displacement, the
// counters and the loop test.
// 06099380: the sub-step's end past the frame timer's test (the timer is 0).
// 060993B8: the frame's boxes (R7 = the actor), then the flip bits, the pattern and the drawing.
// 060993F0: the placement (R0 = 160, R4 = the actor, R5 = its position block, R6 = its animation block)
// and the drawing when near the visible area.
// 06099434: the next state, then the common exit.
// 06099464: state 3: the slot's actor and sub-task entries cleared, the sprite drawn blank, the records
// freed.
// 06099482: the blank sprite's drawing, then the records freed.
SH2_INNER(st12vs_actor, 0x060981CCu, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DB8u, 0x06098DF2u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x060991CAu, 0x060991FCu, 0x06099336u, 0x06099380u,
          0x060993B8u, 0x060993F0u, 0x06099434u, 0x06099464u, 0x06099482u)
void st12vs_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t w = 0, x = 0, y = 0;
    switch (e) {
    case E_START: break;
    case E_IDLE: goto exit;
    case E_SETUP: goto setup;
    case E_SETUP_616:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st12vs::SETUP_BASE, 618) + 6);
        goto setup_tail;
    case E_SETUP_R3:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st12vs::SETUP_BASE, 708) + 6);
        goto setup_tail;
    case E_SETUP_R2: goto setup_r2;
    case E_PRE_204: d = 204, k = {d, EMPTY, EMPTY}; goto pre_second;
    case E_SUBSTEP: goto substep;
    case E_STEP: goto step;
    case E_STEP_264: d = 264, k = {d, EMPTY, EMPTY}, c->r[4] = c->r[14]; goto step_second;
    case E_STEP_342: d = 344, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_408: d = 408, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second_r2;
    case E_STEP_NONE: goto step_end;
    case E_STEP_672: d = 672, k = {d, c->r[2], EMPTY}; goto step_first_r2;
    case E_STEP_736: d = 736, k = {d, EMPTY, EMPTY}, c->r[4] = c->r[14]; goto step_second;
    case E_STEP_798: d = 800, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_960: d = 960, k = {d, c->r[2], EMPTY}; goto step_first_r2;
    case E_STEP_1008: d = 1008, k = {d, EMPTY, EMPTY}, c->r[4] = c->r[14]; goto step_second;
    case E_STEP_END: goto load;
    case E_DISPLACE: goto displace;
    case E_BOXES: goto boxes;
    case E_DRAW: goto draw;
    case E_ADVANCE: goto advance;
    case E_RELEASE: goto release;
    case E_RELEASE_DRAW: goto release_draw;
    }
    push_saves(c, st12vs::SAVES_060981CC);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto scale;
    case 2: goto advance;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: tried again next frame while the freeze byte is set; else the display object's defaults,
    // the field defaults, then the set-up by kind.
    if (rd8(PAUSE) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098222u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR;
    c->r[2] = rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND));

    // The kind's graphics from its directory entry, then its set-up case.
setup:
    wr32(c->r[14] + act::PATTERN_TABLE, c->r[2]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND) + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND) + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    d = (int16_t)rds16(st12vs::SETUP_CASES + 2 * c->r[0]);
    if (d == SETUP_TAIL) goto setup_tail;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st12vs::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st12vs::SETUP_BASE, d) + 6);

    // The set-up's tail: the parameter word, then the attributes derived (a slot byte below zero) or the
    // character's status loaded.
setup_tail:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0) {
        GCALL(c, game::F_0606F474, 0x06098646u);
        goto advance;
    }
    c->r[2] = game::F_0606F0E8;
setup_r2:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x06098652u);
    goto advance;

    // State 1: the scale products.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098666u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098678u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(PAUSE) != 0) goto prepare;

    // The third point pair: below zero the effect every 24 steps, else the recovery every 16.
    if ((int32_t)rds16(c->r[14] + act::STUN) < 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986CCu);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986D6u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x06098772u);
        }
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x0609869Cu);
        if (c->r[0] == 0) stage_gauge_regen(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098790u);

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
        GCALL(c, game::F_0606CEA6, 0x0609882Cu);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame case: its reaction step, then its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto decide;
    d = (int16_t)rds16(st12vs::PRE_CASES + 2 * c->r[0]);
    if (d == PRE_NONE) goto decide;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st12vs::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st12vs::PRE_BASE, d) + 6);
    if (k.second == 0) goto decide;
pre_second:
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st12vs::PRE_BASE, d) + 12);

    // The sub-step decision: none this frame once the accumulator reaches the step length.
decide:
    c->r[10] = 0;
    c->r[9] = 32;
    c->r[2] = step_length(c);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
        c->r[7] = c->r[14];
        goto boxes;
    }
    c->r[5] += 32;

    // A sub-step (R5 = the accumulator + 32): the animation timer and the speed decay unless the hold
    // timer runs, the frame's check flags merged while the input delay is 0, the kind's sub-step case.
substep:
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DC6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DCEu);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's sub-step case: its check-flag step and its motion step.
step:
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        d = (int16_t)rds16(st12vs::STEP_CASES + 2 * c->r[0]);
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st12vs::STEP_BASE, d));
    if (d == 672 || d == 960) {
        c->r[2] = k.first;
    step_first_r2:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st12vs::STEP_BASE, d) + 6);
        goto step_second;
    }
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st12vs::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_end;
    if (d == 896) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st12vs::STEP_BASE, d) + 12);
        goto step_end;
    }
step_second:
    c->r[2] = k.second;
    c->r[4] = c->r[14];
step_second_r2:
    GCALL(c, c->r[2], case_at(st12vs::STEP_BASE, d) + 12);
step_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);

    // The sub-step's end: the frame's load, the contact mark of a frame that starts an attack, the
    // mirror, the displacement in the sub-step a frame begins, the counters, then the loop test.
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609933Eu);
    if (rd8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto counters;
displace:
    if (rd16(c->r[14] + act::PAUSE) == 0) stage_frame_displace(c->r[14]);
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    c->r[2] = step_length(c);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] < (int32_t)c->r[2]) {
        c->r[5] += 32;
        goto substep;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
    c->r[7] = c->r[14];

    // The frame's boxes (R7 = the actor), then the flip bits and the pattern.
boxes:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] += act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993C8u);
prepare:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    c->r[0] = act::COLOUR;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The placement and the drawing when near the visible area (widened by the wide-screen margin but
    // for the lower edge).
draw:
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + c->r[0]));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993FCu);
    w = sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(-64 - w < x) || !(x < 384 + w) || !(-64 - w < y) || !(y < 480)) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st12vs::SAVES_060981CC);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the slot's actor and sub-task entries cleared, the sprite drawn blank, the records freed.
release:
    c->r[0] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
release_draw:
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099486u);
    c->r[4] = c->r[14];
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[2] = k0::F_060093FA;
    st043_060A730A(c);
    return;

exit:
    vs_0606A50A(c);
}

// 06099194 runs as 06099074 does.
SH2_SAME(0x06099194, st12vs_06099074)
