// The register contract of every entry of ST242.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_fighter_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr sh2_saves eng_saves_06082E24{14, 13, 12, 11};  // the four words the removal's last jump pops

#include "contract_setup.inc"

const std::vector<sh2_contract> st242_rows = {
#include "contract_rows.inc"
};

TEST(St242Contract, EveryTableEntry) {
    contract_check(&st242_module, st242_rows.data(), st242_rows.size(), st242_func_count);
}

TEST(St242Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st242_bindings}).empty());
}

}  // namespace
