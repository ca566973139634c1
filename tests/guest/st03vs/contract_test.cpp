// The register contract of every entry of ST03VS.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st03vs/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_events.inc"
#include "contract_setup_kind6.inc"
#include "contract_setup_stage_shared.inc"
#include "contract_setup_types_a.inc"
#include "contract_setup_types_b.inc"
#include "contract_setup_types_c.inc"

const std::vector<sh2_contract> st03vs_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_events.inc"
#include "contract_rows_kind6.inc"
#include "contract_rows_stage_shared.inc"
#include "contract_rows_types_a.inc"
#include "contract_rows_types_b.inc"
#include "contract_rows_types_c.inc"
};

TEST(St03vsContract, EveryTableEntry) {
    contract_check(&st03vs_module, st03vs_rows.data(), st03vs_rows.size(), st03vs_func_count);
}

TEST(St03vsContract, Bindings) {
    EXPECT_TRUE(binding_faults({st03vs_bindings}).empty());
}

}  // namespace
