// Twin fighter B's ground-move chooser: the depth-plane change, the guards, the jump, the turns by the
// stance, the crouch and its release, then the walk start or the stop; every outcome a tail call with
// R14 popped (the walk start through the shared tail that jumps to R2).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0608562A(sh2_ctx *c);

namespace {

// R14 popped, then `to` with R4 = the fighter.
void tail(sh2_ctx *c, uint32_t to) {
    c->r[14] = pop(c);
    GJUMP(c, to);
}

}  // namespace

// 0609B4BE: R4 = the fighter, R14 pushed. 0609B4C0: past that push: the plane change, the guards and
// the jump; then R5 = the held word, R6 = the action, R7 = the facing, R14 = held & 0x20; in action 17
// the stance-1 turn, else (0609B552, R0 = the stance's offset) both turns; 0609B5C0 (R0 = R6 = the
// action): the crouch, its release, the walk start and the stop.
SH2_INNER(st141_twin_b_ground, 0x0609B4BEu, 0x0609B4C0u, 0x0609B552u, 0x0609B5C0u)
void st141_twin_b_ground(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == 0x0609B552u) goto turns;
    if (e == 0x0609B5C0u) goto crouch;
    if (e != 0x0609B4C0u) push(c, c->r[14]);  // the head; 0609B4C0 is past the push
    {
        const uint32_t held = rd16(a + act::HELD);
        if (held & 0xA800u) return tail(c, game::F_0606C25C);
        if (held & 0x0002u)
            return tail(c, (held & 0x10u)   ? game::F_0606AE20
                           : (held & 0x20u) ? game::F_0606AE7C
                                            : game::F_0606ADC4);
        if (rd8(a + act::ACTION) != 25 && (held & 0x10u)) return tail(c, game::F_0606AB4E);
        c->r[5] = held;
        c->r[6] = rd8(a + act::ACTION);
        c->r[7] = rd8(a + act::FACING);
        c->r[14] = held & 0x20u;
    }
    if (c->r[6] == 17) {
        if (rd8(a + act::CROUCH) == 1) goto stance_1;
        c->r[0] = c->r[6];
        goto crouch;
    }
    c->r[0] = act::CROUCH;
turns:
    if (rd8(a + c->r[0]) == 0) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return tail(c, game::F_0606AAAC);
        }
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return tail(c, game::F_0606AAAC);
        }
    }
    c->r[0] = c->r[6];
    if (c->r[6] == 19) goto crouch;
stance_1:
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return tail(c, game::F_0606AAF4);
        }
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return tail(c, game::F_0606AAF4);
        }
    }
    c->r[0] = c->r[6];
    if (c->r[6] == 20) goto release;
crouch:
    if (rd8(a + act::CROUCH) == 0 && c->r[14] != 0) return tail(c, game::F_0606AA5C);
    if (c->r[0] == 21) goto walk;
release:
    if (rd8(a + act::CROUCH) == 1 && c->r[14] == 0) return tail(c, game::F_0606AA84);
walk:
    if (c->r[6] == 16 && rd8(a + act::CROUCH) == 0 &&
        ((c->r[7] == 1 && (c->r[5] & 0xF0u) == 0x40) || (c->r[7] == 0 && (c->r[5] & 0xF0u) == 0x80))) {
        c->r[2] = game::F_0606AB1C;
        vs_0608562A(c);
        return;
    }
    if (c->r[6] == 22 && (c->r[5] & 0xF0u) == 0) return tail(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}
