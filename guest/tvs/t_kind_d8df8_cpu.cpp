// Fighter kind D8DF8 played by the computer: the move decision and the close-range routine are
// VS.BIN's kind 8C20 tactic and steering 0x3D8 higher, run with TVS.BIN's frame: R14..R8 and PR kept
// (the decision also two longs, the toward bit and the depth distance), and the 1-in-32 and 1-in-16
// draws passed through the kernel's absolute value. The controller task itself is held in bodies.inc.
#include "guest/common/eng_kind8c20_cpu.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

const k8c20::frame DECISION = {tvs::SAVES_06098AB0, 2, true};
const k8c20::frame CLOSE_RANGE = {tvs::SAVES_06098AB0, 0, true};

}  // namespace

SH2_ENTRY void tvs_06098AB0(sh2_ctx *c) {
    eng_8c20_tactic(c, &tvs_reloc, DECISION);
}
SH2_ENTRY void tvs_06098F96(sh2_ctx *c) {
    eng_8c20_steering(c, &tvs_reloc, CLOSE_RANGE);
}
