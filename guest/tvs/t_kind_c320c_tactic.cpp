// The choice of moves of kind 060C320C's computer player (R4 = the controller record): from the distances
// to the nearest opponent, the ground and height tests, the gauge and random draws it presses directions
// and buttons or completes a button sequence of the kind's special moves directly (a slot's done flag,
// mostly with a button bit in the changed word +422). The draws of its distance rules pass their masked
// value through the kernel's absolute value before the test (the aim and the odd/even draw do not); the
// height regions test the signed distance first and the unsigned bound after it, so a distance of
// 0x80000000 takes the region's last test. The frame, the outcomes and the facing correction are the
// computer players' shared ones (eng_kinds_b7b58_tactic_frame.h), taken to TVS.BIN's addresses by its map.
#include "guest/common/eng_kinds_b7b58_tactic_frame.h"
#include "guest/tvs/module.h"

using namespace cpu_tactic;

namespace {

const sh2_reloc *const M = &tvs_reloc;

constexpr uint32_t TURN = 0x060C2FFCu;  // the return point of every facing correction

// A draw whose masked value passes through the absolute value: false when the routine has ended (a
// callee came back elsewhere), else *hit tells whether the result is 0.
bool roll_abs(sh2_ctx *c, uint32_t mask, uint32_t ret, bool *hit) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[4] = c->r[0] & mask;
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 6u);
    *hit = c->r[0] == 0;
    return true;
}

// Slot 12 for facing 0, slot 13 otherwise, with the changed word q; no facing correction.
void flag_338(sh2_ctx *c, uint32_t q) {
    signal(c, by_facing(c, 12), q);
}

// The height regions: A (O on the ground, E in the air), then B (O above E), then C (both in the air, E
// higher); each region that finds nothing goes on in the next.
void region_b(sh2_ctx *c);
void region_c(sh2_ctx *c);

void region_a_last(sh2_ctx *c) {
    if (sdy(c) > 0x600000) return signal_turn(c, M, 8, 4, TURN);
    region_b(c);
}
void region_a(sh2_ctx *c) {
    if (sdx(c) < 0x200000) {
        if (sdy(c) < 0x600000) return press(c, M, 0, 4, TURN);
        return region_a_last(c);
    }
    if (udx(c) < 0x400000u) {
        if (sdy(c) < 0x600000) return signal_turn(c, M, 8, 1, TURN);
        return region_a_last(c);
    }
    if (udx(c) >= 0x600000u) return region_b(c);
    region_a_last(c);
}
void region_b(sh2_ctx *c) {
    if (!me_higher(c)) return region_c(c);
    if (sdx(c) < 0x300000) {
        if (sdy(c) < 0x500000) return press(c, M, 0, 1, TURN);
    } else if (udx(c) >= 0x500000u) {
        return region_c(c);
    }
    if (sdy(c) >= 0x600000) return region_c(c);
    press(c, M, 0x20, 4, TURN);
}
void region_c(sh2_ctx *c) {
    if (!both_up_target_higher(c)) return leave(c);
    if (sdx(c) < 0x300000) {
        if (sdy(c) < 0x500000) return press(c, M, 0, 1, TURN);
    } else if (udx(c) >= 0x500000u) {
        return leave(c);
    }
    if (sdy(c) >= 0x600000) return leave(c);
    press(c, M, 0, 4, TURN);
}
void heights(sh2_ctx *c) {
    if (grounded(c->r[14]) && airborne(c->r[13])) return region_a(c);
    region_b(c);
}

void odd(sh2_ctx *c) {
    bool hit;
    if (sdx(c) < 0x300000) {
        if (!roll_abs(c, 0xFu, 0x060C2E20u, &hit)) return;
        if (hit) {
            // Held toward the facing itself (0x80 for facing 0), slot 10, no correction.
            wr16(c->r[14] + act::HELD, rd8(c->r[14] + act::FACING) == 0 ? 0x80u : 0x40u);
            return flag_only(c, 10);
        }
    }
    if (sdx(c) < 0x800000) {
        if (!roll_abs(c, 0x1Fu, 0x060C2E42u, &hit)) return;
        if (hit) return flag_turn(c, M, 10, TURN);
        if (sdx(c) < 0x200000) return press(c, M, toward(c), 4, TURN);
        if (udx(c) < 0x300000u) return press(c, M, 0, 1, TURN);
        if (udx(c) < 0x400000u) return press(c, M, toward(c), 1, TURN);
        if (udx(c) < 0x500000u) return press(c, M, toward(c), 4, TURN);
        if (udx(c) < 0x800000u) {
            if (!roll_abs(c, 0x1Fu, 0x060C2E9Cu, &hit)) return;
            if (hit) return signal(c, 9, 1);
        }
    }
    if (sdx(c) < 0x1000000) {
        if (!roll_abs(c, 0x1Fu, 0x060C2EBCu, &hit)) return;
        if (hit) return signal(c, 9, 4);
    }
    if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
        if (!roll_abs(c, 0xFu, 0x060C2EDEu, &hit)) return;
        if (hit) return signal_turn(c, M, 8, 0x1000, TURN);
    }
    heights(c);
}

void even(sh2_ctx *c) {
    bool hit;
    if (sdx(c) < 0x300000) {
        if (!roll_abs(c, 0xFu, 0x060C2F00u, &hit)) return;
        if (hit) return flag_338(c, 4);
        if (sdx(c) < 0x200000) return press(c, M, 0, 4, TURN);
        return press(c, M, toward_up(c), 1, TURN);
    }
    if (udx(c) < 0x500000u) return press(c, M, 0x20, 4, TURN);
    if (udx(c) < 0x800000u) return flag_338(c, 1);
    if (udx(c) < 0xA00000u) return press(c, M, toward_up(c), 4, TURN);
    heights(c);
}

}  // namespace

// 060C2D50: kind 060C320C's choice of moves (R4 = the controller record, its nearest opponent set). Beyond
// 384.0 with a gauge above 64 it may complete slot 12|13 at any depth; on one depth line and both on the
// ground an odd draw may send slot 10 toward the facing or with the correction, then presses, slot 9 and
// slot 8 further out; an even one slot 12|13 within 48.0 or 128.0 between its presses.
SH2_ENTRY void tvs_060C2D50(sh2_ctx *c) {
    bool hit;
    if (!start(c, M, {0x060C2D68u, 0x060C2D78u, 0x060C2D86u, 0x060C2D94u})) return;
    if (sdx(c) > 0x1800000 && gauge(c) > 0x40) {
        if (!roll_abs(c, 0xFu, 0x060C2DA6u, &hit)) return;
        if (hit) return flag_338(c, 0x1000);
    }
    if (sdz(c) > 0x100000) return leave(c);
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return heights(c);
    if (sdx(c) > 0x800000 && udx(c) < 0xA00000u) {
        CPU23F_DRAW(c, 0x060C2DFCu);
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, 0x060C2E0Cu);
    if (c->r[0] & 1u) return odd(c);
    even(c);
}
