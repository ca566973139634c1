// The first character kind's per-frame and per-step routines: the button-sequence checks, the reaction
// step, the check dispatch with its four input checks (ground, attack, sequence moves, check bit 3)
// and the motion dispatch.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);

// 0609BB42: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609BB42, m_0krnl_06016810)

namespace {

// The completed byte of button-sequence slot n.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The kind's own sequences after GAME.BIN's standard ones: table (GAME.BIN data) and slot.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot SEQUENCES[] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11},
                                    {0x06092D52u, 12}, {0x06092D82u, 13}, {0x06092E96u, 14},
                                    {0x06092EAEu, 15}};

// The button-sequence checks; 0609B604 is the entry at the last two sequences (R13 = the advancing
// routine).
void sequences(sh2_ctx *c, bool at_last_two) {
    const sh2_saves &S = st013::SAVES_0609B5D0;
    uint32_t first = 5;
    if (!at_last_two) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, 0x0609B5DAu);
        c->r[13] = game::F_0606925C;
        first = 0;
    }
    for (uint32_t i = first; i < 7; ++i)
        GCALL_ARGS(c, c->r[13], 0x0609B5E4u + 8u * i, c->r[14], SEQUENCES[i].table, SEQUENCES[i].slot);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st013_0609B5D0(sh2_ctx *c) {
    sequences(c, false);
}
SH2_ENTRY void st013_0609B604(sh2_ctx *c) {
    sequences(c, true);
}

namespace {

// Pad bits of the held word.
constexpr uint32_t DEPTH_BITS = 0xA800u;
constexpr uint32_t GUARD = 0x0002u;
constexpr uint32_t JUMP = 0x0010u;
constexpr uint32_t STANCE = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// The ground input from its entries (R4 = the actor throughout, R14 pushed): a GAME.BIN starter entered
// by a jump with R14 popped, or nothing. 0609B63A: R5 = the held word, R6 = its jump bit, R7 = 0x20, R2
// = 2. 0609B704: besides, R14 = the action, R6 = the facing, R7 = the stance bit, T = facing 0.
// 0609B744: R14 popped first and taken as the action for rules 7 to 10. 0609B782: R14 popped, into R3.
SH2_INNER(st013_ground, st013::F_0609B61E, st013::F_0609B63A, st013::F_0609B704, st013::F_0609B744,
          st013::F_0609B782)
void st013_ground(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (entry) {
    case st013::F_0609B63A: goto guard;
    case st013::F_0609B704: goto stance_turn;
    case st013::F_0609B744: c->r[14] = pop(c); goto stance_rules;
    case st013::F_0609B782: goto tail;
    default: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    if ((c->r[5] & DEPTH_BITS) != 0) {
        c->r[3] = game::F_0606C25C;
        goto tail;
    }
    c->r[6] = c->r[5] & JUMP;
    c->r[7] = STANCE;
    c->r[2] = GUARD;
guard:
    if ((c->r[5] & c->r[2]) != 0) {
        c->r[3] = c->r[6] != 0               ? game::F_0606AE20
                  : (c->r[5] & c->r[7]) != 0 ? game::F_0606AE7C
                                             : game::F_0606ADC4;
        goto tail;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && c->r[6] != 0) {
        c->r[3] = game::F_0606AB4E;
        goto tail;
    }
    c->r[6] = rds8(a + act::FACING);
    c->r[7] = c->r[5] & STANCE;
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if ((c->r[6] == 0 && (c->r[5] & DIR_1) != 0) || (c->r[6] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->r[6] == 0 ? 1 : 0);
            c->r[3] = game::F_0606AAAC;
            goto tail;
        }
    }
    c->t = c->r[6] == 0;
    if (rds8(a + act::CROUCH) != 1) goto enter;
stance_turn:
    if (c->r[14] != 19) {
        if ((c->t && (c->r[5] & DIR_1) != 0) || (c->r[6] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->t ? 1 : 0);
            c->r[3] = game::F_0606AAF4;
            goto tail;
        }
    }
enter:
    if (c->r[14] != 20 && rds8(a + act::CROUCH) == 0 && c->r[7] != 0) {
        c->r[3] = game::F_0606AA5C;
        goto tail;
    }
    goto rules;
stance_rules:
    // Entered with R14 popped: every way out pops once more.
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = rds8(a + act::FACING);
    c->r[7] = c->r[5] & STANCE;
rules:
    if (c->r[14] == 21) goto done;
    if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        c->r[3] = game::F_0606AA84;
        goto tail;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0) {
        if ((c->r[6] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[6] == 1 && (c->r[5] & DIRS) == DIR_1)) {
            c->r[3] = game::F_0606AB1C;
            goto tail;
        }
    }
    if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) {
        c->r[3] = game::F_0606AA00;
        goto tail;
    }
done:
    c->r[14] = pop(c);
    RTS(c);
    return;
tail:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 0609B944, 0609B94C: the input of check bit 3: action 60 on the held guard button, else 178, 177 or 176
// on a newly pressed attack button (the held word kept in the local word); R0 = 1 when one started.
// 0609B998 and 0609B9DC are its exits after 177 and 176.
namespace {

void bit3(sh2_ctx *c, bool at_store) {
    const sh2_saves &S = st013::SAVES_0609B944;
    if (!at_store) {
        push_saves(c, S);
        c->r[15] -= 4;
        c->r[0] = act::HELD;
        c->r[3] = rds16(c->r[4] + c->r[0]);
    }
    wr16(c->r[15], c->r[3]);
    {
        const uint32_t held = rd16(c->r[15]);
        const uint32_t n = rd16(c->r[4] + act::PRESSED);
        uint32_t fn = 0, ret = 0;
        if ((held & 0x0002u) != 0)
            fn = game::F_0606AED8, ret = 0x0609B964u;
        else if ((n & 0x0001u) != 0)
            fn = game::F_0606B100, ret = 0x0609B976u;
        else if ((n & 0x0004u) != 0 && (held & 0x0020u) != 0)
            fn = game::F_0606B0DE, ret = 0x0609B990u;
        else if ((n & 0x0004u) != 0)
            fn = game::F_0606B0BC, ret = 0x0609B9D4u;
        c->r[0] = 0;
        if (fn != 0) {
            GCALL(c, fn, ret);
            c->r[0] = 1;
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st013_0609B944(sh2_ctx *c) {
    bit3(c, false);
}
SH2_ENTRY void st013_0609B94C(sh2_ctx *c) {
    bit3(c, true);
}
SH2_ENTRY void st013_0609B998(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
SH2_ENTRY void st013_0609B9DC(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st013::SAVES_0609B944);
    c->r[0] = 1;
    RTS(c);
}
