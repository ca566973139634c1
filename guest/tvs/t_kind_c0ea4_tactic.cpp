// The choice of moves of kind 060C0EA4's computer player (R4 = the controller record): from the distances
// to the nearest opponent, the ground and height tests, the gauge and random draws it presses directions
// and buttons or completes a button sequence of the kind's special moves directly (a slot's done flag,
// mostly with a button bit in the changed word +422). Most draws pass their masked value through the
// kernel's absolute value before the test; the height regions test the signed distance first and the
// unsigned bound after it, so a distance of 0x80000000 takes the region's last test. The frame, the
// outcomes and the facing correction are the computer players' shared ones (eng_kinds_b7b58_tactic_frame.h),
// taken to TVS.BIN's addresses by its map.
#include "guest/common/eng_kinds_b7b58_tactic_frame.h"
#include "guest/tvs/module.h"

using namespace cpu_tactic;

namespace {

const sh2_reloc *const M = &tvs_reloc;

// A draw whose masked value passes through the absolute value: false when the routine has ended (a
// callee came back elsewhere), else *hit tells whether the result is 0.
bool roll_abs(sh2_ctx *c, uint32_t mask, uint32_t ret, bool *hit) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[4] = c->r[0] & mask;
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 6u);
    *hit = c->r[0] == 0;
    return true;
}

// The height regions: A (O on the ground, E in the air), then B (O above E), then C (both in the air, E
// higher); each region that finds nothing goes on in the next.
void region_b(sh2_ctx *c);
void region_c(sh2_ctx *c);

void region_a_last(sh2_ctx *c) {
    if (sdy(c) > 0x600000) return signal(c, by_facing(c, 8), 4);
    region_b(c);
}
// O on the ground, E in the air.
void region_a(sh2_ctx *c) {
    if (sdx(c) < 0x200000 && sdy(c) < 0x600000) return press(c, M, 0, 4, 0x060C0CF0u);
    if (sdx(c) < 0x400000) {
        if (sdy(c) < 0x600000) return signal(c, by_facing(c, 8), 1);
        return region_a_last(c);
    }
    if (udx(c) >= 0x600000u) return region_b(c);
    region_a_last(c);
}
// The height split: O above E gives region B's tests, else region C's.
void region_b(sh2_ctx *c) {
    if (!me_higher(c)) return region_c(c);
    if (sdx(c) < 0x300000) {
        if (sdy(c) < 0x500000) return press(c, M, 0, 1, 0x060C0DAAu);
    } else if (udx(c) >= 0x500000u) {
        return region_c(c);
    }
    if (sdy(c) >= 0x600000) return region_c(c);
    press(c, M, 0x20, 4, 0x060C0DD4u);
}
// Both in the air with E higher.
void region_c(sh2_ctx *c) {
    if (!both_up_target_higher(c)) return leave(c);
    if (sdx(c) < 0x300000) {
        if (sdy(c) < 0x500000) return press(c, M, 0, 1, 0x060C0E3Cu);
    } else if (udx(c) >= 0x500000u) {
        return leave(c);
    }
    if (sdy(c) >= 0x600000) return leave(c);
    press(c, M, 0, 4, 0x060C0E7Au);
}
void heights(sh2_ctx *c) {
    if (grounded(c->r[14]) && airborne(c->r[13])) return region_a(c);
    region_b(c);
}

void odd(sh2_ctx *c) {
    bool hit;
    if (sdx(c) < 0x300000) {
        if (!roll_abs(c, 0xFu, 0x060C0BB2u, &hit)) return;
        if (hit) return flag_only(c, by_facing(c, 14));
    }
    if (sdx(c) < 0x800000) {
        if (!roll_abs(c, 0x1Fu, 0x060C0BD6u, &hit)) return;
        if (hit) return flag_only(c, by_facing(c, 12));
        if (sdx(c) < 0x200000) return press(c, M, toward(c), 4, 0x060C0C0Eu);
        if (udx(c) < 0x300000u) return press(c, M, 0, 1, 0x060C0C22u);
        if (udx(c) < 0x400000u) return press(c, M, toward(c), 1, 0x060C0C36u);
        if (udx(c) < 0x500000u) return press(c, M, toward(c), 4, 0x060C0C4Au);
        if (udx(c) < 0x800000u) {
            if (!roll_abs(c, 0x1Fu, 0x060C0C52u, &hit)) return;
            if (hit) return signal(c, 18, 1);
        }
    }
    if (sdx(c) < 0x1000000) {
        if (!roll_abs(c, 0x1Fu, 0x060C0C6Au, &hit)) return;
        if (hit) return signal(c, 18, 4);
    }
    if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
        if (!roll_abs(c, 0xFu, 0x060C0C8Au, &hit)) return;
        if (hit) return signal(c, by_facing(c, 20), 0x1000);
    }
    heights(c);
}

void even(sh2_ctx *c) {
    bool hit;
    if (sdx(c) < 0x300000) {
        if (!roll_abs(c, 0xFu, 0x060C0B06u, &hit)) return;
        if (hit) return signal(c, by_facing(c, 16), 4);
        if (sdx(c) < 0x200000) return press(c, M, 0, 4, 0x060C0B3Au);
        if (udx(c) < 0x300000u) return press(c, M, toward_up(c), 1, 0x060C0B4Eu);
    }
    if (udx(c) < 0x500000u) return press(c, M, 0x20, 4, 0x060C0B64u);
    if (udx(c) < 0x800000u) return signal(c, by_facing(c, 10), 1);
    if (udx(c) < 0xA00000u) return press(c, M, toward_up(c), 4, 0x060C0B9Eu);
    heights(c);
}

}  // namespace

// 060C09B8: kind 060C0EA4's choice of moves (R4 = the controller record, its nearest opponent set). Beyond
// 384.0 with a gauge above 64 it may complete slot 18 at any depth; on one depth line and both on the
// ground an odd draw may complete slots 14|15 or 12|13 (the flag alone) before its presses and slot 18 or
// 20|21 further out, an even one slot 16|17 within 48.0 or 10|11 within 128.0 between its presses.
SH2_ENTRY void tvs_060C09B8(sh2_ctx *c) {
    bool hit;
    if (!start(c, M, {0x060C09D6u, 0x060C09EEu, 0x060C0A00u, 0x060C0A12u})) return;
    if (sdx(c) > 0x1800000 && gauge(c) > 0x40) {
        if (!roll_abs(c, 0xFu, 0x060C0A4Au, &hit)) return;
        if (hit) return signal_turn(c, M, 18, 0x1000, 0x060C0A68u);
    }
    if (sdz(c) > 0x100000) return leave(c);
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return heights(c);
    if (sdx(c) > 0x800000 && udx(c) < 0xA00000u) {
        CPU23F_DRAW(c, 0x060C0AC2u);
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, 0x060C0AF2u);
    if (c->r[0] & 1u) return odd(c);
    even(c);
}
