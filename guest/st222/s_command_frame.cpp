// The command fighter's frame: its reaction step and command sequences (the actor routine's first
// switch), its check dispatcher and motion step (the second). Each keeps the actor in R14.
#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

struct slot {
    uint32_t table, n;  // command table (GAME.BIN data), slot number
};
constexpr slot SLOTS[] = {{0x06092C50u, 8},  {0x06092CECu, 9},  {0x06092BD8u, 10}, {0x06092C08u, 11},
                          {0x06092D16u, 12}, {0x06092D22u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15},
                          {0x06092D3Au, 20}, {0x06092D2Eu, 21}};

// The check routines after the ground input step, in the order they are tried.
struct check {
    uint8_t bit;
    uint32_t routine, ret;
};
constexpr check CHECKS[] = {{0x04, st222::F_060A4DBC, 0x060A5110u},
                            {0x10, st222::F_060A4FCE, 0x060A5122u},
                            {0x02, st222::F_060A4B8E, 0x060A5134u}};

struct mode {
    uint8_t m;
    uint32_t routine;
};
constexpr mode MODES[] = {{26, st222::F_060A3678}, {27, 0x060A3972u}, {28, 0x060A3A78u}, {30, 0x060A3B54u},
                          {31, st222::F_060A3C54}, {32, 0x060A3CD6u}, {33, 0x060A3FD4u}};

}  // namespace

// 060A51E8: byte R14 + R0 = R3, PR and R14 popped, return.
SH2_SAME(0x060A51E8, vs_0606C25C)

// 060A51F0: the reaction step, R4 = the actor: action 192 on the newly pressed button 0x0004 out of
// actions 96 to 98 with a negative X acceleration, then the pending reaction by a jump (the kind's own
// starter for 184, GAME.BIN's dispatcher for any other).
SH2_ENTRY void st222_060A51F0(sh2_ctx *c) {
    push_saves(c, st222::SAVES_060A50E4);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u))
        GCALL_ARGS(c, game::F_0606B144, 0x060A521Eu, c->r[14]);
    const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? st222::F_060A3342 : game::F_06069540;
    c->r[4] = c->r[14];
    pop_saves(c, st222::SAVES_060A50E4);
    GJUMP(c, to);
}

// 060A496C: the command sequences, R4 = the actor: GAME.BIN's standard slots, then the kind's ten
// through the recogniser kept in R13.
SH2_ENTRY void st222_060A496C(sh2_ctx *c) {
    push_saves(c, st222::SAVES_060A496C);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x060A4978u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (unsigned k = 0; k < std::size(SLOTS); ++k)
        GCALL_ARGS(c, c->r[13], 0x060A4984u + 8 * k, c->r[14], SLOTS[k].table, SLOTS[k].n);
    pop_saves(c, st222::SAVES_060A496C);
    RTS(c);
}

// 060A50E4: the check dispatcher, R4 = the actor: nothing while a reaction is pending; else by the
// check flags (re-read before each test) the ground input step, then the checks of bits 2, 4 and 1
// while each leaves R0's low byte 0, then that of bit 3. R0 = the last value tested.
SH2_ENTRY void st222_060A50E4(sh2_ctx *c) {
    push_saves(c, st222::SAVES_060A50E4);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_060A49D2, 0x060A5100u);
    }
    for (const check &k : CHECKS) {
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
        if (c->r[0] & k.bit) {
            c->r[4] = c->r[14];
            GCALL(c, k.routine, k.ret);
            if ((c->r[0] & 0xFFu) != 0) goto done;
        }
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_060A4D36, 0x060A5146u);
    }
done:
    pop_saves(c, st222::SAVES_060A50E4);
    RTS(c);
}

// 060A514A: the motion step, R4 = the actor: the kind's own modes 26 to 28 and 30 to 33, GAME.BIN's
// motion step for every other; then, when the re-run flag is 1, the check dispatcher once more and the
// flag cleared through the shared tail.
SH2_ENTRY void st222_060A514A(sh2_ctx *c) {
    push_saves(c, st222::SAVES_060A50E4);
    c->r[14] = c->r[4];
    uint32_t to = game::F_0606943C;
    for (const mode &m : MODES)
        if (rd8(c->r[14] + act::MOTION) == m.m) to = m.routine;
    c->r[4] = c->r[14];
    GCALL(c, to, 0x060A51C8u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_060A50E4, 0x060A51E2u);
        c->r[0] = act::RERUN;
        c->r[3] = 0;
        vs_0606C25C(c);
        return;
    }
    pop_saves(c, st222::SAVES_060A50E4);
    RTS(c);
}
