// The flying type's air moves: the air-attack check with the float (178) and the two dives (176, 177)
// flown in motion mode 26; the special-sequence checks with the leaps (216, motion mode 27, ending in the
// float at the top of the arc) and the flights (223, 224, motion mode 28, the height steered by the pad).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FLAG_1 = 294, FLAG_8 = 322, FLAG_10 = 330, FLAG_11 = 334, FLAG_12 = 338, FLAG_13 = 342;

// Pops PR and R14 and returns: the shared tail of the starters.
void pop_pr_r14(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609BFB4);
    RTS(c);
}

// X moved by the X speed against the facing.
void move_x(uint32_t a) {
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? vx : 0u - vx));
}

}  // namespace

// Motion modes 26 (the dives) and 28 (the flights) are the same code as other stages' copies, held in
// guest/common.
void st03vs_0609C19C(sh2_ctx *c);
void st03vs_0609C2D0(sh2_ctx *c);
SH2_SAME(0x0609C19C, st03vs_0609C19C)
SH2_SAME(0x0609C2D0, st03vs_0609C2D0)

// 0609BFF4 and 0609C058: the shared tail: pops PR and R14, returns.
SH2_ENTRY void st03vs_0609BFF4(sh2_ctx *c) {
    pop_pr_r14(c);
}
SH2_SAME(0x0609C058, st03vs_0609BFF4)

// 0609C6E6: the air-attack check of actor R4; R0 = 1 when it started an action. Button 0x0001 floats
// (not again while floating), else button 0x0004 dives: straight down with 0x20 held, else diagonally.
SH2_ENTRY void st03vs_0609C6E6(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C6E6);
    const uint32_t a = c->r[4];
    const uint32_t pressed = rd16(a + act::PRESSED);
    if (rd8(a + act::ACTION) != 178 && (pressed & 1u)) {
        GCALL(c, st03vs::F_0609BF24, 0x0609C6FEu);
    } else if (pressed & 4u) {
        if (rd16(a + act::HELD) & 0x20u) {
            GCALL(c, st03vs::F_0609BEBE, 0x0609C716u);
        } else {
            GCALL(c, st03vs::F_0609BE88, 0x0609C720u);
        }
    } else {
        c->r[0] = 0;
        pop_saves(c, st03vs::SAVES_0609C6E6);
        RTS(c);
        return;
    }
    c->r[0] = 1;
    pop_saves(c, st03vs::SAVES_0609C6E6);
    RTS(c);
}

// 0609BF24: the float of actor R4: the animation reset only (the speeds kept), action 178 in motion mode
// 5, the X and height speeds a quarter of what they were, a weak gravity.
SH2_ENTRY void st03vs_0609BF24(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609BF24);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BF2Eu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    GDIVIDE(c, rd32(c->r[14] + act::VX), 4u, 0x0609BF46u);
    wr32(c->r[14] + act::VX, c->r[0]);
    GDIVIDE(c, rd32(c->r[14] + act::VHEIGHT), 4u, 0x0609BF54u);
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x400);
    pop_saves(c, st03vs::SAVES_0609BF24);
    RTS(c);
}

namespace {

// A dive of actor R4: reset, the action in motion mode 26 at the given speeds, no carried speed.
void dive(sh2_ctx *c, const sh2_saves &saves, uint32_t action, uint32_t vx, uint32_t vh, uint32_t ret) {
    push_saves(c, saves);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 6, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    if (vx != 0) wr32(c->r[14] + act::VX, vx);
    wr32(c->r[14] + act::VHEIGHT, vh);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// 0609BE88: the diagonal dive (176) at 4.0 forward and 4.0 down.
SH2_ENTRY void st03vs_0609BE88(sh2_ctx *c) {
    dive(c, st03vs::SAVES_0609BE88, 176, 0x00040000u, 0x00040000u, 0x0609BE92u);
}
// 0609BEBE: the vertical dive (177) at 6.0 down.
SH2_ENTRY void st03vs_0609BEBE(sh2_ctx *c) {
    dive(c, st03vs::SAVES_0609BEBE, 177, 0, 0x00060000u, 0x0609BEC8u);
}

namespace {

// The leaps: X speed carried, reset, action 216 in motion mode 27.
void leap(sh2_ctx *c, const sh2_saves &saves, uint32_t vx, uint32_t vh, uint32_t ah, uint32_t ret) {
    push_saves(c, saves);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, ret + 6, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 12, c->r[14]);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 27);
    wr32(c->r[14] + act::VX, vx);
    wr32(c->r[14] + act::VHEIGHT, vh);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    wr32(c->r[14] + act::AHEIGHT, ah);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_pr_r14(c);
}

// The flights: reset, the action in motion mode 28, no carried speed.
void flight(sh2_ctx *c, const sh2_saves &saves, uint32_t action, uint32_t vx, uint32_t ret) {
    push_saves(c, saves);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 6, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, 28);
    wr32(c->r[14] + act::VX, vx);
    wr32(c->r[14] + act::CARRY, 0);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_pr_r14(c);
}

}  // namespace

// 0609BF6E: the low leap: 4.0 forward, 5.0 up, gravity 0.25.
SH2_ENTRY void st03vs_0609BF6E(sh2_ctx *c) {
    leap(c, st03vs::SAVES_0609BF6E, 0x00040000u, 0xFFFB0000u, 0x4000u, 0x0609BF78u);
}
// 0609BFB4: the high leap: 8.0 forward, 8.0 up, gravity 0.21875.
SH2_ENTRY void st03vs_0609BFB4(sh2_ctx *c) {
    leap(c, st03vs::SAVES_0609BFB4, 0x00080000u, 0xFFF80000u, 0x3800u, 0x0609BFBEu);
}
// 0609BFFA: the slow flight (223) at 4.0.
SH2_ENTRY void st03vs_0609BFFA(sh2_ctx *c) {
    flight(c, st03vs::SAVES_0609BFFA, 223, 0x00040000u, 0x0609C004u);
}
// 0609C02C: the fast flight (224) at 8.0.
SH2_ENTRY void st03vs_0609C02C(sh2_ctx *c) {
    flight(c, st03vs::SAVES_0609C02C, 224, 0x00080000u, 0x0609C036u);
}

namespace {

// Motion mode 27 from the X speed's store on: R14 = the actor, R2 = the new X speed.
void leap_move(sh2_ctx *c) {
    wr32(c->r[14] + act::VX, c->r[2]);
    move_x(c->r[14]);
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    pop_saves(c, st03vs::SAVES_0609C21C);
    RTS(c);
}

}  // namespace

// 0609C21C: motion mode 27 of actor R4, the leap: still during the first three animation steps; rising,
// the X speed slowed to 0 and the height by the speed under gravity; at the top the float.
SH2_ENTRY void st03vs_0609C21C(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C21C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) < 3) {
        pop_saves(c, st03vs::SAVES_0609C21C);
        RTS(c);
    }
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) >= 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C28Eu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609C294u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 178);
        wr8(c->r[14] + act::MOTION, 5);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::AHEIGHT, 0x400);
        pop_saves(c, st03vs::SAVES_0609C21C);
        RTS(c);
    }
    const uint32_t vx = rd32(c->r[14] + act::VX);
    c->r[2] = (int32_t)vx <= 0 ? 0u : vx + rd32(c->r[14] + act::AX);
    leap_move(c);
}
SH2_ENTRY void st03vs_0609C24C(sh2_ctx *c) {
    leap_move(c);
}

namespace {

// One row of the leap and flight choices: the flag, the facing written, the starter and its return.
struct special {
    uint32_t flag;
    bool face1;  // facing 1 (R12), else 0 (R13)
    uint32_t starter, ret;
};
constexpr special BUTTON1[] = {{FLAG_10, false, st03vs::F_0609BF6E, 0x0609C7E2u},
                               {FLAG_11, true, st03vs::F_0609BF6E, 0x0609C802u},
                               {FLAG_12, false, st03vs::F_0609BFFA, 0x0609C822u},
                               {FLAG_13, true, st03vs::F_0609BFFA, 0x0609C842u}};
constexpr special BUTTON4[] = {{FLAG_10, false, st03vs::F_0609BFB4, 0x0609C85Eu},
                               {FLAG_11, true, st03vs::F_0609BFB4, 0x0609C87Au},
                               {FLAG_12, false, st03vs::F_0609C02C, 0x0609C896u},
                               {FLAG_13, true, st03vs::F_0609C02C, 0x0609C8B2u}};
constexpr special FLIGHT1[] = {{FLAG_12, false, st03vs::F_0609BFFA, 0x0609C904u},
                               {FLAG_13, true, st03vs::F_0609BFFA, 0x0609C920u}};
constexpr special FLIGHT4[] = {{FLAG_12, false, st03vs::F_0609C02C, 0x0609C940u},
                               {FLAG_13, true, st03vs::F_0609C02C, 0x0609C95Cu}};

// The first completed flag of the rows, or nullptr.
const special *first_completed(uint32_t a, const special *rows, int n) {
    for (int k = 0; k < n; ++k)
        if (rds8(a + rows[k].flag) == 1) return &rows[k];
    return nullptr;
}

// The special-sequence check's exit: R0, the locals dropped, the frame popped.
void specials_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, st03vs::SAVES_0609C73C);
    RTS(c);
}

// The flight-only check's exit.
void flights_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609C8D8);
    RTS(c);
}

}  // namespace

// 0609C73C: the special-sequence check of actor R4 by its completed recogniser flags and the changed
// buttons; R0 = 1 when a move started (its flag cleared). R14 = the actor, R13 = 0, R12 = 1, R11 = the
// changed word, R9 = the flag of the move started; four locals below the frame.
SH2_ENTRY void st03vs_0609C73C(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C73C);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + FLAG_1) == 1) {
        c->r[9] = c->r[14] + FLAG_1;
        GCALL_ARGS(c, game::F_0606C55E, 0x0609C768u, c->r[14]);
    } else if (rds8(c->r[14] + FLAG_8) == 1 && (c->r[11] & 7u)) {
        c->r[9] = c->r[14] + FLAG_8;
        if (c->r[11] & 4u) {
            GCALL_ARGS(c, st03vs::F_0609C0EC, 0x0609C794u, c->r[14]);
        } else if (c->r[11] & 1u) {
            GCALL_ARGS(c, st03vs::F_0609C128, 0x0609C7A6u, c->r[14]);
        } else {
            GCALL_ARGS(c, st03vs::F_0609C160, 0x0609C7B8u, c->r[14]);
        }
    } else {
        const special *s = nullptr;
        if (c->r[11] & 1u) s = first_completed(c->r[14], BUTTON1, 4);
        if (s == nullptr && (c->r[11] & 4u)) s = first_completed(c->r[14], BUTTON4, 4);
        if (s == nullptr) return specials_leave(c, 0);
        c->r[9] = c->r[14] + s->flag;
        wr8(c->r[14] + act::FACING, s->face1 ? c->r[12] : c->r[13]);
        GCALL_ARGS(c, s->starter, s->ret, c->r[14]);
    }
    wr8(c->r[9], c->r[13]);
    specials_leave(c, 1);
}

// 0609C8D8: the flight-only check of actor R4: the flights of slots 12 and 13 alone; R0 = 1 when one
// started. R14 = the actor, R13 = 0, R12 = 1; [R15] = the flag of the flight started.
SH2_ENTRY void st03vs_0609C8D8(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C8D8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    const special *s = nullptr;
    if (changed & 1u) s = first_completed(c->r[14], FLIGHT1, 2);
    if (s == nullptr && (changed & 4u)) s = first_completed(c->r[14], FLIGHT4, 2);
    if (s == nullptr) return flights_leave(c, 0);
    wr32(c->r[15], c->r[14] + s->flag);
    wr8(c->r[14] + act::FACING, s->face1 ? c->r[12] : c->r[13]);
    GCALL_ARGS(c, s->starter, s->ret, c->r[14]);
    wr8(rd32(c->r[15]), c->r[13]);
    flights_leave(c, 1);
}
