// The fighter kind's action setters: ST231.BIN's character D's, held 0x3AC4 higher (the shared cases).
#include <gtest/gtest.h>

#include "guest/st281/module.h"
#include "stage/char_d_setters_cases.h"

namespace {

const stage_held_at FIGHTER{&st281_module, 0x3AC4u};

TEST(St281FighterSetters, ByTheirRows) {
    stage_char_d_setters_cases::by_their_rows(FIGHTER);
}

}  // namespace
