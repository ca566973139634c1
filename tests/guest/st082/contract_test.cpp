// The register contract of every entry of ST082.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st082/module.h"
#include "guest/game/game.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st082/st082.h"
#include "harness/guest_fixture.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_astep.inc"
#include "contract_setup_dir.inc"
#include "contract_setup_closings.inc"
#include "contract_setup_ev8.inc"
#include "contract_setup_kind626.inc"
#include "contract_setup_cpu_effect.inc"
#include "contract_setup_kind2_phased.inc"
#include "contract_setup_stationary_transform.inc"
#include "contract_setup_fkind.inc"
#include "contract_setup_ring.inc"
#include "contract_setup_smodes.inc"
#include "contract_setup_spec.inc"

const std::vector<sh2_contract> st082_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_astep.inc"
#include "contract_rows_dir.inc"
#include "contract_rows_entry.inc"
#include "contract_rows_closings.inc"
#include "contract_rows_ev8.inc"
#include "contract_rows_kind626.inc"
#include "contract_rows_cpu_effect.inc"
#include "contract_rows_kind2_phased.inc"
#include "contract_rows_stationary_transform.inc"
#include "contract_rows_fkind.inc"
#include "contract_rows_ring.inc"
#include "contract_rows_smodes.inc"
#include "contract_rows_spec.inc"
};

TEST(St082Contract, EveryTableEntry) {
    contract_check(&st082_module, st082_rows.data(), st082_rows.size(), st082_func_count);
}

TEST(St082Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st082_bindings}).empty());
}

}  // namespace
