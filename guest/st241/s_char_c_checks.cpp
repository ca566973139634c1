// The third character kind's decisions: the command update (GAME.BIN's standard recognisers and the
// kind's slots 8 to 11), the check dispatcher (movement, the two sets of special commands, the ground
// specials and the air attacks by the check bits), the movement decision (GAME.BIN's movement actions
// with the guards of 0x0002 and the kind's action 49 from the crouch), the ground specials (the runs of
// slots 2 to 4, the ground attacks by direction), the air attacks and the special commands (slots 8 to 11
// by the selector). The return points are chosen inside the routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr sh2_saves UPDATE_FRAME{14, 13, SH2_PR};
constexpr sh2_saves WIDE_FRAME{14, 13, 12, SH2_PR};
constexpr sh2_saves AIR_FRAME{SH2_PR};
constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326, DONE_10 = 330,
                   DONE_11 = 334;

void leave_with(sh2_ctx *c, const sh2_saves &s, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, s);
    RTS(c);
}
// The same with `words` stack words of locals dropped first.
void leave_local(sh2_ctx *c, const sh2_saves &s, uint32_t words, uint32_t v) {
    c->r[15] += 4 * words;
    leave_with(c, s, v);
}

}  // namespace

// 0609C464: the command update, R4 = the actor.
SH2_ENTRY void st241_0609C464(sh2_ctx *c) {
    push_saves(c, UPDATE_FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609C46Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609C476u, c->r[14], 0x06092C38u, 8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609C47Eu, c->r[14], 0x06092C50u, 9u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609C486u, c->r[14], 0x06092E96u, 10u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609C48Eu, c->r[14], 0x06092EAEu, 11u);
    pop_saves(c, UPDATE_FRAME);
    RTS(c);
}

// 0609C920: the check dispatcher, R4 = the actor; +273 read afresh for each test.
SH2_ENTRY void st241_0609C920(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st241::F_0609C49A, 0x0609C934u, c->r[14]);
        if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
            GCALL_ARGS(c, st241::F_0609C810, 0x0609C942u, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
            GCALL_ARGS(c, st241::F_0609C8C4, 0x0609C950u, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            GCALL_ARGS(c, st241::F_0609C680, 0x0609C95Eu, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st241::F_0609C768, 0x0609C96Cu, c->r[14]);
    }
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609C49A: the movement decision of actor R4: at most one action, entered by a tail jump to its setter
// (which returns to the caller) with R14 popped first. R14 holds the held word; facing values other than
// 0 and 1 pass no facing test.
SH2_ENTRY void st241_0609C49A(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push(c, c->r[14]);
    c->r[14] = rd16(a + act::HELD);
    const uint32_t p = c->r[14], nib = p & 0xF0u;
    const uint32_t action = rd8(a + act::ACTION), f = rd8(a + act::FACING), s = rd8(a + act::CROUCH);
    const uint32_t turn_to = f == 1 && (p & 0x80u) ? 0u : f == 0 && (p & 0x40u) ? 1u : 0xFFu;
    uint32_t to = 0;
    if (p & 0xA800u) {
        to = game::F_0606C25C;
    } else if (p & 0x0002u) {
        to = (p & 0x10u) ? game::F_0606AE20 : (p & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4;
    } else if (action != 25 && (p & 0x10u)) {
        to = game::F_0606AB4E;
    } else if (action != 17 && s == 0 && turn_to != 0xFFu) {
        wr8(a + act::FACING, turn_to);
        to = game::F_0606AAAC;
    } else if (action != 19 && s == 1 && turn_to != 0xFFu) {
        wr8(a + act::FACING, turn_to);
        to = game::F_0606AAF4;
    } else if (action != 20 && s == 0 && (p & 0x20u)) {
        to = game::F_0606AA5C;
    } else if (action != 21 && s == 1 && !(p & 0x20u)) {
        to = game::F_0606AA84;
    } else if ((action == 16 || action == 1) && s == 0 &&
               ((f == 1 && nib == 0x40u) || (f == 0 && nib == 0x80u))) {
        to = game::F_0606AB1C;
    } else if (action == 18 && s == 1 && ((f == 0 && nib == 0xA0u) || (f == 1 && nib == 0x60u))) {
        to = st241::F_0609B8CA;
    } else if (action == 22 && nib == 0) {
        to = game::F_0606AA00;
    } else if (action == 49 && nib == 0x20u) {
        to = game::F_0606AA36;
    }
    c->r[14] = pop(c);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609C680: the ground specials, R4 = the actor; R0 = 1 when an action was started. The direction nibble
// is read once at the start.
SH2_ENTRY void st241_0609C680(sh2_ctx *c) {
    push_saves(c, WIDE_FRAME);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], d = rd8(a + act::HELD + 1) & 0xF0u, action = rd8(a + act::ACTION);
    if (action != 23 && (rd8(a + DONE_2) == 1 || rd8(a + DONE_3) == 1)) {
        const uint32_t flag = rd8(a + DONE_2) == 1 ? DONE_2 : DONE_3;
        wr8(a + act::FACING, flag == DONE_2 ? 0 : 1);
        GCALL_ARGS(c, st241::F_0609B7CE, 0x0609C6B6u, c->r[14]);
        wr8(c->r[14] + flag, 0);
        return leave_with(c, WIDE_FRAME, 1);
    }
    if (action != 24 && rd8(a + DONE_4) == 1) {
        GCALL_ARGS(c, st241::F_0609B890, 0x0609C6E8u, c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        return leave_with(c, WIDE_FRAME, 1);
    }
    const uint32_t q = rd16(a + act::PRESSED);
    uint32_t to = 0;
    if (d == 0)
        to = (q & 0x0001u) ? game::F_0606AF70 : (q & 0x0004u) ? game::F_0606AF0C : 0;
    else if (d == 0x80u || d == 0x40u)
        to = (q & 0x0001u) ? game::F_0606AFA2 : (q & 0x0004u) ? game::F_0606AF0C : 0;
    if (to == 0) return leave_with(c, WIDE_FRAME, 0);
    GCALL_ARGS(c, to, 0x0609C75Cu, c->r[14]);
    leave_with(c, WIDE_FRAME, 1);
}

// 0609C768: the air attacks, R4 = the actor; R0 = 1 when an action was set. PR pushed and the held
// word copied into a stack word, which the tests read.
SH2_ENTRY void st241_0609C768(sh2_ctx *c) {
    push_saves(c, AIR_FRAME);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t held = rd32(c->r[15]), q = rd16(c->r[4] + act::PRESSED);
    uint32_t to = 0;
    if (held & 0x0002u)
        to = game::F_0606AED8;
    else if (q & 0x0001u)
        to = game::F_0606B100;
    else if (q & 0x0004u)
        to = (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    if (to == 0) return leave_local(c, AIR_FRAME, 1, 0);
    GCALL(c, to, 0x0609C7FCu);
    leave_local(c, AIR_FRAME, 1, 1);
}

// 0609C810: special commands A, R4 = the actor; R0 = 1 when one was taken. One stack word of locals.
SH2_ENTRY void st241_0609C810(sh2_ctx *c) {
    push_saves(c, WIDE_FRAME);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    uint32_t to = 0, flag = 0;
    int face = -1;
    if (rd8(a + DONE_8) == 1) {
        to = st241::F_0609B800, flag = DONE_8;
    } else {
        const uint32_t sel = rd16(a + act::CHANGED);
        const bool s10 = rd8(a + DONE_10) == 1, s11 = rd8(a + DONE_11) == 1;
        if ((sel & 0x0001u) && (s10 || s11))
            to = st241::F_0609B988;
        else if ((sel & 0x0004u) && (s10 || s11))
            to = st241::F_0609B9BE;
        flag = s10 ? DONE_10 : DONE_11;
        face = s10 ? 0 : 1;
    }
    if (to == 0) return leave_local(c, WIDE_FRAME, 1, 0);
    if (face >= 0) wr8(a + act::FACING, (uint32_t)face);
    GCALL_ARGS(c, to, 0x0609C8B0u, c->r[14]);
    wr8(c->r[14] + flag, 0);
    leave_local(c, WIDE_FRAME, 1, 1);
}

// 0609C8C4: special commands B, R4 = the actor: slot 8's rise, else slot 9's fall; R0 = 1 when taken.
SH2_ENTRY void st241_0609C8C4(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t flag = rd8(c->r[14] + DONE_8) == 1 ? DONE_8 : rd8(c->r[14] + DONE_9) == 1 ? DONE_9 : 0;
    if (flag == 0) return leave_with(c, FRAME, 0);
    GCALL_ARGS(c, flag == DONE_8 ? st241::F_0609B800 : st241::F_0609B832, 0x0609C8F6u, c->r[14]);
    wr8(c->r[14] + flag, 0);
    leave_with(c, FRAME, 1);
}
