// The register contract of every entry of ST05VS.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_base.inc"
#include "contract_setup_stage.inc"
#include "contract_setup_script.inc"
#include "contract_setup_kinds_pq.inc"
#include "contract_setup_special_fighter_starts.inc"
#include "contract_setup_special.inc"
#include "contract_setup_kinds_a_b_moves.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kind_b.inc"

const std::vector<sh2_contract> st05vs_rows = {
#include "contract_rows_base.inc"
#include "contract_rows_stage.inc"
#include "contract_rows_script.inc"
#include "contract_rows_kinds_pq.inc"
#include "contract_rows_special_fighter_starts.inc"
#include "contract_rows_special.inc"
#include "contract_rows_kinds_a_b_moves.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_b.inc"
};

TEST(St05vsContract, EveryTableEntry) {
    contract_check(&st05vs_module, st05vs_rows.data(), st05vs_rows.size(), st05vs_func_count);
}

TEST(St05vsContract, Bindings) {
    EXPECT_TRUE(binding_faults({st05vs_bindings}).empty());
}

}  // namespace
