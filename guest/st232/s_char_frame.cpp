// The stage character's frame: its command recognisers (GAME.BIN's standard slots, then its own slots 8
// to 15, 20 and 21), its check sequence (movement, the two command sets, the ground and air attacks) and
// its motion dispatch by the motion mode with the checks' re-run.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0606C25C(sh2_ctx *c);

namespace {

constexpr sh2_saves RECOGNISER_FRAME{14, 13, SH2_PR};
constexpr sh2_saves FRAME{14, SH2_PR};

// The character's own recogniser slots and their GAME.BIN command tables, in call order.
struct slot {
    uint32_t table, n;
};
constexpr slot SLOTS[] = {{0x06092C50u, 8},  {0x06092CECu, 9},  {0x06092BD8u, 10}, {0x06092C08u, 11},
                          {0x06092D16u, 12}, {0x06092D22u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15},
                          {0x06092D3Au, 20}, {0x06092D2Eu, 21}};

enum check_entry : uint32_t {
    C_TESTS = 0x0609B8E8u,
};
enum motion_entry : uint32_t {
    M_START = 0x0609B93Eu,
    M_DISPATCH = 0x0609B94Cu,
};

}  // namespace

// 0609B160: the command recognisers of actor R4 (R14, R13 and PR pushed, R14 = the actor, R13 = the
// recogniser): GAME.BIN's standard slots, then the character's own on their tables.
SH2_ENTRY void st232_0609B160(sh2_ctx *c) {
    push_saves(c, RECOGNISER_FRAME);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609B16Cu);
    c->r[13] = game::F_0606925C;
    for (uint32_t k = 0; k < 10; ++k)
        GCALL_ARGS(c, c->r[13], 0x0609B178u + 8 * k, c->r[14], SLOTS[k].table, SLOTS[k].n);
    pop_saves(c, RECOGNISER_FRAME);
    RTS(c);
}

// 0609B8D8: the check sequence of actor R4 (R14 and PR pushed): R0 = the pending reaction when there is
// one; else the movement check (bit 0x01, its result not looked at), the command checks (0x04, then
// 0x10), the ground attacks (0x02), each ending the sequence with its R0 when it acted, and the air
// attacks (0x08) with their R0; else R0 = the check flags. The flags are read afresh before each test.
// 0609B8E8 (the frame pushed, R14 = the actor) lies 8 instructions in, before the movement check's call
// (at least 11 instructions precede it: the two pushes, the copy of the actor, and for the reaction byte
// and the flags each the offset, the read, the test and the branch), so it runs from the reaction test:
// what lies between is reads and tests only.
SH2_INNER(st232_char_checks, 0x0609B8D8u, 0x0609B8E8u)
void st232_char_checks(sh2_ctx *c, uint32_t e) {
    struct check {
        uint32_t bit, to, ret;
    };
    static constexpr check CHECKS[] = {{0x04u, st232::F_0609B5B0, 0x0609B90Cu},
                                       {0x10u, st232::F_0609B7C2, 0x0609B91Au},
                                       {0x02u, st232::F_0609B382, 0x0609B928u}};
    if (e != C_TESTS) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] & 0xFFu) goto leave;
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st232::F_0609B1C6, 0x0609B8F8u);
    }
    for (const check &k : CHECKS) {
        c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
        if (!(c->r[0] & k.bit)) continue;
        c->r[4] = c->r[14];
        GCALL(c, k.to, k.ret);
        if (c->r[0] & 0xFFu) goto leave;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st232::F_0609B52A, 0x0609B93Au);
    }
leave:
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609B93E: the motion dispatch of actor R4 (R14 and PR pushed, R0 = the motion mode): the character's
// own modes 26, 27, 28 and 30 to 33, every other one GAME.BIN's motion step; then the checks again once
// when the re-run flag is 1, the flag cleared by the shared end 0609B9DC (R0 = its offset, R3 = 0).
// 0609B94C: at the dispatch, T = mode 26.
SH2_INNER(st232_char_motion, 0x0609B93Eu, 0x0609B94Cu)
void st232_char_motion(sh2_ctx *c, uint32_t e) {
    if (e != M_DISPATCH) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
        c->r[0] = rd8(c->r[14] + act::MOTION);
        c->t = c->r[0] == 26;
    }
    {
        const uint32_t mode = c->r[0];
        const uint32_t to = c->t         ? st232::F_06099E6C
                            : mode == 27 ? st232::F_0609A166
                            : mode == 28 ? st232::F_0609A26C
                            : mode == 30 ? st232::F_0609A348
                            : mode == 31 ? st232::F_0609A448
                            : mode == 32 ? st232::F_0609A4CA
                            : mode == 33 ? st232::F_0609A7C8
                                         : game::F_0606943C;
        c->r[4] = c->r[14];
        GCALL(c, to, 0x0609B9B8u);
    }
    if (rd8(c->r[14] + act::RERUN) != 1) {
        pop_saves(c, FRAME);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, st232::F_0609B8D8, 0x0609B9D6u);
    c->r[0] = act::RERUN;
    c->r[3] = 0;
    vs_0606C25C(c);
}
