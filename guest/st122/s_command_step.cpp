// The actor command step of the stage's scenes: one frame of the command a scene gave an actor-table
// slot (turns, placements, walks to marks, carried and companion moves, effect bursts, dialogue, timed
// actions, rises and drops, sparkles, the leave and the removal), read from the slot's signed command
// byte (record +12 + slot) and its parameter word (record +80 + 4 * slot). A command ends by storing the
// next command into its byte; the step returns the byte as it stands (1 once a command is done).
//
// Frame: R8, PR and R4 (the slot) pushed, 32 bytes of locals below them: +4 and +8 a walk target, +16
// another slot's actor, +20 the slot's actor, +24 R6 (the role), +28 R5 (the scene record). Every
// command reads the actor, the record and the slot from the frame.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st103_0609EAF2(sh2_ctx *c);

namespace {

constexpr uint32_t LOCALS = 32;
constexpr uint32_t L_TARGET_Z = 4, L_TARGET_X = 8, L_OTHER = 16, L_ACTOR = 20, L_ROLE = 24, L_RECORD = 28,
                   L_SLOT = 32;
constexpr uint32_t CMD = 12, PARAM = 80, REF_X = 56;  // record: command bytes, parameters, reference X
constexpr uint32_t CMD_SLOT7 = CMD + 7, CMD_SLOT9 = CMD + 9;
constexpr uint32_t PARAM_SLOT8 = PARAM + 4 * 8, PARAM_SLOT9 = PARAM + 4 * 9, PARAM_SLOT13 = PARAM + 4 * 13;
constexpr uint32_t SLOT0 = k0::STORY_ACTORS, SLOT6 = k0::STORY_ACTORS + 4 * 6,
                   SLOT7 = k0::STORY_ACTORS + 4 * 7, SLOT8 = k0::STORY_ACTORS + 4 * 8,
                   SLOT13 = k0::STORY_ACTORS + 4 * 13;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t P_RISE = 16, P_PULL = 20, P_WIDTH = 24, P_HEIGHT = 28;  // actor_params fields

constexpr uint32_t COMMANDS = 0x0609C4A8u;  // s16 x 48: command c's handler, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x0609C4A2u;
constexpr uint32_t FIRST_CMD = 2, N_COMMANDS = 48;

// The handlers of the commands 2 to 49 by address.
enum handler : uint32_t {
    H_FACE = 0x0609C508u,
    H_LANDED = 0x0609C53Au,
    H_PLACE = 0x0609C582u,
    H_TO_MARK = 0x0609C69Au,
    H_POSE_160 = 0x0609C7CCu,
    H_CARRIED = 0x0609C7F4u,
    H_RIDE = 0x0609C8E8u,
    H_EXIT_RIGHT = 0x0609CA58u,
    H_CROUCH_PAD = 0x0609CB0Cu,
    H_COLOUR = 0x0609CB34u,
    H_PART_COLOUR = 0x0609CB6Eu,
    H_COMPANION = 0x0609CBD0u,
    H_HOLD_CHARGE = 0x0609CCA0u,
    H_DIALOGUE = 0x0609CD20u,
    H_RUN = 0x0609CDF4u,
    H_WAIT_88 = 0x0609CE8Eu,
    H_CHARGE = 0x0609CF24u,
    H_WATCH = 0x0609D030u,
    H_MEET = 0x0609D064u,
    H_FLASH = 0x0609D124u,
    H_FLASH_END = 0x0609D1E4u,
    H_LINE_BIAS = 0x0609D222u,
    H_FLOAT = 0x0609D2C0u,
    H_BACK = 0x0609D398u,
    H_ACTION = 0x0609D404u,
    H_PLAY = 0x0609D42Au,
    H_PLAY_END = 0x0609D450u,
    H_DROP = 0x0609D47Eu,
    H_BRAKE = 0x0609D4C2u,
    H_GROW_5 = 0x0609D52Cu,
    H_LATER_7 = 0x0609D576u,
    H_ENTER_9 = 0x0609D5AAu,
    H_GROW_11 = 0x0609D618u,
    H_ACTION_12 = 0x0609D678u,
    H_SUMMON = 0x0609D6D4u,
    H_RELEASE_8 = 0x0609D760u,
    H_SPARKLE = 0x0609D7A0u,
    H_CALL_9 = 0x0609D950u,
    H_RISE = 0x0609D9CEu,
    H_CHASE = 0x0609DAACu,
    H_LEAVE = 0x0609DB20u,
    H_PULSE = 0x0609DBBCu,
    H_BESIDE_0 = 0x0609DC58u,
    H_FLEE = 0x0609DCF8u,
    H_BREAK = 0x0609DD74u,
    H_LATER_88 = 0x0609DD98u,
    H_EXPIRE = 0x0609DDD0u,
    H_IDLE = 0x0609DDF6u,
};

enum step_entry : uint32_t {
    S_HEAD = 0x0609C3FCu,
    S_RIDE_END = 0x0609C9FEu,
    S_HOLD_CHARGE_SET = 0x0609CCB0u,
    S_RUN_SET = 0x0609CE74u,
    S_MEET_WALK = 0x0609D088u,
    S_FLASH_END = 0x0609D1E8u,
    S_FLOAT_SET = 0x0609D2FAu,
    S_BRAKE_TEST = 0x0609D4C8u,
    S_ENTER_9_PLACE = 0x0609D5C0u,
    S_ACTION_12_DONE = 0x0609D6D2u,
    S_SUMMON_COUNT = 0x0609D718u,
    S_SPARKLE_SPAWN = 0x0609D8A0u,
    S_CHASE_PAD = 0x0609DAD0u,
    S_CHASE_TEST = 0x0609DAF0u,
    S_FLEE_JUMP = 0x0609DD10u,
};

// A return point of the k-th call after a handler's start or an entry inside it.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

uint32_t local(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
uint32_t actor(const sh2_ctx *c) {
    return local(c, L_ACTOR);
}
uint32_t record(const sh2_ctx *c) {
    return local(c, L_RECORD);
}
uint32_t slot(const sh2_ctx *c) {
    return local(c, L_SLOT);
}
uint32_t cmd_at(const sh2_ctx *c) {
    return record(c) + CMD + slot(c);
}
uint32_t param_at(const sh2_ctx *c) {
    return record(c) + PARAM + 4 * slot(c);
}
uint32_t param(const sh2_ctx *c) {
    return rd32(param_at(c));
}
void set_param(const sh2_ctx *c, uint32_t v) {
    wr32(param_at(c), v);
}
// param -= 1; true in the frame in which it becomes 0.
bool count_down(const sh2_ctx *c) {
    set_param(c, param(c) - 1u);
    return param(c) == 0;
}
uint32_t ref_x(const sh2_ctx *c) {
    return rd32(record(c) + REF_X);
}
uint32_t action(const sh2_ctx *c) {
    return rd8(actor(c) + act::ACTION);
}
void set_action(const sh2_ctx *c, uint32_t a) {
    wr8(actor(c) + act::ACTION, a);
}
void set_motion(const sh2_ctx *c, uint32_t m) {
    wr8(actor(c) + act::MOTION, m);
}
int32_t field(const sh2_ctx *c, uint32_t off) {
    return (int32_t)rd32(actor(c) + off);
}
uint32_t params(const sh2_ctx *c) {
    return rd32(actor(c) + act::PARAMS);
}
// The actor's height from its parameter block (+28), halved toward zero.
int32_t half_height(const sh2_ctx *c) {
    return (int32_t)rd32(params(c) + P_HEIGHT) / 2;
}
// An eighth of the block's jump speed and gravity, upward (toward zero).
void rise_from_params(const sh2_ctx *c, uint32_t block) {
    wr32(actor(c) + act::VHEIGHT, (uint32_t)(-((int32_t)rd32(block + P_RISE) / 8)));
    wr32(actor(c) + act::AHEIGHT, (uint32_t)(-((int32_t)rd32(block + P_PULL) / 8)));
}
// Action a to its stretch of 1.0: the counter +170 from 0, 4 a frame; true once it is past 255.
bool stretch_done(const sh2_ctx *c) {
    const uint32_t a = actor(c);
    wr16(a + act::STRETCH_X, rd16(a + act::STRETCH_X) + 4u);
    return (int32_t)rds16(a + act::STRETCH_X) > 255;
}
// The companion object's fields from the actor (R0 = the object).
void companion_fields(const sh2_ctx *c, uint32_t o) {
    const uint32_t a = actor(c);
    wr16(o + obj::COLOUR, 80);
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
    wr16(o + obj::COUNTER, 48);
}

}  // namespace

#define RESTART_ACTOR(c, a, ret)                                                                             \
    do {                                                                                                     \
        GACTOR_RESET_OF((c), actor((c)), (ret));                                                             \
        set_action((c), (a));                                                                                \
    } while (0)
#define FINISH(c, n)                                                                                         \
    do {                                                                                                     \
        (c)->r[2] = cmd_at(c);                                                                               \
        (c)->r[0] = (n);                                                                                     \
        goto store;                                                                                          \
    } while (0)

// 0609C3FC: R4 = the actor-table slot, R5 = the scene record, R6 = the role (0, 1 to 5, or 255); R0 = the
// slot's command byte after the step (sign-extended), -1 when the slot holds no actor.
// 0609C9FE: command 8 once the jump has started (R2 = the reference X, R3 = the parameter's address).
// 0609CCB0: command 14 from the reset through R3 (R4 = the actor): action 97 held at frame 2, the burst.
// 0609CE74: command 16's first frame after action 88: motion mode 2, the parameter = R1.
// 0609D088: command 20's walk (R3 = the slot-8 actor, [R15+8] = the target X).
// 0609D1E8: command 22 at its burst (R4 = the actor, R6 = 2), then its count.
// 0609D2FA: command 24's rise set-up (R3 = the actor, R0 = 208), then its height test.
// 0609D4C8: command 30's brake (R3 = the actor, R0 = 120).
// 0609D5C0: command 33's placement (R2 = the parameters, R3 = the slot).
// 0609D6D2: R0 = 1, then command 36's frame.
// 0609D718: command 36's count once the stretch is full (R2 = the parameters, R3 = the slot).
// 0609D8A0: command 38's sparkle from its size word (R2 = +42, R3 = the action byte), then its end test.
// 0609DAD0: command 41 once its count has run out: the box mask and the pad words, then its action test.
// 0609DAF0: command 41's action test (R0 = the action, sign-extended).
// 0609DD10: command 45's jump out past the left screen edge, then command 49.
SH2_INNER(st122_command_step, 0x0609C3FCu, 0x0609C9FEu, 0x0609CCB0u, 0x0609CE74u, 0x0609D088u, 0x0609D1E8u,
          0x0609D2FAu, 0x0609D4C8u, 0x0609D5C0u, 0x0609D6D2u, 0x0609D718u, 0x0609D8A0u, 0x0609DAD0u,
          0x0609DAF0u, 0x0609DD10u)
void st122_command_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case S_HEAD: break;
    case S_RIDE_END: goto ride_end;
    case S_HOLD_CHARGE_SET: goto hold_charge_set;
    case S_RUN_SET: goto run_set;
    case S_MEET_WALK: goto meet_walk;
    case S_FLASH_END: goto flash_end_burst;
    case S_FLOAT_SET: goto float_set;
    case S_BRAKE_TEST: goto brake_test;
    case S_ENTER_9_PLACE: goto enter_9_place;
    case S_ACTION_12_DONE: goto action_12_done;
    case S_SUMMON_COUNT: goto summon_count;
    case S_SPARKLE_SPAWN: goto sparkle_spawn;
    case S_CHASE_PAD: goto chase_pad;
    case S_CHASE_TEST: goto chase_test;
    case S_FLEE_JUMP: goto flee_jump;
    default: break;
    }
    push_saves(c, st122::SAVES_0609C3FC);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + L_RECORD, c->r[5]);
    wr32(c->r[15] + L_ROLE, c->r[6]);
    wr32(c->r[15] + L_ACTOR, rd32(k0::STORY_ACTORS + 4 * c->r[4]));
    if (actor(c) == 0) {
        c->r[0] = 0xFFFFFFFFu;
        c->r[15] += LOCALS;
        pop_saves(c, st122::SAVES_0609C3FC);
        RTS(c);
        return;
    }
    c->r[0] = (uint32_t)rds8(c->r[5] + CMD + c->r[4]) - FIRST_CMD;
    if (c->r[0] >= N_COMMANDS) goto exit;
    c->r[0] = COMMAND_BASE + (uint32_t)rds16(COMMANDS + 2 * c->r[0]);
    switch (c->r[0]) {
    case H_FACE: goto face;
    case H_LANDED: goto landed;
    case H_PLACE: goto place;
    case H_TO_MARK: goto to_mark;
    case H_POSE_160: goto pose_160;
    case H_CARRIED: goto carried;
    case H_RIDE: goto ride;
    case H_EXIT_RIGHT: goto exit_right;
    case H_CROUCH_PAD: goto crouch_pad;
    case H_COLOUR: goto colour;
    case H_PART_COLOUR: goto part_colour;
    case H_COMPANION: goto companion;
    case H_HOLD_CHARGE: goto hold_charge;
    case H_DIALOGUE: goto dialogue;
    case H_RUN: goto run;
    case H_WAIT_88: goto wait_88;
    case H_CHARGE: goto charge;
    case H_WATCH: goto watch;
    case H_MEET: goto meet;
    case H_FLASH: goto flash;
    case H_FLASH_END: goto flash_end;
    case H_LINE_BIAS: goto line_bias;
    case H_FLOAT: goto float_up;
    case H_BACK: goto back;
    case H_ACTION: goto action_param;
    case H_PLAY: goto play;
    case H_PLAY_END: goto play_end;
    case H_DROP: goto drop;
    case H_BRAKE: goto brake;
    case H_GROW_5: goto grow_5;
    case H_LATER_7: goto later_7;
    case H_ENTER_9: goto enter_9;
    case H_GROW_11: goto grow_11;
    case H_ACTION_12: goto action_12;
    case H_SUMMON: goto summon;
    case H_RELEASE_8: goto release_8;
    case H_SPARKLE: goto sparkle;
    case H_CALL_9: goto call_9;
    case H_RISE: goto rise;
    case H_CHASE: goto chase;
    case H_LEAVE: goto leave;
    case H_PULSE: goto pulse;
    case H_BESIDE_0: goto beside_0;
    case H_FLEE: goto flee;
    case H_BREAK: goto break_up;
    case H_LATER_88: goto later_88;
    case H_EXPIRE: goto expire;
    case H_IDLE: goto exit;
    default: GJUMP(c, c->r[0]);
    }

    // 2: once standing (action 16), facing the X in the parameter; done.
face:
    if (action(c) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(H_FACE, 0), actor(c), param(c));
    FINISH(c, 1);

    // 3: once the X word has reached the floor word (signed), facing the parameter's X, action 1; done.
landed:
    if (field(c, act::X) < field(c, act::FLOOR)) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(H_LANDED, 0), actor(c), param(c));
    RESTART_ACTOR(c, 1, at(H_LANDED, 1));
    FINISH(c, 1);

    // 4: done; the slot's start place about the reference X (the depth absolute).
place:
    wr8(cmd_at(c), 1);
    {
        const uint32_t a = actor(c), x0 = ref_x(c);
        const auto put = [&](uint32_t dx, uint32_t z) {
            wr32(a + act::X, x0 + dx);
            wr32(a + act::DEPTH, z);
        };
        switch (slot(c)) {
        case 7:
            put(0x00200000u, 0);
            RESTART_ACTOR(c, 1, at(H_PLACE, 0));
            wr8(actor(c) + act::FACING, 1);
            break;
        case 8:
            put(0x00400000u, 0x00600000u);
            wr8(a + act::FACING, 1);
            break;
        case 10: put(0x01400000u, 0x00C00000u); break;
        case 11: put(0x01400000u, 0x00600000u); break;
        case 12: put(0x01400000u, 0); break;
        case 13:
            put(0x01000000u, 0);
            wr8(a + act::FACING, 1);
            break;
        default: break;
        }
    }
    goto exit;

    // 5: the walk to the slot's mark; on arrival the reference X as the parameter and command 2. A slot
    // without a mark walks toward what R5 and R6 hold.
to_mark:
    c->r[1] = ref_x(c);
    switch (slot(c)) {
    case 0: c->r[5] = c->r[1] + 0xFF600000u, c->r[6] = 0; break;
    case 1: c->r[5] = c->r[1] - 0x00600000u, c->r[6] = 0; break;
    case 2: c->r[5] = c->r[1] - 0x00600000u, c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = c->r[1] - 0x00200000u, c->r[6] = 0x00600000u; break;
    case 7: c->r[5] = c->r[1] + 0x00600000u, c->r[6] = 0; break;
    case 10: c->r[5] = c->r[1] + 0x00300000u, c->r[6] = 0x00C00000u; break;
    case 11: c->r[5] = c->r[1] + 0x00100000u, c->r[6] = 0x00600000u; break;
    case 12: c->r[5] = c->r[1] + 0x00700000u, c->r[6] = 0; break;
    case 13:
        c->r[5] = rd32(rd32(SLOT7) + act::X) + 0x00400000u;
        c->r[6] = rd32(rd32(SLOT7) + act::DEPTH);
        break;
    default: break;
    }
    c->r[4] = actor(c);
    GCALL(c, game::F_06062970, at(H_TO_MARK, 0));
    if (c->r[0] != 0) goto exit;
    set_param(c, ref_x(c));
    FINISH(c, 2);

    // 6: action 160 in motion mode 2; done.
pose_160:
    RESTART_ACTOR(c, 160, at(H_POSE_160, 0));
    set_motion(c, 2);
    FINISH(c, 1);

    // 7: carried by the slot-7 actor 16.0 past its X at its height (action 67, its frame 1 held) until
    // slot 7's command is done: then standing in motion mode 1 and command 5. Parameter 0: motion mode 0
    // and the depth bias 16 only.
carried:
    if (param(c) == 0) {
        set_motion(c, 0);
        wr16(actor(c) + act::DEPTH_BIAS, 16);
        goto exit;
    }
    if (action(c) != 67)
        RESTART_ACTOR(c, 67, at(H_CARRIED, 0));
    else if (rd8(actor(c) + act::FRAME) == 1)
        wr16(actor(c) + act::FRAME_TIMER, 0);
    wr32(actor(c) + act::X, rd32(rd32(SLOT7) + act::X) + 0x00100000u);
    wr32(actor(c) + act::HEIGHT, rd32(rd32(SLOT7) + act::HEIGHT));
    if (rd8(record(c) + CMD_SLOT7) != 1) goto exit;
    RESTART_ACTOR(c, 16, at(H_CARRIED, 1));
    set_motion(c, 1);
    FINISH(c, 5);

    // 8: the run at 4.0 (action 23) up to 16.0 before the slot-13 actor: then the companion object, the
    // jump 192.0 on in 48 frames, slot 13 made to ride along, the reference X as the parameter and
    // command 2. No free record: the command stays.
ride:
    if (action(c) != 23) {
        GACTOR_RESET_OF(c, actor(c), at(H_RIDE, 0));
        GACTOR_STOP_OF(c, actor(c), at(H_RIDE, 1));
        set_motion(c, 0);
        set_action(c, 23);
        wr32(actor(c) + act::VX, 0x00040000u);
    }
    if ((int32_t)(rd32(actor(c) + act::X) + 0x00100000u) < (int32_t)rd32(rd32(SLOT13) + act::X)) goto exit;
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607D306, at(H_RIDE, 2), at(H_RIDE, 3));
    if (c->r[0] == 0) goto exit;
    companion_fields(c, c->r[0]);
    GCALL_ARGS(c, game::F_06062876, at(H_RIDE, 4), actor(c), rd32(actor(c) + act::X) + 0x00C00000u,
               rd32(actor(c) + act::DEPTH), 48u);
    wr32(record(c) + PARAM_SLOT13, 1);
    c->r[2] = ref_x(c);
    c->r[3] = param_at(c);
ride_end:
    wr32(c->r[3], c->r[2]);
    FINISH(c, 2);

    // 9: the parameter's frames backing off at -0.5 (action 69), then the run toward +X at 2.0 (action
    // 23); 96.0 past the right screen edge the actor is removed (task state 2) and the command is 50.
exit_right:
    if (param(c) != 0) {
        if (action(c) != 69) {
            GACTOR_RESET_OF(c, actor(c), at(H_EXIT_RIGHT, 0));
            GACTOR_STOP_OF(c, actor(c), at(H_EXIT_RIGHT, 1));
            set_action(c, 69);
            wr32(actor(c) + act::VX, 0xFFFF8000u);
        }
        set_param(c, param(c) - 1u);
        goto exit;
    }
    if (action(c) != 23) {
        GACTOR_RESET_OF(c, actor(c), at(H_EXIT_RIGHT, 2));
        GACTOR_STOP_OF(c, actor(c), at(H_EXIT_RIGHT, 3));
        set_action(c, 23);
        wr32(actor(c) + act::VX, 0x00020000u);
        wr8(actor(c) + act::FACING, 0);
    }
    if (field(c, act::X) < (int32_t)(rd32(EDGE_R) + 0x00600000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    FINISH(c, 50);

    // 10: the held pad word of a crouching jump; done once the actor has left standing.
crouch_pad:
    wr16(actor(c) + act::HELD, 0x2020);
    if (action(c) == 16) goto exit;
    FINISH(c, 1);

    // 11: done; the base colour becomes the colour, for the slot-6 actor too under role 3.
colour:
    wr8(cmd_at(c), 1);
    wr16(actor(c) + act::COLOUR, rd16(actor(c) + act::BASE_COLOUR));
    if (local(c, L_ROLE) == 3) {
        const uint32_t o = rd32(SLOT6);
        wr16(o + act::COLOUR, rd16(o + act::BASE_COLOUR));
    }
    goto exit;

    // 12: done; under role 5 the colour bits 10 to 12 of the linked part are cleared (a zero link reads
    // and writes the low memory as the guest does).
part_colour:
    wr8(cmd_at(c), 1);
    if (local(c, L_ROLE) == 5) {
        const uint32_t p = rd32(actor(c) + act::PART2);
        wr16(p + act::COLOUR, rd16(p + act::COLOUR) & 0xE3FFu);
    }
    goto exit;

    // 13: after the parameter's frames the companion object at the actor, then input slot 4 completed;
    // done. No free record: the command stays.
companion:
    if (param(c) != 0) {
        set_param(c, param(c) - 1u);
        goto exit;
    }
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607D306, at(H_COMPANION, 0), at(H_COMPANION, 1));
    if (c->r[0] == 0) goto exit;
    companion_fields(c, c->r[0]);
    GCALL_ARGS(c, game::F_0606285C, at(H_COMPANION, 2), actor(c), 4u);
    FINISH(c, 1);

    // 14: action 97 held at frame 2 with bursts of four every frame; never done by itself.
hold_charge:
    if (action(c) == 97) goto hold_charge_pose;
    c->r[3] = game::F_0606C5F0;
    c->r[4] = actor(c);
hold_charge_set:
    GCALL(c, c->r[3], at(S_HOLD_CHARGE_SET, 0));
    set_action(c, 97);
hold_charge_pose:
    if (rd8(actor(c) + act::FRAME) > 1) {
        wr8(actor(c) + act::FRAME, 2);
        wr16(actor(c) + act::FRAME_TIMER, 0);
    }
    GACTOR_BURST_OF(c, actor(c), 16, 3, at(S_HOLD_CHARGE_SET, 1));
    goto exit;

    // 15: done; with no message showing and a player behind the slot, the lines 1 to 3, the role's line
    // (role 1: the queue emptied while the other player is in play), and line 8 while one is pending.
dialogue:
    wr8(cmd_at(c), 1);
    GCALL(c, game::F_06064C34, at(H_DIALOGUE, 0));
    if (c->r[0] != 0) goto exit;
    if ((int32_t)rds8(k0::STORY_PARTY + slot(c)) < 0) goto exit;
    GMESSAGE(c, 1, at(H_DIALOGUE, 1));
    GMESSAGE(c, 2, at(H_DIALOGUE, 2));
    GMESSAGE(c, 3, at(H_DIALOGUE, 3));
    switch (local(c, L_ROLE)) {
    case 1:
        if ((slot(c) == 1 && (int32_t)rds8(k0::STORY_PARTY + 2) >= 0) ||
            (slot(c) == 2 && (int32_t)rds8(k0::STORY_PARTY + 1) >= 0))
            GCALL_ARGS(c, game::F_06064BAA, at(H_DIALOGUE, 4), 0u);
        break;
    case 2: GMESSAGE(c, 4, at(H_DIALOGUE, 5)); break;
    case 3: GMESSAGE(c, 5, at(H_DIALOGUE, 6)); break;
    case 4: GMESSAGE(c, 6, at(H_DIALOGUE, 7)); break;
    case 5: GMESSAGE(c, 7, at(H_DIALOGUE, 8)); break;
    default: break;
    }
    GCALL(c, game::F_06064C34, at(H_DIALOGUE, 9));
    if (c->r[0] == 0) goto exit;
    GMESSAGE(c, 8, at(H_DIALOGUE, 10));
    goto exit;

    // 16: action 88 for 128 frames (the parameter counting from 1), then the run at 4.0 toward +X; done.
run:
    if (param(c) == 0) {
        GACTOR_RESET_OF(c, actor(c), at(H_RUN, 0));
        GACTOR_STOP_OF(c, actor(c), at(H_RUN, 1));
        set_action(c, 88);
        c->r[1] = 1;
        goto run_set;
    }
    set_param(c, param(c) + 1u);
    if ((int32_t)param(c) < 128) goto exit;
    RESTART_ACTOR(c, 23, at(S_RUN_SET, 0));
    wr32(actor(c) + act::VX, 0x00040000u);
    wr8(actor(c) + act::FACING, 0);
    FINISH(c, 1);
run_set:
    set_motion(c, 2);
    set_param(c, c->r[1]);
    goto exit;

    // 17: the parameter's frames of waiting, then action 88 for 128 frames, then standing; done.
wait_88:
    set_param(c, param(c) - 1u);
    if (action(c) == 88) {
        if (param(c) != 0) goto exit;
        RESTART_ACTOR(c, 16, at(H_WAIT_88, 0));
        FINISH(c, 1);
    }
    if (param(c) != 0) goto exit;
    RESTART_ACTOR(c, 88, at(H_WAIT_88, 1));
    set_param(c, 128);
    goto exit;

    // 18: the charge: the pad words while the parameter is negative, the reaction bytes when it is 0; a
    // standing actor takes action 97, held at frame 2, with bursts growing with the parameter; at 192 the
    // parameter stops and an actor in action 97 goes on with command 14.
charge:
    if ((int32_t)param(c) < 0) {
        wr16(actor(c) + act::HELD, 0x80);
        wr16(actor(c) + act::PRESSED, 4);
    }
    if (param(c) == 0) {
        wr8(actor(c) + act::REACTION, 14);
        wr8(actor(c) + act::STRENGTH, 26);
    }
    if (action(c) == 16) RESTART_ACTOR(c, 97, at(H_CHARGE, 0));
    if ((action(c) == 97 || (int32_t)param(c) < 0) && rd8(actor(c) + act::FRAME) == 2)
        wr16(actor(c) + act::FRAME_TIMER, 0);
    GACTOR_BURST_OF(c, actor(c), 16, (uint32_t)((int32_t)param(c) / 64), at(H_CHARGE, 1));
    set_param(c, param(c) + 1u);
    if ((int32_t)param(c) < 192) goto exit;
    set_param(c, 192);
    if (action(c) != 97) goto exit;
    FINISH(c, 14);

    // 19: facing the slot-0 actor, every frame.
watch:
    GCALL_ARGS(c, game::F_06062810, at(H_WATCH, 0), actor(c), rd32(rd32(SLOT0) + act::X));
    goto exit;

    // 20: the walk to 80.0 before the slot-8 actor; once there and standing, facing it, input slot 10
    // completed, the changed pad word 1, slot 8's parameter 1; done.
meet:
    wr32(c->r[15] + L_OTHER, rd32(SLOT8));
    if (param(c) == 0) {
        c->r[3] = local(c, L_OTHER);
        wr32(c->r[15] + L_TARGET_X, rd32(c->r[3] + act::X) + 0xFFB00000u);
        goto meet_walk;
    }
    if (action(c) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(S_MEET_WALK, 1), actor(c), rd32(local(c, L_OTHER) + act::X));
    RESTART_ACTOR(c, 16, at(S_MEET_WALK, 2));
    GCALL_ARGS(c, game::F_0606285C, at(S_MEET_WALK, 3), actor(c), 10u);
    wr16(actor(c) + act::CHANGED, 1);
    wr32(record(c) + PARAM_SLOT8, 1);
    FINISH(c, 1);
meet_walk:
    wr32(c->r[15] + L_TARGET_Z, rd32(c->r[3] + act::DEPTH));
    c->r[3] = game::F_06062970;
    c->r[4] = actor(c);
    c->r[5] = local(c, L_TARGET_X);
    c->r[6] = local(c, L_TARGET_Z);
    GCALL(c, c->r[3], at(S_MEET_WALK, 0));
    if (c->r[0] == 0) set_param(c, 1);
    goto exit;

    // 21: bursts of three; with a non-zero parameter the flash object at the actor's middle, then
    // command 22 for 16 frames. No object: the command stays.
flash:
    GACTOR_BURST_OF(c, actor(c), 0, 2, at(H_FLASH, 0));
    if (param(c) == 0) goto exit;
    stage_middle_effect(actor(c), half_height(c));
    GCALL_ARGS(c, game::F_06077FFC, at(H_FLASH, 1), DESC);
    if (c->r[0] == 0) goto exit;
    set_param(c, 16);
    FINISH(c, 22);

    // 22: bursts of three; when the count runs out action 0; done.
flash_end:
    c->r[4] = actor(c);
    c->r[6] = 2;
flash_end_burst:
    c->r[5] = 0;
    GCALL(c, game::F_06062AE8, at(S_FLASH_END, 0));
    if (!count_down(c)) goto exit;
    RESTART_ACTOR(c, 0, at(S_FLASH_END, 1));
    FINISH(c, 1);

    // 23: the depth bias of the actor's depth line, then command 24.
line_bias:
    switch (rd32(actor(c) + act::DEPTH)) {
    case 0x00600000u: wr16(actor(c) + act::DEPTH_BIAS, 503); break;
    case 0x00C00000u: wr16(actor(c) + act::DEPTH_BIAS, 502); break;
    case 0: wr16(actor(c) + act::DEPTH_BIAS, 504); break;
    default: break;
    }
    FINISH(c, 24);

    // 24: the float (action 27 from frame 1 at an eighth of the jump's speed and gravity, the floor 32.0
    // up); once the actor's middle has passed the floor, the gravity turned and both halved, motion mode
    // 5; done.
float_up:
    if (action(c) == 27) goto float_test;
    GACTOR_RESET_OF(c, actor(c), at(H_FLOAT, 0));
    GACTOR_STOP_OF(c, actor(c), at(H_FLOAT, 1));
    set_action(c, 27);
    wr8(actor(c) + act::FRAME, 1);
    set_motion(c, 0);
    c->r[2] = c->r[3] = actor(c);
    c->r[0] = act::PARAMS;
float_set:
    rise_from_params(c, rd32(c->r[3] + c->r[0]));
    wr32(actor(c) + act::FLOOR, 0xFFE00000u);
float_test:
    if (field(c, act::FLOOR) - half_height(c) < field(c, act::HEIGHT)) goto exit;
    {
        const uint32_t a = actor(c);
        wr32(a + act::AHEIGHT, 0u - rd32(a + act::AHEIGHT));
        wr32(a + act::VHEIGHT, (uint32_t)((int32_t)rd32(a + act::VHEIGHT) / 2));
        wr32(a + act::AHEIGHT, (uint32_t)((int32_t)rd32(a + act::AHEIGHT) / 2));
    }
    set_motion(c, 5);
    FINISH(c, 1);

    // 25: back at the reference X, 64.0 up, in action 0 with the depth bias 506; done.
back:
    GACTOR_RESET_OF(c, actor(c), at(H_BACK, 0));
    GACTOR_STOP_OF(c, actor(c), at(H_BACK, 1));
    set_action(c, 0);
    set_motion(c, 0);
    wr32(actor(c) + act::X, ref_x(c));
    wr32(actor(c) + act::FLOOR, 0xFFC00000u);
    wr32(actor(c) + act::HEIGHT, 0xFFC00000u);
    wr16(actor(c) + act::DEPTH_BIAS, 506);
    FINISH(c, 1);

    // 26: the action in the parameter's low byte; done.
action_param:
    RESTART_ACTOR(c, param(c) & 0xFFu, at(H_ACTION, 0));
    FINISH(c, 1);

    // 27: the action in the parameter's low byte, then command 28.
play:
    RESTART_ACTOR(c, param(c) & 0xFFu, at(H_PLAY, 0));
    FINISH(c, 28);

    // 28: once the animation has ended action 0, then command 25.
play_end:
    GACTOR_ANIM_ENDED_OF(c, actor(c), at(H_PLAY_END, 0));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    RESTART_ACTOR(c, 0, at(H_PLAY_END, 1));
    FINISH(c, 25);

    // 29: action 3, 12.0 past the reference X, 192.0 above the floor, sinking at 0.5; command 30.
drop:
    RESTART_ACTOR(c, 3, at(H_DROP, 0));
    wr32(actor(c) + act::X, ref_x(c) + 0x000C0000u);
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) + 0xFF400000u);
    wr32(actor(c) + act::VHEIGHT, 0x00008000u);
    FINISH(c, 30);

    // 30: within 112.0 of the floor the sinking slows by 1/256 a frame; stopped once it is gone; done.
brake:
    c->r[2] = c->r[3] = actor(c);
    c->r[0] = act::FLOOR;
brake_test:
    if (field(c, act::HEIGHT) < (int32_t)(rd32(c->r[3] + c->r[0]) + 0xFF900000u)) goto exit;
    wr32(actor(c) + act::VHEIGHT, rd32(actor(c) + act::VHEIGHT) - 0x100u);
    if (field(c, act::VHEIGHT) > 0) goto exit;
    GACTOR_STOP_OF(c, actor(c), at(S_BRAKE_TEST, 0));
    FINISH(c, 1);

    // 31: action 5 with the width stretch growing from 0 by 4 a frame; done past 255.
grow_5:
    if (action(c) != 5) {
        RESTART_ACTOR(c, 5, at(H_GROW_5, 0));
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    if (!stretch_done(c)) goto exit;
    FINISH(c, 1);

    // 32: after the count action 7; done.
later_7:
    if (!count_down(c)) goto exit;
    RESTART_ACTOR(c, 7, at(H_LATER_7, 0));
    FINISH(c, 1);

    // 33: action 9, 48.0 past (parameter non-zero, facing -X) or before the reference X, 96.0 above the
    // floor; done.
enter_9:
    RESTART_ACTOR(c, 9, at(H_ENTER_9, 0));
    c->r[2] = record(c) + PARAM;
    c->r[3] = slot(c);
enter_9_place:
    if (rd32(c->r[2] + 4 * c->r[3]) != 0) {
        wr32(actor(c) + act::X, ref_x(c) + 0x00300000u);
        wr8(actor(c) + act::FACING, 1);
    } else {
        wr32(actor(c) + act::X, ref_x(c) + 0xFFD00000u);
        wr8(actor(c) + act::FACING, 0);
    }
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) + 0xFFA00000u);
    FINISH(c, 1);

    // 34: as 31 with action 11.
grow_11:
    if (action(c) != 11) {
        RESTART_ACTOR(c, 11, at(H_GROW_11, 0));
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    if (!stretch_done(c)) goto exit;
    FINISH(c, 1);

    // 35: action 12 to its end, then action 3 at 48.0 above the floor; done.
action_12:
    if (action(c) != 12) RESTART_ACTOR(c, 12, at(H_ACTION_12, 0));
    GACTOR_ANIM_ENDED_OF(c, actor(c), at(H_ACTION_12, 1));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    RESTART_ACTOR(c, 3, at(H_ACTION_12, 2));
    wr32(actor(c) + act::HEIGHT, rd32(actor(c) + act::FLOOR) + 0xFFD00000u);
    FINISH(c, 1);
action_12_done:
    c->r[0] = 1;

    // 36: action 13 with the height stretch growing to 1.0; then after the count command 25 for the
    // slots 10 to 12 and command 37 for 192 frames.
summon:
    if (action(c) != 13) {
        RESTART_ACTOR(c, 13, at(H_SUMMON, 0));
        wr16(actor(c) + act::STRETCH_Y, 0);
    }
    if ((int32_t)rds16(actor(c) + act::STRETCH_Y) < 256) {
        wr16(actor(c) + act::STRETCH_Y, rd16(actor(c) + act::STRETCH_Y) + 4u);
        goto exit;
    }
    c->r[2] = record(c) + PARAM;
    c->r[3] = slot(c);
summon_count:
    c->r[1] = c->r[2] + 4 * c->r[3];
    wr32(c->r[1], rd32(c->r[1]) - 1u);
    if (rd32(c->r[1]) != 0) goto exit;
    wr8(record(c) + CMD_SLOT9 + 1, 25);
    wr8(record(c) + CMD_SLOT9 + 2, 25);
    wr8(record(c) + CMD_SLOT9 + 3, 25);
    wr32(c->r[1], 192);
    FINISH(c, 37);

    // 37: after the count slot 8's parameter 1; done.
release_8:
    if (!count_down(c)) goto exit;
    wr32(record(c) + PARAM_SLOT8, 1);
    FINISH(c, 1);

    // 38: with a non-zero parameter, standing at the reference X 64.0 up with the width stretch growing
    // by 4 a frame; a rising sparkle about the actor every fourth frame; done from 256 on.
sparkle:
    if (param(c) == 0) goto exit;
    if (action(c) != 16) {
        GACTOR_RESET_OF(c, actor(c), at(H_SPARKLE, 0));
        GACTOR_STOP_OF(c, actor(c), at(H_SPARKLE, 1));
        set_action(c, 16);
        set_motion(c, 0);
        wr32(actor(c) + act::X, ref_x(c));
        wr32(actor(c) + act::FLOOR, 0xFFC00000u);
        wr32(actor(c) + act::HEIGHT, 0xFFC00000u);
        wr16(actor(c) + act::DEPTH_BIAS, 504);
        wr16(actor(c) + act::STRETCH_X, 0);
    }
    wr16(actor(c) + act::STRETCH_X, rd16(actor(c) + act::STRETCH_X) + 4u);
    if ((rd16(actor(c) + act::STRETCH_X) & 0x0Cu) != 0) goto exit;
    c->r[4] = (uint32_t)((int32_t)rd32(params(c) + P_WIDTH) / 2);
    GCALL(c, game::F_06063504, at(H_SPARKLE, 2));
    wr32(DESC + 4, rd32(actor(c) + act::X) + c->r[0]);
    c->r[4] = (uint32_t)half_height(c);
    GCALL(c, game::F_06063504, at(H_SPARKLE, 3));
    {
        const uint32_t a = actor(c);
        stage_sparkle_place(a, half_height(c), c->r[0]);
        c->r[1] = a;
        c->r[2] = rd16(a + act::SCALE);
        c->r[3] = 22;
    }
sparkle_spawn:
    stage_sparkle_look(actor(c), c->r[2], c->r[3]);
    c->r[3] = game::F_06077FFC;
    c->r[4] = DESC;
    GCALL(c, c->r[3], at(S_SPARKLE_SPAWN, 0));
    if ((int32_t)rds16(actor(c) + act::STRETCH_X) < 256) goto exit;
    FINISH(c, 1);

    // 39: action 88 for 128 frames; at 96 left slot 9 gets command 27 with action 14; then standing; done.
call_9:
    if (action(c) != 88) {
        RESTART_ACTOR(c, 88, at(H_CALL_9, 0));
        set_param(c, 128);
    }
    if (param(c) == 96) {
        wr32(record(c) + PARAM_SLOT9, 14);
        wr8(record(c) + CMD_SLOT9, 27);
    }
    if (!count_down(c)) goto exit;
    RESTART_ACTOR(c, 16, at(H_CALL_9, 1));
    FINISH(c, 1);

    // 40: the rise (action 27 at an eighth of the jump's speed and gravity, the depth bias 0); once the
    // actor's middle has passed the floor, the gravity turned and halved, the floor at 0, motion mode 5;
    // done.
rise:
    if (action(c) != 27) {
        GACTOR_RESET_OF(c, actor(c), at(H_RISE, 0));
        GACTOR_STOP_OF(c, actor(c), at(H_RISE, 1));
        set_action(c, 27);
        set_motion(c, 0);
        wr16(actor(c) + act::DEPTH_BIAS, 0);
        rise_from_params(c, params(c));
    }
    if (field(c, act::HEIGHT) > field(c, act::FLOOR) - half_height(c)) goto exit;
    wr32(actor(c) + act::AHEIGHT, (uint32_t)(-((int32_t)rd32(actor(c) + act::AHEIGHT) / 2)));
    wr32(actor(c) + act::FLOOR, 0);
    set_motion(c, 5);
    FINISH(c, 1);

    // 41: the parameter's count, then the box mask opened and the pad words of a run toward -X; once the
    // actor has left standing, command 2 toward the slot-0 actor's X.
chase:
    if (param(c) != 0) {
        set_param(c, param(c) - 1u);
        goto exit;
    }
chase_pad:
    wr8(actor(c) + act::BOX_MASK, 0xFF);
    wr16(actor(c) + act::HELD, 0xA0);
    wr16(actor(c) + act::PRESSED, 4);
    c->r[0] = (uint32_t)rds8(actor(c) + act::ACTION);
chase_test:
    if (c->r[0] == 16) goto exit;
    wr32(c->r[15] + L_OTHER, rd32(SLOT0));
    set_param(c, rd32(local(c, L_OTHER) + act::X));
    wr8(cmd_at(c), 2);
    goto exit;

    // 42: the leave with the guard held, facing -X: the box mask opened once; 48.0 past the right screen
    // edge the actor is removed (task state 2) and the command is 50.
leave:
    if (param(c) != 0) {
        if (rd8(actor(c) + act::STRENGTH) != 0) {
            wr32(actor(c) + act::AX, 0);
            wr8(actor(c) + act::STRENGTH, rd8(actor(c) + act::STRENGTH) + 1u);
        }
    } else {
        wr8(actor(c) + act::BOX_MASK, 0xFF);
        set_param(c, param(c) + 1u);
    }
    wr16(actor(c) + act::HELD, 2);
    wr8(actor(c) + act::FACING, 1);
    if (field(c, act::X) < (int32_t)(rd32(EDGE_R) + 0x00300000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    FINISH(c, 50);

    // 43: action 88 for 128 frames with bursts (four while the parameter is 128 or more), then
    // standing; done.
pulse:
    if (action(c) != 88) {
        RESTART_ACTOR(c, 88, at(H_PULSE, 0));
        set_param(c, 128);
    }
    GACTOR_BURST_OF(c, actor(c), 16, (int32_t)param(c) < 128 ? (uint32_t)((int32_t)param(c) / 32) : 3u,
                    at(H_PULSE, 1));
    if (!count_down(c)) goto exit;
    RESTART_ACTOR(c, 16, at(H_PULSE, 2));
    FINISH(c, 1);

    // 44: the walk to the slot's place beside the slot-0 actor; on arrival the reference X as the
    // parameter and command 2. Another slot walks toward what R5 and R6 hold.
beside_0:
    c->r[1] = rd32(rd32(SLOT0) + act::X);
    switch (slot(c)) {
    case 1: c->r[5] = c->r[1] + 0x00300000u, c->r[6] = 0; break;
    case 2: c->r[5] = c->r[1] + 0x00300000u, c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = c->r[1] + 0x00700000u, c->r[6] = 0x00600000u; break;
    default: break;
    }
    c->r[4] = actor(c);
    GCALL(c, game::F_06062970, at(H_BESIDE_0, 0));
    if (c->r[0] != 0) goto exit;
    set_param(c, ref_x(c));
    FINISH(c, 2);

    // 45: done; an actor without a player behind it jumps back out 256.0 past the left screen edge
    // (action 29, turned, its X speed reversed) and idles (49) with the jump's frames - 8 as the parameter.
flee:
    wr8(cmd_at(c), 1);
    if ((int32_t)rds8(k0::STORY_PARTY + slot(c)) >= 0) goto exit;
flee_jump:
    GCALL_ARGS(c, game::F_06062876, at(S_FLEE_JUMP, 0), actor(c), rd32(EDGE_L) + 0xFF000000u,
               rd32(actor(c) + act::DEPTH), 0u);
    set_param(c, c->r[0]);
    set_action(c, 29);
    wr8(actor(c) + act::FACING, rd8(actor(c) + act::FACING) ^ 1u);
    wr32(actor(c) + act::VX, 0u - rd32(actor(c) + act::VX));
    set_param(c, param(c) - 8u);
    wr8(cmd_at(c), 49);
    goto exit;

    // 46: the break-up (action 114, motion mode 17); command 50.
break_up:
    RESTART_ACTOR(c, 114, at(H_BREAK, 0));
    set_motion(c, 17);
    FINISH(c, 50);

    // 47: after the count action 88 in motion mode 2; done.
later_88:
    if (!count_down(c)) goto exit;
    RESTART_ACTOR(c, 88, at(H_LATER_88, 0));
    set_motion(c, 2);
    FINISH(c, 1);

    // 48: after the count the actor is removed (task state 2); command 50.
expire:
    if (!count_down(c)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    FINISH(c, 50);

store:
    wr8(c->r[2], c->r[0]);
exit:
    st103_0609EAF2(c);
}

// 0609DDF4: the command byte at R2 = R0, then the common exit; 0609DDF6: the common exit (command 49's
// handler). ST103.BIN's two exits (guest/common/stage_st103.cpp).
SH2_SAME(0x0609DDF4, st103_0609EAF0)
SH2_SAME(0x0609DDF6, st103_0609EAF2)

#undef RESTART_ACTOR
#undef FINISH
