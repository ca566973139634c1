// The command fighter's attack decisions: by the distances, the floors, the points and random draws,
// the pad words pressed (then GAME.BIN's turn toward the opponent) or a command slot completed with the
// changed word; the checks start the action when they next run. Frame R14..R8, PR and the direction
// toward the opponent in a longword; R14 = A, R12 = O, R11 = dx, R8 = dy, from the direction on R13 = 1,
// R9 = 0x800000, R10 = GAME.BIN's turn.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_060A537C;

bool below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return below(rd32(a + act::HEIGHT), rd32(a + act::FLOOR));
}
uint32_t flag(uint32_t s) {
    return 290 + 4 * s;
}
// Slot s when A faces 0, s + 1 otherwise.
uint32_t by_facing(sh2_ctx *c, uint32_t s) {
    return rd8(c->r[14] + act::FACING) == 0 ? s : s + 1;
}
bool points_over(sh2_ctx *c, int32_t v) {
    return (int32_t)rds16(c->r[14] + act::GAUGE) > v;
}

void decided(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
// The turn toward O (R4 = A, R5 = O), then the return.
void face(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606EEFE, 0x060A57D6u, c->r[14], c->r[12]);
    decided(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c);
}
void mark_only(sh2_ctx *c, uint32_t s, uint32_t changed) {
    wr8(c->r[14] + flag(s), 1);
    wr16(c->r[14] + act::CHANGED, changed);
}

}  // namespace

// Where its line's other conditions hold, a draw r that succeeds when |r & mask| is 0 (the draw returns
// to ret, the magnitude to ret + 8); then the outcome.
#define ROLLED(mask, ret, outcome)                                                                           \
    do {                                                                                                     \
        GRANDOM_MASK_ABS(c, (mask), (ret), (ret) + 8u);                                                      \
        if (c->r[0] == 0) return outcome;                                                                    \
    } while (0)

// 060A537C: the decision, R4 = the control record.
// 060A53EE: the depth special's draw returned, R0 = the draw.
// 060A55C0: the specials of slots 16/17 from afar.
// 060A5622: the ladder of the even draw past its slot 20/21 test.
SH2_INNER(st222_command_decide, st222::F_060A537C, 0x060A53EEu, 0x060A55C0u, 0x060A5622u)
void st222_command_decide(sh2_ctx *c, uint32_t e) {
    uint32_t dx = 0;
    switch (e) {
    case 0x060A53EEu: goto depth_draw;
    case 0x060A55C0u: goto step7;
    case 0x060A5622u: goto step12;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A539Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decided(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X), 0x060A53AAu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x060A53BAu);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x060A53CAu);
    if ((int32_t)c->r[0] > 0x100000) {
        if (!below(c->r[11], 0x1000000) || !points_over(c, 0x80)) return decided(c);
        GRANDOM(c, 0x060A53EEu);
    depth_draw:
        GABS(c, c->r[0] & 15u, 0x060A53F8u);
        if (c->r[0] == 0) mark_only(c, 8, 0x1000);
        return decided(c);
    }
    wr32(c->r[15], below(rd32(c->r[14] + act::X), rd32(c->r[12] + act::X)) ? 0x80u : 0x40u);
    c->r[13] = 1;
    c->r[9] = 0x800000;
    c->r[10] = game::F_0606EEFE;
    dx = c->r[11];
    if (on_floor(c->r[14]) && on_floor(c->r[12])) {
        if ((int32_t)dx > 0x800000 && below(dx, 0xA00000))
            ROLLED(15u, 0x060A5440u,
                   (wr16(c->r[14] + act::HELD,
                         below(rd32(c->r[14] + act::X), rd32(c->r[12] + act::X)) ? 0x90u : 0x50u),
                    decided(c)));
        GRANDOM(c, 0x060A5478u);
        if ((c->r[0] & 1u) == 0) goto step11;
        if (below(dx, 0x380000)) return press(c, rd32(c->r[15]), 4);
        if (below(dx, 0x400000)) return press(c, 0, 1);
        if (below(dx, 0x500000)) return press(c, 0, 4);
        if (below(dx, 0x600000)) return press(c, rd32(c->r[15]), 1);
        if (below(dx, 0xC00000)) ROLLED(15u, 0x060A54F0u, (mark_only(c, by_facing(c, 14), 1), decided(c)));
        if (below(dx, 0x800000)) return press(c, rd32(c->r[15]), 4);
        if (below(dx, 0x1000000)) ROLLED(15u, 0x060A5530u, (mark_only(c, by_facing(c, 14), 4), decided(c)));
        if (below(dx, 0x2000000) && points_over(c, 0x40)) goto step7;
    }
    goto step6;

step7:
    ROLLED(15u, 0x060A55C4u, (mark_only(c, by_facing(c, 16), 0x1000), decided(c)));
step6:
    dx = c->r[11];
    if (on_floor(c->r[14]) && above_floor(c->r[12])) {
        if (below(dx, 0x200000) && points_over(c, 0x40))
            ROLLED(15u, 0x060A5580u, (mark_only(c, 9, 0x1000), face(c)));
        if (below(dx, 0x400000) && below(c->r[8], 0x600000)) return mark_only(c, 8, 1), face(c);
        if (below(dx, 0x800000) && below(c->r[8], 0x800000)) return mark_only(c, 8, 4), face(c);
    }
    {
        uint32_t low = 0x20;
        if (!below(rd32(c->r[14] + act::HEIGHT), rd32(c->r[12] + act::HEIGHT))) {
            if (!above_floor(c->r[14]) || !above_floor(c->r[12]) ||
                !((int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[12] + act::HEIGHT)))
                return decided(c);
            low = 0;
        }
        const uint32_t dy = c->r[8];
        if (below(dx, 0x300000)) {
            if (below(dy, 0x500000)) return press(c, low, 1);
            if (below(dy, 0x600000)) return press(c, low, 4);
        }
        if (!below(dx, 0x300000) && below(dx, 0x600000) && below(dy, 0x600000)) return press(c, low, 4);
        if (below(dx, 0x800000) && below(dy, 0x800000))
            ROLLED(15u, low ? 0x060A56F0u : 0x060A5760u, (mark_only(c, by_facing(c, 14), 1), decided(c)));
        if ((int32_t)dx > 0x800000 && (int32_t)dy > 0x800000)
            ROLLED(15u, low ? 0x060A5710u : 0x060A5780u, (mark_only(c, by_facing(c, 14), 4), decided(c)));
        return decided(c);
    }

step11:
    if (below(dx, 0x400000)) ROLLED(7u, 0x060A5600u, (mark_only(c, by_facing(c, 20), 4), decided(c)));
step12:
    dx = c->r[11];
    if (below(dx, 0x380000)) return press(c, 0x20, 1);
    if (below(dx, 0x500000)) return press(c, 0x20, 4);
    if (below(dx, 0x800000))
        ROLLED(
            15u, 0x060A5650u,
            (mark_only(c, below(rd32(c->r[14] + act::X), rd32(c->r[12] + act::X)) ? 10 : 11, 0), decided(c)));
    if (below(dx, 0x1800000) && points_over(c, 0x40))
        ROLLED(15u, 0x060A5690u, (mark_only(c, 8, 0x1000), face(c)));
    if (below(dx, 0x2000000) && points_over(c, 0x40))
        ROLLED(15u, 0x060A56B0u, (mark_only(c, 9, 0x1000), face(c)));
    goto step6;
}

// 060A57C6: a press's last store, R14 = A, R12 = O, R0 = the held word's offset: the newly pressed word
// = R13, then the turn toward O and the return.
SH2_ENTRY void st222_060A57C6(sh2_ctx *c) {
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[13]);
    face(c);
}

// 060A583E: a command's end, R14 = A, R0 = the slot's flag offset: the flag = R13, the changed word 4,
// the return.
SH2_ENTRY void st222_060A583E(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + act::CHANGED, 4);
    decided(c);
}

// 060A5466: halfword R14 + R0 = R3, the return.
SH2_ENTRY void st222_060A5466(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[3]);
    decided(c);
}

#undef ROLLED
