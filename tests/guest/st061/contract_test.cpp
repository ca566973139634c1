// The register contract of every entry of ST061.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st061/module.h"
#include "guest/st061/st061.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"
#include "st061_rig.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_b_charged.inc"
#include "contract_setup_b_kind_c.inc"
#include "contract_setup_b_kind_c_checks.inc"
#include "contract_setup_b_kind_d.inc"
#include "contract_setup_b_pursuit.inc"
#include "contract_setup_c_kinds.inc"
#include "contract_setup_event.inc"
#include "contract_setup_kinds.inc"

const std::vector<sh2_contract> st061_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_b_charged.inc"
#include "contract_rows_b_kind_c.inc"
#include "contract_rows_b_kind_c_checks.inc"
#include "contract_rows_b_kind_d.inc"
#include "contract_rows_b_pursuit.inc"
#include "contract_rows_c_kinds.inc"
#include "contract_rows_event.inc"
#include "contract_rows_kind_ab.inc"
};

TEST(St061Contract, EveryTableEntry) {
    contract_check(&st061_module, st061_rows.data(), st061_rows.size(), st061_func_count);
}

TEST(St061Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st061_bindings}).empty());
}

}  // namespace
