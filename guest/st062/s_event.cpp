// The stage's frame hook: the progress steps that open the three scripted scenes in turn, then each
// running scene's frame: the actor commands of its slots and one step of its script (a step per state
// byte). One guest routine with several entries: one body, entered at a label.
//
// Registers: R14 = the event record, R13 = 0, R12 = the actor table, R8 = 1; R10 and R11 the two event
// resets during the progress step, then R9 = the party's slot numbers, R10 = the spawn request and
// R11 = 0xFF in the scenes. One word of locals below the saves (the slot-7 actor a step works on).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t PROGRESS = 10, STATE = 11, CMD = 12, TIMER = 52, ANCHOR = 56, CENTRE = 68,
                   WIDTH_TARGET = 76, LEADER_X = 108;
constexpr uint32_t SLOTS = game::FIXED_SLOTS;  // u32 x 5: the party members' slots, the leader's first
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t SLOT7_SUBTASK = k0::STORY_SUBTASKS + 4 * 7;

uint32_t actor_in(const sh2_ctx *c, uint32_t slot) {
    return rd32(c->r[12] + 4 * slot);
}
void cmd(sh2_ctx *c, uint32_t s, uint32_t v) {
    wr8(c->r[14] + CMD + s, v);
}
void next_state(sh2_ctx *c, uint32_t s) {
    wr8(c->r[14] + STATE, s);
}
uint32_t leader(void) {
    return rd32(SLOTS);
}
uint32_t local(const sh2_ctx *c) {
    return rd32(c->r[15]);
}
void set_local(sh2_ctx *c, uint32_t v) {
    wr32(c->r[15], v);
}
// The request's flags, the new actor's level and its sub-task selector.
void request(sh2_ctx *c, uint32_t level, uint32_t subtask) {
    wr8(c->r[10] + 1, c->r[13]);
    wr8(c->r[10] + 6, level);
    wr16(c->r[10] + 8, subtask);
}

enum entry_point : uint32_t {
    E_START = 0x06099488u,
    E_HEAD = 0x0609948Eu,
    E_OPEN1 = 0x060994C4u,
    E_OPEN2 = 0x060994FEu,
    E_OPEN3 = 0x0609956Cu,
    E_SCENE1 = 0x06099594u,
    E_S1_WAVE = 0x06099670u,
    E_S1_FADE = 0x06099770u,
    E_S1_MUSIC = 0x060997F2u,
    E_S1_END = 0x06099866u,
    E_SCENE3 = 0x06099A48u,
    E_S3_CMDS = 0x06099AF0u,
    E_S3_NEAR = 0x06099B48u,
    E_S3_TRACK = 0x06099BCAu,
};

}  // namespace

// 06099488: the frame hook, R4 = the event record: pushes R14 and R13, R14 = the record.
// 0609948E: the rest of the saves and the local, the routine's registers, the progress step.
// 060994C4: the end of scene 1's opening: the window at X 512 with no width, progress 1.
// 060994FE: scene 2's opening from its second reset (R11), progress 2.
// 0609956C: scene 3's opening past its second reset: R4 = the record, progress 3.
// 06099594: scene 1 from its third command call, then its script.
// 06099670: scene 1's wave from the slot-8 actor's status panel (R0 = the actor).
// 06099770: scene 1's fade-out, T set when the queue is empty.
// 060997F2: scene 1's new music, R0 = the queue's head.
// 06099866: scene 1's end past the sub-task call: the slot-7 actor's fields, step 5.
// 06099A48: scene 3's script with R4 = R0 as slot 7's result.
// 06099AF0: scene 3's commands R0 for slots 7, 2, 1, the leader's (R3) and 0 (R4 = the command bytes),
// line 4, step 1.
// 06099B48: scene 3's step 2, T set when nothing is busy.
// 06099BCA: scene 3's track 6, then the rest of step 5.
SH2_INNER(st062_hook, 0x06099488u, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u,
          0x06099670u, 0x06099770u, 0x060997F2u, 0x06099866u, 0x06099A48u, 0x06099AF0u, 0x06099B48u,
          0x06099BCAu)
void st062_hook(sh2_ctx *c, uint32_t e) {
    uint32_t v = 0;
    switch (e) {
    case E_START: break;
    case E_HEAD: goto head;
    case E_OPEN1: goto open1;
    case E_OPEN2: goto open2;
    case E_OPEN3: goto open3;
    case E_SCENE1: goto scene1_rest;
    case E_S1_WAVE: goto s1_wave;
    case E_S1_FADE: goto s1_fade;
    case E_S1_MUSIC: goto s1_music;
    case E_S1_END: goto s1_end;
    case E_SCENE3: goto scene3_step;
    case E_S3_CMDS: goto s3_cmds;
    case E_S3_NEAR: goto s3_near;
    case E_S3_TRACK: goto s3_track;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
head:
    push_saves(c, st062::SAVES_06099488, 2);
    c->r[15] -= 4;
    c->r[8] = 1;
    c->r[12] = k0::STORY_ACTORS;
    c->r[10] = game::F_060621BC;
    c->r[11] = game::F_0606261A;
    c->r[13] = 0;
    c->r[0] = rds8(c->r[14] + PROGRESS);
    if (c->r[0] == 0) {
        // Scene 1 at once, the window centred at X 512 with no width.
        wr8(k0::STORY_EVENT, c->r[8]);
        GCALL_ARGS(c, c->r[10], 0x060994BCu, c->r[14]);
        GCALL_ARGS(c, c->r[11], 0x060994C4u, c->r[14]);
    open1:
        wr32(c->r[14] + ANCHOR, 0x02000000u);
        wr32(c->r[14] + WIDTH_TARGET, c->r[13]);
        GCALL_ARGS(c, game::F_060626F0, 0x060994D2u, c->r[14]);
        wr8(c->r[14] + PROGRESS, c->r[8]);
    } else if (c->r[0] == 1) {
        // Scene 2 once the section has come to 2 with slots 8 to 31 empty.
        GCALL(c, game::F_06062568, 0x060994DEu);
        if (c->r[0] != 0) goto scenes;
        if ((int32_t)rds8(k0::STORY_WAVES) < 2) goto scenes;
        GCALL_ARGS(c, game::F_0606352A, 0x060994F0u, 8u, 31u);
        if (c->r[0] != 0) goto scenes;
        wr8(k0::STORY_EVENT, 2);
        GCALL_ARGS(c, c->r[10], 0x060994FEu, c->r[14]);
    open2:
        GCALL_ARGS(c, c->r[11], 0x06099504u, c->r[14]);
        wr8(c->r[14] + PROGRESS, 2);
    } else if (c->r[0] == 2) {
        // Scene 3 once the slot-7 actor is down to an eighth of its maximum, slots 8 to 31 empty.
        GCALL(c, game::F_06062568, 0x06099512u);
        if (c->r[0] != 0) goto scenes;
        c->r[4] = actor_in(c, 7);
        c->r[3] = rds16(c->r[4] + act::POINTS_MAX);
        if ((int32_t)c->r[3] < 0) c->r[3] += 7;
        c->r[3] = shar(c->r[3], 3);
        if ((int32_t)rds16(c->r[4] + act::POINTS) > (int32_t)c->r[3]) goto scenes;
        wr16(c->r[4] + act::POINTS, c->r[3]);
        GCALL_ARGS(c, game::F_0606352A, 0x06099550u, 8u, 31u);
        if (c->r[0] != 0) goto scenes;
        wr8(k0::STORY_EVENT, 3);
        GCALL_ARGS(c, c->r[10], 0x06099564u, c->r[14]);
        GCALL_ARGS(c, c->r[11], 0x0609956Eu, c->r[14]);
        goto open3_state;
    open3:
        c->r[4] = c->r[14];
    open3_state:
        wr8(c->r[14] + PROGRESS, 3);
    }

scenes:
    c->r[9] = SLOTS;
    c->r[10] = game::SPAWN;
    c->r[11] = 0xFF;
    if (rds8(k0::STORY_EVENT) != 1) goto scene2;

    // Scene 1: the commands of slots 0 to 5 and 7 to 13, then the script.
    GSLOT_STEP(c, st062::F_06099C3C, 0u, (c)->r[14], 0u, 0x06099588u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9]), (c)->r[14], 1u, 0x06099594u);
scene1_rest:
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 4), (c)->r[14], 2u, 0x060995A0u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 8), (c)->r[14], 3u, 0x060995ACu);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 12), (c)->r[14], 4u, 0x060995B8u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 16), (c)->r[14], 5u, 0x060995C4u);
    for (uint32_t s = 7; s <= 13; ++s)
        GSLOT_STEP(c, st062::F_06099C3C, s, (c)->r[14], c->r[11], 0x060995CCu + 8 * (s - 7));
    switch (rds8(c->r[14] + STATE)) {
    case 0: goto s1_s0;
    case 1: goto s1_s1;
    case 2: goto s1_s2;
    case 3: goto s1_s3;
    case 4: goto s1_s4;
    default: goto scene2;
    }

    // Step 0: the wave, kind 14 in slot 7 and kind 15 in slots 8 to 10 (11 to 13 with the flag).
s1_s0:
    request(c, 30, 0);
    GSPAWN(c, 14u, 7u, 0x05000000u, 0x00600000u, 0x06099648u);
    wr8(c->r[10] + 6, 20);
    wr16(c->r[10] + 8, 8);
    GSPAWN(c, 15u, 8u, 0x04C00000u, 0u, 0x06099670u);
s1_wave:
    GCALL_ARGS(c, game::F_06061B94, 0x06099676u, c->r[0]);
    GSPAWN(c, 15u, 9u, 0x04800000u, 0x00600000u, 0x06099684u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609968Au, c->r[0]);
    GSPAWN(c, 15u, 10u, 0x04C00000u, 0x00C00000u, 0x06099698u);
    GCALL_ARGS(c, game::F_06061B94, 0x0609969Eu, c->r[0]);
    GCALL_ARGS(c, game::F_06062428, 0x060996A8u, 0x00040004u);
    if (c->r[0] != 0) {
        wr8(c->r[10] + 6, 20);
        wr16(c->r[10] + 8, 8);
        GSPAWN(c, 15u, 11u, 0x00800000u, 0u, 0x060996BCu);
        GCALL_ARGS(c, game::F_06061B94, 0x060996C2u, c->r[0]);
        GSPAWN(c, 15u, 12u, 0x00800000u, 0x00600000u, 0x060996D0u);
        GCALL_ARGS(c, game::F_06061B94, 0x060996D6u, c->r[0]);
        GSPAWN(c, 15u, 13u, 0x00800000u, 0x00C00000u, 0x060996E4u);
        GCALL_ARGS(c, game::F_06061B94, 0x060996EAu, c->r[0]);
    }
    for (uint32_t s : {10u, 9u, 8u, 7u}) cmd(c, s, 5);
    next_state(c, 1);
    goto scene2;

    // Step 1: the slot-7 actor near X 768: the camera further left, the commands, line 1.
s1_s1:
    if ((int32_t)rd32(actor_in(c, 7) + act::X) > 0x03000000) goto scene2;
    wr32(c->r[14] + ANCHOR, rd32(c->r[14] + ANCHOR) - 0x00800000u);
    for (uint32_t s : {10u, 9u, 8u, 7u}) cmd(c, s, 1);
    for (uint32_t s : {13u, 12u, 11u}) cmd(c, s, 6);
    for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 4);
    GCALL_ARGS(c, game::F_06064B84, 0x0609972Eu, 1u);
    wr32(c->r[14] + TIMER, 112);
    next_state(c, 2);
    GCALL_ARGS(c, game::F_06062428, 0x0609973Eu, 0x00040004u);
    if (c->r[0] != 0) {
        wr32(actor_in(c, 11) + act::X, 0x00800000u);
        wr32(actor_in(c, 12) + act::X, 0x00A00000u);
        wr32(actor_in(c, 13) + act::X, 0x00600000u);
    }
    goto scene2;

    // Step 2: once the queue is empty, the music fades out over 112 frames, then line 2.
s1_s2:
    GCALL(c, game::F_06064C34, 0x06099770u);
    c->t = sx16(c->r[0]) == 0;
s1_fade:
    if (!c->t) goto scene2;
    c->r[4] = shar(rd32(c->r[14] + TIMER), 4);
    GCALL_ARGS(c, k0::F_060086D4, 0x06099782u, c->r[4], c->r[4]);
    wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
    if (rd32(c->r[14] + TIMER) != 0) goto scene2;
    GCALL(c, k0::F_060089BA, 0x06099796u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609979Eu, 2u);
    cmd(c, 7, 9);
    next_state(c, 3);
    goto scene2;

    // Step 3: once the queue is empty, the slot-7 actor stands and track 7 starts muted.
s1_s3:
    GCALL(c, game::F_06064C34, 0x060997F2u);
s1_music:
    if (sx16(c->r[0]) != 0) goto scene2;
    set_local(c, actor_in(c, 7));
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099800u, local(c));
    wr8(local(c) + act::ACTION, 16);
    GCALL_ARGS(c, k0::F_060087F4, 0x06099810u, 7u, 15u, 0x44Cu);
    wr32(c->r[14] + TIMER, c->r[13]);
    cmd(c, 7, 7);
    next_state(c, 4);
    goto scene2;

    // Step 4: the music fades in, then once slot 7 has finished the scene ends with sub-task 49 for it.
s1_s4:
    if ((int32_t)rd32(c->r[14] + TIMER) < 112) {
        c->r[4] = shar(rd32(c->r[14] + TIMER), 4);
        GCALL_ARGS(c, k0::F_060086D4, 0x0609983Cu, c->r[4], c->r[4]);
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) + 1);
        goto scene2;
    }
    if (rds8(c->r[14] + CMD + 7) != 1) goto scene2;
    GCALL_ARGS(c, game::F_060625CC, 0x06099852u, c->r[14]);
    wr8(k0::STORY_EVENT, c->r[13]);
    wr8(k0::STORY_WAVES, 0xFF);
    set_local(c, actor_in(c, 7));
    c->r[0] = local(c);
    c->r[5] = 49;
    c->r[4] = c->r[0];
    GCALL(c, game::F_06061C5E, 0x06099868u);
s1_end:
    wr8(local(c) + act::PANEL, c->r[13]);
    wr8(local(c) + act::BOX_MASK, c->r[13]);
    wr8(local(c) + act::SIDE, 0xFF);
    wr8(local(c) + act::SAVED_SIDE, 0xFF);
    wr8(local(c) + act::BOUNDS_OFF, c->r[8]);
    next_state(c, 5);

    // Scene 2: the commands of slots 0 to 5 and 7, then the script.
scene2:
    if (rds8(k0::STORY_EVENT) != 2) goto scene3;
    GSLOT_STEP(c, st062::F_06099C3C, 0u, (c)->r[14], 0u, 0x060998A2u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9]), (c)->r[14], 1u, 0x060998AEu);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 4), (c)->r[14], 2u, 0x060998BAu);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 8), (c)->r[14], 3u, 0x060998C6u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 12), (c)->r[14], 4u, 0x060998D2u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 16), (c)->r[14], 5u, 0x060998DEu);
    GSLOT_STEP(c, st062::F_06099C3C, 7u, (c)->r[14], c->r[11], 0x060998E8u);
    v = rds8(c->r[14] + STATE);
    if (v == 0) {
        // Step 0: slot 7's sub-task freed, commands 8 for slots 0 to 2, line 3, the camera on slot 7.
        GCALL(c, game::F_060624B0, 0x060998F6u);
        if (c->r[0] != 0) goto scene3;
        set_local(c, actor_in(c, 7));
        GCALL_ARGS(c, k0::F_060093FA, 0x06099906u, rd32(SLOT7_SUBTASK));
        for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 8);
        GCALL_ARGS(c, game::F_06064B84, 0x06099918u, 3u);
        wr32(LIMIT_R, 0x70000000u);
        wr32(c->r[14] + ANCHOR, rd32(local(c) + act::X) + 0xFFA00000u);
        wr32(c->r[14] + WIDTH_TARGET, c->r[13]);
        next_state(c, 1);
    } else if (v == 1) {
        // Step 1: the window there, nothing busy, the queue empty: slot 7 joins the party's side.
        if (rd32(c->r[14] + ANCHOR) != rd32(c->r[14] + CENTRE)) goto scene3;
        GCALL(c, game::F_060624B0, 0x06099952u);
        if (c->r[0] != 0) goto scene3;
        GCALL(c, game::F_06064C34, 0x0609995Cu);
        if ((c->r[0] & 0xFFFFu) != 0) goto scene3;
        GCALL_ARGS(c, game::F_060625CC, 0x06099966u, c->r[14]);
        set_local(c, actor_in(c, 7));
        wr8(local(c) + act::CAMERA_MARK, c->r[8]);
        wr8(local(c) + act::LIMITS, c->r[13]);
        wr8(local(c) + act::BOUNDS_OFF, c->r[13]);
        wr8(local(c) + act::SIDE, rds8(game::SIDE_TABLE + 1));
        wr8(local(c) + act::SAVED_SIDE, rds8(game::SIDE_TABLE + 1));
        wr8(local(c) + act::BOX_MASK, 0xFF);
        GCALL_ARGS(c, game::F_06061B94, 0x0609999Au, local(c));
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
        GCALL_ARGS(c, game::F_06061C5E, 0x060999AAu, local(c), 37u);
        wr8(k0::STORY_EVENT, c->r[13]);
        wr8(k0::STORY_WAVES, 0xFF);
        next_state(c, 2);
    }

    // Scene 3: the commands of slots 0 to 5 and 7, then the script (slot 7's result in R4).
scene3:
    if (rds8(k0::STORY_EVENT) != 3) goto exit;
    GSLOT_STEP(c, st062::F_06099C3C, 0u, (c)->r[14], 0u, 0x06099A00u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9]), (c)->r[14], 1u, 0x06099A0Cu);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 4), (c)->r[14], 2u, 0x06099A18u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 8), (c)->r[14], 3u, 0x06099A24u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 12), (c)->r[14], 4u, 0x06099A30u);
    GSLOT_STEP(c, st062::F_06099C3C, rd32(c->r[9] + 16), (c)->r[14], 5u, 0x06099A3Cu);
    GSLOT_STEP(c, st062::F_06099C3C, 7u, (c)->r[14], c->r[11], 0x06099A48u);
scene3_step:
    c->r[4] = c->r[0];
    switch (rds8(c->r[14] + STATE)) {
    case 0: goto s3_s0;
    case 1: goto s3_s1;
    case 2: goto s3_s2;
    case 3: goto s3_s3;
    case 4: goto s3_s4;
    case 5: goto s3_s5;
    case 6: goto s3_s6;
    default: goto exit;
    }

    // Step 0: nothing busy and slot 7 standing: the limits open, the camera on slot 7, commands 8.
s3_s0:
    GCALL(c, game::F_060624B0, 0x06099ACEu);
    if (c->r[0] != 0) goto exit;
    if (rd8(actor_in(c, 7) + act::ACTION) != 16) goto exit;
    wr32(LIMIT_L, c->r[13]);
    wr32(LIMIT_R, 0x70000000u);
    wr32(c->r[14] + ANCHOR, rd32(actor_in(c, 7) + act::X));
    c->r[0] = 8;
    c->r[4] = c->r[14] + CMD;
    c->r[3] = c->r[4] + leader();
s3_cmds:
    wr8(c->r[4] + 7, c->r[0]);
    wr8(c->r[4] + 2, c->r[0]);
    wr8(c->r[4] + 1, c->r[0]);
    wr8(c->r[3], c->r[0]);
    wr8(c->r[4], c->r[0]);
    GCALL_ARGS(c, game::F_06064B84, 0x06099B02u, 4u);
    next_state(c, c->r[8]);
    goto exit;

    // Step 1: once the queue is empty, the leader back in its slot when missing.
s3_s1:
    GCALL(c, game::F_06064C34, 0x06099B10u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    if (actor_in(c, leader()) == 0) {
        request(c, 30, 2);
        GSPAWN(c, 1u, leader(), rd32(EDGE_L) + 0xFE800000u, 0x00600000u, 0x06099B36u);
    }
    next_state(c, 2);
    goto exit;

    // Step 2: nothing busy: the leader's X kept, command 2 for slot 7, commands 10 for the party.
s3_s2:
    GCALL(c, game::F_060624B0, 0x06099B48u);
    c->t = c->r[0] == 0;
s3_near:
    if (!c->t) goto exit;
    wr32(c->r[14] + LEADER_X, rd32(actor_in(c, leader()) + act::X));
    cmd(c, 7, 2);
    cmd(c, 2, 10);
    cmd(c, 1, 10);
    cmd(c, leader(), 10);
    next_state(c, 3);
    goto exit;

    // Step 3: once the queue is empty: command 12 for slot 7 and the fade's 112 frames.
s3_s3:
    GCALL(c, game::F_06064C34, 0x06099B7Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr32(c->r[14] + LEADER_X, c->r[13]);
    cmd(c, 7, 12);
    wr32(c->r[14] + TIMER, 112);
    next_state(c, 4);
    goto exit;

    // Step 4: the music fades out on the frames slot 7's command reports a negative result.
s3_s4:
    if ((int32_t)c->r[4] >= 0) goto exit;
    c->r[13] = shar(rd32(c->r[14] + TIMER), 4);
    GCALL_ARGS(c, k0::F_060086D4, 0x06099BA6u, c->r[13], c->r[13]);
    v = rd32(c->r[14] + TIMER);
    wr32(c->r[14] + TIMER, v - 1);
    if (v != 1) goto exit;
    cmd(c, 2, 11);
    cmd(c, 1, 11);
    cmd(c, leader(), 11);
    next_state(c, 5);
    goto exit;

    // Step 5: track 6 on repeat at the step's first frame, then 48 frames of an empty queue: line 6.
s3_s5:
    if (rd32(c->r[14] + TIMER) != 0) goto s3_s5_count;
s3_track:
    GCALL_ARGS(c, k0::F_06008714, 0x06099BD2u, 6u, 15u);
    wr32(c->r[14] + TIMER, 48);
s3_s5_count:
    GCALL(c, game::F_06064C34, 0x06099BDEu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    v = rd32(c->r[14] + TIMER);
    wr32(c->r[14] + TIMER, v - 1);
    if (v != 1) goto exit;
    GCALL_ARGS(c, game::F_06064BD6, 0x06099BF4u, 6u, 24u);
    wr32(c->r[14] + TIMER, 32);
    next_state(c, 6);
    goto exit;

    // Step 6: 32 frames with no line open: the stage's end bytes.
s3_s6:
    GCALL(c, game::F_06064C3E, 0x06099C06u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    v = rd32(c->r[14] + TIMER);
    wr32(c->r[14] + TIMER, v - 1);
    if (v != 1) goto exit;
    if (rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_E0, c->r[8]);
    wr8(k0::STORY_END, 0xFF);
    next_state(c, 7);

exit:
    c->r[15] += 4;
    pop_saves(c, st062::SAVES_06099488);
    RTS(c);
}
