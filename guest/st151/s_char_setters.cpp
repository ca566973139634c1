// The action setters of characters 1 and 2: each resets the actor's action fields and its speeds through
// GAME.BIN (some keep the X speed in +212 first, one clears +212 first, one first spends gauge points and
// changes nothing when the actor has too few), then writes the action, the motion mode, the height of the
// floor where asked, the stance byte and the speeds of its move in that order, and returns or takes the
// facing from the held pad by a tail call. Frame: R14, then PR; R14 = the actor. Character 1's dash and
// reaction 184 end in the shared tails other stages hold (the map's), its leap 216 in its own tail.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

void st151_060994FE(sh2_ctx *c);  // the stance, the X speed and +212 from R4, R3 (the held tail)
void st151_0609956C(sh2_ctx *c);  // +212 from R4 at R0 - 60, then the pops (the held tail)

namespace {

const sh2_saves &S = st151::SAVES_060994DE;

constexpr uint32_t N = 0xEEEEEEEEu;  // a field the setter does not write

enum pre : uint8_t { PLAIN, CARRY, CLEAR_CARRY, SPEND };

// One setter: where it starts and what runs before the reset, its calls' return points (the reset's
// two, after the carrying or spending call's), then its fields in the order it stores them.
struct setter {
    uint32_t at;
    pre before;
    uint32_t ret0, ret1, ret2;  // ret0: the first call's
    uint8_t action, mode;
    bool floor;  // +128 = the floor level
    uint8_t stance;
    uint32_t vx, vh, ax, ah;
    bool carry;  // +212 = 0 last
    bool face;   // the end: game_0606C66E with R4 = the actor
};

// clang-format off
// Character 1.
constexpr setter A24 {0x06099510, PLAIN, 0x0609951A, 0x06099520, 0, 24, 19, false, 0, 0xFFFE0000u, N, N, N, true, false};
constexpr setter A217{0x060995BC, CARRY, 0x060995C6, 0x060995CC, 0x060995D2, 217, 26, false, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u, false, false};
constexpr setter A218{0x06099640, PLAIN, 0x0609964A, 0x06099650, 0, 218, 27, false, 0, 0x00040000u, N, N, N, true, false};
constexpr setter A219{0x06099672, PLAIN, 0x0609967C, 0x06099682, 0, 219, 28, false, 0, 0x00040000u, N, N, N, true, false};
constexpr setter A220{0x060996A4, PLAIN, 0x060996AE, 0x060996B4, 0, 220, 2, false, 0, N, N, N, N, true, false};
constexpr setter A221{0x060996D0, SPEND, 0x060996DC, 0x060996E8, 0x060996EE, 221, 29, false, 0, N, N, N, N, false, false};
// Character 2.
constexpr setter B23 {0x0609AB22, PLAIN, 0x0609AB2C, 0x0609AB32, 0, 23, 19, false, 0, 0x00040000u, 0, N, N, true, false};
constexpr setter B24 {0x0609AB58, PLAIN, 0x0609AB62, 0x0609AB68, 0, 24, 21, false, 0, 0xFFFC0000u, 0xFFFD0000u, N, 0x00004000u, false, false};
constexpr setter B32 {0x0609AB92, PLAIN, 0x0609AB9C, 0x0609ABA2, 0, 32, 26, false, 0, 0x00028000u, N, N, N, true, false};
constexpr setter B11 {0x0609ABC4, PLAIN, 0x0609ABCE, 0x0609ABD4, 0, 11, 2, false, 0, N, N, N, N, true, false};
constexpr setter B184{0x0609AC1C, PLAIN, 0x0609AC26, 0x0609AC2C, 0, 184, 2, true, 0, N, N, N, N, true, false};
constexpr setter B168{0x0609AC7C, CARRY, 0x0609AC86, 0x0609AC8C, 0x0609AC92, 168, 27, false, 1, 0x00038000u, N, N, N, false, true};
constexpr setter B171{0x0609ACB4, CARRY, 0x0609ACBE, 0x0609ACC4, 0x0609ACCA, 171, 27, false, 1, 0x00030000u, N, N, N, false, true};
constexpr setter B216{0x0609AD2A, CLEAR_CARRY, 0x0609AD3C, 0x0609AD42, 0, 216, 29, false, 0, 0x00080000u, N, N, N, false, false};
// clang-format on

// The stores of setter k from the action on (R14 = the actor), then the end.
void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    if (k.floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, k.stance);
    if (k.vx != N) wr32(a + act::VX, k.vx);
    if (k.vh != N) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax != N) wr32(a + act::AX, k.ax);
    if (k.ah != N) wr32(a + act::AHEIGHT, k.ah);
    if (k.carry) wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    if (k.face) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

// The frame, R14 = the actor, what runs before the reset, then the reset and the speeds' clearing with
// R4 = the actor. False when the routine has ended: the spending call refused (nothing changed), or a
// callee ended elsewhere.
bool head(sh2_ctx *c, const setter &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t r5f0 = k.ret0, r612 = k.ret1;
    if (k.before == CLEAR_CARRY) wr32(c->r[14] + act::CARRY, 0);
    if (k.before == CARRY || k.before == SPEND) {
        r5f0 = k.ret1, r612 = k.ret2;
        if (k.before == CARRY) {
            c->r[4] = c->r[14];
            GCALL_BOOL(c, game::F_0606C62E, k.ret0);
        } else {
            c->r[4] = c->r[14];
            c->r[5] = 64;
            GCALL_BOOL(c, game::F_0606D428, k.ret0);
            if ((c->r[0] & 0xFFu) != 0) {
                pop_saves(c, S);
                sh2_return(c);
                return false;
            }
        }
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, r5f0);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, r612);
    return true;
}

void set(sh2_ctx *c, const setter &k) {
    if (!head(c, k)) return;
    stores(c, k);
}

// Character 1's leap 216 from its mode on (R3 = the mode, R14 = the actor, the frame pushed).
void leap_216_tail(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, c->r[3]);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00050000u);
    wr32(a + act::VHEIGHT, 0xFFFB0000u);
    wr32(a + act::AX, 0xFFFFC000u);
    wr32(a + act::AHEIGHT, 0x00004000u);
    pop_saves(c, S);
    RTS(c);
}

// Character 2's slide 169 from its mode on (R3 = the mode, R4 = the actor for the facing, R14 = the
// actor, the frame pushed).
void slide_169_tail(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, c->r[3]);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::AX, 0xFFFFC000u);
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// Character 2's idle action 64 past its resets (R14 = the actor, the frame pushed); R4 left at 0.
void idle_64_tail(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 64);
    wr8(a + act::MOTION, 2);
    c->r[4] = 0;
    wr8(a + act::CROUCH, c->r[4]);
    wr32(a + act::CARRY, c->r[4]);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060994DE: character 1's dash 23, R4 = the actor: mode 19, then the shared tail with R0 = 263, R3 = 4.0
// and R4 = 0 (stance 0, X speed 4.0, no carried speed).
SH2_ENTRY void st151_060994DE(sh2_ctx *c) {
    const setter k{0x060994DE, PLAIN, 0x060994E8, 0x060994EE, 0, 23, 19, false, 0, N, N, N, N, false, false};
    if (!head(c, k)) return;
    wr8(c->r[14] + act::ACTION, 23);
    c->r[2] = 19;
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = 0;
    c->r[3] = 0x00040000u;
    st151_060994FE(c);
}
// 06099510: character 1's back-step 24: mode 19 at -2.0, no carried speed.
SH2_ENTRY void st151_06099510(sh2_ctx *c) {
    set(c, A24);
}
// 06099542: character 1's reaction 184: mode 2 on its floor, then the shared tail with R0 = 272 and
// R4 = 0 (no carried speed).
SH2_ENTRY void st151_06099542(sh2_ctx *c) {
    const setter k{0x06099542, PLAIN, 0x0609954C, 0x06099552, 0, 184, 2, true, 0, N, N, N, N, false, false};
    if (!head(c, k)) return;
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    c->r[4] = 0;
    c->r[0] = act::CROUCH;
    wr8(a + c->r[0], c->r[4]);
    st151_0609956C(c);
}
// 06099576: character 1's leap 216: the X speed kept in +212, then mode 26 at 5.0 forward and 5.0 up,
// slowing by 0.25 each way.
SH2_ENTRY void st151_06099576(sh2_ctx *c) {
    const setter k{0x06099576, CARRY, 0x06099580, 0x06099586, 0x0609958C, 216,   26,   false,
                   0,          N,     N,          N,          N,          false, false};
    if (!head(c, k)) return;
    wr8(c->r[14] + act::ACTION, 216);
    c->r[3] = 26;
    leap_216_tail(c);
}
// 06099594: the leap's end from its mode (R3 = the mode, R14 = the actor, the frame pushed).
SH2_ENTRY void st151_06099594(sh2_ctx *c) {
    leap_216_tail(c);
}
// 060995BC: character 1's leap 217: the X speed kept, mode 26 at 8.0 forward and 8.0 up.
SH2_ENTRY void st151_060995BC(sh2_ctx *c) {
    set(c, A217);
}
// 06099640: character 1's rush 218: mode 27 at 4.0, no carried speed.
SH2_ENTRY void st151_06099640(sh2_ctx *c) {
    set(c, A218);
}
// 06099670: the pop of R14 that ends the rush 218, then the rush 219 from its start.
SH2_ENTRY void st151_06099670(sh2_ctx *c) {
    c->r[14] = pop(c);
    set(c, A219);
}
// 06099672: character 1's rush 219: mode 28 at 4.0, no carried speed.
SH2_ENTRY void st151_06099672(sh2_ctx *c) {
    set(c, A219);
}
// 060996A4: character 1's move 220: mode 2, no carried speed.
SH2_ENTRY void st151_060996A4(sh2_ctx *c) {
    set(c, A220);
}
// 060996D0: character 1's move 221: 64 gauge points spent (nothing changes without them), mode 29.
SH2_ENTRY void st151_060996D0(sh2_ctx *c) {
    set(c, A221);
}

// 0609AB22: character 2's dash 23: mode 19 at 4.0, no height speed, no carried speed.
SH2_ENTRY void st151_0609AB22(sh2_ctx *c) {
    set(c, B23);
}
// 0609AB58: character 2's back hop 24: mode 21, back at 4.0 and up at 3.0, falling back at 0.25.
SH2_ENTRY void st151_0609AB58(sh2_ctx *c) {
    set(c, B24);
}
// 0609AB92: character 2's idle step 32: mode 26 at 2.5, no carried speed.
SH2_ENTRY void st151_0609AB92(sh2_ctx *c) {
    set(c, B32);
}
// 0609ABC4: character 2's idle action 11: mode 2, no carried speed.
SH2_ENTRY void st151_0609ABC4(sh2_ctx *c) {
    set(c, B11);
}
// 0609ABF0: character 2's idle action 64: the resets, then its fields past the second call's return.
SH2_ENTRY void st151_0609ABF0(sh2_ctx *c) {
    const setter k{0x0609ABF0, PLAIN, 0x0609ABFA, 0x0609AC00, 0, 64, 2, false, 0, N, N, N, N, true, false};
    if (!head(c, k)) return;
    idle_64_tail(c);
}
// 0609AC00: action 64 at the second call's return (R14 = the actor, the frame pushed).
SH2_ENTRY void st151_0609AC00(sh2_ctx *c) {
    idle_64_tail(c);
}
// 0609AC1C: character 2's reaction 184: mode 2 on its floor, no carried speed.
SH2_ENTRY void st151_0609AC1C(sh2_ctx *c) {
    set(c, B184);
}
// 0609AC7C: character 2's move 168: the X speed kept, mode 27 crouched at 3.5, the facing from the pad.
SH2_ENTRY void st151_0609AC7C(sh2_ctx *c) {
    set(c, B168);
}
// 0609ACB4: character 2's move 171: the X speed kept, mode 27 crouched at 3.0, the facing from the pad.
SH2_ENTRY void st151_0609ACB4(sh2_ctx *c) {
    set(c, B171);
}
// 0609ACEC: character 2's slide 169: the X speed kept, then mode 28 at 4.0 slowing by 0.25, the facing
// from the pad (R3 = 28, R4 = the actor into the slide's end).
SH2_ENTRY void st151_0609ACEC(sh2_ctx *c) {
    const setter k{0x0609ACEC, CARRY, 0x0609ACF6, 0x0609ACFC, 0x0609AD02, 169,   28,  false,
                   0,          N,     N,          N,          N,          false, true};
    if (!head(c, k)) return;
    wr8(c->r[14] + act::ACTION, 169);
    c->r[3] = 28;
    c->r[4] = c->r[14];
    slide_169_tail(c);
}
// 0609AD0C: the slide's end from its mode (R3 = the mode, R4 = the actor, R14 = the actor, the frame
// pushed).
SH2_ENTRY void st151_0609AD0C(sh2_ctx *c) {
    slide_169_tail(c);
}
// 0609AD2A: character 2's rush 216: no carried speed before the calls, then mode 29 at 8.0.
SH2_ENTRY void st151_0609AD2A(sh2_ctx *c) {
    set(c, B216);
}
