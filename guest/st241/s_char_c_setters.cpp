// The third character kind's own action setters. Each saves R14 and PR (action 216's only PR: its caller
// leaves its R14 word on the stack), resets the action fields and the speeds, and writes its action,
// motion mode, stance and its row's speeds; +212 is cleared before the calls or after the stores. Each
// call's target is loaded before it and the actor copied into R4 (the first into R14) in its delay slot,
// so the calls return 0x0A and 0x10 past the start, or 0x12 and 0x18 where +212 is cleared first.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B864: R14 pushed, on into 0609B866. 0609B858: the longs R3 at R14 + R0 and R4 at R14 + R0 + 72,
// the frame popped. 0609B9A4: the byte R3 at R14 + R0, mode 31, stance 0, 2.5, the frame popped.
SH2_SAME(0x0609B864, st153_0609B864)
SH2_SAME(0x0609B858, st161_0609B138)
SH2_SAME(0x0609B9A4, st212_0609DEA8)

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
enum : uint8_t { VX = 1, VH = 2, AX = 4, AH = 8, TURN = 16 };

struct setter {
    uint32_t entry;
    bool carry_first;  // +212 = 0 before the calls (else after the stores)
    uint8_t action, motion, stance;
    uint32_t vx, vh, ax, ah;
    uint8_t stores;
};
// clang-format off
constexpr setter SET_220{0x0609B800u, false, 220, 26, 0, 0, 0xFFF80000u, 0, 0, VH};
constexpr setter SET_24{0x0609B890u, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00003000u, VX | VH | AH};
constexpr setter SET_49{0x0609B8CAu, false, 49, 1, 1, 0x00018000u, 0, 0, 0, VX};
constexpr setter SET_217{0x0609B958u, false, 217, 30, 0, 0, 0, 0, 0, TURN};
constexpr setter SET_223{0x0609B9BEu, true, 223, 31, 0, 0x00048000u, 0, 0, 0, VX};
constexpr setter SET_224A{0x0609B9F4u, true, 224, 32, 0, 0x00020000u, 0x00060000u, 0x00002000u, 0xFFFFC000u, VX | VH | AX | AH};
constexpr setter SET_224B{0x0609BA3Cu, true, 224, 32, 0, 0x00040000u, 0x00040000u, 0x00002000u, 0xFFFFE000u, VX | VH | AX | AH};
// clang-format on

// Whether the row clears +212 (24 and 49 keep it).
constexpr bool clears_carry(const setter &k) {
    return k.action != 24 && k.action != 49;
}

// The row's stores after the calls (R14 = the actor, the frame pushed), then the pop and the return.
void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, k.stance);
    if (k.stores & TURN) wr16(a + 180, 0);
    if (k.stores & VX) wr32(a + act::VX, k.vx);
    if (k.stores & VH) wr32(a + act::VHEIGHT, k.vh);
    if (k.stores & AX) wr32(a + act::AX, k.ax);
    if (k.stores & AH) wr32(a + act::AHEIGHT, k.ah);
    if (!k.carry_first && clears_carry(k)) wr32(a + act::CARRY, 0);
    pop_saves(c, FRAME);
    RTS(c);
}

// A row from its start, R4 = the actor; `from_slot` enters at the first call's delay slot (the frame
// pushed, R14 = R4 there), `past` after both calls (R4 = R14). Only as an entry's last statement.
void set(sh2_ctx *c, const setter &k, bool from_slot = false) {
    const uint32_t ret = k.entry + (k.carry_first ? 0x12u : 0x0Au);
    if (!from_slot) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
        if (k.carry_first) wr32(c->r[14] + act::CARRY, 0);
        GCALL(c, game::F_0606C5F0, ret);
    } else {
        c->r[14] = c->r[4];
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6u);
    c->r[4] = c->r[14];
    stores(c, k);
}

// The stance's byte R4 at R14 + R0 and the same long 60 bytes before (+212), PR and R14 popped, return.
void stance_and_carry(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    wr32(c->r[14] + c->r[0] - 60u, c->r[4]);
    pop_saves(c, FRAME);
    RTS(c);
}

}  // namespace

// Each: R4 = the actor.
// 0609B7E2: action 23's stores after the calls (R14 = the actor, the frame pushed): the byte R3 at
// R14 + R0, mode 19, stance 0, 8.0, +212 = 0.
static void stores_23(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00080000u);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, FRAME);
    RTS(c);
}
// 0609B7CE: action 23 at 8.0.
SH2_ENTRY void st241_0609B7CE(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609B7D8u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B7DEu);
    c->r[4] = c->r[14];
    c->r[0] = act::ACTION;
    c->r[3] = 23;
    stores_23(c);
}
SH2_ENTRY void st241_0609B7E2(sh2_ctx *c) {
    stores_23(c);
}

SH2_ENTRY void st241_0609B800(sh2_ctx *c) {
    set(c, SET_220);
}
// 0609B80E: the second call's delay slot (R4 = R14), then action 220's stores.
SH2_ENTRY void st241_0609B80E(sh2_ctx *c) {
    c->r[4] = c->r[14];
    stores(c, SET_220);
}

// 0609B832: action 221, 8.0 down; its last two stores by the shared end (R0 = 140, R3 = 8.0, R4 = 0).
// 0609B854: the stance from R4 (R14 = the actor, the frame pushed), then R0 and R3 for the shared end as
// the body sets them after that store (the registers it holds there: no other path reaches it).
SH2_INNER(st241_set_221, 0x0609B832u, 0x0609B854u)
void st241_set_221(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609B854u) goto stance;
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609B83Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B842u);
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 27);
    c->r[4] = 0;
stance:
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    c->r[0] = act::VHEIGHT;
    c->r[3] = 0x00080000u;
    st161_0609B138(c);
}

// 0609B884 (and 0609B94C, the same code): the byte R4 at R14 + R0 and the long R4 at R14 + R0 - 60, PR
// and R14 popped, return.
SH2_ENTRY void st241_0609B884(sh2_ctx *c) {
    stance_and_carry(c);
}
SH2_SAME(0x0609B94C, st241_0609B884)

// 0609B8B6: the long R2 at R14 + R0, -3.0 at R14 + R0 + 4 and 0.1875 at R14 + R0 + 16, PR and R14
// popped, return (action 24's last stores).
SH2_ENTRY void st241_0609B8B6(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + c->r[0] + 4, 0xFFFD0000u);
    wr32(c->r[14] + c->r[0] + 16, 0x00003000u);
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609B866: the hover, action 52 in mode 28 at rest, entered with R14 pushed: PR pushed, the calls, the
// action and the mode, then the stance and +212 from R4 = 0 at R0 = 272.
SH2_ENTRY void st241_0609B866(sh2_ctx *c) {
    push_saves(c, FRAME, 1);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609B86Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B874u);
    wr8(c->r[14] + act::ACTION, 52);
    wr8(c->r[14] + act::MOTION, 28);
    c->r[0] = act::CROUCH;
    c->r[4] = 0;
    stance_and_carry(c);
}

SH2_ENTRY void st241_0609B890(sh2_ctx *c) {
    set(c, SET_24);
}
// 0609B898: the first call's delay slot (R14 = R4, the frame pushed), then the second call and the stores.
SH2_ENTRY void st241_0609B898(sh2_ctx *c) {
    set(c, SET_24, true);
}
SH2_ENTRY void st241_0609B8CA(sh2_ctx *c) {
    set(c, SET_49);
}
// 0609B8E8: action 49's last stores (R14 = the actor, the frame pushed): stance 1 and 1.5, as the body
// stores them (it holds no register for them: no other path reaches the point), then the pop.
SH2_ENTRY void st241_0609B8E8(sh2_ctx *c) {
    wr8(c->r[14] + act::CROUCH, SET_49.stance);
    wr32(c->r[14] + act::VX, SET_49.vx);
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609B92A: action 216 in mode 29, entered with a saved R14 word on the stack (R14 free): only PR pushed;
// the end pops PR and that word.
SH2_ENTRY void st241_0609B92A(sh2_ctx *c) {
    push_saves(c, FRAME, 1);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609B932u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B938u);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 29);
    wr16(c->r[14] + 180, 0);
    c->r[0] = act::CROUCH;
    c->r[4] = 0;
    stance_and_carry(c);
}

SH2_ENTRY void st241_0609B958(sh2_ctx *c) {
    set(c, SET_217);
}

// 0609B988: action 222 at 2.5, +212 cleared first; its stores from the action on by the shared end
// (R0 = 86, R3 = 222).
// 0609B998: the first call's delay slot (R4 = R14, the frame pushed), then the second call and the end.
SH2_INNER(st241_set_222, 0x0609B988u, 0x0609B998u)
void st241_set_222(sh2_ctx *c, uint32_t entry) {
    const bool from_slot = entry == 0x0609B998u;
    if (!from_slot) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
        wr32(c->r[14] + act::CARRY, 0);
        GCALL(c, game::F_0606C5F0, 0x0609B99Au);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B9A0u);
    c->r[0] = act::ACTION;
    c->r[3] = 222;
    st212_0609DEA8(c);
}

SH2_ENTRY void st241_0609B9BE(sh2_ctx *c) {
    set(c, SET_223);
}
// 0609B9DC: action 223's stores past the calls (R14 = the actor, the frame pushed): the action byte R3,
// the mode R2, then stance 0 and 4.5 as the body stores them (no register of the body holds them: no
// other path reaches the point).
SH2_ENTRY void st241_0609B9DC(sh2_ctx *c) {
    wr8(c->r[14] + act::ACTION, c->r[3]);
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, SET_223.stance);
    wr32(c->r[14] + act::VX, SET_223.vx);
    pop_saves(c, FRAME);
    RTS(c);
}
SH2_ENTRY void st241_0609B9F4(sh2_ctx *c) {
    set(c, SET_224A);
}
// 0609BA12: the first form of 224 past its action store (R14 = the actor, the frame pushed): the mode, the
// stance and the four motion values as the body stores them (no register holds them: no other path
// reaches the point).
SH2_ENTRY void st241_0609BA12(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, SET_224A.motion);
    wr8(a + act::CROUCH, SET_224A.stance);
    wr32(a + act::VX, SET_224A.vx);
    wr32(a + act::VHEIGHT, SET_224A.vh);
    wr32(a + act::AX, SET_224A.ax);
    wr32(a + act::AHEIGHT, SET_224A.ah);
    pop_saves(c, FRAME);
    RTS(c);
}
SH2_ENTRY void st241_0609BA3C(sh2_ctx *c) {
    set(c, SET_224B);
}
