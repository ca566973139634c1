// The scene routine: the stage's per-frame hook, called by GAME.BIN's system task with R4 = its record.
// Its section state (record +10) starts the stage's four scripted scenes one after another; the kernel's
// scene phase byte names the one running and record +11 is the step within it. Every frame the phase
// blocks run in the order 4, 3, 2, 1, each only while the phase byte holds its number: the block first
// runs the command step of its slots, then one step of its script (music, messages, spawns, commands,
// the camera window), and a block that clears the phase byte ends its scene.
//
// Frame F = R15 after the prologue (92 bytes under the six saves): F+88 the record, F+4 to F+64 the
// command steps' results, F+68 to F+84 the actors and tasks a step works on, F+0 a fade level or the
// colour index. The routine reads the record from F+88 again wherever the guest does.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PHASE = k0::STORY_EVENT;  // s8 the scene running, 0 = none
constexpr uint32_t SLOT39 = k0::STORY_ACTORS + 4 * 39;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t CAM_X = game::CAMERA + cam::X, EDGE = game::CAMERA + cam::EDGE_R;
constexpr uint32_t REQ = game::SPAWN;  // the spawn request: +1 flags, +6 level, +8 sub-task
constexpr uint32_t STEP = 11, TIMER = 52, TIMER2 = 48, CENTRE = 56, SPEED = 60, AT = 68, HALF = 76;

enum entry_point : uint32_t {
    E_START = 0x06099554u,
    E_SECTION = 0x0609956Cu,  // 0609956C: the section state in R0
    E_CLEAR0 = 0x06099594u,   // 06099594: section 0's call of R3
    E_SLOT39 = 0x06099670u,   // 06099670: section 3 with R3 = the slot-39 pointer
    E_P4_LAST = 0x06099770u,  // 06099770: the delay slot of phase 4's last command step
    E_P4_FADE = 0x060997F2u,  // 060997F2: phase 4's fade with R3 = the countdown >> 3
    E_P4_0_END = 0x06099866u,
    E_P4_1_END = 0x0609996Cu,
    E_P4_3_END = 0x06099A48u,
    E_P4_47 = 0x06099AF0u,
    E_P4_8 = 0x06099B48u,
    E_P4_49 = 0x06099BCAu,
    E_P3_1 = 0x06099EC8u,
    E_P2_5 = 0x0609A488u,
    E_P2_14 = 0x0609A860u,
    E_P1_WAVE = 0x0609AC00u,
    E_P1_1_END = 0x0609AC66u,
    E_P1_2_END = 0x0609AD0Cu,
    E_P1_4 = 0x0609AD60u,
};

// A command step of a phase block: the slot (a fixed number, or the slot a long of GAME.BIN names),
// the cast code, where the result goes and the call's return point.
struct step_call {
    uint32_t slot, from;  // from != 0: the slot is the long at `from`
    uint32_t cast, at, ret;
};
constexpr uint32_t FS = game::FIXED_SLOTS;
#define PARTY(r0, r1, r2, r3, r4, r5)                                                                        \
    {0, 0, 0, 64, r0}, {0, FS, 1, 60, r1}, {0, FS + 4, 2, 56, r2}, {0, FS + 8, 3, 52, r3},                   \
        {0, FS + 12, 4, 48, r4}, {                                                                           \
        0, FS + 16, 5, 44, r5                                                                                \
    }
constexpr step_call P4_STEPS[] = {
    PARTY(0x0609972Au, 0x06099734u, 0x0609973Eu, 0x06099748u, 0x06099752u, 0x0609975Cu),
    {9, 0, 255, 32, 0x06099766u}};  // then slot 7, R4 set in the delay slot
constexpr step_call P3_STEPS[] = {
    PARTY(0x06099C60u, 0x06099C6Au, 0x06099C74u, 0x06099C7Eu, 0x06099C88u, 0x06099C92u),
    {9, 0, 255, 32, 0x06099C9Cu},
    {7, 0, 255, 28, 0x06099CA6u}};
constexpr step_call P2_STEPS[] = {
    PARTY(0x06099FB2u, 0x06099FBCu, 0x06099FC6u, 0x06099FD0u, 0x06099FDAu, 0x06099FE4u),
    {7, 0, 255, 40, 0x06099FEEu},
    {8, 0, 255, 36, 0x06099FF8u},
    {9, 0, 255, 32, 0x0609A002u},
    {10, 0, 255, 28, 0x0609A00Cu},
    {11, 0, 255, 24, 0x0609A016u},
    {12, 0, 255, 20, 0x0609A020u}};
constexpr step_call P1_STEPS[] = {
    PARTY(0x0609A9FEu, 0x0609AA08u, 0x0609AA12u, 0x0609AA1Cu, 0x0609AA26u, 0x0609AA30u),
    {7, 0, 255, 40, 0x0609AA3Au},
    {10, 0, 255, 28, 0x0609AA44u},
    {11, 0, 255, 24, 0x0609AA4Eu},
    {12, 0, 255, 20, 0x0609AA58u},
    {13, 0, 255, 16, 0x0609AA62u},
    {14, 0, 255, 12, 0x0609AA6Cu},
    {15, 0, 255, 8, 0x0609AA76u},
    {16, 0, 255, 4, 0x0609AA80u}};
#undef PARTY

// Phase 1's wave of kind-36 actors: slot, X from the right edge, depth, the spawn's return point.
struct wave_row {
    uint32_t slot, dx, z, ret;
};
constexpr wave_row WAVE[] = {
    {10, 0x00600000u, 0x00600000u, 0x0609AB9Au}, {11, 0x00C00000u, 0, 0x0609ABAEu},
    {12, 0x01800000u, 0x00C00000u, 0x0609ABC2u}, {13, 0x01A00000u, 0x00300000u, 0x0609AC02u},
    {14, 0x02000000u, 0x00900000u, 0x0609AC16u}, {15, 0x02400000u, 0x00600000u, 0x0609AC2Au},
    {16, 0x02900000u, 0, 0x0609AC3Eu},
};
constexpr int WAVE_AFTER_13 = 4;  // 0609AC00 is the delay slot of slot 13's spawn

uint32_t rec(sh2_ctx *c) {
    return rd32(c->r[15] + 88);
}
void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(rec(c) + 12 + slot, v);
}
void operand(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(rec(c) + 80 + 4 * slot, v);
}
int32_t status(sh2_ctx *c, uint32_t at) {
    return (int32_t)rd32(c->r[15] + at);
}
uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
void step_to(sh2_ctx *c, uint32_t step) {
    wr8(rec(c) + STEP, step);
}
// The shared countdown: true when it fires (the value before the decrement was 1).
bool count_down(sh2_ctx *c, uint32_t field) {
    const uint32_t r = rec(c);
    const uint32_t old = rd32(r + field);
    wr32(r + field, old - 1);
    return old == 1;
}
void request(uint32_t b1, uint32_t b6, uint32_t h8) {
    wr8(REQ + 1, b1);
    wr8(REQ + 6, b6);
    wr16(REQ + 8, h8);
}

}  // namespace

// 06099554: the scene routine, R4 = the system task's record.
// 0609956C: the section-state dispatch on R0, then the phase blocks.
// 06099594: section 0's call of R3 (R4 = the record) and the rest of that state.
// 06099670: section 3 with R3 = the slot-39 pointer.
// 06099770: the delay slot of phase 4's last command step: R4 = 7, then R0 stored and the step dispatch.
// 060997F2: phase 4's fade with R3 = the countdown >> 3 and R2 = the level routine.
// 06099866: R1 = the record: half-width 0, timer 128, step 1.
// 0609996C: R3 = the record, R0 = slot 1's command: slots 9 and 8 on, the camera at the edge, step 2.
// 06099A48: the step byte of the record at F + R0 = R2.
// 06099AF0: R3 = the record + 13, R2 = R0 = the command, R1 = the record: slot 8's slow camera, step 8.
// 06099B48: R1 = the record, R3 = the command for slots 2 and 1; timer 64, step 7.
// 06099BCA: the party's command 49, step 11.
// 06099EC8: phase 3 step 1 with R0 = the queue's head, sign-extended.
// 0609A488: phase 2 step 5 with R6 = the colour index (also at F+0), R7 = 0, F+80 = slot 8's actor.
// 0609A860: phase 2 step 14 with F+84 = slot 10's actor.
// 0609AC00: the delay slot of slot 13's spawn in phase 1 step 1: R4 = 36, the rest of the wave.
// 0609AC66: R2 = R3 = the record, R11 = the command of slots 11 and 10; step 2.
// 0609AD0C: step 3 in the record at F + R0.
// 0609AD60: R2 = the timer, R3 = the record: the countdown of phase 1 step 4.
SH2_INNER(st032_scene, 0x06099554u, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u, 0x060997F2u,
          0x06099866u, 0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu, 0x06099EC8u,
          0x0609A488u, 0x0609A860u, 0x0609AC00u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u)
void st032_scene(sh2_ctx *c, uint32_t e) {
    uint32_t target = 0;
    int k = 0;
    switch (e) {
    case E_START: break;
    case E_SECTION: goto section;
    case E_CLEAR0: goto clear0;
    case E_SLOT39: goto slot39;
    case E_P4_LAST: c->r[4] = 7; goto p4_last;
    case E_P4_FADE: goto p4_fade;
    case E_P4_0_END: goto p4_0_end;
    case E_P4_1_END: goto p4_1_end;
    case E_P4_3_END: goto p4_3_end;
    case E_P4_47: goto p4_47;
    case E_P4_8: goto p4_8;
    case E_P4_49: goto p4_49;
    case E_P3_1: goto p3_1_test;
    case E_P2_5: goto p2_5_kind;
    case E_P2_14: goto p2_14_follow;
    case E_P1_WAVE:
        c->r[4] = 36;
        k = WAVE_AFTER_13;
        goto p1_wave;
    case E_P1_1_END: goto p1_1_end;
    case E_P1_2_END: goto p1_2_end;
    case E_P1_4: goto p1_4_count;
    }
    push_saves(c, st032::SAVES_06099554);
    c->r[15] -= st032::SCENE_FRAME;
    wr32(c->r[15] + 88, c->r[4]);
    c->r[0] = rds8(c->r[4] + 10);
section:
    switch ((int32_t)c->r[0]) {
    case 0:
        wr8(PHASE, 1);
        c->r[3] = game::F_060621BC;
        c->r[4] = rec(c);
    clear0:
        GCALL(c, c->r[3], 0x06099598u);
        GCALL_ARGS(c, game::F_0606261A, 0x060995A0u, rec(c));
        wr32(rec(c) + CENTRE, 0x06000000u);
        wr32(rec(c) + HALF, 0);
        GCALL_ARGS(c, game::F_060626F0, 0x060995B4u, rec(c));
        wr8(rec(c) + 10, 1);
        break;
    case 1:
        GCALL(c, game::F_06062568, 0x060995C4u);
        if (c->r[0] != 0) break;
        wr32(c->r[15] + 76, rd32(SLOT39));
        if (rd32(c->r[15] + 76) == 0 || rd16(rd32(c->r[15] + 76) + act::STATE) != 4) break;
        wr8(PHASE, 2);
        GCALL_ARGS(c, game::F_060621BC, 0x060995E8u, rec(c));
        GCALL_ARGS(c, game::F_0606261A, 0x060995F0u, rec(c));
        wr32(rec(c) + TIMER, 112);
        wr8(rec(c) + 10, 2);
        break;
    case 2:
        if (rd8(k0::STORY_WAVES) != 2) break;
        GCALL_ARGS(c, game::F_0606352A, 0x06099612u, 8u, 31u);
        if (c->r[0] != 0) break;
        GCALL(c, game::F_06062568, 0x0609961Cu);
        if (c->r[0] != 0) break;
        wr8(PHASE, 3);
        GCALL_ARGS(c, game::F_060621BC, 0x06099630u, rec(c));
        GCALL_ARGS(c, game::F_0606261A, 0x06099638u, rec(c));
        wr32(rec(c) + TIMER, 112);
        wr8(rec(c) + 10, 3);
        break;
    case 3:
        c->r[3] = rd32(SLOT39);
    slot39:
        wr32(c->r[15] + 76, c->r[3]);
        if (c->r[3] != 0) wr8(rec(c) + 10, 4);
        break;
    case 4:
        wr32(c->r[15] + 76, rd32(SLOT39));
        if (rd16(rd32(c->r[15] + 76) + act::STATE) != 3) break;
        GCALL(c, game::F_06062568, 0x0609969Au);
        if (c->r[0] != 0) break;
        wr8(PHASE, 4);
        GCALL_ARGS(c, game::F_060621BC, 0x060996AEu, rec(c));
        GCALL_ARGS(c, game::F_0606261A, 0x060996B6u, rec(c));
        wr32(rec(c) + TIMER, 112);
        wr8(rec(c) + 10, 5);
        break;
    default: break;
    }

    // ---- Phase 4: the arrival and the stage's end.
    if (rds8(PHASE) != 4) goto phase3;
    for (k = 0; k < (int)(sizeof P4_STEPS / sizeof P4_STEPS[0]); ++k) {
        const step_call &s = P4_STEPS[k];
        GCALL_ARGS(c, st032::F_0609ADBA, s.ret, s.from ? rd32(s.from) : s.slot, rec(c), s.cast);
        wr32(c->r[15] + s.at, c->r[0]);
    }
    c->r[5] = rec(c);
    c->r[6] = 255;
    c->r[4] = 7;
    GCALL(c, st032::F_0609ADBA, 0x06099772u);
p4_last:
    wr32(c->r[15] + 28, c->r[0]);
    c->r[0] = rds8(rec(c) + STEP);
    if (c->r[0] >= 13) goto phase3;
    target = st032::P4_BASE + (uint32_t)rds16(st032::P4_CASES + 2 * c->r[0]);
    switch (target) {
    case 0x060997DA: goto p4_0;
    case 0x060998A0: goto p4_1;
    case 0x06099998: goto p4_2;
    case 0x060999F0: goto p4_3;
    case 0x06099A52: goto p4_4;
    case 0x06099A88: goto p4_5;
    case 0x06099ABE: goto p4_slot7_gone;
    case 0x06099B24: goto p4_slot0_done;
    case 0x06099B64: goto p4_48;
    case 0x06099B8C: goto p4_9;
    case 0x06099BAC: goto p4_10;
    case 0x06099BE8: goto p4_11;
    case 0x06099C20: goto p4_12;
    default: GJUMP(c, target);
    }

p4_0:  // the fade, the party idle: track 6, the party forward, the camera on slot 7
    if ((int32_t)rd32(rec(c) + TIMER) > 0) {
        c->r[3] = (uint32_t)((int32_t)rd32(rec(c) + TIMER) >> 3);
        c->r[2] = k0::F_060086D4;
    p4_fade:
        c->r[3] = (uint32_t)((int32_t)c->r[3] >> 1);
        wr32(c->r[15] + 0, c->r[3]);
        GCALL_ARGS(c, c->r[2], 0x060997FEu, c->r[3], c->r[3]);
        if (!count_down(c, TIMER)) goto phase3;
        GCALL(c, k0::F_060089BA, 0x06099812u);
    }
    GCALL(c, game::F_060624B0, 0x0609981Au);
    if (c->r[0] != 0) goto phase3;
    GCALL_ARGS(c, k0::F_06008714, 0x06099826u, 6u, 15u);
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x7FFF0000u);
    cmd(c, 2, 34), cmd(c, 1, 34), cmd(c, 0, 34);
    wr32(c->r[15] + 84, actor_in(7));
    wr32(rec(c) + CENTRE, rd32(rd32(c->r[15] + 84) + act::X));
    c->r[1] = rec(c);
p4_0_end:
    wr32(c->r[1] + HALF, 0);
    wr32(c->r[1] + TIMER, 128);
    wr8(c->r[1] + STEP, 1);
    goto phase3;

p4_1:  // the camera there and the party idle, then the countdown: kinds 32 and 10 arrive
    if (rd32(rec(c) + AT) != rd32(rec(c) + CENTRE)) goto phase3;
    GCALL(c, game::F_060624B0, 0x060998B4u);
    if (c->r[0] != 0) goto phase3;
    if (!count_down(c, TIMER)) goto phase3;
    request(0, 1, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x060998DCu, 32u, 8u, rd32(EDGE) + 0x00800000u, 0u);
    wr8(c->r[0] + act::FACING, 1);
    wr16(c->r[0] + act::DEPTH_BIAS, 2);
    GCALL_ARGS(c, game::F_060620F6, 0x060998FAu, 10u, 9u, rd32(EDGE) + 0x00600000u, 0u);
    wr8(c->r[0] + act::FACING, 1);
    wr16(c->r[0] + act::DEPTH_BIAS, 0);
    GCALL_ARGS(c, game::F_06064B84, 0x0609990Cu, 24u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099912u, 25u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099918u, 26u);
    operand(c, 2, rd32(EDGE));
    operand(c, 1, rd32(EDGE));
    cmd(c, 2, 2);
    c->r[3] = rec(c);
    c->r[0] = 2;
p4_1_end:
    wr8(c->r[3] + 12 + 1, c->r[0]);
    wr8(c->r[3] + 12 + 9, 35);
    wr8(c->r[3] + 12 + 8, 36);
    wr32(c->r[3] + CENTRE, rd32(EDGE));
    wr8(c->r[3] + STEP, 2);
    goto phase3;

p4_2:  // the queue empty: slots 9 and 7 move on
    GCALL(c, game::F_06064C34, 0x0609999Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase3;
    cmd(c, 9, 37), cmd(c, 7, 41);
    step_to(c, 3);
    goto phase3;

p4_3:  // the camera follows slot 9 through its command 38; at 39 the party walks to it
    wr32(c->r[15] + 84, actor_in(9));
    if (status(c, 32) == 38) wr32(rec(c) + CENTRE, rd32(rd32(c->r[15] + 84) + act::X));
    if (status(c, 32) != 39) goto phase3;
    cmd(c, 2, 3), cmd(c, 1, 3);
    operand(c, 2, rd32(rd32(c->r[15] + 84) + act::X));
    operand(c, 1, rd32(rd32(c->r[15] + 84) + act::X));
    wr32(rec(c) + TIMER, 4);
    c->r[0] = 88;
    c->r[2] = 4;
p4_3_end:
    wr8(rd32(c->r[15] + c->r[0]) + STEP, c->r[2]);
    goto phase3;

p4_4:  // slot 9 at command 40, then the countdown: slot 7's command 42
    if (status(c, 32) != 40) goto phase3;
    if (!count_down(c, TIMER)) goto phase3;
    cmd(c, 7, 42);
    wr32(rec(c) + TIMER, 24);
    step_to(c, 5);
    goto phase3;

p4_5:
    if (!count_down(c, TIMER)) goto phase3;
    cmd(c, 7, 44), cmd(c, 9, 45);
    wr32(rec(c) + TIMER, 80);
    step_to(c, 6);
    goto phase3;

p4_slot7_gone:  // slot 7 empty, then the countdown: the party's command 47, a slow camera on slot 8
    if (status(c, 28) >= 0) goto phase3;
    if (!count_down(c, TIMER)) goto phase3;
    cmd(c, 2, 47);
    c->r[1] = rec(c);
    c->r[3] = c->r[1] + 13;
    c->r[0] = c->r[2] = 47;
p4_47:
    wr8(c->r[3], c->r[2]);
    wr8(c->r[1] + 12, c->r[0]);
    wr32(c->r[15] + 84, actor_in(8));
    wr32(rec(c) + CENTRE, rd32(rd32(c->r[15] + 84) + act::X) - 0x00800000u);
    wr32(rec(c) + SPEED, 0x00010000u);
    wr32(rec(c) + TIMER, 64);
    step_to(c, 8);
    goto phase3;

p4_slot0_done:  // slot 0's command done, then the countdown: the party's command 8
    if (status(c, 64) != 1) goto phase3;
    if (!count_down(c, TIMER)) goto phase3;
    c->r[1] = rec(c);
    c->r[3] = 8;
p4_8:
    wr8(c->r[1] + 14, c->r[3]);
    wr8(c->r[1] + 13, c->r[3]);
    wr32(c->r[1] + TIMER, 64);
    wr8(c->r[1] + STEP, 7);
    goto phase3;

p4_48:
    if (!count_down(c, TIMER)) goto phase3;
    cmd(c, 2, 48), cmd(c, 1, 48);
    step_to(c, 9);
    goto phase3;

p4_9:  // the queue empty: the closing message
    GCALL(c, game::F_06064C34, 0x06099B90u);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase3;
    GCALL_ARGS(c, game::F_06064BD6, 0x06099BA0u, 4u, 28u);
    step_to(c, 10);
    goto phase3;

p4_10:  // the message gone: with a next stage other than 13 the party's command 49 first
    GCALL(c, game::F_06064C3E, 0x06099BB0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase3;
    if (rd8(k0::STORY_NEXT) == 13) {
        step_to(c, 12);
        goto phase3;
    }
p4_49:
    cmd(c, 2, 49), cmd(c, 1, 49);
    step_to(c, 11);
    goto phase3;

p4_11:
    GCALL(c, game::F_06064C34, 0x06099BECu);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase3;
    step_to(c, 12);
    goto phase3;

p4_12:  // the stage's end request
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(k0::DONE_F3, 1);
        wr8(k0::DONE_F4, 1);
        wr8(k0::DONE_DF, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    step_to(c, 13);
    goto phase3;

    // ---- Phase 3: kinds 10 and 13 arrive, then talk.
phase3:
    if (rds8(PHASE) != 3) goto phase2;
    for (k = 0; k < (int)(sizeof P3_STEPS / sizeof P3_STEPS[0]); ++k) {
        const step_call &s = P3_STEPS[k];
        GCALL_ARGS(c, st032::F_0609ADBA, s.ret, s.from ? rd32(s.from) : s.slot, rec(c), s.cast);
        wr32(c->r[15] + s.at, c->r[0]);
    }
    switch ((int32_t)rds8(rec(c) + STEP)) {
    case 0: goto p3_0;
    case 1: goto p3_1;
    case 2: goto p3_2;
    case 3: goto p3_3;
    default: goto phase2;
    }

p3_0:
    if ((int32_t)rd32(rec(c) + TIMER) > 0) {
        wr32(c->r[15] + 0, (uint32_t)((int32_t)rd32(rec(c) + TIMER) >> 4));
        GCALL_ARGS(c, k0::F_060086D4, 0x06099CDAu, rd32(c->r[15] + 0), rd32(c->r[15] + 0));
        if (!count_down(c, TIMER)) goto phase2;
        GCALL(c, k0::F_060089BA, 0x06099CEEu);
    }
    GCALL(c, game::F_060624B0, 0x06099CF6u);
    if (c->r[0] != 0) goto phase2;
    GCALL_ARGS(c, k0::F_06008714, 0x06099D02u, 3u, 15u);
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x7FFF0000u);
    request(0, 1, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x06099D2Eu, 10u, 9u, rd32(EDGE) + 0x01000000u, 0u);
    wr8(c->r[0] + act::FACING, 1);
    wr8(REQ + 6, 40);
    wr16(REQ + 8, 50);
    GCALL_ARGS(c, game::F_060620F6, 0x06099D4Eu, 13u, 7u, rd32(EDGE) + 0x00C00000u, 0u);
    wr32(c->r[15] + 84, c->r[0]);
    wr8(c->r[0] + act::FACING, 1);
    GCALL_ARGS(c, game::F_06062588, 0x06099D5Eu, 1u);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, game::F_06064B84, 0x06099D6Au, 45u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099D70u, 46u);
    } else {
        GCALL_ARGS(c, game::F_06064B84, 0x06099D7Au, 21u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099D80u, 22u);
    }
    wr32(rec(c) + CENTRE, rd32(actor_in(7) + act::X) - 0x00400000u);
    cmd(c, 2, 33), cmd(c, 1, 33), cmd(c, 0, 33);
    operand(c, 2, rd32(rec(c) + CENTRE));
    operand(c, 1, rd32(rec(c) + CENTRE));
    operand(c, 0, rd32(rec(c) + CENTRE));
    cmd(c, 7, 7), cmd(c, 9, 7);
    wr32(rec(c) + HALF, 0);
    step_to(c, 1);
    goto phase2;

p3_1:  // the queue empty: the line by who plays character 1
    GCALL(c, game::F_06064C34, 0x06099EC2u);
    c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
p3_1_test:
    if (c->r[0] != 0) goto phase2;
    GCALL_ARGS(c, game::F_06062588, 0x06099ED0u, 1u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099EE0u, c->r[0] != 0 ? 47u : 23u);
    cmd(c, 7, 6);
    step_to(c, 2);
    goto phase2;

p3_2:
    GCALL(c, game::F_06064C34, 0x06099EF6u);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase2;
    operand(c, 9, 1);
    cmd(c, 9, 50);
    step_to(c, 3);
    goto phase2;

p3_3:  // slot 9 gone and slot 7 done: the scene ends around the camera
    if (status(c, 32) >= 0 || status(c, 28) != 1) goto phase2;
    wr8(PHASE, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x06099F2Au, rec(c));
    wr32(c->r[15] + 84, actor_in(7));
    GCALL_ARGS(c, game::F_06061B94, 0x06099F36u, rd32(c->r[15] + 84));
    wr32(c->r[15] + 68, c->r[0]);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
    wr8(rd32(c->r[15] + 84) + 260, 1);
    wr8(rd32(c->r[15] + 84) + 279, 0);
    wr32(LIMIT_L, rd32(CAM_X) - 0x02000000u);
    wr32(LIMIT_R, rd32(CAM_X) + 0x02000000u);
    step_to(c, 4);
    goto phase2;

    // ---- Phase 2: the long scene of kinds 32, 10, 16, 13 and 49.
phase2:
    if (rds8(PHASE) != 2) goto phase1;
    for (k = 0; k < (int)(sizeof P2_STEPS / sizeof P2_STEPS[0]); ++k) {
        const step_call &s = P2_STEPS[k];
        GCALL_ARGS(c, st032::F_0609ADBA, s.ret, s.from ? rd32(s.from) : s.slot, rec(c), s.cast);
        wr32(c->r[15] + s.at, c->r[0]);
    }
    c->r[0] = rds8(rec(c) + STEP);
    if (c->r[0] >= 19) goto phase1;
    target = st032::P2_BASE + (uint32_t)rds16(st032::P2_CASES + 2 * c->r[0]);
    switch (target) {
    case 0x0609A0C6: goto p2_0;
    case 0x0609A234: goto p2_1;
    case 0x0609A2B2: goto p2_2;
    case 0x0609A2EC: goto p2_3;
    case 0x0609A378: goto p2_4;
    case 0x0609A3F0: goto p2_5;
    case 0x0609A550: goto p2_6;
    case 0x0609A5D6: goto p2_7;
    case 0x0609A624: goto p2_8;
    case 0x0609A6D8: goto p2_9;
    case 0x0609A71C: goto p2_10;
    case 0x0609A78C: goto p2_11;
    case 0x0609A7CE: goto p2_12;
    case 0x0609A806: goto p2_13;
    case 0x0609A858: goto p2_14;
    case 0x0609A8CE: goto p2_15;
    case 0x0609A928: goto p2_17;
    case 0x0609A9BC: goto p2_18;
    default: GJUMP(c, target);
    }

p2_0:  // the fade, the party idle: track 23 and the scenery object
    if ((int32_t)rd32(rec(c) + TIMER) > 0) {
        wr32(c->r[15] + 0, (uint32_t)((int32_t)rd32(rec(c) + TIMER) >> 4));
        GCALL_ARGS(c, k0::F_060086D4, 0x0609A0DAu, rd32(c->r[15] + 0), rd32(c->r[15] + 0));
        if (!count_down(c, TIMER)) goto phase1;
        GCALL(c, k0::F_060089BA, 0x0609A0EEu);
    }
    GCALL(c, game::F_060624B0, 0x0609A0F6u);
    if (c->r[0] != 0) goto phase1;
    GCALL_ARGS(c, k0::F_06008714, 0x0609A102u, 23u, 15u);
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x7FFF0000u);
    wr32(c->r[15] + 80, actor_in(7));
    GCALL_ARGS(c, k0::F_060094F4, 0x0609A11Cu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609A12Cu, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
    wr32(c->r[15] + 72, c->r[0]);
    if (c->r[0] == 0) goto phase1;
    {
        const uint32_t t = rd32(c->r[15] + 72);
        wr16(t + 160, 0x1460);
        wr32(t + act::X, 0x07000000u);
        wr32(t + act::HEIGHT, 0);
        wr32(t + act::DEPTH, 0x00600000u);
        wr8(t + act::FACING, 1);
        wr16(t + act::DEPTH_BIAS, 0);
        wr16(t + act::SCALE, 0x100);
        wr16(t + 176, 0);
        wr8(t + 259, 8);
        wr8(t + 261, 0);
        wr32(t + 8, 0);
        wr16(t + 180, 48);
    }
    wr32(rec(c) + CENTRE, 0x07000000u);
    wr32(rec(c) + HALF, 0);
    wr32(rec(c) + TIMER, 63);
    step_to(c, 1);
    goto phase1;

p2_1:  // kind 32 in slot 8; the party's command 13
    if (!count_down(c, TIMER)) goto phase1;
    wr32(c->r[15] + 80, actor_in(7));
    request(0, 1, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A25Eu, 32u, 8u, 0x07000000u, 0x00600000u);
    wr32(c->r[15] + 84, c->r[0]);
    wr8(c->r[0] + act::FACING, 1);
    wr16(c->r[0] + act::DEPTH_BIAS, 0xFFF8u);
    cmd(c, 2, 13), cmd(c, 1, 13), cmd(c, 0, 13);
    wr32(rec(c) + TIMER, 60);
    step_to(c, 2);
    goto phase1;

p2_2:  // counts only while the party is idle
    GCALL(c, game::F_060624B0, 0x0609A2B6u);
    if (c->r[0] != 0) goto phase1;
    if (!count_down(c, TIMER)) goto phase1;
    cmd(c, 2, 8), cmd(c, 1, 8);
    step_to(c, 3);
    goto phase1;

p2_3:  // both player slots empty or in action 1
    for (uint32_t s : {1u, 2u}) {
        wr32(c->r[15] + 84, actor_in(s));
        const uint32_t a = rd32(c->r[15] + 84);
        if (a != 0 && rd8(a + act::ACTION) != 1) goto phase1;
    }
    cmd(c, 2, 14), cmd(c, 1, 14);
    step_to(c, 4);
    goto phase1;

p2_4:
    GCALL(c, game::F_06064C34, 0x0609A37Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase1;
    operand(c, 8, rd32(LIMIT_R));
    cmd(c, 8, 15);
    operand(c, 2, 0), operand(c, 1, 0), operand(c, 0, 0);
    cmd(c, 2, 16), cmd(c, 1, 16), cmd(c, 0, 16);
    wr32(rec(c) + TIMER, 256);
    step_to(c, 5);
    goto phase1;

p2_5:  // the camera follows slot 8; the music fades over the last 112 frames; then the colours change
    wr32(c->r[15] + 80, actor_in(8));
    if ((int32_t)(rd32(CAM_X) + 0x00800000u) < (int32_t)rd32(rd32(c->r[15] + 80) + act::X))
        wr32(rec(c) + CENTRE, rd32(rd32(c->r[15] + 80) + act::X) - 0x00800000u);
    if ((int32_t)rd32(rec(c) + TIMER) < 112) {
        wr32(c->r[15] + 0, (uint32_t)((int32_t)rd32(rec(c) + TIMER) >> 4));
        GCALL_ARGS(c, k0::F_060086D4, 0x0609A430u, rd32(c->r[15] + 0), rd32(c->r[15] + 0));
    }
    if (!count_down(c, TIMER)) goto phase1;
    GCALL(c, k0::F_060089BA, 0x0609A446u);
    wr32(c->r[15] + 0, rds16(game::KIND33_COLOURS));
    GCALL_ARGS(c, game::F_06063B00, 0x0609A466u, rd32(game::COLOURS_65) + 32, rd32(c->r[15] + 0) + 0x400,
               15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609A47Eu, rd32(game::COLOURS_66) + 32, rd32(c->r[15] + 0) + 0x410,
               15u);
    c->r[6] = rd32(c->r[15] + 0);
    c->r[7] = 0;
p2_5_kind:
    c->r[5] = c->r[6];
    c->r[6] += 16;
    c->r[4] = 49;
    GCALL(c, game::F_060620D0, 0x0609A492u);
    request(0, 1, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A4B8u, 10u, 9u, rd32(rd32(c->r[15] + 80) + act::X) + 0x00C00000u,
               0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A4CEu, 16u, 10u, rd32(rd32(c->r[15] + 80) + act::X) + 0x00C00000u,
               0x00600000u);
    cmd(c, 8, 7), cmd(c, 9, 17), cmd(c, 10, 18);
    wr32(rec(c) + CENTRE, rd32(rec(c) + CENTRE) + 0x00200000u);
    step_to(c, 6);
    goto phase1;

p2_6:  // slot 9 done: the party turns; track 19
    if (status(c, 32) != 1) goto phase1;
    cmd(c, 0, 7);
    for (uint32_t from : {FS + 8, FS + 4, FS + 0, FS + 16, FS + 12}) cmd(c, rd32(from), 6);
    cmd(c, 8, 19);
    GCALL_ARGS(c, game::F_06064B84, 0x0609A5B8u, 15u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609A5C4u, 19u, 15u);
    step_to(c, 7);
    goto phase1;

p2_7:
    GCALL(c, game::F_06064C34, 0x0609A5DAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase1;
    cmd(c, 8, 20), cmd(c, 10, 21);
    step_to(c, 8);
    goto phase1;

p2_8:  // slot 10 empty: kind 13 and two of kind 49 arrive
    if (status(c, 28) >= 0) goto phase1;
    GCALL_ARGS(c, game::F_06064B84, 0x0609A630u, 16u);
    wr8(REQ + 1, 0);
    wr16(REQ + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A64Eu, 13u, 10u, rd32(EDGE) + 0x00C00000u, 0u);
    wr32(c->r[15] + 84, c->r[0]);
    wr8(c->r[0] + 285, 1);
    wr8(REQ + 6, 15);
    wr16(REQ + 8, 39);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A678u, 49u, 11u, rd32(EDGE) + 0x01000000u, 0x00600000u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A680u, c->r[0]);
    wr32(c->r[15] + 68, c->r[0]);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A6A6u, 49u, 12u, rd32(EDGE) + 0x01400000u, 0x00C00000u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A6AEu, c->r[0]);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
    step_to(c, 9);
    goto phase1;

p2_9:
    GCALL(c, game::F_06064C34, 0x0609A6DCu);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase1;
    GCALL_ARGS(c, game::F_06062588, 0x0609A6E8u, 1u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609A6F8u, c->r[0] != 0 ? 41u : 17u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609A704u, 7u, 15u);
    cmd(c, 9, 22);
    step_to(c, 10);
    goto phase1;

p2_10:
    GCALL(c, game::F_06064C34, 0x0609A720u);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase1;
    cmd(c, 12, 23), cmd(c, 11, 23), cmd(c, 10, 23);
    step_to(c, 11);
    goto phase1;

p2_11:
    if (status(c, 20) != 1) goto phase1;
    GCALL_ARGS(c, game::F_06062588, 0x0609A798u, 1u);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, game::F_06064B84, 0x0609A7A4u, 42u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609A7AAu, 43u);
    } else {
        GCALL_ARGS(c, game::F_06064B84, 0x0609A7B4u, 18u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609A7BAu, 19u);
    }
    cmd(c, 9, 7);
    step_to(c, 12);
    goto phase1;

p2_12:  // message 19 or 42 at the head of the queue
    GCALL(c, game::F_06064C34, 0x0609A7D2u);
    if ((c->r[0] & 0xFFFFu) != 19) {
        GCALL(c, game::F_06064C34, 0x0609A7DCu);
        if ((c->r[0] & 0xFFFFu) != 42) goto phase1;
    }
    cmd(c, 12, 6), cmd(c, 11, 6);
    step_to(c, 13);
    goto phase1;

p2_13:
    GCALL(c, game::F_06064C34, 0x0609A80Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase1;
    cmd(c, 9, 26);
    operand(c, 9, 16);
    cmd(c, 10, 27);
    cmd(c, 12, 28), cmd(c, 11, 28);
    wr32(rec(c) + TIMER, 64);
    step_to(c, 14);
    goto phase1;

p2_14:  // the camera follows slot 10 once it is right of the camera
    wr32(c->r[15] + 84, actor_in(10));
p2_14_follow:
    if ((int32_t)rd32(rd32(c->r[15] + 84) + act::X) < (int32_t)(rd32(CAM_X) + 0x00500000u)) goto phase1;
    wr32(rec(c) + CENTRE, rd32(rd32(c->r[15] + 84) + act::X) - 0x00500000u);
    if (!count_down(c, TIMER)) goto phase1;
    GCALL_ARGS(c, game::F_06062588, 0x0609A898u, 1u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609A8A8u, c->r[0] != 0 ? 44u : 20u);
    cmd(c, 10, 29);
    operand(c, 10, 32);
    step_to(c, 15);
    goto phase1;

p2_15:
    GCALL(c, game::F_06064C34, 0x0609A8D2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase1;
    cmd(c, 10, 27);
    cmd(c, 12, 32), cmd(c, 11, 32);
    wr32(rec(c) + TIMER, 32);
    step_to(c, 17);
    goto phase1;

p2_17:  // slot 10 past the right edge: the camera back on slot 0
    wr32(c->r[15] + 84, actor_in(10));
    if ((int32_t)rd32(rd32(c->r[15] + 84) + act::X) < (int32_t)(rd32(EDGE) + 64)) goto phase1;
    wr32(c->r[15] + 84, actor_in(0));
    cmd(c, 9, 31), cmd(c, 10, 31);
    operand(c, 10, 1), operand(c, 9, 1);
    wr32(rec(c) + CENTRE, rd32(rd32(c->r[15] + 84) + act::X) + 0x00300000u);
    wr32(rec(c) + TIMER, 48);
    step_to(c, 18);
    goto phase1;

p2_18:  // the scene's end
    if (!count_down(c, TIMER)) goto phase1;
    wr8(PHASE, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x0609A9D6u, rec(c));
    wr32(LIMIT_L, 0x04000000u);
    wr32(LIMIT_R, 0x0C000000u);
    wr8(k0::STORY_WAVES, 0xFF);
    step_to(c, 19);
    goto phase1;

    // ---- Phase 1: the opening, the wave of kind 36, kind 33.
phase1:
    if (rds8(PHASE) != 1) goto leave;
    for (k = 0; k < (int)(sizeof P1_STEPS / sizeof P1_STEPS[0]); ++k) {
        const step_call &s = P1_STEPS[k];
        GCALL_ARGS(c, st032::F_0609ADBA, s.ret, s.from ? rd32(s.from) : s.slot, rec(c), s.cast);
        wr32(c->r[15] + s.at, c->r[0]);
    }
    switch ((int32_t)rds8(rec(c) + STEP)) {
    case 0: goto p1_0;
    case 1: goto p1_1;
    case 2: goto p1_2;
    case 3: goto p1_3;
    case 4: goto p1_4;
    default: goto leave;
    }

p1_0:
    cmd(c, 2, 4), cmd(c, 1, 4), cmd(c, 0, 4);
    operand(c, 2, 8), operand(c, 1, 8), operand(c, 0, 8);
    wr32(rec(c) + TIMER2, 32);
    wr32(rec(c) + TIMER, 272);
    step_to(c, 1);
    goto leave;

p1_1:  // two shakes, then the wave
    if (rd32(rec(c) + TIMER) != 0) {
        if (!count_down(c, TIMER)) goto leave;
        GCALL_ARGS(c, game::F_0606F06C, 0x0609AB66u, game::SHAKE, 8u, 48u);
        cmd(c, 2, 7), cmd(c, 1, 7);
    }
    if (!count_down(c, TIMER2)) goto leave;
    GCALL_ARGS(c, game::F_0606F06C, 0x0609AB86u, game::SHAKE, 8u, 96u);
    k = 0;
p1_wave:
    for (; k < (int)(sizeof WAVE / sizeof WAVE[0]); ++k)
        GCALL_ARGS(c, game::F_060620F6, WAVE[k].ret, 36u, WAVE[k].slot, rd32(EDGE) + WAVE[k].dx, WAVE[k].z);
    cmd(c, 16, 12), cmd(c, 15, 12), cmd(c, 14, 12), cmd(c, 13, 12), cmd(c, 12, 12);
    c->r[2] = c->r[3] = rec(c);
    c->r[11] = 12;
p1_1_end:
    wr8(c->r[3] + 12 + 11, c->r[11]);
    wr8(c->r[2] + 12 + 10, c->r[11]);
    wr8(c->r[2] + 12 + 0, 7);
    wr8(c->r[2] + 12 + 2, 6);
    wr8(c->r[2] + 12 + 1, 6);
    wr8(c->r[2] + STEP, 2);
    goto leave;

p1_2:  // slot 10 empty: kind 33 in slot 7
    if (status(c, 28) >= 0) goto leave;
    wr8(REQ + 1, 0);
    wr16(REQ + 8, 49);
    wr8(REQ + 6, 50);
    GCALL_ARGS(c, game::F_060620F6, 0x0609ACF4u, 33u, 7u, rd32(EDGE) + 0x00800000u, 0u);
    wr32(c->r[15] + 84, c->r[0]);
    wr8(c->r[0] + act::FACING, 1);
    cmd(c, 7, 10);
    c->r[0] = 88;
p1_2_end:
    wr8(rd32(c->r[15] + c->r[0]) + STEP, 3);
    goto leave;

p1_3:
    if (status(c, 40) < 0) goto leave;
    wr32(rec(c) + TIMER, 64);
    cmd(c, 2, 9), cmd(c, 1, 9);
    step_to(c, 4);
    goto leave;

p1_4:  // slot 7's command done and no shake: the countdown, then the scene's end
    if (rds8(rec(c) + 12 + 7) != 1 || rd32(game::SHAKE) != 0) goto leave;
    c->r[3] = rec(c);
    c->r[2] = rd32(c->r[3] + TIMER);
p1_4_count:
    wr32(c->r[3] + TIMER, c->r[2] - 1);
    if (c->r[2] - 1 != 0) goto leave;
    wr32(c->r[15] + 80, actor_in(7));
    wr8(rd32(c->r[15] + 80) + 260, 1);
    GCALL_ARGS(c, game::F_06061B94, 0x0609AD7Eu, rd32(c->r[15] + 80));
    wr32(c->r[15] + 68, c->r[0]);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
    wr8(PHASE, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x0609AD9Au, rec(c));
    step_to(c, 5);

leave:
    c->r[15] += st032::SCENE_FRAME;
    pop_saves(c, st032::SAVES_06099554);
    RTS(c);
}
