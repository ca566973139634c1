// The stage's frame hook: ST231.BIN's, held at the same address with the colour sets 0x2C lower; the
// shared cases with this module's sets.
#include <gtest/gtest.h>

#include "guest/st261/module.h"
#include "guest/st261/st261.h"
#include "stage/frame_hook_cases.h"

namespace {

const stage_frame_hook K{&st261_module, st261::FLICKER_A1, st261::FLICKER_A2, st261::FLICKER_B1,
                         st261::FLICKER_B2};

TEST(St261Hook, ColoursThenTheEndOnce) {
    stage_frame_hook_cases::colours_then_the_end_once(K);
}
TEST(St261Hook, InnerEntries) {
    stage_frame_hook_cases::inner_entries(K);
}

}  // namespace
