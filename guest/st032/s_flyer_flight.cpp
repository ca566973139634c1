// The flying character's own starters (actions 23, 24, 184, 216 and 217) and its two own motion
// modes: the hover of action 216, which drops four effects, and the flight of action 217, which
// homes on the nearest opponent, then returns toward the camera and lands.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t COUNTER = 182;  // s16 flight counter: homing while 0 or more
constexpr uint32_t LAND_DEPTH = 0x00600000u;
constexpr int32_t LIMIT = 0x60000;

enum { START_23, START_24, START_184, START_216, START_217 };
// The starter's first address: its return points follow from it.
constexpr uint32_t START_AT[] = {0x060A5672u, 0x060A56A4u, 0x060A56DEu, 0x060A5712u, 0x060A5744u};

// R14 = the actor; every starter resets the action fields and the speeds first.
void start(sh2_ctx *c, int which) {
    const uint32_t at = START_AT[which];
    push_saves(c, st032::SAVES_060A5672);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, at + 0x0Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, at + 0x12u, c->r[14]);
    const uint32_t a = c->r[14];
    switch (which) {
    case START_23:
        wr8(a + act::ACTION, 23), wr8(a + act::MOTION, 19), wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x40000u), wr32(a + act::CARRY, 0);
        break;
    case START_24:
        wr8(a + act::ACTION, 24), wr8(a + act::MOTION, 21), wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0xFFFC0000u), wr32(a + act::VHEIGHT, 0xFFFD0000u), wr32(a + act::AHEIGHT, 0x4000u);
        break;
    case START_184:
        wr8(a + act::ACTION, 184), wr8(a + act::MOTION, 2);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::CROUCH, 0), wr32(a + act::CARRY, 0);
        break;
    case START_216:
        wr8(a + act::ACTION, 216), wr8(a + act::MOTION, 26), wr8(a + act::CROUCH, 0);
        wr32(a + act::MOTION_WORD, 64);
        pop_saves(c, st032::SAVES_060A5672);
        c->r[4] = 117;
        GJUMP(c, k0::F_060082B4);
    default:
        wr8(a + act::ACTION, 217), wr8(a + act::MOTION, 27), wr8(a + act::CROUCH, 0);
        wr16(a + COUNTER, 64);
        wr32(a + act::VHEIGHT, 0xFFFA0000u), wr32(a + act::MOTION_WORD, 0x8000u);
        wr32(a + act::AHEIGHT, 0x8000u), wr32(a + act::AX, 0x8000u);
        pop_saves(c, st032::SAVES_060A5672);
        c->r[4] = 119;
        GJUMP(c, k0::F_060082B4);
    }
    pop_saves(c, st032::SAVES_060A5672);
    RTS(c);
}

}  // namespace

// Motion mode 26: every 20th frame of the countdown in +156 an effect at the actor; past 0 the
// actor rises and starts the flight. From 060A583E: R14 = the actor, R4 = the request, R0 = 55.
// 060A578A: motion mode 26, the hover; its last frame starts action 217.
// 060A583E: the hover's effect from its facing byte on (R14 = the actor, R4 = the request, R0 = 55).
SH2_INNER(st032_hover, 0x060A578Au, 0x060A583Eu)
void st032_hover(sh2_ctx *c, uint32_t entry) {
    const bool at_last_field = entry == 0x060A583Eu;
    if (at_last_field) goto last_field;
    push_saves(c, st032::SAVES_060A578A);
    c->r[14] = c->r[4];
    if ((int32_t)rd32(c->r[14] + act::MOTION_WORD) < 0) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x100000u);
        c->r[4] = c->r[14];
        pop_saves(c, st032::SAVES_060A578A);
        start(c, START_217);
        return;
    }
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, 0x060A57A2u);
    if (c->r[0] != 0) goto count;
    wr32(REQ + 4, rd32(c->r[14] + act::X));
    wr32(REQ + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(REQ + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(REQ + o, 0);
    wr16(REQ + 42, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 2));
    wr8(REQ + 52, 0x41), wr8(REQ + 54, 0), wr16(REQ + 50, 0x1840);
    c->r[4] = REQ, c->r[0] = 55;
last_field:
    wr8(c->r[4] + c->r[0], rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_06077FFC, 0x060A5850u, REQ);
count:
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - 1);
    pop_saves(c, st032::SAVES_060A578A);
    RTS(c);
}

namespace {

// R0 = |R4| and the vector lengths through the kernel; the three distances in the locals.
void flight(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A585A);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::COLOUR, 192);
    c->r[13] = k0::F_0601BBBC;
    if ((int16_t)rd16(c->r[14] + COUNTER) >= 0) {
        GCALL_ARGS(c, game::F_0606EA28, 0x060A5878u, c->r[14]);
        c->r[12] = c->r[0];
        if (c->r[12] != 0) {
            GCALL_ARGS(c, c->r[13], 0x060A5888u, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X));
            wr32(c->r[15], c->r[0]);
            GCALL_ARGS(c, c->r[13], 0x060A5896u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT));
            wr32(c->r[15] + 4, c->r[0]);
            GCALL_ARGS(c, c->r[13], 0x060A58A4u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH));
            wr32(c->r[15] + 8, c->r[0]);
            GCALL_ARGS(c, k0::F_060115A6, 0x060A58B0u, rd32(c->r[15]), rd32(c->r[15] + 4));
            GCALL_ARGS(c, c->r[13], 0x060A58B6u, c->r[0]);
            GCALL_ARGS(c, k0::F_060115A6, 0x060A58C0u, c->r[0], rd32(c->r[15] + 8));
            GCALL_ARGS(c, c->r[13], 0x060A58C6u, c->r[0]);
            const int32_t body = (int32_t)rd32(rd32(c->r[12] + act::PARAMS) + 28);
            c->r[13] = rd32(c->r[12] + act::HEIGHT) - (uint32_t)((int32_t)c->r[0] / 4 + body / 2);
            c->r[4] = rd32(c->r[12] + act::DEPTH);
            c->r[12] = rd32(c->r[12] + act::X);
            if (rds8(k0::STORY_EVENT) != 0) wr16(c->r[14] + COUNTER, 0xFFFFu);
        } else {
            wr16(c->r[14] + COUNTER, 0xFFFFu);
        }
    } else {
        GCALL_ARGS(c, c->r[13], 0x060A5912u, rd32(c->r[14] + act::X) - rd32(game::CAMERA + cam::X));
        wr32(c->r[15], c->r[0]);
        GCALL_ARGS(c, c->r[13], 0x060A591Cu, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[15] + 4, c->r[0]);
        GCALL_ARGS(c, c->r[13], 0x060A592Au, rd32(c->r[14] + act::DEPTH) - LAND_DEPTH);
        wr32(c->r[15] + 8, c->r[0]);
        GCALL_ARGS(c, k0::F_060115A6, 0x060A5936u, rd32(c->r[15]), rd32(c->r[15] + 4));
        GCALL_ARGS(c, c->r[13], 0x060A593Cu, c->r[0]);
        GCALL_ARGS(c, k0::F_060115A6, 0x060A5946u, c->r[0], rd32(c->r[15] + 8));
        GCALL_ARGS(c, c->r[13], 0x060A594Cu, c->r[0]);
        c->r[13] = (uint32_t)(-((int32_t)c->r[0] / 4));
        c->r[4] = LAND_DEPTH;
        c->r[12] = rd32(game::CAMERA + cam::X);
    }
    {
        const uint32_t a = c->r[14];
        const int32_t target[3] = {(int32_t)c->r[12], (int32_t)c->r[13], (int32_t)c->r[4]};
        const uint32_t pos[3] = {act::X, act::HEIGHT, act::DEPTH},
                       speed[3] = {act::VX, act::VHEIGHT, act::VDEPTH};
        const uint32_t accel[3] = {act::AX, act::AHEIGHT, act::MOTION_WORD};
        for (int i = 0; i < 3; ++i) wr32(a + pos[i], rd32(a + pos[i]) + rd32(a + speed[i]));
        for (int i = 0; i < 3; ++i) {
            const int32_t p = (int32_t)rd32(a + pos[i]), v = (int32_t)rd32(a + speed[i]);
            if (p < target[i]) {
                if (v < LIMIT) wr32(a + speed[i], (uint32_t)v + rd32(a + accel[i]));
            } else if (v > -LIMIT) {
                wr32(a + speed[i], (uint32_t)v - rd32(a + accel[i]));
            }
        }
        wr8(a + act::FACING, (int32_t)rd32(a + act::VX) > 0 ? 0 : 1);
        if ((int32_t)rd32(a + act::HEIGHT) > (int32_t)(rd32(a + act::FLOOR) - 0x80000u) &&
            (int16_t)rd16(a + COUNTER) < 0) {
            wr16(a + act::COLOUR, rd16(a + act::BASE_COLOUR));
            wr32(a + act::DEPTH, LAND_DEPTH);
            c->r[15] += 12;
            pop_saves(c, st032::SAVES_060A585A);
            c->r[4] = a;
            GJUMP(c, game::F_0606ACC0);
        }
        if (rd16(a + act::FRAME_TIMER) == 0) {
            const int32_t s = rds16(a + act::SCALE);
            wr32(REQ + 4, rd32(a + act::X)), wr32(REQ + 8, rd32(a + act::HEIGHT)),
                wr32(REQ + 12, rd32(a + act::DEPTH));
            wr16(REQ + 42, (uint32_t)(s + s / 2));
            wr8(REQ + 52, 8), wr8(REQ + 54, 0), wr16(REQ + 50, 0x1840);
            wr8(REQ + 55, rd8(a + act::FACING));
            wr16(REQ + 46, rd16(a + act::DEPTH_BIAS) - 1u);
            GCALL_ARGS(c, game::F_060780CA, 0x060A5AE4u, REQ);
        }
    }
    wr16(c->r[14] + COUNTER, rd16(c->r[14] + COUNTER) - 1u);
    c->r[15] += 12;
    pop_saves(c, st032::SAVES_060A585A);
    RTS(c);
}

}  // namespace

// 060A5672: action 23, forward at 4.0; R4 = the actor.
SH2_ENTRY void st032_060A5672(sh2_ctx *c) {
    start(c, START_23);
}
// 060A56A4: action 24, backward and up.
SH2_ENTRY void st032_060A56A4(sh2_ctx *c) {
    start(c, START_24);
}
// 060A56DE: action 184, set down on the floor.
SH2_ENTRY void st032_060A56DE(sh2_ctx *c) {
    start(c, START_184);
}
// 060A5712: action 216, the hover, with its sound.
SH2_ENTRY void st032_060A5712(sh2_ctx *c) {
    start(c, START_216);
}
// 060A585A: motion mode 27, the flight.
SH2_ENTRY void st032_060A585A(sh2_ctx *c) {
    flight(c);
}
