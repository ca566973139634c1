// The publisher logo: the shared logo screen with this module's constants. 06060000 is the shared entry
// stub (R14, R13 pushed), 06060004 the main routine, 060601C4 the logo task.
#include "guest/mova/mova.h"
#include "guest/common/logo.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)

namespace {

const logo_consts LOGO = {
    .handler = mova::F_060601C4,
    .state = mova::STATE,
    .level = mova::LEVEL,
    .back_colour = 0x0000,
    .pattern = mova::PATTERN,
    .pattern_longwords = 4480,
    .colours = mova::COLOURS,
    .colour_count = 256,
    .descriptor = mova::DESCRIPTOR,
    .object_word2 = 0,
    .set_bit20 = true,
    .hold_ends_only_fast = true,
};

}  // namespace

// 06060004: entered with R14 and R13 pushed. R0 = 0, 1 (START held during the hold) or -1 (reset).
SH2_ENTRY void mova_06060004(sh2_ctx *c) {
    logo_main(c, &LOGO);
}
// The logo task, R4 = its run.
SH2_ENTRY void mova_060601C4(sh2_ctx *c) {
    logo_task(c, &LOGO);
}
