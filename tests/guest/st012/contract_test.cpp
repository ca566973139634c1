// The register contract of every entry of ST012.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st012/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_char.inc"
#include "contract_setup_fighter.inc"
#include "contract_setup_main.inc"
#include "contract_setup_watch.inc"

const std::vector<sh2_contract> st012_rows = {
#include "contract_rows_char.inc"
#include "contract_rows_fighter.inc"
#include "contract_rows_main.inc"
#include "contract_rows_watch.inc"
};

TEST(St012Contract, EveryTableEntry) {
    contract_check(&st012_module, st012_rows.data(), st012_rows.size(), st012_func_count);
}

TEST(St012Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st012_bindings}).empty());
}

}  // namespace
