// The stage's actor routine, the handler of every actor: the phase dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the third
// point pair and its effect, the bounds, the freeze countdown's shake, the pad), the kind's cases from
// the three kind tables, the sub-step loop, the drawing and the release. One guest routine with many
// entries: one body, entered at a label.
//
// The kind tables are read from the image at run time; the cases below are the ones this stage's code
// holds, every other offset continues at its address.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the freeze
// countdown (1 from there on), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event phase byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

void vs_06092A9C(sh2_ctx *c);

// 06099126 holds a copy of 06098F5E's code, 060991FC one of 06099018's.
SH2_SAME(0x06099126, st051_06098F5E)
SH2_SAME(0x060991FC, st051_06099018)

namespace {

constexpr uint32_t EMPTY = st051::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the reaction and motion tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    {186, game::F_0607EEA4, 0},  {216, game::F_06080FA0, 0}, {226, st051::F_0609ACFC, 0},
    {326, game::F_06085E10, 0},  {336, game::F_060898B8, 0}, {366, st051::F_06099CCC, 0},
    {578, st051::F_0609D508, 0}, {588, game::F_0608A8E4, 0}, {648, st051::F_0609BEC4, 0},
    {658, game::F_0608D824, 0},  {668, game::F_0608403C, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608,
                               618, 628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    {172, game::F_06080808, game::F_060801E8},   {220, game::F_06083898, game::F_06082E24},
    {236, st051::F_0609B5CE, st051::F_0609B092}, {384, game::F_060892C0, game::F_0608883C},
    {400, game::F_0608A1B6, game::F_06089D50},   {568, st051::F_0609A524, st051::F_0609A014},
    {754, st051::F_0609E1DE, st051::F_0609DAF2}, {770, game::F_0608D0C0, game::F_0608C618},
    {866, st051::F_0609CD6C, st051::F_0609C6C4}, {882, game::F_0609095C, game::F_0608FF78},
    {898, game::F_0608562A, game::F_06084D88},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 594, 610, 626, 642, 658,
                             674, 690, 706, 722, 738, 786, 802, 818, 834, 850, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    {184, game::F_06080720, game::F_0608077A},   {232, game::F_06083760, game::F_060837CA},
    {248, st051::F_0609B4A4, st051::F_0609B570}, {408, game::F_0608911C, game::F_06089186},
    {544, game::F_0608A0FE, game::F_0608A170},   {592, st051::F_0609A40C, st051::F_0609A4BC},
    {784, st051::F_0609E0E6, st051::F_0609E14C}, {800, game::F_0608CF10, game::F_0608CF8C},
    {896, st051::F_0609CCA0, st051::F_0609CD0E}, {912, game::F_0609075A, game::F_06090812},
    {928, game::F_0608552C, game::F_06085592},   {1316, game::F_0606943C, 0},
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560,
                              576, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 768,
                              816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The register of a reaction case's first call (its second takes the other of R2 and R3).
unsigned pre_first_reg(int16_t d) {
    return d == 188 || d == 220 || d == 252 ? 2 : 3;
}

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point {
    E_START,        // 060981A0
    E_DEFAULTS,     // 0609820C
    E_SETUP,        // 06098276
    E_SETUP_R3,     // 06098524
    E_SETUP_END,    // 06098582
    E_RUNNING,      // 0609864E
    E_PRE_R2,       // 0609895A
    E_MERGE,        // 06098DB8
    E_STEP_312,     // 06098F14
    E_STEP_JOIN4,   // 06098F5E
    E_STEP_JOIN,    // 06099018
    E_STEP_R2,      // 06099074
    E_STEP_720,     // 060990AA
    E_STEP_784,     // 060990EC
    E_STEP_944,     // 06099190
    E_STEP_R2_944,  // 06099194
    E_STEP_1008,    // 060991CA
    E_STEP_END,     // 06099336
    E_COUNTER,      // 06099380
    E_DISPLAY,      // 060993B8
    E_DRAW_EXIT,    // 060993F0
    E_PHASE_STEP,   // 06099408
    E_RELEASE,      // 06099438
    E_RELEASE_2,    // 0609944C
    E_EXIT,         // 06099472
};

void actor(sh2_ctx *c, entry_point e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DEFAULTS: goto defaults;
    case E_SETUP: goto setup_dispatch;
    case E_SETUP_R3: goto setup_call_r3;
    case E_SETUP_END: goto setup_end;
    case E_RUNNING: goto running;
    case E_PRE_R2:
        d = 252, k = {d, c->r[2], EMPTY};
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st051::PRE_BASE, d) + 6);
        goto pre_second;
    case E_MERGE: goto merge;
    case E_STEP_312: d = 312, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_JOIN4: c->r[4] = c->r[14]; goto join;
    case E_STEP_JOIN: goto join;
    case E_STEP_R2: d = 656, k = {d, 0, c->r[2]}; goto step_second;
    case E_STEP_R2_944: d = 944, k = {d, 0, c->r[2]}; goto step_second;
    case E_STEP_720: d = 720, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_784: d = 784, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_944:
        c->r[4] = c->r[14], c->r[2] = EMPTY;
        d = 944, k = {d, 0, c->r[2]};
        goto step_second;
    case E_STEP_1008: d = 1008, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_END: goto step_end;
    case E_COUNTER: goto counter;
    case E_DISPLAY: goto display;
    case E_DRAW_EXIT: goto draw_exit;
    case E_PHASE_STEP: goto phase_step;
    case E_RELEASE: goto release;
    case E_RELEASE_2: goto release_2;
    case E_EXIT: goto exit;
    }
    push_saves(c, st051::SAVES_060981A0);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto phase_step;
    case 3: goto release;
    default: goto exit;
    }

    // Phase 0: the set-up, tried again next frame while the actors are frozen.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609820Cu);
defaults:
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = act::KIND;
setup_dispatch:
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st051::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(SETUP, d, &k)) GJUMP(c, case_at(st051::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], e == E_SETUP_R3 ? 0x06098528u : case_at(st051::SETUP_BASE, d) + 6);
setup_end:
    c->r[0] = act::PARAMS;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609861Cu);
    else
        GCALL(c, game::F_0606F0E8, 0x06098626u);
    goto phase_step;

    // Phase 1: the scale products, then the upkeep.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[3] = k0::F_0601B6A0;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x0609863Cu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[3] = k0::F_0601B6A0;
running:
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x06098654u);
    c->r[1] = c->r[14] + act::SCALE_Y;
    wr16(c->r[1], c->r[0]);
    c->r[3] = rds8(c->r[4]);
    if (c->r[3] != 0) goto display_exit;

    // The third point pair: recovery every 16 steps, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[2] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, c->r[2], 0x06098678u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[3] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, c->r[3], 0x060986E4u);
        if (c->r[0] == 0) {
            c->r[3] = k0::F_060082B4;
            c->r[4] = 41;
            GCALL(c, c->r[3], 0x060986EEu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            c->r[3] = game::F_06077FFC;
            GCALL(c, c->r[3], 0x0609879Au);
        }
    }
    c->r[2] = game::F_0606D044;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060987A0u);

    // The freeze countdown and its shake, one side per frame.
    c->r[0] = act::PAUSE;
    c->r[3] = rds16(c->r[14] + c->r[0]);
    c->r[11] = 1;
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[10] = rds8(c->r[14] + act::KNOCK_TIME);
        c->r[2] = c->r[10] & 0xFFu;
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
    }

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[1] = game::F_0606CEA6;
        c->r[4] = c->r[14];
        GCALL(c, c->r[1], 0x06098822u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and move-input check.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st051::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(PRE, d, &k)) GJUMP(c, case_at(st051::PRE_BASE, d));
    c->r[pre_first_reg(d)] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[pre_first_reg(d)], case_at(st051::PRE_BASE, d) + 6);
pre_second:
    if (k.second != 0) {
        c->r[5 - pre_first_reg(d)] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[5 - pre_first_reg(d)], case_at(st051::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during an event.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[3] = rd16(c->r[14] + act::PAUSE);
    c->r[10] += 1;
    if (c->r[3] != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DA6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DACu);
    c->r[3] = rds16(c->r[14] + act::INPUT_DELAY);
    if (c->r[3] != 0) goto kind_switch;
    c->r[3] = rds8(c->r[14] + act::FRAME_CHECK);
merge:
    wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | c->r[3]);
kind_switch:
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st051::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(STEP, d, &k)) GJUMP(c, case_at(st051::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st051::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st051::STEP_BASE, d) + 12);
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099312u);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    c->r[0] = act::FACING;
step_end:
    c->r[3] = rds8(c->r[14] + c->r[0]);
    if (c->r[3] & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        stage_frame_displace(c->r[14]);
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[2] = 1023;
    c->r[0] = act::TICKS;
counter:
    wr16(c->r[14] + c->r[0], (rd16(c->r[14] + c->r[0]) + 1) & c->r[2]);
    goto loop;

    // The frame's boxes, the flip bits, then the display step.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x0609939Cu);
display_exit:
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[4] = ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4;
    wr16(c->r[14] + act::FLIP, c->r[4]);
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
display:
    c->r[4] = c->r[14];
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993D0u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) goto exit;
    c->r[4] = c->r[14];
draw_exit:
    pop_saves(c, st051::SAVES_060981A0);
    c->r[4] += act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    GJUMP(c, c->r[3]);

    // Phase 2 (and the end of the set-up): the next phase.
phase_step:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // Phase 3: the release.
release:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(c->r[3], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
release_2:
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x0609945Au);
    c->r[4] = c->r[14];
    pop_saves(c, st051::SAVES_060981A0);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st051::SAVES_06099472);
    pop_saves(c, st051::SAVES_06099482);
    RTS(c);
}

}  // namespace

// 060981A0: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the phase word.
SH2_ENTRY void st051_060981A0(sh2_ctx *c) {
    actor(c, E_START);
}
// 0609820C: the set-up past the display object's initialiser: the field defaults, then the kind.
SH2_ENTRY void st051_0609820C(sh2_ctx *c) {
    actor(c, E_DEFAULTS);
}
// 06098276: the set-up case of the kind byte at R14 + R0, then the common end.
SH2_ENTRY void st051_06098276(sh2_ctx *c) {
    actor(c, E_SETUP);
}
// 06098524: a set-up case's call of the routine in R3, then the common end.
SH2_ENTRY void st051_06098524(sh2_ctx *c) {
    actor(c, E_SETUP_R3);
}
// 06098582: a set-up case past its call: the common end (parameter word, attributes, phase 1).
SH2_ENTRY void st051_06098582(sh2_ctx *c) {
    actor(c, E_SETUP_END);
}
// 0609864E: the vertical scale (MACL / R11 through the routine in R3), then the running frame's upkeep
// and the reaction case.
SH2_ENTRY void st051_0609864E(sh2_ctx *c) {
    actor(c, E_RUNNING);
}
// 0609895A: reaction case 252 from its first call, to R2; then the sub-step loop.
SH2_ENTRY void st051_0609895A(sh2_ctx *c) {
    actor(c, E_PRE_R2);
}
// 06098DB8: a sub-step's merge of the flags R3 into the check flags, then the motion case.
SH2_ENTRY void st051_06098DB8(sh2_ctx *c) {
    actor(c, E_MERGE);
}
// 06098F14: a motion case from its start (the interpreted routine twice).
SH2_ENTRY void st051_06098F14(sh2_ctx *c) {
    actor(c, E_STEP_312);
}
// 06098F5E: a motion case past its calls, R4 = the actor: the join.
SH2_ENTRY void st051_06098F5E(sh2_ctx *c) {
    actor(c, E_STEP_JOIN4);
}
// 06099018: a motion case's branch to the join.
SH2_ENTRY void st051_06099018(sh2_ctx *c) {
    actor(c, E_STEP_JOIN);
}
// 06099074: a motion case's second call, to R2; then the join.
SH2_ENTRY void st051_06099074(sh2_ctx *c) {
    actor(c, E_STEP_R2);
}
// 060990AA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st051_060990AA(sh2_ctx *c) {
    actor(c, E_STEP_720);
}
// 060990EC: a motion case from its start (the interpreted routine twice).
SH2_ENTRY void st051_060990EC(sh2_ctx *c) {
    actor(c, E_STEP_784);
}
// 06099190: a motion case past its first call: the interpreted routine as the second, to R2.
SH2_ENTRY void st051_06099190(sh2_ctx *c) {
    actor(c, E_STEP_944);
}
// 06099194: a motion case's second call, to R2; then the join.
SH2_ENTRY void st051_06099194(sh2_ctx *c) {
    actor(c, E_STEP_R2_944);
}
// 060991CA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st051_060991CA(sh2_ctx *c) {
    actor(c, E_STEP_1008);
}
// 06099336: the end of a sub-step, R0 = 187: the mirrored frame, the displacement, the reaction cleared.
SH2_ENTRY void st051_06099336(sh2_ctx *c) {
    actor(c, E_STEP_END);
}
// 06099380: the step counter at R14 + R0, masked with R2; then the next sub-step or the loop's exit.
SH2_ENTRY void st051_06099380(sh2_ctx *c) {
    actor(c, E_COUNTER);
}
// 060993B8: the display step, R5 = the position block, R6 = the animation block: drawn only near the
// visible area.
SH2_ENTRY void st051_060993B8(sh2_ctx *c) {
    actor(c, E_DISPLAY);
}
// 060993F0: pops the frame and jumps to the object drawer with R4 + 16.
SH2_ENTRY void st051_060993F0(sh2_ctx *c) {
    actor(c, E_DRAW_EXIT);
}
// 06099408: the next phase, then the common return.
SH2_ENTRY void st051_06099408(sh2_ctx *c) {
    actor(c, E_PHASE_STEP);
}
// 06099438: phase 3: the actor's slot entries cleared, its object drawn with frame 0, its records freed.
SH2_ENTRY void st051_06099438(sh2_ctx *c) {
    actor(c, E_RELEASE);
}
// 0609944C: the release from the sub-task entry, R0 = its table, R4 = 4 x slot.
SH2_ENTRY void st051_0609944C(sh2_ctx *c) {
    actor(c, E_RELEASE_2);
}
// 06099472: the common return: pops MACL, PR, R8 to R13, then 06099482.
SH2_ENTRY void st051_06099472(sh2_ctx *c) {
    actor(c, E_EXIT);
}
// 06099482: pops R14 and returns (the same code as VS.BIN's).
SH2_SAME(0x06099482, vs_06092A9C)
