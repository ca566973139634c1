// Character D's action setters by their rows (the shared cases at the model's addresses).
#include <gtest/gtest.h>

#include "guest/st231/module.h"
#include "stage/char_d_setters_cases.h"

namespace {

const stage_held_at ST231_CHAR_D{&st231_module, 0};

TEST(St231CharDSetters, ByTheirRows) {
    stage_char_d_setters_cases::by_their_rows(ST231_CHAR_D);
}

}  // namespace
