// Entries of the kinds of 060B8F68 and 060B9B64 that hold, at their own addresses, the code of another
// kind's routine: the four motion-mode handlers of kind 8F68 (the leaves of kinds 6018 and 71E0: the step
// in x on their frames, then standing or crouching) and the ground-movement chooser of kind 9B64 (the
// guard form of the basic movement). Each is tail jumps only, with no return point of its own, so each
// runs the shared body under TVS.BIN's map.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060B5E8C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060B5F00(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060B5F36(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060B5F98(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060AC690(sh2_ctx *, const sh2_reloc *, uint32_t);

// 060B9138: kind 8F68's mode 26 (action 32), kind 6018's: the step on frames 4 to 7, standing at the end.
SH2_ENTRY void tvs_060B9138(sh2_ctx *c) {
    eng_060B5E8C(c, &tvs_reloc, eng::F_060B5E8C);
}

// 060B9176: kind 8F68's mode 27 (actions 168 and 171), kind 6018's: the step on frame 1, crouching at the
// end.
SH2_ENTRY void tvs_060B9176(sh2_ctx *c) {
    eng_060B5F00(c, &tvs_reloc, eng::F_060B5F00);
}

// 060B91AC: kind 8F68's mode 28 (action 169), kind 71E0's: stance 0, from frame 4 stance 1 and the brake,
// the step on every call, crouching at the end.
SH2_ENTRY void tvs_060B91AC(sh2_ctx *c) {
    eng_060B5F36(c, &tvs_reloc, eng::F_060B70B0);
}

// 060B9240: kind 8F68's mode 29 (action 216), kind 6018's: the step on frames 1 and 2, standing at the end.
SH2_ENTRY void tvs_060B9240(sh2_ctx *c) {
    eng_060B5F98(c, &tvs_reloc, eng::F_060B5F98);
}

// 060BA418: kind 9B64's ground-movement chooser: the depth-line change, the guard (42 with up, 44 with
// down, else 40), the jump, the turns, crouch, stand-up, walk and stop.
SH2_ENTRY void tvs_060BA418(sh2_ctx *c) {
    eng_060AC690(c, &tvs_reloc, eng::F_060AC690);
}
