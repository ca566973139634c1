// Type A's input side: its command recognisers (GAME.BIN's standard ones and slots 8 to 14), the
// dispatcher of the checks its check flags select (movement, special, special in the air, command,
// guard and button), the checks themselves, and its reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 0609CB12: the common ground-movement check, GAME.BIN's code (it reaches only GAME.BIN's setters), held
// through the module's map (reloc.inc).

namespace {

// The completed byte of command slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4u * n + 2u;
}
bool completed(uint32_t a, uint32_t n) {
    return rds8(a + done(n)) == 1;
}

// ---- The command check: R14 the actor; the frame R14, R13, R12, R11, PR and the direction bits as a
// halfword local at R15.

void command_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st043::SAVES_0609CCC4);
    RTS(c);
}

// The box request's last six halfwords, the box service (R3) and the result 1.
void command_box_tail(sh2_ctx *c) {
    const uint32_t r = c->r[4];
    wr16(r + 12, 48);
    wr16(r + 14, c->r[11]);
    wr16(r + 16, c->r[11]);
    wr16(r + 18, c->r[5]);
    wr16(r + 20, c->r[6]);
    wr16(r + 22, c->r[13]);
    c->r[5] = r;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609CDEAu);
    command_exit(c, 1);
}

// A starter with the facing `facing` (-1: left as it is), then the completed byte of slot `slot`
// cleared (0: none) and the result 1.
struct start_point {
    uint32_t fn, ret;
    int facing;
    uint32_t slot;
};

void command(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609CCC4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    const uint32_t act_ = rd8(a + act::ACTION), held = rd16(a + act::HELD), n = rd16(a + act::PRESSED);
    wr16(c->r[15], held & 0x00F0u);
    start_point p{};
    if (act_ != 23) {
        if (completed(a, 2)) {
            p = {st043::F_0609A990, 0x0609CCF6u, 0, 2};
            goto start;
        }
        if (completed(a, 3)) {
            p = {st043::F_0609A990, 0x0609CD0Au, 1, 3};
            goto start;
        }
        if (act_ == 24) goto table;
    }
    if (completed(a, 4)) {
        p = {st043::F_0609A9F4, 0x0609CD1Au, -1, 4};
        goto start;
    }
table : {
    const uint32_t d = rd16(c->r[15]);
    if (d == 0) {
        if (n & 0x0001u)
            p = {st043::F_0609AAF6, 0x0609CD3Cu, -1, 0};
        else if (n & 0x0004u)
            p = {st043::F_0609AA5A, 0x0609CD46u, -1, 0};
    } else if (d == 0x0080u || d == 0x0040u) {
        if (n & 0x0001u)
            p = {game::F_0606AFA2, 0x0609CD56u, -1, 0};
        else if (n & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, st043::F_0609AAC4, 0x0609CDB4u);
            const uint32_t r = game::BOX_REQUEST;
            wr8(r + 4, 184);
            wr8(r + 5, 28);
            c->r[5] = 16;
            c->r[6] = 0xFFFFFFC0u;
            wr16(r + 6, c->r[5]);
            wr16(r + 8, c->r[6]);
            wr16(r + 10, c->r[13]);
            c->r[11] = 32;
            c->r[4] = r;
            c->r[3] = game::F_0606E0E0;
            return command_box_tail(c);
        }
    } else if (d == 0x0020u) {
        if (n & 0x0001u)
            p = {st043::F_0609AB8C, 0x0609CD66u, -1, 0};
        else if (n & 0x0004u)
            p = {st043::F_0609AB28, 0x0609CD70u, -1, 0};
    }
    if (p.fn == 0 && (held & 0x0020u)) {
        if (n & 0x0001u)
            p = {st043::F_0609AB8C, 0x0609CD86u, -1, 0};
        else if (n & 0x0004u)
            p = {st043::F_0609AB5A, 0x0609CD92u, -1, 0};
    }
    if (p.fn == 0) return command_exit(c, 0);
}
start:
    if (p.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)p.facing);
    c->r[4] = c->r[14];
    GCALL(c, p.fn, p.ret);
    if (p.slot) wr8(c->r[14] + done(p.slot), c->r[13]);
    command_exit(c, 1);
}

// ---- The guard and button check: R14 the actor, R12 0; the frame R14, R13, R12, PR.

void guard_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st043::SAVES_0609CE4A);
    RTS(c);
}

// The starter in R3, then slot 2's completed byte cleared.
void guard_slot2_tail(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609CE78u);
    wr8(c->r[14] + done(2), c->r[12]);
    guard_exit(c, 1);
}

// ---- The special check: R14 the actor, R13 the third pad word; the frame R14 to R8, PR and 32 bytes
// of locals: the addresses of the completed bytes of slots 8, 9, 12, 13, 10, 11 at +0 to +20, the
// completed bytes of slots 8 and 12 at +24 and +28.

constexpr uint32_t SPECIAL_LOCALS = 32;
constexpr uint32_t SLOT_ORDER[6] = {8, 9, 12, 13, 10, 11};

void special_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += SPECIAL_LOCALS;
    pop_saves(c, st043::SAVES_0609CF2A);
    RTS(c);
}

// The starter `fn` with facing `facing` for the completed byte at `at`, cleared afterwards (R12 = 0).
void special_start(sh2_ctx *c, uint32_t fn, uint32_t facing, uint32_t at, uint32_t ret) {
    wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    c->r[11] = at;
    GCALL(c, fn, ret);
    wr8(c->r[11], c->r[12]);
    special_exit(c, 1);
}

// The pair rules of bits 0x0001 and 0x0004 from rule `from` (0 to 5: the slot order above; 6 on: the
// bit 0x0004 group), then bit 0x1000.
void special_pairs(sh2_ctx *c, int from) {
    const uint32_t a = c->r[14], t = c->r[13];
    static constexpr uint32_t ONE[3] = {st043::F_0609AC68, st043::F_0609ACE0, st043::F_0609AC00};
    static constexpr uint32_t FOUR[3] = {st043::F_0609ACA6, st043::F_0609AD12, st043::F_0609AC3C};
    for (int i = from; i < 12; ++i) {
        const uint32_t bit = i < 6 ? 0x0001u : 0x0004u;
        if (!(t & bit) && !(i == from && from != 0)) {  // an inner entry is past its group's bit test
            if (i < 6) i = 5;
            continue;
        }
        const int j = i % 6;
        const uint32_t at = rd32(c->r[15] + 4u * (uint32_t)j);
        if (rds8(at) != 1) continue;
        const uint32_t fn = (i < 6 ? ONE : FOUR)[j / 2];
        const uint32_t ret = i < 4   ? 0x0609CFC0u + 0x18u * (uint32_t)i
                             : i < 6 ? 0x0609D0A0u + 0x18u * (uint32_t)(i - 4)
                                     : 0x0609D0E0u + 0x18u * (uint32_t)(i - 6);
        return special_start(c, fn, (uint32_t)(j & 1), at, ret);
    }
    if ((t & 0x1000u) && rds8(a + done(14)) == 1) {
        c->r[4] = a;
        GCALL(c, st043::F_0609AE0C, 0x0609D19Au);
        wr8(c->r[14] + done(14), c->r[12]);
        return special_exit(c, 1);
    }
    special_exit(c, 0);
}

// ---- The special check in the air: R14 the actor, R12 1, R13 0; the frame R14, R13, R12, PR.

void air_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st043::SAVES_0609CE4A);
    RTS(c);
}

// Facing R12, the starter of 12.0, slot 13's completed byte cleared, R0 = R12.
void air_slot13_tail(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, st043::F_0609AD12, 0x0609D258u);
    wr8(c->r[14] + done(13), c->r[13]);
    air_exit(c, c->r[12]);
}

// R4 = the third pad word, R5 = slot 12's completed byte, R3 = the actor + 340.
void air_rules(sh2_ctx *c) {
    const uint32_t a = c->r[14], t = c->r[4];
    const bool s12 = (int32_t)(int8_t)c->r[5] == 1, s13 = rds8(c->r[3] + 2) == 1;
    if ((t & 0x0001u) && (s12 || s13)) {
        wr8(a + act::FACING, s12 ? 0 : c->r[12]);
        c->r[4] = a;
        GCALL(c, st043::F_0609ACE0, s12 ? 0x0609D200u : 0x0609D214u);
        wr8(c->r[14] + done(s12 ? 12 : 13), c->r[13]);
        return air_exit(c, c->r[12]);
    }
    if (t & 0x0004u) {
        if (s12) {
            wr8(a + act::FACING, c->r[13]);
            c->r[4] = a;
            GCALL(c, st043::F_0609AD12, 0x0609D238u);
            wr8(c->r[14] + done(12), c->r[13]);
            return air_exit(c, c->r[12]);
        }
        if (s13) {
            c->r[0] = act::FACING;
            return air_slot13_tail(c);
        }
    }
    air_exit(c, 0);
}

// ---- The dispatcher: R14 the actor; the frame R14, PR.

void dispatch_exit(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_0609D27C);
    RTS(c);
}

void dispatch(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609D27C);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return dispatch_exit(c);
    struct check {
        uint32_t bit, fn, ret;
        bool stops;
    };
    static constexpr check CHECKS[] = {
        {0x01u, st043::F_0609CB12, 0x0609D292u, false}, {0x04u, st043::F_0609CF2A, 0x0609D2A2u, true},
        {0x10u, st043::F_0609D1C4, 0x0609D2B6u, true},  {0x02u, st043::F_0609CCC4, 0x0609D2CAu, true},
        {0x08u, st043::F_0609CE4A, 0x0609D2DCu, false},
    };
    for (const check &k : CHECKS) {
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
        if (!(c->r[0] & k.bit)) continue;
        c->r[4] = c->r[14];
        GCALL(c, k.fn, k.ret);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (k.stops && c->r[0] != 0) break;
    }
    dispatch_exit(c);
}

}  // namespace

// 0609CAC4: the command recognisers of type A actor R4: GAME.BIN's standard ones, then slots 8 to 14
// from their tables.
SH2_ENTRY void st043_0609CAC4(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609CAC4);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609CACEu);
    c->r[13] = game::F_0606925C;
    static constexpr uint32_t TABLES[7] = {game::KIND_A_SLOT10, game::KIND_A_SLOT11, game::SLOT10_TABLE,
                                           game::SLOT11_TABLE,  game::SLOT12_TABLE,  game::SLOT13_TABLE,
                                           game::KIND_A_SLOT8};
    for (uint32_t i = 0; i < 7; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = TABLES[i];
        c->r[6] = 8 + i;
        GCALL(c, c->r[13], 0x0609CADAu + 8u * i);
    }
    pop_saves(c, st043::SAVES_0609CAC4);
    RTS(c);
}

// 0609CCC4: the command check of actor R4 (check bit 0x02): slots 2 and 3 (not in action 23), slot 4
// (neither in action 24), the buttons by the held direction, the buttons with down held. R0 = 1 when a
// move started.
SH2_ENTRY void st043_0609CCC4(sh2_ctx *c) {
    command(c);
}
// 0609CDD6: its box request's tail after action 161 (R3 = the box service, R4 = the request, R5 = 16,
// R6 = -64, R11 = 32, R13 = 0, R14 = the actor, the frame).
SH2_ENTRY void st043_0609CDD6(sh2_ctx *c) {
    command_box_tail(c);
}
// 0609CE4A: the guard and button check of actor R4 (check bit 0x08): slots 2 and 3 (not in action 23),
// the guard, then the buttons. R0 = 1 when a move started.
SH2_ENTRY void st043_0609CE4A(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609CE4A);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    const uint32_t held = rd16(a + act::HELD), n = rd16(a + act::PRESSED);
    uint32_t fn = 0, ret = 0;
    if (rd8(a + act::ACTION) != 23) {
        if (completed(a, 2)) {
            wr8(a + act::FACING, 0);
            c->r[3] = st043::F_0609A9C2;
            return guard_slot2_tail(c);
        }
        if (completed(a, 3)) {
            wr8(a + act::FACING, 1);
            c->r[4] = a;
            GCALL(c, st043::F_0609A9C2, 0x0609CEA2u);
            wr8(c->r[14] + done(3), c->r[12]);
            return guard_exit(c, 1);
        }
    }
    if (held & 0x0002u) {
        fn = game::F_0606AED8, ret = 0x0609CEB6u;
    } else if (n & 0x0001u) {
        fn = st043::F_0609ABBE, ret = 0x0609CEC6u;
    } else if (n & 0x0004u) {
        if (held & 0x0020u)
            fn = game::F_0606B0DE, ret = 0x0609CEE0u;
        else
            fn = game::F_0606B0BC, ret = 0x0609CEEAu;
    } else {
        return guard_exit(c, 0);
    }
    c->r[4] = a;
    GCALL(c, fn, ret);
    guard_exit(c, 1);
}
// 0609CE74: its slot-2 tail (R3 = the starter, R12 = 0, R14 = the actor, the frame).
SH2_ENTRY void st043_0609CE74(sh2_ctx *c) {
    guard_slot2_tail(c);
}
// 0609CF2A: the special check of actor R4 (check bit 0x04): slot 1, slot 14 by the third pad word, the
// pairs of slots 8/9, 12/13 and 10/11 by its bits 0x0001 and 0x0004, slot 14 by its bit 0x1000. R0 = 1
// when a move started.
SH2_ENTRY void st043_0609CF2A(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609CF2A);
    c->r[15] -= SPECIAL_LOCALS;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    c->r[13] = rd16(a + act::CHANGED);
    if (completed(a, 1)) {
        c->r[4] = a;
        GCALL(c, game::F_0606C55E, 0x0609CF4Eu);
        wr8(c->r[14] + done(1), c->r[12]);
        return special_exit(c, 1);
    }
    if (completed(a, 14)) {
        const uint32_t t = c->r[13];
        uint32_t fn = 0, ret = 0;
        if (t & 0x0004u)
            fn = st043::F_0609ADDA, ret = 0x0609CF6Eu;
        else if (t & 0x0001u)
            fn = st043::F_0609ADA8, ret = 0x0609CF7Au;
        else if (t & 0x0002u)
            fn = st043::F_0609AD78, ret = 0x0609CF86u;
        if (fn) {
            c->r[4] = a;
            GCALL(c, fn, ret);
            wr8(c->r[14] + done(14), c->r[12]);
            return special_exit(c, 1);
        }
    }
    for (uint32_t j = 0; j < 6; ++j) wr32(c->r[15] + 4u * j, a + done(SLOT_ORDER[j]));
    wr32(c->r[15] + 24, (uint32_t)rds8(a + done(8)));
    wr32(c->r[15] + 28, (uint32_t)rds8(a + done(12)));
    special_pairs(c, 0);
}
// 0609D088: the special check from slot 10's test under bit 0x0001 (R12 = 0, R13 = the third pad word,
// R14 = the actor, the frame with its locals).
SH2_ENTRY void st043_0609D088(sh2_ctx *c) {
    special_pairs(c, 4);
}
// 0609D1C4: the special check in the air of actor R4 (check bit 0x10): slots 12 and 13 by the third pad
// word's bits 0x0001 and 0x0004. R0 = 1 when a move started.
SH2_ENTRY void st043_0609D1C4(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609CE4A);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    c->r[3] = c->r[14] + 340;
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    c->r[5] = (uint32_t)(int32_t)rds8(c->r[14] + done(12));
    air_rules(c);
}
// 0609D1E8: its rules (R3 = the actor + 340, R4 = the third pad word, R5 = slot 12's completed byte,
// R12 = 1, R13 = 0, R14 = the actor, the frame).
SH2_ENTRY void st043_0609D1E8(sh2_ctx *c) {
    air_rules(c);
}
// 0609D24C: its slot-13 tail under bit 0x0004 (R0 = 187, R12 = 1, R13 = 0, R14 = the actor, the frame).
SH2_ENTRY void st043_0609D24C(sh2_ctx *c) {
    air_slot13_tail(c);
}
// 0609D27C: the checks of actor R4 its check flags select, none while a reaction is pending: the
// movement check, then the special, air special and command checks (each ending the checks when it
// started a move), then the guard and button check. R0 = the last value tested.
SH2_ENTRY void st043_0609D27C(sh2_ctx *c) {
    dispatch(c);
}

// 0609DC30: the reaction step of type A actor R4: the stun pair held at 9999, action 192 from actions
// 96 to 98 on a newly pressed 0x0004 while +148 is negative, then reaction 184 to the stage's own
// starter and every other one to GAME.BIN's reaction dispatch.
SH2_ENTRY void st043_0609DC30(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609D27C);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609DC5Cu);
    }
    c->r[4] = c->r[14];
    const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? st043::F_0609AA26 : game::F_06069540;
    pop_saves(c, st043::SAVES_0609D27C);
    GJUMP(c, to);
}
