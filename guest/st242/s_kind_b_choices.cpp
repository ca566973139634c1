// Kind B's computer-control choices: the rest of the ground choice from the head's random number (the
// jump command, the side dashes by the depth line, presses by the X distance, the air rules by who is
// higher) and the air choice of the flight mode (the pad steered toward or away from the opponent, then
// after a success roll a press or a jump attack). The ground choice's frame is its head's: R14 to R8, PR,
// then the direction toward O and the depth distance; R14 = A, R13 = O, R12 = dX, R8 = dH, R9 = 4, R10 =
// the turn routine, R11 = 1. The air choice's: R14 to R8, PR; R14 = A, R13 = O, R12 = dX, R11 = dH, R8 =
// dD, R9 = 96.0, R10 = 4. The return points the guest's listing does not give are chosen inside.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &G = st242::SAVES_060A0B68;
const sh2_saves &B = st242::SAVES_060A104E;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
uint32_t done_flag(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
uint32_t by_facing(uint32_t a, uint32_t first) {
    return rd8(a + act::FACING) == 0 ? first : first + 1;
}
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, G);
    RTS(c);
}
// The turn toward O (returning to `ret`), then the ground choice's end. Only as the last statement.
void turn_leave(sh2_ctx *c, uint32_t ret) {
    GCALL_ARGS(c, c->r[10], ret, c->r[14], c->r[13]);
    leave(c);
}
constexpr uint32_t TURNED = 0x060A103Au;  // the shared turn's return point

}  // namespace

// 060A0D16 and 060A0FF0: the turn and the end (their own return points).
SH2_ENTRY void st242_060A0D16(sh2_ctx *c) {
    turn_leave(c, 0x060A0D1Eu);
}
SH2_ENTRY void st242_060A0FF0(sh2_ctx *c) {
    turn_leave(c, 0x060A0FF8u);
}

// 060A0C7E: the ground choice's rest from R0 = the head's random number (R2 = the absolute value
// routine); 060A0D06: the side dash's changed word from T = (A's depth is 96.0).
SH2_INNER(st242_kind_b_ground_rest, st242::F_060A0C7E, 0x060A0D06u)
void st242_kind_b_ground_rest(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const uint32_t a = r[14], o = r[13];
    if (entry == 0x060A0D06u) goto dash_word;
    GCALL_ARGS(c, r[2], 0x060A0C84u, r[0] & 0x1Fu);
    if (r[0] == 0) {
        wr8(r[14] + done_flag(8), r[11]);
        wr16(r[14] + act::CHANGED, r[9]);
        return turn_leave(c, TURNED);
    }
    if (r[12] > 0xA00000u && r[12] < 0xE00000u && on_floor(a)) {
        wr8(a + done_flag(by_facing(a, 10)), 1);
        if (rd32(a + act::DEPTH) == 0) wr16(a + act::CHANGED, 2);
        c->t = rd32(a + act::DEPTH) == 0x600000u;
    dash_word:
        if (c->t) wr16(r[14] + act::CHANGED, 1);
        if (rd32(r[14] + act::DEPTH) == 0xC00000u) {
            wr16(r[14] + act::CHANGED, 4);
            return turn_leave(c, TURNED);
        }
        return st242_060A0D16(c);
    }
    if (sx(r[12]) > 0xA00000 && sx(r[12]) > 0x1000000) {
        GRANDOM_MASK_ABS(c, 0x1Fu, 0x060A0D3Au, 0x060A0D42u);
        if (r[0] == 0) {
            wr16(a + act::HELD, 0), wr16(a + act::PRESSED, r[9]);
            return turn_leave(c, TURNED);
        }
    }
    GRANDOM_MASK_ABS(c, 0x1Fu, 0x060A0D5Au, 0x060A0D62u);
    if (r[0] == 0) {
        wr16(a + act::HELD, rd32(r[15])), wr16(a + act::PRESSED, r[11]);
        return turn_leave(c, TURNED);
    }
    if (sx(rd32(r[15] + 4)) > 0x100000) {
        if (!on_floor(a)) return leave(c);
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A0D86u, 0x060A0D8Eu);
        if (r[0] != 0 || sx(r[12]) >= 0x1000000) return leave(c);
        wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 4);
        return turn_leave(c, TURNED);
    }
    if (!on_floor(a) || !on_floor(o)) goto air;
    if (sx(r[12]) <= 0x800000) goto by_distance;
    if (r[12] < 0x2000000u) {
        GRANDOM(c, 0x060A0DC6u);
        if ((r[0] & 3u) == 0) {
            wr16(a + act::HELD, sx(rd32(a + act::X)) < sx(rd32(o + act::X)) ? 0x90u : 0x50u);
            return leave(c);
        }
        if (sx(r[12]) <= 0x1000000) goto by_distance;
    }
    GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A0DFAu, 0x060A0E02u);
    if (r[0] == 0) {
        wr8(a + done_flag(by_facing(a, 12)), 1);
        wr16(a + act::CHANGED, 4);
        return turn_leave(c, TURNED);
    }
by_distance:
    if (sx(r[12]) < 0x400000) {
        wr16(a + act::HELD, rd32(r[15])), wr16(a + act::PRESSED, 4);
        return turn_leave(c, TURNED);
    }
    if (r[12] < 0x800000u) {
        wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 4);
        return turn_leave(c, TURNED);
    }
    if (r[12] < 0x1000000u) {
        wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 1);
        return turn_leave(c, TURNED);
    }
    if (r[12] < 0x2000000u) {
        wr16(a + act::HELD, rd32(r[15])), wr16(a + act::PRESSED, 4);
        return turn_leave(c, TURNED);
    }
air:
    if (on_floor(a) && above(o)) {
        if (sx(r[12]) < 0x600000) {
            if (sx(r[8]) < 0x600000) {
                wr8(a + done_flag(4), 1);
                return turn_leave(c, TURNED);
            }
        } else if (r[12] >= 0x1000000u) {
            goto height;
        }
        if (sx(r[8]) < 0x800000) {
            wr16(a + act::HELD, rd32(r[15])), wr16(a + act::PRESSED, 4);
            return turn_leave(c, TURNED);
        }
    }
height:
    if (sx(rd32(a + act::HEIGHT)) >= sx(rd32(o + act::HEIGHT))) goto lower;
    // A higher than O.
    if (sx(r[12]) < 0x600000 && sx(r[8]) > 0x800000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A0EAEu, 0x060A0EB6u);
        if (r[0] == 0) {
            wr8(a + done_flag(16), 1);
            wr16(a + act::CHANGED, 1);
            return leave(c);
        }
    }
    if (sx(r[12]) < 0xA00000 && sx(r[8]) > 0x800000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A0EDEu, 0x060A0EE6u);
        if (r[0] == 0) {
            wr8(a + done_flag(16), 1);
            wr16(a + act::CHANGED, 4);
            return leave(c);
        }
    }
    if (sx(r[12]) < 0x800000) {
        if (sx(r[8]) > 0xC00000) {
            wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 4);
            return turn_leave(c, TURNED);
        }
        if (sx(r[12]) > 0x600000 && sx(r[8]) > 0x800000 && r[8] < 0xC00000u) {
            wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 1);
            return turn_leave(c, TURNED);
        }
    } else {
        if (r[12] > 0x1000000u && sx(r[8]) > 0xC00000) {
            wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 1);
            return turn_leave(c, TURNED);
        }
        if (r[12] >= 0xC00000u) goto lower;
    }
    if (sx(r[8]) >= 0x600000) goto lower;
    wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 4);
    return st242_060A0FF0(c);
lower:
    if (!above(a) || !above(o) || sx(rd32(a + act::HEIGHT)) <= sx(rd32(o + act::HEIGHT)) ||
        sx(r[12]) >= 0x800000 || sx(r[8]) >= 0x800000)
        return leave(c);
    wr8(a + done_flag(by_facing(a, 12)), 1);
    wr16(a + act::CHANGED, 1);
    turn_leave(c, TURNED);
}

namespace {

void air_leave(sh2_ctx *c) {
    pop_saves(c, B);
    RTS(c);
}
void held_or(uint32_t a, uint32_t bits) {
    wr16(a + act::HELD, rd16(a + act::HELD) | bits);
}

}  // namespace

// 060A104E: the air choice of control record R4 (060A1056 past the first four pushes); 060A10DE: the
// toward-smaller-X bit of the near rule; 060A10EE: the far rule from T = (dX > 192.0).
SH2_INNER(st242_kind_b_air_choice, st242::F_060A104E, 0x060A1056u, 0x060A10DEu, 0x060A10EEu)
void st242_kind_b_air_choice(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case 0x060A1056u: push_saves(c, B, 4); goto pushed;
    case 0x060A10DEu: goto near_smaller;
    case 0x060A10EEu: goto far;
    default: break;
    }
    push_saves(c, B);
pushed:
    r[10] = 4;
    r[14] = rd32(r[4] + ctl::ACTOR);
    r[13] = rd32(r[4] + ctl::OPPONENT);
    GDIVIDE(c, (uint32_t)(int32_t)rds16(r[14] + act::GAUGE_MAX), 4u, 0x060A1070u);
    if ((int32_t)rds16(r[14] + act::GAUGE) < (int32_t)r[0]) {
        wr16(r[14] + act::HELD, 0x20);
        return air_leave(c);
    }
    GABS(c, rd32(r[14] + act::X) - rd32(r[13] + act::X), 0x060A1090u);
    r[12] = r[0];
    GABS(c, rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT), 0x060A109Cu);
    r[11] = r[0];
    GABS(c, rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH), 0x060A10A8u);
    r[8] = r[0];
    r[9] = 0x600000;
    if (sx(r[12]) < 0x600000) {
        if (sx(rd32(r[14] + act::X)) > sx(rd32(r[13] + act::X))) {
            held_or(r[14], 0x80);
        } else {
        near_smaller:
            held_or(r[14], 0x40);
        }
    }
    c->t = sx(r[12]) > 0xC00000;
far:
    if (c->t) held_or(r[14], sx(rd32(r[14] + act::X)) > sx(rd32(r[13] + act::X)) ? 0x40 : 0x80);
    if (sx(r[11]) < 0x600000)
        held_or(r[14], sx(rd32(r[14] + act::HEIGHT)) > sx(rd32(r[13] + act::HEIGHT)) ? 0x20 : 0x10);
    if (sx(r[11]) > 0x800000)
        held_or(r[14], sx(rd32(r[14] + act::HEIGHT)) > sx(rd32(r[13] + act::HEIGHT)) ? 0x10 : 0x20);
    if (sx(r[8]) > 0x100000)
        held_or(r[14], sx(rd32(r[14] + act::DEPTH)) > sx(rd32(r[13] + act::DEPTH)) ? 0x8000 : 0x0800);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1174u, r[14]);
    if ((r[0] & 0xFFu) == 0) return air_leave(c);
    if (rd8(r[14] + act::ACTION) == 222) {
        if (sx(r[12]) < 0x800000) wr16(r[14] + act::PRESSED, r[10]);
        return air_leave(c);
    }
    if (sx(r[8]) >= 0x100000) return air_leave(c);
    if (sx(r[12]) < 0x600000 && sx(r[11]) < 0x800000) {
        wr16(r[14] + act::HELD, 0), wr16(r[14] + act::PRESSED, 1);
    } else {
        if (sx(r[12]) >= 0x1000000) return air_leave(c);
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A11C6u, 0x060A11CEu);
        if (r[0] != 0) return air_leave(c);
        wr16(r[14] + act::HELD, 0), wr16(r[14] + act::PRESSED, r[10]);
    }
    r[4] = r[14], r[5] = r[13];
    pop_saves(c, B);
    GJUMP(c, game::F_0606EEFE);
}
