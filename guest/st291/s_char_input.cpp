// The stage character's input: its reaction step (the escape from actions 96 to 98, its own reaction 184
// or GAME.BIN's), its command recognisers, and the action choice that runs the checks the animation
// frame allows (the basic movement, the specials, the rising moves, the ground attacks, the air attacks)
// and starts the first action whose pad condition holds.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609CBB4: standing once the animation ends. 0609F392: PR, R13 and R14 popped, return. 0609F39A: the
// basic movement choice from the held pad word.
SH2_SAME(0x0609CBB4, st043_060A03B6)
SH2_SAME(0x0609F392, vs_0609390C)
SH2_SAME(0x0609F39A, st061_0609F93C)

namespace {

constexpr sh2_saves SAVES_R14_PR{14, SH2_PR};
constexpr uint32_t DIRS = 0xF0;

// The completion flag of command slot k.
uint32_t slot(uint32_t k) {
    return 290 + 4 * k;
}
bool done(const sh2_ctx *c, uint32_t k) {
    return rds8(c->r[14] + slot(k)) == 1;
}
void check_end(sh2_ctx *c, uint32_t r0, const sh2_saves &saves = SAVES_R14_PR) {
    c->r[0] = r0;
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// 0609FD8C: the reaction step of actor R4: the third point pair at 9999, the escape into action 192, then
// the stage's reaction 184 or GAME.BIN's common reactions as a tail call.
SH2_ENTRY void st291_0609FD8C(sh2_ctx *c) {
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t n = rd8(c->r[14] + act::ACTION);
    if (n >= 96 && n <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4))
        GCALL_ARGS(c, game::F_0606B144, 0x0609FDB8u, c->r[14]);
    c->r[4] = c->r[14];
    c->r[3] = rd8(c->r[14] + act::REACTION) == 184 ? st291::F_0609C096 : game::F_06069540;
    pop_saves(c, SAVES_R14_PR);
    GJUMP(c, c->r[3]);
}

// 0609F33C: the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 to 16.
SH2_ENTRY void st291_0609F33C(sh2_ctx *c) {
    static constexpr uint32_t TABLES[9] = {0x06092C50u, 0x06092CFEu, 0x06092CBCu, 0x06092CD4u, 0x06092E96u,
                                           0x06092EAEu, 0x06092FC2u, 0x06092FE0u, 0x06092C50u};
    push_saves(c, st291::SAVES_0609F33C);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609F346u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (uint32_t i = 0; i < 9; ++i) GCALL_ARGS(c, c->r[13], 0x0609F350u + 8 * i, c->r[14], TABLES[i], 8 + i);
    pop_saves(c, st291::SAVES_0609F33C);  // 0609F392's code
    RTS(c);
}

// 0609FA74: the action choice of actor R4 (R14): nothing while a reaction is pending; the basic movement,
// then the specials, the rising moves, the ground attacks and the air attacks as the check flags allow,
// the first of the last four that starts an action ending the choice.
// 0609FAB8: the ground and air attacks' tests.
SH2_INNER(st291_choice, 0x0609FA74u, 0x0609FAB8u)
void st291_choice(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609FAB8u) goto attacks;
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto end;
    if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st291::F_0609F39A, 0x0609FA88u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 4) {
        GCALL_ARGS(c, st291::F_0609F798, 0x0609FA96u, c->r[14]);
        if (c->r[0] & 0xFFu) goto end;
    }
    if (rd8(c->r[14] + act::CHECKS) & 16) {
        GCALL_ARGS(c, st291::F_0609F974, 0x0609FAA6u, c->r[14]);
        if (c->r[0] & 0xFFu) goto end;
    }
attacks:
    if (rd8(c->r[14] + act::CHECKS) & 2) {
        GCALL_ARGS(c, st291::F_0609F550, 0x0609FAC0u, c->r[14]);
        if (c->r[0] & 0xFFu) goto end;
    }
    if (rd8(c->r[14] + act::CHECKS) & 8) GCALL_ARGS(c, st291::F_0609F6EC, 0x0609FAD2u, c->r[14]);
end:
    pop_saves(c, SAVES_R14_PR);
    RTS(c);
}

// 0609F550: the ground attacks of actor R4 (R14); R0 = 1 when a setter was called: the dashes of slots
// 2, 3 and 4, then the attacks by the direction held and the button pressed, the power charge.
SH2_ENTRY void st291_0609F550(sh2_ctx *c) {
    uint32_t a = 0, h = 0, n = 0, d = 0, setter = 0;
    push_saves(c, st291::SAVES_0609F550);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = rd8(c->r[14] + act::ACTION);
    h = rd16(c->r[14] + act::HELD);
    n = rd16(c->r[14] + act::PRESSED);
    wr16(c->r[15], d = h & DIRS);
    if (a != 23) {
        if (done(c, 2) || done(c, 3)) {
            const uint32_t k = done(c, 2) ? 2 : 3;
            wr8(c->r[14] + act::FACING, k == 2 ? 0 : 1);
            c->r[13] = k;
            GCALL_ARGS(c, st291::F_0609C032, 0x0609F58Cu, c->r[14]);
            wr8(c->r[14] + slot(c->r[13]), 0);
            goto started;
        }
        if (a == 24) goto attack;
    }
    if (done(c, 4)) {
        GCALL_ARGS(c, st291::F_0609C064, 0x0609F5B0u, c->r[14]);
        wr8(c->r[14] + slot(4), 0);
        goto started;
    }
attack:
    d = rd16(c->r[15]);
    n = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        setter = (n & 1) ? st291::F_0609C1AC : (n & 4) ? st291::F_0609C0F6 : 0;
    } else if (d == 0x80 || d == 0x40) {
        if (n & 1) {
            setter = st291::F_0609C1F6;
        } else if (n & 4) {
            GCALL_ARGS(c, st291::F_0609C168, 0x0609F61Eu, c->r[14]);
            wr8(game::BOX_REQUEST + 4, 184);
            wr8(game::BOX_REQUEST + 5, 26);
            static constexpr uint16_t BOX[9] = {0, 0xFFE0, 0, 48, 32, 16, 32, 0, 0};
            for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX[i]);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609F656u, c->r[14], game::BOX_REQUEST);
            goto started;
        }
    } else if (d == 0x20) {
        setter = (n & 1) ? st291::F_0609C1AC : (n & 4) ? st291::F_0609C264 : 0;
    }
    if (setter == 0 && (h & 0x20)) setter = (n & 1) ? st291::F_0609C1F6 : (n & 4) ? st291::F_0609C264 : 0;
    if (setter == 0 && (int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) &&
        (h & 4))
        setter = st291::F_0609C0CA;
    if (setter == 0) {
        c->r[0] = 0;
        goto end;
    }
    GCALL_ARGS(c, setter, 0x0609F6CEu, c->r[14]);
started:
    c->r[0] = 1;
end:
    c->r[15] += 4;
    pop_saves(c, st291::SAVES_0609F550);
    RTS(c);
}

// 0609F6EC: the air attacks of actor R4; R0 = 1 when a setter was called.
SH2_ENTRY void st291_0609F6EC(sh2_ctx *c) {
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    const uint32_t h = rd16(c->r[14] + act::HELD), n = rd16(c->r[14] + act::PRESSED);
    uint32_t setter = 0;
    if (h & 2)
        setter = game::F_0606AED8;
    else if (h & 0x20)
        setter = (n & 1) ? game::F_0606B122 : (n & 4) ? st291::F_0609C33E : 0;
    else
        setter = (n & 1) ? st291::F_0609C36E : (n & 4) ? game::F_0606B0BC : 0;
    if (setter == 0) return check_end(c, 0);
    GCALL_ARGS(c, setter, 0x0609F77Eu, c->r[14]);
    check_end(c, 1);
}

// 0609F798: the specials of actor R4 by the changed word: slot 8 with 0x04, slot 9, then the slots 10 to
// 13 (the even one toward facing 0, the odd one toward facing 1) by 0x02, 0x01 and 0x04.
SH2_ENTRY void st291_0609F798(sh2_ctx *c) {
    struct rule {
        uint32_t bit, pair, setter;
    };
    static constexpr rule RULES[] = {
        {2, 10, st291::F_0609C410}, {1, 10, st291::F_0609C440}, {1, 12, st291::F_0609C4A4},
        {4, 10, st291::F_0609C472}, {4, 12, st291::F_0609C4D6},
    };
    push_saves(c, st291::SAVES_0609F798);
    c->r[14] = c->r[4];
    const uint32_t ch = rd16(c->r[14] + act::CHANGED);
    if (done(c, 8) && (ch & 4)) {
        GCALL_ARGS(c, st291::F_0609C3CA, 0x0609F7BAu, c->r[14]);
        wr8(c->r[14] + slot(8), 0);
        return check_end(c, 1, st291::SAVES_0609F798);
    }
    if (done(c, 9)) {
        GCALL_ARGS(c, st291::F_0609C508, 0x0609F7D2u, c->r[14]);
        wr8(c->r[14] + slot(9), 0);
        return check_end(c, 1, st291::SAVES_0609F798);
    }
    for (const rule &r : RULES) {
        if ((ch & r.bit) == 0) continue;
        for (uint32_t k = r.pair; k <= r.pair + 1; ++k) {
            if (!done(c, k)) continue;
            wr8(c->r[14] + act::FACING, k - r.pair);
            c->r[13] = k;
            GCALL_ARGS(c, r.setter, 0x0609F800u + 0x10 * (k - 10), c->r[14]);
            wr8(c->r[14] + slot(c->r[13]), 0);
            return check_end(c, 1, st291::SAVES_0609F798);
        }
    }
    check_end(c, 0, st291::SAVES_0609F798);
}

// 0609F974: the rising moves of actor R4 by the changed word: slots 12 and 13 (the dash), else slot 16
// (action 224), with 0x01 before 0x04.
SH2_ENTRY void st291_0609F974(sh2_ctx *c) {
    push_saves(c, st291::SAVES_0609F974);
    c->r[14] = c->r[4];
    const uint32_t ch = rd16(c->r[14] + act::CHANGED);
    for (uint32_t bit : {1u, 4u}) {
        if ((ch & bit) == 0) continue;
        for (uint32_t k : {12u, 13u, 16u}) {
            if (!done(c, k)) continue;
            if (k != 16) wr8(c->r[14] + act::FACING, k - 12);
            c->r[13] = k;
            const uint32_t setter = k == 16 ? (bit == 1 ? st291::F_0609C564 : st291::F_0609C59C)
                                            : (bit == 1 ? st291::F_0609C4A4 : st291::F_0609C4D6);
            GCALL_ARGS(c, setter, 0x0609F9A0u + 0x20 * (bit == 4), c->r[14]);
            wr8(c->r[14] + slot(c->r[13]), 0);
            return check_end(c, 1, st291::SAVES_0609F974);
        }
    }
    check_end(c, 0, st291::SAVES_0609F974);
}
