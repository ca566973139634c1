// The scene slot command step: one step of the command that a scene keeps for one actor-table slot in
// its record (a signed command byte at +12 + n and a counter at +80 + 4n), run on that slot's actor.
// The command either stays (the step runs again next frame), hands over to the next command of its
// chain, or stores 1 (finished, what the scenes wait for); the step returns the byte as it stands.
//
// Frame: R8 and PR pushed, then 36 bytes of locals: +32 the slot, +28 the scene record, +24 the
// participant number, +20 the actor, +16 a second actor, +8 and +4 a walk target's X and depth. The
// commands read what they need from the frame, so every case starts from the frame alone.
//
// The commands reached through the table are cases of this routine (no rows of their own); a table
// value that is none of the cases written here continues at its guest address.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, SCENE_X = 56,
                   COUNTER = 80;  // scene record: command bytes, reference X, counters
constexpr uint32_t L_COUNT = 0, L_DEPTH = 4, L_X = 8, L_CHILD = 12, L_OTHER = 16, L_ACTOR = 20, L_WHO = 24,
                   L_RECORD = 28, L_SLOT = 32;
constexpr uint32_t LOCALS = 36;
constexpr uint32_t SLOT6 = k0::STORY_ACTORS + 4 * 6, SLOT7 = k0::STORY_ACTORS + 4 * 7,
                   SLOT8 = k0::STORY_ACTORS + 4 * 8, SLOT13 = k0::STORY_ACTORS + 4 * 13;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

// Table values of the commands written here (the case of command c is SLOT_BASE + value).
enum command_value : uint32_t {
    V_FACE = 116,             // 2
    V_STAND_UP = 166,         // 3
    V_PLACE = 204,            // 4
    V_PLACE_TASK = 394,       // 5
    V_FORM_WAIT = 642,        // 6
    V_FORM = 814,             // 7
    V_WALK_OUT = 1130,        // 8
    V_TURN_LATER = 1226,      // 9
    V_WALK_RIGHT = 1288,      // 10
    V_WALK_IN = 1442,         // 11
    V_PLACE_SIDE = 1494,      // 12
    V_LEAVE_LEFT = 1540,      // 13
    V_RIDE = 1712,            // 14
    V_RUN_UP = 1974,          // 15
    V_BACK_OFF = 2342,        // 16
    V_BURSTS = 2522,          // 17
    V_COLOURS = 2662,         // 18
    V_PART_MASK = 2720,       // 19
    V_RELEASE = 2766,         // 20
    V_HOLD_POSE = 3034,       // 21
    V_LINES = 3106,           // 22
    V_HOLD_RUN = 3326,        // 23
    V_TWO_PHASES = 3480,      // 24
    V_GROWING = 3630,         // 25
    V_FACE_LEADER = 3898,     // 26
    V_REPORT = 3950,          // 27
    V_EFFECT = 4142,          // 28
    V_EFFECT_BURSTS = 4334,   // 29
    V_DRAW_ORDER = 4396,      // 30
    V_RISE = 4554,            // 31
    V_STAND_AT_X = 4770,      // 32
    V_ACTION_DONE = 4878,     // 33
    V_ACTION_THEN = 4916,     // 34
    V_ACTION_END = 4954,      // 35
    V_DROP_IN = 5000,         // 36
    V_LAND = 5068,            // 37
    V_STRETCH_5 = 5174,       // 38
    V_LATER_7 = 5248,         // 39
    V_BESIDE = 5300,          // 40
    V_STRETCH_11 = 5410,      // 41
    V_PLAY_12 = 5506,         // 42
    V_RELEASE_THREE = 5598,   // 43
    V_SIGNAL_8 = 5738,        // 44
    V_APPEAR = 5802,          // 45
    V_POSE_HAND_OVER = 6234,  // 46
    V_RISE_FLOOR = 6360,      // 47
    V_PAD_LATER = 6582,       // 48
    V_RUN_OFF = 6698,         // 49
    V_POSE_BURSTS = 6854,     // 50
    V_BEHIND_LEADER = 7010,   // 51
    V_RETREAT = 7170,         // 52
    V_KNOCK_DOWN = 7294,      // 53
    V_LATER_88 = 7330,        // 54
    V_EXPIRE = 7386,          // 55
    V_HOLD = 7424,            // 56: the exit itself
};
constexpr uint32_t at(uint32_t value, uint32_t n) {
    return st112::SLOT_BASE + value + n;  // a return point n bytes into a command
}
static_assert(at(V_FACE, 0) == 0x0609CB42u && at(V_LEAVE_LEFT, 0) == 0x0609D0D2u);
static_assert(at(V_HOLD, 0) == st112::F_0609E7CE);

enum step_entry : uint32_t {
    E_HEAD = 0x0609CA50u,
    E_SLOT10_DEPTH = 0x0609CCB0u,
    E_FORM_WAIT_ON = 0x0609CDD6u,
    E_FORM_SLOT7 = 0x0609CE74u,
    E_WALK_IN_THERE = 0x0609D088u,
    E_RIDE_STEP = 0x0609D1E8u,
    E_RIDE_DONE = 0x0609D24Cu,
    E_RUN_UP_CHILD = 0x0609D2FAu,
    E_BURSTS_FEWER = 0x0609D4C8u,
    E_HOLD_STEP = 0x0609D6D2u,
    E_LINES_OUT = 0x0609D718u,
    E_SECOND_PHASE = 0x0609D8A0u,
    E_REPORT_DONE = 0x0609DAD0u,
    E_RISE_TEST = 0x0609DD10u,
    E_LAND_BRAKE = 0x0609DEA8u,
    E_BESIDE_SIDE = 0x0609DF96u,
    E_BESIDE_HEIGHT = 0x0609DFD6u,
    E_RELEASE_COUNT = 0x0609E0E8u,
    E_HAND_OVER = 0x0609E36Eu,
    E_RISE_FLOOR = 0x0609E3AEu,
    E_STORE = 0x0609E7CCu,
    E_EXIT = 0x0609E7CEu,
};

uint32_t frame(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
uint32_t actor(sh2_ctx *c) {
    return frame(c, L_ACTOR);
}
uint32_t record(sh2_ctx *c) {
    return frame(c, L_RECORD);
}
uint32_t slot(sh2_ctx *c) {
    return frame(c, L_SLOT);
}
uint32_t cmd_at(sh2_ctx *c) {
    return record(c) + CMD + slot(c);
}
uint32_t counter_at(sh2_ctx *c) {
    return record(c) + COUNTER + 4 * slot(c);
}
uint32_t scene_x(sh2_ctx *c) {
    return rd32(record(c) + SCENE_X);
}
void place(uint32_t a, uint32_t x, uint32_t depth) {
    wr32(a + act::X, x);
    wr32(a + act::DEPTH, depth);
}

// The child task that commands 15 and 20 release at actor a.
void child_fields(uint32_t a, uint32_t o) {
    wr16(o + obj::COLOUR, 80);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, 0);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH) - 1u);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + 176, 0);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SIDE));
    wr32(o + obj::PARENT, a);
    wr16(o + act::MODE_TIMER, 48);
}

// Command 4's placements: slot, X from the scene X (or absolute), depth.
struct placement {
    uint32_t slot, dx, depth;
};
constexpr placement PLACE_4[] = {
    {10, 0x1400000u, 0xC00000u}, {11, 0x1400000u, 0x600000u}, {12, 0x1400000u, 0}};
// Command 5's absolute placements of slots 11 to 13 (9 and 10 are written out).
constexpr placement PLACE_5[] = {{11, 0x4800000u, 0x300000u}, {12, 0x4A00000u, 0}, {13, 0x4C00000u, 0}};
// The formation walks' targets: slot, X offset from the scene X, depth.
constexpr placement FORM_6[] = {{10, 0x300000u, 0xC00000u}, {11, 0x700000u, 0x600000u}, {12, 0x300000u, 0}};
// Command 51's targets behind slot 0's actor: slot, X offset from its X, depth.
constexpr placement BEHIND_0[] = {{1, 0x300000u, 0}, {2, 0x300000u, 0x600000u}, {3, 0x700000u, 0x600000u}};
constexpr placement FORM_7[] = {{0, 0u - 0xA00000u, 0},
                                {1, 0u - 0x600000u, 0},
                                {2, 0u - 0x600000u, 0x600000u},
                                {3, 0u - 0x200000u, 0x600000u},
                                {10, 0x300000u, 0xC00000u},
                                {11, 0x100000u, 0x600000u},
                                {12, 0x700000u, 0}};

}  // namespace

// 0609CA50: the step, R4 = the slot (0..23), R5 = the scene record, R6 = the participant number (0, 1 to
// 5, or 255); R0 = the slot's command byte afterwards (sign-extended), -1 for an empty slot.
// 0609CCB0: command 5 at slot 10's depth store (R2 = the actor). 0609CDD6: command 6 while the walk is
// on its way. 0609CE74: command 7 for slot 7 (R1 = the scene X, R2 = its X offset). 0609D088: command 11
// on arrival (R2 = the scene record). 0609E7CC: the command byte R2 = R0, then the exit. 0609E7CE: the
// exit: R0 = the command byte read again, the frame released.
SH2_INNER(st112_slot_step, st112::F_0609CA50, st112::F_0609CCB0, st112::F_0609CDD6, st112::F_0609CE74,
          st112::F_0609D088, st112::F_0609D1E8, st112::F_0609D24C, st112::F_0609D2FA, st112::F_0609D4C8,
          st112::F_0609D6D2, st112::F_0609D718, st112::F_0609D8A0, st112::F_0609DAD0, st112::F_0609DD10,
          st112::F_0609DEA8, st112::F_0609DF96, st112::F_0609DFD6, st112::F_0609E0E8, st112::F_0609E36E,
          st112::F_0609E3AE, st112::F_0609E7CC, st112::F_0609E7CE)
void st112_slot_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_HEAD: break;
    case E_SLOT10_DEPTH: goto slot10_depth;
    case E_FORM_WAIT_ON: goto exit;
    case E_FORM_SLOT7: goto form_slot7;
    case E_WALK_IN_THERE: goto walk_in_there;
    case E_RIDE_STEP: goto ride_step;
    case E_RIDE_DONE: goto ride_done;
    case E_RUN_UP_CHILD: goto run_up_child;
    case E_BURSTS_FEWER: goto bursts_fewer;
    case E_HOLD_STEP: goto hold_step;
    case E_LINES_OUT: goto exit;
    case E_SECOND_PHASE: goto second_phase;
    case E_REPORT_DONE: goto report_done;
    case E_RISE_TEST: goto rise_test;
    case E_LAND_BRAKE: goto land_brake;
    case E_BESIDE_SIDE: goto beside_side;
    case E_BESIDE_HEIGHT: goto beside_height;
    case E_RELEASE_COUNT: goto release_count;
    case E_HAND_OVER: goto hand_over;
    case E_RISE_FLOOR: goto rise_floor_test;
    case E_STORE: goto store;
    case E_EXIT: goto exit;
    }
    push_saves(c, st112::SAVES_0609CA50);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + L_SLOT, c->r[4]);
    wr32(c->r[15] + L_RECORD, c->r[5]);
    wr32(c->r[15] + L_WHO, c->r[6]);
    c->r[3] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    wr32(c->r[15] + L_ACTOR, c->r[3]);
    if (c->r[3] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        c->r[15] += LOCALS;
        pop_saves(c, st112::SAVES_0609CA50);
        RTS(c);
        return;
    }
    c->r[0] = rds8(c->r[5] + CMD + c->r[4]) - 2u;
    if (c->r[0] >= 55) goto exit;
    c->r[0] = (uint32_t)rds16(st112::SLOT_COMMANDS + 2 * c->r[0]);
    switch (c->r[0]) {
    case V_FACE: goto face;
    case V_STAND_UP: goto stand_up;
    case V_PLACE: goto place_4;
    case V_PLACE_TASK: goto place_5;
    case V_FORM_WAIT: goto form_wait;
    case V_FORM: goto form;
    case V_WALK_OUT: goto walk_out;
    case V_TURN_LATER: goto turn_later;
    case V_WALK_RIGHT: goto walk_right;
    case V_WALK_IN: goto walk_in;
    case V_PLACE_SIDE: goto place_side;
    case V_LEAVE_LEFT: goto leave_left;
    case V_RIDE: goto ride;
    case V_RUN_UP: goto run_up;
    case V_BACK_OFF: goto back_off;
    case V_BURSTS: goto bursts;
    case V_COLOURS: goto colours;
    case V_PART_MASK: goto part_mask;
    case V_RELEASE: goto release;
    case V_HOLD_POSE: goto hold;
    case V_LINES: goto lines;
    case V_HOLD_RUN: goto hold_run;
    case V_TWO_PHASES: goto two_phases;
    case V_GROWING: goto growing;
    case V_FACE_LEADER: goto face_leader;
    case V_REPORT: goto report;
    case V_EFFECT: goto effect;
    case V_EFFECT_BURSTS: goto effect_bursts;
    case V_DRAW_ORDER: goto draw_order;
    case V_RISE: goto rise;
    case V_STAND_AT_X: goto stand_at_x;
    case V_ACTION_DONE: goto action_done;
    case V_ACTION_THEN: goto action_then;
    case V_ACTION_END: goto action_end;
    case V_DROP_IN: goto drop_in;
    case V_LAND: goto land;
    case V_STRETCH_5: goto stretch_5;
    case V_LATER_7: goto later_7;
    case V_BESIDE: goto beside;
    case V_STRETCH_11: goto stretch_11;
    case V_PLAY_12: goto play_12;
    case V_RELEASE_THREE: goto release_three;
    case V_SIGNAL_8: goto signal_8;
    case V_APPEAR: goto appear;
    case V_POSE_HAND_OVER: goto pose_hand_over;
    case V_RISE_FLOOR: goto rise_floor;
    case V_PAD_LATER: goto pad_later;
    case V_RUN_OFF: goto run_off;
    case V_POSE_BURSTS: goto pose_bursts;
    case V_BEHIND_LEADER: goto behind_leader;
    case V_RETREAT: goto retreat;
    case V_KNOCK_DOWN: goto knock_down;
    case V_LATER_88: goto later_88;
    case V_EXPIRE: goto expire;
    case V_HOLD: goto exit;
    default: GJUMP(c, st112::SLOT_BASE + c->r[0]); return;
    }

face:  // 2: a standing actor turns toward X = the counter; done
    if (rd8(actor(c) + act::ACTION) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(V_FACE, 0x18), actor(c), rd32(counter_at(c)));
    goto done;

stand_up:  // 3: action 3 in motion mode 2; done
    GCALL_ARGS(c, game::F_0606C5F0, at(V_STAND_UP, 0x0A), actor(c));
    wr8(actor(c) + act::ACTION, 3);
    wr8(actor(c) + act::MOTION, 2);
    goto done;

place_4:  // 4: done at once, then slot 8 at the scene X or slots 10 to 12 to the right of it
    wr8(cmd_at(c), 1);
    if (slot(c) == 8) {
        place(actor(c), scene_x(c), 0);
        wr16(actor(c) + act::COLOUR, rd16(actor(c) + act::COLOUR) | 0x1000u);
        goto exit;
    }
    for (const placement &p : PLACE_4)
        if (slot(c) == p.slot) place(actor(c), scene_x(c) + p.dx, p.depth);
    goto exit;

place_5:  // 5: done at once, then slots 9 to 13 at their places, and the companion display task
    wr8(cmd_at(c), 1);
    switch (slot(c)) {
    case 9:
        GCALL_ARGS(c, game::F_0606C5F0, at(V_PLACE_TASK, 0x1A), actor(c));
        c->r[2] = actor(c);
        wr8(c->r[2] + act::ACTION, 1);
        wr16(c->r[2] + act::BASE_COLOUR, rd16(c->r[2] + act::BASE_COLOUR) + 16u);
        wr16(c->r[2] + act::COLOUR, rd16(c->r[2] + act::BASE_COLOUR));
        GCALL_ARGS(c, game::F_060620D0, at(V_PLACE_TASK, 0x3C), 29u, rds16(c->r[2] + act::COLOUR), 0u, 0u);
        place(actor(c), 0x4800000u, 0x600000u);
        break;
    case 10:
        c->r[2] = actor(c);
        wr32(c->r[2] + act::X, 0x4800000u);
    slot10_depth:
        wr32(c->r[2] + act::DEPTH, 0xC00000u);
        break;
    default:
        for (const placement &p : PLACE_5)
            if (slot(c) == p.slot) place(actor(c), p.dx, p.depth);
        break;
    }
    GCALL_ARGS(c, game::F_06061B94, at(V_PLACE_TASK, 0xB4), actor(c));
    goto exit;

form_wait:  // 6: once standing, the walk into formation of slots 10 to 12; then 2 toward the scene X
    if (rd32(counter_at(c)) == 0) {
        if (rd8(actor(c) + act::ACTION) != 16) goto exit;
        wr32(counter_at(c), 1);
    }
    for (const placement &p : FORM_6)
        if (slot(c) == p.slot) {
            wr32(c->r[15] + L_X, scene_x(c) + p.dx);
            wr32(c->r[15] + L_DEPTH, p.depth);
        }
    GCALL_ARGS(c, game::F_06062970, at(V_FORM_WAIT, 0x7A), actor(c), frame(c, L_X), frame(c, L_DEPTH));
    if (c->r[0] != 0) goto exit;
    goto formed;

form:  // 7: the walk into formation by slot; then 2 toward the scene X
    if (slot(c) == 7) {
        c->r[1] = scene_x(c);
        c->r[2] = 0x400000u;
    form_slot7:
        wr32(c->r[15] + L_X, c->r[1] + c->r[2]);
        wr32(c->r[15] + L_DEPTH, 0);
    } else if (slot(c) == 13) {
        // Slot 7's actor is read as the guest reads it, a zero entry included.
        wr32(c->r[15] + L_OTHER, rd32(SLOT7));
        wr32(c->r[15] + L_X, rd32(frame(c, L_OTHER) + act::X) + 0x400000u);
        wr32(c->r[15] + L_DEPTH, rd32(frame(c, L_OTHER) + act::DEPTH));
    } else {
        for (const placement &p : FORM_7)
            if (slot(c) == p.slot) {
                wr32(c->r[15] + L_X, scene_x(c) + p.dx);
                wr32(c->r[15] + L_DEPTH, p.depth);
            }
    }
    GCALL_ARGS(c, game::F_06062970, at(V_FORM, 0x10C), actor(c), frame(c, L_X), frame(c, L_DEPTH));
    if (c->r[0] != 0) goto exit;
formed:
    wr32(counter_at(c), scene_x(c));
    c->r[0] = 2;
    goto finish;

walk_out:  // 8: walk right in action 68 to 256.0 past the scene X, then removed; 57
    if (rd8(actor(c) + act::ACTION) != 68) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_WALK_OUT, 0x12), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_WALK_OUT, 0x1A), actor(c));
        wr8(actor(c) + act::ACTION, 68);
        wr32(actor(c) + act::VX, 0x10000u);
        wr8(actor(c) + act::MOTION, 0);
    }
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(scene_x(c) + 0x1000000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    c->r[0] = 57;
    goto finish;

turn_later:  // 9: when the count runs out, turn toward X = 0; done
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(V_TURN_LATER, 0x22), actor(c), rd32(counter_at(c)));
    goto done;

walk_right:  // 10: walk right in action 22 to 320.0 past the scene X, then stop; done
    wr16(actor(c) + act::HELD, 0x80);
    if (rd8(actor(c) + act::ACTION) != 22) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_WALK_RIGHT, 0x1C), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_WALK_RIGHT, 0x24), actor(c));
        wr8(actor(c) + act::ACTION, 22);
        wr32(actor(c) + act::VX, 0x10000u);
    }
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(scene_x(c) + 0x1400000u)) goto exit;
    GCALL_ARGS(c, game::F_060627F0, at(V_WALK_RIGHT, 0x62), actor(c));
    goto done;

walk_in:  // 11: walk to the scene X at depth 96.0; then 2 toward the left screen edge
    GCALL_ARGS(c, game::F_06062970, at(V_WALK_IN, 0x12), actor(c), scene_x(c), 0x600000u);
    if (c->r[0] != 0) goto exit;
    c->r[2] = record(c);
walk_in_there:
    wr32(c->r[2] + COUNTER + 4 * slot(c), rd32(EDGE_L));
    c->r[0] = 2;
    goto finish;

place_side:  // 12: 112.0 right of the scene X at depth 0, facing left; done
    place(actor(c), scene_x(c) + 0x700000u, 0);
    wr8(actor(c) + act::FACING, 1);
    goto done;

leave_left:  // 13: a jump to depth 192.0, then a run left past the screen edge; removed, 57
    if (rd32(actor(c) + act::DEPTH) != 0xC00000u) {
        if (rd8(actor(c) + act::ACTION) == 16)
            GCALL_ARGS(c, game::F_06062876, at(V_LEAVE_LEFT, 0x2A), actor(c),
                       rd32(actor(c) + act::X) - 0x800000u, 0xC00000u, 0u);
        goto exit;
    }
    if (rd8(actor(c) + act::ACTION) != 23) {
        if (rd8(actor(c) + act::ACTION) != 16) goto exit;
        GCALL_ARGS(c, game::F_0606C5F0, at(V_LEAVE_LEFT, 0x60), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_LEAVE_LEFT, 0x68), actor(c));
        wr8(actor(c) + act::ACTION, 23);
        wr32(actor(c) + act::VX, 0x40000u);
        wr8(actor(c) + act::FACING, 1);
    }
    if ((int32_t)rd32(actor(c) + act::X) > (int32_t)(rd32(EDGE_L) - 0x800000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    wr8(cmd_at(c), 57);
    goto exit;

ride:  // 14: once counted in, ride along with slot 7's actor until slot 7 is done; then 7
    if (rd32(counter_at(c)) == 0) {
        wr8(actor(c) + act::MOTION, 0);
        wr16(actor(c) + act::DEPTH_BIAS, 16);
        goto exit;
    }
    wr32(c->r[15] + L_OTHER, rd32(SLOT7));
    c->r[2] = act::ACTION;
ride_step:
    if (rd8(actor(c) + c->r[2]) == 67) {
        if (rd8(actor(c) + act::FRAME) == 1) wr16(actor(c) + act::FRAME_TIMER, 0);
    } else {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_RIDE, 0x7A), actor(c));
        wr8(actor(c) + act::ACTION, 67);
    }
    // Slot 7's actor is read as the guest reads it, a zero entry included.
    wr32(actor(c) + act::X, rd32(frame(c, L_OTHER) + act::X) + 0x100000u);
    wr32(actor(c) + act::HEIGHT, rd32(frame(c, L_OTHER) + act::HEIGHT));
    if (rd8(record(c) + CMD + 7) != 1) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, st112::F_0609D24C, actor(c));
ride_done:
    wr8(actor(c) + act::ACTION, 16);
    wr8(actor(c) + act::MOTION, 1);
    c->r[0] = 7;
    goto finish;

run_up:  // 15: run up to slot 13's actor, release a child task there and jump on; then 2
    wr32(c->r[15] + L_OTHER, rd32(SLOT13));
    if (rd8(actor(c) + act::ACTION) != 23) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_RUN_UP, 0x12), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_RUN_UP, 0x1A), actor(c));
        wr8(actor(c) + act::MOTION, 0);
        wr8(actor(c) + act::ACTION, 23);
        wr32(actor(c) + act::VX, 0x40000u);
    }
    if ((int32_t)(rd32(actor(c) + act::X) + 0x100000u) < (int32_t)rd32(frame(c, L_OTHER) + act::X)) goto exit;
    GCALL_ARGS(c, k0::F_060094F4, at(V_RUN_UP, 0x56), 320u);
    GCALL_ARGS(c, k0::F_06009478, at(V_RUN_UP, 0x66), 176u, 528u, c->r[0], game::F_0607D306);
    wr32(c->r[15] + L_CHILD, c->r[0]);
    if (c->r[0] == 0) goto exit;
    c->r[2] = c->r[0];
run_up_child:
    child_fields(actor(c), c->r[2]);
    GCALL_ARGS(c, game::F_06062876, at(V_RUN_UP, 0xFA), actor(c), rd32(actor(c) + act::X) + 0x800000u,
               rd32(actor(c) + act::DEPTH), 48u);
    wr32(record(c) + COUNTER + 4 * 13, 1);
    wr32(counter_at(c), scene_x(c));
    c->r[0] = 2;
    goto finish;

back_off:  // 16: back off in action 69 while the count runs, then run right past the edge; removed, 57
    if (rd32(counter_at(c)) != 0) {
        if (rd8(actor(c) + act::ACTION) != 69) {
            GCALL_ARGS(c, game::F_0606C5F0, at(V_BACK_OFF, 0x16), actor(c));
            GCALL_ARGS(c, game::F_060627F0, at(V_BACK_OFF, 0x1E), actor(c));
            wr8(actor(c) + act::ACTION, 69);
            wr32(actor(c) + act::VX, 0xFFFF8000u);
        }
        wr32(counter_at(c), rd32(counter_at(c)) - 1u);
        goto exit;
    }
    if (rd8(actor(c) + act::ACTION) != 23) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_BACK_OFF, 0x64), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_BACK_OFF, 0x6C), actor(c));
        wr8(actor(c) + act::ACTION, 23);
        wr32(actor(c) + act::VX, 0x20000u);
        wr8(actor(c) + act::FACING, 0);
    }
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(rd32(EDGE_R) + 0x600000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    c->r[0] = 57;
    goto finish;

bursts:  // 17: bursts while the count runs down, fewer particles near its end; done
    wr32(c->r[15] + L_COUNT, 3);
    c->r[3] = rd32(counter_at(c));
    if ((int32_t)c->r[3] < 128) {
    bursts_fewer:
        wr32(c->r[15] + L_COUNT, (uint32_t)((int32_t)c->r[3] / 32));
    }
    GCALL_ARGS(c, game::F_06062AE8, at(V_BURSTS, 0x3A), actor(c), 16u, frame(c, L_COUNT));
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    goto done;

colours:  // 18: done at once, the colour from the base colour (and slot 6's for participant 3)
    wr8(cmd_at(c), 1);
    wr16(actor(c) + act::COLOUR, rd16(actor(c) + act::BASE_COLOUR));
    if (frame(c, L_WHO) == 3) {
        // Slot 6's actor is read and written as the guest does, a zero entry included.
        wr32(c->r[15] + L_OTHER, rd32(SLOT6));
        wr16(frame(c, L_OTHER) + act::COLOUR, rd16(frame(c, L_OTHER) + act::BASE_COLOUR));
    }
    goto exit;

part_mask:  // 19: done at once; participant 5 clears bits 10 to 12 of its linked record's colour word
    wr8(cmd_at(c), 1);
    if (frame(c, L_WHO) == 5) {
        // The link at +432 is followed as the guest follows it, a zero link included.
        c->r[2] = rd32(actor(c) + act::PART2);
        wr16(c->r[2] + 160, rd16(c->r[2] + 160) & 0xE3FFu);
    }
    goto exit;

release:  // 20: when the count has run out, release a child task and mark command slot 4; done
    if (rd32(counter_at(c)) != 0) {
        wr32(counter_at(c), rd32(counter_at(c)) - 1u);
        goto exit;  // through the jump to R3 = the exit
    }
    GCALL_ARGS(c, k0::F_060094F4, at(V_RELEASE, 0x20), 320u);
    GCALL_ARGS(c, k0::F_06009478, at(V_RELEASE, 0x30), 176u, 528u, c->r[0], game::F_0607D306);
    wr32(c->r[15] + L_CHILD, c->r[0]);
    if (c->r[0] == 0) goto exit;
    child_fields(actor(c), c->r[0]);
    GCALL_ARGS(c, game::F_0606285C, at(V_RELEASE, 0xF8), actor(c), 4u);
    goto done;

hold:  // 21: action 97 held at its step 2 with bursts (stays)
    if (rd8(actor(c) + act::ACTION) != 97) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_HOLD_POSE, 0x12), actor(c));
        wr8(actor(c) + act::ACTION, 97);
    }
    if (rd8(actor(c) + act::FRAME) >= 2) {
        c->r[2] = 2;
    hold_step:
        wr8(actor(c) + act::FRAME, c->r[2]);
        wr16(actor(c) + act::FRAME_TIMER, 0);
    }
    GCALL_ARGS(c, game::F_06062AE8, at(V_HOLD_POSE, 0x42), actor(c), 16u, 3u);
    goto exit;

lines:  // 22: done at once; with the queue empty and the slot's player in, the participant's lines
    wr8(cmd_at(c), 1);
    GCALL(c, game::F_06064C34, at(V_LINES, 0x0C));
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    if ((int32_t)rds8(k0::STORY_PARTY + slot(c)) < 0) goto exit;
    GCALL_ARGS(c, game::F_06064B84, at(V_LINES, 0x30), 1u);
    GCALL_ARGS(c, game::F_06064B84, at(V_LINES, 0x36), 2u);
    GCALL_ARGS(c, game::F_06064B84, at(V_LINES, 0x3C), 3u);
    switch (frame(c, L_WHO)) {
    case 1:
        if (slot(c) == 1 && (int32_t)rds8(k0::STORY_PARTY + 2) >= 0)
            GCALL_ARGS(c, game::F_06064BAA, at(V_LINES, 0x62), 0u);
        if (slot(c) == 2 && (int32_t)rds8(k0::STORY_PARTY + 1) >= 0)
            GCALL_ARGS(c, game::F_06064BAA, at(V_LINES, 0x7A), 0u);
        break;
    case 2:
    case 3:
    case 4:
    case 5: GCALL_ARGS(c, game::F_06064B84, at(V_LINES, 0x8E), frame(c, L_WHO) + 2u); break;
    default: break;
    }
    GCALL(c, game::F_06064C34, at(V_LINES, 0x9C));
    if ((c->r[0] & 0xFFFFu) != 0) GCALL_ARGS(c, game::F_06064B84, at(V_LINES, 0xA8), 8u);
    goto exit;

hold_run:  // 23: action 88 while the counter climbs to 128, then a run right; done
    if (rd32(counter_at(c)) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_HOLD_RUN, 0x10), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_HOLD_RUN, 0x18), actor(c));
        wr8(actor(c) + act::ACTION, 88);
        wr8(actor(c) + act::MOTION, 2);
        wr32(counter_at(c), 1);
        goto exit;
    }
    wr32(counter_at(c), rd32(counter_at(c)) + 1u);
    if ((int32_t)rd32(counter_at(c)) < 128) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_HOLD_RUN, 0x6A), actor(c));
    wr8(actor(c) + act::ACTION, 23);
    wr32(actor(c) + act::VX, 0x40000u);
    wr8(actor(c) + act::FACING, 0);
    goto done;

two_phases:  // 24: a timed phase, then one more in action 88; done
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    if (rd8(actor(c) + act::ACTION) == 88) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_TWO_PHASES, 0x20), actor(c));
        wr8(actor(c) + act::ACTION, 16);
        goto done;
    }
    GCALL_ARGS(c, game::F_0606C5F0, at(V_TWO_PHASES, 0x30), actor(c));
    wr8(actor(c) + act::ACTION, 88);
    c->r[0] = record(c), c->r[3] = slot(c), c->r[1] = 128;
second_phase:
    wr32(c->r[0] + COUNTER + 4 * c->r[3], c->r[1]);
    goto exit;

growing:  // 25: action 97 with bursts that grow as the counter climbs to 192; then 21
    if ((int32_t)rd32(counter_at(c)) < 0) {
        wr16(actor(c) + act::HELD, 0x80);
        wr16(actor(c) + act::PRESSED, 4);
    }
    if (rd32(counter_at(c)) == 0) {
        wr8(actor(c) + act::REACTION, 14);
        wr8(actor(c) + act::STRENGTH, 26);
    }
    if (rd8(actor(c) + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_GROWING, 0x4A), actor(c));
        wr8(actor(c) + act::ACTION, 97);
    }
    if (rd8(actor(c) + act::ACTION) == 97 || (int32_t)rd32(counter_at(c)) < 0) {
        if (rd8(actor(c) + act::FRAME) == 2) wr16(actor(c) + act::FRAME_TIMER, 0);
    }
    wr32(c->r[15] + L_COUNT, (uint32_t)((int32_t)rd32(counter_at(c)) / 64));
    GCALL_ARGS(c, game::F_06062AE8, at(V_GROWING, 0xC2), actor(c), 16u, frame(c, L_COUNT));
    wr32(counter_at(c), rd32(counter_at(c)) + 1u);
    if ((int32_t)rd32(counter_at(c)) < 192) goto exit;
    wr32(counter_at(c), 192);
    if (rd8(actor(c) + act::ACTION) != 97) goto exit;
    c->r[0] = 21;
    goto finish;

face_leader:  // 26: turn toward slot 0's actor (stays)
    // Slot 0's actor is read as the guest reads it, a zero entry included.
    wr32(c->r[15] + L_OTHER, rd32(k0::STORY_ACTORS));
    GCALL_ARGS(c, game::F_06062810, at(V_FACE_LEADER, 0x1A), actor(c), rd32(frame(c, L_OTHER) + act::X));
    goto exit;

report:  // 27: walk up to slot 8's actor, face it and hand over to it; done
    // Slot 8's actor is read as the guest reads it, a zero entry included.
    wr32(c->r[15] + L_OTHER, rd32(SLOT8));
    if (rd32(counter_at(c)) == 0) {
        wr32(c->r[15] + L_X, rd32(frame(c, L_OTHER) + act::X) - 0x500000u);
        wr32(c->r[15] + L_DEPTH, rd32(frame(c, L_OTHER) + act::DEPTH));
        GCALL_ARGS(c, game::F_06062970, at(V_REPORT, 0x30), actor(c), frame(c, L_X), frame(c, L_DEPTH));
        if (c->r[0] == 0) wr32(counter_at(c), 1);
        goto exit;
    }
    if (rd8(actor(c) + act::ACTION) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(V_REPORT, 0x62), actor(c), rd32(frame(c, L_OTHER) + act::X));
    GCALL_ARGS(c, game::F_0606C5F0, at(V_REPORT, 0x6A), actor(c));
    wr8(actor(c) + act::ACTION, 16);
    GCALL_ARGS(c, game::F_0606285C, at(V_REPORT, 0x7A), actor(c), 10u);
    wr16(actor(c) + act::CHANGED, 1);
    wr32(record(c) + COUNTER + 4 * 8, 1);
report_done:
    wr8(cmd_at(c), 1);
    goto exit;

effect:  // 28: a burst, and once counted in an effect object; then 29 with 16
    GCALL_ARGS(c, game::F_06062AE8, at(V_EFFECT, 0x10), actor(c), 0u, 2u);
    if (rd32(counter_at(c)) == 0) goto exit;
    stage_middle_effect(actor(c), (int32_t)rd32(rd32(actor(c) + act::PARAMS) + 28) / 2);
    GCALL_ARGS(c, game::F_06077FFC, at(V_EFFECT, 0xA8), game::SPAWN_REQUEST);
    if (c->r[0] == 0) goto exit;
    wr32(counter_at(c), 16);
    c->r[0] = 29;
    goto finish;

effect_bursts:  // 29: bursts while the count runs down, then action 0; done
    GCALL_ARGS(c, game::F_06062AE8, at(V_EFFECT_BURSTS, 0x10), actor(c), 0u, 2u);
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_EFFECT_BURSTS, 0x2C), actor(c));
    wr8(actor(c) + act::ACTION, 0);
    goto done;

draw_order:  // 30: the depth-key bias by the depth line; then 31
    switch (rd32(actor(c) + act::DEPTH)) {
    case 0: wr16(actor(c) + act::DEPTH_BIAS, 504); break;
    case 0x600000u: wr16(actor(c) + act::DEPTH_BIAS, 503); break;
    case 0xC00000u: wr16(actor(c) + act::DEPTH_BIAS, 502); break;
    default: break;
    }
    c->r[0] = 31;
    goto finish;

rise:  // 31: rise in action 27 to half the body height above the floor, then motion mode 5; done
    if (rd8(actor(c) + act::ACTION) != 27) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_RISE, 0x12), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_RISE, 0x1A), actor(c));
        c->r[2] = actor(c);
        wr8(c->r[2] + act::ACTION, 27);
        wr8(c->r[2] + act::FRAME, 1);
        wr8(c->r[2] + act::MOTION, 0);
        wr32(c->r[2] + act::VHEIGHT, (uint32_t)(-((int32_t)rd32(rd32(c->r[2] + act::PARAMS) + 16) / 8)));
        wr32(c->r[2] + act::AHEIGHT, (uint32_t)(-((int32_t)rd32(rd32(c->r[2] + act::PARAMS) + 20) / 8)));
        wr32(c->r[2] + act::FLOOR, 0xFFE00000u);
    }
    c->r[2] = c->r[3] = actor(c);
rise_test:
    if ((int32_t)rd32(c->r[2] + act::HEIGHT) >
        (int32_t)(rd32(c->r[2] + act::FLOOR) -
                  (uint32_t)((int32_t)rd32(rd32(c->r[2] + act::PARAMS) + 28) / 2)))
        goto exit;
    wr32(c->r[2] + act::AHEIGHT, 0u - rd32(c->r[2] + act::AHEIGHT));
    wr32(c->r[2] + act::VHEIGHT, (uint32_t)((int32_t)rd32(c->r[2] + act::VHEIGHT) / 2));
    wr32(c->r[2] + act::AHEIGHT, (uint32_t)((int32_t)rd32(c->r[2] + act::AHEIGHT) / 2));
    wr8(c->r[2] + act::MOTION, 5);
    goto done;

stand_at_x:  // 32: standing at the scene X, high above the floor line; done
    GCALL_ARGS(c, game::F_0606C5F0, at(V_STAND_AT_X, 0x10), actor(c));
    GCALL_ARGS(c, game::F_060627F0, at(V_STAND_AT_X, 0x18), actor(c));
    wr8(actor(c) + act::ACTION, 0);
    wr8(actor(c) + act::MOTION, 0);
    wr32(actor(c) + act::X, scene_x(c));
    wr32(actor(c) + act::FLOOR, 0xFFC00000u);
    wr32(actor(c) + act::HEIGHT, 0xFFC00000u);
    wr16(actor(c) + act::DEPTH_BIAS, 506);
    goto done;

action_done:  // 33: the action from the counter; done
    GCALL_ARGS(c, game::F_0606C5F0, at(V_ACTION_DONE, 0x0E), actor(c));
    wr8(actor(c) + act::ACTION, rd32(counter_at(c)));
    goto done;

action_then:  // 34: the action from the counter; then 35
    GCALL_ARGS(c, game::F_0606C5F0, at(V_ACTION_THEN, 0x0E), actor(c));
    wr8(actor(c) + act::ACTION, rd32(counter_at(c)));
    c->r[0] = 35;
    goto finish;

action_end:  // 35: at the animation's end, action 0; then 32
    GCALL_ARGS(c, game::F_0606EFB8, at(V_ACTION_END, 0x0C), actor(c));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_ACTION_END, 0x1A), actor(c));
    wr8(actor(c) + act::ACTION, 0);
    c->r[0] = 32;
    goto finish;

drop_in:  // 36: high above the floor beside the scene X, falling slowly; then 37
    GCALL_ARGS(c, game::F_0606C5F0, at(V_DROP_IN, 0x0E), actor(c));
    wr8(actor(c) + act::ACTION, 3);
    wr32(actor(c) + act::X, scene_x(c) + 0xC0000u);
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) - 0xC00000u);
    wr32(actor(c) + act::VHEIGHT, 0x8000);
    c->r[0] = 37;
    goto finish;

land:  // 37: near the floor the fall is braked until it stops; done
    c->r[2] = actor(c);
    c->r[3] = rd32(c->r[2] + act::FLOOR) - 0x700000u;
    c->r[0] = act::HEIGHT;
land_brake:
    if ((int32_t)rd32(c->r[2] + c->r[0]) < (int32_t)c->r[3]) goto exit;
    wr32(c->r[2] + act::VHEIGHT, rd32(c->r[2] + act::VHEIGHT) - 256u);
    if ((int32_t)rd32(c->r[2] + act::VHEIGHT) > 0) goto exit;
    GCALL_ARGS(c, game::F_060627F0, at(V_LAND, 0x3E), actor(c));
    goto done;

stretch_5:   // 38: action 5 while the width stretch grows to 256; done
stretch_11:  // 41: the same in action 11
    if (rd8(actor(c) + act::ACTION) != (rds8(cmd_at(c)) == 38 ? 5u : 11u)) {
        GCALL_ARGS(c, game::F_0606C5F0,
                   rds8(cmd_at(c)) == 38 ? at(V_STRETCH_5, 0x12) : at(V_STRETCH_11, 0x12), actor(c));
        wr8(actor(c) + act::ACTION, rds8(cmd_at(c)) == 38 ? 5u : 11u);
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if ((int32_t)rds16(actor(c) + act::STRETCH_X) < 256) goto exit;
    goto done;

later_7:  // 39: when the count runs out, action 7; done
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_LATER_7, 0x1A), actor(c));
    wr8(actor(c) + act::ACTION, 7);
    goto done;

beside:  // 40: action 9 beside the scene X, right of it unless the counter is 0, raised; done
    GCALL_ARGS(c, game::F_0606C5F0, at(V_BESIDE, 0x0E), actor(c));
    wr8(actor(c) + act::ACTION, 9);
    c->r[2] = record(c), c->r[3] = slot(c);
beside_side:
    if (rd32(c->r[2] + COUNTER + 4 * c->r[3]) != 0) {
        wr32(actor(c) + act::X, scene_x(c) + 0x300000u);
        wr8(actor(c) + act::FACING, 1);
    } else {
        wr32(actor(c) + act::X, scene_x(c) - 0x300000u);
        wr8(actor(c) + act::FACING, 0);
    }
    c->r[0] = act::FLOOR, c->r[2] = actor(c);
beside_height:
    wr32(c->r[2] + act::HEIGHT, rd32(c->r[2] + act::FLOOR) - 0x600000u);
    goto done;

play_12:  // 42: action 12 to its animation's end, then action 3 raised above the floor; done
    if (rd8(actor(c) + act::ACTION) != 12) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_PLAY_12, 0x10), actor(c));
        wr8(actor(c) + act::ACTION, 12);
    }
    GCALL_ARGS(c, game::F_0606EFB8, at(V_PLAY_12, 0x1E), actor(c));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_PLAY_12, 0x2C), actor(c));
    wr8(actor(c) + act::ACTION, 3);
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) - 0x300000u);
    goto done;

release_three:  // 43: action 13 while the height stretch grows, then a count; slots 10 to 12 get 32; then 44
    if (rd8(actor(c) + act::ACTION) != 13) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_RELEASE_THREE, 0x10), actor(c));
        wr8(actor(c) + act::ACTION, 13);
        wr16(actor(c) + act::STRETCH_Y, 0);
    }
    if ((int32_t)rds16(actor(c) + act::STRETCH_Y) < 256) {
        wr16(actor(c) + act::STRETCH_Y, rd16(actor(c) + act::STRETCH_Y) + 4u);
        goto exit;
    }
release_count:
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    for (uint32_t s = 10; s <= 12; ++s) wr8(record(c) + CMD + s, 32);
    wr32(counter_at(c), 192);
    c->r[0] = 44;
    goto finish;

signal_8:  // 44: when the count runs out, slot 8's counter = 1; done
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    wr32(record(c) + COUNTER + 4 * 8, 1);
    goto done;

appear:  // 45: once counted in, standing at the scene X, growing in with an effect object every fourth call
    if (rd32(counter_at(c)) == 0) goto exit;
    if (rd8(actor(c) + act::ACTION) != 16) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_APPEAR, 0x16), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_APPEAR, 0x1E), actor(c));
        c->r[2] = actor(c);
        wr8(c->r[2] + act::ACTION, 16);
        wr8(c->r[2] + act::MOTION, 0);
        wr32(c->r[2] + act::X, scene_x(c));
        wr32(c->r[2] + act::FLOOR, 0xFFC00000u);
        wr32(c->r[2] + act::HEIGHT, 0xFFC00000u);
        wr16(c->r[2] + act::DEPTH_BIAS, 504);
        wr16(c->r[2] + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if ((rd16(actor(c) + act::STRETCH_X) & 0xCu) != 0) goto exit;
    GCALL_ARGS(c, game::F_06063504, at(V_APPEAR, 0x8E),
               (uint32_t)((int32_t)rd32(rd32(actor(c) + act::PARAMS) + 24) / 2));
    wr32(game::SPAWN_REQUEST + 4, rd32(actor(c) + act::X) + c->r[0]);
    GCALL_ARGS(c, game::F_06063504, at(V_APPEAR, 0xAE),
               (uint32_t)((int32_t)rd32(rd32(actor(c) + act::PARAMS) + 28) / 2));
    {
        const uint32_t a = actor(c), d = game::SPAWN_REQUEST;
        wr32(d + 8,
             rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rd32(rd32(a + act::PARAMS) + 28) / 2) + c->r[0]);
        wr32(d + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 16; off <= 36; off += 4) wr32(d + off, off == 32 ? 0xFFFFE000u : 0u);
        wr16(d + 42, rd16(a + act::SCALE));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(d + 50, 80);
        wr8(d + 52, 22);
        wr8(d + 54, 1);
        wr8(d + 55, rd8(a + act::FACING));
    }
    GCALL_ARGS(c, game::F_06077FFC, at(V_APPEAR, 0x15C), game::SPAWN_REQUEST);
    if ((int32_t)rds16(actor(c) + act::STRETCH_X) < 256) goto exit;
    goto done;

pose_hand_over
    :  // 46: action 88 for 128 steps, handing slot 9 command 34 (action 14) at 96; then standing; done
    if (rd8(actor(c) + act::ACTION) != 88) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_POSE_HAND_OVER, 0x12), actor(c));
        wr8(actor(c) + act::ACTION, 88);
        wr32(counter_at(c), 128);
    }
    if (rd32(counter_at(c)) == 96) {
        wr32(record(c) + COUNTER + 4 * 9, 14);
        c->r[2] = record(c), c->r[3] = 34;
    hand_over:
        wr8(c->r[2] + CMD + 9, c->r[3]);
    }
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_POSE_HAND_OVER, 0x6A), actor(c));
    wr8(actor(c) + act::ACTION, 16);
    goto done;

rise_floor
    :  // 47: rise in action 27 to half the body height above the floor, then motion mode 5, floor 0; done
    c->r[0] = rd8(actor(c) + act::ACTION);
rise_floor_test:
    if (c->r[0] != 27) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_RISE_FLOOR, 0x14), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_RISE_FLOOR, 0x1C), actor(c));
        c->r[2] = actor(c);
        wr8(c->r[2] + act::ACTION, 27);
        wr8(c->r[2] + act::MOTION, 0);
        wr16(c->r[2] + act::DEPTH_BIAS, 0);
        wr32(c->r[2] + act::VHEIGHT, (uint32_t)(-((int32_t)rd32(rd32(c->r[2] + act::PARAMS) + 16) / 8)));
        wr32(c->r[2] + act::AHEIGHT, (uint32_t)(-((int32_t)rd32(rd32(c->r[2] + act::PARAMS) + 20) / 8)));
    }
    c->r[2] = actor(c);
    if ((int32_t)rd32(c->r[2] + act::HEIGHT) >
        (int32_t)(rd32(c->r[2] + act::FLOOR) -
                  (uint32_t)((int32_t)rd32(rd32(c->r[2] + act::PARAMS) + 28) / 2)))
        goto exit;
    wr32(c->r[2] + act::AHEIGHT, 0u - rd32(c->r[2] + act::AHEIGHT));
    wr32(c->r[2] + act::AHEIGHT, (uint32_t)((int32_t)rd32(c->r[2] + act::AHEIGHT) / 2));
    wr32(c->r[2] + act::FLOOR, 0);
    wr8(c->r[2] + act::MOTION, 5);
    goto done;

pad_later:  // 48: when the count is out, the pad presses until the actor leaves action 16; then 2 toward the
            // leader
    if (rd32(counter_at(c)) != 0) {
        wr32(counter_at(c), rd32(counter_at(c)) - 1u);
        goto exit;
    }
    wr8(actor(c) + act::BOX_MASK, 0xFF);
    wr16(actor(c) + act::HELD, 0xA0);
    wr16(actor(c) + act::PRESSED, 4);
    if (rd8(actor(c) + act::ACTION) == 16) goto exit;
    // Slot 0's actor is read as the guest reads it, a zero entry included.
    wr32(c->r[15] + L_OTHER, rd32(k0::STORY_ACTORS));
    wr32(counter_at(c), rd32(frame(c, L_OTHER) + act::X));
    c->r[0] = 2;
    goto finish;

run_off:  // 49: the pad runs the actor off the right edge; removed, 57
    if (rd32(counter_at(c)) != 0) {
        if (rd8(actor(c) + act::STRENGTH) != 0) {
            wr32(actor(c) + act::AX, 0);
            wr8(actor(c) + act::STRENGTH, rd8(actor(c) + act::STRENGTH) + 1u);
        }
    } else {
        wr8(actor(c) + act::BOX_MASK, 0xFF);
        wr32(counter_at(c), rd32(counter_at(c)) + 1u);
    }
    wr16(actor(c) + act::HELD, 2);
    wr8(actor(c) + act::FACING, 1);
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(rd32(EDGE_R) + 0x300000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    c->r[0] = 57;
    goto finish;

pose_bursts:  // 50: action 88 with bursts for 128 steps, then standing; done
    if (rd8(actor(c) + act::ACTION) != 88) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_POSE_BURSTS, 0x12), actor(c));
        wr8(actor(c) + act::ACTION, 88);
        wr32(counter_at(c), 128);
    }
    wr32(c->r[15] + L_COUNT, 3);
    if ((int32_t)rd32(counter_at(c)) < 128)
        wr32(c->r[15] + L_COUNT, (uint32_t)((int32_t)rd32(counter_at(c)) / 32));
    GCALL_ARGS(c, game::F_06062AE8, at(V_POSE_BURSTS, 0x5A), actor(c), 16u, frame(c, L_COUNT));
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_POSE_BURSTS, 0x86), actor(c));
    wr8(actor(c) + act::ACTION, 16);
    goto done;

behind_leader:  // 51: the walk into formation behind slot 0's actor; then 2 toward the scene X
    // Slot 0's actor is read as the guest reads it, a zero entry included.
    wr32(c->r[15] + L_OTHER, rd32(k0::STORY_ACTORS));
    for (const placement &p : BEHIND_0)
        if (slot(c) == p.slot) {
            wr32(c->r[15] + L_X, rd32(frame(c, L_OTHER) + act::X) + p.dx);
            wr32(c->r[15] + L_DEPTH, p.depth);
        }
    GCALL_ARGS(c, game::F_06062970, at(V_BEHIND_LEADER, 0x70), actor(c), frame(c, L_X), frame(c, L_DEPTH));
    if (c->r[0] != 0) goto exit;
    wr32(counter_at(c), scene_x(c));
    c->r[0] = 2;
    goto finish;

retreat:  // 52: done at once, unless the slot's player is out: then a retreat jump off the left edge; 56
    wr8(cmd_at(c), 1);
    if ((int32_t)rds8(k0::STORY_PARTY + slot(c)) >= 0) goto exit;
    GCALL_ARGS(c, game::F_06062876, at(V_RETREAT, 0x36), actor(c), rd32(EDGE_L) - 0x1000000u,
               rd32(actor(c) + act::DEPTH), 0u);
    wr32(counter_at(c), c->r[0]);
    wr8(actor(c) + act::ACTION, 29);
    wr8(actor(c) + act::FACING, rd8(actor(c) + act::FACING) ^ 1u);
    wr32(actor(c) + act::VX, 0u - rd32(actor(c) + act::VX));
    wr32(counter_at(c), rd32(counter_at(c)) - 8u);
    c->r[0] = 56;
    goto finish;

knock_down:  // 53: action 114 in motion mode 17; 57
    GCALL_ARGS(c, game::F_0606C5F0, at(V_KNOCK_DOWN, 0x0E), actor(c));
    wr8(actor(c) + act::ACTION, 114);
    wr8(actor(c) + act::MOTION, 17);
    c->r[0] = 57;
    goto finish;

later_88:  // 54: when the count runs out, action 88 in motion mode 2; done
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(V_LATER_88, 0x1A), actor(c));
    wr8(actor(c) + act::ACTION, 88);
    wr8(actor(c) + act::MOTION, 2);
    goto done;

expire:  // 55: when the count runs out, removed; 57
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    wr16(actor(c) + act::STATE, 2);
    c->r[0] = 57;
    goto finish;

done:
    c->r[0] = 1;
finish:
    c->r[2] = cmd_at(c);
store:
    wr8(c->r[2], c->r[0]);
exit:
    c->r[0] = rds8(record(c) + CMD + slot(c));
    c->r[15] += LOCALS;
    pop_saves(c, st112::SAVES_0609CA50);
    RTS(c);
}
