// The register contract of every entry of KESP_CHK.BIN's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

// The screen's frame loop ends after the frame in which the reset combination is pressed.
void reset_pressed(guest_fixture &f) {
    f.stub_ret(k0::F_06007FF4, 1);
}

// Inside a screen's per-frame step: the rectangle under the saves, R14 = the step word, R13 = the
// result so far, R12 = the text lines.
void in_frame(guest_fixture &f) {
    f.c.r[15] -= 8;
    f.c.r[14] = kesp_chk::SCREEN_STEP;
    f.c.r[13] = 0;
    f.c.r[12] = kesp_chk::TEXT_LINES;
}
// Back from a fade start: R0 = the fade's block (not complete).
void after_fade_start(guest_fixture &f) {
    in_frame(f);
    f.c.r[0] = GT_SCRATCH;
}

const sh2_contract kesp_chk_rows[] = {
#include "contract_rows.inc"
};

TEST(KespChkContract, EveryTableEntry) {
    contract_check(&kesp_chk_module, kesp_chk_rows, std::size(kesp_chk_rows), kesp_chk_func_count);
}

}  // namespace
