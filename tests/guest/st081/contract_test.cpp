// The register contract of every entry of ST081.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st021/st021.h"
#include "guest/st081/module.h"
#include "guest/game/game.h"
#include "guest/common/records.h"
#include "guest/common/stage_fighter_decide.h"
#include "guest/common/stage_kind_control.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "harness/guest_fixture.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_control.inc"
#include "contract_setup_events.inc"
#include "contract_setup_fighter_a.inc"
#include "contract_setup_fighter_b.inc"
#include "contract_setup_script.inc"

const std::vector<sh2_contract> st081_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_control.inc"
#include "contract_rows_entry.inc"
#include "contract_rows_events.inc"
#include "contract_rows_fighter_a.inc"
#include "contract_rows_fighter_b.inc"
#include "contract_rows_script.inc"
};

TEST(St081Contract, EveryTableEntry) {
    contract_check(&st081_module, st081_rows.data(), st081_rows.size(), st081_func_count);
}

TEST(St081Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st081_bindings}).empty());
}

}  // namespace
