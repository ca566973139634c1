// ST182.BIN: this stage's code at the same addresses but for two routines: the stage entry, whose
// overlay data lies 156 bytes higher, and the frame hook's head, which waits for the fourth wave. Declared
// by this folder (CMake VARIANT), so its table is this stage's rows with these two in place.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

void st152_stage_entry(sh2_ctx *c, uint32_t shift);
void st152_060994C4(sh2_ctx *c);

namespace {

constexpr uint32_t DATA_SHIFT = 0x9C;  // ST182.BIN's data: 156 bytes above this stage's
constexpr uint32_t CLEAR_WAVE = 4;     // the wave counter's value from which the hook counts the actors

}  // namespace

// 06098000: the stage entry over ST182.BIN's data (R4 = where the resources go, R5 = the colour base).
SH2_ENTRY void st182_06098000(sh2_ctx *c) {
    st152_stage_entry(c, DATA_SHIFT);
}

// 060994A8: the frame hook, R4 = the system task's record: PR and the record pushed, nothing once the
// record's done byte is set or while the wave counter is below 4; else on to the count at 060994C4.
SH2_ENTRY void st182_060994A8(sh2_ctx *c) {
    push_saves(c, st152::SAVES_060994A8);
    if (rds8(c->r[4] + st152::HOOK_DONE) == 0) {
        c->r[1] = CLEAR_WAVE;
        if ((int32_t)rds8(k0::STORY_WAVES) >= (int32_t)c->r[1]) {
            st152_060994C4(c);
            return;
        }
    }
    // The record's word is dropped, not popped: R4 stays the record.
    const uint32_t r4 = c->r[4];
    pop_saves(c, st152::SAVES_060994A8);
    c->r[4] = r4;
    RTS(c);
}
