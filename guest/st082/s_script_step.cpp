// The scene director's actor step: one frame of the script command of one actor-table slot. The director
// keeps a signed command byte and a parameter longword per slot in its record; the step runs the frame of
// the slot's command through the stage's command table (walks into formation, turns, placements, action
// changes, effect bursts, spawns, messages, timed sequences, removal), lets the command write its
// follow-up into the byte, and returns the byte as it stands afterwards (1 once a command is done).
//
// Frame: R14 to R8 and PR pushed, 12 bytes of locals below them: +0 = the role number, +4 = the target X
// of the record (+56) and +8 = the actor's parameter block, both taken on entry. While a command runs:
// R8 = the actor table, R9 = the slot's parameter address, R10 = 1, R11 = the slot's command byte
// address, R12 = the slot, R13 = the record, R14 = the actor.
//
// Commands that reach the actor of slot 0, 6 or 8 or the actor's linked part leave that part out while
// the pointer is 0, instead of reading and writing low memory through it (the command waits, or is done
// without it).
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, TARGET = 56, PARAM = 80;  // record: command bytes, target X, parameters
constexpr uint32_t CMD_SLOT9 = CMD + 9;                // the command bytes of slots 9, 10, 11, 12
constexpr uint32_t PARAM_SLOT8 = PARAM + 4 * 8, PARAM_SLOT9 = PARAM + 4 * 9;
constexpr uint32_t L_ROLE = 0, L_TARGET = 4, L_PARAMS = 8, LOCALS = 12;
constexpr uint32_t SLOT0 = k0::STORY_ACTORS, SLOT6 = k0::STORY_ACTORS + 4 * 6,
                   SLOT8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t DESC = game::SPAWN_REQUEST;                             // the spawner's object description
constexpr uint32_t P_RISE = 16, P_PULL = 20, P_WIDTH = 24, P_HEIGHT = 28;  // actor_params fields

constexpr uint32_t COMMANDS = 0x0609C524u;  // s16 x 44: command c's handler, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x0609C518u;

// Handler offsets of the commands 2 to 45, from COMMAND_BASE.
enum command_offset : uint32_t {
    C_FACE = 0x064,
    C_CROUCH = 0x078,
    C_PLACE = 0x09C,
    C_FORMATION = 0x164,
    C_BURST = 0x1EA,
    C_COLOUR = 0x24C,
    C_PART_COLOUR = 0x270,
    C_WAVE = 0x290,
    C_POSE = 0x300,
    C_LINES = 0x35C,
    C_RUN = 0x3FA,
    C_KNEEL = 0x470,
    C_CHARGE = 0x4BE,
    C_WATCH = 0x598,
    C_MEET = 0x5AE,
    C_FLASH = 0x612,
    C_FLASH_END = 0x700,
    C_LINE_BIAS = 0x728,
    C_FLY_UP = 0x760,
    C_HANG = 0x824,
    C_ACTION = 0x850,
    C_PLAY = 0x864,
    C_PLAY_END = 0x882,
    C_DESCEND = 0x8A8,
    C_SLOW = 0x8DC,
    C_GROW_5 = 0x910,
    C_LATER_7 = 0x93C,
    C_ENTER_9 = 0x980,
    C_GROW_11 = 0x9CA,
    C_ACTION_12 = 0x9F6,
    C_SUMMON = 0xA30,
    C_RELEASE = 0xA90,
    C_SPARKLE = 0xAC4,
    C_CALL_9 = 0xC10,
    C_LEAP = 0xC62,
    C_CHASE = 0xCF2,
    C_LEAVE = 0xD50,
    C_PULSE = 0xDAE,
    C_BESIDE_0 = 0xE1C,
    C_FLEE = 0xE88,
    C_BREAK = 0xEE6,
    C_LATER_88 = 0xF04,
    C_EXPIRE = 0xF28,
    C_IDLE = 0xF40,
};
constexpr uint32_t at(uint32_t offset, uint32_t n) {
    return COMMAND_BASE + offset + n;  // a return point n bytes into a handler
}
static_assert(at(C_PLACE, 0x70) == 0x0609C624u && at(C_CHARGE, 0x28) == 0x0609C9FEu);
static_assert(at(C_FLY_UP, 0x38) == 0x0609CCB0u && at(C_DESCEND, 0x16) == 0x0609CDD6u);
static_assert(at(C_SPARKLE, 0xAC) == 0x0609D088u && at(C_LEAP, 0x6E) == 0x0609D1E8u);
static_assert(at(C_CHASE, 0x42) == 0x0609D24Cu && at(C_PULSE, 0x34) == 0x0609D2FAu);
static_assert(at(C_IDLE, 0) == 0x0609D458u);

uint32_t actor(sh2_ctx *c) {
    return c->r[14];
}
uint32_t local(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
uint32_t param(sh2_ctx *c) {
    return rd32(c->r[9]);
}
void set_param(sh2_ctx *c, uint32_t v) {
    wr32(c->r[9], v);
}
void set_cmd(sh2_ctx *c, uint32_t v) {
    wr8(c->r[11], v);
}
// param -= 1; true in the frame in which it becomes 0.
bool count_down(sh2_ctx *c) {
    set_param(c, param(c) - 1u);
    return param(c) == 0;
}
uint32_t action(sh2_ctx *c) {
    return rd8(actor(c) + act::ACTION);
}
void set_action(sh2_ctx *c, uint32_t a) {
    wr8(actor(c) + act::ACTION, a);
}
void set_motion(sh2_ctx *c, uint32_t m) {
    wr8(actor(c) + act::MOTION, m);
}
int32_t field(sh2_ctx *c, uint32_t off) {
    return (int32_t)rd32(actor(c) + off);
}
// The actor's height from its parameter block (+28), halved toward zero.
int32_t half_height(sh2_ctx *c) {
    return (int32_t)rd32(local(c, L_PARAMS) + P_HEIGHT) / 2;
}
// Rise speed and pull of the parameter block, an eighth of each upward (16.16, toward zero).
void rise_from_params(sh2_ctx *c) {
    const uint32_t pb = local(c, L_PARAMS);
    wr32(actor(c) + act::VHEIGHT, (uint32_t)(-(int32_t)rd32(pb + P_RISE) / 8));
    wr32(actor(c) + act::AHEIGHT, (uint32_t)(-(int32_t)rd32(pb + P_PULL) / 8));
}
// The burst's count - 1 from a counter: 3 while it is 128 or more, else an n-th of it.
uint32_t burst_count(int32_t v, int32_t n) {
    return v >= 128 ? 3u : (uint32_t)(v / n);
}

#define RESTART(c, a, ret)                                                                                   \
    do {                                                                                                     \
        GACTOR_RESET((c), (ret));                                                                            \
        set_action((c), (a));                                                                                \
    } while (0)

enum step_entry : uint32_t {
    S_HEAD = 0x0609C486u,
    S_PLACE_ROLE = 0x0609C624u,
    S_CHARGE_POSE = 0x0609C9FEu,
    S_FLY_UP_TEST = 0x0609CCB0u,
    S_DESCEND_SET = 0x0609CDD6u,
    S_SPARKLE_END = 0x0609D088u,
    S_LEAP_LAND = 0x0609D1E8u,
    S_CHASE_WAIT = 0x0609D24Cu,
    S_PULSE_COUNT = 0x0609D2FAu,
    S_TAIL = 0x0609D458u,
};

}  // namespace

// 0609C486: the actor step, R4 = the actor-table slot, R5 = the event record, R6 = the role number (0,
// 1 to 5, or 0xFF); R0 = the slot's command byte afterwards (sign-extended), -1 for an empty slot.
// 0609C624: command 4 after the placement: the role-3 test and the slot-6 actor brought along.
// 0609C9FE: command 14 after the pad words and the reaction bytes: the pose, the sparks and the counter.
// 0609CCB0: command 20 after the fly-up's start: the test of the actor's middle against the floor.
// 0609CDD6: command 25 at the return of its reset: action 3, the position, the speed, command 26.
// 0609D088: command 34 at the return of the particle's spawn: the end test.
// 0609D1E8: command 36 once the actor's middle has passed the floor: the landing set-up, done.
// 0609D24C: command 37 while its count runs: the parameter lowered by 1.
// 0609D2FA: command 39 at the return of its sparks: the count, then standing.
// 0609D458: the common tail (command 45's handler): R0 = the slot's command byte, the frame released.
SH2_INNER(st082_step, 0x0609C486u, 0x0609C624u, 0x0609C9FEu, 0x0609CCB0u, 0x0609CDD6u, 0x0609D088u,
          0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu, 0x0609D458u)
void st082_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case S_HEAD: break;
    case S_PLACE_ROLE: goto place_role;
    case S_CHARGE_POSE: goto charge_pose;
    case S_FLY_UP_TEST: goto fly_up_test;
    case S_DESCEND_SET: goto descend_set;
    case S_SPARKLE_END: goto sparkle_end;
    case S_LEAP_LAND: goto leap_land;
    case S_CHASE_WAIT: goto chase_wait;
    case S_PULSE_COUNT: goto pulse_count;
    case S_TAIL: goto exit;
    }
    push_saves(c, st082::SAVES_0609C486);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + L_ROLE, c->r[6]);
    c->r[8] = k0::STORY_ACTORS;
    c->r[14] = rd32(c->r[8] + 4 * c->r[4]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto release;
    }
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    wr32(c->r[15] + L_TARGET, rd32(c->r[13] + TARGET));
    wr32(c->r[15] + L_PARAMS, rd32(c->r[14] + act::PARAMS));
    c->r[9] = c->r[13] + PARAM + 4 * c->r[12];
    c->r[10] = 1;
    c->r[11] = c->r[13] + CMD + c->r[12];
    c->r[5] = rd32(c->r[9]);
    c->r[6] = c->r[9];
    c->r[0] = rds8(c->r[11]) - 2u;
    if (c->r[0] >= 44) goto exit;
    c->r[0] = (uint32_t)rds16(COMMANDS + 2 * c->r[0]);
    switch (c->r[0]) {
    case C_FACE: goto face;
    case C_CROUCH: goto crouch;
    case C_PLACE: goto place;
    case C_FORMATION: goto formation;
    case C_BURST: goto burst;
    case C_COLOUR: goto colour;
    case C_PART_COLOUR: goto part_colour;
    case C_WAVE: goto wave;
    case C_POSE: goto pose;
    case C_LINES: goto lines;
    case C_RUN: goto run;
    case C_KNEEL: goto kneel;
    case C_CHARGE: goto charge;
    case C_WATCH: goto watch;
    case C_MEET: goto meet;
    case C_FLASH: goto flash;
    case C_FLASH_END: goto flash_end;
    case C_LINE_BIAS: goto line_bias;
    case C_FLY_UP: goto fly_up;
    case C_HANG: goto hang;
    case C_ACTION: goto action_param;
    case C_PLAY: goto play;
    case C_PLAY_END: goto play_end;
    case C_DESCEND: goto descend;
    case C_SLOW: goto slow;
    case C_GROW_5: goto grow_5;
    case C_LATER_7: goto later_7;
    case C_ENTER_9: goto enter_9;
    case C_GROW_11: goto grow_11;
    case C_ACTION_12: goto action_12;
    case C_SUMMON: goto summon;
    case C_RELEASE: goto release_slot8;
    case C_SPARKLE: goto sparkle;
    case C_CALL_9: goto call_9;
    case C_LEAP: goto leap;
    case C_CHASE: goto chase;
    case C_LEAVE: goto leave;
    case C_PULSE: goto pulse;
    case C_BESIDE_0: goto beside_0;
    case C_FLEE: goto flee;
    case C_BREAK: goto break_up;
    case C_LATER_88: goto later_88;
    case C_EXPIRE: goto expire;
    case C_IDLE: goto exit;
    default: GJUMP(c, COMMAND_BASE + c->r[0]);
    }

    // 2: once standing (action 16), face the X in the parameter.
face:
    if (action(c) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(C_FACE, 14), actor(c), param(c));
    goto done;

    // 3: done; an actor in action 1 changes to action 3 in motion mode 2.
crouch:
    set_cmd(c, 1);
    if (action(c) != 1) goto exit;
    RESTART(c, 3, at(C_CROUCH, 20));
    set_motion(c, 2);
    goto exit;

    // 4: done; the slot's start placement about the target X; role 3 brings the slot-6 actor along.
place:
    set_cmd(c, 1);
    {
        const uint32_t a = actor(c), x0 = local(c, L_TARGET);
        const auto put = [&](uint32_t x, uint32_t z) {
            wr32(a + act::X, x);
            wr32(a + act::DEPTH, z);
        };
        switch (c->r[12]) {
        case 0: put(x0 - 0x00A00000u, 0); break;
        case 1: put(x0 - 0x00600000u, 0); break;
        case 2: put(x0 - 0x00600000u, 0x00600000u); break;
        case 8:
            put(x0, 0);
            wr16(a + act::COLOUR, rd16(a + act::COLOUR) | 0x1000u);
            break;
        case 10: put(x0 + 0x01400000u, 0x00C00000u); break;
        case 11: put(x0 + 0x01400000u, 0x00600000u); break;
        case 12: put(x0 + 0x01400000u, 0); break;
        default: break;
        }
    }
place_role:
    if (local(c, L_ROLE) != 3) goto exit;
    {
        const uint32_t o = rd32(SLOT6), a = actor(c);
        if (o == 0) goto exit;
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    }
    goto exit;

    // 5: the walk to the slot's formation point about the target X; on arrival the target X as the
    // parameter and command 2. Other slots walk toward the parameter's X (depth: the parameter's address).
formation:
    c->r[1] = local(c, L_TARGET);
    switch (c->r[12]) {
    case 0: c->r[5] = c->r[1] - 0x00A00000u, c->r[6] = 0; break;
    case 1: c->r[5] = c->r[1] - 0x00600000u, c->r[6] = 0; break;
    case 2: c->r[5] = c->r[1] - 0x00600000u, c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = c->r[1] - 0x00200000u, c->r[6] = 0x00600000u; break;
    case 7: c->r[5] = c->r[1] + 0x00600000u, c->r[6] = 0; break;
    case 10: c->r[5] = c->r[1] + 0x00300000u, c->r[6] = 0x00C00000u; break;
    case 11: c->r[5] = c->r[1] + 0x00100000u, c->r[6] = 0x00600000u; break;
    case 12: c->r[5] = c->r[1] + 0x00700000u, c->r[6] = 0; break;
    default: break;
    }
    c->r[4] = actor(c);
    GCALL(c, game::F_06062970, at(C_FORMATION, 120));
    goto arrived;

    // 6: sparks every frame (four while the counter is 128 or more), done when the counter runs out.
burst:
    GACTOR_BURST_OF(c, (c)->r[14], 16, burst_count((int32_t)param(c), 32), at(C_BURST, 40));
    if (count_down(c)) goto done;
    goto exit;

    // 7: done; the base colour becomes the colour, for the slot-6 actor too under role 3.
colour:
    set_cmd(c, 1);
    wr16(actor(c) + act::COLOUR, rd16(actor(c) + act::BASE_COLOUR));
    if (local(c, L_ROLE) != 3) goto exit;
    {
        const uint32_t o = rd32(SLOT6);
        if (o == 0) goto exit;
        wr16(o + act::COLOUR, rd16(o + act::BASE_COLOUR));
    }
    goto exit;

    // 8: done; under role 5 the colour bits 10 to 12 of the linked part are cleared.
part_colour:
    set_cmd(c, 1);
    if (local(c, L_ROLE) != 5) goto exit;
    {
        const uint32_t p = rd32(actor(c) + act::PART2);
        if (p == 0) goto exit;
        wr16(p + act::COLOUR, rd16(p + act::COLOUR) & 0xE3FFu);
    }
    goto exit;

    // 9: the ground wave at the actor's feet, then the actor's input slot 4 completed; done. No free
    // record: the command stays and tries again next frame.
wave:
    c->r[4] = 0x140;
    GCALL(c, k0::F_060094F4, at(C_WAVE, 8));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607D306;
    GCALL(c, k0::F_06009478, at(C_WAVE, 24));
    if (c->r[0] == 0) goto exit;
    {
        const uint32_t o = c->r[0], a = actor(c);
        wr16(o + obj::COLOUR, 0x50);
        wr32(o + obj::X, rd32(a + act::X));
        wr32(o + obj::HEIGHT, 0);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH) - 1u);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr16(o + obj::HEADING, 0);
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SIDE));
        wr32(o + obj::PARENT, a);
        wr16(o + obj::COUNTER, 0x30);
    }
    GCALL_ARGS(c, game::F_0606285C, at(C_WAVE, 96), actor(c), 4u);
    goto done;

    // 10: action 97 held at its frame 2, with sparks every frame; never done by itself.
pose:
    if (action(c) != 97) RESTART(c, 97, at(C_POSE, 14));
    if (rd8(actor(c) + act::FRAME) >= 2) {
        wr8(actor(c) + act::FRAME, 2);
        wr16(actor(c) + act::FRAME_TIMER, 0);
    }
    GACTOR_BURST_OF(c, (c)->r[14], 16, 3, at(C_POSE, 56));
    goto exit;

    // 11: done; with no message showing and a player behind the slot, the lines 1 to 3, the role's
    // line, and line 8 while the queue is not empty.
lines:
    set_cmd(c, 1);
    GCALL(c, game::F_06064C34, at(C_LINES, 8));
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) goto exit;
    GMESSAGE(c, 1, at(C_LINES, 30));
    GMESSAGE(c, 2, at(C_LINES, 36));
    GMESSAGE(c, 3, at(C_LINES, 42));
    switch (local(c, L_ROLE)) {
    case 1:
        if ((c->r[12] == 1 && (int32_t)rds8(k0::STORY_PARTY + 2) >= 0) ||
            (c->r[12] == 2 && (int32_t)rds8(k0::STORY_PARTY + 1) >= 0))
            GCALL_ARGS(c, game::F_06064BAA, at(C_LINES, 84), 0u);
        break;
    case 2: GMESSAGE(c, 4, at(C_LINES, 100)); break;
    case 3: GMESSAGE(c, 5, at(C_LINES, 112)); break;
    case 4: GMESSAGE(c, 6, at(C_LINES, 124)); break;
    case 5: GMESSAGE(c, 7, at(C_LINES, 136)); break;
    default: break;
    }
    GCALL(c, game::F_06064C34, at(C_LINES, 144));
    if ((c->r[0] & 0xFFFFu) == 0) goto exit;
    GMESSAGE(c, 8, at(C_LINES, 154));
    goto exit;

    // 12: action 88 for 128 frames, then the run away at 4.0 toward +X; done.
run:
    if (param(c) == 0) {
        GACTOR_RESET(c, at(C_RUN, 12));
        GACTOR_STOP(c, at(C_RUN, 18));
        set_action(c, 88);
        set_motion(c, 2);
        set_param(c, 1);
        goto exit;
    }
    set_param(c, param(c) + 1u);
    if (param(c) != 128) goto exit;
    RESTART(c, 23, at(C_RUN, 74));
    wr32(actor(c) + act::VX, 0x00040000u);
    wr8(actor(c) + act::FACING, 0);
    goto done;

    // 13: after the count action 88 for 128 frames, then standing; done.
kneel:
    if (action(c) != 88) {
        if (!count_down(c)) goto exit;
        RESTART(c, 88, at(C_KNEEL, 30));
        set_param(c, 128);
        goto exit;
    }
    if (!count_down(c)) goto exit;
    RESTART(c, 16, at(C_KNEEL, 68));
    goto done;

    // 14: the charge: pad words while the counter is negative, the reaction bytes when it is 0; a
    // standing actor takes action 97, held at frame 2, with sparks growing with the counter; at 192 the
    // counter stops and an actor in action 97 goes on with command 10.
charge:
    if ((int32_t)param(c) < 0) {
        wr16(actor(c) + act::HELD, 0x80);
        wr16(actor(c) + act::PRESSED, 4);
    }
    if (param(c) == 0) {
        wr8(actor(c) + act::REACTION, 14);
        wr8(actor(c) + act::STRENGTH, 26);
    }
charge_pose:
    if (action(c) == 16) RESTART(c, 97, at(C_CHARGE, 0x34));
    if ((action(c) == 97 || (int32_t)param(c) < 0) && rd8(actor(c) + act::FRAME) == 2)
        wr16(actor(c) + act::FRAME_TIMER, 0);
    GACTOR_BURST_OF(c, (c)->r[14], 16, (uint32_t)((int32_t)param(c) / 64), at(C_CHARGE, 0x6E));
    set_param(c, param(c) + 1u);
    if ((int32_t)param(c) < 192) goto exit;
    set_param(c, 192);
    if (action(c) == 97) set_cmd(c, 10);
    goto exit;

    // 15: facing the slot-0 actor, every frame.
watch:
    if (rd32(SLOT0) == 0) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(C_WATCH, 14), actor(c), rd32(rd32(SLOT0) + act::X));
    goto exit;

    // 16: the walk to 80.0 before the slot-8 actor; once there and standing, facing it, input slot 10
    // completed, the changed pad word 1, slot 8's parameter 1; done.
meet:
    if (rd32(SLOT8) == 0) goto exit;
    if (param(c) == 0) {
        const uint32_t t = rd32(SLOT8);
        GCALL_ARGS(c, game::F_06062970, at(C_MEET, 26), actor(c), rd32(t + act::X) - 0x00500000u,
                   rd32(t + act::DEPTH));
        if (c->r[0] == 0) set_param(c, 1);
        goto exit;
    }
    if (action(c) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(C_MEET, 58), actor(c), rd32(rd32(SLOT8) + act::X));
    RESTART(c, 16, at(C_MEET, 64));
    GCALL_ARGS(c, game::F_0606285C, at(C_MEET, 76), actor(c), 10u);
    wr16(actor(c) + act::CHANGED, 1);
    wr32(c->r[13] + PARAM_SLOT8, 1);
    goto done;

    // 17: sparks; with a non-zero parameter the flash effect at the actor's middle, then command 18 for
    // 16 frames. No free record: the command stays.
flash:
    GACTOR_BURST_OF(c, (c)->r[14], 0, 2, at(C_FLASH, 12));
    if (param(c) == 0) goto exit;
    stage_middle_effect(actor(c), half_height(c));
    GCALL_ARGS(c, game::F_06077FFC, at(C_FLASH, 138), DESC);
    if (c->r[0] == 0) goto exit;
    set_param(c, 16);
    set_cmd(c, 18);
    goto exit;

    // 18: sparks; when the count runs out action 0; done.
flash_end:
    GACTOR_BURST_OF(c, (c)->r[14], 0, 2, at(C_FLASH_END, 12));
    if (!count_down(c)) goto exit;
    RESTART(c, 0, at(C_FLASH_END, 30));
    goto done;

    // 19: the draw bias of the actor's depth line, then command 20.
line_bias:
    switch (rd32(actor(c) + act::DEPTH)) {
    case 0: wr16(actor(c) + act::DEPTH_BIAS, 0x1F8); break;
    case 0x00600000u: wr16(actor(c) + act::DEPTH_BIAS, 0x1F7); break;
    case 0x00C00000u: wr16(actor(c) + act::DEPTH_BIAS, 0x1F6); break;
    default: break;
    }
    set_cmd(c, 20);
    goto exit;

    // 20: the fly-up (action 27 at an eighth of the jump's speed and pull, the floor 32.0 up); once the
    // actor's middle has passed the floor, the pull turned and both halved, motion mode 5; done.
fly_up:
    if (action(c) != 27) {
        GACTOR_RESET(c, at(C_FLY_UP, 12));
        GACTOR_STOP(c, at(C_FLY_UP, 18));
        set_action(c, 27);
        wr8(actor(c) + act::FRAME, c->r[10]);
        set_motion(c, 0);
        rise_from_params(c);
        wr32(actor(c) + act::FLOOR, 0xFFE00000u);
    }
fly_up_test:
    if (field(c, act::HEIGHT) > field(c, act::FLOOR) - half_height(c)) goto exit;
    {
        const uint32_t a = actor(c);
        wr32(a + act::AHEIGHT, 0u - rd32(a + act::AHEIGHT));
        wr32(a + act::VHEIGHT, (uint32_t)((int32_t)rd32(a + act::VHEIGHT) / 2));
        wr32(a + act::AHEIGHT, (uint32_t)((int32_t)rd32(a + act::AHEIGHT) / 2));
    }
    set_motion(c, 5);
    goto done;

    // 21: hung at the target X, 64.0 up, in action 0; done.
hang:
    GACTOR_RESET(c, at(C_HANG, 6));
    GACTOR_STOP(c, at(C_HANG, 12));
    set_action(c, 0);
    set_motion(c, 0);
    wr32(actor(c) + act::X, local(c, L_TARGET));
    wr32(actor(c) + act::FLOOR, 0xFFC00000u);
    wr32(actor(c) + act::HEIGHT, 0xFFC00000u);
    wr16(actor(c) + act::DEPTH_BIAS, 0x1FA);
    goto done;

    // 22: the action in the parameter's low byte; done.
action_param:
    RESTART(c, param(c) & 0xFFu, at(C_ACTION, 6));
    goto done;

    // 23: the action in the parameter's low byte, then command 24.
play:
    RESTART(c, param(c) & 0xFFu, at(C_PLAY, 6));
    set_cmd(c, 24);
    goto exit;

    // 24: once the animation has ended action 0, then command 21.
play_end:
    GACTOR_ANIM_ENDED_OF(c, (c)->r[14], at(C_PLAY_END, 6));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    RESTART(c, 0, at(C_PLAY_END, 18));
    set_cmd(c, 21);
    goto exit;

    // 25: action 3, 12.0 past the target X, 192.0 above the floor, sinking at 0.5; command 26.
descend:
    GACTOR_RESET(c, at(C_DESCEND, 0x16));
descend_set:
    set_action(c, 3);
    wr32(actor(c) + act::X, local(c, L_TARGET) + 0x000C0000u);
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) - 0x00C00000u);
    wr32(actor(c) + act::VHEIGHT, 0x00008000u);
    set_cmd(c, 26);
    goto exit;

    // 26: within 112.0 of the floor the sinking slows by 1/256 per frame; stopped once it is gone; done.
slow:
    if (field(c, act::HEIGHT) < field(c, act::FLOOR) - 0x00700000) goto exit;
    wr32(actor(c) + act::VHEIGHT, rd32(actor(c) + act::VHEIGHT) - 0x100u);
    if (field(c, act::VHEIGHT) > 0) goto exit;
    GACTOR_STOP(c, at(C_SLOW, 40));
    goto done;

    // 27: action 5 with the width stretch growing from 0 by 4 a frame; done at 1.0.
grow_5:
    if (action(c) != 5) {
        RESTART(c, 5, at(C_GROW_5, 14));
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if (rds16(actor(c) + act::STRETCH_X) < 0x100) goto exit;
    goto done;

    // 28: after the count action 7; done.
later_7:
    if (!count_down(c)) goto exit;
    RESTART(c, 7, at(C_LATER_7, 18));
    goto done;

    // 29: action 9, 48.0 before (parameter 0, facing +X) or past the target X, 96.0 above the floor; done.
enter_9:
    RESTART(c, 9, at(C_ENTER_9, 6));
    if (param(c) == 0) {
        wr32(actor(c) + act::X, local(c, L_TARGET) - 0x00300000u);
        wr8(actor(c) + act::FACING, 0);
    } else {
        wr32(actor(c) + act::X, local(c, L_TARGET) + 0x00300000u);
        wr8(actor(c) + act::FACING, 1);
    }
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) - 0x00600000u);
    goto done;

    // 30: as 27 with action 11.
grow_11:
    if (action(c) != 11) {
        RESTART(c, 11, at(C_GROW_11, 14));
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if (rds16(actor(c) + act::STRETCH_X) < 0x100) goto exit;
    goto done;

    // 31: action 12 to its end, then action 3 at 48.0 above the floor; done.
action_12:
    if (action(c) != 12) RESTART(c, 12, at(C_ACTION_12, 14));
    GACTOR_ANIM_ENDED_OF(c, (c)->r[14], at(C_ACTION_12, 22));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    RESTART(c, 3, at(C_ACTION_12, 34));
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) - 0x00300000u);
    goto done;

    // 32: action 13 with the height stretch growing to 1.0; then after the count command 21 for the
    // slots 10 to 12 and command 33 for 192 frames.
summon:
    if (action(c) != 13) {
        RESTART(c, 13, at(C_SUMMON, 14));
        wr16(actor(c) + act::STRETCH_Y, 0);
    }
    if (rds16(actor(c) + act::STRETCH_Y) < 0x100) {
        wr16(actor(c) + act::STRETCH_Y, rd16(actor(c) + act::STRETCH_Y) + 4u);
        goto exit;
    }
    if (!count_down(c)) goto exit;
    wr8(c->r[13] + CMD_SLOT9 + 1, 21);
    wr8(c->r[13] + CMD_SLOT9 + 2, 21);
    wr8(c->r[13] + CMD_SLOT9 + 3, 21);
    set_param(c, 0xC0);
    set_cmd(c, 33);
    goto exit;

    // 33: after the count slot 8's parameter 1; done.
release_slot8:
    if (!count_down(c)) goto exit;
    wr32(c->r[13] + PARAM_SLOT8, 1);
    goto done;

    // 34: with a non-zero parameter, standing at the target X 64.0 up with the width stretch growing by
    // 4 a frame; a rising particle about the actor every fourth frame; done at 1.0.
sparkle:
    if (param(c) == 0) goto exit;
    if (action(c) != 16) {
        GACTOR_RESET(c, at(C_SPARKLE, 16));
        GACTOR_STOP(c, at(C_SPARKLE, 22));
        set_action(c, 16);
        set_motion(c, 0);
        wr32(actor(c) + act::X, local(c, L_TARGET));
        wr32(actor(c) + act::FLOOR, 0xFFC00000u);
        wr32(actor(c) + act::HEIGHT, 0xFFC00000u);
        wr16(actor(c) + act::DEPTH_BIAS, 0x1F8);
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if ((rd16(actor(c) + act::STRETCH_X) & 0x0Cu) != 0) goto sparkle_end;
    c->r[4] = (uint32_t)((int32_t)rd32(local(c, L_PARAMS) + P_WIDTH) / 2);
    GCALL(c, game::F_06063504, at(C_SPARKLE, 0x74));
    wr32(DESC + 4, rd32(actor(c) + act::X) + c->r[0]);
    c->r[4] = (uint32_t)half_height(c);
    GCALL(c, game::F_06063504, at(C_SPARKLE, 0x82));
    stage_sparkle_place(actor(c), half_height(c), c->r[0]);
    stage_sparkle_look(actor(c), rd16(actor(c) + act::SCALE), 0x16);
    GCALL_ARGS(c, game::F_06077FFC, at(C_SPARKLE, 0xAC), DESC);
sparkle_end:
    if (rds16(actor(c) + act::STRETCH_X) < 0x100) goto exit;
    goto done;

    // 35: action 88 for 128 frames; at 96 left slot 9 gets command 23 with action 14; then standing; done.
call_9:
    if (action(c) != 88) {
        RESTART(c, 88, at(C_CALL_9, 14));
        set_param(c, 128);
    }
    if (param(c) == 96) {
        wr32(c->r[13] + PARAM_SLOT9, 14);
        wr8(c->r[13] + CMD_SLOT9, 23);
    }
    if (!count_down(c)) goto exit;
    RESTART(c, 16, at(C_CALL_9, 72));
    goto done;

    // 36: the leap (action 27 at an eighth of the jump's speed and pull); once the actor's middle has
    // passed the floor, the pull turned and halved, the floor at 0, motion mode 5; done.
leap:
    if (action(c) != 27) {
        GACTOR_RESET(c, at(C_LEAP, 12));
        GACTOR_STOP(c, at(C_LEAP, 18));
        set_action(c, 27);
        set_motion(c, 0);
        wr16(actor(c) + act::DEPTH_BIAS, 0);
        rise_from_params(c);
    }
    if (field(c, act::HEIGHT) > field(c, act::FLOOR) - half_height(c)) goto exit;
leap_land:
    wr32(actor(c) + act::AHEIGHT, (uint32_t)(-(int32_t)rd32(actor(c) + act::AHEIGHT) / 2));
    wr32(actor(c) + act::FLOOR, 0);
    set_motion(c, 5);
    goto done;

    // 37: the parameter's count, then the box mask opened and the pad words of a run toward +X; once the
    // actor has left standing, command 2 toward the slot-0 actor.
chase:
    if (param(c) == 0) {
        wr8(actor(c) + act::BOX_MASK, 0xFF);
        wr16(actor(c) + act::HELD, 0xA0);
        wr16(actor(c) + act::PRESSED, 4);
        if (action(c) == 16) goto exit;
        if (rd32(SLOT0) == 0) goto exit;
        set_param(c, rd32(rd32(SLOT0) + act::X));
        set_cmd(c, 2);
        goto exit;
    }
chase_wait:
    set_param(c, param(c) - 1u);
    goto exit;

    // 38: the leave toward -X (guard held, facing -X): the box mask opened once; past 48.0 beyond the
    // right screen edge the actor is removed (task state 2) and the command is 46.
leave:
    if (param(c) == 0) {
        wr8(actor(c) + act::BOX_MASK, 0xFF);
        set_param(c, 1);
    }
    if (param(c) != 0 && rd8(actor(c) + act::STRENGTH) != 0) {
        wr32(actor(c) + act::AX, 0);
        wr8(actor(c) + act::STRENGTH, rd8(actor(c) + act::STRENGTH) + 1u);
    }
    wr16(actor(c) + act::HELD, 2);
    wr8(actor(c) + act::FACING, 1);
    if (field(c, act::X) < (int32_t)(rd32(EDGE_R) + 0x00300000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    set_cmd(c, 46);
    goto exit;

    // 39: action 88 for 128 frames with sparks (four while the counter is 128 or more), then standing;
    // done.
pulse:
    if (action(c) != 88) {
        RESTART(c, 88, at(C_PULSE, 14));
        set_param(c, 128);
    }
    GACTOR_BURST_OF(c, (c)->r[14], 16, burst_count((int32_t)param(c), 32), at(C_PULSE, 0x34));
pulse_count:
    if (!count_down(c)) goto exit;
    RESTART(c, 16, at(C_PULSE, 0x50));
    goto done;

    // 40: the walk to the slot's point beside the slot-0 actor; arrival as in 5. Other slots walk toward
    // 48.0 past it (depth: the parameter's address).
beside_0:
    if (rd32(SLOT0) == 0) goto exit;
    c->r[1] = rd32(rd32(SLOT0) + act::X);
    c->r[5] = c->r[1] + 0x00300000u;
    switch (c->r[12]) {
    case 1: c->r[6] = 0; break;
    case 2: c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = c->r[1] + 0x00700000u, c->r[6] = 0x00600000u; break;
    default: break;
    }
    c->r[4] = actor(c);
    GCALL(c, game::F_06062970, at(C_BESIDE_0, 90));
arrived:
    if (c->r[0] != 0) goto exit;
    set_param(c, local(c, L_TARGET));
    set_cmd(c, 2);
    goto exit;

    // 41: done; an actor without a player behind it jumps back out past the left screen edge (action 29,
    // turned, its X speed reversed) and idles (45) with the jump's frames - 8 in the parameter.
flee:
    set_cmd(c, 1);
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) >= 0) goto exit;
    GCALL_ARGS(c, game::F_06062876, at(C_FLEE, 28), actor(c), rd32(EDGE_L) - 0x01000000u,
               rd32(actor(c) + act::DEPTH), 0u);
    set_action(c, 29);
    wr8(actor(c) + act::FACING, rd8(actor(c) + act::FACING) ^ 1u);
    wr32(actor(c) + act::VX, 0u - rd32(actor(c) + act::VX));
    set_param(c, c->r[0] - 8u);
    set_cmd(c, 45);
    goto exit;

    // 42: the break-up (action 114, motion mode 17); command 46.
break_up:
    RESTART(c, 114, at(C_BREAK, 6));
    set_motion(c, 17);
    set_cmd(c, 46);
    goto exit;

    // 43: after the count action 88 in motion mode 2; done.
later_88:
    if (!count_down(c)) goto exit;
    RESTART(c, 88, at(C_LATER_88, 18));
    set_motion(c, 2);
    goto done;

    // 44: after the count the actor is removed (task state 2); command 46.
expire:
    if (!count_down(c)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    set_cmd(c, 46);
    goto exit;

done:
    set_cmd(c, c->r[10]);
exit:
    c->r[0] = (uint32_t)rds8(c->r[11]);
release:
    c->r[15] += LOCALS;
    pop_saves(c, st082::SAVES_0609C486);
    RTS(c);
}

// 0609D45E: the frame's release alone: the locals dropped, PR and R8 to R14 restored, R0 kept.
SH2_SAME(0x0609D45E, tvs_060A9742)

#undef RESTART
