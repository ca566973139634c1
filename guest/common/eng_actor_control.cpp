// Computer control of an actor: the simulated pad words that steer a computer-controlled actor toward
// its target (three variants), its guard reaction, and the count of the actors of one side on one depth
// line. The control record holds the controlled actor at +8, the target at +12, the watched opponent at
// +16 and the guard timer at +26. The kernel's one random generator is drawn in the order given below.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINE_BACK = 0xC00000u;  // the depth of the last depth line

struct variant {
    uint32_t entry;
    bool in_front;      // aim at the point 0x600000 in front of the target, no random line switch
    uint32_t approach;  // the X distance from which the actor walks
    uint32_t far;       // beyond this X distance the command of slot 2 or 3 is marked as entered
};
const variant V_0606D806{vs::F_0606D806, false, 0x300000u, 0x1800000u};
const variant V_0606D9AC{vs::F_0606D9AC, false, 0x300000u, 0xC00000u};
const variant V_0606DB60{vs::F_0606DB60, true, 0x100000u, 0xC00000u};

bool presses_in(uint32_t action) {
    return (action >= 100 && action <= 104) || action == 111 || action == 113;
}

// One control step, its frame pushed from save `from` on. R14 = the record, R13 = the actor A, R12 = the
// target B, R9 = A's X, R8 = the X aimed at, R11 = |dX|, R10 = |ddepth|; the variant with the random line
// switch keeps the aim in R8 and the depth distance in R10, the one in front of the target also in a
// stack word. `xoff` = the X offset the body reads (R0 of the chain's first entry).
void control(sh2_ctx *c, const sh2_reloc *m, const variant &v, int from, uint32_t xoff) {
    push_saves(c, vs::SAVES_0606D806, from);
    if (v.in_front) c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = rd32(c->r[14] + ctl::TARGET);
    c->r[9] = rd32(c->r[13] + xoff);
    c->r[8] = rd32(c->r[12] + xoff);
    if (v.in_front) c->r[8] += rd8(c->r[12] + act::FACING) == 0 ? 0x600000u : 0u - 0x600000u;
    c->r[4] = c->r[9] - c->r[8];
    GCALL(c, k0::F_0601BBBC, img(m, v.entry + 0x1A));
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[13] + act::DEPTH) - rd32(c->r[12] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, v.entry + 0x28));
    c->r[10] = c->r[0];
    if (v.in_front) wr32(c->r[15], c->r[10]);
    if (!v.in_front) {
        GCALL(c, k0::F_06012336, img(m, v.entry + 0x30));
        if ((c->r[0] & 0xFFu) == 0) goto line_switch;
        GCALL(c, k0::F_06012336, img(m, v.entry + 0x3A));
        if ((c->r[0] & 0x3Fu) == 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606D78A), img(m, v.entry + 0x46));
            if ((c->r[0] & 0xFFu) >= 4) goto line_switch;
        }
    }
    // A button press in the actions that take one, when the success roll passes.
    if (presses_in(rd8(c->r[13] + act::ACTION))) {
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070050), img(m, v.entry + 0x6A));
        if ((c->r[0] & 0xFFu) != 0) wr16(c->r[13] + act::PRESSED, 0x0001);
    }
    // Following the target's depth line, unless it is jumping between lines.
    if (v.in_front) c->r[10] = rd32(c->r[15]);
    if ((int32_t)c->r[10] > 0x80000 && rd8(c->r[12] + act::ACTION) != 50 &&
        rd8(c->r[12] + act::ACTION) != 51) {
        if ((int32_t)c->r[11] < 0x80000) {
            GCALL(c, k0::F_06012336, img(m, v.entry + 0x8C));
            if ((c->r[0] & 1u) == 0) goto line_step;
        }
        if ((int32_t)c->r[11] < 0x800000) {
            GCALL(c, k0::F_06012336, img(m, v.entry + 0x9C));
            if ((c->r[0] & 0xFu) == 0) goto line_step;
        }
        GCALL(c, k0::F_06012336, img(m, v.entry + 0xA8));
        if ((c->r[0] & 0x3Fu) == 0) goto line_step;
    }
    // The approach in X.
    if (v.in_front) c->r[10] = rd32(c->r[15]);
    if ((int32_t)c->r[11] >= (int32_t)v.approach || (int32_t)c->r[10] >= 0x80000) {
        if ((int32_t)c->r[9] > (int32_t)c->r[8]) {
            wr16(c->r[13] + act::HELD, 0x0040);
            if ((int32_t)c->r[11] > (int32_t)v.far) wr8(c->r[13] + 302, 1);
        } else if ((int32_t)c->r[9] < (int32_t)c->r[8]) {
            wr16(c->r[13] + act::HELD, 0x0080);
            if ((int32_t)c->r[11] > (int32_t)v.far) wr8(c->r[13] + 298, 1);
        }
    }
    goto done;
line_switch:
    GCALL(c, k0::F_06012336, img(m, v.entry + 0x100));
    wr16(c->r[13] + act::HELD, (c->r[0] & 1u) ? 0x2000u : 0x2020u);
    goto done;
line_step:
    c->r[2] = rd32(c->r[12] + act::DEPTH);
    c->r[3] = rd32(c->r[13] + act::DEPTH);
    if ((int32_t)c->r[3] > (int32_t)c->r[2] && (int32_t)c->r[2] >= 0 &&
        (int32_t)c->r[2] <= (int32_t)LINE_BACK)
        wr16(c->r[13] + act::HELD, 0x8000);
    else
        wr16(c->r[13] + act::HELD, 0x0800);
done:
    if (v.in_front) c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606D806);
    RTS(c);
}

}  // namespace

// 0606D806 (canonical): control step toward the target. The entry sets R0 = 124 (A's and B's X offset)
// and falls into the chain 0606D808 to 0606D814 (R14 down to R8 pushed, one each) and the body 0606D816
// (PR pushed); an entry into the chain reads the X at the R0 it is given.
SH2_BODY(eng_0606D806, vs::F_0606D806, vs::F_0606D808, vs::F_0606D80A, vs::F_0606D80C, vs::F_0606D80E,
         vs::F_0606D810, vs::F_0606D812, vs::F_0606D814, vs::F_0606D816)
void eng_0606D806(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = 0;
    if (entry == vs::F_0606D806)
        c->r[0] = 124;
    else if (entry == vs::F_0606D80A)
        from = 1;
    else if (entry == vs::F_0606D80C)
        from = 2;
    else if (entry == vs::F_0606D80E)
        from = 3;
    else if (entry == vs::F_0606D810)
        from = 4;
    else if (entry == vs::F_0606D812)
        from = 5;
    else if (entry == vs::F_0606D814)
        from = 6;
    else if (entry == vs::F_0606D816)
        from = 7;
    control(c, m, V_0606D806, from, c->r[0]);
}
SH2_BODY(eng_0606D9AC, vs::F_0606D9AC)
void eng_0606D9AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    control(c, m, V_0606D9AC, 0, 124);
}
SH2_BODY(eng_0606DB60, vs::F_0606DB60)
void eng_0606DB60(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    control(c, m, V_0606DB60, 0, 124);
}

// 0606DCF0 (canonical): guard reaction. While the timer +26 runs, it counts down and the guard button is
// held (+418 = 2, +420 = +422 = 0); then, when the success roll passes, a draw not divisible by 3, the
// watched opponent +16 in an action of 160 or more at its frame 0 or 1, nearer than 0x1000000 in X and
// 0x300000 in depth: the timer = 8. R14 = the record, R13 = the actor, R12 = the opponent.
// 0606DD08 (inside the frame with R13 = the control record, R14 = the actor, R0 = the guard count,
// R3 = 2): the count's step and the guard pad words, then the rest.
SH2_BODY(eng_0606DCF0, vs::F_0606DCF0, vs::F_0606DD08)
void eng_0606DCF0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606DD08) {
        c->r[2] = c->r[13];
        c->r[13] = c->r[14];
        c->r[14] = c->r[2];
        c->r[3] = c->r[0];
        goto guard;
    }
    push_saves(c, vs::SAVES_0606DCF0);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[3] = rds16(c->r[14] + ctl::GUARD);
    if ((int32_t)c->r[3] > 0) {
    guard:
        wr16(c->r[14] + ctl::GUARD, c->r[3] - 1);
        c->r[2] = 2;
        wr16(c->r[13] + act::HELD, c->r[2]);
        c->r[2] = 0;
        wr16(c->r[13] + act::PRESSED, c->r[2]);
        wr16(c->r[13] + act::CHANGED, c->r[2]);
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x0606DD1Au));
    if ((c->r[0] & 0xFFu) == 0) goto done;
    GRANDOM_MOD(c, 3, img(m, 0x0606DD26u), img(m, 0x0606DD2Eu));
    if (c->r[0] == 0) goto done;
    c->r[12] = rd32(c->r[14] + ctl::OPPONENT);
    if (rd8(c->r[12] + act::ACTION) < 160) goto done;
    if (rd8(c->r[12] + act::FRAME) >= 2) goto done;
    c->r[4] = rd32(c->r[13] + act::X) - rd32(c->r[12] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606DD50u));
    if ((int32_t)c->r[0] >= 0x1000000) goto done;
    c->r[4] = rd32(c->r[13] + act::DEPTH) - rd32(c->r[12] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606DD64u));
    if ((int32_t)c->r[0] >= 0x300000) goto done;
    c->r[0] = 8;
    wr16(c->r[14] + ctl::GUARD, c->r[0]);
done:
    pop_saves(c, vs::SAVES_0606DCF0);
    RTS(c);
}

// 0606D78A (canonical): R0 = the actors of the table that stand at exactly R4's depth, of R4's side (not
// 255), in an action other than 101; R4 itself counts. R14 = the count, R13 = the slot, R12 = the actor.
SH2_BODY(eng_0606D78A, vs::F_0606D78A)
void eng_0606D78A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    (void)m;
    push_saves(c, vs::SAVES_0606D78A);
    c->r[14] = 0;
    for (c->r[13] = 0; c->r[13] < 32; ++c->r[13]) {
        c->r[12] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
        if (c->r[12] == 0) continue;
        if (rd32(c->r[12] + act::DEPTH) != rd32(c->r[4] + act::DEPTH)) continue;
        c->r[3] = rds8(c->r[12] + act::SIDE);
        if (c->r[3] != rds8(c->r[4] + act::SIDE)) continue;
        if (c->r[3] == 0xFFFFFFFFu) continue;
        if (rd8(c->r[12] + act::ACTION) == 101) continue;
        ++c->r[14];
    }
    c->r[0] = c->r[14];
    pop_saves(c, vs::SAVES_0606D78A);
    RTS(c);
}
