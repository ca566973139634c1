// The second stage kind's pad-driven action choice: from the held word, the action, the facing and the
// stance one GAME action setter, reached by a tail call, or nothing.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

// The setter as a tail call, R14 popped first.
void choose(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// The second half: crouch, rise, walk and stop (R14 = the action, R5 = the held word, R6 = the facing,
// R7 = the held crouch bit, R14 pushed).
void stance_and_walk(sh2_ctx *c) {
    const uint32_t a = c->r[4], action = c->r[14], held = c->r[5];
    const int32_t crouch = (int32_t)rds8(a + act::CROUCH), facing = (int32_t)c->r[6];
    if (action != 20 && crouch == 0 && c->r[7] != 0) return choose(c, game::F_0606AA5C);
    if (action != 21) {
        if (crouch == 1 && c->r[7] == 0) return choose(c, game::F_0606AA84);
        if ((action == 16 || action == 1) && crouch == 0 &&
            ((facing == 0 && (held & 0xF0u) == 0x80u) || (facing == 1 && (held & 0xF0u) == 0x40u)))
            return choose(c, game::F_0606AB1C);
    }
    if (action == 22 && (held & 0xF0u) == 0) return choose(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}

}  // namespace

// 0609D1FE: the pad-driven action choice of actor R4. R14 is pushed and holds the action.
SH2_ENTRY void st013_0609D1FE(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push(c, c->r[14]);
    c->r[14] = rd8(a + act::ACTION);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = (uint32_t)rds8(a + act::FACING);
    c->r[7] = c->r[5] & 0x20u;
    const uint32_t held = c->r[5], action = c->r[14];
    const int32_t facing = (int32_t)c->r[6];
    if (held & 0xA800u) return choose(c, game::F_0606C25C);
    if (held & 0x0002u) {
        return choose(c, (held & 0x10u)   ? game::F_0606AE20
                         : (held & 0x20u) ? game::F_0606AE7C
                                          : game::F_0606ADC4);
    }
    if (action != 25 && (held & 0x10u)) return choose(c, game::F_0606AB4E);
    const bool away = (facing == 0 && (held & 0x40u)) || (facing == 1 && (held & 0x80u));
    if (action != 17 && rds8(a + act::CROUCH) == 0 && away) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        return choose(c, game::F_0606AAAC);
    }
    if (action != 19 && rds8(a + act::CROUCH) == 1 && away) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        return choose(c, game::F_0606AAF4);
    }
    stance_and_walk(c);
}
SH2_ENTRY void st013_0609D2FA(sh2_ctx *c) {
    stance_and_walk(c);
}
