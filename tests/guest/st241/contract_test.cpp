// The register contract of every entry of ST241.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup.inc"

const std::vector<sh2_contract> st241_rows = {
#include "contract_rows.inc"
};

TEST(St241Contract, EveryTableEntry) {
    contract_check(&st241_module, st241_rows.data(), st241_rows.size(), st241_func_count);
}

TEST(St241Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st241_bindings}).empty());
}

}  // namespace
