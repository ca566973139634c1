// The register contract of every entry of ST281.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup.inc"

const std::vector<sh2_contract> st281_rows = {
#include "contract_rows.inc"
};

TEST(St281Contract, EveryTableEntry) {
    contract_check(&st281_module, st281_rows.data(), st281_rows.size(), st281_func_count);
}

TEST(St281Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st281_bindings}).empty());
}

}  // namespace
