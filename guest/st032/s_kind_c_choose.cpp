// The third kind's attack chooser under computer control: from a success roll, the distances to the
// nearest opponent, the two actors' heights, random draws and the difficulty, a held direction and a
// newly pressed attack button written into the actor's pad words (or a held jump toward the opponent).
//
// Registers: R10 = dy, R12 = dx, R13 = the opponent, R14 = the actor; locals: [R15] the direction
// toward the opponent with 0x20, [R15 + 4] the direction alone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st032::SAVES_060A2C08;

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// The pad words (h, n), then the turn toward the opponent.
void press(sh2_ctx *c, uint32_t h, uint32_t n, uint32_t ret) {
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, n);
    GCALL_ARGS(c, game::F_0606EEFE, ret, c->r[14], c->r[13]);
    leave(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// Past the both-grounded rows: an opponent in the air, then the actor above it or both in the air.
void decide_general(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (on_floor(a) && above_floor(o)) {
        if (dx < 0x200000) {
            if (dy < 0x600000) return press(c, rd32(c->r[15]), 1, 0x060A2D50u);
            if (dy < 0x800000) return press(c, 0, 4, 0x060A2D5Eu);
        } else if (dx < 0x400000) {
            if (dy < 0x800000) return press(c, 0, 4, 0x060A2D6Cu);
        }
        if (dx < 0x600000 && dy > 0x600000) return press(c, 0x20, 4, 0x060A2D7Au);
    }
    uint32_t h, n;
    if (stage_close_heights(a, o, (uint32_t)dx, (uint32_t)dy, &h, &n))
        return press(c, h, n, n == 1 ? 0x060A2D90u : 0x060A2D9Eu);
    leave(c);
}

// The chance of an even row: always on difficulty 2, one draw in 16 on difficulty 1, never else. False
// when the routine has ended (the draw ended elsewhere).
bool chance(sh2_ctx *c, uint32_t ret, bool *pass) {
    *pass = false;
    const int32_t d = rds8(k0::DIFFICULTY);
    if (d == 2) {
        *pass = true;
    } else if (d == 1) {
        GCALL_BOOL(c, k0::F_06012336, ret);
        *pass = (c->r[0] & 0x0Fu) == 0;
    }
    return true;
}

// Both on their floors, R0 = the parity draw.
void decide_grounded(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12];
    if (c->r[0] & 1u) {
        if (dx < 0x200000) return press(c, 0, 1, 0x060A2C8Au);
        if (dx < 0x300000) return press(c, 0, 4, 0x060A2C98u);
        if (dx < 0x400000) return press(c, rd32(c->r[15] + 4), 1, 0x060A2CA6u);
        if (dx < 0x500000) return press(c, rd32(c->r[15] + 4), 4, 0x060A2CB4u);
        return decide_general(c);
    }
    if (dx < 0x200000) return press(c, 0x20, 1, 0x060A2CC2u);
    bool pass;
    if (dx < 0x300000) {
        if (!chance(c, 0x060A2CCEu, &pass)) return;
        if (pass) return press(c, rd32(c->r[15]), 1, 0x060A2CD6u);
    }
    if ((int32_t)c->r[12] < 0x400000) {
        if (!chance(c, 0x060A2CDEu, &pass)) return;
        if (pass) return press(c, 0x20, 4, 0x060A2CE6u);
    }
    if ((int32_t)c->r[12] < 0x500000) {
        if (!chance(c, 0x060A2D06u, &pass)) return;
        if (pass) return press(c, rd32(c->r[15]), 4, 0x060A2D0Eu);
    }
    decide_general(c);
}

// The exit that stores the low halfword of R1 at R14 + R0 first.
void store_exit(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[1]);
    leave(c);
}

}  // namespace

// 060A2C08: the attack chooser of control record R4 against its nearest opponent.
SH2_ENTRY void st032_060A2C08(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A2C1Cu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A2C2Eu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A2C3Cu);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A2C4Au);
    if ((int32_t)c->r[0] > 0x100000) return leave(c);
    const uint32_t tw = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u;
    wr32(c->r[15], tw | 0x20u);
    wr32(c->r[15] + 4, tw);
    if (!(on_floor(c->r[14]) && on_floor(c->r[13]))) return decide_general(c);
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x060A2C70u);
        if ((c->r[0] & 0x0Fu) == 0) {
            c->r[0] = act::HELD;
            c->r[1] = rd32(c->r[15] + 4) | 0x10u;
            return store_exit(c);
        }
    }
    GRANDOM(c, 0x060A2C7Eu);
    decide_grounded(c);
}
// 060A2CF0: the chooser's exit storing the low halfword of R1 at R14 + R0, the frame popped.
SH2_ENTRY void st032_060A2CF0(sh2_ctx *c) {
    store_exit(c);
}
