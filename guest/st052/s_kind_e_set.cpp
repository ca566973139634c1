// Kind E's action entries: the dashes (23, 24), the plane hop (50), the charge (216) and its two
// releases (160, the speeds kept), the throw (168) and the three gauge moves (218, and 217 in three
// variants) that first pay their points. Each resets the action fields (and, but for the releases, the
// speeds), then writes the action, the motion mode, the posture 0 and the mode's parameter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PLANE_1 = 0x00600000u, PLANE_2 = 0x00C00000u;  // the depths of the planes past 0

// The action, the mode, the posture 0; then the parameter `field` = value (field 0: none), pop, return.
void entry_tail(sh2_ctx *c, uint8_t action, uint8_t mode, uint32_t field = 0, uint32_t value = 0) {
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
    if (field != 0) wr32(c->r[14] + field, value);
    pop_saves(c, st052::SAVES_060A22BE);
    RTS(c);
}

// One entry: the points it costs (0: none), whether it clears the speeds, what it writes.
struct entry {
    uint32_t addr, cost;
    bool clear;
    uint8_t action, mode;
    uint32_t field, value;
};

void start(sh2_ctx *c, const entry &k) {
    push_saves(c, st052::SAVES_060A22BE);
    c->r[14] = c->r[4];
    uint32_t ret = k.addr + 0x0Au;
    if (k.cost != 0) {
        GCALL_ARGS(c, game::F_0606D428, k.addr + 0x0Cu, c->r[14], k.cost);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st052::SAVES_060A22BE);
            RTS(c);
            return;
        }
        ret = k.addr + 0x16u;
    }
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    if (k.clear) GCALL_ARGS(c, game::F_0606C612, ret + 8u, c->r[14]);
    entry_tail(c, k.action, k.mode, k.field, k.value);
}

// clang-format off
const entry E23{0x060A22BEu, 0, true, 23, 26, act::VX, 0x00600000u};
const entry E24{0x060A22ECu, 0, true, 24, 26, act::VX, 0xFFA00000u};
const entry E216{0x060A23ECu, 0, true, 216, 28, 0, 0};
const entry E160_29{0x060A2414u, 0, false, 160, 29, 0, 0};
const entry E160_30{0x060A2436u, 0, false, 160, 30, 0, 0};
const entry E168{0x060A2458u, 0, true, 168, 31, 0, 0};
const entry E218{0x060A2480u, 16, true, 218, 32, 0, 0};
const entry E217_0{0x060A24B6u, 32, true, 217, 33, act::AX, 0};
const entry E217_2{0x060A2544u, 32, true, 217, 33, act::AX, 2};
// clang-format on

// The variant-1 gauge move past its reset (R14 = the actor).
void variant_1_rest(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A2510u);
    entry_tail(c, 217, 33, act::AX, 1);
}

}  // namespace

SH2_ENTRY void st052_060A22BE(sh2_ctx *c) {
    start(c, E23);
}
SH2_ENTRY void st052_060A22EC(sh2_ctx *c) {
    start(c, E24);
}

// 060A231A: action 50 in motion mode 27, the hop to the next depth plane (+156 the target).
SH2_ENTRY void st052_060A231A(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A22BE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A2324u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A232Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 50);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[5] = PLANE_2;
    c->r[6] = PLANE_1;
    c->r[7] = 0;
    if (rd32(c->r[14] + act::DEPTH) == c->r[5] && (rd16(c->r[14] + act::HELD) & 0x8020u) != 0) {
        wr32(c->r[14] + act::MOTION_WORD, c->r[6]);
        pop_saves(c, st052::SAVES_060A22BE);
        RTS(c);
        return;
    }
    c->r[0] = act::DEPTH;
    GJUMP(c, st052::F_060A2360);
}
// The plane hop past its first depth test: R0 = the depth's offset, R5, R6, R7 = the far plane, the
// middle plane and 0; a held 0x8020 steps towards the front.
SH2_ENTRY void st052_060A2360(sh2_ctx *c) {
    const uint32_t z = rd32(c->r[14] + c->r[0]);
    const bool m = (rd16(c->r[14] + act::HELD) & 0x8020u) != 0;
    if (z == c->r[6])
        wr32(c->r[14] + act::MOTION_WORD, m ? c->r[7] : c->r[5]);
    else if (z == 0)
        wr32(c->r[14] + act::MOTION_WORD, m ? c->r[5] : c->r[6]);
    else if (z == c->r[5])
        wr32(c->r[14] + act::MOTION_WORD, c->r[7]);
    pop_saves(c, st052::SAVES_060A22BE);
    RTS(c);
}

SH2_ENTRY void st052_060A23EC(sh2_ctx *c) {
    start(c, E216);
}
SH2_ENTRY void st052_060A2414(sh2_ctx *c) {
    start(c, E160_29);
}
SH2_ENTRY void st052_060A2436(sh2_ctx *c) {
    start(c, E160_30);
}
SH2_ENTRY void st052_060A2458(sh2_ctx *c) {
    start(c, E168);
}
SH2_ENTRY void st052_060A2480(sh2_ctx *c) {
    start(c, E218);
}
SH2_ENTRY void st052_060A24B6(sh2_ctx *c) {
    start(c, E217_0);
}

// 060A24F0: action 217 in motion mode 33, variant 1, for 32 points; 060A2506 is the delay slot of its
// reset's call, entered there it goes on without the reset.
SH2_ENTRY void st052_060A24F0(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A22BE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x060A24FCu, c->r[14], 32u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st052::SAVES_060A22BE);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A2508u);
    variant_1_rest(c);
}
SH2_ENTRY void st052_060A2506(sh2_ctx *c) {
    variant_1_rest(c);
}

SH2_ENTRY void st052_060A2544(sh2_ctx *c) {
    start(c, E217_2);
}
