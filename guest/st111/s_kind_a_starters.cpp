// The first stage kind's set-up and action starters: each puts the actor R4 into one action and the
// motion mode that runs it, with its speeds cleared (or kept) and its starting speeds; the shared tail of
// the run starters; the timed and animated action steps that end a move and chain the next.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CARRIED = 212, VY = 140, ACCEL_Y = 152, TIMED = 156, FOLLOW = 180, STEP_BYTE = 272,
                   ANIM_END = 88, PRESSED = 420;  // actor fields
constexpr uint32_t PARAMS = 0x0609410Cu;          // GAME.BIN data: the kind's parameter block

// A starter: its entry, whether it carries the speed first and clears the speeds, the action and motion
// mode, and its further stores (a field and a value; 0 ends the list; FLOOR puts the actor on the floor).
constexpr uint32_t FLOOR = 0xFFFFu;
struct store {
    uint32_t at, value;
};
struct starter {
    uint32_t entry;
    bool carry, clear;
    uint32_t action, mode;
    store s[3];
};
constexpr starter STARTERS[] = {
    {0x0609A65Au, false, true, 23, 19, {{act::VX, 0x40000u}, {CARRIED, 0}}},
    {0x0609A68Cu, false, true, 24, 21, {{act::VX, 0xFFFC0000u}, {VY, 0xFFFD0000u}, {ACCEL_Y, 0x4000u}}},
    {0x0609A6C6u, false, true, 184, 40, {{act::HEIGHT, FLOOR}, {CARRIED, 0}}},
    {0x0609A6FAu, false, true, 185, 2, {{act::HEIGHT, FLOOR}, {CARRIED, 0}}},
    {0x0609A72Eu, false, true, 54, 39, {}},
    {0x0609A756u, false, true, 164, 2, {}},
    {0x0609A7A8u, true, true, 216, 26, {{VY, 0xFFFA0000u}, {ACCEL_Y, 0x4000u}}},
    {0x0609A7E2u, true, true, 217, 26, {{VY, 0xFFF60000u}, {ACCEL_Y, 0x3800u}}},
    {0x0609A81Cu, true, true, 220, 2, {}},
    {0x0609A87Cu, false, true, 219, 27, {{act::VX, 0x50000u}, {CARRIED, 0}}},
    {0x0609A8AEu, false, true, 222, 29, {{act::VX, 0x30000u}, {VY, 0x60000u}, {CARRIED, 0}}},
    {0x0609A91Cu, false, true, 223, 30, {{act::VX, 0x80000u}, {VY, 0x80000u}, {CARRIED, 0}}},
    {0x0609A952u, false, false, 225, 5, {}},
};

// The starter's body: R14 = the actor (pushed with PR by the entry); the calls return 8, 14 and 20 bytes
// past its entry.
void start(sh2_ctx *c, const starter &k) {
    push_saves(c, st111::SAVES_0609A65A);
    c->r[14] = c->r[4];
    if (k.carry) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, k.entry + 8);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, k.entry + 14);
    if (k.clear) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, k.entry + 20);
    }
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.mode);
    wr8(c->r[14] + STEP_BYTE, 0);
    for (const store &s : k.s)
        if (s.at != 0) wr32(c->r[14] + s.at, s.value == FLOOR ? rd32(c->r[14] + act::POS) : s.value);
    pop_saves(c, st111::SAVES_0609A65A);
    RTS(c);
}

}  // namespace

// 0609A64C: the kind's set-up: its parameter block and unit scale.
SH2_ENTRY void st111_0609A64C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, PARAMS);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}

SH2_ENTRY void st111_0609A65A(sh2_ctx *c) {
    start(c, STARTERS[0]);
}
SH2_ENTRY void st111_0609A68C(sh2_ctx *c) {
    start(c, STARTERS[1]);
}
SH2_ENTRY void st111_0609A6C6(sh2_ctx *c) {
    start(c, STARTERS[2]);
}
SH2_ENTRY void st111_0609A6FA(sh2_ctx *c) {
    start(c, STARTERS[3]);
}
SH2_ENTRY void st111_0609A72E(sh2_ctx *c) {
    start(c, STARTERS[4]);
}
SH2_ENTRY void st111_0609A756(sh2_ctx *c) {
    start(c, STARTERS[5]);
}
SH2_ENTRY void st111_0609A7A8(sh2_ctx *c) {
    start(c, STARTERS[6]);
}
SH2_ENTRY void st111_0609A7E2(sh2_ctx *c) {
    start(c, STARTERS[7]);
}
SH2_ENTRY void st111_0609A81C(sh2_ctx *c) {
    start(c, STARTERS[8]);
}
SH2_ENTRY void st111_0609A87C(sh2_ctx *c) {
    start(c, STARTERS[9]);
}
SH2_ENTRY void st111_0609A8AE(sh2_ctx *c) {
    start(c, STARTERS[10]);
}
SH2_ENTRY void st111_0609A91C(sh2_ctx *c) {
    start(c, STARTERS[11]);
}
SH2_ENTRY void st111_0609A952(sh2_ctx *c) {
    start(c, STARTERS[12]);
}

namespace {

// The run starters' tail: R14 = the actor (its caller's R14 and PR pushed), R0 = 86 (the action's offset),
// R3 = the action, R2 = the motion mode: the stores at 5.0, then the return.
void run_tail(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + STEP_BYTE, 0);
    wr32(c->r[14] + act::VX, 0x50000u);
    wr32(c->r[14] + CARRIED, 0);
    pop_saves(c, st111::SAVES_0609A65A);
    RTS(c);
}

}  // namespace

// 0609A860: the run starters' tail, entered by a branch.
SH2_ENTRY void st111_0609A860(sh2_ctx *c) {
    run_tail(c);
}

// 0609A84A: action 218 in motion mode 27 through the run starters' tail.
SH2_ENTRY void st111_0609A84A(sh2_ctx *c) {
    push_saves(c, st111::SAVES_0609A65A);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A852u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A858u);
    c->r[0] = act::ACTION;
    c->r[3] = 218;
    c->r[2] = 27;
    run_tail(c);
}

// 0609A974: action 226 in motion mode 33, only when 16 gauge points can be spent.
SH2_ENTRY void st111_0609A974(sh2_ctx *c) {
    push_saves(c, st111::SAVES_0609A65A);
    c->r[14] = c->r[4];
    c->r[5] = 16;
    GCALL(c, game::F_0606D428, 0x0609A97Cu);
    if ((c->r[0] & 0xFF) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A986u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609A98Cu);
        wr8(c->r[14] + act::ACTION, 226);
        wr8(c->r[14] + act::MOTION, 33);
        wr8(c->r[14] + STEP_BYTE, 0);
    }
    pop_saves(c, st111::SAVES_0609A65A);
    RTS(c);
}

// 0609A9AA: a timed move's step: at the end of its frames the actor stands, and with follow-up 0 the
// gauge move is tried.
SH2_ENTRY void st111_0609A9AA(sh2_ctx *c) {
    push_saves(c, st111::SAVES_0609A65A);
    c->r[14] = c->r[4];
    wr32(c->r[14] + TIMED, rd32(c->r[14] + TIMED) - 1);
    if ((int32_t)rd32(c->r[14] + TIMED) >= 1) {
        pop_saves(c, st111::SAVES_0609A65A);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AA00, 0x0609A9C4u);
    c->r[4] = c->r[14];
    pop_saves(c, st111::SAVES_0609A65A);
    if (rd16(c->r[4] + FOLLOW) != 0) {
        RTS(c);
        return;
    }
    GJUMP(c, st111::F_0609A974);
}

// 0609A9F4: an animated move's step: at the animation's end the actor stands; on its first frame a
// press of button 0x0004 starts action 185.
SH2_ENTRY void st111_0609A9F4(sh2_ctx *c) {
    if (rd8(c->r[4] + ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(c->r[4] + act::FRAME) == 0 && (rd16(c->r[4] + PRESSED) & 0x0004u) != 0)
        GJUMP(c, st111::F_0609A6FA);
    RTS(c);
}
