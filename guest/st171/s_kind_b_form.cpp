// Kind B's motion mode 26, the transformation flash of action 64: arcs around the rising actor on the
// first animation frames, on the first tick of frame 3 sound 38, the colour offsets ramped toward white
// and a flash object at the actor's floor; at the animation's end the ramp back, sub-task 44 in place of
// the actor's own, and the actor and its companion set up again as kinds 72 and 73. The rules are
// written once for the stages that hold them (guest/common/stage_form_change.cpp), run here 0x335C past
// the lead stage's copy.
#include "guest/common/stage_form_change.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t SHIFT = 0x0609F7ECu - 0x0609C490u;
}  // namespace

// 0609F7EC: motion mode 26 of actor R4. 0609FAB8: the flash object's scale, facing, +174 and +180, then
// the exit (R0 = 164, R12 = 0, R13 = the flash object, R14 = the actor).
SH2_ENTRY void st171_0609F7EC(sh2_ctx *c) {
    stage_form_change(c, STAGE_FORM_72, SHIFT, FORM_HEAD);
}
SH2_ENTRY void st171_0609FAB8(sh2_ctx *c) {
    stage_form_change(c, STAGE_FORM_72, SHIFT, FORM_CHILD_SCALE);
}
