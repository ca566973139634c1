// Kind B's motion mode 28, the charged special move: in step 4 the charge grows by the rate of the stat
// byte +268 while scatter objects are spawned before the actor and a charge object at its hand, step 5
// releases it (three line effects a frame, the release object kept at the hand, the camera's tip of the
// reach, the countdown), and the animation's end stands the actor. The steps are those of the engine's
// charge-and-release (guest/common/stage_charge_release.h); this routine sets R9 = 0x100 and R10 = the
// line effect's routine with R11 = 0x1840, R12 = 0 and R13 = the spawn description, and keeps them
// through every part, and its three continuations are entered inside the head's frame (R14 to R8, PR,
// MACL, then the charge rate) with those registers and R14 = the actor. The return points are chosen
// inside the routine, in the order of its parts.
#include "guest/common/stage_charge_release.h"
#include "guest/st222/module.h"
#include "runtime/sh2_unit.h"

// 0609CB88: R4 = the actor.
SH2_ENTRY void st222_0609CB88(sh2_ctx *c) {
    stage_charge_release(c, &st222_reloc, CHARGE_HEAD);
}
// 0609CCB0: inside step 4's scatter object, the second half of its record: taken from the three zero
// longs +16, +20, +24 on (its position and the three draws are the first half), then the spawn, the
// point spent, the charge grown, the end test and the charge object.
SH2_ENTRY void st222_0609CCB0(sh2_ctx *c) {
    stage_charge_release(c, &st222_reloc, CHARGE_SPARK_REST);
}
// 0609CDD6: the charge object of steps 4 and 5, from the step's test (read from +87), then step 5's part.
SH2_ENTRY void st222_0609CDD6(sh2_ctx *c) {
    stage_charge_release(c, &st222_reloc, CHARGE_GLOW);
}
// 0609CE74: step 5's part: the lines, the release object, its place and the camera's tip, the countdown.
SH2_ENTRY void st222_0609CE74(sh2_ctx *c) {
    stage_charge_release(c, &st222_reloc, CHARGE_RELEASE);
}
