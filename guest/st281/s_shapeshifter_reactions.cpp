// The shapeshifter's reaction routines of the check bits 0x08 (the two run commands, the guard and the
// three attacks), 0x04 (the special moves from the command slots) and 0x10 (the same without slot 1 and
// the slot-8 moves). Each returns R0 = 1 when it started a move, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flag of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return 290 + 4 * n;
}

void leave(sh2_ctx *c, uint32_t r0, uint32_t locals) {
    c->r[0] = r0;
    c->r[15] += 4 * locals;
    pop_saves(c, st281::SAVES_0609B014);
    RTS(c);
}

}  // namespace

// 0609B014: bit 0x08, R4 = the actor: outside action 23 the run commands of slots 2 (facing 0) and 3
// (facing 1) into action 52; the guard (held 0x0002); action 178 at a new 0x0001, else at a new 0x0004
// action 177 with 0x0020 held or 176 without. 0609B03E: the shared tail, the starter in R3 (R12 = 0).
SH2_ENTRY void st281_0609B014(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609B014);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) != 23) {
        for (uint32_t n = 2; n <= 3; ++n) {
            if (rds8(a + done_of(n)) != 1) continue;
            wr8(a + act::FACING, n == 2 ? 0u : 1u);
            c->r[4] = a;
            GCALL(c, st281::F_06099C68, n == 2 ? 0x0609B02Eu : 0x0609B056u);
            wr8(a + done_of(n), c->r[12]);
            leave(c, 1, 0);
            return;
        }
    }
    const uint32_t h = rd16(a + act::HELD), n = rd16(a + act::PRESSED);
    if (h & 0x0002u)
        c->r[3] = game::F_0606AED8;
    else if (n & 0x0001u)
        c->r[3] = game::F_0606B100;
    else if (n & 0x0004u)
        c->r[3] = (h & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    else {
        leave(c, 0, 0);
        return;
    }
    c->r[4] = a;
    GCALL(c, c->r[3], 0x0609B042u);
    leave(c, 1, 0);
}
SH2_ENTRY void st281_0609B03E(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B042u);
    leave(c, 1, 0);
}

namespace {

enum special_from : int { SP_TOP, SP_SLOT1, SP_SLOT12 };

// The special-move rules from `from` (R14 = the actor, the frame and `locals` words pushed); `full` for
// bit 0x04's routine (slot 1 and the slot-8 moves), else bit 0x10's. The slots 14, 15 and 8 and the
// changed word are read once, before the button rules. A flag counts only when it is exactly 1.
void special_rules(sh2_ctx *c, bool full, special_from from, uint32_t locals, uint32_t ret) {
    const uint32_t a = c->r[14];
    uint32_t d = 0, ch = 0;
    int32_t f14 = 0, f15 = 0, f8 = 0;
    struct rule {
        bool ok;
        int facing;  // -1: none
        uint32_t starter, slot;
    };
    if (from == SP_SLOT12) goto slot12;
    if (from == SP_SLOT1) goto slot1;
    d = rd16(a + act::HELD) & 0xF0u;
    c->r[4] = d;
slot1:
    if (full && rds8(a + done_of(1)) == 1) {
        c->r[4] = a;
        GCALL(c, game::F_0606C55E, ret);
        wr8(a + done_of(1), 0);
        leave(c, 1, locals);
        return;
    }
    if (rds8(a + done_of(11)) == 1) {
        c->r[4] = a;
        GCALL(c, st281::F_06099E50, ret + 0x10);
        wr8(a + done_of(11), 0);
        leave(c, 1, locals);
        return;
    }
slot12:
    d = c->r[4];
    if (rds8(a + done_of(12)) == 1 && d == 0) {
        c->r[4] = a;
        GCALL(c, st281::F_06099EF6, ret + 0x20);
        wr8(a + done_of(12), 0);
        leave(c, 1, locals);
        return;
    }
    ch = rd16(a + act::CHANGED);
    f14 = rds8(a + done_of(14)), f15 = rds8(a + done_of(15)), f8 = rds8(a + done_of(8));
    {
        const rule rules[] = {
            {(ch & 1u) && f14 == 1, 0, st281::F_06099DE0, 14},
            {(ch & 1u) && f15 == 1, 1, st281::F_06099DE0, 15},
            {full && (ch & 1u) && f8 == 1, -1, st281::F_06099D58, 8},
            {(ch & 4u) && rds8(a + done_of(10)) == 1, -1, st281::F_06099F28, 10},
            {(ch & 4u) && f14 == 1, 0, st281::F_06099E18, 14},
            {(ch & 4u) && f15 == 1, 1, st281::F_06099E18, 15},
            {full && (ch & 4u) && f8 == 1, -1, st281::F_06099D9C, 8},
        };
        for (uint32_t i = 0; i < sizeof rules / sizeof rules[0]; ++i) {
            const rule &r = rules[i];
            if (!r.ok) continue;
            if (r.facing >= 0) wr8(a + act::FACING, (uint32_t)r.facing);
            c->r[4] = a;
            GCALL(c, r.starter, ret + 0x30 + 0x10 * i);
            wr8(a + done_of(r.slot), 0);
            leave(c, 1, locals);
            return;
        }
    }
    leave(c, 0, locals);
}

// The three local words of bit 0x04's routine (slots 14, 8 and 15), one of bit 0x10's (slot 14).
void locals_04(sh2_ctx *c) {
    c->r[15] -= 12;
    wr32(c->r[15], c->r[14] + done_of(14));
    wr32(c->r[15] + 4, c->r[14] + done_of(8));
    wr32(c->r[15] + 8, c->r[14] + done_of(15));
}

}  // namespace

// 0609B0CE: bit 0x04, R4 = the actor (three local words: the flags of slots 14, 8 and 15). 0609B0E4:
// from the slot-1 rule (R14 = the actor, R4 = D, R0 = 294); 0609B138: from the slot-12 rule (R4 = D,
// R13 = 0, R0 = 338).
SH2_ENTRY void st281_0609B0CE(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609B014);
    c->r[14] = c->r[4];
    locals_04(c);
    special_rules(c, true, SP_TOP, 3, 0x0609B0F0u);
}
SH2_ENTRY void st281_0609B0E4(sh2_ctx *c) {
    special_rules(c, true, SP_SLOT1, 3, 0x0609B0F0u);
}
SH2_ENTRY void st281_0609B138(sh2_ctx *c) {
    special_rules(c, true, SP_SLOT12, 3, 0x0609B0F0u);
}

// 0609B26A: bit 0x10, R4 = the actor (a local word: the flag of slot 14): the same rules without slot 1
// and the slot-8 moves.
SH2_ENTRY void st281_0609B26A(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609B014);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    wr32(c->r[15], c->r[14] + done_of(14));
    special_rules(c, false, SP_TOP, 1, 0x0609B28Cu);
}
