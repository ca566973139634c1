// Kind A's computer decisions: ST092.BIN's kind A's, held 0xB68 lower (the shared cases).
#include <gtest/gtest.h>

#include "guest/st162/module.h"
#include "stage/kind_a_decide_cases.h"

namespace {

TEST(St162KindADecide, Decisions) {
    kind_a_decide_cases::decisions(&st162_module, 0u - 0xB68u);
}

}  // namespace
