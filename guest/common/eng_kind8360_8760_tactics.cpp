// The tactic routines of the computer players of types 8360 and 8760: from the distances to the nearest
// opponent, the ground and height tests and random draws they press directions and buttons, or complete
// a button sequence of the type's long-range moves directly (a slot's done flag, with +418 or +422),
// which the type's move selection then starts. Frame and outcomes: eng_kinds_b7b58_tactic_frame.h.
#include "guest/common/eng_kinds_b7b58_tactic_frame.h"
#include "guest/vs/vs.h"

using namespace cpu_tactic;

namespace {

// The reach regions every type but 8760 shares, and their facing correction's return point: on the
// ground against an airborne target, me higher than the target, both airborne with the target higher.
void reach_8360(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t TURN = img(m, 0x060BC77Cu);
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (sdx(c) < 0x200000) {
            if (sdy(c) < 0x600000) return press(c, m, toward_up(c), 1, TURN);
            if (sdy(c) < 0x800000) return press(c, m, 0, 4, TURN);
        } else if (udx(c) < 0x400000u && sdy(c) < 0x800000) {
            return press(c, m, 0, 4, TURN);
        }
        if (sdx(c) < 0x600000 && sdy(c) > 0x600000) return press(c, m, 0x20, 4, TURN);
    }
    if (me_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0x20, 1, TURN);
        if (sdx(c) < 0x600000 && sdy(c) < 0x600000) return press(c, m, 0x20, 4, TURN);
    }
    if (both_up_target_higher(c)) {
        if (sdx(c) < 0x300000 && sdy(c) < 0x500000) return press(c, m, 0, 1, TURN);
        if (sdx(c) < 0x600000 && sdy(c) < 0x600000) return press(c, m, 0, 4, TURN);
    }
    leave(c);
}

// Type 8760's reach regions: 1 within 96.0 (both ways), 4 within 192.0 across and 128.0 in height, with
// nothing held; me higher than the target only has the first.
void reach_8760(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t TURN = img(m, 0x060BE394u);
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (sdx(c) < 0x600000 && sdy(c) < 0x600000) return press(c, m, 0, 1, TURN);
        if (sdx(c) < 0xC00000 && sdy(c) < 0x800000) return press(c, m, 0, 4, TURN);
    }
    if (me_higher(c) && sdx(c) < 0x600000 && sdy(c) < 0x600000) return press(c, m, 0, 1, TURN);
    if (both_up_target_higher(c)) {
        if (sdx(c) < 0x600000 && sdy(c) < 0x600000) return press(c, m, 0, 1, TURN);
        if (sdx(c) < 0xC00000 && sdy(c) < 0x800000) return press(c, m, 0, 4, TURN);
    }
    leave(c);
}

void tactic_8360(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t TURN = img(m, 0x060BC77Cu);
    if (!start(c, m, {img(m, 0x060BC674u), img(m, 0x060BC682u), img(m, 0x060BC690u), img(m, 0x060BC69Eu)}))
        return;
    if (sdz(c) > 0x100000) return leave(c);
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return reach_8360(c, m);
    if (sdx(c) > 0x800000 && udx(c) < 0xA00000u) {
        CPU23F_DRAW(c, img(m, 0x060BC6C2u));
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, img(m, 0x060BC6D6u));
    if (c->r[0] & 1u) {
        if (sdx(c) < 0x400000) return press(c, m, 0, 1, TURN);
        if (sdx(c) < 0x600000) return hold(c, m, 4, TURN);
        if (udx(c) < 0x800000u) return hold(c, m, toward(c) | 4u, TURN);
        if (udx(c) < 0xC00000u) {
            set_flag(c, 8);
            return hold(c, m, 0, TURN);
        }
        if (udx(c) > 0x1200000u && udx(c) < 0x1600000u) return signal_turn(c, m, 9, 2, TURN);
    } else {
        if (sdx(c) < 0x400000) return press(c, m, toward_up(c), 1, TURN);
        if (sdx(c) < 0x600000) return press(c, m, toward_up(c), 4, TURN);
        if (udx(c) < 0xC00000u) return signal_turn(c, m, 9, 1, TURN);
    }
    reach_8360(c, m);
}

void tactic_8760(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t TURN = img(m, 0x060BE394u);
    if (!start(c, m, {img(m, 0x060BE128u), img(m, 0x060BE13Eu), img(m, 0x060BE14Au), img(m, 0x060BE156u)}))
        return;
    if (sdz(c) > 0x100000) return leave(c);
    set_toward(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return reach_8760(c, m);
    if (sdx(c) > 0x800000 && udx(c) < 0xA00000u) {
        CPU23F_DRAW(c, img(m, 0x060BE1BAu));
        if (CPU23F_HIT(c, 0xFu)) return aim(c);
    }
    CPU23F_DRAW(c, img(m, 0x060BE1E0u));
    if (c->r[0] & 1u) {
        if (sdx(c) < 0x280000) return press(c, m, toward(c), 4, TURN);
        if (sdx(c) < 0x600000) return press(c, m, 0, 1, TURN);
        if (udx(c) < 0x2000000u && gauge(c) > 64) {
            // The gauge special: slot 16 (facing 0) or 17 with 0x1000, on a draw whose low four bits,
            // through the absolute value, are 0.
            CPU23F_DRAW(c, img(m, 0x060BE24Eu));
            GABS(c, c->r[0] & 0xFu, img(m, 0x060BE256u));
            if (c->r[0] == 0) return signal(c, by_facing(c, 16), 0x1000);
        }
    } else {
        if (sdx(c) < 0x280000) return press(c, m, 0, 4, TURN);
        if (udx(c) < 0x400000u) return press(c, m, toward_up(c), 1, TURN);
        if (udx(c) < 0xC00000u) return press(c, m, toward(c), 4, TURN);
    }
    reach_8760(c, m);
}

}  // namespace

// 060BC662: type 8360's tactic routine (R4 = the control record). The ground bands: odd r presses 1
// within 64.0, holds 4 within 96.0 and toward | 4 within 128.0, completes slot 8 (held 0) within 192.0
// and slot 9 (changed 2) between 288.0 and 352.0; even r presses toward | 0x20 with 1 within 64.0 and
// with 4 within 96.0, and completes slot 9 (changed 1) within 192.0.
SH2_BODY(eng_060BC662, vs::F_060BC662)
void eng_060BC662(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_8360(c, m);
}

// 060BE10C: type 8760's tactic routine (R4 = the control record). The ground bands: odd r presses
// toward with 4 within 40.0, 1 within 96.0, and within 512.0 with a gauge above 64 may try the gauge
// special; even r presses 4 within 40.0, toward | 0x20 with 1 within 64.0 and toward with 4 within 192.0.
SH2_BODY(eng_060BE10C, vs::F_060BE10C)
void eng_060BE10C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_8760(c, m);
}
