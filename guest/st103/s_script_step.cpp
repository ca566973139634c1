// The event-script step: one frame of the scripted command of one actor-table slot. The scene routine
// keeps a signed command byte (+12 + slot) and a parameter longword (+80 + 4 x slot) per slot in its
// event record and steps each actor of the event once a frame; the step runs the slot's command through
// the stage's command table (commands 2 to 54, read from the image on every call) and hands back the
// slot's command byte after it (-1 for an empty slot).
//
// Frame: R8 and PR pushed, then 36 bytes: +32 the slot (R4), +28 the record (R5), +24 the party position
// (R6), +20 the actor; +16 a partner, +8 and +4 a target X and depth, +0 a loop count, each written by
// the command that reads it (a slot outside a command's table reads what the words hold).
//
// Commands 2 to 13 (placing, walking and leaving) run here; the others continue in the guest code at
// their table case.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st061_0609820C(sh2_ctx *c);
void tvs_06093B0C(sh2_ctx *c);

SH2_SAME(0x0609D088, st061_0609820C)  // the jump to R1 (the commands' way to the common exit)
SH2_SAME(0x0609D6D2, st061_0609820C)  // command 13's wait: the same jump to R1
SH2_SAME(0x0609DAD0, tvs_06093B0C)    // the jump to R3

namespace {

constexpr uint32_t LOCALS = 36;  // the frame below the two saves
constexpr uint32_t F_SLOT = 32, F_RECORD = 28, F_PARTY = 24, F_ACTOR = 20, F_PARTNER = 16;
constexpr uint32_t F_TARGET_X = 8, F_TARGET_Z = 4, F_COUNT = 0;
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
};
static_assert(at(C_STAND, 4) == S_STAND_CALL && at(C_APPEAR, 0xEE) == S_APPEAR_NONE);
static_assert(at(C_APPEAR, 0x200) == S_APPEAR_SHOWER && at(C_JUMP_OFF, 0x3C) == S_JUMP_OFF_DONE);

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
// The common exit: R0 = the slot's command byte, read again from the record.
void common_exit(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)rds8(rd32(c->r[15] + F_RECORD) + COMMAND + rd32(c->r[15] + F_SLOT));
    release(c);
}
// A command's exit with its successor n at the slot's command byte.
void finish(sh2_ctx *c, uint32_t n) {
    c->r[2] = command_at(c);
    c->r[0] = n;
    wr8(c->r[2], c->r[0]);
    common_exit(c);
}

#define RESET(c, ret) GCALL_ARGS((c), game::F_0606C5F0, (ret), actor(c))
#define STOP(c, ret)  GCALL_ARGS((c), game::F_060627F0, (ret), actor(c))

}  // namespace

// 0609CD60: the step of slot R4 (R5 = the event record, R6 = the slot's party position or 255).
// 0609CE74: command 3 at its call of R3 (R4 = the actor), then action 16, finished.
// 0609D1E8: command 7 for a slot whose partner is absent: R1 stored at R3 (the parameter), command 54,
// and the wait that follows it.
// 0609D2FA: command 7 at its moment (R0 = 0, R1 and R2 the description's +32 and +36, R3 its +20): the
// description's speeds cleared, its look, and the six objects about the target X.
// 0609D5C0: command 11 after its jump (R2 = the record's command bytes, R3 = the slot): 54.
SH2_INNER(st103_script_step, st103::F_0609CD60, 0x0609CE74u, 0x0609D1E8u, 0x0609D2FAu, 0x0609D5C0u)
void st103_script_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case S_HEAD: break;
    case S_STAND_CALL: goto stand_call;
    case S_APPEAR_NONE: goto appear_none;
    case S_APPEAR_SHOWER: goto appear_shower;
    case S_JUMP_OFF_DONE: goto jump_off_done;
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
        RESET(c, at(C_APPEAR, 0x112));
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
    RESET(c, at(C_LATER_160, 0x1A));
    set_action(c, 160, 1);
    return finish(c, 1);

    // 9: bursts every frame; at the end of the count, standing with the check flags set up; finished.
bursts:
    GCALL_ARGS(c, game::F_06062AE8, at(C_BURSTS, 0x10), actor(c), 16u, 3u);
    if (!count_down(c)) return common_exit(c);
    RESET(c, at(C_BURSTS, 0x2A));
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
        RESET(c, at(C_KNOCK_UP, 0x20));
        STOP(c, at(C_KNOCK_UP, 0x28));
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
    RESET(c, at(C_KNOCK_UP, 0x8A));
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
        RESET(c, at(C_PAST_EDGE, 0x74));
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
        RESET(c, at(C_RUN_OFF, 0x14));
        STOP(c, at(C_RUN_OFF, 0x1C));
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
}

// 0609EAF0: a command's exit with its successor: the low byte of R0 at R2 (the slot's command byte),
// then the common exit.
SH2_ENTRY void st103_0609EAF0(sh2_ctx *c) {
    wr8(c->r[2], c->r[0]);
    common_exit(c);
}
// 0609EAF2: the common exit (command 54's case too): the command byte read again, the frame released.
SH2_ENTRY void st103_0609EAF2(sh2_ctx *c) {
    common_exit(c);
}
