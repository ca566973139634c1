// The register contract of every entry of ST071.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st071/module.h"
#include "guest/game/game.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_fighter.inc"
#include "contract_setup_flow.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kinds_bc.inc"
#include "contract_setup_tasks.inc"
#include "contract_setup_walkers.inc"

const std::vector<sh2_contract> st071_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_fighter.inc"
#include "contract_rows_flow.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kinds_bc.inc"
#include "contract_rows_tasks.inc"
#include "contract_rows_walkers.inc"
};

TEST(St071Contract, EveryTableEntry) {
    contract_check(&st071_module, st071_rows.data(), st071_rows.size(), st071_func_count);
}

TEST(St071Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st071_bindings}).empty());
}

}  // namespace
