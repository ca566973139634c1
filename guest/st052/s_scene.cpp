// The scene routine: its frame, the phase step that starts the stage's three scenes (scene 1 at once,
// scene 2 after the record's countdown, scene 3 once slots 13 to 22 are empty and the actor of slot 12
// is down to an eighth of its vitality), then the mode blocks in the order 3, 2, 1 and the epilogue.
// The mode-3 and mode-2 blocks run on from their first slot step in their own code; the mode-1 block,
// the whole of scene 1, is here: its slot pass over eight slots and its thirteen states.
//
// Frame: F = R15 after the prologue; F+64 holds the scene record, F+16 to F+44 the slot steps'
// results, F+48 to F+60 a state's actors and objects. R13 holds the actor a state works on.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SCENE = k0::STORY_EVENT;
constexpr uint32_t HELD_X = 0x0B000000u;  // where scene 1 holds the camera
constexpr uint32_t REQ = game::SPAWN;     // the spawn request: +1 flags, +5 side, +6 level, +8 sub-task
constexpr uint32_t CAM = game::CAMERA;

// The bodies of the mode-1 states, by state.
constexpr uint32_t MODE1_BODIES[13] = {0x0609A17A, 0x0609A36E, 0x0609A44C, 0x0609A878, 0x0609A928,
                                       0x0609A956, 0x0609AA10, 0x0609AA86, 0x0609AAC0, 0x0609AAF4,
                                       0x0609AB98, 0x0609ABFC, 0x0609AC4C};

// The thrower, the target and their offsets of state 2's objects by the countdown (6 down to 1), the
// divisions' return points and the timer reloaded after the object.
struct throw_row {
    uint32_t from, to;
    uint32_t dx, dz;
    uint32_t ret_x, ret_z;
    uint32_t timer;
};
constexpr throw_row THROWS[6] = {
    {16, 14, 0, 0, 0x0609A76Cu, 0x0609A786u, 0},             // 1
    {17, 8, 0, 0, 0x0609A712u, 0x0609A72Cu, 24},             // 2
    {18, 14, 0xFFC00000u, 0, 0x0609A694u, 0x0609A6AEu, 16},  // 3
    {16, 15, 0, 0, 0x0609A642u, 0x0609A65Cu, 16},            // 4
    {18, 13, 0, 0, 0x0609A5F4u, 0x0609A60Eu, 4},             // 5
    {17, 7, 0, 0xFFD00000u, 0x0609A5A2u, 0x0609A5C0u, 16},   // 6
};

uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}

enum entry_point : uint32_t {
    E_START = 0x06099524u,
    E_HELD = 0x0609956Cu,        // 0609956C: phase 0 after the camera framing, R3 = the held X
    E_COUNTDOWN = 0x06099594u,   // 06099594: phase 1 after the suppression query, on T
    E_PASS3 = 0x06099670u,       // 06099670: the mode-3 slot pass from its second step
    E_FADE3 = 0x06099770u,       // 06099770: mode-3 state 0's level call, R0 = R5 = the level
    E_EVENT3 = 0x060997F2u,      // 060997F2: mode-3 state 0's event set-up
    E_STATE3_1 = 0x06099866u,    // 06099866: the end of mode-3 state 0, R0 = 64
    E_SPAWN3 = 0x0609996Cu,      // 0609996C: mode-3 state 2's spawn, R0 = the request flags' address
    E_SLOT12_3 = 0x06099A48u,    // 06099A48: mode-3 state 4 past its queue query
    E_END3 = 0x06099AF0u,        // 06099AF0: mode-3 state 7 at the difficulty test, on T
    E_SCENE2_B48 = 0x06099B48u,  // 06099B48: the mode-2 slot pass from its third step's result
    E_SCENE2_BCA = 0x06099BCAu,  // 06099BCA: the mode-2 slot pass from slot 18
    E_SCENE2_END = 0x06099EC8u,  // 06099EC8: the end of the mode-2 block's state 2
    E_OBJECT = 0x0609A488u,      // 0609A488: mode-1 state 2's object cleared from its first block
    E_IDLE_TEST = 0x0609AC00u,   // 0609AC00: mode-1 state 11's test of the idle query
    E_SCENE1_END = 0x0609AC66u,  // 0609AC66: mode-1 state 12 past its re-marking
};

// A spawn of kind k in slot s at (x, z); R13 = the new actor.
#define SPAWN(c, k, s, x, z, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_060620F6, (ret), (k), (s), (x), (z));                                        \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

}  // namespace

// The record's phase, then the blocks.
// 06099524: the scene routine, R4 = the scene record.
// 0609956C: phase 0 past its camera framing: R0 = 64 (the record's frame word), R3 = the held X.
// 06099594: phase 1 past its suppression query: on with the countdown when T is set.
// 06099670: the mode-3 slot pass from its second step: R2 = the slot step, R3 = the fixed-slot words, R5
// = the record, R6 = 1.
// 06099770: mode-3 state 0's level call through R3, R0 = the level.
// 060997F2: mode-3 state 0's event set-up: R0 = the first fixed slot's step byte, R2 = the record, F+60
// = slot 12's actor.
// 06099866: the end of mode-3 state 0, R0 = 64 (the record's frame word): state 1.
// 0609996C: mode-3 state 2's spawn: R0 = the request flags' address, R1 = 0, R3 = 1 (the level).
// 06099A48: mode-3 state 4 past its queue query: slot 12's growing effect.
// 06099AF0: mode-3 state 7 at its difficulty test: the flags unless T, the stage-end code.
// 06099B48: the mode-2 slot pass from its third step's result in R0.
// 06099BCA: the mode-2 slot pass from slot 18, R0 = 64 (the record's frame word), R3 = the slot step.
// 06099EC8: the end of the mode-2 block's state 2: R0 = 86, R2 = slot 12's actor, R3 = 16.
// 0609A488: mode-1 state 2's object, R4 = it (also at F+52), cleared from its first block on.
// 0609AC00: mode-1 state 11 from its test of the idle query's R0.
// 0609AC66: mode-1 state 12 past its re-marking: the stage limits, slot 7's actor shown.
SH2_INNER(st052_scene, 0x06099524u, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u, 0x060997F2u,
          0x06099866u, 0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu, 0x06099EC8u,
          0x0609A488u, 0x0609AC00u, 0x0609AC66u)
void st052_scene(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_HELD: goto held;
    case E_COUNTDOWN: goto countdown;
    case E_PASS3: c->r[4] = rd32(c->r[3]); goto pass3;
    case E_FADE3: c->r[4] = c->r[0]; goto fade3;
    case E_EVENT3: goto event3;
    case E_STATE3_1: goto state3_1;
    case E_SPAWN3: goto spawn3;
    case E_SLOT12_3: goto slot12_3;
    case E_END3: goto end3;
    case E_SCENE2_B48: goto scene2_b48;
    case E_SCENE2_BCA: goto scene2_bca;
    case E_SCENE2_END: goto scene2_end;
    case E_OBJECT: goto object;
    case E_IDLE_TEST: goto idle_test;
    case E_SCENE1_END: goto scene1_end;
    }
    push_saves(c, st052::SAVES_06099524);
    c->r[15] -= st052::SCENE_FRAME;
    wr32(c->r[15] + 64, c->r[4]);
    c->r[0] = c->r[4];
    switch ((int32_t)rds8(c->r[0] + 10)) {
    case 0: break;
    case 1: goto phase1;
    case 2: goto phase2;
    default: goto blocks;
    }

    // Phase 0: scene 1, the camera held at X 0x0B000000 with a window of width 0.
    wr8(SCENE, 1);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_060621BC, 0x0609955Eu);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_0606261A, 0x06099568u);
    c->r[0] = 64;
    c->r[3] = HELD_X;
held:
    c->r[4] = rd32(c->r[15] + c->r[0]);
    wr32(c->r[4] + 56, c->r[3]);
    wr32(c->r[4] + 76, 0);
    GCALL(c, game::F_060626F0, 0x06099584u);
    wr8(rd32(c->r[15] + 64) + 10, 1);
    goto blocks;

    // Phase 1: scene 2 when the countdown runs out in frames without suppression and with slot 7 empty.
phase1:
    GCALL(c, game::F_06062568, 0x06099592u);
    c->t = c->r[0] == 0;
countdown:
    if (!c->t) goto blocks;
    if (rd32(k0::STORY_ACTORS + 4 * 7) != 0) goto blocks;
    c->r[4] = rd32(c->r[15] + 64);
    c->r[0] = rd32(c->r[4] + 52) - 1;
    wr32(c->r[4] + 52, c->r[0]);
    if (c->r[0] != 0) goto blocks;
    wr8(SCENE, 2);
    GCALL(c, game::F_060621BC, 0x060995BCu);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_0606261A, 0x060995C6u);
    wr8(rd32(c->r[15] + 64) + 10, 2);
    goto blocks;

    // Phase 2: scene 3 when slots 13 to 22 are empty and slot 12's actor is at an eighth of its
    // vitality or below. An empty slot 12 waits.
phase2:
    GCALL(c, game::F_06062568, 0x060995F2u);
    if (c->r[0] != 0) goto blocks;
    GCALL_ARGS(c, game::F_0606352A, 0x060995FEu, 13u, 22u);
    if (c->r[0] != 0) goto blocks;
    c->r[2] = rd32(k0::STORY_ACTORS + 4 * 12);
    wr32(c->r[15] + 60, c->r[2]);
    if (c->r[2] == 0) goto blocks;
    c->r[3] = (uint32_t)((int32_t)rds16(c->r[2] + act::POINTS_MAX) / 8);
    if ((int32_t)rds16(c->r[2] + act::POINTS) > (int32_t)c->r[3]) goto blocks;
    wr8(SCENE, 3);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_060621BC, 0x06099632u);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_0606261A, 0x0609963Cu);
    c->r[4] = rd32(c->r[15] + 64);
    wr8(c->r[4] + 9, 112);
    wr8(c->r[4] + 10, 3);

    // The blocks, each from its first slot step; each block's own code runs on to the next test.
blocks:
    if (rds8(SCENE) != 3) goto mode2;
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099664u, 0u, rd32(c->r[15] + 64), 0u);
    wr32(c->r[15] + 44, c->r[0]);
    c->r[6] = 1;
    c->r[0] = 64;
    c->r[5] = rd32(c->r[15] + c->r[0]);
    c->r[2] = st052::F_0609ACCC;
    c->r[3] = game::FIXED_SLOTS;
    c->r[4] = rd32(c->r[3]);

    // The mode-3 block: the slot pass, then the state.
pass3:
    GCALL(c, c->r[2], 0x06099674u);
    wr32(c->r[15] + 40, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099684u, rd32(game::FIXED_SLOTS + 4), rd32(c->r[15] + 64), 2u);
    wr32(c->r[15] + 36, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099694u, rd32(game::FIXED_SLOTS + 8), rd32(c->r[15] + 64), 3u);
    wr32(c->r[15] + 32, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x060996A4u, rd32(game::FIXED_SLOTS + 12), rd32(c->r[15] + 64), 4u);
    wr32(c->r[15] + 28, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x060996B4u, rd32(game::FIXED_SLOTS + 16), rd32(c->r[15] + 64), 5u);
    wr32(c->r[15] + 24, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x060996C2u, 12u, rd32(c->r[15] + 64), 255u);
    wr32(c->r[15] + 20, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x060996D0u, 8u, rd32(c->r[15] + 64), 255u);
    wr32(c->r[15] + 16, c->r[0]);
    c->r[12] = rd32(c->r[15] + 64);
    switch ((int32_t)rds8(c->r[12] + 11)) {
    case 0: goto t0;
    case 1: goto t1;
    case 2: goto t2;
    case 3: goto t3;
    case 4: goto t4;
    case 5: goto t5;
    case 6: goto t6;
    case 7: goto t7;
    default: goto mode2;
    }

    // State 0: the music faded out and paused; once the fixed slots and slot 12's actor stand, the
    // event: slots 0, 1, 2, 8 and the first fixed slot walk beside slot 12, message 12, and kind 1's
    // data file streamed in.
t0:
    c->r[0] = rds8(c->r[12] + 9);
    if ((int32_t)c->r[0] > 0) {
        c->r[5] = shar(c->r[0], 4);
        wr32(c->r[15] + 0, c->r[5]);
        c->r[0] = c->r[5];
        c->r[3] = k0::F_060086D4;
        c->r[4] = c->r[0];
    fade3:
        GCALL(c, c->r[3], 0x06099774u);
        c->r[12] = rd32(c->r[15] + 64);
        c->r[0] = rd8(c->r[12] + 9) - 1;
        wr8(c->r[12] + 9, c->r[0]);
        if ((c->r[0] & 0xFFu) != 0) goto mode2;
        GCALL(c, k0::F_060089BA, 0x0609978Eu);
    }
    GCALL(c, game::F_060624B0, 0x06099794u);
    if (c->r[0] != 0) goto mode2;
    c->r[13] = actor_in(12);
    wr32(c->r[15] + 60, c->r[13]);
    if (rd8(c->r[13] + act::ACTION) != 16) goto mode2;
    c->r[1] = rd32(c->r[15] + 64);
    c->r[8] = game::FIXED_SLOTS;
    for (uint32_t o : {88u, 84u, 80u + 4 * rd32(c->r[8]), 80u, 112u}) wr32(c->r[1] + o, 0);
    c->r[0] = c->r[1] + rd32(c->r[8]) + 12;
    c->r[2] = c->r[3] = c->r[1];
    c->r[9] = 0;
    c->r[10] = c->r[1] + 88;
event3:
    wr8(c->r[2] + 14, 12);
    wr8(c->r[2] + 13, 12);
    wr8(c->r[0], 12);
    wr8(c->r[2] + 12, 12);
    wr8(c->r[2] + 20, 12);
    c->r[13] = rd32(c->r[15] + 60);
    wr8(c->r[13] + act::FACING, 1);
    wr32(c->r[2] + 56, rd32(c->r[13] + act::X));
    GCALL_ARGS(c, game::F_06064B84, 0x06099826u, 12u);
    wr32(CAM + cam::LIMIT_L, 0);
    wr32(CAM + cam::LIMIT_R, 0x70000000u);
    wr32(rd32(c->r[15] + 64) + 208, st052::KIND1_DATA);
    GCALL_ARGS(c, k0::F_0600920C, 0x0609984Cu, rd32(game::KIND1_FILE));
    wr32(rd32(c->r[15] + 64) + 176, c->r[0]);
    c->r[12] = rd32(c->r[15] + 64);
    GCALL_ARGS(c, k0::F_06009262, 0x06099864u, rd32(c->r[12] + 176), rd32(c->r[12] + 208), 0u);
    c->r[0] = 64;
state3_1:
    c->r[2] = rd32(c->r[15] + c->r[0]);
    wr8(c->r[2] + 11, 1);
    goto mode2;

    // State 1: once the read is done, track 6 and kind 1's resources, palettes and colour bases.
t1:
    GCALL_ARGS(c, k0::F_060092C2, 0x060998B6u, rd32(c->r[12] + 176), 0u);
    if (c->r[0] == 0) goto mode2;
    GCALL_ARGS(c, k0::F_06009362, 0x060998CAu, rd32(rd32(c->r[15] + 64) + 176));
    GCALL_ARGS(c, k0::F_06008714, 0x060998D2u, 6u, 15u);
    GCALL_ARGS(c, game::F_06060CFE, 0x060998EAu, rd32(rd32(c->r[15] + 64) + 208), rds16(game::KINDS + 14 + 2),
               rds16(game::KINDS + 14 + 6), rds16(game::KINDS + 14 + 10));
    GCALL_ARGS(c, game::F_06063B00, 0x060998F6u, rd32(game::RES_DIR + 16 * 2 + 12), 0x560u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06099902u, rd32(game::RES_DIR + 16 * 3 + 12), 0x570u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06099910u, 1u, 352u, 368u, 0u);
    wr8(rd32(c->r[15] + 64) + 11, 2);
    goto mode2;

    // State 2: the camera there and no message queued: slot 12 turns left; a kind-1 actor comes in
    // at the first fixed slot when it is empty.
t2:
    if (rd32(c->r[12] + 68) != rd32(c->r[12] + 56)) goto mode2;
    GCALL(c, game::F_06064C34, 0x06099936u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode2;
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 128, rd32(CAM + cam::EDGE_L));
    wr8(c->r[12] + 24, 3);
    wr32(c->r[15] + 60, actor_in(rd32(game::FIXED_SLOTS)));
    if (rd32(c->r[15] + 60) != 0) goto t2_done;
    c->r[0] = REQ + 1;
    c->r[1] = 0;
    c->r[3] = 1;
spawn3:
    wr8(c->r[0], c->r[1]);
    wr8(REQ + 6, c->r[3]);
    wr16(REQ + 8, c->r[1]);
    GCALL_ARGS(c, game::F_060620F6, 0x0609998Cu, 1u, rd32(game::FIXED_SLOTS),
               rd32(CAM + cam::EDGE_L) + 0xFE800000u, 0x00600000u);
t2_done:
    wr8(rd32(c->r[15] + 64) + 11, 3);
    goto mode2;

    // State 3: the fixed slots idle: slots 2, 1 and the first fixed slot take step 18.
t3:
    GCALL(c, game::F_060624B0, 0x0609999Eu);
    if (c->r[0] != 0) goto mode2;
    c->r[12] = rd32(c->r[15] + 64);
    wr8(c->r[12] + 14, 18);
    wr8(c->r[12] + 13, 18);
    wr8(c->r[12] + 12 + rd32(game::FIXED_SLOTS), 18);
    wr8(c->r[12] + 11, 4);
    goto mode2;

    // State 4: no message queued: slot 12's growing effect.
t4:
    GCALL(c, game::F_06064C34, 0x06099A42u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode2;
slot12_3:
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 128, 0);
    wr8(c->r[12] + 24, 13);
    wr8(c->r[12] + 11, 5);
    goto mode2;

    // State 5: slot 12 gone: slots 2, 1 and the first fixed slot take step 19.
t5:
    if ((int32_t)rd32(c->r[15] + 20) >= 0) goto mode2;
    wr8(c->r[12] + 14, 19);
    wr8(c->r[12] + 13, 19);
    wr8(c->r[12] + 12 + rd32(game::FIXED_SLOTS), 19);
    wr8(c->r[12] + 11, 6);
    goto mode2;

    // State 6: no message queued: message 6 shown.
t6:
    GCALL(c, game::F_06064C34, 0x06099AA0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode2;
    GCALL_ARGS(c, game::F_06064BD6, 0x06099AAEu, 6u, 24u);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 52, 32);
    wr8(c->r[12] + 11, 7);
    goto mode2;

    // State 7: 32 frames without a current message: the flags and the stage-end code.
t7:
    GCALL(c, game::F_06064C3E, 0x06099AD6u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode2;
    c->r[12] = rd32(c->r[15] + 64);
    c->r[0] = rd32(c->r[12] + 52) - 1;
    wr32(c->r[12] + 52, c->r[0]);
    if (c->r[0] != 0) goto mode2;
    c->r[2] = k0::DIFFICULTY;
    c->r[0] = rds8(c->r[2]);
    c->t = c->r[0] == 0;
end3:
    if (!c->t) {
        wr8(0x0601D7E0u, 1);
        wr8(0x0601D7ECu, 1);
    }
    wr8(0x0601D80Du, 1);
    wr8(k0::STORY_END, 0xFF);
    wr8(rd32(c->r[15] + 64) + 11, 8);

mode2:
    if (rds8(SCENE) != 2) goto mode1;
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B2Au, 0u, rd32(c->r[15] + 64), 0u);

    // The mode-2 block: the slot pass (the first seven results kept), then the state.
    wr32(c->r[15] + 44, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B3Au, rd32(game::FIXED_SLOTS + 0), rd32(c->r[15] + 64), 1u);
    wr32(c->r[15] + 40, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B4Au, rd32(game::FIXED_SLOTS + 4), rd32(c->r[15] + 64), 2u);
scene2_b48:
    wr32(c->r[15] + 36, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B5Au, rd32(game::FIXED_SLOTS + 8), rd32(c->r[15] + 64), 3u);
    wr32(c->r[15] + 32, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B6Au, rd32(game::FIXED_SLOTS + 12), rd32(c->r[15] + 64), 4u);
    wr32(c->r[15] + 28, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B7Au, rd32(game::FIXED_SLOTS + 16), rd32(c->r[15] + 64), 5u);
    wr32(c->r[15] + 24, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B88u, 12u, rd32(c->r[15] + 64), 255u);
    wr32(c->r[15] + 20, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B96u, 13u, rd32(c->r[15] + 64), 255u);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099BA2u, 14u, rd32(c->r[15] + 64), 255u);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099BAEu, 15u, rd32(c->r[15] + 64), 255u);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099BBAu, 16u, rd32(c->r[15] + 64), 255u);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099BC6u, 17u, rd32(c->r[15] + 64), 255u);
    c->r[0] = 64;
    c->r[3] = st052::F_0609ACCC;
scene2_bca:
    GCALL_ARGS(c, c->r[3], 0x06099BD2u, 18u, rd32(c->r[15] + c->r[0]), 255u);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099BDEu, 19u, rd32(c->r[15] + 64), 255u);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x06099BEAu, 20u, rd32(c->r[15] + 64), 255u);
    c->r[12] = rd32(c->r[15] + 64);
    switch ((int32_t)rds8(c->r[12] + 11)) {
    case 0: goto n0;
    case 1: goto n1;
    case 2: goto n2;
    case 3: goto n3;
    case 4: goto n4;
    case 5: goto n5;
    default: goto mode1;
    }

    // State 0: once the fixed slots and slot 12's actor stand, slot 12 walks left with the camera.
n0:
    GCALL(c, game::F_060624B0, 0x06099C58u);
    if (c->r[0] != 0) goto mode1;
    c->r[13] = actor_in(12);
    wr32(c->r[15] + 60, c->r[13]);
    if (rd8(c->r[13] + act::ACTION) != 16) goto mode1;
    wr32(CAM + cam::LIMIT_L, 0);
    wr32(CAM + cam::LIMIT_R, 0x70000000u);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 164, rd32(c->r[12] + 56));
    wr32(c->r[12] + 128, 0);
    wr8(c->r[12] + 24, 15);
    wr8(c->r[12] + 11, 1);
    goto mode1;

    // State 1: slot 12's walk done: reinforcements by how well the players in slots 1 and 2 stand, or
    // the closing message.
n1:
    if (rd32(c->r[15] + 20) != 1) goto mode1;
    wr32(c->r[15] + 44, 0);
    for (uint32_t s = 1; s <= 2; ++s) {
        if ((int32_t)rds8(k0::STORY_PARTY + s) < 0) continue;
        c->r[13] = actor_in(s);
        wr32(c->r[15] + 60, c->r[13]);
        const int32_t v = (int32_t)rds16(c->r[13] + act::POINTS),
                      m = (int32_t)rds16(c->r[13] + act::POINTS_MAX);
        if (v > m / 4) wr32(c->r[15] + 44, rd32(c->r[15] + 44) + 1);
        if (v > m / 2) wr32(c->r[15] + 44, rd32(c->r[15] + 44) + 2);
    }
    if (rd32(c->r[15] + 44) == 0) {
        GCALL_ARGS(c, game::F_06064B84, 0x06099E62u, 10u);
        c->r[13] = actor_in(12);
        wr32(c->r[15] + 60, c->r[13]);
        c->r[12] = rd32(c->r[15] + 64);
        wr32(c->r[12] + 128, rd32(CAM + cam::LIMIT_R));
        wr8(c->r[12] + 24, 3);
        wr32(c->r[12] + 56, rd32(c->r[13] + act::X));
        wr32(c->r[12] + 52, 112);
        wr8(c->r[12] + 11, 4);
        goto mode1;
    }
    wr8(REQ + 1, 0);
    wr8(REQ + 6, 20);
    wr32(c->r[15] + 20, 0);
    wr32(c->r[15] + 0, 0);
    while ((int32_t)rd32(c->r[15] + 20) < (int32_t)rd32(c->r[15] + 44)) {
        c->r[11] = 13 + rd32(c->r[15] + 20);
        if (actor_in(c->r[11]) == 0) {
            if (rd32(c->r[15] + 0) == 0) {
                wr16(REQ + 8, 39);
                GCALL_ARGS(c, game::F_060620F6, 0x06099E06u, 49u, c->r[11], rd32(CAM + cam::X) + 0xFE000000u,
                           0x00600000u);
                wr32(c->r[15] + 60, c->r[0]);
                wr32(c->r[15] + 0, 1);
            } else {
                wr16(REQ + 8, 8);
                GCALL_ARGS(c, game::F_060620F6, 0x06099DB0u, 15u, c->r[11], rd32(CAM + cam::X) + 0xFE000000u,
                           0x00600000u);
                wr32(c->r[15] + 60, c->r[0]);
            }
            if (rd32(c->r[15] + 60) == 0) break;
            GCALL_ARGS(c, game::F_06061B94, 0x06099E1Au, rd32(c->r[15] + 60));
            wr32(c->r[15] + 48, c->r[0]);
            if (rd16(REQ + 8) == 39) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
        }
        wr32(c->r[15] + 20, rd32(c->r[15] + 20) + 1);
    }
    c->r[12] = rd32(c->r[15] + 64);
    wr8(c->r[12] + 24, 10);
    wr32(c->r[12] + 52, 128);
    wr8(c->r[12] + 11, 2);
    goto mode1;

    // State 2: after 128 frames slot 12's actor stands again (the end at 06099EC8).
n2:
    c->r[0] = rd32(c->r[12] + 52) - 1;
    wr32(c->r[12] + 52, c->r[0]);
    if (c->r[0] != 0) goto mode1;
    wr32(c->r[15] + 60, actor_in(0));
    c->r[4] = actor_in(12);
    wr32(c->r[15] + 56, c->r[4]);
    GCALL(c, game::F_0606C5F0, 0x06099EC2u);
    c->r[3] = 16;
    c->r[2] = rd32(c->r[15] + 56);
    c->r[0] = act::ACTION;
    goto scene2_end;

    // State 3: after 32 frames, message 11; the camera to slot 12's actor.
n3:
    c->r[0] = rd32(c->r[12] + 52) - 1;
    wr32(c->r[12] + 52, c->r[0]);
    if (c->r[0] != 0) goto mode1;
    GCALL_ARGS(c, game::F_06064B84, 0x06099F7Cu, 11u);
    c->r[13] = actor_in(12);
    wr32(c->r[15] + 60, c->r[13]);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 56, rd32(c->r[13] + act::X));
    wr32(c->r[12] + 52, 112);
    wr8(c->r[12] + 11, 4);
    goto mode1;

    // State 4: the music faded out and paused; once the queue is empty, track 7.
n4:
    if ((int32_t)rd32(c->r[12] + 52) > 0) {
        c->r[5] = shar(rd32(c->r[12] + 52), 4);
        wr32(c->r[15] + 0, c->r[5]);
        GCALL_ARGS(c, k0::F_060086D4, 0x06099FC0u, c->r[5], c->r[5]);
        c->r[12] = rd32(c->r[15] + 64);
        c->r[0] = rd32(c->r[12] + 52) - 1;
        wr32(c->r[12] + 52, c->r[0]);
        if (c->r[0] != 0) goto mode1;
        GCALL(c, k0::F_060089BA, 0x06099FD4u);
    }
    GCALL(c, game::F_06064C34, 0x06099FDAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode1;
    GCALL_ARGS(c, k0::F_06008714, 0x06099FE8u, 7u, 15u);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 56, rd32(c->r[12] + 164));
    wr8(c->r[12] + 11, 5);
    goto mode1;

    // State 5: the camera back: the end of scene 2, slot 12's actor refreshed, the limits opened.
n5:
    if (rd32(c->r[12] + 68) != rd32(c->r[12] + 56)) goto mode1;
    wr8(SCENE, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x0609A03Cu, rd32(c->r[15] + 64));
    c->r[13] = actor_in(12);
    wr32(c->r[15] + 60, c->r[13]);
    wr16(c->r[13] + act::POINTS, rd16(c->r[13] + act::POINTS_MAX));
    wr8(c->r[13] + 279, 0);
    wr8(c->r[13] + 260, 1);
    c->r[2] = rd32(k0::STORY_PANEL_TABLE + 4 * 12);
    wr32(c->r[15] + 48, c->r[2]);
    wr16(c->r[2] + 128, rd16(c->r[2] + 128) & 0xFFFEu);
    wr32(CAM + cam::LIMIT_L, rd32(CAM + cam::EDGE_L) + 0xFC000000u);
    wr32(CAM + cam::LIMIT_R, rd32(CAM + cam::EDGE_R) + 0x01800000u);
    wr8(rd32(c->r[15] + 64) + 11, 6);
    goto mode1;

    // The end of the mode-2 block's state 2 (R0 = 86, R2 = slot 12's actor, R3 = 16): slot 12 turns
    // toward slot 0's actor, slots 13 to 20 walk into formation.
scene2_end:
    wr8(c->r[2] + c->r[0], c->r[3]);
    c->r[4] = rd32(c->r[15] + 64);
    wr32(c->r[4] + 80 + 4 * 12, rd32(rd32(c->r[15] + 60) + act::X));
    wr8(c->r[4] + 12 + 12, 3);
    for (uint32_t s = 13; s <= 20; ++s) wr8(c->r[4] + 12 + s, 11);
    wr32(c->r[4] + 52, 32);
    wr8(c->r[4] + 11, 3);

    // The mode-1 block: the slot pass, then the state.
mode1:
    if (rds8(SCENE) != 1) goto epilogue;
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0A2u, 0u, rd32(c->r[15] + 64), 0u);
    wr32(c->r[15] + 44, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0B0u, rd32(game::FIXED_SLOTS + 0), rd32(c->r[15] + 64), 1u);
    wr32(c->r[15] + 40, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0BEu, rd32(game::FIXED_SLOTS + 4), rd32(c->r[15] + 64), 2u);
    wr32(c->r[15] + 36, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0CCu, rd32(game::FIXED_SLOTS + 8), rd32(c->r[15] + 64), 3u);
    wr32(c->r[15] + 32, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0DAu, rd32(game::FIXED_SLOTS + 12), rd32(c->r[15] + 64), 4u);
    wr32(c->r[15] + 28, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0E8u, rd32(game::FIXED_SLOTS + 16), rd32(c->r[15] + 64), 5u);
    wr32(c->r[15] + 24, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0F4u, 7u, rd32(c->r[15] + 64), 255u);
    wr32(c->r[15] + 20, c->r[0]);
    GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A100u, 8u, rd32(c->r[15] + 64), 255u);
    wr32(c->r[15] + 16, c->r[0]);
    c->r[12] = rd32(c->r[15] + 64);
    c->r[0] = rd8(c->r[12] + 11);
    if (c->r[0] >= 13) goto epilogue;
    {
        const uint32_t at = st052::MODE1_BASE + (uint32_t)rds16(st052::MODE1_CASES + 2 * c->r[0]);
        int k = -1;
        for (int i = 0; i < 13; ++i)
            if (MODE1_BODIES[i] == at) k = i;
        switch (k) {
        case 0: goto m0;
        case 1: goto m1;
        case 2: goto m2;
        case 3: goto m3;
        case 4: goto m4;
        case 5: goto m5;
        case 6: goto m6;
        case 7: goto m7;
        case 8: goto m8;
        case 9: goto m9;
        case 10: goto m10;
        case 11: goto m11;
        case 12: goto m12;
        default: GJUMP(c, at);
        }
    }

    // State 0: the first actors around the camera; slots 0 to 2 placed left of it.
m0:
    wr8(REQ + 1, 0);
    wr8(REQ + 6, 18);
    wr16(REQ + 8, 49);
    SPAWN(c, 19u, 8u, rd32(CAM + cam::X) + 0x00300000u, 0u, 0x0609A19Eu);
    wr8(c->r[13] + act::FACING, 1);
    wr8(c->r[13] + 116, 0xFF);
    wr8(REQ + 1, 2);
    wr8(REQ + 5, 16);
    wr8(REQ + 6, 30);
    wr16(REQ + 8, 31);
    SPAWN(c, 26u, 7u, rd32(CAM + cam::X) + 0x00B00000u, 0x00600000u, 0x0609A1DAu);
    wr8(c->r[13] + act::FACING, 1);
    wr8(c->r[13] + act::ACTION, 1);
    wr8(REQ + 5, 24);
    wr16(REQ + 8, 0);
    SPAWN(c, 15u, 9u, rd32(CAM + cam::X) - 0x00400000u, 0xFFE00000u, 0x0609A208u);
    GCALL_ARGS(c, game::F_06061CC6, 0x0609A214u, c->r[13], 0u, 0u);
    wr8(c->r[13] + act::ACTION, 101);
    wr8(c->r[13] + 116, 16);
    SPAWN(c, 15u, 10u, rd32(CAM + cam::X) - 0x00400000u, 0x00500000u, 0x0609A236u);
    GCALL_ARGS(c, game::F_06061CC6, 0x0609A242u, c->r[13], 0u, 0u);
    wr8(c->r[13] + act::ACTION, 101);
    wr8(c->r[13] + 116, 16);
    SPAWN(c, 49u, 11u, rd32(CAM + cam::X) - 0x00700000u, 0x00900000u, 0x0609A264u);
    GCALL_ARGS(c, game::F_06061CC6, 0x0609A270u, c->r[13], 0u, 0u);
    wr8(c->r[13] + act::ACTION, 101);
    wr8(c->r[13] + 116, 16);
    wr8(REQ + 6, 0);
    wr8(REQ + 5, 0);
    SPAWN(c, 23u, 13u, rd32(CAM + cam::X), 0x00200000u, 0x0609A29Au);
    wr8(c->r[13] + 116, 0xFF);
    GCALL_ARGS(c, game::F_06061CC6, 0x0609A2AEu, c->r[13], 0u, 0u);
    SPAWN(c, 23u, 14u, rd32(CAM + cam::X) + 0x00300000u, 0x00600000u, 0x0609A2C0u);
    wr8(c->r[13] + 116, 0xFF);
    GCALL_ARGS(c, game::F_06061CC6, 0x0609A2D4u, c->r[13], 0u, 0u);
    SPAWN(c, 23u, 15u, rd32(CAM + cam::X), 0x00A00000u, 0x0609A2E2u);
    wr8(c->r[13] + 116, 0xFF);
    GCALL_ARGS(c, game::F_06061CC6, 0x0609A2F6u, c->r[13], 0u, 0u);
    c->r[12] = rd32(c->r[15] + 64);
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[12] + 12 + s, 5);
    wr32(c->r[12] + 52, 64);
    wr8(c->r[12] + 11, 1);
    goto epilogue;

    // State 1: once the colour ramp is over and the timer has run, slots 0 to 2 jump in and three
    // throwers appear on the left.
m1:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto epilogue;
    c->r[0] = rd32(c->r[12] + 52);
    wr32(c->r[12] + 52, c->r[0] - 1);
    if (c->r[0] != 1) goto epilogue;
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[12] + 12 + s, 6);
    wr8(REQ + 1, 0);
    wr8(REQ + 6, 20);
    wr16(REQ + 8, 8);
    SPAWN(c, 15u, 17u, rd32(CAM + cam::X) - 0x01C00000u, 0u, 0x0609A3CCu);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A3D4u, c->r[13]);
    SPAWN(c, 15u, 18u, rd32(CAM + cam::X) - 0x01A00000u, 0x00600000u, 0x0609A3E6u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A3EEu, c->r[13]);
    SPAWN(c, 15u, 16u, rd32(CAM + cam::X) - 0x01C00000u, 0x00C00000u, 0x0609A400u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A408u, c->r[13]);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 48, 6);
    wr32(c->r[12] + 52, 0);
    wr8(c->r[12] + 11, 2);
    goto epilogue;

    // State 2: six objects thrown, one at a time, while the fixed-slot actors stand idle.
m2:
    GCALL(c, game::F_060624B0, 0x0609A452u);
    if (c->r[0] != 0) goto epilogue;
    c->r[12] = rd32(c->r[15] + 64);
    c->r[0] = rd32(c->r[12] + 52) - 1;
    wr32(c->r[12] + 52, c->r[0]);
    if ((int32_t)c->r[0] >= 0) goto epilogue;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609A474u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609A480u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    wr32(c->r[15] + 52, c->r[0]);
    if (c->r[0] == 0) goto epilogue;
    c->r[4] = rd32(c->r[15] + 52);
object:
    GCALL(c, game::F_0606CCFC, 0x0609A492u);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A49Au, rd32(c->r[15] + 52) + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A4A2u, rd32(c->r[15] + 52) + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A4AAu, rd32(c->r[15] + 52) + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609A4B4u, rd32(c->r[15] + 52) + 196);
    c->r[13] = rd32(c->r[15] + 52);
    wr8(c->r[13] + act::KIND, 1);
    wr8(c->r[13] + act::ACTION, 7);
    wr8(c->r[13] + act::MOTION, 4);
    wr16(c->r[13] + act::COLOUR, 64);
    wr8(c->r[13] + act::FACING, 0);
    wr16(c->r[13] + act::DEPTH_BIAS, 0);
    wr16(c->r[13] + act::SCALE, 256);
    wr8(c->r[13] + act::BIT, 31);
    wr8(c->r[13] + act::SAVED_SIDE, 16);
    GCALL_ARGS(c, game::F_060627D0, 0x0609A50Au, c->r[13] + 196, 1u);
    c->r[13] = rd32(c->r[15] + 52);
    wr8(c->r[13] + 116, 0xFF);
    c->r[12] = rd32(c->r[15] + 64);
    c->r[11] = rd32(c->r[12] + 48);
    if (c->r[11] >= 1 && c->r[11] <= 6) {
        const throw_row &t = THROWS[c->r[11] - 1];
        wr32(c->r[15] + 60, actor_in(t.from));
        wr32(c->r[15] + 56, actor_in(t.to));
        c->r[1] = rd32(rd32(c->r[15] + 56) + act::X) - rd32(rd32(c->r[15] + 60) + act::X) + t.dx;
        c->r[0] = 96;
        GCALL(c, k0::F_0601B6A0, t.ret_x);
        wr32(rd32(c->r[15] + 52) + 136, c->r[0]);
        const throw_row &u = THROWS[rd32(rd32(c->r[15] + 64) + 48) - 1];
        c->r[1] = rd32(rd32(c->r[15] + 56) + act::DEPTH) - rd32(rd32(c->r[15] + 60) + act::DEPTH) + u.dz;
        c->r[0] = 96;
        GCALL(c, k0::F_0601B6A0, u.ret_z);
        wr32(rd32(c->r[15] + 52) + 144, c->r[0]);
        c->r[12] = rd32(c->r[15] + 64);
        c->r[11] = rd32(c->r[12] + 48);
        if (c->r[11] == 2) {
            GCALL_ARGS(c, game::F_060627D0, 0x0609A73Eu, rd32(c->r[15] + 52) + 196, 0u);
            c->r[12] = rd32(c->r[15] + 64);
            c->r[11] = rd32(c->r[12] + 48);
        }
        if (c->r[11] == 1) {
            for (uint32_t s : {2u, 1u, 0u}) {
                wr8(c->r[12] + 12 + s, 3);
                wr32(c->r[12] + 80 + 4 * s, rd32(CAM + cam::X) - 0x02000000u);
            }
            wr8(c->r[12] + 12 + 8, 7);
        } else {
            wr32(c->r[12] + 52, THROWS[c->r[11] - 1].timer);
        }
    }
    c->r[13] = rd32(c->r[15] + 52);
    c->r[2] = rd32(c->r[15] + 60);
    wr32(c->r[13] + act::X, rd32(c->r[2] + act::X));
    wr32(c->r[13] + act::HEIGHT, 0u - (uint32_t)((int32_t)rd32(rd32(c->r[2] + act::PARAMS) + 28) / 2));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[2] + act::DEPTH));
    wr32(c->r[13] + 140, 0xFFFA0000u);
    wr32(c->r[13] + 148, 0);
    wr32(c->r[13] + 152, 0x2000);
    wr32(c->r[13] + 156, 0);
    wr16(c->r[13] + 182, 128);
    c->r[12] = rd32(c->r[15] + 64);
    c->r[0] = rd32(c->r[12] + 48);
    wr32(c->r[12] + 48, c->r[0] - 1);
    if (c->r[0] == 1) wr8(c->r[12] + 11, 3);
    goto epilogue;

    // State 3: once slots 13 to 15 are empty, three more actors, the camera toward slot 12's.
m3:
    GCALL_ARGS(c, game::F_0606352A, 0x0609A880u, 13u, 15u);
    if (c->r[0] != 0) goto epilogue;
    wr8(REQ + 1, 0);
    wr8(REQ + 6, 20);
    wr16(REQ + 8, 39);
    SPAWN(c, 49u, 19u, rd32(CAM + cam::X) - 0x02400000u, 0u, 0x0609A8ACu);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A8B4u, c->r[13]);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
    SPAWN(c, 49u, 20u, rd32(CAM + cam::X) - 0x02200000u, 0x00600000u, 0x0609A8D4u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A8DCu, c->r[13]);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
    wr16(REQ + 8, 50);
    wr8(REQ + 6, 30);
    SPAWN(c, 14u, 12u, rd32(CAM + cam::X) - 0x02400000u, 0x00600000u, 0x0609A908u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609A910u, c->r[13]);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 56, rd32(c->r[13] + act::X) + 0x00800000u);
    wr8(c->r[12] + 11, 4);
    goto epilogue;

    // State 4: the camera there, the first message.
m4:
    if (rd32(c->r[12] + 68) != rd32(c->r[12] + 56)) goto epilogue;
    GCALL_ARGS(c, game::F_06064B84, 0x0609A942u, 1u);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 52, 112);
    wr8(c->r[12] + 11, 5);
    goto epilogue;

    // State 5: once the message is read, the music faded over 112 frames, then track 12.
m5:
    GCALL(c, game::F_06064C34, 0x0609A95Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    c->r[12] = rd32(c->r[15] + 64);
    c->r[0] = rd32(c->r[12] + 52);
    if (c->r[0] != 0) {
        c->r[5] = shar(c->r[0], 4);
        wr32(c->r[15] + 0, c->r[5]);
        GCALL_ARGS(c, k0::F_060086D4, 0x0609A988u, c->r[5], c->r[5]);
        c->r[12] = rd32(c->r[15] + 64);
        wr32(c->r[12] + 52, rd32(c->r[12] + 52) - 1);
        goto epilogue;
    }
    GCALL_ARGS(c, k0::F_06008714, 0x0609A99Eu, 12u, 15u);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 56, rd32(actor_in(7) + act::X) - 0x00800000u);
    wr32(c->r[12] + 60, 0x000C0000u);
    wr8(c->r[12] + 11, 6);
    goto epilogue;

    // State 6: the camera at slot 7's actor; slots 8, 2, 1 and 0 turn toward it, slot 7 stands up.
m6:
    if (rd32(c->r[12] + 68) != rd32(c->r[12] + 56)) goto epilogue;
    for (uint32_t s : {8u, 2u, 1u, 0u}) {
        wr8(c->r[12] + 12 + s, 3);
        wr32(c->r[12] + 80 + 4 * s, rd32(actor_in(7) + act::X));
    }
    wr8(c->r[12] + 12 + 7, 2);
    wr8(c->r[12] + 11, 7);
    goto epilogue;

    // State 7: slot 7's actor standing: four messages.
m7:
    if (rd8(actor_in(7) + act::ACTION) != 16) goto epilogue;
    GCALL_ARGS(c, game::F_06064B84, 0x0609AAA2u, 2u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609AAA8u, 3u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609AAAEu, 4u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609AAB4u, 5u);
    wr8(rd32(c->r[15] + 64) + 11, 8);
    goto epilogue;

    // State 8: once read, slot 7 walks left with the camera.
m8:
    GCALL(c, game::F_06064C34, 0x0609AAC6u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 80 + 4 * 7, 0);
    wr8(c->r[12] + 12 + 7, 14);
    wr32(c->r[12] + 52, 48);
    wr8(c->r[12] + 11, 9);
    goto epilogue;

    // State 9: the camera window between slots 7 and 0.
m9:
    c->r[0] = rd32(c->r[12] + 52);
    wr32(c->r[12] + 52, c->r[0] - 1);
    if (c->r[0] != 1) goto epilogue;
    c->r[2] = rd32(actor_in(7) + act::X);
    c->r[3] = rd32(actor_in(0) + act::X);
    wr32(c->r[12] + 56, (uint32_t)(((int32_t)(c->r[2] + c->r[3])) / 2) - 0x00300000u);
    wr32(c->r[12] + 72, 0x00700000u);
    wr32(c->r[12] + 76, (uint32_t)(((int32_t)(c->r[2] - c->r[3])) / 2));
    wr8(c->r[12] + 12 + 8, 7);
    wr32(c->r[12] + 80 + 4 * 7, 1);
    wr8(c->r[12] + 12 + 7, 14);
    wr32(c->r[12] + 52, 64);
    wr8(c->r[12] + 11, 10);
    goto epilogue;

    // State 10: slots 0 to 2 complete their command slot.
m10:
    c->r[0] = rd32(c->r[12] + 52);
    wr32(c->r[12] + 52, c->r[0] - 1);
    if (c->r[0] != 1) goto epilogue;
    for (uint32_t s : {2u, 1u, 0u}) {
        wr32(c->r[12] + 80 + 4 * s, 0);
        wr8(c->r[12] + 12 + s, 4);
    }
    wr8(c->r[12] + 12 + 8, 1);
    wr32(c->r[12] + 52, 32);
    wr8(c->r[12] + 11, 11);
    goto epilogue;

    // State 11: with the fixed slots idle and the timer run, the messages of slots 1 and 2.
m11:
    GCALL(c, game::F_060624B0, 0x0609AC02u);
idle_test:
    if (c->r[0] != 0) goto epilogue;
    c->r[12] = rd32(c->r[15] + 64);
    c->r[0] = rd32(c->r[12] + 52);
    wr32(c->r[12] + 52, c->r[0] - 1);
    if (c->r[0] != 1) goto epilogue;
    wr8(c->r[12] + 12 + 2, 17);
    wr8(c->r[12] + 12 + 1, 17);
    wr8(c->r[12] + 11, 12);
    goto epilogue;

    // State 12: the end of scene 1: new stage limits, slot 7's actor framed and shown.
m12:
    GCALL(c, game::F_06064C34, 0x0609AC52u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    wr8(SCENE, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x0609AC68u, rd32(c->r[15] + 64));
scene1_end:
    wr32(CAM + cam::LIMIT_L, rd32(CAM + cam::EDGE_L) - 0x03000000u);
    wr32(CAM + cam::LIMIT_R, rd32(CAM + cam::EDGE_R) + 0x01000000u);
    c->r[13] = actor_in(7);
    wr32(c->r[15] + 60, c->r[13]);
    wr8(c->r[13] + 260, 1);
    wr8(c->r[13] + 279, 0);
    GCALL_ARGS(c, game::F_06061B94, 0x0609AC9Eu, c->r[13]);
    wr32(c->r[15] + 48, c->r[0]);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
    c->r[12] = rd32(c->r[15] + 64);
    wr32(c->r[12] + 52, 256);
    wr8(c->r[12] + 11, 13);

epilogue:
    c->r[15] += st052::SCENE_FRAME;
    pop_saves(c, st052::SAVES_06099524);
    RTS(c);
}

namespace {

#undef SPAWN

}  // namespace
