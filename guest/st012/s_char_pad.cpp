// The area's stage character: its command recognisers and its pad-input-to-action step, which jumps into
// a GAME action starter (through R3, as the two identical tails 0609B9DC and 0609BA80 do) or leaves the
// actor unchanged.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8_TABLE = 0x06092E1Eu;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092E42u;  // and of slot 9

constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// R4 = the actor throughout, R14 pushed. At 0609BA12: R5 = the held word, R7 = its bit 0x10, R14 = 0x20,
// T = bit 0x02 clear. At 0609BADC: R5 = the held word, R6 = the action, R7 = the facing (signed), R14 =
// the held stance bit; at 0609BB1C the same with T = (facing 0).
SH2_INNER(st012_pad_step, st012::F_0609B9CC, st012::F_0609BA12, st012::F_0609BADC, st012::F_0609BB1C)
void st012_pad_step(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (entry) {
    case st012::F_0609BA12: goto guard;
    case st012::F_0609BADC: goto stance;
    case st012::F_0609BB1C: goto walk;
    default: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    if ((c->r[5] & 0xA800u) != 0) {
        c->r[3] = game::F_0606C25C;
        goto start;
    }
    c->r[7] = c->r[5] & 0x10u;
    c->r[14] = 0x20;
    c->t = (c->r[5] & 0x02u) == 0;
guard:
    if (!c->t) {
        c->r[3] = c->r[7] != 0                ? game::F_0606AE20
                  : (c->r[5] & c->r[14]) != 0 ? game::F_0606AE7C
                                              : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[7] != 0 && c->r[6] != 25) {
        c->r[3] = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[6] != 17 && rds8(a + act::CROUCH) == 0) {
        if ((c->r[7] == 0 && (c->r[5] & DIR_1) != 0) || (c->r[7] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->r[7] == 0 ? 1 : 0);
            c->r[3] = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[6] != 19 && rds8(a + act::CROUCH) == 1) {
        if ((c->r[7] == 0 && (c->r[5] & DIR_1) != 0) || (c->r[7] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->r[7] == 0 ? 1 : 0);
            c->r[3] = game::F_0606AAF4;
            goto start;
        }
    }
    c->r[14] = c->r[5] & 0x20u;
stance:
    if (c->r[6] != 20 && rds8(a + act::CROUCH) == 0 && c->r[14] != 0) {
        c->r[3] = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] == 21) goto done;
    if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
        c->r[3] = game::F_0606AA84;
        goto start;
    }
    if (c->r[6] != 16 || rds8(a + act::CROUCH) != 0) goto stop;
    c->t = c->r[7] == 0;
walk:
    if ((c->t && (c->r[5] & DIRS) == DIR_0) || (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1)) {
        c->r[3] = game::F_0606AB1C;
        goto start;
    }
    goto done;
stop:
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        c->r[3] = game::F_0606AA00;
        goto start;
    }
done:
    c->r[14] = pop(c);
    RTS(c);
    return;
start:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 0609B9AA: the command recognisers: GAME.BIN's standard ones, then slots 8 and 9 from their tables.
SH2_ENTRY void st012_0609B9AA(sh2_ctx *c) {
    const sh2_saves &S = st012::SAVES_0609BE88;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609B9B4u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609B9BEu, c->r[14], SLOT8_TABLE, 8);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}
