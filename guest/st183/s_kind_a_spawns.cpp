// Fighter kind A's motion mode 32: on the first tick of animation frame 1 a placed object behind the
// actor (sound 32) and a linked object kept at the actor's +196, on the first tick of frame 4 a placed
// object ahead of it; the placed ones grow by the stat byte +268 x 16. At the animation's end action 9
// when the points went negative, else standing. The rules are written once for the stages that hold
// them (guest/common/stage_fighter_spawns.cpp), run here at this stage's address.
#include "guest/common/stage_fighter_spawns.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609CAEE: motion mode 32 of actor R4. 0609CCB0: the frame-4 test, the frame pushed and the registers
// set. 0609CDD6: the common exit (the longword, MACL, PR, R8 to R14 popped).
SH2_INNER(st183_kind_a_spawns, 0x0609CAEEu, 0x0609CCB0u, 0x0609CDD6u)
void st183_kind_a_spawns(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609CCB0u: return stage_fighter_spawns(c, 0x0609CAEEu, SPAWNS_FRAME4);
    case 0x0609CDD6u: return stage_fighter_spawns(c, 0x0609CAEEu, SPAWNS_EXIT);
    default: return stage_fighter_spawns(c, 0x0609CAEEu, SPAWNS_HEAD);
    }
}
