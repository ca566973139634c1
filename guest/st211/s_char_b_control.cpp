// The second stage character's computer control: the decisions, which write one choice into the actor's
// pad words or arm one of its command slots from the distances, the heights and random draws. Its task
// (0609A3E8, with the set-up entry 0609A488) is ST03VS.BIN's task A 0x26E4 lower, held from guest/common.
// The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves DECIDE = st211::SAVES_0609A5C6;
constexpr uint32_t SLOT8 = act::COMMANDS + 4 * 8 + 2, SLOT10 = act::COMMANDS + 4 * 10 + 2,
                   SLOT11 = act::COMMANDS + 4 * 11 + 2, SLOT12 = act::COMMANDS + 4 * 12 + 2,
                   SLOT13 = act::COMMANDS + 4 * 13 + 2;

// Registers: R14 = A, R13 = O, R12 = dx, R8 = dy, R11 = 1, R10 = 4, R9 = the facing routine; the local
// longword = dir.
void decide_done(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, DECIDE);
    RTS(c);
}
uint32_t dir(sh2_ctx *c) {
    return rd32(c->r[15]);
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t s(uint32_t v) {
    return (int32_t)v;
}

// Press(h, n): the held and pressed words, then the facing routine (R4 = A, R5 = O), and the exit.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[9], ret, c->r[14], c->r[13]);
    decide_done(c);
}
void hold(sh2_ctx *c, uint32_t held) {
    wr16(c->r[14] + act::HELD, held);
    decide_done(c);
}
// Arm: the completed byte of `facing0` or `facing1` by A's facing (or `facing0` alone), the changed word
// = c (the last store, at R14 + R0 with R0 = 422), and the exit.
void arm(sh2_ctx *c, uint32_t facing0, uint32_t facing1, uint32_t changed) {
    wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? facing0 : facing1), c->r[11]);
    c->r[0] = act::CHANGED;
    wr16(c->r[14] + c->r[0], changed);
    decide_done(c);
}

// A random number into R0; false when the callee ended elsewhere.
bool draw(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    return true;
}

// The air rules.
void air_rules(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = s(c->r[12]), dy = s(c->r[8]);
    if (grounded(a) && airborne(o)) {
        if (dx < 0x400000 && dy < 0x600000) {
            if (!draw(c, 0x0609A6F2u)) return;
            if ((c->r[0] & 1) == 0) return arm(c, SLOT8, SLOT8, rd8(a + act::FACING) != 0 ? 4 : 2);
            return arm(c, SLOT10, SLOT11, 1);
        }
        if (dx < 0x600000 && dy > 0x600000) return arm(c, SLOT10, SLOT11, 4);
    }
    if (s(rd32(a + act::HEIGHT)) < s(rd32(o + act::HEIGHT))) {
        if (dx < 0x200000) return press(c, 0x0020, 4, 0x0609A77Au);
        if (dx < 0x600000 && dy < 0x600000) return press(c, 0, 4, 0x0609A792u);
    }
    if (airborne(a) && airborne(o) && s(rd32(a + act::HEIGHT)) > s(rd32(o + act::HEIGHT))) {
        if (dx < 0x400000 && dy < 0x500000) return arm(c, SLOT12, SLOT13, 1);
        if (dx < 0x800000 && dy < 0x600000) return arm(c, SLOT12, SLOT13, 4);
    }
    decide_done(c);
}

// The ground rules from the coin on.
void ground_coin(sh2_ctx *c) {
    const int32_t dx = s(c->r[12]);
    if (!draw(c, 0x0609A7B6u)) return;
    if (c->r[0] & 1) {
        if (dx < 0x200000) return press(c, dir(c), 4, 0x0609A7D2u);
        if (dx < 0x300000) return press(c, 0, 1, 0x0609A7E4u);
        if (dx < 0x400000) return press(c, dir(c), 1, 0x0609A7F6u);
        if (dx < 0x600000) return press(c, dir(c), 4, 0x0609A808u);
        if (dx < 0xC00000) {
            if (!draw(c, 0x0609A816u)) return;
            if ((c->r[0] & 15) == 0) return arm(c, SLOT12, SLOT13, 4);
        }
        return air_rules(c);
    }
    if (dx < 0x300000) return press(c, 0x0020, 1, 0x0609A87Eu);
    if (dx < 0x400000) return press(c, 0, 4, 0x0609A890u);
    if (dx < 0x600000) return press(c, 0x0020, 4, 0x0609A8A2u);
    air_rules(c);
}

}  // namespace

// 0609A5C6: the decisions, R4 = the control record (frame R14 to R8, PR and a local longword).
// 0609A860: the last store of an arming with 4 (the halfword R10 at R14 + R0), then the ground rules
// from the coin on.
SH2_INNER(st211_char_b_decide, st211::F_0609A5C6, 0x0609A860u)
void st211_char_b_decide(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609A860u) {
        wr16(c->r[14] + c->r[0], c->r[10]);
        return ground_coin(c);
    }
    push_saves(c, DECIDE);
    c->r[15] -= 4;
    const uint32_t rec = c->r[4];
    c->r[14] = rd32(rec + ctl::ACTOR);
    c->r[13] = rd32(rec + ctl::OPPONENT);
    c->r[11] = 1;
    c->r[10] = 4;
    c->r[9] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609A5E0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609A5F0u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609A5FEu);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609A60Cu);
    if ((int32_t)c->r[0] > 0x100000) return decide_done(c);
    wr32(c->r[15], s(rd32(c->r[14] + act::X)) < s(rd32(c->r[13] + act::X)) ? 0x80u : 0x40u);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action == 223 || action == 224)
        return hold(c, s(rd32(c->r[14] + act::HEIGHT)) > s(rd32(c->r[13] + act::HEIGHT)) ? 0x0010 : 0x0020);
    if (!(grounded(c->r[14]) && grounded(c->r[13]))) return air_rules(c);
    const int32_t dx = s(c->r[12]);
    if (dx > 0x800000 && dx < 0xA00000) {
        GRANDOM(c, 0x0609A65Au);
        if ((c->r[0] & 15) == 0)
            return hold(c, s(rd32(c->r[14] + act::X)) < s(rd32(c->r[13] + act::X)) ? 0x0090 : 0x0050);
        return decide_done(c);
    }
    ground_coin(c);
}
