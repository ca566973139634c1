// The stage's three scenes, the flow routine's second half: their command runs and their steps, one a
// frame by the step byte of the flow record. Scene 1 brings the party into line and three actors of
// kind 44 in; scene 2 changes the music, poses the leader, widens the camera and brings the boss with its
// group; scene 3 lines everyone up, brings six actors in, sends the boss's group off to the left and fades
// the stage's music back in with four actors of kind 16.
//
// Registers from the flow's head: R8 = 0xFF (the index of the scenes' other actors), R9 = the spawn
// request, R10 = 0, R11 = the camera, R12 = the spawn by kind, R13 = 0x600000, R14 = the flow record;
// the local word L at R15 holds a command run's result (or the spawn loop's slot).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/s_flow.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

using namespace st071_flow;

namespace {

constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t PANEL_FLAGS = 128;  // u16 of a status panel task: bit 1 hides it

void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(c->r[14] + CMD + slot, v);
}
void param(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + PARAM + 4 * slot, v);
}
uint32_t local(sh2_ctx *c) {
    return rd32(c->r[15]);
}
// The spawn request's fields the scenes set before their spawns.
void request(sh2_ctx *c, uint32_t b6, uint32_t h8) {
    wr8(c->r[9] + 1, 0);
    wr8(c->r[9] + 6, b6);
    wr16(c->r[9] + 8, h8);
}

void run_scenes(sh2_ctx *c, scene_entry e) {
    uint32_t t = 0;
    switch (e) {
    case SC_DISPATCH: goto dispatch;
    case SC_3_STEPS: goto s3_steps;
    case SC_3_STEP0: goto s3_step0;
    case SC_3_STEP2END: goto s3_step2_end;
    case SC_3_SPAWNS: goto s3_spawn_loop;
    case SC_2_STEPS: goto s2_steps;
    case SC_2_STEP0END: goto s2_step0_end;
    case SC_1_SPAWNS: goto s1_spawns;
    }

    // Scene 3's steps 1 to 5 (step 0 below).
s3_steps:
    if (c->t) goto s3_step1;
    if (c->r[0] == 2) goto s3_step2;
    if (c->r[0] == 3) goto s3_step3;
    if (c->r[0] == 4) goto s3_step4;
    if (c->r[0] == 5) goto s3_step5;
    goto after_3;

    // Step 1: six actors arrive once the line-up's message is read and the boss stands idle.
s3_step1:
    GCALL(c, game::F_06064C34, 0x06099800u);
    if ((c->r[0] & 0xFFFFu) != 0 || (int32_t)local(c) != 1) goto after_3;
    request(c, 3, 49);
    GSPAWN_VIA(c, (c)->r[12], 39u, 14u, rd32(EDGE_R) + 0xC00000u, 0u, 0x06099810u);
    GSPAWN_VIA(c, (c)->r[12], 40u, 15u, rd32(EDGE_R) + 0x800000u, c->r[13], 0x0609981Au);
    GSPAWN_VIA(c, (c)->r[12], 41u, 16u, rd32(EDGE_R) + 0xC00000u, 0xC00000u, 0x06099826u);
    GSPAWN_VIA(c, (c)->r[12], 42u, 17u, rd32(EDGE_R) + 0x1000000u, 0xC00000u, 0x06099832u);
    GSPAWN_VIA(c, (c)->r[12], 43u, 18u, rd32(EDGE_R) + 0x1000000u, c->r[13], 0x0609983Cu);
    GSPAWN_VIA(c, (c)->r[12], 41u, 19u, rd32(EDGE_R) + 0x1000000u, 0u, 0x06099848u);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + STEP, 2);
    goto after_3;

    // Step 0: everyone walks into line, message 9.
s3_step0:
    wr32(c->r[2] + PARAM + 4 * 0, c->r[10]);
    param(c, 2, 8);
    param(c, 1, 8);
    param(c, 7, 1);
    param(c, 9, 16);
    param(c, 10, 20);
    param(c, 11, 24);
    param(c, 12, 24);
    for (uint32_t s : {12u, 11u, 10u, 9u, 7u, 2u, 1u, 0u}) cmd(c, s, 8);
    GCALL_ARGS(c, game::F_06064B84, 0x060998A0u, 9u);
    wr32(c->r[14] + WIDTH_TARGET, c->r[10]);
    wr8(c->r[14] + STEP, 1);
    goto after_3;

    // Step 2: after 64 frames the boss's group faces the right limit, messages 10 and (with one of slots
    // 9 to 12 still there) 11.
s3_step2:
    wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) - 1);
    if (rd32(c->r[14] + COUNT) != 0) goto after_3;
    t = rd32(LIMIT_R);
    for (uint32_t s : {12u, 11u, 10u, 9u, 7u}) param(c, s, t);
    for (uint32_t s : {12u, 11u, 10u, 9u, 7u}) cmd(c, s, 2);
    GCALL_ARGS(c, game::F_06064B84, 0x06099930u, 10u);
    GCALL_ARGS(c, game::F_0606352A, 0x0609993Au, 9u, 12u);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_06064B84, 0x06099944u, 11u);
    c->r[4] = c->r[14];
s3_step2_end:
    wr32(c->r[4] + COUNT, 192);
    wr8(c->r[4] + STEP, 3);
    goto after_3;

    // Step 3: the music fades out over 192 frames, then the group runs off to the left.
s3_step3:
    t = rd32(c->r[14] + COUNT);
    if (t != 0) {
        wr32(c->r[15], shar(t, 4));
        GLEVEL(c, local(c), 0x0609998Cu);
        t = rd32(c->r[14] + COUNT);
        wr32(c->r[14] + COUNT, t - 1);
        if (t != 1) goto after_3;
        GCALL(c, k0::F_060089BA, 0x06099996u);
    }
    GCALL_ARGS(c, game::F_06064BAA, 0x060999A0u, 0u);
    for (uint32_t s : {12u, 11u, 10u, 9u, 7u}) param(c, s, 0);
    for (uint32_t s : {12u, 11u, 10u, 9u, 7u}) cmd(c, s, 10);
    wr32(c->r[14] + COUNT, 32);
    wr8(c->r[14] + STEP, 4);
    goto after_3;

    // Step 4: 32 frames after the group and the boss are gone, the stage's music again, muted, and four
    // actors of kind 16.
s3_step4:
    GCALL_ARGS(c, game::F_0606352A, 0x060999E0u, 9u, 12u);
    if (c->r[0] != 0 || (int32_t)local(c) >= 0) goto after_3;
    wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) - 1);
    if (rd32(c->r[14] + COUNT) != 0) goto after_3;
    GCALL_ARGS(c, k0::F_060087F4, 0x06099A10u, 10u, 15u, 2170u);
    request(c, 20, 8);
    wr32(c->r[15], 9);
    c->r[5] = 9;
    c->r[6] = rd32(EDGE_R) + 0xC00000u;
    c->r[7] = c->r[13];
s3_spawn_loop:
    c->r[4] = 16;
    GCALL(c, c->r[12], 0x06099A4Eu);
    GCALL_ARGS(c, game::F_06061B94, 0x06099A56u, c->r[0]);
    wr32(c->r[15], local(c) + 1);
    if ((int32_t)local(c) <= 12) {
        c->r[5] = local(c);
        c->r[6] = rd32(EDGE_R) + 0xC00000u;
        c->r[7] = 0x00600000u;
        goto s3_spawn_loop;
    }
    for (uint32_t s : {12u, 11u, 10u, 9u}) cmd(c, s, 1);
    wr32(c->r[14] + COUNT, 0);
    wr8(c->r[14] + STEP, 5);
    goto after_3;

    // Step 5: the music fades in over 112 frames, then the scene ends.
s3_step5:
    t = rd32(c->r[14] + COUNT);
    if ((int32_t)t > 111) {
        GCALL_ARGS(c, game::F_060625CC, 0x06099AC0u, c->r[14]);
        wr8(k0::STORY_EVENT, 0);
        wr8(c->r[14] + STEP, 6);
        goto after_3;
    }
    wr32(c->r[15], shar(t, 4));
    GLEVEL(c, local(c), 0x06099AD8u);
    wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) + 1);
after_3:
    c->t = rd8(k0::STORY_EVENT) == 2;

    // Scene 2, then scene 1, by the scene mode.
dispatch:
    if (!c->t) goto scene_1;
    GSLOT_STEP(c, st071::F_06099F62, 0u, (c)->r[14], 0u, 0x06099AFCu);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS), (c)->r[14], 1u, 0x06099B08u);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 4), (c)->r[14], 2u, 0x06099B12u);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 8), (c)->r[14], 3u, 0x06099B1Cu);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 12), (c)->r[14], 4u, 0x06099B26u);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 16), (c)->r[14], 5u, 0x06099B30u);
    GSLOT_STEP(c, st071::F_06099F62, 7u, (c)->r[14], c->r[8], 0x06099B3Au);
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] == 0) goto s2_step0;
    c->t = c->r[0] == 1;
    c->r[4] = rd32(c->r[14] + CENTRE);
    c->r[5] = rd32(c->r[14] + TARGET);
s2_steps:
    if (c->t) goto s2_step1;
    if (c->r[0] == 2) goto s2_step2;
    if (c->r[0] == 3) goto s2_step3;
    if (c->r[0] == 4) goto s2_step4;
    if (c->r[0] == 5) goto s2_step5;
    if (c->r[0] == 6) goto s2_step6;
    goto end;

    // Step 0: the stage's music fades out over 112 frames and pauses; once the fixed actors stand idle,
    // track 21 and the camera's limits opened, its window on the leader.
s2_step0:
    t = rd32(c->r[14] + COUNT);
    if ((int32_t)t > 0) {
        wr32(c->r[15], shar(t, 4));
        GLEVEL(c, local(c), 0x06099B9Cu);
        wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) - 1);
        if (rd32(c->r[14] + COUNT) != 0) goto end;
        GCALL(c, k0::F_060089BA, 0x06099BA8u);
    }
    GCALL(c, game::F_060624B0, 0x06099BC6u);
    c->t = c->r[0] == 0;
s2_step0_end:
    if (!c->t) goto end;
    GCALL_ARGS(c, k0::F_06008714, 0x06099BD4u, 21u, 15u);
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    wr32(c->r[14] + TARGET, rd32(rd32(k0::STORY_ACTORS) + act::X));
    wr32(c->r[14] + WIDTH_TARGET, 0);
    wr8(c->r[14] + STEP, 1);
    goto end;

    // Step 1: with the window on the leader, the leader's pose and the two others walking up.
s2_step1:
    if (c->r[4] != c->r[5]) goto end;
    cmd(c, 0, 5);
    cmd(c, 2, 4);
    cmd(c, 1, 4);
    wr32(c->r[14] + COUNT, 256);
    wr8(c->r[14] + STEP, 2);
    goto end;

    // Step 2: track 21 fades out from 127 frames on, pauses at 16; 15 frames later track 19 and the
    // leader's burst.
s2_step2:
    t = rd32(c->r[14] + COUNT);
    if ((int32_t)t < 128) {
        if ((int32_t)t > 16) {
            GLEVEL(c, shar(t - 16, 4), 0x06099C30u);
        } else if (t == 16) {
            GCALL(c, k0::F_060089BA, 0x06099C3Au);
        }
    }
    t = rd32(c->r[14] + COUNT);
    wr32(c->r[14] + COUNT, t - 1);
    if (t != 1) goto end;
    GCALL_ARGS(c, k0::F_06008714, 0x06099C4Au, 19u, 15u);
    cmd(c, 0, 6);
    wr8(c->r[14] + STEP, 3);
    goto end;

    // Step 3: once the leader's burst is over, the two others speak.
s2_step3:
    if ((int32_t)local(c) != 1) goto end;
    cmd(c, 2, 7);
    cmd(c, 1, 7);
    wr8(c->r[14] + STEP, 4);
    goto end;

    // Step 4: with the queue read, the boss and an actor of kind 46 arrive, the window widens, message 7.
s2_step4:
    GCALL(c, game::F_06064C34, 0x06099C70u);
    if ((c->r[0] & 0xFFFFu) != 0) goto end;
    request(c, 35, 14);
    GSPAWN_VIA(c, (c)->r[12], 10u, 7u, rd32(EDGE_R) + 0x800000u, 0u, 0x06099C86u);
    wr8(c->r[0] + act::ACTION, 1);
    wr8(c->r[0] + act::FACING, 1);
    wr8(c->r[9] + 6, 15);
    wr16(c->r[9] + 8, 35);
    GSPAWN_VIA(c, (c)->r[12], 46u, 8u, rd32(EDGE_R) + 0x600000u, c->r[13], 0x06099CA0u);
    GCALL_ARGS(c, game::F_06061B94, 0x06099CA8u, c->r[0]);
    wr16(c->r[0] + PANEL_FLAGS, rd16(c->r[0] + PANEL_FLAGS) & 0xFFFDu);
    wr8(c->r[0] + act::FACING, 1);
    wr32(c->r[14] + TARGET, rd32(c->r[14] + TARGET) + 0x600000u);
    wr32(c->r[14] + STEP_X, 0x10000);
    wr32(c->r[14] + WIDTH, 0x600000);
    wr32(c->r[14] + WIDTH_TARGET, 0x1000000);
    wr32(c->r[14] + STEP_W, 0x10000);
    GCALL_ARGS(c, game::F_06064B84, 0x06099CD4u, 7u);
    wr8(c->r[14] + STEP, 5);
    goto end;

    // Step 5: with the queue read and the window widened, the window back on its centre.
s2_step5:
    GCALL(c, game::F_06064C34, 0x06099CE4u);
    if ((c->r[0] & 0xFFFFu) != 0 || rd32(c->r[14] + WIDTH_TARGET) != rd32(c->r[14] + WIDTH)) goto end;
    wr32(c->r[14] + TARGET, rd32(c->r[14] + TARGET) - 0x600000u);
    wr32(c->r[14] + WIDTH_TARGET, 0);
    wr8(c->r[14] + STEP, 6);
    goto end;

    // Step 6: back on the centre, four actors of kind 15; the scene ends, the boss shows its panel.
s2_step6:
    if (rd32(c->r[14] + TARGET) != rd32(c->r[14] + CENTRE)) goto end;
    request(c, 15, 8);
    GSPAWN_VIA(c, (c)->r[12], 15u, 9u, rd32(EDGE_R) + 0x1000000u, c->r[13], 0x06099D06u);
    GCALL_ARGS(c, game::F_06061B94, 0x06099D0Eu, c->r[0]);
    GSPAWN_VIA(c, (c)->r[12], 15u, 10u, rd32(EDGE_R) + 0x1000000u, c->r[13], 0x06099D18u);
    GCALL_ARGS(c, game::F_06061B94, 0x06099D20u, c->r[0]);
    GSPAWN_VIA(c, (c)->r[12], 15u, 11u, rd32(EDGE_R) + 0x1000000u, c->r[13], 0x06099D2Au);
    GCALL_ARGS(c, game::F_06061B94, 0x06099D32u, c->r[0]);
    GSPAWN_VIA(c, (c)->r[12], 15u, 12u, rd32(EDGE_R) + 0x1000000u, c->r[13], 0x06099D3Cu);
    GCALL_ARGS(c, game::F_06061B94, 0x06099D44u, c->r[0]);
    wr8(k0::STORY_EVENT, 0);
    wr8(k0::STORY_WAVES, 0xFF);
    GCALL_ARGS(c, game::F_060625CC, 0x06099D54u, c->r[14]);
    c->r[13] = rd32(k0::STORY_ACTORS + 4 * 7);
    GCALL_ARGS(c, game::F_06061B94, 0x06099D60u, c->r[13]);
    wr16(c->r[0] + PANEL_FLAGS, rd16(c->r[0] + PANEL_FLAGS) & 0xFFFDu);
    wr8(c->r[13] + act::CAMERA_MARK, 1);
    wr8(c->r[13] + 279, 0);
    wr32(c->r[14] + SHOWN, 0);
    wr8(c->r[14] + STEP, 7);
    goto end;

    // Scene 1: its command runs, then its steps.
scene_1:
    if (rd8(k0::STORY_EVENT) != 1) goto end;
    GSLOT_STEP(c, st071::F_06099F62, 0u, (c)->r[14], 0u, 0x06099D80u);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS), (c)->r[14], 1u, 0x06099D8Au);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 4), (c)->r[14], 2u, 0x06099D94u);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 8), (c)->r[14], 3u, 0x06099D9Eu);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 12), (c)->r[14], 4u, 0x06099DA8u);
    GSLOT_STEP(c, st071::F_06099F62, rd32(game::FIXED_SLOTS + 16), (c)->r[14], 5u, 0x06099DB2u);
    GSLOT_STEP(c, st071::F_06099F62, 9u, (c)->r[14], c->r[8], 0x06099DBCu);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP(c, st071::F_06099F62, 10u, (c)->r[14], c->r[8], 0x06099DC2u);
    GSLOT_STEP(c, st071::F_06099F62, 11u, (c)->r[14], c->r[8], 0x06099DC8u);
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] == 0) goto s1_step0;
    if (c->r[0] == 1) goto s1_step1;
    if (c->r[0] == 2) goto s1_step2;
    if (c->r[0] == 3) goto s1_step3;
    goto end;

    // Step 0: after 16 frames the party is placed.
s1_step0:
    wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) - 1);
    if (rd32(c->r[14] + COUNT) != 0) goto end;
    cmd(c, 2, 3);
    cmd(c, 1, 3);
    cmd(c, 0, 3);
    wr8(c->r[14] + STEP, 1);
    goto end;

    // Step 1: once the display effect's first ramp is over, three actors of kind 44 arrive, the party
    // jumps into line and the three are placed.
s1_step1:
    if (rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto end;
    wr8(c->r[9] + 1, 0);
    c->r[0] = 10;
    c->r[6] = 0;
    c->r[7] = 0;
s1_spawns:
    wr8(c->r[9] + 6, c->r[0]);
    wr16(c->r[9] + 8, 30);
    GSPAWN_VIA(c, (c)->r[12], 44u, 9u, c->r[6], c->r[7], 0x06099ED4u);
    GSPAWN_VIA(c, (c)->r[12], 44u, 10u, 0u, c->r[13], 0x06099EDEu);
    GSPAWN_VIA(c, (c)->r[12], 44u, 11u, 0u, 0xC00000u, 0x06099EE8u);
    for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 9);
    for (uint32_t s : {11u, 10u, 9u}) cmd(c, s, 3);
    wr32(c->r[14] + COUNT, 48);
    wr8(c->r[14] + STEP, 2);
    goto end;

    // Step 2: 48 idle frames of the fixed actors, then the three jump into line.
s1_step2:
    GCALL(c, game::F_060624B0, 0x06099E40u);
    if (c->r[0] != 0) goto end;
    wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) - 1);
    if (rd32(c->r[14] + COUNT) != 0) goto end;
    for (uint32_t s : {11u, 10u, 9u}) cmd(c, s, 9);
    wr32(c->r[14] + COUNT, 32);
    wr8(c->r[14] + STEP, 3);
    goto end;

    // Step 3: 32 frames after slot 9 has landed, the scene ends.
s1_step3:
    if ((int32_t)local(c) != 1) goto end;
    wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) - 1);
    if (rd32(c->r[14] + COUNT) != 0) goto end;
    GCALL_ARGS(c, game::F_060625CC, 0x06099E70u, c->r[14]);
    wr8(k0::STORY_EVENT, 0);
    wr8(c->r[14] + STEP, 4);

end:
    c->r[15] += 4;
    pop_saves(c, st071::SAVES_0609952C);
    RTS(c);
}

}  // namespace

void st071_flow::scenes(sh2_ctx *c, scene_entry e) {
    run_scenes(c, e);
}

// 060997F2: scene 3's steps 1 to 5 (T = (the step is 1), R0 = the step, L = slot 7's command).
SH2_ENTRY void st071_060997F2(sh2_ctx *c) {
    run_scenes(c, SC_3_STEPS);
}
// 06099866: scene 3's step 0 (R2 = R14 = the record, R10 = 0).
SH2_ENTRY void st071_06099866(sh2_ctx *c) {
    run_scenes(c, SC_3_STEP0);
}
// 0609996C: the end of scene 3's step 2 (R4 = the record): 192 frames of fade, step 3.
SH2_ENTRY void st071_0609996C(sh2_ctx *c) {
    run_scenes(c, SC_3_STEP2END);
}
// 06099A48: scene 3's spawn loop (R5 = the slot, R6 = X, R7 = the depth; L = the slot).
SH2_ENTRY void st071_06099A48(sh2_ctx *c) {
    run_scenes(c, SC_3_SPAWNS);
}
// 06099AF0: scene 2 (T = (the scene mode is 2)), else scene 1, else the routine's end.
SH2_ENTRY void st071_06099AF0(sh2_ctx *c) {
    run_scenes(c, SC_DISPATCH);
}
// 06099B48: scene 2's steps 1 to 6 (T = (the step is 1), R0 = the step, R4 = the window's centre, R5 =
// its target, L = slot 0's command).
SH2_ENTRY void st071_06099B48(sh2_ctx *c) {
    run_scenes(c, SC_2_STEPS);
}
// 06099BCA: the end of scene 2's step 0 (T = (the fixed actors stand idle)).
SH2_ENTRY void st071_06099BCA(sh2_ctx *c) {
    run_scenes(c, SC_2_STEP0END);
}
// 06099EC8: scene 1's three spawns (R0 = the request's byte +6, R6 = X and R7 = the depth of the first),
// then the routine's end.
SH2_ENTRY void st071_06099EC8(sh2_ctx *c) {
    run_scenes(c, SC_1_SPAWNS);
}
