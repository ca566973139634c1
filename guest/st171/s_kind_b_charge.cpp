// Kind B's motion mode 33, the charge and ring burst of action 223: at animation frame 2 the charge
// (points spent, the charge +156 grown by the stat byte +268, a spark on even ticks, sound 46 on the
// first), ended by a pressed 0x1005 button after the second tick or by negative points; at frames 2 and
// 3 a ball scaled by the charge; on the first tick of frame 4 sound 24 and sixteen ring objects on a
// circle the charge widens. The rules are written once for the stages that hold them
// (guest/common/stage_fighter_charge.cpp), run here at this stage's address.
#include "guest/common/stage_fighter_charge.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A0148: motion mode 33 of actor R4. 060A075C: in the ring's second copy of the object's code, past
// its speeds cleared (R0 = 187, R1 = the actor's charge field, R11 = the object, R13 = 256, the locals
// in place): on to the loop's end and the return.
SH2_INNER(st171_kind_b_charge, 0x060A0148u, 0x060A075Cu)
void st171_kind_b_charge(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A075Cu) return stage_fighter_charge(c, 0x060A0148u, CHARGE_FACING);
    stage_fighter_charge(c, 0x060A0148u, CHARGE_HEAD);
}
