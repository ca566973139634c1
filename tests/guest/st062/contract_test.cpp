// The register contract of every entry of ST062.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_event.inc"
#include "contract_setup_fighter_shifter.inc"

const std::vector<sh2_contract> st062_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_event.inc"
#include "contract_rows_fighter_shifter.inc"
};

TEST(St062Contract, EveryTableEntry) {
    contract_check(&st062_module, st062_rows.data(), st062_rows.size(), st062_func_count);
}

TEST(St062Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st062_bindings}).empty());
}

}  // namespace
