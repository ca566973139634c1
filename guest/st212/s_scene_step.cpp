// The scene step of one actor-table slot, run by the frame routine while the scripted scene runs: the
// slot's scene state in the system task's record (set by the scene script) is an order that the step
// carries out on the slot's actor (turn, stand, crouch and rise, placement, walk right, jump away, press
// a button, burst into sparks and vanish); R0 = the slot's state afterwards, -1 for an empty slot.
//
// Registers: R14 = the actor, R13 = R8 = the task record, R12 = the slot s, R10 = 4 x s, R11 = 1,
// R9 = 0; at the switch R4 = the state byte's address, R5 = the actor's action, R6 = the companion index.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t T_SCENE = 12, T_CENTRE = 56, T_SLOT_COUNT = 80;

enum entry : uint32_t {
    // 06099B0C: the scene step, R4 = the slot, R5 = the task record, R6 = the companion index (255: none).
    E_START = 0x06099B0Cu,
    // 06099B48: the state switch, R0 = the state (R4 its address, R5 the action).
    E_SWITCH = 0x06099B48u,
    // 06099EC8: case 854's end: the actor's state 2 (removal), the slot's state 15, the return.
    E_REMOVED = 0x06099EC8u,
};

uint32_t state_at(const sh2_ctx *c) {
    return c->r[8] + T_SCENE + c->r[12];
}
uint32_t counter_at(const sh2_ctx *c) {
    return c->r[8] + T_SLOT_COUNT + c->r[10];
}
void set_state(const sh2_ctx *c, uint32_t v) {
    wr8(state_at(c), v);
}
// The counter one lower; true at 0.
bool count_down(const sh2_ctx *c) {
    const uint32_t n = rd32(counter_at(c)) - 1;
    wr32(counter_at(c), n);
    return n == 0;
}
void place(const sh2_ctx *c, uint32_t x, uint32_t depth) {
    wr32(c->r[14] + act::X, x);
    wr32(c->r[14] + act::DEPTH, depth);
}

}  // namespace

SH2_INNER(st212_step, 0x06099B0Cu, 0x06099B48u, 0x06099EC8u)
void st212_step(sh2_ctx *c, uint32_t at) {
    int16_t v = 0;
    switch (at) {
    case E_SWITCH: goto state_switch;
    case E_REMOVED: goto removed;
    default: break;
    }
    push_saves(c, st212::SAVES_06099B0C);
    c->r[12] = c->r[4];
    c->r[10] = 4 * c->r[4];
    c->r[13] = c->r[8] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[10]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    c->r[9] = 0, c->r[11] = 1;
    c->r[4] = state_at(c);
    c->r[5] = rd8(c->r[14] + act::ACTION);
    c->r[0] = (uint32_t)rds8(c->r[4]);

state_switch:
    if (c->r[0] - 2 >= 13) goto done;
    v = (int16_t)rd16(st212::SCENE_TABLE + 2 * (c->r[0] - 2));
    switch (v) {
    case 26:  // turn toward the counter's X once the actor idles
        if (c->r[5] != 16) goto done;
        GCALL_ARGS(c, game::F_06062810, 0x06099B8Cu, c->r[14], rd32(counter_at(c)));
        set_state(c, 1);
        goto done;
    case 48:  // stand up from action 1
        set_state(c, 1);
        if (c->r[5] != 1) goto done;
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099BA6u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::CPU_PHASE, 0);
        wr8(c->r[14] + act::MOTION, 2);
        goto done;
    case 86:  // action 4 until its animation ends, then action 1
        if (c->r[5] != 4) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x06099BC4u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 4);
            goto done;
        }
        GCALL_ARGS(c, game::F_0606EFB8, 0x06099BD6u, c->r[14]);
        if ((c->r[0] & 0xFFu) == 0) goto done;
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099BE4u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        set_state(c, 1);
        goto done;
    case 146:  // the fifth companion's linked part loses three flag bits
        set_state(c, 1);
        if (c->r[6] == 5) {
            const uint32_t p = rd32(c->r[14] + act::PART2);
            wr16(p + act::COLOUR, rd16(p + act::COLOUR) & 0xE3FFu);
        }
        goto done;
    case 176: {  // placement by the slot
        set_state(c, 1);
        const uint32_t x0 = rd32(c->r[8] + T_CENTRE);
        switch (c->r[12]) {
        case 0: place(c, x0 - 0x01000000u, 0), set_state(c, 7); break;
        case 1: place(c, x0 - 0x00C00000u, 0), set_state(c, 7); break;
        case 2: place(c, x0 - 0x00C00000u, 0x00600000u), set_state(c, 7); break;
        case 7:
            place(c, x0 + 0x00600000u, 0);
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, game::F_0606C5F0, 0x06099CB0u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 1);
            break;
        case 9: place(c, 0x04F00000u, 0), wr8(c->r[14] + act::FACING, 1); break;
        case 10: place(c, 0x04A00000u, 0x00600000u), wr8(c->r[14] + act::FACING, 1); break;
        case 11: place(c, 0x04C00000u, 0x00C00000u), wr8(c->r[14] + act::FACING, 1); break;
        default: break;
        }
        goto done;
    }
    case 384:  // walk right
        wr16(c->r[14] + act::HELD, 0x0080);
        if (c->r[5] == 22) goto done;
        GCALL_ARGS(c, game::F_0606AB1C, 0x06099CF6u, c->r[14]);
        wr32(c->r[14] + act::VX, 0x00018000u);
        goto done;
    case 418:  // jump away to the right
        if (!count_down(c)) goto done;
        GCALL_ARGS(c, game::F_06062876, 0x06099D2Au, c->r[14], rd32(c->r[8] + T_CENTRE) + 0x01800000u,
                   rd32(c->r[14] + act::DEPTH), 0u);
        wr32(counter_at(c), c->r[0] - 8);
        set_state(c, 14);
        goto done;
    case 488:  // command slot 10, then the attack button
        if (!count_down(c)) goto done;
        GCALL_ARGS(c, game::F_0606285C, 0x06099D62u, c->r[14], 10u);
        wr16(c->r[14] + act::CHANGED, 4);
        set_state(c, 1);
        goto done;
    case 526:
        wr16(c->r[14] + act::PRESSED, 4);
        set_state(c, 1);
        goto done;
    case 542:  // sparks, then command slot 1
        GCALL_ARGS(c, game::F_06062AE8, 0x06099D8Eu, c->r[14], 0u, 2u);
        if (!count_down(c)) goto done;
        GCALL_ARGS(c, game::F_0606285C, 0x06099DA8u, c->r[14], 1u);
        wr32(counter_at(c), 0);
        set_state(c, 12);
        goto done;
    case 660: {  // sparks; once idle with a count, an object where the actor's middle is
        GCALL_ARGS(c, game::F_06062AE8, 0x06099E04u, c->r[14], 0u, 2u);
        if (rd8(c->r[14] + act::ACTION) != 16 || rd32(counter_at(c)) == 0) goto done;
        stage_middle_effect(c->r[14], (int32_t)rd32(rd32(c->r[14] + act::PARAMS) + 28) / 2);
        GCALL_ARGS(c, game::F_06077FFC, 0x06099E70u, game::SPAWN_REQUEST);
        if (c->r[0] == 0) goto done;
        wr32(counter_at(c), 16);
        set_state(c, 13);
        goto done;
    }
    case 810:  // sparks, then the removal
        GCALL_ARGS(c, game::F_06062AE8, 0x06099E9Au, c->r[14], 0u, 2u);
        if (!count_down(c)) goto done;
        goto removed;
    case 854:
        if (!count_down(c)) goto done;
        goto removed;
    default:
        c->r[0] = (uint32_t)(int32_t)v;
        GJUMP(c, st212::SCENE_TABLE + (uint32_t)(int32_t)v);
        return;
    }

removed:
    wr16(c->r[14] + act::STATE, 2);
    set_state(c, 15);
done:
    c->r[0] = (uint32_t)rds8(state_at(c));
leave:
    pop_saves(c, st212::SAVES_06099B0C);
    RTS(c);
}
