// The fourth kind's mode 41 in VS.BIN: the radial burst on the shared routine, the stat byte +268
// read unsigned and the sine in the upper stack word.
#include "guest/common/eng_radial_burst.h"
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

namespace {
const eng_burst_kind BURST_060896BE{false, 4, 0x060896BEu};
}  // namespace

// 060896BE: motion mode 41 of a fourth-kind fighter R4.
SH2_ENTRY void vs_060896BE(sh2_ctx *c) {
    eng_radial_burst(c, &vs_reloc, BURST_060896BE);
}
