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
#include "contract_setup_k1.inc"
#include "contract_setup_k2.inc"
#include "contract_setup_k3.inc"
#include "contract_setup_k4.inc"
#include "contract_setup_k5.inc"
#include "contract_setup_k6.inc"
#include "contract_setup_k7.inc"
#include "contract_setup_k8.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_t1.inc"

const std::vector<sh2_contract> st091_rows = {
#include "contract_rows_act.inc"
#include "contract_rows_k1.inc"
#include "contract_rows_k2.inc"
#include "contract_rows_k3.inc"
#include "contract_rows_k4.inc"
#include "contract_rows_k5.inc"
#include "contract_rows_k6.inc"
#include "contract_rows_k7.inc"
#include "contract_rows_k8.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_t1.inc"
};

TEST(St091Contract, EveryTableEntry) {
    contract_check(&st091_module, st091_rows.data(), st091_rows.size(), st091_func_count);
}

TEST(St091Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st091_bindings}).empty());
}

}  // namespace
