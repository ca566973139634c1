// The entries of kinds 060C481C and 060C6878 that do not come from a held body as they stand: kind
// 060C481C's choice of moves (its draws pass their masked value through the kernel's absolute value, and
// its height regions test the signed distance first and the unsigned bound after it), kind 060C6878's
// check of bit 0 (the same code as the first kind's basic-movement check) and its check of bit 3 (the air
// attacks, PR alone saved, the object handed on in R4 as it came).
#include "guest/common/eng_kinds_b7b58_tactic_frame.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"

using namespace cpu_tactic;

// 060C5BBE: kind 060C6878's check of bit 0, the basic movement from the held pad word.
SH2_SAME(0x060C5BBE, tvs_06081706)

namespace {

const sh2_reloc *const M = &tvs_reloc;

// The return point of every turn check of the choice of moves.
constexpr uint32_t TURN = 0x060C4800u;

// A draw whose masked value passes through the absolute value: false when the routine has ended (a
// callee came back elsewhere), else *hit tells whether the result is 0.
bool roll_abs(sh2_ctx *c, uint32_t mask, uint32_t ret, bool *hit) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[4] = c->r[0] & mask;
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 6u);
    *hit = c->r[0] == 0;
    return true;
}

// Slot 12's flag with nothing held: no +420 or +422 write and no turn check.
void pick(sh2_ctx *c) {
    set_flag(c, 12);
    wr16(c->r[14] + act::HELD, 0);
    leave(c);
}

// Both in the air with E higher: within 48.0 a draw picks slot 12 or presses 0/1 (80.0 high), 0/4 up to
// 96.0 high; from 48.0 to 96.0 across 0/4 up to 96.0 high.
void region_c(sh2_ctx *c) {
    bool hit;
    if (!both_up_target_higher(c)) return leave(c);
    if (sdx(c) < 0x300000) {
        if (sdy(c) < 0x500000) {
            if (!roll_abs(c, 0xFu, 0x060C4A94u, &hit)) return;
            if (hit) return pick(c);
            return press(c, M, 0, 1, TURN);
        }
        if (sdy(c) < 0x600000) return press(c, M, 0, 4, TURN);
        return leave(c);
    }
    if (udx(c) < 0x600000u && sdy(c) < 0x600000) return press(c, M, 0, 4, TURN);
    leave(c);
}

// The far test of region B: slot 4 with 1 within 128.0 both ways, with 4 beyond 128.0 both ways.
void region_b_far(sh2_ctx *c) {
    bool hit;
    if (sdx(c) < 0x800000 && sdy(c) < 0x800000) {
        if (!roll_abs(c, 0xFu, 0x060C4A24u, &hit)) return;
        if (hit) return signal(c, 4, 1);
    }
    if (sdx(c) > 0x800000 && sdy(c) > 0x800000) {
        if (!roll_abs(c, 0xFu, 0x060C4A4Cu, &hit)) return;
        if (hit) return signal(c, 4, 4);
    }
    region_c(c);
}

// O higher than E: the presses with 0x20 held, else the far test.
void region_b(sh2_ctx *c) {
    bool hit;
    if (!me_higher(c)) return region_c(c);
    if (sdx(c) < 0x300000) {
        if (sdy(c) < 0x500000) {
            if (!roll_abs(c, 0xFu, 0x060C49B8u, &hit)) return;
            if (hit) return pick(c);
            return press(c, M, 0x20, 1, TURN);
        }
        if (sdy(c) < 0x600000) return press(c, M, 0x20, 4, TURN);
        return region_b_far(c);
    }
    if (udx(c) < 0x600000u && sdy(c) < 0x600000) return press(c, M, 0x20, 4, TURN);
    region_b_far(c);
}

// The height checks: region A (O on the ground, E in the air), then B, then C.
void heights(sh2_ctx *c) {
    bool hit;
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (sdx(c) < 0x200000 && gauge(c) > 0x40) {
            if (!roll_abs(c, 0xFu, 0x060C493Cu, &hit)) return;
            if (hit) return signal_turn(c, M, 10, 0x1000, TURN);
        }
        if (sdx(c) < 0x400000 && sdy(c) < 0x600000) return signal_turn(c, M, 8, 1, TURN);
        if (sdx(c) < 0x800000 && sdy(c) < 0x800000) return signal_turn(c, M, 10, 4, TURN);
    }
    region_b(c);
}

void odd(sh2_ctx *c) {
    bool hit;
    if (sdx(c) < 0x380000) return press(c, M, toward(c), 4, TURN);
    if (udx(c) < 0x400000u) return press(c, M, 0, 1, TURN);
    if (udx(c) < 0x500000u) return press(c, M, toward(c), 1, TURN);
    if (udx(c) < 0x600000u) return press(c, M, toward(c), 4, TURN);
    if (sdx(c) < 0x800000) return press(c, M, 0, 4, TURN);
    if (udx(c) < 0x1800000u) {
        if (!roll_abs(c, 0xFu, 0x060C443Au, &hit)) return;
        if (hit) return signal(c, by_facing(c, 14), 4);
    }
    if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
        if (!roll_abs(c, 0xFu, 0x060C4478u, &hit)) return;
        if (hit) return signal(c, by_facing(c, 16), 0x1000);
    }
    heights(c);
}

void even(sh2_ctx *c) {
    bool hit;
    if (sdx(c) < 0x380000) return signal(c, by_facing(c, 20), 4);
    if (udx(c) < 0x400000u) return press(c, M, 0x20, 1, TURN);
    if (udx(c) < 0x600000u) return press(c, M, 0x20, 4, TURN);
    if (sdx(c) < 0x800000) {
        if (!roll_abs(c, 0xFu, 0x060C452Cu, &hit)) return;
        if (hit) return signal_turn(c, M, 10, 1, TURN);
        return press(c, M, toward_up(c), 4, TURN);
    }
    if (sdx(c) < 0x1000000) {
        if (!roll_abs(c, 0xFu, 0x060C4566u, &hit)) return;
        if (hit) return signal(c, by_facing(c, 14), 1);
    }
    if (sdx(c) < 0x1800000 && gauge(c) > 0x40) {
        if (!roll_abs(c, 0xFu, 0x060C45A0u, &hit)) return;
        if (hit) return signal_turn(c, M, 8, 0x1000, TURN);
    }
    if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
        if (!roll_abs(c, 0xFu, 0x060C45D0u, &hit)) return;
        if (hit) return signal_turn(c, M, 10, 0x1000, TURN);
    }
    heights(c);
}

}  // namespace

// 060C4220: kind 060C481C's choice of moves (R4 = the controller record, its nearest opponent set). On
// another depth line it only tries slots 14|15 (within 128.0, gauge above 16) and 18|19 (within 256.0,
// gauge above 128); on one line with both on the ground a direct draw may jump toward E between 128.0 and
// 160.0, then the parity of a draw picks the odd column (presses within 128.0, slots 14|15 and 16|17
// further out) or the even one (slot 20|21 within 56.0, presses, slots 10, 14|15, 8 and 10 further out);
// the height regions add slots 10, 8, 12 and 4.
SH2_ENTRY void tvs_060C4220(sh2_ctx *c) {
    bool hit;
    if (!start(c, M, {0x060C423Au, 0x060C4256u, 0x060C4264u, 0x060C4272u})) return;
    if (sdz(c) > 0x100000) {
        if (sdx(c) < 0x800000 && gauge(c) > 0x10) {
            if (!roll_abs(c, 0xFu, 0x060C428Au, &hit)) return;
            if (hit) return signal(c, by_facing(c, 14), 0x1000);
        }
        if (sdx(c) >= 0x1000000 || gauge(c) <= 0x80) return leave(c);
        if (!roll_abs(c, 0xFu, 0x060C42B4u, &hit)) return;
        if (hit) return signal(c, by_facing(c, 18), 0x1000);
        return leave(c);
    }
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return heights(c);
    if (sdx(c) > 0x800000 && sdx(c) < 0xA00000) {
        CPU23F_DRAW(c, 0x060C4376u);
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, 0x060C439Cu);
    if (c->r[0] & 1u) return odd(c);
    even(c);
}

// 060C5E50: kind 060C6878's check of bit 3, the air attacks (R4 = the object, PR alone saved): a new press
// 0x0001 starts 178 whatever is held; else 0x0004 starts 177 with 0x0020 held, 176 without. R0 = 1 when
// one started, 0 otherwise.
SH2_ENTRY void tvs_060C5E50(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060C5E50);
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED), down = rd16(c->r[4] + act::HELD) & 0x20u;
    if (pressed & 0x01u) {
        c->r[3] = tvs::F_0606C5D0;
    } else if (pressed & 0x04u) {
        c->r[3] = down ? tvs::F_0606C5AE : tvs::F_0606C58C;
    } else {
        c->r[0] = 0;
        pop_saves(c, tvs::SAVES_060C5E50);
        RTS(c);
        return;
    }
    GCALL(c, c->r[3], 0x060C5E8Eu);
    c->r[0] = 1;
    pop_saves(c, tvs::SAVES_060C5E50);
    RTS(c);
}
