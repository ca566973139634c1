// Fighter kind B's action starters: each resets the action and motion fields and stores its action,
// motion mode, action flag and motion values; two pay points first and start nothing when the actor
// cannot pay.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

enum cost : uint8_t { FREE, COST_64, COST_BY_244 };

struct starter {
    uint32_t entry;
    cost pays;
    bool carry_first;  // game_0606C62E before the resets
    uint8_t action, mode, flag;
};

void leave(sh2_ctx *c) {
    pop_saves(c, st12vs::SAVES_0609E7D2);
    RTS(c);
}

// The back hop's motion values: X speed -4.0, height speed -3.0, gravity 0.25.
void hop_values(uint32_t a) {
    wr32(a + act::VX, 0xFFFC0000u), wr32(a + act::VHEIGHT, 0xFFFD0000u), wr32(a + act::AHEIGHT, 0x4000u);
}

// The starter k from its start, R4 = the actor; its stores by its action. Tail-called by the entry.
void start(sh2_ctx *c, const starter &k) {
    uint32_t ret = k.entry + 0x0Au;
    push_saves(c, st12vs::SAVES_0609E7D2);
    c->r[14] = c->r[4];
    if (k.pays != FREE) {
        c->r[5] = k.pays == COST_64 ? 64u : (uint32_t)((int32_t)rds16(c->r[14] + 244) / 16);
        GCALL(c, game::F_0606D428, ret);
        ret += 0x0Cu;
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (k.carry_first) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, ret);
        ret += 0x08u;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 0x08u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, k.flag);
    switch (k.action) {
    case 23: wr32(a + act::VX, 0x00050000u), wr32(a + act::CARRY, 0); break;
    case 24:
        // The back hop's values (the shared tail 0609E818 with R3 = the action, R0 = 86).
        hop_values(a);
        break;
    case 168:
        c->r[4] = a;
        pop_saves(c, st12vs::SAVES_0609E7D2);
        GJUMP(c, game::F_0606C66E);
    case 216:
    case 217: wr32(a + act::VX, 0x00080000u), wr32(a + act::CARRY, 0); break;
    case 220: wr32(a + act::CARRY, 0); break;
    case 219: wr32(a + act::CARRY, 0), wr16(a + 180, 0); break;
    default: break;
    }
    leave(c);
}

// clang-format off
constexpr starter DASH{0x0609E7D2u, FREE, false, 23, 19, 0};
constexpr starter HOP{0x0609E804u, FREE, false, 24, 21, 0};
constexpr starter LOW{0x0609E83Eu, FREE, true, 168, 26, 1};
constexpr starter SLIDE_216{0x0609E8A4u, FREE, false, 216, 27, 0};
constexpr starter SLIDE_217{0x0609E8D6u, FREE, false, 217, 27, 0};
constexpr starter RELEASE{0x0609E940u, COST_BY_244, false, 220, 28, 0};
constexpr starter STREAM{0x0609E98Cu, COST_64, false, 219, 29, 0};
// clang-format on

}  // namespace

// 0609E7D2: the dash on (action 23, mode 19, X speed 5.0, no carried speed).
SH2_ENTRY void st12vs_0609E7D2(sh2_ctx *c) {
    start(c, DASH);
}
// 0609E804: the back hop (action 24, mode 21: X speed -4.0, height speed -3.0, gravity 0.25).
SH2_ENTRY void st12vs_0609E804(sh2_ctx *c) {
    start(c, HOP);
}
// 0609E818: the back hop's stores from the action's on (R0 = 86, R3 = the action, R14 the actor, R14 and
// PR pushed): the action, mode 21, the action flag 0 and the hop's values, then the frame popped.
SH2_ENTRY void st12vs_0609E818(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[3]);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    hop_values(a);
    leave(c);
}
// 0609E83E: the low throw (action 168, mode 26, crouched): the carried speed first, the facing by the
// held word as the tail call.
SH2_ENTRY void st12vs_0609E83E(sh2_ctx *c) {
    start(c, LOW);
}
// 0609E8A4 and 0609E8D6: the slides (actions 216 and 217, mode 27, X speed 8.0).
SH2_ENTRY void st12vs_0609E8A4(sh2_ctx *c) {
    start(c, SLIDE_216);
}
SH2_ENTRY void st12vs_0609E8D6(sh2_ctx *c) {
    start(c, SLIDE_217);
}
// 0609E940: the release for a sixteenth of +244 in points (action 220, mode 28).
SH2_ENTRY void st12vs_0609E940(sh2_ctx *c) {
    start(c, RELEASE);
}
// 0609E98C: the stream for 64 points (action 219, mode 29, its counter +180 cleared).
SH2_ENTRY void st12vs_0609E98C(sh2_ctx *c) {
    start(c, STREAM);
}
