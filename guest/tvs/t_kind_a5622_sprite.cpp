// Fighter A's effect sprite task: VS.BIN's display child 0x3D8 lower, held in bodies.inc. 060A5FE6 is the
// handler's plain exit (MACL, PR, R12, R13 and R14 popped, the same code as kind 9B480's paired bursts'
// common exit); 060A615A the visible case's tail, which pops R14 and goes on to the draw routine in R3.
// TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A5FE6, vs_0609CE54)
SH2_SAME(0x060A615A, vs_0609A572)
