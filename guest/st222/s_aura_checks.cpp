// The aura fighter's checks: the dispatcher that runs the checks its flags select (none while a reaction
// is pending, and no further one once a check has started an action), the four checks by the completed
// command sequences and the pad words, each starting the first action whose rule holds, and the last
// steps of the input chooser (walking from action 1, standing from the walk).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t BOX = game::BOX_REQUEST;  // the attack box description

// A completed sequence: the flag of recogniser slot s, sign-extended, is 1.
bool done(uint32_t a, uint32_t s) {
    return rds8(a + 290 + 4 * s) == 1;
}
uint32_t flag(uint32_t s) {
    return 290 + 4 * s;
}

// A check's end: R0 = the result, the locals dropped, the frame popped.
void check_end(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t result) {
    c->r[0] = result;
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 060A0104: the input chooser's last steps, R14 = the action, R5 = the held word, R6 = the facing, R4 =
// the actor, the chooser's R14 pushed: from action 1 (stance 0) the walk when the one direction held is
// the facing's, from the walk the stand once no direction is held; each by a jump with R14 popped.
SH2_ENTRY void st222_060A0104(sh2_ctx *c) {
    const uint32_t dir = c->r[5] & 0xF0u;
    uint32_t next = 0;
    if (c->r[14] == 1 && rd8(c->r[4] + act::CROUCH) == 0 &&
        ((c->r[6] == 1 && dir == 0x40u) || (c->r[6] == 0 && dir == 0x80u)))
        next = game::F_0606AB1C;
    else if (c->r[14] == 22 && dir == 0)
        next = game::F_0606AA00;
    pop_saves(c, st222::SAVES_0609FFBA);
    if (next != 0) GJUMP(c, next);
    RTS(c);
}

// 060A016C: flag bit 1's check, R4 = the actor (R14); R13 = 0, R11 = 1, the held direction nibble in a
// halfword local. The sequences of slots 2 and 3 (action 23 by facing), slot 4 (action 24), then the
// buttons by the held direction; rule 7 also enters its hit box. R0 = 1 when an action started.
SH2_ENTRY void st222_060A016C(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_060A016C;
    uint32_t g = 0, f = 0, a = 0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    a = c->r[14];
    wr16(c->r[15], rd16(a + act::HELD) & 0xF0u);
    if (rd8(a + act::ACTION) != 23) {
        if (done(a, 2)) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st222::F_0609DE38, 0x060A01A6u, c->r[14]);
            wr8(c->r[14] + flag(2), c->r[13]);
            return check_end(c, S, 4, 1);
        }
        if (done(a, 3)) {
            wr8(a + act::FACING, c->r[11]);
            GCALL_ARGS(c, st222::F_0609DE38, 0x060A01C0u, c->r[14]);
            wr8(c->r[14] + flag(3), c->r[13]);
            return check_end(c, S, 4, 1);
        }
    }
    if (rd8(a + act::ACTION) != 24 && done(a, 4)) {
        GCALL_ARGS(c, st222::F_0609DE9C, 0x060A01DCu, c->r[14]);
        wr8(c->r[14] + flag(4), c->r[13]);
        return check_end(c, S, 4, 1);
    }
    g = rd16(c->r[15]);
    f = rd16(a + act::PRESSED);
    if (g == 0 && (f & 1)) {
        GCALL_ARGS(c, st222::F_0609DF9E, 0x060A0204u, c->r[14]);
        return check_end(c, S, 4, 1);
    }
    if (g == 0 && (f & 4)) {
        GCALL_ARGS(c, st222::F_0609DF02, 0x060A0212u, c->r[14]);
        return check_end(c, S, 4, 1);
    }
    if ((g == 0x80 || g == 0x40) && (f & 1)) {
        GCALL_ARGS(c, game::F_0606AFA2, 0x060A0230u, c->r[14]);
        return check_end(c, S, 4, 1);
    }
    if ((g == 0x80 || g == 0x40) && (f & 4)) {
        GCALL_ARGS(c, st222::F_0609DF6C, 0x060A0262u, c->r[14]);
        wr8(BOX + 4, 0xB8);
        wr8(BOX + 5, 0x1C);
        static constexpr uint16_t HIT[9] = {16, 0xFFC0, 0, 48, 32, 32, 16, 0xFFC0, 0};
        for (uint32_t k = 0; k < 9; ++k) wr16(BOX + 6 + 2 * k, HIT[k]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x060A029Au, c->r[14], BOX);
        return check_end(c, S, 4, 1);
    }
    if (g == 0x20 && (f & 1)) {
        GCALL_ARGS(c, st222::F_0609E034, 0x060A02AEu, c->r[14]);
        return check_end(c, S, 4, 1);
    }
    if (g == 0x20 && (f & 4)) {
        GCALL_ARGS(c, st222::F_0609DFD0, 0x060A02BCu, c->r[14]);
        return check_end(c, S, 4, 1);
    }
    if ((rd16(a + act::HELD) & 0x20u) && (f & 1)) {
        GCALL_ARGS(c, st222::F_0609E034, 0x060A02D0u, c->r[14]);
        return check_end(c, S, 4, 1);
    }
    if ((rd16(a + act::HELD) & 0x20u) && (f & 4)) {
        GCALL_ARGS(c, st222::F_0609E002, 0x060A02DEu, c->r[14]);
        return check_end(c, S, 4, 1);
    }
    check_end(c, S, 4, 0);
}

// 060A02F2: flag bit 3's check, R4 = the actor (R14); R13 = 1, R12 = 0. The sequences of slots 2 and 3
// (action 220 by facing), then button 0x02 held, 0x01 and 0x04 pressed (the last by the low stance).
SH2_ENTRY void st222_060A02F2(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_060A02F2;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) != 23) {
        if (done(a, 2)) {
            wr8(a + act::FACING, c->r[12]);
            GCALL_ARGS(c, st222::F_0609DE6A, 0x060A0320u, c->r[14]);
            wr8(c->r[14] + flag(2), c->r[12]);
            return check_end(c, S, 0, 1);
        }
        if (done(a, 3)) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st222::F_0609DE6A, 0x060A033Au, c->r[14]);
            wr8(c->r[14] + flag(3), c->r[12]);
            return check_end(c, S, 0, 1);
        }
    }
    if (rd16(a + act::HELD) & 0x02u) {
        GCALL_ARGS(c, game::F_0606AED8, 0x060A0376u, c->r[14]);
        return check_end(c, S, 0, 1);
    }
    const bool low = (rd16(a + act::HELD) & 0x20u) != 0;
    if (rd16(a + act::PRESSED) & 0x01u) {
        GCALL_ARGS(c, st222::F_0609E066, low ? 0x060A0398u : 0x060A03B4u, c->r[14]);
        return check_end(c, S, 0, 1);
    }
    if (rd16(a + act::PRESSED) & 0x04u) {
        if (low) {
            GCALL_ARGS(c, game::F_0606B0DE, 0x060A03A6u, c->r[14]);
        } else {
            GCALL_ARGS(c, game::F_0606B0BC, 0x060A03C2u, c->r[14]);
        }
        return check_end(c, S, 0, 1);
    }
    check_end(c, S, 0, 0);
}

// 060A03D2: flag bit 2's check, R4 = the actor (R14); R13 = 0, R12 = 1; locals: the flags of slots 8 and
// 12, the addresses of slots 9, 12, 13, 10, 11 and 8. Slot 1; slot 14 by the third pad word's 0x04, 0x01,
// 0x02; the first completed of slots 8, 9, 12, 13, 10, 11 with 0x01 or 0x04; slot 14 with 0x1000.
SH2_ENTRY void st222_060A03D2(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_060A03D2;
    static constexpr uint32_t ORDER[6] = {8, 9, 12, 13, 10, 11};
    static constexpr uint32_t LOCALS[6] = {9, 12, 13, 10, 11, 8};
    static constexpr uint32_t ON_1[6] = {st222::F_0609E110, st222::F_0609E110, st222::F_0609E188,
                                         st222::F_0609E188, st222::F_0609E0A8, st222::F_0609E0A8};
    static constexpr uint32_t ON_4[6] = {st222::F_0609E14E, st222::F_0609E14E, st222::F_0609E1BA,
                                         st222::F_0609E1BA, st222::F_0609E0E4, st222::F_0609E0E4};
    static constexpr uint32_t RET_1[6] = {0x060A04E2u, 0x060A04FAu, 0x060A0512u,
                                          0x060A052Au, 0x060A0542u, 0x060A055Au};
    static constexpr uint32_t RET_4[6] = {0x060A0598u, 0x060A05B0u, 0x060A05C8u,
                                          0x060A05E0u, 0x060A05F8u, 0x060A0610u};
    push_saves(c, S);
    c->r[15] -= 32;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    for (uint32_t k = 0; k < 6; ++k) wr32(c->r[15] + 8 + 4 * k, a + 288 + 4 * LOCALS[k]);
    const uint32_t p = rd16(a + act::CHANGED);
    if (done(a, 1)) {
        GCALL_ARGS(c, game::F_0606C55E, 0x060A03F6u, c->r[14]);
        wr8(c->r[14] + flag(1), c->r[13]);
        return check_end(c, S, 32, 1);
    }
    const bool slot14 = done(a, 14);
    if (slot14 && (p & 0x04u)) {
        GCALL_ARGS(c, st222::F_0609E282, 0x060A0426u, c->r[14]);
        wr8(c->r[14] + flag(14), c->r[13]);
        return check_end(c, S, 32, 1);
    }
    if (slot14 && (p & 0x01u)) {
        GCALL_ARGS(c, st222::F_0609E250, 0x060A0438u, c->r[14]);
        wr8(c->r[14] + flag(14), c->r[13]);
        return check_end(c, S, 32, 1);
    }
    if (slot14 && (p & 0x02u)) {
        GCALL_ARGS(c, st222::F_0609E220, 0x060A0474u, c->r[14]);
        wr8(c->r[14] + flag(14), c->r[13]);
        return check_end(c, S, 32, 1);
    }
    wr32(c->r[15], (uint32_t)(int32_t)rds8(a + flag(8)));
    wr32(c->r[15] + 4, (uint32_t)(int32_t)rds8(a + flag(12)));
    int first = -1;
    for (int k = 0; k < 6 && first < 0; ++k)
        if (done(a, ORDER[k])) first = k;
    if (first >= 0 && (p & 0x05u)) {
        const bool one = (p & 0x01u) != 0;
        wr8(a + act::FACING, (first & 1) ? c->r[12] : c->r[13]);
        GCALL_ARGS(c, one ? ON_1[first] : ON_4[first], one ? RET_1[first] : RET_4[first], c->r[14]);
        wr8(c->r[14] + flag(ORDER[first]), c->r[13]);
        return check_end(c, S, 32, 1);
    }
    if ((p & 0x1000u) && slot14) {
        GCALL_ARGS(c, st222::F_0609E2B4, 0x060A062Au, c->r[14]);
        wr8(c->r[14] + flag(14), c->r[13]);
        return check_end(c, S, 32, 1);
    }
    check_end(c, S, 32, 0);
}

// 060A066C: flag bit 4's check, R4 = the actor (R14); R13 = 0, R12 = 1, slot 13's address in a local.
// Slots 12 and 13 (facing 0 and 1) with the third pad word's 0x01 or 0x04.
SH2_ENTRY void st222_060A066C(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_060A066C;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    wr32(c->r[15], a + 288 + 4 * 13);
    const uint32_t p = rd16(a + act::CHANGED);
    const bool s12 = done(a, 12), s13 = done(a, 13);
    struct rule {
        uint32_t bit;
        bool slot;
        uint32_t s, starter, ret;
    };
    const rule rules[4] = {{0x01, s12, 12, st222::F_0609E188, 0x060A06AEu},
                           {0x01, s13, 13, st222::F_0609E188, 0x060A06C6u},
                           {0x04, s12, 12, st222::F_0609E1BA, 0x060A06E4u},
                           {0x04, s13, 13, st222::F_0609E1BA, 0x060A06FCu}};
    for (const rule &r : rules) {
        if (!(p & r.bit) || !r.slot) continue;
        wr8(a + act::FACING, r.s == 12 ? c->r[13] : c->r[12]);
        GCALL_ARGS(c, r.starter, r.ret, c->r[14]);
        wr8(c->r[14] + flag(r.s), c->r[13]);
        return check_end(c, S, 4, 1);
    }
    check_end(c, S, 4, 0);
}

// 060A0724: the check dispatcher, R4 = the actor (R14): nothing while a reaction is pending; else flag
// bit 0's chooser, then bits 2, 4, 1 and 3's checks, stopping at the first that started an action.
// 060A075C: past bit 4's check, at the test of its R0.
SH2_INNER(st222_aura_dispatch, 0x060A0724u, 0x060A075Cu)
void st222_aura_dispatch(sh2_ctx *c, uint32_t entry) {
    const bool after_4 = entry == 0x060A075Cu;
    const sh2_saves &S = st222::SAVES_060A0724;
    if (after_4) goto test_4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st222::F_0609FFBA, 0x060A073Eu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st222::F_060A03D2, 0x060A074Au, c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (!(rd8(c->r[14] + act::CHECKS) & 0x10u)) goto bit_1;
    GCALL_ARGS(c, st222::F_060A066C, 0x060A075Cu, c->r[14]);
test_4:
    if (c->r[0] & 0xFFu) goto out;
bit_1:
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st222::F_060A016C, 0x060A076Eu, c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st222::F_060A02F2, 0x060A0780u, c->r[14]);
out:
    pop_saves(c, S);
    RTS(c);
}
