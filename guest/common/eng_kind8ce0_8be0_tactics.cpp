// The tactic routines of the computer players of types 8CE0 and 8BE0: from the distances to the nearest
// opponent, the ground and height tests, the gauge and random rolls they press directions and buttons,
// or complete a button sequence of the type's special moves directly (a slot's done flag, mostly with a
// button bit in the changed word +422). Type 8CE0's routine has type 8460's structure with other slots;
// type 8BE0's has its own bands, a branch for another depth line and extra rules in its reach regions.
// A roll draws its number only once the rule's distance and gauge conditions hold. Frame and outcomes:
// eng_kinds_b7b58_tactic_frame.h.
#include "guest/common/eng_kinds_b7b58_tactic_frame.h"
#include "guest/vs/vs.h"

using namespace cpu_tactic;

namespace {

// ---- Type 8CE0

// The return point of every facing correction of the routine.
uint32_t turn_8ce0(const sh2_reloc *m) {
    return img(m, 0x060C2C24u);
}

void reach_8ce0(sh2_ctx *c, const sh2_reloc *m) {
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (sdx(c) < 0x200000 && sdy(c) < 0x600000) return press(c, m, 0, 4, turn_8ce0(m));
        if (udx(c) < 0x400000u && sdy(c) < 0x600000) return signal_turn(c, m, 8, 1, turn_8ce0(m));
        if (udx(c) < 0x600000u && sdy(c) > 0x600000) return signal_turn(c, m, 8, 4, turn_8ce0(m));
    }
    if (me_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0, 1, turn_8ce0(m));
        if (udx(c) < 0x500000u && sdy(c) < 0x600000) return press(c, m, 0x20, 4, turn_8ce0(m));
    }
    if (both_up_target_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0, 1, turn_8ce0(m));
        if (udx(c) < 0x500000u && sdy(c) < 0x600000) return press(c, m, 0, 4, turn_8ce0(m));
    }
    leave(c);
}

void tactic_8ce0(sh2_ctx *c, const sh2_reloc *m) {
    if (!start(c, m, {img(m, 0x060C2990u), img(m, 0x060C29A0u), img(m, 0x060C29AEu), img(m, 0x060C29BCu)}))
        return;
    // The long-range special, at any depth distance and without the facing correction.
    if (sdx(c) > 0x1800000 && gauge(c) > 0x40) {
        CPU23F_DRAW(c, img(m, 0x060C29CEu));
        if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 12), 0x1000);
    }
    if (sdz(c) > 0x100000) return leave(c);
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return reach_8ce0(c, m);
    if (sdx(c) > 0x800000 && udx(c) < 0xA00000u) {
        CPU23F_DRAW(c, img(m, 0x060C2A24u));
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, img(m, 0x060C2A34u));
    if (c->r[0] & 1u) {
        if (sdx(c) < 0x300000) {
            CPU23F_DRAW(c, img(m, 0x060C2A48u));
            if (CPU23F_HIT(c, 0xFu)) {
                // Held toward the facing itself (0x80 for facing 0), slot 10, no correction.
                wr16(c->r[14] + act::HELD, rd8(c->r[14] + act::FACING) == 0 ? 0x80u : 0x40u);
                return flag_only(c, 10);
            }
        }
        if (sdx(c) < 0x800000) {
            CPU23F_DRAW(c, img(m, 0x060C2A6Au));
            if (CPU23F_HIT(c, 0x1Fu)) return flag_turn(c, m, 10, turn_8ce0(m));
        }
        if (sdx(c) < 0x200000) return press(c, m, toward(c), 4, turn_8ce0(m));
        if (udx(c) < 0x300000u) return press(c, m, 0, 1, turn_8ce0(m));
        if (udx(c) < 0x400000u) return press(c, m, toward(c), 1, turn_8ce0(m));
        if (udx(c) < 0x500000u) return press(c, m, toward(c), 4, turn_8ce0(m));
        if (udx(c) < 0x800000u) {
            CPU23F_DRAW(c, img(m, 0x060C2AC4u));
            if (CPU23F_HIT(c, 0x1Fu)) return signal(c, 9, 1);
        }
        if (sdx(c) < 0x1000000) {
            CPU23F_DRAW(c, img(m, 0x060C2AE4u));
            if (CPU23F_HIT(c, 0x1Fu)) return signal(c, 9, 4);
        }
        if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
            CPU23F_DRAW(c, img(m, 0x060C2B06u));
            if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 8, 0x1000, turn_8ce0(m));
        }
    } else {
        if (sdx(c) < 0x300000) {
            CPU23F_DRAW(c, img(m, 0x060C2B28u));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 12), 4);
        }
        if (sdx(c) < 0x200000) return press(c, m, 0, 4, turn_8ce0(m));
        if (sdx(c) < 0x300000) return press(c, m, toward_up(c), 1, turn_8ce0(m));
        if (udx(c) < 0x500000u) return press(c, m, 0x20, 4, turn_8ce0(m));
        if (udx(c) < 0x800000u) return signal(c, by_facing(c, 12), 1);
        if (udx(c) < 0xA00000u) return press(c, m, toward_up(c), 4, turn_8ce0(m));
    }
    reach_8ce0(c, m);
}

// ---- Type 8BE0

// The return point of every facing correction of the routine.
uint32_t turn_8be0(const sh2_reloc *m) {
    return img(m, 0x060C4428u);
}

// Slot 12 with nothing held: no +420 or +422 write and no correction.
void slot12_release(sh2_ctx *c) {
    set_flag(c, 12);
    wr16(c->r[14] + act::HELD, 0);
    leave(c);
}

void reach_8be0(sh2_ctx *c, const sh2_reloc *m) {
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (sdx(c) < 0x200000 && gauge(c) > 0x40) {
            CPU23F_DRAW(c, img(m, 0x060C4564u));
            if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 10, 0x1000, turn_8be0(m));
        }
        if (sdx(c) < 0x400000 && sdy(c) < 0x600000) return signal_turn(c, m, 8, 1, turn_8be0(m));
        if (sdx(c) < 0x800000 && sdy(c) < 0x800000) return signal_turn(c, m, 10, 4, turn_8be0(m));
    }
    if (me_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) {
            CPU23F_DRAW(c, img(m, 0x060C45E0u));
            if (CPU23F_HIT(c, 0xFu)) return slot12_release(c);
            return press(c, m, 0x20, 1, turn_8be0(m));
        }
        if (udx(c) < 0x600000u && sdy(c) < 0x600000) return press(c, m, 0x20, 4, turn_8be0(m));
        if (sdx(c) < 0x800000 && sdy(c) < 0x800000) {
            CPU23F_DRAW(c, img(m, 0x060C464Cu));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, 4, 1);
        }
        if (sdx(c) > 0x800000 && sdy(c) > 0x800000) {
            CPU23F_DRAW(c, img(m, 0x060C4674u));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, 4, 4);
        }
    }
    if (both_up_target_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) {
            CPU23F_DRAW(c, img(m, 0x060C46BCu));
            if (CPU23F_HIT(c, 0xFu)) return slot12_release(c);
            return press(c, m, 0, 1, turn_8be0(m));
        }
        if (udx(c) < 0x600000u && sdy(c) < 0x600000) return press(c, m, 0, 4, turn_8be0(m));
    }
    leave(c);
}

void tactic_8be0(sh2_ctx *c, const sh2_reloc *m) {
    if (!start(c, m, {img(m, 0x060C3E62u), img(m, 0x060C3E7Eu), img(m, 0x060C3E8Cu), img(m, 0x060C3E9Au)}))
        return;
    // On another depth line only the long-range specials: slot 14|15 within 128.0 with a gauge above
    // 16, slot 18|19 within 256.0 with a gauge above 128.
    if (sdz(c) > 0x100000) {
        if (sdx(c) < 0x800000 && gauge(c) > 0x10) {
            CPU23F_DRAW(c, img(m, 0x060C3EB2u));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 14), 0x1000);
        }
        if (sdx(c) < 0x1000000 && gauge(c) > 0x80) {
            CPU23F_DRAW(c, img(m, 0x060C3EDCu));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 18), 0x1000);
        }
        return leave(c);
    }
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return reach_8be0(c, m);
    if (sdx(c) > 0x800000 && sdx(c) < 0xA00000) {
        CPU23F_DRAW(c, img(m, 0x060C3F9Eu));
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, img(m, 0x060C3FC4u));
    if (c->r[0] & 1u) {
        if (sdx(c) < 0x380000) return press(c, m, toward(c), 4, turn_8be0(m));
        if (udx(c) < 0x400000u) return press(c, m, 0, 1, turn_8be0(m));
        if (udx(c) < 0x500000u) return press(c, m, toward(c), 1, turn_8be0(m));
        if (udx(c) < 0x600000u) return press(c, m, toward(c), 4, turn_8be0(m));
        if (sdx(c) < 0x800000) return press(c, m, 0, 4, turn_8be0(m));
        if (udx(c) < 0x1800000u) {
            CPU23F_DRAW(c, img(m, 0x060C4062u));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 14), 4);
        }
        if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
            CPU23F_DRAW(c, img(m, 0x060C40A0u));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 16), 0x1000);
        }
    } else {
        if (sdx(c) < 0x380000) return signal(c, by_facing(c, 20), 4);
        if (udx(c) < 0x400000u) return press(c, m, 0x20, 1, turn_8be0(m));
        if (udx(c) < 0x600000u) return press(c, m, 0x20, 4, turn_8be0(m));
        if (sdx(c) < 0x800000) {
            CPU23F_DRAW(c, img(m, 0x060C4154u));
            if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 10, 1, turn_8be0(m));
            return press(c, m, toward_up(c), 4, turn_8be0(m));
        }
        if (sdx(c) < 0x1000000) {
            CPU23F_DRAW(c, img(m, 0x060C418Eu));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 14), 1);
        }
        if (sdx(c) < 0x1800000 && gauge(c) > 0x40) {
            CPU23F_DRAW(c, img(m, 0x060C41C8u));
            if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 8, 0x1000, turn_8be0(m));
        }
        if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
            CPU23F_DRAW(c, img(m, 0x060C41F8u));
            if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 10, 0x1000, turn_8be0(m));
        }
    }
    reach_8be0(c, m);
}

}  // namespace

// 060C2978: type 8CE0's tactic routine (R4 = the control record): type 8460's structure with slots 12|13
// (the long-range special, uncorrected), 10, 9 and 8 in the odd column and 12|13 in the even one, and
// slot 8 whatever the facing in its first reach region.
SH2_BODY(eng_060C2978, vs::F_060C2978)
void eng_060C2978(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_8ce0(c, m);
}

// 060C3E48: type 8BE0's tactic routine (R4 = the control record). On another depth line it only tries
// its long-range specials; on the ground odd r presses within 128.0 and may complete slots 14|15 and
// 16|17 beyond; even r completes slot 20|21 within 56.0, presses within 128.0 and may complete slots
// 10, 14|15 and 8 further out; its reach regions add slots 10, 8, 12 and 4.
SH2_BODY(eng_060C3E48, vs::F_060C3E48)
void eng_060C3E48(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_8be0(c, m);
}
