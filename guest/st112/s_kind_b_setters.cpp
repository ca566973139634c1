// Kind B's action setters: the dash, the back hop, the two direction attacks (the facing from the held
// directions by a tail call), the two rising attacks, the slide, the two dives and the two point-costing
// moves (32 and 64 points; they decline, R0 as the spending left it, when the points are too few). The
// return points of their calls are chosen inside each setter; the points setters' reset returns to
// 060A5466, a row of its own.
#include "guest/game/game.h"
#include "guest/common/stage_setter.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter SET_5282{0x060A5282u, false, false, 23, 19, 0, 0x00050000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_52B4{0x060A52B4u, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
                                S_VX | S_VH | S_AH, false};
constexpr stage_setter SET_5322{0x060A5322u, true, false, 161, 27, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter SET_5354{0x060A5354u, true, false, 163, 26, 0, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_538C{0x060A538Cu, true, false, 216, 2, 0, 0, 0, 0, 0, 0, false};
constexpr stage_setter SET_53F4{0x060A53F4u, true, false, 217, 2, 0, 0, 0, 0, 0, 0, false};
constexpr stage_setter SET_5422{0x060A5422u, false, false, 218, 28, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter SET_548C{0x060A548Cu, false, false, 220, 30, 0, 0x00040000u, 0x00040000u, 0, 0,
                                S_VX | S_VH | S_CARRY, false};
constexpr stage_setter SET_54C2{0x060A54C2u, false, false, 220, 30, 0, 0x00060000u, 0x00030000u, 0, 0,
                                S_VX | S_VH | S_CARRY, false};
// clang-format on

// A points setter: `cost` points spent by GAME.BIN (declining with its R0 when too few), then the reset
// (returning to `reset_ret`), the speeds cleared, action `action` in motion mode `motion`, standing, no
// carried speed; action 219 also clears its tick counter +180. `after_reset` enters past the reset.
void set_for_points(sh2_ctx *c, uint32_t at, uint32_t cost, uint32_t reset_ret, uint8_t action,
                    uint8_t motion, bool after_reset) {
    if (after_reset) goto speeds;
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, at + 0x0Cu, c->r[14], cost);
    if (c->r[0] & 0xFFu) {
        pop_saves(c, STAGE_SETTER_SAVES);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606C5F0, reset_ret, c->r[14]);
speeds:
    GCALL_ARGS(c, game::F_0606C612, reset_ret + 0x08u, c->r[14]);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, action);
        wr8(a + act::MOTION, motion);
        wr8(a + act::CROUCH, 0);
        if (action == 219) wr16(a + act::MODE_TIMER, 0);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

}  // namespace

// 060A5282: the dash (action 23) at 5.0.
SH2_ENTRY void st112_060A5282(sh2_ctx *c) {
    stage_set(c, SET_5282, false);
}
// 060A52B4: the back hop (action 24), 4.0 back and 3.0 up, falling by 0.25.
SH2_ENTRY void st112_060A52B4(sh2_ctx *c) {
    stage_set(c, SET_52B4, false);
}
// 060A5322: the direction attack of button 0x0004 (action 161).
SH2_ENTRY void st112_060A5322(sh2_ctx *c) {
    stage_set(c, SET_5322, false);
}
// 060A5354: the direction attack of button 0x0001 (action 163) at 3.0.
SH2_ENTRY void st112_060A5354(sh2_ctx *c) {
    stage_set(c, SET_5354, false);
}
// 060A538C, 060A53F4: the rising attacks (actions 216, 217).
SH2_ENTRY void st112_060A538C(sh2_ctx *c) {
    stage_set(c, SET_538C, false);
}
SH2_ENTRY void st112_060A53F4(sh2_ctx *c) {
    stage_set(c, SET_53F4, false);
}
// 060A5422: the slide (action 218).
SH2_ENTRY void st112_060A5422(sh2_ctx *c) {
    stage_set(c, SET_5422, false);
}
// 060A544E: action 219 for 32 points; 060A5466 enters past its reset (R14 = the actor).
SH2_INNER(st112_kind_b_set_219, 0x060A544Eu, 0x060A5466u)
void st112_kind_b_set_219(sh2_ctx *c, uint32_t entry) {
    set_for_points(c, 0x060A544Eu, 32, 0x060A5466u, 219, 29, entry == 0x060A5466u);
}
// 060A548C, 060A54C2: the dives (action 220), 4.0 forward and 4.0 down, or 6.0 and 3.0.
SH2_ENTRY void st112_060A548C(sh2_ctx *c) {
    stage_set(c, SET_548C, false);
}
SH2_ENTRY void st112_060A54C2(sh2_ctx *c) {
    stage_set(c, SET_54C2, false);
}
// 060A54FA: the object launch (action 222) for 64 points.
SH2_ENTRY void st112_060A54FA(sh2_ctx *c) {
    set_for_points(c, 0x060A54FAu, 64, 0x060A5516u, 222, 34, false);
}
