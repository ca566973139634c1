// Entries of the kinds of 060B8F68 and 060B9B64 that hold, at their own addresses, the code of another
// kind's routine: the four motion-mode handlers of kind 8F68 are the leaves of kinds 6018 and 71E0 (the
// step in x on their frames, then standing or crouching: tail jumps only, loaded from their own
// constants), and the ground-movement chooser of kind 9B64 is the guard form of the basic movement,
// which runs the shared body under TVS.BIN's map.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060AC690(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_SAME(0x060B9138, tvs_060B6264)  // mode 26 (action 32): the step on frames 4 to 7, standing
SH2_SAME(0x060B9176, tvs_060B62D8)  // mode 27 (actions 168, 171): the step on frame 1, crouching
SH2_SAME(0x060B91AC, tvs_060B7488)  // mode 28 (action 169): stance, the brake from frame 4, crouching
SH2_SAME(0x060B9240, tvs_060B6370)  // mode 29 (action 216): the step on frames 1 and 2, standing

// 060BA418: kind 9B64's ground-movement chooser: the depth-line change, the guard (42 with up, 44 with
// down, else 40), the jump, the turns, crouch, stand-up, walk and stop.
SH2_ENTRY void tvs_060BA418(sh2_ctx *c) {
    eng_060AC690(c, &tvs_reloc, eng::F_060AC690);
}
