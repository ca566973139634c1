// The charge-attack kind's movement step (check bit 0): the held pad word into at most one ground
// action, started by a tail jump to its setter: the depth-line change, the jump, the turns, going low,
// rising, the walk and the stop. R14 holds the action byte (pushed and popped before every exit), R5 the
// held word, R6 the facing; the low-posture byte +272 is read again at each test.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum entry_point : uint32_t {
    // 060A7212: the movement step, R4 = the actor.
    E_START = 0x060A7212u,
    // 060A72A2: the low turn from facing 1 (R0 = the facing, T = facing 1), then the rest of the rules;
    // R5 = the held word, R6 = the facing, R14 = the action, R14 pushed.
    E_LOW_TURN_1 = 0x060A72A2u,
    // 060A730A: rising unless the held word has R2 (0x20, down), then the walk and the stop.
    E_RISE = 0x060A730Au,
};

bool low(const sh2_ctx *c) {
    return rds8(c->r[4] + act::CROUCH) == 1;
}
bool high(const sh2_ctx *c) {
    return rds8(c->r[4] + act::CROUCH) == 0;
}

}  // namespace

SH2_INNER(st103_moves, 0x060A7212u, 0x060A72A2u, 0x060A730Au)
void st103_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_LOW_TURN_1: goto low_turn_1;
    case E_RISE: goto rise;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[7] = 0;
    if (c->r[5] & 0xA800u) {
        c->r[14] = pop(c);
        GJUMP(c, st103::F_060A5BB2);
    }
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AB4E);
    }
    if (c->r[14] != 17 && high(c)) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[4] + act::FACING, 1);
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AAAC);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[4] + act::FACING, 0);
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] == 19) goto go_low;
    if (low(c)) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[4] + act::FACING, 1);
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AAF4);
        }
        c->r[0] = c->r[6];
        c->t = c->r[6] == 1;
        goto low_turn_1;
    }
    if (c->r[14] == 20) goto rise_test;
    goto go_low;

    // Entered with R0 = the facing and T = (facing 1): the low turn from facing 1.
low_turn_1:
    if (c->t && (c->r[5] & 0x80u)) {
        wr8(c->r[4] + act::FACING, 0);
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AAF4);
    }
    if (c->r[14] == 20) goto rise_test;
go_low:
    if (c->r[14] != 20 && high(c) && (c->r[5] & 0x20u)) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AA5C);
    }
    if (c->r[14] == 21) goto stop;
rise_test:
    if (!low(c)) goto walk;
    c->r[2] = 0x20;

    // Entered with R2 = 0x20 once the posture is found low: rising when down is let go.
rise:
    if ((c->r[5] & c->r[2]) == 0) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AA84);
    }
walk:
    if ((c->r[14] == 16 || c->r[14] == 1) && high(c)) {
        if (c->r[6] == 0 && (c->r[5] & 0xF0u) == 0x80u) {
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AB1C);
        }
        if (c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x40u) {
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AB1C);
        }
    }
stop:
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[14] = pop(c);
    RTS(c);
}
