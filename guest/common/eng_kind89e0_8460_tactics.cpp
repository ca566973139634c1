// The tactic routines of the computer players of types 89E0 and 8460: from the distances to the nearest
// opponent, the ground and height tests, the gauge and random rolls they press directions and buttons,
// or complete a button sequence of the type's special moves directly (a slot's done flag, mostly with a
// button bit in the changed word +422), which the type's move selection then starts. A roll draws its
// number only once the rule's distance and gauge conditions hold. Frame and outcomes:
// eng_kinds_b7b58_tactic_frame.h.
#include "guest/common/eng_kinds_b7b58_tactic_frame.h"
#include "guest/vs/vs.h"

using namespace cpu_tactic;

namespace {

// ---- Type 89E0

// The return point of every facing correction of the routine.
uint32_t turn_89e0(const sh2_reloc *m) {
    return img(m, 0x060BA99Au);
}

void reach_89e0(sh2_ctx *c, const sh2_reloc *m) {
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (sdx(c) < 0x600000 && sdy(c) < 0x800000) return signal_turn(c, m, 8, 0x1000, turn_89e0(m));
    }
    if (me_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0x20, 1, turn_89e0(m));
        if (sdx(c) < 0x600000 && sdy(c) < 0x600000) return press(c, m, 0x20, 4, turn_89e0(m));
    }
    if (both_up_target_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0, 1, turn_89e0(m));
        if (sdx(c) < 0x600000 && sdy(c) < 0x600000) return press(c, m, 0, 4, turn_89e0(m));
    }
    leave(c);
}

void tactic_89e0(sh2_ctx *c, const sh2_reloc *m) {
    if (!start(c, m, {img(m, 0x060BA6C2u), img(m, 0x060BA6DAu), img(m, 0x060BA6ECu), img(m, 0x060BA6FEu)}))
        return;
    // In action 220 one chance in four of slot 8, before the depth test.
    if (rd8(c->r[14] + act::ACTION) == 220) {
        CPU23F_DRAW(c, img(m, 0x060BA714u));
        if (CPU23F_HIT(c, 3u)) return signal_turn(c, m, 8, 0x1000, turn_89e0(m));
    }
    // On another depth line only slot 9, one chance in sixteen.
    if (sdz(c) > 0x100000) {
        CPU23F_DRAW(c, img(m, 0x060BA74Au));
        if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 9, 0x1000, turn_89e0(m));
        return leave(c);
    }
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return reach_89e0(c, m);
    if (sdx(c) > 0x800000 && udx(c) < 0xA00000u) {
        CPU23F_DRAW(c, img(m, 0x060BA79Au));
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, img(m, 0x060BA7AEu));
    if (c->r[0] & 1u) {
        if (sdx(c) < 0x400000) return press(c, m, 0, 4, turn_89e0(m));
        if (udx(c) < 0x800000u) return press_only(c, toward(c), 4);
        if (udx(c) < 0xC00000u) {
            CPU23F_DRAW(c, img(m, 0x060BA808u));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 10), 4);
        }
    } else {
        if (sdx(c) > 0x400000) {
            CPU23F_DRAW(c, img(m, 0x060BA830u));
            if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 9, 0x1000, turn_89e0(m));
        }
        if (sdx(c) < 0x600000) {
            CPU23F_DRAW(c, img(m, 0x060BA854u));
            if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 8, 0x1000, turn_89e0(m));
            return press(c, m, 0x20, 4, turn_89e0(m));
        }
        if (sdx(c) < 0x800000) {
            CPU23F_DRAW(c, img(m, 0x060BA88Cu));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 10), 1);
        }
    }
    reach_89e0(c, m);
}

// ---- Type 8460

void reach_8460(sh2_ctx *c, const sh2_reloc *m) {
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (sdx(c) < 0x200000 && sdy(c) < 0x600000) return press(c, m, 0, 4, img(m, 0x060C0918u));
        if (sdx(c) < 0x400000 && sdy(c) < 0x600000) return signal(c, by_facing(c, 8), 1);
        if (udx(c) < 0x600000u && sdy(c) > 0x600000) return signal(c, by_facing(c, 8), 4);
    }
    if (me_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0, 1, img(m, 0x060C09D2u));
        if (udx(c) < 0x500000u && sdy(c) < 0x600000) return press(c, m, 0x20, 4, img(m, 0x060C09FCu));
    }
    if (both_up_target_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0, 1, img(m, 0x060C0A64u));
        if (udx(c) < 0x500000u && sdy(c) < 0x600000) return press(c, m, 0, 4, img(m, 0x060C0AA2u));
    }
    leave(c);
}

void tactic_8460(sh2_ctx *c, const sh2_reloc *m) {
    if (!start(c, m, {img(m, 0x060C05FEu), img(m, 0x060C0616u), img(m, 0x060C0628u), img(m, 0x060C063Au)}))
        return;
    // The long-range special, at any depth distance: slot 18 with 0x1000.
    if (sdx(c) > 0x1800000 && gauge(c) > 0x40) {
        CPU23F_DRAW(c, img(m, 0x060C0672u));
        if (CPU23F_HIT(c, 0xFu)) return signal_turn(c, m, 18, 0x1000, img(m, 0x060C0690u));
    }
    if (sdz(c) > 0x100000) return leave(c);
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return reach_8460(c, m);
    if (sdx(c) > 0x800000 && udx(c) < 0xA00000u) {
        CPU23F_DRAW(c, img(m, 0x060C06EAu));
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, img(m, 0x060C071Au));
    if (c->r[0] & 1u) {
        if (sdx(c) < 0x300000) {
            CPU23F_DRAW(c, img(m, 0x060C07DAu));
            if (CPU23F_HIT(c, 0xFu)) return flag_only(c, by_facing(c, 14));
        }
        if (sdx(c) < 0x800000) {
            CPU23F_DRAW(c, img(m, 0x060C07FEu));
            if (CPU23F_HIT(c, 0x1Fu)) return flag_only(c, by_facing(c, 12));
        }
        if (sdx(c) < 0x200000) return press(c, m, toward(c), 4, img(m, 0x060C0836u));
        if (udx(c) < 0x300000u) return press(c, m, 0, 1, img(m, 0x060C084Au));
        if (udx(c) < 0x400000u) return press(c, m, toward(c), 1, img(m, 0x060C085Eu));
        if (udx(c) < 0x500000u) return press(c, m, toward(c), 4, img(m, 0x060C0872u));
        if (udx(c) < 0x800000u) {
            CPU23F_DRAW(c, img(m, 0x060C087Au));
            if (CPU23F_HIT(c, 0x1Fu)) return signal(c, 18, 1);
        }
        if (sdx(c) < 0x1000000) {
            CPU23F_DRAW(c, img(m, 0x060C0892u));
            if (CPU23F_HIT(c, 0x1Fu)) return signal(c, 18, 4);
        }
        if (sdx(c) < 0x2000000 && gauge(c) > 0x40) {
            CPU23F_DRAW(c, img(m, 0x060C08B2u));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 20), 0x1000);
        }
    } else {
        if (sdx(c) < 0x300000) {
            CPU23F_DRAW(c, img(m, 0x060C072Eu));
            if (CPU23F_HIT(c, 0xFu)) return signal(c, by_facing(c, 16), 4);
        }
        if (sdx(c) < 0x200000) return press(c, m, 0, 4, img(m, 0x060C0762u));
        if (sdx(c) < 0x300000) return press(c, m, toward_up(c), 1, img(m, 0x060C0776u));
        if (udx(c) < 0x500000u) return press(c, m, 0x20, 4, img(m, 0x060C078Cu));
        if (udx(c) < 0x800000u) return signal(c, by_facing(c, 10), 1);
        if (udx(c) < 0xA00000u) return press(c, m, toward_up(c), 4, img(m, 0x060C07C6u));
    }
    reach_8460(c, m);
}

}  // namespace

// 060BA6A4: type 89E0's tactic routine (R4 = the control record). In action 220 it may complete slot 8
// first; on another depth line it only ever completes slot 9. On the ground: odd r presses 4 within
// 64.0, toward with 4 (uncorrected) within 128.0 and may complete slot 10|11 within 192.0; even r may
// complete slot 9 beyond 64.0 or slot 8 within 96.0, presses 0x20 with 4 within 96.0 and may complete
// slot 10|11 within 128.0.
SH2_BODY(eng_060BA6A4, vs::F_060BA6A4)
void eng_060BA6A4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_89e0(c, m);
}

// 060C05E0: type 8460's tactic routine (R4 = the control record). Beyond 384.0 with a gauge above 64 it
// may complete slot 18 at any depth; on the ground odd r may complete slots 14|15 or 12|13 (the flag
// alone) before its presses and then slots 18 and 20|21 further out; even r may complete slot 16|17
// within 48.0, presses within 80.0 and 160.0 and completes slot 10|11 within 128.0.
SH2_BODY(eng_060C05E0, vs::F_060C05E0)
void eng_060C05E0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_8460(c, m);
}
