// Fighter kind A's motion mode 30, the afterimage trail: every third frame an afterimage object of the
// actor's picture where it stands, then the straight move by its velocities; at the animation's end
// falling above the floor, else standing. The rules are written once for the stages that hold them
// (guest/common/stage_fighter_trail.cpp), run here at this stage's address.
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void stage_fighter_trail(sh2_ctx *c, uint32_t at, bool last_fields);

// 0609C96C: motion mode 30 of actor R4 (R14 the actor). 0609C9FE: the afterimage's last fields, its
// spawn and the move (the frame pushed, R4 = the description record, R1 = the facing sign-extended).
SH2_INNER(st183_trail, 0x0609C96Cu, 0x0609C9FEu)
void st183_trail(sh2_ctx *c, uint32_t e) {
    stage_fighter_trail(c, 0x0609C96Cu, e == 0x0609C9FEu);
}
