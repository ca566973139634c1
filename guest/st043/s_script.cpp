// The event-script step: one frame of the scripted command of one actor slot. The stage event hook
// writes a command and its argument for the slot into the event record; this runs a frame of it by the
// module's command table (commands 2 to 24: stand, wait for an animation, face a point, be placed, jump
// into line and speak, run off, drop in, fire a volley, walk into line, speak, leave) and hands back the
// slot's command byte after it (-1 for an empty slot).
//
// Frame: R14 to R8, PR and MACL pushed, three words of locals below them: the selector (+0), the event
// camera's target at entry (+4) and the actor table (+8). R14 = the actor, R13 = the event record,
// R12 = the slot, R11 = the command byte's address, R10 = the message queue's adder, R9 = the
// argument's address, R8 = the actor's action at entry.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TARGET = 56;  // the event record's camera target
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t CAM_X = game::CAMERA + cam::X;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// The command's code, by its displacement from the table's base.
enum : int16_t {
    STAND_UP = 50,
    WAIT_POSE = 90,
    STAND = 154,
    FACE = 172,
    FACE_DONE = 192,
    PLACE = 214,
    JUMP_IN = 328,
    RUN_OFF = 452,
    DROP_IN = 556,
    LEAVE_RIGHT = 602,
    PRESS = 640,
    LAND = 670,
    LEAP = 716,
    VOLLEY = 848,
    BESIDE_BOSS = 1034,
    WALK_BACK = 1200,
    JUMP_OFF = 1234,
    FALL_IN = 1292,
    SPEAK = 1340,
    TO_MARK = 1534,
    GREET = 1620,
    IDLE = 1694,
    LEAVE_LATER = 1698,
};

uint32_t arg(sh2_ctx *c) {
    return rd32(c->r[9]);
}
void set_arg(sh2_ctx *c, uint32_t v) {
    wr32(c->r[9], v);
}
void command(sh2_ctx *c, uint32_t v) {
    wr8(c->r[11], v);
}
uint32_t selector(sh2_ctx *c) {
    return rd32(c->r[15]);
}
uint32_t target_at_entry(sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}
uint32_t action(sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}

// Entries: the head, and the dialogue's last test with T = the queue found empty.
enum script_entry : uint32_t {
    // 0609A1DC: R4 = the actor slot, R5 = the event record, R6 = the selector; R0 = the slot's command
    // after one frame of it, or -1 for an empty slot.
    S_START = 0x0609A1DCu,
    // 0609A860: the dialogue's last test (T = the queue found empty: else message 15), then the result.
    S_LAST_MESSAGE = 0x0609A860u,
};

}  // namespace

SH2_INNER(st043_script_step, 0x0609A1DCu, 0x0609A860u)
void st043_script_step(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    uint32_t x = 0, z = 0, w = 0;
    if (e == S_LAST_MESSAGE) {
        c->r[11] = c->r[13] + 12 + c->r[12];
        goto last_message;
    }
    push_saves(c, st043::SAVES_0609A1DC);
    c->r[15] -= 12;
    wr32(c->r[15], c->r[6]);
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    wr32(c->r[15] + 4, rd32(c->r[13] + TARGET));
    wr32(c->r[15] + 8, k0::STORY_ACTORS);
    c->r[14] = rd32(rd32(c->r[15] + 8) + 4 * c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto end;
    }
    c->r[10] = game::F_06064B84;
    c->r[11] = c->r[13] + 12 + c->r[12];
    c->r[9] = c->r[13] + 80 + 4 * c->r[12];
    c->r[8] = action(c);
    c->r[0] = rds8(c->r[11]) - 2;
    if (c->r[0] >= 23) goto result;
    d = (int16_t)rds16(st043::COMMANDS + 2 * c->r[0]);
    switch (d) {
    case STAND_UP: goto stand_up;
    case WAIT_POSE: goto wait_pose;
    case STAND: goto stand;
    case FACE: goto face;
    case FACE_DONE: goto face_done;
    case PLACE: goto place;
    case JUMP_IN: goto jump_in;
    case RUN_OFF: goto run_off;
    case DROP_IN: goto drop_in;
    case LEAVE_RIGHT: goto leave_right;
    case PRESS: goto press;
    case LAND: goto land;
    case LEAP: goto leap;
    case VOLLEY: goto volley;
    case BESIDE_BOSS: goto beside_boss;
    case WALK_BACK: goto walk_back;
    case JUMP_OFF: goto jump_off;
    case FALL_IN: goto fall_in;
    case SPEAK: goto speak;
    case TO_MARK: goto to_mark;
    case GREET: goto greet;
    case IDLE: goto idle;
    case LEAVE_LATER: goto leave_later;
    default: GJUMP(c, st043::COMMAND_BASE + (uint32_t)(int32_t)d);
    }

    // Up from action 1: standing again, motion mode 2.
stand_up:
    if (action(c) != 1) goto result;
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A2AAu, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609A2B0u, c->r[14]);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + 285, 0);
    command(c, 1);
    goto result;

    // Into action 4, then command 4 once its last frame is nearly done.
wait_pose:
    if (action(c) != 4) {
        GCALL_ARGS(c, game::F_060627F0, 0x0609A2D6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A2DCu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 4);
        goto result;
    }
    if ((int32_t)(rds16(c->r[14] + act::FRAME_TIMER) + 2) >= (int32_t)rd8(c->r[14] + act::FRAME_LEN) &&
        rds8(c->r[14] + act::LAST_FRAME) != 0)
        command(c, 4);
    goto result;

    // Standing: action 1.
stand:
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A30Cu, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609A312u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    command(c, 1);
    goto result;

    // Face the argument's X once standing.
face:
    if (action(c) != 16) goto result;
    GCALL_ARGS(c, game::F_06062810, 0x0609A326u, c->r[14], arg(c));
    command(c, 1);
    goto result;

    // Face the argument's X (when there is one), the slot-4 command done.
face_done:
    if (arg(c) != 0) GCALL_ARGS(c, game::F_06062810, 0x0609A336u, c->r[14], arg(c));
    GCALL_ARGS(c, game::F_0606285C, 0x0609A33Eu, c->r[14], 4u);
    command(c, 1);
    goto result;

    // Placed at the slot's X; the companion of slot 6 with it for selector 3.
place:
    command(c, 1);
    switch (c->r[12]) {
    case 9: x = 0x01A00000u; break;
    case 10: x = 0x01D00000u; break;
    case 11: x = 0x01700000u; break;
    default: x = 0x01400000u; break;
    }
    wr8(c->r[14] + act::LIMITS, 0);
    wr32(c->r[14] + act::X, x);
    if (selector(c) == 3) {
        c->r[3] = rd32(rd32(c->r[15] + 8) + 4 * 6);
        if (c->r[3] != 0) {
            wr32(c->r[3] + act::X, x);
            wr8(c->r[3] + act::LIMITS, 0);
        }
    }
    goto result;

    // After the argument's frames, a jump to the slot's place behind the camera X; messages 2 to 6.
jump_in:
    set_arg(c, arg(c) - 1);
    if (arg(c) != 0) goto result;
    switch (c->r[12]) {
    case 0: x = 0x00A00000u; break;
    case 1: x = 0x00200000u; break;
    case 2: x = 0x00500000u; break;
    default: x = 0; break;
    }
    GCALL_ARGS(c, game::F_06062876, 0x0609A3F8u, c->r[14], rd32(CAM_X) - x, rd32(c->r[14] + act::DEPTH), 0u);
    command(c, 1);
    if (selector(c) - 1 < 5) GCALL_ARGS(c, c->r[10], 0x0609A42Au, selector(c) + 1);
    goto result;

    // Run off to the right at 3.0 until 96.0 past the right edge.
run_off:
    if (action(c) != 65) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A43Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 65);
        wr32(c->r[14] + act::VX, 0x00030000u);
        wr8(c->r[14] + act::MOTION, 1);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + 0x00600000u)) goto result;
    GCALL_ARGS(c, game::F_060627F0, 0x0609A48Au, c->r[14]);
    wr32(c->r[14] + act::X, 0);
    command(c, 1);
    goto result;

    // Dropped in past the right edge with reaction 14 of the argument's strength.
drop_in:
    wr32(c->r[14] + act::X, rd32(EDGE_R) + 0x00800000u);
    wr16(c->r[14] + act::POINTS, 0xFFFF);
    wr8(c->r[14] + act::REACTION, 14);
    wr8(c->r[14] + act::STRENGTH, arg(c));
    command(c, 1);
    goto result;

    // Gone 96.0 past the right edge: the actor ends itself.
leave_right:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + 0x00600000u)) goto result;
    wr16(c->r[14] + act::STATE, 2);
    command(c, 25);
    goto result;

    // Standing: the button 0x1000 held, command 13.
press:
    if (action(c) != 16) goto result;
    wr16(c->r[14] + act::HELD, 0x1000);
    command(c, 13);
    goto result;

    // Falling again: stopped, 32 frames, command 14.
land:
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) <= 0) goto result;
    GCALL_ARGS(c, game::F_060627F0, 0x0609A51Cu, c->r[14]);
    wr8(c->r[14] + act::MOTION, 0);
    set_arg(c, 32);
    command(c, 14);
    goto result;

    // After the argument's frames, a leap to 64.0 before slot 8's actor, action 220, command 15.
leap:
    set_arg(c, arg(c) - 1);
    if (arg(c) != 0) goto result;
    c->r[3] = rd32(rd32(c->r[15] + 8) + 4 * 8);
    GCALL_ARGS(c, game::F_06062876, 0x0609A568u, c->r[14], rd32(c->r[3] + act::X) + 0xFFC00000u,
               rd32(c->r[3] + act::DEPTH), 0u);
    set_arg(c, c->r[0]);
    wr8(c->r[14] + act::MOTION, 0);
    wr32(c->r[14] + act::AHEIGHT, 0);
    wr32(c->r[14] + act::VHEIGHT, 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A5A6u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 220);
    command(c, 15);
    goto result;

    // The volley: the camera kept within 80.0 behind, a shot every other frame, then the fall.
volley:
    if ((int32_t)target_at_entry(c) < (int32_t)(rd32(c->r[14] + act::X) + 0xFFB00000u))
        wr32(c->r[13] + TARGET, rd32(c->r[14] + act::X) + 0xFFB00000u);
    if (arg(c) & 1) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609A5E6u, 22u);
        x = rd8(c->r[14] + act::FACING);
        w = rds16(c->r[14] + act::SCALE);
        wr32(DESC + 4, rd32(c->r[14] + act::X) - (((2 * x - 1) * w) << 11));
        wr32(DESC + 8, rd32(c->r[14] + act::HEIGHT) - w * 0x3400u);
        wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
        wr32(DESC + 16, 0x00010000u);
        wr32(DESC + 20, 0x00010000u);
        wr32(DESC + 24, 0x00010000u);
        wr16(DESC + 42, w);
        wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        wr16(DESC + 50, 0x1840);
        wr8(DESC + 52, 66);
        wr8(DESC + 54, 0);
        wr8(DESC + 55, x);
        GCALL_ARGS(c, game::F_060787A4, 0x0609A65Cu, DESC);
    }
    set_arg(c, arg(c) - 1);
    if (arg(c) != 0) goto result;
    GCALL_ARGS(c, game::F_0606AD8C, 0x0609A66Au, c->r[14]);
    wr8(c->r[14] + act::FACING, 1);
    command(c, 1);
    goto result;

    // Walk to the slot's place beside the boss (slot 7), then command 5 to the right camera limit.
beside_boss:
    c->r[3] = rd32(rd32(c->r[15] + 8) + 4 * 7);
    switch (c->r[12]) {
    case 0: x = 0x00E00000u, z = 0; break;
    case 1: x = 0x00800000u, z = 0; break;
    case 2: x = 0x00600000u, z = 0x00600000u; break;
    default: x = 0x00400000u, z = 0x00C00000u; break;
    }
    GCALL_ARGS(c, game::F_06062970, 0x0609A6FAu, c->r[14], rd32(c->r[3] + act::X) - x, z);
    if (c->r[0] != 0) goto result;
    set_arg(c, rd32(LIMIT_R));
    command(c, 5);
    goto result;

    // Wait out the argument's frames, then walk 512.0 back every frame.
walk_back:
    if (arg(c) != 0) {
        set_arg(c, arg(c) - 1);
        goto result;
    }
    GCALL_ARGS(c, game::F_06062970, 0x0609A738u, c->r[14], rd32(c->r[14] + act::X) + 0xFE000000u,
               rd32(c->r[14] + act::DEPTH));
    goto result;

    // A jump 512.0 on; its frames less 8 as the argument of command 24.
jump_off:
    GCALL_ARGS(c, game::F_06062876, 0x0609A768u, c->r[14], rd32(c->r[14] + act::X) + 0x02000000u,
               rd32(c->r[14] + act::DEPTH), 0u);
    set_arg(c, c->r[0] - 8);
    command(c, 24);
    goto result;

    // Fall in from high above at the argument's X, facing the camera target, with a companion task.
fall_in:
    wr32(c->r[14] + act::X, arg(c));
    wr32(c->r[14] + act::HEIGHT, 0xFE000000u);
    GCALL_ARGS(c, game::F_06062810, 0x0609A788u, c->r[14], rd32(c->r[13] + TARGET));
    GCALL_ARGS(c, game::F_060627F0, 0x0609A78Eu, c->r[14]);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_06061B94, 0x0609A79Au, c->r[14]);
    command(c, 1);
    goto result;

    // Messages 12 and 13 and the selector's, then 15 while the queue is not empty.
speak:
    command(c, 1);
    GCALL(c, game::F_06064C34, 0x0609A7B4u);
    if ((c->r[0] & 0xFFFFu) != 0 || (int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) goto result;
    GCALL_ARGS(c, c->r[10], 0x0609A7CAu, 12u);
    GCALL_ARGS(c, c->r[10], 0x0609A7D2u, 13u);
    switch (selector(c)) {
    case 1:
        if (c->r[12] == 1) {
            if ((int32_t)rds8(k0::STORY_PARTY + 2) >= 0) GCALL_ARGS(c, game::F_06064BAA, 0x0609A7F0u, 0u);
        } else if (c->r[12] == 2) {
            if ((int32_t)rds8(k0::STORY_PARTY + 1) >= 0) GCALL_ARGS(c, game::F_06064BAA, 0x0609A808u, 0u);
        }
        break;
    case 2: GCALL_ARGS(c, c->r[10], 0x0609A820u, 14u); break;
    case 3: GCALL_ARGS(c, c->r[10], 0x0609A82Cu, 21u); break;
    case 4: GCALL_ARGS(c, c->r[10], 0x0609A838u, 22u); break;
    case 5: GCALL_ARGS(c, c->r[10], 0x0609A844u, 23u); break;
    default: break;
    }
    GCALL(c, game::F_06064C34, 0x0609A858u);
    c->t = (c->r[0] & 0xFFFFu) == 0;
last_message:
    if (!c->t) GCALL_ARGS(c, c->r[10], 0x0609A868u, 15u);
    goto result;

    // Walk to the slot's place from the camera target at entry, then command 5 to the target.
to_mark:
    switch (c->r[12]) {
    case 0: c->r[5] = target_at_entry(c) + 0x00800000u, c->r[6] = 0; break;
    case 1: c->r[5] = target_at_entry(c) + 0x00400000u, c->r[6] = 0; break;
    case 2: c->r[5] = target_at_entry(c) + 0x00400000u, c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = target_at_entry(c) + 0x00400000u, c->r[6] = 0x00C00000u; break;
    default: c->r[5] = arg(c), c->r[6] = c->r[8]; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x0609A8AEu);
    if (c->r[0] != 0) goto result;
    set_arg(c, rd32(c->r[13] + TARGET));
    command(c, 5);
    goto result;

    // A greeting: messages 16 to 20 by the selector while the slot is in play and the queue empty.
greet:
    command(c, 1);
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) goto result;
    GCALL(c, game::F_06064C34, 0x0609A8D8u);
    if ((c->r[0] & 0xFFFFu) != 0 || selector(c) - 1 >= 5) goto result;
    GCALL_ARGS(c, c->r[10], 0x0609A904u, 15 + selector(c));
    goto result;

idle:
    command(c, 1);
    goto result;

    // After the argument's frames the actor ends itself.
leave_later:
    set_arg(c, arg(c) - 1);
    if (arg(c) != 0) goto result;
    wr16(c->r[14] + act::STATE, 2);
    command(c, 25);

result:
    c->r[0] = rds8(c->r[11]);
end:
    c->r[15] += 12;
    pop_saves(c, st043::SAVES_0609A1DC);
    RTS(c);
}
