// Kind B's motion mode 26, the volley: on the first tick of each of its animation steps 1 to 8 a row of
// kind B effect objects before the actor, fanned by rotation and stepped outward by its effective scales,
// and standing at the animation's end. The steps are those of the engine's volley
// (guest/common/stage_volley.h); the head keeps R11 to R14, PR and MACL with R13 = the spawn description
// and R14 = the actor, and step 1's fourth object is placed from R2 = W x dir and R3 = X, the point
// 0609C624 the routine runs on into. The other return points are chosen inside the routine, in the order
// of its objects.
#include "guest/common/stage_volley.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

// 0609C4F0: R4 = the actor.
SH2_ENTRY void st222_0609C4F0(sh2_ctx *c) {
    stage_volley(c, &st222_reloc, 0x0609C632u);
}
// 0609C624: R13 = the description, R14 = the actor, the frame of 0609C4F0 pushed.
SH2_ENTRY void st222_0609C624(sh2_ctx *c) {
    wr32(c->r[13] + 4, c->r[3] - 16384u * c->r[2]);
    c->r[4] = c->r[13];
    GCALL(c, st222::F_0609DD18, 0x0609C632u);
    pop_saves(c, st222::SAVES_0609C4F0);
    RTS(c);
}
