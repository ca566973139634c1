// The second stage kind's action starters: ST071.BIN's kind B's, held 0x70C higher.
#include <gtest/gtest.h>

#include "guest/st111/module.h"
#include "stage/kind_b_starter_cases.h"

namespace {

TEST(St111KindBStarters, Heads) {
    kind_b_starter_cases::heads(&st111_module, 0x70C);
}
TEST(St111KindBStarters, Tails) {
    kind_b_starter_cases::tails(&st111_module, 0x70C);
}

}  // namespace
