// The register contract of every entry of ST082.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st082/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

const std::vector<sh2_contract> st082_rows = {};

TEST(St082Contract, EveryTableEntry) {
    contract_check(&st082_module, st082_rows.data(), st082_rows.size(), st082_func_count);
}

TEST(St082Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st082_bindings}).empty());
}

}  // namespace
