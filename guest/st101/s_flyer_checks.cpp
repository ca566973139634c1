// The flying kind's checks: the ground-attack check (the shared one with the kind's setters and box),
// the air-attack check, the ground special-move check (the warps of slot 8, the dives and flights of
// slots 10 to 13) and the short special-move check (the flights alone), and the three warps.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st101/ground_attacks.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr ground_attack_kind GROUND{st101::F_0609D28E,
                                    st101::F_0609D2C0,
                                    st101::F_0609D320,
                                    game::F_0606AFD4,
                                    0xB8,
                                    26,
                                    {8, 0xFFE0u, 0, 16, 16, 8, 32, 0},
                                    0x0609DA62u,
                                    0x0609DA7Cu,
                                    0x0609DA9Au,
                                    0x0609DAD2u,
                                    0x0609DAFAu,
                                    0x0609DB24u,
                                    0x0609DB24u};

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 0609DA2C: the ground-attack check of actor R4; R0 = 1 when it started an action.
SH2_ENTRY void st101_0609DA2C(sh2_ctx *c) {
    st101_ground_attacks(c, GROUND, GA_TOP);
}
// 0609DAD0: its buttons with no direction held (R4 = pressed & 0x0004, R5 = pressed & 0x0001).
SH2_ENTRY void st101_0609DAD0(sh2_ctx *c) {
    st101_ground_attacks(c, GROUND, GA_NO_DIRECTION);
}
// 0609DAF0: its buttons for the other directions (T = the direction bits are 0x0080, R6 = held).
SH2_ENTRY void st101_0609DAF0(sh2_ctx *c) {
    st101_ground_attacks(c, GROUND, GA_DIRECTION);
}

// 0609DBC2: the air-attack check of actor R4; R0 = 1 when it started an action. Button 0x0001 hovers
// (not again while hovering), else button 0x0004 dives: straight down with 0x20 held, else diagonally.
SH2_ENTRY void st101_0609DBC2(sh2_ctx *c) {
    const sh2_saves &S = st101::SAVES_0609DBC2;
    push_saves(c, S);
    const uint32_t a = c->r[4];
    const uint32_t pressed = rd16(a + act::PRESSED);
    if (rd8(a + act::ACTION) != 178 && (pressed & 1u)) {
        GCALL(c, st101::F_0609D400, 0x0609DBDAu);
    } else if (pressed & 4u) {
        if (rd16(a + act::HELD) & 0x20u) {
            GCALL(c, st101::F_0609D39A, 0x0609DBF2u);
        } else {
            GCALL(c, st101::F_0609D364, 0x0609DBFCu);
        }
    } else {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
    }
    c->r[0] = 1;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// One row of the dive and flight choices: the completed byte, the facing written, the setter and its
// return point.
struct special {
    uint32_t flag;
    uint8_t facing;
    uint32_t setter, ret;
};
constexpr special BUTTON_1[] = {{done_of(10), 0, st101::F_0609D44A, 0x0609DCBEu},
                                {done_of(11), 1, st101::F_0609D44A, 0x0609DCDEu},
                                {done_of(12), 0, st101::F_0609D4D6, 0x0609DD18u},
                                {done_of(13), 1, st101::F_0609D4D6, 0x0609DD1Eu}};
constexpr special BUTTON_4[] = {{done_of(10), 0, st101::F_0609D490, 0x0609DD3Au},
                                {done_of(11), 1, st101::F_0609D490, 0x0609DD56u},
                                {done_of(12), 0, st101::F_0609D508, 0x0609DD72u},
                                {done_of(13), 1, st101::F_0609D508, 0x0609DD8Eu}};
constexpr special FLIGHT_1[] = {{done_of(12), 0, st101::F_0609D4D6, 0x0609DDE0u},
                                {done_of(13), 1, st101::F_0609D4D6, 0x0609DDFCu}};
constexpr special FLIGHT_4[] = {{done_of(12), 0, st101::F_0609D508, 0x0609DE1Cu},
                                {done_of(13), 1, st101::F_0609D508, 0x0609DE38u}};

// The first completed byte of the rows, or nullptr.
const special *first_completed(uint32_t a, const special *rows, int n) {
    for (int k = 0; k < n; ++k)
        if (rds8(a + rows[k].flag) == 1) return &rows[k];
    return nullptr;
}

const sh2_saves &SP = st101::SAVES_0609DC18;

// The special-move check's end: R0, the locals dropped, the frame popped.
void specials_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, SP);
    RTS(c);
}

// The special-move check's move: the facing stored, the setter, the completed byte (R9) consumed.
void specials_start(sh2_ctx *c, const special &s) {
    c->r[9] = c->r[14] + s.flag;
    wr8(c->r[14] + act::FACING, s.facing ? c->r[12] : c->r[13]);
    GCALL_ARGS(c, s.setter, s.ret, c->r[14]);
    wr8(c->r[9], c->r[13]);
    specials_leave(c, 1);
}

}  // namespace

// 0609DC18: the ground special-move check of actor R4 by its completed bytes and the changed buttons;
// R0 = 1 when a move started (its byte cleared). R14 = the actor, R13 = 0, R12 = 1, R11 = the changed
// word, R9 = the byte of the move started; four locals below the frame.
SH2_ENTRY void st101_0609DC18(sh2_ctx *c) {
    push_saves(c, SP);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[9] = c->r[14] + done_of(1);
        GCALL_ARGS(c, game::F_0606C55E, 0x0609DC44u, c->r[14]);
    } else if (rds8(c->r[14] + done_of(8)) == 1 && (c->r[11] & 7u)) {
        c->r[9] = c->r[14] + done_of(8);
        if (c->r[11] & 4u) {
            GCALL_ARGS(c, st101::F_0609D5C8, 0x0609DC70u, c->r[14]);
        } else if (c->r[11] & 1u) {
            GCALL_ARGS(c, st101::F_0609D604, 0x0609DC82u, c->r[14]);
        } else {
            GCALL_ARGS(c, st101::F_0609D63C, 0x0609DC94u, c->r[14]);
        }
    } else {
        const special *s = nullptr;
        if (c->r[11] & 1u) s = first_completed(c->r[14], BUTTON_1, 4);
        if (s == nullptr && (c->r[11] & 4u)) s = first_completed(c->r[14], BUTTON_4, 4);
        if (s == nullptr) return specials_leave(c, 0);
        return specials_start(c, *s);
    }
    wr8(c->r[9], c->r[13]);
    specials_leave(c, 1);
}

// 0609DD10: the check's slot-12 flight on button 0x0001 from its facing store (R0 = 187, R13 = 0).
SH2_ENTRY void st101_0609DD10(sh2_ctx *c) {
    specials_start(c, BUTTON_1[2]);
}

namespace {

const sh2_saves &SF = st101::SAVES_0609DDB4;

void flights_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, SF);
    RTS(c);
}

}  // namespace

// 0609DDB4: the short special-move check of actor R4: the flights of slots 12 and 13 alone; R0 = 1 when
// one started. R14 = the actor, R13 = 0, R12 = 1; [R15] = the byte of the flight started.
SH2_ENTRY void st101_0609DDB4(sh2_ctx *c) {
    push_saves(c, SF);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    const special *s = nullptr;
    if (changed & 1u) s = first_completed(c->r[14], FLIGHT_1, 2);
    if (s == nullptr && (changed & 4u)) s = first_completed(c->r[14], FLIGHT_4, 2);
    if (s == nullptr) return flights_leave(c, 0);
    wr32(c->r[15], c->r[14] + s->flag);
    wr8(c->r[14] + act::FACING, s->facing ? c->r[12] : c->r[13]);
    GCALL_ARGS(c, s->setter, s->ret, c->r[14]);
    wr8(rd32(c->r[15]), c->r[13]);
    flights_leave(c, 1);
}

namespace {

// A warp of actor R4 to the camera's X + dx: reset, action 219 in motion mode 2, the vanishing effect
// left behind, then the new X (height and depth kept).
void warp(sh2_ctx *c, uint32_t dx, uint32_t ret) {
    const sh2_saves &S = st101::SAVES_0609D5C8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 6, c->r[14]);
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, st101::F_0609D574, ret + 20, c->r[14]);
    wr32(c->r[14] + act::X, rd32(game::CAMERA + cam::X) + dx);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D5C8: to the camera's X - 192.0.
SH2_ENTRY void st101_0609D5C8(sh2_ctx *c) {
    warp(c, 0xFF400000u, 0x0609D5D2u);
}
// 0609D604: to the camera's X.
SH2_ENTRY void st101_0609D604(sh2_ctx *c) {
    warp(c, 0, 0x0609D60Eu);
}
// 0609D63C: to the camera's X + 192.0.
SH2_ENTRY void st101_0609D63C(sh2_ctx *c) {
    warp(c, 0x00C00000u, 0x0609D646u);
}
