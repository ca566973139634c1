// The register contract of every entry of ST031.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st031/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_control.inc"
#include "contract_setup_hook.inc"
#include "contract_setup_kind_e.inc"
#include "contract_setup_kinds.inc"

const std::vector<sh2_contract> st031_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_control.inc"
#include "contract_rows_hook.inc"
#include "contract_rows_kind_e.inc"
#include "contract_rows_kinds.inc"
};

TEST(St031Contract, EveryTableEntry) {
    contract_check(&st031_module, st031_rows.data(), st031_rows.size(), st031_func_count);
}

TEST(St031Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st031_bindings}).empty());
}

}  // namespace
