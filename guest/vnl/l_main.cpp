// The developer logo: the shared logo screen with this module's constants. 06060000 is the shared entry
// stub (R14, R13 pushed), 06060004 the main routine, 060601BC the logo task.
#include "guest/vnl/vnl.h"
#include "guest/common/logo.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)

namespace {

const logo_consts LOGO = {
    .handler = vnl::F_060601BC,
    .state = vnl::STATE,
    .level = vnl::LEVEL,
    .back_colour = 0x6318,
    .pattern = vnl::PATTERN,
    .pattern_longwords = 1280,
    .colours = vnl::COLOURS,
    .colour_count = 16,
    .descriptor = vnl::DESCRIPTOR,
    .object_word2 = 1,
    .set_bit20 = false,
    .hold_ends_only_fast = false,
};

}  // namespace

// 06060004: entered with R14 and R13 pushed. R0 = 0, 1 (START held during the hold) or -1 (reset).
SH2_ENTRY void vnl_06060004(sh2_ctx *c) {
    logo_main(c, &LOGO);
}
// The logo task, R4 = its run.
SH2_ENTRY void vnl_060601BC(sh2_ctx *c) {
    logo_task(c, &LOGO);
}
