// The stage flow routine, the stage's frame hook: the colour cycle of three palette entries, the stage's
// states (the opening scene, the first fight, the boss fight with its warning and its floor, the closing
// scene, the stage cleared), then the command runs of scene 3 before its steps. The scenes' steps go on
// in s_scenes.cpp under the same frame.
//
// Frame: R14 to R8 and PR pushed, one word of locals (L, at R15) below them. R14 = the flow record.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/s_flow.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

using namespace st071_flow;

namespace {

constexpr uint32_t BOSS_SLOT = k0::STORY_ACTORS + 4 * 7;

enum entry_point : uint32_t {
    E_START = 0x0609952Cu,
    E_THIRD = 0x0609956Cu,
    E_STATES = 0x06099594u,
    E_WARNING = 0x06099670u,
    E_SCENE3_P3 = 0x06099770u,
};

}  // namespace

// 0609952C: the stage flow routine, R4 = the flow record.
// 0609956C: the third colour of the cycle (R11 = the colours, R12 = the loader, R13 = the frame count),
// then the stage's states.
// 06099594: the states from 2 on, T = (the state is 2), R0 = the state.
// 06099670: the boss warning's countdown, R0 = the message at the head of the queue, R13 = the boss.
// 06099770: scene 3's command runs from the third player on (R3 = a word it reads first).
SH2_INNER(st071_flow_flow, 0x0609952Cu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u)
void st071_flow_flow(sh2_ctx *c, uint32_t e) {
    int32_t v = 0;
    switch (e) {
    case E_START: break;
    case E_THIRD: goto third;
    case E_STATES: goto states_2_up;
    case E_WARNING: goto warning;
    case E_SCENE3_P3: c->r[4] = rd32(c->r[3]); goto scene3_p3;
    }
    push_saves(c, st071::SAVES_0609952C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];

    // The colour cycle: three entries two and three steps apart, a step every two frames.
    c->r[11] = st071::CYCLE_COLOURS;
    c->r[12] = game::F_06063B00;
    c->r[13] = k0::STORY_FRAMES;
    GCALL_ARGS(c, c->r[12], 0x06099548u, c->r[11] + 2 * ((rd32(c->r[13]) >> 1) & 7), 0x2E0u, 0u);
    GCALL_ARGS(c, c->r[12], 0x0609555Eu, c->r[11] + 2 * (((rd32(c->r[13]) + 4) >> 1) & 7), 0x2E1u, 0u);
third:
    GCALL_ARGS(c, c->r[12], 0x0609557Au, c->r[11] + 2 * (((rd32(c->r[13]) + 7) >> 1) & 7), 0x2E2u, 0u);

    // The stage's states.
    c->r[10] = 0;
    c->r[11] = game::F_0606261A;
    c->r[12] = game::F_060621BC;
    c->r[13] = game::F_06062568;
    c->r[0] = rd8(c->r[14] + STAGE);
    if (c->r[0] == 0) goto state_0;
    if (c->r[0] == 1) goto state_1;
    c->t = c->r[0] == 2;
states_2_up:
    if (c->t) goto state_2;
    if (c->r[0] == 3) goto state_3;
    goto scene_runs;

    // State 0: the opening scene, the camera's window centred at X 1024.
state_0:
    wr8(k0::STORY_EVENT, 1);
    GCALL_ARGS(c, c->r[12], 0x060995B4u, c->r[14]);
    GCALL_ARGS(c, c->r[11], 0x060995BAu, c->r[14]);
    wr32(c->r[14] + TARGET, 0x04000000u);
    wr32(c->r[14] + WIDTH_TARGET, c->r[10]);
    GCALL_ARGS(c, game::F_060626F0, 0x060995CCu, c->r[14]);
    wr32(c->r[14] + COUNT, 16);
    wr8(c->r[14] + STAGE, 1);
    goto scene_runs;

    // State 1: the boss scene once the opening scene is over and slots 8 to 31 are empty.
state_1:
    GCALL(c, c->r[13], 0x060995DEu);
    if (c->r[0] != 0) goto scene_runs;
    GCALL_ARGS(c, game::F_0606352A, 0x060995E8u, 8u, 31u);
    if (c->r[0] != 0) goto scene_runs;
    wr8(k0::STORY_EVENT, 2);
    GCALL_ARGS(c, c->r[12], 0x060995F8u, c->r[14]);
    GCALL_ARGS(c, c->r[11], 0x060995FEu, c->r[14]);
    wr32(c->r[14] + COUNT, 112);
    wr8(c->r[14] + STAGE, 2);
    goto scene_runs;

    // State 2: the boss fight: the warning below half, the floor at a sixteenth, then the closing scene
    // once slot 8 is empty.
state_2:
    GCALL(c, c->r[13], 0x0609561Au);
    if (c->r[0] != 0) goto scene_runs;
    c->r[13] = rd32(BOSS_SLOT);
    if (rd32(c->r[14] + SHOWN) == 0) goto not_shown;
    GCALL(c, game::F_06064C34, 0x0609566Cu);
warning:
    if ((c->r[0] & 0xFFFFu) != 0) {
        wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) - 1);
        if (rd32(c->r[14] + COUNT) == 0) GCALL_ARGS(c, game::F_06064BAA, 0x06099684u, 0u);
    }
    goto floor;
not_shown:
    v = (int32_t)rds16(c->r[13] + act::POINTS_MAX);
    if ((int32_t)rds16(c->r[13] + act::POINTS) < v / 2) {
        GCALL_ARGS(c, game::F_06064B84, 0x060996A8u, 8u);
        wr32(c->r[14] + COUNT, 256);
        wr32(c->r[14] + SHOWN, 1);
    }
floor:
    v = (int32_t)rds16(c->r[13] + act::POINTS_MAX) / 16;
    if ((int32_t)rds16(c->r[13] + act::POINTS) < v) wr16(c->r[13] + act::POINTS, (uint32_t)v);
    GCALL_ARGS(c, game::F_0606352A, 0x060996E0u, 8u, 8u);
    if (c->r[0] != 0) goto scene_runs;
    wr8(k0::STORY_EVENT, 3);
    GCALL_ARGS(c, game::F_060621BC, 0x060996F0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x060996F6u, c->r[14]);
    wr8(c->r[14] + STAGE, 3);
    goto scene_runs;

    // State 3: cleared once the closing scene is over and slots 8 to 31 are empty; above the lowest
    // difficulty seven kinds are marked.
state_3:
    GCALL(c, c->r[13], 0x06099710u);
    if (c->r[0] != 0) goto scene_runs;
    GCALL_ARGS(c, game::F_0606352A, 0x0609971Cu, 8u, 31u);
    if (c->r[0] != 0) goto scene_runs;
    if (rd8(k0::DIFFICULTY) != 0)
        for (uint32_t k : {46u, 44u, 43u, 42u, 41u, 40u, 39u}) wr8(k0::AVAILABLE + k, 1);
    wr8(k0::STORY_END, 0xFF);
    wr8(c->r[14] + STAGE, 4);

    // The scenes: the registers their scripts rely on, then scene 3's command runs and its step.
scene_runs:
    c->r[8] = 0xFF;
    c->r[9] = game::SPAWN;
    c->r[10] = 0;
    c->r[11] = game::CAMERA;
    c->r[12] = game::F_060620F6;
    c->r[13] = 0x00600000u;
    if (rd8(k0::STORY_EVENT) != 3) {
        c->t = rd8(k0::STORY_EVENT) == 2;
        scenes(c, SC_DISPATCH);
        return;
    }
    GSLOT_STEP(c, st071::F_06099F62, 0u, (c)->r[14], 0u, 0x0609974Au);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS), (c)->r[14], 1u, 0x06099758u);
    c->r[3] = game::FIXED_SLOTS + 4;
    GSLOT_STEP(c, st071::F_06099F62, rd32(c->r[3]), (c)->r[14], 2u, 0x06099766u);
    c->r[3] = game::FIXED_SLOTS + 4;
scene3_p3:
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 8), (c)->r[14], 3u, 0x0609977Au);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 12), (c)->r[14], 4u, 0x06099786u);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 16), (c)->r[14], 5u, 0x06099792u);
    GSLOT_STEP(c, st071::F_06099F62, 7u, (c)->r[14], c->r[8], 0x0609979Cu);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP(c, st071::F_06099F62, 9u, (c)->r[14], c->r[8], 0x060997A4u);
    GSLOT_STEP(c, st071::F_06099F62, 10u, (c)->r[14], c->r[8], 0x060997AAu);
    GSLOT_STEP(c, st071::F_06099F62, 11u, (c)->r[14], c->r[8], 0x060997B0u);
    GSLOT_STEP(c, st071::F_06099F62, 12u, (c)->r[14], c->r[8], 0x060997B6u);
    GSLOT_STEP(c, st071::F_06099F62, 14u, (c)->r[14], c->r[8], 0x060997BCu);
    GSLOT_STEP(c, st071::F_06099F62, 15u, (c)->r[14], c->r[8], 0x060997C2u);
    GSLOT_STEP(c, st071::F_06099F62, 16u, (c)->r[14], c->r[8], 0x060997C8u);
    GSLOT_STEP(c, st071::F_06099F62, 17u, (c)->r[14], c->r[8], 0x060997CEu);
    GSLOT_STEP(c, st071::F_06099F62, 18u, (c)->r[14], c->r[8], 0x060997D4u);
    GSLOT_STEP(c, st071::F_06099F62, 19u, (c)->r[14], c->r[8], 0x060997DAu);
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] != 0) {
        c->t = c->r[0] == 1;
        scenes(c, SC_3_STEPS);
        return;
    }
    GCALL(c, game::F_060624B0, 0x060997EAu);
    if (c->r[0] == 0) {
        c->r[2] = c->r[14];
        scenes(c, SC_3_STEP0);
        return;
    }
    c->t = rd8(k0::STORY_EVENT) == 2;
    scenes(c, SC_DISPATCH);
}
