// The pursuit states' attack input for one frame: GAME.BIN's success roll, then a pair of simulated
// pad words from the distances to the opponent, whether each stands on its floor, random draws and the
// difficulty, and GAME.BIN's turn toward the opponent when the actor faces away.
//
// Frame: R14 to R8 and PR pushed, then two locals: [R15] = the held direction toward the opponent plus
// 0x20, [R15 + 4] = the direction. R14 = the actor, R13 = the opponent, R12 = the X distance, R10 =
// the height distance, R8 = 1, R9 = 4, R11 = the turn routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

void st061_0609BCF2(sh2_ctx *c);

namespace {

const sh2_saves &S = st061::SAVES_0609BC1C;

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// The input (held, pressed), then the turn toward the opponent and the exit.
void input(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], 0x0609BD2Cu, c->r[14], c->r[13]);
    leave(c);
}

bool standing(uint32_t x) {
    return rd32(x + act::HEIGHT) == rd32(x + act::FLOOR);
}
bool airborne(uint32_t x) {
    return (int32_t)rd32(x + act::HEIGHT) < (int32_t)rd32(x + act::FLOOR);
}

// The choices by the heights once the floor choices gave nothing.
void by_heights(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13], l0 = rd32(c->r[15]);
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    c->r[4] = 0x600000;
    if (standing(a) && airborne(o)) {
        if (dx < 0x200000 && dy < 0x600000) {
            input(c, l0, 1);
            return;
        }
        if (dx < 0x400000 && dy < 0x800000) {
            input(c, 0, 4);
            return;
        }
        if (dx < 0x600000 && dy > 0x600000) {
            input(c, 0x20, 4);
            return;
        }
    }
    const int32_t ha = (int32_t)rd32(a + act::HEIGHT), ho = (int32_t)rd32(o + act::HEIGHT);
    if (ha < ho) {
        if (dx < 0x300000 && dy < 0x500000) {
            input(c, 0x20, 1);
            return;
        }
        if (dx < 0x600000 && dy < 0x600000) {
            input(c, 0x20, 4);
            return;
        }
    }
    if (airborne(a) && airborne(o) && ho < ha) {
        if (dx < 0x300000 && dy < 0x500000) {
            input(c, 0, 1);
            return;
        }
        if (dx < 0x600000 && dy < 0x600000) {
            input(c, 0, 4);
            return;
        }
    }
    leave(c);
}

// The even draw's chain from row `row` on (0: below 0x300000, 1: 0x400000, 2: 0x500000), `drawn` when
// the row's difficulty-1 draw is already made.
void even_chain(sh2_ctx *c, uint32_t row, bool drawn) {
    static const uint32_t BOUND[3] = {0x300000u, 0x400000u, 0x500000u};
    static const uint32_t RET[3] = {0x0609BDA6u, 0x0609BDC8u, 0x0609BDF8u};
    for (; row < 3; ++row, drawn = false) {
        if ((int32_t)c->r[12] >= (int32_t)BOUND[row]) continue;
        const int32_t level = rds8(k0::DIFFICULTY);
        if (level == 1 && !drawn) {
            GRANDOM(c, RET[row]);
            if ((c->r[0] & 0xFu) == 0) break;
        } else if (level == 2) {
            break;
        }
    }
    if (row == 3) {
        by_heights(c);
        return;
    }
    const uint32_t l0 = rd32(c->r[15]);
    if (row == 0)
        input(c, l0, c->r[8]);
    else if (row == 1)
        GJUMP(c, st061::F_0609BDEA);
    else
        input(c, l0, c->r[9]);
}

// The dash toward the opponent (R0 = 124, R3 = the opponent's X): the held word only.
void dash(sh2_ctx *c) {
    st061_0609BCF2(c);
}

// The choice (T = the actor on its floor, R8 = 1).
void choice(sh2_ctx *c) {
    if (!c->t || !standing(c->r[13])) {
        by_heights(c);
        return;
    }
    const int32_t dx = (int32_t)c->r[12];
    if (dx > 0x800000 && dx < 0xA00000) {
        GRANDOM(c, 0x0609BCE4u);
        if ((c->r[0] & 0xFu) == 0) {
            c->r[0] = act::X;
            c->r[3] = rd32(c->r[13] + act::X);
            dash(c);
            return;
        }
    }
    GRANDOM(c, 0x0609BD00u);
    const uint32_t l1 = rd32(c->r[15] + 4);
    if (c->r[0] & 1u) {
        if (dx < 0x200000)
            input(c, 0, c->r[8]);
        else if (dx < 0x300000)
            input(c, 0, c->r[9]);
        else if (dx < 0x400000)
            input(c, l1, c->r[8]);
        else if (dx < 0x500000)
            input(c, l1, c->r[9]);
        else
            by_heights(c);
        return;
    }
    if (dx < 0x200000) {
        input(c, 0x20, c->r[8]);
        return;
    }
    even_chain(c, 0, false);
}

// From the depth distance on (R12 = the X distance, R10 = the height distance, R11 = the absolute
// value).
void depth(sh2_ctx *c) {
    GCALL_ARGS(c, c->r[11], 0x0609BC68u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[4] = c->r[0];
    if ((int32_t)c->r[4] > 0x100000) {
        leave(c);
        return;
    }
    const uint32_t dir = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, dir);
    wr32(c->r[15], dir + 0x20u);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->t = standing(c->r[14]);
    choice(c);
}

// Past the pushes: the locals, the roll, the X and height distances.
void body(sh2_ctx *c) {
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BC3Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) {
        leave(c);
        return;
    }
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x0609BC4Au, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609BC56u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    depth(c);
}

}  // namespace

// 0609BC1C: the attack input (R4 = the control record); 0609BC2C past its pushes.
SH2_ENTRY void st061_0609BC1C(sh2_ctx *c) {
    push_saves(c, S);
    body(c);
}
SH2_ENTRY void st061_0609BC2C(sh2_ctx *c) {
    body(c);
}
SH2_ENTRY void st061_0609BC5C(sh2_ctx *c) {
    depth(c);
}
SH2_ENTRY void st061_0609BCC0(sh2_ctx *c) {
    choice(c);
}
SH2_SAME(0x0609BCF2, st061_0609BCF2)
// 0609BD24: the turn toward the opponent and the exit.
SH2_ENTRY void st061_0609BD24(sh2_ctx *c) {
    GCALL_ARGS(c, c->r[11], 0x0609BD2Cu, c->r[14], c->r[13]);
    leave(c);
}
// 0609BDB4: the even chain from the difficulty-2 test of its first row on.
SH2_ENTRY void st061_0609BDB4(sh2_ctx *c) {
    even_chain(c, 0, true);
}
// 0609BDEA: the input (0x20, 4), the turn and the exit.
SH2_ENTRY void st061_0609BDEA(sh2_ctx *c) {
    input(c, 0x20, 4);
}
