// The fighter kind's attack check and its command checks A, B and C: completed command slots start the
// kind's special actions (a mirrored pair's even slot facing 0, the odd one facing 1, the slot's flag
// cleared after the action's routine), then the buttons with the held directions start GAME.BIN's
// attacks. R0 = 1 when an action started, else 0. The return points of the calls are chosen inside
// each check but where an entry of the check is one.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 060A28DE: R0 = 1, the check's local word dropped, its frame popped.
SH2_SAME(0x060A28DE, st232_0609B866)

namespace {

constexpr uint32_t DONE_1 = act::COMMANDS + 4 * 1 + 2, DONE_2 = act::COMMANDS + 4 * 2 + 2,
                   DONE_3 = act::COMMANDS + 4 * 3 + 2, DONE_4 = act::COMMANDS + 4 * 4 + 2,
                   DONE_8 = act::COMMANDS + 4 * 8 + 2, DONE_10 = act::COMMANDS + 4 * 10 + 2,
                   DONE_11 = act::COMMANDS + 4 * 11 + 2, DONE_12 = act::COMMANDS + 4 * 12 + 2,
                   DONE_14 = act::COMMANDS + 4 * 14 + 2, DONE_15 = act::COMMANDS + 4 * 15 + 2;

bool done(const sh2_ctx *c, uint32_t flag) {
    return rds8(c->r[14] + flag) == 1;
}

// A check's end: R0 = r, `words` local words dropped, the frame popped.
void finish(sh2_ctx *c, uint32_t r, uint32_t words, const sh2_saves &s) {
    c->r[0] = r;
    c->r[15] += 4 * words;
    pop_saves(c, s);
    RTS(c);
}

// The box of the attack after action 161: R0 = 184, R3 = the box routine, R4 = the box description,
// R5 = 8, R13 = 0, R14 = the actor; then R0 = 1.
void attack_box(sh2_ctx *c) {
    // The box description: byte +4 = R0, +5 = 26, halfwords from +6 with R5 = 8 and R13 = 0.
    wr8(c->r[4] + 4, c->r[0]);
    wr8(c->r[4] + 5, 26);
    wr16(c->r[4] + 6, c->r[5]);
    wr16(c->r[4] + 8, 0xFFE0u);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, 0x0020u);
    wr16(c->r[4] + 14, c->r[5]);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, 0x0030u);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[5]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A25EAu);
    finish(c, 1, 1, st242::SAVES_060A24BE);
}

// The attack check from its slot 3 test on (T = slot 3 completed): R14 = the actor, R4 = the action,
// R6 = the held word, R11 = 1, R13 = 0, the direction bits in the local halfword.
// With `buttons_only` (action 23 without slot 4) from the buttons' rules.
void attack_rest(sh2_ctx *c, bool buttons_only) {
    const sh2_saves &S = st242::SAVES_060A24BE;
    uint32_t setter = 0, d = 0, n = 0;
    if (buttons_only) goto buttons;
    if (c->t) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A1282, 0x060A2516u);
        wr8(c->r[14] + DONE_3, c->r[13]);
        return finish(c, 1, 1, S);
    }
    if (c->r[4] != 24 && done(c, DONE_4)) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A12E6, 0x060A252Au);
        wr8(c->r[14] + DONE_4, c->r[13]);
        return finish(c, 1, 1, S);
    }
buttons:
    d = rd16(c->r[15]);
    n = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        setter = (n & 1) ? game::F_0606AF70 : (n & 4) ? game::F_0606AF0C : 0;
    } else if (d == 0x80 || d == 0x40) {
        if (n & 1) {
            setter = game::F_0606AFA2;
        } else if (n & 4) {
            c->r[4] = c->r[14];
            GCALL(c, st242::F_060A134C, 0x060A256Au);
            c->r[0] = 184;
            c->r[3] = game::F_0606E0E0;
            c->r[4] = game::BOX_REQUEST;
            c->r[5] = 8;
            attack_box(c);
            return;
        }
    } else if (d == 0x20) {
        setter = (n & 1) ? game::F_0606B058 : (n & 4) ? game::F_0606AFD4 : 0;
    }
    if (setter == 0) {
        if (!(rd16(c->r[14] + act::HELD) & 0x0020u)) return finish(c, 0, 1, S);
        setter = (n & 1) ? game::F_0606B058 : (n & 4) ? game::F_0606AFD4 : 0;
        if (setter == 0) return finish(c, 0, 1, S);
    }
    c->r[4] = c->r[14];
    GCALL(c, setter, 0x060A2598u);
    return finish(c, 1, 1, S);
    attack_box(c);
}

}  // namespace

// 060A24BE: the attack check of actor R4.
SH2_ENTRY void st242_060A24BE(sh2_ctx *c) {
    const sh2_saves &S = st242::SAVES_060A24BE;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & 0xF0u);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (done(c, DONE_4)) {
            c->r[4] = c->r[14];
            GCALL(c, st242::F_060A12E6, 0x060A24E6u);
            wr8(c->r[14] + DONE_4, c->r[13]);
            return finish(c, 1, 1, S);
        }
        attack_rest(c, true);
        return;
    }
    if (done(c, DONE_2)) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A1282, 0x060A2500u);
        wr8(c->r[14] + DONE_2, c->r[13]);
        return finish(c, 1, 1, S);
    }
    c->t = done(c, DONE_3);
    attack_rest(c, false);
}

// 060A2506: the attack check from its slot 3 test (T = slot 3 completed), the check's frame pushed.
SH2_ENTRY void st242_060A2506(sh2_ctx *c) {
    attack_rest(c, false);
}

// 060A25B6: the box of the attack after action 161 (R0 = 184, R3 = the box routine, R4 = the box
// description, R5 = 8, R13 = 0), then R0 = 1.
SH2_ENTRY void st242_060A25B6(sh2_ctx *c) {
    attack_box(c);
}

// 060A2660: command check B of actor R4 (R13 = 1): the mirrored slots 2 and 3 outside action 23, button
// 0x02 held, then the air attacks by the low bit and the buttons.
// 060A265E: R14 popped from the stack first, then the check.
namespace {
void check_b(sh2_ctx *c) {
    const sh2_saves &S = st242::SAVES_060A2660;
    uint32_t setter = 0, n = 0, held = 0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (done(c, DONE_2)) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st242::F_060A12B4, 0x060A2680u);
            wr8(c->r[14] + DONE_2, 0);
            return finish(c, 1, 0, S);
        }
        if (done(c, DONE_3)) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st242::F_060A12B4, 0x060A269Au);
            wr8(c->r[14] + DONE_3, 0);
            return finish(c, 1, 0, S);
        }
    }
    held = rd16(c->r[14] + act::HELD);
    n = rd16(c->r[14] + act::PRESSED);
    if (held & 0x0002u)
        setter = game::F_0606AED8;
    else if (held & 0x0020u)
        setter = (n & 1) ? game::F_0606B100 : (n & 4) ? game::F_0606B0DE : 0;
    else
        setter = (n & 1) ? game::F_0606B100 : (n & 4) ? game::F_0606B0BC : 0;
    if (setter == 0) return finish(c, 0, 0, S);
    c->r[4] = c->r[14];
    GCALL(c, setter, 0x060A2700u);
    finish(c, 1, 0, S);
}
}  // namespace
SH2_ENTRY void st242_060A2660(sh2_ctx *c) {
    check_b(c);
}
SH2_ENTRY void st242_060A265E(sh2_ctx *c) {
    c->r[14] = pop(c);
    check_b(c);
}

namespace {

// The changed-button rules of command checks A (with slot 8) and C: R14 = the actor, R4 = the changed
// word, R13 = 0; `words` local words, frame S.
void changed_rules(sh2_ctx *c, bool slot_8, uint32_t words, const sh2_saves &S) {
    const uint32_t ch = c->r[4];
    uint32_t setter = 0, flag = 0, facing = 0xFF;
    if (ch & 1) {
        if (done(c, DONE_14))
            setter = st242::F_060A142C, flag = DONE_14, facing = 0;
        else if (done(c, DONE_15))
            setter = st242::F_060A142C, flag = DONE_15, facing = 1;
        else if (slot_8 && done(c, DONE_8))
            setter = st242::F_060A13A4, flag = DONE_8;
    }
    if (setter == 0 && (ch & 4)) {
        if (done(c, DONE_10))
            setter = st242::F_060A1574, flag = DONE_10;
        else if (done(c, DONE_14))
            setter = st242::F_060A1464, flag = DONE_14, facing = 0;
        else if (done(c, DONE_15))
            setter = st242::F_060A1464, flag = DONE_15, facing = 1;
        else if (slot_8 && done(c, DONE_8))
            setter = st242::F_060A13E8, flag = DONE_8;
    }
    if (setter == 0) return finish(c, 0, words, S);
    if (facing != 0xFF) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    switch (flag) {
    case DONE_14:
        GCALL(c, setter, (ch & 1) && setter == st242::F_060A142C ? 0x060A2822u : 0x060A2856u);
        break;
    case DONE_15: GCALL(c, setter, setter == st242::F_060A142C ? 0x060A2834u : 0x060A2868u); break;
    case DONE_10: GCALL(c, setter, 0x060A2844u); break;
    default: GCALL(c, setter, setter == st242::F_060A13A4 ? 0x060A2810u : 0x060A287Au); break;
    }
    wr8(c->r[14] + flag, 0);
    finish(c, 1, words, S);
}

}  // namespace

// 060A271A: command check A of actor R4: slot 1, slot 11, slot 12 with no direction held, then the
// changed-button rules with slot 8.
SH2_ENTRY void st242_060A271A(sh2_ctx *c) {
    const sh2_saves &S = st242::SAVES_060A2660;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[4] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[13] = 0;
    if (done(c, DONE_1)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x060A2738u);
        wr8(c->r[14] + DONE_1, c->r[13]);
        return finish(c, 1, 3, S);
    }
    if (done(c, DONE_11)) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A149C, 0x060A2750u);
        wr8(c->r[14] + DONE_11, c->r[13]);
        return finish(c, 1, 3, S);
    }
    if (done(c, DONE_12) && c->r[4] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A1542, 0x060A2770u);
        c->r[0] = DONE_12;
        wr8(c->r[14] + c->r[0], c->r[13]);
        return finish(c, 1, 3, S);
    }
    c->r[12] = 1;
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], c->r[14] + 344);
    c->r[0] = rds8(c->r[14] + DONE_14);
    c->r[7] = c->r[0];
    wr32(c->r[15] + 8, c->r[14] + 348);
    c->r[5] = rds8(c->r[14] + DONE_15);
    wr32(c->r[15] + 4, c->r[14] + 320);
    c->r[6] = rds8(c->r[14] + DONE_8);
    changed_rules(c, true, 3, S);
}

// 060A2798: a used slot's flag cleared (R0 = its offset), R0 = 1, the frame popped (the code other
// stages hold too).
SH2_SAME(0x060A2798, st242_060A2798)

// 060A27B0: the changed-button rules (R0 = the flag of slot 14, R4 = the changed word, R12 = 1, R13 = 0),
// the first local word set.
SH2_ENTRY void st242_060A27B0(sh2_ctx *c) {
    c->r[7] = c->r[0];
    wr32(c->r[15] + 8, c->r[14] + 348);
    c->r[5] = rds8(c->r[14] + DONE_15);
    wr32(c->r[15] + 4, c->r[14] + 320);
    c->r[6] = rds8(c->r[14] + DONE_8);
    changed_rules(c, true, 3, st242::SAVES_060A2660);
}

// 060A28B6: command check C of actor R4: slot 11 (leaving through 060A28DE), slot 12 with no direction
// held, then the changed-button rules without slot 8.
SH2_ENTRY void st242_060A28B6(sh2_ctx *c) {
    const sh2_saves &S = st242::SAVES_060A2660;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[4] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[13] = 0;
    if (done(c, DONE_11)) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A149C, 0x060A28D8u);
        wr8(c->r[14] + DONE_11, c->r[13]);
        st232_0609B866(c);
        return;
    }
    if (done(c, DONE_12) && c->r[4] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A1542, 0x060A28F6u);
        wr8(c->r[14] + DONE_12, c->r[13]);
        return finish(c, 1, 1, S);
    }
    c->r[12] = 1;
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], c->r[14] + 344);
    changed_rules(c, false, 1, S);
}
