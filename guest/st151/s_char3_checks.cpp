// Character 3's reaction step, command recognisers and checks: the quick recovery and the reaction 184 of
// its own; GAME.BIN's standard slots and the character's slots 8 to 13; and the check routine with the
// ground, air and special selections, which return R0 = 1 when they started an action (or used a
// command).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609CAC4;  // R14 and PR

// The completed byte of command slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

constexpr struct {
    uint32_t table, slot;
} SLOTS[] = {{0x06092CECu, 8},  {0x06092CFEu, 9},  {0x06092E96u, 10},
             {0x06092EAEu, 11}, {0x06092EEAu, 12}, {0x06092F02u, 13}};

}  // namespace

// 0609CB94: the reaction step: the quick recovery from actions 96 to 98, then the reaction 184 of the
// character's own setter or GAME.BIN's reaction service.
SH2_ENTRY void st151_0609CB94(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], n = rd8(a + act::ACTION);
        if (n >= 96 && n <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, 0x0609CBC4u);
        }
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, st151::F_0609BD4A);
    GJUMP(c, game::F_06069540);
}

// 0609C52C: the command recognisers: GAME.BIN's standard slots, then the slots 8 to 13.
SH2_ENTRY void st151_0609C52C(sh2_ctx *c) {
    push_saves(c, st151::SAVES_0609C52C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609C536u);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609C53Eu, c->r[14], SLOTS[0].table, SLOTS[0].slot);
    GCALL_ARGS(c, c->r[13], 0x0609C546u, c->r[14], SLOTS[1].table, SLOTS[1].slot);
    GCALL_ARGS(c, c->r[13], 0x0609C54Eu, c->r[14], SLOTS[2].table, SLOTS[2].slot);
    GCALL_ARGS(c, c->r[13], 0x0609C556u, c->r[14], SLOTS[3].table, SLOTS[3].slot);
    GCALL_ARGS(c, c->r[13], 0x0609C55Eu, c->r[14], SLOTS[4].table, SLOTS[4].slot);
    GCALL_ARGS(c, c->r[13], 0x0609C566u, c->r[14], SLOTS[5].table, SLOTS[5].slot);
    pop_saves(c, st151::SAVES_0609C52C);
    RTS(c);
}

namespace {

void ground_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st151::SAVES_0609C720);
    RTS(c);
}

// A ground start: `to` for the actor, then R0 = 1.
void ground_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    ground_end(c, 1);
}

// The box of action 161 in GAME.BIN's box request record, then its entry for the actor.
void box_161(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF3E, 0x0609C7FEu);
    const uint32_t q = game::BOX_REQUEST;
    wr8(q + 4, 184);
    wr8(q + 5, 28);
    wr16(q + 6, 16);
    wr16(q + 8, 0xFFE8u);
    wr16(q + 10, 0);
    wr16(q + 12, 16);
    wr16(q + 14, 24);
    wr16(q + 16, 8);
    wr16(q + 18, 48);
    wr16(q + 20, 0xFFF0u);
    wr16(q + 22, 0);
    c->r[4] = c->r[14];
    c->r[5] = q;
    GCALL(c, game::F_0606E0E0, 0x0609C83Cu);
    ground_end(c, 1);
}

}  // namespace

// 0609C720: the ground selection: the dash and back-step commands, then the buttons by the direction part
// D of the held word (kept as a local).
SH2_ENTRY void st151_0609C720(sh2_ctx *c) {
    push_saves(c, st151::SAVES_0609C720);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[11] & 0xF0u);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + done(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st151::F_0609BCEA, 0x0609C74Eu);
            wr8(c->r[14] + done(2), c->r[13]);
            return ground_end(c, 1);
        }
        if (rds8(c->r[14] + done(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st151::F_0609BCEA, 0x0609C768u);
            wr8(c->r[14] + done(3), c->r[13]);
            return ground_end(c, 1);
        }
        if (action == 24) goto buttons;
    }
    if (rds8(c->r[14] + done(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609BD1C, 0x0609C784u);
        wr8(c->r[14] + done(4), c->r[13]);
        return ground_end(c, 1);
    }
buttons : {
    const uint32_t d = rd16(c->r[15]), n = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        if (n & 0x01u) return ground_start(c, game::F_0606AF70, 0x0609C7A8u);
        if (n & 0x04u) return ground_start(c, game::F_0606AF0C, 0x0609C7B8u);
    } else if (d == 0x80u || d == 0x40u) {
        if (n & 0x01u) return ground_start(c, game::F_0606AFA2, 0x0609C7E0u);
        if (n & 0x04u) return box_161(c);
    } else if (d == 0x20u) {
        if (n & 0x01u) return ground_start(c, game::F_0606B058, 0x0609C85Au);
        if (n & 0x04u) return ground_start(c, st151::F_0609BD7E, 0x0609C86Au);
        return ground_end(c, 0);
    }
    if (c->r[11] & 0x20u) {
        if (n & 0x01u) return ground_start(c, game::F_0606B058, 0x0609C87Cu);
        if (n & 0x04u) return ground_start(c, st151::F_0609BD7E, 0x0609C88Cu);
    }
    ground_end(c, 0);
}
}

namespace {

// The air selection's start of `to` for the actor in R4 (the held word on the stack), then R0 = 1.
void air_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    GCALL(c, to, ret);
    c->r[15] += 4;
    c->r[0] = 1;
    pop_saves(c, st151::SAVES_0609C892);
    RTS(c);
}

}  // namespace

// 0609C892: the air selection by the held word (kept as a local) and the newly pressed buttons.
SH2_ENTRY void st151_0609C892(sh2_ctx *c) {
    push_saves(c, st151::SAVES_0609C892);
    push(c, rd16(c->r[4] + act::HELD));
    const uint32_t n = rd16(c->r[4] + act::PRESSED);
    if (rd32(c->r[15]) & 0x20u) {
        if (n & 0x01u) return air_start(c, game::F_0606B122, 0x0609C8B2u);
        if (n & 0x04u) return air_start(c, game::F_0606B0BC, 0x0609C8C6u);
    } else {
        if (n & 0x01u) return air_start(c, game::F_0606B100, 0x0609C8E4u);
        if (n & 0x04u) return air_start(c, game::F_0606B0BC, 0x0609C8F8u);
    }
    c->r[15] += 4;
    c->r[0] = 0;
    pop_saves(c, st151::SAVES_0609C892);
    RTS(c);
}

namespace {

// Starts `to` (with the facing f unless 0xFF) for the command of slot n, clears its byte after the
// start, returns 1.
void special(sh2_ctx *c, uint32_t n, uint32_t f, uint32_t to, uint32_t ret) {
    if (f != 0xFFu) {
        c->r[0] = act::FACING;
        wr8(c->r[14] + c->r[0], f);
    }
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    wr8(c->r[14] + done(n), c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, st151::SAVES_0609C928);
    RTS(c);
}

}  // namespace

// 0609C928: the special selection by the changed word W: slot 8 (216 / 217), slot 9 (222), slots 10 and
// 11 (218 / 219 facing 0 and 1), slots 12 and 13 (220 / 221 facing 0 and 1). 0609C9FE is slot 12's
// action 220 (R0 = 187, R12 = 1, R13 = 0, R14 = the actor, the frame pushed).
SH2_INNER(st151_char3_special, st151::F_0609C928, 0x0609C9FEu)
void st151_char3_special(sh2_ctx *c, uint32_t entry) {
    uint32_t w = 0;
    if (entry == 0x0609C9FEu) return special(c, 12, 0, st151::F_0609BEF0, 0x0609CA08u);
    push_saves(c, st151::SAVES_0609C928);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    w = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + done(8)) == 1) {
        if (w & 0x01u) return special(c, 8, 0xFF, st151::F_0609BDE8, 0x0609C94Au);
        if (w & 0x04u) return special(c, 8, 0xFF, st151::F_0609BDB6, 0x0609C962u);
    }
    if (rds8(c->r[14] + done(9)) == 1) return special(c, 9, 0xFF, st151::F_0609BF28, 0x0609C976u);
    for (uint32_t n = 10; n <= 11; ++n) {
        if (rds8(c->r[14] + done(n)) != 1) continue;
        if (w & 0x01u) return special(c, n, n - 10, st151::F_0609BE80, n == 10 ? 0x0609C996u : 0x0609C9C2u);
        if (w & 0x04u) return special(c, n, n - 10, st151::F_0609BE48, n == 10 ? 0x0609C9AAu : 0x0609C9D6u);
    }
    for (uint32_t n = 12; n <= 13; ++n) {
        if (rds8(c->r[14] + done(n)) != 1) continue;
        if (w & 0x01u) {
            if (n == 12) return special(c, 12, 0, st151::F_0609BEF0, 0x0609CA08u);
            return special(c, 13, 1, st151::F_0609BEF0, 0x0609CA3Eu);
        }
        if (w & 0x04u) return special(c, n, n - 12, st151::F_0609BEB8, n == 12 ? 0x0609CA1Cu : 0x0609CA52u);
    }
    c->r[0] = c->r[13];
    pop_saves(c, st151::SAVES_0609C928);
    RTS(c);
}

// 0609CA60: the check routine: nothing while a reaction is pending; else the checks the check flags
// select, the special selection before the ground selection.
SH2_ENTRY void st151_0609CA60(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609C572, 0x0609CA7Au);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609C928, 0x0609CA8Au);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609C720, 0x0609CA9Eu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609C892, 0x0609CAB2u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}
