// The stage's actor routine, the handler of every actor: the task-state dispatch (set-up, running, the
// next state, removal), the set-up by kind, the running frame's upkeep (scaled sizes, the point gauge
// and its effect, the bounds, the hold shake, the pad), the kind's reaction case, the sub-step loop with
// each kind's check and motion case and the end-of-step tail, and the frame's end (boxes, placement, the
// draw when on screen). One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = -1, R11 = 256 until the hold shake (1 from there
// on, the facing mask), and in the sub-step loop R10 = the sub-steps run in this frame, R9 = 32, R8 = the
// event-mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060994E2: the frame popped, return.
SH2_SAME(0x060994E2, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st271::EMPTY;
constexpr uint32_t SETUP_KINDS = 85, KINDS = 84;  // the reaction and step tables hold 84 kinds
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr int16_t SETUP_NONE = 0x36E;   // the set-up case without a call
constexpr int16_t PRE_NONE = 0x402;     // the reaction case without a call
constexpr int16_t STEP_COMMON = 0x524;  // the step case of the common motion alone

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,        stage_kinds::SETUP_216,        {0x0E2, st271::F_0609973C, 0},
    {0x13C, st271::F_0609BF48, 0}, stage_kinds::SETUP_326,        stage_kinds::SETUP_336,
    {0x22E, st271::F_0609DEC8, 0}, {0x238, st271::F_0609FBD4, 0}, stage_kinds::SETUP_588,
    {0x256, st271::F_060A1FFC, 0}, {0x288, st271::F_0609A904, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {0x0C4, 0x0CE, 0x0EC, 0x0F6, 0x100, 0x10A, 0x114, 0x11E, 0x128, 0x132,
                               0x15A, 0x164, 0x16E, 0x178, 0x182, 0x18C, 0x196, 0x1FC, 0x206, 0x210,
                               0x21A, 0x224, 0x242, 0x260, 0x26A, 0x274, 0x27E, 0x2A6, 0x2B0, 0x2BA,
                               0x2C4, 0x2CE, 0x2D8, 0x2E2, 0x2EC, 0x2F6, 0x368};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {0x0EC, st271::F_0609A00E, st271::F_06099AD2},
    {0x170, st271::F_0609DAAE, st271::F_0609D5F0},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {0x2D2, st271::F_0609F412, st271::F_0609EF58},
    {0x2E2, st271::F_060A16C6, st271::F_060A1338},
    stage_kinds::PRE_770,
    {0x312, st271::F_060A52CC, st271::F_060A4160},
    {0x362, st271::F_0609B7AC, st271::F_0609B104},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {0x10C, 0x116, 0x248, 0x3F2, 0x3FC};
const int16_t PRE_TWICE[] = {0x0BC, 0x0CC, 0x0FC, 0x120, 0x130, 0x140, 0x150, 0x160, 0x218, 0x228,
                             0x238, 0x252, 0x262, 0x272, 0x282, 0x292, 0x2A2, 0x2B2, 0x2C2, 0x2F2,
                             0x322, 0x332, 0x342, 0x352, 0x392, 0x3A2, 0x3B2, 0x3C2, 0x3D2, 0x3E2};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {0x0F8, st271::F_06099EE4, st271::F_06099FB0},
    {0x188, st271::F_0609D99C, st271::F_0609D9F4},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {0x2F0, st271::F_0609F338, st271::F_0609F3B0},
    {0x300, st271::F_060A15C8, st271::F_060A163C},
    stage_kinds::STEP_800,
    {0x330, st271::F_060A4918, st271::F_060A4982},
    {0x380, st271::F_0609B6E0, st271::F_0609B74E},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {0x410, 0x41A};
const int16_t STEP_TWICE[] = {0x0C8, 0x0D8, 0x108, 0x118, 0x128, 0x138, 0x148, 0x158, 0x168, 0x178, 0x230,
                              0x240, 0x250, 0x260, 0x270, 0x280, 0x290, 0x2A0, 0x2B0, 0x2C0, 0x2D0, 0x2E0,
                              0x310, 0x340, 0x350, 0x360, 0x370, 0x3B0, 0x3C0, 0x3D0, 0x3E0, 0x3F0, 0x400};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Return points the routine's calls leave (the cases' own come from case_at).
constexpr uint32_t RET_OBJECT = 0x0609827Au;    // the draw record's initialiser
constexpr uint32_t RET_DERIVED = 0x06098688u;   // the attributes from the parameter block
constexpr uint32_t RET_PLAYER = 0x06098692u;    // the player's saved status
constexpr uint32_t RET_DIVIDE_X = 0x060986AEu;  // the two scale divisions
constexpr uint32_t RET_DIVIDE_Y = 0x060986C2u;
constexpr uint32_t RET_MOD16 = 0x060986E6u;  // the gauge's recovery clock
constexpr uint32_t RET_MOD24 = 0x06098700u;  // the effect's clock
constexpr uint32_t RET_SOUND = 0x0609870Au;
constexpr uint32_t RET_SPAWN = 0x06098770u;
constexpr uint32_t RET_BOUNDS = 0x0609877Au;
constexpr uint32_t RET_PAD = 0x060987C8u;
constexpr uint32_t RET_PLACE = 0x06098D9Eu;  // the placement, shared by the frozen frame and the frame's end
constexpr uint32_t RET_BOXES = 0x06098E02u;
constexpr uint32_t RET_TIMERS = 0x06098E14u;   // the animation tick
constexpr uint32_t RET_CARRIED = 0x06098E1Cu;  // the carried speeds' decay
constexpr uint32_t RET_COMMON = 0x06099376u;   // the common motion step (step case 0x524)
constexpr uint32_t RET_LOAD = 0x06099382u;     // the frame's load
constexpr uint32_t RET_RELEASE = 0x060994CAu;  // the removal's last draw

// Entry points of the body.
enum entry_point : uint32_t {
    E_HEAD = 0x06098210u,
    E_SETUP = 0x06098276u,
    E_SETUP_224 = 0x06098524u,
    E_SETUP_27E = 0x06098582u,
    E_SETUP_R3 = 0x060985E4u,
    E_LEAVE = 0x06098DF2u,
    E_MERGE = 0x06098E24u,
    E_STEP_0C8 = 0x06098F14u,
    E_STEP_108 = 0x06098F5Eu,
    E_STEP_158 = 0x06098FA8u,
    E_STEP_188 = 0x06098FE0u,
    E_STEP_220 = 0x06099074u,
    E_STEP_250 = 0x060990AAu,
    E_STEP_2A0 = 0x060990ECu,
    E_STEP_340 = 0x06099190u,
    E_STEP_340_R3 = 0x06099194u,
    E_STEP_370 = 0x060991CAu,
    E_STEP_3B0 = 0x060991FCu,
    E_LOADED = 0x06099380u,
    E_MIRROR_DX = 0x060993B8u,
    E_CLOCK = 0x060993F0u,
    E_SCREEN = 0x0609944Cu,
    E_ADVANCE = 0x06099478u,
    E_REMOVE = 0x060994A8u,
    E_RELEASE = 0x060994C4u,
};

}  // namespace

// 06098210: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, R14 = the actor, R13 = 0,
// R12 = -1, R11 = 256, R4 = the freeze byte's address, and dispatches on the task state.
// 06098276: the set-up from its first call (R3 = the draw record's initialiser): the defaults, the kind's
// data from the directory, the kind's set-up case, the join, the next state.
// 06098524: set-up case 0x224 from its start; 06098582: case 0x27E's delay slot (R4 = the actor), the
// join; 060985E4: a set-up case's call of the routine in R3, the join.
// 06098DF2: the loop's exit (R0 = 184, R5 = the accumulator less the limit): the boxes and the draw.
// 06098E24: the frame's check flags merged, the step table's case.
// 06098F14, 060990EC, 060991FC: a step case from its start, both calls; 06098F5E: the delay slot of a
// case's second call (R4 = the actor), the tail; 06098FA8: a case's first delay slot, its second call;
// 06098FE0: past a case's calls, the tail; 06099074, 06099194: a case's second call, to R3; 06099190: a
// case's first delay slot, R3 = the interpreted routine, its second call; 060990AA, 060991CA: the slot of
// a case's closing branch, then the next case's two calls.
// 06099380: the frame's load's delay slot (R4 += 76), then the rest of the tail; 060993B8: the store of
// -R3 at R14 + R0 (the frame's X displacement), the displacement, the clock; 060993F0: the clock at
// R14 + R0 advanced under the mask R2, the loop test.
// 0609944C: the screen test (R4 = screen X, R1 and R3 its bounds) and the draw; 06099478: the next task
// state and the return; 060994A8: the removal; 060994C4: its last draw (R0 = the pattern, R3 the drawer).
SH2_INNER(st271_actor, 0x06098210u, 0x06098276u, 0x06098524u, 0x06098582u, 0x060985E4u, 0x06098DF2u,
          0x06098E24u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06098FE0u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099380u, 0x060993B8u,
          0x060993F0u, 0x0609944Cu, 0x06099478u, 0x060994A8u, 0x060994C4u)
void st271_actor(sh2_ctx *c, uint32_t e) {
    stage_kind_case k{};
    int16_t d = 0;
    uint32_t s = 0;
    switch (e) {
    case E_HEAD: break;
    case E_SETUP: goto setup;
    case E_SETUP_224: d = 0x224, stage_table_case(TABLES.setup, d, &k), c->r[3] = k.first; goto setup_call;
    case E_SETUP_27E: c->r[4] = c->r[14]; goto join;
    case E_SETUP_R3: d = 0x2E2; goto setup_call;
    case E_LEAVE: goto leave;
    case E_MERGE: goto merge;
    case E_STEP_0C8: d = 0x0C8, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_108: c->r[4] = c->r[14]; goto step_join;
    case E_STEP_158: c->r[4] = c->r[14], d = 0x158, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_188: goto step_join;
    case E_STEP_220: d = 0x220; goto step_second_r3;
    case E_STEP_250: d = 0x260, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_2A0: d = 0x2A0, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_340: c->r[4] = c->r[14], c->r[3] = EMPTY, d = 0x340; goto step_second_r3;
    case E_STEP_340_R3: d = 0x340; goto step_second_r3;
    case E_STEP_370: d = 0x380, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_3B0: d = 0x3B0, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_LOADED: c->r[4] += act::ANIM; goto loaded;
    case E_MIRROR_DX: goto mirror_dx;
    case E_CLOCK: goto clock;
    case E_SCREEN: goto screen;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    case E_RELEASE: goto release;
    }
    push_saves(c, st271::SAVES_06098210);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    c->r[4] = FREEZE;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto scale;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[3] = k0::F_06005C04;
setup:
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], RET_OBJECT);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto join;
    c->r[0] = rds16(st271::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto join;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st271::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st271::SETUP_BASE, d) + 6);
join:
    // The response word from the parameter block, the attributes (derived for a slot whose status byte
    // has bit 7 set, else the player's saved status), the next state.
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, RET_DERIVED);
    else
        GCALL(c, game::F_0606F0E8, RET_PLAYER);
    goto advance;

    // State 1: the scaled sizes, then the upkeep unless the actors are frozen.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, RET_DIVIDE_X);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, RET_DIVIDE_Y);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) != 0) goto place;

    // The point gauge: recovery every 16 counts of the clock, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, RET_MOD16);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, RET_MOD24);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, RET_SOUND);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, RET_SPAWN);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, RET_BOUNDS);

    // The hold shake, one side per frame.
    c->r[11] = 1;
    stage_hold_shake(c);

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, RET_PAD);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction case: its reaction step and its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= KINDS) goto budget;
    c->r[0] = rds16(st271::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto budget;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st271::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st271::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st271::PRE_BASE, d) + 12);
    }

    // The sub-step loop: a sub-step while the accumulator is below the limit (32 during an event, else
    // by the speed attribute), the loop's exit once it is not.
budget:
    c->r[8] = EVENT;
    c->r[9] = 32;
    c->r[10] = 0;
loop:
    c->r[4] = rd8(c->r[8]) != 0 ? c->r[9] : (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)sx16(c->r[4])) {
        c->r[5] -= c->r[4];
        c->r[0] = act::SUBSTEP;
        goto leave;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + c->r[9]);
    c->r[10] += 1;

    // One sub-step: unless held, the animation tick, the carried speeds, the frame's check flags and the
    // kind's check and motion case.
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, RET_TIMERS);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, RET_CARRIED);
    if (rd16(c->r[14] + act::INPUT_DELAY) != 0) goto dispatch;
merge:
    wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
dispatch:
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= KINDS) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, RET_COMMON);
        goto step_join;
    }
    c->r[0] = rds16(st271::STEP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st271::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st271::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_join;
step_second:
    c->r[3] = k.second;
step_second_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st271::STEP_BASE, d) + 12);

    // The end-of-step tail: the check flags cleared, the frame's load, the contact reset on a new attack
    // frame, the mirrored frame, the frame's displacement on its first tick, the reaction cleared, the
    // clock.
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, RET_LOAD);
loaded:
    if (rd8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if ((rd8(c->r[14] + act::FACING) & c->r[11]) == 0) goto displace;
    wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
    c->r[0] = act::FRAME_DX;
    c->r[3] = rds8(c->r[14] + c->r[0]);
mirror_dx:
    wr8(c->r[14] + c->r[0], 0u - c->r[3]);
displace:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[0] = act::TICKS;
    c->r[2] = 0x3FF;
clock:
    wr16(c->r[14] + c->r[0], (rd16(c->r[14] + c->r[0]) + 1) & c->r[2]);
    goto loop;

    // The loop's exit: the accumulator less the limit, the frame's boxes, then the draw.
leave:
    wr16(c->r[14] + c->r[0], c->r[5]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, RET_BOXES);

    // The draw's preparation: the flip bits, the pattern, the draw word, the placement, then the screen
    // test from its left bound.
place:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, RET_PLACE);
    c->r[4] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
    c->r[1] = (uint32_t)(384 + sh2_wide_x);
    if ((int32_t)c->r[4] <= (int32_t)c->r[3]) goto exit;

    // The screen test's other bounds, then the draw, which returns to the routine's caller.
screen:
    if ((int32_t)c->r[4] >= (int32_t)c->r[1]) goto exit;
    c->r[2] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if ((int32_t)c->r[2] <= (int32_t)c->r[3] || (int32_t)c->r[2] >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st271::SAVES_06098210);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the actor's three slot entries cleared, drawn once with pattern 0, its records freed.
remove:
    s = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + s, c->r[13]);
    wr32(k0::STORY_ACTORS + s, c->r[13]);
    wr32(k0::STORY_SUBTASKS + s, c->r[13]);
    c->r[0] = 0;
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14];
release:
    wr16(c->r[4] + act::PATTERN, c->r[0]);
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], RET_RELEASE);
    c->r[4] = c->r[14];
    pop_saves(c, st271::SAVES_06098210);
    GJUMP(c, k0::F_060093FA);

exit:
    vs_0606A50A(c);
}

// The delay slot of a case's last call, then the tail (the code of 06098F5E).
SH2_SAME(0x06099126, st271_06098F5E)
SH2_SAME(0x06099236, st271_06098F5E)
SH2_SAME(0x0609926A, st271_06098F5E)
