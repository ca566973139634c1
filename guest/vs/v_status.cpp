// The fighter status display: the task step, the bars and the counters are shared bodies
// (guest/common/eng_status_panel.cpp, eng_status_numbers.cpp); VS.BIN's label box leaves the label
// part's top right corner at the box's right end, so it runs the shared value box with that variant.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void eng_value_box(sh2_ctx *, const sh2_reloc *, bool, const sh2_saves &);

// 0606518C: the label box of status task R4, right end R5, y R6.
SH2_ENTRY void vs_0606518C(sh2_ctx *c) {
    eng_value_box(c, &vs_reloc, true, vs::SAVES_0606518C);
}
