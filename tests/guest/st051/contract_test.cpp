// The register contract of every entry of ST051.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/module.h"
#include "guest/st051/st051.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_stage.inc"
#include "contract_setup_event_kind394c.inc"
#include "contract_setup_dash_kind.inc"
#include "contract_setup_control.inc"
#include "contract_setup_special_fighter_starts.inc"
#include "contract_setup_kind_a_moves.inc"
#include "contract_setup_kind_a_steps.inc"
#include "contract_setup_special_steps.inc"

const std::vector<sh2_contract> st051_rows = {
#include "contract_rows_stage.inc"
#include "contract_rows_event_kind394c.inc"
#include "contract_rows_dash_kind.inc"
#include "contract_rows_control.inc"
#include "contract_rows_special_fighter_starts.inc"
#include "contract_rows_kind_a_moves.inc"
#include "contract_rows_kind_a_steps.inc"
#include "contract_rows_special_steps.inc"
};

TEST(St051Contract, EveryTableEntry) {
    contract_check(&st051_module, st051_rows.data(), st051_rows.size(), st051_func_count);
}

TEST(St051Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st051_bindings}).empty());
}

}  // namespace
