// The register contract of every entry of ST041.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st041/module.h"
#include "guest/st041/st041.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_hook.inc"
#include "contract_setup_kind.inc"
#include "contract_setup_checks.inc"
#include "contract_setup_control.inc"
#include "contract_setup_kind37.inc"
#include "contract_setup_choice2.inc"

const std::vector<sh2_contract> st041_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_hook.inc"
#include "contract_rows_kind.inc"
#include "contract_rows_checks.inc"
#include "contract_rows_control.inc"
#include "contract_rows_kind37.inc"
#include "contract_rows_choice2.inc"
};

TEST(St041Contract, EveryTableEntry) {
    contract_check(&st041_module, st041_rows.data(), st041_rows.size(), st041_func_count);
}

TEST(St041Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st041_bindings}).empty());
}

}  // namespace
