// The entries of kinds 8778 and 87B8 that do not come from a held body as they stand: kind 8778's mode
// 41 (the radial burst with the stat byte read unsigned, as VS.BIN's copy runs it), kind 87B8's mode 26
// (the hover that runs on into its take-off itself, as in VS.BIN's copy, which has no entry at the
// take-off), and the exits and checks that are the same code as rows of this or VS.BIN's table.
#include "guest/common/eng.h"
#include "guest/common/eng_radial_burst.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_hover_own_take_off(sh2_ctx *, const sh2_reloc *, uint32_t);

// 06089322: the shared exit piece of kind 8778's mode 38 (R14 popped, return).
SH2_SAME(0x06089322, vs_06092A9C)
// 06089D72: kind 8778's check of bit 0, the basic moves: the same code as the first kind's 06084372 (tail
// jumps to the setters only, no return point).
SH2_SAME(0x06089D72, tvs_06084372)
// 0608A170: the common exit of kind 8778's ground attacks (R0 = 1, the local dropped, the saves popped).
SH2_SAME(0x0608A170, vs_06089D50)
// 0608B23A: kind 87B8's check of bit 0, the basic moves of the first kind's copy without the guard rule.
SH2_SAME(0x0608B23A, tvs_06081706)

namespace {
const eng_burst_kind BURST_06089A96{false, 4, eng::F_060896BE};
}  // namespace

// 06089A96: motion mode 41 of a kind-8778 fighter R4.
SH2_ENTRY void tvs_06089A96(sh2_ctx *c) {
    eng_radial_burst(c, &tvs_reloc, BURST_06089A96);
}

// 0608AEAE: motion mode 26 of a kind-87B8 fighter R4, the count-down and the take-off.
SH2_ENTRY void tvs_0608AEAE(sh2_ctx *c) {
    eng_hover_own_take_off(c, &tvs_reloc, eng::F_0608AAD6);
}
