// The fourth character kind's own action setters. Each saves R14 and PR, carries the X speed first
// where its row says, resets the action fields and the speeds, writes its action, motion mode, stance 0
// and its row's stores, and returns or ends in the facing by the held word. Each call's target is loaded
// before it and the actor copied into R4 in its delay slot (the first into R14), so the calls return
// 0x0A, 0x10 and 0x16 past the start. Action 222 is set only when its 64 points are paid.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum : uint8_t { VX = 1, FLOOR = 2, CARRY_0 = 4 };

struct setter {
    uint32_t entry;
    bool carry;  // game_0606C62E before the reset
    uint8_t action, motion;
    uint32_t vx;
    uint8_t stores;
    bool face;  // the facing routine as the tail call
};
// clang-format off
constexpr setter SET_23{0x0609D13Au, false, 23, 19, 0x00040000u, VX | CARRY_0, false};
constexpr setter SET_24{0x0609D16Cu, false, 24, 19, 0xFFFE0000u, VX, false};
constexpr setter SET_184{0x0609D19Au, false, 184, 2, 0, FLOOR | CARRY_0, false};
constexpr setter SET_217{0x0609D206u, true, 217, 27, 0, 0, true};
constexpr setter SET_216{0x0609D238u, true, 216, 28, 0, 0, true};
constexpr setter SET_219{0x0609D298u, true, 219, 29, 0x00080000u, VX, true};
constexpr setter SET_221{0x0609D308u, true, 221, 29, 0x00080000u, VX, true};
constexpr setter SET_220{0x0609D340u, true, 220, 29, 0x00080000u, VX, true};
// clang-format on

// The calls of a setter from its start (R4 = the actor), the frame pushed and R14 = R4 = the actor
// after them. Only as the last statement but one of an entry, the stores following.
#define D_CALLS(c, entry, carry)                                                                             \
    do {                                                                                                     \
        push_saves(c, st241::SAVES_0609D13A);                                                                \
        c->r[14] = c->r[4];                                                                                  \
        uint32_t ret_ = (entry) + 0x0Au;                                                                     \
        if (carry) {                                                                                         \
            GCALL(c, game::F_0606C62E, ret_);                                                                \
            c->r[4] = c->r[14];                                                                              \
            ret_ += 6;                                                                                       \
        }                                                                                                    \
        GCALL(c, game::F_0606C5F0, ret_);                                                                    \
        c->r[4] = c->r[14];                                                                                  \
        GCALL(c, game::F_0606C612, ret_ + 6);                                                                \
        c->r[4] = c->r[14];                                                                                  \
    } while (0)

// A row's stores and its end, R14 = the actor with the frame pushed.
void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    if (k.stores & FLOOR) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.stores & VX) wr32(a + act::VX, k.vx);
    if (k.stores & CARRY_0) wr32(a + act::CARRY, 0);
    pop_saves(c, st241::SAVES_0609D13A);
    if (k.face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

// A whole row from its start, R4 = the actor.
void set(sh2_ctx *c, const setter &k) {
    D_CALLS(c, k.entry, k.carry);
    stores(c, k);
}

}  // namespace

// A setter's last stores shared with other stages (R2 at R14 + R0, the X speed R3, the facing).
SH2_SAME(0x0609D2FA, st122_060A5BE2)

// Each: R4 = the actor.
SH2_ENTRY void st241_0609D13A(sh2_ctx *c) {
    set(c, SET_23);
}
SH2_ENTRY void st241_0609D16C(sh2_ctx *c) {
    set(c, SET_24);
}
SH2_ENTRY void st241_0609D19A(sh2_ctx *c) {
    set(c, SET_184);
}

// 0609D1CE: action 168, mode 26, 4.0 ahead, then the facing. The calls fall into 0609D1E8 with R0 = 86
// (the action's offset) and R2 = 168.
// 0609D1E8: R14 = the actor with its frame pushed, the byte R2 stored at R14 + R0; R4 as found.
SH2_INNER(st241_set_168, 0x0609D1CEu, 0x0609D1E8u)
void st241_set_168(sh2_ctx *c, uint32_t entry) {
    const bool head = entry != 0x0609D1E8u;
    if (head) {
        D_CALLS(c, 0x0609D1CEu, true);
        c->r[0] = act::ACTION;
        c->r[2] = 168;
    }
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00040000u);
    pop_saves(c, st241::SAVES_0609D13A);
    GJUMP(c, game::F_0606C66E);
}

SH2_ENTRY void st241_0609D206(sh2_ctx *c) {
    set(c, SET_217);
}
SH2_ENTRY void st241_0609D238(sh2_ctx *c) {
    set(c, SET_216);
}
// 0609D24C: the last call's delay slot (R4 = R14, the frame pushed), then action 216's stores and the
// facing.
SH2_ENTRY void st241_0609D24C(sh2_ctx *c) {
    c->r[4] = c->r[14];
    stores(c, SET_216);
}
SH2_ENTRY void st241_0609D298(sh2_ctx *c) {
    set(c, SET_219);
}

// 0609D2D0: action 218, mode 29, then the shared last stores with R0 = 272, R2 = 0 and R3 = 8.0.
SH2_ENTRY void st241_0609D2D0(sh2_ctx *c) {
    D_CALLS(c, 0x0609D2D0u, true);
    wr8(c->r[14] + act::ACTION, 218);
    wr8(c->r[14] + act::MOTION, 29);
    c->r[0] = act::CROUCH;
    c->r[2] = 0;
    c->r[3] = 0x00080000u;
    st122_060A5BE2(c);
}

SH2_ENTRY void st241_0609D308(sh2_ctx *c) {
    set(c, SET_221);
}
SH2_ENTRY void st241_0609D340(sh2_ctx *c) {
    set(c, SET_220);
}

// 0609D378: action 222 in mode 30: 64 points asked of game_0606D428 first; with its R0's low byte not 0
// (half the cost not below the points) nothing else happens. Then the reset and the stores, no facing.
SH2_ENTRY void st241_0609D378(sh2_ctx *c) {
    push_saves(c, st241::SAVES_0609D13A);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609D384u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st241::SAVES_0609D13A);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609D38Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D394u);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 222);
    wr8(c->r[14] + act::MOTION, 30);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st241::SAVES_0609D13A);
    RTS(c);
}

#undef D_CALLS
