// The event-script step: one frame of the scripted command of one actor-table slot. The scene routine
// keeps a signed command byte (+12 + slot) and a parameter longword (+80 + 4 x slot) per slot in its
// event record and steps each actor of the event once a frame; the step runs the slot's command through
// the stage's command table (commands 2 to 54, read from the image on every call) and hands back the
// slot's command byte after it (-1 for an empty slot).
//
// Frame: R8 and PR pushed, then 36 bytes: +32 the slot (R4), +28 the record (R5), +24 the party position
// (R6), +20 the actor; +16 a partner, +12 a new object, +8 and +4 a target X and depth, +0 a count, each
// written by the command that reads it (a slot outside a command's table reads what the words hold).
//
// Every command of the stage's table runs here (placing, walking and leaving; objects, bursts,
// messages and timed actions; leaps, drops and growing in; scripted input and exits); a table value
// of another image continues in the guest code at its case.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st103_0609EAF0(sh2_ctx *c);  // the exit with a successor (guest/common/stage_st103.cpp)
void st103_0609EAF2(sh2_ctx *c);  // the common exit (guest/common/stage_st103.cpp)

SH2_SAME(0x0609D088, st061_0609820C)  // the jump to R1 (the commands' way to the common exit)
SH2_SAME(0x0609D6D2, st061_0609820C)  // command 13's wait: the same jump to R1
SH2_SAME(0x0609DAD0, tvs_06093B0C)    // the jump to R3

namespace {

constexpr uint32_t LOCALS = 36;  // the frame below the two saves
constexpr uint32_t F_SLOT = 32, F_RECORD = 28, F_PARTY = 24, F_ACTOR = 20, F_PARTNER = 16;
constexpr uint32_t F_OBJECT = 12, F_TARGET_X = 8, F_TARGET_Z = 4, F_COUNT = 0;
constexpr uint32_t COMMAND = 12, BASE_X = 56, PARAM = 80;  // record: command bytes, base X, parameters
constexpr uint32_t N_COMMANDS = 53;                        // commands 2 to 54
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t DESC = game::SPAWN_REQUEST;   // the object description of command 7's shower
constexpr uint32_t P_WIDTH = 24, P_HEIGHT = 28;  // actor_params fields

// The cases of commands 2 to 13, by their table value.
enum command_case : uint32_t {
    C_FACE = 112,
    C_STAND = 162,
    C_START = 192,
    C_SCENE = 458,
    C_BESIDE_8 = 734,
    C_APPEAR = 812,
    C_LATER_160 = 1586,
    C_BURSTS = 1652,
    C_KNOCK_UP = 1806,
    C_JUMP_OFF = 1974,
    C_PAST_EDGE = 2042,
    C_RUN_OFF = 2230,
    C_COMPANION_JUMP = 2382,
    C_BURSTS_COUNT = 2582,
    C_COLOUR_COPY = 2682,
    C_LINK_COLOUR = 2802,
    C_COMPANION = 2848,
    C_HOLD_POSE = 3016,
    C_MESSAGES = 3150,
    C_DASH = 3362,
    C_LATER_88 = 3516,
    C_CHARGE = 3666,
    C_FACE_LEADER = 3934,
    C_REPORT = 3986,
    C_SPARK = 4178,
    C_SPARKS_END = 4370,
    C_ORDER = 4432,
    C_LEAP = 4590,
    C_ABOVE = 4806,
    C_ACTION = 4914,
    C_ACTION_33 = 4952,
    C_ANIM_30 = 4990,
    C_DROP = 5036,
    C_BRAKE = 5104,
    C_GROW_5 = 5210,
    C_LATER_7 = 5284,
    C_BESIDE_BASE = 5336,
    C_GROW_11 = 5446,
    C_PLAY_12 = 5542,
    C_GROW_13 = 5634,
    C_SIGNAL_7 = 5774,
    C_GROW_IN = 5838,
    C_START_9 = 6270,
    C_BOUNCE = 6396,
    C_PRESS = 6618,
    C_WALK_OFF = 6734,
    C_BURSTS_88 = 6890,
    C_BESIDE_0 = 7046,
    C_ABSENT = 7206,
    C_LEAVE_114 = 7330,
    C_LATER_88_2 = 7366,
    C_REMOVE = 7422,
};
constexpr uint32_t at(uint32_t value, uint32_t n) {
    return st103::COMMAND_BASE + value + n;  // a return point n bytes into a case
}

enum step_entry : uint32_t {
    S_HEAD = st103::F_0609CD60,
    S_STAND_CALL = 0x0609CE74u,     // command 3: the call of R3 (R4 = the actor)
    S_APPEAR_NONE = 0x0609D1E8u,    // command 7: R1 stored at R3, command 54
    S_APPEAR_SHOWER = 0x0609D2FAu,  // command 7: the description's clears and the six objects
    S_JUMP_OFF_DONE = 0x0609D5C0u,  // command 11: R2 = the command bytes, R3 = the slot; 54
    S_DASH = 0x0609DAF0u,           // command 21 from its start
    S_CHARGE_FULL = 0x0609DD10u,    // command 23 once its count has reached 192
    S_SPARK_LOOK = 0x0609DEA8u,     // command 26: R3 = 1, R4 = the description, its +46 written
    S_ORDER_FRONT = 0x0609DF96u,    // command 28 at depth 0: R3 = the actor
    S_LEAP_SET = 0x0609DFD6u,       // command 29 past its reset and stop
    S_PLAY_12_END = 0x0609E3AEu,    // command 40: R3 = the action, R1 = the height above the floor
    S_PRESS_DONE = 0x0609E818u,     // command 46: R1 = the command byte
};
static_assert(at(C_STAND, 4) == S_STAND_CALL && at(C_APPEAR, 0xEE) == S_APPEAR_NONE);
static_assert(at(C_APPEAR, 0x200) == S_APPEAR_SHOWER && at(C_JUMP_OFF, 0x3C) == S_JUMP_OFF_DONE);
static_assert(at(C_DASH, 0) == S_DASH && at(C_CHARGE, 0xF0) == S_CHARGE_FULL);
static_assert(at(C_SPARK, 0x88) == S_SPARK_LOOK && at(C_ORDER, 0x78) == S_ORDER_FRONT);
static_assert(at(C_LEAP, 0x1A) == S_LEAP_SET && at(C_PLAY_12, 0x3A) == S_PLAY_12_END);
static_assert(at(C_PRESS, 0x70) == S_PRESS_DONE);
constexpr uint32_t P_LEAP_SPEED = 16, P_LEAP_PULL = 20;  // actor_params fields
constexpr uint32_t COMMAND_10 = COMMAND + 10, COMMAND_9 = COMMAND + 9, SLOT_PARAM_9 = PARAM + 4 * 9;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t COMPANION_BYTES = 320, COMPANION_HANDLER = game::F_0607D306;
constexpr uint32_t SLOT_PARAM_7 = PARAM + 4 * 7;  // the slot-7 actor's parameter

uint32_t frame(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
uint32_t actor(sh2_ctx *c) {
    return frame(c, F_ACTOR);
}
uint32_t slot(sh2_ctx *c) {
    return frame(c, F_SLOT);
}
uint32_t command_at(sh2_ctx *c) {
    return frame(c, F_RECORD) + COMMAND + slot(c);
}
uint32_t param_at(sh2_ctx *c) {
    return frame(c, F_RECORD) + PARAM + 4 * slot(c);
}
uint32_t base_x(sh2_ctx *c) {
    return rd32(frame(c, F_RECORD) + BASE_X);
}
// The parameter lowered by 1; true on the call in which it was 1.
bool count_down(sh2_ctx *c) {
    const uint32_t p = rd32(param_at(c)) - 1u;
    wr32(param_at(c), p);
    return p == 0;
}
void set_action(sh2_ctx *c, uint32_t a, uint32_t mode) {
    wr8(actor(c) + act::ACTION, a);
    wr8(actor(c) + act::MOTION, mode);
}

void release(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st103::SAVES_0609CD60);
    RTS(c);
}
// The common exit: R0 = the slot's command byte, read again from the record (R3 = the slot).
void common_exit(sh2_ctx *c) {
    st103_0609EAF2(c);
}
// A command's exit with its successor n at the slot's command byte.
void finish(sh2_ctx *c, uint32_t n) {
    c->r[2] = command_at(c);
    c->r[0] = n;
    st103_0609EAF0(c);
}

}  // namespace

// 0609CD60: the step of slot R4 (R5 = the event record, R6 = the slot's party position or 255).
// 0609CE74: command 3 at its call of R3 (R4 = the actor), then action 16, finished.
// 0609D1E8: command 7 for a slot whose partner is absent: R1 stored at R3 (the parameter), command 54,
// and the wait that follows it.
// 0609D2FA: command 7 at its moment (R0 = 0, R1 and R2 the description's +32 and +36, R3 its +20): the
// description's speeds cleared, its look, and the six objects about the target X.
// 0609D5C0: command 11 after its jump (R2 = the record's command bytes, R3 = the slot): 54.
// 0609DAF0: command 21 from its start.
// 0609DD10: command 23 with its count at 192: 19 once the actor holds action 97.
// 0609DEA8: command 26 with the description's place, speeds, size and order written (R3 = 1, R4 = the
// description): its look and the object.
// 0609DF96: command 28 at depth 0 (R3 = the actor): the front draw order, then 29.
// 0609DFD6: command 29 past its reset and stop: the leap set up, then the bounce test.
// 0609E3AE: command 40 at its end (R3 = the action, R1 = the height above the floor); finished.
// 0609E818: command 46 at its end (R1 = the command byte): 2.
SH2_INNER(st103_script_step, st103::F_0609CD60, 0x0609CE74u, 0x0609D1E8u, 0x0609D2FAu, 0x0609D5C0u,
          0x0609DAF0u, 0x0609DD10u, 0x0609DEA8u, 0x0609DF96u, 0x0609DFD6u, 0x0609E3AEu, 0x0609E818u)
void st103_script_step(sh2_ctx *c, uint32_t e) {
    uint32_t which = 0;
    switch (e) {
    case S_HEAD: break;
    case S_STAND_CALL: goto stand_call;
    case S_APPEAR_NONE: goto appear_none;
    case S_APPEAR_SHOWER: goto appear_shower;
    case S_JUMP_OFF_DONE: goto jump_off_done;
    case S_DASH: goto dash;
    case S_CHARGE_FULL: goto charge_full;
    case S_SPARK_LOOK: goto spark_look;
    case S_ORDER_FRONT: goto order_front;
    case S_LEAP_SET: goto leap_set;
    case S_PLAY_12_END: goto play_12_end;
    case S_PRESS_DONE: goto press_done;
    }
    push_saves(c, st103::SAVES_0609CD60);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + F_SLOT, c->r[4]);
    wr32(c->r[15] + F_RECORD, c->r[5]);
    wr32(c->r[15] + F_PARTY, c->r[6]);
    c->r[3] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    if (c->r[3] == 0) {
        // An empty slot: -1, nothing of the record read or written.
        c->r[0] = 0xFFFFFFFFu;
        return release(c);
    }
    wr32(c->r[15] + F_ACTOR, c->r[3]);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[5] + COMMAND + c->r[4]) - 2u;
    if (c->r[0] >= N_COMMANDS) return common_exit(c);
    c->r[0] = (uint32_t)(int32_t)rds16(st103::COMMANDS + 2 * c->r[0]);
    switch (c->r[0]) {
    case C_FACE: goto face;
    case C_STAND: goto stand;
    case C_START: goto start;
    case C_SCENE: goto scene;
    case C_BESIDE_8: goto beside_8;
    case C_APPEAR: goto appear;
    case C_LATER_160: goto later_160;
    case C_BURSTS: goto bursts;
    case C_KNOCK_UP: goto knock_up;
    case C_JUMP_OFF: goto jump_off;
    case C_PAST_EDGE: goto past_edge;
    case C_RUN_OFF: goto run_off;
    case C_COMPANION_JUMP: goto companion;
    case C_BURSTS_COUNT: goto bursts_count;
    case C_COLOUR_COPY: goto colour_copy;
    case C_LINK_COLOUR: goto link_colour;
    case C_COMPANION: goto companion;
    case C_HOLD_POSE: goto hold_pose;
    case C_MESSAGES: goto messages;
    case C_DASH: goto dash;
    case C_LATER_88: goto later_88;
    case C_CHARGE: goto charge;
    case C_FACE_LEADER: goto face_leader;
    case C_REPORT: goto report;
    case C_SPARK: goto spark;
    case C_SPARKS_END: goto sparks_end;
    case C_ORDER: goto order;
    case C_LEAP: goto leap;
    case C_ABOVE: goto above;
    case C_ACTION: goto action_param;
    case C_ACTION_33: goto action_param;
    case C_ANIM_30: goto anim_30;
    case C_DROP: goto drop;
    case C_BRAKE: goto brake;
    case C_GROW_5: goto grow;
    case C_LATER_7: goto later_7;
    case C_BESIDE_BASE: goto beside_base;
    case C_GROW_11: goto grow;
    case C_PLAY_12: goto play_12;
    case C_GROW_13: goto grow_13;
    case C_SIGNAL_7: goto signal_7;
    case C_GROW_IN: goto grow_in;
    case C_START_9: goto start_9;
    case C_BOUNCE: goto bounce;
    case C_PRESS: goto press;
    case C_WALK_OFF: goto walk_off;
    case C_BURSTS_88: goto bursts_88;
    case C_BESIDE_0: goto beside_0;
    case C_ABSENT: goto absent;
    case C_LEAVE_114: goto leave_114;
    case C_LATER_88_2: goto later_88_2;
    case C_REMOVE: goto remove;
    default: GJUMP(c, st103::COMMAND_BASE + c->r[0]);  // a case still in the guest code, or another image's
    }

    // 2: once standing, turn toward the X in the parameter; finished.
face:
    if (rd8(actor(c) + act::ACTION) != 16) return common_exit(c);
    GCALL_ARGS(c, game::F_06062810, at(C_FACE, 0x22), actor(c), rd32(param_at(c)));
    return finish(c, 1);

    // 3: reset, standing; finished.
stand:
    c->r[4] = actor(c);
    c->r[3] = game::F_0606C5F0;
stand_call:
    GCALL(c, c->r[3], 0x0609CE78u);
    wr8(actor(c) + act::ACTION, 16);
    return finish(c, 1);

    // 4: finished; the slot's start position about the base X; party position 3 brings the slot-6
    // actor along (its table entry is not tested: an empty one stores into the ROM).
start:
    wr8(command_at(c), 1);
    {
        const uint32_t a = actor(c), x0 = base_x(c);
        switch (slot(c)) {
        case 0:
        case 1:
        case 2:
        case 8:
            wr32(a + act::X, x0 + 0xFE800000u);
            wr8(a + act::LIMITS, 0);
            break;
        case 7:
            wr32(a + act::X, x0);
            wr32(a + act::DEPTH, 0);
            wr16(a + act::COLOUR, rd16(a + act::COLOUR) | 0x1000u);
            break;
        case 10: wr32(a + act::X, x0 + 0x01400000u), wr32(a + act::DEPTH, 0x00C00000u); break;
        case 11: wr32(a + act::X, x0 + 0x01400000u), wr32(a + act::DEPTH, 0x00600000u); break;
        case 12: wr32(a + act::X, x0 + 0x01400000u), wr32(a + act::DEPTH, 0); break;
        default: break;
        }
        if (frame(c, F_PARTY) == 3) {
            const uint32_t o = rd32(k0::STORY_ACTORS + 4 * 6);
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        }
    }
    return common_exit(c);

    // 5: the walk to the slot's scene position about the base X (a slot outside the table walks to
    // the frame's target); on arrival the base X as the parameter, then command 2.
scene : {
    const uint32_t x0 = base_x(c);
    uint32_t x = 0, z = 0;
    bool known = true;
    switch (slot(c)) {
    case 0: x = x0 + 0xFF600000u, z = 0; break;
    case 1: x = x0 + 0xFFA00000u, z = 0; break;
    case 2: x = x0 + 0xFFA00000u, z = 0x00600000u; break;
    case 3: x = x0 + 0xFFE00000u, z = 0x00600000u; break;
    case 8: x = x0 + 0x00600000u, z = 0; break;
    case 10: x = x0 + 0x00300000u, z = 0x00C00000u; break;
    case 11: x = x0 + 0x00100000u, z = 0x00600000u; break;
    case 12: x = x0 + 0x00700000u, z = 0; break;
    default: known = false; break;
    }
    if (known) {
        wr32(c->r[15] + F_TARGET_X, x);
        wr32(c->r[15] + F_TARGET_Z, z);
    }
}
    GCALL_ARGS(c, game::F_06062970, at(C_SCENE, 0xE8), actor(c), frame(c, F_TARGET_X), frame(c, F_TARGET_Z));
    goto arrived;

    // 6: the walk to 128.0 past the slot-8 actor at its depth, then as command 5.
beside_8 : {
    const uint32_t o = rd32(k0::STORY_ACTORS + 4 * 8);
    wr32(c->r[15] + F_TARGET_X, rd32(o + act::X) + 0x00800000u);
    wr32(c->r[15] + F_TARGET_Z, rd32(o + act::DEPTH));
}
    GCALL_ARGS(c, game::F_06062970, at(C_BESIDE_8, 0x32), actor(c), frame(c, F_TARGET_X),
               frame(c, F_TARGET_Z));
arrived:
    if (c->r[0] != 0) {
        c->r[1] = st103::F_0609EAF2;  // the wait, through the jump to R1
        return common_exit(c);
    }
    wr32(param_at(c), base_x(c));
    return finish(c, 2);

    // 7: appear beside the slot's partner (slot 9 beside slot 8, 10 beside 2, 11 beside 1, 12 beside 0)
    // with six objects; an absent partner makes it 54 with the parameter 4.
appear : {
    uint32_t partner_slot = 0, offset = 0, facing = 0;
    bool known = true;
    switch (slot(c)) {
    case 9: partner_slot = 8, offset = 0x00500000u, facing = 1; break;
    case 10: partner_slot = 2, offset = 0x00400000u, facing = 1; break;
    case 11: partner_slot = 1, offset = 0x00400000u, facing = 1; break;
    case 12: partner_slot = 0, offset = 0xFFC00000u, facing = 0; break;
    default: known = false; break;
    }
    if (known) {
        const uint32_t p = rd32(k0::STORY_ACTORS + 4 * partner_slot);
        wr32(c->r[15] + F_PARTNER, p);
        if (p == 0) {
            c->r[1] = 4;
            c->r[3] = param_at(c);
            if (slot(c) == 10) goto appear_none;
            wr32(c->r[3], c->r[1]);
            wr8(command_at(c), 54);
        } else {
            wr8(actor(c) + act::FACING, facing);
            wr32(c->r[15] + F_TARGET_X, rd32(p + act::X) + offset);
            wr32(c->r[15] + F_TARGET_Z, rd32(p + act::DEPTH));
        }
        if (slot(c) == 9) {
            wr8(actor(c) + act::BOX_MASK, 0xFF);
            wr16(actor(c) + act::POINTS, 0);
        }
    }
}
    goto appear_wait;
appear_none:
    wr32(c->r[3], c->r[1]);
    wr8(command_at(c), 54);
appear_wait:
    if (rds8(command_at(c)) == 54) return common_exit(c);
    if (rd8(actor(c) + act::ACTION) != 50) {
        GACTOR_RESET_OF(c, actor(c), at(C_APPEAR, 0x112));
        set_action(c, 50, 2);
    }
    {
        const uint32_t a = actor(c);
        if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 16) return common_exit(c);
        wr32(a + act::X, frame(c, F_TARGET_X));
        wr32(a + act::DEPTH, frame(c, F_TARGET_Z));
        wr32(DESC + 12, frame(c, F_TARGET_Z));
        c->r[3] = DESC + 20;
        wr32(c->r[3], 0xFFFF0000u);
    }
    c->r[0] = 0, c->r[1] = DESC + 32, c->r[2] = DESC + 36;
appear_shower:
    wr32(c->r[2], c->r[0]);
    wr32(c->r[1], c->r[0]);
    wr32(c->r[3] + 8, c->r[0]);
    wr32(c->r[3] + 4, c->r[0]);
    wr32(c->r[3] - 4, c->r[0]);
    {
        const uint32_t a = actor(c);
        const int32_t s = rds16(a + act::SCALE);
        wr16(DESC + 42, (uint32_t)(s + s / 2));
        wr8(DESC + 52, 67);
        wr8(DESC + 54, 0);
        wr16(DESC + 50, 0x1480);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
    }
    wr32(c->r[15] + F_COUNT, 0);
    while ((int32_t)frame(c, F_COUNT) < 6) {
        GCALL_ARGS(c, game::F_06063504, at(C_APPEAR, 0x24C),
                   (uint32_t)((int32_t)rd32(rd32(actor(c) + act::PARAMS) + P_WIDTH) / 2));
        wr32(DESC + 4, frame(c, F_TARGET_X) + c->r[0]);
        GCALL_ARGS(c, game::F_06063504, at(C_APPEAR, 0x25E), rd32(rd32(actor(c) + act::PARAMS) + P_HEIGHT));
        GABS(c, c->r[0], at(C_APPEAR, 0x266));
        wr32(DESC + 8, rd32(actor(c) + act::HEIGHT) - c->r[0]);
        GCALL_ARGS(c, game::F_06077FFC, at(C_APPEAR, 0x272), DESC);
        wr32(c->r[15] + F_COUNT, frame(c, F_COUNT) + 1);
    }
    wr32(param_at(c), 32);
    return finish(c, 8);

    // 8: at the end of the count, reset and action 160 in motion mode 1; finished.
later_160:
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_LATER_160, 0x1A));
    set_action(c, 160, 1);
    return finish(c, 1);

    // 9: bursts every frame; at the end of the count, standing with the check flags set up; finished.
bursts:
    GCALL_ARGS(c, game::F_06062AE8, at(C_BURSTS, 0x10), actor(c), 16u, 3u);
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_BURSTS, 0x2A));
    {
        const uint32_t a = actor(c);
        wr8(a + act::ACTION, 16);
        wr8(a + act::BOX_MASK, 0xFF);
        wr8(a + act::RERUN, 1);
        wr8(a + act::CHECKS, 7);
        wr16(a + act::PRESSED, 4);
    }
    return finish(c, 1);

    // 10: at the end of a count (none when the parameter is 0), the knock-up; landing as action 69.
knock_up:
    if (rd32(param_at(c)) != 0) {
        if (!count_down(c)) return common_exit(c);
        GACTOR_RESET_OF(c, actor(c), at(C_KNOCK_UP, 0x20));
        GACTOR_STOP_OF(c, actor(c), at(C_KNOCK_UP, 0x28));
        {
            const uint32_t a = actor(c);
            wr16(a + act::MODE_TIMER, 0);
            wr32(a + act::CARRY, 0);
            set_action(c, 99, 9);
            wr32(a + act::VX, 0xFFFF0000u);
            wr32(a + act::VHEIGHT, 0xFFFC0000u);
            wr32(a + act::AHEIGHT, 0x6000u);
        }
    }
    if (rd8(actor(c) + act::ACTION) != 107) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_KNOCK_UP, 0x8A));
    set_action(c, 69, 1);
    return finish(c, 1);

    // 11: the jump to 256.0 past the right screen edge; the parameter its frames less 9; 54.
jump_off:
    GCALL_ARGS(c, game::F_06062876, at(C_JUMP_OFF, 0x1A), actor(c), rd32(EDGE_R) + 0x01000000u,
               rd32(actor(c) + act::DEPTH), 0u);
    wr32(param_at(c), c->r[0]);
    wr32(param_at(c), rd32(param_at(c)) - 8u);
    c->r[2] = frame(c, F_RECORD) + COMMAND;
    c->r[3] = slot(c);
jump_off_done:
    c->r[2] += c->r[3];
    c->r[0] = 54;
    wr8(c->r[2], c->r[0]);
    return common_exit(c);

    // 12: placed past the right screen edge by slot (a slot outside the table at the frame's target
    // X), depth 0; finished.
past_edge:
    switch (slot(c)) {
    case 8: wr32(c->r[15] + F_TARGET_X, rd32(EDGE_R) + 0x00800000u); break;
    case 12:
        wr32(c->r[15] + F_TARGET_X, rd32(EDGE_R) + 0x00600000u);
        wr8(actor(c) + act::REACTION, 14);
        wr8(actor(c) + act::STRENGTH, 24);
        wr16(actor(c) + act::POINTS, 0xFFFFu);
        break;
    case 13:
        GACTOR_RESET_OF(c, actor(c), at(C_PAST_EDGE, 0x74));
        wr8(actor(c) + act::ACTION, 69);
        wr8(actor(c) + act::FACING, 1);
        wr32(c->r[15] + F_TARGET_X, rd32(EDGE_R) + 0x00E00000u);
        break;
    default: break;
    }
    wr32(actor(c) + act::X, frame(c, F_TARGET_X));
    wr32(actor(c) + act::DEPTH, 0);
    return finish(c, 1);

    // 13: the run to the right (action 23 at 3.0); once 64.0 past the right screen edge, the actor's
    // removal asked of the task loop; finished.
run_off:
    if (rd8(actor(c) + act::ACTION) != 23) {
        GACTOR_RESET_OF(c, actor(c), at(C_RUN_OFF, 0x14));
        GACTOR_STOP_OF(c, actor(c), at(C_RUN_OFF, 0x1C));
        set_action(c, 23, 1);
        wr8(actor(c) + act::FACING, 0);
        wr32(actor(c) + act::VX, 0x00030000u);
    }
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(rd32(EDGE_R) + 0x00400000u)) {
        c->r[1] = st103::F_0609EAF2;  // the wait, through the jump to R1
        return common_exit(c);
    }
    wr16(actor(c) + act::STATE, 2);
    return finish(c, 1);

    // 14 and 18: a companion object at the actor (none free: the command runs again next frame); 14
    // then jumps to 144.0 past the base X and goes on as 2, 18 completes the actor's command slot 4.
companion:
    which = c->r[0];  // 14 or 18: each has its own copy of the code
    GNEW_TASK(c, COMPANION_BYTES, 0xB0u, 0x210u, COMPANION_HANDLER, at(which, 0x0A), at(which, 0x18));
    wr32(c->r[15] + F_OBJECT, c->r[0]);
    if (c->r[0] == 0) return common_exit(c);
    {
        const uint32_t a = actor(c), o = c->r[0];
        wr32(o + tsk::DATA, a);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, 0);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH) - 1u);
        wr16(o + act::COLOUR, 80);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(o + 176, 0);
        wr16(o + act::MODE_TIMER, 48);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SIDE));
    }
    if (which == C_COMPANION) {
        GCALL_ARGS(c, game::F_0606285C, at(C_COMPANION, 0x9E), actor(c), 4u);
        return finish(c, 1);
    }
    GCALL_ARGS(c, game::F_06062876, at(C_COMPANION_JUMP, 0xAE), actor(c), base_x(c) + 0x00900000u,
               rd32(actor(c) + act::DEPTH), 0u);
    wr32(param_at(c), base_x(c));
    return finish(c, 2);

    // 15: bursts (four while the parameter is 128 or more, else a 32nd of it and one) while counting.
bursts_count : {
    const int32_t p = (int32_t)rd32(param_at(c));
    wr32(c->r[15] + F_COUNT, p < 128 ? (uint32_t)(p / 32) : 3u);
}
    GCALL_ARGS(c, game::F_06062AE8, at(C_BURSTS_COUNT, 0x2C), actor(c), 16u, frame(c, F_COUNT));
    if (!count_down(c)) return common_exit(c);
    return finish(c, 1);

    // 16: finished; the display word from the base one, the slot-6 actor's too at party position 3
    // (its table entry is not tested: an empty one stores into the ROM).
colour_copy:
    wr8(command_at(c), 1);
    wr16(actor(c) + act::COLOUR, rd16(actor(c) + act::BASE_COLOUR));
    if (frame(c, F_PARTY) == 3) {
        wr32(c->r[15] + F_PARTNER, rd32(k0::STORY_ACTORS + 4 * 6));
        const uint32_t o = frame(c, F_PARTNER);
        wr16(o + act::COLOUR, rd16(o + act::BASE_COLOUR));
    }
    return common_exit(c);

    // 17: finished; at party position 5 the linked part's display word loses bits 10 to 12 (the
    // link is not tested: a zero one reads and stores in the ROM).
link_colour:
    wr8(command_at(c), 1);
    if (frame(c, F_PARTY) == 5) {
        const uint32_t o = rd32(actor(c) + act::PART2);
        wr16(o + act::COLOUR, rd16(o + act::COLOUR) & 0xE3FFu);
    }
    return common_exit(c);

    // 19: action 97 held at its step 2, with bursts; it never ends by itself.
hold_pose:
    if (rd8(actor(c) + act::ACTION) != 97) {
        GACTOR_RESET_OF(c, actor(c), at(C_HOLD_POSE, 0x16));
        wr8(actor(c) + act::ACTION, 97);
    }
    if (rds8(actor(c) + act::FRAME) > 1) {
        wr8(actor(c) + act::FRAME, 2);
        wr16(actor(c) + act::FRAME_TIMER, 0);
    }
    GCALL_ARGS(c, game::F_06062AE8, at(C_HOLD_POSE, 0x50), actor(c), 16u, 3u);
    return common_exit(c);

    // 20: finished at once; with no message showing and the slot's party member present, the
    // party's messages 1 to 3 and the one of the party position (position 1 of slot 1 or 2 with its
    // partner present replaces them all by none); message 8 once a message is showing.
messages:
    wr8(command_at(c), 1);
    GCALL(c, game::F_06064C34, at(C_MESSAGES, 0x0E));
    if (c->r[0] != 0) return common_exit(c);
    if ((rd8(k0::STORY_PARTY + slot(c)) & 0x80u) != 0) return common_exit(c);
    GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0x26), 1u);
    GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0x2E), 2u);
    GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0x36), 3u);
    switch (frame(c, F_PARTY)) {
    case 1:
        if (slot(c) == 1 && (rd8(k0::STORY_PARTY + 2) & 0x80u) == 0)
            GCALL_ARGS(c, game::F_06064BAA, at(C_MESSAGES, 0x5A), 0u);
        else if (slot(c) == 2 && (rd8(k0::STORY_PARTY + 1) & 0x80u) == 0)
            GCALL_ARGS(c, game::F_06064BAA, at(C_MESSAGES, 0x6E), 0u);
        break;
    case 2: GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0x7A), 4u); break;
    case 3: GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0x84), 5u); break;
    case 4: GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0x8E), 6u); break;
    case 5: GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0x98), 7u); break;
    default: break;
    }
    GCALL(c, game::F_06064C34, at(C_MESSAGES, 0xA2));
    if (c->r[0] == 0) return common_exit(c);
    GCALL_ARGS(c, game::F_06064B84, at(C_MESSAGES, 0xAC), 8u);
    c->r[3] = st103::F_0609EAF2;  // the common exit, through the jump to R3
    return common_exit(c);

    // 21: action 88 held in motion mode 2 for 128 frames, then the dash to the right at 4.0; finished.
dash:
    if (rd32(param_at(c)) == 0) {
        GACTOR_RESET_OF(c, actor(c), at(C_DASH, 0x12));
        GACTOR_STOP_OF(c, actor(c), at(C_DASH, 0x1A));
        set_action(c, 88, 2);
        wr32(param_at(c), 1);
        return common_exit(c);
    }
    wr32(param_at(c), rd32(param_at(c)) + 1u);
    if ((int32_t)rd32(param_at(c)) < 128) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_DASH, 0x60));
    wr8(actor(c) + act::ACTION, 23);
    wr32(actor(c) + act::VX, 0x00040000u);
    wr8(actor(c) + act::FACING, 0);
    return finish(c, 1);

    // 22: at the end of the count, action 88 for 128 frames; at the end of those, standing; finished.
later_88:
    if (rd8(actor(c) + act::ACTION) == 88) {
        if (!count_down(c)) return common_exit(c);
        GACTOR_RESET_OF(c, actor(c), at(C_LATER_88, 0x22));
        wr8(actor(c) + act::ACTION, 16);
        return finish(c, 1);
    }
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_LATER_88, 0x5C));
    wr8(actor(c) + act::ACTION, 88);
    wr32(param_at(c), 128);
    return common_exit(c);

    // 23: the charge-up, its parameter counted up to 192: below 0 the pad held toward more X with
    // button 4, at 0 the reaction bytes, action 97 held at step 2, bursts by a 64th of the count; at
    // 192, command 19 once the actor holds action 97.
charge : {
    const uint32_t a = actor(c);
    const int32_t p = (int32_t)rd32(param_at(c));
    if (p < 0) {
        wr16(a + act::HELD, 0x0080);
        wr16(a + act::PRESSED, 4);
    }
    if (p == 0) {
        wr8(a + act::REACTION, 14);
        wr8(a + act::STRENGTH, 26);
    }
}
    if (rd8(actor(c) + act::ACTION) == 16) {
        GACTOR_RESET_OF(c, actor(c), at(C_CHARGE, 0x3E));
        wr8(actor(c) + act::ACTION, 97);
    }
    if (rd8(actor(c) + act::ACTION) == 97 || (int32_t)rd32(param_at(c)) < 0) {
        if (rd8(actor(c) + act::FRAME) == 2) wr16(actor(c) + act::FRAME_TIMER, 0);
    }
    wr32(c->r[15] + F_COUNT, (uint32_t)((int32_t)rd32(param_at(c)) / 64));
    GCALL_ARGS(c, game::F_06062AE8, at(C_CHARGE, 0xAA), actor(c), 16u, frame(c, F_COUNT));
    wr32(param_at(c), rd32(param_at(c)) + 1u);
    if ((int32_t)rd32(param_at(c)) < 192) return common_exit(c);
    wr32(param_at(c), 192);
charge_full:
    if (rd8(actor(c) + act::ACTION) != 97) return common_exit(c);
    return finish(c, 19);

    // 24: the actor kept facing the slot-0 actor; it never ends by itself.
face_leader:
    wr32(c->r[15] + F_PARTNER, rd32(k0::STORY_ACTORS));
    GCALL_ARGS(c, game::F_06062810, at(C_FACE_LEADER, 0x16), actor(c), rd32(frame(c, F_PARTNER) + act::X));
    return common_exit(c);

    // 25: the walk to 80.0 short of the slot-7 actor; once arrived and standing, the report: turned
    // toward it, command slot 10 completed with the changed word 1, the slot-7 parameter 1; finished.
report:
    wr32(c->r[15] + F_PARTNER, rd32(k0::STORY_ACTORS + 4 * 7));
    if (rd32(param_at(c)) == 0) {
        const uint32_t o = frame(c, F_PARTNER);
        wr32(c->r[15] + F_TARGET_X, rd32(o + act::X) + 0xFFB00000u);
        wr32(c->r[15] + F_TARGET_Z, rd32(o + act::DEPTH));
        GCALL_ARGS(c, game::F_06062970, at(C_REPORT, 0x2A), actor(c), frame(c, F_TARGET_X),
                   frame(c, F_TARGET_Z));
        if (c->r[0] == 0) wr32(param_at(c), 1);
        return common_exit(c);
    }
    if (rd8(actor(c) + act::ACTION) != 16) return common_exit(c);
    GCALL_ARGS(c, game::F_06062810, at(C_REPORT, 0x52), actor(c), rd32(frame(c, F_PARTNER) + act::X));
    GACTOR_RESET_OF(c, actor(c), at(C_REPORT, 0x5A));
    wr8(actor(c) + act::ACTION, 16);
    GCALL_ARGS(c, game::F_0606285C, at(C_REPORT, 0x68), actor(c), 10u);
    wr16(actor(c) + act::CHANGED, 1);
    wr32(frame(c, F_RECORD) + SLOT_PARAM_7, 1);
    return finish(c, 1);

    // 26: a burst every frame; with a parameter, one object at the actor's middle (none free: the
    // command runs again next frame), then 27 for 16 frames.
spark:
    GCALL_ARGS(c, game::F_06062AE8, at(C_SPARK, 0x0E), actor(c), 0u, 2u);
    if (rd32(param_at(c)) == 0) return common_exit(c);
    {
        const uint32_t a = actor(c);
        wr32(DESC + 4, rd32(a + act::X));
        wr32(DESC + 8,
             rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rd32(rd32(a + act::PARAMS) + P_HEIGHT) / 2));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 16; o <= 36; o += 4) wr32(DESC + o, 0);
        wr16(DESC + 42, 0x200);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
    }
    c->r[3] = 1, c->r[4] = DESC;
spark_look:
    wr8(c->r[4] + 54, c->r[3]);
    wr8(c->r[4] + 52, 16);
    wr16(c->r[4] + 50, 0x1440);
    GCALL(c, game::F_06077FFC, at(C_SPARK, 0x9C));
    if (c->r[0] == 0) return common_exit(c);
    wr32(param_at(c), 16);
    return finish(c, 27);

    // 27: a burst every frame while counting; then reset into action 0; finished.
sparks_end:
    GCALL_ARGS(c, game::F_06062AE8, at(C_SPARKS_END, 0x0E), actor(c), 0u, 2u);
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_SPARKS_END, 0x22));
    wr8(actor(c) + act::ACTION, 0);
    return finish(c, 1);

    // 28: the draw order by depth (0, 96.0, 192.0; any other kept), then 29.
order:
    switch (rd32(actor(c) + act::DEPTH)) {
    case 0: c->r[3] = actor(c); goto order_front;
    case 0x00600000u: wr16(actor(c) + act::DEPTH_BIAS, 503); break;
    case 0x00C00000u: wr16(actor(c) + act::DEPTH_BIAS, 502); break;
    default: break;
    }
    return finish(c, 29);
order_front:
    wr16(c->r[3] + act::DEPTH_BIAS, 504);
    return finish(c, 29);

    // 29: the leap (action 27 from step 1, an eighth of the kind's rise, the floor at -32.0); once
    // half the actor's height above its floor, one bounce (the pull turned and halved with the speed);
    // finished.
leap:
    if (rd8(actor(c) + act::ACTION) == 27) goto leap_test;
    GACTOR_RESET_OF(c, actor(c), at(C_LEAP, 0x0E));
    GACTOR_STOP_OF(c, actor(c), at(C_LEAP, 0x16));
leap_set : {
    const uint32_t a = actor(c), pb = rd32(a + act::PARAMS);
    wr8(a + act::ACTION, 27);
    wr8(a + act::FRAME, 1);
    wr8(a + act::MOTION, 0);
    wr32(a + act::VHEIGHT, (uint32_t)(-(int32_t)rd32(pb + P_LEAP_SPEED) / 8));
    wr32(a + act::AHEIGHT, (uint32_t)(-(int32_t)rd32(pb + P_LEAP_PULL) / 8));
    wr32(a + act::FLOOR, 0xFFE00000u);
}
leap_test : {
    const uint32_t a = actor(c);
    const int32_t limit = (int32_t)rd32(a + act::FLOOR) - (int32_t)rd32(rd32(a + act::PARAMS) + P_HEIGHT) / 2;
    if ((int32_t)rd32(a + act::HEIGHT) > limit) return common_exit(c);
    wr32(a + act::AHEIGHT, 0u - rd32(a + act::AHEIGHT));
    wr32(a + act::VHEIGHT, (uint32_t)((int32_t)rd32(a + act::VHEIGHT) / 2));
    wr32(a + act::AHEIGHT, (uint32_t)((int32_t)rd32(a + act::AHEIGHT) / 2));
    wr8(a + act::MOTION, 5);
}
    return finish(c, 1);

    // 30: standing still 64.0 above the floor at the base X, in front; finished.
above:
    GACTOR_RESET_OF(c, actor(c), at(C_ABOVE, 0x0E));
    GACTOR_STOP_OF(c, actor(c), at(C_ABOVE, 0x16));
    {
        const uint32_t a = actor(c);
        set_action(c, 0, 0);
        wr32(a + act::X, base_x(c));
        wr32(a + act::FLOOR, 0xFFC00000u);
        wr32(a + act::HEIGHT, 0xFFC00000u);
        wr16(a + act::DEPTH_BIAS, 506);
    }
    return finish(c, 1);

    // 31 and 32: the action in the parameter's low byte; 31 finished, 32 then 33.
action_param:
    which = c->r[0];
    GACTOR_RESET_OF(c, actor(c), at(which, 0x0E));
    wr8(actor(c) + act::ACTION, rd32(param_at(c)));
    return finish(c, which == C_ACTION ? 1u : 33u);

    // 33: once the animation has played through, action 0, then 30.
anim_30:
    GCALL_ARGS(c, game::F_0606EFB8, at(C_ANIM_30, 0x0C), actor(c));
    if ((c->r[0] & 0xFFu) == 0) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_ANIM_30, 0x1C));
    wr8(actor(c) + act::ACTION, 0);
    return finish(c, 30);

    // 34: dropped in 192.0 above the floor, 12.0 past the base X, falling at 0.5; then 35.
drop:
    GACTOR_RESET_OF(c, actor(c), at(C_DROP, 0x0E));
    {
        const uint32_t a = actor(c);
        wr8(a + act::ACTION, 3);
        wr32(a + act::X, base_x(c) + 0x000C0000u);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR) + 0xFF400000u);
        wr32(a + act::VHEIGHT, 0x8000u);
    }
    return finish(c, 35);

    // 35: below 112.0 above the floor, the fall braked by 1/256 a frame; stopped and finished once
    // it no longer falls.
brake : {
    const uint32_t a = actor(c);
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)(rd32(a + act::FLOOR) + 0xFF900000u)) return common_exit(c);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x100u);
    if ((int32_t)rd32(a + act::VHEIGHT) > 0) return common_exit(c);
}
    GACTOR_STOP_OF(c, actor(c), at(C_BRAKE, 0x5A));
    return finish(c, 1);

    // 36 and 39: action 5 (36) or 11 (39) while the width stretch grows from 0 by 4 a frame; finished
    // past 255.
grow:
    which = c->r[0];
    if (rd8(actor(c) + act::ACTION) != (which == C_GROW_5 ? 5u : 11u)) {
        GACTOR_RESET_OF(c, actor(c), at(which, 0x10));
        wr8(actor(c) + act::ACTION, which == C_GROW_5 ? 5u : 11u);
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if (rds16(actor(c) + act::STRETCH_X) <= 255) return common_exit(c);
    return finish(c, 1);

    // 37: at the end of the count, action 7; finished.
later_7:
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_LATER_7, 0x1A));
    wr8(actor(c) + act::ACTION, 7);
    return finish(c, 1);

    // 38: action 9 96.0 above the floor, 48.0 past the base X facing back (a parameter) or before it.
beside_base:
    GACTOR_RESET_OF(c, actor(c), at(C_BESIDE_BASE, 0x0E));
    {
        const uint32_t a = actor(c);
        wr8(a + act::ACTION, 9);
        if (rd32(param_at(c)) != 0) {
            wr32(a + act::X, base_x(c) + 0x00300000u);
            wr8(a + act::FACING, 1);
        } else {
            wr32(a + act::X, base_x(c) + 0xFFD00000u);
            wr8(a + act::FACING, 0);
        }
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR) + 0xFFA00000u);
    }
    return finish(c, 1);

    // 40: action 12 played through, then action 3 48.0 above the floor; finished.
play_12:
    if (rd8(actor(c) + act::ACTION) != 12) {
        GACTOR_RESET_OF(c, actor(c), at(C_PLAY_12, 0x10));
        wr8(actor(c) + act::ACTION, 12);
    }
    GCALL_ARGS(c, game::F_0606EFB8, at(C_PLAY_12, 0x22), actor(c));
    if ((c->r[0] & 0xFFu) == 0) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_PLAY_12, 0x32));
    c->r[3] = 3, c->r[1] = 0xFFD00000u;
play_12_end:
    wr8(actor(c) + act::ACTION, c->r[3]);
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) + c->r[1]);
    return finish(c, 1);

    // 41: action 13 while the height stretch grows to 256; then the count, and at its end command 30
    // for the slots 10 to 12 and 42 with 192 for this one.
grow_13:
    if (rd8(actor(c) + act::ACTION) != 13) {
        GACTOR_RESET_OF(c, actor(c), at(C_GROW_13, 0x10));
        wr8(actor(c) + act::ACTION, 13);
        wr16(actor(c) + act::STRETCH_Y, 0);
    }
    if (rds16(actor(c) + act::STRETCH_Y) < 256) {
        wr16(actor(c) + act::STRETCH_Y, rd16(actor(c) + act::STRETCH_Y) + 4u);
        return common_exit(c);
    }
    if (!count_down(c)) return common_exit(c);
    for (uint32_t k = 0; k < 3; ++k) wr8(frame(c, F_RECORD) + COMMAND_10 + k, 30);
    wr32(param_at(c), 192);
    return finish(c, 42);

    // 42: at the end of the count, the slot-7 actor's parameter 1; finished.
signal_7:
    if (!count_down(c)) return common_exit(c);
    wr32(frame(c, F_RECORD) + SLOT_PARAM_7, 1);
    return finish(c, 1);

    // 43: on a parameter, standing 64.0 above the floor at the base X while the width stretch grows
    // by 4 a frame, one rising object each fourth frame; finished past 255.
grow_in:
    if (rd32(param_at(c)) == 0) return common_exit(c);
    if (rd8(actor(c) + act::ACTION) != 16) {
        GACTOR_RESET_OF(c, actor(c), at(C_GROW_IN, 0x12));
        GACTOR_STOP_OF(c, actor(c), at(C_GROW_IN, 0x1A));
        const uint32_t a = actor(c);
        set_action(c, 16, 0);
        wr32(a + act::X, base_x(c));
        wr32(a + act::FLOOR, 0xFFC00000u);
        wr32(a + act::HEIGHT, 0xFFC00000u);
        wr16(a + act::DEPTH_BIAS, 504);
        wr16(a + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if ((rd16(actor(c) + act::STRETCH_X) & 0xCu) != 0) return common_exit(c);
    GCALL_ARGS(c, game::F_06063504, at(C_GROW_IN, 0x7A),
               (uint32_t)((int32_t)rd32(rd32(actor(c) + act::PARAMS) + P_WIDTH) / 2));
    wr32(DESC + 4, rd32(actor(c) + act::X) + c->r[0]);
    GCALL_ARGS(c, game::F_06063504, at(C_GROW_IN, 0x9A),
               (uint32_t)((int32_t)rd32(rd32(actor(c) + act::PARAMS) + P_HEIGHT) / 2));
    {
        const uint32_t a = actor(c);
        stage_sparkle_place(a, (int32_t)rd32(rd32(a + act::PARAMS) + P_HEIGHT) / 2, c->r[0]);
        stage_sparkle_look(a, rd16(a + act::SCALE), 22);
    }
    GCALL_ARGS(c, game::F_06077FFC, at(C_GROW_IN, 0x13A), DESC);
    if (rds16(actor(c) + act::STRETCH_X) <= 255) return common_exit(c);
    return finish(c, 1);

    // 44: action 88 for 128 frames; at 96 of them left, command 32 with action 14 for slot 9; then
    // standing; finished.
start_9:
    if (rd8(actor(c) + act::ACTION) != 88) {
        GACTOR_RESET_OF(c, actor(c), at(C_START_9, 0x10));
        wr8(actor(c) + act::ACTION, 88);
        wr32(param_at(c), 128);
    }
    if (rd32(param_at(c)) == 96) {
        wr32(frame(c, F_RECORD) + SLOT_PARAM_9, 14);
        wr8(frame(c, F_RECORD) + COMMAND_9, 32);
    }
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_START_9, 0x5E));
    wr8(actor(c) + act::ACTION, 16);
    return finish(c, 1);

    // 45: the leap (action 27, an eighth of the kind's rise, in front); once half the actor's height
    // above its floor, one bounce (the pull turned and halved) onto the floor 0; finished.
bounce:
    if (rd8(actor(c) + act::ACTION) != 27) {
        GACTOR_RESET_OF(c, actor(c), at(C_BOUNCE, 0x10));
        GACTOR_STOP_OF(c, actor(c), at(C_BOUNCE, 0x18));
        const uint32_t a = actor(c), pb = rd32(a + act::PARAMS);
        set_action(c, 27, 0);
        wr16(a + act::DEPTH_BIAS, 0);
        wr32(a + act::VHEIGHT, (uint32_t)(-(int32_t)rd32(pb + P_LEAP_SPEED) / 8));
        wr32(a + act::AHEIGHT, (uint32_t)(-(int32_t)rd32(pb + P_LEAP_PULL) / 8));
    }
    {
        const uint32_t a = actor(c);
        const int32_t limit =
            (int32_t)rd32(a + act::FLOOR) - (int32_t)rd32(rd32(a + act::PARAMS) + P_HEIGHT) / 2;
        if ((int32_t)rd32(a + act::HEIGHT) > limit) return common_exit(c);
        wr32(a + act::AHEIGHT, 0u - rd32(a + act::AHEIGHT));
        wr32(a + act::AHEIGHT, (uint32_t)((int32_t)rd32(a + act::AHEIGHT) / 2));
        wr32(a + act::FLOOR, 0);
        wr8(a + act::MOTION, 5);
    }
    return finish(c, 1);

    // 46: after the count, the pad held down toward more X with button 4 while the actor stands; once
    // it acts, the leader's X as the parameter and command 2.
press:
    if (rd32(param_at(c)) != 0) {
        wr32(param_at(c), rd32(param_at(c)) - 1u);
        return common_exit(c);
    }
    wr8(actor(c) + act::BOX_MASK, 0xFF);
    wr16(actor(c) + act::HELD, 0x00A0);
    wr16(actor(c) + act::PRESSED, 4);
    if (rd8(actor(c) + act::ACTION) == 16) return common_exit(c);
    wr32(c->r[15] + F_PARTNER, rd32(k0::STORY_ACTORS));
    wr32(param_at(c), rd32(frame(c, F_PARTNER) + act::X));
    c->r[1] = command_at(c);
press_done:
    wr8(c->r[1], 2);
    return common_exit(c);

    // 47: the walk off to the right (pad 2, facing 1); 48.0 past the right screen edge, the removal
    // asked of the task loop and 55.
walk_off:
    if (rd32(param_at(c)) != 0) {
        if (rd8(actor(c) + act::STRENGTH) != 0) {
            wr32(actor(c) + act::AX, 0);
            wr8(actor(c) + act::STRENGTH, rd8(actor(c) + act::STRENGTH) + 1u);
        }
    } else {
        wr8(actor(c) + act::BOX_MASK, 0xFF);
        wr32(param_at(c), 1);
    }
    wr16(actor(c) + act::HELD, 2);
    wr8(actor(c) + act::FACING, 1);
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(rd32(EDGE_R) + 0x00300000u)) return common_exit(c);
    wr16(actor(c) + act::STATE, 2);
    return finish(c, 55);

    // 48: action 88 for 128 frames with bursts (four, or a 32nd of the count and one); then standing.
bursts_88:
    if (rd8(actor(c) + act::ACTION) != 88) {
        GACTOR_RESET_OF(c, actor(c), at(C_BURSTS_88, 0x10));
        wr8(actor(c) + act::ACTION, 88);
        wr32(param_at(c), 128);
    }
    {
        const int32_t p = (int32_t)rd32(param_at(c));
        wr32(c->r[15] + F_COUNT, p < 128 ? (uint32_t)(p / 32) : 3u);
    }
    GCALL_ARGS(c, game::F_06062AE8, at(C_BURSTS_88, 0x4A), actor(c), 16u, frame(c, F_COUNT));
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_BURSTS_88, 0x6A));
    wr8(actor(c) + act::ACTION, 16);
    return finish(c, 1);

    // 49: the walk beside the leader by slot (a slot outside the table walks to the frame's target);
    // on arrival the base X as the parameter and command 2.
beside_0:
    wr32(c->r[15] + F_PARTNER, rd32(k0::STORY_ACTORS));
    {
        const uint32_t x0 = rd32(frame(c, F_PARTNER) + act::X);
        uint32_t x = 0, z = 0;
        bool known = true;
        switch (slot(c)) {
        case 1: x = x0 + 0x00300000u, z = 0; break;
        case 2: x = x0 + 0x00300000u, z = 0x00600000u; break;
        case 3: x = x0 + 0x00700000u, z = 0x00600000u; break;
        default: known = false; break;
        }
        if (known) {
            wr32(c->r[15] + F_TARGET_X, x);
            wr32(c->r[15] + F_TARGET_Z, z);
        }
    }
    GCALL_ARGS(c, game::F_06062970, at(C_BESIDE_0, 0x88), actor(c), frame(c, F_TARGET_X),
               frame(c, F_TARGET_Z));
    if (c->r[0] != 0) return common_exit(c);
    wr32(param_at(c), base_x(c));
    return finish(c, 2);

    // 50: finished; a party member who is absent jumps off past the left screen edge instead (its
    // frames less 9 as the parameter) and makes it 54.
absent:
    wr8(command_at(c), 1);
    if ((rd8(k0::STORY_PARTY + slot(c)) & 0x80u) == 0) return common_exit(c);
    GCALL_ARGS(c, game::F_06062876, at(C_ABSENT, 0x2C), actor(c), rd32(EDGE_L) + 0xFF000000u,
               rd32(actor(c) + act::DEPTH), 0u);
    wr32(param_at(c), c->r[0]);
    {
        const uint32_t a = actor(c);
        wr8(a + act::ACTION, 29);
        wr8(a + act::FACING, rd8(a + act::FACING) ^ 1u);
        wr32(a + act::VX, 0u - rd32(a + act::VX));
    }
    wr32(param_at(c), rd32(param_at(c)) - 8u);
    return finish(c, 54);

    // 51: action 114 in motion mode 17; 55.
leave_114:
    GACTOR_RESET_OF(c, actor(c), at(C_LEAVE_114, 0x0E));
    set_action(c, 114, 17);
    return finish(c, 55);

    // 52: at the end of the count, action 88 in motion mode 2; finished.
later_88_2:
    if (!count_down(c)) return common_exit(c);
    GACTOR_RESET_OF(c, actor(c), at(C_LATER_88_2, 0x1A));
    set_action(c, 88, 2);
    return finish(c, 1);

    // 53: at the end of the count, the removal asked of the task loop; 55.
remove:
    if (!count_down(c)) return common_exit(c);
    wr16(actor(c) + act::STATE, 2);
    return finish(c, 55);
}

// 0609EAF0: a command's exit with its successor: the low byte of R0 at R2 (the slot's command byte),
// then the common exit (guest/common/stage_st103.cpp; ST122.BIN holds it too).
SH2_SAME(0x0609EAF0, st103_0609EAF0)
// 0609EAF2: the common exit (command 54's case too): the command byte read again, the frame released.
SH2_SAME(0x0609EAF2, st103_0609EAF2)
