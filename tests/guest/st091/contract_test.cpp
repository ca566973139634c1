// The register contract of every entry of ST091.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/module.h"
#include "guest/st091/st091.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_act.inc"
#include "contract_setup_hook.inc"
#include "contract_setup_script.inc"
#include "contract_setup_fighter1.inc"
#include "contract_setup_fighter1_modes.inc"
#include "contract_setup_fighter2.inc"
#include "contract_setup_control.inc"
#include "contract_setup_rider.inc"
#include "contract_setup_phased_rider.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_rider_reaction.inc"

const std::vector<sh2_contract> st091_rows = {
#include "contract_rows_act.inc"
#include "contract_rows_hook.inc"
#include "contract_rows_script.inc"
#include "contract_rows_fighter1.inc"
#include "contract_rows_fighter1_modes.inc"
#include "contract_rows_fighter2.inc"
#include "contract_rows_control.inc"
#include "contract_rows_rider.inc"
#include "contract_rows_phased_rider.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_rider_reaction.inc"
};

TEST(St091Contract, EveryTableEntry) {
    contract_check(&st091_module, st091_rows.data(), st091_rows.size(), st091_func_count);
}

TEST(St091Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st091_bindings}).empty());
}

}  // namespace
