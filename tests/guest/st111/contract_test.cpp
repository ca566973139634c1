// The register contract of every entry of ST111.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "harness/guest_contract.h"
#include "st111_rig.h"

namespace {

#include "contract_setup_actor.inc"

const std::vector<sh2_contract> st111_rows = {
#include "contract_rows_actor.inc"
};

TEST(St111Contract, EveryTableEntry) {
    contract_check(&st111_module, st111_rows.data(), st111_rows.size(), st111_func_count);
}

TEST(St111Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st111_bindings}).empty());
}

}  // namespace
