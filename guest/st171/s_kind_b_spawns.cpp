// Kind B's motion mode 32, the beams of action 222: on the first tick of animation frame 1 a beam behind
// the actor (sound 32) and an aura kept at the actor's +196, on the first tick of frame 4 a second beam
// ahead of it; the beams grow by the stat byte +268 x 16. At the animation's end action 9 when the points
// went negative, else standing. The rules are written once for the stages that hold them
// (guest/common/stage_fighter_spawns.cpp), run here at this stage's address.
#include "guest/common/stage_fighter_spawns.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609FE4A: motion mode 32 of actor R4. 0609FED0: the spawn tests (R8 = 176, R9 the record count
// routine, R10 = 320 set, R0 = 84). 0609FF02: the first beam's first clear (R13 = the beam, R3 = the
// clear). 060A0104: the second beam's last fields and the tail call that copies the stats (R13 = R5 =
// the beam, R4 = the actor).
SH2_INNER(st171_kind_b_spawns, 0x0609FE4Au, 0x0609FED0u, 0x0609FF02u, 0x060A0104u)
void st171_kind_b_spawns(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609FED0u: return stage_fighter_spawns(c, 0x0609FE4Au, SPAWNS_TESTS);
    case 0x0609FF02u: return stage_fighter_spawns(c, 0x0609FE4Au, SPAWNS_FIRST_CLEARS);
    case 0x060A0104u: return stage_fighter_spawns(c, 0x0609FE4Au, SPAWNS_LAST_FIELDS);
    default: return stage_fighter_spawns(c, 0x0609FE4Au, SPAWNS_HEAD);
    }
}
