// Fighter kind A's motion mode 33: at animation frame 2 the charge (points spent, the charge +156
// grown by the stat byte +268, a particle on even ticks, sound 46 on the first), ended by a pressed
// 0x1005 button after the second tick or by negative points; at frames 2 and 3 a glow scaled by the
// charge; on the first tick of frame 4 sound 24 and sixteen ring objects on a circle the charge widens.
// The rules are written once for the stages that hold them (guest/common/stage_fighter_charge.cpp), run
// here at this stage's address.
#include "guest/common/stage_fighter_charge.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609CDEC: motion mode 33 of actor R4. 0609D088: the glow, R0 = the animation frame (2 or 3), the
// frame pushed, R13 = 256. The rest lie in the ring's copies of the object's code: 0609D1E8 the radius
// factor (copy 1, R1 = the charge's upper halfword, R3 = the division), 0609D24C the depth's store
// (copy 1, R0 = the offset, R2 = the actor's depth field), 0609D2FA the third clear (copy 2, R3 = it,
// R4 = the object), 0609D4C8 X onward (copy 3, R4 = the factor, R2 = the facing, R3 = 0x1C00),
// 0609D5C0 the stat copy's call (copy 3, R3 = it, R5 = the object), 0609D718 the last speed cleared
// (copy 4, R0 = its offset).
SH2_INNER(st183_kind_a_charge, st183::F_0609CDEC, 0x0609D088u, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu,
          0x0609D4C8u, 0x0609D5C0u, 0x0609D718u)
void st183_kind_a_charge(sh2_ctx *c, uint32_t e) {
    constexpr uint32_t at = st183::F_0609CDEC;
    switch (e) {
    case 0x0609D088u: return stage_fighter_charge(c, at, CHARGE_GLOW);
    case 0x0609D1E8u: return stage_fighter_charge(c, at, CHARGE_RADIUS);
    case 0x0609D24Cu: return stage_fighter_charge(c, at, CHARGE_DEPTH);
    case 0x0609D2FAu: return stage_fighter_charge(c, at, CHARGE_CLEAR3);
    case 0x0609D4C8u: return stage_fighter_charge(c, at, CHARGE_PLACE);
    case 0x0609D5C0u: return stage_fighter_charge(c, at, CHARGE_STATS);
    case 0x0609D718u: return stage_fighter_charge(c, at, CHARGE_LAST_SPEED);
    default: return stage_fighter_charge(c, at, CHARGE_HEAD);
    }
}
