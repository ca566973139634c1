// The area's stage character: its pad-input-to-action step. From the held pad word, the action, the
// facing and the stance it picks a GAME action starter and jumps into it (the starter returns straight
// to the input checks), or leaves the actor unchanged.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Pad bits of the held word.
constexpr uint32_t DEPTH_BITS = 0xA800u;  // the depth-plane bits
constexpr uint32_t GUARD = 0x0002u;
constexpr uint32_t JUMP = 0x0010u;
constexpr uint32_t STANCE = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// R4 = the actor throughout; from 0609B138 on R5 = the held word, R6 = the action, R7 = the facing
// (signed) and R14 = the held stance bit, with R14 pushed.
// 0609B0AC: the step; 0609B138: its turn rule on, entered with the registers above.
SH2_INNER(st011_pad_step, st011::F_0609B0AC, st011::F_0609B138)
void st011_pad_step(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    uint32_t starter;
    if (entry == st011::F_0609B138) goto turn;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = c->r[5] & STANCE;
    if ((c->r[5] & DEPTH_BITS) != 0) {
        starter = game::F_0606C25C;
        goto start;
    }
    if ((c->r[5] & GUARD) != 0) {
        starter = (c->r[5] & JUMP) != 0 ? game::F_0606AE20
                  : c->r[14] != 0       ? game::F_0606AE7C
                                        : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & JUMP) != 0) {
        starter = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[6] == 17 || rds8(a + act::CROUCH) != 0) goto stance_turn;
turn:
    if (c->r[7] == 0 && (c->r[5] & DIR_1) != 0) {
        wr8(a + act::FACING, 1);
        starter = game::F_0606AAAC;
        goto start;
    }
    if (c->r[7] == 1 && (c->r[5] & DIR_0) != 0) {
        wr8(a + act::FACING, 0);
        starter = game::F_0606AAAC;
        goto start;
    }
stance_turn:
    if (c->r[6] != 19 && rds8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1) != 0) {
            wr8(a + act::FACING, 1);
            starter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0) != 0) {
            wr8(a + act::FACING, 0);
            starter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[6] != 20 && rds8(a + act::CROUCH) == 0 && c->r[14] != 0) {
        starter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] == 21) goto done;
    if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
        starter = game::F_0606AA84;
        goto start;
    }
    if (c->r[6] == 16 && rds8(a + act::CROUCH) == 0) {
        if ((c->r[7] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1)) {
            starter = game::F_0606AB1C;
            goto start;
        }
        goto done;
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        starter = game::F_0606AA00;
        goto start;
    }
done:
    c->r[14] = pop(c);
    RTS(c);
    return;
start:
    c->r[14] = pop(c);
    GJUMP(c, starter);
}
